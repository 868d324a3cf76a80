/*
 * Runs the application's services and tells listeners when one is activated, deactivated or
 * returns an error. Services are registered in lists by kind and priority, and a turn invokes the
 * active ones of one kind, priority by priority. The base service guards its work against
 * re-entry, and its variants manage a list of objects or interfaces held in a storage. The
 * singleton forms forward each call to the service that GetService returns. The lists and the
 * event manager are global to this unit and may be absent, so code tests them before use or
 * creates them on demand.
 */
#include "foundation/object/ServicesApplication.h"

#include <algorithm>
#include <array>
#include <memory>

#include "foundation/object/NiveauUniteFondation.h"

namespace {
TPossede<TMulticastEventsManager> GEvenements;

ZV_UNITE(ServicesApplication, KNiveauUniteFondation, &InitialiserGestionnaireEvenementsServices,
         &FinaliserGestionnaireEvenementsServices);
}  // namespace

// Returns null before the initialisation and after the finalisation, so callers must test the
// result.
TMulticastEventsManager* GestionnaireEvenementsServices() { return GEvenements.get(); }
void InitialiserGestionnaireEvenementsServices() {
  // A repeated call keeps the existing manager, and with it whatever was subscribed to its events.
  if (!GEvenements) GEvenements = CreerPossede<TMulticastEventsManager>();
}
void FinaliserGestionnaireEvenementsServices() { GEvenements.Remplacer(); }

// ---------------------------------------------------------------------------

TServiceMorvane::TServiceMorvane(Chaine ANom, TStockageDonnees* AStockageDonnees)
    : TObjetInterfacable(false), FNom(std::move(ANom)), FStockageDonnees(AStockageDonnees) {}

TServiceMorvane::~TServiceMorvane() {
  // An active service thus still announces its deactivation when destroyed; for an inactive one
  // the call returns at once and raises no event.
  SetServiceActif(false);
}

// The flag changes before the event is raised, so a listener that reads the service sees the new
// state. Setting the value it already has raises nothing.
void TServiceMorvane::SetServiceActif(bool Value) {
  if (Value == FServiceActif) return;
  FServiceActif = Value;
  if (GEvenements) GEvenements->Event<TActivationServiceEvent>().Invoke(this);
}

// A call made while the work is running returns null, the same answer as a run without error. The
// error event covers only an error returned by TraiterService; an exception goes straight to the
// caller.
TRef<IErreur> TServiceMorvane::Invoquer() {
  if (FInvocationEnCours) return nullptr;
  FInvocationEnCours = true;
  // The mark is cleared on every path, also when the work raises: a service
  // whose work failed once must still run on the next turn.
  struct TFinInvocation {
    bool& marque;
    ~TFinInvocation() { marque = false; }
  };
  TRef<IErreur> resultat;
  {
    TFinInvocation fin{FInvocationEnCours};
    if (FStockageDonnees) FStockageDonnees->Nettoyer();
    resultat = TraiterService();
    if (resultat && GEvenements) GEvenements->Event<TErreurServiceEvent>().Invoke(this, resultat.get());
  }
  // Runs after the mark is cleared, so listeners to the deactivation find the service no longer in
  // progress. An exception skips this line and leaves the service active.
  if (FInvoquerUneSeuleFois) SetServiceActif(false);
  return resultat;
}

// ---------------------------------------------------------------------------

TServiceObjets::TServiceObjets(Chaine ANom, bool AOwnsObjects) : TServiceMorvane(std::move(ANom), nullptr) {
  // The storage needs a pointer to this service, so it is created here, after the base was built
  // with none.
  SetStockageDonnees(CreerPossede<TStockageObjets>(this, AOwnsObjects));  // owned by this service
}

TServiceObjets::TServiceObjets(Chaine ANom, TStockageDonnees* AStockageDonnees)
    : TServiceMorvane(std::move(ANom), AStockageDonnees) {}

// Needs a storage to be set, as it is dereferenced untested. Absent data and data of another class
// both end in the cast error.
TObjectList& TServiceObjets::Objets() {
  auto* liste = dynamic_cast<TObjectList*>(StockageDonnees()->GetDonnees());
  if (!liste) throw EInvalidCast(MessageInterfaceNonSupportee());
  return *liste;
}

