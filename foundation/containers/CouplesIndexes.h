// The storage of the ordered dictionaries (associations and mappings).
//
// Couples (key, value) sit in slots; a removed couple's slot becomes a hole,
// and holes are reused last freed first. The key index lists the slots of
// the live couples sorted by key, then value; the value index, kept only
// when a dictionary asks for it, sorts them by value, then key. Both are
// searched by bisection (Bissection.h) with the dictionary's comparisons,
// and grow by a fixed number of entries when full; nothing shrinks.
//
// Each dictionary adds its own rules on top: defaults, owned values and
// walks for associations, copy on write for mappings. The operations are
// defined in CouplesIndexesImpl.h, which only the files that instantiate a
// dictionary include.
//
// Thread contract: none; the storage belongs to its dictionary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <class K, class V>
class TCouplesIndexes {
 public:
  struct TCouple {
    K Cle;
    V Valeur;
  };
  using TIndex = std::vector<int32_t>;
  // Orders of two keys or two values: -1, 0, 1.
  using TComparerCles = int (*)(const K& A, const K& B);
  using TComparerValeurs = int (*)(const V& A, const V& B);

  TCouplesIndexes(size_t ACroissance, TComparerCles AComparerCles, TComparerValeurs AComparerValeurs)
      : FCroissance(ACroissance), FComparerCles(AComparerCles), FComparerValeurs(AComparerValeurs) {}

  int32_t NombreEmplacements() const { return FNbCouples; }  // live couples and holes
  int32_t Nombre() const { return FNbIndexes; }              // live couples
  TComparerCles ComparerCles() const { return FComparerCles; }
  TComparerValeurs ComparerValeurs() const { return FComparerValeurs; }

  const TIndex& IndexParCle() const { return FIndexParCle; }
  const TIndex& IndexParValeur() const { return FIndexParValeur; }
  const TCouple& CoupleA(const TIndex& AIndex, int APosition) const { return FCouples[AIndex[APosition]]; }
  TCouple& Emplacement(int32_t ASlot) { return FCouples[ASlot]; }
  const TCouple& Emplacement(int32_t ASlot) const { return FCouples[ASlot]; }

  // The key's position in the key index: its first couple (or, with
  // AArretSurEgal, the first one met, which is the only one for unique
  // keys); else false and the insertion point.
  bool ChercherIndexCle(const K& ACle, bool AArretSurEgal, int& APosition) const;
  // The value's first couple in the value index, else its insertion point.
  bool ChercherIndexValeur(const V& AValeur, int& APosition) const;
  // The exact couple in the key index (key, then value) or in the value
  // index (value, then key); else false and the insertion point.
  bool ChercherCoupleParCle(const K& ACle, const V& AValeur, int& APosition) const {
    return ChercherCouple(FIndexParCle, false, ACle, AValeur, APosition);
  }
  bool ChercherCoupleParValeur(const K& ACle, const V& AValeur, int& APosition) const {
    return ChercherCouple(FIndexParValeur, true, ACle, AValeur, APosition);
  }

  // Stores the couple in a slot (the last hole, else a new one) and enters
  // it at APositionCle of the key index and, with AAvecValeurs, at its place
  // in the value index. Returns the slot.
  int32_t InsererCouple(const K& ACle, const V& AValeur, int APositionCle, bool AAvecValeurs);
  // Takes the couple at APositionCle out of the key index and, with
  // AAvecValeurs, out of the value index; its slot keeps the couple.
  // Returns the slot.
  int32_t RetirerCouple(int APositionCle, bool AAvecValeurs);
  // Makes a slot taken out of the indexes a hole.
  void LibererEmplacement(int32_t ASlot);
  // Replaces the value of the couple at APositionCle. With AReclasser the
  // couple is taken out of the indexes and entered again at the places of
  // its new value (the key index with several values per key, the value
  // index with AAvecValeurs); otherwise the value changes in place.
  void ModifierValeur(int APositionCle, const V& AValeur, bool AReclasser, bool AAvecValeurs);
  // The couples, holes and indexes of ASource (not its growth step or its
  // comparisons).
  void CopierContenu(const TCouplesIndexes& ASource) {
    if (&ASource == this) return;
    FCouples = ASource.FCouples;
    FTrous = ASource.FTrous;
    FIndexParCle = ASource.FIndexParCle;
    FIndexParValeur = ASource.FIndexParValeur;
    FNbCouples = ASource.FNbCouples;
    FNbIndexes = ASource.FNbIndexes;
  }
  // No couple and no hole; the arrays keep their length.
  void Vider() {
    FNbCouples = 0;
    FNbIndexes = 0;
  }

 private:
  bool ChercherCouple(const TIndex& AIndex, bool AValeurDAbord, const K& ACle, const V& AValeur,
                      int& APosition) const;
  void InsererIndex(TIndex& AIndex, int APosition, int32_t ASlot);
  void SupprimerIndex(TIndex& AIndex, int APosition);

  std::vector<TCouple> FCouples;  // slots 0..FNbCouples-1 used, holes included
  TIndex FTrous;                  // holes; their number is FNbCouples - FNbIndexes
  TIndex FIndexParCle;
  TIndex FIndexParValeur;
  int32_t FNbCouples = 0;
  int32_t FNbIndexes = 0;
  size_t FCroissance;
  TComparerCles FComparerCles;
  TComparerValeurs FComparerValeurs;
};
