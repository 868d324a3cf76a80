// Our whole server over the demonstration base, as one object: the user
// database, the base, the proxy management, the data server on its TCP
// port and the controller answering on its UDP port. `zvserveur` runs one;
// the web service's demonstration mode runs one in-process on its own
// event loop (everything here is driven by that loop).
//
// Options (`LireOptionsServeur`, from a command line):
//   --adresse A      the local address listened on (127.0.0.1)
//   --port-tcp P     the data server's TCP port (49300; 0: ephemeral)
//   --port-udp P     the controller's UDP port (49300; 0: ephemeral;
//                    "aucun": no controller)
//   --dossier D      the folder of the base files: the base is read from
//                    D/Demonstration.ztv when it exists, otherwise
//                    generated and written there; without it the base
//                    lives in memory only
//   --base F         serve the product base of the file F (its control
//                    file), read once at start with no product service
//                    registered (so its tables create nothing); the
//                    server profile is then named after the file without
//                    its suffix ("Lycee" for F = .../Lycee.ztv)
//   --profil P       serve the product base of the profile P ("ecole", the
//                    default, or "universite"), generated in memory at
//                    start (generation/GenerateurBase.h); with --dossier
//                    it is read from D/Demonstration.ztv when that file
//                    exists, otherwise generated and written there
//   --graine N       the seed of the generation (1)
//   --demo           serve the generated demonstration base of the school
//                    (the default), on the server profile "Démonstration"
//
// The server has one profile, that of the base it serves, with the TCP
// port it listens on: the controller lists it, and a client on the
// controller's road picks it by that name.
//   --journal        one line per event on the standard error
//
// Thread contract: main thread only, on the loop given. A base made on
// its own thread (`BaseEnArrierePlan`) belongs to that thread alone until
// the loop takes it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/object/Possede.h"
#include "peers/BaseDemonstration.h"
#include "peers/ControleurUdp.h"
#include "peers/GestionProxiesServeur.h"
#include "peers/ServeurDonnees.h"
#include "rules/ReglesZV.h"

class TBaseXiZV;
class TNetBaseZV;
struct TypeProfilBase;

struct TypeOptionsServeur {
  Chaine Adresse = u"127.0.0.1";
  Chaine PortTcp = u"49300";
  Chaine PortUdp = u"49300";  // empty: no controller
  Chaine Dossier;
  Chaine BaseProduit;
  // The profile of the product base generated ("ecole", "universite");
  // empty, without a product base file: the small base of rooms and
  // subjects (peers/BaseDemonstration.h), which the command line never
  // serves.
  Chaine Profil;
  uint64_t Graine = 1;
  bool Journal = false;
  // A product base generated in memory (a profile, no folder) is made on
  // a thread of its own while the server already listens and answers the
  // handshake, the logins and the user base; what needs the base waits
  // for it (`TServeurDonnees::AttendreBase`). The web service's
  // demonstration mode sets it, so that its own start does not wait for
  // the generation; otherwise `Demarrer` makes the base first.
  bool BaseEnArrierePlan = false;
  // The profile's two demonstration users (settings of the server: the
  // web service's demonstration mode gives its own; `zvserveur` keeps these
  // defaults).
  TypeUtilisateursServeurDemo UtilisateursDemo;
};

// The options of a command line (arguments after the program's name);
// nothing, with AErreur set, for an unknown option or a missing value.
std::optional<TypeOptionsServeur> LireOptionsServeur(const std::vector<std::string>& AArguments, Chaine& AErreur);

class TServeurDemonstration {
 public:
  TServeurDemonstration(plat::EventLoop& ABoucle, TypeOptionsServeur AOptions);
  ~TServeurDemonstration();
  TServeurDemonstration(const TServeurDemonstration&) = delete;
  TServeurDemonstration& operator=(const TServeurDemonstration&) = delete;

  // Loads or generates the base, listens; false (with the reason in the
  // journal) when anything fails. With `BaseEnArrierePlan`, listens and
  // leaves the generation to its thread: the base is served once made
  // (a journal line then, or when it cannot be made).
  bool Demarrer();
  // Stops listening; a product base kept in files is written back first
  // when it changed since it was last written.
  void Arreter();
  // How long a committed change waits at most before the base kept in
  // files is written back.
  static constexpr std::chrono::milliseconds KDelaiEcriture{3000};
  // The writes of the base back to its files.
  uint32_t EcrituresBase() const { return FEcrituresBase; }
  uint16_t PortTcp() const { return FServeur ? FServeur->Port() : 0; }
  uint16_t PortUdp() const;

  TServeurDonnees* Serveur() const { return FServeur.get(); }
  // The base of rooms and subjects (nil when a product base is served).
  TNetBaseDemonstration* Base() const { return FBase.get(); }
  // The base served: the product base (read or generated) when there is
  // one, else the base of rooms and subjects; nil while it is made on its
  // thread.
  TNetBase* BaseServie() const;
  // Called on the loop once the base made on its thread is served, or
  // could not be made.
  std::function<void()> SurBasePrete;
  TGestionBaseUtilisateurs& Utilisateurs() { return FUtilisateurs; }
  // The numbers of the profile, groups and users the start made.
  const TypeUtilisateursDemonstration& UtilisateursDemonstration() const { return FUtilisateursDemo; }
  TGestionProxiesServeur& Proxies() { return FProxies; }
  // Every journal line (also written to the standard error with --journal).
  std::function<void(const Chaine&)> SurJournal;
  // What the start makes while nobody can connect yet, step by step: each
  // step of a base generated on the loop's thread ("Génération de la base :
  // cours (12 / 20)"), then the making of the stream every client loads
  // (APhase: the first line of a new phase, which a display that skips
  // steps still shows).
  std::function<void(const Chaine& ALigne, bool APhase)> SurProgression;

 private:
  void Journaliser(const Chaine& ATexte);
  bool PreparerBase();
  bool PreparerBaseProduit();
  bool PreparerBaseGeneree();
  // The generation on its own thread, and its result taken on the loop.
  struct TypeBasePreparee;
  void LancerGeneration(const TypeProfilBase& AProfil);
  void DemarrerGeneration(const TypeProfilBase& AProfil);
  void AdopterBase(TypeBasePreparee& ABase);
  // The product base served gets its local service list, published to
  // the clients as the product list.
  void EquiperBaseProduit();
  // A product base kept in files (--base, --dossier) is written back after
  // committed changes, at most every `KDelaiEcriture`, and when the server
  // stops; a base in memory keeps its changes in memory only.
  void PrevoirEcriture();
  void EcrireSiModifiee();

  plat::EventLoop& FBoucle;
  TypeOptionsServeur FOptions;
  // The product's rules for the bases served, made and freed within the
  // registration (counted: once per process beside the web service's).
  TEnregistrementReglesZV FRegles;
  TGestionBaseUtilisateurs FUtilisateurs{modeSrv};
  TypeUtilisateursDemonstration FUtilisateursDemo;
  TGestionProxiesServeur FProxies;
  TPossede<TNetBaseDemonstration> FBase;
  TPossede<TBaseXiZV> FBaseXiProduit;
  TPossede<TNetBaseZV> FNetBaseProduit;
  std::unique_ptr<TServeurDonnees> FServeur;
  std::unique_ptr<TCommunicationUdpServeur> FControleur;
  std::thread FGeneration;
  bool FBaseEnFichiers = false, FEcritureDue = false, FEcriturePrevue = false;
  uint32_t FEcrituresBase = 0;
  // Expires with the server: the generation's result posted then is dropped.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};
