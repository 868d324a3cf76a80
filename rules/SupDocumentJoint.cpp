/*
 * Answers questions about a teacher's attached documents by going from the document's number to
 * its external file number, then asking the external file table for the name, path, size or rank.
 * Nothing is cached or written, so each call reads the base again.
 */
#include "rules/SupDocumentJoint.h"

#include "model/base/BaseXiZV.h"
#include "rules/BaseRegles.h"

namespace {

// The article is used without a null test because a missing document raises inside GetArticleEx;
// the callers rely on that too.
uint32_t FichierDuDocument(TBaseXiZV& B, uint32_t ANumero) {
  return B.XiDocumentJoint()->GetArticleEx(ANumero)->FContenu.NumeroFichierExterne;
}

}  // namespace

TCardinalDynArray TDocumentJoint::ListeDocumentsJointsDeProfesseur(uint32_t ANumeroProfesseur, TBaseXiZV* ABase) {
  return BaseDesRegles(ABase).XiDocumentJoint()->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur);
}

// Searches by genre and relative path among the external files, so the answer does not depend on a
// document article pointing to the file.
bool TDocumentJoint::IlYAUnDocumentJointDeProfesseurEtNom(uint32_t ANumeroProfesseur, const Chaine& ANomDocumentJoint,
                                                          TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return b.XiFichierExterne()->FichierExisteDejaEnBase(
      KGenreFichier, b.XiDocumentJoint()->MakePathRelatifFichier(ANumeroProfesseur, ANomDocumentJoint));
}

Chaine TDocumentJoint::StrNomDocument(uint32_t ANumero, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return b.XiFichierExterne()->NomFichier(FichierDuDocument(b, ANumero));
}

Chaine TDocumentJoint::CheminRelatifDocument(uint32_t ANumero, bool AAvecRepertoireGenre, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return b.XiFichierExterne()->CheminRelatif(FichierDuDocument(b, ANumero), AAvecRepertoireGenre);
}

int64_t TDocumentJoint::TailleFichier(uint32_t ANumero, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return b.XiFichierExterne()->TailleFichier(FichierDuDocument(b, ANumero));
}

uint32_t TDocumentJoint::RangDocumentJoint(uint32_t ANumero, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return b.XiFichierExterne()->Rang(FichierDuDocument(b, ANumero));
}
