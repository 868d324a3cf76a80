/*
 * Assigns curricula to resources, personalises those assignments, and removes both again. An
 * assignment is an article that joins a resource to a curriculum, with a calendar and a period; a
 * personalisation is an article that joins an assignment to an apport, and its mere existence
 * means "checked". The array forms run a single-item operation through `OperationTableau`, so the
 * rules sit in the single-item methods. Since personalisations hang on the assignment's number,
 * copying an assignment copies them too, and removing one deletes them first. Operations call each
 * other inside open transactions, so `DansTransaction` is entered again from within itself.
 */
#include "services/ImplServiceZV_RessourceCursus.h"

#include "data/xi/TXi.h"
#include "rules/requetes/Requetes_Cursus.h"
#include "services/ImplServiceZV_Ressource.h"

namespace {

using G = TypeGenreRessource;

// A class, a TD group or an option: the resources that follow curricula.
bool SuitDesCursus(G AGenre) { return AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option; }

}  // namespace

// Tells the proxy, for each listed parameter, which table its article numbers belong to.
// Parameters that hold no article number, such as periods, options and check marks, are left out.
// Methods and parameters are named by strings, so the compiler does not catch a renamed or added
// parameter: this list has to be kept in step with the interface by hand.
void TServiceRessourceCursus::DefinirProxies() {
  TBaseXiZV* b = BaseXiZV();
  TXiClientServeur_* r = b->XiRessource();
  TXiClientServeur_* c = b->XiCursus();
  TXiClientServeur_* k = b->XiCalendrier();
  TXiClientServeur_* rc = Table();
  TXiClientServeur_* mc = b->XiMatiereCursus();
  TXiClientServeur_* t = b->XiTypologieCours();
  // A name ending in `.Elements` designates the numbers inside an array parameter, and a plain
  // name a single number. `ANumeroCree` is declared as well, although it carries a number out of
  // the call and not into it.
  DeclarerProxyService<IServiceRessourceCursus>({
      Numeros(u"AffecterUnCursusALaRessource", u"ANumeroRessource", r),
      Numeros(u"AffecterUnCursusALaRessource", u"ANumeroCursus", c),
      Numeros(u"AffecterUnCursusALaRessource", u"ANumeroCalendrier", k),
      Numeros(u"AffecterUnCursusALaRessource", u"ANumeroCree", rc),
      Numeros(u"AffecterUnCursusAuxRessources", u"ATableauRessources.Elements", r),
      Numeros(u"AffecterUnCursusAuxRessources", u"ANumeroCursus", c),
      Numeros(u"AffecterUnCursusAuxRessources", u"ANumeroCalendrier", k),
      Numeros(u"AffecterLesCursusDeLaRessource", u"ANumeroRessourceInit", r),
      Numeros(u"AffecterLesCursusDeLaRessource", u"ANumeroRessourceDest", r),
      Numeros(u"AffecterLesNumerosCursusParPeriode", u"ANumeroRessource", r),
      Numeros(u"AffecterLesNumerosCursusParPeriode", u"ANumeroCalendrier", k),
      Numeros(u"AffecterLesNumerosCursusParPeriode", u"ANumerosCursus.Elements", c),
      Numeros(u"PersonnaliserLeCursus", u"ANumeroRessourceCursus", rc),
      Numeros(u"PersonnaliserLeCursus", u"ANumeroMatiereCursus", mc),
      Numeros(u"PersonnaliserLeCursus", u"ANumeroType", t),
      Numeros(u"PersonnaliserTableauCursus", u"ATableauRessourceCursus.Elements", rc),
      Numeros(u"PersonnaliserTableauCursus", u"ANumeroMatiereCursus", mc),
      Numeros(u"PersonnaliserTableauCursus", u"ANumeroType", t),
      Numeros(u"PersonnaliserCursusDeRessourcesEtType", u"ATableauRessources.Elements", r),
      Numeros(u"PersonnaliserCursusDeRessourcesEtType", u"ANumeroType", t),
      Numeros(u"EnleverCursusAuxRessources", u"ATableauRessources.Elements", r),
      Numeros(u"EnleverCursusAuxRessources", u"ACursus", c),
      Numeros(u"EnleverTousLesCursusDeLaRessource", u"ANumeroRessource", r),
      Numeros(u"EnleverTousLesCursusAuxRessources", u"ATableauRessources.Elements", r),
      Numeros(u"EnleverToutesLesPersonnalisationsDApportCursus", u"ANumeroApportCursus", b->XiApportCursus()),
  });
}

