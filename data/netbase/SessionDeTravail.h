// Work sessions: whether the working copy of a base was changed since the
// session began.
//
// Every net base owns one session object, of a class it is given, and
// answers `ISessionDeTravail` through it; its net tables and parameter
// blocks report every local change to it. The session is clean or
// modified; each transition fires, once, the `TSessionDeTravailChangeEvent`
// of the base's events manager with the session. `TNetSessionDeTravail`
// does not track changes (`GestionSessionActive` false: it stays clean); a
// session class that tracks them answers true.
//
// Thread contract: as the base's.
#pragma once

#include "foundation/object/MulticastEvent.h"
#include "foundation/object/TObjetInterfacable.h"

struct ISessionDeTravail : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{ABDCEADC-0EEF-4706-AD17-CE837023DE36}");
  virtual void ReInitialiserSession() = 0;
  virtual void DeclencherSessionModifiee() = 0;
  virtual bool GetSessionModifiee() = 0;
};

// Fired with the session when its state changes.
struct TSessionDeTravailChangeEvent : TMulticastEvent<void(ISessionDeTravail*)> {};

class TNetSessionDeTravail : public TObjetInterfacable, public virtual ISessionDeTravail {
  ZV_INTERFACES(TObjetInterfacable, ISessionDeTravail)
 public:
  // AConteneur: the base, which answers ISessionDeTravail through this
  // object (nil for a session alone); AControleBase: the base's control,
  // kept for the session's lifetime.
  TNetSessionDeTravail(TMulticastEventsManager* AGestionnaireEvenements, IInterface* AConteneur,
                       TRef<IInterface> AControleBase);
  ~TNetSessionDeTravail() override;

  // Whether changes are tracked: false here.
  virtual bool GestionSessionActive() { return false; }

  void ReInitialiserSession() override;
  void DeclencherSessionModifiee() override;
  bool GetSessionModifiee() override { return FSessionModifiee; }

  const TRef<IInterface>& ControleBase() const { return FControleBase; }

 private:
  void Notifier();
  TMulticastEventsManager* FGestionnaireEvenements;  // not owned
  bool FSessionModifiee = false;
  TRef<IInterface> FControleBase;
};
