/*
 * Keeps one process-wide set of resource numbers whose figures are out of date, and the routine
 * that recomputes them. The marking functions only insert numbers, often with the mother resource
 * too. The cost is paid when MettreAJourRessourceSiNecessaire is called for a marked resource,
 * which is unmarked and handed to the routine.
 */
#include "rules/SupMAJRessource.h"

#include "rules/BaseRegles.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {

// The cast is unchecked: the base's object must really be a TRequetesRessources.
TRequetesRessources& Requetes(TBaseXiZV& B) { return *static_cast<TRequetesRessources*>(B.RequetesRessources()); }

// Resources of the relations of one course.
void AjouterRessourcesDuCours(TBaseXiZV& B, uint32_t ACours, TCardinalDynArray& AListe) {
  ParcourirCle(B.XiRelationCours()->FIndexParCoursGenreEtRessource, &TypeRelationCours::NumeroCours, ACours,
               [&](uint32_t, const TypeRelationCours& r) {
                 // Drops only a repeat of the number just added, so 4, 4, 7 gives 4, 7. Repeats
                 // further apart, as between two courses, vanish later in the std::set.
                 if (AListe.empty() || AListe.back() != r.NumeroRessource) AListe.push_back(r.NumeroRessource);
               });
}

}  // namespace

TRessourcesAMettreAJour& RessourcesAMettreAJour() {
  static TRessourcesAMettreAJour ensemble{u"mettre à jour", nullptr, {}};
  return ensemble;
}

TRoutineMiseAJourRessource DefinirRoutineMiseAJourRessource(TRoutineMiseAJourRessource ARoutine) {
  // After the swap the parameter holds the previous routine, which the caller can keep and install
  // again.
  std::swap(RessourcesAMettreAJour().Routine, ARoutine);
  return ARoutine;
}

void AjouterRessourceAMettreAJour(uint32_t ANumeroRessource) { RessourcesAMettreAJour().Ressources.insert(ANumeroRessource); }

void AjouterRessourcesAMettreAJour(const TCardinalDynArray& ANumerosRessources, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  for (uint32_t r : ANumerosRessources) {
    AjouterRessourceAMettreAJour(r);
    // NumeroMere answers 0 for a resource without a mother.
    if (const uint32_t mere = Requetes(b).NumeroMere(r)) AjouterRessourceAMettreAJour(mere);
  }
}

void MarquerToutesRessourcesAMettreAJour(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRessource* ressources = b.XiRessource();
  auto& ensemble = RessourcesAMettreAJour().Ressources;
  for (TypeIter<TypeRessource> it = ressources->FIndexCreation->FromStart(); it.Suivant();) {
    ensemble.insert(it.Numero());
    if (it.Article().Genre == TypeGenreRessource::Salle)
      if (const uint32_t mere = Requetes(b).NumeroMere(it.Numero())) ensemble.insert(mere);
  }
}

void AjouterRessourcesCoursAMettreAJour(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCardinalDynArray ressources;
  AjouterRessourcesDuCours(b, ANumeroCours, ressources);
  AjouterRessourcesAMettreAJour(ressources, &b);
}

void RafraichirRessourcesDesCoursDeLaMatiereCourante(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t matiere = b.XiMatiere()->NumeroArticleCourant();
  // With no current subject nothing is marked.
  if (!matiere) return;
  TCardinalDynArray ressources;
  for (uint32_t c : b.XiCours()->NumerosArticlesDeMatiereNumero(matiere)) AjouterRessourcesDuCours(b, c, ressources);
  AjouterRessourcesAMettreAJour(ressources, &b);
}

bool EstRessourceAMettreAJour(uint32_t ANumeroRessource) {
  return RessourcesAMettreAJour().Ressources.count(ANumeroRessource) != 0;
}

bool RetirerRessourceAMettreAJour(uint32_t ANumeroRessource) {
  return RessourcesAMettreAJour().Ressources.erase(ANumeroRessource) != 0;
}

void MettreAJourRessourceSiNecessaire(uint32_t ANumeroRessource, TBaseXiZV* ABase) {
  TRessourcesAMettreAJour& e = RessourcesAMettreAJour();
  // Leaving before the mark is removed keeps the resource marked until a routine is installed.
  if (!e.Routine) return;
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Existence is tested first, so the number of a missing resource stays in the set. The mark goes
  // before the routine runs: a nested call for the same resource then does nothing, and a mark set
  // again by the routine is not lost.
  if (!b.XiRessource()->GetArticle(ANumeroRessource) || !RetirerRessourceAMettreAJour(ANumeroRessource)) return;
  e.Routine(ANumeroRessource, &b);
}

void ViderRessourcesAMettreAJour() { RessourcesAMettreAJour().Ressources.clear(); }
