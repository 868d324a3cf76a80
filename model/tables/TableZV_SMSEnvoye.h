// The product's layer of the SMS sent: the common table's queries with the
// kinds typed (each converted first, so a kind outside its enumeration
// raises ERangeError "Valeur hors limites" before anything is searched),
// the messages about one person, and the typed reading of the kinds.
#pragma once

#include "model/tables/TableCP_SMSEnvoye.h"
#include "model/tables/TableZV_MessagesEnvoyes.h"
#include "model/tables/TableZV_SMSType.h"

class TXiSMSEnvoyeZV : public TXiMessagesEnvoyesZV<TXiSMSEnvoye, TypeSMSEnvoye> {
 public:
  using TXiMessagesEnvoyesZV::TXiMessagesEnvoyesZV;

  // The messages about one person, whoever received them (those sent to a
  // student's parents included), in creation order (by the index of the
  // target, whose ties fall by ascending number).
  TCardinalDynArray NumerosArticlesCibleNumeroEtGenre(uint32_t ANumeroCible, TypeGenreIndividuMessage AGenreCible) {
    const int32_t genre = Ordinal(AGenreCible);
    return NumerosDe(ParIndex(FIndexParGenreCibleEtCible), Cle(&TypeSMSEnvoye::_GenreCible, genre),
                     Cle(&TypeSMSEnvoye::NumeroCible, ANumeroCible));
  }
};
