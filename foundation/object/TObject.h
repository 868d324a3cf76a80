// The root object class and the plain object lists.
//
// `TObject` is the root of every class of the system's own object model. It
// gives a construction protocol with two hooks that constructors and
// destructors cannot give: `AfterConstruction` runs once the most derived
// constructor has completed, so a virtual call there reaches the whole
// object (the reference-counted objects start counting only then), and
// `BeforeDestruction` runs before any destructor body, while the whole object
// is still there (an association releases its owned values through its
// concrete class). Objects are therefore created with `Creer<T>`
// and freed with `Liberer` (or `Free`). A plain `new` of one does not compile:
// the class's allocation takes a tag that only `Creer` makes, so no object
// escapes its construction hook; nor does a `delete` (a std::unique_ptr's
// included), which would skip the destruction hook.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "foundation/object/Interface.h"

class TObject;
template <class T, class... A>
T* Creer(A&&... args);

// The tag of an allocation made by `Creer`, the only one that makes it. It
// carries the object's size so that a constructor that raises gives the
// storage back to the right cache.
class TCreationObjet {
 public:
  size_t Taille() const { return FTaille; }

 private:
  template <class T, class... A>
  friend T* Creer(A&&... args);
  explicit TCreationObjet(size_t ATaille) : FTaille(ATaille) {}
  size_t FTaille;
};

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}
  // Whoever holds the object owns it from now on and frees it: a counted
  // object (TObjetInterfacable) alone no longer frees itself with its last
  // reference. True for such an object, false (nothing to do) otherwise.
  virtual bool Attacher() { return false; }

  // The storage of the objects: the small ones (up to 512 bytes) are given
  // back to a cache of the thread that frees them and taken again from it
  // (TObject.cpp), the others come from the heap. Objects are created and
  // freed by the hundred thousand when a stream or a base is read. Only
  // `Creer` allocates (see TCreationObjet); `new T` is refused.
  static void* operator new(size_t ATaille) = delete;
  static void* operator new(size_t ATaille, TCreationObjet ACreation);
  // The storage back when the constructor raised.
  static void operator delete(void* AObjet, TCreationObjet ACreation) noexcept {
    operator delete(AObjet, ACreation.Taille());
  }
  static void* operator new(size_t, void* AEmplacement) noexcept { return AEmplacement; }
  static void operator delete(void*, void*) noexcept {}

  // Frees the object: the destruction hook, then the destructors.
  void Free() {
    BeforeDestruction();
    delete this;
  }

 protected:
  // Only Free deletes (the destructors of the derived classes reach it too):
  // a `delete` of an object, a std::unique_ptr's included, would skip the
  // destruction hook, and does not compile.
  static void operator delete(void* AObjet, size_t ATaille) noexcept;
};

// Creates an object and completes its construction protocol. When the
// construction hook raises, the object is freed before the error goes on.
template <class T, class... A>
T* Creer(A&&... args) {
  T* p = new (TCreationObjet(sizeof(T))) T(std::forward<A>(args)...);
  try {
    p->AfterConstruction();
  } catch (...) {
    // The object is not handed to anyone yet: it is freed before the error goes on.
    p->Free();
    throw;
  }
  return p;
}

// Frees an object through its destruction hook; nil does nothing.
inline void Liberer(TObject* p) {
  if (p) p->Free();
}
template <class T>
void LibererEtVider(T*& p) {
  T* q = p;
  p = nullptr;
  Liberer(q);
}

// Errors of the lists and hash maps: "Argument hors limites",
// "Doublons non autorisés".
class EListError : public Exception {
 public:
  using Exception::Exception;
};
[[noreturn]] void ErreurArgumentHorsLimites();
[[noreturn]] void ErreurDoublonsNonAutorises();

// A list of objects that frees what it holds when it owns its objects.
class TObjectList : public TObject {
 public:
  explicit TObjectList(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
  ~TObjectList() override { Clear(); }

  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool v) { FOwnsObjects = v; }
  int Count() const { return static_cast<int>(FItems.size()); }
  TObject* Items(int i) const;  // raises "Argument hors limites" out of range
  TObject* operator[](int i) const { return Items(i); }
  int Add(TObject* o);
  int IndexOf(const TObject* o) const;
  // Removes the first occurrence without freeing it; its index or -1.
  int Extract(const TObject* o);
  // Removes position i, freeing the object when the list owns it.
  void Delete(int i);
  // Removes the first occurrence, freeing it when the list owns it.
  int Remove(TObject* o);
  void Clear();
  void Pack();
  void SetItem(int i, TObject* o);  // replaces without freeing the old one
  TObject* Last() const { return FItems.empty() ? nullptr : FItems.back(); }

 private:
  std::vector<TObject*> FItems;
  bool FOwnsObjects;
};

// A list of counted interface references.
class TInterfaceList : public TObject {
 public:
  ~TInterfaceList() override { Clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TRef<IInterface>& Items(int i) const;
  int Add(const TRef<IInterface>& i);
  int IndexOf(const IInterface* i) const;
  int Remove(const IInterface* i);  // index it had, or -1
  void Delete(int i);
  // Releases the references first to last; a member that leaves the list
  // as it dies finds the list consistent.
  void Clear();

 private:
  std::vector<TRef<IInterface>> FItems;
};
