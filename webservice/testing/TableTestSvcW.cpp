/*
 * Builds small article tables for tests, in the order of the idents given.
 */
#include "webservice/testing/TableTestSvcW.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TestSvcW::TypeArticle);

namespace TestSvcW {

TXiArticles* CreerTableArticles(std::initializer_list<uint32_t> AIdents) {
  TXiArticles* t = Creer<TXiArticles>();
  // Ident 3 gives the article {3, 30}.
  for (uint32_t i : AIdents) t->CreerArticle(TypeArticle{i, i * 10});
  return t;
}

}  // namespace TestSvcW
