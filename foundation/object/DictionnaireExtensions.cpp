/*
 * Maps interface GUIDs to counted references, and wraps one such map as a process-wide registry
 * made on demand. The wrapper's operations take a shared lock and then delegate to the map.
 * Changes also advance a generation number, which callers can compare to know whether a kept
 * answer is still current.
 */
#include "foundation/object/DictionnaireExtensions.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace {
// Atomic because Generation reads it without the lock, and registries that take no lock advance it
// too.
std::atomic<uint64_t> GGeneration = 1;
// The process-wide registry's lock.
std::recursive_mutex& Verrou() {
  // A local static is built on first call, so the lock is ready even for registrations made during
  // static initialisation. It is recursive because the operations below hold it while
  // GetDictionnaire takes it again.
  static std::recursive_mutex verrou;
  return verrou;
}
}

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, const TRef<IInterface>& AInterface) {
  // Tested before the map is touched, so a refused registration changes neither the map nor the
  // generation.
  if (FExtensions.count(AGuid)) ErreurDoublonsNonAutorises();
  FExtensions.emplace(AGuid, AInterface);
  ++GGeneration;
}

void TDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> AGuids,
                                               const TRef<IInterface>& AInterface) {
  for (const TGUID& g : AGuids) AjouterExtension(g, AInterface);
}

TRef<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& AGuid) const {
  auto it = FExtensions.find(AGuid);
  return it == FExtensions.end() ? TRef<IInterface>() : it->second;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  auto it = FExtensions.find(AGuid);
  if (it == FExtensions.end()) return;
  // Keep the object alive until every registration of it has gone.
  TRef<IInterface> objet = std::move(it->second);
  FExtensions.erase(it);
  ++GGeneration;
  // Without this return, removing a GUID registered with nil would also remove every other nil
  // registration.
  if (!objet) return;
  std::vector<TGUID> autres;
  // The GUIDs are collected first, since erasing the current entry inside the range loop would
  // invalidate its iterator. For an object under A and B, removing B collects A here.
  for (auto& [g, i] : FExtensions)
    if (i.get() == objet.get()) autres.push_back(g);
  for (const TGUID& g : autres) FExtensions.erase(g);
}

void TDictionnaireExtensions::ViderExtensions() {
  // The references are moved out and released last, so a destructor that calls back finds an empty
  // map rather than one being cleared.
  auto anciennes = std::move(FExtensions);
  FExtensions.clear();
  ++GGeneration;
  anciennes.clear();
}

// ---------------------------------------------------------------------------

namespace {
std::unique_ptr<TDictionnaireExtensions, void (*)(TDictionnaireExtensions*)> GDictionnaire{
    nullptr, [](TDictionnaireExtensions* d) { Liberer(d); }};
}

const TClasseFinalisable TSingletonDictionnaireExtensions::Classe{"TSingletonDictionnaireExtensions",
                                                                  &TSingletonDictionnaireExtensions::Finaliser};

TDictionnaireExtensions& TSingletonDictionnaireExtensions::GetDictionnaire() {
  std::lock_guard verrou(Verrou());
  if (!GDictionnaire) {
    GDictionnaire.reset(Creer<TDictionnaireExtensions>());
    // Listed at each creation: a registry made again after Finaliser is finalised by a later pass.
    TClasseFinalisable::AjouterClasse(&Classe);
  }
  return *GDictionnaire;
}

bool TSingletonDictionnaireExtensions::Existe() {
  std::lock_guard verrou(Verrou());
  return GDictionnaire != nullptr;
}

void TSingletonDictionnaireExtensions::AjouterExtension(TGUID AGuid, const TRef<IInterface>& AInterface) {
  std::lock_guard verrou(Verrou());
  GetDictionnaire().AjouterExtension(AGuid, AInterface);
}

void TSingletonDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> AGuids,
                                                        const TRef<IInterface>& AInterface) {
  std::lock_guard verrou(Verrou());
  GetDictionnaire().AjouterExtension(AGuids, AInterface);
}

TRef<IInterface> TSingletonDictionnaireExtensions::GetExtension(TGUID AGuid) {
  std::lock_guard verrou(Verrou());
  // The reference is copied out while the lock is held, so the caller's object stays alive if its
  // registration is then removed.
  return GetDictionnaire().GetExtension(AGuid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(TGUID AGuid) {
  std::lock_guard verrou(Verrou());
  GetDictionnaire().SupprimerExtension(AGuid);
}

void TSingletonDictionnaireExtensions::ViderExtensions() {
  std::lock_guard verrou(Verrou());
  GetDictionnaire().ViderExtensions();
}

void TSingletonDictionnaireExtensions::Finaliser() {
  std::lock_guard verrou(Verrou());
  // Forget first: a release below may call back into the registry.
  std::unique_ptr<TDictionnaireExtensions, void (*)(TDictionnaireExtensions*)> d = std::move(GDictionnaire);
  GDictionnaire = {nullptr, d.get_deleter()};
  ++GGeneration;
}

uint64_t TSingletonDictionnaireExtensions::Generation() { return GGeneration; }