bool TServiceObjets::Ajouter(TObject* AObjet) {
  TObjectList& l = Objets();
  if (l.IndexOf(AObjet) >= 0) return false;
  l.Add(AObjet);
  return true;
}

bool TServiceObjets::Enlever(TObject* AObjet) { return Objets().Extract(AObjet) >= 0; }

int TServiceObjets::Chercher(TObject* AObjet) { return Objets().IndexOf(AObjet); }

// ---------------------------------------------------------------------------

TServiceInterfaces::TServiceInterfaces(Chaine ANom, TStockageDonnees* AStockageDonnees)
    : TServiceMorvane(std::move(ANom), AStockageDonnees) {
  // A storage supplied by the caller is kept; the default one is created only when none was given.
  if (!AStockageDonnees) SetStockageDonnees(CreerPossede<TStockageInterfaces>(this));
}

TInterfaceList& TServiceInterfaces::Interfaces() {
  auto* liste = dynamic_cast<TInterfaceList*>(StockageDonnees()->GetDonnees());
  if (!liste) throw EInvalidCast(MessageInterfaceNonSupportee());
  return *liste;
}

bool TServiceInterfaces::Ajouter(const TRef<IInterface>& AInterface) {
  TInterfaceList& l = Interfaces();
  if (l.IndexOf(AInterface.get()) >= 0) return false;
  l.Add(AInterface);
  return true;
}

bool TServiceInterfaces::Enlever(const TRef<IInterface>& AInterface) {
  return Interfaces().Remove(AInterface.get()) >= 0;
}

// ---------------------------------------------------------------------------

namespace {
// Two kinds times three priorities. The same 2 and 3 appear in IndexListe and in the loops below,
// so adding a kind or a priority means changing them all.
constexpr int NombreListes = 6;
struct TListesServices {
  std::array<std::vector<TRef<IServiceMorvane>>, NombreListes> listes;
};
std::unique_ptr<TListesServices> GListes;

// Registers the class for finalisation each time the lists are created, so lists recreated after a
// finalisation are released as well.
TListesServices& Listes() {
  if (!GListes) {
    TClasseFinalisable::AjouterClasse(&TServicesApplication::Classe);
    GListes = std::make_unique<TListesServices>();
  }
  return *GListes;
}

int IndexListe(TServicesApplication::TypeGenreService g, TServicesApplication::TypePriorite p) {
  // Kind 1 with priority 2 gives 1 * 3 + 2 = 5, the last list. The enumerations must therefore
  // count from 0 without gaps.
  return static_cast<int>(g) * 3 + static_cast<int>(p);
}
}  // namespace

const TClasseFinalisable TServicesApplication::Classe{"TServicesApplication", &TServicesApplication::Finaliser};

bool TServicesApplication::Ajouter(const TRef<IServiceMorvane>& AServiceMorvane, TypeGenreService AGenreService,
                                   TypePriorite APriorite, bool AActiverService) {
  if (!AServiceMorvane) return false;
  TListesServices& l = Listes();
  // Removing first keeps a service in one list at most. Adding it again moves it to the end of the
  // chosen list and returns false, as it is not new.
  bool etaitEnregistre = Enlever(AServiceMorvane);
  l.listes[static_cast<size_t>(IndexListe(AGenreService, APriorite))].push_back(AServiceMorvane);
  // Activated once it is in its list, so a listener to the activation already finds it registered.
  // Passing false leaves the service's state alone.
  if (AActiverService) AServiceMorvane->SetServiceActif(true);
  return !etaitEnregistre;
}

bool TServicesApplication::Enlever(const TRef<IServiceMorvane>& AServiceMorvane) {
  if (!GListes) return false;
  bool retire = false;
  for (int genre = 0; genre < 2; ++genre) {
    for (int p = 0; p < 3; ++p) {
      auto& v = GListes->listes[static_cast<size_t>(genre * 3 + p)];
      auto it = std::find(v.begin(), v.end(), AServiceMorvane);
      if (it != v.end()) {
        // Holds the reference until the list has been closed up: if it was the last one, the
        // service's destructor, which can raise an event, runs on a consistent list.
        TRef<IServiceMorvane> garde = std::move(*it);
        v.erase(it);
        retire = true;
        break;
      }
    }
  }
  return retire;
}

