/*
 * Makes the two objects of a base number and, for the one base that gets published, ties them to
 * the data server. InstancierBase hands both objects to its caller. Publication and unpublication
 * wrap the inherited steps and go on only when ANetBase is the published base. What publication
 * puts on the secondary server's interlocutor, unpublication takes off again.
 */
#include "startup/InstanciateurBaseServiceWeb.h"

#include "model/base/BaseXiZV.h"
#include "net/orders/Interlocuteur.h"
#include "net/services/ProxiesBaseCliente.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "services/ProxiesServicesLocauxZV.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

void TInstanciateurBaseServiceWeb::InstancierBase(int32_t ARangBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  const uint32_t rang = static_cast<uint32_t>(ARangBase);
  // `base` keeps ownership while the net base is made over it, so an exception there still frees
  // it; Detacher passes it to the caller last.
  TPossede<TBaseXiZV> base(Creer<TBaseXiZV>(rang, GetGestionUtilisateurConnecte()));
  ANetBase = Creer<TSupNetBaseServiceWeb>(rang, base.get(), 0, TRef<IPersonnalisationNetBase>(this));
  ABaseXi = base.Detacher();
}

TInterlocuteur* TInstanciateurBaseServiceWeb::GetInterlocuteurServeur() {
  return TGestionnaireInterlocuteurs::InterlocuteurServeurPrincipal();
}

void TInstanciateurBaseServiceWeb::PublierSiBasePrincipale(TNetBase* ANetBase) {
  TCustomInstanciateurBase::PublierSiBasePrincipale(ANetBase);
  // Tested after the inherited call, which settles which base is published; for another base
  // nothing is bound.
  if (!ANetBase || ANetBase != NetBasePubliee()) return;
  auto* net = dynamic_cast<TNetBaseTrans*>(ANetBase);
  auto* base = dynamic_cast<TBaseXiZV*>(ANetBase->BaseXi());
  if (!net || !base) return;
  // The data server's interlocutor: in this program the controller's is
  // the primary one and the data server's the secondary.
  TInterlocuteurReseau* serveur = TGestionnaireInterlocuteurs::InterlocuteurServeurSecondaire();
  if (!serveur) serveur = TGestionnaireInterlocuteurs::InterlocuteurServeurPrincipal();
  if (serveur) {
    // What it answers (the proxies' tables, the numbers of the calls) is
    // read in the published base's context, as what the primary pushes.
    if (serveur != GetInterlocuteurServeur())
      serveur->SetContexteSerialisation(
          TRef<IInterface>(static_cast<IContexteSerialisation*>(Creer<TContexteSerialisationNetBase>(net))));
    net->SetProxiesServicesDistants(Creer<TProxiesServicesDistantsClientZV>(serveur));
  }
  // Given even when no server was found: the local list needs only the two bases.
  net->SetProxiesServicesLocaux(Creer<TProxiesServicesLocauxZV>(base, net));
}

void TInstanciateurBaseServiceWeb::DepublierBase(TNetBase* ANetBase) {
  // Read before the inherited call, which may change what NetBasePubliee answers.
  const bool publiee = ANetBase && ANetBase == NetBasePubliee();
  TCustomInstanciateurBase::DepublierBase(ANetBase);
  if (!publiee) return;
  TInterlocuteur* serveur = TGestionnaireInterlocuteurs::InterlocuteurServeurSecondaire();
  if (serveur && serveur != GetInterlocuteurServeur()) serveur->SetContexteSerialisation(TRef<IInterface>());
}
