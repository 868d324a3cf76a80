// What this product's layers of the letters sent and of the SMS sent share:
// the tables of the kinds of individuals a message is sent to or about, the
// check that its recipient and its target are articles of them, and the
// forgetting of an individual about to be deleted.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/base/BaseXiZV.h"
#include "services/ServiceZV.h"

// The tables of the kinds of individuals, by ordinal of
// `TypeGenreIndividuMessage`: teachers, students, guardians.
inline std::vector<TXiClientServeur_*> TablesIndividusMessage(TBaseXiZV* ABase) {
  return {ABase->XiRessource(), ABase->XiEleve(), ABase->XiResponsable()};
}

// The declarations of the numbers of the recipient and of the target that
// a creation takes, each in the table its kind chooses.
inline std::vector<TDeclarationParametreService> DeclarationsIndividusMessage(TBaseXiZV* ABase) {
  return {NumeroEtGenre(u"Creer", u"ANumeroDestinataire", u"AGenreDestinataire", TablesIndividusMessage(ABase)),
          NumeroEtGenre(u"Creer", u"ANumeroCible", u"AGenreCible", TablesIndividusMessage(ABase))};
}

// The recipient, then the target, must each be an article of its kind's
// table (0 refused: EExceptionArticleInexistant). The kinds were converted
// when the message was made: within the tables.
template <class R>
void VerifierIndividusMessage(TBaseXiZV* ABase, const R& AMessage) {
  const auto tables = TablesIndividusMessage(ABase);
  for (auto [genre, numero] : {std::pair{AMessage._GenreDestinataire, AMessage.NumeroDestinataire},
                               std::pair{AMessage._GenreCible, AMessage.NumeroCible}})
    TXi::VerifierReference(tables.at(static_cast<size_t>(genre)), numero, false);
}

// The messages sent to the individual (ANumero of kind AGenre) lose their
// recipient's number, then those about them their target's, in one
// transaction of AService's (rolled back, and the exception raised again, on
// any failure); the names they were sent with stay.
// A kind outside its enumeration raises ERangeError "Valeur hors limites".
// R is the table's record.
template <class R, class T>
void OublierIndividuMessage(TServicesBase* AService, T* ATable, TypeGenreIndividuMessage AGenre, uint32_t ANumero) {
  DansTransactionService(AService, [&]() -> TRef<IResultat> {
    const auto oublier = [&](const TCardinalDynArray& ANumeros, uint32_t R::*AChamp) {
      for (uint32_t n : ANumeros) {
        R m{};
        ATable->Get(n, m);
        m.*AChamp = 0;
        ATable->ModifierCS(n, m);
      }
    };
    oublier(ATable->NumerosArticlesDestinataireNumeroEtGenre(ANumero, AGenre), &R::NumeroDestinataire);
    oublier(ATable->NumerosArticlesCibleNumeroEtGenre(ANumero, AGenre), &R::NumeroCible);
    return nullptr;
  });
}
