// The client component and the data client.
//
// `TMvClient` is the client/server component (net/client/MvClientServeur.h)
// a program uses to reach one server: with an event loop it creates its UDP
// discovery link and its TCP link, and it runs the handshake over the TCP
// link:
//   connection ident -> `DemanderIdentification` -> CM_REPONDRE_
//   IDENTIFICATION (status 0: the server's 16-byte challenge, decrypted with
//   the key of the four credentials, is answered by CM_DEMANDER_
//   AUTHENTIFICATION; status 4: `SurReponseLogin` (NonAutorise,
//   LoginInconnu)) -> CM_REPONDRE_AUTHENTIFICATION (status 0: the 122-byte
//   data key; both data streams are encrypted from now on and the login is
//   asked; status 3: `SurReponseLogin` (NonAutorise, MotDePasseIncorrect))
//   -> CM_REPONDRE_LOGIN (LoginOk: the user information is asked first;
//   then `SurReponseLogin`).
// Answers of an unexpected size are ignored. A challenge or key whose
// envelope is well formed but does not open under the four credentials was
// built by the server under its own key for that user: the password given
// is not the user's, and `SurReponseLogin` (NonAutorise,
// MotDePasseIncorrect) tells it, the streams staying plain. A damaged
// envelope, or one that opens to another size, ends the handshake with no
// event. Cancelling
// the login (CM_ANNULER_LOGIN) brings the data client's streams back to
// plain frames; CM_RECONNEXION starts again from the identification with
// the credentials kept.
//
// Answers to network orders come back in sending order and go to the
// first pending entry: a synchronous one ends the wait, an asynchronous one
// is read into a new object of its class, which processes it. Orders from
// the server are processed when this client is among their addressees and
// their class is known. Modification orders (CM_ENVOYER_ORDRE_MODIF, and
// CM_ENVOYER_ORDRES_MODIFS, a run of 32-bit length + bytes) go to
// `TraiterOrdreModif`.
//
// `TMvClientDonnees` keeps the working copy in step: while the update of
// the base is locked (during the base transfer) it holds the modification
// orders and the modification commands that come as network orders, and
// plays them, orders first, once unlocked with play (or drops them). It also
// carries the exclusive mode of the server. The held bytes are bounded
// (`TailleMaxQueue`): past it the link goes down, since the base would be
// missing changes, and the next connection reloads it.
//
// Secrets (password, data key) are kept scrambled or on the link only and
// are never traced.
//
// Thread contract: main thread, on the links' event loop.
#pragma once

#include "net/client/CommunicationUdp.h"
#include "net/client/MvClientServeur.h"

class TCustomNetTable;
struct T_Commande;

// CM_REPONDRE_IDENTIFICATION, before the challenge's envelope (82 bytes).
struct TypeReponseIdentification {
  uint8_t GenreUtilisateur = 0;
  TypeReserve<3> Reserve3{};
  uint32_t IdentUtilisateur = 0;
  TypeLoginCrypte Login{};
  uint32_t IdentEtendu = 0;
  uint8_t Statut = 0;
  TypeReserve<1> Reserve1{};
};
ZV_ENREGISTREMENT(TypeReponseIdentification, (GenreUtilisateur), (Reserve3), (IdentUtilisateur), (Login),
                  (IdentEtendu), (Statut), (Reserve1))
// CM_REPONDRE_AUTHENTIFICATION, before the data key's envelope (160 bytes).
struct TypeReponseAuthentification {
  uint8_t Statut = 0;
  TypeReserve<155> Reserve{};
  uint32_t TailleEnveloppe = 0;
};
ZV_ENREGISTREMENT(TypeReponseAuthentification, (Statut), (Reserve), (TailleEnveloppe))
// CM_REPONDRE_LOGIN.
struct TypeReponseLogin {
  uint8_t Statut = 0;
  uint8_t Resultat = 0;
};
ZV_ENREGISTREMENT(TypeReponseLogin, (Statut), (Resultat))
// CM_MODE_EXCLUSIF_MODIFIE.
struct TypeModeExclusifModifie {
  uint8_t GenreProcess = 0;
  bool ModeExclusif = false;
  bool Valider = false;
  uint8_t Action = 0;
  int32_t IdentDemandeur = 0;
};
ZV_ENREGISTREMENT(TypeModeExclusifModifie, (GenreProcess), (ModeExclusif), (Valider), (Action), (IdentDemandeur))
// CM_VERROU_MODE_EXCLUSIF_MODIFIE.
struct TypeVerrouModeExclusifModifie {
  uint8_t GenreProcess = 0;
  bool Verrou = false;
};
ZV_ENREGISTREMENT(TypeVerrouModeExclusifModifie, (GenreProcess), (Verrou))
// The data key of the connection, decrypted from the authentication answer.
struct TypeCleDonnees {
  TypeChaineCourte60 Cle;
};
ZV_ENREGISTREMENT(TypeCleDonnees, (Cle))


