/*
 * Builds the test table from the content manager and creation index of TypeElement.
 */
#include "data/testing/ArticlesTest.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TestXi::TypeElement);

namespace TestXi {
TXiElements::TXiElements() : TXi(&TArticleXi<TypeElement>::RemplirGestionContenu, &TIndexCreation<TypeElement>::Create) {}
}  // namespace TestXi
