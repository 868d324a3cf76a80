// Transactional collections: arrays of values that journal their own changes
// while a transaction level is open, and undo or merge them level by level.
//
// `TCollection_Transactionnelle<V>` holds `Count()` values (article numbers
// or article references). Between `InitTrans` and the matching `Commit` or
// `Rollback` every insertion, deletion, move and assignment is recorded in a
// `TJournalRollback`; emptying the collection inside a level saves the whole
// array once and stops journaling for that level. Levels nest to any depth:
// a committed inner level's changes join the enclosing level, a rollback
// undoes the innermost level. A collection's journal exists exactly while a
// level is open.
//
// `TListe_Transactionnelle<V>` adds list operations, `TEnsemble_Transactionnel`
// keeps ascending unique numbers found by halving.
//
// Thread contract: REQUIRES external synchronisation (the tables' thread).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/object/TObject.h"

enum TypeGenreRollback : uint8_t { opInsert, opDel, opMove, opRestore, opSet, opNewTrans };

template <class V>
class TJournalRollback;

template <class V>
class TCollection_Transactionnelle : public TObject {
 public:
  TCollection_Transactionnelle();
  ~TCollection_Transactionnelle() override;

  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return static_cast<int32_t>(FItems.size()); }
  // The value at a position (0 .. Count() - 1, not checked).
  V operator[](int32_t APosition) const { return FItems[FDebut + static_cast<size_t>(APosition)]; }
  const V* Donnees() const { return FItems.data() + FDebut; }
  // A copy of the Count() values.
  std::vector<V> Items() const;
  bool IsEqual(const std::vector<V>& AValeurs) const;

  // Inserts, shifting the shorter side: the values before the position into
  // the free slots left at the front by deletions, else the tail. The first
  // insertion makes 20 slots, a full collection grows to count + count / 2
  // + 1.
  void InsererA(int32_t APosition, V AValeur) {
    // At the end, with room and no level open: nothing to move or journal.
    if (APosition == FCount && !FJournal && FDebut + static_cast<size_t>(FCount) < FItems.size()) {
      FItems[FDebut + static_cast<size_t>(FCount++)] = AValeur;
      return;
    }
    InsererEnDecalant(APosition, AValeur);
  }
  // Room for ANombre more values at the end without growing (the count
  // unchanged).
  void Reserver(int32_t ANombre) {
    if (ANombre > 0 && FDebut + static_cast<size_t>(FCount) + static_cast<size_t>(ANombre) > FItems.size())
      Dimensionner(static_cast<size_t>(FCount) + static_cast<size_t>(ANombre));
  }
  // Outside any level: ANombre more values at the end, left for the caller
  // to write through the answer (the data), growing only when the room is
  // short.
  V* Allonger(int32_t ANombre) {
    Reserver(ANombre);
    FCount += ANombre;
    return FItems.data() + FDebut;
  }
  // Removes and answers the value, shifting the shorter side (the values
  // before it one slot towards the end when they are fewer) and zeroing the
  // vacated slot.
  V Delete(int32_t APosition);
  void Deplacer(int32_t AAnciennePosition, int32_t ANouvellePosition);
  // Replaces and answers the former value.
  V Affecter(int32_t APosition, V AValeur);
  // Outside a level the count drops to 0 and the array stays as capacity;
  // inside one the whole array is saved once for that level.
  void Clear();
  // Sets the capacity; below the count, the count is cut.
  void Grow(int32_t ALongueur);
  // Empty and outside any level: gives the storage back (capacity 0).
  void LibererPlace() {
    if (FCount == 0 && !FJournal) {
      std::vector<V>().swap(FItems);
      FDebut = 0;
    }
  }

  void InitTrans();
  void Commit();
  void Rollback();
  // Open levels (0 outside any).
  int32_t NbTrans() const;
  // Whole-array backups the journal holds.
  int32_t NbBackups() const;

 protected:
  void Journaliser(TypeGenreRollback AGenre, uint32_t AInfo1, V AInfo2);
  // Makes the capacity ATaille (the values kept, moved to the front, the
  // other slots zero): a larger array is allocated at that size exactly, a
  // large one on huge pages (see plat::AdviseHugePages).
  void Dimensionner(size_t ATaille);
  // Moves the values to the front of the array (no free slot before them),
  // the slots they leave zero.
  void Tasser();
  void InsererEnDecalant(int32_t APosition, V AValeur);
  // Empties then takes the values (one saved array inside a level).
  void RemplacerPar(const V* AValeurs, size_t ANombre);
  // The same, taking the array itself (no copy); its size becomes the
  // capacity.
  void Prendre(std::vector<V>&& AValeurs);

  int32_t FCount = 0;
  size_t FDebut = 0;      // the values are FItems[FDebut .. FDebut + FCount)
  std::vector<V> FItems;  // its size is the capacity
  std::unique_ptr<TJournalRollback<V>> FJournal;  // while a level is open

  friend class TJournalRollback<V>;
};

template <class V>
class TListe_Transactionnelle : public TCollection_Transactionnelle<V> {
 public:
  void Append(V AValeur) { this->InsererA(this->FCount, AValeur); }
  void Insert(int32_t APosition, V AValeur) { this->InsererA(APosition, AValeur); }
  void MovePos(int32_t AAncienne, int32_t ANouvelle) { this->Deplacer(AAncienne, ANouvelle); }
  // Clear, then the values become the contents.
  void Assign(const std::vector<V>& AValeurs) { this->RemplacerPar(AValeurs.data(), AValeurs.size()); }
  void Assign(std::vector<V>&& AValeurs) { this->Prendre(std::move(AValeurs)); }
};

// Ascending, unique 32-bit values.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle<uint32_t> {
 public:
  // Inserts at its place when absent; true when added.
  bool Add(uint32_t AValeur);
  bool Contains(uint32_t AValeur) const { return Find(AValeur) >= 0; }
  // The position when present, else -(insertion point) - 1.
  int32_t Find(uint32_t AValeur) const;
  // How many values are below AValeur.
  int32_t NombreInferieurs(uint32_t AValeur) const;
  bool Remove(uint32_t AValeur);
  uint32_t Dernier() const { return (*this)[FCount - 1]; }
  // Clear, then the values of an ascending array, equal neighbours merged; a
  // value below its predecessor raises ERangeError "Liste non triée en
  // argument de TEnsemble_Transactionnel.AssignSorted" and leaves the set
  // empty.
  void AssignSorted(const std::vector<uint32_t>& AValeurs);
};

extern template class TCollection_Transactionnelle<uint32_t>;
extern template class TCollection_Transactionnelle<void*>;
