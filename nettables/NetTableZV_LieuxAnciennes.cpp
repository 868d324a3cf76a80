/*
 * Brings older country and town articles up to the present form by two routes. Where the old
 * fields match the current stored record, `ConvertirAncien` fills that record and the current
 * reading resolves its references. The oldest towns name their country by position, which the
 * current record cannot express, so `DeserialiserAncien` fills the model record directly.
 */
#include "nettables/NetTableZV_LieuxAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetPaysAvant7_0_0);
ZV_TYPEINFO(TypeNetPaysAvant8_0_0);
ZV_TYPEINFO(TypeNetLieuAvant7_0_0);
ZV_TYPEINFO(TypeNetLieuAvant8_0_0);

constinit const TClasseAbstraite<> TNetPaysAvant7_0_0::Classe{u"TNetPaysAvant7_0_0", &TNetPays::Classe};
constinit const TClasseAbstraite<> TNetPaysAvant8_0_0::Classe{u"TNetPaysAvant8_0_0", &TNetPays::Classe};
constinit const TClasseAbstraite<> TNetLieuAvant7_0_0::Classe{u"TNetLieuAvant7_0_0", &TNetLieu::Classe};
constinit const TClasseAbstraite<> TNetLieuAvant8_0_0::Classe{u"TNetLieuAvant8_0_0", &TNetLieu::Classe};

void TNetPaysAvant7_0_0::ConvertirAncien(const TypeNetPaysAvant7_0_0& AAncien, TypeNetPays& ACourant,
                                         TRef<IErreur>&) {
  // This layout has no ident to carry over, hence a new one for each country.
  ACourant.Ident = FXi->GetIdentValide();
  ACourant.Code = AAncien.Code.EnChaine();
  ACourant.Nom = AAncien.Nom.EnChaine();
  ACourant.Nationalite = AAncien.Nationalite.EnChaine();
}

void TNetPaysAvant8_0_0::ConvertirAncien(const TypeNetPaysAvant8_0_0& AAncien, TypeNetPays& ACourant,
                                         TRef<IErreur>&) {
  // The stored ident must be kept, because towns of the same generation refer to their country by
  // it.
  ACourant.Ident = AAncien.Ident;
  ACourant.Code = AAncien.Code.EnChaine();
  ACourant.Nom = AAncien.Nom.EnChaine();
  ACourant.Nationalite = AAncien.Nationalite.EnChaine();
}

void TNetLieuAvant7_0_0::DeserialiserAncien(const TypeNetLieuAvant7_0_0& AAncien, TypeLieu& AX,
                                            TRef<IErreur>& AErreur) {
  AX.Ident = FXi->GetIdentValide();
  // The position counts countries in the order they were read, so they must be loaded before the
  // towns. Passing `false` makes the country optional.
  AX.NumeroPays = DeserialiserPosition(this, BaseXiZV()->XiPays(), AAncien.PositionPays, false, AErreur, false, 0);
  AX.Libelle = AAncien.Libelle.EnChaine();
}

void TNetLieuAvant8_0_0::ConvertirAncien(const TypeNetLieuAvant8_0_0& AAncien, TypeNetLieu& ACourant,
                                         TRef<IErreur>&) {
  ACourant.Ident = AAncien.Ident;
  // Copied as an ident, not yet a country number; an unknown one is dealt with by the current
  // layout's reading.
  ACourant.IdentPays = AAncien.IdentPays;
  ACourant.Libelle = AAncien.Libelle.EnChaine();
}
