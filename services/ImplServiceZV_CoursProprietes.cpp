// The properties of courses that change on a domain of weeks (weightings,
// typology, site, memo, subject, duration) and the mandatory roll call.
//
// A change on part of a course's weeks first splits the course on those
// weeks and gives the value to the part inside them; when the split is
// refused, the whole course takes the value (the refusal is not reported).
#include "services/ImplServiceZV_Cours.h"

#include <map>

#include "model/services/ServiceZV_DemandeReservation.h"
#include "rules/SupCours.h"
#include "rules/SupParenteCours.h"
#include "rules/requetes/Requetes_Cours.h"

// --- Memos ---

void TServiceCours::AffecterMemoCours(uint32_t ANumeroCours, const Chaine& ATexte) {
  // Whether the course already points at a memo picks the method, and each of the three called
  // methods checks the right itself. An empty text on a course without a memo ends here with
  // nothing written and no right asked for.
  if (LireCours(ANumeroCours).NumeroMemo) {
    if (ATexte.empty())
      SupprimerMemoCours(ANumeroCours);
    else
      ModifierTexteMemoCours(ANumeroCours, ATexte);
  } else if (!ATexte.empty()) {
    CreerMemoCours(ANumeroCours, ATexte);
  }
}

// Creates the memo article first, because its number is what the course record then stores.
// AffecterMemoCours comes here only for a course without a memo and a text that is not empty.
void TServiceCours::CreerMemoCours(uint32_t ANumeroCours, const Chaine& ATexte) {
  ExigerDroitModificationCours();
  TypeCours c = LireCours(ANumeroCours);
  // A second memo would overwrite the only link to the first one, whose article would stay in the
  // table with no course pointing at it.
  if (c.NumeroMemo) DeclencherResultat<TResultatBaseContexteIncorrect>();
  c.NumeroMemo = CreerArticle(BaseXiZV()->XiMemoCOurs(), 0, [&](TypeMemoCours& m) { m.Texte = ATexte; });
  Cours()->ModifierCS(ANumeroCours, c);
}

// Changes the text inside the existing article, so the course record is not written and keeps its
// memo number. The course must already have a memo, as AffecterMemoCours checks before calling.
void TServiceCours::ModifierTexteMemoCours(uint32_t ANumeroCours, const Chaine& ATexte) {
  ExigerDroitModificationCours();
  ModifierArticleSansVerification(BaseXiZV()->XiMemoCOurs(), LireCours(ANumeroCours).NumeroMemo,
                                  [&](TypeMemoCours& m) { m.Texte = ATexte; });
}

// Clears the link and saves the course before it destroys the article. In that order a failed
// destruction cannot leave the course pointing at a memo that is half removed.
void TServiceCours::SupprimerMemoCours(uint32_t ANumeroCours) {
  ExigerDroitModificationCours();
  TypeCours c = LireCours(ANumeroCours);
  // Kept aside because the field is zeroed before the article is destroyed.
  const uint32_t memo = c.NumeroMemo;
  c.NumeroMemo = 0;
  Cours()->ModifierCS(ANumeroCours, c);
  try {
    TXiMemoCours* memos = BaseXiZV()->XiMemoCOurs();
    memos->GetArticleEx(memo);
    memos->DetruireCS(memo);
  } catch (const Exception&) {
    // The course no longer points at it: a memo that is already gone or
    // cannot be destroyed is left as it is.
  }
}

// --- Shared shapes ---

