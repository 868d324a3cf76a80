// Parameter serialisers: how one value of a service call is held during the
// call, written into the call's stream and read back.
//
// A serialiser knows one kind of value: raw bytes of a fixed size (numbers,
// enumerations, sets, plain records), a text, an interface (written whole,
// class name then content, or "NIL"), a dynamic array of elements of
// another kind. During a call each value sits in a container
// (`TConteneurParametre`) in the serialiser's own form; the typed code that
// a service declaration generates (ProxyGenerique.h) converts between the
// C++ value and its container (`TTypeService<T>`).
//
// `TailleMemoire` is the size of one value in the argument layout that the
// method descriptions record (32-bit slots: a text, an interface or an
// array is one 4-byte reference); it is what the descriptions' offsets and
// stack sizes are computed from, and it travels with them.
//
// Thread contract: serialisers are read-only once built; containers belong
// to one call.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "foundation/object/Serialisable.h"
#include "foundation/object/TObjetInterfacable.h"
#include "foundation/serial/Formatter.h"

enum TypeModeParametre : uint8_t { mpEntrant = 0, mpSortant = 1, mpParReference = 2 };
using TypeModesParametre = uint8_t;  // bit 0 in, bit 1 out, bit 2 by address
constexpr TypeModesParametre Modes(std::initializer_list<TypeModeParametre> AModes) {
  TypeModesParametre m = 0;
  for (TypeModeParametre x : AModes) m |= static_cast<TypeModesParametre>(1u << x);
  return m;
}
constexpr bool AMode(TypeModesParametre AModes, TypeModeParametre AMode) { return AModes & (1u << AMode); }

// One value during a call, in the form of its serialiser's kind.
struct TConteneurParametre {
  Chaine Nom;
  std::vector<uint8_t> Octets;                // raw kinds, records, numbers
  Chaine Texte;                               // text kinds
  TRef<IInterface> Interface;                 // interface kind
  std::shared_ptr<TObject> Objet;             // object kind (freed with Liberer)
  std::vector<TConteneurParametre> Elements;  // array kinds
  uint8_t Genre = 0;                          // number and genre kind
  // Octets hold the memory image of a record that the article serialiser
  // read, whose texts nobody owns yet: the record parameter that takes it
  // over clears the flag (TTypeService of a record).
  mutable bool ImageArticle = false;
};

struct ISerialisateurParametre;

// One parameter of a method description, one field of a record or the
// element of an array ("Elements"). Written whole: the temporary flag
// (False), the name, the offset (Integer), the modes (a byte), then the
// serialiser as an interface with the strategy of the writing.
struct TInfoParametreServiceInvocable {
  Chaine Nom;
  int32_t Offset = 0;
  TypeModesParametre Modes = 0;
  TRef<ISerialisateurParametre> Serialisateur;
  int32_t TailleSurPile() const;
  void Ecrire(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) const;
  // A serialiser read that is not one is refused ("Sérialisateur de
  // paramètre invalide").
  void Lire(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
};
using TListeInfoParametres = std::vector<TInfoParametreServiceInvocable>;
// The head every description is written with: the temporary flag (False),
// then its name.
void EcrireEnteteDescription(IFormatter* AFormatter, const Chaine& ANom);
void LireEnteteDescription(IFormatter* AFormatter, Chaine& ANom);
// An Integer that must not be negative (a read error otherwise).
int32_t LireEntierPositif(IFormatter* AFormatter);
// A list written whole: the temporary flag, the count (Integer), then each
// description; the count read is checked against what remains.
void EcrireInfoParametres(IFormatter* AFormatter, const TListeInfoParametres& AListe, TypeClasseFormatSerialisation AFormat);
void LireInfoParametres(IFormatter* AFormatter, TListeInfoParametres& AListe, TypeClasseFormatSerialisation AFormat);
// The description named by the first segment of the dotted path (case
// ignored); the rest of the path is resolved by that description's
// serialiser (an array answers its element description, a record its
// field). Nil when a segment names nothing.
TInfoParametreServiceInvocable* InfoParametreDeNom(TListeInfoParametres& AListe, const Chaine& AChemin);

// Gives the value of another parameter of the same call by name (false
// when none): what the number-and-genre kind reads its genre from.
using TAccesAutresParametres = std::function<bool(const Chaine& ANom, TConteneurParametre& AConteneur)>;

struct ISerialisateurParametre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{BAC53061-D6D5-4963-857D-48129418906F}");
  // The description of a part of the value: an array's element description
  // (whatever the name), a record's field; nil for other kinds.
  virtual TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const Chaine& ANom) = 0;
  // Before writing: takes from the other values of the call what the kind
  // needs (nothing for most kinds).
  virtual void LireAutresParametres(TConteneurParametre& AConteneur, const TAccesAutresParametres& AAcces) = 0;
  virtual void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) = 0;
  virtual void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) = 0;
  virtual int32_t TailleMemoire() = 0;
  // The kind's name and settings, for the traces and the tests.
  virtual Chaine Decrire() = 0;
};

