// One declaration per record: its fields, its layout and what the tables
// built on it need to know of each field.
//
// A record of fixed layout (plain data only: integers, floats, enumerations,
// sets, short strings, week sets, TDateTime, and records and static arrays
// of them) is declared after its struct with its size and each field's
// offset, and optionally the field's attributes:
//
//     struct TypeSalle {
//       uint32_t Ident;
//       TypeChaineCourte30 Nom;
//       TypeDomaine Domaine;
//       bool EstExtrait;
//     };
//     ZV_ENREGISTREMENT_FIXE(TypeSalle, 80,
//       (Ident, 0, EstIdent()), (Nom, 4, ColonneSQL(u"NOM", 30)), (Domaine, 64), (EstExtrait, 72, EnMemoire()))
//
// Any other record lists its fields without offsets:
//
//     ZV_ENREGISTREMENT(TypeCommentaire, (Ident, EstIdent()), (Texte))
//
// The fields are described in the order the declaration lists them, which
// need not be their order in the struct: a record of no fixed layout may
// place its fields to leave no hole, its declaration keeping the order in
// which they are listed everywhere else.
//
// From that declaration come, in the header: the Boost.Describe description
// of the fields (so the record is a tkRecord described as in
// foundation/object/TypeInfoDescribe.h) and, for a fixed layout, a
// compile-time check of the struct's size and of every declared offset. In
// the one source file that registers the record (`ZV_TYPEINFO(TypeSalle);`)
// come the run-time description with the field attributes (the attribute
// functions are those of namespace AttributsChamp in TypeInfo.h), the check
// that the declaration names every field of the struct (the record must be
// an aggregate: Boost.PFR counts its fields), and from the description the
// field catalogue and key comparators (RTTIChamps.h) and the reading and
// writing by the formatters (field by field, or as the fixed layout).
#pragma once

#include <boost/describe/class.hpp>
#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/control/if.hpp>
#include <boost/preprocessor/comparison/greater.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/seq/to_tuple.hpp>
#include <boost/preprocessor/seq/transform.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/tuple/size.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "foundation/object/TypeInfo.h"
#include "foundation/text/ChaineCompacte.h"

// Receives the attributes that a record's declaration gives its fields.
struct TDeclarationAttributsChamps {
  virtual void Champ(std::string_view ANomUtf8, const TAttributsChamp& AAttributs) = 0;

 protected:
  ~TDeclarationAttributsChamps() = default;
};

#define ZV_PP_CHAMP_NOM(s, d, champ) BOOST_PP_TUPLE_ELEM(0, champ)
#define ZV_PP_CHAMP_ATTRIBUTS_OUI(n, champ) BOOST_PP_TUPLE_ELEM(n, champ)
#define ZV_PP_CHAMP_ATTRIBUTS_NON(n, champ) TAttributsChamp{}
// The element after the first n of a field's tuple, or no attribute.
#define ZV_PP_CHAMP_ATTRIBUTS(n, champ)                                                              \
  BOOST_PP_IF(BOOST_PP_GREATER(BOOST_PP_TUPLE_SIZE(champ), n), ZV_PP_CHAMP_ATTRIBUTS_OUI, \
              ZV_PP_CHAMP_ATTRIBUTS_NON)(n, champ)
#define ZV_PP_ATTRIBUTS_DE_NOM(r, n, champ) \
  if (ANom == BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, champ))) return ZV_PP_CHAMP_ATTRIBUTS(n, champ);
#define ZV_PP_DECLARER_ATTRIBUTS(r, T, champ)                                 \
  ADeclaration.Champ(BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, champ)),     \
                     AttributsChampDeclares(static_cast<const T*>(nullptr), \
                                            BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, champ))));
#define ZV_PP_VERIFIER_OFFSET(r, T, champ)                                             \
  static_assert(offsetof(T, BOOST_PP_TUPLE_ELEM(0, champ)) == BOOST_PP_TUPLE_ELEM(1, champ), \
                "the field " BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, champ)) " of " #T " is not at its declared offset");

// The declared attributes of the field named ANom (none for another name),
// usable at compile time, and their run-time declaration from them.
#define ZV_PP_ATTRIBUTS_CHAMPS(T, seq, ATTRIBUTS_DE_NOM)                                                     \
  [[maybe_unused]] constexpr TAttributsChamp AttributsChampDeclares(const T*, std::string_view ANom) {       \
    using namespace AttributsChamp;                                                                          \
    BOOST_PP_SEQ_FOR_EACH(ATTRIBUTS_DE_NOM, _, seq)                                                          \
    return {};                                                                                               \
  }                                                                                                          \
  [[maybe_unused]] inline void DeclarerAttributsChamps(const T*, TDeclarationAttributsChamps& ADeclaration) { \
    BOOST_PP_SEQ_FOR_EACH(ZV_PP_DECLARER_ATTRIBUTS, T, seq)                                                  \
  }

#define ZV_PP_ATTRIBUTS_DE_NOM_1(r, d, champ) ZV_PP_ATTRIBUTS_DE_NOM(r, 1, champ)
#define ZV_PP_ATTRIBUTS_DE_NOM_2(r, d, champ) ZV_PP_ATTRIBUTS_DE_NOM(r, 2, champ)

#define ZV_PP_ENREGISTREMENT(T, n, seq)                                                                 \
  BOOST_DESCRIBE_STRUCT(T, (), BOOST_PP_SEQ_TO_TUPLE(BOOST_PP_SEQ_TRANSFORM(ZV_PP_CHAMP_NOM, _, seq))) \
  static_assert(std::is_aggregate_v<T>, #T " must be an aggregate so that its fields can be counted"); \
  ZV_PP_ATTRIBUTS_CHAMPS(T, seq, BOOST_PP_CAT(ZV_PP_ATTRIBUTS_DE_NOM_, n))

// A record: its fields, each `(Nom)` or `(Nom, attributes)`.
#define ZV_ENREGISTREMENT(T, ...) ZV_PP_ENREGISTREMENT(T, 1, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))

// A record of fixed layout: its size, then its fields, each `(Nom, offset)`
// or `(Nom, offset, attributes)`.
#define ZV_ENREGISTREMENT_FIXE(T, TAILLE, ...)                                                    \
  ZV_PP_ENREGISTREMENT(T, 2, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))                              \
  static_assert(sizeof(T) == (TAILLE), "the size of " #T " is not its declared size");           \
  BOOST_PP_SEQ_FOR_EACH(ZV_PP_VERIFIER_OFFSET, T, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
