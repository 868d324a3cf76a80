// The province table: provinces of addresses, offered in lists by name.
#pragma once

#include <utility>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"

// The entries of a string list: each a text and the object it carries (here
// an article number, 0 for none).
using TListeChainesObjets = std::vector<std::pair<Chaine, uint32_t>>;

struct TypeProvince {
  uint32_t Ident;
  ChaineCompacte Nom;
};
ZV_ENREGISTREMENT(TypeProvince, (Ident, EstIdent()), (Nom))

class TXiProvince_Base : public TXiTableZV<TypeProvince> {
 public:
  TXiProvince_Base() { FIndexParNom = CreerIndex(true, {u"Nom"}, 2); }
  uint32_t NumeroArticleDeNom(const Chaine& ANom) {
    return NumeroDe(ParIndex(FIndexParNom), Cle(&TypeProvince::Nom, ANom));
  }
  TIndex* FIndexParNom;
};

class TXiProvince : public TXiProvince_Base {
 public:
  // Clears the list, adds one empty entry without object, then one entry per
  // province in name order (index 2): its name and its number.
  void RemplirProvinces(TListeChainesObjets& AListe);
};
