// The course-model service over the working copy's model table and the
// table of the users and user groups that may use a protected model.
//
// No operation needs a functional right. Creation and the field changes
// open no transaction of their own; adding a person to a model's list and
// deleting a model each run in one. Adding a person already listed, and
// deleting a model that does not exist, answer success and change nothing;
// any other failure of those two is their answer, nothing kept.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_ModeleCours.h"
#include "services/ServiceZV.h"

class TServiceModeleCours : public TServiceZV, public IServiceModeleCours {
  ZV_INTERFACES(TServiceZV, IServiceModeleCours)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(Chaine ANomModele, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroModeleCours, Chaine ANomModele) override;
  TRef<IResultat> ModifierProprietaireModele(uint32_t ANumeroModeleCours, uint32_t ANumeroProprietaire) override;
  TRef<IResultat> ModifierProprietaireModeleTableau(const TCardinalDynArray& ATableauModelesCours,
                                                    uint32_t ANumeroProprietaire,
                                                    TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie) override;
  TRef<IResultat> ModifierPonderation(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderation) override;
  TRef<IResultat> ModifierSiteCours(uint32_t ANumeroModeleCours, uint32_t ANumeroSite) override;
  TRef<IResultat> ModifierEffectif(uint32_t ANumeroModeleCours, uint32_t AEffectif) override;
  TRef<IResultat> ModifierMemoCours(uint32_t ANumeroModeleCours, Chaine AMemo) override;
  TRef<IResultat> ModifierProtectionCours(uint32_t ANumeroModeleCours, TypeProtectionAcces AProtection) override;
  TRef<IResultat> AjouterAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                                    uint32_t ANumeroAdministre) override;
  TRef<IResultat> EnleverAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                                    uint32_t ANumeroAdministre) override;
  TRef<IResultat> ModifierAccesLimiteUtilProfil(uint32_t ANumeroModeleCours, bool AAccesLimiteUtilProfil) override;
  TRef<IResultat> ModifierPlacement(uint32_t ANumeroModeleCours, bool ACoursMobile,
                                    TypeGenreFractionnement AFractionnement) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroModeleCours) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauModelesCours,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiModeleCours* Table() const { return BaseXiZV()->XiModeleCours(); }
  TXiProtectionModeleCours* Protections() const { return BaseXiZV()->XiProtectionModeleCours(); }
  // The model changed by AChanger, written only when it answers that the
  // value changed.
  void ModifierSiChange(uint32_t ANumeroModeleCours, const std::function<bool(TypeModeleCours&)>& AChanger);
  // Every protection article of the model destroyed.
  void DetruireProtections(uint32_t ANumeroModeleCours);
};
