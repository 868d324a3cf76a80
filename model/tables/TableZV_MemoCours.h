// The memo texts of courses. Two memos may hold the same text.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"

struct TypeMemoCours {
  uint32_t Ident;
  ChaineCompacte Texte;
};
ZV_ENREGISTREMENT(TypeMemoCours, (Ident, EstIdent()), (Texte))

class TXiMemoCours_Base : public TXiTableZV<TypeMemoCours> {
 public:
  TXiMemoCours_Base() { FIndexParTexte = CreerIndex(false, {u"Texte"}, 2); }
  TIndex* FIndexParTexte;
};

class TXiMemoCours : public TXiMemoCours_Base {};
