/*
 * Builds the names and the command line under which the web service is installed, and packs the
 * login and password into one encrypted argument. CrypterLoginService writes that argument and
 * DecrypterLoginService reads it back, so the two must agree on its layout.
 */
#include "app/startup/ServiceWebNT.h"

#include <algorithm>

#include "app/crypto/CryptageInternet.h"
#include "app/translation/Traduction.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {
// The two are written side by side in the names: 8 and 0 give "SVCWEBZV80Service".
constexpr int KVersion = 8, KSousVersion = 0;
}

TypeNomsServiceNT NomsServiceNTServiceWeb() {
  return {plat::Format(u"SVCWEBZV%d%dService", {KVersion, KSousVersion}),
          plat::Format(u"Service Web ZV%d%d", {KVersion, KSousVersion}),
          Traduction(u"ApplicationServiceWebServiceDescription"), Chaine()};
}

// The profile number ends the identifier and the profile name ends the title, which keeps the
// services of several profiles apart.
TypeNomsServiceNT NomsServiceNTServiceWeb(uint32_t AIdentifiantProfil, const Chaine& ANomProfil,
                                          const Chaine& AOptionsConnexion, const Chaine& ALogin,
                                          const Chaine& AMotDePasse) {
  return {plat::Format(u"SVCWEBZV%d%dService%d", {KVersion, KSousVersion, AIdentifiantProfil}),
          plat::Format(u"Service Web ZV%d%d %s", {KVersion, KSousVersion, ANomProfil}),
          Traduction(u"ApplicationServiceWebServiceDescription"),
          plat::Format(u" %s -L %s", {AOptionsConnexion, CrypterLoginService(ALogin, AMotDePasse)})};
}

Chaine CrypterLoginService(const Chaine& ALogin, const Chaine& AMotDePasse) {
  // The login's length comes first because nothing separates it from the password: "admin" and
  // "s3cret" give "5 admins3cret".
  return TCryptageInternet::CryptageStringService(
      plat::Format(u"%d %s%s", {static_cast<int>(ALogin.size()), ALogin, AMotDePasse}), true);
}

bool DecrypterLoginService(const Chaine& AValeur, Chaine& ALogin, Chaine& AMotDePasse) {
  const Chaine clair = TCryptageInternet::CryptageStringService(AValeur, false);
  ALogin.clear();
  AMotDePasse.clear();
  // The only case that returns false. A malformed text still returns true, with whatever could be
  // read.
  if (clair.empty()) return false;
  // Positions counted from 1: the blank at P (the last position without one).
  const size_t blanc = clair.find(u' ');
  // Counted from 1, the blank's position is also the 0-based index of the character after it. For
  // "5 admins3cret", p is 2, the login is the 5 characters from index 2, and the password starts
  // at index 7.
  const size_t p = blanc == Chaine::npos ? clair.size() : blanc + 1;
  int32_t n = plat::StrToIntDef(clair.substr(0, p - 1), 0);
  // A negative length would become huge once converted to size_t. "99 ab" is limited to 5, its own
  // size, which gives the login "ab" and an empty password.
  n = std::clamp<int32_t>(n, 0, static_cast<int32_t>(clair.size()));
  if (p < clair.size()) ALogin = clair.substr(p, static_cast<size_t>(n));
  const size_t debutMotDePasse = static_cast<size_t>(n) + p;
  if (debutMotDePasse < clair.size()) AMotDePasse = clair.substr(debutMotDePasse, 255);
  return true;
}
