/*
 * Converts kind and establishment records of the older packed layout into the current network
 * records. Each ConvertirAncien fills the current record field by field, expanding the ANSI short
 * strings and copying the numbers, the flag and the origin unchanged. Both classes name the
 * current layout's class as their parent.
 */
#include "nettables/NetTableZV_EtablissementAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetGenreEtablissementAvant8_0_0);
ZV_TYPEINFO(TypeNetEtablissementAvant8_0_0);

constinit const TClasseAbstraite<> TNetGenreEtablissementAvant8_0_0::Classe{u"TNetGenreEtablissementAvant8_0_0",
                                                                            &TNetGenreEtablissement::Classe};
constinit const TClasseAbstraite<> TNetEtablissementAvant8_0_0::Classe{u"TNetEtablissementAvant8_0_0",
                                                                       &TNetEtablissement::Classe};

void TNetGenreEtablissementAvant8_0_0::ConvertirAncien(const TypeNetGenreEtablissementAvant8_0_0& AAncien,
                                                       TypeNetGenreEtablissement& ACourant, TRef<IErreur>&) {
  ACourant.Ident = AAncien.Ident;
  ACourant.Libelle = TypeChaineCourte25(AAncien.Libelle.EnChaine());
}

// An ANSI short string takes one length byte plus its capacity: Nom starts at 4 and fills 256
// bytes, which puts RangEtablissement at 260.
void TNetEtablissementAvant8_0_0::ConvertirAncien(const TypeNetEtablissementAvant8_0_0& AAncien,
                                                  TypeNetEtablissement& ACourant, TRef<IErreur>&) {
  ACourant.Ident = AAncien.Ident;
  ACourant.Nom = AAncien.Nom.EnChaine();
  ACourant.RangEtablissement = AAncien.RangEtablissement;
  ACourant.Adresse = AAncien.Adresse.EnChaine();
  // This is still the stored ident, not a table number; the translation to a number belongs to the
  // current layout's reading.
  ACourant.IdentGenreEtablissement = AAncien.IdentGenreEtablissement;
  ACourant.NumeroRNE = AAncien.NumeroRNE.EnChaine();
  ACourant.CP = AAncien.CP.EnChaine();
  ACourant.Ville = AAncien.Ville.EnChaine();
  ACourant.TelSecretariat = AAncien.TelSecretariat.EnChaine();
  ACourant.Fax = AAncien.Fax.EnChaine();
  ACourant.Sensible = AAncien.Sensible;
  ACourant.OrigineConstruction = AAncien.OrigineConstruction;
  ACourant.CheminExportationSolvarin = AAncien.CheminExportationSolvarin.EnChaine();
}
