/*
 * Searches the links between courses and resources through two sorted indexes. Each search sets
 * the leading key in an otherwise zero mask, starts from there and walks forward until that key
 * changes, so results keep the index order. Relations are then filtered by genre, by shared weeks
 * or by the kind of course.
 */
#include "model/tables/TableZV_RelationCours.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeRelationCours);

namespace {
// The product is the intersection: weeks 15 to 40 meet {16, 31}, while an empty set meets nothing,
// not even another empty set.
bool SemainesSeRencontrent(const TypeDomaine& A, const TypeDomaine& B) { return !(A * B).EstVide(); }
}  // namespace

void TXiRelationCours::InitialiserArticle(TypeRelationCours& ARecord) {
  TXiRelationCours_Base::InitialiserArticle(ARecord);
  // Has to follow the base call, whose clearing would otherwise overwrite it.
  ARecord.Persistance = epBase;
}

TCardinalDynArray TXiRelationCours::ListeRelationsDuCours(uint32_t ANumeroCours,
                                                          const TypeListeGenreRessource& AGenres,
                                                          const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  TypeRelationCours masque{};
  masque.NumeroCours = ANumeroCours;
  for (auto it = FIndexParCoursGenreEtRessource->InitSearch(masque); it.Suivant();) {
    const TypeRelationCours& rel = it.Article();
    // The index sorts by course first, so the first relation of another course ends the run.
    if (rel.NumeroCours != ANumeroCours) break;
    // A genre value beyond the set's byte is never in it.
    const bool genre = static_cast<uint32_t>(rel.Genre) < 8 && AGenres.Contient(rel.Genre);
    if (genre && SemainesSeRencontrent(rel.DomaineRelation, ADomaine)) r.push_back(it.Numero());
  }
  return r;
}

TCardinalDynArray TXiRelationCours::ListeRelationsDeRessource(uint32_t ANumeroRessource, const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  TypeRelationCours masque{};
  masque.NumeroRessource = ANumeroRessource;
  for (auto it = FIndexParRessourceEtCours->InitSearch(masque, 1);
       it.Suivant() && it.Article().NumeroRessource == ANumeroRessource;)
    if (SemainesSeRencontrent(it.Article().DomaineRelation, ADomaine)) r.push_back(it.Numero());
  return r;
}

TCardinalDynArray TXiRelationCours::ListeCoursDeRessource(uint32_t ANumeroRessource) {
  TCardinalDynArray r;
  TypeRelationCours masque{};
  masque.NumeroRessource = ANumeroRessource;
  // Within a resource the index sorts by course, so repeated courses come out next to each other.
  for (auto it = FIndexParRessourceEtCours->InitSearch(masque, 1);
       it.Suivant() && it.Article().NumeroRessource == ANumeroRessource;)
    if (!FTableCours->EstPere(it.Article().NumeroCours)) r.push_back(it.Article().NumeroCours);
  return r;
}
