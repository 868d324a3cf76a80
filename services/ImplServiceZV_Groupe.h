// The group service: the resource service with the creation of groups and
// the management of their components (the classes, TD groups and options a
// group gathers through resource relations).
//
// A component that joins a group joins every course of the group that is
// not a parent course; one that leaves it leaves them. A course protected
// against the connected user is not changed: only its group relations are
// checked against its other resources. Both operations run in one
// transaction with their course changes. No functional right is needed.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Groupe.h"
#include "services/ImplServiceZV_Ressource.h"

class TServiceGroupe : public TServiceRessource, public IServiceGroupe {
  ZV_INTERFACES(TServiceRessource, IServiceGroupe)
 public:
  using TServiceRessource::TServiceRessource;

  // A refusal of the creation arrives as its exception; the creation's own
  // result is not handed on.
  TRef<IResultat> Creer(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) override;
  // A resource that is no class, TD group or option, or a group that is no
  // group, raises the incorrect-context result; a component the group
  // refuses (already in it, busy or unavailable during its courses) the
  // creation-impossible result.
  TRef<IResultat> AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override;
  // A group whose only part has courses keeps its components (the
  // deletion-impossible result); the genres are checked as for an addition.
  TRef<IResultat> SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override;
  TRef<IResultat> MettreAJourEffectifCalculeTousLesGroupes(TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // Raises the incorrect-context result unless R is a class, TD group or
  // option and G a group (either missing raises too).
  void VerifierGenresComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) const;
  // The courses of the group on the whole year that are no parent course,
  // each once, in the order of the group's course relations.
  TCardinalDynArray CoursNonPeresDuGroupe(uint32_t ANumeroGroupe) const;
};
