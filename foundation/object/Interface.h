// Interfaces and counted interface references.
//
// An interface is an abstract class identified by a 128-bit GUID (its static
// member `IID`). Every interface derives, virtually, from `IInterface`, whose
// three operations are those of the root interface: `QueryInterface` (answers
// S_OK with a counted reference in *obj, or E_NOINTERFACE), `_AddRef` and
// `_Release` (both answer the new count). Because the root is a virtual base,
// an object that implements several interfaces has one `IInterface` part, and
// its pointer is the object's identity.
//
// `TRef<T>` is the one smart pointer of the object model: taking a copy calls
// `_AddRef`, dropping it calls `_Release`. T is an interface or a class that
// implements `IInterface`. Counts are not atomic: an object and its references
// belong to one thread at a time.
//
// An interface that extends another derives from it virtually too
// (`struct IErreur : virtual IResultat`), so that a class implementing both
// has one part of each, and names it with `using Parent = IResultat;` so that
// asking an object for the parent finds it through the child.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/exception/Exception.h"
#include "platform/guid/Guid.h"

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

struct IInterface {
  static constexpr TGUID IID = TGUID::Parse("{00000000-0000-0000-C000-000000000046}");
  virtual HRESULT QueryInterface(const TGUID& iid, void** obj) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() = 0;

 protected:
  ~IInterface() = default;
};

template <class T>
class TRef {
 public:
  TRef() = default;
  TRef(std::nullptr_t) {}
  TRef(T* p) : FPtr(p) {
    if (FPtr) FPtr->_AddRef();
  }
  TRef(const TRef& o) : FPtr(o.FPtr) {
    if (FPtr) FPtr->_AddRef();
  }
  TRef(TRef&& o) noexcept : FPtr(o.FPtr) { o.FPtr = nullptr; }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  TRef(const TRef<U>& o) : TRef(static_cast<T*>(o.get())) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  TRef(TRef<U>&& o) noexcept : FPtr(o.Detacher()) {}
  ~TRef() { Vider(); }

  TRef& operator=(const TRef& o) {
    TRef(o).Echanger(*this);
    return *this;
  }
  TRef& operator=(TRef&& o) noexcept {
    TRef(std::move(o)).Echanger(*this);
    return *this;
  }
  TRef& operator=(std::nullptr_t) {
    Vider();
    return *this;
  }

  T* get() const { return FPtr; }
  T* operator->() const { return FPtr; }
  T& operator*() const { return *FPtr; }
  explicit operator bool() const { return FPtr != nullptr; }

  // Releases the held reference (if any) and forgets it.
  void Vider() {
    T* p = FPtr;
    FPtr = nullptr;
    if (p) p->_Release();
  }
  // Takes over a reference already counted for the caller (no _AddRef).
  static TRef Adopter(T* p) {
    TRef r;
    r.FPtr = p;
    return r;
  }
  // Gives up the reference without releasing it.
  T* Detacher() {
    T* p = FPtr;
    FPtr = nullptr;
    return p;
  }
  // For out parameters of QueryInterface: releases what is held and gives the
  // address to fill with a counted reference.
  void** Sortie() {
    Vider();
    return reinterpret_cast<void**>(&FPtr);
  }
  void Echanger(TRef& o) noexcept { std::swap(FPtr, o.FPtr); }

  friend bool operator==(const TRef& a, const TRef& b) { return a.FPtr == b.FPtr; }
  friend bool operator==(const TRef& a, std::nullptr_t) { return a.FPtr == nullptr; }

 private:
  T* FPtr = nullptr;
};

// The root-interface part of anything that implements IInterface.
template <class T>
inline IInterface* RacineDe(T* p) {
  return p ? static_cast<IInterface*>(p) : nullptr;
}

// The interface I of an object, or nil when it does not implement it.
template <class I, class T>
TRef<I> Supports(T* p) {
  TRef<I> r;
  if (p) static_cast<IInterface*>(p)->QueryInterface(I::IID, r.Sortie());
  return r;
}
template <class I, class T>
TRef<I> Supports(const TRef<T>& p) {
  return Supports<I>(p.get());
}

// The interface I of an object; raises the invalid-cast error when the object
// does not implement it. A nil object gives nil.
Chaine MessageInterfaceNonSupportee();
template <class I, class T>
TRef<I> As(T* p) {
  if (!p) return nullptr;
  TRef<I> r = Supports<I>(p);
  if (!r) throw EInvalidCast(MessageInterfaceNonSupportee());
  return r;
}
template <class I, class T>
TRef<I> As(const TRef<T>& p) {
  return As<I>(p.get());
}
