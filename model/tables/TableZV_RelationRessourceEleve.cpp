/*
 * Answers which resources a student belongs to and which students a resource holds. The
 * student-side lists share one filter by genre, which drops repeated resources; the resource side
 * first looks up the resource's genre, because its index is searched by genre and resource
 * together. One further method refills a caller's set for a single student and genre.
 */
#include "model/tables/TableZV_RelationRessourceEleve.h"

#include <algorithm>

#include "foundation/object/TypeInfoDescribe.h"
#include "model/tables/TableZV_Ressource.h"

ZV_TYPEINFO(TypeRelationRessourceEleve);

void TXiRelationRessourceEleve::InitialiserArticle(TypeRelationRessourceEleve& ARecord) {
  TXiRelationRessourceEleve_Base::InitialiserArticle(ARecord);
  // Set after the base initialisation so that this default genre is the one that remains.
  ARecord.GenreRessource = TypeGenreRessource::Classe;
}

TCardinalDynArray TXiRelationRessourceEleve::RessourcesDEleveDeGenres(uint32_t ANumeroEleve,
                                                                      const TypeListeGenreRessource& AGenres) {
  TCardinalDynArray r;
  TypeRelationRessourceEleve rel;
  // Results follow the order of the student's relations, not the order of genres in AGenres. A
  // relation that cannot be read is skipped, and a resource met twice is kept once.
  for (uint32_t n : NumerosArticlesDEleveNumero(ANumeroEleve))
    if (TryGet(n, rel) && AGenres.Contient(rel.GenreRessource) &&
        std::find(r.begin(), r.end(), rel.NumeroRessource) == r.end())
      r.push_back(rel.NumeroRessource);
  return r;
}

// The numbers returned are those of resources, not of relation articles.
TCardinalDynArray TXiRelationRessourceEleve::NumerosArticlesClassesTdsEtOptionsDEleveNumero(uint32_t ANumeroEleve) {
  return RessourcesDEleveDeGenres(ANumeroEleve,
                                  {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option});
}

TCardinalDynArray TXiRelationRessourceEleve::NumerosRessourcesDEleveNumero(uint32_t ANumeroEleve) {
  return RessourcesDEleveDeGenres(
      ANumeroEleve, {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                     TypeGenreRessource::TD, TypeGenreRessource::Option, TypeGenreRessource::Salle});
}

TCardinalDynArray TXiRelationRessourceEleve::NumerosElevesDeRessourceNumero(uint32_t ANumeroRessource) {
  TypeRessource ressource;
  FTableRessource->Get(ANumeroRessource, ressource);
  TypeRelationRessourceEleve masque{};
  masque.GenreRessource = ressource.Genre;
  masque.NumeroRessource = ANumeroRessource;
  EnsembleCardinal eleves;
  TypeRelationRessourceEleve rel;
  // The 2 restricts the match to the genre and resource set in the mask, leaving the student open.
  for (uint32_t n : FIndexParGenreRessourceEtEleve->TrouverNumeros(masque, 2))
    if (TryGet(n, rel)) eleves.Ajouter(rel.NumeroEleve);
  return eleves.VersTableau();
}

void TXiRelationRessourceEleve::ListeDuGenreDeLEleve(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                     EnsembleCardinal& AListe) {
  // Emptied first, so nothing from an earlier call survives, even when the student has no relation
  // of this genre.
  AListe.Vider();
  TypeRelationRessourceEleve masque{};
  masque.NumeroEleve = ANumeroEleve;
  masque.GenreRessource = AGenre;
  for (auto it = FIndexParEleveGenreEtRessource->InitSearch(masque); it.Suivant();) {
    const TypeRelationRessourceEleve& rel = it.Article();
    // Ends the walk at the first article outside the requested student and genre; this relies on
    // the index keeping matching articles together.
    if (rel.GenreRessource != AGenre || rel.NumeroEleve != ANumeroEleve) break;
    AListe.Ajouter(rel.NumeroRessource);
  }
}
