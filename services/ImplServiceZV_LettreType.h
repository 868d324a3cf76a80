// The letter-template service, this product's layer over the common one
// (services/ImplServiceCP_LettreType.h): the creation of a template used by
// this product (`ProduitsUtilisateurs` = {`PMV_ZV`}), its file present, no
// follow-up template; the change of its category; and, before a template
// is destroyed, the sent letters made from it and the absences that propose
// it (the student's letter, the guardians' letter) lose it, through the
// services of the same proxy list, each array operation going on past its
// failing items. The kinds pass the guarded conversions first (a value
// outside its enumeration raises ERangeError "Valeur hors limites" before
// anything changes).
//
// Two proxies: `IServiceLettreTypeZV` (with the common operations) and
// `IServiceLettreTypeServeur`.
//
// Thread contract: main thread.
#pragma once

#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_LettreType.h"
#include "services/ImplServiceCP_LettreType.h"

class TServiceLettreTypeZV : public TServiceLettreType, public IServiceLettreTypeZV {
  ZV_INTERFACES(TServiceLettreType, IServiceLettreTypeZV)
 public:
  TServiceLettreTypeZV(TListeProxiesServicesInvocables* AListeProxies, TBaseXiZV* ABaseXiZV)
      : TServiceLettreType(AListeProxies, ABaseXiZV, ABaseXiZV->XiLettreType(), ABaseXiZV->XiFichierExterne()),
        FBaseXiZV(ABaseXiZV) {}

  TRef<IResultat> Creer(const Chaine& ANomFichier, const TFluxFichierServiceZV& AStreamFichier,
                        TypeOrigineCreationLettreType AOrigineCreation, const Chaine& ALibelle,
                        TypeCategorieMessage ACategorie, TDateTime ADateCreation,
                        TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                        TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) override;

 protected:
  void DefinirProxies() override;
  void AvantSuppression(uint32_t ANumeroLettreType, TRef<IResultat>& AResultat) override;

 private:
  TBaseXiZV* FBaseXiZV;  // not owned
};
