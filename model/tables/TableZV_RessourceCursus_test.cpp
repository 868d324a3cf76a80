/*
 * Checks the two curriculum tables inside a complete base: uniqueness of the pairs, mandatory and
 * optional references, the order of the lists and the refusal to delete what is still referenced.
 * Each test starts from a fresh fixture whose constructor creates the articles that the references
 * need. The tests then add links through Nouveau and Personnalisation, which return the new
 * article's number, or 0 when a unique index refuses it; an invalid reference throws instead.
 */
#include "model/tables/TableZV_RessourceCursus.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/base/BaseXiZV.h"
#include "model/testing/ArticleEssai.h"
#include "platform/text/Numbers.h"

namespace {

using Numeros = std::vector<uint32_t>;

// A product base with nine classes (resources 1 to 9), three curricula,
// two calendars, one subject taught in curriculum 1 with two contributions.
struct RessourcesCursus : ::testing::Test {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  // Both tables are obtained from the base and are used only while it exists.
  TXiRessourceCursus* t = b->XiRessourceCursus();
  TXiPersonnalisationCursus* perso = b->XiPersonnalisationCursus();
  // The running ident is shared by the articles of all the tables filled here.
  uint32_t ident = 0;
  Numeros cursus, calendriers, apports;
  RessourcesCursus() {
    // The tests address the classes by the literal numbers 1 to 9, so 10 serves as a missing
    // resource.
    for (int i = 1; i <= 9; ++i) {
      const Chaine nom = plat::IntToStr(i);
      TypeRessource r{};
      b->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Classe);
      // Set after InitialiserRessource, which clears the record and would erase them.
      r.Ident = ++ident;
      r.Nom = nom;
      b->XiRessource()->CreerCS(r);
      // Curricula come from turns 1 to 3 and calendars from turns 1 and 2, so index 0 of each list
      // is the first created.
      if (i <= 3) cursus.push_back(TestZV::NouvelArticle(*b->XiCursus(), ident, [&](auto& c) { c.Libelle = nom; }));
      if (i <= 2)
        calendriers.push_back(TestZV::NouvelArticle(*b->XiCalendrier(), ident, [&](auto& c) { c.Libelle = nom; }));
    }
    const uint32_t matiere = TestZV::NouvelArticle(*b->XiMatiere(), ident, [](auto&) {});
    // Must precede the contributions, which refer to it, and follow the curricula and the subject,
    // which it refers to.
    const uint32_t mc = TestZV::NouvelArticle(*b->XiMatiereCursus(), ident, [&](TypeMatiereCursus& m) {
      m.GenreApport = TypeGenreApport::ApportCursus;
      m.NumeroElement = cursus[0];
      m.NumeroMatiere = matiere;
    });
    // The order fixes the indexes used below: apports[0] is the CM contribution and apports[1] the
    // TD one.
    for (const Chaine& nom : {Chaine(u"CM"), Chaine(u"TD")}) {
      const uint32_t type = TestZV::NouvelArticle(*b->XiTypologieCours(), ident, [&](auto& c) { c.Nom = nom; });
      apports.push_back(TestZV::NouvelArticle(*b->XiApportCursus(), ident, [&](TypeApportCursus& a) {
        a.NumeroMatiereCursus = mc;
        a.NumeroType = type;
      }));
    }
  }
  ~RessourcesCursus() override { Liberer(b); }
  // The defaults give a link with no calendar, in the first period.
  uint32_t Nouveau(uint32_t ARessource, uint32_t ACursus, uint32_t ACalendrier = 0, uint32_t APeriode = 0) {
    return TestZV::NouvelArticle(*t, ident, [&](TypeRessourceCursus& r) {
      r.NumeroRessource = ARessource;
      r.NumeroCursus = ACursus;
      r.NumeroCalendrier = ACalendrier;
      r.PeriodeCalendrier = APeriode;
    });
  }
  uint32_t Personnalisation(uint32_t ARessourceCursus, uint32_t AApport) {
    return TestZV::NouvelArticle(*perso, ident, [&](TypePersonnalisationCursus& p) {
      p.NoRessourceCursus = ARessourceCursus;
      p.NoApportCursus = AApport;
    });
  }
};

