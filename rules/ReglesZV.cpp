/*
 * Joins the product's rules to the hooks that the network tables call. Registration puts the query
 * factory in the extension registry and installs three process-wide hooks, keeping what each
 * replaced so that the last removal can put it back. Once installed, the rules object mostly
 * forwards: methods given a base test that it is a product one, while many of the others act on
 * the working copy and do nothing when the process has none.
 */
#include "rules/ReglesZV.h"

#include "foundation/object/DictionnaireExtensions.h"
#include "model/base/BaseXiZV.h"
#include "rules/BaseRegles.h"
#include "rules/SupCumulFamille.h"
#include "rules/SupEleve.h"
#include "rules/SupExtra.h"
#include "rules/SupMAJRessource.h"
#include "rules/SupTauxOccupation.h"
#include "rules/SupObjetsTravailBase.h"
#include "rules/SupTests.h"
#include "rules/SupVisibilite.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/requetes/FabriqueRequetesZV.h"
#include "rules/requetes/RequetesVisu.h"

namespace {
// Registrations not yet released; the hooks are installed on the passage from 0 to 1 and removed
// on the return to 0.
int GNombreEnregistrements = 0;
TReglesReseauZV GReglesReseau;
// What the hooks held before registration, meaningful only while the count is above 0.
IReglesReseauZV* GReglesPrecedentes = nullptr;
TFabriqueParametresUtilisateur GFabriquePrecedente;
TRoutineMiseAJourRessource GRoutineMiseAJourPrecedente;
}  // namespace

// A null base, a base of another kind and a product base without display queries all end at the
// inherited answer, since the cast gives null for the first two.
Chaine TReglesReseauZV::StrNomRessource(TBaseXi* ABase, uint32_t ANumeroRessource) {
  auto* base = dynamic_cast<TBaseXiZV*>(ABase);
  auto* visu = base ? static_cast<TRequetesVisuRessources*>(base->RequetesVisuRessources()) : nullptr;
  return visu ? visu->StrNomRessource(ANumeroRessource) : IReglesReseauZV::StrNomRessource(ABase, ANumeroRessource);
}

Chaine TReglesReseauZV::StrNomEleve(TBaseXi* ABase, uint32_t ANumeroEleve) {
  auto* base = dynamic_cast<TBaseXiZV*>(ABase);
  return base ? ::StrNomEleve(ANumeroEleve, base) : IReglesReseauZV::StrNomEleve(ABase, ANumeroEleve);
}

Chaine TReglesReseauZV::StrClassesDeLEleve(TBaseXi* ABase, uint32_t ANumeroEleve) {
  auto* base = dynamic_cast<TBaseXiZV*>(ABase);
  return base ? ::StrClassesDeLEleve(ANumeroEleve, false, base) : IReglesReseauZV::StrClassesDeLEleve(ABase, ANumeroEleve);
}

// The leading :: reaches the free function of the same name. Without it the method would call
// itself without end; the other forwarding methods here depend on it too.
uint32_t TReglesReseauZV::NumeroTypologieAucun() { return ::NumeroTypologieAucun(); }

void EnregistrerReglesZV() {
  // Two owners in one process give counts 1 then 2. The second call must stop here: installing
  // again would save our own hooks as the previous ones, and the removal would then restore them
  // instead of the originals.
  if (GNombreEnregistrements++ > 0) return;
  EnregistrerExtension<IFabriqueRequetesZV>(Creer<TFabriqueRequetesZV>());
  // Each of these calls hands back the value it replaces, kept for the removal.
  GReglesPrecedentes = DefinirReglesReseauZV(&GReglesReseau);
  GFabriquePrecedente = DefinirFabriqueParametresUtilisateur(CreerParametresUtilisateur);
  GRoutineMiseAJourPrecedente = DefinirRoutineMiseAJourRessource(
      [](uint32_t ANumero, TBaseXiZV* ABase) { MettreAJourOccupationRessource(ANumero, ABase); });
}

