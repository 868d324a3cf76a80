// The layouts of the relation tables with hooks in bases below 6.0.99
// (Avant7_0_0), read only: a base is always written in the current
// layouts. None stores an ident (a fresh one is given); each article
// referred to is a position in its table's stream, found strictly (0 or a
// position of no article gives 0 and an error). The current hooks stay.
//
// - Resource-course (16 bytes): resource, course, the weeks as a 7-byte
//   set, 1 byte not read; the genre is the resource's, the relation one of
//   the base.
// - Element-family (12 bytes): element, family, sub-family. The element's
//   table comes from the family's genres: subjects when it has them, else
//   students, else curricula, else modules, else resources, the genre then
//   the last of teachers, classes, rooms it has (none: the first genre). A
//   family not found leaves the element and the genre as a new relation
//   has them.
// - Parent-child course (8 bytes): father, son; the son course takes the
//   father's extraction (none found: not extracted), its other fields kept.
// - Resource-resource (12 bytes): first, second resource, the obligation (1
//   byte, 3 not read); the resources' genre, code and name copied, not
//   extracted and visible.
//
// Thread contract: as the base's.
#pragma once

#include <array>

#include "nettables/NetTableZV_RelationsSuivies.h"
#include "nettables/DomaineHebdomadaireAncienZV.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetRelationCoursAvant7_0_0 {
  uint32_t PositionRessource;
  uint32_t PositionCours;
  std::array<uint8_t, 7> DomaineRelation;
  uint8_t NonLu15;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRelationCoursAvant7_0_0, 16, (PositionRessource, 0), (PositionCours, 4),
                       (DomaineRelation, 8), (NonLu15, 15))

struct TypeNetRelationFamilleAvant7_0_0 {
  uint32_t PositionElement;
  uint32_t PositionFamille;
  uint32_t PositionSousFamille;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRelationFamilleAvant7_0_0, 12, (PositionElement, 0), (PositionFamille, 4),
                       (PositionSousFamille, 8))

struct TypeNetRelationParenteCoursAvant7_0_0 {
  uint32_t PositionCoursPere;
  uint32_t PositionCoursFils;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRelationParenteCoursAvant7_0_0, 8, (PositionCoursPere, 0), (PositionCoursFils, 4))

struct TypeNetRelationRessourcesAvant7_0_0 {
  uint32_t PositionRessource1;
  uint32_t PositionRessource2;
  bool Obligatoire;
  std::array<uint8_t, 3> NonLu9;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRelationRessourcesAvant7_0_0, 12, (PositionRessource1, 0), (PositionRessource2, 4),
                       (Obligatoire, 8), (NonLu9, 9))

class TNetRelationCoursAvant7_0_0 : public TNetXiAncienne<TNetRelationCours, TypeNetRelationCoursAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetRelationCoursAvant7_0_0& AAncien, TypeRelationCours& AX,
                          TRef<IErreur>& AErreur) override;
};

class TNetRelationFamilleAvant7_0_0 : public TNetXiAncienne<TNetRelationFamille, TypeNetRelationFamilleAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetRelationFamilleAvant7_0_0& AAncien, TypeRelationFamille& AX,
                          TRef<IErreur>& AErreur) override;
};

class TNetRelationParenteCoursAvant7_0_0
    : public TNetXiAncienne<TNetRelationParenteCours, TypeNetRelationParenteCoursAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetRelationParenteCoursAvant7_0_0& AAncien, TypeRelationParenteCours& AX,
                          TRef<IErreur>& AErreur) override;
};

class TNetRelationRessourcesAvant7_0_0
    : public TNetXiAncienne<TNetRelationRessources, TypeNetRelationRessourcesAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetRelationRessourcesAvant7_0_0& AAncien, TypeRelationRessources& AX,
                          TRef<IErreur>& AErreur) override;
};
