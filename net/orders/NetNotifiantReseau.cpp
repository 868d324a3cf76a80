#include "net/orders/NetNotifiantReseau.h"

#include "net/orders/Interlocuteur.h"
#include "net/orders/OrdreReseau.h"

namespace {

// Sends asynchronously and frees the order, whatever the sending does.
void EnvoyerEtLiberer(TPossede<TOrdreReseau> AOrdre, int32_t AAutorisationsSpeciales) {
  TRef<IResultat> resultat;
  AOrdre->Executer(&TComportementAsynchrone::Classe, AAutorisationsSpeciales, resultat);
}

}  // namespace

TNetNotifiantReseau::TNetNotifiantReseau(int32_t ASeuil, int32_t AAutorisationsSpeciales, int32_t ANbNotifications)
    : FAutorisationsSpeciales(AAutorisationsSpeciales) {
  SetSeuil(ASeuil);
  SetNbNotifications(ANbNotifications);
}

TNetNotifiantReseau::~TNetNotifiantReseau() { ViderDansLOrdre(FBuffer); }

void TNetNotifiantReseau::SetSeuil(int32_t AValeur) {
  if (AValeur <= 0) return;
  FSeuil = AValeur;
  if (FSeuil < FNbNotifications) FNbNotifications = FSeuil;
}

void TNetNotifiantReseau::SetNbNotifications(int32_t AValeur) {
  if (AValeur <= 0 || AValeur > FSeuil) return;
  FNbNotifications = AValeur;
}

void TNetNotifiantReseau::AjouterCommandeModif(TOrdreReseau* AOrdre) {
  if (!AOrdre) return;
  FBuffer.emplace_back(AOrdre);
  if (!FTraitementReseauEnCours) {
    Vider(1);
  } else if (static_cast<int64_t>(FBuffer.size()) >= FSeuil) {
    Vider(FNbNotifications);
  }
}

void TNetNotifiantReseau::TerminerTraitementReseau() {
  Vider(0);
  FTraitementReseauEnCours = false;
}

void TNetNotifiantReseau::Vider(int32_t ANombre) {
  if (FBuffer.empty()) return;
  if (ANombre == 1) {
    TPossede<TOrdreReseau> o = std::move(FBuffer.front());
    FBuffer.pop_front();
    EnvoyerEtLiberer(std::move(o), FAutorisationsSpeciales);
    return;
  }
  TPossede<TNotificationsReseau> lot = CreerPossede<TNotificationsReseau>(TGestionnaireInterlocuteurs::InterlocuteurClients());
  const int64_t limite = ANombre == 0 ? static_cast<int64_t>(FBuffer.size()) : int64_t{ANombre} + 1;
  for (int64_t i = 0; i < limite && !FBuffer.empty(); ++i) {
    lot->AjouterSousCommande(FBuffer.front().Detacher());
    FBuffer.pop_front();
  }
  EnvoyerEtLiberer(std::move(lot), FAutorisationsSpeciales);
}
