/*
 * Builds the names and command line of the web service's system service, and enciphers the login
 * it carries. The overload with a profile passes the login and password through
 * CrypterLoginService; DechiffrerLoginService makes the same cipher call with the flag false.
 */
#include "startup/ServiceWebNT.h"

#include "app/crypto/CryptageInternet.h"
#include "app/translation/Traduction.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {
constexpr int KVersion = 8, KSousVersion = 0;
}

TypeNomsServiceNT NomsServiceNTServiceWeb() {
  return {plat::Format(u"SVCWEBZV%d%dService", {KVersion, KSousVersion}),
          plat::Format(u"Service Web ZV%d%d", {KVersion, KSousVersion}),
          Traduction(u"ApplicationServiceWebServiceDescription"), Chaine()};
}

TypeNomsServiceNT NomsServiceNTServiceWeb(uint32_t AIdentifiantProfil, const Chaine& ANomProfil,
                                          const Chaine& AOptionsConnexion, const Chaine& ALogin,
                                          const Chaine& AMotDePasse) {
  return {plat::Format(u"SVCWEBZV%d%dService%d", {KVersion, KSousVersion, AIdentifiantProfil}),
          plat::Format(u"Service Web ZV%d%d %s", {KVersion, KSousVersion, ANomProfil}),
          Traduction(u"ApplicationServiceWebServiceDescription"),
          plat::Format(u" %s -L %s", {AOptionsConnexion, CrypterLoginService(ALogin, AMotDePasse)})};
}

Chaine CrypterLoginService(const Chaine& ALogin, const Chaine& AMotDePasse) {
  // The length replaces a separator: "admin" gives "5 admin" followed directly by the password, so
  // either text may contain spaces and still be split correctly.
  return TCryptageInternet::CryptageStringService(
      plat::Format(u"%d %s%s", {static_cast<int>(ALogin.size()), ALogin, AMotDePasse}), true);
}

Chaine DechiffrerLoginService(const Chaine& AValeur) { return TCryptageInternet::CryptageStringService(AValeur, false); }
