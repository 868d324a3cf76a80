// The product's layer of the SMS templates: the common table's queries
// with the recipient kind and the category typed (each converted first, so
// a value outside its enumeration raises ERangeError "Valeur hors limites"
// before the search), and the typed reading of the Integer fields.
#pragma once

#include "model/tables/TableCP_SMSType.h"

class TXiSMSTypeZV : public TXiSMSType {
 public:
  using TXiSMSType::AvecUnArticleProposeParDefautGenreDestinataireEtCategorie;
  using TXiSMSType::NumerosArticlesGenreDestinataireEtCategorie;

  TCardinalDynArray NumerosArticlesGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                TypeCategorieMessage ACategorie) {
    const auto categorie = static_cast<int32_t>(CategorieMessageEnCardinal(ACategorie));
    return NumerosArticlesGenreDestinataireEtCategorie(
        static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreDestinataire)), categorie);
  }
  bool AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                 TypeCategorieMessage ACategorie) {
    const auto categorie = static_cast<int32_t>(CategorieMessageEnCardinal(ACategorie));
    return AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(
        static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreDestinataire)), categorie);
  }
  // The Integer fields as their enumerations, unchecked.
  static TypeCategorieMessage Categorie(const TypeSMSType& ASMSType) {
    return static_cast<TypeCategorieMessage>(ASMSType._Categorie);
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeSMSType& ASMSType) {
    return static_cast<TypeGenreIndividuMessage>(ASMSType._GenreDestinataire);
  }
};
