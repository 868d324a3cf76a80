/*
 * Runs the client end of a client-server connection: it owns a UDP and a TCP link and turns their
 * events into calls on its own methods and on the owner's handlers. Streams move by pull: the
 * sender announces a compressed size, the receiver asks for block after block and acknowledges the
 * end, with FReception and FEmission holding the progress of each direction. Synchronous requests
 * and orders share one waiting state, entered before sending and ended by the answer, the loss of
 * the link or the time limit, so a second one is turned away meanwhile. Received orders are
 * deserialised, run locally and answered, a failure going back as an exception order.
 */
#include "net/client/MvClientServeur.h"

#include <algorithm>

#include <zlib.h>

#include "foundation/object/Possede.h"
#include "foundation/serial/FormatSerialisation.h"
#include "net/orders/ClassesRecevables.h"
#include "app/runtime/OptionsWrappers.h"
#include "data/verification/Verification.h"
#include "net/client/LiensBaseUtilisateurs.h"
#include "net/orders/OrdreReseau.h"
#include "net/transport/NumerosOrdres.h"
#include "net/transport/TracesReseau.h"
#include "net/transport/Trame.h"
#include "platform/system/ReadBuffer.h"
#include "platform/time/DateTime.h"
#include "ui/I_GestionSkin.h"

