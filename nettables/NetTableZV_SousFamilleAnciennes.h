// The older layouts of the sub-families (row 14) and of the course
// typologies (row 15), read only; fixed blocks.
// - Sub-families before 8.0.0 (39 bytes, packed): Ident, IdentFamille, the
//   name as an ANSI short string of 30; before 7.0.0 (20 bytes): the family
//   by position, the name (ANSI, 13), a fresh ident.
// - Typologies before 8.0.0 (27 bytes, packed): Ident, colour, name (ANSI,
//   13), duration, structure (1 byte); before 7.0.0 (28 bytes): name,
//   colour, duration, structure, a fresh ident. Whether the roll call is
//   mandatory keeps the table's initial value. A typology stored with the
//   class structure is, once stored, of class genre (`NoTypesDeGenreClasse`
//   of the typologies), which the conversion of old contributions reads.
//
// Thread contract: as the base's.
#pragma once

#include <boost/describe/enum.hpp>

#include "nettables/NetTableZV_SousFamille.h"
#include "nettables/NetTableZV_TypologieCours.h"
#include "nettables/NetXiAncienZV.h"

// --- Sub-families ---

#pragma pack(push, 1)
struct TypeNetSousFamilleAvant8_0_0 {
  uint32_t Ident;
  uint32_t IdentFamille;
  TypeChaineCourteAnsi_<30> Nom;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetSousFamilleAvant8_0_0, 39, (Ident, 0), (IdentFamille, 4), (Nom, 8))
class TNetSousFamilleAvant8_0_0 : public TNetXiAncienne<TNetSousFamille, TypeNetSousFamilleAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};

struct TypeNetSousFamilleAvant7_0_0 {
  int32_t PositionFamille;
  TypeChaineCourteAnsi_<13> Nom;
};
ZV_ENREGISTREMENT_FIXE(TypeNetSousFamilleAvant7_0_0, 20, (PositionFamille, 0), (Nom, 4))
class TNetSousFamilleAvant7_0_0 : public TNetXiAncienne<TNetSousFamille, TypeNetSousFamilleAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetSousFamilleAvant7_0_0& AAncien, TypeSousFamille& AX,
                          TRef<IErreur>& AErreur) override;
};

// --- Typologies ---

enum class TypeStructureTypologieAvant7_0_0 : uint8_t { ST_Aucune, ST_Classe, ST_Td, ST_Option };
BOOST_DESCRIBE_ENUM(TypeStructureTypologieAvant7_0_0, ST_Aucune, ST_Classe, ST_Td, ST_Option)

#pragma pack(push, 1)
struct TypeNetTypologieCoursAvant8_0_0 {
  uint32_t Ident;
  TColor Couleur;
  TypeChaineCourteAnsi_<13> Nom;
  int32_t Duree;
  TypeStructureTypologieAvant7_0_0 Structure;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetTypologieCoursAvant8_0_0, 27, (Ident, 0), (Couleur, 4), (Nom, 8), (Duree, 22),
                       (Structure, 26))

struct TypeNetTypologieCoursAvant7_0_0 {
  TypeChaineCourteAnsi_<13> Nom;
  TColor Couleur;
  int32_t Duree;
  TypeStructureTypologieAvant7_0_0 Structure;
};
ZV_ENREGISTREMENT_FIXE(TypeNetTypologieCoursAvant7_0_0, 28, (Nom, 0), (Couleur, 16), (Duree, 20), (Structure, 24))

// Both layouts: the fields of the same name, the roll call left as the
// table initialised it, the structure remembered for the article stored.
template <class TNetAncien>
class TNetTypologieCoursAncienne : public TNetXiAncienne<TNetTypologieCours, TNetAncien> {
 public:
  using TNetXiAncienne<TNetTypologieCours, TNetAncien>::TNetXiAncienne;
  void DeserialiserAncien(const TNetAncien& AAncien, TypeTypologieCours& AX, TRef<IErreur>& AErreur) override;
  void FaireApresChargementArticle(const uint8_t* ANetBuffer, uint32_t ANumero, TRef<IErreur>& AErreur,
                                   void* AArticle) override;

 private:
  TypeStructureTypologieAvant7_0_0 FSauvStructure = TypeStructureTypologieAvant7_0_0::ST_Aucune;
};

#define ZV_PP_NET_TYPOLOGIE_ANCIENNE(V)                                                   \
  class TNetTypologieCours##V : public TNetTypologieCoursAncienne<TypeNetTypologieCours##V> { \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                           \
   public:                                                                               \
    using TNetTypologieCoursAncienne::TNetTypologieCoursAncienne;                        \
  };
ZV_PP_NET_TYPOLOGIE_ANCIENNE(Avant8_0_0)
ZV_PP_NET_TYPOLOGIE_ANCIENNE(Avant7_0_0)
#undef ZV_PP_NET_TYPOLOGIE_ANCIENNE
