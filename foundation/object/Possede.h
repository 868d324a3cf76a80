// Owning handles: `TPossede<T>` holds one object of the system's object model
// and frees it with `Liberer` when it goes out of scope, an exception
// leaving the scope included. It moves, it does not copy; `Detacher` hands
// the object over to whoever takes it next (a list, a field, a caller).
//
//     TPossede<TMemoryStream> flux = CreerPossede<TMemoryStream>();
//     Remplir(flux.get());             // may raise: the stream is freed
//     Stocker(ANom, flux.Detacher());  // the store owns it now
//
// A reference-counted object handed to a `TPossede` is owned by its creator
// (created not self-freeing); the handle frees it whatever its count, which
// the debug builds report when references are still held (see
// TObjetInterfacable.h).
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/object/TObject.h"

template <class T>
class TPossede {
 public:
  TPossede() noexcept = default;
  explicit TPossede(T* AObjet) noexcept : FObjet(AObjet) {}
  TPossede(TPossede&& AAutre) noexcept : FObjet(AAutre.Detacher()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  TPossede(TPossede<U>&& AAutre) noexcept : FObjet(AAutre.Detacher()) {}
  TPossede& operator=(TPossede&& AAutre) noexcept {
    Remplacer(AAutre.Detacher());
    return *this;
  }
  TPossede(const TPossede&) = delete;
  TPossede& operator=(const TPossede&) = delete;
  ~TPossede() { Liberer(FObjet); }

  T* get() const noexcept { return FObjet; }
  T* operator->() const noexcept { return FObjet; }
  T& operator*() const noexcept { return *FObjet; }
  explicit operator bool() const noexcept { return FObjet != nullptr; }
  friend bool operator==(const TPossede& AHandle, std::nullptr_t) noexcept { return AHandle.FObjet == nullptr; }

  // The object, no longer owned by the handle (nil when it held none).
  [[nodiscard]] T* Detacher() noexcept { return std::exchange(FObjet, nullptr); }
  // Frees the object held and holds AObjet instead.
  void Remplacer(T* AObjet = nullptr) { Liberer(std::exchange(FObjet, AObjet)); }

 private:
  T* FObjet = nullptr;
};

// Creates an object (`Creer<T>`) and hands it to a new owning handle.
template <class T, class... A>
TPossede<T> CreerPossede(A&&... AArguments) {
  return TPossede<T>(Creer<T>(std::forward<A>(AArguments)...));
}

// Frees the objects of a list of handles (a std::vector, a std::deque)
// first to last (ViderDansLOrdre) or last to first (ViderALEnvers), then
// empties it: the standard containers leave the order in which their
// elements are destroyed unspecified, and an owner whose objects reach one
// another as they go says the order it needs.
template <class T, class A, template <class, class> class L>
void ViderDansLOrdre(L<TPossede<T>, A>& AListe) {
  for (auto& e : AListe) e.Remplacer();
  AListe.clear();
}
template <class T, class A, template <class, class> class L>
void ViderALEnvers(L<TPossede<T>, A>& AListe) {
  for (auto it = AListe.rbegin(); it != AListe.rend(); ++it) it->Remplacer();
  AListe.clear();
}
