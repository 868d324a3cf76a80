/*
 * Turns a guardian stored in the old layout into the current record: the inherited conversion runs
 * first, then the address, whose type differs, is converted on its own and set last.
 */
#include "nettables/NetTableZV_ResponsableAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetResponsableAvant_8_0_5);

constinit const TClasseAbstraite<> TNetResponsableAvant_8_0_5::Classe{u"TNetResponsableAvant_8_0_5",
                                                                      &TNetResponsable::Classe};

void TNetResponsableAvant_8_0_5::ConvertirAncien(const TypeNetResponsableAvant_8_0_5& AAncien,
                                                 TypeNetResponsable& ACourant, TRef<IErreur>& AErreur) {
  TNetXiAncienne::ConvertirAncien(AAncien, ACourant, AErreur);
  ACourant.Adresse = NetAdresseDepuisAvant_8_0_5(AAncien.Adresse);
}
