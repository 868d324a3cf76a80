/*
 * Turns older public holidays, stored as two dates without ident, straight into model articles.
 */
#include "nettables/NetTableZV_JourFerieAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetJourFerieAvant7_0_0);

constinit const TClasseAbstraite<> TNetJourFerieAvant7_0_0::Classe{u"TNetJourFerieAvant7_0_0", &TNetJourFerie::Classe};

void TNetJourFerieAvant7_0_0::DeserialiserAncien(const TypeNetJourFerieAvant7_0_0& AAncien, TypeJourFerie& AX,
                                                 TRef<IErreur>&) {
  // The old block has no ident, so the table supplies a valid one.
  AX.Ident = FXi->GetIdentValide();
  AX.DateDebut = AAncien.DateDebut;
  AX.DateFin = AAncien.DateFin;
}
