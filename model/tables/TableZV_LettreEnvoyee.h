// The product's layer of the sent letters: the common table's queries with
// the kinds typed (each converted first, so a kind outside its enumeration
// raises ERangeError "Valeur hors limites" before anything is searched),
// and the typed reading of a letter's Integer fields.
#pragma once

#include "model/tables/TableCP_LettreEnvoyee.h"
#include "model/tables/TableZV_LettreType.h"
#include "model/tables/TableZV_MessagesEnvoyes.h"

class TXiLettreEnvoyeeZV : public TXiMessagesEnvoyesZV<TXiLettreEnvoyee, TypeLettreEnvoyee> {
 public:
  using TXiMessagesEnvoyesZV::TXiMessagesEnvoyesZV;
  using TXiLettreEnvoyee::NumerosArticlesCibleNumeroEtGenre;

  TCardinalDynArray NumerosArticlesCibleNumeroEtGenre(uint32_t ANumeroCible, TypeGenreIndividuMessage AGenreCible) {
    return TXiLettreEnvoyee::NumerosArticlesCibleNumeroEtGenre(ANumeroCible, Ordinal(AGenreCible));
  }

  // The category as its enumeration (the low byte), unchecked.
  static TypeCategorieMessage Categorie(const TypeLettreEnvoyee& AArticle) {
    return static_cast<TypeCategorieMessage>(AArticle._Categorie);
  }
};
