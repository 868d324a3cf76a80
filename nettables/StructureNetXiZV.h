// The SQL description of a product net table, declared once as data on its
// stored record.
//
// A net table describes itself as one SQL table (model/structure): its
// name, its columns in order with their kinds, the columns that may not be
// null, its primary key on the ident column, one foreign key per reference
// column pointing at the ident column of the target table's description
// (found by the target Xi table's class name among the descriptions already
// made), and its unique indexes. Its values, article by article, are those
// of the stored record (references as idents).
//
// Each column is one entry `ColonneNet<&TypeNetX::Champ>(u"NOM", longueur)`
// whose kind comes from the stored field: the field `Ident` (or declared
// `EstIdent()`) is the ident column (Cardinal, not null, the primary key), a field
// declared as a reference (`ReferenceStricte` ...) a reference column whose
// foreign key points at the field's target table; otherwise by the field's
// type: Cardinal, Integer (an Int64 too, held to the Integer's bounds), Boolean, Double, TDateTime (date), week set
// (domain), an enumeration (string, its identifier), a set of one (string,
// its members' identifiers in value order joined by ", "), a text or a short
// string (string of the given length). `.NonNulle()`, `.Fk(u"FK_...")`,
// `.Unique(u"IX_...")` (the columns naming one index form it, in order;
// `.Index(u"IX_...")` for an index that is not unique) and
// `.EnCouleur()` (a Cardinal holding a colour) complete an entry. A column
// whose value no stored field holds is `ColonneNetCalculee(u"NOM", kind)`:
// the table sets it in its own `GetValeursStructure` after the generic one
// (a computed reference names its target with `.Vers(u"TXi...")` for its
// foreign key).
//
//     ZV_STRUCTURE_NET_ZV(TNetLieu, u"ZTV_LIEU",
//                         ColonneNet<&TypeNetLieu::Ident>(u"IDENT"),
//                         ColonneNet<&TypeNetLieu::IdentPays>(u"IDENTPAYS").Fk(u"FK_LIEUPAYS"),
//                         ColonneNet<&TypeNetLieu::Genre>(u"GENRE"))
//
// in the table's source, with `ZV_STRUCTURE_NET_DECLAREE` in its class.
//
// Thread contract: constant data; descriptions made on one thread at a time.
#pragma once

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "foundation/calendar/Domaine.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "model/structure/StructureTable.h"
#include "model/types/TexteEnumere.h"
#include "platform/time/DateTime.h"

enum class TypeColonneNetZV : uint8_t { Ident, Reference, Cardinal, Integer, Chaine, Booleen, Double, Date, Domaine, Couleur };

struct TColonneNetZV {
  std::u16string_view Nom;
  TypeColonneNetZV Genre = TypeColonneNetZV::Cardinal;
  int32_t Longueur = 0;
  bool NonNul = false;
  // A reference's foreign key and the class name of its target Xi table.
  std::u16string_view NomFK, TableFK;
  // The unique index the column belongs to (empty: none), and its place in
  // that index (0: in the order of the columns); with IndexSimple, the index
  // is not unique.
  std::u16string_view IndexUnique;
  int32_t RangIndex = 0;
  bool IndexSimple = false;
  // A Boolean's texts for true and false (empty: "oui" and "non", 3).
  std::u16string_view TexteVrai, TexteFaux;
  // Sets the column from a stored record; none: the table sets it.
  void (*Poser)(TStructureChamp& AColonne, const void* ANetArticle) = nullptr;

  constexpr TColonneNetZV NonNulle() const {
    TColonneNetZV c = *this;
    c.NonNul = true;
    return c;
  }
  constexpr TColonneNetZV Fk(std::u16string_view ANom) const {
    TColonneNetZV c = *this;
    c.NomFK = ANom;
    return c;
  }
  constexpr TColonneNetZV Unique(std::u16string_view AIndex, int32_t ARang = 0) const {
    TColonneNetZV c = *this;
    c.IndexUnique = AIndex;
    c.RangIndex = ARang;
    return c;
  }
  // The same for an index that is not unique.
  constexpr TColonneNetZV Index(std::u16string_view AIndex, int32_t ARang = 0) const {
    TColonneNetZV c = Unique(AIndex, ARang);
    c.IndexSimple = true;
    return c;
  }
  // A Boolean written as these texts, the column being a string of
  // ALongueur.
  constexpr TColonneNetZV Textes(std::u16string_view AVrai, std::u16string_view AFaux, int32_t ALongueur) const {
    TColonneNetZV c = *this;
    c.TexteVrai = AVrai;
    c.TexteFaux = AFaux;
    c.Longueur = ALongueur;
    return c;
  }
  // The ident column as a plain Cardinal: no primary key, nulls allowed.
  constexpr TColonneNetZV SansCle() const {
    TColonneNetZV c = *this;
    if (c.Genre == TypeColonneNetZV::Ident) c.Genre = TypeColonneNetZV::Cardinal;
    c.NonNul = false;
    return c;
  }
  // The target Xi table of a computed reference column, for its foreign key.
  constexpr TColonneNetZV Vers(std::u16string_view ATableXi) const {
    TColonneNetZV c = *this;
    c.TableFK = ATableXi;
    return c;
  }
  constexpr TColonneNetZV EnCouleur() const {
    TColonneNetZV c = *this;
    c.Genre = TypeColonneNetZV::Couleur;
    return c;
  }
};

