/*
 * Checks attached documents together with the teachers, external files and programme contents they
 * are tied to: the relative path built for a file, the lists by teacher, file or content, and the
 * deletions that references forbid. Each test gets a new base from the fixture, whose helpers
 * create documents and relations and return their article numbers. Those numbers, not the idents,
 * are what the tables use to refer to each other.
 */
#include "model/tables/TableZV_DocumentJoint.h"

#include <gtest/gtest.h>

#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_RelationDocumentJoint.h"

namespace {

using Numeros = std::vector<uint32_t>;

// A product base with two teachers (idents 1234 and 7), their files and a
// programme with two contents.
struct Documents : ::testing::Test {
  // Has to stay ahead of the two table pointers, which are read from it during initialisation.
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiDocumentJoint* documents = b->XiDocumentJoint();
  TXiRelationDocumentJoint* relations = b->XiRelationDocumentJoint();
  uint32_t prof = 0, autreProf = 0, fichier = 0, autreFichier = 0, programme = 0, contenu1 = 0, contenu2 = 0;
  Documents() {
    // The idents are chosen by hand because they become the folder names in the expected paths.
    prof = Professeur(1234, u"Durand");
    autreProf = Professeur(7, u"Martin");
    fichier = b->XiFichierExterne()->CreerCS({1, 1, u"1234\\cours.pdf", 10, u""});
    autreFichier = b->XiFichierExterne()->CreerCS({2, 1, u"7\\td.pdf", 10, u""});
    programme = b->XiProgramme()->CreerCS({1, u"Algèbre", prof, false});
    // Created before contenu1 although its ident is higher, so ordering by article number
    // (contenu2 first) can be told from ordering by ident.
    contenu2 = b->XiProgrammeContenu()->CreerCS({2, programme, u"Équations", u"", 2, 2});
    contenu1 = b->XiProgrammeContenu()->CreerCS({1, programme, u"Nombres", u"", 1, 1});
  }
  ~Documents() override { Liberer(b); }
  uint32_t Professeur(uint32_t AIdent, const Chaine& ANom) {
    TypeRessource r{};
    r.Ident = AIdent;
    r.Genre = TypeGenreRessource::Professeur;
    r.Nom = ANom;
    return b->XiRessource()->CreerCS(r);
  }
  uint32_t Document(uint32_t AProfesseur, uint32_t AFichier) {
    return documents->CreerCS({++ident, AProfesseur, AFichier, u"C:\\Users\\durand\\cours.pdf"});
  }
  // The record takes the content before the document, the reverse of this helper's parameters;
  // both are plain integers, so a swap would compile.
  uint32_t Lien(uint32_t ADocument, uint32_t AContenu) { return relations->CreerCS({++ident, AContenu, ADocument}); }
  uint32_t ident = 0;
};

TEST_F(Documents, CheminRelatifDuFichier) {
  // The folder comes from the teacher's ident, 1234, while the argument is the article number.
  EXPECT_EQ(documents->MakePathRelatifFichier(prof, u"cours.pdf"), u"1234\\cours.pdf");
  // Spaces, accents, parentheses and single dots are kept as they are; two dots in a row are what
  // the name check refuses.
  EXPECT_EQ(documents->MakePathRelatifFichier(autreProf, u"Fiche n°2 (v1.0).odt"), u"7\\Fiche n°2 (v1.0).odt");
  EXPECT_EQ(documents->MakePathRelatifFichier(prof, u".profile"), u"1234\\.profile");
  // Nothing in the fixture refers to this teacher, so the deletion goes through and leaves a
  // number that no longer has an article, tried below beside 0.
  b->XiRessource()->DetruireCS(autreProf);
  for (uint32_t n : {0u, autreProf}) {
    try {
      documents->MakePathRelatifFichier(n, u"cours.pdf");
      ADD_FAILURE() << n;
    } catch (const EExceptionArticleInexistant& e) {
      EXPECT_NE(e.Message().find(u"Article inexistant"), Chaine::npos) << n;
    }
  }
}

// A name from a client that would leave the teacher's folder, or name no
// file in it, is refused before anything is read, the error naming it.
TEST_F(Documents, UnNomQuiSortDuDossierEstRefuse) {
  // The last name climbs to no folder, but the check looks for ".." anywhere in the text, so it is
  // refused as well. "C:x.pdf" has no separator and is caught by its letter and colon.
  for (const Chaine& nom : {Chaine(), Chaine(u"..\\x.pdf"), Chaine(u"a\\b.pdf"), Chaine(u"a/b.pdf"), Chaine(u"C:x.pdf"),
                            Chaine(u"c:\\x.pdf"), Chaine(u"/etc/passwd"), Chaine(u"\\\\serveur\\x"), Chaine(u".."),
                            Chaine(u"cours..pdf")}) {
    // Teacher 0 does not exist, yet the name error is still expected: the name is checked before
    // the teacher is read. An exception of another type would escape the catch and fail the test.
    for (uint32_t n : {prof, 0u}) {
      try {
        documents->MakePathRelatifFichier(n, nom);
        ADD_FAILURE() << plat::ToUtf8(nom);
      } catch (const EExceptionNomDocumentJointRefuse& e) {
        // The whole message is compared, so the name must appear unchanged; for the empty name the
        // two quotes touch.
        EXPECT_EQ(e.Message(), u"Nom de fichier de document joint refusé : \"" + nom + u"\"");
      }
    }
  }
}

TEST_F(Documents, LesDocumentsDUnProfesseurEtDUnFichier) {
  // Creation order is a, c, d, with the other teacher's document first, so each list below has to
  // skip an article.
  const uint32_t a = Document(autreProf, autreFichier), c = Document(prof, fichier), d = Document(prof, autreFichier);
  EXPECT_EQ(documents->NumerosArticlesDeProfesseurNumero(prof), (Numeros{c, d}));
  EXPECT_EQ(documents->NumerosArticlesDeProfesseurNumero(99), Numeros{});
  // By a walk in creation order, several documents on one file.
  EXPECT_EQ(documents->NumerosArticlesDeFichierExterneNumero(autreFichier), (Numeros{a, d}));
  EXPECT_EQ(documents->NumerosArticlesDeFichierExterneNumero(99), Numeros{});
  // Teacher and file are both required.
  EXPECT_THROW(Document(0, fichier), EExceptionReferencementInvalide);
  EXPECT_THROW(Document(prof, 0), EExceptionReferencementInvalide);
}

TEST_F(Documents, UnDocumentUneFoisParContenu) {
  const uint32_t d = Document(prof, fichier), e = Document(autreProf, autreFichier);
  const uint32_t l2 = Lien(d, contenu2), l1 = Lien(d, contenu1), le = Lien(e, contenu2);
  // The ident is new, so the repeated document and content are what is refused, and the refusal
  // shows as number 0 instead of an exception.
  EXPECT_EQ(Lien(d, contenu2), 0u);  // the pair is unique
  EXPECT_EQ(relations->NumeroArticleDeDocumentJointEtProgrammeContenu(d, contenu2), l2);
  // Both articles exist but are not linked, which gives 0 and no exception.
  EXPECT_EQ(relations->NumeroArticleDeDocumentJointEtProgrammeContenu(e, contenu1), 0u);
  EXPECT_EQ(relations->NumerosArticlesDeDocumentJointNumero(d), (Numeros{l2, l1}));  // contenu2 < contenu1
  EXPECT_EQ(relations->NumerosArticlesDeProgrammeContenuNumero(contenu2), (Numeros{l2, le}));
  // Same order as the relations above, but with the numbers of the contents in place of those of
  // the relations.
  EXPECT_EQ(relations->NumerosProgrammeContenusDeDocumentJointNumero(d), (Numeros{contenu2, contenu1}));
  EXPECT_EQ(relations->NumerosDocumentsJointsDeProgrammeContenuNumero(contenu2), (Numeros{d, e}));
  EXPECT_EQ(relations->NumerosDocumentsJointsDeProgrammeContenuNumero(99), Numeros{});
}

TEST_F(Documents, UnDocumentAttacheNeSeSupprimePas) {
  const uint32_t d = Document(prof, fichier);
  Lien(d, contenu1);
  // A generic lambda, because the three tables it receives have different types.
  const auto refuse = [](auto* ATable, uint32_t ANumero) {
    try {
      ATable->DetruireCS(ANumero);
      ADD_FAILURE() << ANumero;
    } catch (const EExceptionReferencementArticleSurSuppression& e) {
      // Searching backwards from position 0 can match only at the start, so this tests the
      // beginning of the message and leaves the rest free.
      EXPECT_EQ(e.Message().rfind(u"Tentative de suppression d'un article référencé", 0), 0u);
    }
  };
  // The relation holds the document and the content, and the document in turn holds the file, so
  // each of the three has one reference against it.
  refuse(documents, d);
  refuse(b->XiProgrammeContenu(), contenu1);
  refuse(b->XiFichierExterne(), fichier);
  // A refused deletion must leave the tables as they were, with the one document and its one
  // relation.
  EXPECT_EQ(documents->NombreArticles(), 1u);
  EXPECT_EQ(relations->NombreArticles(), 1u);
}

}  // namespace
