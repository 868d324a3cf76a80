// The element types of the foundation's lists and sets.
#include "foundation/calendar/Domaine.h"
#include "foundation/containers/ListeElements.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/MetaInfo.h"
#include "foundation/object/TObject.h"

ZV_DESCRIPTEUR_ELEMENT(uint32_t)
ZV_DESCRIPTEUR_ELEMENT(int32_t)
ZV_DESCRIPTEUR_ELEMENT(Chaine)
ZV_DESCRIPTEUR_ELEMENT(TObject*)
ZV_DESCRIPTEUR_ELEMENT(TClass)
// The zero week set is 8 zero bytes.
ZV_DESCRIPTEUR_ELEMENT(TypeDomaine, true)

TCardinalDynArray CreerTableauCardinal(std::initializer_list<uint32_t> AValeurs) { return TCardinalDynArray(AValeurs); }
TCardinalDynArray TableauCardinal(std::initializer_list<uint32_t> AValeurs) { return TCardinalDynArray(AValeurs); }
