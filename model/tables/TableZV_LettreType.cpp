/*
 * Turns typed kinds and categories into the integers that the inherited queries take. Single-value
 * queries convert and then call the inherited overload of the same name. Set queries walk their
 * sets through PourChaque and concatenate the answers, the query over kinds calling the one over
 * categories, so every search ends in the single-pair query.
 */
#include "model/tables/TableZV_LettreType.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "app/runtime/JournalEvenements.h"

namespace {

// Each value of the set, in ordinal order.
template <class E, class F>
void PourChaque(const TypeEnsemble<E>& AEnsemble, F AFaire) {
  // Goes through the described enumerators, so a member of the set without a described enumerator
  // is never passed to AFaire.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) {
    if (AEnsemble.Contient(D.value)) AFaire(D.value);
  });
}

// A and B must be distinct arrays: insert may not read from the container it grows.
void Ajouter(TCardinalDynArray& A, const TCardinalDynArray& B) { A.insert(A.end(), B.begin(), B.end()); }

}  // namespace

Chaine TXiLettreTypeZV::CheminCourrierApplication() { return RepertoireDonneesApplication() + u"Courrier"; }

TCardinalDynArray TXiLettreTypeZV::NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire) {
  // The int32_t argument selects the inherited overload; passing the enumeration again would call
  // this method endlessly.
  return NumerosArticlesGenreDestinataire(static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreDestinataire)));
}

TCardinalDynArray TXiLettreTypeZV::NumerosArticlesGenreDestinataireEtCategorie(
    TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie) {
  // Converted in its own statement before the kind, so when both are invalid it is the category
  // that raises.
  const auto categorie = static_cast<int32_t>(CategorieMessageEnCardinal(ACategorie));
  const auto genre = static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreDestinataire));
  return NumerosArticlesGenreDestinataireEtCategorie(genre, categorie);
}

TCardinalDynArray TXiLettreTypeZV::NumerosArticlesGenreDestinataireEtCategories(
    TypeGenreIndividuMessage AGenreDestinataire, const TypeCategoriesMessage& ACategories) {
  TCardinalDynArray r;
  // An empty set gives an empty array without any search.
  PourChaque(ACategories, [&](TypeCategorieMessage c) {
    Ajouter(r, NumerosArticlesGenreDestinataireEtCategorie(AGenreDestinataire, c));
  });
  return r;
}

TCardinalDynArray TXiLettreTypeZV::NumerosArticlesGenresDestinataireEtCategories(
    const TypeGenresIndividuMessage& AGenresDestinataire, const TypeCategoriesMessage& ACategories) {
  TCardinalDynArray r;
  // Kinds {g1, g2} with categories {c1, c2} give g1c1, g1c2, g2c1, g2c2, with no sorting or
  // merging afterwards.
  PourChaque(AGenresDestinataire, [&](TypeGenreIndividuMessage g) {
    Ajouter(r, NumerosArticlesGenreDestinataireEtCategories(g, ACategories));
  });
  return r;
}

bool TXiLettreTypeZV::AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(
    TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie) {
  const auto categorie = static_cast<int32_t>(CategorieMessageEnCardinal(ACategorie));
  const auto genre = static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreDestinataire));
  return AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(genre, categorie);
}
