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
#include <type_traits>
#include <vector>

#include "foundation/object/Serialisable.h"
#include "foundation/object/TObjetInterfacable.h"
#include "foundation/serial/Formatter.h"

// One value during a call, in the form of its serialiser's kind.
struct TConteneurParametre {
  Chaine Nom;
  std::vector<uint8_t> Octets;                // raw kinds
  Chaine Texte;                               // text kind
  TRef<IInterface> Interface;                 // interface kind
  std::vector<TConteneurParametre> Elements;  // array kinds
};

struct ISerialisateurParametre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{BAC53061-D6D5-4963-857D-48129418906F}");
  // The serialiser of the elements of an array kind; nil for other kinds.
  virtual TRef<ISerialisateurParametre> GetSerialisateurElements() = 0;
  virtual void SetSerialisateurElements(const TRef<ISerialisateurParametre>& AValeur) = 0;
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

TRef<ISerialisateurParametre> SerialisateurRaw(int32_t ATaille);
TRef<ISerialisateurParametre> SerialisateurString();
TRef<ISerialisateurParametre> SerialisateurInterface(const TGUID& AGuid);
TRef<ISerialisateurParametre> SerialisateurTableauDynamique(const TRef<ISerialisateurParametre>& AElements);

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
