// Mappings: ordered dictionaries as plain values.
//
// A mapping maps unique keys to values through a couple array and a key index
// sorted by key (and, when asked at `Initialiser`, a value index sorted by
// value then key). Copies share their storages until one of them writes
// (copy on write), so a mapping is handed out by value in constant time. It
// has no default value, owns nothing and removes no single key. Absent keys
// read as the value type's zero value.
//
// Iterators are snapshots: they share the storages of the moment they were
// made, and later writes to the mapping (which copy first) are not seen.
//
// `TMapping<K, V>` is compiled once, in Mapping.cpp, for the key and value
// types of the aliases at the end of this header.
//
// Thread contract: none; a mapping belongs to one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/CouplesIndexes.h"
#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/EnsembleInteger.h"
#include "foundation/containers/ListeCardinal.h"
#include "foundation/containers/ListeInteger.h"
#include "foundation/object/TObject.h"
#include "platform/text/Text.h"

template <class L>
struct TElementDeListe {};
template <class E>
struct TElementDeListe<TEMPLATE_LISTE<E>> {
  using type = E;
};
// A mapping whose values are lists.
template <class V>
concept ValeurListe = requires { typename TElementDeListe<V>::type; };

template <class K, class V>
class TMapping {
 public:
  using TCouplesIndexes = ::TCouplesIndexes<K, V>;
  using TCouple = typename TCouplesIndexes::TCouple;
  using TIndex = typename TCouplesIndexes::TIndex;

  // Walks a snapshot of the key index (or of the value index).
  class TIterateurMapping {
   public:
    TIterateurMapping(const TMapping& AMapping, bool ATriParValeur, bool AReverse);
    bool MoveNext();

   protected:
    const TCouple& Couple() const { return FCouples->CoupleA(*FIndex, FIndexCourant); }

   private:
    std::shared_ptr<const TCouplesIndexes> FCouples;  // shared: the mapping writes into a copy
    const TIndex* FIndex;                             // one of FCouples's indexes
    int32_t FLimIndex;
    int32_t FIndexCourant;
    bool FReverse;
  };
  class TIterateurMappingClef : public TIterateurMapping {
   public:
    using TIterateurMapping::TIterateurMapping;
    const K& GetCurrent() const { return this->Couple().Cle; }
  };
  class TIterateurMappingValeur : public TIterateurMapping {
   public:
    using TIterateurMapping::TIterateurMapping;
    const V& GetCurrent() const { return this->Couple().Valeur; }
  };

  void Initialiser(bool AAvecLookupInverse);
  void Vider();
  // Replaces the value of a present key, else inserts the couple.
  void SetValeur(const K& ACle, const V& AValeur);
  V GetValeur(const K& ACle) const;
  bool CleEstPresente(const K& ACle) const;
  int NombreAssocs() const { return FCouples ? FCouples->Nombre() : 0; }
  // By value only when the mapping keeps the value index.
  TIterateurMappingClef Clefs(bool ATriParValeur = false, bool AReverse = false) const {
    return TIterateurMappingClef(*this, ATriParValeur, AReverse);
  }
  TIterateurMappingValeur Valeurs(bool ATriParValeur = false, bool AReverse = false) const {
    return TIterateurMappingValeur(*this, ATriParValeur, AReverse);
  }
  // Lists as values: the element appended to the key's list (a new
  // one-element list for an absent key); the list as an array (empty when
  // absent); a walk over it (delivering nothing when absent). They are
  // member templates so that an explicit instantiation of a mapping whose
  // values are not lists leaves them out, whatever the compiler.
  template <class E>
  void AjouterAValeur(const K& ACle, const E& AElement)
    requires ValeurListe<V>;
  template <class W = V>
    requires ValeurListe<W>
  auto ValeurEnTableau(const K& ACle) const {
    return GetValeur(ACle).VersTableau();
  }
  template <class W = V>
    requires ValeurListe<W>
  auto IterateurValeur(const K& ACle) const {
    return GetValeur(ACle).GetEnumerator();
  }

  // A private copy of the source's storages.
  void Assign(const TMapping& ASource);
  // Into ADestination: sharing the storages, or by Assign.
  void Copier(bool APartager, TMapping& ADestination) const;
  bool AvecLookupInverse() const { return FAvecLookupInverse; }

 private:
  bool ChercherIndexCle(const K& ACle, int& APosition) const;
  const V& ValeurA(int APosition) const { return FCouples->CoupleA(FCouples->IndexParCle(), APosition).Valeur; }
  // The storage, private to this mapping (copied first when shared, created
  // when absent).
  TCouplesIndexes& RendreUnique();

  // Absent until the first insertion; copies share it until one writes.
  std::shared_ptr<TCouplesIndexes> FCouples;
  bool FAvecLookupInverse = false;
};

using TMappingCardinalCardinal = TMapping<uint32_t, uint32_t>;
using TMappingIntegerInteger = TMapping<int32_t, int32_t>;
using TMappingCardinalBoolean = TMapping<uint32_t, bool>;
using TMappingStringObject = TMapping<Chaine, TObject*>;
using TMappingCardinalDomaine = TMapping<uint32_t, TypeDomaine>;
using TMappingCardinalListeCardinal = TMapping<uint32_t, ListeCardinal>;
using TMappingInt64ListeInteger = TMapping<int64_t, ListeInteger>;
using TMappingStringListeCardinal = TMapping<Chaine, ListeCardinal>;
using TMappingIntegerEnsembleInteger = TMapping<int32_t, EnsembleInteger>;
using TMappingCardinalEnsembleCardinal = TMapping<uint32_t, EnsembleCardinal>;