struct TStructureNetZV {
  std::u16string_view NomTable;
  std::span<const TColonneNetZV> Colonnes;
  // The primary key's name; empty: "PK_" followed by the table's name.
  std::u16string_view NomPK = {};
};

// The description AInfos of AStructure; true.
bool DecrireStructureNetZV(const TStructureNetZV& AStructure, const TStructuresTable& AStructures, TStructureTable& AInfos);
// The value of each declared column of AChamps from the stored record.
void ValeursStructureNetZV(const TStructureNetZV& AStructure, const TDictionnaireStructureChamp& AChamps,
                           const void* ANetArticle);

namespace DetailStructureNetZV {
template <class>
struct EstEnsemble : std::false_type {};
template <class E>
struct EstEnsemble<TypeEnsemble<E>> : std::true_type {};
template <class>
struct EstChaineCourte : std::false_type {};
template <int N>
struct EstChaineCourte<TypeChaineCourte_<N>> : std::true_type {};
template <int N>
struct EstChaineCourte<TypeChaineCourteAnsi_<N>> : std::true_type {};

template <class>
struct Membre;
template <class C, class V>
struct Membre<V C::*> {
  using Classe = C;
  using Valeur = V;
};

// The declared attributes of the field M points at; a field named "Ident"
// counts as declared the ident.
template <auto M>
consteval TAttributsChamp AttributsDe() {
  using C = typename Membre<decltype(M)>::Classe;
  TAttributsChamp r;
  boost::mp11::mp_for_each<boost::describe::describe_members<C, boost::describe::mod_public>>([&](auto d) {
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(d.pointer)>, std::remove_cv_t<decltype(M)>>)
      if (d.pointer == M) {
        r = AttributsChampDeclares(static_cast<const C*>(nullptr), d.name);
        if (std::string_view(d.name) == "Ident") r.EstIdent = true;
      }
  });
  return r;
}

template <class V>
void Poser(TStructureChamp& AColonne, const V& AValeur) {
  if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, uint32_t> || std::is_same_v<V, int32_t> ||
                std::is_same_v<V, double> || std::is_same_v<V, TypeDomaine>)
    AColonne.SetValeur(AValeur);
  else if constexpr (std::is_same_v<V, int64_t>)
    // An Int64 (a file's size) in an Integer column: held to its bounds.
    AColonne.SetValeur(static_cast<int32_t>(std::clamp<int64_t>(AValeur, INT32_MIN, INT32_MAX)));
  else if constexpr (std::is_same_v<V, TDateTime>)
    AColonne.SetValeur(AValeur.Value);
  else if constexpr (std::is_enum_v<V>)
    AColonne.SetValeur(plat::U(boost::describe::enum_to_string(AValeur, "")));
  else if constexpr (EstEnsemble<V>::value)
    AColonne.SetValeur(EnsembleToStr(AValeur));
  else if constexpr (EstChaineCourte<V>::value)
    AColonne.SetValeur(AValeur.EnChaine());
  else
    AColonne.SetValeur(Chaine(AValeur));
}

// The last member of a path of members (a field of a nested record), and
// the value the path reaches from the stored record.
template <auto M, auto... Ms>
struct DernierMembre {
  static constexpr auto Valeur = DernierMembre<Ms...>::Valeur;
};
template <auto M>
struct DernierMembre<M> {
  static constexpr auto Valeur = M;
};
template <auto M, auto... Ms, class T>
constexpr const auto& Suivre(const T& AObjet) {
  if constexpr (sizeof...(Ms) == 0)
    return AObjet.*M;
  else
    return Suivre<Ms...>(AObjet.*M);
}

template <class V>
consteval TypeColonneNetZV GenreDe() {
  if constexpr (std::is_same_v<V, bool>) return TypeColonneNetZV::Booleen;
  else if constexpr (std::is_same_v<V, uint32_t>) return TypeColonneNetZV::Cardinal;
  else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) return TypeColonneNetZV::Integer;
  else if constexpr (std::is_same_v<V, double>) return TypeColonneNetZV::Double;
  else if constexpr (std::is_same_v<V, TDateTime>) return TypeColonneNetZV::Date;
  else if constexpr (std::is_same_v<V, TypeDomaine>) return TypeColonneNetZV::Domaine;
  else return TypeColonneNetZV::Chaine;
}
}  // namespace DetailStructureNetZV

