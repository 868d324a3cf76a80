// The admission-mode table: the ways a student was admitted.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "model/tables/TableZV.h"

struct TypeModaliteAdmission {
  uint32_t Ident;
  TypeChaineCourte60 Libelle;
};
// The layout is fixed by hand: Ident takes four bytes from 0, so Libelle starts at 4. Changing a
// field means revising these numbers too.
ZV_ENREGISTREMENT_FIXE(TypeModaliteAdmission, 128, (Ident, 0, EstIdent()), (Libelle, 4))

class TXiModaliteAdmission_Base : public TXiTableZV<TypeModaliteAdmission> {
 public:
  // Unique, so a label leads to one article at most.
  TXiModaliteAdmission_Base() { FIndexParLibelle = CreerIndex(true, {u"Libelle"}, 2); }
  uint32_t NumeroArticleDeLibelle(const TypeChaineCourte60& ALibelle) {
    // Gives 0 when no mode has the label.
    return NumeroDe(ParIndex(FIndexParLibelle), Cle(&TypeModaliteAdmission::Libelle, ALibelle));
  }
  TIndex* FIndexParLibelle;
};

class TXiModaliteAdmission : public TXiModaliteAdmission_Base {};
