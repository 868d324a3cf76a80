// The layouts of the class-label and room-label tables written by older
// versions of the product, read only (the long label an ANSI short string
// of 73 characters: a stored length beyond it refuses the article).
//
// Below 6.0.99 (80 bytes): the resource by its position among the
// resources read, the label, 2 bytes of padding; each label gets a fresh
// ident; a position of 0 or one that names no resource read gives no
// resource and the error "%s - Position = %d" (the label is loaded still).
// Below 7.0.99 (82 bytes, packed): the ident, the resource's ident (read as
// the current layout does: 0 or unknown gives the error), the label.
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_LibellesRessource.h"
#include "nettables/NetXiAncienZV.h"

#define ZV_PP_NET_LIBELLE_RESSOURCE_ANCIENNES(X, M, FK)                                                     \
  struct TypeNetLibelle##X##Avant7_0_0 {                                                                   \
    uint32_t PositionRessource;                                                                            \
    TypeChaineCourteAnsi_<73> NomComplet;                                                                  \
  };                                                                                                       \
  ZV_ENREGISTREMENT_FIXE(TypeNetLibelle##X##Avant7_0_0, 80, (PositionRessource, 0), (NomComplet, 4))       \
  _Pragma("pack(push, 1)") struct TypeNetLibelle##X##Avant8_0_0 {                                          \
    uint32_t Ident;                                                                                        \
    uint32_t IdentRessource;                                                                               \
    TypeChaineCourteAnsi_<73> NomComplet;                                                                  \
  };                                                                                                       \
  _Pragma("pack(pop)")                                                                                     \
  ZV_ENREGISTREMENT_FIXE(TypeNetLibelle##X##Avant8_0_0, 82, (Ident, 0), (IdentRessource, 4), (NomComplet, 8)) \
  class TNetLibelle##X##Avant7_0_0 : public TNetXiAncienne<TNetLibelle##X, TypeNetLibelle##X##Avant7_0_0> {   \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                                             \
   public:                                                                                                 \
    using TNetXiAncienne::TNetXiAncienne;                                                                  \
    void DeserialiserAncien(const TypeNetLibelle##X##Avant7_0_0& AAncien, TypeLibelle##X& AX,             \
                            TRef<IErreur>& AErreur) override {                                            \
      AX.Ident = FXi->GetIdentValide();                                                                    \
      AX.Numero##X = DeserialiserPosition(this, TableDeNom(u"TXiRessource"), AAncien.PositionRessource, true, \
                                          AErreur, false, 0);                                              \
      AX.NomComplet = AAncien.NomComplet.EnChaine();                                                       \
    }                                                                                                      \
  };                                                                                                       \
  class TNetLibelle##X##Avant8_0_0 : public TNetXiAncienne<TNetLibelle##X, TypeNetLibelle##X##Avant8_0_0> {   \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                                             \
   public:                                                                                                 \
    using TNetXiAncienne::TNetXiAncienne;                                                                  \
    void ConvertirAncien(const TypeNetLibelle##X##Avant8_0_0& AAncien, TypeNetLibelle##X& ACourant,       \
                         TRef<IErreur>&) override {                                                        \
      ACourant.Ident = AAncien.Ident;                                                                      \
      ACourant.Ident##X = AAncien.IdentRessource;                                                          \
      ACourant.NomComplet = AAncien.NomComplet.EnChaine();                                                 \
    }                                                                                                      \
  };
ZV_NET_TABLES_LIBELLES_RESSOURCE_ZV(ZV_PP_NET_LIBELLE_RESSOURCE_ANCIENNES)
#undef ZV_PP_NET_LIBELLE_RESSOURCE_ANCIENNES
