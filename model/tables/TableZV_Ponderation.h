// The weightings of courses: a coefficient times 36000, one article per
// value. The default weighting is found or created after loading; its
// number is kept here and it can be neither modified nor deleted while it
// is known.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"

struct TypePonderation {
  uint32_t Ident;
  uint32_t Valeur;
};
ZV_ENREGISTREMENT(TypePonderation, (Ident, EstIdent()), (Valeur))

class TXiPonderation_Base : public TXiTableZV<TypePonderation> {
 public:
  TXiPonderation_Base() { FIndexParValeur = CreerIndex(true, {u"Valeur"}, 2); }
  uint32_t NumeroArticleDeValeur(uint32_t AValeur) {
    return NumeroDe(ParIndex(FIndexParValeur), Cle(&TypePonderation::Valeur, AValeur));
  }
  TIndex* FIndexParValeur;
};

class TXiPonderation : public TXiPonderation_Base {
 public:
  void Vider() override;
  // Cleared, then the coefficient 1 (36000).
  void InitialiserArticle(TypePonderation& ARecord) override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroArticleDefaut; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleDefaut; }
  // The default weighting, 0 while none is known.
  uint32_t FNumeroArticleDefaut = 0;
};
