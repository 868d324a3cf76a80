/*
 * Reads the 12-byte link layout straight into the model record, without passing through the
 * current stored form, because it names the two parts by position and not by ident.
 */
#include "nettables/NetTableZV_LiensPartieAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetLiensPartieAvant7_0_0);

constinit const TClasseAbstraite<> TNetLiensPartieAvant7_0_0::Classe{u"TNetLiensPartieAvant7_0_0",
                                                                     &TNetLiensPartie::Classe};

void TNetLiensPartieAvant7_0_0::DeserialiserAncien(const TypeNetLiensPartieAvant7_0_0& AAncien, TypeLiensPartie& AX,
                                                   TRef<IErreur>& AErreur) {
  // The old record stores no ident, so one is drawn from the table being filled.
  AX.Ident = FXi->GetIdentValide();
  TXiRessource* ressources = BaseXiZV()->XiRessource();
  // Here `true` makes the position required, so 0 is reported as an error; the towns' old layout
  // passes false for its country.
  AX.NumeroRessource1 = DeserialiserPosition(this, ressources, AAncien.PositionRessource1, true, AErreur, false, 0);
  AX.NumeroRessource2 = DeserialiserPosition(this, ressources, AAncien.PositionRessource2, true, AErreur, false, 0);
  AX.Obligatoire = AAncien.Obligatoire;
}
