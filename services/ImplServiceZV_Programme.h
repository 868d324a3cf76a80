// The teaching programmes: each belongs to one resource and is made of
// ordered contents (the programme-content service); a programme is
// associated with "services", groups of resources and teachers that teach
// one subject with it. One association is the set of programme-resource
// relations that share one association identifier (`IdentRPR`): every new
// association takes the smallest identifier no other association uses.
//
// Deleting programmes goes item by item, each in a transaction of its own:
// the programme's associations, its contents (through the programme-content
// service of the same proxy list), then the programme. No right is tested.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "model/services/ServiceZV_Programme.h"
#include "services/ServiceZV.h"

class TServiceProgramme : public TServiceZV, public IServiceProgramme {
  ZV_INTERFACES(TServiceZV, IServiceProgramme)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(uint32_t ANumeroRessource, const Chaine& ANom, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroProgramme, const Chaine& ANomProgramme) override;
  TRef<IResultat> ModifierDeploiement(uint32_t ANumeroProgramme, bool AEstDeploye) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauProgrammes,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AssocierUnService(uint32_t ANumeroProgramme, const TCardinalDynArray& ATableauRessource,
                                    const TCardinalDynArray& ATableauProf, uint32_t ANumeroMatiere) override;
  TRef<IResultat> EnleverLeServiceAssocie(uint32_t ANumeroProgramme) override;
  // The value is an association identifier, not a programme number: it
  // crosses the network unchanged.
  TRef<IResultat> EnleverLeServiceAssocieI(uint32_t ANumeroProgramme) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiProgramme* Table() const { return BaseXiZV()->XiProgramme(); }
  TXiRelationProgrammeRessource* Relations() const { return BaseXiZV()->XiRelationProgrammeRessource(); }
  // The relations of that association identifier.
  TCardinalDynArray RelationsDeLIdentifiant(uint32_t AIdentRPR) const;
};
