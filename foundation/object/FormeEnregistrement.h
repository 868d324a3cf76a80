// The forms of a record: each layout in which a record is stored or
// travels (a file's stored article, an order's values) is declared once,
// from the record's own declaration (foundation/object/Enregistrement.h),
// and the exchange between the record and the form is derived from the two.
//
//     ZV_FORME(TypeNetUtilisateur, TypeUtilisateur, (Synchronise),
//              (Ident), (GenreUtilisateur), (NomUtilisateur),
//              (LoginUtilisateur, Chaine, Traduit()), (Reserve, bool, HorsEnregistrement()))
//
// declares the struct TypeNetUtilisateur, its fields in the order listed:
// - `(Nom)`: the record's field of that name, of its type and attributes;
// - `(Nom, Type, Traduit())`: the record's field of that name as another
//   type, through `TTraductionChamp<record's type, Type>` (below);
// - `(Nom, Type, HorsEnregistrement())`: a value of the form alone (a
//   reserved value), value-initialised, dropped when read;
// - a last element of attributes adds to the field's (`EnMemoire()`: the
//   field is in the layout but not written).
// The third argument lists the record's fields that the form leaves out.
// A field of the record that the form neither holds nor leaves out, a
// field of the form that the record does not have and that is not
// HorsEnregistrement(), a field of another type not declared Traduit(), or
// one declared Traduit() without a translation stops the build.
//
// A field that the record declares as a reference by article number
// (`Reference(u"Table")`) holds the article's ident in the form: the
// exchange asks the context (`IContexteForme`) for the one or the other.
//
// `VersForme` and `DepuisForme` move the values; DepuisForme leaves the
// record's fields that the form leaves out as they were. A type with a
// comma is given through an alias.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/preprocessor/comparison/equal.hpp>
#include <boost/preprocessor/control/if.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/tuple/size.hpp>
#include <boost/preprocessor/tuple/to_seq.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/object/Enregistrement.h"

// How a record's field of type TR is held in a form's field of type TF
// (declared Traduit()). A specialisation gives
//   static void VersForme(const TR& ARecord, TF& AForme);
//   static void DepuisForme(const TF& AForme, TR& ARecord);
template <class TR, class TF>
struct TTraductionChamp;

// What the exchange needs of the base: a reference's article number as the
// article's ident and back, the table named as the record's attribute names
// it. Each form's user decides what a missing article gives (an error, 0).
class IContexteForme {
 public:
  virtual uint32_t NumeroEnIdent(std::u16string_view ATable, uint32_t ANumero) const = 0;
  virtual uint32_t IdentEnNumero(std::u16string_view ATable, uint32_t AIdent) const = 0;

 protected:
  ~IContexteForme() = default;
};

// Specialised by ZV_FORME: the record of a form.
template <class F>
struct TDeclarationForme;

