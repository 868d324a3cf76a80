/*
 * Runs the establishment and genre services against one shared test base and reads the stored
 * articles back from its tables. The fixture first creates the empty genre, which a test later
 * uses to release a real one. The tests cover the cutting of genre labels, the tie between a genre
 * and the establishment that names it, and the writing of fields.
 */
#include "services/ImplServiceZV_Etablissement.h"

#include <gtest/gtest.h>

#include "foundation/text/MethodesChaine.h"
#include "services/ImplServiceZV_GenreEtablissement.h"
#include "services/testing/ServicesEssai.h"

namespace {

// The empty genre, as a loaded base has it.
struct Etablissements : ::testing::Test {
  Etablissements() {
    TXiGenreEtablissement* t = S.Base()->XiGenreEtablissement();
    t->FNumeroArticleVide = TestZV::NouvelArticle(*t, S.P.Ident, [](TypeGenreEtablissement&) {});
  }
  // S must stay declared before the two service pointers, since members are initialised in order
  // of declaration and both are obtained from it.
  EssaiServicesZV::TServicesEssai S;
  TServiceEtablissement* service = S.Service<TServiceEtablissement>();
  TServiceGenreEtablissement* genres = S.Service<TServiceGenreEtablissement>();

  Chaine Libelle(uint32_t AGenre) {
    TypeGenreEtablissement g{};
    S.Base()->XiGenreEtablissement()->Get(AGenre, g);
    return g.Libelle;
  }
  TypeEtablissement Lu(uint32_t ANumero) {
    TypeEtablissement e{};
    S.Base()->XiEtablissement()->Get(ANumero, e);
    return e;
  }
};

// The label is cut to the 25 units of its field, one fewer when the 25th
// is the first half of a character.
TEST_F(Etablissements, AGenreLabelIsCutToItsCapacityWithoutSplittingACharacter) {
  // The pair is one character of two UTF-16 units. After 24 units it would fill units 25 and 26,
  // so a plain cut at 25 would keep half of it; the whole character goes and 24 units remain.
  const Chaine vingtQuatre(24, u'x');
  const Chaine paire = u"\U0001D11E";
  struct Cas {
    Chaine Libelle;
    Chaine Stocke;
  } cas[] = {
      {u"Lycée professionnel agricole", u"Lycée professionnel agric"},
      {vingtQuatre + paire, vingtQuatre},
      {u"Collège", u"Collège"},
  };
  for (const Cas& c : cas) {
    uint32_t n = 0;
    ASSERT_EQ(genres->Creer(c.Libelle, n), nullptr);
    EXPECT_EQ(Libelle(n), c.Stocke) << plat::ToUtf8(c.Stocke);
    // The added letter shifts the cut by one: the first label now ends in "agri", and the 24 x's
    // with the y fill the 25 units exactly, so the pair is dropped whole.
    ASSERT_EQ(genres->ModifierLibelle(n, u"y" + c.Libelle), nullptr);
    EXPECT_EQ(Libelle(n), TMethodesChaine::CouperA(u"y" + c.Libelle, 25));
    ASSERT_EQ(genres->ModifierLibelle(n, c.Stocke + u"-"), nullptr);  // frees the label for the next case
  }
}

TEST_F(Etablissements, AGenreThatAnEstablishmentNamesCannotBeDeleted) {
  uint32_t genre = 0, etablissement = 0;
  genres->Creer(u"Lycée", genre);
  service->Creer(1, u"0750001A", etablissement);
  EXPECT_EQ(service->ModifierGenreEtablissement(etablissement, genre), nullptr);
  EXPECT_EQ(Lu(etablissement).NumeroGenreEtablissement, genre);
  EXPECT_THROW(genres->Supprimer(genre), Exception);
  EXPECT_TRUE(S.Base()->XiGenreEtablissement()->Existe(genre));
  // The refused genre leaves the establishment on its former one, so the genre is still in use at
  // this point.
  EXPECT_THROW(service->ModifierGenreEtablissement(etablissement, genre + 100), EExceptionArticleInexistant);
  // Moving the establishment to the empty genre removes the last use of the real one, which is why
  // the same deletion now succeeds.
  EXPECT_EQ(service->ModifierGenreEtablissement(etablissement, S.Base()->XiGenreEtablissement()->FNumeroArticleVide),
            nullptr);
  EXPECT_EQ(genres->Supprimer(genre), nullptr);
  EXPECT_FALSE(S.Base()->XiGenreEtablissement()->Existe(genre));
}

TEST_F(Etablissements, EachFieldIsWrittenAndTheExportPathIsStored) {
  uint32_t n = 0;
  ASSERT_EQ(service->Creer(1, u"0750001A", n), nullptr);
  EXPECT_EQ(Lu(n).RangEtablissement, 1u);
  EXPECT_EQ(Lu(n).NumeroRNE, u"0750001A");
  service->ModifierNom(n, u"Lycée Voltaire");
  service->ModifierVille(n, u"Paris");
  service->ModifierCP(n, u"75011");
  service->ModifierOrigineConstruction(n, OC_AUTRE);
  EXPECT_EQ(service->ModifierCheminExportSolvarin(n, u"/srv/export/voltaire"), nullptr);
  // One read after all the setters also shows that each write kept the fields written before it.
  const TypeEtablissement e = Lu(n);
  EXPECT_EQ(e.Nom, u"Lycée Voltaire");
  EXPECT_EQ(e.Ville, u"Paris");
  EXPECT_EQ(e.CP, u"75011");
  EXPECT_EQ(e.OrigineConstruction, OC_AUTRE);
  EXPECT_EQ(e.CheminExportationSolvarin, u"/srv/export/voltaire");
  EXPECT_THROW(service->ModifierFax(n + 100, u"01"), EExceptionArticleInexistant);
}

}  // namespace
