// What the network data module of the web-service program reaches beyond
// itself, each behind one narrow interface:
//
// - `ILienClient`: one client link (the data-server link is a data client,
//   the controller link a client), with the calls and the events of the
//   client component by their names. An adapter over the client component
//   implements it: it forwards each call and raises each event field when
//   the component raises the event of that name.
// - `IFicheSvcWPrincipal`: the web service's main window (its profile to
//   load, its automatic login, its HTTP server, its menu turn).
// - `IProduitNetClient`: the product's operations on the current net base
//   (reading and writing its streams, closing it in the interface, the
//   post-load repair and recomputation, the modification orders, the rights).
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/crypto/Brouillage.h"
#include "app/system/Version.h"
#include "net/client/MvClientServeur.h"
#include "net/transport/ActionExclusive.h"
#include "net/transport/CommunicationIp.h"
#include "net/transport/CommunicationTcp.h"
#include "net/transport/DescriptionsHost.h"
#include "platform/time/DateTime.h"
#include "rules/requetes/Requetes_AdministreUtilisateur.h"
#include "users/droits/AutorisationEdition.h"

// A received stream's bytes, seen where they lie (never a copy): from a
// vector, a memory stream's bytes, or a list written in place, whose bytes
// last until the end of the call it is written in.
struct TOctetsFlux : std::span<const uint8_t> {
  using std::span<const uint8_t>::span;
  TOctetsFlux() = default;
  TOctetsFlux(std::initializer_list<uint8_t> AOctets) : std::span<const uint8_t>(AOctets.begin(), AOctets.size()) {}
};

class TBaseXiZV;
class TMvClient;
class TNetBase;

// The events of a client link, named as the component names them.
struct TEvenementsLienClient {
  // (connection ident, server connection ident)
  std::function<void(int32_t, int32_t)> SurConnexionServeur;
  std::function<void(int32_t, int32_t)> SurDeconnexionServeur;
  // (connection ident)
  std::function<void(int32_t)> SurCommunicationPrete;
  // (connection ident, cause, date-time parameter)
  std::function<void(int32_t, TypeModeDeconnexionApplicatif, TDateTime)> DeconnexionApplicatif;
  std::function<void()> SurDesactivationTcp;
  // (connection ident, host record) -> handled
  std::function<bool(int32_t, const TypeEnvoiHostServeur&)> SurReceptionHostServeur;
  std::function<void(int32_t, TypeEnvoiHostClient&)> RemplirHost;
  // (connection ident, user genre, user ident, profile ident, granted status,
  // reply kind: a `TypeResultatReponseLogin` value)
  std::function<void(int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection, uint8_t)> SurReponseLogin;
  // Replaces the component's own version check.
  std::function<bool(const TypeVersion&)> OnVerifierVersionServeur;
  // (stream to fill, stream kind, user genre, user ident) -> prepared
  std::function<bool(std::vector<uint8_t>&, uint8_t, uint8_t, uint32_t)> SurPreparerStream;
  // (stream received, inflated, where it lies: valid for the call only;
  // stream kind, user genre, user ident) -> used
  std::function<bool(TOctetsFlux, uint8_t, uint8_t, uint32_t)> SurLireStream;
  // (stream kind, position, size)
  std::function<void(uint8_t, int32_t, int32_t)> SurProgressionStream;
  // (on, process genre, client ident, validated, action, requesting client)
  std::function<void(bool, TypeGenreProcess, int32_t, bool, TypeActionExclusive, int32_t)> SurChangementModeExclusif;
  std::function<void(bool)> SurReponseDemandeModeExclusif;
  std::function<bool(TypeMessageStr&)> OnReceptionMessage;
  // A modification order to apply: (payload, size).
  std::function<void(const uint8_t*, uint32_t)> TraiterOrdreModif;
  // The server starts and ends a batch of processing (CM_DEBUT_REQUETE,
  // CM_FIN_REQUETE).
  std::function<void()> TraiterDebutRequete;
  std::function<void()> TraiterFinRequete;
  // (error event, error code by reference)
  std::function<void(TErrorEvent, int32_t&)> SurErreurSocketTcp;
  // (connection ident, request ident)
  std::function<void(int32_t, int32_t)> ExecuterRequete;
};

class ILienClient {
 public:
  virtual ~ILienClient() = default;

  // The component, for the connection parameters and the interlocutor.
  virtual TMvClient& Composant() = 0;

