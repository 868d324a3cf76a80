// The course groupings: one article per name of at most 8 characters.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "model/tables/TableZV.h"

struct TypeRegroupementCours {
  uint32_t Ident;
  TypeChaineCourte8 Nom;
};
ZV_ENREGISTREMENT(TypeRegroupementCours, (Ident, EstIdent()), (Nom))

class TXiRegroupementCours_Base : public TXiTableZV<TypeRegroupementCours> {
 public:
  TXiRegroupementCours_Base() { FIndexParNom = CreerIndex(true, {u"Nom"}, 2); }
  uint32_t NumeroArticleDeNom(const TypeChaineCourte8& ANom) {
    return NumeroDe(ParIndex(FIndexParNom), Cle(&TypeRegroupementCours::Nom, ANom));
  }
  TIndex* FIndexParNom;
};

class TXiRegroupementCours : public TXiRegroupementCours_Base {
 public:
  // The grouping named by the first 8 characters of ANom; 0 when none.
  uint32_t NumeroRegroupementCoursDeNom(const Chaine& ANom) { return NumeroArticleDeNom(TypeChaineCourte8(ANom)); }
};
