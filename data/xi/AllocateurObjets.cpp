#include "data/xi/AllocateurObjets.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
constexpr size_t ALIGNEMENT = alignof(std::max_align_t);
constexpr size_t Aligner(size_t n) { return (n + ALIGNEMENT - 1) & ~(ALIGNEMENT - 1); }
}  // namespace

TAllocateurParBloc::TAllocateurParBloc(int32_t ATailleElement, int32_t APremierBloc, int32_t AOffsetOwner)
    : FTailleBloc(static_cast<int32_t>(
          (static_cast<size_t>(ATailleElement < static_cast<int32_t>(sizeof(void*)) ? static_cast<int32_t>(sizeof(void*))
                                                                                     : ATailleElement) +
           alignof(void*) - 1) &
          ~(alignof(void*) - 1))),
      FOffsetOwner(AOffsetOwner),
      FNbElementsProchaineAlloc(APremierBloc < 1 ? 1 : APremierBloc),
      FPremierBloc(FNbElementsProchaineAlloc) {}

TAllocateurParBloc::~TAllocateurParBloc() { LibererBlocs(); }

void* TAllocateurParBloc::Allouer() {
  void* e;
  if (FAddrRecyclage) {
    e = FAddrRecyclage;
    std::memcpy(&FAddrRecyclage, e, sizeof(void*));
  } else {
    if (FNbElemsAvantNouvelleAlloc == 0) {
      int32_t n = FNbElementsProchaineAlloc;
      size_t entete = Aligner(sizeof(TypeBlocMemoire));
      char* brut = static_cast<char*>(::operator new(entete + static_cast<size_t>(n) * static_cast<size_t>(FTailleBloc),
                                                     std::align_val_t(ALIGNEMENT)));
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
  if (FOffsetOwner > 0) {
    TAllocateurParBloc* moi = this;
    std::memcpy(static_cast<char*>(e) + FOffsetOwner, &moi, sizeof(void*));
  }
  return e;
}

void TAllocateurParBloc::Liberer(void* AElement) {
  if (FOffsetOwner > 0) std::memset(static_cast<char*>(AElement) + FOffsetOwner, 0, sizeof(void*));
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

TAllocateurRawObjects::TAllocateurRawObjects(const TypeGestionObjets& AGestion, bool AForcer, int32_t APremierBloc)
    : TAllocateurParBloc(AGestion.FDestructeurNecessaire || AForcer
                             ? static_cast<int32_t>(Aligner(static_cast<size_t>(AGestion.FTailleObjet)) + sizeof(void*))
                             : AGestion.FTailleObjet,
                         APremierBloc,
                         AGestion.FDestructeurNecessaire || AForcer
                             ? static_cast<int32_t>(Aligner(static_cast<size_t>(AGestion.FTailleObjet)))
                             : 0),
      FGestion(AGestion),
      FDestructeurNecessaire(AGestion.FDestructeurNecessaire || AForcer) {
  // Elements must keep the objects' alignment.
  FTailleBloc = static_cast<int32_t>(Aligner(static_cast<size_t>(FTailleBloc)));
}

TAllocateurRawObjects::~TAllocateurRawObjects() { Clear(); }

void* TAllocateurRawObjects::AllouerObjet() {
  void* e = Allouer();
  std::memset(e, 0, static_cast<size_t>(FGestion.FTailleObjet));
  FGestion.FConstruire(e);
  return e;
}

void TAllocateurRawObjects::DetruireObjet(void* AObjet) {
  if (FDestructeurNecessaire && FGestion.FDetruire) FGestion.FDetruire(AObjet);
  Liberer(AObjet);
}

void TAllocateurRawObjects::Clear() {
  if (FDestructeurNecessaire && FGestion.FDetruire) {
    PourChaqueElement([&](char* e) {
      void* owner;
      std::memcpy(&owner, e + FOffsetOwner, sizeof(void*));
      if (owner) {
        FGestion.FDetruire(e);
        Liberer(e);
      }
    });
  }
  LibererBlocs();
}
