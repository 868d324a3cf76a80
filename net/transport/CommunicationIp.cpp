#include "net/transport/CommunicationIp.h"

#include <cstring>

#include "net/transport/EnregistrementsTcp.h"
#include "net/transport/NumerosOrdres.h"
#include "net/transport/TracesReseau.h"
#include "platform/crypto/Crypto.h"

TCommunicationIp::TCommunicationIp() {
  FCrypteur.FGenreCryptage = Genre_Cryptage_AES;
  DefinirOrdresCommuns(
      FRegistre,
      [this](const plat::SocketAddress& a, const TypeInfosEchange& i, uint32_t, const uint8_t*, uint32_t) {
        return TraiterDemandeHost(a, i);
      },
      [this](const plat::SocketAddress& a, const TypeInfosEchange& i, uint32_t, const uint8_t* p, uint32_t n) {
        return TraiterEnvoiHost(a, i, p, n);
      },
      [this](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t, const uint8_t* p, uint32_t) {
        return TraiterDeconnexion(i, p);
      });
}

TCommunicationIp::~TCommunicationIp() = default;

Chaine TCommunicationIp::NomProtocole() const {
  switch (Protocole) {
    case UDP: return u"UDP";
    case TCP: return u"TCP";
  }
  return u"???";
}

void TCommunicationIp::Tracer(std::u16string_view AFormat, std::initializer_list<plat::FormatArg> AArgs) const {
  TracerReseau(AFormat, AArgs);
}

void TCommunicationIp::OublierEvenements() {
  SurRequeteActivation = SurRequeteDesactivation = nullptr;
  SurActivation = SurDesactivation = nullptr;
  OnDeconnexionApplicatif = nullptr;
  OnRemplirInfosHostClient = nullptr;
  OnReceptionHostClient = nullptr;
  OnReceptionHostServeur = nullptr;
}

// Both may see the link destroyed by a callback of the owner (one told of
// the change of its table, of its activation): they stop there.
bool TCommunicationIp::Activer() {
  if (FActif) return false;
  const std::weak_ptr<bool> vivant = FVivant;
  Tracer(u"TCommunicationIp(%x-%s).Activer () --->", {Id(), NomProtocole()});
  if (!SurRequeteActivation || SurRequeteActivation(*this)) {
    const bool actif = ActiverCommunication();
    if (vivant.expired()) return false;
    FActif = actif;
  }
  if (FActif && !Signaler(SurActivation, *this)) return true;
  Tracer(u"TCommunicationIp(%x-%s).Activer () <---", {Id(), NomProtocole()});
  return FActif;
}

bool TCommunicationIp::Desactiver(TypeModeDeconnexionApplicatif aMode, bool aForcer) {
  if (!FActif) return false;
  const std::weak_ptr<bool> vivant = FVivant;
  Tracer(u"TCommunicationIp(%x-%s).Desactiver () --->", {Id(), NomProtocole()});
  if (aForcer || !SurRequeteDesactivation || SurRequeteDesactivation(*this)) {
    const bool fait = DesactiverCommunication(aMode);
    if (vivant.expired()) return true;
    FActif = !fait;
  }
  if (!FActif && !Signaler(SurDesactivation, *this)) return true;
  Tracer(u"TCommunicationIp(%x-%s).Desactiver () <---", {Id(), NomProtocole()});
  return !FActif;
}

bool TCommunicationIp::ActiverCommunication() {
  FActif = true;
  Tracer(u"TCommunicationIp(%x-%s).ActiverCommunication () !", {Id(), NomProtocole()});
  return true;
}

bool TCommunicationIp::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  if (aMode != MDA_Aucun) SignalerArretImminent(AToutLeMondeConnecte(), aMode, 0);
  FActif = false;
  Tracer(u"TCommunicationIp(%x-%s).DesactiverCommunication () !", {Id(), NomProtocole()});
  return true;
}

void TCommunicationIp::SignalerArretImminent(const TypeInfosEchange& aInfos, TypeModeDeconnexionApplicatif aMode,
                                             double aParam) {
  uint8_t p[TailleDeconnexion] = {};
  p[0] = aMode;
  std::memcpy(p + 8, &aParam, 8);
  EnvoyerOrdre(aInfos, CM_DECONNEXION, p, sizeof p);
  // The peers get a moment to read why before the link goes down: the loop
  // is pumped for 100 ms so that the order can leave.
  if (plat::EventLoop* boucle = plat::EventLoop::Current())
    boucle->RunUntil([] { return false; }, std::chrono::milliseconds(100));
}

void TCommunicationIp::DefinirOrdreReseau(uint32_t aOrdreID, const Chaine& aNom, uint32_t aTailleMin,
                                          uint32_t aTailleMax, TypeTraitementOrdre aTraitement) {
  FRegistre.DefinirOrdreReseau(aOrdreID, aNom, aTailleMin, aTailleMax, std::move(aTraitement));
}

void TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& aInfos, uint32_t aOrdreID, uint8_t aVersion) {
  EnvoyerOrdre(aInfos, aOrdreID, nullptr, 0, aVersion);
}

void TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& aInfos, uint32_t aOrdreID, const void* aBuffer,
                                    size_t aTaille, uint8_t aVersion, TypeCompressionTrame aCompression) {
  Tracer(u"TCommunicationIp(%x, #%d).EnvoyerOrdre (Ordre : %s)",
         {Id(), aInfos.IdentConnexion, StrOrdreReseau(aOrdreID)});
  std::vector<uint8_t> trame;
  if (!ConstruireTrame(aInfos, aOrdreID, aBuffer, aTaille, aVersion, trame, aCompression)) return;
  EnvoyerTrame(aInfos, trame);
}

void TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& aInfos, const TypeEnvoiHostClient& aHost) {
  const std::vector<uint8_t> octets = EcrireHostClient(aHost);
  EnvoyerOrdre(aInfos, CM_ENVOYER_HOST, octets.data(), octets.size());
}

void TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& aInfos) {
  TypeEnvoiHostClient host;
  InitialiserVersion(host.Version);
  if (OnRemplirInfosHostClient) OnRemplirInfosHostClient(*this, aInfos.IdentConnexion, host);
  EnvoyerHostClient(aInfos, host);
}

void TCommunicationIp::EnvoyerHostServeur(const TypeInfosEchange& aInfos, const TypeEnvoiHostServeur& aHost) {
  const std::vector<uint8_t> octets = EcrireHostServeur(aHost);
  EnvoyerOrdre(aInfos, CM_ENVOYER_HOST, octets.data(), octets.size());
}

bool TCommunicationIp::SignalerHostServeur(int32_t aIdent, const TypeEnvoiHostServeur& aHost) {
  return !OnReceptionHostServeur || OnReceptionHostServeur(*this, aIdent, aHost);
}

bool TCommunicationIp::TraiterDeconnexion(const TypeInfosEchange& aInfos, const uint8_t* aParametre) {
  double param = 0;
  std::memcpy(&param, aParametre + 8, 8);
  const uint8_t cause = aParametre[0] <= MDA_AdresseIpBlacklistee ? aParametre[0] : uint8_t{MDA_Aucun};
  if (OnDeconnexionApplicatif)
    OnDeconnexionApplicatif(*this, aInfos.IdentConnexion, static_cast<TypeModeDeconnexionApplicatif>(cause), param);
  return false;
}

size_t TCommunicationIp::RecevoirTrames(TBufferDynamique& ABuffer, const TypeReglageReception& AReglage,
                                        const plat::SocketAddress& AAdresse,
                                        const std::function<void(TypeTrameRecue&)>& APreparer, TypeLectureTrame* AFin) {
  // A handler may destroy the link: the loop then stops before it reads on.
  return ::RecevoirTrames(ABuffer, AReglage, FCrypteur, FRegistre, AAdresse,
                          [this, vivant = std::weak_ptr<bool>(FVivant)] { return !vivant.expired() && FActif; },
                          [&](TypeTrameRecue& trame) {
                            if (APreparer) APreparer(trame);
                            if (trame.OrdreID != 0 && FRegistre.Chercher(trame.OrdreID))
                              Tracer(u"TCommunicationIp(%x, #%d).TraiterOrdreReseau (Ordre : %s(%x)) !",
                                     {Id(), trame.InfosEchange.IdentConnexion, StrOrdreReseau(trame.OrdreID),
                                      trame.OrdreID});
                          },
                          AFin);
}

Chaine TCustomCodage::GetRandomString(uint32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                      bool AMelangerMinEtMaj) {
  Chaine alphabet = u"ABCDEFHJKMNPQRSTUVWXYZ";
  if (AAvecChiffres) alphabet += u"2345789";
  if (AMelangerMinEtMaj) alphabet += u"abcdefhjkmnpqrstuvwxyz";
  const bool sansRepetition = ASansRepetition && ANombreCaracteres < alphabet.size();
  Chaine r;
  while (r.size() < ANombreCaracteres) {
    const char16_t c = alphabet[plat::RandomBelow(static_cast<uint32_t>(alphabet.size()))];
    if (sansRepetition && r.find(c) != Chaine::npos) continue;
    r += c;
  }
  return r;
}

void TCommunicationIp::EnvoyerRequete(const TypeInfosEchange& aInfosEchange, uint32_t aRequeteID,
                                      uint32_t aParametreSimple, const void* aBuffer, size_t aTailleBuffer) {
  Tracer(u"TCommunicationIp(%x, id cnx #).EnvoyerRequete (Requete : %x)", {Id(), aRequeteID});
  TypeEnteteRequete e;
  e.NumeroRequete = aRequeteID;
  e.InfosEchange = aInfosEchange;
  e.ParametreSimple = aParametreSimple;
  const std::vector<uint8_t> p = EcrireEnveloppe(e, aBuffer, aTailleBuffer);
  EnvoyerOrdre(aInfosEchange, CM_ENVOYER_REQUETE, p.data(), p.size());
}

void TCommunicationIp::EnvoyerOrdreReseau(const TypeInfosEchange& aInfosEchange, const Chaine& ANomOrdre,
                                          int32_t AAutorisations, const void* aBuffer, size_t aTailleBuffer) {
  Tracer(u"TCommunicationIp(%x, #%d).EnvoyerOrdreReseau (OrdreReseau : %s)",
         {Id(), aInfosEchange.IdentConnexion, ANomOrdre});
  TypeEnteteOrdreReseau e;
  e.InfosEchange = aInfosEchange;
  e.NomOrdre = ANomOrdre;
  e.AutorisationsSpeciales = AAutorisations;
  const std::vector<uint8_t> p = EcrireEnveloppe(e, aBuffer, aTailleBuffer);
  EnvoyerOrdre(aInfosEchange, CM_ENVOYER_OrdreReseau, p.data(), p.size());
}
