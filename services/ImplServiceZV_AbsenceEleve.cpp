/*
 * Keeps a pupil's absences as periods that are merged, cut or deleted when a period is added or
 * removed. AjouterPeriodeAbsence, SupprimerPeriodeAbsence and ModifierReglement all end in
 * HandleMerge, which splits the period around the locked weeks and, for each run left, works out
 * the deletions, shortenings and creations before writing them. Those writes belong together, so
 * the callers open the transaction. The other setters change one field of one article through
 * ModifierChamp and leave its bounds alone.
 */
#include "services/ImplServiceZV_AbsenceEleve.h"

#include <algorithm>
#include <vector>

namespace {

// A position in the year as one number: (week − 1) × places per week + place.
struct TPositions {
  // At least 1: HandleMerge clamps it, since Semaine and Place divide by it.
  int64_t P;  // places per week
  int64_t Position(uint32_t ASemaine, uint32_t APlace) const {
    // Weeks count from 1 and places from 0: with P = 10, week 3 place 4 gives 2 × 10 + 4 = 24. The
    // cast comes before the subtraction, so week 0 gives a negative position and not a huge
    // unsigned one.
    return (static_cast<int64_t>(ASemaine) - 1) * P + APlace;
  }
  // The inverse of Position for positions from 0 up: 24 / 10 + 1 = 3, while Place gives 24 % 10 =
  // 4.
  uint32_t Semaine(int64_t APosition) const { return static_cast<uint32_t>(APosition / P + 1); }
  uint32_t Place(int64_t APosition) const { return static_cast<uint32_t>(APosition % P); }
  int64_t Debut(const TypeAbsenceEleve& A) const { return Position(A.SemaineDebut, A.PlaceDebut); }
  int64_t Fin(const TypeAbsenceEleve& A) const { return Position(A.SemaineFin, A.PlaceFin); }
  void FixerDebut(TypeAbsenceEleve& A, int64_t APosition) const {
    A.SemaineDebut = Semaine(APosition);
    A.PlaceDebut = Place(APosition);
  }
  void FixerFin(TypeAbsenceEleve& A, int64_t APosition) const {
    A.SemaineFin = Semaine(APosition);
    A.PlaceFin = Place(APosition);
  }
};

// Once a run reaches the last place of this week, HandleMerge looks for no further run.
constexpr uint32_t KDerniereSemaine = 52;
// Weeks above this one are not looked up in the lock domain and count as unlocked.
constexpr uint32_t KDerniereSemaineVerrouillable = 55;

}  // namespace