namespace {

// A peer's formatter over a stream of its own, with the context of the
// interlocutor.
TBinaryFormatter* FormatterPour(TInterlocuteur* AInterlocuteur, TMemoryStream* AFlux) {
  // With no interlocutor the formatter keeps the context it was created with. Callers here create
  // the stream, hand it over and never free it themselves, and they read its bytes while the
  // formatter is still alive.
  TBinaryFormatter* f = CreerFormatterPair(AFlux, true);
  if (AInterlocuteur) f->SetContexte(AInterlocuteur->ContexteSerialisation());
  return f;
}
TBinaryFormatter* FormatterPour(TOrdreReseau* AOrdre, TMemoryStream* AFlux) {
  return FormatterPour(AOrdre->Interlocuteur(), AFlux);
}
// A memory stream holding the bytes, at its start.
TMemoryStream* FluxDe(const uint8_t* AOctets, size_t ATaille) {
  // Writing leaves the position after the last byte, so without the rewind a formatter would start
  // reading at the end and find nothing.
  auto* flux = Creer<TMemoryStream>();
  flux->Write(AOctets, static_cast<int64_t>(ATaille));
  flux->SetPosition(0);
  return flux;
}

void TracerFlux(std::u16string_view AFormat, std::initializer_list<plat::FormatArg> AArgs) {
  TTraceSimple::FormatterEtTracer(NomTraceTempsTransfertFlux, AFormat, AArgs, 1);
}

// A whole zlib stream of the bytes, at the default level; false when zlib
// fails.
bool Compresser(const std::string& AClair, std::vector<uint8_t>& ASortie) {
  // compressBound gives the worst case, so compress2 cannot fail for lack of room. The variable
  // goes in as the capacity and comes out as the bytes really written, hence the second resize.
  // Even an empty input gives a few bytes, the zlib header and checksum.
  uLongf taille = compressBound(static_cast<uLong>(AClair.size()));
  ASortie.resize(taille);
  if (compress2(ASortie.data(), &taille, reinterpret_cast<const Bytef*>(AClair.data()),
                static_cast<uLong>(AClair.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    return false;
  ASortie.resize(taille);
  return true;
}

// The set is built on the first call, so it exists however early another unit's start-up code
// installs its links.
TLiensBaseUtilisateurs& Liens() {
  static TLiensBaseUtilisateurs liens;
  return liens;
}

}  // namespace

// Replaces the whole set at once. A client subscribes in its constructor only, so the links have
// to be installed before the clients that need them are created.
void DefinirLiensBaseUtilisateurs(TLiensBaseUtilisateurs ALiens) { Liens() = std::move(ALiens); }
const TLiensBaseUtilisateurs& LiensBaseUtilisateurs() { return Liens(); }

// Gives the class only when the name has metadata, the class descends from TOrdreReseau and the
// list of receivable classes admits it. A failure of any of the three gives null, so a caller
// cannot tell an unknown name from a refused class.
TClass ClasseOrdreConnue(const Chaine& ANom) {
  const TRef<IMetaInfoClasse> m = Supports<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(ANom));
  const TClass classe = m ? m->GetClasse() : nullptr;
  return classe && classe->InheritsFrom(&TOrdreReseau::Classe) && ClassesRecevables()->Admet(classe) ? classe
                                                                                                    : nullptr;
}

Chaine NomGenreStream(uint8_t AGenre) {
  // An unknown kind gets a placeholder instead of an error: TraiterStreamPret traces a kind read
  // from a received message, which may be any byte.
  switch (AGenre) {
    case StreamBase:
      return u"Base";
    case StreamInfosUtilisateur:
      return u"InfosUtilisateurs";
    default:
      return u"????";
  }
}

// The server ports are copied from the default-port fields, not from the parameters, which have
// been moved from by then. This needs the default ports to be declared before the server ports in
// the class, since members are initialised in declaration order.
TMvClientServeur::TMvClientServeur(Chaine APortUdpParDefaut, Chaine APortTcpParDefaut)
    : TObjetInterfacable(false),
      FPortUdpParDefaut(std::move(APortUdpParDefaut)),
      FPortTcpParDefaut(std::move(APortTcpParDefaut)),
      FPortUdpServeur(FPortUdpParDefaut),
      FPortTcpServeur(FPortTcpParDefaut) {
  InitialiserTracesReseau();
  if (Liens().Abonner) Liens().Abonner(*this);
}

TMvClientServeur::~TMvClientServeur() {
  // Unsubscribing comes first, so that no user change is announced to a component whose links are
  // already gone.
  if (Liens().Desabonner) Liens().Desabonner(*this);
  // The links' events point at this component and its owner's: the links
  // go first, and a link being destroyed goes down without asking or
  // telling anyone.
  FSocketUdp.reset();
  FSocketTcp.reset();
  // A stream still being sent had the verification service stopped by EnvoyerStream. No
  // acknowledgement will come now to restart it, so it is restarted here, provided it was running
  // before.
  if (FNbEnvoisEnCours > 0 && FReactiverVerificateur) TSingletonVerifiables::Instance().Service()->SetServiceActif(true);
}

// The value is kept with or without a link; a link already in place takes it at once.
void TMvClientServeur::SetPortUdpServeur(const Chaine& AValeur) {
  FPortUdpServeur = AValeur;
  if (FSocketUdp) FSocketUdp->PortDistant = AValeur;
}

void TMvClientServeur::SetPortTcpServeur(const Chaine& AValeur) {
  FPortTcpServeur = AValeur;
  if (FSocketTcp) FSocketTcp->PortDistant = AValeur;
}

// Works on the links alone: FPortUdpServeur and FPortTcpServeur keep their values, and the setters
// have to be called again to put a real remote port back on a link.
void TMvClientServeur::InitialiserParametres() {
  for (TCommunicationIp* lien : {static_cast<TCommunicationIp*>(FSocketUdp.get()),
                                 static_cast<TCommunicationIp*>(FSocketTcp.get())})
    if (lien) lien->PortLocal = lien->PortDistant = u"0";
}

// The setting is not kept in the component, so it has to be made after SetSocketTcp and made again
// for each new link.
void TMvClientServeur::SetKeepSocketTcpAlive(bool AValeur) {
  if (FSocketTcp) FSocketTcp->KeepAlive = AValeur;
}

// The value is stored as well as passed on, so that LierActivation can give it to a link installed
// later.
void TMvClientServeur::SetGenreApplication(TypeGenreProcess AValeur) {
  FGenreApplication = AValeur;
  if (FSocketUdp) FSocketUdp->GenreApplication = AValeur;
  if (FSocketTcp) FSocketTcp->GenreApplication = AValeur;
}

void TMvClientServeur::SetNomApplication(const std::string& AValeur) {
  // Cut to ten bytes, so "ApplicationX" becomes "Applicatio"; a shorter name is kept whole. The
  // links get the cut name, never the full one.
  FNomApplication = AValeur.substr(0, 10);
  if (FSocketUdp) FSocketUdp->NomApplication = FNomApplication;
  if (FSocketTcp) FSocketTcp->NomApplication = FNomApplication;
}

// The change hook runs at each call, even when the value is the same as before.
void TMvClientServeur::SetIdentProfilServeur(uint32_t AValeur) {
  FIdentProfilServeur = AValeur;
  SurChangementIdentProfilServeur();
}

// Gives 0 when no lookup has been installed among the links, so a caller has to take 0 as no known
// number.
uint32_t TMvClientServeur::NumeroProfilServeur() const {
  return Liens().NumeroProfilServeur ? Liens().NumeroProfilServeur(FIdentProfilServeur) : 0;
}

// --- Links -------------------------------------------------------------------

void TMvClientServeur::SetSocketTcp(std::unique_ptr<TCommunicationTcpClient> ALien) {
  // The old link is silenced before it is deactivated. Otherwise its going down would run
  // DesactivationTcp and SurDeconnexionTcp and tell the owner of a lost server, when the link is
  // only being replaced. A null argument just removes the link.
  if (FSocketTcp) {
    FSocketTcp->SurDesactivation = nullptr;
    FSocketTcp->SurDeconnexion = nullptr;
    FSocketTcp->Desactiver(MDA_Aucun, false);
  }
  FSocketTcp = std::move(ALien);
  if (FSocketTcp) LierSocketTcp();
}

// The three events are captured by reference, so a caller must pass fields of this component,
// never temporaries: the link keeps the references long after this call returns. A request event
// that is not set counts as consent.
void TMvClientServeur::LierActivation(TCommunicationIp& ALien, const TSurActiviteLien& ARequeteActivation,
                                      const TSurActiviteLien& ARequeteDesactivation,
                                      const std::function<void(TMvClientServeur&)>& AActivation) {
  ALien.GenreApplication = FGenreApplication;
  // An empty name is not passed on, which leaves the link the name it already has.
  if (!FNomApplication.empty()) ALien.NomApplication = FNomApplication;
  // The component's events are read when they fire (they may be set later).
  ALien.SurRequeteActivation = [&ARequeteActivation](TCommunicationIp& c) {
    return !ARequeteActivation || ARequeteActivation(c);
  };
  ALien.SurRequeteDesactivation = [&ARequeteDesactivation](TCommunicationIp& c) {
    return !ARequeteDesactivation || ARequeteDesactivation(c);
  };
  ALien.SurActivation = [this, &AActivation](TCommunicationIp&) {
    if (AActivation) AActivation(*this);
  };
}

void TMvClientServeur::LierSocketTcp() {
  // The handlers below capture this component, so the link must not outlive it; the destructor
  // destroys the links before the other fields go.
  TCommunicationTcpClient& l = *FSocketTcp;
  LierActivation(l, SurRequeteActivationTcp, SurRequeteDesactivationTcp, SurActivationTcp);
  // These go through methods, not straight to the owner's events, because the component has waits,
  // transfers and pending lists to close before the owner is told.
  l.SurDesactivation = [this](TCommunicationIp&) { DesactivationTcp(); };
  l.SurConnexion = [this](TCommunicationTcpClient&, int32_t, int32_t) { SurConnexionTcp(); };
  l.SurDeconnexion = [this](TCommunicationTcpClient&, int32_t, int32_t) { SurDeconnexionTcp(); };
  l.SurCommunicationPrete = [this](TCommunicationTcpClient&, int32_t ALocal, int32_t AIdent) {
    SurCommunicationPreteTcp(ALocal, AIdent);
  };
  l.OnDeconnexionApplicatif = [this](TCommunicationIp&, int32_t AIdent, TypeModeDeconnexionApplicatif ACause,
                                     double AParametre) { SurDeconnexionApplicatif(AIdent, ACause, AParametre); };
  l.OnChangementModeExclusif = [this](TCommunicationTcp&, bool AMode, TypeGenreProcess AGenre, int32_t AIdent,
                                      bool AValider, TypeActionExclusive AAction, int32_t ADemandeur) {
    if (SurChangementModeExclusif) SurChangementModeExclusif(*this, AMode, AGenre, AIdent, AValider, AAction, ADemandeur);
  };
  l.OnChangementVerrouModeExclusif = [this](TCommunicationTcp&, bool AVerrou, TypeGenreProcess AGenre, int32_t AIdent) {
    if (SurChangementVerrouModeExclusif) SurChangementVerrouModeExclusif(*this, AVerrou, AGenre, AIdent);
  };
  // Requests the server makes of this client enter here and may be refused by TraiterRequete. The
  // answers to this client's own requests come through the next event.
  l.ExecuterRequete = [this](TCommunicationTcp&, int32_t AIdent, uint32_t ARequete, uint32_t AValeur,
                             const uint8_t* ABuffer, uint32_t ATaille) {
    TraiterRequete(AIdent, ARequete, AValeur, ABuffer, ATaille);
  };
  l.OnReceptionReponseRequete = [this](int32_t AIdent, const uint8_t* ABuffer, uint32_t ATaille) {
    TraiterReceptionReponseRequete(AIdent, ABuffer, ATaille);
  };
  // Orders from the server start here and go through RecevoirOrdreReseau, while answers to orders
  // sent from here go to the event below, which ends the synchronous wait.
  l.ExecuterOrdreReseau = [this](TCommunicationTcp&, const plat::SocketAddress& AAdresse, const TypeInfosEchange& AInfos,
                                 const Chaine& ANom, int32_t AAutorisations, const uint8_t* ABuffer, uint32_t ATaille) {
    ExecuterOrdreReseauRecu(AAdresse, AInfos, ANom, AAutorisations, ABuffer, ATaille);
  };
  l.OnReceptionReponseOrdre = [this](const TypeInfosEchange& AInfos, const Chaine& ANom, const uint8_t* ABuffer,
                                     uint32_t ATaille) { RecevoirReponseOrdreReseau(AInfos, ANom, ABuffer, ATaille); };
  // The numbered orders are registered on the link itself, so each new link needs them again.
  DefinirOrdresStream();
  DefinirOrdreMessage();
}

// The handler lives only in the present link: without a link the call does nothing, and a link
// installed later starts without it. Call it after SetSocketTcp. An empty event removes the
// previous one.
void TMvClientServeur::SetSurErreurSocketTcp(std::function<void(TMvClientServeur&, int, TErrorEvent)> AEvenement) {
  if (!FSocketTcp) return;
  FSocketTcp->SurErreurSocket = nullptr;
  if (AEvenement)
    FSocketTcp->SurErreurSocket = [this, e = std::move(AEvenement)](TCommunicationTcp&, int ACode, TErrorEvent AEv) {
      e(*this, ACode, AEv);
    };
}

// Bound to the present link in the same way as the socket error event, so it too must be set again
// after the link is replaced.
void TMvClientServeur::SetSurChangementTraitementLongEnCours(
    std::function<void(TMvClientServeur&, bool, TypeGenreProcess, int32_t)> AEvenement) {
  if (!FSocketTcp) return;
  FSocketTcp->OnChangementTraitementLongEnCours = nullptr;
  if (AEvenement)
    FSocketTcp->OnChangementTraitementLongEnCours = [this, e = std::move(AEvenement)](
                                                         TCommunicationTcp&, bool AEnCours, TypeGenreProcess AGenre,
                                                         int32_t AIdent) { e(*this, AEnCours, AGenre, AIdent); };
}

void TMvClientServeur::SetSocketUdp(std::unique_ptr<TCommunicationIp> ALien) {
  // As for TCP, the old link is silenced first so that replacing it is not reported to the owner
  // as a deactivation.
  if (FSocketUdp) {
    FSocketUdp->SurDesactivation = nullptr;
    FSocketUdp->Desactiver(MDA_Aucun, false);
  }
  FSocketUdp = std::move(ALien);
  if (FSocketUdp) LierSocketUdp();
}

void TMvClientServeur::LierSocketUdp() {
  TCommunicationIp& l = *FSocketUdp;
  LierActivation(l, SurRequeteActivationUdp, SurRequeteDesactivationUdp, SurActivationUdp);
  // The UDP link has no wait or transfer attached to it, so its going down is only passed on.
  l.SurDesactivation = [this](TCommunicationIp&) {
    if (SurDesactivationUdp) SurDesactivationUdp(*this);
  };
}

// Bit 1 asks for UDP and bit 2 for TCP, with UDP first. With 3, a TCP link that fails takes the
// UDP link down again, so the pair is up together or the result is false. A link that is asked for
// but not installed is passed over and does not count as a failure.
bool TMvClientServeur::Activer(uint8_t AProtos) {
  try {
    bool ok = true;
    if ((AProtos & 1) && FSocketUdp) ok = FSocketUdp->Activer();
    if (ok && (AProtos & 2) && FSocketTcp) {
      ok = FSocketTcp->Activer();
      if (!ok && FSocketUdp) FSocketUdp->Desactiver(MDA_Aucun, false);
    }
    return ok;
  } catch (...) {
    // A half-activated link is taken down; the error goes on.
    Desactiver(MDA_Aucun, 0, false);
    throw;
  }
}

void TMvClientServeur::Desactiver(TypeModeDeconnexionApplicatif AMotif, uint8_t AProtos, bool AForcer) {
  // Zero stands for both links, as 3 does.
  if (AProtos == 0) AProtos = 3;
  if ((AProtos & 1) && FSocketUdp) FSocketUdp->Desactiver(AMotif, AForcer);
  // When both are asked, a UDP link still active after its turn, for instance because its
  // deactivation was refused, keeps the TCP link up too. Asked alone, TCP goes down whatever the
  // state of UDP.
  if ((AProtos & 2) && FSocketTcp && (!(AProtos & 1) || !ActifUdp())) FSocketTcp->Desactiver(AMotif, AForcer);
}

void TMvClientServeur::EnvoyerDeconnexion(const TypeInfosEchange& AInfos, TypeModeDeconnexionApplicatif AMode) {
  if (FSocketTcp) FSocketTcp->SignalerArretImminent(AInfos, AMode, 0);
}

void TMvClientServeur::DesactivationTcp() {
  // Releases a synchronous call blocked in Attendre. FAvecReponse is left as it is, so a call that
  // had no answer yet reports a failure instead of waiting out its time limit.
  FFinDeRequete = true;
  FDemandesStreamDifferees.clear();
  FOrdresEnAttente.clear();
  if (SurDesactivationTcp) SurDesactivationTcp(*this);
}

void TMvClientServeur::SurConnexionTcp() {
  if (SurConnexionServeur) SurConnexionServeur(*this);
}

void TMvClientServeur::SurDeconnexionTcp() {
  // Frees the waiting call first, then closes both transfers. A block that arrives late finds no
  // reception open and is ignored, and FermerEmission restarts the verification service if the
  // sending had stopped it.
  FFinDeRequete = true;
  FermerReception();
  FermerEmission();
  // Nothing asked meanwhile goes to a server that is gone.
  FDemandesStreamDifferees.clear();
  // The postponed requests had to be emptied before this call, because DeverrouillerMaJBase sends
  // again whatever the list still holds.
  if (FSocketTcp) DeverrouillerMaJBase(false);
  FOrdresEnAttente.clear();
  if (SurDeconnexionServeur) SurDeconnexionServeur(*this);
}

void TMvClientServeur::SurDeconnexionApplicatif(int32_t AIdent, TypeModeDeconnexionApplicatif ACause,
                                                double AParametre) {
  if (DeconnexionApplicatif) DeconnexionApplicatif(*this, AIdent, ACause, AParametre);
}

void TMvClientServeur::SurCommunicationPreteTcp(int32_t, int32_t AIdent) {
  if (SurCommunicationPrete) SurCommunicationPrete(*this, AIdent);
}

// --- User database -----------------------------------------------------------

namespace {
// The result says whether the component was active, not whether someone listened: with no event
// set the change still counts as taken. An inactive component gives false and its owner hears
// nothing.
bool PasserChangement(bool AActif, const TSurChangementBaseUtilisateurs& AEvenement, uint8_t AGenre, uint32_t AIdent) {
  if (!AActif) return false;
  if (AEvenement) AEvenement(AGenre, AIdent);
  return true;
}
}  // namespace

bool TMvClientServeur::TraiterChangementUtilisateurs(uint8_t AGenreModif, uint32_t AIdent) {
  return PasserChangement(Actif(), SurChangementUtilisateurs, AGenreModif, AIdent);
}
bool TMvClientServeur::TraiterChangementGroupesUtilisateurs(uint8_t AGenreModif, uint32_t AIdent) {
  return PasserChangement(Actif(), SurChangementGroupesUtilisateurs, AGenreModif, AIdent);
}
bool TMvClientServeur::TraiterChangementProfilsServeurs(uint8_t AGenreModif, uint32_t AIdent) {
  return PasserChangement(Actif(), SurChangementProfilsServeurs, AGenreModif, AIdent);
}
bool TMvClientServeur::TraiterChangementAffectationsUtilisateurs(uint8_t AGenreModif, uint32_t AIdent) {
  return PasserChangement(Actif(), SurChangementAffectationsUtilisateurs, AGenreModif, AIdent);
}

// --- Messages ----------------------------------------------------------------

void TMvClientServeur::DefinirOrdreMessage() {
  // The same size serves as minimum and maximum, so the message order is declared with one exact
  // length.
  const auto taille = static_cast<uint32_t>(TailleDe<TypeMessageStr>());
  FSocketTcp->DefinirOrdreReseau(
      CM_ENVOYER_MESSAGE, u"CM_ENVOYER_MESSAGE", taille, taille,
      [this](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* AParametre, uint32_t ATaille) {
        TypeMessageStr m;
        // A record that cannot be read is dropped without reaching the owner.
        if (LireEnregistrement(AParametre, ATaille, m)) TraiterEnvoiMessage(m);
        return true;
      });
}

void TMvClientServeur::TraiterEnvoiMessage(TypeMessageStr& AMessage) {
  // The owner's handler sees the message first and keeps it from being shown by returning true.
  // With no handler, or one that returns false, it is displayed.
  if (OnReceptionMessage && OnReceptionMessage(AMessage)) return;
  AfficherMessageSkinne(true, AMessage.Msg.EnChaine(), u"Message du serveur");
}

void TMvClientServeur::EnvoyerMessage(const TypeInfosEchange& AInfos, const TypeMessageStr& AMessage) {
  if (!FSocketTcp) return;
  // The bytes follow the same record layout that the handler set in DefinirOrdreMessage reads
  // back, so a field added to the record changes both sides and the declared size.
  const std::vector<uint8_t> octets = EcrireEnregistrement(AMessage);
  FSocketTcp->EnvoyerOrdre(AInfos, CM_ENVOYER_MESSAGE, octets.data(), octets.size());
}

void TMvClientServeur::EnvoyerMessage(const TypeInfosEchange& AInfos, TypeGenreMessage AGenre, const Chaine& AMsg,
                                      uint32_t APrmCard) {
  TypeMessageStr m;
  m.Genre = AGenre;
  m.Destinataire = AInfos.IdentConnexion;
  m.Heure = plat::Now().Value;
  // A text of 300 characters is cut to its first 255 and the rest is lost without notice; shorter
  // texts are kept whole.
  m.Msg.AffecterChaine(AMsg.substr(0, 255));
  m.PrmCard1 = APrmCard;
  EnvoyerMessage(AInfos, m);
}

// --- Streams received ----------------------------------------------------------

void TMvClientServeur::DefinirOrdresStream() {
  using TTraitement = bool (TMvClientServeur::*)(const TypeInfosEchange&, const uint8_t*, uint32_t);
  // Turns a method into a handler for the link, dropping the address and the third argument, which
  // the stream methods do not use.
  const auto lier = [this](TTraitement ATraitement) -> TypeTraitementOrdre {
    return [this, ATraitement](const plat::SocketAddress&, const TypeInfosEchange& AInfos, uint32_t,
                               const uint8_t* AParametre, uint32_t ATaille) {
      return (this->*ATraitement)(AInfos, AParametre, ATaille);
    };
  };
  struct TOrdreStream {
    uint32_t Id;
    const char16_t* Nom;
    uint32_t Min, Max;
    TTraitement Traitement;
  };
  const auto fixe = [](size_t n) { return static_cast<uint32_t>(n); };
  // The size limits are part of the contract with the methods: TraiterDemandeStream and
  // TraiterAccuseStream read the first byte without checking the length, relying on the minimum of
  // 1 given here.
  const TOrdreStream ordres[] = {
      {CM_STREAM_PRET, u"CM_STREAM_PRET", fixe(TailleDe<TypeInfosStream>()), fixe(TailleDe<TypeInfosStream>()),
       &TMvClientServeur::TraiterStreamPret},
      // A block carries at least one byte: header, block, reserved byte.
      {CM_ENVOYER_STREAM, u"CM_ENVOYER_STREAM", fixe(TailleDe<TypeEnteteEnvoiStream>()) + 2, TailleMaxTrame,
       &TMvClientServeur::TraiterEnvoiStream},
      {CM_DEMANDER_STREAM, u"CM_DEMANDER_STREAM", 1, 1, &TMvClientServeur::TraiterDemandeStream},
      {CM_DEMANDER_STREAM_SUIVANT, u"CM_DEMANDER_STREAM_SUIVANT", fixe(TailleDe<TypeDemandeStreamSuivant>()),
       fixe(TailleDe<TypeDemandeStreamSuivant>()), &TMvClientServeur::TraiterDemandeStreamSuivant},
      {CM_STREAM_BIEN_RECU, u"CM_STREAM_BIEN_RECU", 1, 1, &TMvClientServeur::TraiterAccuseStream},
  };
  for (const TOrdreStream& o : ordres) FSocketTcp->DefinirOrdreReseau(o.Id, o.Nom, o.Min, o.Max, lier(o.Traitement));
  // The refusal is registered apart because it has no method of its own: it goes straight to the
  // owner's event, with a null stream since nothing was transferred.
  FSocketTcp->DefinirOrdreReseau(
      CM_STREAM_REFUSE, u"CM_STREAM_REFUSE", fixe(TailleDe<TypeStreamRefuse>()), fixe(TailleDe<TypeStreamRefuse>()),
      [this](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* AParametre, uint32_t ATaille) {
        TypeStreamRefuse r;
        if (LireEnregistrement(AParametre, ATaille, r) && SurStreamRefuse)
          SurStreamRefuse(*this, nullptr, r.StreamDemande, 0, 0);
        return true;
      });
}

void TMvClientServeur::DemanderStream(const TypeInfosEchange& AInfos, uint8_t AGenreStream) {
  if (!FSocketTcp) return;
  // The base locks the updates before it is asked, so one that arrives during the transfer is
  // already held. The base itself is never postponed; another kind asked while the lock is on
  // waits until DeverrouillerMaJBase.
  if (AGenreStream == StreamBase) {
    FSocketTcp->VerrouillerMaJBase();
  } else if (FSocketTcp->EnMaJBase()) {
    // Sent once the held updates are played.
    FDemandesStreamDifferees.emplace_back(AInfos, AGenreStream);
    return;
  }
  FSocketTcp->EnvoyerOrdre(AInfos, CM_DEMANDER_STREAM, &AGenreStream, 1);
}

void TMvClientServeur::DeverrouillerMaJBase(bool AJouerCommandes) {
  if (!FSocketTcp) return;
  FSocketTcp->DeverrouillerMaJBase(AJouerCommandes);
  std::vector<std::pair<TypeInfosEchange, uint8_t>> differees;
  // The list is moved out before the loop because DemanderStream adds to the same list when the
  // link is still in its update state. Looping over the field itself would then walk a vector that
  // is growing.
  differees.swap(FDemandesStreamDifferees);
  for (const auto& [infos, genre] : differees) DemanderStream(infos, genre);
}

bool TMvClientServeur::TraiterStreamPret(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                         uint32_t ATaille) {
  TypeInfosStream infos;
  // An unreadable announcement leaves a reception already in progress untouched, as does a size
  // out of range.
  if (!LireEnregistrement(AParametre, ATaille, infos)) return true;
  TracerFlux(u"TMvClientServeur.TraiterStreamPret ()", {});
  // A size the server chose: nothing is set aside before the bytes come.
  if (infos.TailleStream < 0 || static_cast<uint32_t>(infos.TailleStream) > TailleMaxFlux) return true;
  // The size traced is the block's, in kilobytes.
  TracerFlux(u"Début transfert flux %s (taille = %d Ko)",
             {NomGenreStream(infos.StreamDemande), static_cast<int64_t>(OptionsLibrairies.TaillePaquetsFlux)});
  // The announced size counts compressed bytes, while the decompressor gets its own limit, so
  // neither form of the stream may pass TailleMaxFlux. Assigning here drops a reception that was
  // still open, with what it had inflated.
  FReception = {true, infos.StreamDemande, static_cast<uint32_t>(infos.TailleStream), 0,
                std::make_unique<TDecompresseurBorne>(TailleMaxFlux)};
  if (SurProgressionStream) SurProgressionStream(*this, FReception.Genre, FReception.Taille, 0);
  // An empty stream brings no block that could end it, so it is closed and acknowledged at once.
  if (FReception.Taille == 0)
    TerminerReception(AInfos);
  else
    DemanderBlocSuivant(AInfos);
  return true;
}

void TMvClientServeur::DemanderBlocSuivant(const TypeInfosEchange& AInfos) {
  TypeDemandeStreamSuivant d;
  d.StreamDemande = FReception.Genre;
  // The position is what has really arrived, not what was asked, so a sender that cuts a block
  // short leaves no gap: the next request starts right after the last byte received.
  d.PositionStream = FReception.Recus;
  // The option is in kilobytes, with at least one: 32 asks for 32768 bytes and 0 still asks for
  // 1024, since a request for no bytes would never move the stream on.
  d.Longueur = std::max<uint32_t>(OptionsLibrairies.TaillePaquetsFlux, 1) * 1024;
  const std::vector<uint8_t> octets = EcrireEnregistrement(d);
  FSocketTcp->EnvoyerOrdre(AInfos, CM_DEMANDER_STREAM_SUIVANT, octets.data(), octets.size());
}

bool TMvClientServeur::TraiterEnvoiStream(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                          uint32_t ATaille) {
  TypeEnteteEnvoiStream e;
  const size_t entete = TailleDe<TypeEnteteEnvoiStream>();
  // A block with no reception open, such as one arriving after a disconnection, is ignored. The
  // length test also keeps the subtraction of the header and the reserved byte below from wrapping
  // round.
  if (!FReception.EnCours || ATaille < entete + 1 || !LireEnregistrement(AParametre, ATaille, e)) return true;
  TracerFlux(u"TMvClientServeur.TraiterEnvoiStream ()", {});
  // A block longer than its frame or than what is left of the stream ends
  // the transfer: what came is unusable.
  if (e.StreamDemande != FReception.Genre || e.Longueur > ATaille - entete - 1 ||
      e.Longueur > FReception.Taille - FReception.Recus) {
    // No acknowledgement or refusal is sent in this case; the transfer just stops, and later
    // blocks are ignored because no reception is open.
    FermerReception();
    return true;
  }
  // The length was checked against what is left, so the count never passes the size. For 100000
  // bytes in blocks of 32768, three blocks bring it to 98304 and the last one can add at most
  // 1696.
  FReception.Recus += e.Longueur;
  const uint32_t recus = FReception.Recus;
  if (SurProgressionStream) SurProgressionStream(*this, FReception.Genre, FReception.Taille, recus);
  // The next block is asked first: the server sends it while this one is
  // inflated.
  const bool dernier = recus >= FReception.Taille;
  // The request takes its position from FReception.Recus, so it has to come after the count is
  // updated.
  if (!dernier) DemanderBlocSuivant(AInfos);
  // The last block must be inflated before TerminerReception, which decides from the decompressor
  // whether the stream is whole.
  if (FReception.Clair) FReception.Clair->Ajouter(AParametre + entete, e.Longueur);
  if (dernier) TerminerReception(AInfos);
  return true;
}

void TMvClientServeur::TerminerReception(const TypeInfosEchange& AInfos) {
  TracerFlux(u"Fin transfert", {});
  // Copied because FermerReception clears the state it comes from, and the kind is still needed
  // for the reading and the unlocking.
  const uint8_t genre = FReception.Genre;
  // The acknowledgement tells that all the bytes came, not that they could be used: it goes out
  // before the stream is found complete or not.
  FSocketTcp->EnvoyerOrdre(AInfos, CM_STREAM_BIEN_RECU, &genre, 1);
  // The stream was inflated, and so checked, as its blocks came: it is read
  // only whole and sound, its pages given back as the reading goes past them.
  const std::unique_ptr<TDecompresseurBorne> clair = std::move(FReception.Clair);
  // The reception is closed before the owner reads the stream, so a handler that asks for another
  // stream starts from a clean state. The inflated bytes stay alive in the local pointer.
  FermerReception();
  // A truncated or damaged stream is left out without an event; the owner sees only that
  // SurLireStream was not called.
  if (clair && clair->Complet()) {
    plat::ReadBuffer& flux = clair->Sortie();
    // The inflated bytes are read where they lie.
    TMemoryStream lu(flux.Data(), static_cast<int64_t>(flux.Size()));
    // Stays in force until the end of the block, and so during the whole of the owner's reading.
    const plat::ReadBuffer::TReading lecture(flux);
    TraiterLectureStream(lu, genre);
  }
  // The updates held while the users' information came are played now.
  if (genre == StreamInfosUtilisateur) DeverrouillerMaJBase(true);
}

// Resetting the state also destroys the decompressor if it has not been moved out, along with the
// bytes it holds.
void TMvClientServeur::FermerReception() { FReception = {}; }

bool TMvClientServeur::TraiterLectureStream(TStream& AFlux, uint8_t AGenre) {
  // Gives false when nobody reads the stream.
  return SurLireStream && SurLireStream(*this, &AFlux, AGenre, 0, 0);
}

// --- Streams sent ----------------------------------------------------------------

bool TMvClientServeur::TraiterDemandeStream(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                            uint32_t) {
  const uint8_t genre = AParametre[0];
  // A refusal is answered with the kind that was asked, so that the other end can tell which of
  // its requests will bring nothing.
  if (!StreamAutorise(AInfos, genre)) {
    const std::vector<uint8_t> r = EcrireEnregistrement(TypeStreamRefuse{.StreamDemande = genre});
    FSocketTcp->EnvoyerOrdre(AInfos, CM_STREAM_REFUSE, r.data(), r.size());
    return true;
  }
  EnvoyerStream(AInfos, genre);
  return true;
}

void TMvClientServeur::EnvoyerStream(const TypeInfosEchange& AInfos, uint8_t AGenreStream) {
  if (!FSocketTcp) return;
  TMemoryStream clair;
  // The owner fills the stream; without a handler there is nothing to send. The bytes are
  // compressed whole before the announcement because the announced size is the compressed one,
  // against which the receiver counts its blocks.
  const bool pret = SurPreparerStream && SurPreparerStream(*this, &clair, AGenreStream, 0, 0);
  std::vector<uint8_t> compresse;
  // A stream that cannot be announced whole (or deflated) is not sent.
  if (!pret || clair.Octets().size() > TailleMaxFlux || !Compresser(clair.Octets(), compresse) ||
      compresse.size() > TailleMaxFlux)
    return;
  // Only one stream is sent at a time: a new one replaces the one not yet
  // acknowledged.
  if (FEmission.EnCours) FermerEmission();
  // The compressed bytes are kept here until the acknowledgement. Only the announcement leaves
  // now; the blocks go out as TraiterDemandeStreamSuivant is asked for them.
  FEmission = {true, AGenreStream, std::move(compresse)};
  const std::vector<uint8_t> p =
      EcrireEnregistrement(TypeInfosStream{.StreamDemande = AGenreStream, .TailleStream = static_cast<int32_t>(FEmission.Octets.size())});
  FSocketTcp->EnvoyerOrdre(AInfos, CM_STREAM_PRET, p.data(), p.size());
  // The count rises from 0 to 1 here and falls in FermerEmission, which has already run if another
  // stream was open, so a replacement stops the service again for the new stream.
  if (FNbEnvoisEnCours++ == 0) {
    // No verification of the base while it is being sent.
    TServiceVerifiables* verifications = TSingletonVerifiables::Instance().Service();
    // Remembers whether the service was running, so that one already stopped for another reason is
    // not started when the sending ends.
    FReactiverVerificateur = verifications->GetServiceActif();
    if (FReactiverVerificateur) verifications->SetServiceActif(false);
  }
}

bool TMvClientServeur::TraiterDemandeStreamSuivant(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                                   uint32_t ATaille) {
  TypeDemandeStreamSuivant d;
  // A request for a stream that is closed, or of a kind since replaced, gets no block.
  if (!FEmission.EnCours || !LireEnregistrement(AParametre, ATaille, d) || d.StreamDemande != FEmission.Genre)
    return true;
  // The block asked, cut to what the stream holds and to one frame.
  const size_t taille = FEmission.Octets.size();
  // The position comes from the other end, so it is held within the stream. For 100000 bytes,
  // position 98304 and length 32768 give 1696 bytes, while position 200000 is brought back to
  // 100000 and gives none. The limit below the frame size leaves room for the block's header and
  // closing byte.
  const size_t position = std::min<size_t>(d.PositionStream, taille);
  const size_t longueur = std::min<size_t>({d.Longueur, taille - position, TailleMaxTrame - 64});
  std::vector<uint8_t> envoi =
      EcrireEnregistrement(TypeEnteteEnvoiStream{FEmission.Genre, static_cast<uint32_t>(longueur)});
  // Nothing is recorded about what has been sent, so asking twice for a position gives the same
  // bytes twice.
  envoi.insert(envoi.end(), FEmission.Octets.begin() + static_cast<ptrdiff_t>(position),
               FEmission.Octets.begin() + static_cast<ptrdiff_t>(position + longueur));
  // The reserved byte that TraiterEnvoiStream takes off along with the header; without it a full
  // block would look longer than its frame and end the transfer.
  envoi.push_back(0);
  FSocketTcp->EnvoyerOrdre(AInfos, CM_ENVOYER_STREAM, envoi.data(), envoi.size());
  return true;
}

bool TMvClientServeur::TraiterAccuseStream(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t) {
  // An acknowledgement of another kind, for instance one of a stream replaced in the meantime,
  // does not close the present sending.
  if (!FEmission.EnCours || AParametre[0] != FEmission.Genre) return true;
  TraiterStreamBienRecu(AInfos, AParametre[0]);
  return true;
}

void TMvClientServeur::TraiterStreamBienRecu(const TypeInfosEchange&, uint8_t) {
  FermerEmission();
  // Ends the wait of a saving of the stream.
  FSocketTcp->FermerInfosStreamEmission();
}

void TMvClientServeur::FermerEmission() {
  // Closing twice is harmless to the count: without this test the disconnection would take it
  // below zero when nothing was being sent.
  if (!FEmission.EnCours) return;
  FEmission = {};
  // The service restarts only when the last sending ends and only if EnvoyerStream had stopped it.
  // The flag is cleared so that the destructor does not restart it once more.
  if (--FNbEnvoisEnCours == 0 && FReactiverVerificateur) {
    FReactiverVerificateur = false;
    TSingletonVerifiables::Instance().Service()->SetServiceActif(true);
  }
}

// --- Requests ------------------------------------------------------------------

void TMvClientServeur::TraiterRequete(int32_t AIdent, uint32_t ARequete, uint32_t AValeur, const uint8_t* ABuffer,
                                      uint32_t ATaille) {
  // Once authorised, the answer is the handler's business; nothing is sent back from here.
  if (TraitementRequeteAutorise(AIdent, ARequete)) {
    if (ExecuterRequete) ExecuterRequete(*this, AIdent, ARequete, AValeur, ABuffer, ATaille);
    return;
  }
  // A refusal is a single zero byte. Read the way TraiterReponseRequeteSynchrone reads an answer,
  // it means a false result with no data.
  const uint8_t zero = 0;
  FSocketTcp->RepondreRequete(FSocketTcp->DuClient(AIdent), &zero, 1);
}

void TMvClientServeur::TraiterReceptionReponseRequete(int32_t, const uint8_t* ABuffer, uint32_t ATaille) {
  TraiterReponseRequeteSynchrone(ABuffer, ATaille);
}

void TMvClientServeur::TraiterReponseRequeteSynchrone(const uint8_t* ABuffer, uint32_t ATaille) {
  // An answer that comes after the wait has ended, or while an order is awaited instead, is
  // dropped so that it cannot pass for the answer to a later call.
  if (FAttente != TAttente::Requete || FFinDeRequete) return;
  FResultatRequete = ATaille > 0 && ABuffer[0] != 0;
  // The first byte is the result and the rest is data: 1, 65, 66 gives true with the two bytes 65
  // and 66. An empty answer gives false and no data, but it still ends the wait.
  FBufferReponse.assign(ATaille > 0 ? ABuffer + 1 : ABuffer, ABuffer + ATaille);
  FAvecReponse = ATaille > 0;
  FFinDeRequete = true;
}

// Called before sending: a FFinDeRequete left true by the previous call would end the new wait at
// once, and an early answer would be refused.
void TMvClientServeur::EntrerAttente(TAttente AAttente) {
  FEnAttenteDeReponse = EO_EnAttenteReponseSynchrone;
  FAttente = AAttente;
  FFinDeRequete = false;
  FResultatRequete = false;
  FAvecReponse = false;
  FBufferReponse.clear();
}

void TMvClientServeur::QuitterAttente() {
  FEnAttenteDeReponse = EO_AucuneReponseEnAttente;
  FAttente = TAttente::Rien;
  // Left true outside a wait, so an answer that comes late is refused.
  FFinDeRequete = true;
  FAvecReponse = false;
  FBufferReponse.clear();
}

int32_t TMvClientServeur::EnvoyerRequeteSynchrone(const TypeInfosEchange& AInfos, uint32_t ARequete, uint32_t AValeur,
                                                  const void* ABuffer, size_t ATaille,
                                                  std::vector<uint8_t>& AReponse) {
  AReponse.clear();
  // Zero here means a call already waiting or no link, the same value as a refused request or a
  // time limit reached, so the caller cannot tell these cases apart.
  if (DejaOrdreSynchroneEnAttente() || !FSocketTcp) return 0;
  // The waiting state ends with the call, whatever happens.
  struct TFin {
    // Created after the tests above: on a call turned away for re-entrance, its destructor would
    // close the wait of the call already in progress.
    TMvClientServeur& C;
    ~TFin() { C.QuitterAttente(); }
  } fin{*this};
  EntrerAttente(TAttente::Requete);
  FSocketTcp->EnvoyerRequete(AInfos, ARequete, AValeur, ABuffer, ATaille);
  Attendre();
  // The data has to be taken out before the function returns, because the end of the wait empties
  // the buffer.
  AReponse.swap(FBufferReponse);
  return FResultatRequete ? 1 : 0;
}

// --- Orders sent -----------------------------------------------------------------

bool TMvClientServeur::DejaOrdreSynchroneEnAttente() const {
  // A wait of the link (one of its own synchronous orders) counts too.
  return FEnAttenteDeReponse == EO_EnAttenteReponseSynchrone || (FSocketTcp && FSocketTcp->AttenteEnCours()) ||
         std::any_of(FOrdresEnAttente.begin(), FOrdresEnAttente.end(),
                     [](const TInfosOrdreEnAttente& AInfos) { return AInfos.Mode == MEO_Synchrone; });
}

void TMvClientServeur::Envoyer(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                               int32_t AAutorisationsSpeciales) {
  auto* flux = Creer<TMemoryStream>();
  TPossede<TBinaryFormatter> f(FormatterPour(AOrdre, flux));
  // The order is written in request mode, the mode RecevoirOrdreReseau uses to read an order.
  f->SerialiserObjet(AOrdre, &TFSModeRequete::Classe);
  const std::string octets = flux->Octets();
  // The class name travels beside the bytes. Without a link the order is still serialised but goes
  // nowhere, and no error is raised.
  if (FSocketTcp)
    FSocketTcp->EnvoyerOrdreReseau(AInfos, Chaine(AOrdre->ClassName()), AAutorisationsSpeciales, octets.data(),
                                   octets.size());
}

void TMvClientServeur::EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                                   TRef<IResultat>& AResultat, int32_t AAutorisationsSpeciales) {
  AResultat = nullptr;
  // An order that expects no answer is not sent at all from here and leaves a null result; it has
  // to go through EnvoyerOrdreReseauAsynchrone.
  if (!AOrdre || !AOrdre->ReponseAttendue()) return;
  // Tested before anything is changed. Sending a second synchronous order would overwrite the
  // state and the buffer of the one in progress, so the caller gets an error as its result.
  if (DejaOrdreSynchroneEnAttente()) {
    AResultat = NouvelleErreur(SReentranceOrdreSynchrone);
    return;
  }
  // The waiting state and the pending entry end with the call, whatever
  // happens.
  struct TFinAttente {
    TMvClientServeur& C;
    TOrdreReseau* Ordre;
    ~TFinAttente() {
      C.QuitterAttente();
      C.RetirerOrdreEnAttente(Ordre);
      C.FaireAPresEnvoiOrdreReseau();
    }
  };
  if (GererOrdresEnAttente()) FOrdresEnAttente.push_back({MEO_Synchrone, AOrdre, {}});
  // From here on the after-step runs even if the before-step or the sending throws, so the two
  // hooks stay paired.
  TFinAttente fin{*this, AOrdre};
  EntrerAttente(TAttente::Ordre);
  FaireAvantEnvoiOrdreReseau();
  Envoyer(AInfos, AOrdre, AAutorisationsSpeciales);
  Attendre();
  // Read before the function returns, while the buffer still holds the answer. A time limit or a
  // lost link gives an error, so the caller never takes a missing answer for a null result.
  AResultat = FAvecReponse ? LireReponse(AOrdre)
                           : NouvelleErreur(u"TMvClientServeur.EnvoyerOrdreReseauSynchrone : BufferReponse = NIL");
}

void TMvClientServeur::Attendre() {
  // A link that is not connected will not answer: no wait.
  if (!FSocketTcp || !FSocketTcp->Actif() || !FSocketTcp->Connecte()) return;
  // The condition becomes true through the answer or through the loss of the link. If neither
  // comes, the wait stops after the longest duration, with FAvecReponse still false.
  FSocketTcp->AttendreQue([this] { return FFinDeRequete; }, FSocketTcp->DureeMaxAttente);
}

TRef<IResultat> TMvClientServeur::LireReponse(TOrdreReseau* AOrdre) {
  // The answer is read with the context of the order's own interlocutor, the same one used to
  // write the order.
  TPossede<TBinaryFormatter> f(FormatterPour(AOrdre, FluxDe(FBufferReponse.data(), FBufferReponse.size())));
  TRef<IResultat> resultat;
  try {
    LireReponseOrdre(f.get(), AOrdre, resultat);
  } catch (const std::exception& e) {
    // An answer that cannot be read (another class, damaged bytes) is a
    // failure, never an empty result that would pass for success.
    resultat = NouvelleErreur(u"TMvClientServeur.EnvoyerOrdreReseauSynchrone : réponse illisible (" +
                              plat::FromUtf8(e.what()) + u")");
  }
  return resultat;
}

void TMvClientServeur::EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                                    TRef<IResultat>& AResultat, int32_t AAutorisationsSpeciales) {
  AResultat = nullptr;
  if (!AOrdre) return;
  // The entry keeps the serialisation context but no pointer to the order, so it does not depend
  // on how long the caller keeps the order. The synchronous mode marks the entries that
  // RetirerOrdreEnAttente may take out.
  if (GererOrdresEnAttente() && AOrdre->ReponseAttendue())
    FOrdresEnAttente.push_back(
        {MEO_Asynchrone, nullptr, AOrdre->Interlocuteur() ? AOrdre->Interlocuteur()->ContexteSerialisation() : nullptr});
  Envoyer(AInfos, AOrdre, AAutorisationsSpeciales);
}

