/*
 * Loads SMS templates, applying the same product check as the letter templates before the
 * inherited copy; writing is left to the base class.
 */
#include "nettables/NetTableCP_SMSType.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "nettables/NetTableCP_LettreType.h"

ZV_TYPEINFO(TypeNetSMSType);

constinit const TClasseAbstraite<> TNetSMSType::Classe{u"TNetSMSType", &TNetXiCommunProduits::Classe};

void TNetSMSType::DeserialiserArticle(const TypeNetSMSType& ANet, TypeSMSType& AX, TRef<IErreur>& AErreur,
                                      T_NetCommande ACommande) {
  if (!ProduitsMessageValides(ANet.ProduitsUtilisateurs)) ErreurDeserialisationArticle(this, u"Erreur de lecture du flux");
  TNetXiCommunProduitsType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
}
