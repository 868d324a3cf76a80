// One description of a record's values for both directions: the same
// function writes them to or reads them from a formatter, so that what is
// written and what is read cannot drift apart.
//
//   void Echanger(TEchangeValeurs& E, TypeGroupe& R) { E.Valeur(R.Ident); E.Octets(R.Droits); }
//
// A value that cannot be moved calls the failure given at construction
// (which raises when reading). Counts read are checked against what remains
// before anything is allocated.
//
// Thread contract: that of the formatter.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "foundation/serial/Formatter.h"

class TEchangeValeurs {
 public:
  // Called when a value cannot be moved; must not return when AEcrire is
  // false.
  using TEchec = void (*)(bool AEcrire);
  TEchangeValeurs(IFormatter* AFormatter, bool AEcrire, TEchec AEchec)
      : F(AFormatter), FEcrire(AEcrire), FEchec(AEchec) {}
  bool Ecrire() const { return FEcrire; }

  template <class V>
  void Valeur(V& AValeur) {
    if ((FEcrire ? F->Write(static_cast<const V&>(AValeur)) : F->Read(AValeur)) < 0) FEchec(FEcrire);
  }
  // An enumeration as its ordinal of type O (checked on reading).
  template <class O, class E>
  void Enumeration(E& AValeur, O AMaximum) {
    O o = static_cast<O>(AValeur);
    Valeur(o);
    bool horsBornes = o > AMaximum;
    if constexpr (std::is_signed_v<O>) horsBornes = horsBornes || o < 0;
    if (horsBornes) FEchec(false);
    AValeur = static_cast<E>(o);
  }
  template <size_t N>
  void Bloc(std::array<uint32_t, N>& ABloc) {
    for (uint32_t& v : ABloc) Valeur(v);
  }
  // An Integer count, then the bytes.
  void Octets(std::vector<uint8_t>& AOctets) {
    int32_t n = static_cast<int32_t>(AOctets.size());
    Valeur(n);
    if (!FEcrire) {
      if (n < 0 || F->ControlerNombre(n, 1) < 0) FEchec(false);
      AOctets.assign(static_cast<size_t>(n), 0);
    }
    for (uint8_t& o : AOctets) Valeur(o);
  }
  // A scrambled value as its hexadecimal text (never decoded here).
  template <class TCrypte>
  void Hexa(TCrypte& AValeur, Chaine (*AVersHexa)(const TCrypte&), void (*ADepuisHexa)(TCrypte&, const Chaine&)) {
    Chaine h = FEcrire ? AVersHexa(AValeur) : Chaine();
    Valeur(h);
    if (!FEcrire) ADepuisHexa(AValeur, h);
  }

 protected:
  IFormatter* F;
  bool FEcrire;
  TEchec FEchec;
};
