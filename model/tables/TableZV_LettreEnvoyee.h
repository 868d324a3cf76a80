// The product's layer of the sent letters: the common table's queries with
// the kinds typed (each converted first, so a kind outside its enumeration
// raises ERangeError "Valeur hors limites" before anything is searched),
// and the typed reading of a letter's Integer fields.
#pragma once

#include "model/tables/TableCP_LettreEnvoyee.h"
#include "model/tables/TableZV_LettreType.h"

class TXiLettreEnvoyeeZV : public TXiLettreEnvoyee {
 public:
  using TXiLettreEnvoyee::TXiLettreEnvoyee;
  using TXiLettreEnvoyee::NumerosArticlesCibleNumeroEtGenre;
  using TXiLettreEnvoyee::NumerosArticlesDestinataireNumeroEtGenre;
  using TXiLettreEnvoyee::NumerosArticlesGenreDestinataire;
  using TXiLettreEnvoyee::NumerosArticlesGenreDestinataireEntreDeuxDates;

  TCardinalDynArray NumerosArticlesGenreDestinataireEntreDeuxDates(TypeGenreIndividuMessage AGenreDestinataire,
                                                                   TDateTime ADateDebut, TDateTime ADateFin) {
    return NumerosArticlesGenreDestinataireEntreDeuxDates(Ordinal(AGenreDestinataire), ADateDebut, ADateFin);
  }
  TCardinalDynArray NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire) {
    return NumerosArticlesGenreDestinataire(Ordinal(AGenreDestinataire));
  }
  TCardinalDynArray NumerosArticlesDestinataireNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                             TypeGenreIndividuMessage AGenreDestinataire) {
    return NumerosArticlesDestinataireNumeroEtGenre(ANumeroDestinataire, Ordinal(AGenreDestinataire));
  }
  TCardinalDynArray NumerosArticlesCibleNumeroEtGenre(uint32_t ANumeroCible, TypeGenreIndividuMessage AGenreCible) {
    return NumerosArticlesCibleNumeroEtGenre(ANumeroCible, Ordinal(AGenreCible));
  }

  // The Integer fields as their enumerations (the low byte), unchecked.
  static TypeCategorieMessage Categorie(const TypeLettreEnvoyee& AArticle) {
    return static_cast<TypeCategorieMessage>(AArticle._Categorie);
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeLettreEnvoyee& AArticle) {
    return static_cast<TypeGenreIndividuMessage>(AArticle._GenreDestinataire);
  }
  static TypeGenreIndividuMessage GenreCible(const TypeLettreEnvoyee& AArticle) {
    return static_cast<TypeGenreIndividuMessage>(AArticle._GenreCible);
  }

 private:
  static int32_t Ordinal(TypeGenreIndividuMessage AGenre) {
    return static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenre));
  }
};
