// Data stores of services, and stores that keep one data object per thread.
//
// A store gives its service the data it works on (`GetDonnees`). The
// per-thread stores give each calling thread its own data object, created on
// first use; the data of threads that have ended is handed to the thread
// that cleans the store (`Nettoyer`), so that nothing of a running thread is
// ever freed from another thread.
//
// Thread contract: the thread list of a per-thread store is protected by its
// own lock; each data object is used only by its own thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/object/TObject.h"

// The identity of the calling thread as the system gives it, and whether a
// thread seen earlier has ended.
class TIdentiteThread {
 public:
  static TIdentiteThread Courant();
  uint32_t Handle() const { return FHandle; }
  bool EstCourant() const;
  bool EstTermine() const;

 private:
  uint32_t FHandle = 0;
  // False once the thread has ended; written by the ending thread, read by
  // the cleaning one.
  std::shared_ptr<const std::atomic<bool>> FVivant;
};

class TStockageDonnees : public TObject {
 public:
  explicit TStockageDonnees(TObject* AProprietaire = nullptr) : FProprietaire(AProprietaire) {}
  virtual TObject* GetDonnees() = 0;
  virtual void Nettoyer() {}
  TObject* Proprietaire() const { return FProprietaire; }
  void SetProprietaire(TObject* p) { FProprietaire = p; }
  TObject* Donnees() { return GetDonnees(); }

 private:
  TObject* FProprietaire;
};

class TStockageObjets : public TStockageDonnees {
 public:
  TStockageObjets(TObject* AProprietaire, bool AOwnsObjects)
      : TStockageDonnees(AProprietaire), FObjets(AOwnsObjects) {}
  TObject* GetDonnees() override { return &FObjets; }

 private:
  TObjectList FObjets;
};

class TStockageInterfaces : public TStockageDonnees {
 public:
  explicit TStockageInterfaces(TObject* AProprietaire) : TStockageDonnees(AProprietaire) {}
  TObject* GetDonnees() override { return &FInterfaces; }

 private:
  TInterfaceList FInterfaces;
};

class TObjetDeThread : public TObject {
 public:
  TObjetDeThread(TIdentiteThread AThread, TObject* AObjet) : FThread(std::move(AThread)), FObjet(AObjet) {}
  uint32_t HandleThread() const { return FThread.Handle(); }
  bool EstThreadCourant() const { return FThread.EstCourant(); }
  bool EstThreadTermine() const { return FThread.EstTermine(); }
  TObject* Objet() const { return FObjet; }

 private:
  TIdentiteThread FThread;
  TObject* FObjet;
};

class TStockageParThread : public TStockageDonnees {
 public:
  explicit TStockageParThread(TObject* AProprietaire = nullptr) : TStockageDonnees(AProprietaire) {}
  ~TStockageParThread() override;

  TObject* GetDonnees() override;
  void Nettoyer() override;
  int NombreThreads() const;

 protected:
  virtual TObject* CreerDonnees() = 0;
  virtual void LibererDonnees(TObject* AObjet, bool AThreadCourant, bool AThreadTermine);
  virtual void LibererListeDonnees(TObjectList& AListe);
  // Must be called by the destructor of the most derived store, while its
  // own overrides still exist.
  void LibererTout();

 private:
  mutable std::mutex FVerrou;
  std::vector<TPossede<TObjetDeThread>> FObjetsParThread;
  bool FLibere = false;
};

class TStockageObjetsParThread : public TStockageParThread {
 public:
  TStockageObjetsParThread(TObject* AProprietaire, bool AOwnsObjects)
      : TStockageParThread(AProprietaire), FOwnsObjects(AOwnsObjects) {}
  ~TStockageObjetsParThread() override { LibererTout(); }

 protected:
  TObject* CreerDonnees() override { return Creer<TObjectList>(FOwnsObjects); }
  void LibererDonnees(TObject* AObjet, bool AThreadCourant, bool AThreadTermine) override;
  void LibererListeDonnees(TObjectList& AListe) override;

 private:
  bool FOwnsObjects;
};

class TStockageInterfacesParThread : public TStockageParThread {
 public:
  using TStockageParThread::TStockageParThread;
  ~TStockageInterfacesParThread() override { LibererTout(); }

 protected:
  TObject* CreerDonnees() override { return Creer<TInterfaceList>(); }
};

// The store of the deferred-destruction service: as its base, with the
// calling thread's list remembered per thread.
class TStockageObjetsADetruireParThread : public TStockageObjetsParThread {
 public:
  using TStockageObjetsParThread::TStockageObjetsParThread;
  ~TStockageObjetsADetruireParThread() override;
  TObject* GetDonnees() override;
};
