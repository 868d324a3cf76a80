// The civility table: the civilities people records show ("M.", "Mme" ...).
// The empty civility (the article whose `Nom` is empty) is found or created
// after loading; its number is kept here and it can be neither modified nor
// deleted.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "model/tables/TableZV.h"

struct TypeCivilite {
  uint32_t Ident;
  TypeChaineCourte5 Nom;
};
ZV_ENREGISTREMENT_FIXE(TypeCivilite, 16, (Ident, 0, EstIdent() | ColonneSQL(u"IDENT")),
                       (Nom, 4, ColonneSQL(u"NOM", 5)))

class TXiCivilite_Base : public TXiTableZV<TypeCivilite> {
 public:
  TXiCivilite_Base() { FIndexParNom = CreerIndex(true, {u"Nom"}, 2); }
  uint32_t NumeroArticleDeNom(const TypeChaineCourte5& ANom) {
    return NumeroDe(ParIndex(FIndexParNom), Cle(&TypeCivilite::Nom, ANom));
  }
  TIndex* FIndexParNom;
};

class TXiCivilite : public TXiCivilite_Base {
 public:
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  // The empty civility, 0 while there is none.
  uint32_t FNumeroArticleVide = 0;
};