// (connection ident, user genre, user ident, extended ident, status
// granted, outcome: a `TypeResultatReponseLogin` value).
using TTraitementReponseLogin = std::function<void(int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection, uint8_t)>;

class TMvClient : public TMvClientServeur {
 public:
  // With a loop, creates the UDP client link and the TCP client link on it.
  TMvClient(Chaine APortUdpParDefaut, Chaine APortTcpParDefaut, plat::EventLoop* ABoucle = plat::EventLoop::Current());
  ~TMvClient() override;

  // The defaults := the current server ports (after the settings are read).
  void Loaded();
  // Inherited, then the remote ports := the defaults, mode MC_ClientServeur.
  void InitialiserParametres() override;
  const Chaine& AdresseIpServeur() const { return FAdresseIpServeur; }
  void SetAdresseIpServeur(const Chaine& AValeur);
  // Connect by TCP as soon as the UDP discovery finds a server.
  bool ConnexionTcpAutomatique() const { return FConnexionTcpAutomatique; }
  void SetConnexionTcpAutomatique(bool AValeur) { FConnexionTcpAutomatique = AValeur; }
  TCommunicationUdpClient* SocketUdpClient() const { return dynamic_cast<TCommunicationUdpClient*>(SocketUdp()); }
  int32_t IdentClient() const { return IdentLien(); }
  const TypeVersion& VersionServeur() const { return FVersionServeur; }
  bool DebuterTraitementLong() const { return SocketTcp() && SocketTcp()->TraitementLongAccepte(); }
  // The working mode as a `TypeModeFonctionnement` value (the start-up
  // declares the type): 0 ModeDIZ (an auxiliary base, or the exclusive
  // mode), 1 ModeNormal.
  uint8_t ModeFonctionnement() const;
  bool ModeExclusifServeurVerrouille() const { return SocketTcp() && SocketTcp()->ModeExclusifVerrouilleServeur(); }
  void SetInfoClient(const Chaine& ATexte);
  TypeStatutConnection StatutDemande = DemandeModif;
  uint8_t GenreUtilisateur() const { return FGenreUtilisateur; }
  uint32_t IdentUtilisateur() const { return FIdentUtilisateur; }
  uint32_t IdentEtendu() const { return FIdentEtendu; }

  // Connection and handshake.
  void DemarrerConnexionAuServeur(const Chaine& AAdresse, const Chaine& APort);
  void DemanderIdentConnexion(int32_t AIdentLocal);
  void DemanderIdentification(int32_t AIdent, const TypeLoginCrypte& ALogin,
                              const TypeMotDePasseCrypte& AMotDePasseEtendu, const TypeLoginCrypte& ALoginEtendu,
                              const TypeMotDePasseCrypte& AMotDePasse);
  void DemanderLogin(int32_t AIdent, TypeStatutConnection AStatut);
  // Ident 0: this client's own.
  virtual void AnnulerLogin(int32_t AIdent);
  bool DemanderInfosProfilsServeurs();
  bool DemanderInfosUtilisateurs();
  // The whole user database once more when the fetch of the last login
  // did not bring it (a link busy with another wait, an answer lost to a
  // loaded machine); nothing when it came. True when it is there.
  bool CompleterInfosUtilisateurs();
  bool SauverStream(uint8_t AGenreStream);
  // Keeps the version; `OnVerifierVersionServeur` decides, else the
  // application's own version must match on three numbers.
  bool VersionServeurCompatible(const TypeVersion& AVersion);

  // Requests: synchronous (0 when another synchronous answer is awaited,
  // nothing sent; else the result byte), the answer bytes in AReponse when
  // given; or sent without waiting.
  int32_t EnvoyerRequeteAuServeur(uint32_t ARequete, uint32_t AValeur, std::vector<uint8_t>* AReponse,
                                  const void* ABuffer = nullptr, size_t ATaille = 0);
  // The same, the answer handed over whole.
  int32_t AdresserRequeteAuServeur(uint32_t ARequete, uint32_t AValeur, std::vector<uint8_t>& AReponse,
                                   const void* ABuffer = nullptr, size_t ATaille = 0) {
    return EnvoyerRequeteAuServeur(ARequete, AValeur, &AReponse, ABuffer, ATaille);
  }
  void TransmettreRequeteAuServeur(uint32_t ARequete, uint32_t AValeur, const void* ABuffer = nullptr,
                                   size_t ATaille = 0);
  void TransmettreOrdreAuServeur(uint32_t AOrdre, const void* ABuffer = nullptr, size_t ATaille = 0);
  using TMvClientServeur::EnvoyerMessage;
  void EnvoyerMessage(int32_t ADestinataire, TypeGenreMessage AGenre, uint32_t APrmCard, const Chaine& ATexte);
  void EnvoyerMessage(int32_t ADestinataire, const Chaine& ATexte);
  void EnvoyerMessage(const TypeLoginCrypte& ADestinataire, const Chaine& ATexte);

