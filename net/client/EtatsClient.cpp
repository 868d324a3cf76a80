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
  // Asked at every step of the web service and every idle turn: the answer
  // is kept until the registry changes. The registry holds the machine while
  // it is registered, so the pointer kept stays valid until then.
  static uint64_t generation = 0;
  static IMachineEtatClient* machine = nullptr;
  if (const uint64_t g = TSingletonDictionnaireExtensions::Generation(); g != generation) {
    machine = TSingletonDictionnaireExtensions::Existe()
                  ? Supports<IMachineEtatClient>(TSingletonDictionnaireExtensions::GetExtension(IMachineEtatClient::IID)).get()
                  : nullptr;
    generation = g;
  }
  return TRef<IMachineEtatClient>(machine);
}
