#include "nettables/NetTableZV_QuotitesProfesseur.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetQuotitesProfesseur);

constinit const TClasseAbstraite<> TNetQuotitesProfesseur::Classe{u"TNetQuotitesProfesseur", &TNetXiZV::Classe};

void TNetQuotitesProfesseur::DeserialiserArticle(const TypeNetQuotitesProfesseur& ANet, TypeQuotitesProfesseur& AX,
                                                 TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  const TypeValeursHebdomadaires avant = AX.Quotites;
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // The weekly values go with a teacher found.
  if (AErreur) AX.Quotites = avant;
}