  // Exclusive mode and long processings.
  void DemanderModeExclusif(TypeActionExclusive AAction);
  bool LibererModeExclusif(bool AValider, TypeActionExclusive AAction, bool ASynchrone);
  bool ActiverTraitementLong(const Chaine& AInfosDemandeur);
  bool DesactiverTraitementLong();
  void VerrouillerMAJ();
  void DeverrouillerMAJ();

  std::function<void(TMvClient&)> SurChangementServeursPresents;
  TTraitementReponseLogin SurReponseLogin;
  // A modification order to apply: (client, payload, size).
  std::function<void(TMvClient&, const uint8_t*, uint32_t)> TraiterOrdreModif;
  std::function<bool(TypeVersion&)> OnVerifierVersionServeur;
  std::function<void(TMvClient&, int32_t, TypeEnvoiHostClient&)> RemplirHost;
  std::function<bool(TMvClient&, int32_t, const TypeEnvoiHostServeur&)> SurReceptionHostServeur;
  std::function<void(TMvClient&)> TraiterDebutRequete, TraiterFinRequete;
  std::function<void(TMvClient&, bool)> SurReponseDemandeModeExclusif, SurReponseLiberationModeExclusif;
  // True when the client works for an auxiliary base.
  std::function<bool()> SurTraitementPourBaseAuxiliaire;

 protected:
  bool GererOrdresEnAttente() override { return true; }
  void DesactivationTcp() override;
  bool StreamAutorise(const TypeInfosEchange& AInfos, uint8_t AGenreStream) override;
  void RecevoirReponseOrdreReseau(const TypeInfosEchange& AInfos, const Chaine& ANom, const uint8_t* ABuffer,
                                  uint32_t ATaille) override;
  void ExecuterOrdreReseauRecu(const plat::SocketAddress& AAdresse, const TypeInfosEchange& AInfos, const Chaine& ANom,
                               int32_t AAutorisations, const uint8_t* ABuffer, uint32_t ATaille) override;

  virtual bool TraiterReceptionHostServeur(TCommunicationIp& ALien, int32_t AIdent, const TypeEnvoiHostServeur& AHost);
  virtual void RemplirInfosHostClient(int32_t AIdent, TypeEnvoiHostClient& AHost);
  virtual void PreparerDemandeIdentification(int32_t AIdent, const TypeLoginCrypte& ALogin,
                                             const TypeMotDePasseCrypte& AMotDePasseEtendu,
                                             const TypeLoginCrypte& ALoginEtendu,
                                             const TypeMotDePasseCrypte& AMotDePasse);
  // Whether an answer of the handshake concerns this client.
  virtual bool PourCeClient(const TypeInfosEchange& AInfos) const { return AInfos.IdentConnexion == IdentClient(); }
  void TraiterReponseIdentification(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille);
  void TraiterReponseAuthentification(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille);
  void TraiterReponseLogin(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille);
  virtual void TraiterReponseDemandeModeExclusif(const TypeInfosEchange&, const uint8_t*, uint32_t) {}
  virtual void TraiterReponseLiberationModeExclusif(const TypeInfosEchange&, const uint8_t*, uint32_t) {}
  virtual void TraiterChangementModeExclusif(const TypeInfosEchange&, const uint8_t*, uint32_t) {}
  virtual void TraiterChangementVerrouModeExclusif(const TypeInfosEchange&, const uint8_t*, uint32_t) {}
  virtual void TraiterOrdreModification(const uint8_t* AParametre, uint32_t ATaille);
  void TraiterOrdresModifications(const uint8_t* AParametre, uint32_t ATaille);
  virtual void MaJBaseVerrouillee() {}
  virtual void DeverrouillageMaJBase(bool AJouerCommandes) {}