namespace DetailForme {

inline constexpr size_t KAucun = static_cast<size_t>(-1);

template <class T>
using Membres = boost::describe::describe_members<T, boost::describe::mod_public>;

// The index of T's field named ANom, KAucun when none.
template <class T>
constexpr size_t IndexChamp(std::string_view ANom) {
  size_t i = 0, r = KAucun;
  boost::mp11::mp_for_each<Membres<T>>([&](auto d) {
    if (r == KAucun && ANom == d.name) r = i;
    ++i;
  });
  return r;
}

template <class TR, class TF>
concept Traduisible = requires(const TR& r, TR& rw, const TF& f, TF& fw) {
  TTraductionChamp<TR, TF>::VersForme(r, fw);
  TTraductionChamp<TR, TF>::DepuisForme(f, rw);
};

// The record's field of that name goes into a form's field of type TF:
// the same type, or another declared translated with a translation.
template <class R, class TF>
constexpr bool TypeAccorde(std::string_view ANom, bool ATraduit) {
  bool ok = true;
  boost::mp11::mp_for_each<Membres<R>>([&](auto d) {
    using TR = std::remove_cvref_t<decltype(std::declval<R&>().*d.pointer)>;
    if (ANom == d.name) ok = std::is_same_v<TR, TF> || (ATraduit && Traduisible<TR, TF>);
  });
  return ok;
}

// Whether every field of the record is in the form or left out.
template <class F, class R>
constexpr bool ChampsDuRecordPris() {
  bool ok = true;
  boost::mp11::mp_for_each<Membres<R>>([&](auto d) {
    bool laisse = false;
    for (std::string_view n : TDeclarationForme<F>::Laisses) laisse = laisse || n == d.name;
    ok = ok && (laisse || IndexChamp<F>(d.name) != KAucun);
  });
  return ok;
}

// A reference by article number in the record is held by ident in a form.
constexpr TAttributsChamp DansLaForme(TAttributsChamp a) {
  if (!a.TableReferencee.empty()) a.ReferenceParIdent = true;
  return a;
}

template <class R>
constexpr bool ReferenceParNumero(std::string_view ANom) {
  const TAttributsChamp a = AttributsChampDeclares(static_cast<const R*>(nullptr), ANom);
  return !a.TableReferencee.empty() && !a.ReferenceParIdent;
}

}  // namespace DetailForme

namespace DetailForme {
// AFaire(record's field, form's field, the form field's name) for each
// field of the form that the record has, in the form's order.
template <class F, class TR, class TF, class Fn>
void PourChaqueChampDuRecord(TR& ARecord, TF& AForme, Fn AFaire) {
  using R = std::remove_const_t<TR>;
  boost::mp11::mp_for_each<Membres<F>>([&](auto d) {
    constexpr size_t i = IndexChamp<R>(decltype(d)::name);
    if constexpr (i != KAucun)
      AFaire(ARecord.*boost::mp11::mp_at_c<Membres<R>, i>::pointer, AForme.*d.pointer,
             std::integral_constant<const char* const*, &decltype(d)::name>{});
  });
}
template <class R, class N>
constexpr std::u16string_view TableReferencee() {
  return AttributsChampDeclares(static_cast<const R*>(nullptr), *N::value).TableReferencee;
}
}  // namespace DetailForme

// The record's values into AForme (reset first).
template <class F>
void VersForme(const typename TDeclarationForme<F>::Enregistrement& ARecord, F& AForme,
               const IContexteForme* AContexte) {
  using R = typename TDeclarationForme<F>::Enregistrement;
  AForme = F{};
  DetailForme::PourChaqueChampDuRecord<F>(ARecord, AForme, [&](const auto& AChamp, auto& AValeur, auto ANom) {
    using TR = std::remove_cvref_t<decltype(AChamp)>;
    using TF = std::remove_cvref_t<decltype(AValeur)>;
    if constexpr (!std::is_same_v<TR, TF>)
      TTraductionChamp<TR, TF>::VersForme(AChamp, AValeur);
    else if constexpr (DetailForme::ReferenceParNumero<R>(*decltype(ANom)::value))
      AValeur = AContexte->NumeroEnIdent(DetailForme::TableReferencee<R, decltype(ANom)>(), AChamp);
    else
      AValeur = AChamp;
  });
}

// The form's values into the record's fields of their names.
template <class F>
void DepuisForme(const F& AForme, typename TDeclarationForme<F>::Enregistrement& ARecord,
                 const IContexteForme* AContexte) {
  using R = typename TDeclarationForme<F>::Enregistrement;
  DetailForme::PourChaqueChampDuRecord<F>(ARecord, AForme, [&](auto& AChamp, const auto& AValeur, auto ANom) {
    using TR = std::remove_cvref_t<decltype(AChamp)>;
    using TF = std::remove_cvref_t<decltype(AValeur)>;
    if constexpr (!std::is_same_v<TR, TF>)
      TTraductionChamp<TR, TF>::DepuisForme(AValeur, AChamp);
    else if constexpr (DetailForme::ReferenceParNumero<R>(*decltype(ANom)::value))
      AChamp = AContexte->IdentEnNumero(DetailForme::TableReferencee<R, decltype(ANom)>(), AValeur);
    else
      AChamp = AValeur;
  });
}