// Both bounds are inclusive. Adding absorbs the absences of the same state that overlap or touch
// the period and cuts those of the other state; removing cuts whatever overlaps, and the only
// articles it creates are the tails left after the cut. A period that ends before it starts
// changes nothing.
void TMergeHandler::HandleMerge(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                uint32_t ASemaineFin, uint32_t APlaceFin, bool ASuppression, bool AReglee) {
  TServiceAbsenceEleve* s = FServiceAbsenceEleve;
  TXiAbsenceEleve* table = s->Table();
  const TParametresTemps* temps = s->BaseXiZV()->ParametresTemps();
  const TPositions pos{std::max<int64_t>(1, temps->PlacesParSemaine())};
  const TypeDomaine verrou = temps->DomaineVerrouillage();
  auto verrouillee = [&](uint32_t ASemaine) {
    return ASemaine <= KDerniereSemaineVerrouillable && verrou.Contient(ASemaine);
  };
  const int64_t fin = pos.Position(ASemaineFin, APlaceFin);
  // With P = 10 this is 51 × 10 + 9 = 519.
  const int64_t derniere = pos.Position(KDerniereSemaine, static_cast<uint32_t>(pos.P - 1));

  // The merge of one run [ADebut, AFin]: the notes are worked out and
  // checked before anything is written.
  auto fusionner = [&](int64_t n0, int64_t n1) {
    std::vector<TypeAbsenceEleve> cumul;
    std::vector<uint32_t> suppressions;
    std::vector<std::pair<uint32_t, TypeAbsenceEleve>> modifications;
    std::vector<TypeAbsenceEleve> creations;
    for (uint32_t num : table->NumerosArticlesDEleveNumero(ANumeroEleve)) {
      TypeAbsenceEleve e{};
      table->Get(num, e);
      const int64_t e0 = pos.Debut(e), e1 = pos.Fin(e);
      // A covered absence goes in every case. Its counters and templates are collected if it has
      // the requested state, or if its bounds are exactly those of the run, as when an absence
      // only changes state.
      if (n0 <= e0 && n1 >= e1) {
        suppressions.push_back(num);
        if ((e0 == n0 && e1 == n1) || e.Reglee == AReglee) cumul.push_back(e);
        continue;
      }
      // The + 1 lets absences that merely touch the run go on: for a run [10, 19], one ending at 8
      // is skipped and one ending at 9 is not.
      if (e1 + 1 < n0 || n1 + 1 < e0) continue;
      if (e.Reglee == AReglee) cumul.push_back(e);
      if (ASuppression || e.Reglee != AReglee) {
        // A touching absence shares no place with the run, so there is nothing to cut from it.
        if (e1 + 1 == n0 || n1 + 1 == e0) continue;
        // The absence starts at or before the run. Cutting [12, 14] out of [10, 19] shortens the
        // article to [10, 11] and creates [15, 19].
        if (e0 <= n0) {
          if (e1 > n1) {
            TypeAbsenceEleve apres = e;
            // The tail is an article of its own, so it does not keep the original's ident. Its
            // counters start at 0 so that letters and SMS still counted on the shortened head are
            // not counted twice.
            apres.Ident = 0;
            apres.CompteurLettresEnvoyees = 0;
            apres.CompteurSMSEnvoyes = 0;
            pos.FixerDebut(apres, n1 + 1);
            creations.push_back(apres);
          }
          // Nothing is left before the run, so the article goes and the tail created above is all
          // that remains.
          if (e0 == n0) {
            suppressions.push_back(num);
          } else {
            TypeAbsenceEleve avant = e;
            pos.FixerFin(avant, n0 - 1);
            modifications.emplace_back(num, avant);
          }
        } else {
          // The absence starts inside the run and, as it is not covered, ends after it: [15, 25]
          // against [10, 19] becomes [20, 25]. The article is kept, with its counters.
          TypeAbsenceEleve reste = e;
          pos.FixerDebut(reste, n1 + 1);
          modifications.emplace_back(num, reste);
        }
      } else {
        // Same state while adding: the run grows to take in the absence, and the articles that
        // follow in the loop are compared with the grown bounds. [10, 19] meeting [18, 24] becomes
        // [10, 24].
        n0 = std::min(n0, e0);
        n1 = std::max(n1, e1);
        suppressions.push_back(num);
      }
    }

    // Filled in for a removal too, but then neither checked nor created. InitialiserArticle comes
    // first so that the values set below replace its defaults.
    TypeAbsenceEleve nouvelle{};
    table->InitialiserArticle(nouvelle);
    nouvelle.NumeroEleve = ANumeroEleve;
    pos.FixerDebut(nouvelle, n0);
    pos.FixerFin(nouvelle, n1);
    nouvelle.Reglee = AReglee;
    nouvelle.NumeroLettreTypeEleve = nouvelle.NumeroLettreTypeResponsable = 0;
    nouvelle.NumeroSMSTypeEleve = nouvelle.NumeroSMSTypeResponsable = 0;
    nouvelle.CompteurLettresEnvoyees = nouvelle.CompteurSMSEnvoyes = 0;
    // Counters add up: absences with 2 and 1 letters sent give 3.
    for (const TypeAbsenceEleve& a : cumul) {
      nouvelle.CompteurLettresEnvoyees += a.CompteurLettresEnvoyees;
      nouvelle.CompteurSMSEnvoyes += a.CompteurSMSEnvoyes;
      // For each of the four template numbers the first non-zero value in cumul wins; 0 means no
      // template, so only an empty field is filled.
      for (uint32_t TypeAbsenceEleve::*m :
           {&TypeAbsenceEleve::NumeroLettreTypeEleve, &TypeAbsenceEleve::NumeroLettreTypeResponsable,
            &TypeAbsenceEleve::NumeroSMSTypeEleve, &TypeAbsenceEleve::NumeroSMSTypeResponsable})
        if (nouvelle.*m == 0) nouvelle.*m = a.*m;
    }

    // Every check first, so that a refusal finds nothing written.
    for (uint32_t num : suppressions) TServiceZV::VerifierSupprimable(table, num);
    for (const auto& [num, r] : modifications) s->VerifierClesEtrangeres(r);
    for (const TypeAbsenceEleve& r : creations) s->VerifierClesEtrangeres(r);
    if (!ASuppression) s->VerifierClesEtrangeres(nouvelle);

    // This order frees the places first: when an article is created, the absences that held its
    // places have already been deleted or shortened.
    for (uint32_t num : suppressions) table->DetruireCS(num);
    for (auto& [num, r] : modifications) {
      TypeAbsenceEleve stocke{};
      table->Get(num, stocke);
      // The article keeps the ident it has in the table, whatever the working copy holds.
      r.Ident = stocke.Ident;
      // Written only if at least one place is left to the absence.
      if (pos.Debut(r) <= pos.Fin(r)) table->ModifierCS(num, r);
    }
    for (TypeAbsenceEleve& r : creations) table->CreerCS(r);
    if (!ASuppression) table->CreerCS(nouvelle);
  };

  // The runs of unlocked weeks of the period, in order.
  int64_t debut = pos.Position(ASemaineDebut, APlaceDebut);
  for (;;) {
    while (debut <= fin && verrouillee(pos.Semaine(debut))) debut = pos.Position(pos.Semaine(debut) + 1, 0);
    if (debut > fin) break;
    int64_t finRun = fin;
    // The run ends just before the next locked week, or at the end of the period if there is none.
    for (uint32_t w = pos.Semaine(debut) + 1; w <= pos.Semaine(fin); ++w)
      if (verrouillee(w)) {
        finRun = pos.Position(w, 0) - 1;
        break;
      }
    fusionner(debut, finRun);
    if (finRun >= fin || finRun >= derniere) break;
    debut = finRun + 1;
  }
}

