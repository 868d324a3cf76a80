/*
 * Holds the state of a calculation at two levels. The master context converts between coordinates
 * and place numbers and records temporary placements and removals by course. The evaluation
 * context takes ownership of a master, and from its grids and the length of the element it derives
 * the start places to evaluate. Temporary placements belong either to the caller or to the master,
 * which creates its own set on the first change if none was given.
 */
#include "engine/grille/Contextes.h"

#include <algorithm>

namespace {
// Widens the text one character at a time, which suits plain ASCII class and operation names.
Chaine EnChaine(const char* ATexte) { return Chaine(ATexte, ATexte + std::char_traits<char>::length(ATexte)); }
}  // namespace

EOperationAbstraite::EOperationAbstraite(const char* AClasse, const char* AOperation)
    : Exception(u"Opération abstraite " + EnChaine(AClasse) + u"." + EnChaine(AOperation)) {}

// A pure read: an unknown course gives nil and no record is created, unlike the read-write
// version.
TAssociationCardinalDomaine* TPlacementsParCours::GetPlacementDuCours(uint32_t ANumeroCours) const {
  auto i = FParCours.find(ANumeroCours);
  return i == FParCours.end() ? nullptr : i->second.get();
}

TAssociationCardinalDomaine* TPlacementsParCours::GetReadWritePlacementDuCours(uint32_t ANumeroCours) {
  // The lookup inserts an empty owner for a new course, which the next line fills.
  auto& p = FParCours[ANumeroCours];
  if (!p) p = CreerPossede<TAssociationCardinalDomaine>();
  return p.get();
}

TPlacementsTemporaires::TPlacementsTemporaires() : FPlacementsParCours(CreerPossede<TPlacementsParCours>()) {}

void TPlacementsTemporaires::Placer(uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine) {
  TAssociationCardinalDomaine* a = FPlacementsParCours->GetReadWritePlacementDuCours(ACours);
  a->AjouterDomaine(APlace, ADomaine * MasqueSemainesAnnee);
  // Placing a course cancels its removal in these weeks. Otherwise it would count as both placed
  // and removed.
  a->EnleverDomaine(KPlaceRetrait, ADomaine);
}

void TPlacementsTemporaires::Deposer(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine) {
  TypeDomaine d = ADomaine * MasqueSemainesAnnee;
  for (uint32_t c : ACours) {
    TAssociationCardinalDomaine* a = FPlacementsParCours->GetReadWritePlacementDuCours(c);
    // The weeks must be cleared before the removal is recorded, or the clearing would wipe that
    // record too. A course at place 12 in weeks 1 to 10 and removed in weeks 3 and 4 keeps place
    // 12 in weeks 1, 2 and 5 to 10.
    a->EnleverDomainePartout(d);
    a->AjouterDomaine(KPlaceRetrait, d);
  }
}

TypeNumerosEtDomaines TPlacementsTemporaires::GetPlacementsExplicites(uint32_t ACours, const TypeDomaine&,
                                                                      TypeDomaine& ADomaineNonPlace,
                                                                      TypeDomaine& ADomaineTmp) const {
  // Both outputs are reset first, so a course without records leaves them empty.
  ADomaineNonPlace = ADomaineTmp = TypeDomaine{};
  TypeParcoursNumerosEtDomaines r;
  r.Initialiser();
  if (TAssociationCardinalDomaine* a = FPlacementsParCours->GetPlacementDuCours(ACours)) {
    for (const TypeNumeroEtDomaine& c : a->GetListe()) {
      // Removed weeks count as touched too. With place 12 in week 1 and a removal in week 3, this
      // set becomes weeks 1 and 3, the removed set week 3, and the result lists place 12 alone.
      ADomaineTmp += c.Domaine;
      if (c.Numero == KPlaceRetrait)
        ADomaineNonPlace += c.Domaine;
      else
        r.Ajouter(c.Numero, c.Domaine, 0);
    }
  }
  return r.VersTableau();
}

TContexteMaster::TContexteMaster(const TypeGrille& AGrilleMaster, const TypeDomaine& ADomaineEvaluation)
    : FGrilleMaster(AGrilleMaster), FDomaineEvaluation(ADomaineEvaluation * MasqueSemainesAnnee),
      FGrilleUser(AGrilleMaster) {}

TContexteMaster::~TContexteMaster() { SetPlacementsTmp(nullptr); }

