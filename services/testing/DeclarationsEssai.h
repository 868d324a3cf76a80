// For the tests of the services' proxy declarations: how a parameter of a
// method crosses the network, as its serialiser describes itself ("" when
// the proxy does not know the method or the path), and how the numbers of
// a table cross.
//
// Thread contract: tests only, main thread.
#pragma once

#include "net/services/ProxyGenerique.h"
#include "net/services/SerialisateurParametre.h"

namespace EssaiServicesZV {

inline Chaine DescriptionParametre(TListeProxiesServicesInvocables* AListe, const TGUID& AService,
                                   const Chaine& AMethode, const Chaine& AChemin) {
  auto* p = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListe->ProxyDeService(AService).get());
  if (!p || !p->ChercherInfoMethode(AMethode)) return u"";
  TInfoParametreServiceInvocable* info = p->ChercherInfoMethode(AMethode)->InfoParametreDeNom(AChemin);
  return info && info->Serialisateur ? info->Serialisateur->Decrire() : Chaine();
}

inline Chaine DescriptionNumeros(TXiClientServeur_* ATable) { return SerialisateurNumeroArticle(ATable)->Decrire(); }

}  // namespace EssaiServicesZV
