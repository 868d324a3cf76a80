// The product tables whose own units come later, in their least form: the
// record with its `Ident`, the class the product base creates (`TXi<X>`, or
// `TXi<X>ZV` for the four message tables) and the arguments it is given, in
// the order the base gives them. A table's unit replaces its line here with
// its full declaration.
#pragma once

#include <tuple>
#include <variant>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

// One argument a table is created with: a table or a parameter block, or
// the connected-user service.
using TArgumentTableZV = std::variant<const TObject*, TRef<IGestionUtilisateurConnecte>>;

template <class T>
class TXiTableMinimaleZV : public TXiTableZV<T> {
 public:
  template <class... A>
  explicit TXiTableMinimaleZV(const A&... AArguments) : FArguments{TArgumentTableZV(AArguments)...} {}
  // The tables, blocks and services given, in order.
  std::vector<TArgumentTableZV> FArguments;
};

// Each least-form table: its name and its class suffix.
#define ZV_TABLES_MINIMALES_ZV(F) F(PublicationSurInternet, )

#define ZV_PP_TABLE_MINIMALE(X, S)                                                 \
  struct Type##X {                                                                 \
    uint32_t Ident;                                                                \
  };                                                                               \
  ZV_ENREGISTREMENT(Type##X, (Ident, EstIdent()))                                  \
  class TXi##X##S : public TXiTableMinimaleZV<Type##X> {                           \
   public:                                                                         \
    using TXiTableMinimaleZV<Type##X>::TXiTableMinimaleZV;                         \
  };
ZV_TABLES_MINIMALES_ZV(ZV_PP_TABLE_MINIMALE)
#undef ZV_PP_TABLE_MINIMALE
