// Lists of week sets, by the week-set equality (under the mask), and the
// operations the course rules build their lists of weeks with.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/Liste.h"

template <>
const TDescripteurElement& DescripteurElement<TypeDomaine>();

using ListeDomaine = TEMPLATE_LISTE<TypeDomaine>;

// 20 slots on the first addition; a full list grows to count + count / 2
// + 1 slots.
inline void AjouterDansListeDomaine(ListeDomaine& AListe, const TypeDomaine& ADomaine) { AListe.Ajouter(ADomaine); }
// The count becomes 0, the storage is kept.
inline void ViderListeDomaine(ListeDomaine& AListe) { AListe.Vider(); }
// A negative index counts from the end; ERangeError outside the elements.
inline const TypeDomaine& LireDansListeDomaine(const ListeDomaine& AListe, int32_t AIndice) {
  return AListe.GetItem(AIndice);
}
inline void EcrireDansListeDomaine(ListeDomaine& AListe, int32_t AIndice, const TypeDomaine& ADomaine) {
  AListe.SetItem(AIndice, ADomaine);
}
// Exactly count elements.
inline TDomaineDynArray ListeDomaineEnTableau(const ListeDomaine& AListe) { return AListe.VersTableau(); }

// The layers of the source's week sets: layer 1 holds every week present
// in at least one of them, layer 2 those present in at least two, and so
// on. A source of at most one set is copied as it stands.
void StratifierListeDomaine(const ListeDomaine& ASource, ListeDomaine& ADestination);