// Declares the serialiser kinds as classes a peer may send (done by the
// unit's initialisation).
void DeclarerClassesSerialisateursParametre();

// Bytes of a set whose elements range over AMin..AMax (both in 0..255).
constexpr int32_t TailleEnsemble(int32_t AMin, int32_t AMax) { return (AMax - (AMin / 8) * 8 + 8) / 8; }

class TXiClientServeur_;

TRef<ISerialisateurParametre> SerialisateurRaw(int32_t ATaille);
TRef<ISerialisateurParametre> SerialisateurString();
TRef<ISerialisateurParametre> SerialisateurWideString();
TRef<ISerialisateurParametre> SerialisateurInterface(const TGUID& AGuid);
TRef<ISerialisateurParametre> SerialisateurObject();
TRef<ISerialisateurParametre> SerialisateurTableauDynamique(const TRef<ISerialisateurParametre>& AElements);
TRef<ISerialisateurParametre> SerialisateurTableauTailleFixe(const TRef<ISerialisateurParametre>& AElements,
                                                             int32_t ANombreElements);
// A record of ATaille bytes whose fields are raw, each up to the next
// field's offset (the last up to the end); a field's serialiser can then be
// replaced by path ("ASalle.Ident").
struct TChampRecord {
  Chaine Nom;
  int32_t Offset;
};
TRef<ISerialisateurParametre> SerialisateurRecord(int32_t ATaille, const std::vector<TChampRecord>& AChamps);
// A record whose fields are each of its own kind (texts, arrays...), laid
// out one after the other by their sizes in the argument layout. Its value
// is held field by field (the container's Elements, one per field in
// order); a container holding only bytes is read as the raw layout.
struct TChampRecordSerialise {
  Chaine Nom;
  TRef<ISerialisateurParametre> Serialisateur;
};
TRef<ISerialisateurParametre> SerialisateurRecordParChamps(const std::vector<TChampRecordSerialise>& AChamps);
// An article number that travels as the article's ident in the table (the
// table named by its net table's name, found again on the reading side in
// the serialisation context).
TRef<ISerialisateurParametre> SerialisateurNumeroArticle(TXiClientServeur_* ATable);
// The same with the table chosen by the value of the genre parameter
// (AGenre: its name; ATables[genre], nil for a genre without table).
TRef<ISerialisateurParametre> SerialisateurNumeroEtGenreArticle(const Chaine& AGenre,
                                                                const std::vector<TXiClientServeur_*>& ATables);
// A whole article record of the table, in its net table's stored form.
TRef<ISerialisateurParametre> SerialisateurArticle(TXiClientServeur_* ATable);

// A text that travels with the WideString kind (the same bytes as a text).
struct TChaineLarge {
  Chaine Texte;
  friend bool operator==(const TChaineLarge&, const TChaineLarge&) = default;
};

// A set of AMin..AMax, laid out as its bit set: bit (e - (AMin div 8) * 8).
template <int AMin, int AMax>
struct TEnsembleService {
  static_assert(0 <= AMin && AMin <= AMax && AMax <= 255);
  std::array<uint8_t, TailleEnsemble(AMin, AMax)> Bits{};
  static constexpr int Decalage = (AMin / 8) * 8;
  void Inclure(int e) { Bits[(e - Decalage) / 8] |= static_cast<uint8_t>(1u << ((e - Decalage) % 8)); }
  bool Contient(int e) const { return Bits[(e - Decalage) / 8] & (1u << ((e - Decalage) % 8)); }
  friend bool operator==(const TEnsembleService&, const TEnsembleService&) = default;
};

