/*
 * Builds a small base with one teacher, one external file and one document, then checks what
 * TDocumentJoint reads through them. It goes on to link the document to a programme content and
 * checks the lists obtained from that side.
 */
#include "rules/SupDocumentJoint.h"

#include <gtest/gtest.h>

#include "rules/SupProgrammeContenu.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

TEST(DocumentsJoints, DocumentsDUnProfesseurEtDUnContenu) {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TypeRessource r;
  e.B.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
  r.Ident = 1234;  // the folder of the teacher's documents
  const uint32_t prof = e.B.XiRessource()->CreerCS(r);
  // The folder in this path must equal the teacher's Ident, otherwise the search by teacher and
  // name below would not find the file.
  const uint32_t fichier = e.B.XiFichierExterne()->CreerCS({1, 1, u"1234\\cours.pdf", 10, u""});
  const uint32_t document = e.B.XiDocumentJoint()->CreerCS({1, prof, fichier, u"C:\\cours.pdf"});
  EXPECT_EQ(TDocumentJoint::ListeDocumentsJointsDeProfesseur(prof, b), TCardinalDynArray{document});
  EXPECT_TRUE(TDocumentJoint::IlYAUnDocumentJointDeProfesseurEtNom(prof, u"cours.pdf", b));
  EXPECT_FALSE(TDocumentJoint::IlYAUnDocumentJointDeProfesseurEtNom(prof, u"td.pdf", b));
  EXPECT_EQ(TDocumentJoint::StrNomDocument(document, b), u"cours.pdf");
  EXPECT_EQ(TDocumentJoint::CheminRelatifDocument(document, false, b), u"1234\\cours.pdf");
  EXPECT_EQ(TDocumentJoint::TailleFichier(document, b), 10);
  EXPECT_EQ(TDocumentJoint::RangDocumentJoint(document, b), 1u);
  // No document 99 was created, so the lookup raises before any file is asked for.
  EXPECT_THROW(TDocumentJoint::StrNomDocument(99, b), EExceptionArticleInexistant);
  const uint32_t programme = e.B.XiProgramme()->CreerCS({10, u"Algèbre", prof, false});
  const uint32_t contenu = e.B.XiProgrammeContenu()->CreerCS({11, programme, u"Nombres", u"", 1, 1});
  // Created last because it needs the numbers of both the content and the document.
  e.B.XiRelationDocumentJoint()->CreerCS({12, contenu, document});
  EXPECT_EQ(ListeDocumentsJointsDuContenu(contenu, b), TCardinalDynArray{document});
  TCardinalDynArray programmes;
  EXPECT_EQ(ProgrammesDeLaRessource(prof, false, programmes, b), 0u);
  EXPECT_EQ(ProgrammesDeLaRessource(prof, true, programmes, b), 0u);  // no programme relation
}

}  // namespace