void SupprimerReglesZV() {
  // From a count of 2, the first release leaves 1 and returns, and the second reaches 0 and
  // removes. A release without a registration is ignored, so the count never goes below 0.
  if (GNombreEnregistrements == 0 || --GNombreEnregistrements > 0) return;
  DefinirReglesReseauZV(GReglesPrecedentes);
  GReglesPrecedentes = nullptr;
  DefinirFabriqueParametresUtilisateur(std::move(GFabriquePrecedente));
  // Emptied explicitly, because a value that has been moved from is not guaranteed to be empty.
  GFabriquePrecedente = nullptr;
  DefinirRoutineMiseAJourRessource(std::move(GRoutineMiseAJourPrecedente));
  GRoutineMiseAJourPrecedente = nullptr;
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueRequetesZV::IID);
}

bool ReglesZVEnregistrees() { return GNombreEnregistrements > 0; }

void TReglesReseauZV::DeterminerFamillesCFA() {
  if (BaseXiZV()) ::DeterminerFamillesCFA(BaseXiZV());
}

void TReglesReseauZV::InitialiserEtatTests(TBaseXi* ABase) {
  if (auto* base = dynamic_cast<TBaseXiZV*>(ABase)) ::InitialiserEtatTests(base);
}

// For a product base the state comes from the base itself and AEtatLu is not used; it only serves
// the inherited answer.
TypeEtatTests TReglesReseauZV::EcrireEtatTests(TBaseXi* ABase, const TypeEtatTests& AEtatLu) {
  auto* base = dynamic_cast<TBaseXiZV*>(ABase);
  return base ? ::EcrireEtatTests(base) : IReglesReseauZV::EcrireEtatTests(ABase, AEtatLu);
}

void TReglesReseauZV::LireEtatTests(TBaseXi* ABase, const TypeEtatTests& AEtat) {
  if (auto* base = dynamic_cast<TBaseXiZV*>(ABase)) ::LireEtatTests(AEtat, base);
}

void TReglesReseauZV::LibererObjetsDeTravailBase(TBaseXi* ABase) {
  if (auto* base = dynamic_cast<TBaseXiZV*>(ABase)) ::LibererObjetsDeTravailBase(base);
}

// The tests of BaseXiZV() here and below matter because a data server running alone has no working
// copy for these functions to act on.
void TReglesReseauZV::RafraichirVisibilites() {
  if (BaseXiZV()) RafraichirVisibiliteRessources();
}
// Nor a course's, when a net table of our data server asks.
void TReglesReseauZV::MettreAJourVisibiliteCoursCourant() {
  if (BaseXiZV()) ::MettreAJourVisibiliteCoursCourant();
}
void TReglesReseauZV::MettreAJourVisibiliteRelationRessources(uint32_t ANumeroRelation, bool AFiltrer) {
  ::MettreAJourVisibiliteRelationRessources(ANumeroRelation, AFiltrer);
}
bool TReglesReseauZV::FiltrageDonneesActif() { return ::FiltrageDonneesActif(); }
// Without a product base in the process (our data server alone) there is
// no visibility to keep.
bool TReglesReseauZV::InitialiserVisibiliteRessource(uint32_t ANumero) {
  // Without a working copy the && stops at its left side: the answer is false and the visibility
  // function is not called.
  return BaseXiZV() && ::InitialiserVisibiliteRessource(ANumero);
}
bool TReglesReseauZV::SupprimerVisibiliteRessource(uint32_t ANumero) {
  return BaseXiZV() && ::SupprimerVisibiliteRessource(ANumero);
}
bool TReglesReseauZV::CreerVisibiliteCursus(uint32_t ANumero) { return InitialiserVisibiliteCursus(ANumero); }
bool TReglesReseauZV::SupprimerVisibiliteCursus(uint32_t ANumero) { return ::SupprimerVisibiliteCursus(ANumero); }
bool TReglesReseauZV::CreerVisibiliteModule(uint32_t ANumero) { return InitialiserVisibiliteModule(ANumero); }
bool TReglesReseauZV::SupprimerVisibiliteModule(uint32_t ANumero) { return ::SupprimerVisibiliteModule(ANumero); }
void TReglesReseauZV::CalculerVisibiliteModeleCours(uint32_t ANumero) { InitialiserVisibiliteModeleCours(ANumero); }
bool TReglesReseauZV::SupprimerVisibiliteModeleCours(uint32_t ANumero) {
  return ::SupprimerVisibiliteModeleCours(ANumero);
}
void TReglesReseauZV::AjouterVisibiliteMatiere(uint32_t ANumero) { InitialiserVisibiliteMatiere(ANumero); }
void TReglesReseauZV::SupprimerVisibiliteMatiere(uint32_t ANumero) { ::SupprimerVisibiliteMatiere(ANumero); }
void TReglesReseauZV::CalculerVisibiliteCours(uint32_t ANumeroCours) {
  TXiCours* cours = BaseXiZV() ? BaseXiZV()->XiCours() : nullptr;
  // Must come before the cursor guard, whose constructor uses the table pointer at once.
  if (!cours) return;
  // The recomputation works on the current course, so the table has to be moved. The guard puts
  // the caller's position back on every exit, including when the number is not found.
  TCurseurSauve curseur(cours);
  if (cours->AccederParNumero(ANumeroCours)) ::MettreAJourVisibiliteCoursCourant();
}