 private:
  void DefinirOrdresClient();
  // The key text of the server's envelopes, from the four credentials.
  Chaine CleEnveloppes() const;
  // Opens an envelope of the server under that key into AClair (exactly
  // ATailleAttendue bytes); false when it does not, after telling a wrong
  // password when the envelope is whole but under another key.
  bool OuvrirEnveloppeServeur(const TypeInfosEchange& AInfos, const uint8_t* AEnveloppe, size_t ATaille,
                              size_t ATailleAttendue, std::vector<uint8_t>& AClair);
  void SignalerMotDePasseIncorrect(const TypeInfosEchange& AInfos);

  Chaine FAdresseIpServeur;
  bool FConnexionTcpAutomatique = true;
  TypeLoginCrypte FLogin{}, FLoginEtendu{};
  TypeMotDePasseCrypte FMotDePasse{}, FMotDePasseEtendu{};
  uint8_t FGenreUtilisateur = 0;
  uint32_t FIdentUtilisateur = 0;
  uint32_t FIdentEtendu = 0;
  // The user database came with the last login's fetch.
  bool FInfosUtilisateursRecues = false;
  TypeVersion FVersionServeur{};
};

// A network order received while the update of the base was locked, as the
// link delivered it.
struct TBufferCommandeModification {
  plat::SocketAddress AdresseEmetteur;
  TypeInfosEchange InfosEchange;
  Chaine NomOrdre;
  int32_t AutorisationsSpeciales = 0;
  std::vector<uint8_t> Parametre;
};

class TMvClientDonnees : public TMvClient {
 public:
  using TMvClient::TMvClient;

  void AnnulerLogin(int32_t AIdent) override;
  // The most bytes held while the base update is locked.
  size_t TailleMaxQueue = 256u << 20;
  // Held now: the modification orders (their sizes) and the network orders.
  const std::vector<uint32_t>& OrdresEnQueue() const { return FOrdres; }
  size_t CommandesEnAttente() const { return FCommandes.size(); }

 protected:
  bool PourCeClient(const TypeInfosEchange&) const override { return true; }
  bool OrdreTraiteAilleurs(const plat::SocketAddress& AAdresse, const TypeInfosEchange& AInfos, const Chaine& ANom,
                           int32_t AAutorisations, const uint8_t* ABuffer, uint32_t ATaille) override;
  void SurDeconnexionApplicatif(int32_t AIdent, TypeModeDeconnexionApplicatif ACause, double AParametre) override;
  bool TraiterReceptionHostServeur(TCommunicationIp& ALien, int32_t AIdent, const TypeEnvoiHostServeur& AHost) override;
  void RemplirInfosHostClient(int32_t AIdent, TypeEnvoiHostClient& AHost) override;
  void PreparerDemandeIdentification(int32_t AIdent, const TypeLoginCrypte& ALogin,
                                     const TypeMotDePasseCrypte& AMotDePasseEtendu, const TypeLoginCrypte& ALoginEtendu,
                                     const TypeMotDePasseCrypte& AMotDePasse) override;
  void TraiterReponseDemandeModeExclusif(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                         uint32_t ATaille) override;
  void TraiterReponseLiberationModeExclusif(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                            uint32_t ATaille) override;
  void TraiterChangementModeExclusif(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                     uint32_t ATaille) override;
  void TraiterChangementVerrouModeExclusif(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                           uint32_t ATaille) override;
  void TraiterOrdreModification(const uint8_t* AParametre, uint32_t ATaille) override;
  void MaJBaseVerrouillee() override;
  void DeverrouillageMaJBase(bool AJouerCommandes) override;

 private:
  // Counts held bytes; past the bound the link goes down (false).
  bool Retenir(size_t ATaille);

  std::vector<uint32_t> FOrdres;
  std::vector<uint8_t> FQueue;
  std::vector<TBufferCommandeModification> FCommandes;
  size_t FLongueurRetenue = 0;
};

// The data client of the application (set by its network module; the net
// base's update switch locks and unlocks through it); nil when none.
TMvClientDonnees* ClientDonneesApplication();
void DefinirClientDonneesApplication(TMvClientDonnees* AClient);

// The article command of a modification order: byte 0 the command, bytes
// 1-4 the table's number in the base, 5-8 the article's ident, then the
// stored article (at most 2048 bytes). False for a payload shorter than 9
// bytes or an article that does not fit.
bool LireCommandeModification(const uint8_t* AParametre, uint32_t ATaille, T_Commande& ACommande);
// Applies a modification order to the net table of its number in the
// current base (found by ATableDeNumero); an error for a command that
// cannot be read or a table the base does not have, else the table's.
TRef<IErreur> TraiterOrdreModificationRecu(const std::function<TCustomNetTable*(uint32_t)>& ATableDeNumero,
                                           const uint8_t* AParametre, uint32_t ATaille);