namespace {

using TypeChampCours = TServiceCours::TypeChampCours;

// The number field of the course record that a change sets.
uint32_t& ChampNumero(TypeCours& ACours, TypeChampCours AChamp) {
  // The result refers into the caller's record, so it serves both to read the field and to assign
  // it, and is valid only as long as that record. A memo has no number field here:
  // ModifierChampCoursSurDomaine sends memos and subjects to their own methods before this one is
  // reached.
  switch (AChamp) {
    case TypeChampCours::Ponderation:
      return ACours.NumeroPonderation;
    case TypeChampCours::PonderationT2:
      return ACours.NumeroPonderationT2;
    case TypeChampCours::Typologie:
      return ACours.NumeroTypologie;
    case TypeChampCours::Site:
      return ACours.NumeroSite;
    case TypeChampCours::Memo:
    case TypeChampCours::Matiere:
      break;
  }
  return ACours.NumeroMatiere;
}

// The table a number field refers to, and whether 0 (none) is accepted.
struct TypeReferenceChamp {
  TXi* Table;
  bool ZeroAccepte;
};
// Both weightings share one table. Only the site accepts 0, which is how a course is left without
// a site; 0 as a weighting, typology or subject goes to VerifierReference as not accepted.
TypeReferenceChamp ReferenceDuChamp(TBaseXiZV* ABase, TypeChampCours AChamp) {
  switch (AChamp) {
    case TypeChampCours::Ponderation:
    case TypeChampCours::PonderationT2:
      return {ABase->XiPonderation(), false};
    case TypeChampCours::Typologie:
      return {ABase->XiTypologieCours(), false};
    case TypeChampCours::Site:
      return {ABase->XiSite(), true};
    case TypeChampCours::Memo:
    case TypeChampCours::Matiere:
      break;
  }
  return {ABase->XiMatiere(), false};
}

// Goes by the state alone. ModifierChampCoursSurDomaine also has a test on the place, and the two
// are not interchangeable there.
bool EstNonPlace(const TypeCours& ACours) {
  return ACours.Etat == EnEchec || ACours.Etat == APoser || ACours.Etat == NonPlacable;
}

// A null result counts as a success.
bool EstErreur(const TRef<IResultat>& AResultat) { return AResultat && AResultat->GetEstUneErreur(); }

}  // namespace

// Runs AEtape on each course through OperationTableauCours and collects one destination per course
// treated, in the same order. The step receives its course's own number as destination and
// overwrites it only when another course takes over: for courses 7 and 9, where 9 gives way to 12,
// the array ends as 7, 12.
TRef<IResultat> TServiceCours::OperationTableauCoursVersDestinations(
    const TCardinalDynArray& ATableauCours, TypeOptionOperationTableau AOption, TCardinalDynArray& ATableauCoursDest,
    const std::function<void(uint32_t, uint32_t&)>& AEtape) {
  const TCardinalDynArray numeros = ATableauCours;  // the caller may pass one array for both
  // Emptied at once and filled only at the end, so an exception that leaves OperationTableauCours
  // leaves the caller an empty array.
  ATableauCoursDest.clear();
  TCardinalDynArray destinations;
  TRef<IResultat> r = OperationTableauCours(numeros, AOption, [&](uint32_t ANumero, uint32_t&) -> TRef<IResultat> {
    uint32_t destination = ANumero;
    try {
      AEtape(ANumero, destination);
    } catch (const Exception&) {
      // A failing course still takes its slot, under its own number, or the later destinations
      // would no longer line up with their courses. The exception then goes on to
      // OperationTableauCours, which applies AOption.
      destinations.push_back(ANumero);
      throw;
    }
    destinations.push_back(destination);
    return nullptr;
  });
  ATableauCoursDest = destinations;
  return r;
}

// --- One field on a domain of weeks ---

