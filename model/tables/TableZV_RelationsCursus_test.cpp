/*
 * Exercises the course-curriculum and curriculum-module link tables inside a full base, so that
 * references to real courses, curricula and modules are checked as links are added. The fixture
 * fills the referenced tables first, and its two helpers then add links and hand back the new
 * link's number, or 0 when the pair already exists. The tests cover uniqueness, references on
 * creation and on deletion, the order of the lookups, and the all/any questions on arrays of
 * courses.
 */
#include "model/tables/TableZV_RelationsCursus.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/base/BaseXiZV.h"
#include "model/testing/ArticleEssai.h"
#include "platform/text/Numbers.h"

namespace {

using Numeros = std::vector<uint32_t>;

// A product base with twelve curricula and modules (numbers 1 to 12) and
// four courses.
struct RelationsCursus : ::testing::Test {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiRelationCoursCursus* cc = b->XiRelationCoursCursus();
  TXiRelationCursusModule* cm = b->XiRelationCursusModule();
  uint32_t ident = 0;
  Numeros cours;
  RelationsCursus() {
    for (int i = 1; i <= 12; ++i) {
      // The same label serves the curriculum and the module because they live in separate tables;
      // the number in the text only keeps the labels distinct within each.
      const Chaine nom = plat::IntToStr(i);
      TestZV::NouvelArticle(*b->XiCursus(), ident, [&](auto& c) { c.Libelle = nom; });
      TestZV::NouvelArticle(*b->XiModule(), ident, [&](auto& c) { c.Libelle = nom; });
    }
    // A course refers to a subject, a weighting and a typology, so these three must exist before
    // the courses are created.
    const uint32_t matiere = TestZV::NouvelArticle(*b->XiMatiere(), ident, [](auto&) {});
    const uint32_t ponderation = TestZV::NouvelArticle(*b->XiPonderation(), ident, [](auto&) {});
    const uint32_t typologie = TestZV::NouvelArticle(*b->XiTypologieCours(), ident, [](auto& t) { t.Nom = u"Aucun"; });
    for (int i = 0; i < 4; ++i)
      cours.push_back(TestZV::NouvelArticle(*b->XiCours(), ident, [&](TypeCours& c) {
        c.NumeroMatiere = matiere;
        c.NumeroPonderation = c.NumeroPonderationT2 = ponderation;
        c.NumeroTypologie = typologie;
      }));
  }
  // The tables were obtained from the base, so the base alone is released here.
  ~RelationsCursus() override { Liberer(b); }
  uint32_t CoursCursus(uint32_t ACours, uint32_t ACursus) {
    return TestZV::NouvelArticle(*cc, ident, [&](TypeRelationCoursCursus& r) {
      r.NumeroCours = ACours;
      r.NumeroCursus = ACursus;
    });
  }
  uint32_t CursusModule(uint32_t ACursus, uint32_t AModule) {
    return TestZV::NouvelArticle(*cm, ident, [&](TypeRelationCursusModule& r) {
      r.NumeroCursus = ACursus;
      r.NumeroModule = AModule;
    });
  }
};

TEST_F(RelationsCursus, UnePaireUneFois) {
  const uint32_t a = CoursCursus(cours[0], 3);
  // A repeated pair is refused with 0 rather than an exception, unlike the bad references tested
  // below.
  EXPECT_EQ(CoursCursus(cours[0], 3), 0u);
  EXPECT_EQ(cc->NumeroArticleDeCoursEtCursus(cours[0], 3), a);
  EXPECT_EQ(cc->NumeroArticleDeCoursEtCursus(cours[1], 3), 0u);
  const uint32_t m = CursusModule(3, 4);
  EXPECT_EQ(CursusModule(3, 4), 0u);
  // The order of the pair matters: curriculum 4 with module 3 is a different link from curriculum
  // 3 with module 4.
  EXPECT_NE(CursusModule(4, 3), 0u);
  EXPECT_EQ(cm->NumeroArticleDeCursusEtModule(3, 4), m);
  // Refused duplicates leave no article behind: two attempts gave one course link, three attempts
  // gave two module links.
  EXPECT_EQ(cc->NombreArticles(), 1u);
  EXPECT_EQ(cm->NombreArticles(), 2u);
}

TEST_F(RelationsCursus, LesReferences) {
  // Both ends of a link are mandatory, so 0 is rejected just like a number without article.
  // Curricula run from 1 to 12, which makes 13 the first missing one.
  EXPECT_THROW(CoursCursus(0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(CoursCursus(cours[0], 0), EExceptionReferencementInvalide);
  EXPECT_THROW(CoursCursus(cours[0], 13), EExceptionReferencementInvalide);
  EXPECT_THROW(CursusModule(1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(CursusModule(0, 1), EExceptionReferencementInvalide);
  // These two links make four articles referenced: the first course, curricula 1 and 2, and module
  // 5. Each deletion below must then be refused, whichever link table holds the reference.
  CoursCursus(cours[0], 1);
  CursusModule(2, 5);
  EXPECT_THROW(b->XiCours()->DetruireCS(cours[0]), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(b->XiCursus()->DetruireCS(1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(b->XiCursus()->DetruireCS(2), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(b->XiModule()->DetruireCS(5), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsCursus, LesCursusDesCours) {
  const uint32_t c9 = CoursCursus(cours[0], 9), c2 = CoursCursus(cours[0], 2);
  const uint32_t d9 = CoursCursus(cours[1], 9);
  // Curriculum 9 was linked before 2, so getting 2 first shows the order comes from the curriculum
  // number and not from creation.
  EXPECT_EQ(cc->NumerosCursusDeCoursNumero(cours[0]), (Numeros{2, 9}));
  Numeros duCours = cc->NumerosCursusDuCours(cours[0]);
  // The order within index 3 is not part of what is tested, so the result is sorted before
  // comparing. The same goes for the three lists that follow.
  std::sort(duCours.begin(), duCours.end());
  EXPECT_EQ(duCours, (Numeros{2, 9}));
  Numeros liens = cc->NumerosArticlesDeCoursNumero(cours[0]);
  std::sort(liens.begin(), liens.end());
  EXPECT_EQ(liens, (Numeros{c9, c2}));
  Numeros de9 = cc->NumerosArticlesDeCursusNumero(9);
  std::sort(de9.begin(), de9.end());
  EXPECT_EQ(de9, (Numeros{c9, d9}));
  Numeros coursDe9 = cc->NumerosCoursDeCursusNumero(9);
  std::sort(coursDe9.begin(), coursDe9.end());
  EXPECT_EQ(coursDe9, (Numeros{cours[0], cours[1]}));
  // A course without links gives an empty list, not an error.
  EXPECT_EQ(cc->NumerosCursusDuCours(cours[3]), Numeros{});
}

TEST_F(RelationsCursus, DansTousOuAuMoinsUnCours) {
  CoursCursus(cours[0], 9);
  CoursCursus(cours[1], 9);
  CoursCursus(cours[1], 4);
  struct Cas {
    uint32_t Cursus;
    Numeros Cours;
    bool Tous, AuMoinsUn;
  };
  const uint32_t sansLien = cours[3];
  // The empty array gives true for "all" and false for "at least one". Curriculum 4 is only on the
  // second course, so it fails the first question and passes the second. Number 77 belongs to no
  // course and counts as a course without the curriculum.
  for (const Cas& c : {Cas{9, {}, true, false}, Cas{9, {cours[0], cours[1]}, true, true},
                       Cas{4, {cours[0], cours[1]}, false, true}, Cas{9, {cours[0], sansLien}, false, true},
                       Cas{9, {sansLien, 77}, false, false}, Cas{5, {cours[0], cours[1]}, false, false}}) {
    EXPECT_EQ(cc->LeCursusEstDansTousLesCours(c.Cursus, c.Cours), c.Tous) << c.Cursus << " " << c.Cours.size();
    EXPECT_EQ(cc->LeCursusEstDansAuMoinsUnCours(c.Cursus, c.Cours), c.AuMoinsUn) << c.Cursus << " " << c.Cours.size();
  }
}

TEST_F(RelationsCursus, LesModulesDesCursus) {
  // Links are created against the expected order: curriculum 12 before 5, and module 7 before 3.
  // Lists in creation order would therefore fail the comparisons.
  const uint32_t l12 = CursusModule(12, 7), l5 = CursusModule(5, 7);
  const uint32_t m3 = CursusModule(5, 3);
  EXPECT_EQ(cm->NumerosCursusDeModuleNumero(7), (Numeros{5, 12}));
  EXPECT_EQ(cm->NumerosArticlesDeModuleNumero(7), (Numeros{l5, l12}));
  EXPECT_EQ(cm->NumerosModulesDeCursusNumero(5), (Numeros{3, 7}));
  EXPECT_EQ(cm->NumerosArticlesDeCursusNumero(5), (Numeros{m3, l5}));
  EXPECT_EQ(cm->NumerosModulesDeCursusNumero(6), Numeros{});
}

}  // namespace
