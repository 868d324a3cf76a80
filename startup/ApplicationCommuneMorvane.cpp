#include "startup/ApplicationCommuneMorvane.h"

#include "app/translation/Traduction.h"
#include "foundation/object/Ressources.h"

namespace {
ZV_RESSOURCE(SModuleRessourcesManquant, u"Installation incorrecte : impossible de charger le module de ressources.");
}

void TApplicationCommuneMorvane::LancerApplication() {
  TApplicationDBMorvane::LancerApplication();
  if (!TraductionsChargees()) {
    const Chaine message = LoadResString(SModuleRessourcesManquant);
    AfficherMessageSimple(Chaine(), message);
    throw Exception(message);
  }
}

TApplicationCommuneMorvane& ApplicationCommuneMorvane() { return InstanceApplicationDe<TApplicationCommuneMorvane>(); }