// --- Assignments ---

TRef<IResultat> TServiceRessourceCursus::AffecterUnCursusALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroCursus,
                                                                      uint32_t ANumeroCalendrier,
                                                                      uint32_t APeriodeCalendrier,
                                                                      uint32_t& ANumeroCree) {
  // The checks run inside the transaction together with the write. `ANumeroCree` is set only at
  // the very end, so a refused call leaves the caller's value as it was.
  return DansTransaction([&]() -> TRef<IResultat> {
    TBaseXiZV* b = BaseXiZV();
    TXi::VerifierReference(b->XiCursus(), ANumeroCursus, true);
    TypeRessource r{};
    b->XiRessource()->Get(ANumeroRessource, r);
    // The genre is tested before the right: a teacher, a group or a room is refused as a wrong
    // context whatever rights the user has.
    if (!SuitDesCursus(r.Genre)) DeclencherResultat<TResultatBaseContexteIncorrect>();
    TServiceRessource::ExigerDroit(r.Genre, TypeChangementRessource::Modification);
    TXiRessourceCursus* t = Table();
    const TCardinalDynArray articles = t->NumerosArticlesDeRessourceNumero(ANumeroRessource);
    // An assignment with calendar 0 excludes any other on the same resource. If the resource holds
    // curriculum 5 with calendar 0, every further request is refused here, even one for curriculum
    // 5 itself; that assignment must be removed first.
    for (uint32_t n : articles)
      if (t->GetArticleEx(n)->FContenu.NumeroCalendrier == 0) DeclencherResultat<TResultatBaseCreationImpossible>();
    // The same exclusion seen from the other side: a request with calendar 0 is accepted only on a
    // resource that has no assignment yet. Together the two tests let a resource have either one
    // assignment with calendar 0 or several that each name a calendar.
    if (ANumeroCalendrier == 0 && t->NombreArticlesDeRessourceNumero(ANumeroRessource) > 0)
      DeclencherResultat<TResultatBaseCreationImpossible>();
    // A resource has one article per curriculum, so assigning it again moves it. With curriculum 5
    // on calendar 2, period 1, a request for calendar 2, period 3 rewrites that article. Its
    // number does not change, so the personalisations that refer to it stay attached. After the
    // two tests above, both the old and the new calendar are non-zero here.
    if (const uint32_t existant = t->NumeroArticleDeNumeroRessourceEtNumeroCursus(ANumeroRessource, ANumeroCursus)) {
      ModifierArticleSansVerification(t, existant, [&](TypeRessourceCursus& a) {
        a.NumeroCalendrier = ANumeroCalendrier;
        a.PeriodeCalendrier = APeriodeCalendrier;
      });
      ANumeroCree = existant;
      return nullptr;
    }
    ANumeroCree = CreerArticle(t, 0, [&](TypeRessourceCursus& a) {
      a.NumeroRessource = ANumeroRessource;
      a.NumeroCursus = ANumeroCursus;
      a.NumeroCalendrier = ANumeroCalendrier;
      a.PeriodeCalendrier = APeriodeCalendrier;
    });
    return nullptr;
  });
}

TRef<IResultat> TServiceRessourceCursus::AffecterUnCursusAuxRessources(const TCardinalDynArray& ATableauRessources,
                                                                       uint32_t ANumeroCursus,
                                                                       uint32_t ANumeroCalendrier,
                                                                       uint32_t APeriodeCalendrier,
                                                                       TypeOptionOperationTableau AOption) {
  // Each resource passes through the single assignment with its own genre, right and calendar
  // checks. The number of the article created or reused is dropped, as this form has no parameter
  // to return it.
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      BaseXiZV()->XiRessource(), ATableauRessources, AOption, [&](uint32_t r) {
        uint32_t cree = 0;
        return AffecterUnCursusALaRessource(r, ANumeroCursus, ANumeroCalendrier, APeriodeCalendrier, cree);
      });
}

