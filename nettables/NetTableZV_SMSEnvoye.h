// The product's layer of the SMS sent on the network: the recipient and the
// target translated by their kinds (by the low byte of the stored Integer):
// a teacher through the resources, a student through the students, a
// parent through the guardians, each a mandatory reference (an ident of 0
// is an error); any other kind leaves the number as it was, silently. Its
// SQL table "ZTV_SMSENVOYE".
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_SMSEnvoye.h"
#include "nettables/NetTableCP_SMSEnvoye.h"

class TNetBaseZV;
struct TypeLigneNetBaseZV;

class TNetSMSEnvoyeZV : public TNetSMSEnvoye, public virtual IStructureNetXi {
  ZV_INTERFACES(TNetSMSEnvoye, IStructureNetXi)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetSMSEnvoye::TNetSMSEnvoye;
  ZV_STRUCTURE_NET_DECLAREE
  // The description its generic member declares (the interface is the
  // leaf's, not the common layer's).
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override;
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override;

 protected:
  void DeserialiserDestinataireEtCible(const TypeNetSMSEnvoye& ANet, TypeSMSEnvoye& AX,
                                       TRef<IErreur>& AErreur) override;
  void SerialiserDestinataireEtCible(const TypeSMSEnvoye& AX, TypeNetSMSEnvoye& ANet,
                                     TRef<IErreur>& AErreur) override;
};

// The instanciator of the row: the table, then its base.
struct TInstanciateurSMSEnvoye {
  // AClasse: the current class or one of the older layouts'.
  template <class AClasse = TNetSMSEnvoyeZV>
  static TNetXi* Instancier(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne, TXiClientServeur_* AXi);
};
