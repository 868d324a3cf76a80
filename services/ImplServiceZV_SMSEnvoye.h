// The sent-SMS service, this product's layer over the common one
// (services/ImplServiceCP_SMSEnvoye.h): the creation of an SMS sent by this
// product (`PMV_ZV`), to a mobile number that must not be empty
// (`TResultatBaseContexteIncorrect`), whose recipient and target must be
// articles of the table of their kind (teachers, students, guardians; 0
// refused) and whose template must be an article; and the forgetting of an
// individual about to be deleted: the SMS sent to them or about them lose
// that number, in one transaction of their own (rolled back, and the
// exception raised again, on any failure), and keep the names they were
// sent with.
//
// Thread contract: main thread.
#pragma once

#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_SMSEnvoye.h"
#include "services/ImplServiceCP_SMSEnvoye.h"

class TServiceSMSEnvoyeZV : public TServiceSMSEnvoye, public IServiceSMSEnvoyeZV {
  ZV_INTERFACES(TServiceSMSEnvoye, IServiceSMSEnvoyeZV)
 public:
  TServiceSMSEnvoyeZV(TListeProxiesServicesInvocables* AListeProxies, TBaseXiZV* ABaseXiZV)
      : TServiceSMSEnvoye(AListeProxies, ABaseXiZV, ABaseXiZV->XiSMSEnvoye(), ABaseXiZV->XiSMSType()),
        FBaseXiZV(ABaseXiZV) {}

  TRef<IResultat> Creer(const Chaine& APNSMID, TDateTime ADateEnvoi, TypeGenreIndividuMessage AGenreCible,
                        const Chaine& ANomCible, const Chaine& ANomClasseCible, uint32_t ANumeroCible,
                        TypeGenreIndividuMessage AGenreDestinataire, const Chaine& ANomDestinataire,
                        const Chaine& ATelDestinataire, uint32_t ANumeroDestinataire, const Chaine& ALibelleSMSType,
                        uint32_t ANumeroSMSType, const Chaine& ATexte, uint32_t& ANumeroCree) override;
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                           uint32_t ANumeroCibleOuDestinataire) override;

 protected:
  void DefinirProxies() override;
  // The recipient, the target, then the template.
  void VerifierClesEtrangeres(const TypeSMSEnvoye& ASMSEnvoye) override;

 private:
  TXiSMSEnvoyeZV* Table() const { return FBaseXiZV->XiSMSEnvoye(); }

  TBaseXiZV* FBaseXiZV;  // not owned
};
