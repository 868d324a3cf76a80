/*
 * Implements typed getters over an association of names to objects. Every getter goes through
 * Parametre, which tells a missing name (null) from an object of the wrong class (exception);
 * Valeur turns the null into an error and EssayerValeur into false.
 */
#include "app/runtime/DictionnaireParametres.h"

#include "foundation/object/Resultat.h"

namespace {
// The cast also accepts classes derived from P.
template <class P>
const P* Parametre(const TDictionnaireParametres& d, const Chaine& n) {
  TObject* p = d.GetValeur(n);
  if (!p) return nullptr;
  auto* t = dynamic_cast<const P*>(p);
  if (!t) throw EInvalidCast(u"Transtypage de classe incorrect");
  return t;
}

template <class P>
typename P::Type Valeur(const TDictionnaireParametres& d, const Chaine& n) {
  const P* p = Parametre<P>(d, n);
  if (!p) throw EExceptionLectureFichier(NouvelleErreur(u"Nom de paramètres inconnu"));
  return p->GetValeur();
}

// The variable is written only after lookup and cast have succeeded, so an exception leaves it
// untouched too.
template <class P>
bool EssayerValeur(const TDictionnaireParametres& d, const Chaine& n, typename P::Type& v) {
  const P* p = Parametre<P>(d, n);
  if (!p) return false;
  v = p->GetValeur();
  return true;
}
}  // namespace

TCustomParametre* TDictionnaireParametres::GetParametre(const Chaine& ANomParametre) const {
  // Another kind of object stored under the name is no parameter.
  return dynamic_cast<TCustomParametre*>(GetValeur(ANomParametre));
}

// Each use defines one getter pair. T must be the same type as P::Type, because TryGet binds its T
// variable to a P::Type reference.
#define ZV_ACCES(Get, TryGet, P, T)                                                                    \
  T TDictionnaireParametres::Get(const Chaine& n) const { return Valeur<P>(*this, n); }               \
  bool TDictionnaireParametres::TryGet(const Chaine& n, T& v) const { return EssayerValeur<P>(*this, n, v); }

ZV_ACCES(GetBoolean, TryGetBoolean, TParametreBooleen, bool)
ZV_ACCES(GetInteger, TryGetInteger, TParametreInteger, int32_t)
ZV_ACCES(GetCardinal, TryGetCardinal, TParametreCardinal, uint32_t)
ZV_ACCES(GetChaine, TryGetChaine, TParametreString, Chaine)
ZV_ACCES(GetReal, TryGetReal, TParametreReal, double)
ZV_ACCES(GetDateTime, TryGetDateTime, TParametreDateTime, TDateTime)
ZV_ACCES(GetInt64, TryGetInt64, TParametreInt64, int64_t)
ZV_ACCES(GetDomaine, TryGetDomaine, TParametreDomaine, TypeDomaine)
#undef ZV_ACCES