// On a grid of 5 days by 10 slots, day 1 slot 3 gives 13 and the null coordinate gives 50, which
// PlaceEnCoord turns back into the null coordinate.
uint32_t TContexteMaster::CoordEnPlace(const TypeCoordGrille& ACoord) const {
  if (EstNulle(ACoord))
    return static_cast<uint32_t>(FGrilleMaster.FNbJours) * static_cast<uint32_t>(FGrilleMaster.FNbHoraires);
  return static_cast<uint32_t>(ACoord.Jour) * static_cast<uint32_t>(FGrilleMaster.FNbHoraires) +
         static_cast<uint32_t>(ACoord.Horaire);
}

TypeCoordGrille TContexteMaster::PlaceEnCoord(uint32_t APlace) const {
  // Divided on the full width of the place: a place beyond the last day
  // never folds back into the grid.
  if (FGrilleMaster.FNbHoraires <= 0) return CoordNulle();
  uint32_t h = static_cast<uint32_t>(FGrilleMaster.FNbHoraires);
  uint32_t jour = APlace / h;
  // A negative day count is raised to 0 before the cast, because as an unsigned number it would be
  // huge and let every place through.
  if (jour >= static_cast<uint32_t>(std::max(FGrilleMaster.FNbJours, 0))) return CoordNulle();
  return {static_cast<int32_t>(jour), static_cast<TypeHoraire>(APlace % h)};
}

void TContexteMaster::SetGrillePlaceUnique(uint32_t APlace) {
  TypeCoordGrille c = PlaceEnCoord(APlace);
  FGrilleUser = GrilleEntre(c, c);
}

// The master's own placements are freed first, so AVal must not be that set. A set supplied by the
// caller is merely forgotten when replaced.
void TContexteMaster::SetPlacementsTmp(TPlacementsTemporaires* AVal) {
  FPlacementsTmpPropres.Remplacer();
  FPlacementsTmp = AVal;
}

// Despite the name, this gives back the caller's set when one is in place, and changes then go
// into it. A set of the master's own is created only when there is none.
TPlacementsTemporaires* TContexteMaster::PlacementsTmpPropres() {
  if (!FPlacementsTmp) {
    FPlacementsTmpPropres = CreerPossede<TPlacementsTemporaires>();
    FPlacementsTmp = FPlacementsTmpPropres.get();
  }
  return FPlacementsTmp;
}

void TContexteMaster::Deposer(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine) {
  // Nothing to remove, so no placement set is created for it.
  if (ACours.empty() || ADomaine.EstVide()) return;
  PlacementsTmpPropres()->Deposer(ACours, ADomaine);
}

void TContexteMaster::Placer(uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine) {
  PlacementsTmpPropres()->Placer(ACours, APlace, ADomaine);
}

// A class derived from this one has to override the method, since this version throws on every
// call.
TypeNumerosEtDomaines TContexteMaster::GetPlacements(uint32_t, const TypeDomaine&, TypeDomaine&) {
  throw EOperationAbstraite("TContexteMaster", "GetPlacements");
}

TContexteEval::TContexteEval(TContexteMaster* AContexteMaster, uint32_t ANumeroEvalue, TypeHoraire ADureeEvaluee)
    : FCoursEvalue(ANumeroEvalue),
      FContexteMaster(AContexteMaster),
      FDomaineEvalue(AContexteMaster->DomaineEvaluation()),
      FDureeEvaluee(ADureeEvaluee) {
  const TypeGrille& user = AContexteMaster->GrilleUser();
  // The element must end within the day. With slots 0 to 9 and a length of 2, the last start is 9
  // - 2 + 1 = 8, and a caller's grid that ends earlier, say at slot 5, keeps its own limit.
  TypeHoraire dernier =
      std::min(user.FCoordFin.Horaire, AContexteMaster->GrilleMaster().FCoordFin.Horaire - ADureeEvaluee + 1);
  FGrilleEval = GrilleEntre(user.FCoordDebut, {user.FCoordFin.Jour, dernier});
}

TContexteEval::~TContexteEval() {
  FCoursEvalue = 0;
  FGenantsDirects.Remplacer();
  // Frees the master, unless it was detached before and there is nothing left to free.
  FContexteMaster.Remplacer();
}

void TContexteEval::AjouterGenantDirect(const TypeCoordGrille& ACoord, uint32_t ANumeroCousin,
                                        const TypeDomaine& ADomaineCousinage) {
  // Created on the grid of start places, so a blocker at a coordinate that is no valid start is
  // ignored. Adding the same cousin twice at one place merges its weeks.
  if (!FGenantsDirects) FGenantsDirects = CreerPossede<TDomaineParIdParPlace>(FGrilleEval);
  FGenantsDirects->AjouterDomaine(ACoord, ANumeroCousin, ADomaineCousinage);
}

// From here on the caller has to free the master or hand it on, and the accessors that go through
// it must no longer be used on this context.
TContexteMaster* TContexteEval::_DetacherContexteMaster() { return FContexteMaster.Detacher(); }
