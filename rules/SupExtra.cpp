#include "rules/SupExtra.h"

#include "rules/BaseRegles.h"
#include "rules/SupParenteCours.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupVisibilite.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/requetes/RequetesVisu.h"

namespace {

using G = TypeGenreRessource;

EnsembleCardinal GCoursModifies;

// What the extraction reads of the user's settings, in this one place.
bool AfficherPartitionDansListe() {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->AfficherPartitionDansListe();
}

// The number added to (or removed from) one of the user's sets of
// extracted articles; nothing without settings.
void SetExtrait(EnsembleCardinal& (TParametresUtilisateur::*AEnsemble)(), uint32_t ANumero, bool AExtrait) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  if (!p) return;
  EnsembleCardinal& e = (p->*AEnsemble)();
  if (AExtrait)
    e.Ajouter(ANumero);
  else
    e.Enlever(ANumero);
}

void SetExtraitCoursCourant(TXiCours* ACours, bool AExtrait) {
  ACours->ArticleCourant.EstExtrait = AExtrait;
  ACours->ModifierArticleCourant();
}

// The relation table positioned: its EstExtrait set locally.
void SetExtraitRelationCourante(TXiRelationRessources* ARelations, bool AExtrait) {
  ARelations->ArticleCourant.EstExtrait = AExtrait;
  ARelations->ModifierArticleCourant();
}

void SetExtraitRelation(TBaseXiZV& B, uint32_t AR1, uint32_t AR2, bool AExtrait) {
  TXiRelationRessources* relations = B.XiRelationRessources();
  TCurseurSauve curseur(relations);
  if (AccederRelationRessources(AR1, AR2, &B)) SetExtraitRelationCourante(relations, AExtrait);
}

}  // namespace

void ModifierExtractionCoursCourant(bool AExtrait, bool AForcer, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiCours* cours = b.XiCours();
  if (!cours->NumeroArticleCourant()) return;
  if (cours->ArticleCourant.EstExtrait == AExtrait && !AForcer) return;
  TCurseurSauve curseur(cours);
  if (cours->ArticleCourant.ParenteCours == CoursFils && !AccederCoursPereDuCoursCourant(&b)) return;
  if (cours->ArticleCourant.ParenteCours != CoursPere) {
    SetExtraitCoursCourant(cours, AExtrait);
    return;
  }
  ParcourirCoursFilsDuCoursCourant(
      [&] {
        SetExtraitCoursCourant(cours, AExtrait);
        return false;
      },
      true, &b);
}

void ModifierExtractionRessourceCourante(bool AExtrait, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRessource* ressources = b.XiRessource();
  if (!ressources->NumeroArticleCourant()) return;
  TCurseurSauve curseur(ressources);
  if (AExtrait) AccederRessourceMereDeLaRessourceCourante(&b);
  const uint32_t ressource = ressources->NumeroArticleCourant();
  SetExtraitRelation(b, ressource, ressource, AExtrait);
  const auto& visu = *static_cast<TRequetesVisuRessources*>(b.RequetesVisuRessources());
  if (AExtrait && !visu.LaRessourceNumeroEstDeployee(ressource, AfficherPartitionDansListe())) return;
  // The walk stands on each related resource: its relation with this one
  // (this one above it) takes the value.
  TXiRelationRessources* relations = b.XiRelationRessources();
  ParcourirRessourcesLieesALaRessourceCourante(
      false,
      [&] {
        TCurseurSauve curseurRelations(relations);
        if (!AccederRelationRessources(ressource, ressources->NumeroArticleCourant(), &b)) return false;
        const TypeRelationRessources r = relations->ArticleCourant;
        if (r.GenreRessource1 == G::Salle && r.NumeroRessource1 != r.NumeroRessource2)
          SetExtraitRelation(b, r.NumeroRessource2, r.NumeroRessource2, AExtrait);
        SetExtraitRelationCourante(relations, AExtrait);
        if (r.GenreRessource1 == G::Classe && r.GenreRessource2 != G::Classe)
          ModifierExtractionPartitions(b.XiPartition()->NumerosArticlesDeClasseNumero(r.NumeroRessource1), AExtrait,
                                       &b);
        return false;
      },
      &b);
}

void ModifierExtractionPartitions(const TCardinalDynArray& APartitions, bool AExtrait, TBaseXiZV* ABase) {
  TXiPartition* partitions = BaseDesRegles(ABase).XiPartition();
  for (uint32_t p : APartitions) {
    const auto* a = partitions->GetArticle(p);
    if (!a) continue;
    TypePartition partition = a->FContenu;
    partition.EstExtrait = AExtrait;
    if (AExtrait) partition.EstDeployee = true;
    partitions->ModifierArticle(p, partition);
  }
}

void SetMatiereExtraite(uint32_t ANumero, bool AExtrait) {
  SetExtrait(&TParametresUtilisateur::MatieresExtraites, ANumero, AExtrait);
}
void SetCursusExtrait(uint32_t ANumero, bool AExtrait) {
  SetExtrait(&TParametresUtilisateur::CursusExtraits, ANumero, AExtrait);
}
void SetModuleExtrait(uint32_t ANumero, bool AExtrait) {
  SetExtrait(&TParametresUtilisateur::ModulesExtraits, ANumero, AExtrait);
}

void ModifierExtractionCoursFils(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiCours* cours = b.XiCours();
  TCurseurSauve curseur(cours);
  if (!cours->AccederParNumero(ANumeroCours) || cours->ArticleCourant.ParenteCours != CoursFils) return;
  bool extrait = false;
  {
    TCurseurSauve pere(cours);
    if (AccederCoursPereDuCoursCourant(&b))
      extrait = cours->ArticleCourant.EstVisualisable && cours->ArticleCourant.EstExtrait;
  }
  if (cours->ArticleCourant.EstExtrait != extrait) SetExtraitCoursCourant(cours, extrait);
}

void AjouterCoursModifieParOrdre(uint32_t ANumeroCours) { GCoursModifies.Ajouter(ANumeroCours); }

const EnsembleCardinal& CoursModifiesParOrdre() { return GCoursModifies; }

void TraiterCoursModifiesParOrdre(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const EnsembleCardinal cours = GCoursModifies;
  GCoursModifies.Vider();
  TXiCours* table = b.XiCours();
  TCurseurSauve curseur(table);
  for (uint32_t n : cours) {
    if (!table->AccederParNumero(n)) continue;
    if (table->ArticleCourant.ParenteCours == CoursFils) ModifierExtractionCoursFils(n, &b);
    MettreAJourVisibiliteCoursCourant();
  }
}
