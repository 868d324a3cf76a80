// The attached-document table: each document belongs to a teacher and
// designates the external file (of the attached-documents genre, 1) that
// holds it; it also keeps, for display only, the path the file had on the
// client computer it came from. The documents are attached to programme
// contents through the attached-document relations.
#pragma once

#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Ressource.h"
#include "platform/exception/Exception.h"

struct TypeDocumentJoint {
  uint32_t Ident;
  uint32_t NumeroProfesseur;
  uint32_t NumeroFichierExterne;
  ChaineCompacte PathOriginalSurClient;
};
ZV_ENREGISTREMENT(TypeDocumentJoint, (Ident, EstIdent()), (NumeroProfesseur, Reference(u"TXiRessource", false)),
                  (NumeroFichierExterne, Reference(u"TXiFichierExterne", false)), (PathOriginalSurClient))

class TXiDocumentJoint_Base : public TXiTableZV<TypeDocumentJoint> {
 public:
  TXiDocumentJoint_Base(TXiFichierExterne* ATableFichierExterne, TXiRessource* ATableRessource)
      : FTableFichierExterne(ATableFichierExterne), FTableRessource(ATableRessource) {
    FIndexParProfesseur = CreerIndex(false, {u"NumeroProfesseur"}, 2);
  }
  // A teacher's documents, in the order of index 2.
  std::vector<uint32_t> NumerosArticlesDeProfesseurNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParProfesseur, 1), Cle(&TypeDocumentJoint::NumeroProfesseur, ANumero));
  }
  // The documents that designate an external file, in creation order (no
  // index holds that field).
  std::vector<uint32_t> NumerosArticlesDeFichierExterneNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeDocumentJoint::NumeroFichierExterne, ANumero));
  }
  TXiFichierExterne* FTableFichierExterne;
  TXiRessource* FTableRessource;
  TIndex* FIndexParProfesseur;
};

// A document's file name that would not name a file of its own inside the
// teacher's folder.
class EExceptionNomDocumentJointRefuse : public Exception {
 public:
  using Exception::Exception;
};

class TXiDocumentJoint : public TXiDocumentJoint_Base {
 public:
  using TXiDocumentJoint_Base::TXiDocumentJoint_Base;
  // The path of a document's file relative to the attached-documents
  // folder: the teacher's ident in decimal, "\", the file name unchanged
  // ("1234\cours.pdf"). The name, which comes from a client, must name a
  // file inside the teacher's folder: an empty name, or one holding "\",
  // "/", "..", or a drive ("C:"), raises EExceptionNomDocumentJointRefuse
  // naming it, before the teacher is read. A missing teacher raises
  // EExceptionArticleInexistant.
  Chaine MakePathRelatifFichier(uint32_t ANumeroProfesseur, const Chaine& ANomFichier) const;
};
