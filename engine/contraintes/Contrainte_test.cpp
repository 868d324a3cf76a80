/*
 * Checks how TContrainteCousins walks declared cousinages and registers blockers by place, what
 * TContrainte does when nothing is overridden, and how constraint lists grow. Cadre supplies the
 * context, the resource and the cousinages. A test declares its cousinages first, then builds a
 * constraint and calls Appliquer before it reads Journal or GenantsParPlace.
 */
#include "engine/contraintes/Contrainte.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseMoteurEssai.h"
#include "engine/testing/ContraintesEssai.h"

namespace {

using enum TypeDependanceCousinage;
using TestZV::TContrainteCousinsEssai;

class TRessourceEvalueeEssai : public TRessourceEvaluee {
 public:
  TypeCategorieCousinage GetCategorie() const override { return TypeCategorieCousinage::cParSuperposition; }
  bool CouvertePar(const TRessourceCousine*) const override { return true; }
};

struct Cadre {
  // A 3-slot course on a 5 x 10 grid, evaluated on weeks 1-30.
  Cadre() : Contexte(CreerPossede<TContexteEval>(Base.Master(TypeDomaine::Intervalle(1, 30)), 1u, 3)) {}
  TCousinage* Cousin(uint32_t ANumero, TypeDependanceCousinage AKind, const TypeDomaine& ASemaines,
                     TypeCoordGrille ACoord = {1, 5}) {
    // The vector holds owning pointers, so the raw pointers given to Ressource and to the caller
    // stay valid when it grows.
    TPossede<TCousinage>& c = Cousins.emplace_back(CreerPossede<TCousinage>());
    c->NumeroCousin = ANumero;
    c->DomaineCousinage = ASemaines;
    c->CoordCousin = ACoord;
    c->DureeCousin = 2;
    c->RessourceEvaluee = Ressource.get();
    Ressource->DeclarerCousinage(c.get(), AKind);
    return c.get();
  }
  TPossede<TContrainteCousinsEssai> Contrainte(TypeDependancesCousinages AGerees, bool ASurDiagnostic = false) {
    return CreerPossede<TContrainteCousinsEssai>(Contexte.get(), Ressource.get(), AGerees, ASurDiagnostic);
  }
  // Declared before Contexte because the constructor builds Contexte from Base.Master(), and
  // members are initialised in declaration order.
  TestZV::TBaseMoteurEssai Base{5, 10};
  TPossede<TContexteEval> Contexte;
  TPossede<TRessourceEvalueeEssai> Ressource = CreerPossede<TRessourceEvalueeEssai>();
  std::vector<TPossede<TCousinage>> Cousins;
};

TEST(ContrainteCousins, KindsWalkedInEnumerationOrder) {
  Cadre f;
  // Declared in the reverse of the expected order, so the journal shows that the walk goes by
  // kind. Cousins 4 and 5 have no evaluated week and are still walked, unlike fixed cousin 7.
  f.Cousin(6, cNonPlace, {2});
  f.Cousin(5, cHorsDomaineSelf, {40});
  f.Cousin(4, cHorsDomaine, {});
  f.Cousin(3, cSynchroneSelf, {2});
  f.Cousin(2, cSynchrone, {2});
  f.Cousin(1, cFixe, {2});
  f.Cousin(7, cFixe, {40});  // outside the evaluated weeks: skipped
  auto tous = f.Contrainte({cFixe, cSynchrone, cSynchroneSelf, cHorsDomaine, cHorsDomaineSelf, cNonPlace});
  EXPECT_TRUE(tous->Appliquer());
  EXPECT_EQ(tous->Journal, (std::vector<std::string>{"fixe:1", "synchrone:2", "synchrone:3", "horsdomaine:4",
                                                     "horsdomaineself:5", "nonplace:6"}));
  auto fixe = f.Contrainte({cFixe});
  EXPECT_TRUE(fixe->Appliquer());
  EXPECT_EQ(fixe->Journal, std::vector<std::string>{"fixe:1"});
  auto parDefaut = CreerPossede<TContrainteCousinsEssai>(f.Contexte.get(), f.Ressource.get(),
                                                         TypeDependancesCousinages{cFixe, cSynchrone});
  // The qualified name calls the base version of DependancesGerees, bypassing virtual dispatch.
  EXPECT_EQ(parDefaut->TContrainteCousins::DependancesGerees(), (TypeDependancesCousinages{cFixe, cSynchrone}));
}

TEST(ContrainteCousins, DirectBlockersAreNotRegisteredTwice) {
  struct Cas {
    bool SurDiagnostic;
    TypeDomaine Attendu;
  };
  // Cousin 9 holds weeks 1-20 and is already a direct blocker at {1, 4} on weeks 1-10. At that
  // place 11-20 is left to register, or the full 1-20 when ASurDiagnostic is set.
  for (const Cas& c : {Cas{false, TypeDomaine::Intervalle(11, 20)}, Cas{true, TypeDomaine::Intervalle(1, 20)}}) {
    Cadre f;
    TCousinage* cousin = f.Cousin(9, cFixe, TypeDomaine::Intervalle(1, 20), {1, 5});
    f.Contexte->AjouterGenantDirect({1, 4}, 9, TypeDomaine::Intervalle(1, 10));
    auto k = f.Contrainte({cFixe}, c.SurDiagnostic);
    ASSERT_TRUE(k->Appliquer());
    // Start places 3 to 6 of day 1 overlap the cousin's slots 5-6.
    for (TypeHoraire h = 3; h <= 6; ++h) {
      TInfoPlace* i = k->GenantsParPlace()->GetInfo({1, h});
      ASSERT_NE(i, nullptr) << h;
      EXPECT_EQ(i->Reference, reinterpret_cast<intptr_t>(cousin));
      EXPECT_EQ(i->Domaine, h == 4 ? c.Attendu : TypeDomaine::Intervalle(1, 20)) << h;
    }
    // A 3-slot place starting at 2 covers 2-4 and one starting at 7 begins after slot 6, so
    // neither touches the cousin.
    EXPECT_EQ(k->GenantsParPlace()->GetInfo({1, 2}), nullptr);
    EXPECT_EQ(k->GenantsParPlace()->GetInfo({1, 7}), nullptr);
    EXPECT_TRUE(k->CousinDansGrilleEval(cousin));
    cousin->CoordCousin = CoordNulle();
    EXPECT_FALSE(k->CousinDansGrilleEval(cousin));
  }
}

TEST(ContrainteCousins, AbstractOperationsNameTheClass) {
  Cadre f;
  class TSansRien : public TContrainte {
   public:
    using TContrainte::TContrainte;
  };
  TPossede<TSansRien> c = CreerPossede<TSansRien>(f.Contexte.get());
  EXPECT_THROW(c->Appliquer(), EOperationAbstraite);
  EXPECT_EQ(c->GetEvaluateurDomaine(), nullptr);
  EXPECT_EQ(c->GetCategories(), TypeCategoriesContraintes{});
}

TEST(ContrainteCousins, ListGrowsByTen) {
  TypeListeContraintes l;
  int n = 0;
  // The eleventh addition no longer fits in the first ten slots, so the size becomes 20 while n
  // counts the used ones. A null entry counts too.
  for (int i = 0; i < 11; ++i) AjouterContrainteALaListe(nullptr, l, n);
  EXPECT_EQ(n, 11);
  EXPECT_EQ(l.size(), 20u);
}

}  // namespace
