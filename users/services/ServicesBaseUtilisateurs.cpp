/*
 * Gives typed access to the four user-database services: each public function names its interface
 * to the Acceder template, which asks the proxy list for it. The same four interfaces are then
 * passed to ZV_DEFINIR_SERVICE.
 */
#include "users/services/ServicesBaseUtilisateurs.h"

namespace {
template <class I>
TRef<I> Acceder(TListeProxiesServicesInvocables* AListe) {
  // A null list gives an empty reference, so callers must test the result before using it.
  return AListe ? AListe->Service<I>() : TRef<I>();
}
}  // namespace

TRef<IServiceUtilisateur> AccederServiceUtilisateur(TListeProxiesServicesInvocables* AListe) {
  return Acceder<IServiceUtilisateur>(AListe);
}
TRef<IServiceGroupeUtilisateurs> AccederServiceGroupeUtilisateurs(TListeProxiesServicesInvocables* AListe) {
  return Acceder<IServiceGroupeUtilisateurs>(AListe);
}
TRef<IServiceAffectationUtilisateur> AccederServiceAffectationUtilisateur(TListeProxiesServicesInvocables* AListe) {
  return Acceder<IServiceAffectationUtilisateur>(AListe);
}
TRef<IServiceProfilServeur> AccederServiceProfilServeur(TListeProxiesServicesInvocables* AListe) {
  return Acceder<IServiceProfilServeur>(AListe);
}

ZV_DEFINIR_SERVICE(IServiceUtilisateur)
ZV_DEFINIR_SERVICE(IServiceGroupeUtilisateurs)
ZV_DEFINIR_SERVICE(IServiceAffectationUtilisateur)
ZV_DEFINIR_SERVICE(IServiceProfilServeur)
