// The layouts of the country and town tables written by older versions of
// the product, read only (short strings ANSI: a stored length beyond the
// capacity refuses the article).
//
// Countries: below 6.0.99 the code (3), the name (30) and the nationality
// (30), 66 bytes, each country a fresh ident in reading order; below 7.0.99
// the ident, then the same, 70 bytes, packed.
// Towns: below 6.0.99 the name (30), a byte not read, then the country by
// its position among the countries read (36 bytes): each town a fresh
// ident; position 0 is no country, silently; a position that names no
// country read gives no country and the error "%s - Position = %d". Below
// 7.0.99 the ident, the country's ident (read as the current layout does),
// the name, 39 bytes, packed.
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_Lieux.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetPaysAvant7_0_0 {
  TypeChaineCourteAnsi_<3> Code;
  TypeChaineCourteAnsi_<30> Nom;
  TypeChaineCourteAnsi_<30> Nationalite;
};
struct TypeNetPaysAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<3> Code;
  TypeChaineCourteAnsi_<30> Nom;
  TypeChaineCourteAnsi_<30> Nationalite;
};
struct TypeNetLieuAvant7_0_0 {
  TypeChaineCourteAnsi_<30> Libelle;
  uint8_t NonLu31;
  uint32_t PositionPays;
};
struct TypeNetLieuAvant8_0_0 {
  uint32_t Ident;
  uint32_t IdentPays;
  TypeChaineCourteAnsi_<30> Libelle;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetPaysAvant7_0_0, 66, (Code, 0), (Nom, 4), (Nationalite, 35))
ZV_ENREGISTREMENT_FIXE(TypeNetPaysAvant8_0_0, 70, (Ident, 0), (Code, 4), (Nom, 8), (Nationalite, 39))
ZV_ENREGISTREMENT_FIXE(TypeNetLieuAvant7_0_0, 36, (Libelle, 0), (NonLu31, 31), (PositionPays, 32))
ZV_ENREGISTREMENT_FIXE(TypeNetLieuAvant8_0_0, 39, (Ident, 0), (IdentPays, 4), (Libelle, 8))

class TNetPaysAvant7_0_0 : public TNetXiAncienne<TNetPays, TypeNetPaysAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetPaysAvant7_0_0& AAncien, TypeNetPays& ACourant, TRef<IErreur>& AErreur) override;
};

class TNetPaysAvant8_0_0 : public TNetXiAncienne<TNetPays, TypeNetPaysAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetPaysAvant8_0_0& AAncien, TypeNetPays& ACourant, TRef<IErreur>& AErreur) override;
};

class TNetLieuAvant7_0_0 : public TNetXiAncienne<TNetLieu, TypeNetLieuAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetLieuAvant7_0_0& AAncien, TypeLieu& AX, TRef<IErreur>& AErreur) override;
};

class TNetLieuAvant8_0_0 : public TNetXiAncienne<TNetLieu, TypeNetLieuAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetLieuAvant8_0_0& AAncien, TypeNetLieu& ACourant, TRef<IErreur>& AErreur) override;
};
