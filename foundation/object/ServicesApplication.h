// Application services: work that the application runs again and again from
// its message loop, without a thread of its own.
//
// A service has a name, an active flag and an invoke-only-once flag. It is
// registered in `TServicesApplication` under a kind (run when the message
// queue is empty, or from the idle handler) and a priority; the loop asks
// the list to invoke every active service of a kind. A service is never
// re-entered (a second invocation from inside its own work answers nil),
// reports failures through the `TErreurServiceEvent`, and switches itself
// off after one run when it is invoke-once. The singleton classes
// (`TSingletonService` and its descendants) give access to one service each,
// creating it on demand.
//
// Thread contract: none; services are registered and invoked on the main
// thread.
#pragma once

#include "foundation/object/ClassesStatiques.h"
#include "foundation/object/IResultat.h"
#include "foundation/object/MulticastEvent.h"
#include "foundation/object/Possede.h"
#include "foundation/object/StockageDonnees.h"
#include "foundation/object/TObjetInterfacable.h"

struct IServiceMorvane : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
  virtual Chaine GetNom() = 0;
  virtual bool GetServiceActif() = 0;
  virtual void SetServiceActif(bool Value) = 0;
  virtual bool GetInvoquerUneSeuleFois() = 0;
  virtual void SetInvoquerUneSeuleFois(bool Value) = 0;
  virtual TRef<IErreur> Invoquer() = 0;
};

struct IServiceObjets : virtual IServiceMorvane {
  static constexpr TGUID IID = TGUID::Parse("{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}");
  using Parent = IServiceMorvane;
  virtual bool Ajouter(TObject* AObjet) = 0;
  virtual bool Enlever(TObject* AObjet) = 0;
  virtual int Chercher(TObject* AObjet) = 0;
};

struct IServiceInterfaces : virtual IServiceMorvane {
  static constexpr TGUID IID = TGUID::Parse("{F8BCB4C7-9BA5-4079-A002-0A0301413796}");
  using Parent = IServiceMorvane;
  virtual bool Ajouter(const TRef<IInterface>& AInterface) = 0;
  virtual bool Enlever(const TRef<IInterface>& AInterface) = 0;
};

struct IVerifiable;

// The events of the services unit, held by its process-wide manager.
struct TActivationServiceEvent : TMulticastEvent<void(IServiceMorvane*)> {};
struct TErreurServiceEvent : TMulticastEvent<void(IServiceMorvane*, IErreur*)> {};
struct TErreurVerificationEvent : TMulticastEvent<void(IVerifiable*, IErreur*)> {};

// The process-wide events manager of the services unit: created when the
// unit is initialised, freed when it is finalised; nil outside that time
// (no event is fired then).
TMulticastEventsManager* GestionnaireEvenementsServices();
// Creates (or frees) that manager; the unit initialisation does this.
void InitialiserGestionnaireEvenementsServices();
void FinaliserGestionnaireEvenementsServices();

class TServiceMorvane : public TObjetInterfacable, public virtual IServiceMorvane {
  ZV_INTERFACES(TObjetInterfacable, IServiceMorvane)
 public:
  TServiceMorvane(Chaine ANom, TStockageDonnees* AStockageDonnees);
  ~TServiceMorvane() override;

  Chaine GetNom() override { return FNom; }
  const Chaine& Nom() const { return FNom; }
  bool GetServiceActif() override { return FServiceActif; }
  void SetServiceActif(bool Value) override;
  bool GetInvoquerUneSeuleFois() override { return FInvoquerUneSeuleFois; }
  void SetInvoquerUneSeuleFois(bool Value) override { FInvoquerUneSeuleFois = Value; }
  TRef<IErreur> Invoquer() override;

  TStockageDonnees* StockageDonnees() const { return FStockageDonnees; }
  bool InvocationEnCours() const { return FInvocationEnCours; }

 protected:
  // The service's work; nil when it succeeded.
  virtual TRef<IErreur> TraiterService() = 0;
  // Sets the store (constructors of derived services that make their own,
  // owned by the service: its owner is the service).
  void SetStockageDonnees(TPossede<TStockageDonnees> s) {
    FStockageDonnees = s.get();
    FStockagePropre = std::move(s);
  }

 private:
  Chaine FNom;
  bool FInvoquerUneSeuleFois = false;
  bool FInvocationEnCours = false;
  bool FServiceActif = false;
  TStockageDonnees* FStockageDonnees;
  TPossede<TStockageDonnees> FStockagePropre;  // the store the service made, freed with it
};

class TServiceObjets : public TServiceMorvane, public IServiceObjets {
  ZV_INTERFACES(TServiceMorvane, IServiceObjets)
 public:
  TServiceObjets(Chaine ANom, bool AOwnsObjects);
  TServiceObjets(Chaine ANom, TStockageDonnees* AStockageDonnees);

  bool Ajouter(TObject* AObjet) override;
  bool Enlever(TObject* AObjet) override;
  int Chercher(TObject* AObjet) override;


 protected:
  TObjectList& Objets();
};

class TServiceInterfaces : public TServiceMorvane, public IServiceInterfaces {
  ZV_INTERFACES(TServiceMorvane, IServiceInterfaces)
 public:
  TServiceInterfaces(Chaine ANom, TStockageDonnees* AStockageDonnees = nullptr);

  bool Ajouter(const TRef<IInterface>& AInterface) override;
  bool Enlever(const TRef<IInterface>& AInterface) override;


 protected:
  TInterfaceList& Interfaces();
};

struct TServicesApplication {
  enum TypeGenreService : uint8_t { S_Defaut = 0, S_OnIdle = 1 };
  enum TypePriorite : uint8_t { PS_1 = 0, PS_2 = 1, PS_3 = 2 };

  static const TClasseFinalisable Classe;

  // Moves the service to the list of that kind and priority (activating it
  // when asked); true when it was not registered before.
  static bool Ajouter(const TRef<IServiceMorvane>& AServiceMorvane, TypeGenreService AGenreService,
                      TypePriorite APriorite, bool AActiverService);
  static bool Enlever(const TRef<IServiceMorvane>& AServiceMorvane);
  // Invokes the active services of a kind, priorities in order.
  static void Invoquer(TypeGenreService AGenreService);
  // Switches every registered service off; they stay registered.
  static void Arreter();
  static void Finaliser();
  static int NombreServices(TypeGenreService AGenreService, TypePriorite APriorite);
};

// Class-level access to one service, created on demand. Each concrete
// singleton is one instance of a subclass (see `TSingletonRamasseMiettes`).
class TSingletonService {
 public:
  virtual ~TSingletonService() = default;
  // The service; created first when ACreer is true; nil when it does not
  // exist and ACreer is false.
  virtual TRef<IServiceMorvane> GetService(bool ACreer) = 0;
  virtual void Finaliser() = 0;

  Chaine GetNom();
  bool GetServiceActif();
  void SetServiceActif(bool AServiceActif);
  bool GetInvoquerUneSeuleFois();
  void SetInvoquerUneSeuleFois(bool AUneSeuleFois);
  TRef<IErreur> Invoquer();
};

class TSingletonServiceObjets : public TSingletonService {
 public:
  bool Ajouter(TObject* AObjet);
  bool Enlever(TObject* AObjet);
  int Chercher(TObject* AObjet);
};

class TSingletonServiceInterfaces : public TSingletonService {
 public:
  bool Ajouter(const TRef<IInterface>& AInterface);
  bool Enlever(const TRef<IInterface>& AInterface);
};
