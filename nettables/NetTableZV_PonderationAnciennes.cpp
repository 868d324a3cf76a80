/*
 * Reads weightings stored as a bare value by converting each to the current record.
 */
#include "nettables/NetTableZV_PonderationAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetPonderationAvant7_0_0);

constinit const TClasseAbstraite<> TNetPonderationAvant7_0_0::Classe{u"TNetPonderationAvant7_0_0",
                                                                     &TNetPonderation::Classe};

void TNetPonderationAvant7_0_0::ConvertirAncien(const TypeNetPonderationAvant7_0_0& AAncien,
                                                TypeNetPonderation& ACourant, TRef<IErreur>& AErreur) {
  TNetXiAncienne::ConvertirAncien(AAncien, ACourant, AErreur);
  // The old record has no ident, so one is drawn from the client table, after the inherited
  // conversion so that it is not overwritten.
  ACourant.Ident = FXi->GetIdentValide();
}
