// The programme table: the teaching programmes, each owned by a resource
// and named uniquely for it (names compared without regard to case). Its
// contents are in the programme-content table; the subjects and resources
// it is applied to, in the programme-resource relations.
#pragma once

#include <map>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Ressource.h"

struct TypeProgramme {
  uint32_t Ident;
  ChaineCompacte Nom;
  uint32_t NoRessource;
  bool EstDeploye;  // shown unfolded, its contents visible, in lists
};
ZV_ENREGISTREMENT(TypeProgramme, (Ident, EstIdent()), (Nom), (NoRessource, Reference(u"TXiRessource", false)),
                  (EstDeploye))

class TXiProgramme_Base : public TXiTableZV<TypeProgramme> {
 public:
  explicit TXiProgramme_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {
    FIndexParRessourceEtNom = CreerIndex(true, {u"NoRessource", u"Nom"}, 2);
  }
  uint32_t NumeroArticleDeRessourceEtNom(uint32_t ANumeroRessource, const Chaine& ANom) {
    return NumeroDe(ParIndex(FIndexParRessourceEtNom), Cle(&TypeProgramme::NoRessource, ANumeroRessource),
                    Cle(&TypeProgramme::Nom, ANom));
  }
  // A resource's programmes, by name.
  std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParRessourceEtNom, 1), Cle(&TypeProgramme::NoRessource, ANumero));
  }
  TXiRessource* FTableRessource;
  TIndex* FIndexParRessourceEtNom;
};

class TXiProgramme : public TXiProgramme_Base {
 public:
  using TXiProgramme_Base::TXiProgramme_Base;
  // While programmes of bases written before 8.0.4 are read: the subject
  // (article number, 0 for none) that each programme read, by its article
  // number, named itself; the relations of the same base, read after the
  // programmes, take their subject from it. Created empty with the table,
  // never emptied by it: the reader of older bases empties it around each
  // reading.
  std::map<uint32_t, uint32_t> LDictionnaireConversionProgrammme8040;
};
