// The attached-document relations: which documents are attached to which
// programme contents, one article per pair. A document may be attached to
// several contents and a content may carry several documents, but a
// document is attached at most once to a given content.
#pragma once

#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_DocumentJoint.h"
#include "model/tables/TableZV_ProgrammeContenu.h"

struct TypeRelationDocumentJoint {
  uint32_t Ident;
  uint32_t NumeroProgrammeContenu;
  uint32_t NumeroDocumentJoint;
};
ZV_ENREGISTREMENT(TypeRelationDocumentJoint, (Ident, EstIdent()),
                  (NumeroProgrammeContenu, Reference(u"TXiProgrammeContenu", false)),
                  (NumeroDocumentJoint, Reference(u"TXiDocumentJoint", false)))

class TXiRelationDocumentJoint_Base : public TXiTableZV<TypeRelationDocumentJoint> {
 public:
  using R = TypeRelationDocumentJoint;

  TXiRelationDocumentJoint_Base(TXiDocumentJoint* ATableDocumentJoint, TXiProgrammeContenu* ATableProgrammeContenu)
      : FTableDocumentJoint(ATableDocumentJoint), FTableProgrammeContenu(ATableProgrammeContenu) {
    FIndexParDocumentJointEtProgrammeContenu = CreerIndex(true, {u"NumeroDocumentJoint", u"NumeroProgrammeContenu"}, 2);
    FIndexParProgrammeContenu = CreerIndex(false, {u"NumeroProgrammeContenu"}, 3);
  }
  uint32_t NumeroArticleDeDocumentJointEtProgrammeContenu(uint32_t ANumeroDocumentJoint,
                                                          uint32_t ANumeroProgrammeContenu) {
    return NumeroDe(ParIndex(FIndexParDocumentJointEtProgrammeContenu),
                    Cle(&R::NumeroDocumentJoint, ANumeroDocumentJoint),
                    Cle(&R::NumeroProgrammeContenu, ANumeroProgrammeContenu));
  }
  // A document's relations, by content (index 2).
  std::vector<uint32_t> NumerosArticlesDeDocumentJointNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParDocumentJointEtProgrammeContenu, 1), Cle(&R::NumeroDocumentJoint, ANumero));
  }
  // A content's relations (index 3).
  std::vector<uint32_t> NumerosArticlesDeProgrammeContenuNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParProgrammeContenu, 1), Cle(&R::NumeroProgrammeContenu, ANumero));
  }
  // The contents a document is attached to, ascending.
  std::vector<uint32_t> NumerosProgrammeContenusDeDocumentJointNumero(uint32_t ANumero) {
    return ValeursDe(&R::NumeroProgrammeContenu, ParIndex(FIndexParDocumentJointEtProgrammeContenu, 1),
                     Cle(&R::NumeroDocumentJoint, ANumero));
  }
  // The documents attached to a content, in the order of index 3.
  std::vector<uint32_t> NumerosDocumentsJointsDeProgrammeContenuNumero(uint32_t ANumero) {
    return ValeursDe(&R::NumeroDocumentJoint, ParIndex(FIndexParProgrammeContenu, 1),
                     Cle(&R::NumeroProgrammeContenu, ANumero));
  }
  TXiDocumentJoint* FTableDocumentJoint;
  TXiProgrammeContenu* FTableProgrammeContenu;
  TIndex* FIndexParDocumentJointEtProgrammeContenu;
  TIndex* FIndexParProgrammeContenu;
};

class TXiRelationDocumentJoint : public TXiRelationDocumentJoint_Base {
 public:
  using TXiRelationDocumentJoint_Base::TXiRelationDocumentJoint_Base;
};