void TServiceAbsenceEleve::DefinirProxies() {
  TXiAbsenceEleve* t = Table();
  TXiClientServeur_* eleves = BaseXiZV()->XiEleve();
  TXiClientServeur_* lettres = BaseXiZV()->XiLettreType();
  TXiClientServeur_* sms = BaseXiZV()->XiSMSType();
  std::vector<TDeclarationParametreService> d{Numeros(u"AjouterPeriodeAbsence", u"ANumeroEleve", eleves),
                                              Numeros(u"SupprimerPeriodeAbsence", u"ANumeroEleve", eleves)};
  // A method that takes several numbers is declared once for each: ModifierLettreTypeEleve appears
  // here for the absence and below for the letter template. The strings must follow the
  // interface's names, and array parameters are reached through their Elements.
  for (const char16_t* m :
       {u"ModifierReglement", u"ModifierLettreTypeEleve", u"ModifierLettreTypeResponsable", u"ModifierSMSTypeEleve",
        u"ModifierSMSTypeResponsable", u"ModifierCompteurLettresEnvoyees", u"ModifierCompteurSMSEnvoyes",
        u"Supprimer"})
    d.push_back(Numeros(m, u"ANumeroAbsenceEleve", t));
  for (const char16_t* m : {u"ModifierReglementTableau", u"ModifierLettreTypeEleveTableau",
                            u"ModifierLettreTypeResponsableTableau", u"ModifierSMSTypeEleveTableau",
                            u"ModifierSMSTypeResponsableTableau", u"SupprimerTableau"})
    d.push_back(Numeros(m, u"ATableauAbsences.Elements", t));
  for (const char16_t* m : {u"ModifierLettreTypeEleve", u"ModifierLettreTypeEleveTableau"})
    d.push_back(Numeros(m, u"ANumeroLettreTypeEleve", lettres));
  for (const char16_t* m : {u"ModifierLettreTypeResponsable", u"ModifierLettreTypeResponsableTableau"})
    d.push_back(Numeros(m, u"ANumeroLettreTypeResponsable", lettres));
  for (const char16_t* m : {u"ModifierSMSTypeEleve", u"ModifierSMSTypeEleveTableau"})
    d.push_back(Numeros(m, u"ANumeroSMSTypeEleve", sms));
  for (const char16_t* m : {u"ModifierSMSTypeResponsable", u"ModifierSMSTypeResponsableTableau"})
    d.push_back(Numeros(m, u"ANumeroSMSTypeResponsable", sms));
  DeclarerProxyService<IServiceAbsenceEleve>(d);
}

