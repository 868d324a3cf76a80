// The site service over the working copy's sites and travels between them,
// and over the site settings that the base's site rules keep (`TSites`,
// rules/SupSites.h). No operation needs a right.
//
// A new site starts with a travel of duration 0 to and from every other
// site, so that the travel table keeps one entry for each ordered pair of
// distinct sites. Names are cut to the 30 characters of the site record.
// Deleting a site moves its courses to no site and its rooms to the main
// site, through the course and room services of the service's own list,
// deletes its travels both ways, then the site, in one transaction: any
// failure leaves everything as it was. The main site can be neither
// renamed nor deleted (the default-article result); its colour can change.
//
// The five settings are handed to the site rules of the service's own base
// with their from-the-service flag, which stores the value in the base's
// site parameters instead of calling this service again.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Site.h"
#include "model/tables/TableZV_TrajetSite.h"
#include "services/ServiceZV.h"

class TServiceSite : public TServiceZV, public IServiceSite {
  ZV_INTERFACES(TServiceZV, IServiceSite)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ANom, TColor ACouleur, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroSite, const Chaine& ANom) override;
  TRef<IResultat> ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) override;
  TRef<IResultat> ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroSite) override;
  void ModifierActivation(TypeGenreActivation AGenreActivation) override;
  void ModifierActivationPause(uint32_t ANumeroPause, bool AActivation) override;
  void ModifierPositionPause(uint32_t ANumeroPause, uint32_t APosition) override;
  void ModifierMaxChangementsProf(uint32_t AMaxChangement) override;
  void ModifierMaxChangementsEleves(uint32_t AMaxChangement) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiSite* Table() const { return BaseXiZV()->XiSite(); }
  TXiTrajetSite* Trajets() const { return BaseXiZV()->XiTrajetSite(); }
  // A travel from A to B of that duration; both sites must exist (0
  // refused).
  uint32_t CreerTrajetSite(uint32_t ASiteA, uint32_t ASiteB, int32_t ADuree);
  TRef<IResultat> SupprimerTrajetSite(uint32_t ANumeroTrajetSite);
  TRef<IResultat> SupprimerTrajetsSiteTableau(const TCardinalDynArray& ATableauTrajets,
                                              TypeOptionOperationTableau AOption);
};
