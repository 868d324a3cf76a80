// The course typology service over the working copy's typology table.
//
// The duration and the colour of a typology the table protects ("Aucun")
// can be changed; its name and roll-call setting cannot, and it cannot be
// deleted. A typology that a course or a curriculum contribution uses is
// not deleted (a cancellation that is also an error).
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_TypologieCours.h"
#include "services/ServiceZV.h"

class TServiceTypologieCours : public TServiceZV, public IServiceTypologieCours {
  ZV_INTERFACES(TServiceZV, IServiceTypologieCours)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroTypologieCours, const Chaine& ANom) override;
  TRef<IResultat> ModifierDuree(uint32_t ANumeroTypologieCours, int32_t ADuree) override;
  TRef<IResultat> ModifierCouleur(uint32_t ANumeroTypologieCours, TColor ACouleur) override;
  TRef<IResultat> ModifierAppelObligatoire(uint32_t ANumeroTypologieCours,
                                           TypeAppelObligTypologieCours AAppelObligatoire) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroTypologieCours) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauTypologieCours,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiTypologieCours* Table() const { return BaseXiZV()->XiTypologieCours(); }
};
