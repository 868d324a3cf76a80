// The relation articles between resources: the relation that a resource
// holds with itself (both ends that resource, with copies of its genre,
// code and name; shown on its own line unless it is a TD group or an
// option), and the deletion of relations, after which the computed
// headcount of each end that is a group, a class, a TD group or an option
// is refreshed through the resource service of the same proxy list.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "model/services/ServiceZV_RelationRessources.h"
#include "services/ServiceZV.h"

class TServiceRelationRessources : public TServiceZV, public IServiceRelationRessources {
  ZV_INTERFACES(TServiceZV, IServiceRelationRessources)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(uint32_t ANumeroRessource, uint32_t& ANumeroCree, bool AObligatoire) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroRelationRessources) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsRessources,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiRelationRessources* Table() const { return BaseXiZV()->XiRelationRessources(); }
};