// How a C++ type of a service method travels: its default serialiser and
// the conversions to and from its container. Plain values are raw bytes
// of their size.
template <class T, class = void>
struct TTypeService {
  static_assert(std::is_trivially_copyable_v<T>, "a service parameter type needs a serialiser (TTypeService)");
  static TRef<ISerialisateurParametre> Serialisateur() { return SerialisateurRaw(sizeof(T)); }
  static void Vers(const T& AValeur, TConteneurParametre& AConteneur) {
    AConteneur.Octets.resize(sizeof(T));
    std::memcpy(AConteneur.Octets.data(), &AValeur, sizeof(T));
  }
  static void Depuis(const TConteneurParametre& AConteneur, T& AValeur) {
    AValeur = T{};
    std::memcpy(&AValeur, AConteneur.Octets.data(), std::min(sizeof(T), AConteneur.Octets.size()));
  }
};

// Raises "Article attendu : le paramètre n'a pas été lu comme un article".
[[noreturn]] void RefuserImageArticle();

// A record of a product table that holds texts (a whole article, `var`
// in the interface): its memory image crosses the container as the article
// serialiser reads and writes it, and every service declares that
// serialiser on such a parameter (`SerialisateurArticle`). Going out, the
// image borrows the record's texts for the time of the write; coming in,
// the record takes over the texts of the image the article serialiser made.
// An image that no article serialiser made (raw bytes from a peer) is
// refused: it would hold addresses of the peer.
// A record that travels field by field, each field in its own kind (a
// record of settings holding texts, not an article): its fields are
// described (BOOST_DESCRIBE_STRUCT) and it is declared so with
// ZV_PARAMETRE_PAR_CHAMPS(T), once, where the service that takes it is.
template <class T>
inline constexpr bool ParametreParChamps = false;
#define ZV_PARAMETRE_PAR_CHAMPS(T) \
  template <>                      \
  inline constexpr bool ParametreParChamps<T> = true;

template <class T>
struct TTypeService<T, std::enable_if_t<boost::describe::has_describe_members<T>::value &&
                                        !std::is_trivially_copyable_v<T> && !ParametreParChamps<T>>> {
  static TRef<ISerialisateurParametre> Serialisateur() { return SerialisateurRaw(sizeof(T)); }
  static void Vers(const T& AValeur, TConteneurParametre& AConteneur) {
    AConteneur.Octets.resize(sizeof(T));
    std::memcpy(AConteneur.Octets.data(), static_cast<const void*>(&AValeur), sizeof(T));
    AConteneur.ImageArticle = false;
  }
  static void Depuis(const TConteneurParametre& AConteneur, T& AValeur) {
    if (!AConteneur.ImageArticle || AConteneur.Octets.size() != sizeof(T)) RefuserImageArticle();
    AConteneur.ImageArticle = false;
    std::destroy_at(&AValeur);
    std::memcpy(static_cast<void*>(&AValeur), AConteneur.Octets.data(), sizeof(T));
  }
};

template <class T>
struct TTypeService<T, std::enable_if_t<ParametreParChamps<T>>> {
  using Champs = boost::describe::describe_members<T, boost::describe::mod_public>;
  template <class D>
  using TypeChamp = std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>;
  static TRef<ISerialisateurParametre> Serialisateur() {
    std::vector<TChampRecordSerialise> champs;
    boost::mp11::mp_for_each<Champs>([&](auto D) {
      champs.push_back({plat::FromUtf8(D.name), TTypeService<TypeChamp<decltype(D)>>::Serialisateur()});
    });
    return SerialisateurRecordParChamps(champs);
  }
  static void Vers(const T& AValeur, TConteneurParametre& AConteneur) {
    AConteneur.Octets.clear();
    AConteneur.Elements.clear();
    boost::mp11::mp_for_each<Champs>([&](auto D) {
      AConteneur.Elements.emplace_back();
      TTypeService<TypeChamp<decltype(D)>>::Vers(AValeur.*D.pointer, AConteneur.Elements.back());
    });
  }
  static void Depuis(const TConteneurParametre& AConteneur, T& AValeur) {
    AValeur = T{};
    size_t i = 0;
    boost::mp11::mp_for_each<Champs>([&](auto D) {
      if (i < AConteneur.Elements.size())
        TTypeService<TypeChamp<decltype(D)>>::Depuis(AConteneur.Elements[i], AValeur.*D.pointer);
      ++i;
    });
  }
};

template <>
struct TTypeService<Chaine> {
  static TRef<ISerialisateurParametre> Serialisateur() { return SerialisateurString(); }
  static void Vers(const Chaine& AValeur, TConteneurParametre& AConteneur) { AConteneur.Texte = AValeur; }
  static void Depuis(const TConteneurParametre& AConteneur, Chaine& AValeur) { AValeur = AConteneur.Texte; }
};

