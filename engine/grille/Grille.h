// The week grid of the engine: a coordinate (day, slot), a rectangle of
// coordinates, the cell numbering inside a rectangle and the walk over it.
// Every walk over all places goes day by day and, within a day, slot by slot.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"

// A time-slot number within a day.
using TypeHoraire = int32_t;

struct TypeCoordGrille {
  int32_t Jour = -1;
  TypeHoraire Horaire = -1;
  friend bool operator==(const TypeCoordGrille&, const TypeCoordGrille&) = default;
};

constexpr TypeCoordGrille CoordGrille(int32_t AJour, TypeHoraire AHoraire) { return {AJour, AHoraire}; }
// No place.
constexpr TypeCoordGrille CoordNulle() { return {-1, -1}; }
constexpr bool EstNulle(const TypeCoordGrille& ACoord) { return ACoord.Jour < 0 && ACoord.Horaire < 0; }
// By day, then by slot: -1, 0 or 1.
int ComparerCoord(const TypeCoordGrille& A, const TypeCoordGrille& B);
// "<day, slot>".
Chaine CoordEnTexte(const TypeCoordGrille& ACoord);
// The positions common to [ADebut1, AFin1] and [ADebut2, AFin2], each
// position linearised as day x L + slot with L the larger end slot plus 1.
int32_t TailleIntersection(const TypeCoordGrille& ADebut1, const TypeCoordGrille& AFin1,
                           const TypeCoordGrille& ADebut2, const TypeCoordGrille& AFin2);

// A rectangle of coordinates, both corners included.
struct TypeGrille {
  TypeCoordGrille FCoordDebut{0, 0};
  TypeCoordGrille FCoordFin{-1, -1};
  int32_t FNbJours = 0;
  int32_t FNbHoraires = 0;

  bool EstVide() const;
  bool Contient(const TypeCoordGrille& ACoord) const;
  bool ContientJour(int32_t AJour) const;
  // Moves to the next slot, then to the next day's first slot; false (the
  // coordinate unchanged) after the last cell and at once on an empty grid.
  bool CoordSuivante(TypeCoordGrille& ACoord) const;
  // The cell of a coordinate, counted row by row; -1 outside.
  int32_t Cellule(const TypeCoordGrille& ACoord) const;
  int32_t NombreCellules() const { return EstVide() ? 0 : FNbJours * FNbHoraires; }
  // The start places, on ACoord's day, of an element lasting ADureeEvaluee
  // slots that overlaps ADureeOccupee slots beginning at ACoord.
  TypeGrille GrilleDesChevauchements(const TypeCoordGrille& ACoord, TypeHoraire ADureeOccupee,
                                     TypeHoraire ADureeEvaluee) const;
  friend bool operator==(const TypeGrille&, const TypeGrille&) = default;
};

TypeGrille GrilleDeTaille(int32_t ANbJours, int32_t ANbHoraires);
TypeGrille GrilleEntre(const TypeCoordGrille& ADebut, const TypeCoordGrille& AFin);
TypeGrille CopierGrille(const TypeGrille& AGrille);
TypeGrille GrilleVide();

// A walk over a grid, skipping the cells of an optional excluded grid.
struct TypeParcoursGrille {
  enum class TypeEtat { NonCommence, EnCours, Fini };
  TypeGrille Grille;
  TypeGrille GrilleExclue;
  TypeCoordGrille Coord;
  TypeEtat Etat = TypeEtat::Fini;

  void InitialiserParcours(const TypeGrille& AGrille, const TypeGrille& AGrilleExclue);
  void InitialiserParcoursSimple(const TypeGrille& AGrille) { InitialiserParcours(AGrille, GrilleVide()); }
  // True with the next accepted coordinate in Coord.
  bool ParcoursSuivant();
  bool CoordAcceptee() const { return GrilleExclue.EstVide() || !GrilleExclue.Contient(Coord); }
};
