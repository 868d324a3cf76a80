#include "net/client/MvClientServeur.h"

#include <algorithm>

#include "foundation/serial/FormatSerialisation.h"
#include "net/orders/ClassesRecevables.h"
#include "app/runtime/OptionsWrappers.h"
#include "net/orders/OrdreReseau.h"
#include "net/transport/NumerosOrdres.h"
#include "net/transport/Trame.h"
#include "ui/I_GestionSkin.h"

namespace {

struct TFormatterLibere {
  TBinaryFormatter* F;
  ~TFormatterLibere() { Liberer(F); }
};

// A peer's formatter over a stream of its own, with the context of the
// order's interlocutor.
TBinaryFormatter* FormatterPour(TOrdreReseau* AOrdre, TMemoryStream* AFlux) {
  TBinaryFormatter* f = CreerFormatterPair(AFlux, true);
  if (AOrdre->Interlocuteur()) f->SetContexte(AOrdre->Interlocuteur()->ContexteSerialisation());
  return f;
}

}  // namespace

Chaine NomGenreStream(uint8_t AGenre) {
  switch (AGenre) {
    case StreamBase:
      return u"Base";
    case StreamInfosUtilisateur:
      return u"InfosUtilisateurs";
    default:
      return u"????";
  }
}

TMvClientServeur::TMvClientServeur(Chaine APortUdpParDefaut, Chaine APortTcpParDefaut)
    : TObjetInterfacable(false),
      FPortUdpParDefaut(std::move(APortUdpParDefaut)),
      FPortTcpParDefaut(std::move(APortTcpParDefaut)),
      FPortUdpServeur(FPortUdpParDefaut),
      FPortTcpServeur(FPortTcpParDefaut) {}

TMvClientServeur::~TMvClientServeur() {
  // The links' events point at this component: they go down first.
  if (FSocketUdp) FSocketUdp->Desactiver(MDA_Aucun, false);
  if (FSocketTcp) {
    FSocketTcp->SurDesactivation = nullptr;
    FSocketTcp->SurDeconnexion = nullptr;
    FSocketTcp->Desactiver(MDA_Aucun, false);
  }
}

void TMvClientServeur::SetSocketTcp(std::unique_ptr<TCommunicationTcpClient> ALien) {
  if (FSocketTcp) {
    FSocketTcp->SurDesactivation = nullptr;
    FSocketTcp->SurDeconnexion = nullptr;
    FSocketTcp->Desactiver(MDA_Aucun, false);
  }
  FSocketTcp = std::move(ALien);
  if (!FSocketTcp) return;
  FSocketTcp->SurDesactivation = [this](TCommunicationIp&) { DesactivationTcp(); };
  FSocketTcp->SurDeconnexion = [this](TCommunicationTcpClient&, int32_t, int32_t) { SurDeconnexionTcp(); };
  FSocketTcp->OnReceptionReponseOrdre = [this](const TypeInfosEchange& AInfos, const Chaine& ANom,
                                               const uint8_t* ABuffer, uint32_t ATaille) {
    RecevoirReponseOrdreReseau(AInfos, ANom, ABuffer, ATaille);
  };
  DefinirOrdresStream();
  DefinirOrdreMessage();
}

