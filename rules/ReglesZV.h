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
  // A student's name and classes (rules/SupEleve.h), the classes joined by
  // ", " only; the default's answers for a base that is not a product one.
  Chaine StrNomEleve(TBaseXi* ABase, uint32_t ANumeroEleve) override;
  Chaine StrClassesDeLEleve(TBaseXi* ABase, uint32_t ANumeroEleve) override;
  // The "none" typology of the working copy.
  uint32_t NumeroTypologieAucun() override;
  // The stored state of the consistency tests of a product base
  // (rules/SupTests.h); the default's answers for another base.
  void InitialiserEtatTests(TBaseXi* ABase) override;
  TypeEtatTests EcrireEtatTests(TBaseXi* ABase, const TypeEtatTests& AEtatLu) override;
  void LireEtatTests(TBaseXi* ABase, const TypeEtatTests& AEtat) override;
  // The families the apprenticeship totals follow (rules/SupCumulFamille.h),
  // over the working copy.
  void DeterminerFamillesCFA() override;
  // The working objects of a product base released
  // (rules/SupObjetsTravailBase.h); nothing for another base.
  void LibererObjetsDeTravailBase(TBaseXi* ABase) override;

  // Visibility per user group (rules/SupVisibilite.h): the net tables'
  // hooks keep the visibility tables and flags in step.
  void RafraichirVisibilites() override;
  void MettreAJourVisibiliteCoursCourant() override;
  void MettreAJourVisibiliteRelationRessources(uint32_t ANumeroRelation, bool AFiltrer) override;
  bool FiltrageDonneesActif() override;
  bool InitialiserVisibiliteRessource(uint32_t ANumeroRessource) override;
  bool SupprimerVisibiliteRessource(uint32_t ANumeroRessource) override;
  bool CreerVisibiliteCursus(uint32_t ANumeroCursus) override;
  bool SupprimerVisibiliteCursus(uint32_t ANumeroCursus) override;
  bool CreerVisibiliteModule(uint32_t ANumeroModule) override;
  bool SupprimerVisibiliteModule(uint32_t ANumeroModule) override;
  void CalculerVisibiliteModeleCours(uint32_t ANumeroModele) override;
  bool SupprimerVisibiliteModeleCours(uint32_t ANumeroModele) override;
  void AjouterVisibiliteMatiere(uint32_t ANumeroMatiere) override;
  void SupprimerVisibiliteMatiere(uint32_t ANumeroMatiere) override;
  // The course positioned, its flag recomputed, the cursor restored.
  void CalculerVisibiliteCours(uint32_t ANumeroCours) override;

  // The extraction (rules/SupExtra.h).
  void ModifierExtractionCoursFils(uint32_t ANumeroCours) override;
  void AjouterCoursModifieParOrdre(uint32_t ANumeroCours) override;
  void CommencerTraitementOrdres() override;
  // Nothing without a working copy (the set emptied all the same).
  void TerminerTraitementOrdres() override;
  // The current calendar of the connected user's preferences
  // (rules/parametres/ParametresUtilisateur.h); false without them.
  bool NumeroCalendrierCourant(uint32_t& ANumero) override;
  void SetNumeroCalendrierCourant(uint32_t ANumero) override;

  // The deferred refresh of the occupation figures
  // (rules/SupMAJRessource.h), over the working copy.
  void AjouterRessourceAMettreAJour(uint32_t ANumeroRessource) override;
  void AjouterRessourcesAMettreAJour(const std::vector<uint32_t>& ANumerosRessources) override;
  void AjouterToutesRessourcesAMettreAJour() override;
  void AjouterRessourcesCoursAMettreAJour(uint32_t ANumeroCours) override;
  void RafraichirRessourcesDesCoursDeLaMatiereCourante() override;
};

// Registers the rules (the first call only) / removes them (the last);
// the registration also installs the occupation refresh routine.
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
