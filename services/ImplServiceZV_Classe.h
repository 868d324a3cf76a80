// The class service: the resource service with the operations of classes
// of their own (creation with a class's defaults, the links between parts
// that follow their shared pupils, a teacher's preferred classes removed).
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Classe.h"
#include "services/ImplServiceZV_Ressource.h"

class TServiceClasse : public TServiceRessource, public IServiceClasse {
  ZV_INTERFACES(TServiceRessource, IServiceClasse)
 public:
  using TServiceRessource::TServiceRessource;

  TRef<IResultat> Creer(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) override;
  // A resource that is no class: the incorrect-context result handed out,
  // not raised, and nothing changed.
  TRef<IResultat> ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) override;
  TRef<IResultat> ModifierLiensSelonElevesDuTableauDeClasses(const TCardinalDynArray& ATableauClasses,
                                                             bool ALiensSelonEleves,
                                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierLiensAutresClasses(bool ALiensSelonEleves) override;
  TRef<IResultat> SupprimerDiplomePreferentiel(uint32_t ANumeroProfesseur) override;

 protected:
  void DefinirProxies() override;
};
