// The web service's way onto the working copy it publishes.
//
// The port types that answer from the working copy (the base loaded from
// the data server) reach it only through `ICopieDeTravailSvcW`: whether a
// base is loaded, its tables by class, its parameter blocks, the hold on
// the changes the data server pushes while an operation reads several
// tables, the user connected to the data server, and the product base on
// which the port types call the client wrappers (model/services/
// WrappersServicesZV.h). The composition root
// implements it over the loaded net base and hands it to the web-service
// module at start-up (`TFicheSvcWPrincipal::SetCopieDeTravail`), which
// makes it the one `CopieDeTravailSvcW` answers. The administration port
// does not use it.
//
//   TTableSalles* salles = CopieChargeeSvcW().Table<TTableSalles>();
//
// Thread contract: the loop's owner thread only.
#pragma once

#include <typeinfo>

#include "data/base/BaseXi.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

class TBaseXiZV;

class ICopieDeTravailSvcW {
 public:
  virtual ~ICopieDeTravailSvcW() = default;

  // A base is loaded, and stays so until the next disconnection.
  virtual bool BaseChargee() const = 0;
  // The table of that class in the loaded base; nullptr when it holds none
  // or no base is loaded.
  virtual TXiClientServeur_* TableDeClasse(TClassXiCS AClasse) const = 0;
  template <class T>
  T* Table() const {
    return static_cast<T*>(TableDeClasse(TClassXiCS(typeid(T))));
  }
  // The base's parameter block of that name; nullptr when it has none.
  virtual TParametresBase* ParametresBaseDeNom(const Chaine& ANom) const = 0;
  // Holds the changes the data server pushes (they wait, in their order)
  // until as many `ReprendreMisesAJour` as calls; then they are played.
  virtual void SuspendreMisesAJour() = 0;
  virtual void ReprendreMisesAJour() = 0;
  // The user logged into the data server; nil when none.
  virtual TRef<IGestionUtilisateurConnecte> UtilisateurConnecte() const = 0;
  // The loaded product base, the one a port type hands the client wrappers
  // (never a base of our data server, which may share the process); nullptr
  // when no base is loaded or it is no product base. While the changes are
  // held, a creating wrapper's answer plays those held so far, so that the
  // wrapper finds its article; what the operation read before stays as
  // read.
  virtual TBaseXiZV* BaseProduit() const = 0;
};

// The working copy handed to the web-service module; nullptr when none was.
ICopieDeTravailSvcW* CopieDeTravailSvcW();
// Makes ACopie (not owned; nullptr: none) the one `CopieDeTravailSvcW`
// answers. The web-service module calls it.
void DefinirCopieDeTravailSvcW(ICopieDeTravailSvcW* ACopie);
// The working copy once a base is loaded; otherwise raises the fault of a
// base not loaded ("SupSvcWImplementationsBaseNonChargee").
ICopieDeTravailSvcW& CopieChargeeSvcW();

// Holds the pushed changes for as long as it lives.
class TMisesAJourSuspenduesSvcW {
 public:
  explicit TMisesAJourSuspenduesSvcW(ICopieDeTravailSvcW& ACopie) : FCopie(ACopie) { FCopie.SuspendreMisesAJour(); }
  ~TMisesAJourSuspenduesSvcW() { FCopie.ReprendreMisesAJour(); }
  TMisesAJourSuspenduesSvcW(const TMisesAJourSuspenduesSvcW&) = delete;
  TMisesAJourSuspenduesSvcW& operator=(const TMisesAJourSuspenduesSvcW&) = delete;

 private:
  ICopieDeTravailSvcW& FCopie;
};
