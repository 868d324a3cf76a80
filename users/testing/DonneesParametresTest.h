// For tests of the per-user settings data: the data a base's settings
// write, and the reading of such data from its start, as a user's file
// hands it over.
#pragma once

#include <string>

#include "foundation/serial/BinaryFormatter.h"
#include "users/parametres/SupNetBasesUtilisateur.h"

namespace TestUtilisateurs {

inline std::string EcrireDonneesParametres(TInfosUtilisateurNetBase& AInfos, TNetBase* ABase) {
  TMemoryStream flux;
  {
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    AInfos.Ecrire(ABase, f.get());
  }
  return flux.Octets();
}

inline void LireDonneesParametres(TInfosUtilisateurNetBase& AInfos, TNetBase* ABase, const std::string& AOctets) {
  TMemoryStream flux(reinterpret_cast<const uint8_t*>(AOctets.data()), static_cast<int64_t>(AOctets.size()));
  TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  AInfos.Lire(ABase, f.get());
}

}  // namespace TestUtilisateurs
