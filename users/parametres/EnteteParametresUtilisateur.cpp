/*
 * Recognises two header layouts in a block of settings bytes, extracts the version and derives
 * from it which reader applies. Writing produces the current layout only.
 */
#include "users/parametres/EnteteParametresUtilisateur.h"

#include <tuple>

#include "app/translation/Traduction.h"
#include "platform/text/Format.h"

namespace {
// Low byte first: 55 50 00 00 gives 0x5055. The last byte is widened before the shift because, as
// an int, a value from 0x80 on would reach the sign bit.
uint32_t Cardinal(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }

// Tuples compare from left to right, so 7.9.9 is below 8.0.0.
auto TroisPremiers(const TypeVersion& V) { return std::make_tuple(V.NoVersion, V.NoSousVersion, V.NoRelease); }

TypeVersion Version(uint32_t A, uint32_t B, uint32_t C, uint32_t D) {
  TypeVersion v;
  v.NoVersion = A;
  v.NoSousVersion = B;
  v.NoRelease = C;
  v.NoSousRelease = D;
  return v;
}
}  // namespace

TypeVersion VersionParametresUtilisateur() { return Version(8, 0, 6, 7); }

std::optional<TypeVersion> LireEnteteParametresUtilisateur(const uint8_t* AOctets, size_t ATaille) {
  // The older layout needs bytes 28 to 31, so both layouts share this minimum although the current
  // header is only 20 bytes long.
  if (ATaille < 32) return std::nullopt;
  if (Cardinal(AOctets) == KSignatureParametresUtilisateur)
    return Version(Cardinal(AOctets + 4), Cardinal(AOctets + 8), Cardinal(AOctets + 12), Cardinal(AOctets + 16));
  TypeVersion v = Version(Cardinal(AOctets), Cardinal(AOctets + 4), Cardinal(AOctets + 8), 0);
  if (TroisPremiers(v) >= std::make_tuple(5u, 0u, 0u)) v.NoSousRelease = Cardinal(AOctets + 28);
  return v;
}

// Appends to what AOctets already holds, so it must be called before the settings are written.
void EcrireEnteteParametresUtilisateur(std::vector<uint8_t>& AOctets) {
  const TypeVersion v = VersionParametresUtilisateur();
  for (uint32_t c : {KSignatureParametresUtilisateur, v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease})
    for (int i = 0; i < 4; ++i) AOctets.push_back(static_cast<uint8_t>(c >> (8 * i)));
}

TypeLectureParametresUtilisateur LectureParametresUtilisateur(const TypeVersion& AVersion) {
  const auto trois = TroisPremiers(AVersion);
  // The lower bound is tested first. Versions newer than the current one, such as 9.0.0, also end
  // as lpuCourante.
  if (trois < std::make_tuple(5u, 0u, 0u)) return lpuTropAncienne;
  if (trois < std::make_tuple(8u, 0u, 0u)) return lpuAncienne;
  return lpuCourante;
}

Chaine MessageVersionParametresTropAncienne(const TypeVersion& AVersion) {
  const Chaine version = plat::Format(u"%d.%d.%d.%d", {AVersion.NoVersion, AVersion.NoSousVersion, AVersion.NoRelease,
                                                        AVersion.NoSousRelease});
  return plat::Format(Traduction(KCleVersionParametresTropAncienne), {version});
}
