// The product's layer of the SMS templates on the network: its SQL table
// "ZTV_SMSTYPE", and the example template a new base gets.
//
// The example (`TGestionnaireArticlesInitiauxSMSType`, in full mode only and
// only into an empty table): to teachers, miscellaneous category, labelled
// with the translation of "SupSMSTypeExemple", its text "«", the teacher's
// civility-and-name field (translation of
// "RubriqueCourrierZV_BaliseCivNomProf"), "»", a line break and the
// translation of "SupSMSTypeExempleTexte"; made through the SMS template
// service as the built-in example of origin; a failure leaves the base
// without it.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_SMSType.h"
#include "nettables/NetTableCP_SMSType.h"

class TNetBaseZV;
struct TypeLigneNetBaseZV;

class TNetSMSTypeZV : public TNetSMSType, public virtual IStructureNetXi {
  ZV_INTERFACES(TNetSMSType, IStructureNetXi)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetSMSType::TNetSMSType;
  ZV_STRUCTURE_NET_DECLAREE
  // The description its generic member declares (the interface is the
  // leaf's, not the common layer's).
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override;
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override;
};

class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override;
  // The example's label and text.
  static Chaine LibelleExemple();
  static Chaine TexteExemple();
};

// The instanciator of the row: the table, its manager, then its base.
struct TInstanciateurSMSType {
  // AClasse: the current class or one of the older layouts'.
  template <class AClasse = TNetSMSTypeZV>
  static TNetXi* Instancier(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne, TXiClientServeur_* AXi);
};
