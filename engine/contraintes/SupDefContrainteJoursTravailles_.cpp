/*
 * Limits where a course may start by a teacher's worked days and half-days, by the spacing from
 * other courses and by breaks. The functions at the end decide from the settings and resources
 * which constraints exist. The first two kinds take in fixed cousins, as day bits per week or as
 * forbidden starts, and CalculerDiagnostic reads the result at one place; Initialiser has to run
 * before a cousin arrives. Breaks involve no cousin: Appliquer lists the active ones and the
 * diagnosis compares slots.
 */
#include "engine/contraintes/SupDefContrainteJoursTravailles_.h"

#include "engine/contraintes/GenerationParRessource.h"
#include "model/base/BaseXiZV.h"

namespace {

const TParametresDemiPension& ParametresDP(TContexteEval* AContexte) {
  return *static_cast<TContexteEvalCours&>(*AContexte).Base()->DemiPension();
}

}  // namespace

TContrainteDJT::TContrainteDJT(TContexteEval* AContexte, TRessourceEvaluee* ARessource, int32_t ASeuilJour,
                               int32_t ASeuilDemiJour)
    : TContrainteCousins(AContexte, ARessource), FSeuilJour(ASeuilJour), FSeuilDemiJour(ASeuilDemiJour) {
  const TParametresDemiPension& p = ParametresDP(AContexte);
  if (p.Activation() && p.Debut() < p.Fin()) {
    FDebutMidi = static_cast<TypeHoraire>(p.Debut());
    FApresFinMidi = static_cast<TypeHoraire>(p.Fin()) + 1;
  } else {
    FDebutMidi = FApresFinMidi = static_cast<TypeHoraire>(p.PlaceDemiJournee());
  }
}

void TContrainteDJT::Initialiser() {
  TContrainteCousins::Initialiser();
  FPresenceParPlace = TPossede<TCumulParPlace>(TCumulParPlace::CreateSansDetails(FContexte->GrilleEval(), FRessource));
}

int32_t TContrainteDJT::MasqueJour(const TypeCoordGrille& ACoord, TypeHoraire ADuree) const {
  // Horaire + ADuree is the first slot after the course. With midday bounds 8 and 11, one slot at
  // 8 gives 6, at 9 gives 4 and at 11 gives 5; five slots from 7 give 7. On day 2 the bits move up
  // by 6.
  const int32_t bits = (ACoord.Horaire > FDebutMidi ? 4 : 6) | (ACoord.Horaire + ADuree > FApresFinMidi ? 1 : 0);
  return bits << (3 * ACoord.Jour);
}

TContrainteDJT::TypeJoursEtDemiJours TContrainteDJT::CompterJours(int32_t AMasque) const {
  TypeJoursEtDemiJours r;
  const auto masque = static_cast<uint32_t>(AMasque);
  for (int32_t j = 0; j < FContexte->GrilleMaster().FNbJours; ++j) {
    const uint32_t v = (masque >> (3 * j)) & 7u;
    if (v & 4u) ++r.Jours;
    // The last term applies when neither half is marked: 4, 5 and 6 count one half-day each, 7
    // counts two. Adding a morning to a day worked only at midday thus raises nothing.
    r.DemiJours += static_cast<int32_t>((v & 1u) + ((v >> 1) & 1u) + (v == 4u ? 1u : 0u));
  }
  return r;
}

void TContrainteDJT::ContribuerCousinageFixe(TCousinage* ACousinage) {
  if (!CousinAUnJour(ACousinage, u"Jours travaillés")) return;
  const int32_t m = MasqueJour(ACousinage->CoordCousin, ACousinage->DureeCousin);
  TypeParcoursGrille p;
  p.InitialiserParcoursSimple(FContexte->GrilleEval());
  // A worked day weighs on starts of the other days too, so the cousin's mask goes to each place
  // where it hinders. Masks are merged, not summed: two courses on one morning count once.
  while (p.ParcoursSuivant()) {
    const TypeDomaine w = AjouterGenantCousinage(p.Coord, ACousinage);
    if (!w.EstVide()) FPresenceParPlace->DisjonctionCumul(p.Coord, ACousinage, w, m);
  }
}

void TContrainteDJT::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const TCumul* cumul = FPresenceParPlace ? FPresenceParPlace->GetCumul(ACoord) : nullptr;
  if (!cumul) return;
  const int32_t m = MasqueJour(ACoord, FContexte->DureeEvaluee());
  TypeDomaine jours, demiJours;
  for (uint32_t w : (ADiagCible.DomaineDiag * MasqueSemainesAnnee).SemainesPresentes()) {
    const int32_t v = cumul->CumulParSemaine[w];
    const TypeJoursEtDemiJours avant = CompterJours(v), apres = CompterJours(v | m);
    // Both comparisons are needed. With a maximum of 2 and days 0 and 1 worked, day 2 makes 3 and
    // is reported; if three days are already worked, a course on one of them adds none and is not.
    // A maximum of 0 sets no limit.
    if (FSeuilJour > 0 && apres.Jours > FSeuilJour && apres.Jours > avant.Jours) jours.Inclure(w);
    if (FSeuilDemiJour > 0 && apres.DemiJours > FSeuilDemiJour && apres.DemiJours > avant.DemiJours)
      demiJours.Inclure(w);
  }
  if (!jours.EstVide()) ADiagCible.Ajouter(ElementDiagnostic(DMaxJoursTravailles, FRessource, jours));
  if (!demiJours.EstVide()) ADiagCible.Ajouter(ElementDiagnostic(DMaxDemiJoursTravailles, FRessource, demiJours));
}

