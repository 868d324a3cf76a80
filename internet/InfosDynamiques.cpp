#include "internet/InfosDynamiques.h"

#include "app/system/Registre.h"
#include "foundation/object/DictionnaireExtensions.h"

namespace {
constexpr const char16_t* CleStatut = u"StatutInfosDynamiques";
}  // namespace

void TGestionInfosDynamiques::EnvoyerDemande(const TypeDemandeInfosDynamiques& ADemande) {
  // Kept for the feed's client, which sends it to the configured address;
  // nothing leaves the machine otherwise.
  FDemande = ADemande;
}

void TGestionInfosDynamiques::ChangerUtilisateur(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginCrypte& ALogin) {
  FTypeUsers = ATypeUsers;
  FLogin = ALogin;
}

TRef<IGestionInfosDynamiques> GetGestionInfosDynamiques() { return GetExtension<IGestionInfosDynamiques>(); }

int32_t TInfosDynamiques::LireStatut() {
  TRegistre* r = RegistreApplication();
  return r ? r->LireClefsInt(CleStatut, 0, OLC_MachineUser) : 0;
}

void TInfosDynamiques::EcrireStatut(int32_t AStatut) {
  if (TRegistre* r = RegistreApplication()) r->EcrireUserClefInt(CleStatut, AStatut);
}
