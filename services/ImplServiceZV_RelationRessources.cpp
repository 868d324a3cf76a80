/*
 * Creates the relation of a resource with itself, and deletes relations singly or by array. A
 * deletion reads the relation, destroys it and then has the resource service refresh the
 * headcounts of its ends, all within DansTransaction. The array form calls the single deletion for
 * its numbers.
 */
#include "services/ImplServiceZV_RelationRessources.h"

#include <utility>

#include "model/services/ServiceZV_Ressource.h"

namespace {

using G = TypeGenreRessource;

// The genres whose computed headcount depends on their relations.
bool AEffectifCalcule(G AGenre) {
  return AGenre == G::Groupe || AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}

}  // namespace

void TServiceRelationRessources::DefinirProxies() {
  DeclarerProxyService<IServiceRelationRessources>({
      Numeros(u"Creer", u"ANumeroRessource", BaseXiZV()->XiRessource()),
      Numeros(u"Creer", u"ANumeroCree", Table()),
      Numeros(u"Supprimer", u"ANumeroRelationRessources", Table()),
      Numeros(u"SupprimerTableau", u"ATableauRelationsRessources.Elements", Table()),
  });
}

TRef<IResultat> TServiceRelationRessources::Creer(uint32_t ANumeroRessource, uint32_t& ANumeroCree,
                                                  bool AObligatoire) {
  TypeRessource r{};
  // Read before the creation, so an unknown resource number throws before a relation exists. The
  // same copy then fills both ends.
  BaseXiZV()->XiRessource()->Get(ANumeroRessource, r);
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeRelationRessources& x) {
    x.NumeroRessource1 = x.NumeroRessource2 = ANumeroRessource;
    CopierRessourceDeRelation(x, 1, r);
    CopierRessourceDeRelation(x, 2, r);
    x.Obligatoire = AObligatoire;
    x.EstExtrait = r.Genre != G::TD && r.Genre != G::Option;
    x.EstVisualisable = true;
  });
  return nullptr;
}

TRef<IResultat> TServiceRelationRessources::Supprimer(uint32_t ANumeroRelationRessources) {
  return DansTransaction([&]() -> TRef<IResultat> {
    TypeRelationRessources x{};
    // The ends must be read before the destruction, because the loop below still needs their
    // genres and numbers once the article is gone.
    Table()->Get(ANumeroRelationRessources, x);
    Table()->DetruireCS(ANumeroRelationRessources);
    // The refresh comes after the destruction so that headcounts are computed without this
    // relation. The ends are treated separately: deleting the relation of a class with itself
    // refreshes that class twice.
    for (auto [genre, numero] : {std::pair{x.GenreRessource1, x.NumeroRessource1},
                                 std::pair{x.GenreRessource2, x.NumeroRessource2}})
      if (AEffectifCalcule(genre)) AccederServiceRessource(ListeProxies())->MettreAJourEffectifCalcule(numero);
    return nullptr;
  });
}

TRef<IResultat> TServiceRelationRessources::SupprimerTableau(const TCardinalDynArray& ATableauRelationsRessources,
                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Table(), ATableauRelationsRessources, AOption, [this](uint32_t n) { return Supprimer(n); });
}
