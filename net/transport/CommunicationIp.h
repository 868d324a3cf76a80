// The common base of the network links: addresses and ports as texts, the
// identity of this process, the link's order registry with the three orders
// every link understands (CM_DEMANDER_HOST, CM_ENVOYER_HOST,
// CM_DECONNEXION), activation subject to the owner's approval, sending an
// order as a frame, and the reception loop.
//
// Owners may destroy a link at any time, even from inside one of its
// callbacks: the link then reads no further frame and touches nothing of
// itself on the way back (`FVivant` tells). A link being destroyed calls
// none of its owner's callbacks.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "net/transport/CryptageClientServeur.h"
#include "net/transport/DescriptionsHost.h"
#include "net/transport/RegistreOrdres.h"
#include "net/transport/Trame.h"
#include "platform/text/Format.h"

enum TypeGenreProcess : uint8_t {
  GP_Inconnu, GP_Controleur, GP_Serveur, GP_Client, GP_ServeurHttp, GP_Relais, GP_ServiceWeb,
};

enum TypeModeDeconnexionApplicatif : uint8_t {
  MDA_Aucun, MDA_Silencieux, MDA_DeconnexionParAdministrateur, MDA_LocationExpiree, MDA_ArretFonctionServeur,
  MDA_VersionsIncompatibles, MDA_AdresseIpInterdite, MDA_AdresseIpInterditeACeTypeDeClient, MDA_AdresseIpBlacklistee,
};

enum TypeDefinitionProtocole : uint8_t { UDP = 0, TCP = 1 };

// The CM_DECONNEXION payload: the cause, 7 reserved bytes, a TDateTime.
inline constexpr uint32_t TailleDeconnexion = 16;

class TCommunicationIp {
 public:
  TCommunicationIp();
  virtual ~TCommunicationIp();
  TCommunicationIp(const TCommunicationIp&) = delete;
  TCommunicationIp& operator=(const TCommunicationIp&) = delete;

  bool Actif() const { return FActif; }
  Chaine AdresseLocal = u"0.0.0.0";
  Chaine AdresseDistant = u"127.0.0.1";
  Chaine PortLocal = u"0";
  Chaine PortDistant = u"0";
  TypeGenreProcess GenreApplication = GP_Client;
  std::string NomApplication;  // at most 10 characters on the wire
  TypeDefinitionProtocole Protocole = TCP;
  Chaine NomProtocole() const;

  // Approval events (an unassigned one approves) and notifications.
  std::function<bool(TCommunicationIp&)> SurRequeteActivation, SurRequeteDesactivation;
  std::function<void(TCommunicationIp&)> SurActivation, SurDesactivation;
  // CM_DECONNEXION received: the sender's ident, the cause and the parameter.
  std::function<void(TCommunicationIp&, int32_t, TypeModeDeconnexionApplicatif, double)> OnDeconnexionApplicatif;
  // The host descriptions of CM_ENVOYER_HOST, over every link: filling this
  // client's (the peer's connection ident is given), and a client's or a
  // server's description received (a server's converted to the current
  // form). `OnReceptionHostServeur` unassigned: true.
  std::function<void(TCommunicationIp&, int32_t, TypeEnvoiHostClient&)> OnRemplirInfosHostClient;
  std::function<void(TCommunicationIp&, int32_t, const TypeEnvoiHostClient&)> OnReceptionHostClient;
  std::function<bool(TCommunicationIp&, int32_t, const TypeEnvoiHostServeur&)> OnReceptionHostServeur;

  bool Activer();
  bool Desactiver(TypeModeDeconnexionApplicatif aMode, bool aForcer);

  void DefinirOrdreReseau(uint32_t aOrdreID, const Chaine& aNom, uint32_t aTailleMin, uint32_t aTailleMax,
                          TypeTraitementOrdre aTraitement);
  Chaine StrOrdreReseau(uint32_t aOrdreID) const { return FRegistre.StrOrdreReseau(aOrdreID); }
  const TRegistreOrdresReseau& Registre() const { return FRegistre; }

