// The SMS-template service, the part common to the maker's products: the
// label, the text and the "proposed by default" flag of a template (each
// template refused by the table's rules is refused here), and the deletion
// of a template in a transaction that commits unless an exception leaves
// it: `AvantSuppression` (the product's cascades), then the article.
//
// Thread contract: main thread.
#pragma once

#include <vector>

#include "model/services/ServiceCP_SMSType.h"
#include "model/tables/TableCP_SMSType.h"
#include "services/ImplServiceCP_Message.h"

class TServiceSMSType : public TServiceMessageCP, public virtual IServiceSMSType {
  ZV_INTERFACES(TServiceMessageCP, IServiceSMSType)
 public:
  TServiceSMSType(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi, TXiSMSType* ATableSMSType)
      : TServiceMessageCP(AListeProxies, ABaseXi), FTableSMSType(ATableSMSType) {}

  TRef<IResultat> ModifierLibelle(uint32_t ANumeroSMSType, const Chaine& ALibelle) override;
  TRef<IResultat> ModifierTexte(uint32_t ANumeroSMSType, const Chaine& ATexte) override;
  // Other templates keep their flag.
  TRef<IResultat> ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) override;
  TRef<IResultat> ModifierProposeParDefautTableau(const TCardinalDynArray& ATableauSMSTypes, bool AProposeParDefaut,
                                                  TypeOptionOperationTableau AOption) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroSMSType) override;

 protected:
  // Called before a template is destroyed; nothing here.
  virtual void AvantSuppression(uint32_t ANumeroSMSType, TRef<IResultat>& AResultat);
  // Called before a template is created; nothing here.
  virtual void VerifierClesEtrangeres(const TypeSMSType& ASMSType);
  // The declarations of the common operations' numbers.
  std::vector<TDeclarationParametreService> DeclarationsSMSType() const;

  TXiSMSType* FTableSMSType;  // not owned
};
