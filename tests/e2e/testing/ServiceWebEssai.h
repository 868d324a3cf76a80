// The web service as the program sets it up, without a window, for the
// end-to-end tests and the benchmarks that drive it in one event loop:
//   - `TServiceWebEssai`: its client side alone (the client state machine
//     with the program's actions, the network data module over the links of
//     the client component, the login screen), whatever the data server;
//   - `TServiceWebSurServeur`: our own data server in-process serving a
//     product base file on ephemeral loopback ports, and the web service on
//     its road to it, straight (-SA, -ST) or through the controller found by
//     UDP (-P, -CU), with its own base instanciator and the client's user
//     base.
// Each undoes what it set (globals, extensions, links, the command line,
// the registry folders) when it ends, in the reverse order.
// `TPortTypeEssai` serves one port type of the tests alone, in the
// namespace "urn:ZvSvcWEssai", to SOAP 1.2 calls.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "peers/ServeurDemonstration.h"
#include "platform/loop/EventLoop.h"
#include "startup/FicheNetClient.h"
#include "startup/ImplMachineEtatClient.h"
#include "startup/LiensClientServiceWeb.h"
#include "users/gestion/TGestionBaseUtilisateurs.h"
#include "webservice/soap/PortTypeSoap.h"

class TBaseXiZV;

namespace TestPairs {

// Whether the tests run under the address sanitizer: the large generated
// bases (the university) take minutes to generate and load there, and are
// loaded in the build without it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool KSousSanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool KSousSanitizers = true;
#else
inline constexpr bool KSousSanitizers = false;
#endif
#else
inline constexpr bool KSousSanitizers = false;
#endif

// The base that AProfil generates (AAvantEcriture, when given, changes it
// first) written as ADossier/ANomFichier (the folder made when missing):
// the file's name.
Chaine EcrireBaseGeneree(const TypeProfilBase& AProfil, const std::filesystem::path& ADossier,
                         std::string_view ANomFichier, const std::function<void(TBaseXiZV*)>& AAvantEcriture = {});

// The registry in a folder's "machine" and "user" folders, and the classes
// the client and the server receive declared; the command line and the
// registry folders emptied at the end.
class TEnvironnementEssai {
 public:
  explicit TEnvironnementEssai(const std::filesystem::path& ADossier);
  ~TEnvironnementEssai();
  TEnvironnementEssai(const TEnvironnementEssai&) = delete;
  TEnvironnementEssai& operator=(const TEnvironnementEssai&) = delete;
};

class TServiceWebEssai {
 public:
  TServiceWebEssai() = default;
  ~TServiceWebEssai();
  TServiceWebEssai(const TServiceWebEssai&) = delete;
  TServiceWebEssai& operator=(const TServiceWebEssai&) = delete;

  // The machine (its traces in ATraces), the main window's stand-in and the
  // network data module over the client component's links, and the login
  // screen. `ProcCreerProduitNetClient` is the caller's, set before.
  void Installer(const Chaine& ATraces);
  // Undoes Installer (nothing when not installed).
  void Desinstaller();
  // The login held on the login screen, as the program keeps it.
  static void DonnerLogin(const Chaine& ALogin, const Chaine& AMotDePasse);
  // Logs in as the launch does: automatically, as soon as the data server
  // is ready.
  void SeConnecter();
  bool EnEdition() const { return machine && machine->GetEtatCourant() == EHC_EnEdition; }
  // Drives the state machine every 10 ms within one pump of ABoucle, never
  // from inside its own turn, so that a synchronous call nested in the pump
  // (the user database fetched at the login, the service proxies loaded
  // once the base is published) is bounded by ADelai, never cut by a short
  // slice; true once AFin holds.
  bool TournerJusqua(plat::EventLoop& ABoucle, const std::function<bool()>& AFin, std::chrono::milliseconds ADelai);

  TFicheSvcWPrincipalSansFenetre fiche;
  TImplMachineEtatServiceWeb* machine = nullptr;
  TRef<IMachineEtatClient> refMachine;
  TPossede<TFicheNetClient> module;  // FicheNetClient points to it

 private:
  bool FInstalle = false;
};

class TServiceWebSurServeur : public TServiceWebEssai {
 public:
  TServiceWebSurServeur() = default;
  ~TServiceWebSurServeur();

  // The registry under ADossier and the classes received declared: before
  // the base is written.
  void Preparer(const std::filesystem::path& ADossier);
  // Our data server on the base file ABase, then the web service pointed at
  // it: straight, or, with AProfil, through the controller on loopback, the
  // profile of that name asked for. The login "DEMO" held. False, with the
  // server's last journal line in `journal`, when the server did not start
  // or its UDP port could not be reached.
  bool Demarrer(const Chaine& ABase, const Chaine& AProfil = {});
  // The web service alone, pointed at a data server already listening on
  // loopback (another process): straight on its TCP port APort, or, with
  // AProfil, through its controller on its UDP port APort. The login "DEMO"
  // held.
  bool Rejoindre(uint16_t APort, const Chaine& AProfil = {});
  // Undoes Demarrer and Preparer (nothing of what was not done).
  void Arreter();
  // The machine driven over this fixture's loop (see above).
  bool TournerJusqua(const std::function<bool()>& AFin, std::chrono::milliseconds ADelai = std::chrono::seconds(60)) {
    return TServiceWebEssai::TournerJusqua(boucle, AFin, ADelai);
  }
  // Pumps the loop at the outer level, as the program's main loop does, so
  // that what waits for it runs too (the web server serves its requests
  // there only); true once AFin holds.
  bool PomperJusqua(const std::function<bool()>& AFin, std::chrono::milliseconds ADelai = std::chrono::seconds(60));
  // Logs in and drives the machine until the base is loaded and edited.
  bool Charger(std::chrono::milliseconds ADelai = std::chrono::seconds(60));
  // The web service's base, made by its instanciator on first use.
  static TSupNetBaseServiceWeb* Copie();
  // The data server's journal, one line after the other.
  std::string Journal() const;

  plat::EventLoop boucle;
  std::unique_ptr<TServeurDemonstration> serveur;
  TRef<TGestionBaseUtilisateurs> gestionUtilisateurs;
  std::vector<std::string> journal;

 private:
  std::filesystem::path FDossier;
  std::unique_ptr<TEnvironnementEssai> FEnvironnement;
  bool FInstanciateur = false;
};

// A port type of the tests registered alone, and its operations called by
// SOAP 1.2 with a literal body.
class TPortTypeEssai {
 public:
  // APublie: PortTypeServi<I, C>(1, "C"); AInterface: I's name.
  TPortTypeEssai(const TPortTypePublie& APublie, std::string_view AInterface);
  // ACorps: the operation's parameters as XML elements; AReponse: the
  // envelope answered. True when the call was served without fault.
  bool Appeler(std::string_view AOperation, const std::string& ACorps, std::string& AReponse) const;

 private:
  TRegistreInvocation FRegistre;
  std::string FInterface;
};

}  // namespace TestPairs
