/*
 * Reads the two older partition layouts into the current client article. The later one leans on
 * the inherited conversion and then clears the display flags; the earlier one fills the article by
 * hand, because it names its class by stream position instead of ident.
 */
#include "nettables/NetTableZV_PartitionAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetPartitionAvant8_0_0);
ZV_TYPEINFO(TypeNetPartitionAvant7_0_0);

constinit const TClasseAbstraite<> TNetPartitionAvant8_0_0::Classe{u"TNetPartitionAvant8_0_0", &TNetPartition::Classe};
constinit const TClasseAbstraite<> TNetPartitionAvant7_0_0::Classe{u"TNetPartitionAvant7_0_0", &TNetPartition::Classe};

void TNetPartitionAvant8_0_0::DeserialiserAncien(const TypeNetPartitionAvant8_0_0& AAncien, TypePartition& AX,
                                                 TRef<IErreur>& AErreur) {
  TNetXiAncienne::DeserialiserAncien(AAncien, AX, AErreur);
  // The client's flags are not those of a partition read today.
  AX.EstExtrait = false;
  AX.EstDeployee = false;
}

void TNetPartitionAvant7_0_0::DeserialiserAncien(const TypeNetPartitionAvant7_0_0& AAncien, TypePartition& AX,
                                                 TRef<IErreur>& AErreur) {
  // The inherited conversion is not called here, so a field added to TypePartition stays as the
  // caller left it unless this method sets it.
  AX.Ident = AAncien.Ident;
  AX.Nom = AAncien.Nom.EnChaine();
  AX.CouleurParties = AAncien.CouleurParties;
  AX.NumeroClasse = DeserialiserPosition(this, BaseXiZV()->XiRessource(), AAncien.PositionClasse, true, AErreur, false, 0);
  AX.EstExtrait = true;
  AX.EstDeployee = true;
}
