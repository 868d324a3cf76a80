// Objects of one class carved from blocks of the data engine's allocator:
// an object of a calculation is never freed alone; the pool destroys them
// all, and gives their memory back, when it goes.
#pragma once

#include <cstdint>
#include <new>

#include "data/xi/AllocateurObjets.h"

template <class T>
class TPoolObjets {
 public:
  explicit TPoolObjets(int32_t ATailleBloc) : FAllocateur(Gestion(), false, ATailleBloc) {}
  // A default-built object, alive until the pool goes.
  T* Nouveau() { return static_cast<T*>(FAllocateur.AllouerObjet()); }
  int32_t Nombre() const { return FAllocateur.NbElemsAlloues(); }
  // The next block holds at least ANombre more objects.
  void Reserver(int32_t ANombre) { FAllocateur.Reserver(ANombre); }

 private:
  static TypeGestionObjets Gestion() {
    TypeGestionObjets g;
    g.FTailleObjet = static_cast<int32_t>(sizeof(T));
    g.FAlignementObjet = static_cast<int32_t>(alignof(T));
    g.FDestructeurNecessaire = true;
    g.FConstruire = [](void* AObjet) { ::new (AObjet) T(); };
    g.FDetruire = [](void* AObjet) { static_cast<T*>(AObjet)->~T(); };
    return g;
  }
  TAllocateurRawObjects FAllocateur;
};