// Gives the destination assignment the personalisations of the source. It only adds: those that
// the destination has and the source lacks are kept, so the result is the union of both.
void TServiceRessourceCursus::CopierPersonnalisations(uint32_t ANumeroSource, uint32_t ANumeroDestination) {
  TXi::VerifierReference(Table(), ANumeroSource, false);
  TXi::VerifierReference(Table(), ANumeroDestination, false);
  DansTransaction([&]() -> TRef<IResultat> {
    TXiPersonnalisationCursus* p = BaseXiZV()->XiPersonnalisationCursus();
    for (uint32_t apport : p->NumerosApportCursusDeRessourceCursusNumero(ANumeroSource)) {
      // The table holds one article per pair: a pair the destination
      // already has stays as it is.
      if (p->NumeroArticleDeRessourceCursusEtApportCursus(ANumeroDestination, apport)) continue;
      CreerArticle(p, 0, [&](TypePersonnalisationCursus& x) {
        x.NoRessourceCursus = ANumeroDestination;
        x.NoApportCursus = apport;
      });
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceRessourceCursus::AffecterLesCursusDeLaRessource(uint32_t ANumeroRessourceInit,
                                                                        uint32_t ANumeroRessourceDest,
                                                                        TypeOptionOperationTableau AOption) {
  TXiRessourceCursus* t = Table();
  // The items are the source resource's assignments, not resources, so the option and the outcomes
  // apply curriculum by curriculum. The destination is subject to the usual rules: a source
  // assignment with calendar 0 can only be copied to a resource that has none.
  return OperationTableau<TResultatBaseCreationTableauPartielle>(
      t, t->NumerosArticlesDeRessourceNumero(ANumeroRessourceInit), AOption, [&](uint32_t a) {
        TypeRessourceCursus source{};
        t->Get(a, source);
        uint32_t copie = 0;
        TRef<IResultat> r = AffecterUnCursusALaRessource(ANumeroRessourceDest, source.NumeroCursus,
                                                         source.NumeroCalendrier, source.PeriodeCalendrier, copie);
        // `copie` is the new article, or the one the destination already had for this curriculum.
        // The copy has to follow the assignment, which supplies that number.
        CopierPersonnalisations(a, copie);
        return r;
      });
}

// The index in `ANumerosCursus` is the period, counted from 0, and a 0 element asks for an empty
// period. Periods beyond the end of the array are not looked at.
TRef<IResultat> TServiceRessourceCursus::AffecterLesNumerosCursusParPeriode(uint32_t ANumeroRessource,
                                                                            uint32_t ANumeroCalendrier,
                                                                            const TCardinalDynArray& ANumerosCursus) {
  return DansTransaction([&]() -> TRef<IResultat> {
    TypeRessource r{};
    BaseXiZV()->XiRessource()->Get(ANumeroRessource, r);
    // Only the calendar that the resource itself uses is accepted, because the period indexes are
    // read against it.
    if (ANumeroCalendrier != r.NumeroCalendrier) DeclencherResultat<TResultatBaseContexteIncorrect>();
    // Every removal first, then every assignment: a curriculum that moves
    // from one period to another is free again when it is assigned.
    TCardinalDynArray aAffecter(ANumerosCursus.size(), 0);
    // With curricula 5 and 7 on periods 0 and 1 and a request for {7, 5}, this pass removes both
    // and notes {7, 5}; the next pass creates them again. A curriculum that changes period this
    // way gets a new article and loses its personalisations, deleted with the old one. A period
    // whose curriculum is unchanged is skipped and keeps its own.
    for (uint32_t p = 0; p < ANumerosCursus.size(); ++p) {
      const uint32_t demande = ANumerosCursus[p];
      const uint32_t actuel =
          Table()->NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(ANumeroRessource, ANumeroCalendrier, p);
      if (demande == actuel) continue;
      if (actuel) EnleverCursusAuxRessources({ANumeroRessource}, actuel, OOT_ContinuerSiErreur);
      aAffecter[p] = demande;
    }
    // Entries left at 0 are periods that were already right or that were asked to be empty, so
    // there is nothing to assign for them.
    for (uint32_t p = 0; p < aAffecter.size(); ++p)
      if (aAffecter[p]) {
        uint32_t cree = 0;
        AffecterUnCursusALaRessource(ANumeroRessource, aAffecter[p], ANumeroCalendrier, p, cree);
      }
    return nullptr;
  });
}

// --- Personalisations ---

TRef<IResultat> TServiceRessourceCursus::PersonnaliserLeCursus(uint32_t ANumeroRessourceCursus,
                                                               uint32_t ANumeroMatiereCursus, uint32_t ANumeroType,
                                                               bool AEstCoche) {
  TBaseXiZV* b = BaseXiZV();
  TXi::VerifierReference(Table(), ANumeroRessourceCursus, false);
  // The caller names a curriculum subject and a type; the personalisation is stored against the
  // apport that this pair designates. When the pair has no apport there is nothing to check or
  // uncheck, and the treatment is cancelled with a result of its own kind.
  const uint32_t apport = b->XiApportCursus()->NumeroArticleDeMatiereCursusEtType(ANumeroMatiereCursus, ANumeroType);
  if (!apport) DeclencherResultat<TResultatBaseAnnulationTraitementSansErreur>();
  TXi::VerifierReference(b->XiApportCursus(), apport, false);
  TXiPersonnalisationCursus* p = b->XiPersonnalisationCursus();
  const uint32_t existant = p->NumeroArticleDeRessourceCursusEtApportCursus(ANumeroRessourceCursus, apport);
  // Only a difference between the requested and the stored state writes anything. Checking twice
  // does not create a second article, and unchecking what is not checked does nothing.
  if (AEstCoche && !existant)
    CreerArticle(p, 0, [&](TypePersonnalisationCursus& x) {
      x.NoRessourceCursus = ANumeroRessourceCursus;
      x.NoApportCursus = apport;
    });
  else if (!AEstCoche && existant)
    p->DetruireCS(existant);
  return nullptr;
}

TRef<IResultat> TServiceRessourceCursus::PersonnaliserTableauCursus(const TCardinalDynArray& ATableauRessourceCursus,
                                                                    uint32_t ANumeroMatiereCursus,
                                                                    uint32_t ANumeroType, bool AEstCoche,
                                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Table(), ATableauRessourceCursus, AOption,
      [&](uint32_t a) { return PersonnaliserLeCursus(a, ANumeroMatiereCursus, ANumeroType, AEstCoche); });
}

TRef<IResultat> TServiceRessourceCursus::PersonnaliserCursusDeRessourcesEtType(
    const TCardinalDynArray& ATableauRessources, uint32_t ANumeroType, bool AEstCoche,
    TypeOptionOperationTableau AOption) {
  // The items are the curriculum subjects of each resource curriculum of
  // each resource, in that order; each result goes under its subject.
  const auto* requetes = static_cast<const TRequetesCursus*>(BaseXiZV()->RequetesCursus());
  // Two parallel arrays: `matieres[i]` is the subject to treat and `suivis[i]` the assignment it
  // belongs to. The subject alone would not be enough, since two resources can follow the same
  // curriculum. Assignment 10 with subjects 3 and 4, then 11 with subject 3, give {10, 10, 11} and
  // {3, 4, 3}.
  TCardinalDynArray suivis, matieres;
  for (uint32_t r : ATableauRessources)
    for (uint32_t a : Table()->NumerosArticlesDeRessourceNumero(r))
      for (uint32_t m : requetes->NumerosMatiereCursusDeRessourceCursus(a).VersTableau()) {
        suivis.push_back(a);
        matieres.push_back(m);
      }
  // The operation receives only the subject, so this counter finds the matching assignment. It
  // relies on one call per element, in array order; a skipped or reordered element would pair all
  // the following subjects with the wrong assignment. The increment happens before the call is
  // entered, so an item that fails still advances it.
  size_t item = 0;
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      BaseXiZV()->XiMatiereCursus(), matieres, AOption,
      [&](uint32_t m) { return PersonnaliserLeCursus(suivis[item++], m, ANumeroType, AEstCoche); });
}

// --- Removals ---

TRef<IResultat> TServiceRessourceCursus::DansTransactionGardantLesSucces(
    const std::function<TRef<IResultat>()>& AOperationTableau) {
  // The table operation's result is kept aside and the transaction is handed an empty one, so a
  // partial failure is reported to the caller without being presented to the transaction as its
  // outcome. A result that is raised, and not returned, still leaves through the transaction.
  TRef<IResultat> r;
  DansTransaction([&] {
    r = AOperationTableau();
    return TRef<IResultat>();
  });
  return r;
}

TRef<IResultat> TServiceRessourceCursus::EnleverRessourceCursus(uint32_t ANumeroRessourceCursus) {
  VerifierSupprimable(Table(), ANumeroRessourceCursus);
  return DansTransaction([&]() -> TRef<IResultat> {
    TXiPersonnalisationCursus* p = BaseXiZV()->XiPersonnalisationCursus();
    // The personalisations go before the assignment they refer to, so that none is left pointing
    // at a number that no longer exists.
    for (uint32_t n : p->NumerosArticlesDeRessourceCursusNumero(ANumeroRessourceCursus)) p->DetruireCS(n);
    Table()->DetruireCS(ANumeroRessourceCursus);
    return nullptr;
  });
}

TRef<IResultat> TServiceRessourceCursus::EnleverCursusAuxRessources(const TCardinalDynArray& ATableauRessources,
                                                                    uint32_t ACursus,
                                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      BaseXiZV()->XiRessource(), ATableauRessources, AOption, [&](uint32_t r) {
        // The assignment is found by resource and curriculum, whatever its calendar and period. A
        // resource that does not follow the curriculum counts as a failed item, not as one already
        // done.
        const uint32_t a = Table()->NumeroArticleDeNumeroRessourceEtNumeroCursus(r, ACursus);
        if (!a) DeclencherResultat<TResultatBaseArticleInexistant>();
        return EnleverRessourceCursus(a);
      });
}

TRef<IResultat> TServiceRessourceCursus::EnleverTousLesCursusDeLaRessource(uint32_t ANumeroRessource,
                                                                           TypeOptionOperationTableau AOption) {
  TXi::VerifierReference(BaseXiZV()->XiRessource(), ANumeroRessource, false);
  // The assignments are the items here, so one that cannot be removed is reported without undoing
  // the others already removed.
  return DansTransactionGardantLesSucces([&] {
    return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
        Table(), Table()->NumerosArticlesDeRessourceNumero(ANumeroRessource), AOption,
        [&](uint32_t a) { return EnleverRessourceCursus(a); });
  });
}

