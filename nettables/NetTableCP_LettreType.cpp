/*
 * Loads letter templates, refusing those whose set of products holds one that may not use
 * messages; the check is shared with the SMS templates.
 */
#include "nettables/NetTableCP_LettreType.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetLettreType);

constinit const TClasseAbstraite<> TNetLettreType::Classe{u"TNetLettreType", &TNetXiCommunProduits::Classe};

bool ProduitsMessageValides(const TypeProduitsMessage& AProduits) {
  // The set is one byte, so ordinals 0 to 7 cover every possible bit. An empty set is valid, since
  // only products present are tested.
  for (int p = 0; p < 8; ++p) {
    const auto produit = static_cast<TypeProduitMorvane>(p);
    if (AProduits.Contient(produit) && (produit < PMV_QRT || produit > PMV_ZV)) return false;
  }
  return true;
}

void TNetLettreType::SetBaseXi(TBaseXi* ABaseXi) {
  TNetXiCommunProduitsType::SetBaseXi(ABaseXi);
  FTableFichierExterne = ABaseXi ? ABaseXi->TableDeClasse<TXiFichierExterne>() : nullptr;
}

void TNetLettreType::DeserialiserArticle(const TypeNetLettreType& ANet, TypeLettreType& AX, TRef<IErreur>& AErreur,
                                         T_NetCommande ACommande) {
  // Tested before the inherited copy, so a refused set is never copied into AX.
  if (!ProduitsMessageValides(ANet.ProduitsUtilisateurs)) ErreurDeserialisationArticle(this, u"Erreur de lecture du flux");
  TNetXiCommunProduitsType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // Also when the server changes it.
  AX.EstExtrait = true;
}
