/*
 * Tests the programme and content services together on one test base, with the attached-document
 * service replaced by a double that records its calls. The fixture puts all three in one proxy
 * list, so deletions pass from programme to contents to documents as they do between the services
 * themselves. Each test acts through the services and then reads the tables directly, checking
 * order numbers, association identifiers and row counts. Refused and partial operations are
 * covered as well as successful ones.
 */
#include "services/ImplServiceZV_Programme.h"

#include <gtest/gtest.h>

#include <set>

#include "data/base/BaseXi.h"
#include "model/services/ServiceZV_DocumentJoint.h"
#include "platform/text/Numbers.h"
#include "services/ImplServiceZV_ProgrammeContenu.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

using G = TypeGenreRessource;

// The attached-document service as a content's deletion sees it: the link
// noted, then undone.
struct TDocumentsNoteur : EssaiServicesZV::TNoteurService<IServiceDocumentJoint> {
  using TNoteurService::TNoteurService;
  TRef<IResultat> EnleverAuProgrammeContenu(uint32_t ADocument, uint32_t AContenu) override {
    // The document comes first, then the content; the deletion test compares this exact text.
    Noter(u"EnleverAuProgrammeContenu " + plat::UIntToStr(ADocument) + u" " + plat::UIntToStr(AContenu));
    TXiRelationDocumentJoint* t = Base->XiRelationDocumentJoint();
    // The link is really removed, so the content is deleted from a base where no relation refers
    // to it.
    t->DetruireCS(t->NumeroArticleDeDocumentJointEtProgrammeContenu(ADocument, AContenu));
    return nullptr;
  }
  // Set by the fixture right after creation; EnleverAuProgrammeContenu dereferences it without a
  // test.
  TBaseXiZV* Base = nullptr;
};

// A teacher with a programme, the two services and the stand-in in one
// list, which is the base's own (the renumbering of the rules goes through
// the base's list; no working copy of the program is there).
struct Programmes : ::testing::Test {
  // The double is registered before any test can delete a content, because the content service
  // looks it up in this list. The setup uses EXPECT, as the fatal ASSERT macros cannot be used in
  // a constructor.
  Programmes() {
    ::Creer<TDocumentsNoteur>(S.Liste.get(), journal)->Base = S.Base();
    programmes = S.Service<TServiceProgramme>();
    contenus = S.Service<TServiceProgrammeContenu>();
    TSetupBaseXi::SetListeProxies(S.Base(), S.Liste.get());
    prof = S.P.Ressource(G::Professeur, u"Durand");
    classe = S.P.Ressource(G::Classe, u"6A");
    matiere = S.P.Matiere(u"Maths");
    EXPECT_EQ(programmes->Creer(prof, u"Algèbre", programme), nullptr);
  }
  // The body runs before the members are destroyed, so the base drops its pointer to the list
  // while both still exist.
  ~Programmes() override { TSetupBaseXi::SetListeProxies(S.Base(), nullptr); }
  uint32_t Contenu(const Chaine& ANom) {
    uint32_t n = 0;
    EXPECT_EQ(contenus->Creer(programme, ANom, n), nullptr);
    return n;
  }
  // Returns a reference into the table's own article, so the tests call it again after each change
  // instead of keeping the result.
  const TypeProgrammeContenu& Lu(uint32_t ANumero) {
    return S.Base()->XiProgrammeContenu()->GetArticleEx(ANumero)->FContenu;
  }
  std::vector<int32_t> Ordres(const std::vector<uint32_t>& AContenus) {
    std::vector<int32_t> o;
    for (uint32_t c : AContenus) o.push_back(Lu(c).NoOrdre);
    return o;
  }
  // The set merges relations that share an identifier, so its size is the number of associations,
  // not of rows.
  std::set<uint32_t> Identifiants() {
    std::set<uint32_t> i;
    TXiRelationProgrammeRessource* t = S.Base()->XiRelationProgrammeRessource();
    for (uint32_t n : t->NumerosArticles()) i.insert(t->GetArticleEx(n)->FContenu.IdentRPR);
    return i;
  }