void TMvClientServeur::RecevoirReponseOrdreReseau(const TypeInfosEchange&, const Chaine&, const uint8_t* ABuffer,
                                                  uint32_t ATaille) {
  // Only a synchronous wait is served here; an answer to an asynchronous order changes nothing in
  // this method.
  if (FAttente == TAttente::Ordre && !FFinDeRequete) TerminerAttente(ABuffer, ATaille);
}

void TMvClientServeur::TerminerAttente(const uint8_t* ABuffer, uint32_t ATaille) {
  // The test is repeated because this method can be called without going through
  // RecevoirReponseOrdreReseau. The first answer wins and later ones are ignored.
  if (FAttente != TAttente::Ordre || FFinDeRequete) return;
  FBufferReponse.assign(ABuffer, ABuffer + ATaille);
  // True even for an empty answer, which then goes to LireReponse instead of being reported as
  // missing. Unlike a request's answer, it has no result byte: all the bytes are kept.
  FAvecReponse = true;
  FFinDeRequete = true;
}

void TMvClientServeur::RetirerOrdreEnAttente(const TOrdreReseau* AOrdre) {
  // The pointer is only compared, never followed, and asynchronous entries are left alone.
  std::erase_if(FOrdresEnAttente, [AOrdre](const TInfosOrdreEnAttente& AInfos) {
    return AInfos.Mode == MEO_Synchrone && AInfos.Ordre == AOrdre;
  });
}

