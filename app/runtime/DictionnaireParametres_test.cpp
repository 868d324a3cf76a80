/*
 * Fills one dictionary with a parameter of each class, then checks the getters on present, missing
 * and wrongly typed names. The dictionary owns what is stored in it, so a single release at the
 * end ends the test.
 */
#include "app/runtime/DictionnaireParametres.h"

#include <gtest/gtest.h>

#include "foundation/containers/CustomArray.h"
#include "foundation/object/Resultat.h"

namespace {

// Returns a raw pointer that the dictionary takes over; the test must not free it.
template <class P>
TCustomParametre* Avec(const Chaine& nom, const typename P::Type& v) {
  P* p = Creer<P>();
  p->SetNom(nom);
  p->SetValeur(v);
  return p;
}

TEST(DictionnaireParametres, AccesTypes) {
  TDictionnaireParametres* d = Creer<TDictionnaireParametres>();
  d->SetValeur(u"b", Avec<TParametreBooleen>(u"b", true));
  d->SetValeur(u"i", Avec<TParametreInteger>(u"i", -3));
  d->SetValeur(u"c", Avec<TParametreCardinal>(u"c", 7u));
  d->SetValeur(u"s", Avec<TParametreString>(u"s", u"texte"));
  d->SetValeur(u"r", Avec<TParametreReal>(u"r", 1.5));
  d->SetValeur(u"t", Avec<TParametreDateTime>(u"t", TDateTime(3)));
  // A value above 32 bits shows that nothing is narrowed on the way.
  d->SetValeur(u"l", Avec<TParametreInt64>(u"l", int64_t(1) << 40));
  d->SetValeur(u"d", Avec<TParametreDomaine>(u"d", TypeDomaine{2}));
  EXPECT_TRUE(d->GetBoolean(u"b"));
  EXPECT_EQ(d->GetInteger(u"i"), -3);
  EXPECT_EQ(d->GetCardinal(u"c"), 7u);
  EXPECT_EQ(d->GetChaine(u"s"), u"texte");
  EXPECT_EQ(d->GetReal(u"r"), 1.5);
  EXPECT_EQ(d->GetDateTime(u"t").Value, 3);
  EXPECT_EQ(d->GetInt64(u"l"), int64_t(1) << 40);
  // Element 2 of the set is bit 2, hence 1 << 2 = 4.
  EXPECT_EQ(d->GetDomaine(u"d").FBits, 4u);
  EXPECT_EQ(d->GetParametre(u"S"), nullptr);  // exact names
  Chaine s = u"avant";
  EXPECT_FALSE(d->TryGetChaine(u"absent", s));
  EXPECT_EQ(s, u"avant");
  EXPECT_TRUE(d->TryGetChaine(u"s", s));
  EXPECT_EQ(s, u"texte");
  EXPECT_THROW(d->GetInteger(u"s"), EInvalidCast);
  // GetParametre answers null for this object, whereas the typed getters raise, TryGetInteger
  // included.
  d->SetValeur(u"o", Creer<TArrayOfCardinal>(0, 4));  // not a parameter
  EXPECT_EQ(d->GetParametre(u"o"), nullptr);
  EXPECT_THROW(d->GetInteger(u"o"), EInvalidCast);
  int32_t inchange = 1;
  EXPECT_THROW(d->TryGetInteger(u"o", inchange), EInvalidCast);
  // Written as try and catch because the message and the attached result are inspected, not just
  // the exception's class.
  try {
    d->GetReal(u"absent");
    ADD_FAILURE();
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), u"Nom de paramètres inconnu");
    ASSERT_TRUE(e.Resultat());
    EXPECT_TRUE(e.Resultat()->GetEstUneErreur());
  }
  Liberer(d);  // frees the parameters (the sanitizer checks)
}

}  // namespace
