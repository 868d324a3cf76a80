/*
 * Checks the calendar and site tables: starting values, unique names, default entries and what may
 * be deleted. Each fixture owns one table and a counter for Ident, and its Nouveau returns the
 * number of the stored record, or 0 when the table refuses it.
 */
#include "model/tables/TableZV_Site.h"

#include <gtest/gtest.h>

#include "model/tables/TableZV_Calendrier.h"
#include "model/testing/ArticleEssai.h"

namespace {

struct Calendriers : ::testing::Test {
  TXiCalendrier* t = Creer<TXiCalendrier>();
  ~Calendriers() override { Liberer(t); }
  uint32_t Nouveau(const Chaine& ALibelle, bool AParDefaut = false) {
    return TestZV::NouvelArticle(*t, ident, [&](TypeCalendrier& c) {
      c.Libelle = ALibelle;
      c.EstParDefaut = AParDefaut;
    });
  }
  uint32_t ident = 0;
};

TEST_F(Calendriers, NouveauCalendrier) {
  // Filled with leftovers first, so the checks show that initialising resets them.
  TypeCalendrier c{};
  c.Libelle = u"reste";
  c.EstParDefaut = true;
  c.LibPeriodes[TypeGenreCalendrier::P3] = u"reste";
  t->InitialiserArticle(c);
  struct Cas {
    TypeGenreCalendrier Periode;
    uint32_t Debut, Fin;
  };
  // P1 spans the whole year, and P2 to P5 cut it into four blocks of 13 weeks with no gap or
  // overlap: 4 x 13 = 52.
  for (const Cas& p : {Cas{TypeGenreCalendrier::P1, 1, 52}, Cas{TypeGenreCalendrier::P2, 1, 13},
                       Cas{TypeGenreCalendrier::P3, 14, 26}, Cas{TypeGenreCalendrier::P4, 27, 39},
                       Cas{TypeGenreCalendrier::P5, 40, 52}}) {
    EXPECT_EQ(c.Calendrier[p.Periode], TypeDomaine::Intervalle(p.Debut, p.Fin)) << static_cast<int>(p.Periode);
    EXPECT_EQ(c.LibPeriodes[p.Periode], u"");
  }
  EXPECT_EQ(c.Libelle, u"");
  EXPECT_FALSE(c.EstParDefaut);
}

TEST_F(Calendriers, LeCalendrierParDefautModifiableMaisPasSupprimable) {
  const uint32_t annee = Nouveau(u"Année"), defaut = Nouveau(u"Semestres", true);
  // Differs from the first label only by case.
  EXPECT_EQ(Nouveau(u"année"), 0u);  // labels are unique
  EXPECT_EQ(t->NumeroArticleDeLibelle(u"Année"), annee);
  EXPECT_EQ(t->NumeroDuCalendrierParDefaut(), defaut);
  EXPECT_TRUE(t->EstModifiable(defaut));
  EXPECT_FALSE(t->EstSupprimable(defaut));
  EXPECT_TRUE(t->EstSupprimable(annee));
  // No calendar marked default: every one may go.
  TypeCalendrier c;
  // Get fills a copy, so the change counts only once ModifierCS has written it back; the second
  // Get reads what was stored.
  t->Get(defaut, c);
  c.EstParDefaut = false;
  c.LibPeriodes[TypeGenreCalendrier::P2] = u"Semestre 1";
  t->ModifierCS(defaut, c);
  t->Get(defaut, c);
  EXPECT_EQ(c.LibPeriodes[TypeGenreCalendrier::P2], u"Semestre 1");
  EXPECT_EQ(c.Calendrier[TypeGenreCalendrier::P2], TypeDomaine::Intervalle(1, 13));
  EXPECT_EQ(t->NumeroDuCalendrierParDefaut(), 0u);
  EXPECT_TRUE(t->EstSupprimable(defaut));
}

TEST_F(Calendriers, DeuxParDefautSeulLePremierProtege) {
  Nouveau(u"A");
  // Both carry the flag, but protection covers only the one that NumeroDuCalendrierParDefaut
  // returns, here the first created.
  const uint32_t b = Nouveau(u"B", true), c = Nouveau(u"C", true);
  EXPECT_EQ(t->NumeroDuCalendrierParDefaut(), b);
  EXPECT_FALSE(t->EstSupprimable(b));
  EXPECT_TRUE(t->EstSupprimable(c));
}

TEST(GenreCalendrier, Textes) {
  Chaine s = u"avant";
  for (auto [g, texte] : {std::pair{TypeGenreCalendrier::P1, u"gcP1"}, {TypeGenreCalendrier::P5, u"gcP5"}}) {
    GenreCalendrierToStr(g, s);
    EXPECT_EQ(s, texte);
  }
  // Reset so that the last check can tell an untouched string from the "gcP5" left by the loop.
  s = u"avant";
  GenreCalendrierToStr(static_cast<TypeGenreCalendrier>(5), s);
  EXPECT_EQ(s, u"avant");
}

struct Sites : ::testing::Test {
  TXiSite* t = Creer<TXiSite>();
  ~Sites() override { Liberer(t); }
  // A refused creation still uses up an Ident.
  uint32_t Nouveau(const Chaine& ANom, TColor ACouleur = 255) { return t->CreerCS({++ident, ANom, ACouleur, false}); }
  uint32_t ident = 0;
};

TEST_F(Sites, NouveauSiteGardeSonIdent) {
  TypeSite s{42, u"Nord", 255, true};
  t->InitialiserArticle(s);
  EXPECT_EQ(s.Ident, 42u);
  EXPECT_EQ(s.Nom, u"");
  // 4278190095 is 0xFF00000F, the value of clBtnFace.
  EXPECT_EQ(s.Couleur, 4278190095u);
  EXPECT_FALSE(s.EstParDefaut);
}

TEST_F(Sites, SiteParDefautSelonLeGenre) {
  const uint32_t nord = Nouveau(u"Nord"), sud = Nouveau(u"Sud");
  EXPECT_EQ(t->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeSalle), 0u);  // main site not yet known
  t->FNumeroSitePrincipal = sud;
  // Still 0 although the main site is now known: a course never takes it by default.
  EXPECT_EQ(t->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeCours), 0u);
  EXPECT_EQ(t->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeSalle), sud);
  EXPECT_EQ(t->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site), sud);
  EXPECT_EQ(TXiSite::GetNumeroSitePasDeSite(TypeGenreSiteDe::SiteDeSalle), 0u);
  EXPECT_FALSE(t->EstModifiable(sud));
  EXPECT_FALSE(t->EstSupprimable(sud));
  EXPECT_TRUE(t->EstSupprimable(nord));
  t->Vider();
  EXPECT_EQ(t->FNumeroSitePrincipal, sud);  // emptying keeps the main site's number
}

TEST_F(Sites, NomEtCouleurDUnSiteSupprime) {
  const uint32_t nord = Nouveau(u"Nord", 0x00FF00);
  EXPECT_EQ(Nouveau(u"NORD"), 0u);  // names are unique without regard to case
  EXPECT_EQ(t->NumeroArticleDeNom(u"nord"), nord);
  EXPECT_EQ(t->GetNom(nord), u"Nord");
  EXPECT_EQ(t->GetColCouleur(nord), 0x00FF00u);
  t->DetruireCS(nord);
  // Three ways for a site to be missing, with one result: deleted, number 0, and a number never
  // given out.
  for (uint32_t n : {nord, 0u, 99u}) {
    EXPECT_EQ(t->GetNom(n), u"") << n;
    EXPECT_EQ(t->GetColCouleur(n), 4278190095u) << n;
  }
}

}  // namespace
