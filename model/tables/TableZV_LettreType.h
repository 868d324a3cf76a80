// The product's layer of the letter templates: the common table's queries
// with the recipient kind and the category typed, and the typed reading of
// a template's Integer fields. Each typed query converts its values with
// the validating conversions first, so a value outside its enumeration
// raises ERangeError "Valeur hors limites" before anything is searched.
#pragma once

#include "model/tables/TableCP_LettreType.h"

class TXiLettreTypeZV : public TXiLettreType {
 public:
  using TXiLettreType::TXiLettreType;
  using TXiLettreType::AvecUnArticleProposeParDefautGenreDestinataireEtCategorie;
  using TXiLettreType::NumerosArticlesGenreDestinataire;
  using TXiLettreType::NumerosArticlesGenreDestinataireEtCategorie;

  // The folder of the letter documents shipped with the program (the
  // built-in templates' documents): "Courrier" in the program's installed
  // data (RepertoireDonneesApplication).
  static Chaine CheminCourrierApplication();

  TCardinalDynArray NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire);
  TCardinalDynArray NumerosArticlesGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                TypeCategorieMessage ACategorie);
  // For each category of the set in ordinal order, the templates of that
  // kind and category, appended.
  TCardinalDynArray NumerosArticlesGenreDestinataireEtCategories(TypeGenreIndividuMessage AGenreDestinataire,
                                                                 const TypeCategoriesMessage& ACategories);
  // The same over a set of kinds: kinds in ordinal order outside,
  // categories inside.
  TCardinalDynArray NumerosArticlesGenresDestinataireEtCategories(const TypeGenresIndividuMessage& AGenresDestinataire,
                                                                  const TypeCategoriesMessage& ACategories);
  bool AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                 TypeCategorieMessage ACategorie);

  // The Integer fields as their enumerations, unchecked (a stored value
  // outside comes back unchanged).
  static TypeCategorieMessage Categorie(const TypeLettreType& AArticle) {
    return static_cast<TypeCategorieMessage>(AArticle._Categorie);
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeLettreType& AArticle) {
    return static_cast<TypeGenreIndividuMessage>(AArticle._GenreDestinataire);
  }
  static TypeOptionsVisibiliteMessage OptionsVisibilite(const TypeLettreType& AArticle) {
    return CardinalEnOptionsVisibiliteMessage(static_cast<uint32_t>(AArticle._OptionsVisibilite));
  }
};
