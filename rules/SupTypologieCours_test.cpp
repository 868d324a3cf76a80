/*
 * Checks the client calls of the typologies against a recorder that takes the place of the real
 * service in the base's proxy list. A test sets the recorder's Reponse, makes a call, then
 * compares the returned bool, the logged text of the calls and the position of the typology table.
 * The fixture and the recorder work on the same base, so a typology made by either is seen by
 * both.
 */
#include "rules/SupTypologieCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/object/Possede.h"
#include "model/services/ServiceZV_TypologieCours.h"
#include "net/services/ServiceInvocable.h"
#include "rules/testing/BaseReglesEssai.h"
#include "rules/testing/ServicesBaseEssai.h"

namespace {

using TestRegles::Numeros;

// A result that is a cancellation without being an error.
class TAnnulationSansErreur : public TResultat {
 public:
  TAnnulationSansErreur() : TResultat(true) {}
  bool GetEstAnnulation() override { return true; }
};

// The position in this list is what the loop test prints and puts in names: Rien is 0, Exception
// is 3.
enum class TReponse { Rien, Erreur, AnnulationSansErreur, Exception };

// The typology service as a recorder: each call with its arguments; what
// it answers is set by the test. A creation makes the typology in the base.
class TServiceTypologieEnregistreur : public TObjetInterfacable,
                                      public TOperationsNonDisponibles<IServiceTypologieCours> {
  ZV_INTERFACES(TObjetInterfacable, IServiceTypologieCours)
 public:
  explicit TServiceTypologieEnregistreur(TBaseXiZV& ABase) : TObjetInterfacable(true), FBase(ABase) {}

  TRef<IResultat> Creer(const Chaine& ANom, uint32_t& ANumeroCree) override {
    Noter("Creer " + plat::ToUtf8(ANom));
    // The article is made only for the answers that count as a success. After Erreur or Exception
    // neither the table nor ANumeroCree has changed, which the positioning test relies on.
    if (Reponse == TReponse::Rien || Reponse == TReponse::AnnulationSansErreur)
      ANumeroCree = TestZV::NouvelArticle(*FBase.XiTypologieCours(), Ident, [&](TypeTypologieCours& t) { t.Nom = ANom; });
    return Repondre();
  }
  TRef<IResultat> ModifierDuree(uint32_t ANumero, int32_t ADuree) override {
    Noter("ModifierDuree " + std::to_string(ANumero) + " " + std::to_string(ADuree));
    return Repondre();
  }
  TRef<IResultat> ModifierCouleur(uint32_t ANumero, TColor ACouleur) override {
    Noter("ModifierCouleur " + std::to_string(ANumero) + " " + std::to_string(ACouleur));
    return Repondre();
  }
  TRef<IResultat> ModifierAppelObligatoire(uint32_t ANumero, TypeAppelObligTypologieCours AAppel) override {
    Noter("ModifierAppelObligatoire " + std::to_string(ANumero) + " " + std::to_string(static_cast<int>(AAppel)));
    return Repondre();
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    // The numbers are logged in the order received, so that a reordering on the way would show in
    // the text.
    std::string a = "SupprimerTableau";
    for (uint32_t n : ANumeros) a += " " + std::to_string(n);
    Noter(a + " option " + std::to_string(static_cast<int>(AOption)));
    return Repondre();
  }

  std::vector<std::string> Appels;
  TReponse Reponse = TReponse::Rien;
  uint32_t Ident = 900;

 private:
  void Noter(std::string AAppel) { Appels.push_back(std::move(AAppel)); }
  TRef<IResultat> Repondre() {
    switch (Reponse) {
      case TReponse::Erreur:
        // The leading :: is needed: inside this class a plain Creer names the service operation,
        // not the function that builds objects.
        return TRef<IResultat>(::Creer<TErreur>(Chaine(u"refusé")));
      case TReponse::AnnulationSansErreur:
        return TRef<IResultat>(::Creer<TAnnulationSansErreur>());
      case TReponse::Exception:
        throw Exception(u"lien perdu");
      case TReponse::Rien:
        break;
    }
    // An empty reference stands for "no result", which the calls take as a success.
    return {};
  }
  TBaseXiZV& FBase;
};

struct SupTypologieCours : ::testing::Test {
  TestRegles::TBaseReglesEssai E;
  TBaseXiZV& B = E.B;
  // Members are initialised in the order they are declared: the base first, then the recorder and
  // the list that both receive it.
  TRef<TServiceTypologieEnregistreur> Service{Creer<TServiceTypologieEnregistreur>(B)};
  TestRegles::TListeServicesEssai Services{B};

  // Without this entry the calls would answer false before reaching the recorder.
  SupTypologieCours() { Services.Declarer(IServiceTypologieCours::IID, Service->AsIInterface()); }

  uint32_t Typologie(const Chaine& ANom) {
    // Uses the recorder's Ident, as its Creer does, so that both sources of typologies share one
    // series of idents.
    return TestZV::NouvelArticle(*B.XiTypologieCours(), Service->Ident, [&](TypeTypologieCours& t) { t.Nom = ANom; });
  }
};

TEST_F(SupTypologieCours, AnArrayIsSentWholeInItsOrderAndAnEmptyOneInvokesNothing) {
  EXPECT_TRUE(ServiceTypologieCoursSupprimerTableau(*Numeros({}), &B));
  // Shows that the success above did not come from the service.
  EXPECT_TRUE(Service->Appels.empty());
  EXPECT_TRUE(ServiceTypologieCoursSupprimerTableau(*Numeros({4, 2, 9}), &B));
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"SupprimerTableau 4 2 9 option " +
                                                       std::to_string(static_cast<int>(OOT_ContinuerSiErreur))}));
}