void TContrainteEspacementCours::Initialiser() {
  using G = TypeGenreRessource;
  const TParametresDemiPension& p = ParametresDP(FContexte);
  const G g = RessourceEvalueeDeContrainte(this)->Genre();
  // Genres other than these get 0, for which ContribuerCousinageFixe forbids nothing.
  FEspacement = g == G::Professeur                              ? static_cast<TypeHoraire>(p.EspacementMinimumProfesseur())
                : g == G::Classe || g == G::TD || g == G::Option ? static_cast<TypeHoraire>(p.EspacementMinimumClasse())
                                                                 : 0;
}

bool TContrainteEspacementCours::AccepterCousinage(const TCousinage* ACousinage,
                                                   TypeDependanceCousinage ADependance) {
  return TContrainteCousins::AccepterCousinage(ACousinage, ADependance) && CousinDansGrilleEval(ACousinage);
}

void TContrainteEspacementCours::ContribuerCousinageFixe(TCousinage* ACousinage) {
  const TypeGrille& eval = FContexte->GrilleEval();
  const int32_t jc = ACousinage->CoordCousin.Jour;
  const TypeHoraire hc = ACousinage->CoordCousin.Horaire, dc = ACousinage->DureeCousin;
  const TypeHoraire d = FContexte->DureeEvaluee();
  // k is the number of free slots left between the two courses. For a cousin of 2 slots at 5, an
  // evaluated course of 1 slot and a spacing of 2, starts 4 and 3 are forbidden before it, 7 and 8
  // after it; 2 and 9 leave two slots.
  for (TypeHoraire k = 0; k < FEspacement; ++k) {
    // One bound on each side is enough, because AccepterCousinage asks for cousins inside the
    // evaluation grid.
    if (hc - k - d >= eval.FCoordDebut.Horaire) AjouterGenantCousinage({jc, hc - k - d}, ACousinage);
    if (hc + dc + k <= eval.FCoordFin.Horaire) AjouterGenantCousinage({jc, hc + dc + k}, ACousinage);
  }
}

void TContrainteEspacementCours::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  DiagnostiquerGenants(ACoord, ADiagCible, DEspacementCours, false);
}

bool TContrainteRecreation::Appliquer() {
  const TParametresDemiPension& p = ParametresDP(FContexte);
  FRecres.clear();
  for (uint32_t pause = 1; pause <= 4; ++pause)
    if (p.GetPauseActive(pause)) FRecres.push_back(static_cast<TypeHoraire>(p.GetPausePlace(pause)));
  return !FRecres.empty();
}

void TContrainteRecreation::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (ADiagCible.DomaineDiag.EstVide()) return;
  const TypeHoraire h = ACoord.Horaire, dernier = h + FContexte->DureeEvaluee() - 1;
  // With a break at 4, a course of 2 slots straddles it from 3, but not from 2, where it ends on
  // slot 3, nor from 4. A course of one slot cannot straddle.
  for (TypeHoraire r : FRecres)
    if (h < r && r <= dernier) {
      ADiagCible.Ajouter(ElementDiagnosticDuCours(DPauses, ADiagCible.DomaineDiag));
      return;
    }
}

TypeListeContraintes GenererContraintesDJT(TContexteEval* AContexte) {
  // The return type is written out because nullptr and the created pointer would be deduced as
  // different types.
  return ContraintesParRessource(AContexte, [&](TRessourceEvalueeZV& r) -> TContrainte* {
    const TypeRessource& c = r.Contenu;
    if (r.Genre() != TypeGenreRessource::Professeur ||
        (c.JoursParSemaineMaximum == 0 && c.DemiJoursParSemaineMaximum == 0))
      return nullptr;
    return Creer<TContrainteDJT>(AContexte, &r, c.JoursParSemaineMaximum, c.DemiJoursParSemaineMaximum);
  });
}

TypeListeContraintes GenererContraintesEspacementCours(TContexteEval* AContexte) {
  using G = TypeGenreRessource;
  const TParametresDemiPension& p = ParametresDP(AContexte);
  if (p.EspacementMinimumProfesseur() == 0 && p.EspacementMinimumClasse() == 0) return {};
  return ContraintesParRessource(AContexte, [&](TRessourceEvalueeZV& r) -> TContrainte* {
    const G g = r.Genre();
    // A teacher is judged by the teacher spacing alone, even when it is 0 and the student spacing
    // is not.
    const bool retenue = g == G::Professeur ? p.EspacementMinimumProfesseur() != 0
                                            : EstProfesseurOuEleves(g) && p.EspacementMinimumClasse() != 0;
    return retenue ? Creer<TContrainteEspacementCours>(AContexte, &r) : nullptr;
  });
}

TypeListeContraintes GenererContraintesRecreation(TContexteEval* AContexte) {
  // Whether a break is active is left to Appliquer.
  if (!static_cast<TContexteEvalCours&>(*AContexte).ContenuCoursEvalue().RespecterPauses) return {};
  return {Creer<TContrainteRecreation>(AContexte)};
}
