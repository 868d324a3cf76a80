// The older layouts of the resource-student, resource-subject and
// teacher-diploma relations, read only: a base is always written in the
// current layouts.
//
// - Bases below 6.0.99 (Avant7_0_0): no ident (a fresh one is given), each
//   article referred to by its position in its table's stream, strictly (0
//   or a position of no article gives 0 and an error). Resource-student and
//   resource-subject (12 bytes): the resource's genre, its one-byte ordinal
//   in a 4-byte field (checked: another value drops the relation), then the
//   two positions; a resource-subject relation has no personal subject.
// - Teacher-diploma of bases below 7.0.99 (`TNetRelationProfesseurDiplomeAvant8_0_0`,
//   16 bytes): 4 bytes not read, then the current 12 bytes.
//
// The older layouts of the curriculum-module, subject-subject and
// programme-resource relations are with their tables' (the curricula's,
// subjects' and programmes' units).
//
// Thread contract: as the base's.
#pragma once

#include <array>

#include "nettables/NetTableZV_Relations.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetRelationRessourceEleveAvant7_0_0 {
  uint32_t GenreRessource;
  uint32_t PositionRessource;
  uint32_t PositionEleve;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRelationRessourceEleveAvant7_0_0, 12, (GenreRessource, 0), (PositionRessource, 4),
                       (PositionEleve, 8))

struct TypeNetRelationRessourceMatiereAvant7_0_0 {
  uint32_t GenreRessource;
  uint32_t PositionRessource;
  uint32_t PositionMatiere;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRelationRessourceMatiereAvant7_0_0, 12, (GenreRessource, 0), (PositionRessource, 4),
                       (PositionMatiere, 8))

struct TypeNetRelationProfesseurDiplomeAvant8_0_0 {
  std::array<uint8_t, 4> NonLu0;
  uint32_t Ident;
  uint32_t IdentNumeroProfesseur;
  uint32_t IdentNumeroDiplome;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRelationProfesseurDiplomeAvant8_0_0, 16, (NonLu0, 0), (Ident, 4),
                       (IdentNumeroProfesseur, 8), (IdentNumeroDiplome, 12))

class TNetRelationRessourceEleveAvant7_0_0
    : public TNetXiAncienne<TNetRelationRessourceEleve, TypeNetRelationRessourceEleveAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetRelationRessourceEleveAvant7_0_0& AAncien, TypeRelationRessourceEleve& AX,
                          TRef<IErreur>& AErreur) override;
};

class TNetRelationRessourceMatiereAvant7_0_0
    : public TNetXiAncienne<TNetRelationRessourceMatiere, TypeNetRelationRessourceMatiereAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetRelationRessourceMatiereAvant7_0_0& AAncien, TypeRelationRessourceMatiere& AX,
                          TRef<IErreur>& AErreur) override;
};

class TNetRelationProfesseurDiplomeAvant8_0_0
    : public TNetXiAncienne<TNetRelationProfesseurDiplome, TypeNetRelationProfesseurDiplomeAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};
