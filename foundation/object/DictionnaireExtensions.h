// The registry of application-wide objects, by the GUID of their interface.
//
// The application registers each application-wide object once, at start-up,
// under the GUID of the interface through which it is used; any code fetches
// it by that GUID without knowing who created it. The registry keeps every
// registered object alive (counted references) until it is removed. The one
// process-wide registry is reached through `TSingletonDictionnaireExtensions`,
// created on first use and freed by the end-of-program finalisation.
//
// Thread contract: the process-wide registry's operations take its lock
// (recursive), so that a lookup from another thread (a base made on a thread
// of its own asks whether an object is registered) never meets a
// registration half done; the objects registered, like every counted object,
// belong to the main thread. A `TDictionnaireExtensions` of one's own is not
// locked.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <unordered_map>

#include "foundation/object/ClassesStatiques.h"
#include "foundation/object/TObjetInterfacable.h"

class TDictionnaireExtensions : public TObject {
 public:
  // Raises "Doublons non autorisés" when the GUID is registered already (the
  // registration that was there stays).
  void AjouterExtension(const TGUID& AGuid, const TRef<IInterface>& AInterface);
  // The same object under every GUID, in order; on a duplicate, the GUIDs
  // before it stay registered.
  void AjouterExtension(std::initializer_list<TGUID> AGuids, const TRef<IInterface>& AInterface);
  // The object registered under the GUID, or nil. Never raises.
  TRef<IInterface> GetExtension(const TGUID& AGuid) const;
  // Removes the GUID and every other registration of the same object.
  void SupprimerExtension(const TGUID& AGuid);
  void ViderExtensions();
  int Nombre() const { return static_cast<int>(FExtensions.size()); }

 private:
  std::unordered_map<TGUID, TRef<IInterface>, HashGUID> FExtensions;
};

struct TSingletonDictionnaireExtensions {
  static const TClasseFinalisable Classe;

  static void AjouterExtension(TGUID AGuid, const TRef<IInterface>& AInterface);
  static void AjouterExtension(std::initializer_list<TGUID> AGuids, const TRef<IInterface>& AInterface);
  static TRef<IInterface> GetExtension(TGUID AGuid);
  static void SupprimerExtension(TGUID AGuid);
  static void ViderExtensions();
  // The process-wide registry, created (and its class listed for
  // finalisation) on first use.
  static TDictionnaireExtensions& GetDictionnaire();
  static bool Existe();
  static void Finaliser();
  // Changes with every registration, removal, emptying and finalisation of
  // any registry (never 0), so that a caller that looks an object up often
  // can keep the answer until it changes.
  static uint64_t Generation();
};

// Registers an object under the GUID of each interface I... .
template <class... I, class T>
void EnregistrerExtension(T* AObjet) {
  TSingletonDictionnaireExtensions::AjouterExtension({I::IID...}, TRef<IInterface>(RacineDe(AObjet)));
}

// Fetches the application-wide object of interface I: nil when nothing is
// registered; raises the invalid-cast error when the registered object does
// not implement I.
template <class I>
TRef<I> GetExtension() {
  return As<I>(TSingletonDictionnaireExtensions::GetExtension(I::IID));
}
