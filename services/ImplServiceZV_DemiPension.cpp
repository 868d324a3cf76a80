/*
 * Writes half-board settings into the working copy's block, deriving the on/off switch from the
 * resource kinds.
 */
#include "services/ImplServiceZV_DemiPension.h"

namespace {
constexpr uint32_t KNombrePauses = 4;
}  // namespace

void TServiceDemiPension::ModifierGenresRessources(TypeGenresRessourcesEx AGenresRessourcesDemiPension) {
  Bloc()->SetGenresRessources(AGenresRessourcesDemiPension);
  Bloc()->SetActivation(!AGenresRessourcesDemiPension.EstVide());
}

void TServiceDemiPension::ModifierPauseActive(TypePause APause, bool AActive) {
  // Must come before the write: a pause of 0 or 5 raises here and the block stays unchanged.
  VerifierNumeroParametre(APause, KNombrePauses);
  Bloc()->SetPauseActive(APause, AActive);
}

void TServiceDemiPension::ModifierPausePlace(TypePause APause, uint32_t APlace) {
  VerifierNumeroParametre(APause, KNombrePauses);
  Bloc()->SetPausePlace(APause, APlace);
}