TEST_F(SupTypologieCours, ACreationPositionsTheTableOnTheNewTypologyOrLeavesItWhereItWas) {
  const uint32_t avant = Typologie(u"Cours");
  ASSERT_TRUE(B.XiTypologieCours()->AccederParNumero(avant));
  // The failure is tried first, from a known position, so that an unwanted move would be seen.
  Service->Reponse = TReponse::Erreur;
  EXPECT_FALSE(ServiceTypologieCoursCreer(u"TP", &B));
  EXPECT_EQ(B.XiTypologieCours()->NumeroArticleCourant(), avant);
  Service->Reponse = TReponse::Rien;
  EXPECT_TRUE(ServiceTypologieCoursCreer(u"TP", &B));
  const uint32_t courant = B.XiTypologieCours()->NumeroArticleCourant();
  EXPECT_NE(courant, avant);
  TypeTypologieCours t{};
  B.XiTypologieCours()->Get(courant, t);
  EXPECT_EQ(t.Nom, u"TP");
  // Two entries prove that the refused creation did reach the service: its false came from the
  // error result, not from a failed search.
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"Creer TP", "Creer TP"}));
}

// Each call answers what its result says: nothing or a cancellation
// without error is a success, an error result or an exception a failure,
// and the exception never reaches the caller.
TEST_F(SupTypologieCours, EveryCallAnswersItsResultAndKeepsExceptionsIn) {
  const uint32_t t = Typologie(u"TD");
  ASSERT_TRUE(B.XiTypologieCours()->AccederParNumero(t));
  const struct {
    TReponse Reponse;
    bool Attendu;
  } cas[] = {{TReponse::Rien, true},
             {TReponse::AnnulationSansErreur, true},
             {TReponse::Erreur, false},
             {TReponse::Exception, false}};
  for (const auto& c : cas) {
    Service->Reponse = c.Reponse;
    // Printed when an expectation fails, to tell which answer was being tried.
    const int k = static_cast<int>(c.Reponse);
    EXPECT_EQ(ServiceTypologieCoursModifierDuree(t, 3, &B), c.Attendu) << k;
    EXPECT_EQ(ServiceTypologieCoursModifierCouleur(t, 0x00FF00, &B), c.Attendu) << k;
    EXPECT_EQ(ModifierCouleurTypologieCourante(0x0000FF, &B), c.Attendu) << k;
    EXPECT_EQ(ServiceTypologieCoursModifierAppelObligatoire(t, aotcOui, &B), c.Attendu) << k;
    EXPECT_EQ(ModifierAppelObligatoireTypologieCourante(aotcNon, &B), c.Attendu) << k;
    EXPECT_EQ(ServiceTypologieCoursSupprimerTableau(*Numeros({t}), &B), c.Attendu) << k;
    // The number gives each round its own name: the cancellation, 2 in the enum, creates "Option
    // 2".
    EXPECT_EQ(ServiceTypologieCoursCreer(u"Option " + plat::FromUtf8(std::to_string(k)), &B), c.Attendu) << k;
    // A successful creation has moved the table onto the new typology. Without this return to t,
    // the current-typology calls of the next round would act on another one.
    ASSERT_TRUE(B.XiTypologieCours()->AccederParNumero(t));
  }
}

TEST_F(SupTypologieCours, TheCurrentVariantsSendTheNumberTheTableStandsOnWhenCalled) {
  const uint32_t a = Typologie(u"A"), b = Typologie(u"B");
  // The table is put on b, then on a, so a call that kept an earlier number would log the wrong
  // one.
  ASSERT_TRUE(B.XiTypologieCours()->AccederParNumero(b));
  EXPECT_TRUE(ModifierCouleurTypologieCourante(255, &B));
  ASSERT_TRUE(B.XiTypologieCours()->AccederParNumero(a));
  EXPECT_TRUE(ModifierAppelObligatoireTypologieCourante(aotcNonRenseignee, &B));
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"ModifierCouleur " + std::to_string(b) + " 255",
                                                       "ModifierAppelObligatoire " + std::to_string(a) + " 0"}));
}

// Without the service in the base's list, or without a list, every call
// fails quietly.
TEST_F(SupTypologieCours, WithoutTheServiceEveryCallFails) {
  // The base receives the raw pointer only; it is replaced by null further down, before this local
  // goes out of scope.
  TPossede<TListeProxiesServicesInvocables> vide{Creer<TListeProxiesServicesInvocables>()};
  TSetupBaseXi::SetListeProxies(&B, vide.get());
  EXPECT_FALSE(ServiceTypologieCoursModifierDuree(1, 2, &B));
  EXPECT_FALSE(ServiceTypologieCoursCreer(u"TP", &B));
  TSetupBaseXi::SetListeProxies(&B, nullptr);
  EXPECT_FALSE(ServiceTypologieCoursModifierCouleur(1, 2, &B));
  // The recorder is still alive here, but no longer in the base's list, so nothing may have
  // reached it.
  EXPECT_TRUE(Service->Appels.empty());
}

}  // namespace
