/*
 * Checks that each kind of change made through the tree sets its modified flag, that Reset clears
 * it, and that calls which change nothing leave it clear.
 */
#include "foundation/object/ProprietesAvecEtats.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(ProprietesAvecEtats, ChaqueChangementMarqueLArbreJusquAReset) {
  using TValeur = TProprietes::TypeValeurProp;
  // The order matters: the steps share one tree, so the removals need the entries stored before
  // them, and the final Vider needs something left to empty.
  const std::function<void(TProprietesAvecEtats&)> changements[] = {
      [](TProprietesAvecEtats& p) { p.Affecter(u"a.b", TValeur::ImplicitDepuisInteger(1)); },
      [](TProprietesAvecEtats& p) { p.Affecter(u"x", TValeur::ImplicitDepuisInteger(2)); },
      [](TProprietesAvecEtats& p) { p.Supprimer(u"x", false); },
      [](TProprietesAvecEtats& p) { p.Supprimer(u"a.b", false); },
      [](TProprietesAvecEtats& p) { Liberer(p.DetacherSousPropriete(u"a")); },
      [](TProprietesAvecEtats& p) { p.AjouterIntegers(u"l", {1, 2}); },
      [](TProprietesAvecEtats& p) {
        int32_t v = 3;
        p.Lier(u"lie", v, TProprietes::sEcrire);
      },
      [](TProprietesAvecEtats& p) { p.Vider(); },
  };
  TProprietesAvecEtats* p = Creer<TProprietesAvecEtats>();
  // Both paths exist beforehand, so the first two steps test replacing a value rather than adding
  // one.
  p->Affecter(u"x", TValeur::ImplicitDepuisInteger(0));
  p->Affecter(u"a.b", TValeur::ImplicitDepuisInteger(0));
  int n = 0;
  for (const auto& changer : changements) {
    p->Reset();
    EXPECT_FALSE(p->SontModifies());
    changer(*p);
    EXPECT_TRUE(p->SontModifies()) << n++;
  }
  // What changes nothing leaves it as it is: reading, a missing name.
  p->Reset();
  EXPECT_FALSE(p->Supprimer(u"absent", true));
  EXPECT_EQ(p->DetacherSousPropriete(u"absent"), nullptr);
  // The last step above already emptied the tree, so this second Vider has nothing to remove and
  // must not count as a change.
  p->Vider();
  // The entry x is gone, so Get answers the default it is given.
  EXPECT_EQ(p->Get(u"x", int32_t{5}), 5);
  EXPECT_FALSE(p->SontModifies());
  Liberer(p);
}

TEST(ProprietesAvecEtats, NeufNEstPasModifie) {
  TProprietesAvecEtats* p = Creer<TProprietesAvecEtats>();
  EXPECT_FALSE(p->SontModifies());
  p->Affecter(u"c", TProprietes::TypeValeurProp::ImplicitDepuisChaine(u"v"));
  EXPECT_TRUE(p->SontModifies());
  p->Reset();
  EXPECT_FALSE(p->SontModifies());
  Liberer(p);
}

}  // namespace
