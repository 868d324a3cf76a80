// The sites and journeys of older bases: the layout by version, the three
// older site blocks with the main site found by its name, the old journeys
// by ident, and an 8.0.5 base that reads every table in its current layout
// but the sites.
#include "nettables/NetTableZV_SiteAnciennes.h"

#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "nettables/testing/AnciennesEssai.h"

namespace {
using namespace EssaiNetTablesZV;

// Sites are looked up by the ident written in the old stream, so a read that renumbered them would
// fail here.
class NetSitesAnciens : public ::testing::Test {
 protected:
  // A missing ident is recorded as a failure that shows its value, and the test goes on; a fatal
  // check cannot be used in a method that returns a value.
  TypeSite Site(uint32_t AIdent) {
    TypeSite s{};
    EXPECT_TRUE(essai.base->XiSite()->TryGet(essai.base->XiSite()->IdentEnNumero(AIdent), s)) << AIdent;
    return s;
  }
  TBaseAncienneEssai essai;
};

// Each change of layout is tried on both sides of its limit: 6.0.98 gives the 40-byte site and
// 6.0.99 the 39-byte one, 7.0.98 and 7.0.99 part the 39 from the 70, and 8.0.5 and 8.0.6 the 70
// from the 71.
TEST_F(NetSitesAnciens, TheVersionGivesTheLayout) {
  struct Cas {
    uint32_t Ligne, V, S, R;
    const char16_t* Classe;
    int32_t Taille;
  };
  const Cas cas[] = {{21, 6, 0, 98, u"TNetSiteAvant7_0_0", 40},      {21, 6, 0, 99, u"TNetSiteAvant8_0_0", 39},
                     {21, 7, 0, 98, u"TNetSiteAvant8_0_0", 39},      {21, 7, 0, 99, u"TNetSiteAvant8_0_6", 70},
                     {21, 8, 0, 5, u"TNetSiteAvant8_0_6", 70},       {21, 8, 0, 6, u"TNetSite", 71},
                     {22, 6, 0, 98, u"TNetTrajetSiteAvant7_0_0", 16}, {22, 6, 0, 99, u"TNetTrajetSite", 16}};
  for (const Cas& c : cas) {
    TNetXi* t = essai.Table(c.Ligne, c.V, c.S, c.R);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(essai.classe, c.Classe) << c.V << "." << c.S << "." << c.R;
    EXPECT_EQ(t->ClassType()->ClassName(), Chaine(c.Classe));
    EXPECT_EQ(t->InfosArticle().TailleNetArticle, c.Taille) << c.R;
    // An older layout must come with a manager of initial articles just as the current one does.
    EXPECT_NE(t->GestionnaireArticlesInitiaux(), nullptr);
  }
}

TEST_F(NetSitesAnciens, TheOlderSiteBlocksKeepIdentNameAndColourTheDefaultNameMakingTheMainSite) {
  // Each colour has one non-zero byte, at opposite ends of the lower three, so a colour read at a
  // shifted offset or with its bytes swapped gives another value.
  const TColor bleu = 0x00FF0000, rouge = 0x000000FF;
  // A site: its ident, its name (ANSI bytes, and as text), its colour.
  using TSite = std::string (*)(uint32_t, const std::string&, const Chaine&, TColor);
  struct Cas {
    uint32_t V, S, R;
    TSite Site;
  };
  const Cas cas[] = {
      {6, 0, 5,
       [](uint32_t i, const std::string& n, const Chaine&, TColor c) {
         // The lone byte is the padding that brings the colour to offset 36: 4 + 31 + 1 + 4 = 40.
         // The next layout leaves it out and makes 39.
         return U32(i) + ChaineCourteAnsi(n, 30) + O(1) + U32(c);
       }},
      {7, 0, 3,
       [](uint32_t i, const std::string& n, const Chaine&, TColor c) {
         return U32(i) + ChaineCourteAnsi(n, 30) + U32(c);
       }},
      {8, 0, 1, [](uint32_t i, const std::string&, const Chaine& n, TColor c) {
         // The wide name takes 2 + 60 bytes: 4 + 62 + 4 = 70.
         return U32(i) + ChaineCourte(n, 30) + U32(c);
       }}};
  for (const Cas& c : cas) {
    TNetXi* t = essai.Table(21, c.V, c.S, c.R);
    essai.base->XiSite()->Vider();
    // The default name in another case is not the main site's.
    const Chaine defaut = Traduction(u"SupEtatNomSiteDefaut");
    Chaine majuscules = defaut;
    for (char16_t& o : majuscules) o = static_cast<char16_t>(std::toupper(static_cast<int>(o)));
    // Were both forms equal, the last check of this turn would prove nothing.
    ASSERT_NE(majuscules, defaut);
    // The accented name comes twice, as single ANSI bytes and as wide text; each layout writes the
    // one it stores.
    const std::string articles = c.Site(5, "Annexe \xE9t\xE9", u"Annexe été", bleu) +
                                 c.Site(7, plat::ToUtf8(defaut), defaut, rouge);
    // The counter of idents (8), the number of articles (2), then the blocks end to end: no check
    // value stands before them, unlike in the current format.
    EXPECT_TRUE(Lire(t, U32(8) + U32(2) + articles).empty()) << c.R;
    ASSERT_EQ(essai.base->XiSite()->NombreArticles(), 2u);
    EXPECT_EQ(Site(5).Nom.EnChaine(), u"Annexe été");
    EXPECT_EQ(Site(5).Couleur, bleu);
    EXPECT_FALSE(Site(5).EstParDefaut);
    EXPECT_EQ(Site(7).Nom.EnChaine(), defaut);
    EXPECT_EQ(Site(7).Couleur, rouge);
    EXPECT_TRUE(Site(7).EstParDefaut) << c.R;
    // Alone in its base (the names are unique whatever their case).
    essai.base->XiSite()->Vider();
    EXPECT_TRUE(Lire(t, U32(8) + U32(1) + c.Site(8, plat::ToUtf8(majuscules), majuscules, bleu)).empty());
    EXPECT_FALSE(Site(8).EstParDefaut);
  }
}

TEST_F(NetSitesAnciens, AnOldJourneyNamesItsSitesByIdent) {
  TypeSite a{}, b{};
  a.Ident = 3;
  a.Nom = u"A";
  b.Ident = 4;
  b.Nom = u"B";
  const uint32_t na = essai.base->XiSite()->CreerCS(a), nb = essai.base->XiSite()->CreerCS(b);
  TNetXi* t = essai.Table(22, 6, 0, 5);
  // Two journeys of four values each: 11 goes from the first site to the second in 25, and 12
  // starts from ident 0, which no site has.
  const std::vector<std::string> erreurs =
      Lire(t, U32(12) + U32(2) + U32(11) + U32(essai.base->XiSite()->NumeroEnIdent(na)) +
                  U32(essai.base->XiSite()->NumeroEnIdent(nb)) + U32(25) + U32(12) + U32(0) +
                  U32(essai.base->XiSite()->NumeroEnIdent(nb)) + U32(5));
  // The unknown site is reported, yet both journeys are kept, as the count below shows.
  EXPECT_TRUE(Contient(erreurs, "IDENT = 0")) << erreurs.size();
  TXiTrajetSite* trajets = essai.base->XiTrajetSite();
  ASSERT_EQ(trajets->NombreArticles(), 2u);
  TypeTrajetSite lu{};
  ASSERT_TRUE(trajets->TryGet(trajets->IdentEnNumero(11), lu));
  EXPECT_EQ(lu.NumeroSiteA, na);
  EXPECT_EQ(lu.NumeroSiteB, nb);
  EXPECT_EQ(lu.DureeTrajet, 25);
  ASSERT_TRUE(trajets->TryGet(trajets->IdentEnNumero(12), lu));
  // The side that was not found becomes number 0.
  EXPECT_EQ(lu.NumeroSiteA, 0u);
}

TEST(NetBaseAncienne, An805BaseReadsEveryTableInItsCurrentLayoutButTheSites) {
  TBaseAncienneEssai essai;
  essai.net->SetVersion(CreerVersion(u"ZENTAVIO", 8, 0, 5, 0), true);
  for (const TypeLigneNetBaseZV& ligne : LignesNetBaseZV()) {
    TNetXi* t = essai.net->NetTableDeLigne(ligne.Numero);
    // A row without a current layout must give no table.
    if (ligne.Courante.empty()) {
      EXPECT_EQ(t, nullptr) << ligne.Numero;
      continue;
    }
    ASSERT_NE(t, nullptr) << ligne.Numero;
    // Row 21 alone differs, its block having gained the main-site flag in 8.0.6.
    EXPECT_EQ(t->ClassType()->ClassName(), ligne.Numero == 21 ? Chaine(u"TNetSiteAvant8_0_6") : Chaine(ligne.Courante))
        << ligne.Numero;
  }
}

}  // namespace