TEST_F(RessourcesCursus, UnCursusUneFoisParRessource) {
  const uint32_t a = Nouveau(4, cursus[0], calendriers[0], 1);
  // Counted after the accepted creation, so the comparison below shows that the refused ones left
  // nothing behind.
  const uint32_t nombre = t->NombreArticles();
  // Refused even in another period, of another calendar.
  EXPECT_EQ(Nouveau(4, cursus[0], calendriers[1], 3), 0u);
  // Leaving out the calendar does not get round the unique pair either.
  EXPECT_EQ(Nouveau(4, cursus[0]), 0u);
  EXPECT_EQ(t->NombreArticles(), nombre);
  EXPECT_EQ(t->NumeroArticleDeRessourceEtCursus(4, cursus[0]), a);
  EXPECT_EQ(t->NumeroArticleDeNumeroRessourceEtNumeroCursus(4, cursus[0]), a);
  EXPECT_EQ(t->NumeroArticleDeRessourceEtCursus(4, cursus[1]), 0u);
}

TEST_F(RessourcesCursus, LesReferences) {
  EXPECT_NE(Nouveau(1, cursus[0]), 0u);  // no calendar
  // These attempts use the second curriculum, or none, so a refusal cannot come from the pair
  // already created on the first line.
  EXPECT_THROW(Nouveau(0, cursus[1]), EExceptionReferencementInvalide);
  EXPECT_THROW(Nouveau(1, 0), EExceptionReferencementInvalide);
  // The base has two calendars, so number 9 does not exist.
  EXPECT_THROW(Nouveau(1, cursus[1], 9), EExceptionReferencementInvalide);
  EXPECT_THROW(Nouveau(10, cursus[1]), EExceptionReferencementInvalide);
  // The article created at the start of the test still refers to this curriculum.
  EXPECT_THROW(b->XiCursus()->DetruireCS(cursus[0]), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RessourcesCursus, LesPromotionsDUnCursusCroissantes) {
  // Resource 9 is entered before 4, so the ascending result differs from the creation order
  // checked further down.
  Nouveau(9, cursus[1]);
  Nouveau(4, cursus[1]);
  Nouveau(6, cursus[0]);
  EXPECT_EQ(t->NumerosPromotionsDeCursus(cursus[1]), (Numeros{4, 9}));
  // A curriculum that nobody follows gives an empty list.
  EXPECT_EQ(t->NumerosPromotionsDeCursus(cursus[2]), Numeros{});
  // By creation, as the curriculum's articles are walked.
  EXPECT_EQ(t->NumerosArticlesDeCursusNumero(cursus[1]), (Numeros{t->NumeroArticleDeRessourceEtCursus(9, cursus[1]),
                                                                   t->NumeroArticleDeRessourceEtCursus(4, cursus[1])}));
  EXPECT_EQ(t->NombreArticlesDeCursusNumero(cursus[1]), 2);
}

TEST_F(RessourcesCursus, LesArticlesDUneRessourceParPeriode) {
  // Periods are entered as 2, 0, 1 with curricula 0, 2, 1, so the orders by creation, by period
  // and by curriculum all differ and a mix-up would show.
  const uint32_t p2 = Nouveau(5, cursus[0], calendriers[0], 2);
  const uint32_t p0 = Nouveau(5, cursus[2], calendriers[1], 0);
  const uint32_t p1 = Nouveau(5, cursus[1], 0, 1);
  EXPECT_EQ(t->NumerosArticlesDeRessourceNumero(5), (Numeros{p0, p1, p2}));
  EXPECT_EQ(t->NombreArticlesDeRessourceNumero(5), 3);
  EXPECT_EQ(t->NumerosCursusDeRessourceNumero(5), (Numeros{cursus[0], cursus[1], cursus[2]}));
  EXPECT_EQ(t->NumerosArticlesDeCalendrierNumero(calendriers[0]), Numeros{p2});
  // Only p1 was created without a calendar.
  EXPECT_EQ(t->NombreArticlesDeCalendrierNumero(0), 1);
  // The curriculum of one period of one calendar; calendar 0 is a value like any other.
  EXPECT_EQ(t->NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(5, calendriers[0], 2), cursus[0]);
  EXPECT_EQ(t->NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(5, 0, 1), cursus[1]);
  // Resource 5 does have an article in period 0, but for the other calendar, so both values must
  // match.
  EXPECT_EQ(t->NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(5, calendriers[0], 0), 0u);
  EXPECT_EQ(t->NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(6, 0, 1), 0u);
}

TEST_F(RessourcesCursus, LesPersonnalisations) {
  // Two resources follow the same curriculum, which lets one contribution be followed twice
  // through different articles.
  const uint32_t rc = Nouveau(3, cursus[0]), autre = Nouveau(2, cursus[0]);
  // The second contribution is entered first, so the lists by contribution cannot pass by
  // following the creation order.
  const uint32_t p1 = Personnalisation(rc, apports[1]), p0 = Personnalisation(rc, apports[0]);
  const uint32_t q1 = Personnalisation(autre, apports[1]);
  EXPECT_EQ(Personnalisation(rc, apports[0]), 0u);  // a contribution once per resource-curriculum
  EXPECT_EQ(perso->NumeroArticleDeRessourceCursusEtApportCursus(rc, apports[1]), p1);
  EXPECT_EQ(perso->NumerosArticlesDeRessourceCursusNumero(rc), (Numeros{p0, p1}));
  EXPECT_EQ(perso->NumerosApportCursusDeRessourceCursusNumero(rc), (Numeros{apports[0], apports[1]}));
  Numeros suivent = perso->NumerosArticlesDApportCursusNumero(apports[1]);
  // Sorted because the index key gives no order among articles of the same contribution.
  std::sort(suivent.begin(), suivent.end());
  EXPECT_EQ(suivent, (Numeros{p1, q1}));
  Numeros rcs = perso->NumerosRessourcesCursusDApportCursusNumero(apports[1]);
  std::sort(rcs.begin(), rcs.end());
  // Sorted by article number: rc was created first, although its resource, 3, is higher than the
  // other's, 2.
  EXPECT_EQ(rcs, (Numeros{rc, autre}));
  EXPECT_THROW(Personnalisation(0, apports[0]), EExceptionReferencementInvalide);
  EXPECT_THROW(Personnalisation(autre, 0), EExceptionReferencementInvalide);
}

TEST_F(RessourcesCursus, UnApportSuiviNeSeSupprimePas) {
  const uint32_t rc = Nouveau(3, cursus[0]);
  Personnalisation(rc, apports[0]);
  const uint32_t nombre = b->XiApportCursus()->NombreArticles();
  try {
    b->XiApportCursus()->DetruireCS(apports[0]);
    // Reached only if the deletion goes through, which must fail the test.
    FAIL() << "deleted";
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    // Searching backwards from position 0 makes this a test of how the message starts; what
    // follows is left free.
    EXPECT_EQ(e.Message().rfind(u"Tentative de suppression d'un article référencé", 0), 0u) << plat::ToUtf8(e.Message());
  }
  EXPECT_EQ(b->XiApportCursus()->NombreArticles(), nombre);
  EXPECT_TRUE(b->XiApportCursus()->Existe(apports[0]));
  // The link is protected in the same way, as the followed contribution refers to it.
  EXPECT_THROW(t->DetruireCS(rc), EExceptionReferencementArticleSurSuppression);
  // This deletion succeeds, which shows that the refusal depends on the references to the article
  // itself.
  b->XiApportCursus()->DetruireCS(apports[1]);  // followed by none
  EXPECT_FALSE(b->XiApportCursus()->Existe(apports[1]));
}

}  // namespace
