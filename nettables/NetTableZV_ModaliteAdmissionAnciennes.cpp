/*
 * Converts older admission-mode articles to the current record, one method per layout. Both widen
 * the ANSI label in the same way and differ only in the source of the ident.
 */
#include "nettables/NetTableZV_ModaliteAdmissionAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetModaliteAdmissionAvant7_0_0);
ZV_TYPEINFO(TypeNetModaliteAdmissionAvant8_0_0);

constinit const TClasseAbstraite<> TNetModaliteAdmissionAvant7_0_0::Classe{u"TNetModaliteAdmissionAvant7_0_0",
                                                                           &TNetModaliteAdmission::Classe};
constinit const TClasseAbstraite<> TNetModaliteAdmissionAvant8_0_0::Classe{u"TNetModaliteAdmissionAvant8_0_0",
                                                                           &TNetModaliteAdmission::Classe};

void TNetModaliteAdmissionAvant7_0_0::ConvertirAncien(const TypeNetModaliteAdmissionAvant7_0_0& AAncien,
                                                      TypeNetModaliteAdmission& ACourant, TRef<IErreur>&) {
  // This layout stores no ident, so the table is asked for a valid one at each conversion.
  ACourant.Ident = FXi->GetIdentValide();
  ACourant.Libelle = TypeChaineCourte60(AAncien.Libelle.EnChaine());
}

void TNetModaliteAdmissionAvant8_0_0::ConvertirAncien(const TypeNetModaliteAdmissionAvant8_0_0& AAncien,
                                                      TypeNetModaliteAdmission& ACourant, TRef<IErreur>&) {
  // The ident was already stored in this layout and is carried over unchanged.
  ACourant.Ident = AAncien.Ident;
  ACourant.Libelle = TypeChaineCourte60(AAncien.Libelle.EnChaine());
}
