// Connection parameters: how the client reaches the installation.
//
// Either through the controller (found by UDP broadcast, or at a TCP
// address), where it logs in and chooses a server profile, or straight at a
// data server. A set of network parameters holds both connections (ports
// as texts: a number or a service name; addresses; UDP search; the mode;
// the profile), read from the settings store (the values under
// "Connexion" of the application's key) or from the command line (-P, -CU,
// -CT, -CA, -ST, -SA); a named collection holds the sets and designates
// the current one. Each connection pushes its values into the client
// component it configures.
//
// Port checks classify a port text (`AnalyserNumeroPort`) and tell the user
// what is wrong with it (`VerifierNumeroPort`), through the skinned message
// box (`AfficherMessageSkinne`).
//
// Thread contract: main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "foundation/object/Possede.h"
#include "foundation/object/TObject.h"
#include "net/client/MvClient.h"

class TRegistre;

enum TypeGenreSupport : uint8_t { GS_Fichier = 0, GS_Registre = 1, GS_LigneDeCommande = 2 };
// How a client reaches its data: through the controller or straight to a
// data server (not the TCP link's own connect-or-listen `TypeModeConnexion`).
enum TypeModeConnexionClient : uint8_t { MC_Controleur = 0, MC_Serveur = 1 };
// The protocol of a port check: 0 UDP, 1 TCP, any other value none.
inline constexpr int KGenreProtocoleUdp = 0;
inline constexpr int KGenreProtocoleTcp = 1;

// 0 valid (49152 to 65535), 1 unknown service name, 2 invalid (not 1 to
// 65535), 3 reserved (1 to 49151). A decimal text is the port itself; any
// other text is a service name for the protocol (none: 1).
int AnalyserNumeroPort(const Chaine& APort, int AGenreProtocole, int& ANumeroPort);
// Shows what is wrong with the port; false only for an invalid one.
bool VerifierNumeroPort(const Chaine& APort, int AGenreProtocole);

class TParametresReseau : public TObject {
 public:
  explicit TParametresReseau(TypeGenreSupport ASupport) : FSupport(ASupport) {}
  TypeGenreSupport Support() const { return FSupport; }
  virtual void Initialiser() {}
  virtual void Lire() = 0;
  virtual void Ecrire() = 0;
  virtual void Synchroniser() = 0;
  virtual bool Verifier() { return true; }

 private:
  TypeGenreSupport FSupport;
};

// Named sets of network parameters, owned, and the current one.
class TMultiParametresReseau : public TObject {
 public:
  TMultiParametresReseau() = default;
  ~TMultiParametresReseau() override;
  TMultiParametresReseau(const TMultiParametresReseau&) = delete;
  TMultiParametresReseau& operator=(const TMultiParametresReseau&) = delete;

  // Takes the set when the name is not empty and not used yet (false, and
  // the set is freed, otherwise).
  bool AjouterJeuParametresReseau(const Chaine& ANom, TParametresReseau* AJeu);
  const Chaine& NomJeuCourant() const { return FNomJeuCourant; }
  // Only a name that exists is taken.
  void SetNomJeuCourant(const Chaine& ANom);
  // The current set; nil without a current name.
  TParametresReseau* Courants() const { return ParametresReseau(FNomJeuCourant); }
  // The set of that name; nil for an empty or unknown name.
  TParametresReseau* ParametresReseau(const Chaine& ANom) const;
  // The named set, or the current one for an empty name.
  void Synchroniser(const Chaine& ANom = {});
  virtual bool Verifier();

 private:
  std::map<Chaine, TPossede<TParametresReseau>> FJeuxParametresReseau;
  Chaine FNomJeuCourant;
};

// The ports of one connection, pushed into its component.
class TParametresConnexion : public TObject {
 public:
  explicit TParametresConnexion(TMvClientServeur* AClientServeur) : FClientServeur(AClientServeur) {}

  TMvClientServeur* ClientServeur() const { return FClientServeur; }
  // When set, every setter also pushes its value into the component.
  bool Synchrone() const { return FSynchrone; }
  void SetSynchrone(bool AValeur) { FSynchrone = AValeur; }
  const Chaine& PortUdpServeur() const { return FPortUdpServeur; }
  void SetPortUdpServeur(const Chaine& AValeur);
  const Chaine& PortTcpServeur() const { return FPortTcpServeur; }
  void SetPortTcpServeur(const Chaine& AValeur);

  // Both ports from the component's defaults.
  virtual void Initialiser();
  virtual void Synchroniser();
  virtual bool Verifier() { return true; }

