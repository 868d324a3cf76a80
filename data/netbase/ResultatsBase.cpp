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

#define ZV_CLASSE(Nom, Base) constinit const TClasseDe<Nom> Nom::Classe{u## #Nom, &Base::Classe};
ZV_CLASSE(TResultatBaseOperationTable, TResultatBase)
ZV_CLASSE(TResultatBaseInfosIndex, TResultatBaseOperationTable)
ZV_CLASSE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
ZV_CLASSE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
ZV_CLASSE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
ZV_CLASSE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
ZV_CLASSE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)
#undef ZV_CLASSE

#define ZV_MESSAGE(Nom, Ressource) \
  Chaine Nom::GetMessage() { return LoadResString(Ressource); }
ZV_MESSAGE(TResultatBaseArticleInexistant, SArticleInexistant)
ZV_MESSAGE(TResultatBaseCreationImpossible, SArticleExisteDeja)
ZV_MESSAGE(TResultatBaseModificationImpossible, SModificationImpossible)
ZV_MESSAGE(TResultatBaseSuppressionImpossible, SSuppressionImpossible)
ZV_MESSAGE(TResultatBaseArticleParDefaut, SArticleParDefaut)
#undef ZV_MESSAGE

void TResultatBaseInfosIndex::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultatBaseOperationTable::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(FIdentifiantIndexErreur);
}

void TResultatBaseInfosIndex::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultatBaseOperationTable::DeserialiserTout(AFormatter, AFormat);
  AFormatter->Read(FIdentifiantIndexErreur);
}

namespace {
void DeclarerClassesResultatsBase() {
  TResultatBaseArticleInexistant::Classe.DeclarerMetaInfoClasse();
  TResultatBaseSuppressionImpossible::Classe.DeclarerMetaInfoClasse();
  TResultatBaseCreationImpossible::Classe.DeclarerMetaInfoClasse();
  TResultatBaseModificationImpossible::Classe.DeclarerMetaInfoClasse();
  TResultatBaseArticleParDefaut::Classe.DeclarerMetaInfoClasse();
}
}  // namespace

ZV_UNITE(ResultatsBase, KNiveauUniteServices + 10, &DeclarerClassesResultatsBase, nullptr);
