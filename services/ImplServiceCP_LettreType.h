// The letter-template service, the part common to the maker's products:
// the file of a template (an external file of genre 2, renamed, replaced
// and deleted through the external-file service of the same proxy list and
// read back from the base's external-file table), its label, its follow-up
// template and delay, its "proposed by default" and "file present" flags,
// and the deletion of templates.
//
// Renaming a template's file makes the name without its extension the
// template's label and marks its file present; replacing its content marks
// it present too. A deletion runs in one transaction: `AvantSuppression`
// (the templates that follow it lose it, and the product's cascades), the
// article, then its file. A template is created (by the product's layer,
// `CreerLettreType`) in one transaction: its file stored, then its record
// checked (`VerifierClesEtrangeres`) and created.
//
// The array operations record for an item only a refusal that carries a
// result; any other exception leaves them at once.
//
// Thread contract: main thread.
#pragma once

#include <vector>

#include "model/services/ServiceCP_LettreType.h"
#include "model/services/ServiceCP_LettreTypeServeur.h"
#include "model/tables/TableCP_LettreType.h"
#include "services/ImplServiceCP_Message.h"

class TServiceLettreType : public TServiceMessageCP,
                           public virtual IServiceLettreType,
                           public IServiceLettreTypeServeur {
  ZV_INTERFACES(TServiceMessageCP, IServiceLettreType, IServiceLettreTypeServeur)
 public:
  TServiceLettreType(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi, TXiLettreType* ATableLettreType,
                     TXiFichierExterne* ATableFichierExterne)
      : TServiceMessageCP(AListeProxies, ABaseXi),
        FTableLettreType(ATableLettreType),
        FTableFichierExterne(ATableFichierExterne) {}

  TRef<IResultat> ModifierNomFichier(uint32_t ANumeroLettreType, const Chaine& ANomFichier) override;
  TRef<IResultat> ModifierStreamFichier(uint32_t ANumeroLettreType, const TFluxFichierServiceZV& AStreamFichier,
                                        bool AFichierPhysiqueSeulement) override;
  TRef<IResultat> ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                      const TFluxFichierServiceZV& AStreamFichier) override;
  TRef<IResultat> ModifierLibelle(uint32_t ANumeroLettreType, const Chaine& ALibelle) override;
  TRef<IResultat> ModifierIdentSuivanteLettreType(uint32_t ANumeroLettreType,
                                                  uint32_t AIdentLettreTypeSuivante) override;
  TRef<IResultat> ModifierDelaiSuivanteLettreType(uint32_t ANumeroLettreType,
                                                  uint32_t ADelaiLettreTypeSuivante) override;
  TRef<IResultat> ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) override;
  TRef<IResultat> ModifierProposeeParDefautTableau(const TCardinalDynArray& ATableauLettresTypes,
                                                   bool AProposeeParDefaut,
                                                   TypeOptionOperationTableau AOption) override;
  // Sets `FichierPresent` (its parameter keeps the name the interface
  // gives it); the template's other flags stay.
  TRef<IResultat> ModifierFichierPresent(uint32_t ANumeroLettreType, bool AProposeeParDefaut) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroLettreType) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauLettresTypes,
                                   TypeOptionOperationTableau AOption) override;

  TRef<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreType, TFluxFichierServiceZV& AStreamFichier) override;

 protected:
  // Called before a template is destroyed: the templates that name it as
  // their follow-up name none.
  virtual void AvantSuppression(uint32_t ANumeroLettreType, TRef<IResultat>& AResultat);
  // Called before a template is created: the follow-up template must be
  // 0 or a template, the file a file (0 refused).
  virtual void VerifierClesEtrangeres(const TypeLettreType& ALettreType);
  // The common creation: an empty name or a nil stream raises
  // `TResultatBaseContexteIncorrect` before anything is stored; the
  // record's file number is set here.
  TRef<IResultat> CreerLettreType(const Chaine& ANomFichier, const TFluxFichierServiceZV& AStreamFichier,
                                  TypeLettreType& ALettreType, uint32_t& ANumeroCree);
  // The declarations of the common operations' numbers, and the server
  // proxy (its method allowed in consultation and in exclusive mode).
  std::vector<TDeclarationParametreService> DeclarationsLettreType() const;
  void DeclarerProxyLettreTypeServeur();

  TXiLettreType* FTableLettreType;          // not owned
  TXiFichierExterne* FTableFichierExterne;  // not owned
};
