// The programme-content table: the items of each programme, each with a
// name unique within its programme (without regard to case), a description,
// a number of lessons and a position; a programme's contents are listed by
// position, equal positions allowed.
#pragma once

#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Programme.h"

struct TypeProgrammeContenu {
  uint32_t Ident;
  uint32_t NoProgramme;
  ChaineCompacte Nom;
  ChaineCompacte Description;
  int32_t NbSeance;  // lessons the content takes
  int32_t NoOrdre;   // position in its programme
};
ZV_ENREGISTREMENT(TypeProgrammeContenu, (Ident, EstIdent()), (NoProgramme, Reference(u"TXiProgramme", false)),
                  (Nom), (Description), (NbSeance), (NoOrdre))

class TXiProgrammeContenu_Base : public TXiTableZV<TypeProgrammeContenu> {
 public:
  explicit TXiProgrammeContenu_Base(TXiProgramme* ATableProgramme) : FTableProgramme(ATableProgramme) {
    FIndexParNoProgrammeEtNom = CreerIndex(true, {u"NoProgramme", u"Nom"}, 2);
    FIndexParNoProgrammeEtNoOrdre = CreerIndex(false, {u"NoProgramme", u"NoOrdre"}, 3);
  }
  uint32_t NumeroArticleDeNoProgrammeEtNom(uint32_t ANumeroProgramme, const Chaine& ANom) {
    return NumeroDe(ParIndex(FIndexParNoProgrammeEtNom), Cle(&TypeProgrammeContenu::NoProgramme, ANumeroProgramme),
                    Cle(&TypeProgrammeContenu::Nom, ANom));
  }
  // A programme's contents, by position (index 3).
  std::vector<uint32_t> NumerosArticlesDeProgrammeNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParNoProgrammeEtNoOrdre, 1), Cle(&TypeProgrammeContenu::NoProgramme, ANumero));
  }
  TXiProgramme* FTableProgramme;
  TIndex* FIndexParNoProgrammeEtNom;
  TIndex* FIndexParNoProgrammeEtNoOrdre;
};

class TXiProgrammeContenu : public TXiProgrammeContenu_Base {
 public:
  using TXiProgrammeContenu_Base::TXiProgrammeContenu_Base;
};