// An interface value: it reads back as the interface when the object read
// supports it, else as nil.
template <class I>
struct TTypeService<TRef<I>> {
  static TRef<ISerialisateurParametre> Serialisateur() { return SerialisateurInterface(I::IID); }
  static void Vers(const TRef<I>& AValeur, TConteneurParametre& AConteneur) {
    AConteneur.Interface = TRef<IInterface>(RacineDe(AValeur.get()));
  }
  static void Depuis(const TConteneurParametre& AConteneur, TRef<I>& AValeur) {
    AValeur = Supports<I>(AConteneur.Interface);
  }
};

template <>
struct TTypeService<TChaineLarge> {
  static TRef<ISerialisateurParametre> Serialisateur() { return SerialisateurWideString(); }
  static void Vers(const TChaineLarge& AValeur, TConteneurParametre& AConteneur) { AConteneur.Texte = AValeur.Texte; }
  static void Depuis(const TConteneurParametre& AConteneur, TChaineLarge& AValeur) { AValeur.Texte = AConteneur.Texte; }
};

// An object value (a serialisable object, written whole, or nil): it reads
// back as the object when it is a T, else as nil.
template <class T>
struct TTypeService<std::shared_ptr<T>> {
  static_assert(std::is_base_of_v<TObject, T>);
  static TRef<ISerialisateurParametre> Serialisateur() { return SerialisateurObject(); }
  static void Vers(const std::shared_ptr<T>& AValeur, TConteneurParametre& AConteneur) { AConteneur.Objet = AValeur; }
  static void Depuis(const TConteneurParametre& AConteneur, std::shared_ptr<T>& AValeur) {
    AValeur = std::shared_ptr<T>(AConteneur.Objet, dynamic_cast<T*>(AConteneur.Objet.get()));
    if (!AValeur.get()) AValeur = nullptr;
  }
};

// A fixed-size array: its elements in order, no count.
template <class E, size_t N>
struct TTypeService<std::array<E, N>> {
  static TRef<ISerialisateurParametre> Serialisateur() {
    return SerialisateurTableauTailleFixe(TTypeService<E>::Serialisateur(), static_cast<int32_t>(N));
  }
  static void Vers(const std::array<E, N>& AValeur, TConteneurParametre& AConteneur) {
    AConteneur.Elements.assign(N, {});
    for (size_t i = 0; i < N; ++i) TTypeService<E>::Vers(AValeur[i], AConteneur.Elements[i]);
  }
  static void Depuis(const TConteneurParametre& AConteneur, std::array<E, N>& AValeur) {
    for (size_t i = 0; i < N; ++i)
      if (i < AConteneur.Elements.size()) TTypeService<E>::Depuis(AConteneur.Elements[i], AValeur[i]);
  }
};

// A dynamic array of Booleans: a count and one byte per element (0 or 1),
// as any array of one-byte values.
template <>
struct TTypeService<std::vector<bool>> {
  static TRef<ISerialisateurParametre> Serialisateur() {
    return SerialisateurTableauDynamique(TTypeService<bool>::Serialisateur());
  }
  static void Vers(const std::vector<bool>& AValeur, TConteneurParametre& AConteneur) {
    AConteneur.Elements.assign(AValeur.size(), {});
    for (size_t i = 0; i < AValeur.size(); ++i) TTypeService<bool>::Vers(AValeur[i], AConteneur.Elements[i]);
  }
  static void Depuis(const TConteneurParametre& AConteneur, std::vector<bool>& AValeur) {
    AValeur.assign(AConteneur.Elements.size(), false);
    // any byte other than 0 reads as True
    for (size_t i = 0; i < AValeur.size(); ++i)
      AValeur[i] = !AConteneur.Elements[i].Octets.empty() && AConteneur.Elements[i].Octets[0] != 0;
  }
};

template <class E>
struct TTypeService<std::vector<E>> {
  static TRef<ISerialisateurParametre> Serialisateur() {
    return SerialisateurTableauDynamique(TTypeService<E>::Serialisateur());
  }
  static void Vers(const std::vector<E>& AValeur, TConteneurParametre& AConteneur) {
    AConteneur.Elements.assign(AValeur.size(), {});
    for (size_t i = 0; i < AValeur.size(); ++i) TTypeService<E>::Vers(AValeur[i], AConteneur.Elements[i]);
  }
  static void Depuis(const TConteneurParametre& AConteneur, std::vector<E>& AValeur) {
    AValeur.assign(AConteneur.Elements.size(), E{});
    for (size_t i = 0; i < AValeur.size(); ++i) TTypeService<E>::Depuis(AConteneur.Elements[i], AValeur[i]);
  }
};
