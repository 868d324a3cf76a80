/*
 * Checks the availability queries on a real base: which articles a week search selects, which
 * places a range covers, and in what order the lists come back. The fixture builds a new base with
 * two resources for each test, and its helpers return the article numbers that the expectations
 * compare.
 */
#include "model/tables/TableZV_Disponibilite.h"

#include <gtest/gtest.h>

#include "model/base/BaseXiZV.h"

namespace {

using Numeros = std::vector<uint32_t>;

// A product base with two teachers, whose availability articles the tests
// create.
struct Disponibilites : ::testing::Test {
  // Declared before the table pointer, whose initialiser reads it; members are initialised in
  // declaration order.
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiDisponibiliteRessource* t = b->XiDisponibiliteRessource();
  uint32_t prof = 0, autre = 0;
  Disponibilites() {
    prof = Ressource();
    autre = Ressource();
  }
  ~Disponibilites() override { Liberer(b); }
  uint32_t Ressource() {
    TypeRessource r{};
    r.Ident = ++ident;
    // The result is the article number, which the other tables refer to, and not the ident set
    // just above.
    return b->XiRessource()->CreerCS(r);
  }
  uint32_t Article(uint32_t ARessource, TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin,
                   const TypeDomaine& ASemaines) {
    // Resources and availabilities draw on one counter, so no ident is repeated within a test.
    return t->CreerCS({++ident, AGenre, ARessource, ADebut, AFin, ASemaines});
  }
  uint32_t ident = 0;
};

TEST_F(Disponibilites, LesTablesQueLaBaseLeurDonne) {
  EXPECT_EQ(t->FTableRessource, b->XiRessource());
  EXPECT_EQ(b->XiDisponibiliteCours()->FTableCours, b->XiCours());
  // The resource reference is required and must exist: 0 and 99, which is no resource here, are
  // both refused.
  EXPECT_THROW(Article(0, GRVoeu, 1, 2, {3}), EExceptionReferencementInvalide);
  EXPECT_THROW(Article(99, GRVoeu, 1, 2, {3}), EExceptionReferencementInvalide);
  EXPECT_EQ(b->XiDisponibiliteCours()->NumerosArticlesDArticleNumero(1), Numeros{});
}

TEST_F(Disponibilites, UnePlaceDansLIntervalleAjouteToutesLesSemainesDeLArticle) {
  const TypeDomaine semaines{3, 4, 40};
  Article(prof, GRDisponibilite, 10, 12, semaines);
  // Both edges of the range 10 to 12, their outer neighbours and the largest 32-bit place.
  const struct {
    uint32_t Place;
    bool Couverte;
  } cas[] = {{9, false}, {10, true}, {11, true}, {12, true}, {13, false}, {0xFFFFFFFFu, false}};
  for (const auto& c : cas) {
    TypeDomaine indispo{7}, voeux{7};  // emptied first
    // The search holds week 4 alone, yet weeks 3 and 40 are expected too: it chooses the article
    // without trimming its weeks.
    t->GetDomaineIndipoVoeuxRessources({prof}, c.Place, TypeDomaine{4}, indispo, voeux);
    EXPECT_EQ(indispo, c.Couverte ? semaines : TypeDomaine{}) << c.Place;
    EXPECT_TRUE(voeux.EstVide()) << c.Place;
  }
}

TEST_F(Disponibilites, LesSemainesRecherecheesChoisissentLesArticles) {
  // Covers place 5, so only its weeks, 20 to 30 against a search of 1 to 10, keep it out.
  Article(prof, GRDisponibilite, 0, 100, TypeDomaine::Intervalle(20, 30));  // misses the weeks searched
  const uint32_t voeu = Article(prof, GRVoeu, 5, 5, {1, 6});
  Article(prof, GRVoeu, 6, 8, {6});  // does not cover place 5
  // Bits outside weeks 1 to 52 are never weeks: they neither meet nor are added.
  TypeDomaine horsAnnee = TypeDomaine::DepuisBits(~TypeDomaine::KMasque);
  Article(prof, GRDisponibilite, 0, 100, horsAnnee);
  TypeDomaine avecHors = TypeDomaine{2};
  avecHors.Inclure(0);
  avecHors.Inclure(53);
  // Week 2 gets the article selected; 0 and 53 come along in its stored set and must be gone from
  // the result.
  const uint32_t indispo = Article(autre, GRDisponibilite, 5, 5, avecHors);
  TypeDomaine u, w;
  t->GetDomaineIndipoVoeuxRessources({prof, autre}, 5, TypeDomaine::Intervalle(1, 10), u, w);
  EXPECT_EQ(w, (TypeDomaine{1, 6}));
  // Comparing the raw bits would reveal a leftover 0 or 53.
  EXPECT_EQ(u.FBits, TypeDomaine{2}.FBits);
  // One article of this resource holds these very bits, and still nothing matches, since none of
  // them is a week from 1 to 52.
  EXPECT_EQ(t->ListeDisponibilitesDeRessource(prof, TypeDomaine::DepuisBits(~TypeDomaine::KMasque)), Numeros{});
  EXPECT_EQ(t->ListeDisponibilitesDeRessource(autre, TypeDomaine{2}), (Numeros{indispo}));
  EXPECT_EQ(t->ListeDisponibilitesDeRessource(prof, TypeDomaine{1}), (Numeros{voeu}));
}

TEST_F(Disponibilites, LesListesDesRessources) {
  // The unavailability is created before the wish so that creation order (i1, v1) differs from
  // index order (v1, i1).
  const uint32_t i1 = Article(prof, GRDisponibilite, 0, 1, {1});
  const uint32_t v1 = Article(prof, GRVoeu, 0, 1, {1});
  const uint32_t i2 = Article(prof, GRDisponibilite, 0, 1, {2});
  const uint32_t a1 = Article(autre, GRVoeu, 0, 1, {1});
  // Wishes before unavailabilities.
  EXPECT_EQ(t->NumerosArticlesDArticleNumero(prof), (Numeros{v1, i1, i2}));
  EXPECT_EQ(t->ListeDisponibilitesDeRessource(prof, TypeDomaine::Intervalle(1, 52)), (Numeros{v1, i1, i2}));
  EXPECT_EQ(t->ListeDisponibilitesDeRessource(prof, TypeDomaine{2}), (Numeros{i2}));
  // Ascending, each once, even for a resource given twice.
  EXPECT_EQ(t->ListeDisponibilitesDeRessources({autre, prof, autre, prof}, TypeDomaine::Intervalle(1, 52)),
            (Numeros{i1, v1, i2, a1}));
  const uint32_t sans = Ressource();
  EXPECT_EQ(t->ListeDisponibilitesDeRessources({sans}, TypeDomaine::Intervalle(1, 52)), Numeros{});
  // Filled beforehand, so that the empty results show the call clears them even when no article is
  // found.
  TypeDomaine u{5}, w{6};
  t->GetDomaineIndipoVoeuxRessources({sans}, 0, TypeDomaine::Intervalle(1, 52), u, w);
  EXPECT_TRUE(u.EstVide());
  EXPECT_TRUE(w.EstVide());
  t->GetDomaineIndipoVoeuxRessources({}, 0, TypeDomaine::Intervalle(1, 52), u, w);
  EXPECT_TRUE(u.EstVide());
  EXPECT_TRUE(w.EstVide());
  // The wish a1 still refers to this resource, which is enough to refuse its deletion.
  EXPECT_THROW(b->XiRessource()->DetruireCS(autre), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
