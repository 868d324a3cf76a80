#include "users/droits/AutorisationEdition.h"

namespace {
bool GModeModification = false;
int32_t GAutorisation = 0;
int32_t GAncienneAutorisation = 0;
}  // namespace

void SetModeModification(bool AModeModification) { GModeModification = AModeModification; }
bool ModeModification() { return GModeModification; }

void MettreAJourAutorisation() {
  GAncienneAutorisation = GAutorisation;
  GAutorisation = GModeModification ? KAutorisationModification : KAutorisationConsultation;
}

int32_t AutorisationEdition() { return GAutorisation; }
int32_t AncienneAutorisationEdition() { return GAncienneAutorisation; }
