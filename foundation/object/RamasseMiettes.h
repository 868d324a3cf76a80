// The collector of temporary objects (see foundation/object/ObjetTemporaire.h):
// an application service of kind `S_Defaut` that frees, at each invocation,
// every object marked temporary, last marked first.
//
// Thread contract: as for temporary objects; the service runs on the main
// thread.
#pragma once

#include "foundation/object/ObjetTemporaire.h"
#include "foundation/object/Possede.h"
#include "foundation/object/ServicesApplication.h"

// The deferred-destruction service.
class TServiceRamasseMiettes : public TServiceObjets {
 public:
  TServiceRamasseMiettes(Chaine ANom, TStockageDonnees* AStockage) : TServiceObjets(std::move(ANom), AStockage) {}
  bool Ajouter(TObject* AObjet) override;
  bool Enlever(TObject* AObjet) override;

 protected:
  TRef<IErreur> TraiterService() override;

 private:
  // Notes on a temporary object whether this service lists it.
  static void Recenser(TObject* AObjet, bool AValeur);
};

class TSingletonRamasseMiettes : public TSingletonServiceObjets {
 public:
  static const TClasseFinalisable Classe;
  static TSingletonRamasseMiettes& Instance();

  TRef<IServiceMorvane> GetService(bool ACreer) override;
  void Finaliser() override;
  // The collector's store (nil before first use).
  TStockageParThread* Stockage() const { return FStockage.get(); }

 private:
  TPossede<TServiceRamasseMiettes> FService;
  TPossede<TStockageObjetsADetruireParThread> FStockage;
};
