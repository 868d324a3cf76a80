/*
 * Builds the indexes of the directed relations between resources, sets the defaults of a new
 * relation and resolves pairs of resources. Since genres, codes and names are copied into the
 * relation, the indexes can sort and search without reading the resource table; a change to a
 * resource has to be copied again for them to stay right.
 */
#include "model/tables/TableZV_RelationRessources.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/tables/TableZV_Ressource.h"

ZV_TYPEINFO(TypeRelationRessources);

void CopierRessourceDeRelation(TypeRelationRessources& ARelation, int ACote, const TypeRessource& ARessource) {
  // Any side other than 1 is treated as the second.
  if (ACote == 1) {
    ARelation.GenreRessource1 = ARessource.Genre;
    ARelation.CodeRessource1 = ARessource.Code;
    ARelation.NomRessource1 = ARessource.Nom;
  } else {
    ARelation.GenreRessource2 = ARessource.Genre;
    ARelation.CodeRessource2 = ARessource.Code;
    ARelation.NomRessource2 = ARessource.Nom;
  }
}

// The four sort values, first to fourth.
#define ZV_PP_TRIS u"ValeurTriRessource", u"ValeurTriRessource2", u"ValeurTriRessource3", u"ValeurTriRessource4"

TXiRelationRessources_Base::TXiRelationRessources_Base(TXiRessource* ATableRessource)
    : FTableRessource(ATableRessource) {
  // The only unique index: it allows one relation per pair in each direction, so A to B and B to A
  // can coexist.
  FIndexParGenre1Ressource1Genre2EtRessource2 =
      CreerIndex(true, {u"GenreRessource1", u"NumeroRessource1", u"GenreRessource2", u"NumeroRessource2"}, 2);
  FIndexParGenre2Ressource2Genre1EtRessource1 =
      CreerIndex(false, {u"GenreRessource2", u"NumeroRessource2", u"GenreRessource1", u"NumeroRessource1"}, 3);
  // Column order is the sort order: flags and first genre group the rows, then the four sort
  // values decide, and names only break ties.
  FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2 = CreerIndex(
      false,
      {u"EstVisualisable", u"EstExtrait", u"GenreRessource1", ZV_PP_TRIS, u"NomRessource1", u"GenreRessource2",
       u"NomRessource2"},
      4);
  FIndexParGenre1Nom1Genre2EtNom2 =
      CreerIndex(false, {u"GenreRessource1", u"NomRessource1", u"GenreRessource2", u"NomRessource2"}, 5);
  FIndexParGenre1TrisNom1Genre2EtNom2 = CreerIndex(
      false, {u"GenreRessource1", ZV_PP_TRIS, u"NomRessource1", u"GenreRessource2", u"NomRessource2"}, 6);
  FIndexParGenre1Genre2VisualisableEtExtrait =
      CreerIndex(false, {u"GenreRessource1", u"GenreRessource2", u"EstVisualisable", u"EstExtrait"}, 7);
  FIndexParGenre1Genre2EtTris = CreerIndex(false, {u"GenreRessource1", u"GenreRessource2", ZV_PP_TRIS}, 8);
  FIndexParVisualisableGenre1TrisNom1Genre2EtNom2 = CreerIndex(
      false,
      {u"EstVisualisable", u"GenreRessource1", ZV_PP_TRIS, u"NomRessource1", u"GenreRessource2", u"NomRessource2"},
      9);
  FIndexParVisualisableGenre1Genre2EtTris =
      CreerIndex(false, {u"EstVisualisable", u"GenreRessource1", u"GenreRessource2", ZV_PP_TRIS}, 10);
}
#undef ZV_PP_TRIS

void TXiRelationRessources::InitialiserArticle(TypeRelationRessources& ARecord) {
  // Clears first; run later, it would wipe the values set below.
  TXiRelationRessources_Base::InitialiserArticle(ARecord);
  ARecord.EstVisualisable = true;
  ARecord.EstExtrait = true;
  // A cleared 0 would rank as a real sort value, so the four get the marker that sorts before it.
  ARecord.ValeurTriRessource = ARecord.ValeurTriRessource2 = ARecord.ValeurTriRessource3 =
      ARecord.ValeurTriRessource4 = KValeurTriRessourceNonDefinie;
}

uint32_t TXiRelationRessources::NumeroArticleDeRessource1EtRessource2(uint32_t ANumeroRessource1,
                                                                      uint32_t ANumeroRessource2) {
  // The genres are read from the resources, not from the relation: a row whose copied genre is out
  // of date is not found. For class 3 and TD group 7 the key is (Classe, 3, TD, 7).
  return NumeroArticleDeGenre1Ressource1Genre2EtRessource2(FTableRessource->GenreRessourceNumero(ANumeroRessource1),
                                                           ANumeroRessource1,
                                                           FTableRessource->GenreRessourceNumero(ANumeroRessource2),
                                                           ANumeroRessource2);
}

std::vector<TypeRessourceEx> TXiRelationRessources::RelationsEnRessourceExs(const TCardinalDynArray& ANumerosRelations) {
  // The set both removes duplicates and fixes the order, so the order of the numbers given has no
  // effect.
  TEnsembleRessourceEx ressources;
  TypeRelationRessources rel;
  for (uint32_t n : ANumerosRelations)
    if (TryGet(n, rel) && FTableRessource->Existe(rel.NumeroRessource2))
      ressources.Ajouter(FTableRessource->GetRessourceEx(rel.NumeroRessource2));
  return ressources.VersTableau();
}
