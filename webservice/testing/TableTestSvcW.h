// A small client/server table for the web service's tests: articles with
// an ident and a value.
#pragma once


#include <cstdint>

#include "data/xi/TXiClientServeur.h"
#include "foundation/object/Enregistrement.h"

namespace TestSvcW {

struct TypeArticle {
  uint32_t Ident;
  uint32_t Valeur;
};
ZV_ENREGISTREMENT(TypeArticle, (Ident), (Valeur))

class TXiArticles : public TXiClientServeur<TypeArticle> {};

// A table holding articles of the given idents, created in that order.
TXiArticles* CreerTableArticles(std::initializer_list<uint32_t> AIdents);

}  // namespace TestSvcW
