// What the product's layers of the letters and of the SMS sent share: the
// common table's queries by recipient kind with the kind typed (each
// converted first, so a kind outside its enumeration raises ERangeError
// "Valeur hors limites" before anything is searched), and the typed reading
// of a message's kinds. B is the common table, R its record.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "model/types/Type_GenreIndividuMessage.h"
#include "platform/time/DateTime.h"

template <class B, class R>
class TXiMessagesEnvoyesZV : public B {
 public:
  using B::B;
  using B::NumerosArticlesDestinataireNumeroEtGenre;
  using B::NumerosArticlesGenreDestinataire;
  using B::NumerosArticlesGenreDestinataireEntreDeuxDates;

  TCardinalDynArray NumerosArticlesGenreDestinataireEntreDeuxDates(TypeGenreIndividuMessage AGenreDestinataire,
                                                                   TDateTime ADateDebut, TDateTime ADateFin) {
    return B::NumerosArticlesGenreDestinataireEntreDeuxDates(Ordinal(AGenreDestinataire), ADateDebut, ADateFin);
  }
  TCardinalDynArray NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire) {
    return B::NumerosArticlesGenreDestinataire(Ordinal(AGenreDestinataire));
  }
  TCardinalDynArray NumerosArticlesDestinataireNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                             TypeGenreIndividuMessage AGenreDestinataire) {
    return B::NumerosArticlesDestinataireNumeroEtGenre(ANumeroDestinataire, Ordinal(AGenreDestinataire));
  }

  // The Integer fields as their enumerations (the low byte), unchecked.
  static TypeGenreIndividuMessage GenreDestinataire(const R& AArticle) {
    return static_cast<TypeGenreIndividuMessage>(AArticle._GenreDestinataire);
  }
  static TypeGenreIndividuMessage GenreCible(const R& AArticle) {
    return static_cast<TypeGenreIndividuMessage>(AArticle._GenreCible);
  }

 protected:
  static int32_t Ordinal(TypeGenreIndividuMessage AGenre) {
    return static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenre));
  }
};
