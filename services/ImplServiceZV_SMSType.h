// The SMS-template service, this product's layer over the common one
// (services/ImplServiceCP_SMSType.h): a template created or modified by
// this product is always marked as used by it (`ProduitsUtilisateurs` =
// {`PMV_ZV`}); its kinds pass the guarded conversions first (a value
// outside its enumeration raises ERangeError "Valeur hors limites" before
// anything changes). Before a template is destroyed, the SMS sent with it
// and the absences that propose it (to the student, to the guardians) lose
// it, through the services of the same proxy list, each array operation
// going on past its failing items.
//
// Thread contract: main thread.
#pragma once

#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_SMSType.h"
#include "services/ImplServiceCP_SMSType.h"

class TServiceSMSTypeZV : public TServiceSMSType, public IServiceSMSTypeZV {
  ZV_INTERFACES(TServiceSMSType, IServiceSMSTypeZV)
 public:
  TServiceSMSTypeZV(TListeProxiesServicesInvocables* AListeProxies, TBaseXiZV* ABaseXiZV)
      : TServiceSMSType(AListeProxies, ABaseXiZV, ABaseXiZV->XiSMSType()), FBaseXiZV(ABaseXiZV) {}

  TRef<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                        TypeCategorieMessage ACategorie, const Chaine& ALibelle, const Chaine& ATexte,
                        TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) override;
  TRef<IResultat> Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                           TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                           const Chaine& ALibelle, const Chaine& ATexte, bool AProposeParDefaut,
                           TypeOptionsVisibiliteMessage AOptionsVisibilite) override;
  TRef<IResultat> ModifierGenreDestinataire(uint32_t ANumeroSMSType,
                                            TypeGenreIndividuMessage AGenreDestinataire) override;
  TRef<IResultat> ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) override;

 protected:
  void DefinirProxies() override;
  void AvantSuppression(uint32_t ANumeroSMSType, TRef<IResultat>& AResultat) override;

 private:
  TBaseXiZV* FBaseXiZV;  // not owned
};