  // Declared before S and therefore destroyed after it, as the double in S's list was given this
  // vector to write to.
  std::vector<Chaine> journal;
  EssaiServicesZV::TServicesEssai S;
  TServiceProgramme* programmes = nullptr;
  TServiceProgrammeContenu* contenus = nullptr;
  uint32_t prof = 0, classe = 0, matiere = 0, programme = 0;
};

TEST_F(Programmes, EachAssociationTakesTheSmallestFreeIdentifier) {
  EXPECT_EQ(programmes->AssocierUnService(programme, {classe}, {prof}, matiere), nullptr);
  EXPECT_EQ(programmes->AssocierUnService(programme, {classe}, {}, matiere), nullptr);
  EXPECT_EQ(Identifiants(), (std::set<uint32_t>{1, 2}));
  // Two rows for the first association, class and teacher, and one for the second.
  EXPECT_EQ(S.Base()->XiRelationProgrammeRessource()->NombreArticles(), 3u);
  EXPECT_EQ(programmes->EnleverLeServiceAssocieI(1), nullptr);
  EXPECT_EQ(Identifiants(), (std::set<uint32_t>{2}));
  // Identifier 1 has just been freed while 2 is still held, so the new association must take 1 and
  // not 3.
  EXPECT_EQ(programmes->AssocierUnService(programme, {}, {prof}, matiere), nullptr);
  EXPECT_EQ(Identifiants(), (std::set<uint32_t>{1, 2}));
  EXPECT_EQ(programmes->AssocierUnService(programme, {}, {}, matiere), nullptr);  // nothing
  EXPECT_EQ(S.Base()->XiRelationProgrammeRessource()->NombreArticles(), 2u);
  EXPECT_EQ(programmes->EnleverLeServiceAssocieI(7), nullptr);  // no association of that identifier
  // Works by programme number this time and so removes both remaining associations, 1 and 2, in
  // one call.
  EXPECT_EQ(programmes->EnleverLeServiceAssocie(programme), nullptr);
  EXPECT_EQ(S.Base()->XiRelationProgrammeRessource()->NombreArticles(), 0u);
}

TEST_F(Programmes, ANewContentGoesLastWithOneLesson) {
  const uint32_t premier = Contenu(u"Équations");
  EXPECT_EQ(Lu(premier).NoOrdre, 1);
  EXPECT_EQ(Lu(premier).NbSeance, 1);
  EXPECT_EQ(Lu(premier).Description, u"");
  EXPECT_EQ(Lu(premier).NoProgramme, programme);
  EXPECT_EQ(Lu(Contenu(u"Fonctions")).NoOrdre, 2);
  // Starts at a value other than 0 so that the reset done by the refused creation can be seen.
  uint32_t n = 7;
  EXPECT_THROW(contenus->Creer(9999, u"X", n), EExceptionArticleInexistant);
  EXPECT_EQ(n, 0u);
}