void TServicesApplication::Invoquer(TypeGenreService AGenreService) {
  Listes();
  for (int p = 0; p < 3; ++p) {
    const size_t liste = static_cast<size_t>(IndexListe(AGenreService, static_cast<TypePriorite>(p)));
    // Read once per list, so services that add others during their work cannot prolong the loop
    // without end.
    const size_t n = GListes->listes[liste].size();
    for (size_t i = 0; i < n; ++i) {
      // A service's work may change the lists, or finalise them: they are
      // looked up again at every position.
      if (!GListes || i >= GListes->listes[liste].size()) return;
      // A copy of the reference keeps the service alive even if its own work removes it from the
      // lists.
      TRef<IServiceMorvane> s = GListes->listes[liste][i];
      if (s && s->GetServiceActif()) s->Invoquer();
    }
  }
}

void TServicesApplication::Arreter() {
  TListesServices& l = Listes();
  for (auto& v : l.listes) {
    // Deactivation raises events whose listeners may add or remove services, so the loop walks a
    // copy. The services stay registered, only inactive.
    std::vector<TRef<IServiceMorvane>> copie = v;
    for (auto& s : copie) s->SetServiceActif(false);
  }
}

void TServicesApplication::Finaliser() {
  // Empties the global pointer before the services are released: a destructor that calls Enlever
  // or NombreServices then finds no lists instead of half-destroyed ones.
  std::unique_ptr<TListesServices> l = std::move(GListes);
  l.reset();
}

int TServicesApplication::NombreServices(TypeGenreService AGenreService, TypePriorite APriorite) {
  return GListes ? static_cast<int>(GListes->listes[static_cast<size_t>(IndexListe(AGenreService, APriorite))].size())
                 : 0;
}

// ---------------------------------------------------------------------------

Chaine TSingletonService::GetNom() {
  TRef<IServiceMorvane> s = GetService(true);
  return s ? s->GetNom() : Chaine();
}

bool TSingletonService::GetServiceActif() {
  // Asks with false and takes the absence of a service to mean inactive.
  TRef<IServiceMorvane> s = GetService(false);
  return s && s->GetServiceActif();
}

void TSingletonService::SetServiceActif(bool AServiceActif) {
  // The value also serves as the request: switching off asks with false, and without a service
  // there is nothing to switch off.
  if (TRef<IServiceMorvane> s = GetService(AServiceActif)) s->SetServiceActif(AServiceActif);
}

bool TSingletonService::GetInvoquerUneSeuleFois() {
  TRef<IServiceMorvane> s = GetService(false);
  return s && s->GetInvoquerUneSeuleFois();
}

void TSingletonService::SetInvoquerUneSeuleFois(bool AUneSeuleFois) {
  if (TRef<IServiceMorvane> s = GetService(AUneSeuleFois)) s->SetInvoquerUneSeuleFois(AUneSeuleFois);
}

TRef<IErreur> TSingletonService::Invoquer() {
  TRef<IServiceMorvane> s = GetService(true);
  // Null means either that the run gave no error or that there was no service to run.
  return s ? s->Invoquer() : nullptr;
}

bool TSingletonServiceObjets::Ajouter(TObject* AObjet) { return As<IServiceObjets>(GetService(true))->Ajouter(AObjet); }

bool TSingletonServiceObjets::Enlever(TObject* AObjet) {
  TRef<IServiceMorvane> s = GetService(false);
  return s && As<IServiceObjets>(s)->Enlever(AObjet);
}

int TSingletonServiceObjets::Chercher(TObject* AObjet) {
  TRef<IServiceMorvane> s = GetService(false);
  // Without a service the answer is -1, which the list-based services also treat as not found.
  return s ? As<IServiceObjets>(s)->Chercher(AObjet) : -1;
}

bool TSingletonServiceInterfaces::Ajouter(const TRef<IInterface>& AInterface) {
  return As<IServiceInterfaces>(GetService(true))->Ajouter(AInterface);
}

bool TSingletonServiceInterfaces::Enlever(const TRef<IInterface>& AInterface) {
  TRef<IServiceMorvane> s = GetService(false);
  return s && As<IServiceInterfaces>(s)->Enlever(AInterface);
}
