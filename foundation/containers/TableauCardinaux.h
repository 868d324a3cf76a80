// A list of unsigned 32-bit values with 1-based, range-checked positions.
//
// Every position and size is checked; a bad one raises
// ETableauCardinauxError ("Indice de liste hors limites (%d)", "Capacité de
// liste hors limites (%d)", "Compte de liste hors limites (%d)") and leaves
// the list unchanged.
//
// Thread contract: none; a list belongs to one owner at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/object/TObject.h"

class ETableauCardinauxError : public Exception {
 public:
  using Exception::Exception;
};

using TListeComparaisonCardinaux = int (*)(uint32_t Item1, uint32_t Item2);

class TTableauCardinaux : public TObject {
 public:
  TTableauCardinaux() = default;
  ~TTableauCardinaux() override;

  int Add(uint32_t Item);  // the new count
  void Insert(int AIndex, uint32_t Item);
  void Delete(int AIndex);
  uint32_t Get(int AIndex) const;
  void Put(int AIndex, uint32_t Item);
  uint32_t First() const { return Get(1); }
  uint32_t Last() const { return Get(FCount); }
  void Exchange(int AIndex1, int AIndex2);
  void Move(int ACurIndex, int ANewIndex);
  int IndexOf(uint32_t Item) const;  // -1 when absent
  int Remove(uint32_t Item);
  void Clear();
  TTableauCardinaux* Expand();
  void Sort(TListeComparaisonCardinaux ACompare);

  int Count() const { return FCount; }
  void SetCount(int AValeur);
  int Capacity() const { return FCapacity; }
  void SetCapacity(int AValeur);
  const uint32_t* List() const { return FList.data(); }

  // Raises ETableauCardinauxError with AMsg filled with AData. An override
  // that returns leaves the default error to be raised.
  virtual void Error(const Chaine& AMsg, int AData) const;

 protected:
  virtual void Grow();

 private:
  void Verifier(int AIndex) const;
  // `Error`, then the default error should it return.
  [[noreturn]] void Echouer(const Chaine& AMsg, int AData) const;

  std::vector<uint32_t> FList;  // its size is the capacity
  int FCount = 0;
  int FCapacity = 0;
};
