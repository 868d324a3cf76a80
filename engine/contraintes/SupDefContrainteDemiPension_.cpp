/*
 * Reports the weeks in which placing a course would leave a resource too few consecutive free
 * slots, before and after it, within the window from FDebutDemiPension to FFinDemiPension.
 * Applicable works out the window and its grid, Initialiser fills TOccupationDP as if no cousin
 * existed, and each fixed cousin then lowers those values. CalculerDiagnostic finally compares
 * both sides with FDureeService. This order matters, since the later steps read the grid and the
 * values set by the earlier ones.
 */
#include "engine/contraintes/SupDefContrainteDemiPension_.h"

#include <algorithm>

#include "model/base/BaseXiZV.h"

TOccupationDP::TOccupationDP(const TypeGrille& AGrille)
    : FGrille(AGrille), FOccupDP(static_cast<size_t>(std::max(AGrille.NombreCellules(), 0))) {}

// Null outside the grid: writers then do nothing and the duration getters return a default array.
const TypeOccup* TOccupationDP::Occup(const TypeCoordGrille& ACoord) const {
  const int32_t i = FGrille.Cellule(ACoord);
  return i < 0 || static_cast<size_t>(i) >= FOccupDP.size() ? nullptr : &FOccupDP[static_cast<size_t>(i)];
}

void TOccupationDP::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValAvant,
                                int32_t AValApres) {
  TypeOccup* o = Occup(ACoord);
  if (!o) return;
  o->DomaineDP = ADomaine;
  for (uint32_t s = 1; s <= 52; ++s) {
    o->OccupAvant[s] = AValAvant;
    o->OccupApres[s] = AValApres;
  }
}

TypeIntegerParSemaine TOccupationDP::GetDureeAvant(const TypeCoordGrille& ACoord) const {
  const TypeOccup* o = Occup(ACoord);
  return o ? o->OccupAvant : TypeIntegerParSemaine{};
}

TypeIntegerParSemaine TOccupationDP::GetDureeApres(const TypeCoordGrille& ACoord) const {
  const TypeOccup* o = Occup(ACoord);
  return o ? o->OccupApres : TypeIntegerParSemaine{};
}

// Values can only fall, so the tightest limit set by several cousins is kept. For each week the
// new limit is the larger of AValeurMax and AValeursMax[s], the best of two separate free
// stretches.
void TOccupationDP::SetCumulMax(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValeurMax,
                                const TypeIntegerParSemaine& AValeursMax, bool AAvant) {
  TypeOccup* o = Occup(ACoord);
  if (!o) return;
  TypeIntegerParSemaine& cible = AAvant ? o->OccupAvant : o->OccupApres;
  for (uint32_t s : (ADomaine * MasqueSemainesAnnee).SemainesPresentes())
    cible[s] = std::min(cible[s], std::max(AValeursMax[s], AValeurMax));
}

void TOccupationDP::GetDomainesDansSeuil(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                         int32_t ADureeService, bool ADebutBloque, bool AFinBloquee,
                                         TypeDomaine& ADomaineBloqueAvant, TypeDomaine& ADomaineBloqueApres) const {
  // A side known to be blocked takes all of ADomaine, even outside DomaineDP or the grid; the
  // other side is decided week by week.
  ADomaineBloqueAvant = ADebutBloque ? ADomaine : TypeDomaine{};
  ADomaineBloqueApres = AFinBloquee ? ADomaine : TypeDomaine{};
  const TypeOccup* o = Occup(ACoord);
  if (!o) return;
  for (uint32_t s : (ADomaine * o->DomaineDP * MasqueSemainesAnnee).SemainesPresentes()) {
    // The stored values are free slots plus one, so <= means fewer free slots than the service
    // needs: with a service of 2, a value of 2 stands for a single free slot.
    if (!ADebutBloque && o->OccupAvant[s] <= ADureeService) ADomaineBloqueAvant += TypeDomaine{s};
    if (!AFinBloquee && o->OccupApres[s] <= ADureeService) ADomaineBloqueApres += TypeDomaine{s};
  }
}

namespace {

// The cast is unchecked: the context must be a TContexteEvalCours whose base has its DemiPension
// parameters.
TParametresDemiPension& ParametresDP(TContexteEval* AContexte) {
  return *static_cast<TContexteEvalCours&>(*AContexte).Base()->DemiPension();
}

}  // namespace

// Applicable has to come first, because it sets the fields from which Initialiser and
// AccepterCousinage work.
bool TContrainteDemiPension::Appliquer() { return Applicable() && TContrainteCousins::Appliquer(); }

bool TContrainteDemiPension::Applicable() {
  const TParametresDemiPension& p = ParametresDP(FContexte);
  FDebutDemiPension = static_cast<TypeHoraire>(p.Debut());
  FFinDemiPension = static_cast<TypeHoraire>(p.Fin());
  FDureeService = static_cast<TypeHoraire>(p.DureeService());
  const TypeHoraire d = FContexte->DureeEvaluee();
  const TypeGrille& master = FContexte->GrilleMaster();
  const TypeGrille& eval = FContexte->GrilleEval();
  const TypeHoraire h0 = master.FCoordDebut.Horaire, h1 = master.FCoordFin.Horaire;
  if (eval.EstVide()) return false;
  // The earliest start whose place reaches the window: with a start of window at 4 and a duration
  // of 3, a place at 2 covers 2-4. It is never earlier than the master grid.
  FPremierHoraireDP = std::max(h0, FDebutDemiPension - d + 1);
  const TypeHoraire dernier = std::min(FFinDemiPension, h1);
  if (dernier < FPremierHoraireDP) return false;
  FGrilleDP = GrilleEntre({eval.FCoordDebut.Jour, FPremierHoraireDP}, {eval.FCoordFin.Jour, dernier});
  const TypeHoraire t = d + FDureeService;
  return t <= FFinDemiPension || t <= h1 - FDebutDemiPension;
}