// The size of a form's packed layout in the product's files: each field at
// the size of the record's field it holds (of its own type for a value of
// the form alone), a text, a dynamic array or an interface counting the 4
// bytes of its reference, a record of managed values field by field.
namespace DetailForme {
template <class T>
constexpr int32_t TaillePackee();
template <class T>
struct EstGere : std::false_type {};
template <class T, class A>
struct EstGere<std::vector<T, A>> : std::true_type {};
template <class T>
constexpr int32_t TaillePackeeChamps() {
  int32_t t = 0;
  boost::mp11::mp_for_each<Membres<T>>(
      [&](auto d) { t += TaillePackee<std::remove_cvref_t<decltype(std::declval<T&>().*d.pointer)>>(); });
  return t;
}
template <class T>
constexpr int32_t TaillePackee() {
  if constexpr (std::is_same_v<T, Chaine> || std::is_same_v<T, ChaineCompacte> || EstGere<T>::value) return 4;
  else if constexpr (std::is_trivially_copyable_v<T>) return static_cast<int32_t>(sizeof(T));
  else return TaillePackeeChamps<T>();
}
}  // namespace DetailForme

template <class F>
constexpr int32_t TaillePackeeForme() {
  using R = typename TDeclarationForme<F>::Enregistrement;
  int32_t t = 0;
  boost::mp11::mp_for_each<DetailForme::Membres<F>>([&](auto d) {
    constexpr size_t i = DetailForme::IndexChamp<R>(decltype(d)::name);
    if constexpr (i != DetailForme::KAucun)
      t += DetailForme::TaillePackee<
          std::remove_cvref_t<decltype(std::declval<R&>().*boost::mp11::mp_at_c<DetailForme::Membres<R>, i>::pointer)>>();
    else
      t += DetailForme::TaillePackee<std::remove_cvref_t<decltype(std::declval<F&>().*d.pointer)>>();
  });
  return t;
}

#define ZV_PP_FORME_TYPE_MEME(R, champ) decltype(R::BOOST_PP_TUPLE_ELEM(0, champ))
#define ZV_PP_FORME_TYPE_PROPRE(R, champ) BOOST_PP_TUPLE_ELEM(1, champ)
#define ZV_PP_FORME_MEMBRE(r, R, champ)                                                                 \
  BOOST_PP_IF(BOOST_PP_EQUAL(BOOST_PP_TUPLE_SIZE(champ), 1), ZV_PP_FORME_TYPE_MEME, ZV_PP_FORME_TYPE_PROPRE) \
  (R, champ) BOOST_PP_TUPLE_ELEM(0, champ){};
// A form's own attributes: those written after its type.
#define ZV_PP_FORME_ATTRIBUTS_DE_NOM(r, d, champ) ZV_PP_ATTRIBUTS_DE_NOM(r, 2, champ)
#define ZV_PP_FORME_VERIFIER(r, FR, champ)                                                                   \
  static_assert(DetailForme::IndexChamp<BOOST_PP_TUPLE_ELEM(1, FR)>(BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, champ))) != \
                        DetailForme::KAucun ||                                                                 \
                    AttributsPropresForme(static_cast<const BOOST_PP_TUPLE_ELEM(0, FR)*>(nullptr),             \
                                          BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, champ)))                   \
                        .HorsEnregistrement,                                                                   \
                "the field " BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, champ)) " of " BOOST_PP_STRINGIZE(      \
                    BOOST_PP_TUPLE_ELEM(0, FR)) " is not a field of " BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(1, FR)) \
                                                ": declare it HorsEnregistrement()");                          \
  static_assert(DetailForme::TypeAccorde<BOOST_PP_TUPLE_ELEM(1, FR),                                           \
                                         decltype(BOOST_PP_TUPLE_ELEM(0, FR)::BOOST_PP_TUPLE_ELEM(0, champ))>( \
                    BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, champ)),                                         \
                    AttributsPropresForme(static_cast<const BOOST_PP_TUPLE_ELEM(0, FR)*>(nullptr),             \
                                          BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, champ)))                   \
                        .Traduit),                                                                             \
                "the field " BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, champ)) " of " BOOST_PP_STRINGIZE(      \
                    BOOST_PP_TUPLE_ELEM(0, FR)) " has another type than in " BOOST_PP_STRINGIZE(               \
                    BOOST_PP_TUPLE_ELEM(1, FR)) ": declare it Traduit() with a TTraductionChamp");
