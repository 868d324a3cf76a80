/*
 * Checks the sub-family client calls against a recorder declared in the proxy list of a test base.
 * The fixture builds the base, then the recorder on that base, then declares the recorder, and its
 * tests compare the answers, the logged calls and the output array. The last test uses a base
 * where no service was declared, so its failures come from the search for the service and not from
 * an operation.
 */
#include "rules/SupSousFamille.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/object/Possede.h"
#include "model/services/ServiceZV_SousFamille.h"
#include "net/services/ServiceInvocable.h"
#include "rules/testing/BaseReglesEssai.h"
#include "rules/testing/ServicesBaseEssai.h"

namespace {

using TestRegles::Numeros;

// The sub-family service as a recorder: each call with its arguments. A
// creation makes the sub-family in the base; an array deletion fails the
// odd numbers; with Erreur set every call answers an error.
class TServiceSousFamilleEnregistreur : public TObjetInterfacable,
                                        public TOperationsNonDisponibles<IServiceSousFamille> {
  ZV_INTERFACES(TObjetInterfacable, IServiceSousFamille)
 public:
  explicit TServiceSousFamilleEnregistreur(TBaseXiZV& ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // The call is logged before the refusal is decided, so a refused creation still shows in Appels.
  // A refusal leaves the base and ANumeroCree as they were.
  TRef<IResultat> Creer(const Chaine& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) override {
    Appels.push_back("Creer " + plat::ToUtf8(ANom) + " " + std::to_string(ANumeroFamille));
    if (Erreur) return Refus();
    ANumeroCree = TestZV::NouvelArticle(*FBase.XiSousFamille(), Ident, [&](TypeSousFamille& s) {
      s.NumeroFamille = ANumeroFamille;
      s.Nom = ANom;
    });
    return {};
  }
  TRef<IResultat> ModifierNom(uint32_t ANumero, const Chaine& ANom) override {
    Appels.push_back("ModifierNom " + std::to_string(ANumero) + " " + plat::ToUtf8(ANom));
    return Erreur ? Refus() : TRef<IResultat>();
  }
  // The option is logged as an integer next to the numbers, so a caller that passes another
  // option, or splits the array into several calls, fails the comparison.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    std::string a = "SupprimerTableau";
    for (uint32_t n : ANumeros) a += " " + std::to_string(n);
    Appels.push_back(a + " option " + std::to_string(static_cast<int>(AOption)));
    return TestRegles::ResultatImpairsEnEchec(ANumeros);
  }

  std::vector<std::string> Appels;
  bool Erreur = false;
  uint32_t Ident = 700;

 private:
  // The leading :: is needed: inside the class the name Creer finds the member function above and
  // hides the free template.
  static TRef<IResultat> Refus() { return TRef<IResultat>(::Creer<TErreur>(Chaine(u"refusé"))); }
  TBaseXiZV& FBase;
};

struct SousFamilles : ::testing::Test {
  // The order of the fields matters: B refers into E, and the initializers after it use B.
  TestRegles::TBaseReglesEssai E;
  TBaseXiZV& B = E.B;
  TRef<TServiceSousFamilleEnregistreur> Service{Creer<TServiceSousFamilleEnregistreur>(B)};
  TestRegles::TListeServicesEssai Services{B};
  uint32_t Famille = TestZV::NouvelArticle(*B.XiFamille(), E.E.Ident, [](TypeFamille& f) { f.Nom = u"CFA"; });

  SousFamilles() { Services.Declarer(IServiceSousFamille::IID, Service->AsIInterface()); }
};

TEST_F(SousFamilles, AnEmptyArrayIsTrueWithoutACall) {
  // The 42 is a marker: it must still be there after a call that had nothing to delete.
  TPossede<TArrayOfNumero> nonSupprimes = Numeros({42});
  EXPECT_TRUE(SupprimerTableauSousFamilles(*Numeros({}), *nonSupprimes, &B));
  EXPECT_TRUE(Service->Appels.empty());
  EXPECT_EQ(nonSupprimes->GetItems(), (std::vector<uint32_t>{42}));
}

TEST_F(SousFamilles, TheNumbersNotDeletedAreHandedBack) {
  TPossede<TArrayOfNumero> nonSupprimes = Numeros({42});
  // The whole array goes out in one call, in the order given. The recorder fails 3 and 5, which
  // replace the 42 instead of being added after it.
  EXPECT_FALSE(SupprimerTableauSousFamilles(*Numeros({4, 3, 6, 5}), *nonSupprimes, &B));
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"SupprimerTableau 4 3 6 5 option 1"}));
  EXPECT_EQ(nonSupprimes->GetItems(), (std::vector<uint32_t>{3, 5}));
  Service->Appels.clear();
  // With even numbers only, the deletion succeeds and the array keeps the 3 and 5 of the failure
  // before.
  EXPECT_TRUE(SupprimerTableauSousFamilles(*Numeros({2, 4}), *nonSupprimes, &B));
  EXPECT_EQ(nonSupprimes->GetItems(), (std::vector<uint32_t>{3, 5}));
}

TEST_F(SousFamilles, ACreationPositionsTheTableOnTheNewSubFamily) {
  ASSERT_TRUE(CreerSousFamille(u"T1", Famille, &B));
  TXiSousFamille& table = *B.XiSousFamille();
  ASSERT_NE(table.NumeroArticleCourant(), 0u);
  EXPECT_EQ(table.ArticleCourant.Nom.EnChaine(), u"T1");
  const uint32_t t1 = table.NumeroArticleCourant();
  // This passes no number: the log below must show t1, which proves that the creation left the
  // table on the new article.
  EXPECT_TRUE(ModifierNomSousFamilleCourante(u"T2", &B));
  Service->Erreur = true;
  EXPECT_FALSE(CreerSousFamille(u"A1", Famille, &B));
  // A refused creation must not move the table, so it still stands on T1's article.
  EXPECT_EQ(table.NumeroArticleCourant(), t1);
  EXPECT_FALSE(ModifierNomSousFamille(t1, u"T3", &B));
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"Creer T1 " + std::to_string(Famille),
                                                       "ModifierNom " + std::to_string(t1) + " T2",
                                                       "Creer A1 " + std::to_string(Famille),
                                                       "ModifierNom " + std::to_string(t1) + " T3"}));
}

TEST(SousFamillesSansService, EveryCallFails) {
  TestRegles::TBaseReglesEssai e;
  TPossede<TArrayOfNumero> nonSupprimes = Numeros({});
  EXPECT_FALSE(CreerSousFamille(u"T1", 1, &e.B));
  EXPECT_FALSE(ModifierNomSousFamille(1, u"T1", &e.B));
  EXPECT_FALSE(SupprimerTableauSousFamilles(*Numeros({1}), *nonSupprimes, &e.B));
  EXPECT_EQ(nonSupprimes->GetItems(), std::vector<uint32_t>{});
}

}  // namespace
