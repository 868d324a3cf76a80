// The older layouts of the curriculum tables, read only (a base is always
// written in the current layouts):
// - curricula and modules (rows 18 and 19): before 8.0.4 field by field
//   Ident, Libelle, Code (no owner); before 8.0.0 a block of Ident then
//   Libelle and Code as ANSI short strings of 50 and 20 (76 bytes; the
//   module's 77th byte, whether it was extracted, is dropped); before 7.0.0
//   a block of Libelle (30) and Code (20) without ident (52 bytes), each
//   article getting a fresh ident in reading order. None has an owner.
// - the choice labels and the subjects in curricula (rows 39 and 40):
//   before 8.0.5 their ECTS credits were an Integer.
// - the links of curricula and modules (row 55): before 7.0.0 the
//   curriculum and the module by position (8 bytes), a fresh ident.
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_CursusModule.h"
#include "nettables/NetTableZV_MatiereCursus.h"
#include "nettables/NetTableZV_Relations.h"
#include "nettables/NetXiAncienZV.h"

// --- Curricula and modules ---

#define ZV_PP_NET_CURSUS_ANCIENS(X)                                                                            \
  struct TypeNet##X##Avant8_0_4 {                                                                              \
    uint32_t Ident;                                                                                            \
    Chaine Libelle;                                                                                            \
    Chaine Code;                                                                                               \
  };                                                                                                           \
  ZV_ENREGISTREMENT(TypeNet##X##Avant8_0_4, (Ident, EstIdent()), (Libelle), (Code))                            \
  class TNet##X##Avant8_0_4 : public TNetXiAncienne<TNet##X, TypeNet##X##Avant8_0_4> {                          \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                                                 \
   public:                                                                                                     \
    using TNetXiAncienne::TNetXiAncienne;                                                                      \
  };                                                                                                           \
  struct TypeNet##X##Avant7_0_0 {                                                                              \
    TypeChaineCourteAnsi_<30> Libelle;                                                                         \
    TypeChaineCourteAnsi_<20> Code;                                                                            \
  };                                                                                                           \
  ZV_ENREGISTREMENT_FIXE(TypeNet##X##Avant7_0_0, 52, (Libelle, 0), (Code, 31))                                 \
  class TNet##X##Avant7_0_0 : public TNetXiAncienne<TNet##X, TypeNet##X##Avant7_0_0> {                          \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                                                 \
   public:                                                                                                     \
    using TNetXiAncienne::TNetXiAncienne;                                                                      \
    void ConvertirAncien(const TypeNet##X##Avant7_0_0& AAncien, TypeNet##X& ACourant,                          \
                         TRef<IErreur>& AErreur) override {                                                    \
      TNetXiAncienne::ConvertirAncien(AAncien, ACourant, AErreur);                                            \
      ACourant.Ident = this->FXi->GetIdentValide();                                                            \
    }                                                                                                          \
  };
ZV_NET_TABLES_CURSUS_ZV(ZV_PP_NET_CURSUS_ANCIENS)
#undef ZV_PP_NET_CURSUS_ANCIENS

struct TypeNetCursusAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<50> Libelle;
  TypeChaineCourteAnsi_<20> Code;
};
ZV_ENREGISTREMENT_FIXE(TypeNetCursusAvant8_0_0, 76, (Ident, 0), (Libelle, 4), (Code, 55))
class TNetCursusAvant8_0_0 : public TNetXiAncienne<TNetCursus, TypeNetCursusAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};

#pragma pack(push, 1)
struct TypeNetModuleAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<50> Libelle;
  TypeChaineCourteAnsi_<20> Code;
  bool EstExtrait;  // dropped
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetModuleAvant8_0_0, 77, (Ident, 0), (Libelle, 4), (Code, 55), (EstExtrait, 76))
class TNetModuleAvant8_0_0 : public TNetXiAncienne<TNetModule, TypeNetModuleAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};

// --- Choice labels and subjects in curricula ---

struct TypeNetLibelleMatiereCursusAvant8_0_5 {
  uint32_t Ident;
  Chaine Libelle;
  int32_t ECTS;
};
ZV_ENREGISTREMENT(TypeNetLibelleMatiereCursusAvant8_0_5, (Ident, EstIdent()), (Libelle), (ECTS))
class TNetLibelleMatiereCursusAvant8_0_5
    : public TNetXiAncienne<TNetLibelleMatiereCursus, TypeNetLibelleMatiereCursusAvant8_0_5> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetLibelleMatiereCursusAvant8_0_5& AAncien, TypeNetLibelleMatiereCursus& ACourant,
                       TRef<IErreur>& AErreur) override;
};

#pragma pack(push, 1)
struct TypeNetMatiereCursusAvant8_0_5 {
  uint32_t Ident;
  uint32_t IdentMatiere;
  TypeGenreApport GenreApport;
  uint32_t IdentElement;
  uint32_t IdentLibelleMatiereCursus;
  TypeNatureApport Nature;
  int32_t ECTS;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetMatiereCursusAvant8_0_5, 22, (Ident, 0), (IdentMatiere, 4), (GenreApport, 8),
                       (IdentElement, 9), (IdentLibelleMatiereCursus, 13), (Nature, 17), (ECTS, 18))
class TNetMatiereCursusAvant8_0_5 : public TNetXiAncienne<TNetMatiereCursus, TypeNetMatiereCursusAvant8_0_5> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetMatiereCursusAvant8_0_5& AAncien, TypeNetMatiereCursus& ACourant,
                       TRef<IErreur>& AErreur) override;
};

// --- Links of curricula and modules ---

struct TypeNetRelationCursusModuleAvant7_0_0 {
  int32_t PositionCursus;
  int32_t PositionModule;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRelationCursusModuleAvant7_0_0, 8, (PositionCursus, 0), (PositionModule, 4))
class TNetRelationCursusModuleAvant7_0_0
    : public TNetXiAncienne<TNetRelationCursusModule, TypeNetRelationCursusModuleAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetRelationCursusModuleAvant7_0_0& AAncien, TypeRelationCursusModule& AX,
                          TRef<IErreur>& AErreur) override;
};
