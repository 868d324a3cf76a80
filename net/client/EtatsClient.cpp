#include "net/client/EtatsClient.h"

#include <array>

#include "foundation/object/DictionnaireExtensions.h"

namespace {
constexpr std::array<const char16_t*, 31> KNomsEtats = {
#define ZV_ETAT_CLIENT_TEXTE(Valeur, Nom, Texte) u"" Texte,
    ZV_ETATS_CLIENT(ZV_ETAT_CLIENT_TEXTE)
#undef ZV_ETAT_CLIENT_TEXTE
};
}  // namespace

Chaine NomEtatClient(int AEtat) {
  if (AEtat < 0 || AEtat >= static_cast<int>(KNomsEtats.size())) return u"? ? ? ? ? ? ?";
  return KNomsEtats[static_cast<size_t>(AEtat)];
}

Chaine SuiteEtatsClientEnTexte(const TypeSuiteEtatsClient& ASuite) {
  Chaine r;
  for (size_t i = 0; i < ASuite.size(); ++i) {
    if (i) r += u" - ";
    r += NomEtatClient(ASuite[i]);
  }
  return r;
}

TRef<IMachineEtatClient> GetMachineEtatClient() {
  if (!TSingletonDictionnaireExtensions::Existe()) return nullptr;
  return Supports<IMachineEtatClient>(TSingletonDictionnaireExtensions::GetExtension(IMachineEtatClient::IID));
}
