/*
 * Holds the process-wide cipher settings in one function-local object, built on first use, which
 * the setter overwrites whole.
 */
#include "app/crypto/ParametresCryptage.h"

namespace {
TParametresCryptage& Courants() {
  static TParametresCryptage p;
  return p;
}
}  // namespace

// Round 3 gives 33 + 111 % 94 = 50, the character "2".
char16_t TParametresCryptage::CaractereTourParDefaut(int ATour) {
  // Printable ASCII, 33..126, spread over the rounds.
  return static_cast<char16_t>(33 + (ATour * 37) % 94);
}

const TParametresCryptage& ParametresCryptage() { return Courants(); }

void DefinirParametresCryptage(const TParametresCryptage& AParametres) { Courants() = AParametres; }
