// The user activity controller: runs an inactivity action once the user has
// done nothing for a delay (seconds).
//
// Activity reaches it from two sources: the input hook (`TraiterMessage`,
// which the toolkit calls for every message taken from the main thread's
// queue: keyboard messages, and mouse messages except a move that does not
// change the position or happens while the application is inactive), and
// `SignalerActiviteUtilisateur`, which the web service calls for every
// request when it runs unattended, so that served requests count as
// activity. Either restarts the delay while the controller runs.
//
// One controller per process: the last one created receives the activity.
// Registered under IControleurActiviteUtilisateur by the application.
//
// Thread contract: main thread only; the timer is one of the thread's event
// loop (without a loop, the timer only records whether it runs).
#pragma once

#include <optional>

#include "foundation/object/TObjetInterfacable.h"
#include "platform/loop/EventLoop.h"
#include "platform/time/DateTime.h"

struct IControleurActiviteUtilisateur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{86D044D6-FE7E-4514-A3D7-0A88B8DB5A63}");
  virtual void Desactiver() = 0;
  // With a delay of 0 the controller stops; otherwise it (re)starts.
  virtual void Activer() = 0;
  virtual void SetDelaiInactivite(uint32_t ADelai) = 0;
  virtual bool EstActif() = 0;
  virtual uint32_t DelaiInactivite() = 0;
  // Back to the default delay, 180 seconds.
  virtual void DelaiInactiviteParDefaut() = 0;
  virtual TDateTime InstantInactivite() = 0;
};

// The registered controller, nil when none.
TRef<IControleurActiviteUtilisateur> GetControleurActiviteUtilisateur();

class TControleurActiviteUtilisateur : public TObjetInterfacable, public virtual IControleurActiviteUtilisateur {
  ZV_INTERFACES(TObjetInterfacable, IControleurActiviteUtilisateur)
 public:
  static constexpr uint32_t KDelaiParDefaut = 180;
  static constexpr int32_t HC_ACTION = 0;
  static constexpr uint32_t WM_MOUSEMOVE = 512;

  // A delay of 0 gives the default delay. Becomes the process's controller.
  explicit TControleurActiviteUtilisateur(uint32_t ADelaiInactiviteParDefaut, bool ADetacher = true);
  ~TControleurActiviteUtilisateur() override;

  void Desactiver() override;
  void Activer() override;
  void SetDelaiInactivite(uint32_t ADelai) override { FDelaiInactiviteParDefaut = ADelai; }
  bool EstActif() override { return FActif; }
  uint32_t DelaiInactivite() override { return FDelaiInactiviteParDefaut; }
  void DelaiInactiviteParDefaut() override { FDelaiInactiviteParDefaut = KDelaiParDefaut; }
  TDateTime InstantInactivite() override { return FInstantInactivite; }

  // Restarts the delay from now.
  void Relancer();
  // The timer's tick: the inactivity action, then the controller stops.
  void SurMinuterie();

  // The input hook of the process's controller (see the top of this file);
  // ALParam of a mouse message: x in the low word, y in the high word.
  static void TraiterMessage(int32_t ACode, uint32_t AMessage, uint32_t ALParam, bool AApplicationActive);

 protected:
  virtual void ActionInactivite() = 0;
  virtual TDateTime Maintenant() const { return plat::Now(); }

 private:
  bool EstActivite(uint32_t AMessage, uint32_t ALParam, bool AApplicationActive);

  uint32_t FDelaiInactiviteParDefaut;
  bool FActif = false;
  TDateTime FInstantInactivite;
  plat::EventLoop* FBoucle;
  plat::EventLoop::TimerId FMinuterie{};
  std::optional<uint32_t> FDernierePosition;
};

// Restarts the delay of the process's controller when it runs (a request
// served while the program runs unattended).
void SignalerActiviteUtilisateur();
