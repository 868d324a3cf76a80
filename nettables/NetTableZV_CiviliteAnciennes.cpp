/*
 * Converts civility records of two older layouts into the current record, passing each name
 * through an ordinary string to change it from ANSI to wide characters.
 */
#include "nettables/NetTableZV_CiviliteAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetCiviliteAvant7_0_0);
ZV_TYPEINFO(TypeNetCiviliteAvant8_0_0);

constinit const TClasseAbstraite<> TNetCiviliteAvant7_0_0::Classe{u"TNetCiviliteAvant7_0_0", &TNetCivilite::Classe};
constinit const TClasseAbstraite<> TNetCiviliteAvant8_0_0::Classe{u"TNetCiviliteAvant8_0_0", &TNetCivilite::Classe};

void TNetCiviliteAvant7_0_0::ConvertirAncien(const TypeNetCiviliteAvant7_0_0& AAncien, TypeNetCivilite& ACourant,
                                             TRef<IErreur>&) {
  // The record holds no ident, so the table being filled supplies the next valid one.
  ACourant.Ident = FXi->GetIdentValide();
  ACourant.Nom = TypeChaineCourte5(AAncien.Nom.EnChaine());
}

void TNetCiviliteAvant8_0_0::ConvertirAncien(const TypeNetCiviliteAvant8_0_0& AAncien, TypeNetCivilite& ACourant,
                                             TRef<IErreur>&) {
  ACourant.Ident = AAncien.Ident;
  // Both capacities are 5, so no character is cut.
  ACourant.Nom = TypeChaineCourte5(AAncien.Nom.EnChaine());
}