void TReglesReseauZV::ModifierExtractionCoursFils(uint32_t ANumeroCours) {
  if (BaseXiZV()) ::ModifierExtractionCoursFils(ANumeroCours);
}
void TReglesReseauZV::AjouterCoursModifieParOrdre(uint32_t ANumeroCours) { ::AjouterCoursModifieParOrdre(ANumeroCours); }
// Starts a batch with an empty set. The courses are then added one by one as orders are handled,
// and TerminerTraitementOrdres deals with them together at the end.
void TReglesReseauZV::CommencerTraitementOrdres() { ViderCoursModifiesParOrdre(); }
void TReglesReseauZV::TerminerTraitementOrdres() {
  // Without a working copy the collected numbers are dropped, so that they do not wait for a later
  // batch.
  if (BaseXiZV())
    TraiterCoursModifiesParOrdre();
  else
    ViderCoursModifiesParOrdre();
}
bool TReglesReseauZV::NumeroCalendrierCourant(uint32_t& ANumero) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  // ANumero is left untouched when there are no preferences, so the caller must test the answer
  // before reading it.
  if (!p) return false;
  ANumero = p->NumeroCalendrierCourant();
  return true;
}

void TReglesReseauZV::SetNumeroCalendrierCourant(uint32_t ANumero) {
  if (TParametresUtilisateur* p = ParametresUtilisateur()) p->SetNumeroCalendrierCourant(ANumero);
}

// This and the next three methods only note what has to be refreshed, and without a working copy
// nothing is noted.
void TReglesReseauZV::AjouterRessourceAMettreAJour(uint32_t ANumero) {
  if (BaseXiZV()) ::AjouterRessourceAMettreAJour(ANumero);
}
void TReglesReseauZV::AjouterRessourcesAMettreAJour(const std::vector<uint32_t>& ANumeros) {
  if (BaseXiZV()) ::AjouterRessourcesAMettreAJour(ANumeros);
}
void TReglesReseauZV::AjouterToutesRessourcesAMettreAJour() {
  if (BaseXiZV()) MarquerToutesRessourcesAMettreAJour();
}
void TReglesReseauZV::AjouterRessourcesCoursAMettreAJour(uint32_t ANumeroCours) {
  if (BaseXiZV()) ::AjouterRessourcesCoursAMettreAJour(ANumeroCours);
}
void TReglesReseauZV::RafraichirRessourcesDesCoursDeLaMatiereCourante() {
  if (BaseXiZV()) ::RafraichirRessourcesDesCoursDeLaMatiereCourante();
}