 private:
  bool FSynchrone = false;
  TMvClientServeur* FClientServeur;  // not owned
  Chaine FPortUdpServeur;
  Chaine FPortTcpServeur;
};

class TParametresConnexionClient : public TParametresConnexion {
 public:
  explicit TParametresConnexionClient(TMvClient* AClient) : TParametresConnexion(AClient), FClient(AClient) {}

  TMvClient* Client() const { return FClient; }
  bool RechercheUdpActivee() const { return FRechercheUdpActivee; }
  void SetRechercheUdpActivee(bool AValeur) { FRechercheUdpActivee = AValeur; }
  const Chaine& AdresseIpServeur() const { return FAdresseIpServeur; }
  void SetAdresseIpServeur(const Chaine& AValeur);
  bool ConnexionTcpAutomatique() const { return FConnexionTcpAutomatique; }
  void SetConnexionTcpAutomatique(bool AValeur);

  // The ports, then UDP search on and the address "localhost".
  void Initialiser() override;
  void Synchroniser() override;
  // The UDP port with UDP search, else the TCP port: valid or reserved.
  bool Verifier() override;

 private:
  TMvClient* FClient;  // not owned
  bool FRechercheUdpActivee = false;
  Chaine FAdresseIpServeur;
  bool FConnexionTcpAutomatique = false;
};

// The parameters of this client: toward the controller and toward the data
// server, the mode, the profile and the automatic locking. The clients are
// the application's controller client and data client; the profile goes to
// the application when the parameters are synchronised (`SurNomProfil`).
class TParametresReseauClientZv : public TParametresReseau {
 public:
  TParametresReseauClientZv(TypeGenreSupport ASupport, TMvClient* AClientControleur, TMvClient* AClientDonnees);

  TParametresConnexionClient& ParametresConnexionAuControleur() { return FParametresConnexionAuControleur; }
  TParametresConnexionClient& ParametresConnexionAuServeur() { return FParametresConnexionAuServeur; }
  TypeModeConnexionClient ModeConnexion() const { return FModeConnexion; }
  void SetModeConnexion(TypeModeConnexionClient AValeur) { FModeConnexion = AValeur; }
  const Chaine& NomProfil() const { return FNomProfil; }
  void SetNomProfil(const Chaine& AValeur) { FNomProfil = AValeur; }
  bool VerrouillageAutomatique() const { return FVerrouillageAutomatique; }
  void SetVerrouillageAutomatique(bool AValeur) { FVerrouillageAutomatique = AValeur; }
  // Receives the profile name on each synchronisation.
  std::function<void(const Chaine&)> SurNomProfil;

  void Initialiser() override;
  // The controller's check in `MC_Controleur`, the data server's in
  // `MC_Serveur`.
  bool Verifier() override;
  // Both connections' values, then the mode and the profile.
  void CopierDepuis(const TParametresReseauClientZv& ASource);
  // Automatic TCP toward the controller, both connections pushed, the
  // profile handed on.
  void Synchroniser() override;
  // The options that give these parameters for a profile.
  Chaine ConstruireParametresLigneDeCommande(const Chaine& ANomProfil) const;

 private:
  TParametresConnexionClient FParametresConnexionAuControleur;
  TParametresConnexionClient FParametresConnexionAuServeur;
  TypeModeConnexionClient FModeConnexion = MC_Controleur;
  Chaine FNomProfil;
  bool FVerrouillageAutomatique = true;
};

// Read from and written to the settings store, under "Connexion" of the
// accessor's path: the hive saved last ("Derniere Sauvegarde") wins.
class TParametresReseauClientZvRegistre : public TParametresReseauClientZv {
 public:
  TParametresReseauClientZvRegistre(TRegistre* ARegistre, TMvClient* AClientControleur, TMvClient* AClientDonnees)
      : TParametresReseauClientZv(GS_Registre, AClientControleur, AClientDonnees), FRegistre(ARegistre) {}
  void Lire() override;
  void Ecrire() override;

 private:
  TRegistre* FRegistre;  // not owned
};

// Read from the command line; never written.
class TParametresReseauClientZvLigneDeCommande : public TParametresReseauClientZv {
 public:
  TParametresReseauClientZvLigneDeCommande(TMvClient* AClientControleur, TMvClient* AClientDonnees)
      : TParametresReseauClientZv(GS_LigneDeCommande, AClientControleur, AClientDonnees) {}
  // True once the command line gave connection parameters.
  bool PrmCnxPresent() const { return FPrmCnxPresent; }
  void Lire() override;
  void Ecrire() override {}

 private:
  bool FPrmCnxPresent = false;
};
