// The older layouts of the subject table (row 16) and of the subject pairs
// (row 17), read only.
//
// Subjects, fixed blocks of ANSI short strings (code 16, identifier 80,
// label 30, full name 65), then colour, coefficient and the daily and
// weekly maxima:
// - before 8.0.0 (253 bytes, packed): the ident first, the published and
//   non-printable flags, then the owner's login in the old scrambled form
//   (36 bytes from 217);
// - before 7.0.0 (228 bytes): the ident at 224; 216 published, 217
//   non-printable, the owner's user name from 218;
// - before 5.0.99 (228 bytes): as before 7.0.0 but without the published
//   flag (every subject is published): 216 non-printable, the owner's name
//   from 217.
// The owner's name of the two oldest layouts is a length byte and its
// characters, which end before byte 224: a longer length is refused (the
// article is dropped). The owner is the user copy of that name (or of the
// login's user), created when the base has none. The limits are not
// rescaled to another time grid for these layouts.
//
// Subject pairs before 7.0.0: both subjects by position (8 bytes), a fresh
// ident.
//
// Thread contract: as the base's.
#pragma once

#include <array>

#include "nettables/NetTableZV_Matiere.h"
#include "nettables/NetTableZV_Relations.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetMatiereAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<16> CodeMatiere;
  TypeChaineCourteAnsi_<80> Identifiant;
  TypeChaineCourteAnsi_<30> Libelle;
  TypeChaineCourteAnsi_<65> NomComplet;
  TColor CouleurMatiere;
  uint32_t CoeffCCCA;
  uint32_t MaxHeuresJour;
  uint32_t MaxHeuresHebdo;
  bool EstPublie;
  bool NonImprimable;
  std::array<uint8_t, 36> LoginCrypte;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetMatiereAvant8_0_0, 253, (Ident, 0), (CodeMatiere, 4), (Identifiant, 21), (Libelle, 102),
                       (NomComplet, 133), (CouleurMatiere, 199), (CoeffCCCA, 203), (MaxHeuresJour, 207),
                       (MaxHeuresHebdo, 211), (EstPublie, 215), (NonImprimable, 216), (LoginCrypte, 217))

struct TypeNetMatiereAvant7_0_0 {
  TypeChaineCourteAnsi_<16> CodeMatiere;
  TypeChaineCourteAnsi_<80> Identifiant;
  TypeChaineCourteAnsi_<30> Libelle;
  TypeChaineCourteAnsi_<65> NomComplet;
  TColor CouleurMatiere;
  uint32_t CoeffCCCA;
  uint32_t MaxHeuresJour;
  uint32_t MaxHeuresHebdo;
  std::array<uint8_t, 4> NonLus;  // 212 to 215
  bool EstPublie;
  bool NonImprimable;
  std::array<uint8_t, 6> NomProprietaire;  // length byte, then up to 5 characters
  uint32_t Ident;
};
ZV_ENREGISTREMENT_FIXE(TypeNetMatiereAvant7_0_0, 228, (CodeMatiere, 0), (Identifiant, 17), (Libelle, 98),
                       (NomComplet, 129), (CouleurMatiere, 196), (CoeffCCCA, 200), (MaxHeuresJour, 204),
                       (MaxHeuresHebdo, 208), (NonLus, 212), (EstPublie, 216), (NonImprimable, 217), (NomProprietaire, 218),
                       (Ident, 224))

struct TypeNetMatiereAvant5_0_99 {
  TypeChaineCourteAnsi_<16> CodeMatiere;
  TypeChaineCourteAnsi_<80> Identifiant;
  TypeChaineCourteAnsi_<30> Libelle;
  TypeChaineCourteAnsi_<65> NomComplet;
  TColor CouleurMatiere;
  uint32_t CoeffCCCA;
  uint32_t MaxHeuresJour;
  uint32_t MaxHeuresHebdo;
  std::array<uint8_t, 4> NonLus;  // 212 to 215
  bool NonImprimable;
  std::array<uint8_t, 7> NomProprietaire;  // length byte, then up to 6 characters
  uint32_t Ident;
};
ZV_ENREGISTREMENT_FIXE(TypeNetMatiereAvant5_0_99, 228, (CodeMatiere, 0), (Identifiant, 17), (Libelle, 98),
                       (NomComplet, 129), (CouleurMatiere, 196), (CoeffCCCA, 200), (MaxHeuresJour, 204),
                       (MaxHeuresHebdo, 208), (NonLus, 212), (NonImprimable, 216), (NomProprietaire, 217), (Ident, 224))

// The three layouts: the fields of the same name, then the owner (and the
// published flag where the layout has none).
template <class TNetAncien>
class TNetMatiereAncienne : public TNetXiAncienne<TNetMatiere, TNetAncien> {
 public:
  using TNetXiAncienne<TNetMatiere, TNetAncien>::TNetXiAncienne;
  void DeserialiserAncien(const TNetAncien& AAncien, TypeMatiere& AX, TRef<IErreur>& AErreur) override;
};

#define ZV_PP_NET_MATIERE_ANCIENNE(V)                                            \
  class TNetMatiere##V : public TNetMatiereAncienne<TypeNetMatiere##V> {         \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                   \
   public:                                                                       \
    using TNetMatiereAncienne::TNetMatiereAncienne;                              \
  };
ZV_PP_NET_MATIERE_ANCIENNE(Avant8_0_0)
ZV_PP_NET_MATIERE_ANCIENNE(Avant7_0_0)
ZV_PP_NET_MATIERE_ANCIENNE(Avant5_0_99)
#undef ZV_PP_NET_MATIERE_ANCIENNE

struct TypeNetRelationMatieresAvant7_0_0 {
  int32_t PositionMatiere1;
  int32_t PositionMatiere2;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRelationMatieresAvant7_0_0, 8, (PositionMatiere1, 0), (PositionMatiere2, 4))
class TNetRelationMatieresAvant7_0_0
    : public TNetXiAncienne<TNetRelationMatieres, TypeNetRelationMatieresAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetRelationMatieresAvant7_0_0& AAncien, TypeRelationMatieres& AX,
                          TRef<IErreur>& AErreur) override;
};
