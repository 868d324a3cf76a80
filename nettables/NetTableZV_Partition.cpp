#include "nettables/NetTableZV_Partition.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetPartition);

constinit const TClasseAbstraite<> TNetPartition::Classe{u"TNetPartition", &TNetXiZV::Classe};

void TNetPartition::DeserialiserArticle(const TypeNetPartition& ANet, TypePartition& AX, TRef<IErreur>& AErreur,
                                        T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  if (ACommande == C) {
    AX.EstExtrait = true;
    AX.EstDeployee = true;
  }
}
