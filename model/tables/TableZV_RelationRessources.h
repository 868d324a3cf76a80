// The relations between resources: a directed relation from a first
// resource (the whole, such as a class) to a second one (a part, such as
// one of its TD groups or options), with display flags, four sort values
// and copies of both resources' codes and names for the sorted lists. Any
// genre may be related to any other; each genre field is a copy of its
// resource's genre, kept so that the indexes are searched by genre.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/types/GenresZV.h"
#include "model/types/Type_RessourceEx.h"

class TXiRessource;
struct TypeRessource;

// A sort value never set: before every set value but -2147483648.
inline constexpr int32_t KValeurTriRessourceNonDefinie = -2147483647;

struct TypeRelationRessources {
  uint32_t Ident;
  int32_t ValeurTriRessource4;
  int32_t ValeurTriRessource3;
  int32_t ValeurTriRessource2;
  int32_t ValeurTriRessource;
  bool EstExtrait;  // the part is shown on its own line under the whole
  bool Obligatoire;
  bool EstVisualisable;
  TypeGenreRessource GenreRessource1;
  uint32_t NumeroRessource1;
  ChaineCompacte CodeRessource1;
  ChaineCompacte NomRessource1;
  TypeGenreRessource GenreRessource2;
  uint32_t NumeroRessource2;
  ChaineCompacte CodeRessource2;
  ChaineCompacte NomRessource2;
};
ZV_ENREGISTREMENT(TypeRelationRessources, (Ident, EstIdent()), (ValeurTriRessource4), (ValeurTriRessource3),
                  (ValeurTriRessource2), (ValeurTriRessource), (EstExtrait), (Obligatoire), (EstVisualisable),
                  (GenreRessource1), (NumeroRessource1, Reference(u"TXiRessource", false)), (CodeRessource1),
                  (NomRessource1), (GenreRessource2), (NumeroRessource2, Reference(u"TXiRessource", false)),
                  (CodeRessource2), (NomRessource2))

// The copies a relation keeps of its first (ACote 1) or second (ACote 2)
// resource: its genre, code and name; the number is the caller's.
void CopierRessourceDeRelation(TypeRelationRessources& ARelation, int ACote, const TypeRessource& ARessource);

class TXiRelationRessources_Base : public TXiTableZV<TypeRelationRessources> {
 public:
  explicit TXiRelationRessources_Base(TXiRessource* ATableRessource);
  uint32_t NumeroArticleDeGenre1Ressource1Genre2EtRessource2(TypeGenreRessource AGenre1, uint32_t ANumeroRessource1,
                                                             TypeGenreRessource AGenre2, uint32_t ANumeroRessource2) {
    return NumeroDe(ParIndex(FIndexParGenre1Ressource1Genre2EtRessource2),
                    Cle(&TypeRelationRessources::GenreRessource1, AGenre1),
                    Cle(&TypeRelationRessources::NumeroRessource1, ANumeroRessource1),
                    Cle(&TypeRelationRessources::GenreRessource2, AGenre2),
                    Cle(&TypeRelationRessources::NumeroRessource2, ANumeroRessource2));
  }
  // By a walk of the creation index, in creation order.
  TCardinalDynArray NumerosArticlesDeRessource1Numero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeRelationRessources::NumeroRessource1, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeRessource2Numero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeRelationRessources::NumeroRessource2, ANumero));
  }

  TXiRessource* FTableRessource;
  TIndex* FIndexParGenre1Ressource1Genre2EtRessource2;
  TIndex* FIndexParGenre2Ressource2Genre1EtRessource1;
  TIndex* FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2;
  TIndex* FIndexParGenre1Nom1Genre2EtNom2;
  TIndex* FIndexParGenre1TrisNom1Genre2EtNom2;
  TIndex* FIndexParGenre1Genre2VisualisableEtExtrait;
  TIndex* FIndexParGenre1Genre2EtTris;
  TIndex* FIndexParVisualisableGenre1TrisNom1Genre2EtNom2;
  TIndex* FIndexParVisualisableGenre1Genre2EtTris;
};

class TXiRelationRessources : public TXiRelationRessources_Base {
 public:
  using TXiRelationRessources_Base::TXiRelationRessources_Base;
  // Cleared, then visible and extracted, the four sort values not set.
  void InitialiserArticle(TypeRelationRessources& ARecord) override;
  // With the two resources' own genres (Salle for a missing resource).
  uint32_t NumeroArticleDeRessource1EtRessource2(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
  // The relation's second resource, 0 when the relation does not exist.
  uint32_t NumeroRessourceDeRelation(uint32_t ANumeroRelation) const {
    const auto* a = GetArticle(ANumeroRelation);
    return a ? a->FContenu.NumeroRessource2 : 0;
  }
  // The second resources of the relations given, as extended references,
  // once each, in the order of extended references; a missing relation or
  // second resource is skipped.
  std::vector<TypeRessourceEx> RelationsEnRessourceExs(const TCardinalDynArray& ANumerosRelations);
};
