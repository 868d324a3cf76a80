// The fixed constants of the scrambler and of the Internet cipher.
//
// Both sides of a scrambled record or of an enciphered service login must
// agree on these values, so they live in one place. The defaults below are
// this system's own: records scrambled, and service logins enciphered, by
// other installations can be read only once these settings are given the
// values those installations use (set them at start-up, before any record is
// read).
//
// Thread contract: set once at start-up; read from any thread afterwards.
#pragma once

#include <array>
#include <cstdint>

#include "platform/text/Text.h"

struct TParametresCryptage {
  // Starting values of the scrambler's sequence: FA1, FA2, FB1, FB2.
  std::array<uint16_t, 4> ConstantesSuite{0x6A09, 0xBB67, 0x3C6E, 0xA54F};
  // The text (12 characters) that the old password layout held for "no
  // password".
  Chaine SentinelleSansMotDePasse = u"*AUCUNMOTDP*";
  // Base key of the service-login cipher: 17 hexadecimal digits.
  Chaine CleBaseService = u"5A3F9C1E7B2D4086F";
  // The character added to each round key, from the round number (1..100);
  // its code must be below 128.
  char16_t (*CaractereTour)(int ATour) = &CaractereTourParDefaut;
  // The four-letter key of the cipher's self-test.
  Chaine CleAutotest = u"Zvac";

  static char16_t CaractereTourParDefaut(int ATour);
};

const TParametresCryptage& ParametresCryptage();
// Replaces the settings (start-up only).
void DefinirParametresCryptage(const TParametresCryptage& AParametres);
