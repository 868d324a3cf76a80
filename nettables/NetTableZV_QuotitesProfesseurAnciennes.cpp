/*
 * Reads a weekly quota of the older layout straight into the table's record, finding the teacher
 * by position where the current layout stores an ident.
 */
#include "nettables/NetTableZV_QuotitesProfesseurAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetQuotitesProfesseurAvant7_0_0);

constinit const TClasseAbstraite<> TNetQuotitesProfesseurAvant7_0_0::Classe{u"TNetQuotitesProfesseurAvant7_0_0",
                                                                            &TNetQuotitesProfesseur::Classe};

void TNetQuotitesProfesseurAvant7_0_0::DeserialiserAncien(const TypeNetQuotitesProfesseurAvant7_0_0& AAncien,
                                                          TypeQuotitesProfesseur& AX, TRef<IErreur>& AErreur) {
  AX.Ident = FXi->GetIdentValide();
  // Noted before the lookup, so that only an error newly set by the teacher's lookup drops the
  // weekly values, not one already present on entry.
  const bool enErreur = static_cast<bool>(AErreur);
  AX.NumeroProfesseur = DeserialiserPosition(this, BaseXiZV()->XiRessource(), AAncien.PositionProfesseur, true, AErreur,
                                             false, 0);
  // The weekly values go with a teacher found.
  if (!enErreur && AErreur) return;
  AX.Quotites = AAncien.Quotites;
}
