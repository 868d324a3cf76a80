/*
 * Carves fixed-size elements out of chained blocks and reuses freed ones first, through a list
 * whose links are written inside the freed elements themselves. Allouer takes the head of that
 * list, else the next untouched slot of the newest block, and makes a block only when those slots
 * run out. The raw-object layer wraps construction and destruction around Allouer and Liberer.
 * LibererBlocs returns the memory without running a destructor, so Clear has to destroy the live
 * objects first.
 */
#include "data/xi/AllocateurObjets.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "platform/system/ProcessResources.h"

namespace {
constexpr size_t ALIGNEMENT = alignof(std::max_align_t);
constexpr size_t Aligner(size_t n) { return (n + ALIGNEMENT - 1) & ~(ALIGNEMENT - 1); }
// n rounded up to a multiple of a power of two.
constexpr size_t Arrondir(size_t n, size_t AAlignement) {
  const size_t a = std::bit_ceil(AAlignement);
  return (n + a - 1) & ~(a - 1);
}
}  // namespace

// An element holds at least a pointer, the room its recycling link needs, and is then rounded up
// to the alignment: 4 bytes at 4 give 8, 40 at 16 give 48.
TAllocateurParBloc::TAllocateurParBloc(int32_t ATailleElement, int32_t APremierBloc, int32_t AAlignement)
    : FTailleBloc(static_cast<int32_t>(Arrondir(
          std::max(static_cast<size_t>(std::max(ATailleElement, 0)), sizeof(void*)),
          std::clamp(static_cast<size_t>(std::max(AAlignement, 1)), size_t{1}, ALIGNEMENT)))),
      FNbElementsProchaineAlloc(APremierBloc < 1 ? 1 : APremierBloc),
      FPremierBloc(FNbElementsProchaineAlloc) {}

TAllocateurParBloc::~TAllocateurParBloc() { LibererBlocs(); }

void* TAllocateurParBloc::Allouer() {
  void* e;
  if (FAddrRecyclage) {
    e = FAddrRecyclage;
    // The link goes through memcpy because an element aligned on 4 bytes may be misaligned for a
    // pointer.
    std::memcpy(&FAddrRecyclage, e, sizeof(void*));
  } else {
    if (FNbElemsAvantNouvelleAlloc == 0) {
      int32_t n = FNbElementsProchaineAlloc;
      // Rounding the header keeps the first element at the strictest alignment the block itself
      // has.
      size_t entete = Aligner(sizeof(TypeBlocMemoire));
      const size_t taille = entete + static_cast<size_t>(n) * static_cast<size_t>(FTailleBloc);
      char* brut = static_cast<char*>(::operator new(taille, std::align_val_t(ALIGNEMENT)));
      plat::AdviseHugePages(brut, taille);
      plat::PrefaultInBackground(brut, taille);
      auto* b = reinterpret_cast<TypeBlocMemoire*>(brut);
      b->Adresse = brut + entete;
      b->NbElems = n;
      b->BlocPrecedent = FDernierBloc;
      FDernierBloc = b;
      FAddrElementLibre = b->Adresse;
      FNbElemsAvantNouvelleAlloc = n;
      FNbElementsProchaineAlloc = n + n / 2 + 1;
    }
    e = FAddrElementLibre;
    FAddrElementLibre += FTailleBloc;
    --FNbElemsAvantNouvelleAlloc;
  }
  ++FNbElemsAlloues;
  return e;
}

void TAllocateurParBloc::Liberer(void* AElement) {
  std::memcpy(AElement, &FAddrRecyclage, sizeof(void*));
  FAddrRecyclage = AElement;
  --FNbElemsAlloues;
}

void TAllocateurParBloc::LibererBlocs() {
  while (FDernierBloc) {
    TypeBlocMemoire* b = FDernierBloc;
    FDernierBloc = b->BlocPrecedent;
    ::operator delete(reinterpret_cast<char*>(b), std::align_val_t(ALIGNEMENT));
  }
  FNbElementsProchaineAlloc = FPremierBloc;
  FNbElemsAvantNouvelleAlloc = 0;
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
  FNbElemsAlloues = 0;
}

void TAllocateurParBloc::Reserver(int32_t ANombre) {
  // Recycled elements are not counted, only untouched slots: with 3 left, Reserver(1000) asks for
  // a block of 997.
  const int32_t manquants = ANombre - FNbElemsAvantNouvelleAlloc;
  if (manquants > FNbElementsProchaineAlloc) FNbElementsProchaineAlloc = manquants;
}

TAllocateurRawObjects::TAllocateurRawObjects(const TypeGestionObjets& AGestion, bool AForcer, int32_t APremierBloc)
    : TAllocateurParBloc(AGestion.FTailleObjet, APremierBloc, AGestion.FAlignementObjet),
      FGestion(AGestion),
      FDestructeurNecessaire(AGestion.FDestructeurNecessaire || AForcer) {}

// The base destructor only frees blocks, so the objects must be destroyed here, before it runs.
TAllocateurRawObjects::~TAllocateurRawObjects() { Clear(); }

void* TAllocateurRawObjects::AllouerObjet() {
  void* e = Allouer();
  std::memset(e, 0, static_cast<size_t>(FGestion.FTailleObjet));
  FGestion.FConstruire(e);
  return e;
}

void TAllocateurRawObjects::DetruireObjet(void* AObjet) {
  // The destructor comes first: Liberer overwrites the object's first bytes with the link.
  if (FDestructeurNecessaire && FGestion.FDetruire) FGestion.FDetruire(AObjet);
  Liberer(AObjet);
}

void TAllocateurRawObjects::Clear() {
  if (FDestructeurNecessaire && FGestion.FDetruire && FNbElemsAlloues > 0) {
    // The recycled elements, by address: every other element handed out is
    // a live object.
    std::vector<const char*> recycles;
    for (void* e = FAddrRecyclage; e; std::memcpy(&e, e, sizeof(void*))) recycles.push_back(static_cast<const char*>(e));
    std::sort(recycles.begin(), recycles.end());
    PourChaqueElement([&](char* e) {
      if (!std::binary_search(recycles.begin(), recycles.end(), e)) FGestion.FDetruire(e);
    });
  }
  LibererBlocs();
}
