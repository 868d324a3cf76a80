// The product's layer of the SMS sent: the common table's queries with the
// kinds typed (each converted first, so a kind outside its enumeration
// raises ERangeError "Valeur hors limites" before anything is searched),
// the messages about one person, and the typed reading of the kinds.
#pragma once

#include "model/tables/TableCP_SMSEnvoye.h"
#include "model/tables/TableZV_SMSType.h"

class TXiSMSEnvoyeZV : public TXiSMSEnvoye {
 public:
  using TXiSMSEnvoye::TXiSMSEnvoye;
  using TXiSMSEnvoye::NumerosArticlesDestinataireNumeroEtGenre;
  using TXiSMSEnvoye::NumerosArticlesGenreDestinataire;
  using TXiSMSEnvoye::NumerosArticlesGenreDestinataireEntreDeuxDates;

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
  // The messages about one person, whoever received them (those sent to a
  // student's parents included), in creation order.
  TCardinalDynArray NumerosArticlesCibleNumeroEtGenre(uint32_t ANumeroCible, TypeGenreIndividuMessage AGenreCible) {
    const int32_t genre = Ordinal(AGenreCible);
    return NumerosDe(ParParcoursCreation(), Cle(&TypeSMSEnvoye::_GenreCible, genre),
                     Cle(&TypeSMSEnvoye::NumeroCible, ANumeroCible));
  }

  // The Integer fields as their enumerations (the low byte), unchecked.
  static TypeGenreIndividuMessage GenreDestinataire(const TypeSMSEnvoye& ASMSEnvoye) {
    return static_cast<TypeGenreIndividuMessage>(ASMSEnvoye._GenreDestinataire);
  }
  static TypeGenreIndividuMessage GenreCible(const TypeSMSEnvoye& ASMSEnvoye) {
    return static_cast<TypeGenreIndividuMessage>(ASMSEnvoye._GenreCible);
  }

 private:
  static int32_t Ordinal(TypeGenreIndividuMessage AGenre) {
    return static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenre));
  }
};
