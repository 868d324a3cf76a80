/*
 * Exercises the family lookups, walks and client functions on a small base that the fixture owns
 * and each test fills through two helper methods. The functions receive that base explicitly, so
 * the working copy plays no part. Client functions are run against a fake service that logs its
 * calls, which lets the last test compare both the calls made and those that must not happen.
 */
#include "rules/SupFamille.h"

#include <gtest/gtest.h>

#include "app/runtime/ResultatTableau.h"
#include "model/services/ServiceZV_Famille.h"
#include "rules/testing/BaseReglesEssai.h"
#include "rules/testing/ServicesBaseEssai.h"

namespace {

using TestRegles::NouvelArticle;

// The family service of the tests: records its calls; an array deletion
// fails for odd numbers.
class TServiceFamilleEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceFamille> {
  ZV_INTERFACES(TObjetInterfacable, IServiceFamille)
 public:
  TServiceFamilleEssai() : TObjetInterfacable(true) {}
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    Appels.push_back(u"SupprimerTableau");
    EXPECT_EQ(AOption, OOT_ContinuerSiErreur);
    // Gives a predictable mix of success and failure: out of 2, 3 and 5, the numbers 3 and 5 are
    // reported as failed.
    return TestRegles::ResultatImpairsEnEchec(ATableau);
  }
  TRef<IResultat> SupprimerTableauRelationsFamille(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    Appels.push_back(u"SupprimerTableauRelationsFamille");
    // An empty reference stands for success: the client functions answer true to it in the tests
    // below.
    return {};
  }
  TRef<IResultat> ModifierNom(uint32_t, const Chaine& ANom) override {
    Appels.push_back(u"ModifierNom " + ANom);
    return {};
  }
  // One entry per call, in call order. The entry for ModifierNom includes the name, so the
  // argument is compared along with the call.
  std::vector<Chaine> Appels;
};

// GoogleTest builds a new fixture for each test, so articles and cursors never carry over from one
// to the next.
struct FamillesEtSousFamilles : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  // Points into e, so it must stay declared after it: members are initialised in declaration
  // order.
  TBaseXiZV* b = &e.B;
  uint32_t Famille(const Chaine& ANom, TypeGenresFamilles AGenres) {
    return NouvelArticle(*e.B.XiFamille(), e.E.Ident, [&](TypeFamille& f) {
      f.Nom = ANom;
      f.Genres = AGenres;
    });
  }
  uint32_t SousFamille(uint32_t AFamille, const Chaine& ANom) {
    return NouvelArticle(*e.B.XiSousFamille(), e.E.Ident, [&](TypeSousFamille& s) {
      s.NumeroFamille = AFamille;
      s.Nom = ANom;
    });
  }
};

TEST_F(FamillesEtSousFamilles, FamillesParGenreEtParNom) {
  // Pôles is created before CFA on purpose: creation order and name order then differ, and a
  // function using the wrong one fails.
  const uint32_t matieresEtSalles = Famille(u"Pôles", {GF_Matieres, GF_Salles});
  const uint32_t cfa = Famille(u"CFA", {GF_Matieres});
  const uint32_t eleves = Famille(u"Bourses", {GF_Eleves});
  EXPECT_EQ(NombreFamillesDuGenre(GF_Salles, b), 1u);
  EXPECT_EQ(NombreFamillesDuGenre(GF_Eleves, b), 1u);
  EXPECT_EQ(NombreFamillesDuGenre(GF_Matieres, b), 2u);
  // The leftover 99 shows that the list is replaced, not extended.
  TCardinalDynArray numeros{99};
  EXPECT_EQ(ListeFamillesDuGenre(GF_Matieres, numeros, b), 2u);
  EXPECT_EQ(numeros, (TCardinalDynArray{matieresEtSalles, cfa}));  // creation order
  ListeFamillesDuGenre(GF_Salles, numeros, b);
  EXPECT_EQ(numeros, TCardinalDynArray{matieresEtSalles});
  ListeFamillesDuGenre(GF_Eleves, numeros, b);
  EXPECT_EQ(numeros, TCardinalDynArray{eleves});  // not the family of subjects and rooms
  EXPECT_EQ(NumeroFamilleDeNomEtGenre(u"cfa", GF_Matieres, b), cfa);
  // CFA exists but is offered for subjects alone, so the name matches and the genre doesn't.
  EXPECT_EQ(NumeroFamilleDeNomEtGenre(u"cfa", GF_Salles, b), 0u);
  EXPECT_EQ(NumeroFamilleDeNomEtGenre(u"inconnue", GF_Matieres, b), 0u);
  EXPECT_TRUE(AccederFamilleDeNomEtGenre(u"BOURSES", GF_Eleves, b));
  EXPECT_EQ(e.B.XiFamille()->NumeroArticleCourant(), eleves);
  // Name order among the subjects' families: "CFA", then "Pôles".
  ASSERT_TRUE(e.B.XiFamille()->AccederParNumero(matieresEtSalles));
  EXPECT_EQ(RangFamilleCouranteDansGenre(GF_Matieres, b), 2u);
  // The current family is still Pôles, which isn't offered for pupils, hence rank 0.
  EXPECT_EQ(RangFamilleCouranteDansGenre(GF_Eleves, b), 0u);
  // Moves the cursor from Pôles to CFA, which the next check relies on.
  EXPECT_TRUE(EstFamilleDuGenreAuRang(1, GF_Matieres, b));
  EXPECT_EQ(e.B.XiFamille()->NumeroArticleCourant(), cfa);
  // Just two families are offered for subjects, so rank 3 can't be reached.
  EXPECT_FALSE(EstFamilleDuGenreAuRang(3, GF_Matieres, b));
  std::vector<uint32_t> vues;
  ParcourirFamillesDuGenre(
      GF_Matieres,
      [&] {
        vues.push_back(e.B.XiFamille()->NumeroArticleCourant());
        return false;
      },
      true, b);
  EXPECT_EQ(vues, (std::vector<uint32_t>{cfa, matieresEtSalles}));
}

