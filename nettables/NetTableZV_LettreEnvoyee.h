// The product's layer of the letters sent on the network: the recipient
// and the target translated by their kinds (by the low byte of the stored
// Integer): a teacher through the resources, a student through the
// students, a parent through the guardians, each ident of 0 being none; any
// other kind leaves the number as it was. Its SQL table "ZTV_LETTREENVOYEE".
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableCP_LettreEnvoyee.h"

class TBaseXiZV;
class TNetBaseZV;
struct TypeLigneNetBaseZV;

class TNetLettreEnvoyeeZV : public TNetLettreEnvoyee, public virtual IStructureNetXi {
  ZV_INTERFACES(TNetLettreEnvoyee, IStructureNetXi)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetLettreEnvoyee::TNetLettreEnvoyee;
  ZV_STRUCTURE_NET_DECLAREE
  // The description its generic member declares (the interface is the
  // leaf's, not the common layer's).
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override;
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override;

 protected:
  void DeserialiserDestinataireEtCible(const TypeNetLettreEnvoyee& ANet, TypeLettreEnvoyee& AX,
                                       TRef<IErreur>& AErreur) override;
  void SerialiserDestinataireEtCible(const TypeLettreEnvoyee& AX, TypeNetLettreEnvoyee& ANet,
                                     TRef<IErreur>& AErreur) override;
};

// The table of the persons of a message's kind (by the low byte of the
// stored Integer): the resources for a teacher, the students, the
// guardians for a parent; nil for any other kind.
TXiClientServeur_* TableDuGenreIndividuMessage(TBaseXi* ABase, int32_t AGenre);

// The instanciator of the row: the table, then its base.
struct TInstanciateurLettreEnvoyee {
  // AClasse: the current class or one of the older layouts'.
  template <class AClasse = TNetLettreEnvoyeeZV>
  static TNetXi* Instancier(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne, TXiClientServeur_* AXi);
};