#define ZV_PP_FORME_LAISSE(r, R, nom)                                                                       \
  static_assert(std::string_view(BOOST_PP_STRINGIZE(nom)).empty() ||                                       \
                    DetailForme::IndexChamp<R>(BOOST_PP_STRINGIZE(nom)) != DetailForme::KAucun,            \
                "the field " BOOST_PP_STRINGIZE(nom) " left out of a form is not a field of " #R);
#define ZV_PP_FORME_NOM_LAISSE(r, d, nom) BOOST_PP_STRINGIZE(nom),

#define ZV_PP_FORME(F, R, LAISSES, seq)                                                                     \
  struct F {                                                                                                \
    BOOST_PP_SEQ_FOR_EACH(ZV_PP_FORME_MEMBRE, R, seq)                                                       \
  };                                                                                                        \
  BOOST_DESCRIBE_STRUCT(F, (), BOOST_PP_SEQ_TO_TUPLE(BOOST_PP_SEQ_TRANSFORM(ZV_PP_CHAMP_NOM, _, seq)))     \
  template <>                                                                                               \
  struct TDeclarationForme<F> {                                                                             \
    using Enregistrement = R;                                                                               \
    static constexpr std::string_view Laisses[] = {BOOST_PP_SEQ_FOR_EACH(ZV_PP_FORME_NOM_LAISSE, _,         \
                                                                         BOOST_PP_TUPLE_TO_SEQ(LAISSES))};  \
  };                                                                                                        \
  [[maybe_unused]] constexpr TAttributsChamp AttributsPropresForme(const F*, std::string_view ANom) {       \
    using namespace AttributsChamp;                                                                         \
    BOOST_PP_SEQ_FOR_EACH(ZV_PP_FORME_ATTRIBUTS_DE_NOM, _, seq)                                             \
    return {};                                                                                              \
  }                                                                                                         \
  [[maybe_unused]] constexpr TAttributsChamp AttributsChampDeclares(const F* AForme, std::string_view ANom) { \
    return DetailForme::DansLaForme(AttributsChampDeclares(static_cast<const R*>(nullptr), ANom)) |         \
           AttributsPropresForme(AForme, ANom);                                                             \
  }                                                                                                         \
  [[maybe_unused]] inline void DeclarerAttributsChamps(const F*, TDeclarationAttributsChamps& ADeclaration) { \
    BOOST_PP_SEQ_FOR_EACH(ZV_PP_DECLARER_ATTRIBUTS, F, seq)                                                 \
  }                                                                                                         \
  BOOST_PP_SEQ_FOR_EACH(ZV_PP_FORME_VERIFIER, (F, R), seq)                                                  \
  BOOST_PP_SEQ_FOR_EACH(ZV_PP_FORME_LAISSE, R, BOOST_PP_TUPLE_TO_SEQ(LAISSES))                             \
  static_assert(DetailForme::ChampsDuRecordPris<F, R>(),                                                    \
                "a field of " #R " is neither in its form " #F " nor left out of it (third argument of ZV_FORME)");

// A form F of the record R: the fields of R it leaves out, as a tuple, then
// its fields (see the top of this file).
#define ZV_FORME(F, R, LAISSES, ...) ZV_PP_FORME(F, R, LAISSES, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
