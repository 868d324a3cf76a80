/*
 * Tests the relation service beside a resource service that notes each headcount refresh in a
 * journal. The fixture creates this recorder on the test's proxy list before it obtains the
 * service under test. The journal then shows which resources were refreshed and in what order.
 */
#include "services/ImplServiceZV_RelationRessources.h"

#include <gtest/gtest.h>

#include "model/services/ServiceZV_Ressource.h"
#include "platform/text/Numbers.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

using G = TypeGenreRessource;

// The resource service as the deletion sees it: each refreshed headcount
// noted.
struct TRessourcesNoteur : EssaiServicesZV::TNoteurService<IServiceRessource> {
  using TNoteurService::TNoteurService;
  TRef<IResultat> MettreAJourEffectifCalcule(uint32_t ANumero) override {
    Noter(plat::UIntToStr(ANumero));
    return nullptr;
  }
};

struct RelationsRessources : ::testing::Test {
  RelationsRessources() {
    ::Creer<TRessourcesNoteur>(S.Liste.get(), journal);
    s = S.Service<TServiceRelationRessources>();
  }
  TypeRelationRessources Lu(uint32_t ANumero) {
    TypeRelationRessources r{};
    S.Base()->XiRelationRessources()->Get(ANumero, r);
    return r;
  }
  // Writes straight to the table, since the service's Creer can only join a resource to itself.
  // The genres are filled in as well as the numbers because Supprimer decides on the genres held
  // in the relation, not on the resources.
  uint32_t Relation(uint32_t A1, uint32_t A2) {
    return TestZV::NouvelArticle(*S.Base()->XiRelationRessources(), S.P.Ident, [&](TypeRelationRessources& r) {
      // Each tuple carries pointers to the fields of one end, so a single loop body fills both.
      for (auto [numero, genre, bout] : {std::tuple{A1, &r.GenreRessource1, &r.NumeroRessource1},
                                         std::tuple{A2, &r.GenreRessource2, &r.NumeroRessource2}}) {
        *genre = S.Base()->XiRessource()->GenreRessourceNumero(numero);
        *bout = numero;
      }
    });
  }
  // The recorder is handed this vector, so it is declared before S and destroyed after it.
  std::vector<Chaine> journal;
  EssaiServicesZV::TServicesEssai S;
  TServiceRelationRessources* s = nullptr;
};

TEST_F(RelationsRessources, TheRelationOfAResourceWithItselfIsShownOnItsOwnLineUnlessATDGroupOrAnOption) {
  const struct {
    G Genre;
    bool EstExtrait;
  } cas[] = {{G::Classe, true}, {G::TD, false}, {G::Option, false}, {G::Groupe, true}};
  for (const auto& c : cas) {
    const uint32_t r = S.P.Ressource(c.Genre, u"Nom", u"CODE");
    uint32_t n = 0;
    EXPECT_EQ(s->Creer(r, n, true), nullptr);
    const TypeRelationRessources x = Lu(n);
    EXPECT_EQ(x.EstExtrait, c.EstExtrait) << static_cast<int>(c.Genre);
    EXPECT_TRUE(x.Obligatoire);
    EXPECT_TRUE(x.EstVisualisable);
    EXPECT_EQ(x.NumeroRessource1, r);
    EXPECT_EQ(x.NumeroRessource2, r);
    // Both ends are filled from one resource, so each copied field is checked at one end: genre
    // and name at the second, code at the first.
    EXPECT_EQ(x.GenreRessource2, c.Genre);
    EXPECT_EQ(x.CodeRessource1, u"CODE");
    EXPECT_EQ(x.NomRessource2, u"Nom");
  }
  uint32_t n = 0;
  EXPECT_THROW(s->Creer(9999, n, false), EExceptionArticleInexistant);
}

TEST_F(RelationsRessources, ADeletionRefreshesTheHeadcountOfEachEndThatHasOne) {
  const uint32_t classe = S.P.Ressource(G::Classe), td = S.P.Ressource(G::TD);
  const uint32_t salle1 = S.P.Ressource(G::Salle), salle2 = S.P.Ressource(G::Salle);
  const uint32_t prof = S.P.Ressource(G::Professeur), groupe = S.P.Ressource(G::Groupe);
  const uint32_t salles = Relation(salle1, salle2);
  EXPECT_EQ(s->Supprimer(salles), nullptr);
  EXPECT_FALSE(S.Base()->XiRelationRessources()->Existe(salles));
  // Neither room has a computed headcount, so the deletion notes nothing.
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(s->SupprimerTableau({Relation(classe, td), Relation(groupe, prof)}, OOT_AnnulerSiErreur), nullptr);
  // Four ends give three entries, as the teacher has no computed headcount. The order is that of
  // the array, with the first end of a relation before its second.
  EXPECT_EQ(journal, (std::vector<Chaine>{plat::UIntToStr(classe), plat::UIntToStr(td), plat::UIntToStr(groupe)}));
  EXPECT_EQ(S.Base()->XiRelationRessources()->NombreArticles(), 0u);
}

}  // namespace