void TServiceCours::ModifierChampCoursSurDomaine(uint32_t ANumeroCours, const TypeValeurChampCours& AValeur,
                                                 TRef<IResultat>& AResultat, const TypeDomaine& ADomaine) {
  // Checks the weeks, then gives the value either to the whole course or to the part that
  // Fractionner cuts out. AResultat stays null when no split was tried; otherwise it holds the
  // split's result, even a refusal.
  AResultat = nullptr;
  const bool matiere = AValeur.Champ == TypeChampCours::Matiere;
  const TypeDomaine d = Masquer(ADomaine);
  // DeclencherResultat raises, so the second line is reached only for fields other than the
  // subject. The two messages differ for the user.
  auto refuser = [matiere] {
    if (matiere) DeclencherResultat<TResultatBaseModificationHorsDomaine>();
    DeclencherResultat<TResultatBaseModificationImpossible>();
  };
  // The three kinds of value spread differently: a memo is an article of its own, a subject stays
  // on the course given, and the other numbers also climb to the parent.
  auto affecter = [&](uint32_t ANumero) {
    if (AValeur.Champ == TypeChampCours::Memo)
      AffecterMemoCours(ANumero, AValeur.Texte);
    else if (matiere)
      AffecterMatiereCours(ANumero, AValeur.Numero);
    else
      AffecterChampCoursEtPere(ANumero, AValeur);
  };
  // The subject is refused for its weeks before the course is read; the other fields first meet
  // the parent test below. A parent outside the weeks therefore raises a different result
  // depending on the field.
  const bool horsDuCours = (d * DomaineDuCours(ANumeroCours, BaseXiZV())).EstVide();
  if (matiere && horsDuCours) refuser();
  const TypeCours c = LireCours(ANumeroCours);
  // A parent is never split or changed here: callers pass its children one by one.
  if (c.ParenteCours == CoursPere) DeclencherResultat<TResultatBaseContexteIncorrect>();
  if (horsDuCours) refuser();
  // For the subject, not placed is judged by the state; for the other fields, by the place being
  // NONPLACE.
  const bool nonPlace = EstNonPlace(c);
  // A mobile course that is not placed takes the value whole.
  if (c.CoursMobile && (matiere ? nonPlace : c.Place == BaseXiZV()->ParametresTemps()->NONPLACE())) {
    affecter(ANumeroCours);
    return;
  }
  // Chooses the weeks the change must meet. A fixed course, or one still to be placed, is measured
  // on its potential weeks; a mobile course that is placed, on the weeks it occupies. Such a
  // course occupying weeks 3 to 4 refuses a change on week 8 even if its potential covers it.
  const bool surPotentiel = matiere ? nonPlace : c.Etat == APoser;
  const TypeDomaine base = surPotentiel || !c.CoursMobile ? c.DomainePotentiel : c.DomaineCours;
  if ((d * base).EstVide()) refuser();
  uint32_t dans = 0, hors = 0;
  AResultat = Fractionner(ANumeroCours, d, d.CompterSemaines(), dans, hors);
  // A refused split gives the value to the whole course.
  affecter(EstErreur(AResultat) || !dans ? ANumeroCours : dans);
}

// Writes the field on the course, then on the parent when the course is a child. The parent thus
// shows the value last given to one of its children, even if the others keep theirs.
void TServiceCours::AffecterChampCoursEtPere(uint32_t ANumeroCours, const TypeValeurChampCours& AValeur) {
  ModifierArticleSansVerification(Cours(), ANumeroCours,
                                  [&](TypeCours& c) { ChampNumero(c, AValeur.Champ) = AValeur.Numero; });
  if (LireCours(ANumeroCours).ParenteCours != CoursFils) return;
  const uint32_t pere = NumeroPere(ANumeroCours);
  // The recursion ends at the parent, which is not itself a child. The comparison with
  // ANumeroCours stops a course recorded as its own parent from looping for ever.
  if (pere && pere != ANumeroCours) AffecterChampCoursEtPere(pere, AValeur);
}

// Unlike the other numbers the subject does not climb, since a parent can hold a subject of its
// own, set by ModifierMatiereTableauPere.
void TServiceCours::AffecterMatiereCours(uint32_t ANumeroCours, uint32_t ANumeroMatiere) {
  ModifierArticleSansVerification(Cours(), ANumeroCours, [&](TypeCours& c) { c.NumeroMatiere = ANumeroMatiere; });
}

