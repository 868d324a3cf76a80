// The place (town) table: each place's name and country. Two places may not
// share a name, even in different countries.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Pays.h"

struct TypeLieu {
  uint32_t Ident;
  uint32_t NumeroPays;  // 0: none
  ChaineCompacte Libelle;
};
ZV_ENREGISTREMENT(TypeLieu, (Ident, EstIdent()), (NumeroPays, Reference(u"TXiPays")), (Libelle))

class TXiLieu_Base : public TXiTableZV<TypeLieu> {
 public:
  explicit TXiLieu_Base(TXiPays* APays) : FTablePays(APays) {
    FIndexParPays = CreerIndex(false, {u"NumeroPays"}, 2);
    FIndexParLibelle = CreerIndex(true, {u"Libelle"}, 3);
  }
  uint32_t NumeroArticleDeLibelle(const Chaine& ALibelle) {
    return NumeroDe(ParIndex(FIndexParLibelle), Cle(&TypeLieu::Libelle, ALibelle));
  }
  // The places of a country, in the order of index 2.
  std::vector<uint32_t> NumerosArticlesDePaysNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParPays, 1), Cle(&TypeLieu::NumeroPays, ANumero));
  }
  TXiPays* FTablePays;
  TIndex* FIndexParPays;
  TIndex* FIndexParLibelle;
};

class TXiLieu : public TXiLieu_Base {
 public:
  using TXiLieu_Base::TXiLieu_Base;
};
