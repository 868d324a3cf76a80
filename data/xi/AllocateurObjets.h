// Block allocators: fixed-size elements carved from chained blocks, with a
// recycling list, so that the articles of a table and their backups never
// go through the general heap one by one.
//
// `TAllocateurParBloc` hands out raw elements of one size, packed at the
// alignment they ask for; each new block holds n + n / 2 + 1 elements, n
// being the previous block's count (10, 16, 25 ... for articles), or the
// count announced by `Reserver`. `TAllocateurRawObjects` hands out
// constructed objects described by a `TypeGestionObjets`; when their
// destruction matters, `Clear` destroys the live ones, telling them from
// the recycled ones by the recycling list (an element carries nothing but
// its object).
//
// Thread contract: REQUIRES external synchronisation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/object/TObject.h"

class TAllocateurParBloc : public TObject {
 public:
  // Elements of ATailleElement bytes (one pointer at least), each at a
  // multiple of AAlignement (a power of two, at most alignof(max_align_t)).
  TAllocateurParBloc(int32_t ATailleElement, int32_t APremierBloc, int32_t AAlignement = alignof(void*));
  ~TAllocateurParBloc() override;

  void* Allouer();
  void Liberer(void* AElement);
  // Frees every block; the next block has the first block's count again.
  void LibererBlocs();
  // ANombre more elements are about to be handed out: the next block holds
  // them all (the blocks already made are not touched).
  void Reserver(int32_t ANombre);

  int32_t NbElemsAlloues() const { return FNbElemsAlloues; }
  int32_t NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
  int32_t TailleElement() const { return FTailleBloc; }

 protected:
  struct TypeBlocMemoire {
    char* Adresse;
    int32_t NbElems;
    TypeBlocMemoire* BlocPrecedent;
  };
  // Calls AAction on every element handed out at least once (recycled ones
  // included), block by block.
  template <class F>
  void PourChaqueElement(F AAction) const {
    for (TypeBlocMemoire* b = FDernierBloc; b; b = b->BlocPrecedent) {
      int32_t n = b == FDernierBloc ? b->NbElems - FNbElemsAvantNouvelleAlloc : b->NbElems;
      for (int32_t i = 0; i < n; ++i) AAction(b->Adresse + static_cast<ptrdiff_t>(i) * FTailleBloc);
    }
  }

  TypeBlocMemoire* FDernierBloc = nullptr;
  int32_t FNbElemsAlloues = 0;
  int32_t FTailleBloc;
  int32_t FNbElementsProchaineAlloc;
  int32_t FNbElemsAvantNouvelleAlloc = 0;
  int32_t FPremierBloc;
  void* FAddrRecyclage = nullptr;
  char* FAddrElementLibre = nullptr;
};

// How to make and unmake the objects of a raw-object allocator.
struct TypeGestionObjets {
  int32_t FTailleObjet = 0;
  int32_t FAlignementObjet = alignof(std::max_align_t);
  bool FDestructeurNecessaire = false;
  void (*FConstruire)(void* AObjet) = nullptr;  // a fresh object in the storage
  void (*FDetruire)(void* AObjet) = nullptr;    // its destructor
};

class TAllocateurRawObjects : public TAllocateurParBloc {
 public:
  // The destructor is needed when AForcer or the objects need one.
  TAllocateurRawObjects(const TypeGestionObjets& AGestion, bool AForcer, int32_t APremierBloc);
  ~TAllocateurRawObjects() override;

  void* AllouerObjet();
  void DetruireObjet(void* AObjet);
  // Destroys every live object (every one handed out and not on the
  // recycling list) and frees every block.
  void Clear();
  bool DestructeurNecessaire() const { return FDestructeurNecessaire; }

 private:
  TypeGestionObjets FGestion;
  bool FDestructeurNecessaire;
};

// The allocators of a table.
class TAllocateurArticlesXi : public TAllocateurRawObjects {
 public:
  using TAllocateurRawObjects::TAllocateurRawObjects;
};
class TAllocateurBackups : public TAllocateurRawObjects {
 public:
  using TAllocateurRawObjects::TAllocateurRawObjects;
};
// Scratch records are held in article objects, so that records with
// managed fields are built and destroyed as such.
class TAllocateurBufferTmp : public TAllocateurRawObjects {
 public:
  using TAllocateurRawObjects::TAllocateurRawObjects;
};