void TServiceCours::ModifierChampCoursNumero(uint32_t ANumeroCours, const TypeValeurChampCours& AValeur,
                                             TRef<IResultat>& AResultat, uint32_t& ANumeroCoursDest,
                                             const TypeDomaine& ADomaine) {
  AResultat = nullptr;
  // Stands when the method returns early or raises before the compaction gives another number.
  ANumeroCoursDest = ANumeroCours;
  ExigerDroitModificationCours();
  const TypeReferenceChamp reference = ReferenceDuChamp(BaseXiZV(), AValeur.Champ);
  // Checked before any write, so an unknown number changes no course.
  TXi::VerifierReference(reference.Table, AValeur.Numero, reference.ZeroAccepte);
  TypeCours c = LireCours(ANumeroCours);
  const bool pere = c.ParenteCours == CoursPere;
  // A simple course or a child that already has the value returns before any split, which would
  // only cut it into two equal parts. A parent is not compared, because its children may hold
  // other values than its own.
  if (!pere && ChampNumero(c, AValeur.Champ) == AValeur.Numero) return;
  {
    // Held for the whole loop over the children. The block closes before CompacterFamilleCours
    // below, so the suspension has ended when the family is compacted.
    TSuspensionCompactage suspension;
    TRef<IResultat> r;  // a refused split is not reported
    // A parent marked NonEvaluable takes neither branch: its children keep their values, no error
    // is raised, and only the compaction below runs.
    if (!pere)
      ModifierChampCoursSurDomaine(ANumeroCours, AValeur, r, ADomaine);
    else if (!c.Compactabilite.Contient(NonEvaluable))
      for (uint32_t fils : ListeFils(ANumeroCours)) ModifierChampCoursSurDomaine(fils, AValeur, r, ADomaine);
  }
  TRef<IResultat> r;
  // Gives the number of the course that stands for the family afterwards. A course split in two
  // normally comes back under its own number, now as the parent of both parts.
  CompacterFamilleCours(ANumeroCours, ANumeroCoursDest, r);
}

TRef<IResultat> TServiceCours::ModifierChampTableau(const char16_t* AMethode, const TCardinalDynArray& ATableauCours,
                                                    const TypeValeurChampCours& AValeur,
                                                    const TypeDomaine& ADomaineTraitement,
                                                    TCardinalDynArray& ATableauCoursDest,
                                                    TypeOptionOperationTableau AOption) {
  // Held until the method returns, so the operation covers all the courses of the array.
  const auto operation = OuvrirOperation(AMethode);
  return OperationTableauCoursVersDestinations(
      ATableauCours, AOption, ATableauCoursDest, [&](uint32_t ANumero, uint32_t& ADestination) {
        TRef<IResultat> r;
        ModifierChampCoursNumero(ANumero, AValeur, r, ADestination, ADomaineTraitement);
        if (AValeur.Champ != TypeChampCours::Typologie) return;
        // The typology's roll call, when it says yes or no, on the course
        // given (not its destination).
        TypeTypologieCours t{};
        // Reached even when the course already had this typology, because ModifierChampCoursNumero
        // then returns normally. Giving the same typology again therefore applies its roll call
        // again.
        BaseXiZV()->XiTypologieCours()->Get(AValeur.Numero, t);
        if (t.AppelObligatoire != aotcNonRenseignee) ModifierAppelOblig(ANumero, t.AppelObligatoire == aotcOui);
      });
}

// The four operations differ only by their field.
#define ZV_CHAMP_TABLEAU_COURS(AMethode, AChamp)                                                                   \
  TRef<IResultat> TServiceCours::AMethode(const TCardinalDynArray& ATableauCours, uint32_t ANumero,                \
                                          const TypeDomaine& ADomaineTraitement,                                   \
                                          TCardinalDynArray& ATableauCoursDest, TypeOptionOperationTableau AOption) { \
    return ModifierChampTableau(u"" #AMethode, ATableauCours, {TypeChampCours::AChamp, ANumero, {}},              \
                                ADomaineTraitement, ATableauCoursDest, AOption);                                   \
  }
