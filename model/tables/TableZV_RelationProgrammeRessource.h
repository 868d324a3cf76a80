// The programme-resource relations: a programme applied to a subject and a
// resource. `IdentRPR` is a plain number, not a reference: it tells apart
// several applications of one programme to the same subject and resource,
// and is stored and sent as it is.
#pragma once

#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Matiere.h"
#include "model/tables/TableZV_Programme.h"
#include "model/tables/TableZV_Ressource.h"

struct TypeRelationProgrammeRessource {
  uint32_t Ident;
  uint32_t NumeroProgramme;
  uint32_t NumeroMatiere;
  uint32_t NumeroRessource;
  uint32_t IdentRPR;
};
ZV_ENREGISTREMENT(TypeRelationProgrammeRessource, (Ident, EstIdent()),
                  (NumeroProgramme, Reference(u"TXiProgramme", false)),
                  (NumeroMatiere, Reference(u"TXiMatiere", false)),
                  (NumeroRessource, Reference(u"TXiRessource", false)), (IdentRPR))

class TXiRelationProgrammeRessource_Base : public TXiTableZV<TypeRelationProgrammeRessource> {
 public:
  using R = TypeRelationProgrammeRessource;

  TXiRelationProgrammeRessource_Base(TXiMatiere* ATableMatiere, TXiProgramme* ATableProgramme,
                                     TXiRessource* ATableRessource)
      : FTableMatiere(ATableMatiere), FTableProgramme(ATableProgramme), FTableRessource(ATableRessource) {
    FIndexParProgrammeRessourceEtMatiere =
        CreerIndex(true, {u"NumeroProgramme", u"NumeroMatiere", u"IdentRPR", u"NumeroRessource"}, 2);
    FIndexParRessourceEtProgramme = CreerIndex(false, {u"NumeroRessource", u"NumeroProgramme"}, 3);
    FIndexParProgrammeEtIdent = CreerIndex(false, {u"NumeroProgramme", u"IdentRPR"}, 4);
    FIndexParMatiere = CreerIndex(false, {u"NumeroMatiere"}, 5);
    FIndexParIdent = CreerIndex(false, {u"IdentRPR"}, 6);
  }
  // The relation of that whole key, given in the order of index 2.
  uint32_t NumeroArticleDeProgrammeRessourceEtMatiere(uint32_t ANumeroProgramme, uint32_t ANumeroMatiere,
                                                      uint32_t AIdentRPR, uint32_t ANumeroRessource) {
    return NumeroDe(ParIndex(FIndexParProgrammeRessourceEtMatiere), Cle(&R::NumeroProgramme, ANumeroProgramme),
                    Cle(&R::NumeroMatiere, ANumeroMatiere), Cle(&R::IdentRPR, AIdentRPR),
                    Cle(&R::NumeroRessource, ANumeroRessource));
  }
  // A programme's relations, by IdentRPR (index 4).
  std::vector<uint32_t> NumerosArticlesDeProgrammeNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParProgrammeEtIdent, 1), Cle(&R::NumeroProgramme, ANumero));
  }
  // A resource's relations, by programme (index 3).
  std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParRessourceEtProgramme, 1), Cle(&R::NumeroRessource, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParMatiere, 1), Cle(&R::NumeroMatiere, ANumero));
  }
  TXiMatiere* FTableMatiere;
  TXiProgramme* FTableProgramme;
  TXiRessource* FTableRessource;
  TIndex* FIndexParProgrammeRessourceEtMatiere;
  TIndex* FIndexParRessourceEtProgramme;
  TIndex* FIndexParProgrammeEtIdent;
  TIndex* FIndexParMatiere;
  // Index 6, on IdentRPR, named as every table names its ident index: here
  // it hides the ident index (index 1), which stays reachable as
  // `TXiClientServeur<TypeRelationProgrammeRessource>::FIndexParIdent` and
  // `IndexParIdent_()`.
  TIndex* FIndexParIdent;
};

class TXiRelationProgrammeRessource : public TXiRelationProgrammeRessource_Base {
 public:
  using TXiRelationProgrammeRessource_Base::TXiRelationProgrammeRessource_Base;
};