TRef<IResultat> TServiceRessourceCursus::EnleverTousLesCursusAuxRessources(const TCardinalDynArray& ATableauRessources,
                                                                           TypeOptionOperationTableau AOption) {
  // `AOption` serves at both levels: between the resources, and between the assignments of each
  // one. What a resource's own removal returns becomes the outcome of that resource in the outer
  // table.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      BaseXiZV()->XiRessource(), ATableauRessources, AOption,
      [&](uint32_t r) { return EnleverTousLesCursusDeLaRessource(r, AOption); });
}

TRef<IResultat> TServiceRessourceCursus::EnleverToutesLesPersonnalisationsDApportCursus(
    uint32_t ANumeroApportCursus, TypeOptionOperationTableau AOption) {
  TBaseXiZV* b = BaseXiZV();
  TXi::VerifierReference(b->XiApportCursus(), ANumeroApportCursus, false);
  // Clears the check mark of this apport on every assignment that has it. The apport and the
  // assignments themselves stay.
  return DansTransactionGardantLesSucces([&] {
    TXiPersonnalisationCursus* p = b->XiPersonnalisationCursus();
    return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
        p, p->NumerosArticlesDApportCursusNumero(ANumeroApportCursus), AOption, [&](uint32_t n) {
          p->DetruireCS(n);
          return TRef<IResultat>();
        });
  });
}
