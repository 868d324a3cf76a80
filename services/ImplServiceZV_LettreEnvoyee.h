// The sent-letter service, this product's layer over the common one
// (services/ImplServiceCP_LettreEnvoyee.h): the creation of a letter, sent
// by this product (`PMV_ZV`), whose recipient and target must be articles
// of the table of their kind (teachers, students, guardians; 0 refused),
// and the forgetting of an individual about to be deleted: the letters
// sent to them or about them lose that number, in one transaction of
// their own (rolled back, and the exception raised again, on any
// failure), and keep the names they were sent with.
//
// Two proxies: `IServiceLettreEnvoyeeZV` (with the common operations) and
// `IServiceLettreEnvoyeeServeur`.
//
// Thread contract: main thread.
#pragma once

#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_LettreEnvoyee.h"
#include "services/ImplServiceCP_LettreEnvoyee.h"

class TServiceLettreEnvoyeeZV : public TServiceLettreEnvoyee, public IServiceLettreEnvoyeeZV {
  ZV_INTERFACES(TServiceLettreEnvoyee, IServiceLettreEnvoyeeZV)
 public:
  TServiceLettreEnvoyeeZV(TListeProxiesServicesInvocables* AListeProxies, TBaseXiZV* ABaseXiZV)
      : TServiceLettreEnvoyee(AListeProxies, ABaseXiZV, ABaseXiZV->XiLettreEnvoyee(), ABaseXiZV->XiFichierExterne(),
                              ABaseXiZV->XiLettreType()),
        FBaseXiZV(ABaseXiZV) {}

  TRef<IResultat> Creer(const Chaine& ANomFichier, const TFluxFichierServiceZV& AStreamFichier,
                        TypeGenreIndividuMessage AGenreDestinataire, const Chaine& ANomDestinataire,
                        uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible, const Chaine& ANomCible,
                        const Chaine& ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie,
                        TDateTime ADateEnvoi, const Chaine& ALibelleLettreType, uint32_t ANumeroLettreType,
                        uint32_t& ANumeroCree) override;
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                           uint32_t ANumeroCibleOuDestinataire) override;

 protected:
  void DefinirProxies() override;
  void VerifierClesEtrangeres(const TypeLettreEnvoyee& ALettre) override;

 private:
  TXiLettreEnvoyeeZV* Table() const { return FBaseXiZV->XiLettreEnvoyee(); }

  TBaseXiZV* FBaseXiZV;  // not owned
};