// The method's name is also turned into the text given to OuvrirOperation, so renaming a method
// here changes the operation it opens.
ZV_CHAMP_TABLEAU_COURS(ModifierPonderationTableau, Ponderation)
ZV_CHAMP_TABLEAU_COURS(ModifierPonderationT2Tableau, PonderationT2)
ZV_CHAMP_TABLEAU_COURS(ModifierTypologieTableau, Typologie)
ZV_CHAMP_TABLEAU_COURS(ModifierSiteTableau, Site)
#undef ZV_CHAMP_TABLEAU_COURS

// --- Memo on a domain ---

TRef<IResultat> TServiceCours::ModifierMemoTableau(const TCardinalDynArray& ATableauCours, const Chaine& AMemo,
                                                   const TypeDomaine& ADomaine, TCardinalDynArray& ATableauCoursDest,
                                                   TypeOptionOperationTableau AOption) {
  const auto operation = OuvrirOperation(u"ModifierMemoTableau");
  const TypeValeurChampCours valeur{TypeChampCours::Memo, 0, AMemo};
  return OperationTableauCoursVersDestinations(
      ATableauCours, AOption, ATableauCoursDest, [&](uint32_t ANumero, uint32_t& ADestination) {
        ExigerDroitModificationCours();
        const TypeCours c = LireCours(ANumero);
        Chaine texte;
        TypeMemoCours m{};
        // A memo number whose article cannot be found is read as an empty text.
        if (c.NumeroMemo && BaseXiZV()->XiMemoCOurs()->TryGet(c.NumeroMemo, m)) texte = m.Texte;
        const bool pere = c.ParenteCours == CoursPere;
        // An equal text would split the course for nothing. A parent goes on, since its own memo
        // does not tell what its children hold.
        if (!pere && texte == AMemo) return;
        {
          TSuspensionCompactage suspension;
          TRef<IResultat> r;  // a refused split is not reported
          if (!pere) {
            ModifierChampCoursSurDomaine(ANumero, valeur, r, ADomaine);
          } else {
            // AffecterMemoCours does not climb to the parent as the number fields do, so the
            // parent is recalculated once all its children have the text. The NonEvaluable mark is
            // not consulted for memos.
            for (uint32_t fils : ListeFils(ANumero)) ModifierChampCoursSurDomaine(fils, valeur, r, ADomaine);
            RecalculerCoursPere(ANumero);
          }
        }
        TRef<IResultat> r;
        CompacterFamilleCours(ANumero, ADestination, r);
      });
}

// --- Subject ---

TRef<IResultat> TServiceCours::ModifierMatiereTableauPere(const TCardinalDynArray& ATableauCours,
                                                          uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) {
  // Writes the parent's own record and none of its children. A course that is not a parent is
  // passed over as a success.
  const auto operation = OuvrirOperation(u"ModifierMatiereTableauPere");
  return OperationTableauCours(ATableauCours, AOption, [&](uint32_t ANumero, uint32_t&) -> TRef<IResultat> {
    ExigerDroitModificationCours();
    TXi::VerifierReference(BaseXiZV()->XiMatiere(), ANumeroMatiere, false);
    TypeCours c = LireCours(ANumero);
    if (c.ParenteCours != CoursPere) return nullptr;
    // At least one potential week must be unlocked: a parent on weeks 1 to 4 is refused when weeks
    // 1 to 4 are all locked.
    if ((c.DomainePotentiel - SemainesVerrouillees()).EstVide())
      DeclencherResultat<TResultatBaseModificationHorsDomaine>();
    c.NumeroMatiere = ANumeroMatiere;
    Cours()->ModifierCS(ANumero, c);
    return nullptr;
  });
}

