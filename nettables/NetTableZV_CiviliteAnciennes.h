// The layouts of the civility table written by older versions of the
// product, read only: below 6.0.99 the name alone (an ANSI short string of
// 5 characters, 6 bytes; each civility gets a fresh ident in reading
// order), below 7.0.99 the ident then that name (10 bytes, packed). The
// name becomes the current wide short string; a stored length beyond 5
// refuses the article.
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_Civilite.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetCiviliteAvant7_0_0 {
  TypeChaineCourteAnsi_<5> Nom;
};
struct TypeNetCiviliteAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<5> Nom;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetCiviliteAvant7_0_0, 6, (Nom, 0))
ZV_ENREGISTREMENT_FIXE(TypeNetCiviliteAvant8_0_0, 10, (Ident, 0), (Nom, 4))

class TNetCiviliteAvant7_0_0 : public TNetXiAncienne<TNetCivilite, TypeNetCiviliteAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetCiviliteAvant7_0_0& AAncien, TypeNetCivilite& ACourant,
                       TRef<IErreur>& AErreur) override;
};

class TNetCiviliteAvant8_0_0 : public TNetXiAncienne<TNetCivilite, TypeNetCiviliteAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetCiviliteAvant8_0_0& AAncien, TypeNetCivilite& ACourant,
                       TRef<IErreur>& AErreur) override;
};
