/*
 * Gives the refusal results their messages and carries the index identifier through a formatter.
 * The concrete classes answer GetMessage with a fixed text, whatever the index, while the two
 * intermediate classes only hold shared fields and get no message here.
 */
#include "data/netbase/ResultatsBase.h"

#include "app/runtime/NiveauUniteServices.h"
#include "foundation/object/Ressources.h"
#include "foundation/serial/Formatter.h"

namespace {
ZV_RESSOURCE(SArticleInexistant, u"Article Inexistant");
ZV_RESSOURCE(SArticleExisteDeja, u"Cet article existe déjà");
ZV_RESSOURCE(SModificationImpossible, u"Modification impossible");
ZV_RESSOURCE(SSuppressionImpossible, u"Suppression impossible");
ZV_RESSOURCE(SArticleParDefaut, u"Le traitement n'est pas autorisé sur un article par défaut");
}  // namespace

ZV_CLASSE_DECRITE(TResultatBaseOperationTable, TResultatBase);
ZV_CLASSE_DECRITE(TResultatBaseInfosIndex, TResultatBaseOperationTable);
ZV_CLASSE_RECENSEE(TResultatBaseArticleInexistant, TResultatBaseOperationTable, KNiveauUniteServices + 10);
ZV_CLASSE_RECENSEE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex, KNiveauUniteServices + 10);
ZV_CLASSE_RECENSEE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex, KNiveauUniteServices + 10);
ZV_CLASSE_RECENSEE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable, KNiveauUniteServices + 10);
ZV_CLASSE_RECENSEE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable, KNiveauUniteServices + 10);

// Defines GetMessage for one class; the text is loaded at each call and not stored in the result.
#define ZV_MESSAGE(Nom, Ressource) \
  Chaine Nom::GetMessage() { return LoadResString(Ressource); }
ZV_MESSAGE(TResultatBaseArticleInexistant, SArticleInexistant)
ZV_MESSAGE(TResultatBaseCreationImpossible, SArticleExisteDeja)
ZV_MESSAGE(TResultatBaseModificationImpossible, SModificationImpossible)
ZV_MESSAGE(TResultatBaseSuppressionImpossible, SSuppressionImpossible)
ZV_MESSAGE(TResultatBaseArticleParDefaut, SArticleParDefaut)
#undef ZV_MESSAGE

void TResultatBaseInfosIndex::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // The inherited part goes first, and DeserialiserTout must keep the same order or the identifier
  // would be read from the wrong bytes.
  TResultatBaseOperationTable::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(FIdentifiantIndexErreur);
}

void TResultatBaseInfosIndex::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultatBaseOperationTable::DeserialiserTout(AFormatter, AFormat);
  // Restoring this value also restores ErreurDoublon on the receiving side: 2 gives true, -1 gives
  // false.
  AFormatter->Read(FIdentifiantIndexErreur);
}