TEST_F(Programmes, DeletingAContentDetachesItsDocumentsAndClosesTheGap) {
  // Three contents, so that deleting the middle one leaves one before the gap, which must not
  // move, and one after it, which must.
  const std::vector<uint32_t> c{Contenu(u"A"), Contenu(u"B"), Contenu(u"C")};
  const uint32_t fichier = S.Base()->XiFichierExterne()->CreerCS({++S.P.Ident, 1, u"doc.pdf", 0, u""});
  const uint32_t document = TestZV::NouvelArticle(*S.Base()->XiDocumentJoint(), S.P.Ident, [&](TypeDocumentJoint& d) {
    d.NumeroProfesseur = prof;
    d.NumeroFichierExterne = fichier;
  });
  TestZV::NouvelArticle(*S.Base()->XiRelationDocumentJoint(), S.P.Ident, [&](TypeRelationDocumentJoint& r) {
    r.NumeroProgrammeContenu = c[1];
    r.NumeroDocumentJoint = document;
  });
  EXPECT_EQ(contenus->SupprimerTableau({c[1]}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_FALSE(S.Base()->XiProgrammeContenu()->Existe(c[1]));
  EXPECT_EQ(Ordres({c[0], c[2]}), (std::vector<int32_t>{1, 2}));
  // Comparing the whole journal also proves that the service was called once only.
  EXPECT_EQ(journal, std::vector<Chaine>{u"EnleverAuProgrammeContenu " + plat::UIntToStr(document) + u" " +
                                         plat::UIntToStr(c[1])});
}

TEST_F(Programmes, AMoveExchangesOrdersOnlyWithAContentThatHoldsTheOrder) {
  const std::vector<uint32_t> c{Contenu(u"A"), Contenu(u"B"), Contenu(u"C")};
  // No content holds order 9, so the exchange is dropped and the orders stay as they were.
  EXPECT_EQ(contenus->ModifierNoOrdre(c[0], 9, true), nullptr);
  EXPECT_EQ(Ordres(c), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(contenus->ModifierNoOrdre(c[0], 3, true), nullptr);
  EXPECT_EQ(Ordres(c), (std::vector<int32_t>{3, 2, 1}));
  // Without inversion only the moved content changes. The third content already holds order 1
  // after the exchange above, so two contents now share it.
  EXPECT_EQ(contenus->ModifierNoOrdre(c[1], 1, false), nullptr);
  EXPECT_EQ(Ordres(c), (std::vector<int32_t>{3, 1, 1}));
}

TEST_F(Programmes, SeveralContentsAreNamedFromTheTextPassingOverNamesInUse) {
  TCardinalDynArray crees;
  EXPECT_EQ(contenus->CreerXNouveaux(programme, 3, u"Chapitre", crees), nullptr);
  ASSERT_EQ(crees.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Lu(crees[i]).Nom, u"Chapitre (" + plat::UIntToStr(i + 1) + u")");
    if (i) {
      // Strictly ascending numbers also show that no number is handed back twice.
      EXPECT_LT(crees[i - 1], crees[i]);
    }
  }
  TCardinalDynArray suivants;
  // The counter begins again at 1 in this call and must pass over the three names in use before it
  // creates (4) and (5).
  EXPECT_EQ(contenus->CreerXNouveaux(programme, 2, u"Chapitre", suivants), nullptr);
  ASSERT_EQ(suivants.size(), 2u);
  EXPECT_EQ(Lu(suivants[0]).Nom, u"Chapitre (4)");
  EXPECT_EQ(Lu(suivants[1]).Nom, u"Chapitre (5)");
  // The order follows the five contents present, not the two created by this call.
  EXPECT_EQ(Lu(suivants[1]).NoOrdre, 5);
}

TEST_F(Programmes, SeveralContentsOfAMissingProgrammeAreRefusedAtOnce) {
  // The array starts with a stray number to show that it is emptied even though the call throws.
  TCardinalDynArray crees{42};
  EXPECT_THROW(contenus->CreerXNouveaux(9999, 3, u"Chapitre", crees), EExceptionArticleInexistant);
  EXPECT_TRUE(crees.empty());
  EXPECT_EQ(S.Base()->XiProgrammeContenu()->NombreArticles(), 0u);
}

TEST_F(Programmes, DeletingProgrammesTakesTheirAssociationsAndContents) {
  Contenu(u"A");
  Contenu(u"B");
  programmes->AssocierUnService(programme, {classe}, {prof}, matiere);
  // This second programme gets no contents and no associations, which takes the deletion through
  // its path without a call to the content service.
  uint32_t vide = 0;
  programmes->Creer(prof, u"Géométrie", vide);
  // The missing number sits between two valid ones, so the last programme is deleted only if the
  // operation really continues past the failure.
  TRef<IResultat> r = programmes->SupprimerTableau({programme, 9999, vide}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  // A partial failure comes back as a result object listing the failed numbers, not as an
  // exception.
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_TRUE(tableau->Echecs().ElementExiste(9999));
  EXPECT_EQ(tableau->Echecs().GetNombreElements(), 1u);
  EXPECT_EQ(S.Base()->XiProgramme()->NombreArticles(), 0u);
  EXPECT_EQ(S.Base()->XiProgrammeContenu()->NombreArticles(), 0u);
  EXPECT_EQ(S.Base()->XiRelationProgrammeRessource()->NombreArticles(), 0u);
  // An empty array is a success with nothing to report, hence the null result.
  EXPECT_EQ(programmes->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
}

}  // namespace
