/*
 * Translates sent letters between their stored form, which refers to other tables by ident, and
 * the model, which refers to them by number. SetBaseXi finds the template table that both
 * directions use, so it has to run before articles are read or written.
 */
#include "nettables/NetTableCP_LettreEnvoyee.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetLettreEnvoyee);

constinit const TClasseAbstraite<> TNetLettreEnvoyee::Classe{u"TNetLettreEnvoyee", &TNetXiCommunProduits::Classe};

void TNetLettreEnvoyee::SetBaseXi(TBaseXi* ABaseXi) {
  TNetXiCommunProduitsType::SetBaseXi(ABaseXi);
  // A null base clears both pointers, so no table of an earlier base stays referenced.
  FTableFichierExterne = ABaseXi ? ABaseXi->TableDeClasse<TXiFichierExterne>() : nullptr;
  FTableLettreType = ABaseXi ? ABaseXi->TableDeriveeDe<TXiLettreType>() : nullptr;
}

void TNetLettreEnvoyee::DeserialiserArticle(const TypeNetLettreEnvoyee& ANet, TypeLettreEnvoyee& AX,
                                            TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  // Has to come first: this hook clears AErreur, and would wipe out errors recorded by the steps
  // below.
  DeserialiserDestinataireEtCible(ANet, AX, AErreur);
  // The fields of the same name, and the document.
  TNetXiCommunProduitsType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // The record declares no reference for the template, so its ident is resolved here by hand.
  AX.NumeroLettreType = IdentEnNumeroOuErreur(FTableLettreType, ANet.IdentLettreType, false, FXi, AErreur, false, 0);
}

void TNetLettreEnvoyee::SerialiserArticle(const TypeLettreEnvoyee& AX, TypeNetLettreEnvoyee& ANet,
                                          TRef<IErreur>& AErreur, uint32_t ANumero) {
  SerialiserDestinataireEtCible(AX, ANet, AErreur);
  TNetXiCommunProduitsType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  ANet.IdentLettreType = NumeroEnIdentOuErreur(FTableLettreType, AX.NumeroLettreType, false, FXi, AErreur, false, 0);
}
