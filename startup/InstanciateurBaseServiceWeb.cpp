#include "startup/InstanciateurBaseServiceWeb.h"

#include "model/base/BaseXiZV.h"
#include "net/orders/Interlocuteur.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

void TInstanciateurBaseServiceWeb::InstancierBase(int32_t ARangBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  const uint32_t rang = static_cast<uint32_t>(ARangBase);
  TPossede<TBaseXiZV> base(Creer<TBaseXiZV>(rang, GetGestionUtilisateurConnecte()));
  ANetBase = Creer<TSupNetBaseServiceWeb>(rang, base.get(), 0, TRef<IPersonnalisationNetBase>(this));
  ABaseXi = base.Detacher();
}

TInterlocuteur* TInstanciateurBaseServiceWeb::GetInterlocuteurServeur() {
  return TGestionnaireInterlocuteurs::InterlocuteurServeurPrincipal();
}