TRef<IResultat> TServiceCours::ModifierMatiere(uint32_t ANumeroCours, uint32_t ANumeroMatiere,
                                               const TypeDomaine& ADomaineTraitement, uint32_t& ANumeroCoursDest) {
  // Works on one course and inside a transaction. It has no shortcut for a subject already in
  // place, and it refuses a course protected for the connected user.
  const auto operation = OuvrirOperation(u"ModifierMatiere");
  ANumeroCoursDest = ANumeroCours;
  return DansTransaction([&]() -> TRef<IResultat> {
    ExigerDroitModificationCours();
    if (CoursProtegePourUtilisateurConnecte(ANumeroCours, BaseXiZV()))
      DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    TXi::VerifierReference(BaseXiZV()->XiMatiere(), ANumeroMatiere, false);
    const TypeCours c = LireCours(ANumeroCours);
    // Locked weeks are taken out beforehand. If nothing remains, as for week 2 alone when it is
    // locked, ModifierChampCoursSurDomaine raises the out-of-domain result.
    const TypeDomaine d = Masquer(ADomaineTraitement) - SemainesVerrouillees();
    const TypeValeurChampCours valeur{TypeChampCours::Matiere, ANumeroMatiere, {}};
    {
      TSuspensionCompactage suspension;
      TRef<IResultat> r;  // a refused split is not reported
      if (c.ParenteCours != CoursPere)
        ModifierChampCoursSurDomaine(ANumeroCours, valeur, r, d);
      else
        for (uint32_t fils : ListeFils(ANumeroCours)) ModifierChampCoursSurDomaine(fils, valeur, r, d);
    }
    TRef<IResultat> r;
    CompacterFamilleCours(ANumeroCours, ANumeroCoursDest, r);
    return nullptr;
  });
}

// --- Duration ---

TRef<IResultat> TServiceCours::ModifierDureeTableau(const TCardinalDynArray& ATableauCours, uint32_t ADuree,
                                                    bool AParLeHaut, bool AAutoriseSurIndisp,
                                                    const TypeDomaine& ADomaineTraitement,
                                                    TCardinalDynArray& ATableauCOursDest,
                                                    TypeOptionOperationTableau AOption) {
  const auto operation = OuvrirOperation(u"ModifierDureeTableau");
  const TypeDomaine d = Masquer(ADomaineTraitement);
  return OperationTableauCoursVersDestinations(
      ATableauCours, AOption, ATableauCOursDest, [&](uint32_t ANumero, uint32_t& ADestination) {
        ExigerDroitModificationCours();
        const TypeCours c = LireCours(ANumero);
        const bool pere = c.ParenteCours == CoursPere, nonPlace = EstNonPlace(c);
        // The tests run in order, so a duration of 0 is refused before any verification. An
        // unplaced course must meet the weeks on its potential domain, a parent or a placed course
        // on its actual one. A verification result of 0 or 1 lets the change through.
        if (ADuree == 0 || (!pere && nonPlace && (d * c.DomainePotentiel).EstVide()) ||
            ((pere || EstPlace(c)) && (d * c.DomaineCours).EstVide()) ||
            VerifierModificationDureeCours(ANumero, ADuree, AParLeHaut, AAutoriseSurIndisp, d, BaseXiZV()) > 1)
          DeclencherResultat<TResultatBaseModificationHorsDomaine>();
        // Shortened from the top it starts later, lengthened earlier.
        const int64_t decalage = AParLeHaut ? static_cast<int64_t>(c.Duree) - static_cast<int64_t>(ADuree) : 0;
        {
          TSuspensionCompactage suspension;
          const TypeDomaine semaines =
              c.ParenteCours == CoursSimple && nonPlace ? c.DomainePotentiel : c.DomaineCours;
          // No week falls outside the request, so there is nothing to split. A child does not take
          // this branch, even when it is wholly covered.
          if (c.ParenteCours != CoursFils && (semaines - d).EstVide()) {
            // The parent itself is not passed on, since AffecterDureeCours refuses one.
            if (pere)
              for (uint32_t fils : ListeFils(ANumero)) AffecterDureeCours(fils, ADuree, decalage);
            else
              AffecterDureeCours(ANumero, ADuree, decalage);
          } else if (c.CoursMobile && c.Place == BaseXiZV()->ParametresTemps()->NONPLACE()) {
            AffecterDureeCours(ANumero, ADuree, decalage);
          } else {
            uint32_t dans = 0, hors = 0;
            const TRef<IResultat> r = Fractionner(ANumero, d, d.CompterSemaines(), dans, hors);
            // A refused split gives the duration to the whole course.
            if (EstErreur(r) || !dans) {
              AffecterDureeCours(ANumero, ADuree, decalage);
            } else {
              AffecterDureeCours(dans, ADuree, decalage);
              // The part that received the duration becomes the destination, not the family's
              // course as for the other properties.
              ADestination = dans;
            }
          }
        }
        try {
          std::map<uint32_t, uint32_t> renumerotes;
          uint32_t famille = 0;
          TRef<IResultat> r;
          CompacterFamilleCours(ANumero, famille, r, &renumerotes);
          // The compaction may merge or renumber courses. Only a new number recorded for the
          // course given replaces the destination; the family's number is not used.
          if (const auto i = renumerotes.find(ANumero); i != renumerotes.end()) ADestination = i->second;
        } catch (const Exception&) {
          // The change stands even when its family cannot be compacted.
        }
      });
}

