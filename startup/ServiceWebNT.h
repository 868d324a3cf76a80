// The names of the web service's system service, and the login it carries.
//
// Without a known server profile the service is "SVCWEBZV80Service", titled
// "Service Web ZV80", with an empty command line; once the user has logged in
// to a profile, its persistent identifier and name make the service distinct
// per profile ("SVCWEBZV80Service12", "Service Web ZV80 Paris") and its
// command line carries the connection options and the enciphered login
// ("<options> -L <enciphered>"), which the service reads back at start-up.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"

struct TypeNomsServiceNT {
  Chaine Identifiant;
  Chaine Titre;
  Chaine Description;
  Chaine ParametresLigneDeCommande;
};

// Without a known profile.
TypeNomsServiceNT NomsServiceNTServiceWeb();
// With a known profile: `AOptionsConnexion` are the connection options of
// the profile, the login and password in clear.
TypeNomsServiceNT NomsServiceNTServiceWeb(uint32_t AIdentifiantProfil, const Chaine& ANomProfil,
                                          const Chaine& AOptionsConnexion, const Chaine& ALogin,
                                          const Chaine& AMotDePasse);

// "<length of the login> <login><password>", enciphered for the command line.
Chaine CrypterLoginService(const Chaine& ALogin, const Chaine& AMotDePasse);
// The clear text of an enciphered login (empty when it does not decipher);
// the application splits it into login and password.
Chaine DechiffrerLoginService(const Chaine& AValeur);
