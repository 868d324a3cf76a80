/*
 * Checks the parameter blocks from the helpers up to the events. The first tests cover the growing
 * array and the typed constructors. The next two run a test block without persistence, then with a
 * spy that records the transaction checks and the changes it receives. The last one subscribes two
 * listeners at different depths of the event path and compares what reaches them.
 */
#include "data/base/ParametresBase.h"

#include <gtest/gtest.h>

#include "data/testing/BaseTest.h"
#include "data/testing/PersistanceEspion.h"

namespace {

using namespace TestXi;

TEST(ParametresBase, AddParametreGranditParDix) {
  TTableauParametres t;
  int32_t n = 0;
  TParametresBase::AddParametre(t, TParametresBase::MakeCardinal(1), n);
  EXPECT_EQ(t.size(), 10u);
  EXPECT_EQ(n, 1);
  // Fills slots 1 to 9: the array is then exactly full and must still have 10 slots.
  for (uint32_t i = 2; i <= 10; ++i) TParametresBase::AddParametre(t, TParametresBase::MakeCardinal(i), n);
  EXPECT_EQ(t.size(), 10u);
  // The eleventh parameter goes to index 10, equal to the size, which triggers the growth to 20.
  TParametresBase::AddParametre(t, TParametresBase::MakeChaine(u"onze", u"Nom"), n);
  EXPECT_EQ(t.size(), 20u);
  EXPECT_EQ(n, 11);
  EXPECT_EQ(static_cast<TParametreCardinal*>(t[9])->GetValeur(), 10u);
  EXPECT_EQ(static_cast<TParametreString*>(t[10])->GetValeur(), u"onze");
  EXPECT_EQ(t[10]->Nom(), u"Nom");
  EXPECT_EQ(t[11], nullptr);
  // The array does not own its parameters, so the test frees them. Slots 11 to 19 are null and go
  // through the same call.
  for (TCustomParametre* p : t) Liberer(p);
}

TEST(ParametresBase, ConstructeursDeValeurs) {
  TTableauParametres t{TParametresBase::MakeBoolean(true, u"b"),  TParametresBase::MakeInteger(-3, u"i"),
                       TParametresBase::MakeReel(1.5, u"r"),      TParametresBase::MakeDateTime(TDateTime(2.0), u"d"),
                       TParametresBase::MakeInt64(1LL << 40, u"l"), TParametresBase::MakeDomaine(TypeDomaine{}, u"w")};
  const char16_t* classes[] = {u"TParametreBooleen", u"TParametreInteger",  u"TParametreReal",
                               u"TParametreDateTime", u"TParametreInt64", u"TParametreDomaine"};
  for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i]->ClassName(), classes[i]);
  EXPECT_EQ(static_cast<TParametreInteger*>(t[1])->GetValeur(), -3);
  // This value does not fit in 32 bits, so a truncation on the way would show.
  EXPECT_EQ(static_cast<TParametreInt64*>(t[4])->GetValeur(), 1LL << 40);
  EXPECT_EQ(t[2]->Nom(), u"r");
  for (TCustomParametre* p : t) Liberer(p);
}

TEST(ParametresBase, SansPersistanceToutEstLocal) {
  auto* b = Creer<TParametresTest>();
  EXPECT_TRUE(b->GestionLocale());
  b->VerifierTransaction();
  b->SetValeur(7);
  EXPECT_EQ(b->FValeur, 7u);
  // The classes a list of parameters holds were declared.
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TParametreDomaine"));
  Liberer(b);
}

TEST(ParametresBase, LaPersistanceRecoitLesChangementsEtLesRejoue) {
  auto* b = Creer<TParametresTest>();
  auto* p = Creer<TPersistanceEspion>();
  // The block holds the reference; the plain pointer p only serves to inspect the spy while the
  // block keeps it.
  b->SetPersistanceParametresBase(TRef<IPersistanceParametresBase>(p));
  b->SetValeur(7);
  b->SetValeur(7);  // unchanged: nothing
  b->SetTexte(u"x");
  // Two checks for three setter calls: the repeated 7 returns before it reaches
  // VerifierTransaction.
  EXPECT_EQ(p->FNbVerifications, 2);
  EXPECT_EQ(p->FMethodes, (std::vector<int32_t>{TParametresTest::IDX_SET_VALEUR, TParametresTest::IDX_SET_TEXTE}));
  ASSERT_EQ(p->FParametres.size(), 2u);
  EXPECT_EQ(static_cast<TParametreCardinal*>(p->FParametres[0].get())->GetValeur(), 7u);
  EXPECT_EQ(p->FParametres[0]->Nom(), u"");
  // The receiving copy replays the change through the same setter.
  p->FLocale = true;
  auto* d = Creer<TDictionnaireParametres>();
  d->SetValeur(u"Valeur", TParametresBase::MakeCardinal(12, u"Valeur"));
  b->TraiterCommandeModification(TParametresTest::IDX_SET_VALEUR, *d);
  Liberer(d);
  EXPECT_EQ(b->FValeur, 12u);
  EXPECT_EQ(p->FMethodes.size(), 2u);
  b->SetPersistanceParametresBase(nullptr);
  Liberer(b);
}

// Records, for each event received, the part of the path that lies beyond the subscribed one.
struct Ecouteur {
  std::vector<std::vector<Chaine>> FRecus;
  void Recevoir(TPublisher*, TypeResteChemin AReste, void*) { FRecus.emplace_back(AReste.begin(), AReste.end()); }
};

TEST(ParametresBase, AbonnementsParBlocEtParParametre) {
  TBaseXiTest* base = Creer<TBaseXiTest>();
  TPublisherParametresBase* pub = base->Publisher();
  ASSERT_EQ(base->Parametres->Publisher(), pub);
  Ecouteur bloc, parametre;
  // The callbacks refer to the two local listeners, which must therefore outlive their
  // subscriptions; the base is freed before they go out of scope.
  auto cb = TypeCallbackNotification::De<&Ecouteur::Recevoir>(&bloc);
  auto cp = TypeCallbackNotification::De<&Ecouteur::Recevoir>(&parametre);
  EXPECT_TRUE(pub->GestionAbonnementParametreBase(true, base->Parametres, cNotifGenerique, u"", cb));
  EXPECT_TRUE(pub->GestionAbonnementParametreBase(true, base->Parametres, cNotifApresModification, u"Texte", cp));
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(base->Parametres, cNotifApresModification, u"Texte"),
            (TypeCheminEvenement{u"PARAMBASE", u"TST", u"ApresModification", u"Texte"}));
  base->Parametres->SetTexte(u"a");
  pub->NotifierParametreBase(base->Parametres, cNotifAvantModification, nullptr, u"Autre");
  // Subscribed at the block's level, this listener gets both events, each with its operation and
  // parameter as the remainder.
  EXPECT_EQ(bloc.FRecus, (std::vector<std::vector<Chaine>>{{u"ApresModification", u"Texte"},
                                                          {u"AvantModification", u"Autre"}}));
  // Here the subscription covers the whole path, so the remainder is empty. The second event
  // differs in operation and parameter and does not arrive.
  EXPECT_EQ(parametre.FRecus, (std::vector<std::vector<Chaine>>{{}}));
  EXPECT_TRUE(pub->GestionAbonnementParametreBase(false, base->Parametres, cNotifGenerique, u"", cb));
  Liberer(base);
}

}  // namespace