void TMvClientServeur::DefinirOrdresStream() {
  using TTraitement = bool (TMvClientServeur::*)(const TypeInfosEchange&, const uint8_t*, uint32_t);
  const auto lier = [this](TTraitement ATraitement) -> TypeTraitementOrdre {
    return [this, ATraitement](const plat::SocketAddress&, const TypeInfosEchange& AInfos, uint32_t,
                               const uint8_t* AParametre, uint32_t ATaille) {
      return (this->*ATraitement)(AInfos, AParametre, ATaille);
    };
  };
  FSocketTcp->DefinirOrdreReseau(CM_STREAM_PRET, u"CM_STREAM_PRET", static_cast<uint32_t>(TailleDe<TypeInfosStream>()),
                                 static_cast<uint32_t>(TailleDe<TypeInfosStream>()),
                                 lier(&TMvClientServeur::TraiterStreamPret));
  // A block carries at least one byte: header, block, reserved byte.
  FSocketTcp->DefinirOrdreReseau(CM_ENVOYER_STREAM, u"CM_ENVOYER_STREAM",
                                 static_cast<uint32_t>(TailleDe<TypeEnteteEnvoiStream>()) + 2, TailleMaxTrame,
                                 lier(&TMvClientServeur::TraiterEnvoiStream));
  FSocketTcp->DefinirOrdreReseau(
      CM_STREAM_REFUSE, u"CM_STREAM_REFUSE", static_cast<uint32_t>(TailleDe<TypeStreamRefuse>()),
      static_cast<uint32_t>(TailleDe<TypeStreamRefuse>()),
      [this](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* AParametre, uint32_t ATaille) {
        TypeStreamRefuse r;
        if (LireEnregistrement(AParametre, ATaille, r) && SurStreamRefuse) SurStreamRefuse(*this, r.StreamDemande);
        return true;
      });
}

void TMvClientServeur::DefinirOrdreMessage() {
  const auto taille = static_cast<uint32_t>(TailleDe<TypeMessageStr>());
  FSocketTcp->DefinirOrdreReseau(
      CM_ENVOYER_MESSAGE, u"CM_ENVOYER_MESSAGE", taille, taille,
      [this](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* AParametre, uint32_t ATaille) {
        TypeMessageStr m;
        if (LireEnregistrement(AParametre, ATaille, m)) TraiterEnvoiMessage(m);
        return true;
      });
}

void TMvClientServeur::TraiterEnvoiMessage(TypeMessageStr& AMessage) {
  if (OnReceptionMessage && OnReceptionMessage(AMessage)) return;
  AfficherMessageSkinne(true, AMessage.Msg.EnChaine(), u"Message du serveur");
}

void TMvClientServeur::DemanderStream(const TypeInfosEchange& AInfos, uint8_t AGenreStream) {
  if (FSocketTcp) FSocketTcp->EnvoyerOrdre(AInfos, CM_DEMANDER_STREAM, &AGenreStream, 1);
}

bool TMvClientServeur::TraiterStreamPret(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                         uint32_t ATaille) {
  TypeInfosStream infos;
  if (!LireEnregistrement(AParametre, ATaille, infos)) return true;
  // A size the server chose: nothing is set aside before the bytes come.
  if (infos.TailleStream < 0 || static_cast<uint32_t>(infos.TailleStream) > TailleMaxFlux) return true;
  FReception = {true, infos.StreamDemande, static_cast<uint32_t>(infos.TailleStream), {}};
  if (SurProgressionStream) SurProgressionStream(*this, FReception.Genre, FReception.Taille, 0);
  if (FReception.Taille == 0)
    TerminerReception(AInfos);
  else
    DemanderBlocSuivant(AInfos);
  return true;
}

void TMvClientServeur::DemanderBlocSuivant(const TypeInfosEchange& AInfos) {
  TypeDemandeStreamSuivant d;
  d.StreamDemande = FReception.Genre;
  d.PositionStream = static_cast<uint32_t>(FReception.Octets.size());
  d.Longueur = std::max<uint32_t>(OptionsLibrairies.TaillePaquetsFlux, 1) * 1024;
  const std::vector<uint8_t> octets = EcrireEnregistrement(d);
  FSocketTcp->EnvoyerOrdre(AInfos, CM_DEMANDER_STREAM_SUIVANT, octets.data(), octets.size());
}

