/*
 * Gives each calling thread its own data object, found by an identity whose life flag is cleared
 * as the thread ends. GetDonnees looks the caller up under the store's lock and creates the object
 * on first use. Nettoyer takes out the entries of ended threads and disposes of their data through
 * virtual steps, which the object-list store overrides to pass owned objects on to the cleaning
 * thread. The last class avoids lock and search with a per-thread shortcut.
 */
#include "foundation/object/StockageDonnees.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace {
// One per thread: its flag turns false when the thread's storage is torn
// down, which is how other threads learn that it has ended.
struct TMarqueThread {
  std::shared_ptr<std::atomic<bool>> vivant = std::make_shared<std::atomic<bool>>(true);
  uint32_t handle = static_cast<uint32_t>(syscall(SYS_gettid));
  ~TMarqueThread() { vivant->store(false); }
};
thread_local TMarqueThread GMarque;
}  // namespace

TIdentiteThread TIdentiteThread::Courant() {
  TIdentiteThread t;
  t.FHandle = GMarque.handle;
  t.FVivant = GMarque.vivant;
  return t;
}

// Compares the flag's address, not the system handle, which the kernel may give to a later thread;
// the shared pointer held here keeps that address from being reused.
bool TIdentiteThread::EstCourant() const { return FVivant && FVivant == GMarque.vivant; }
bool TIdentiteThread::EstTermine() const { return !FVivant || !FVivant->load(); }

// ---------------------------------------------------------------------------

TStockageParThread::~TStockageParThread() { LibererTout(); }

void TStockageParThread::LibererTout() {
  std::lock_guard<std::mutex> l(FVerrou);
  // The destructor of TStockageObjetsParThread gets here first, with its own LibererDonnees still
  // in force; the base destructor's later call stops on this flag.
  if (FLibere) return;
  FLibere = true;
  for (TPossede<TObjetDeThread>& e : FObjetsParThread) {
    LibererDonnees(e->Objet(), e->EstThreadCourant(), e->EstThreadTermine());
    e.Remplacer();
  }
  FObjetsParThread.clear();
}

TObject* TStockageParThread::GetDonnees() {
  std::lock_guard<std::mutex> l(FVerrou);
  for (const TPossede<TObjetDeThread>& e : FObjetsParThread)
    if (e->EstThreadCourant()) return e->Objet();
  TObject* d = CreerDonnees();
  FObjetsParThread.push_back(CreerPossede<TObjetDeThread>(TIdentiteThread::Courant(), d));
  return d;
}

void TStockageParThread::Nettoyer() {
  TObjectList termines(false);
  {
    // Only the removal is done under the lock: LibererListeDonnees may call GetDonnees, which
    // takes the same non-recursive mutex.
    std::lock_guard<std::mutex> l(FVerrou);
    bool retire = false;
    for (TPossede<TObjetDeThread>& e : FObjetsParThread) {
      if (e->EstThreadTermine()) {
        termines.Add(e->Objet());
        e.Remplacer();
        retire = true;
      }
    }
    if (retire) std::erase(FObjetsParThread, nullptr);
  }
  LibererListeDonnees(termines);
}

int TStockageParThread::NombreThreads() const {
  std::lock_guard<std::mutex> l(FVerrou);
  return static_cast<int>(FObjetsParThread.size());
}

void TStockageParThread::LibererDonnees(TObject* AObjet, bool, bool) { Liberer(AObjet); }

void TStockageParThread::LibererListeDonnees(TObjectList& AListe) {
  for (int i = 0; i < AListe.Count(); ++i) LibererDonnees(AListe[i], false, true);
}

// ---------------------------------------------------------------------------

void TStockageObjetsParThread::LibererDonnees(TObject* AObjet, bool AThreadCourant, bool AThreadTermine) {
  // The thread still runs and may be using its objects, so its list is freed without them.
  if (!AThreadCourant && !AThreadTermine)
    if (auto* liste = dynamic_cast<TObjectList*>(AObjet)) liste->SetOwnsObjects(false);
  TStockageParThread::LibererDonnees(AObjet, AThreadCourant, AThreadTermine);
}

void TStockageObjetsParThread::LibererListeDonnees(TObjectList& AListe) {
  if (FOwnsObjects && AListe.Count() > 0) {
    auto* courante = static_cast<TObjectList*>(GetDonnees());
    for (int i = 0; i < AListe.Count(); ++i) {
      auto* terminee = static_cast<TObjectList*>(AListe[i]);
      // With {A, B} in the current list and {B, C} in the ended one, only C is added; B held twice
      // by an owning list would be freed twice.
      for (int k = 0; k < terminee->Count(); ++k)
        if (courante->IndexOf(terminee->Items(k)) < 0) courante->Add(terminee->Items(k));
      terminee->SetOwnsObjects(false);
    }
  }
  TStockageParThread::LibererListeDonnees(AListe);
}

// ---------------------------------------------------------------------------

namespace {
// Once any such store has been destroyed, the per-thread shortcuts may point
// to freed lists: every later call does the full lookup.
std::atomic<bool> GStockageDetruit{false};
struct TRaccourci {
  const void* stockage = nullptr;
  TObject* donnees = nullptr;
};
thread_local TRaccourci GRaccourci;
}  // namespace

TStockageObjetsADetruireParThread::~TStockageObjetsADetruireParThread() {
  // Set before the base destructor frees the lists: other threads' shortcuts cannot be cleared
  // from here, and a later store could be given this one's address.
  GStockageDetruit.store(true);
  GRaccourci = {};
}

TObject* TStockageObjetsADetruireParThread::GetDonnees() {
  if (!GStockageDetruit.load() && GRaccourci.stockage == this) return GRaccourci.donnees;
  TObject* d = TStockageObjetsParThread::GetDonnees();
  if (!GStockageDetruit.load()) GRaccourci = {this, d};
  return d;
}