  // AProtos: 1 UDP, 2 TCP, 3 both (0 in Desactiver: both).
  virtual bool Activer(uint8_t AProtos) = 0;
  virtual void Desactiver(TypeModeDeconnexionApplicatif AMotif, uint8_t AProtos, bool AForcer) = 0;
  virtual bool GetActif() = 0;
  virtual bool GetActifTcp() = 0;
  virtual uint32_t GetIdentProfilServeur() = 0;
  virtual void SetIdentProfilServeur(uint32_t AIdent) = 0;
  virtual void SetNomApplication(const Chaine& ANom) = 0;
  virtual void SetGenreApplication(TypeGenreProcess AGenre) = 0;
  virtual void SetKeepSocketTcpAlive(bool AValeur) = 0;
  virtual bool GetModeExclusifVerrouille() = 0;
  virtual bool GetModeExclusifServeurVerrouille() = 0;
  // The controller's server profiles: synchronous, pumps the loop.
  virtual bool DemanderInfosProfilsServeurs() = 0;
  // The whole user database, fetched again when the login's fetch did not
  // bring it: synchronous, pumps the loop; true when it is there.
  virtual bool CompleterInfosUtilisateurs() = 0;
  virtual void DemanderStream(TypeGenreStream AGenre) = 0;
  // 0: the client's own connection.
  virtual void AnnulerLogin(int32_t AIdentConnexion) = 0;
  virtual TypeStatutConnection GetStatutDemande() = 0;
  virtual void SetStatutDemande(TypeStatutConnection AStatut) = 0;
  virtual int32_t GetIdentClient() = 0;
  virtual Chaine GetAdresseIpServeur() = 0;
  // False when nothing was sent (the link is not connected).
  virtual bool DemanderIdentification(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasseEtendu,
                                      const TypeLoginCrypte& ALoginEtendu, const TypeMotDePasseCrypte& AMotDePasse) = 0;
  virtual void AfficherLeSuiviDesConnexions() = 0;
  // Closes the TCP socket after a socket error.
  virtual void DeconnecterSocket() = 0;

  TEvenementsLienClient Evenements;
};

class IFicheSvcWPrincipal {
 public:
  virtual ~IFicheSvcWPrincipal() = default;
  virtual Chaine NomProfilACharger() = 0;
  virtual bool LoginAutomatique() = 0;
  virtual void SetLoginAutomatique(bool AValeur) = 0;
  virtual void DemarrerServeurHttp() = 0;
  virtual void ArreterServeurHttp() = 0;
  // Polls the HTTP connections and the deferred exclusive-mode change; may
  // set Done false.
  virtual void MettreAJourMenu(bool& Done) = 0;
  virtual bool SortirDesFichesEtDesSaisies(bool AValider) = 0;
};

// The main window of a program without a desktop: it holds its two
// settings and runs the deferred exclusive-mode change on each menu turn;
// its HTTP server is the one given by the two procedures (none: nothing).
class TFicheSvcWPrincipalSansFenetre : public IFicheSvcWPrincipal {
 public:
  Chaine FNomProfilACharger;
  bool FLoginAutomatique = false;
  std::function<void()> FDemarrerServeurHttp, FArreterServeurHttp;
  // Called on each menu turn (the deferred exclusive-mode change).
  std::function<void()> FAppelDiffere;

  Chaine NomProfilACharger() override { return FNomProfilACharger; }
  bool LoginAutomatique() override { return FLoginAutomatique; }
  void SetLoginAutomatique(bool AValeur) override { FLoginAutomatique = AValeur; }
  void DemarrerServeurHttp() override {
    if (FDemarrerServeurHttp) FDemarrerServeurHttp();
  }
  void ArreterServeurHttp() override {
    if (FArreterServeurHttp) FArreterServeurHttp();
  }
  void MettreAJourMenu(bool& Done) override {
    if (FAppelDiffere) FAppelDiffere();
  }
  bool SortirDesFichesEtDesSaisies(bool AValider) override { return true; }
};

