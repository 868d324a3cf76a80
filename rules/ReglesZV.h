// The registration of the product's rules in the process: the query
// factory of the product base (`IFabriqueRequetesZV`, in the extension
// registry), the rules the network tables call (`IReglesReseauZV`,
// through `DefinirReglesReseauZV`) and the factory of the per-user
// preferences the users layer makes (`DefinirFabriqueParametresUtilisateur`).
//
// The composition root and our data server each register them; the
// registration is counted, so that a process running both (the web service
// with its in-process demonstration server) registers them once, and the
// last one to let go removes them.
//
// Thread contract: main thread.
#pragma once

#include "nettables/ReglesReseauZV.h"

// The rules the network tables reach. Each rule of the product overrides
// the call it answers; until then a call does what the network tables'
// default does.
class TReglesReseauZV : public IReglesReseauZV {
 public:
  // The resource's name as the display queries give it (the base's
  // `RequetesVisuRessources`); the default's answer for another base.
  Chaine StrNomRessource(TBaseXi* ABase, uint32_t ANumeroRessource) override;
  // The families the apprenticeship totals follow (rules/SupCumulFamille.h),
  // over the working copy.
  void DeterminerFamillesCFA() override;
  // The current calendar of the connected user's preferences
  // (rules/parametres/ParametresUtilisateur.h); false without them.
  bool NumeroCalendrierCourant(uint32_t& ANumero) override;
  void SetNumeroCalendrierCourant(uint32_t ANumero) override;
};

// Registers the rules (the first call only) / removes them (the last).
void EnregistrerReglesZV();
void SupprimerReglesZV();
// Whether they are registered.
bool ReglesZVEnregistrees();

// Registers the rules for its lifetime.
class TEnregistrementReglesZV {
 public:
  TEnregistrementReglesZV() { EnregistrerReglesZV(); }
  ~TEnregistrementReglesZV() { SupprimerReglesZV(); }
  TEnregistrementReglesZV(const TEnregistrementReglesZV&) = delete;
  TEnregistrementReglesZV& operator=(const TEnregistrementReglesZV&) = delete;
};
