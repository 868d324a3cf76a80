#include "nettables/NetTableZV_ModeleCours.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "nettables/ReglesReseauZV.h"

ZV_TYPEINFO(TypeNetModeleCours);

constinit const TClasseAbstraite<> TNetModeleCours::Classe{u"TNetModeleCours", &TNetXiZV::Classe};

void TNetModeleCours::FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) {
  if (ACommande == S) ReglesReseauZV().SupprimerVisibiliteModeleCours(ANumero);
  TNetXiZVType::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetModeleCours::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresNetModificationArticle(ACommande, ANumero);
  if (ACommande == C && AvecEtat(EtatsBase(), ebBaseChargee)) ReglesReseauZV().CalculerVisibiliteModeleCours(ANumero);
}