  // Builds the order's frame and hands it to `EnvoyerTrame`; an order whose
  // frame cannot be built is dropped.
  void EnvoyerOrdre(const TypeInfosEchange& aInfos, uint32_t aOrdreID, uint8_t aVersion = 0);
  void EnvoyerOrdre(const TypeInfosEchange& aInfos, uint32_t aOrdreID, const void* aBuffer, size_t aTaille,
                    uint8_t aVersion = 0, TypeCompressionTrame aCompression = TypeCompressionTrame::Defaut);
  // Sends CM_DECONNEXION with the cause and the parameter.
  void SignalerArretImminent(const TypeInfosEchange& aInfos, TypeModeDeconnexionApplicatif aMode, double aParam);
  void DemanderHost(const TypeInfosEchange& aInfos) { EnvoyerOrdre(aInfos, 0x000003); }
  // CM_ENVOYER_HOST with this client's description: the one given, or a
  // zero-filled one that `OnRemplirInfosHostClient` fills.
  void EnvoyerHostClient(const TypeInfosEchange& aInfos, const TypeEnvoiHostClient& aHost);
  void EnvoyerHostClient(const TypeInfosEchange& aInfos);
  // CM_ENVOYER_HOST with a server's description in the current form.
  void EnvoyerHostServeur(const TypeInfosEchange& aInfos, const TypeEnvoiHostServeur& aHost);
  // The request and network-order envelopes (CM_ENVOYER_REQUETE,
  // CM_ENVOYER_OrdreReseau); the sender's exchange written in them is
  // aInfosEchange.
  void EnvoyerRequete(const TypeInfosEchange& aInfosEchange, uint32_t aRequeteID, uint32_t aParametreSimple,
                      const void* aBuffer, size_t aTailleBuffer);
  void EnvoyerOrdreReseau(const TypeInfosEchange& aInfosEchange, const Chaine& ANomOrdre, int32_t AAutorisations,
                          const void* aBuffer, size_t aTailleBuffer);
  // Frames always travel as the plain byte stream, never wrapped for HTTP.
  bool EncapsulationHttp() const { return false; }

  // The exchange that addresses everybody.
  virtual TypeInfosEchange AToutLeMondeConnecte() const { return {0, GE_TousConnectes}; }

  TClassCryptageClientServeur& Crypteur() { return FCrypteur; }

 protected:
  virtual bool ActiverCommunication();
  virtual bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode);
  // Sends a framed order to the exchange's addressee.
  virtual void EnvoyerTrame(const TypeInfosEchange& aInfos, const std::vector<uint8_t>& aTrame) {}
  virtual bool TraiterDemandeHost(const plat::SocketAddress&, const TypeInfosEchange&) { return true; }
  virtual bool TraiterEnvoiHost(const plat::SocketAddress&, const TypeInfosEchange&, const uint8_t*, uint32_t) {
    return true;
  }
  // Hands a server's description to `OnReceptionHostServeur`; its result.
  bool SignalerHostServeur(int32_t aIdent, const TypeEnvoiHostServeur& aHost);
  // Tells `OnDeconnexionApplicatif`; false, so that the frames after it wait.
  virtual bool TraiterDeconnexion(const TypeInfosEchange& aInfos, const uint8_t* aParametre);

  // The reception loop over a buffer that just received bytes from
  // AAdresse. APreparer may adjust each frame before it is dispatched; AFin
  // as `::RecevoirTrames` gives it.
  size_t RecevoirTrames(TBufferDynamique& ABuffer, const TypeReglageReception& AReglage,
                        const plat::SocketAddress& AAdresse,
                        const std::function<void(TypeTrameRecue&)>& APreparer = {}, TypeLectureTrame* AFin = nullptr);

  void Tracer(std::u16string_view AFormat, std::initializer_list<plat::FormatArg> AArgs) const;
  unsigned long long Id() const { return reinterpret_cast<uintptr_t>(this); }
  // For the destructors: the owner's callbacks are dropped (each level drops
  // its own, then its base's), so that the deactivation that follows tells
  // the owner nothing.
  virtual void OublierEvenements();
  // Calls one of the owner's callbacks from a copy (it may destroy the link,
  // and its callbacks with it); false when the link is gone on return.
  template <class F, class... A>
  bool Signaler(const F& ACallback, A&&... AArgs) {
    if (!ACallback) return true;
    const std::weak_ptr<bool> vivant = FVivant;
    const F copie = ACallback;
    copie(std::forward<A>(AArgs)...);
    return !vivant.expired();
  }

  bool FActif = false;
  // Expires with the link: what may outlive it (posted items, a wait, a
  // reception loop whose handler destroyed it) checks it first.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
  TRegistreOrdresReseau FRegistre;
  TClassCryptageClientServeur FCrypteur;
};

// Random codes: characters drawn from the secure random source.
struct TCustomCodage {
  // From "ABCDEFHJKMNPQRSTUVWXYZ", plus "2345789" with digits, plus the same
  // letters in lower case; without repetition when asked and when the length
  // is below the alphabet's.
  static Chaine GetRandomString(uint32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                bool AMelangerMinEtMaj);
};
