// The one implementation behind every list (`TEMPLATE_LISTE`) and sorted set
// (`TEMPLATE_ENSEMBLE`) of the system, whatever their element type.
//
// A container is a record of two words: the number of elements in use and a
// shared, reference-counted storage whose length is the capacity. Copying a
// container shares the storage; every write first makes it private (copy on
// write), so a write through one container is never seen through another,
// and no operation changes a storage that is still shared. An iterator keeps
// a reference to the storage it started on: it is a snapshot.
//
// The element type is known here only through its descriptor
// (`TDescripteurElement`): size, how to create, copy, move and release
// values, equality and order. The typed containers (Liste.h, Ensemble.h)
// are thin wrappers that pass their type's descriptor; a new element type
// needs only a descriptor (`DescripteurElement<T>()`, built with
// `DecrireElement<T>()` from ListeElements.h in one .cpp).
//
// Slots from the count on hold stale values or zeros and are not part of
// the value; newly allocated slots hold zero values.
//
// Thread contract: none. A container and the copies sharing its storage are
// used by one thread at a time (counts are not atomic).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/exception/Exception.h"
#include "platform/text/Text.h"

struct TDescripteurElement {
  size_t Taille;
  // Values are plain bytes: all-zero bytes are the zero value, bytes may be
  // copied and moved, nothing is released.
  bool Trivial;
  // Equality is equality of the bytes (integers, references): searches
  // compare in place.
  bool EgaliteOctets;
  void (*Construire)(void* p, size_t n);                    // n zero values into raw memory
  void (*Detruire)(void* p, size_t n);                      // releases n values
  void (*CopierVers)(void* dst, const void* src, size_t n);  // copy-constructs into raw memory
  void (*Affecter)(void* dst, const void* src);             // overwrites one value
  void (*Deplacer)(void* dst, void* src, size_t n);         // moves n values, ranges may overlap
  void (*Effacer)(void* p, size_t n);                       // n values back to zero
  bool (*Egal)(const void* a, const void* b);
  bool (*Inferieur)(const void* a, const void* b);          // nullptr: no order
};

// The descriptor of an element type, defined once per type in a .cpp.
template <class T>
const TDescripteurElement& DescripteurElement();

// The shared storage: a header and the values.
struct TBlocElements {
  const TDescripteurElement* FType;
  int32_t FReferences;
  int32_t FLongueur;
  static constexpr size_t KEntete = 16;
  void* Donnees() { return reinterpret_cast<char*>(this) + KEntete; }
  const void* Donnees() const { return reinterpret_cast<const char*>(this) + KEntete; }
};

// The fields and members shared by lists and sets.
class TConteneurBrut {
 public:
  TConteneurBrut() = default;
  TConteneurBrut(const TConteneurBrut& o) noexcept;
  TConteneurBrut(TConteneurBrut&& o) noexcept;
  TConteneurBrut& operator=(const TConteneurBrut& o) noexcept;
  TConteneurBrut& operator=(TConteneurBrut&& o) noexcept;
  ~TConteneurBrut();

  int32_t Count() const { return FCount; }
  // The length of the storage.
  int32_t Capacite() const { return FItems ? FItems->FLongueur : 0; }
  // The storage, shared or not, for tests of sharing.
  const void* Stockage() const { return FItems; }

  // FCount := 0; the storage is kept for reuse.
  void Vider() { FCount = 0; }
  // FCount := 0 and the storage released.
  void Liberer();

 protected:
  const void* Element(int32_t i) const { return static_cast<const char*>(FItems->Donnees()) + Decalage(i); }
  void* ElementModifiable(int32_t i) { return static_cast<char*>(FItems->Donnees()) + Decalage(i); }
  size_t Decalage(int32_t i) const { return static_cast<size_t>(i) * FItems->FType->Taille; }

