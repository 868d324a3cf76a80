/*
 * Serialises towns through the inherited conversion, except one named Atlantide: it throws, with
 * an error as its result, before this method writes anything to the stored record.
 */
#include "data/testing/NetTablesTest.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TestXi::TypeVille);

namespace TestXi {

void TNetVille::SerialiserArticle_(const void* AXiArticle, uint8_t* ANetArticle, TRef<IErreur>& AErreur,
                                   uint32_t ANumero) {
  if (Chaine(static_cast<const TypeVille*>(AXiArticle)->Nom) == u"Atlantide") {
    TRef<IErreur> e;
    AjouterErreurSerialisation(e, u"Nom introuvable");
    throw EExceptionSerialisationArticle(TRef<IResultat>(e));
  }
  TNetXiEnregistrement::SerialiserArticle_(AXiArticle, ANetArticle, AErreur, ANumero);
}

}  // namespace TestXi
