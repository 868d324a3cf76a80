// The country table: code, name and nationality adjective of each country.
// Two countries may share a code, never a name nor a nationality.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"

struct TypePays {
  uint32_t Ident;
  ChaineCompacte Code;
  ChaineCompacte Nom;
  ChaineCompacte Nationalite;
};
ZV_ENREGISTREMENT(TypePays, (Ident, EstIdent()), (Code), (Nom), (Nationalite))

class TXiPays_Base : public TXiTableZV<TypePays> {
 public:
  TXiPays_Base() {
    FIndexParCode = CreerIndex(false, {u"Code"}, 2);
    FIndexParNom = CreerIndex(true, {u"Nom"}, 3);
    FIndexParNationalite = CreerIndex(true, {u"Nationalite"}, 4);
  }
  uint32_t NumeroArticleDeNom(const Chaine& ANom) { return NumeroDe(ParIndex(FIndexParNom), Cle(&TypePays::Nom, ANom)); }
  uint32_t NumeroArticleDeNationalite(const Chaine& ANationalite) {
    return NumeroDe(ParIndex(FIndexParNationalite), Cle(&TypePays::Nationalite, ANationalite));
  }
  TIndex* FIndexParCode;
  TIndex* FIndexParNom;
  TIndex* FIndexParNationalite;
};

class TXiPays : public TXiPays_Base {};
