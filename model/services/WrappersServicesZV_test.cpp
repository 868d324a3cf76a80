/*
 * Checks the functions that turn a service call into a plain true or false. The fixture hangs a
 * list of proxies on a test base, with a recording fake behind each declared GUID. A wrapper given
 * that base reaches the fake, which notes the call, then answers with nothing, an error, a result
 * that is no error, or an exception. The tests read the value returned, the recorded calls and
 * where the base's tables stand, since a successful creation can move a table to the new article.
 */
#include "model/services/WrappersServicesZV.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <stdexcept>

#include "foundation/containers/CustomArray.h"
#include "foundation/object/Resultat.h"
#include "model/services/ServiceZV_Eleve.h"
#include "model/services/ServiceZV_Lieu.h"
#include "model/services/ServiceZV_Partition.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/testing/BaseProduitEssai.h"
#include "net/services/ServiceInvocable.h"

namespace {

// How a fake answers its next call.
enum class TypeReponse { Rien, Erreur, NonErreur, Levee };

TRef<IResultat> Repondre(TypeReponse AReponse) {
  switch (AReponse) {
    case TypeReponse::Rien:
      return nullptr;
    case TypeReponse::Erreur:
      return TRef<IResultat>(Creer<TErreur>(u"refusé"));
    case TypeReponse::NonErreur:
      return TRef<IResultat>(Creer<TResultat>());
    case TypeReponse::Levee:
      throw EResultat(u"levé");
  }
  return nullptr;
}

// The fakes of the tests: each records its calls, answers as told and,
// creating, makes its article in the base (or gives a number the base does
// not hold).
struct TAppels {
  std::vector<Chaine> Appels;
  TypeReponse Reponse = TypeReponse::Rien;
  bool CreerDansLaBase = true;
  TRef<IResultat> Noter(const Chaine& AAppel) {
    // Noted before answering: with Levee the next line throws, and the call must still be in the
    // list for tests that read Appels after a failure.
    Appels.push_back(AAppel);
    return Repondre(Reponse);
  }
};

Chaine Nombre(uint32_t N) { return Chaine(plat::FromUtf8(std::to_string(N))); }

class TServiceEleveEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceEleve>, public TAppels {
  ZV_INTERFACES(TObjetInterfacable, IServiceEleve)
 public:
  explicit TServiceEleveEssai(TestZV::TBaseProduitEssai& AEssai) : TObjetInterfacable(true), FEssai(AEssai) {}
  TRef<IResultat> Creer(const Chaine& ANom, const Chaine&, TDateTime, bool, uint32_t& ANumeroCree) override {
    // Each student of its own name: the table keeps names apart.
    ANumeroCree = CreerDansLaBase ? FEssai.Eleve(ANom + Nombre(++FCrees)) : 999;
    return Noter(u"Creer " + ANom);
  }
  TRef<IResultat> ModifierNom(uint32_t ANumeroEleve, const Chaine& ANom) override {
    return Noter(u"ModifierNom " + Nombre(ANumeroEleve) + u" " + ANom);
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    // The option is not part of the recorded text, so it is checked here: a wrapper passing
    // another one fails the calling test.
    EXPECT_EQ(AOption, OOT_ContinuerSiErreur);
    return Noter(u"SupprimerTableau " + Nombre(static_cast<uint32_t>(ATableau.size())));
  }

