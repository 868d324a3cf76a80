/*
 * Keeps two separate name tables, one of plain object pointers and one of counted interfaces, so
 * the same name may stand in both. Lookups and declarations all pass through the two templates
 * below.
 */
#include "data/netbase/ContexteSerialisation.h"

namespace {
template <class M>
const typename M::mapped_type& Trouver(const M& ADictionnaire, const Chaine& ANom) {
  auto it = ADictionnaire.find(ANom);
  if (it == ADictionnaire.end()) throw EListError(u"Elément inexistant : " + ANom);
  return it->second;
}
template <class M, class V>
void Declarer(M& ADictionnaire, const Chaine& ANom, const V& AValeur) {
  // A null pointer or empty reference erases the name, so a name that Trouver finds has a value.
  if (AValeur)
    ADictionnaire[ANom] = AValeur;
  else
    ADictionnaire.erase(ANom);
}
}  // namespace

TObject* TContexteSerialisation::ObjetConnu(const Chaine& ANom) { return Trouver(FObjetsConnus, ANom); }

void TContexteSerialisation::DeclarerObjetConnu(const Chaine& ANom, TObject* AObjet) {
  Declarer(FObjetsConnus, ANom, AObjet);
}

void TContexteSerialisation::InterfaceConnue(const Chaine& ANom, TRef<IInterface>& AInterface) {
  AInterface = Trouver(FInterfacesConnues, ANom);
}

void TContexteSerialisation::DeclarerInterfaceConnue(const Chaine& ANom, const TRef<IInterface>& AInterface) {
  Declarer(FInterfacesConnues, ANom, AInterface);
}