class IProduitNetClient {
 public:
  virtual ~IProduitNetClient() = default;
  // Reads the base stream into the current net base; false when nothing
  // was loaded (a bad stream, no base, a refused name).
  virtual bool LireBase(TOctetsFlux AFlux) = 0;
  // Reads the connected user's information; false when it failed.
  virtual bool LireInfosUtilisateur(TOctetsFlux AFlux) = 0;
  virtual void EcrireBase(std::vector<uint8_t>& AFlux) = 0;
  virtual void EcrireInfosUtilisateur(std::vector<uint8_t>& AFlux) = 0;
  virtual void FermerBaseDansInterface() = 0;
  // The default column model of the lists for the current authorisation.
  virtual void InitialiserColonnesParDefaut() = 0;
  // The course repair of the product, run once after the user information.
  virtual void ReparerCoursApresChargement() = 0;
  virtual void TraiterApresLectureInfosUtilisateur() = 0;
  virtual void TraiterOrdreModificationRecu(const uint8_t* AParametre, uint32_t ATaille) = 0;
  // The process-wide modification mode, published to the rights' subscribers.
  virtual void MettreAJourAutorisation(bool AModeModification) = 0;
  virtual bool ModeModification() = 0;
  virtual void SetIdentProfilServeurCourant(uint32_t AIdent) = 0;
  // The user's authorisations for the server profile (0 to 2...).
  virtual uint8_t AutorisationsDeLUtilisateurPourLeProfil(uint32_t AIdentUtilisateur, uint32_t AIdentProfil) = 0;
};

// Reads a base stream into ANetBase: its name (a text), then the base.
// False when the name is empty or refused, or the read fails; the base is
// then not loaded.
// The bytes are read where they lie, never copied whole.
bool LireBaseDepuisFlux(TNetBase* ANetBase, TOctetsFlux AFlux);
// Writes ANetBase into the stream; a failure leaves what was written.
void EcrireBaseDansFlux(TNetBase* ANetBase, std::vector<uint8_t>& AFlux);

// The product's operations as this program has them: the current net base
// is the one `NetBaseCourante` gives (without it, the main base of the list
// of net bases, made by the web service's base instanciator); the operations of the product's tables
// and rights are the procedures given (none: nothing is done, and the user
// information reads as read); the current server profile is kept by the
// rules (rules/requetes/Requetes_AdministreUtilisateur.h).
//
// The two passes after the user information are bound from the start to
// the rules (rules/SupApresChargement.h): the course repair on the product
// base of the current net base, the recomputation when that base is the
// working copy; nothing for a net base of another kind. A caller may give
// its own.
class TProduitNetClientServiceWeb : public IProduitNetClient {
 public:
  TProduitNetClientServiceWeb();
  // The procedures hold this object.
  TProduitNetClientServiceWeb(const TProduitNetClientServiceWeb&) = delete;
  TProduitNetClientServiceWeb& operator=(const TProduitNetClientServiceWeb&) = delete;

  std::function<TNetBase*()> NetBaseCourante;
  std::function<void()> ProcFermerBaseDansInterface, ProcInitialiserColonnesParDefaut,
      ProcReparerCoursApresChargement, ProcTraiterApresLectureInfosUtilisateur;
  std::function<void(const uint8_t*, uint32_t)> ProcTraiterOrdreModificationRecu;

  bool LireBase(TOctetsFlux AFlux) override;
  bool LireInfosUtilisateur(TOctetsFlux) override { return true; }
  void EcrireBase(std::vector<uint8_t>& AFlux) override;
  void EcrireInfosUtilisateur(std::vector<uint8_t>& AFlux) override {}
  void FermerBaseDansInterface() override { Appeler(ProcFermerBaseDansInterface); }
  void InitialiserColonnesParDefaut() override { Appeler(ProcInitialiserColonnesParDefaut); }
  void ReparerCoursApresChargement() override { Appeler(ProcReparerCoursApresChargement); }
  void TraiterApresLectureInfosUtilisateur() override { Appeler(ProcTraiterApresLectureInfosUtilisateur); }
  void TraiterOrdreModificationRecu(const uint8_t* AParametre, uint32_t ATaille) override {
    if (ProcTraiterOrdreModificationRecu) ProcTraiterOrdreModificationRecu(AParametre, ATaille);
  }
  // Also the rights' editing authorisation, which the business rules read.
  void MettreAJourAutorisation(bool AModeModification) override {
    FModeModification = AModeModification;
    SetModeModification(AModeModification);
    ::MettreAJourAutorisation();
  }
  bool ModeModification() override { return FModeModification; }
  // The server profile the rules' queries take as current.
  void SetIdentProfilServeurCourant(uint32_t AIdent) override {
    Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(AIdent);
  }
  uint8_t AutorisationsDeLUtilisateurPourLeProfil(uint32_t, uint32_t) override { return 2; }
  TNetBase* BaseCourante() const;
  // The product base of the current net base; nil for a net base of
  // another kind, or none.
  TBaseXiZV* BaseProduitCourante() const;

 private:
  static void Appeler(const std::function<void()>& AProc) {
    if (AProc) AProc();
  }
  bool FModeModification = false;
};