 private:
  TestZV::TBaseProduitEssai& FEssai;
  uint32_t FCrees = 0;
};

class TServiceRessourceEssai : public TObjetInterfacable,
                               public TOperationsNonDisponibles<IServiceRessource>,
                               public TAppels {
  ZV_INTERFACES(TObjetInterfacable, IServiceRessource)
 public:
  explicit TServiceRessourceEssai(TBaseXiZV& ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TRef<IResultat> EnleverProtectionsAuTableau(const TCardinalDynArray&, const TCardinalDynArray&,
                                              const TCardinalDynArray&, TypeOptionOperationTableau AOption) override {
    EXPECT_EQ(AOption, OOT_ContinuerSiErreur);
    return Noter(u"EnleverProtectionsAuTableau");
  }
  TRef<IResultat> CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree,
                                          bool) override {
    TypeRelationRessources r{};
    FBase.XiRelationRessources()->InitialiserArticle(r);
    // Appels grows only in Noter below, so the first relation gets 7000 and the second 7001, both
    // clear of the 1 a test uses itself.
    r.Ident = 7000 + static_cast<uint32_t>(Appels.size());
    r.NumeroRessource1 = ANumeroRessource1;
    r.NumeroRessource2 = ANumeroRessource2;
    ANumeroCree = FBase.XiRelationRessources()->CreerCS(r);
    return Noter(u"CreerRelationRessources");
  }

 private:
  TBaseXiZV& FBase;
};

class TServiceLieuEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceLieu>, public TAppels {
  ZV_INTERFACES(TObjetInterfacable, IServiceLieu)
 public:
  explicit TServiceLieuEssai(TBaseXiZV& ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) override {
    ANumeroCree = FBase.XiLieu()->CreerCS(TypeLieu{8000, ANumeroPays, ALibelle});
    return Noter(u"Creer " + ALibelle + u" pays " + Nombre(ANumeroPays));
  }

 private:
  TBaseXiZV& FBase;
};

class TProxyLocal : public TProxyServiceInvocable {
 public:
  void InvoquerLocalement(int32_t, const TRef<IInterface>&, TMemoryStream*) override {}
};

// A product base with its own list of proxies over the fakes; the partition
// service is not registered.
struct WrappersServices : ::testing::Test {
  // Declared first: the fakes keep references to it or to its base, and members are destroyed in
  // reverse order, so it outlives them.
  TestZV::TBaseProduitEssai e;
  TBaseXiZV* b = e.B.get();
  TRef<TServiceEleveEssai> eleves{Creer<TServiceEleveEssai>(e)};
  TRef<TServiceRessourceEssai> ressources{Creer<TServiceRessourceEssai>(*b)};
  TRef<TServiceLieuEssai> lieux{Creer<TServiceLieuEssai>(*b)};
  TPossede<TListeProxiesServicesInvocables> liste{Creer<TListeProxiesServicesInvocables>()};