TEST_F(FamillesEtSousFamilles, SousFamillesEtRelations) {
  const uint32_t f = Famille(u"CFA", {GF_Matieres});
  // T2 is created first, so that its rank of 2 further down can come from the name order alone.
  const uint32_t t2 = SousFamille(f, u"T2"), t1 = SousFamille(f, u"T1");
  EXPECT_EQ(NumeroSousFamilleDeNom(u"T1", 0, b), 0u);
  EXPECT_EQ(NumeroSousFamilleDeNom(u"T1", f, b), t1);
  EXPECT_EQ(NumeroSousFamilleDeNom(u"t1", f, b), 0u);  // exactly
  EXPECT_EQ(NombreSousFamillesDeFamille(f, b), 2u);
  EXPECT_EQ(NombreSousFamillesDeFamille(99, b), 0u);
  EXPECT_EQ(RangSousFamilleDansFamille(t2, b), 2u);
  EXPECT_EQ(RangSousFamilleDansFamille(t1, b), 1u);
  EXPECT_EQ(NumeroFamilleDeSousFamille(t2, b), f);
  const uint32_t matiere = e.E.Matiere(u"Maths");
  const uint32_t relation = NouvelArticle(*e.B.XiRelationFamille(), e.E.Ident, [&](TypeRelationFamille& r) {
    r.NumeroElement = matiere;
    r.GenreFamille = GF_Matieres;
    r.NumeroFamille = f;
    r.NumeroSousFamille = t1;
  });
  EXPECT_EQ(NumeroRelationFamille(t1, matiere, GF_Matieres, b), relation);
  // The relation belongs to the same family but sits in T1, so asking for T2 must give 0.
  EXPECT_EQ(NumeroRelationFamille(t2, matiere, GF_Matieres, b), 0u);
  uint32_t n = 0;
  ParcourirRelationsDeFamille(
      f,
      [&] {
        ++n;
        return false;
      },
      b);
  EXPECT_EQ(n, 1u);
}

TEST_F(FamillesEtSousFamilles, FonctionsClientes) {
  TRef<TServiceFamilleEssai> service(Creer<TServiceFamilleEssai>());
  TestRegles::TListeServicesEssai liste(e.B);
  // The fake has to be declared for the base before the client functions run, since they look up
  // the service there.
  liste.Declarer(IServiceFamille::IID, service->AsIInterface());
  // The 42 must survive the empty deletion, which leaves the failure list alone, and be replaced
  // by the first real failure.
  TCardinalDynArray echecs{42};
  EXPECT_TRUE(SupprimerFamilles({}, &echecs, b));
  EXPECT_TRUE(SupprimerRelationsFamille({}, b));
  EXPECT_TRUE(service->Appels.empty());
  EXPECT_EQ(echecs, TCardinalDynArray{42});
  EXPECT_FALSE(SupprimerFamilles({2, 3, 5}, &echecs, b));
  EXPECT_EQ(echecs, (TCardinalDynArray{3, 5}));
  EXPECT_TRUE(SupprimerFamilles({2, 4}, &echecs, b));
  EXPECT_TRUE(SupprimerRelationsFamille({1}, b));
  EXPECT_TRUE(ServiceFamilleModifierNom(1, u"Nouveau", b));
  // The fake doesn't override the creation, so the base class answers with a failure and nothing
  // is added to Appels.
  EXPECT_FALSE(CreerFamille({GF_Matieres}, u"Absente", b));  // not among the fake's operations
  // Four entries for four calls that reached the fake: the two empty deletions and the creation
  // leave no trace.
  EXPECT_EQ(service->Appels, (std::vector<Chaine>{u"SupprimerTableau", u"SupprimerTableau",
                                                  u"SupprimerTableauRelationsFamille", u"ModifierNom Nouveau"}));
}

}  // namespace
