#include "startup/CopieDeTravailServiceWeb.h"

#include "data/netbase/NetXi.h"
#include "net/netbase/NetBase.h"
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
  if (FSuspensions++ > 0) return;
  if (TCommunicationTcpClient* lien = LienDonnees(); lien && !lien->GetMaJBaseVerrouillee()) {
    lien->VerrouillerMaJBase();
    FVerrouille = true;
  }
}

void TCopieDeTravailServiceWeb::ReprendreMisesAJour() {
  if (FSuspensions == 0 || --FSuspensions > 0) return;
  if (!std::exchange(FVerrouille, false)) return;
  // The link may have gone meanwhile (a disconnection): nothing is held then.
  if (TCommunicationTcpClient* lien = LienDonnees(); lien && lien->GetMaJBaseVerrouillee())
    lien->DeverrouillerMaJBase(true);
}

TRef<IGestionUtilisateurConnecte> TCopieDeTravailServiceWeb::UtilisateurConnecte() const {
  return GetGestionUtilisateurConnecte();
}
