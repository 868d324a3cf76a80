// The sent-SMS service, the part common to the maker's products: the
// journal of the SMS sent, whose template can be changed (0 unlinks it, the
// template is not looked up), whose delivery state reported by the sending
// platform is stored (`ModifierEtat`), and whose entries are deleted one by
// one (`AvantSuppression`, then the article, in a transaction that commits
// unless an exception leaves it), by arrays or all at once.
//
// Thread contract: main thread.
#pragma once

#include <vector>

#include "model/services/ServiceCP_SMSEnvoye.h"
#include "model/tables/TableCP_SMSEnvoye.h"
#include "services/ImplServiceCP_Message.h"

class TServiceSMSEnvoye : public TServiceMessageCP, public virtual IServiceSMSEnvoye {
  ZV_INTERFACES(TServiceMessageCP, IServiceSMSEnvoye)
 public:
  TServiceSMSEnvoye(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi, TXiSMSEnvoye* ATableSMSEnvoye,
                    TXiSMSType* ATableSMSType)
      : TServiceMessageCP(AListeProxies, ABaseXi), FTableSMSEnvoye(ATableSMSEnvoye), FTableSMSType(ATableSMSType) {}

  TRef<IResultat> ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) override;
  TRef<IResultat> ModifierSMSTypeTableau(const TCardinalDynArray& ATableauSMSEnvoyes, uint32_t ANumeroSMSType,
                                         TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const Chaine& AErreur,
                               double ACout) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroSMSEnvoye) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSMSEnvoyes,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

 protected:
  // Called before an SMS is destroyed; nothing here.
  virtual void AvantSuppression(uint32_t ANumeroSMSEnvoye, TRef<IResultat>& AResultat);
  // Called before an SMS is created: its template must be an article (0
  // refused: EExceptionArticleInexistant).
  virtual void VerifierClesEtrangeres(const TypeSMSEnvoye& ASMSEnvoye);
  // The declarations of the common operations' numbers.
  std::vector<TDeclarationParametreService> DeclarationsSMSEnvoye() const;

  TXiSMSEnvoye* FTableSMSEnvoye;  // not owned
  TXiSMSType* FTableSMSType;      // not owned
};
