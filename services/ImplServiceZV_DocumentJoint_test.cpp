/*
 * Checks what the document and print-format services write to the tables and what they ask of the
 * external-file service. The fixture builds a teacher and a programme content, then creates an
 * external-file service that notes its calls on the same proxy list as the services under test.
 * Tests call a service, then look at the noted calls in Appels, at the tables, or at both.
 * Refusals are expected as raised results, caught by LeveResultat.
 */
#include "services/ImplServiceZV_DocumentJoint.h"

#include <gtest/gtest.h>

#include "services/ImplServiceZV_FormatImpression.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/ServicesEssai.h"

namespace {

using EssaiServicesZV::Flux;
using EssaiServicesZV::LeveResultat;

// A teacher with a programme of one content.
struct FichiersDesServices : ::testing::Test {
  FichiersDesServices() {
    TypeRessource r{};
    r.Ident = 1234;
    r.Genre = TypeGenreRessource::Professeur;
    r.Nom = u"Durand";
    prof = S.Base()->XiRessource()->CreerCS(r);
    // The folder is worked out from the base with NumeroEnIdent, so the tests do not depend on how
    // the ident 1234 becomes that value.
    dossier = plat::FromUtf8(std::to_string(S.Base()->XiRessource()->NumeroEnIdent(prof))) + u"\\";
    const uint32_t programme = S.Base()->XiProgramme()->CreerCS({1, u"Algèbre", prof, false});
    contenu = S.Base()->XiProgrammeContenu()->CreerCS({1, programme, u"Nombres", u"", 1, 1});
    // The document service looks up the external-file service in the proxy list during each
    // operation, so the noting one must be there before the first document is stored.
    fichiers = ::Creer<EssaiServicesZV::TFichiersExternesNoteur>(S.Liste.get(), S.Base());
    documents = S.Service<TServiceDocumentJoint>();
    formats = S.Service<TServiceFormatImpression>();
  }
  // Goes through the service, so the storing call is noted and stands first in Appels. With
  // AContenu at 0 no link is made.
  uint32_t Document(uint32_t AContenu = 0) {
    uint32_t n = 0;
    EXPECT_EQ(documents->Creer(prof, u"cours.pdf", u"C:\\cours.pdf", Flux(), AContenu, n), nullptr);
    return n;
  }
  TypeFormatImpression Format(uint32_t ANumero) {
    TypeFormatImpression f{};
    S.Base()->XiFormatImpression()->Get(ANumero, f);
    return f;
  }
  EssaiServicesZV::TServicesEssai S;
  uint32_t prof = 0, contenu = 0;
  Chaine dossier;  // the teacher's folder: the ident and a backslash
  EssaiServicesZV::TFichiersExternesNoteur* fichiers = nullptr;
  TServiceDocumentJoint* documents = nullptr;
  TServiceFormatImpression* formats = nullptr;
};

TEST_F(FichiersDesServices, ADocumentIsFiledUnderItsTeacherAndWithoutContentHasNoLink) {
  const uint32_t n = Document();
  ASSERT_NE(n, 0u);
  // The note gives the call, the path and the genre, here the 1 that Creer passes for a document.
  EXPECT_EQ(fichiers->Appels, std::vector<Chaine>{u"AjouterFichier " + dossier + u"cours.pdf 1"});
  TypeDocumentJoint d{};
  S.Base()->XiDocumentJoint()->Get(n, d);
  EXPECT_EQ(d.NumeroProfesseur, prof);
  EXPECT_EQ(d.PathOriginalSurClient, u"C:\\cours.pdf");
  // NomFichier gives the name without the teacher's folder.
  EXPECT_EQ(S.Base()->XiFichierExterne()->NomFichier(d.NumeroFichierExterne), u"cours.pdf");
  EXPECT_EQ(S.Base()->XiRelationDocumentJoint()->NombreArticles(), 0u);
}

TEST_F(FichiersDesServices, ALinkIsMadeOnceAndUnlinkingWhatIsNotLinkedFails) {
  const uint32_t n = Document(contenu);
  EXPECT_EQ(S.Base()->XiRelationDocumentJoint()->NombreArticles(), 1u);
  // Document already made this link, so this call is the second one for the same pair. The count
  // goes from 1 to 0 with the single successful unlinking below.
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>([&] { documents->AjouterAuProgrammeContenu(n, contenu); }));
  EXPECT_EQ(documents->EnleverAuProgrammeContenu(n, contenu), nullptr);
  EXPECT_TRUE(LeveResultat<TResultatBaseArticleInexistant>([&] { documents->EnleverAuProgrammeContenu(n, contenu); }));
  EXPECT_EQ(S.Base()->XiRelationDocumentJoint()->NombreArticles(), 0u);
}