void TMvClientServeur::EnvoyerReponseOrdreReseau(TOrdreReseau* AOrdre, int32_t AIdentConnexion) {
  if (!FSocketTcp || !AOrdre) return;
  auto* flux = Creer<TMemoryStream>();
  TPossede<TBinaryFormatter> f(FormatterPour(AOrdre, flux));
  Chaine nom = Chaine(AOrdre->ClassName());
  try {
    EcrireReponseOrdre(f.get(), AOrdre);
  } catch (const std::exception& e) {
    // A failure halfway may have left part of an answer in the stream, so it is emptied before the
    // exception is written in its place. The class name changes too, to match what the bytes now
    // hold. If this second writing throws, the error goes to the caller.
    flux->Clear();
    EcrireReponseOrdre(f.get(), AOrdre, &e);
    nom = NomClasseDe(typeid(TOrdreDeclencherException));
  }
  const std::string octets = flux->Octets();
  FSocketTcp->RepondreOrdreReseau(FSocketTcp->DuClient(AIdentConnexion), nom, octets.data(), octets.size());
}

// --- Orders received -------------------------------------------------------------

void TMvClientServeur::ExecuterOrdreReseauRecu(const plat::SocketAddress& AAdresse, const TypeInfosEchange& AInfos,
                                               const Chaine& ANom, int32_t AAutorisations, const uint8_t* ABuffer,
                                               uint32_t ATaille) {
  RecevoirOrdreReseau(AAdresse, AInfos, ANom, AAutorisations, ABuffer, ATaille);
}