bool TMvClientServeur::TraiterEnvoiStream(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                          uint32_t ATaille) {
  TypeEnteteEnvoiStream e;
  const size_t entete = TailleDe<TypeEnteteEnvoiStream>();
  if (!FReception.EnCours || ATaille < entete + 1 || !LireEnregistrement(AParametre, ATaille, e)) return true;
  // A block longer than its frame or than what is left of the stream ends
  // the transfer: what came is unusable.
  if (e.StreamDemande != FReception.Genre || e.Longueur > ATaille - entete - 1 ||
      e.Longueur > FReception.Taille - FReception.Octets.size()) {
    FermerReception();
    return true;
  }
  FReception.Octets.insert(FReception.Octets.end(), AParametre + entete, AParametre + entete + e.Longueur);
  const auto recus = static_cast<uint32_t>(FReception.Octets.size());
  if (SurProgressionStream) SurProgressionStream(*this, FReception.Genre, FReception.Taille, recus);
  if (recus < FReception.Taille)
    DemanderBlocSuivant(AInfos);
  else
    TerminerReception(AInfos);
  return true;
}

void TMvClientServeur::TerminerReception(const TypeInfosEchange& AInfos) {
  const uint8_t genre = FReception.Genre;
  FSocketTcp->EnvoyerOrdre(AInfos, CM_STREAM_BIEN_RECU, &genre, 1);
  std::vector<uint8_t> flux;
  const bool lisible = DecompresserBorne(FReception.Octets.data(), FReception.Octets.size(), TailleMaxFlux, flux);
  FermerReception();
  if (lisible) TraiterLectureStream(flux, genre);
  // The updates held while the users' information came are played now.
  if (genre == StreamInfosUtilisateur) FSocketTcp->DeverrouillerMaJBase(true);
}

void TMvClientServeur::FermerReception() { FReception = {}; }

bool TMvClientServeur::TraiterLectureStream(const std::vector<uint8_t>& AFlux, uint8_t AGenre) {
  return SurLireStream && SurLireStream(*this, AFlux, AGenre);
}

void TMvClientServeur::SetSocketUdp(std::unique_ptr<TCommunicationIp> ALien) {
  if (FSocketUdp) FSocketUdp->Desactiver(MDA_Aucun, false);
  FSocketUdp = std::move(ALien);
}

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
    Desactiver(MDA_Aucun, 0, false);
    throw;
  }
}

void TMvClientServeur::Desactiver(TypeModeDeconnexionApplicatif AMotif, uint8_t AProtos, bool AForcer) {
  if (AProtos == 0) AProtos = 3;
  if ((AProtos & 1) && FSocketUdp) FSocketUdp->Desactiver(AMotif, AForcer);
  if ((AProtos & 2) && FSocketTcp && (!(AProtos & 1) || !ActifUdp())) FSocketTcp->Desactiver(AMotif, AForcer);
}

bool TMvClientServeur::DejaOrdreSynchroneEnAttente() const {
  return FEnAttenteDeReponse == EO_EnAttenteReponseSynchrone ||
         std::any_of(FOrdresEnAttente.begin(), FOrdresEnAttente.end(),
                     [](const TInfosOrdreEnAttente& AInfos) { return AInfos.Mode == MEO_Synchrone; });
}

void TMvClientServeur::Envoyer(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                               int32_t AAutorisationsSpeciales) {
  auto* flux = new TMemoryStream;
  TFormatterLibere f{FormatterPour(AOrdre, flux)};
  f.F->SerialiserObjet(AOrdre, &TFSModeRequete::Classe);
  const std::string octets = flux->Octets();
  if (FSocketTcp)
    FSocketTcp->EnvoyerOrdreReseau(AInfos, Chaine(AOrdre->ClassName()), AAutorisationsSpeciales, octets.data(),
                                   octets.size());
}

