/*
 * Gives the web service the current net base and lets an operation hold back the changes pushed by
 * the data server. The base and the link are looked up at each call, because a disconnection can
 * take them away, and lookups answer null while no base is loaded. Holds are counted: the first
 * locks the link and registers the player on the product base, the last undoes both. During a
 * creating call, the player opens the lock for a moment when the answer arrives.
 */
#include "startup/CopieDeTravailServiceWeb.h"

#include "data/netbase/NetXi.h"
#include "model/base/BaseXiZV.h"
#include "net/netbase/NetBase.h"
#include "net/services/OrdreInvocationService.h"
#include "startup/FicheNetClient.h"

TCommunicationTcpClient* TCopieDeTravailServiceWeb::LienDonnees() {
  return FicheNetClient ? FicheNetClient->ClientDonnees().Composant().SocketTcp() : nullptr;
}

bool TCopieDeTravailServiceWeb::BaseChargee() const {
  const TNetBase* base = NetBaseCouranteDuModule();
  return base && base->EstChargee();
}

TXiClientServeur_* TCopieDeTravailServiceWeb::TableDeClasse(TClassXiCS AClasse) const {
  const TNetBase* base = BaseChargee() ? NetBaseCouranteDuModule() : nullptr;
  if (!base) return nullptr;
  // With a Xi base its answer is final, even null; the net tables are searched only without one.
  if (const TBaseXi* xi = base->BaseXi()) return xi->TableDeClasse(AClasse);
  for (TCustomNetTable* t : base->NetTables())
    if (auto* net = dynamic_cast<TNetXi*>(t))
      if (TXiClientServeur_* table = net->XiObj(); table && ClassTypeXiCS(table) == AClasse) return table;
  return nullptr;
}

TParametresBase* TCopieDeTravailServiceWeb::ParametresBaseDeNom(const Chaine& ANom) const {
  const TNetBase* base = BaseChargee() ? NetBaseCouranteDuModule() : nullptr;
  const TBaseXi* xi = base ? base->BaseXi() : nullptr;
  return xi ? xi->ParametresBaseDeNom(ANom) : nullptr;
}

void TCopieDeTravailServiceWeb::SuspendreMisesAJour() {
  // Only the step from 0 to 1 goes further. If the link is absent or already locked by something
  // else, FVerrouille stays false, and the matching resume leaves that other lock alone.
  if (FSuspensions++ > 0) return;
  if (TCommunicationTcpClient* lien = LienDonnees(); lien && !lien->GetMaJBaseVerrouillee()) {
    lien->VerrouillerMaJBase();
    FVerrouille = true;
    InscrireJoueur(BaseProduit());
  }
}

void TCopieDeTravailServiceWeb::ReprendreMisesAJour() {
  // After two holds, the first resume goes from 2 to 1 and stops here. A resume without a hold
  // leaves the counter at 0.
  if (FSuspensions == 0 || --FSuspensions > 0) return;
  // Cleared before the link is unlocked, so that JouerMisesAJourTenues does nothing if it is
  // called while the changes are played.
  if (!std::exchange(FVerrouille, false)) return;
  InscrireJoueur(nullptr);
  // The link may have gone meanwhile (a disconnection): nothing is held then.
  if (TCommunicationTcpClient* lien = LienDonnees(); lien && lien->GetMaJBaseVerrouillee())
    lien->DeverrouillerMaJBase(true);
}

TRef<IGestionUtilisateurConnecte> TCopieDeTravailServiceWeb::UtilisateurConnecte() const {
  return GetGestionUtilisateurConnecte();
}

TBaseXiZV* TCopieDeTravailServiceWeb::BaseProduit() const {
  const TNetBase* base = BaseChargee() ? NetBaseCouranteDuModule() : nullptr;
  return base ? dynamic_cast<TBaseXiZV*>(base->BaseXi()) : nullptr;
}

void TCopieDeTravailServiceWeb::InscrireJoueur(TBaseXiZV* ABase) {
  // The base registered on may have gone with a disconnection meanwhile:
  // only the current one is touched.
  if (FBaseJoueur && FBaseJoueur == BaseProduit()) FBaseJoueur->RegisterObject<TReceveurReponsesWrappersZV>(nullptr);
  FBaseJoueur = ABase;
  if (FBaseJoueur) FBaseJoueur->RegisterObject<TReceveurReponsesWrappersZV>(&FJoueur);
}

void TCopieDeTravailServiceWeb::JouerMisesAJourTenues() {
  // Only a lock taken by this object may be opened here.
  if (!FVerrouille) return;
  TCommunicationTcpClient* lien = LienDonnees();
  if (!lien || !lien->GetMaJBaseVerrouillee()) return;
  lien->DeverrouillerMaJBase(true);
  lien->VerrouillerMaJBase();
}

void TCopieDeTravailServiceWeb::TJoueurMisesAJour::DebutAppelCreation() {
  // The previous hook is kept for FinAppelCreation to put back, so the two calls go in pairs.
  FPrecedente = DefinirReponseInvocationRecue([this] { FCopie.JouerMisesAJourTenues(); });
}

void TCopieDeTravailServiceWeb::TJoueurMisesAJour::FinAppelCreation() {
  DefinirReponseInvocationRecue(std::exchange(FPrecedente, nullptr));
}
