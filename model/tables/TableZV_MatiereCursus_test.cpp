/*
 * Exercises the table that places subjects in curricula and modules, together with its
 * contributions and labels, on a whole product base so that references are checked against real
 * tables. The fixture fills the parent tables first, then each fixture test adds rows through
 * small helpers that hand back the new article number. Two kinds of refusal are told apart
 * throughout: a duplicate key gives 0, while a bad reference, or the deletion of an article still
 * in use, raises. The last test needs no base and checks the texts of two enumerations.
 */
#include "model/tables/TableZV_MatiereCursus.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/base/BaseXiZV.h"
#include "model/testing/ArticleEssai.h"
#include "platform/text/Numbers.h"

namespace {

using Numeros = std::vector<uint32_t>;
using G = TypeGenreApport;

// A product base with three subjects, two curricula, two modules and seven
// course types (numbers 1 to 7).
struct MatieresCursus : ::testing::Test {
  // Must stay the first member: the three table pointers below are read from it while the fixture
  // is being built.
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiMatiereCursus* t = b->XiMatiereCursus();
  TXiApportCursus* apports = b->XiApportCursus();
  TXiLibelleMatiereCursus* libelles = b->XiLibelleMatiereCursus();
  // One counter serves the rows of every table here, including the module that LesReferences
  // builds by hand.
  uint32_t ident = 0;
  Numeros matieres, cursus, modules, types;
  MatieresCursus() {
    // One pass fills four tables of different sizes: 3 subjects, 2 curricula, 2 modules, 7 types.
    // Index k holds the article named k + 1, so types[6] is the one named "7". Curricula and
    // modules grow in step, which gives cursus[0] and modules[0] the same number; several tests
    // rely on that to show that the genre separates them.
    for (int i = 1; i <= 7; ++i) {
      const Chaine nom = plat::IntToStr(i);
      if (i <= 3) matieres.push_back(TestZV::NouvelArticle(*b->XiMatiere(), ident, [&](auto& m) { m.Libelle = nom; }));
      if (i <= 2) {
        cursus.push_back(TestZV::NouvelArticle(*b->XiCursus(), ident, [&](auto& c) { c.Libelle = nom; }));
        modules.push_back(TestZV::NouvelArticle(*b->XiModule(), ident, [&](auto& c) { c.Libelle = nom; }));
      }
      types.push_back(TestZV::NouvelArticle(*b->XiTypologieCours(), ident, [&](auto& c) { c.Nom = nom; }));
    }
  }
  // The tables were obtained from the base, so the base alone is freed here.
  ~MatieresCursus() override { Liberer(b); }
  // AElement is a curriculum or a module number depending on AGenre. The result is 0 when the
  // genre, element and subject are already together in a row; a label of 0 means no label.
  uint32_t Nouvelle(G AGenre, uint32_t AElement, uint32_t AMatiere, uint32_t ALibelle = 0) {
    return TestZV::NouvelArticle(*t, ident, [&](TypeMatiereCursus& m) {
      m.GenreApport = AGenre;
      m.NumeroElement = AElement;
      m.NumeroMatiere = AMatiere;
      m.NumeroLibelle = ALibelle;
    });
  }
  // The quotity has a default because the tests look at the type and the parent row, not at its
  // value.
  uint32_t Apport(uint32_t AMatiereCursus, uint32_t AType, int32_t AQuotite = 150) {
    return TestZV::NouvelArticle(*apports, ident, [&](TypeApportCursus& a) {
      a.NumeroMatiereCursus = AMatiereCursus;
      a.NumeroType = AType;
      a.QuotiteMatiere = AQuotite;
    });
  }
  uint32_t Libelle(const Chaine& ATexte) {
    return TestZV::NouvelArticle(*libelles, ident, [&](TypeLibelleMatiereCursus& l) { l.Libelle = ATexte; });
  }
};

TEST_F(MatieresCursus, UneMatiereUneFoisParCursusOuModule) {
  const uint32_t a = Nouvelle(G::ApportCursus, cursus[0], matieres[0]);
  EXPECT_NE(a, 0u);
  // Counted before the duplicate is tried, to show that the refusal leaves no row behind as well
  // as returning 0.
  const uint32_t nombre = t->NombreArticles();
  EXPECT_EQ(Nouvelle(G::ApportCursus, cursus[0], matieres[0]), 0u);  // refused by the unique index
  EXPECT_EQ(t->NombreArticles(), nombre);
  // The same subject in a module of the same number, and in another curriculum.
  const uint32_t m = Nouvelle(G::ApportModule, modules[0], matieres[0]);
  const uint32_t c = Nouvelle(G::ApportCursus, cursus[1], matieres[0]);
  EXPECT_NE(m, 0u);
  EXPECT_NE(c, 0u);
  EXPECT_EQ(t->NumeroArticleDeGenreElementEtMatiere(G::ApportCursus, cursus[0], matieres[0]), a);
  EXPECT_EQ(t->NumeroArticleDeGenreElementEtMatiere(G::ApportModule, modules[0], matieres[0]), m);
  EXPECT_EQ(t->NumeroArticleDeGenreElementEtMatiere(G::ApportModule, modules[0], matieres[1]), 0u);
  // The search by subject ignores genre and element: a, m and c all carry matieres[0], hence 3.
  EXPECT_EQ(t->NumerosArticlesDeMatiereNumero(matieres[0]).size(), 3u);
  EXPECT_EQ(t->NombreMatiereCursusDeMatiereNumero(matieres[0]), 3);
  EXPECT_EQ(t->NombreMatiereCursusDeMatiereNumero(matieres[2]), 0);
}

TEST_F(MatieresCursus, LesReferences) {
  // The label may be none; the element and the subject may not.
  EXPECT_NE(Nouvelle(G::ApportCursus, cursus[0], matieres[0], 0), 0u);
  // From here on the refused rows use matieres[1], which cursus[0] does not hold yet. With
  // matieres[0] the duplicate key could be what refuses them, and the reference would not be put
  // to the test.
  EXPECT_THROW(Nouvelle(G::ApportCursus, 0, matieres[1]), EExceptionReferencementInvalide);
  EXPECT_THROW(Nouvelle(G::ApportCursus, cursus[0], 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Nouvelle(G::ApportCursus, cursus[0], matieres[1], 99), EExceptionReferencementInvalide);
  // The element is looked for in the table of its genre.
  TypeModule troisieme{};
  b->XiModule()->InitialiserArticle(troisieme);
  troisieme.Ident = ++ident;
  troisieme.Libelle = u"3";
  const uint32_t module3 = b->XiModule()->CreerCS(troisieme);
  // The next check means something only if no curriculum has this number. There are two curricula
  // and this is the third module, so 3 > 2; were the numbers to overlap, the reference would be
  // found and nothing would be raised.
  ASSERT_GT(module3, cursus.back());
  EXPECT_THROW(Nouvelle(G::ApportCursus, module3, matieres[1]), EExceptionReferencementInvalide);
  const uint32_t m = Nouvelle(G::ApportModule, module3, matieres[1]);
  // The row m just created refers to module3, and that is what blocks the deletion.
  EXPECT_THROW(b->XiModule()->DetruireCS(module3), EExceptionReferencementArticleSurSuppression);
  // A subject-in-curriculum with a contribution, a label in use: kept.
  Apport(m, types[0]);
  EXPECT_THROW(t->DetruireCS(m), EExceptionReferencementArticleSurSuppression);
  const uint32_t l = Libelle(u"Options");
  Nouvelle(G::ApportCursus, cursus[1], matieres[2], l);
  EXPECT_THROW(libelles->DetruireCS(l), EExceptionReferencementArticleSurSuppression);
  // Both ends of a contribution are mandatory: neither the type nor the subject-in-curriculum may
  // be 0.
  EXPECT_THROW(Apport(m, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Apport(0, types[1]), EExceptionReferencementInvalide);
}

TEST_F(MatieresCursus, LesMatieresDUnElement) {
  // Created with the third subject before the first, so that the expected {c1, c3} can come from
  // subject order but not from creation order.
  const uint32_t c3 = Nouvelle(G::ApportCursus, cursus[0], matieres[2]);
  const uint32_t c1 = Nouvelle(G::ApportCursus, cursus[0], matieres[0]);
  Nouvelle(G::ApportModule, cursus[0], matieres[1]);  // the module of the same number
  EXPECT_EQ(t->NumerosArticlesDElementNumeroEtGenre(cursus[0], G::ApportCursus), (Numeros{c1, c3}));
  EXPECT_EQ(t->NombreMatiereCursusDeLElementDuGenre(cursus[0], G::ApportCursus), 2);
  EXPECT_EQ(t->NombreMatiereCursusDeLElementDuGenre(cursus[0], G::ApportModule), 1);
  EXPECT_EQ(t->NombreMatiereCursusDeLElementDuGenre(cursus[1], G::ApportCursus), 0);
}

TEST_F(MatieresCursus, ParLibelleDansLOrdreDeCreation) {
  const uint32_t choix = Libelle(u"Langues");
  // The row of the second curriculum is created before that of the first. An order by element
  // would give {a1, b2}; the expected {b2, a1} is creation order. The unlabelled row between them
  // must not appear.
  const uint32_t b2 = Nouvelle(G::ApportCursus, cursus[1], matieres[0], choix);
  Nouvelle(G::ApportCursus, cursus[1], matieres[1]);
  const uint32_t a1 = Nouvelle(G::ApportCursus, cursus[0], matieres[0], choix);
  EXPECT_EQ(t->NumerosArticlesDeLibelleNumero(choix), (Numeros{b2, a1}));
  EXPECT_EQ(t->NumerosArticlesDeLibelleNumero(77), Numeros{});
}

TEST_F(MatieresCursus, LaMatiereDUnArticle) {
  const uint32_t a = Nouvelle(G::ApportCursus, cursus[0], matieres[1]);
  EXPECT_EQ(t->NumeroMatiereDeMatiereCursusNumero(a), matieres[1]);
  EXPECT_EQ(t->NumeroMatiereDeMatiereCursusNumero(0), 0u);
  // A number that no article has gives 0, as number 0 does, instead of raising.
  EXPECT_EQ(t->NumeroMatiereDeMatiereCursusNumero(a + 5), 0u);
}

TEST_F(MatieresCursus, IlYAUneMatiereCursusDeMatiere) {
  const uint32_t a = Nouvelle(G::ApportCursus, cursus[0], matieres[0]);
  const uint32_t c = Nouvelle(G::ApportCursus, cursus[0], matieres[1]);
  const uint32_t supprime = Nouvelle(G::ApportCursus, cursus[0], matieres[2]);
  t->DetruireCS(supprime);
  // An empty list holds no match, even for a subject that does have a row.
  EXPECT_FALSE(t->IlYAUneMatiereCursusDeMatiere({}, matieres[0]));
  EXPECT_TRUE(t->IlYAUneMatiereCursusDeMatiere({a, c}, matieres[1]));
  // Both rows exist and neither has this subject, so the walk reaches the end of the list and
  // answers false.
  EXPECT_FALSE(t->IlYAUneMatiereCursusDeMatiere({a, c}, matieres[2]));
  // A match before the missing article answers; reaching it raises.
  EXPECT_TRUE(t->IlYAUneMatiereCursusDeMatiere({a, supprime}, matieres[0]));
  // The list is walked in the order given: a has matieres[0] and does not match, then the deleted
  // article raises before c, which would have matched, is reached.
  EXPECT_THROW(t->IlYAUneMatiereCursusDeMatiere({a, supprime, c}, matieres[1]), EExceptionArticleInexistant);
}

TEST_F(MatieresCursus, LesApports) {
  const uint32_t m = Nouvelle(G::ApportCursus, cursus[0], matieres[0]);
  const uint32_t autre = Nouvelle(G::ApportModule, modules[1], matieres[0]);
  EXPECT_EQ(apports->NumerosTypesDeMatiereCursusNumero(m), Numeros{});
  // The rest of the test writes type numbers as the literals 7 and 3, so it stops here if the
  // fixture numbered the types otherwise.
  ASSERT_EQ(types[6], 7u);
  ASSERT_EQ(types[2], 3u);
  // Type 7 is added before type 3, so the {3, 7} expected below shows an order by type number, not
  // by creation.
  const uint32_t a7 = Apport(m, 7), a3 = Apport(m, 3);
  const uint32_t b7 = Apport(autre, 7);
  // A different quotity does not make a different contribution: the key is the parent row and the
  // type.
  EXPECT_EQ(Apport(m, 3, 300), 0u);  // one contribution per course type
  EXPECT_EQ(apports->NumerosTypesDeMatiereCursusNumero(m), (Numeros{3, 7}));
  EXPECT_EQ(apports->NumeroArticleDeMatiereCursusEtType(m, 3), a3);
  EXPECT_EQ(apports->GetNumeroArticleDeMatiereCursusEtType(m, 7), a7);
  EXPECT_EQ(apports->NumeroArticleDeMatiereCursusEtType(m, 5), 0u);
  // Sorted first because this test does not hold the query to an order. After the sort a7 comes
  // first, having been created before a3.
  Numeros deM = apports->NumerosArticlesDeMatiereCursusNumero(m);
  std::sort(deM.begin(), deM.end());
  EXPECT_EQ(deM, (Numeros{a7, a3}));
  EXPECT_EQ(apports->NumerosArticlesDeTypeNumero(7), (Numeros{a7, b7}));
  EXPECT_EQ(apports->NombreArticlesDeTypeNumero(7), 2);
  EXPECT_EQ(apports->NombreArticlesDeTypeNumero(1), 0);
}

TEST_F(MatieresCursus, LibellesSansEgardALaCasse) {
  const uint32_t a = Libelle(u"Langues vivantes");
  const uint32_t b2 = Libelle(u"Langues vivantes");  // two labels may share a text
  Libelle(u"Sport");
  EXPECT_NE(b2, 0u);
  EXPECT_EQ(libelles->NumerosArticlesDeLibelle(u"LANGUES VIVANTES"), (Numeros{a, b2}));
  // The whole text must match; the beginning of a label finds nothing.
  EXPECT_EQ(libelles->NumerosArticlesDeLibelle(u"Langues"), Numeros{});
}

TEST(GenreEtNatureApport, Textes) {
  struct Cas {
    int Valeur;
    Chaine Genre, Nature;
  };
  // Value 2 has no text in either enumeration. The conversions then leave the string as it was,
  // which the prefilled "tel quel" makes visible: a cleared string would fail the comparison.
  for (const Cas& c : {Cas{0, u"ApportCursus", u"Obligatoire"}, Cas{1, u"ApportModule", u"AuChoix"},
                       Cas{2, u"tel quel", u"tel quel"}}) {
    Chaine genre = u"tel quel", nature = u"tel quel";
    GenreApportToStr(static_cast<TypeGenreApport>(c.Valeur), genre);
    NatureApportToStr(static_cast<TypeNatureApport>(c.Valeur), nature);
    EXPECT_EQ(genre, c.Genre) << c.Valeur;
    EXPECT_EQ(nature, c.Nature) << c.Valeur;
  }
}

}  // namespace