TypeDomaine TContrainteDemiPension::DomaineRessource() const {
  return static_cast<TContexteEvalCours&>(*FContexte).GetDomaineRessource(FRessource->DomainePresence);
}

void TContrainteDemiPension::Initialiser() {
  TContrainteCousins::Initialiser();
  FOccupationDP = CreerPossede<TOccupationDP>(FGrilleDP);
  const TypeDomaine presence = DomaineRessource();
  const TypeHoraire d = FContexte->DureeEvaluee();
  TypeParcoursGrille p;
  p.InitialiserParcoursSimple(FGrilleDP);
  while (p.ParcoursSuivant()) {
    // Free slots on each side of the place, plus one, and not below 0. With a window from 4 to 8
    // and a duration of 1, a place at 5 gets 5 - 4 + 1 = 2 before (slot 4) and 8 + 1 - 5 - 1 = 3
    // after (slots 6 and 7).
    const TypeHoraire h = p.Coord.Horaire;
    FOccupationDP->Initialiser(p.Coord, presence, std::max(0, h - FDebutDemiPension + 1),
                               std::max(0, FFinDemiPension + 1 - h - d));
  }
}

bool TContrainteDemiPension::AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) {
  if (!TContrainteCousins::AccepterCousinage(ACousinage, ADependance) || !CousinDansGrilleEval(ACousinage) ||
      !FGrilleDP.ContientJour(ACousinage->CoordCousin.Jour))
    return false;
  const TypeHoraire hc = ACousinage->CoordCousin.Horaire;
  // Both intervals exclude their end: with a window starting at 4, a cousin at 2 lasting 2 ends at
  // 4 and is refused.
  return hc < FFinDemiPension && hc + ACousinage->DureeCousin > FDebutDemiPension;
}

void TContrainteDemiPension::ContribuerCousinageFixe(TCousinage* ACousinage) {
  const int32_t jc = ACousinage->CoordCousin.Jour;
  const TypeHoraire hc = ACousinage->CoordCousin.Horaire, dc = ACousinage->DureeCousin;
  const TypeHoraire d = FContexte->DureeEvaluee();
  const TypeDomaine& wc = ACousinage->DomaineCousinage;
  // The place starting here ends exactly when the cousin does, so its value gives the room left
  // after the cousin. Likewise avant, read at the cousin's own start, gives the room before it.
  // Both are copies, which the loops below do not alter.
  const TypeIntegerParSemaine apres = FOccupationDP->GetDureeApres({jc, hc + dc - d});
  const TypeIntegerParSemaine avant = FOccupationDP->GetDureeAvant({jc, hc});
  // Places ending at or before the cousin's start: what remains after them is the gap up to the
  // cousin or the room beyond it. With a window from 4 to 8 and a 1-slot cousin at 5, a 1-slot
  // place at 4 has a gap value of 1 and 3 beyond, so its value drops from 4 to 3.
  for (TypeHoraire s = FPremierHoraireDP; s <= hc - d; ++s)
    if (FGrilleDP.Contient({jc, s})) FOccupationDP->SetCumulMax({jc, s}, wc, hc - s - d + 1, apres, false);
  // The mirror case, for places starting once the cousin has ended.
  for (TypeHoraire s = hc + dc; s <= FFinDemiPension - 1; ++s)
    FOccupationDP->SetCumulMax({jc, s}, wc, s - hc - dc + 1, avant, true);
}

void TContrainteDemiPension::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (!FGrilleDP.Contient(ACoord) || !FOccupationDP) return;
  const TypeHoraire h = ACoord.Horaire;
  TypeDomaine avant, apres;
  // A place starting at or before the window has no room ahead of it, and one starting on the last
  // slot or later has none behind it.
  FOccupationDP->GetDomainesDansSeuil(ACoord, ADiagCible.DomaineDiag, FDureeService, h <= FDebutDemiPension,
                                      h >= FFinDemiPension - 1, avant, apres);
  // A week is reported only when both sides are blocked; enough room on one side suffices for the
  // service.
  const TypeDomaine w = avant * apres * DomaineRessource();
  if (!w.EstVide()) ADiagCible.Ajouter(ElementDiagnostic(DDemiPension, FRessource, w));
}

TypeListeContraintes GenererContraintesDemiPension(TContexteEval* AContexte) {
  const TParametresDemiPension& p = ParametresDP(AContexte);
  TypeListeContraintes l;
  // An inactive setting or an empty window yields no constraint at all.
  if (!p.Activation() || p.Debut() >= p.Fin()) return l;
  int n = 0;
  for (TRessourceEvaluee* r : AContexte->RessourcesEvaluees())
    if (p.GenresRessources().Contient(
            GenreRessourceEnGenreRessourceEx(static_cast<TRessourceEvalueeZV*>(r)->Genre())))
      AjouterContrainteALaListe(Creer<TContrainteDemiPension>(AContexte, r), l, n);
  // The list grows in blocks, so the unused slots at its end are cut off.
  l.resize(static_cast<size_t>(n));
  return l;
}