// The last argument says whether 0 is accepted: an absence needs a pupil, but its four template
// links may be empty. HandleMerge calls this on every article it is about to write.
void TServiceAbsenceEleve::VerifierClesEtrangeres(const TypeAbsenceEleve& AArticle) const {
  TXi::VerifierReference(BaseXiZV()->XiEleve(), AArticle.NumeroEleve, false);
  TXi::VerifierReference(BaseXiZV()->XiLettreType(), AArticle.NumeroLettreTypeEleve, true);
  TXi::VerifierReference(BaseXiZV()->XiLettreType(), AArticle.NumeroLettreTypeResponsable, true);
  TXi::VerifierReference(BaseXiZV()->XiSMSType(), AArticle.NumeroSMSTypeEleve, true);
  TXi::VerifierReference(BaseXiZV()->XiSMSType(), AArticle.NumeroSMSTypeResponsable, true);
}

TRef<IResultat> TServiceAbsenceEleve::AjouterPeriodeAbsence(uint32_t ANumeroEleve, uint32_t ASemaineDebut,
                                                            uint32_t APlaceDebut, uint32_t ASemaineFin,
                                                            uint32_t APlaceFin, bool AReglee) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // Checked here as well as in the merge, because a period whose weeks are all locked reaches no
    // merge and would otherwise accept an unknown pupil.
    TXi::VerifierReference(BaseXiZV()->XiEleve(), ANumeroEleve, false);
    TMergeHandler(this).HandleMerge(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, false, AReglee);
    return nullptr;
  });
}

TRef<IResultat> TServiceAbsenceEleve::SupprimerPeriodeAbsence(uint32_t ANumeroEleve, uint32_t ASemaineDebut,
                                                              uint32_t APlaceDebut, uint32_t ASemaineFin,
                                                              uint32_t APlaceFin) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // The last argument, the state, has no effect on a removal: absences of both states are cut,
    // and the article that would carry it is not created.
    TMergeHandler(this).HandleMerge(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, true, true);
    return nullptr;
  });
}

// Changes the state by adding the same period again with the new one, so neighbours already in
// that state are joined to it. With [10, 19] unsettled and [20, 29] settled, settling the first
// leaves a single [10, 29]. The merged article is a new one, so callers should not rely on the old
// number afterwards.
TRef<IResultat> TServiceAbsenceEleve::ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) {
  VerifierModifiable(Table(), ANumeroAbsenceEleve);
  TypeAbsenceEleve a{};
  Table()->Get(ANumeroAbsenceEleve, a);
  return AjouterPeriodeAbsence(a.NumeroEleve, a.SemaineDebut, a.PlaceDebut, a.SemaineFin, a.PlaceFin, AReglee);
}

// Shared by the setters that leave the period and the state alone. It keeps ModifierArticle's
// default check, so an absence that may not be modified is refused before AChanger runs.
TRef<IResultat> TServiceAbsenceEleve::ModifierChamp(uint32_t ANumero,
                                                    const std::function<void(TypeAbsenceEleve&)>& AChanger) {
  ModifierArticle(Table(), ANumero, AChanger);
  return nullptr;
}

TRef<IResultat> TServiceAbsenceEleve::ModifierChampTableau(const TCardinalDynArray& ATableau,
                                                           TypeOptionOperationTableau AOption,
                                                           const std::function<TRef<IResultat>(uint32_t)>& AOperation) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(Table(), ATableau, AOption, AOperation);
}

