// The client state machine: how the program walks from the search for a
// server to a loaded, published base.
//
// Nobody acts on the connection when the situation changes: the network
// data module, the screens and the links ask the machine for a state
// (`DemanderChangementEtat`); the machine queues the request and, at its
// next turn (`FaireSelonEtat`, one per idle turn of the event loop),
// enters one queued state and performs that state's action, which usually
// asks for the next state itself. A request equal to the last queued state
// (or, with an empty queue, to the current state) is dropped, so a state is
// queued once however often it is asked for. Every request and every change
// is written at level 1 to the trace "EtatsClient".
//
// What the machine does on the links, the screens, the main window, the
// connected user and the application goes through `IActionsMachineEtat`, so
// the machine runs, and is tested, without a server or a screen.
//
// Thread contract: main thread only. `DemanderInfosProfilsServeurs` turns
// idle processing off while its synchronous request pumps the loop, so a
// turn never runs inside another.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/crypto/Brouillage.h"
#include "foundation/object/TObjetInterfacable.h"
#include "net/client/EtatsClient.h"
#include "net/transport/CommunicationIp.h"

class TTraceSimple;
struct IFichiersTrace;

// The transports of a link, as `TMvClientServeur::Activer` takes them.
inline constexpr uint8_t KProtoUdp = 1;
inline constexpr uint8_t KProtoTcp = 2;
inline constexpr uint8_t KProtosUdpTcp = KProtoUdp | KProtoTcp;

// Arguments of the window switch: a value that leaves the window as it is.
inline constexpr uint8_t KFenetreInchangee = 3;

// Everything the machine does outside itself.
class IActionsMachineEtat {
 public:
  virtual ~IActionsMachineEtat() = default;

  // The window switch: main screen (1 visible and enabled, 2 visible and
  // disabled), login dialog of the data server (0 hidden, 1 shown and
  // enabled, 2 shown and disabled), waiting gauge (0 hidden, 1 shown); any
  // other value leaves that window as it is.
  virtual void AfficherFenetres(uint8_t AEcranPrincipal, uint8_t ALoginServeur, uint8_t APatience) = 0;
  // The controller was found: main screen disabled, data-server login hidden.
  virtual void SignalerControleurTrouve() = 0;
  // The main screen follows the client's state.
  virtual void ActualiserSelonEtatDuClient() = 0;

  // The network data module: the connection parameters and error flags.
  virtual bool VerifierParametresConnexion() = 0;
  // True for a direct connection to a data server.
  virtual bool GetModeConnexion() = 0;
  virtual bool GetRechercheUdpActivee() = 0;
  virtual bool ErreurCnxServeur() = 0;
  virtual bool ErreurCnxClientControleur() = 0;
  // The HTTP authorisation every request must carry.
  virtual void SetAutorisationHttp(const std::string& AAutorisation) = 0;

  // The links.
  virtual void ActiverControleur(uint8_t AProtos) = 0;
  virtual void DesactiverControleur(TypeModeDeconnexionApplicatif AMotif, uint8_t AProtos, bool AForcer) = 0;
  virtual void ActiverServeur(uint8_t AProtos) = 0;
  // The controller's server profiles (a synchronous request).
  virtual void DemanderInfosProfilsServeurs() = 0;
  virtual void DemanderStreamBase() = 0;
  // The persistent identifier of the data link's server profile.
  virtual uint32_t GetIdentProfilServeur() = 0;

  // The web service's main window.
  virtual Chaine NomProfilACharger() = 0;
  virtual bool LoginAutomatique() = 0;
  virtual void SetLoginAutomatique(bool AValeur) = 0;
  virtual void DemarrerServeurHttp() = 0;
  virtual void MettreAJourMenu(bool& Done) = 0;

  // The main screen: the display of the plannings' access; loading a
  // profile by name (asks for 20 or 8, or tells that none has that name).
  virtual void PermuterSurAccesPlannings() = 0;
  virtual void ChargerProfil(const Chaine& ANomProfil) = 0;
  // The controller's login dialog: ready for entry, waiting, closed (OK).
  virtual void ActiverLoginControleur() = 0;
  virtual void DesactiverLoginControleur() = 0;
  virtual void FermerLoginControleur() = 0;
  // The identification sent on the controller link, on the data link
  // (false when nothing was sent).
  virtual void DemanderIdentificationControleur() = 0;
  virtual bool DemanderIdentificationServeur() = 0;
  virtual TypeLoginCrypte Login() = 0;
  virtual TypeMotDePasseCrypte MotDePasse() = 0;
  virtual TypeLoginCrypte LoginEtendu() = 0;

  // The connected user and the current server profile.
  virtual void ReinitialiserUtilisateurConnecte() = 0;
  virtual void SetLoginUtilisateurConnecte(const TypeLoginCrypte& ALogin) = 0;
  virtual void SetIdentProfilServeurCourant(uint32_t AIdent) = 0;

  // The application.
  virtual void InitialiserParametresServiceNT() = 0;
  virtual void SetOnIdleActif(bool AActif) = 0;
};

// The queue of requested states and its trace.
class TImplMachineEtatClient_ : public TObjetInterfacable, public virtual IMachineEtatClient {
  ZV_INTERFACES(TObjetInterfacable, IMachineEtatClient)
 public:
  // The trace goes to ANomFichierTrace, or beside the program
  // (".Etats.traces") when it is empty; its level is the machine-wide
  // settings value "EtatsClient" of "Software\Morvane\Traces".
  explicit TImplMachineEtatClient_(std::unique_ptr<IActionsMachineEtat> AActions,
                                   const Chaine& ANomFichierTrace = Chaine());
  ~TImplMachineEtatClient_() override;

  TypeEtatClient GetEtatCourant() override { return FEtatCourant; }
  void DemanderChangementEtat(TypeEtatClient AEtat) override;
  int32_t ForcerChangementEtatClient() override;

  const TypeSuiteEtatsClient& EtatsEnAttente() const { return FEtatsEnAttente; }
  TTraceSimple* TraceChangementsDEtat() const { return FTraceChangementsDEtat; }
  IActionsMachineEtat& Actions() const { return *FActions; }

 protected:
  // Enters the first queued state; false when none is queued.
  bool AppliquerEtatEnAttente();
  // The controller's server profiles, idle processing off meanwhile.
  void DemanderInfosProfilsServeurs();
  void Tracer(const Chaine& ALigne);

 private:
  std::unique_ptr<IActionsMachineEtat> FActions;
  TTraceSimple* FTraceChangementsDEtat;
  TRef<IFichiersTrace> FRefTrace;
  TypeEtatClient FEtatCourant = EHC_SuspendreRechercheControleur;
  TypeSuiteEtatsClient FEtatsEnAttente;
};

// The machine of the web-service program.
class TImplMachineEtatServiceWeb : public TImplMachineEtatClient_ {
 public:
  using TImplMachineEtatClient_::TImplMachineEtatClient_;
  bool FaireSelonEtat() override;

 private:
  // The action of the current state.
  void Agir(bool& Done);
};

// "Basic " and the Base64 form of LOGIN:PASSWORD, in clear, in the
// single-byte code page.
std::string AutorisationHttpAttendue(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse);
