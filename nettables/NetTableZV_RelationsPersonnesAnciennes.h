// The layouts of two relation tables between people written by older
// versions of the product, read only.
//
// Diplomas of teachers, below 7.0.99 (16 bytes): 4 bytes not read, the
// ident, the teacher's and the diploma's idents (both resources, read as
// the current layout does).
// Resources of students, below 6.0.99 (12 bytes): the resource's genre (a
// byte in a 4-byte field, checked against its type), the resource's and the
// student's positions among the articles read of their tables; each
// relation gets a fresh ident; a position of 0 or one that names no article
// gives none and the error "%s - Position = %d".
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_Relations.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetRelationProfesseurDiplomeAvant8_0_0 {
  uint32_t NonLu0;
  uint32_t Ident;
  uint32_t IdentProfesseur;
  uint32_t IdentDiplome;
};
struct TypeNetRelationRessourceEleveAvant7_0_0 {
  TypeGenreRessource GenreRessource;
  std::array<uint8_t, 3> Remplissage1;
  uint32_t PositionRessource;
  uint32_t PositionEleve;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetRelationProfesseurDiplomeAvant8_0_0, 16, (NonLu0, 0), (Ident, 4),
                       (IdentProfesseur, 8), (IdentDiplome, 12))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationRessourceEleveAvant7_0_0, 12, (GenreRessource, 0), (Remplissage1, 1),
                       (PositionRessource, 4), (PositionEleve, 8))

class TNetRelationProfesseurDiplomeAvant8_0_0
    : public TNetXiAncienne<TNetRelationProfesseurDiplome, TypeNetRelationProfesseurDiplomeAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetRelationProfesseurDiplomeAvant8_0_0& AAncien,
                       TypeNetRelationProfesseurDiplome& ACourant, TRef<IErreur>& AErreur) override;
};

class TNetRelationRessourceEleveAvant7_0_0
    : public TNetXiAncienne<TNetRelationRessourceEleve, TypeNetRelationRessourceEleveAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetRelationRessourceEleveAvant7_0_0& AAncien, TypeRelationRessourceEleve& AX,
                          TRef<IErreur>& AErreur) override;
};
