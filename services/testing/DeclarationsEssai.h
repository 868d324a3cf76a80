// For the tests of the services' proxy declarations: how a parameter of a
// method crosses the network, as its serialiser describes itself ("" when
// the proxy does not know the method or the path), and how the numbers of
// a table cross.
//
// Thread contract: tests only, main thread.
#pragma once

#include <gtest/gtest.h>

#include <vector>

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

// One parameter and how its numbers must cross.
struct TypeDeclarationAttendue {
  const char16_t* Methode;
  const char16_t* Chemin;
  Chaine Attendu;
};
// Each parameter of the service's proxy crosses as expected (one failure
// per parameter that does not, naming it).
inline void VerifierDeclarations(TListeProxiesServicesInvocables* AListe, const TGUID& AService,
                                 const std::vector<TypeDeclarationAttendue>& ACas) {
  for (const TypeDeclarationAttendue& c : ACas)
    EXPECT_EQ(DescriptionParametre(AListe, AService, c.Methode, c.Chemin), c.Attendu)
        << plat::ToUtf8(c.Methode) << " " << plat::ToUtf8(c.Chemin);
}

}  // namespace EssaiServicesZV