namespace {

// The interlocutor of an order from the server, by its special
// authorisations: 1 the primary server, 2 the active server, else (or when
// that one does not exist) the local one.
TInterlocuteur* InterlocuteurPourAutorisations(int32_t AAutorisations) {
  // Bit 1 is tested first, so a value of 3 gives the primary server. If that one does not exist,
  // the local interlocutor is taken without trying the active server.
  TInterlocuteur* i = nullptr;
  if (AAutorisations & 1)
    i = TGestionnaireInterlocuteurs::InterlocuteurServeurPrincipal();
  else if (AAutorisations & 2)
    i = TGestionnaireInterlocuteurs::InterlocuteurServeurActif();
  return i ? i : TGestionnaireInterlocuteurs::InterlocuteurLocal();
}

}  // namespace

void TMvClientServeur::RecevoirOrdreReseau(const plat::SocketAddress& AAdresse, const TypeInfosEchange& AInfos,
                                           const Chaine& ANom, int32_t AAutorisations, const uint8_t* ABuffer,
                                           uint32_t ATaille, bool AIntercepter) {
  // A derived treatment may take the order before it is read; it then has the answer in its own
  // hands, since nothing more is done here.
  if (AIntercepter && OrdreTraiteAilleurs(AAdresse, AInfos, ANom, AAutorisations, ABuffer, ATaille)) return;
  TInterlocuteur* interlocuteur = InterlocuteurPourAutorisations(AAutorisations);
  // Declared outside the try block so that the handler below can free an order that failed after
  // being read.
  TOrdreReseau* ordre = nullptr;
  // Unread, the order may be waited for: it is answered unless it says it
  // is not.
  bool reponseAttendue = true;
  try {
    TPossede<TBinaryFormatter> f(FormatterPour(interlocuteur, FluxDe(ABuffer, ATaille)));
    TObject* lu = f->DeserialiserObjet(&TFSModeRequete::Classe);
    ordre = dynamic_cast<TOrdreReseau*>(lu);
    if (!ordre) {
      // An object of another class is freed here, because the order pointer is null in that case
      // and the handler below would not know of it.
      Liberer(lu);
      throw Exception(u"TMvClientServeur.RecevoirOrdreReseau : " + ANom + u" n'est pas un ordre réseau");
    }
    // Taken as soon as the order is readable, so that a later failure of an order without an
    // answer is traced but not sent back.
    reponseAttendue = ordre->ReponseAttendue();
    ordre->SetInterlocuteur(interlocuteur);
    // The connection is kept on the order because TraiterOrdreRecu takes from it the address of
    // the answer.
    ordre->SetIdentConnexion(static_cast<uint32_t>(AInfos.IdentConnexion));
    if (const TRef<IOrdreRecuAvecEmetteur> e = Supports<IOrdreRecuAvecEmetteur>(ordre)) e->DefinirEmetteur(*this, AAdresse);
    TraiterOrdreRecu(ordre);
    Liberer(ordre);
    ordre = nullptr;
  } catch (const std::exception& e) {
    TracerReseau(u"TMvClientServeur.RecevoirOrdreReseau (%s) : %s", {ANom, plat::FromUtf8(e.what())});
    if (reponseAttendue && FSocketTcp) {
      auto* flux = Creer<TMemoryStream>();
      TPossede<TBinaryFormatter> f(FormatterPour(interlocuteur, flux));
      // The failure goes back in the form of an answer, so a sender waiting for this order gets
      // the error at once instead of reaching its time limit.
      auto* exception = Creer<TOrdreDeclencherException>(e, interlocuteur);
      f->SerialiserObjet(exception, &TFSModeReponse::Classe);
      Liberer(exception);
      const std::string octets = flux->Octets();
      FSocketTcp->RepondreOrdreReseau(FSocketTcp->DuClient(AInfos.IdentConnexion),
                                      NomClasseDe(typeid(TOrdreDeclencherException)), octets.data(), octets.size());
    }
    Liberer(ordre);
    // Most failures end here, traced and answered, so a bad order does not break the reception of
    // the next ones. Those marked for propagation go on to the caller, after the order has been
    // freed.
    if (dynamic_cast<const IExceptionAPropager*>(&e)) throw;
  }
}

void TMvClientServeur::TraiterOrdreRecu(TOrdreReseau* AOrdre) {
  AvantTraitementOrdreRecu(AOrdre);
  TRef<IResultat> resultat;
  try {
    // The result received here is not what is sent: the answer is written from the order itself,
    // which has to hold its outcome after this call.
    AOrdre->TraiterLocalement(resultat);
  } catch (...) {
    // The order's after-step runs whatever it raised; the error goes on.
    ApresTraitementOrdreRecu(AOrdre);
    throw;
  }
  ApresTraitementOrdreRecu(AOrdre);
  // Reached only when the treatment succeeded; after an exception RecevoirOrdreReseau sends the
  // answer, so the sender does not get two. The after-step has already run, so what it changes in
  // the order is part of the answer.
  if (AOrdre->ReponseAttendue()) EnvoyerReponseOrdreReseau(AOrdre, static_cast<int32_t>(AOrdre->IdentConnexion()));
}
