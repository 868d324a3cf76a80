#include "net/client/MvClientServeur.h"

#include <algorithm>

#include "foundation/serial/FormatSerialisation.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/OrdreReseau.h"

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
  if (FSocketTcp) FSocketTcp->DeverrouillerMaJBase(false);
  FOrdresEnAttente.clear();
  if (SurDeconnexionServeur) SurDeconnexionServeur(*this);
}