  // The element at the normalised index; raises ERangeError outside.
  const void* GetItem(int32_t AIndice) const;
  // Overwrites the element at the normalised index, the storage made
  // private first; raises ERangeError outside.
  void SetItem(int32_t AIndice, const void* AValeur);
  // A negative index counts from the end; with AZeroPourFin, 0 means the end.
  void NormaliserIndice(int32_t& AIndice, bool AZeroPourFin) const;
  // Makes the storage private when it is shared.
  void RendreUnique();
  // A private storage of ALongueur slots keeping the first values.
  void Redimensionner(int32_t ALongueur, const TDescripteurElement& D);
  // Removes ANombre elements from AIndice.
  void SupprimerPlage(int32_t AIndice, int32_t ANombre);
  // Copies the normalised element into AResultat, then removes it.
  void ExtraireA(int32_t AIndice, void* AResultat);
  // Count and a private copy of the other's storage.
  void Assign(const TConteneurBrut& ASource);
  // The count and the storage of the other, which is left empty.
  void Prendre(TConteneurBrut& ASource);
  // Appends at FCount when a slot is free (no growth): the caller ensures it.
  void PoserEnFin(const void* AValeur);
  // ANombre values copied from ATableau; the storage becomes exactly that.
  void DepuisTableau(const void* ATableau, size_t ANombre, const TDescripteurElement& D);
  // Where a value given by address lies in this storage, or -1: a value
  // taken from the container itself survives a reallocation.
  int32_t IndiceDans(const void* AValeur) const;

  int32_t FCount = 0;
  TBlocElements* FItems = nullptr;

  friend class TIterateurBrut;
};

class TListeBrute : public TConteneurBrut {
 protected:
  int32_t Ajouter(const void* AValeur, const TDescripteurElement& D);
  void AjouterTableau(const void* AValeurs, size_t ANombre, const TDescripteurElement& D);
  void AjouterListe(const TListeBrute& AListe, const TDescripteurElement& D);
  int32_t Enlever(const void* AValeur, const TDescripteurElement& D);
  int32_t EnleverUneOccurrence(const void* AValeur, bool ADepuisLaFin);
  void Copier(bool APartager, TListeBrute& ADestination) const;
  void AffecterTableau(const void* AValeurs, size_t ANombre, const TDescripteurElement& D);
  int32_t IndiceDe(const void* AValeur, int32_t AIndiceDepart) const;
  int32_t DernierIndiceDe(const void* AValeur, int32_t AIndiceDepart) const;
};

class TEnsembleBrut : public TConteneurBrut {
 protected:
  bool Chercher(const void* AValeur, int32_t& APosition, int32_t AIndiceDebut, const TDescripteurElement& D) const;
  int32_t IndiceDe(const void* AValeur, const TDescripteurElement& D) const;
  bool Ajouter(const void* AValeur, const TDescripteurElement& D);
  void AjouterTableau(const void* AValeurs, size_t ANombre, const TDescripteurElement& D);
  // Raises ERangeError "Liste non triée ..." and leaves the set empty when a
  // value is lower than the one before it.
  void AssignSorted(const void* AValeurs, size_t ANombre, const TDescripteurElement& D);
  int32_t AjouterEnsemble(const TEnsembleBrut& AAutre, const TDescripteurElement& D);
  void Intersection(const TEnsembleBrut& AAutre, const TDescripteurElement& D);
  void CalculerUnion(const TEnsembleBrut& AAutre, TEnsembleBrut& AResultat, const TDescripteurElement& D) const;
  void CalculerIntersection(const TEnsembleBrut& AAutre, TEnsembleBrut& AResultat,
                            const TDescripteurElement& D) const;
  void CalculerDifference(const TEnsembleBrut& AAutre, TEnsembleBrut& AResultat, const TDescripteurElement& D) const;
  bool Enlever(const void* AValeur, const TDescripteurElement& D);
  void InsererA(int32_t AIndice, const void* AValeur, const TDescripteurElement& D);
};

// The snapshot walk shared by the iterators of lists and sets.
class TIterateurBrut {
 public:
  explicit TIterateurBrut(const TConteneurBrut& AConteneur);
  TIterateurBrut(const TIterateurBrut& o);
  TIterateurBrut& operator=(const TIterateurBrut&) = delete;
  ~TIterateurBrut();

  bool MoveNext() const { return FIndexCourant != FLimIndex; }

 protected:
  const void* Courant() const {
    return static_cast<const char*>(FItems->Donnees()) + static_cast<size_t>(FIndexCourant) * FItems->FType->Taille;
  }

  TBlocElements* FItems;
  uint32_t FLimIndex;
  uint32_t FIndexCourant = 0;
};

// The texts of a string list, the separator put before an element only when
// the text built so far is not empty.
Chaine JoindreChaines(const Chaine* AValeurs, int32_t ANombre, const Chaine& ASeparateur);
