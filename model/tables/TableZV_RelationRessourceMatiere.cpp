/*
 * Gives new subject relations their default genre and lists the subjects of a resource by reading
 * its relations one by one.
 */
#include "model/tables/TableZV_RelationRessourceMatiere.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeRelationRessourceMatiere);

void TXiRelationRessourceMatiere::InitialiserArticle(TypeRelationRessourceMatiere& ARecord) {
  // The base call clears the record, so it must run before the genre is set.
  TXiRelationRessourceMatiere_Base::InitialiserArticle(ARecord);
  ARecord.GenreRessource = TypeGenreRessource::Professeur;
}

TCardinalDynArray TXiRelationRessourceMatiere::NumerosMatieresDeRessourceNumero(uint32_t ANumeroRessource) {
  TCardinalDynArray r;
  TypeRelationRessourceMatiere rel;
  for (uint32_t n : NumerosArticlesDeRessourceNumero(ANumeroRessource))
    if (TryGet(n, rel)) r.push_back(rel.NumeroMatiere);
  return r;
}
