#include "foundation/object/ObjetTemporaire.h"

#include "foundation/object/RamasseMiettes.h"

void TObjetTemporaire::QuitterRamasseMiettes() { TSingletonRamasseMiettes::Instance().Enlever(this); }

void TObjetTemporaire::AffecterEstTemporaire(bool Value) {
  // The collector gives the object back, which clears the flag in turn.
  if (!Value && FRecense) return QuitterRamasseMiettes();
  FEstTemporaire = Value;
}

void TObjetTemporaire::SetEstTemporaire(bool Value) {
  if (Value == FEstTemporaire) return;
  if (Value)
    TSingletonRamasseMiettes::Instance().Ajouter(this);
  else
    TSingletonRamasseMiettes::Instance().Enlever(this);
}

// ---------------------------------------------------------------------------

void TServiceRamasseMiettes::Recenser(TObject* AObjet, bool AValeur) {
  if (auto* t = dynamic_cast<TObjetTemporaire*>(AObjet)) t->FRecense = AValeur;
}

bool TServiceRamasseMiettes::Ajouter(TObject* AObjet) {
  if (!TServiceObjets::Ajouter(AObjet)) return false;
  Recenser(AObjet, true);
  // No interface query here: a query would count a reference and its release
  // could free a self-freeing object that nothing references yet.
  if (auto* a = dynamic_cast<IAffectationTemporaire*>(AObjet)) a->AffecterEstTemporaire(true);
  return true;
}

bool TServiceRamasseMiettes::Enlever(TObject* AObjet) {
  if (!TServiceObjets::Enlever(AObjet)) return false;
  Recenser(AObjet, false);
  if (auto* a = dynamic_cast<IAffectationTemporaire*>(AObjet)) a->AffecterEstTemporaire(false);
  return true;
}

TRef<IErreur> TServiceRamasseMiettes::TraiterService() {
  TObjectList& l = Objets();
  while (l.Count() > 0) {
    const int dernier = l.Count() - 1;
    TObject* o = l[dernier];
    Recenser(o, false);
    if (auto* a = dynamic_cast<IAffectationTemporaire*>(o)) a->AffecterEstTemporaire(false);
    l.Delete(dernier);  // the list owns its objects: this frees it
  }
  return nullptr;
}

// ---------------------------------------------------------------------------

const TClasseFinalisable TSingletonRamasseMiettes::Classe{"TSingletonRamasseMiettes",
                                                          [] { TSingletonRamasseMiettes::Instance().Finaliser(); }};

TSingletonRamasseMiettes& TSingletonRamasseMiettes::Instance() {
  // Kept to the end of the process: what it holds is freed by Finaliser only.
  static TSingletonRamasseMiettes& instance = *new TSingletonRamasseMiettes;
  return instance;
}

TRef<IServiceMorvane> TSingletonRamasseMiettes::GetService(bool ACreer) {
  if (!FService && ACreer) {
    FStockage = CreerPossede<TStockageObjetsADetruireParThread>(nullptr, true);
    FService = CreerPossede<TServiceRamasseMiettes>(u"TSingletonRamasseMiettes", FStockage.get());
    TServicesApplication::Ajouter(TRef<IServiceMorvane>(FService.get()), TServicesApplication::S_Defaut,
                                  TServicesApplication::PS_2, true);
    TClasseFinalisable::AjouterClasse(&Classe);
  }
  return TRef<IServiceMorvane>(FService.get());
}

void TSingletonRamasseMiettes::Finaliser() {
  GetService(true)->Invoquer();
  if (FStockage->NombreThreads() <= 1) {
    TServicesApplication::Enlever(TRef<IServiceMorvane>(FService.get()));
    // The service first: it empties the store as it goes.
    FService.Remplacer();
    FStockage.Remplacer();
  } else {
    TClasseFinalisable::AjouterClasse(&Classe);
  }
}
