/*
 * Lists, walks and recolours the partitions of a class, and marks partitions as unfolded when
 * their class is. Listing, recolouring and the named walk share one filter that separates named
 * partitions from the unnamed one. The walks gather numbers first, then move the table's cursor
 * and put it back, whereas access by name leaves the table on the partition found.
 */
#include "rules/SupPartition.h"

#include <exception>

#include "rules/BaseRegles.h"
#include "rules/SupParcours.h"
#include "rules/requetes/RequetesVisu.h"

namespace {

using G = TypeGenreRessource;

TCardinalDynArray PartitionsDeLaClasse(TBaseXiZV& B, uint32_t AClasse, bool ANommees) {
  TCardinalDynArray resultat;
  TXiPartition* partitions = B.XiPartition();
  for (uint32_t p : partitions->NumerosArticlesDeClasseNumero(AClasse))
    if (partitions->GetArticle(p)->FContenu.Nom.empty() != ANommees) resultat.push_back(p);
  return resultat;
}

bool Parcourir(TBaseXiZV& B, const TCardinalDynArray& APartitions, const TRoutineParcours& ARoutine) {
  TXiPartition* partitions = B.XiPartition();
  // Held until the function returns, so the cursor also comes back when the routine stops the walk
  // early.
  TCurseurSauve curseur(partitions);
  for (uint32_t p : APartitions)
    if (partitions->AccederParNumero(p) && ARoutine()) return true;
  return false;
}

}  // namespace

void SynchroniserPartitionsAvecClassesDeployees(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const auto& visu = *static_cast<TRequetesVisuRessources*>(b.RequetesVisuRessources());
  TXiPartition* partitions = b.XiPartition();
  for (uint32_t p : partitions->NumerosArticles()) {
    // Works on a full copy, so the write below carries the other fields back unchanged.
    TypePartition partition = partitions->GetArticle(p)->FContenu;
    partition.EstExtrait = partition.EstDeployee = visu.LaRessourceNumeroEstDeployee(partition.NumeroClasse, false);
    partitions->ModifierArticle(p, partition);
  }
}

bool RecolorerPartitionsDeLaClasse(uint32_t ANumeroClasse, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiPartition* partitions = b.XiPartition();
  TCardinalDynArray ordre = PartitionsDeLaClasse(b, ANumeroClasse, true);
  for (uint32_t p : PartitionsDeLaClasse(b, ANumeroClasse, false)) ordre.push_back(p);
  // Starting from a colour that is not KCouleurPartitionPaire makes the first named partition with
  // resources take that one. With A, B and C named and B without resources, A gets 0x808000, B
  // keeps its colour and C gets 0x800080.
  uint32_t courante = KCouleurPartitionSansNom;
  bool reussi = true;
  for (uint32_t p : ordre) {
    TypePartition partition = partitions->GetArticle(p)->FContenu;
    if (partition.Nom.empty()) {
      partition.CouleurParties = KCouleurPartitionSansNom;
      courante = KCouleurPartitionPaire;
    } else if (NombreRessourcesDePartition(p, &b) > 0) {
      courante = courante == KCouleurPartitionPaire ? KCouleurPartitionImpaire : KCouleurPartitionPaire;
      partition.CouleurParties = courante;
    }
    try {
      partitions->ModifierCS(p, partition);
    } catch (const std::exception&) {
      // One refused write does not stop the loop: the remaining partitions are still written, and
      // the failure shows only in the answer.
      reussi = false;
    }
  }
  return reussi;
}

uint32_t ListePartitionsDeLaClasse(uint32_t ANumeroClasse, TypeGenreRessource AGenre, TCardinalDynArray& ANumeros,
                                   TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Emptied first, so a kind other than TD or Option answers an empty list and 0.
  ANumeros.clear();
  if (AGenre == G::TD) ANumeros = PartitionsDeLaClasse(b, ANumeroClasse, true);
  if (AGenre == G::Option) ANumeros = PartitionsDeLaClasse(b, ANumeroClasse, false);
  return static_cast<uint32_t>(ANumeros.size());
}

bool AccederPartitionDeNomDansClasse(uint32_t ANumeroClasse, const Chaine& ANom, TBaseXiZV* ABase) {
  const uint32_t p = NumeroPartitionDeNomDansClasse(ANumeroClasse, ANom, ABase);
  return p && BaseDesRegles(ABase).XiPartition()->AccederParNumero(p);
}

uint32_t NumeroPartitionDeNomDansClasse(uint32_t ANumeroClasse, const Chaine& ANom, TBaseXiZV* ABase) {
  return BaseDesRegles(ABase).XiPartition()->NumeroArticleDeClasseEtNom(ANumeroClasse, ANom);
}

uint32_t NumeroPartitionSansNomDeLaClasse(uint32_t ANumeroClasse, TBaseXiZV* ABase) {
  return NumeroPartitionDeNomDansClasse(ANumeroClasse, Chaine(), ABase);
}

bool ParcourirPartitions(const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return Parcourir(b, b.XiPartition()->NumerosArticles(), ARoutine);
}

bool ParcourirPartitionsNommeesDeLaClasse(uint32_t ANumeroClasse, const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return Parcourir(b, PartitionsDeLaClasse(b, ANumeroClasse, true), ARoutine);
}

bool AjouterPartitionCourante(EnsembleCardinal& AListe, TBaseXiZV* ABase) {
  AListe.Ajouter(BaseDesRegles(ABase).XiPartition()->NumeroArticleCourant());
  // False tells the walk to go on, so the routine collects without ever stopping it.
  return false;
}
