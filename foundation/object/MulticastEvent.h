// Multicast events: one notification heard by any number of subscribers.
//
// `TMulticastEvent<void(Args...)>` keeps its handlers in subscription order;
// `Invoke(args...)` calls each of them with the same arguments. A handler is
// a method bound to an object (`Add(obj, &Class::Method)`) or a free
// function; two handlers are equal when they have the same code and the same
// object, and the same handler may be subscribed several times.
//
// Invocation works on the handlers as they were when it started: handlers
// added meanwhile are not called by it, and a handler removed meanwhile is
// not called any more, without the next one being skipped.
//
// `TMulticastEventsManager` holds at most one event per signature, created on
// first request, so that code that only knows a manager and a signature
// reaches the same event.
//
// Thread contract: none; events are raised and subscribed to on one thread.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/object/TObject.h"

class TMulticastEventCommun : public TObject {
 public:
  void Disable() { ++FDisableCount; }
  void Enable() { --FDisableCount; }
  bool Enabled() const { return FDisableCount <= 0; }
  int Count() const { return static_cast<int>(FClefs.size()); }

 protected:
  // Identity of a handler: its object and its code, compared byte for byte.
  struct TClef {
    const void* Objet = nullptr;
    unsigned char Code[16] = {};
    bool operator==(const TClef& o) const { return Objet == o.Objet && std::memcmp(Code, o.Code, 16) == 0; }
  };
  template <class M>
  static TClef ClefDe(const void* objet, M code) {
    static_assert(sizeof(M) <= 16, "handler code too large");
    TClef c;
    c.Objet = objet;
    std::memcpy(c.Code, &code, sizeof(M));
    return c;
  }

  int AjouterClef(const TClef& c);           // appends; answers the serial number of the subscription
  int IndexOfClef(const TClef& c) const;
  int RetirerClef(const TClef& c);           // position it had, or -1
  bool SerieActive(int serie) const;         // the subscription still exists

  std::vector<TClef> FClefs;
  std::vector<int> FSeries;

 private:
  int FDisableCount = 0;
  int FSerieSuivante = 0;
};

template <class Signature>
class TMulticastEvent;

template <class... Args>
class TMulticastEvent<void(Args...)> : public TMulticastEventCommun {
 public:
  template <class C>
  void Add(C* objet, void (C::*methode)(Args...)) {
    AjouterAppel(ClefDe(objet, methode), [objet, methode](Args... a) { (objet->*methode)(a...); });
  }
  void Add(void (*fonction)(Args...)) {
    AjouterAppel(ClefDe(nullptr, fonction), [fonction](Args... a) { fonction(a...); });
  }
  template <class C>
  int Remove(C* objet, void (C::*methode)(Args...)) {
    return RetirerAppel(ClefDe(objet, methode));
  }
  int Remove(void (*fonction)(Args...)) { return RetirerAppel(ClefDe(nullptr, fonction)); }
  template <class C>
  int IndexOf(C* objet, void (C::*methode)(Args...)) const {
    return IndexOfClef(ClefDe(objet, methode));
  }
  int IndexOf(void (*fonction)(Args...)) const { return IndexOfClef(ClefDe(nullptr, fonction)); }

  void Invoke(Args... args) {
    if (!Enabled()) return;
    const std::vector<int> series = FSeries;
    for (int serie : series) {
      if (!SerieActive(serie)) continue;
      std::shared_ptr<std::function<void(Args...)>> appel = FAppels[serie];
      (*appel)(args...);
    }
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  void AjouterAppel(const TClef& c, std::function<void(Args...)> f) {
    FAppels[AjouterClef(c)] = std::make_shared<std::function<void(Args...)>>(std::move(f));
  }
  int RetirerAppel(const TClef& c) {
    int i = IndexOfClef(c);
    if (i < 0) return -1;
    FAppels.erase(FSeries[static_cast<size_t>(i)]);
    return RetirerClef(c);
  }
  std::unordered_map<int, std::shared_ptr<std::function<void(Args...)>>> FAppels;
};

class TMulticastEventsManager : public TObject {
 public:
  ~TMulticastEventsManager() override;
  // The manager's event of type E, created on first request. Each event
  // type is a class of its own deriving from TMulticastEvent<void(...)>, so
  // that two events of the same arguments stay apart.
  template <class E>
  E& Event() {
    TPossede<TMulticastEventCommun>& e = FEvents[std::type_index(typeid(E))];
    if (!e) e = CreerPossede<E>();
    return static_cast<E&>(*e);
  }

 private:
  std::unordered_map<std::type_index, TPossede<TMulticastEventCommun>> FEvents;
};
