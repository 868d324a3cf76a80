// The sent-letter service, the part common to the maker's products: the
// journal of the letters sent, each with the file of the letter (an
// external file of genre 3, stored and deleted by the external-file service
// of the same proxy list, read back from the base's external-file table).
//
// A letter is deleted in a transaction that commits unless an exception
// leaves it: `AvantSuppression`, the article, then its file. A letter is
// created (by the product's layer, `CreerLettre`) in one transaction: its
// file stored, then its record checked (`VerifierClesEtrangeres`: the file
// and the template must be articles, 0 refused) and created.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceCP_LettreEnvoyee.h"
#include "model/tables/TableCP_LettreEnvoyee.h"
#include "services/ImplServiceCP_Message.h"

class TServiceLettreEnvoyee : public TServiceMessageCP,
                              public virtual IServiceLettreEnvoyee,
                              public IServiceLettreEnvoyeeServeur {
  ZV_INTERFACES(TServiceMessageCP, IServiceLettreEnvoyee, IServiceLettreEnvoyeeServeur)
 public:
  TServiceLettreEnvoyee(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi,
                        TXiLettreEnvoyee* ATableLettreEnvoyee, TXiFichierExterne* ATableFichierExterne,
                        TXiLettreType* ATableLettreType)
      : TServiceMessageCP(AListeProxies, ABaseXi),
        FTableLettreType(ATableLettreType),
        FTableLettreEnvoyee(ATableLettreEnvoyee),
        FTableFichierExterne(ATableFichierExterne) {}

  TRef<IResultat> ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) override;
  TRef<IResultat> ModifierLettreTypeTableau(const TCardinalDynArray& ATableauLettresEnvoyees,
                                            uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroLettreEnvoyee) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauLettresEnvoyees,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

  TRef<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee, TFluxFichierServiceZV& AStreamFichier) override;

 protected:
  // Called before a letter is destroyed; nothing here.
  virtual void AvantSuppression(uint32_t ANumeroLettreEnvoyee, TRef<IResultat>& AResultat);
  // Called before a letter is created: raises when a reference is missing.
  virtual void VerifierClesEtrangeres(const TypeLettreEnvoyee& ALettre);
  // The common creation: an empty name or a nil stream raises
  // `TResultatBaseContexteIncorrect`; ALettre's file number is set here.
  TRef<IResultat> CreerLettre(const Chaine& ANomFichier, const TFluxFichierServiceZV& AStreamFichier,
                              TypeLettreEnvoyee& ALettre, uint32_t& ANumeroCree);
  // The declarations of the common operations' numbers, and the server
  // proxy (its method allowed in consultation and in exclusive mode).
  std::vector<TDeclarationParametreService> DeclarationsLettreEnvoyee() const;
  void DeclarerProxyLettreEnvoyeeServeur();

  TXiLettreType* FTableLettreType;        // not owned
  TXiLettreEnvoyee* FTableLettreEnvoyee;  // not owned
  TXiFichierExterne* FTableFichierExterne;  // not owned
};