TRef<IResultat> TServiceAbsenceEleve::ModifierReglementTableau(const TCardinalDynArray& ATableauAbsences, bool AReglee,
                                                               TypeOptionOperationTableau AOption) {
  // Each item is a full merge, which can delete or create articles other than the one numbered n.
  return ModifierChampTableau(ATableauAbsences, AOption, [&](uint32_t n) { return ModifierReglement(n, AReglee); });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierLettreTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t AValeur) {
  // A value of 0 clears the link, and a later merge may then fill it from another absence it
  // absorbs.
  return ModifierChamp(ANumeroAbsenceEleve, [&](TypeAbsenceEleve& a) { a.NumeroLettreTypeEleve = AValeur; });
}
TRef<IResultat> TServiceAbsenceEleve::ModifierLettreTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t AValeur) {
  return ModifierChamp(ANumeroAbsenceEleve, [&](TypeAbsenceEleve& a) { a.NumeroLettreTypeResponsable = AValeur; });
}
TRef<IResultat> TServiceAbsenceEleve::ModifierSMSTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t AValeur) {
  return ModifierChamp(ANumeroAbsenceEleve, [&](TypeAbsenceEleve& a) { a.NumeroSMSTypeEleve = AValeur; });
}
TRef<IResultat> TServiceAbsenceEleve::ModifierSMSTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t AValeur) {
  return ModifierChamp(ANumeroAbsenceEleve, [&](TypeAbsenceEleve& a) { a.NumeroSMSTypeResponsable = AValeur; });
}
// Sets the counter to AValeur and does not add to it, so a caller that counts one more letter
// passes the new total.
TRef<IResultat> TServiceAbsenceEleve::ModifierCompteurLettresEnvoyees(uint32_t ANumeroAbsenceEleve, int32_t AValeur) {
  return ModifierChamp(ANumeroAbsenceEleve, [&](TypeAbsenceEleve& a) { a.CompteurLettresEnvoyees = AValeur; });
}
TRef<IResultat> TServiceAbsenceEleve::ModifierCompteurSMSEnvoyes(uint32_t ANumeroAbsenceEleve, int32_t AValeur) {
  return ModifierChamp(ANumeroAbsenceEleve, [&](TypeAbsenceEleve& a) { a.CompteurSMSEnvoyes = AValeur; });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierLettreTypeEleveTableau(const TCardinalDynArray& ATableauAbsences,
                                                                     uint32_t AValeur,
                                                                     TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauAbsences, AOption, [&](uint32_t n) { return ModifierLettreTypeEleve(n, AValeur); });
}
TRef<IResultat> TServiceAbsenceEleve::ModifierLettreTypeResponsableTableau(const TCardinalDynArray& ATableauAbsences,
                                                                           uint32_t AValeur,
                                                                           TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauAbsences, AOption,
                              [&](uint32_t n) { return ModifierLettreTypeResponsable(n, AValeur); });
}
TRef<IResultat> TServiceAbsenceEleve::ModifierSMSTypeEleveTableau(const TCardinalDynArray& ATableauAbsences,
                                                                  uint32_t AValeur,
                                                                  TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauAbsences, AOption, [&](uint32_t n) { return ModifierSMSTypeEleve(n, AValeur); });
}
TRef<IResultat> TServiceAbsenceEleve::ModifierSMSTypeResponsableTableau(const TCardinalDynArray& ATableauAbsences,
                                                                        uint32_t AValeur,
                                                                        TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauAbsences, AOption,
                              [&](uint32_t n) { return ModifierSMSTypeResponsable(n, AValeur); });
}

TRef<IResultat> TServiceAbsenceEleve::Supprimer(uint32_t ANumeroAbsenceEleve) {
  // Removes the whole article whatever its bounds; unlike SupprimerPeriodeAbsence, it cuts no
  // other absence and does not go through HandleMerge.
  return SupprimerArticle(Table(), ANumeroAbsenceEleve, {}, false);
}

TRef<IResultat> TServiceAbsenceEleve::SupprimerTableau(const TCardinalDynArray& ATableauAbsences,
                                                       TypeOptionOperationTableau AOption) {
  // The lambda calls Supprimer for each number, so the array follows the rules of the single
  // deletion.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Table(), ATableauAbsences, AOption, [this](uint32_t n) { return Supprimer(n); });
}