TEST_F(FichiersDesServices, DeletingADocumentRemovesItsLinksThenItsArticleThenItsFile) {
  const uint32_t n = Document(contenu);
  EXPECT_EQ(documents->SupprimerTableau({n}, OOT_AnnulerSiErreur), nullptr);
  ASSERT_EQ(fichiers->Appels.size(), 2u);
  // Appels[0] is the storing call. The counts are taken when the file is deleted: documents and
  // links already at 0 show that both were destroyed before it.
  EXPECT_EQ(fichiers->Appels[1], u"SupprimerFichier (documents 0, liens 0, lettres 0)");
}

TEST_F(FichiersDesServices, RenamingADocumentRenamesItsFileOnly) {
  const uint32_t n = Document();
  EXPECT_EQ(documents->ModifierNom(n, u"algèbre.pdf"), nullptr);
  EXPECT_EQ(fichiers->Appels.back(), u"RenommerFichier " + dossier + u"algèbre.pdf");
}

TEST_F(FichiersDesServices, AModelIsStoredWithItsExtensionAndAPersonalFormatAsNamed) {
  EXPECT_EQ(formats->Creer(u"Bulletin", GFI_Modele, Flux()), nullptr);
  EXPECT_EQ(formats->Creer(u"UTILISATEURS\\03_000004D2.imp", GFI_FormatPerso, Flux()), nullptr);
  // The model's file gets .mimp after the name, while the personal format keeps the path it was
  // given. The last figure is the file genre, 4 for the one and 5 for the other.
  EXPECT_EQ(fichiers->Appels, (std::vector<Chaine>{u"AjouterFichier Bulletin.mimp 4",
                                                   u"AjouterFichier UTILISATEURS\\03_000004D2.imp 5"}));
  const uint32_t modele = S.Base()->XiFormatImpression()->GetNumeroModeleDeNom(u"Bulletin");
  ASSERT_NE(modele, 0u);
  EXPECT_EQ(formats->ModifierNom(modele, u"Relevé"), nullptr);
  EXPECT_EQ(fichiers->Appels.back(), u"RenommerFichier Relevé.mimp");
  // The article holds the name without the extension and the file holds it with, so a rename has
  // to change both.
  EXPECT_EQ(Format(modele).NomDuFormat, u"Relevé");
}

TEST_F(FichiersDesServices, ReplacingTheContentDatesAModelButNotAPersonalFormat) {
  // An old date, so that one set during the test is strictly later.
  const TDateTime ancienne = plat::EncodeDate(2020, 1, 1);
  for (auto genre : {GFI_Modele, GFI_FormatPerso}) {
    // File and article are written straight into the tables. That allows the old date to be set,
    // and it leaves no storing call in Appels, which is why just the two replacements are expected
    // at the end.
    const uint32_t fichier = S.Base()->XiFichierExterne()->CreerCS({++S.P.Ident, TServiceFormatImpression::GenreFichier(genre), u"F", 0, u""});
    const uint32_t n = TestZV::NouvelArticle(*S.Base()->XiFormatImpression(), S.P.Ident, [&](TypeFormatImpression& f) {
      f.NomDuFormat = u"F";
      f.NumeroFichierExterne = fichier;
      f.GenreFormat = genre;
      f.DateModification = ancienne;
    });
    EXPECT_EQ(formats->ModifierStreamFichier(n, Flux()), nullptr);
    if (genre == GFI_Modele)
      EXPECT_GT(Format(n).DateModification, ancienne);
    else
      EXPECT_EQ(Format(n).DateModification, ancienne);
  }
  EXPECT_EQ(fichiers->Appels, (std::vector<Chaine>{u"ModifierContenuFichier", u"ModifierContenuFichier"}));
}

TEST_F(FichiersDesServices, CheckingAMissingFormatAnswersFalseWithoutRaising) {
  // Starts at true, so the false expected below can only have been written by the service.
  bool synchrone = true;
  EXPECT_EQ(formats->VerifierStreamFichier(999, synchrone), nullptr);
  EXPECT_FALSE(synchrone);
}

TEST_F(FichiersDesServices, DeletingAFormatDestroysItsArticleThenItsFile) {
  formats->Creer(u"Bulletin", GFI_Modele, Flux());
  const uint32_t modele = S.Base()->XiFormatImpression()->GetNumeroModeleDeNom(u"Bulletin");
  EXPECT_EQ(formats->Supprimer(modele), nullptr);
  EXPECT_FALSE(S.Base()->XiFormatImpression()->Existe(modele));
  EXPECT_EQ(fichiers->Appels.back(), u"SupprimerFichier (documents 0, liens 0, lettres 0)");
}

}  // namespace