void TMvClientServeur::EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                                   TRef<IResultat>& AResultat, int32_t AAutorisationsSpeciales) {
  AResultat = nullptr;
  if (!AOrdre || !AOrdre->ReponseAttendue()) return;
  if (DejaOrdreSynchroneEnAttente()) {
    AResultat = NouvelleErreur(u"EnvoyerOrdreReseauSynchrone : réentrance");
    return;
  }
  // The waiting state and the pending entry end with the call, whatever
  // happens.
  struct TFinAttente {
    TMvClientServeur& C;
    TOrdreReseau* Ordre;
    ~TFinAttente() {
      C.FEnAttenteDeReponse = EO_AucuneReponseEnAttente;
      C.FFinDeRequete = true;
      C.FAvecReponse = false;
      C.FBufferReponse.clear();
      C.RetirerOrdreEnAttente(Ordre);
      C.FaireAPresEnvoiOrdreReseau();
    }
  };
  FEnAttenteDeReponse = EO_EnAttenteReponseSynchrone;
  if (GererOrdresEnAttente()) FOrdresEnAttente.push_back({MEO_Synchrone, AOrdre});
  TFinAttente fin{*this, AOrdre};
  FaireAvantEnvoiOrdreReseau();
  FAvecReponse = false;
  FBufferReponse.clear();
  FFinDeRequete = false;
  Envoyer(AInfos, AOrdre, AAutorisationsSpeciales);
  Attendre();
  AResultat = FAvecReponse ? LireReponse(AOrdre)
                           : NouvelleErreur(u"TMvClientServeur.EnvoyerOrdreReseauSynchrone : BufferReponse = NIL");
}

void TMvClientServeur::Attendre() {
  // A link that is not connected will not answer: no wait.
  if (!FSocketTcp || !FSocketTcp->Actif() || !FSocketTcp->Connecte()) return;
  FSocketTcp->AttendreQue([this] { return FFinDeRequete; }, FSocketTcp->DureeMaxAttente);
}

TRef<IResultat> TMvClientServeur::LireReponse(TOrdreReseau* AOrdre) {
  auto* flux = new TMemoryStream;
  flux->Write(FBufferReponse.data(), static_cast<int64_t>(FBufferReponse.size()));
  flux->SetPosition(0);
  TFormatterLibere f{FormatterPour(AOrdre, flux)};
  TRef<IResultat> resultat;
  try {
    LireReponseOrdre(f.F, AOrdre, resultat);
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
  if (GererOrdresEnAttente() && AOrdre->ReponseAttendue()) FOrdresEnAttente.push_back({MEO_Asynchrone, AOrdre});
  Envoyer(AInfos, AOrdre, AAutorisationsSpeciales);
}

void TMvClientServeur::RecevoirReponseOrdreReseau(const TypeInfosEchange&, const Chaine&, const uint8_t* ABuffer,
                                                  uint32_t ATaille) {
  if (FEnAttenteDeReponse == EO_EnAttenteReponseSynchrone && !FFinDeRequete) TerminerAttente(ABuffer, ATaille);
}

void TMvClientServeur::TerminerAttente(const uint8_t* ABuffer, uint32_t ATaille) {
  FBufferReponse.assign(ABuffer, ABuffer + ATaille);
  FAvecReponse = true;
  FFinDeRequete = true;
}

void TMvClientServeur::RetirerOrdreEnAttente(const TOrdreReseau* AOrdre) {
  std::erase_if(FOrdresEnAttente, [AOrdre](const TInfosOrdreEnAttente& AInfos) {
    return AInfos.Mode == MEO_Synchrone && AInfos.Ordre == AOrdre;
  });
}

void TMvClientServeur::DesactivationTcp() {
  FFinDeRequete = true;
  FOrdresEnAttente.clear();
  if (SurDesactivationTcp) SurDesactivationTcp(*this);
}

void TMvClientServeur::SurDeconnexionTcp() {
  FFinDeRequete = true;
  FermerReception();
  if (FSocketTcp) FSocketTcp->DeverrouillerMaJBase(false);
  FOrdresEnAttente.clear();
  if (SurDeconnexionServeur) SurDeconnexionServeur(*this);
}