  void SetUp() override {
    Declarer(IServiceEleve::IID, eleves->AsIInterface());
    Declarer(IServiceRessource::IID, ressources->AsIInterface());
    Declarer(IServiceLieu::IID, lieux->AsIInterface());
    // The base gets a bare pointer while the fixture keeps the list. TearDown therefore detaches
    // it: liste is destroyed before e, and the base would otherwise point at a freed list.
    TSetupBaseXi::SetListeProxies(b, liste.get());
  }
  void TearDown() override { TSetupBaseXi::SetListeProxies(b, nullptr); }
  void Declarer(const TGUID& AGuid, IInterface* AService) {
    TRef<IProxyServiceInvocable> proxy(Creer<TProxyLocal>());
    proxy->SetServiceImpl(TRef<IInterface>(AService));
    liste->DefinirProxy(AGuid, proxy);
  }
};

// The partition service is not registered, so true for its empty array shows that emptiness is
// settled before the service is needed. Removing protections has no such shortcut: three empty
// arrays still make one call.
TEST_F(WrappersServices, AnEmptyArrayGivesTrueWithoutACallButTheProtectionsAreAlwaysRemoved) {
  EXPECT_TRUE(ServiceEleveSupprimerTableau({}, b));
  EXPECT_TRUE(eleves->Appels.empty());
  // An empty array of numbers, even for a service the list does not hold.
  TPossede<TArrayOfNumero> partitions(CreerPossede<TArrayOfNumero>(true, false));
  EXPECT_TRUE(ServicePartitionSupprimerTableau(*partitions, b));
  EXPECT_TRUE(ServiceRessourceEnleverProtectionsAuTableau({}, {}, {}, b));
  EXPECT_EQ(ressources->Appels, std::vector<Chaine>{u"EnleverProtectionsAuTableau"});
  EXPECT_TRUE(ServiceEleveSupprimerTableau({4, 5}, b));
  EXPECT_EQ(eleves->Appels, std::vector<Chaine>{u"SupprimerTableau 2"});
}

TEST_F(WrappersServices, OnlyNoResultOrAResultThatIsNoErrorGivesTrue) {
  const uint32_t eleve = e.Eleve(u"Durand");
  const struct {
    TypeReponse Reponse;
    bool Attendu;
  } cas[] = {{TypeReponse::Rien, true},
             {TypeReponse::NonErreur, true},
             {TypeReponse::Erreur, false},
             {TypeReponse::Levee, false}};
  for (const auto& c : cas) {
    eleves->Reponse = c.Reponse;
    eleves->Appels.clear();
    EXPECT_EQ(ServiceEleveModifierNom(eleve, u"Martin", b), c.Attendu) << static_cast<int>(c.Reponse);
    EXPECT_EQ(eleves->Appels, std::vector<Chaine>{u"ModifierNom " + Nombre(eleve) + u" Martin"});
    // A creation answered so does not move the table either way it fails.
    ASSERT_TRUE(b->XiEleve()->AccederParNumero(eleve));
    EXPECT_EQ(ServiceEleveCreer(u"Petit", u"Léa", TDateTime(39521.0), false, b), c.Attendu);
    if (!c.Attendu) {
      // The fake has made the student even here and filled in its number, so staying on Durand
      // shows that a failed answer keeps the wrapper from moving the table.
      EXPECT_EQ(b->XiEleve()->NumeroArticleCourant(), eleve);
    }
  }
}

// Three ways of not reaching a service: no proxy for the GUID, a proxy whose service lacks the
// interface, and no list at all. The student fake must see no call.
TEST_F(WrappersServices, AServiceTheListLacksABaseWithoutListAndAMissingBaseGiveFalse) {
  TPossede<TArrayOfNumero> partitions(CreerPossede<TArrayOfNumero>(true, false));
  partitions->SetItems(std::vector<uint32_t>{1});
  EXPECT_FALSE(ServicePartitionSupprimerTableau(*partitions, b));
  EXPECT_FALSE(ServicePartitionModifierNom(1, u"Groupes", b));
  // Registered under the GUID but without the interface: the cast fails.
  Declarer(IServicePartition::IID, eleves->AsIInterface());
  EXPECT_FALSE(ServicePartitionModifierNom(1, u"Groupes", b));
  TSetupBaseXi::SetListeProxies(b, nullptr);
  EXPECT_FALSE(ServiceEleveModifierNom(1, u"Martin", b));
  EXPECT_TRUE(eleves->Appels.empty());
}

// The wrapper takes no country and passes 0. Rennes is made current first so that the move to
// Brest can be seen.
TEST_F(WrappersServices, APlaceIsCreatedWithoutCountryAndMadeCurrent) {
  const uint32_t autre = b->XiLieu()->CreerCS(TypeLieu{1, 0, u"Rennes"});
  ASSERT_TRUE(b->XiLieu()->AccederParNumero(autre));
  EXPECT_TRUE(ServiceLieuCreer(u"Brest", b));
  EXPECT_EQ(lieux->Appels, std::vector<Chaine>{u"Creer Brest pays 0"});
  EXPECT_NE(b->XiLieu()->NumeroArticleCourant(), autre);
  EXPECT_EQ(b->XiLieu()->ArticleCourant.Libelle, u"Brest");
}

// The service answers without error but gives 999, which the base does not hold, so there is no
// student to make current and the wrapper returns false. The second call finds its article and
// ends on Petit1.
TEST_F(WrappersServices, ASuccessWhoseArticleIsNotInTheCopyGivesFalse) {
  const uint32_t eleve = e.Eleve(u"Durand");
  ASSERT_TRUE(b->XiEleve()->AccederParNumero(eleve));
  eleves->CreerDansLaBase = false;
  EXPECT_FALSE(ServiceEleveCreer(u"Petit", u"Léa", TDateTime(39521.0), false, b));
  EXPECT_EQ(eleves->Appels, std::vector<Chaine>{u"Creer Petit"});
  eleves->CreerDansLaBase = true;
  EXPECT_TRUE(ServiceEleveCreer(u"Petit", u"Léa", TDateTime(39521.0), false, b));
  EXPECT_EQ(b->XiEleve()->ArticleCourant.Nom, u"Petit1");
}

// No result counts as success here but does not move the table, whereas creating a student or a
// place moves it on the same answer. The count of 2 shows that the fake did make the relation: it
// is the wrapper that stays put.
TEST_F(WrappersServices, ARelationAnsweredWithoutResultLeavesTheRelationTableWhereItWas) {
  const uint32_t r1 = e.Ressource(TypeGenreRessource::Classe, u"A"), r2 = e.Ressource(TypeGenreRessource::Classe, u"B"),
                 r3 = e.Ressource(TypeGenreRessource::Classe, u"C");
  TypeRelationRessources r{};
  b->XiRelationRessources()->InitialiserArticle(r);
  r.Ident = 1;
  r.NumeroRessource1 = r1;
  r.NumeroRessource2 = r2;
  const uint32_t avant = b->XiRelationRessources()->CreerCS(r);
  ASSERT_TRUE(b->XiRelationRessources()->AccederParNumero(avant));
  EXPECT_TRUE(ServiceRessourceCreerRelationRessources(r1, r3, false, b));
  EXPECT_EQ(b->XiRelationRessources()->NumeroArticleCourant(), avant);
  EXPECT_EQ(b->XiRelationRessources()->NombreArticles(), 2u);
  // A result that is no error: the new relation made current.
  ressources->Reponse = TypeReponse::NonErreur;
  EXPECT_TRUE(ServiceRessourceCreerRelationRessources(r2, r3, false, b));
  EXPECT_NE(b->XiRelationRessources()->NumeroArticleCourant(), avant);
}

// With two students and the second made current, the number recorded must be Bernard's; taking the
// first of the table would fail.
TEST_F(WrappersServices, ACurrentArticleRoutinePassesTheCurrentStudent) {
  e.Eleve(u"Durand");
  const uint32_t eleve = e.Eleve(u"Bernard");
  ASSERT_TRUE(b->XiEleve()->AccederParNumero(eleve));
  EXPECT_TRUE(ModifierNomEleveCourant(u"Martin", b));
  EXPECT_EQ(eleves->Appels, std::vector<Chaine>{u"ModifierNom " + Nombre(eleve) + u" Martin"});
}

// The owner of the base is told around a creating call: the web service
// has the changes it holds played when the answer arrives.
struct TReceveurEssai : TReceveurReponsesWrappersZV {
  std::vector<std::string> Evenements;
  void DebutAppelCreation() override { Evenements.push_back("debut"); }
  void FinAppelCreation() override { Evenements.push_back("fin"); }
};

// A modification sends no notice. A creation sends one before and one after, the second even when
// the service throws, so the failing creation takes the list from two entries to four.
TEST_F(WrappersServices, TheBasesReceiverBracketsEveryCreatingCallEvenWhenItFails) {
  TReceveurEssai receveur;
  b->RegisterObject<TReceveurReponsesWrappersZV>(&receveur);
  const uint32_t eleve = e.Eleve(u"Durand");
  EXPECT_TRUE(ServiceEleveModifierNom(eleve, u"Martin", b));
  EXPECT_TRUE(receveur.Evenements.empty());
  EXPECT_TRUE(ServiceEleveCreer(u"Petit", u"Léa", TDateTime(39521.0), false, b));
  EXPECT_EQ(receveur.Evenements, (std::vector<std::string>{"debut", "fin"}));
  eleves->Reponse = TypeReponse::Levee;
  EXPECT_FALSE(ServiceEleveCreer(u"Petit", u"Léa", TDateTime(39521.0), false, b));
  EXPECT_EQ(receveur.Evenements, (std::vector<std::string>{"debut", "fin", "debut", "fin"}));
  // The base holds a bare pointer to a local and outlives this function, so the pointer is
  // withdrawn before returning. The checks above are EXPECT: a failed ASSERT would return early
  // and skip this line.
  b->RegisterObject<TReceveurReponsesWrappersZV>(nullptr);
}

}  // namespace
