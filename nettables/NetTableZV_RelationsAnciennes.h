// The relation tables of bases below 6.0.99 whose articles link families,
// resources and subjects (rows 26, 27 and 54; the subject pairs are read
// with the subjects, nettables/NetTableZV_MatiereAnciennes.h): read only, written back
// in the current layouts. Each has no ident (each article gets a fresh
// one) and names the articles it links by their position in their table's
// stream (`DeserialiserPosition`; a position of 0 or not read is an error
// and gives 0).
//
// - `TNetRelationFamilleAvant7_0_0` (12 bytes): the element, the family,
//   the sub-family. The family's genres give the element's genre and table:
//   subjects, else students, else curricula, else modules, else the
//   resources, the genre the last of teachers, classes and rooms it holds
//   (none: the first genre). Without its family the element is 0.
// - `TNetRelationRessourcesAvant7_0_0` (12 bytes): the two resources,
//   Obligatoire (one byte, then three not read); the resources' genre, code
//   and name are copied as the current layout's reading does.
// - `TNetRelationRessourceMatiereAvant7_0_0` (12 bytes): the resource's
//   genre (its byte, checked, in a 4-byte field), the resource, the subject;
//   no personal subject.
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_Relations.h"
#include "nettables/NetTableZV_RelationsSuivies.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetRelationFamilleAvant7_0_0 {
  uint32_t PositionElement;
  uint32_t PositionFamille;
  uint32_t PositionSousFamille;
};
struct TypeNetRelationRessourcesAvant7_0_0 {
  uint32_t PositionRessource1;
  uint32_t PositionRessource2;
  bool Obligatoire;
};
struct TypeNetRelationRessourceMatiereAvant7_0_0 {
  TypeGenreRessource GenreRessource;
  uint32_t PositionRessource;
  uint32_t PositionMatiere;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRelationFamilleAvant7_0_0, 12, (PositionElement, 0), (PositionFamille, 4),
                       (PositionSousFamille, 8))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationRessourcesAvant7_0_0, 12, (PositionRessource1, 0), (PositionRessource2, 4),
                       (Obligatoire, 8))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationRessourceMatiereAvant7_0_0, 12, (GenreRessource, 0), (PositionRessource, 4),
                       (PositionMatiere, 8))

class TNetRelationFamilleAvant7_0_0 : public TNetXiAncienne<TNetRelationFamille, TypeNetRelationFamilleAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetRelationFamilleAvant7_0_0& AAncien, TypeRelationFamille& AX,
                          TRef<IErreur>& AErreur) override;
  // The element's genre that a family of those genres gives.
  static TypeGenreFamilles GenreElementDeFamille(const TypeGenresFamilles& AGenres);
};

class TNetRelationRessourcesAvant7_0_0
    : public TNetXiAncienne<TNetRelationRessources, TypeNetRelationRessourcesAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetRelationRessourcesAvant7_0_0& AAncien, TypeRelationRessources& AX,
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
