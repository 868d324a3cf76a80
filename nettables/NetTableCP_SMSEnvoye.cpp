/*
 * Translates sent SMS between stored idents and model numbers, in the same three steps each way:
 * the product's hook for recipient and target, the inherited copy, then the template. SetBaseXi
 * must have run first, as it finds the template table.
 */
#include "nettables/NetTableCP_SMSEnvoye.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetSMSEnvoye);

constinit const TClasseAbstraite<> TNetSMSEnvoye::Classe{u"TNetSMSEnvoye", &TNetXiCommunProduits::Classe};

void TNetSMSEnvoye::SetBaseXi(TBaseXi* ABaseXi) {
  TNetXiCommunProduitsType::SetBaseXi(ABaseXi);
  FTableSMSType = ABaseXi ? ABaseXi->TableDeriveeDe<TXiSMSType>() : nullptr;
}

void TNetSMSEnvoye::DeserialiserArticle(const TypeNetSMSEnvoye& ANet, TypeSMSEnvoye& AX, TRef<IErreur>& AErreur,
                                        T_NetCommande ACommande) {
  // This hook clears AErreur, so it must precede the steps that may record an error there.
  DeserialiserDestinataireEtCible(ANet, AX, AErreur);
  TNetXiCommunProduitsType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // Resolved by hand because the record declares no reference on IdentSMSType.
  AX.NumeroSMSType = IdentEnNumeroOuErreur(FTableSMSType, ANet.IdentSMSType, false, FXi, AErreur, false, 0);
}

void TNetSMSEnvoye::SerialiserArticle(const TypeSMSEnvoye& AX, TypeNetSMSEnvoye& ANet, TRef<IErreur>& AErreur,
                                      uint32_t ANumero) {
  SerialiserDestinataireEtCible(AX, ANet, AErreur);
  TNetXiCommunProduitsType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  ANet.IdentSMSType = NumeroEnIdentOuErreur(FTableSMSType, AX.NumeroSMSType, false, FXi, AErreur, false, 0);
}