// The column of the stored field M, or of the field Ms... of the record
// nested in M (`ColonneNet<&TypeNetEleve::Adresse, &TypeNetAdresse::IdentLieu>`),
// whose declaration gives its kind. ALongueur: a string's length (an
// enumeration's default 50, a set's 255).
template <auto M, auto... Ms>
constexpr TColonneNetZV ColonneNet(std::u16string_view ANom, int32_t ALongueur = 0) {
  constexpr auto L = DetailStructureNetZV::DernierMembre<M, Ms...>::Valeur;
  using C = typename DetailStructureNetZV::Membre<decltype(M)>::Classe;
  using V = typename DetailStructureNetZV::Membre<std::remove_cv_t<decltype(L)>>::Valeur;
  constexpr TAttributsChamp a = DetailStructureNetZV::AttributsDe<L>();
  TColonneNetZV c;
  c.Nom = ANom;
  c.Longueur = ALongueur;
  if constexpr (a.EstIdent) {
    c.Genre = TypeColonneNetZV::Ident;
    c.NonNul = true;
  } else if constexpr (!a.TableNet.empty()) {
    c.Genre = TypeColonneNetZV::Reference;
    c.TableFK = a.TableNet;
  } else {
    c.Genre = DetailStructureNetZV::GenreDe<V>();
    if (ALongueur == 0 && std::is_enum_v<V>) c.Longueur = 50;
    if (ALongueur == 0 && DetailStructureNetZV::EstEnsemble<V>::value) c.Longueur = 255;
  }
  c.Poser = [](TStructureChamp& AColonne, const void* ANet) {
    const C* net = static_cast<const C*>(ANet);
    if constexpr (sizeof...(Ms) != 0) {
      // A field of a nested record (of an article written field by field).
      DetailStructureNetZV::Poser(AColonne, DetailStructureNetZV::Suivre<M, Ms...>(*net));
    } else if constexpr (std::is_trivially_copyable_v<V>) {
      // A packed layout holds its fields at any offset: the value is read
      // through a copy, never through a reference to its place.
      V valeur;
      std::memcpy(static_cast<void*>(&valeur), static_cast<const void*>(&(net->*M)), sizeof valeur);
      DetailStructureNetZV::Poser(AColonne, valeur);
    } else {
      DetailStructureNetZV::Poser(AColonne, net->*M);
    }
  };
  return c;
}

// A column no stored field holds: the table sets its value.
constexpr TColonneNetZV ColonneNetCalculee(std::u16string_view ANom, TypeColonneNetZV AGenre, int32_t ALongueur = 0) {
  TColonneNetZV c;
  c.Nom = ANom;
  c.Genre = AGenre;
  c.Longueur = ALongueur;
  return c;
}

// In a net table's class: its description (defined by ZV_STRUCTURE_NET_ZV).
#define ZV_STRUCTURE_NET_DECLAREE const TStructureNetZV* StructureNet() const override;

// In the table's source: class C is described as the SQL table NOM with the
// columns given in order.
#define ZV_STRUCTURE_NET_ZV(C, NOM, ...)                                 \
  const TStructureNetZV* C::StructureNet() const {                       \
    static constexpr TColonneNetZV KColonnes[] = {__VA_ARGS__};          \
    static constexpr TStructureNetZV KStructure{NOM, KColonnes};         \
    return &KStructure;                                                  \
  }
// The same with a primary key named PK.
#define ZV_STRUCTURE_NET_PK_ZV(C, NOM, PK, ...)                          \
  const TStructureNetZV* C::StructureNet() const {                       \
    static constexpr TColonneNetZV KColonnes[] = {__VA_ARGS__};          \
    static constexpr TStructureNetZV KStructure{NOM, KColonnes, PK};     \
    return &KStructure;                                                  \
  }

// A unique index of AInfos over the columns named, in that order (an index
// whose columns are not in the order of the columns, or a column in two
// indexes).
void AjouterIndexUniqueNetZV(TStructureTable& AInfos, std::u16string_view ANom,
                             std::initializer_list<std::u16string_view> AColonnes);
// A column declared on a stored Cardinal that holds an ident of another
// article without a foreign key (a parent, an element of a table the row
// chooses).
constexpr TColonneNetZV EnReferenceSansFK(TColonneNetZV AColonne) {
  AColonne.Genre = TypeColonneNetZV::Reference;
  return AColonne;
}
