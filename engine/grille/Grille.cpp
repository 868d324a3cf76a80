/*
 * Implements the coordinate arithmetic, the rectangle and the walk declared in the header. Corners
 * are inclusive throughout, so a size is end - start + 1 and a rectangle is empty as soon as one
 * end lies before its start. TypeParcoursGrille relies on CoordSuivante for its order and adds
 * only the exclusion and the state.
 */
#include "engine/grille/Grille.h"

#include <algorithm>
#include <cstdio>

int ComparerCoord(const TypeCoordGrille& A, const TypeCoordGrille& B) {
  if (A.Jour != B.Jour) return A.Jour < B.Jour ? -1 : 1;
  if (A.Horaire != B.Horaire) return A.Horaire < B.Horaire ? -1 : 1;
  return 0;
}

Chaine CoordEnTexte(const TypeCoordGrille& ACoord) {
  // Two 32-bit numbers of up to 11 characters, the punctuation and the final zero need 27 bytes at
  // most.
  char texte[32];
  std::snprintf(texte, sizeof texte, "<%d, %d>", ACoord.Jour, ACoord.Horaire);
  return Chaine(texte, texte + std::char_traits<char>::length(texte));
}

int32_t TailleIntersection(const TypeCoordGrille& ADebut1, const TypeCoordGrille& AFin1,
                           const TypeCoordGrille& ADebut2, const TypeCoordGrille& AFin2) {
  // L must exceed both end slots so that positions of different days do not collide. It is
  // computed in 64 bits because day x L can pass the 32-bit range.
  int64_t l = int64_t{std::max(AFin1.Horaire, AFin2.Horaire)} + 1;
  auto lin = [l](const TypeCoordGrille& c) { return int64_t{c.Jour} * l + c.Horaire; };
  int64_t debut = std::max(lin(ADebut1), lin(ADebut2));
  int64_t fin = std::min(lin(AFin1), lin(AFin2));
  return fin < debut ? 0 : static_cast<int32_t>(fin - debut + 1);
}

bool TypeGrille::EstVide() const { return FCoordFin.Jour < FCoordDebut.Jour || FCoordFin.Horaire < FCoordDebut.Horaire; }

bool TypeGrille::Contient(const TypeCoordGrille& ACoord) const {
  return FCoordDebut.Horaire <= ACoord.Horaire && ACoord.Horaire <= FCoordFin.Horaire && ContientJour(ACoord.Jour);
}

bool TypeGrille::ContientJour(int32_t AJour) const { return FCoordDebut.Jour <= AJour && AJour <= FCoordFin.Jour; }

bool TypeGrille::CoordSuivante(TypeCoordGrille& ACoord) const {
  if (EstVide()) return false;
  // ACoord is not checked against the start corner; callers pass a coordinate already inside the
  // grid.
  if (ACoord.Horaire < FCoordFin.Horaire) {
    ++ACoord.Horaire;
    return true;
  }
  if (ACoord.Jour < FCoordFin.Jour) {
    ACoord = {ACoord.Jour + 1, FCoordDebut.Horaire};
    return true;
  }
  return false;
}

int32_t TypeGrille::Cellule(const TypeCoordGrille& ACoord) const {
  int32_t j = ACoord.Jour - FCoordDebut.Jour, h = ACoord.Horaire - FCoordDebut.Horaire;
  if (j < 0 || h < 0 || j >= FNbJours || h >= FNbHoraires) return -1;
  return j * FNbHoraires + h;
}

TypeGrille TypeGrille::GrilleDesChevauchements(const TypeCoordGrille& ACoord, TypeHoraire ADureeOccupee,
                                               TypeHoraire ADureeEvaluee) const {
  if (!ContientJour(ACoord.Jour)) return GrilleVide();
  // An element starting at s covers s to s + ADureeEvaluee - 1, so it reaches ACoord from slot -
  // ADureeEvaluee + 1 onwards. With slot 8, 1 occupied slot and 4 evaluated, the starts are 5 to
  // 8.
  TypeHoraire debut = std::max(FCoordDebut.Horaire, ACoord.Horaire - ADureeEvaluee + 1);
  TypeHoraire fin = std::min(FCoordFin.Horaire, ACoord.Horaire + ADureeOccupee - 1);
  if (fin < debut) return GrilleVide();
  return GrilleEntre({ACoord.Jour, debut}, {ACoord.Jour, fin});
}

TypeGrille GrilleDeTaille(int32_t ANbJours, int32_t ANbHoraires) { return GrilleEntre({0, 0}, {ANbJours - 1, ANbHoraires - 1}); }

TypeGrille GrilleEntre(const TypeCoordGrille& ADebut, const TypeCoordGrille& AFin) {
  return {ADebut, AFin, AFin.Jour - ADebut.Jour + 1, AFin.Horaire - ADebut.Horaire + 1};
}

TypeGrille CopierGrille(const TypeGrille& AGrille) { return GrilleEntre(AGrille.FCoordDebut, AGrille.FCoordFin); }

TypeGrille GrilleVide() { return {{0, 0}, {-1, -1}, 0, 0}; }

void TypeParcoursGrille::InitialiserParcours(const TypeGrille& AGrille, const TypeGrille& AGrilleExclue) {
  Grille = AGrille;
  GrilleExclue = AGrilleExclue;
  Coord = AGrille.FCoordDebut;
  // An empty grid is finished at once, since its start corner is not a real cell.
  Etat = AGrille.EstVide() ? TypeEtat::Fini : TypeEtat::NonCommence;
}

bool TypeParcoursGrille::ParcoursSuivant() {
  if (Etat == TypeEtat::Fini) return false;
  // The first call tests the start corner itself; moving first would skip it.
  if (Etat == TypeEtat::NonCommence) {
    Etat = TypeEtat::EnCours;
    if (CoordAcceptee()) return true;
  }
  while (Grille.CoordSuivante(Coord))
    if (CoordAcceptee()) return true;
  Etat = TypeEtat::Fini;
  return false;
}