// Saves the duration and the shifted place in one write, then updates the course's relations, and
// last informs the linked reservation request, if there is one.
void TServiceCours::AffecterDureeCours(uint32_t ANumeroCours, uint32_t ADuree, int64_t ADecalage) {
  TypeCours c = LireCours(ANumeroCours);
  if (c.ParenteCours == CoursPere) DeclencherResultat<TResultatBaseContexteIncorrect>();
  // Only a real place is shifted. NONPLACE is a marker, and adding to it would turn it into
  // another number.
  if (c.Place < BaseXiZV()->ParametresTemps()->NONPLACE())
    c.Place = static_cast<uint32_t>(static_cast<int64_t>(c.Place) + ADecalage);
  c.Duree = ADuree;
  Cours()->ModifierCS(ANumeroCours, c);
  AppliquerDomaineAuxRelationsDuCours(ANumeroCours, TypeDomaineAAppliquer{1, DomaineVide}, true, BaseXiZV());
  uint32_t demande = 0;
  if (!RequetesCours().EstLieAUneDemandeDeReservation(ANumeroCours, demande)) return;
  try {
    // Having no such service is ignored like a refusal. The duration goes first, and if that call
    // raises, the place is not sent.
    TRef<IServiceDemandeReservation> service = AccederServiceDemandeReservation(ListeProxies());
    service->ModifierDuree(demande, ADuree);
    service->ModifierPlace(demande, c.Place);
  } catch (const Exception&) {
    // The request follows when its service can; the course's change stands.
  }
}

// --- Mandatory roll call ---

TRef<IResultat> TServiceCours::ModifierAppelOblig(uint32_t ANumeroCours, bool AAppelOblig) {
  // Writes only the course given: no split, and nothing passed to its parent or children.
  const auto operation = OuvrirOperation(u"ModifierAppelOblig");
  TypeCours c = LireCours(ANumeroCours);
  if ((c.DomainePotentiel - SemainesVerrouillees()).EstVide())
    DeclencherResultat<TResultatBaseModificationHorsDomaine>();
  c.AppelOblig = AAppelOblig;
  Cours()->ModifierCS(ANumeroCours, c);
  return nullptr;
}

TRef<IResultat> TServiceCours::ModifierAppelObligTableau(const TCardinalDynArray& ATableauCours, bool AAppelOblig,
                                                         TypeOptionOperationTableau AOption) {
  // Opens no operation of its own; each call to ModifierAppelOblig opens one for its course.
  return OperationTableauCours(ATableauCours, AOption, [&](uint32_t ANumero, uint32_t&) {
    return ModifierAppelOblig(ANumero, AAppelOblig);
  });
}
