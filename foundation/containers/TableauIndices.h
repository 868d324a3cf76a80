// Tables of unsigned identifiers as objects, normally kept sorted without
// duplicates.
//
// Positions are 1-based; elements compare as unsigned 32-bit values. The
// capacity grows and shrinks by whole pages (a page of 0 counts as 16). The
// sorted operations (`TrouverIndice`, `AjouterUnIndice`, `Add`,
// `EstInclusDans` ...) expect the elements in strictly ascending order; the
// "NonTrie" operations work on any order. Callers keep positions within
// 1..count.
//
// Thread contract: none; a table belongs to one owner at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "foundation/containers/TableInd.h"
#include "foundation/object/Serialisable.h"

class TTableauIndices;

// True stops the walk.
using TypeMethodeParcoursIndice = std::function<bool(TTableauIndices* ASender, uint32_t AIndice, TObject* AParametre)>;

// The metaclass of index tables: their instanciator makes tables of page 16.
class TClasseTableauIndices : public TClasseObjetSerialisable {
 public:
  using TClasseObjetSerialisable::TClasseObjetSerialisable;
  void DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const override;
};

class TInstanciateurTableauIndices : public TCustomInstanciateur {
 public:
  explicit TInstanciateurTableauIndices(TClass AClasse) : TCustomInstanciateur(AClasse) {}
  TObject* Instancier() override;
};

// Serialised form: the temporary flag, the count (32-bit signed), then each
// element (32-bit unsigned). A count read from a stream is checked against
// what remains before anything is allocated.
class TTableauIndices : public TObjetSerialisable {
 public:
  static const TClasseDe<TTableauIndices, TClasseTableauIndices> Classe;
  const TClasseObjetSerialisable* ClassType() const override { return &Classe; }

  explicit TTableauIndices(int ATaillePage);
  // Page 16, then a copy of ATableauSrc when given.
  explicit TTableauIndices(const TTableauIndices* ATableauSrc);
  // The class registry's constructor: empty, page 0 (which counts as 16).
  explicit TTableauIndices(bool ADetacher);
  ~TTableauIndices() override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  void Vider();
  uint32_t GetIndice(int APosition) const { return FTable[APosition - 1]; }
  int NombreElements() const { return FNombreElements; }
  int NombreMaxElements() const { return FNombreMaxElements; }
  int TaillePage() const { return FTaillePage; }
  uint32_t RangIndice(uint32_t AIndice) const;
  bool TrouverIndice(uint32_t AIndice, uint32_t& APositionTrouvee) const;
  bool TrouverIndice(uint32_t AIndice) const;
  bool TrouverIndiceNonTrie(uint32_t AIndice, uint32_t& APositionTrouvee) const;
  bool AjouterUnIndice(uint32_t AIndice);
  bool AjouterUnIndiceAvecDoublon(uint32_t AIndice);
  bool AjouterUnIndiceNonTrie(uint32_t AIndice);
  // Positions between the count and APosition are filled with 0.
  bool AjouterEnIemePosition(uint32_t AIndice, int APosition);
  void SupprimerIemeElement(int APosition);
  bool SupprimerUnIndice(uint32_t AIndice);
  bool SupprimerUnIndiceNonTrie(uint32_t AIndice);
  // Keeps the first occurrence of each value, in the existing order.
  virtual void SupprimerDoublons();
  void Assign(const TTableauIndices& ASrc);
  void Add(const TTableauIndices& ASrc);
  void Sub(const TTableauIndices& ASrc);
  void AddNonTries(const TTableauIndices& ASrc);
  void Sommer(const TTableauIndices& ASrc);
  bool Parcourir(const TypeMethodeParcoursIndice& ATraitement, TObject* AParametre, uint32_t& ARetour);
  void TrierRapidement();
  void TrierABulle();
  bool EstInclusDans(const TTableauIndices& ASrc) const;
  bool AUnIndiceEnCommun(const TTableauIndices& ASrc) const;
  // A new table owned by the caller.
  TTableauIndices* Intersection(const TTableauIndices& ASrc) const;
  void AjouterIndices(std::span<const uint32_t> AIndices);
  TCardinalDynArray Items() const { return TCardinalDynArray(FTable, FTable + FNombreElements); }

 private:
  uint32_t Page() const { return FTaillePage > 0 ? static_cast<uint32_t>(FTaillePage) : 16u; }
  void Reallouer(int ACapacite);
  void Reserver(int ANombre);  // whole pages, at least ANombre
  void InsererA(uint32_t AIndice, uint32_t APosition);

  int32_t FNombreMaxElements = 0;
  int32_t FNombreElements = 0;
  int32_t FTaillePage = 0;
  uint32_t* FTable = nullptr;
};
