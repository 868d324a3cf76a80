// The causes of a refused login, shared with the client's connection layer;
// the kinds of connection are the transport's (one declaration for both
// layers).
#pragma once

#include <cstdint>

#include "net/transport/TypesConnexion.h"

// Values 6 and 10 are further refusals of the server, passed on as they are.
enum TypeResultatReponseLogin : uint8_t {
  LoginOk = 0,
  UtilisateurDejaLogue = 1,
  LoginDejaConnecte = 2,
  MotDePasseIncorrect = 3,
  LoginInconnu = 4,
  GroupeInconnu = 5,
  ConnexionInternetInterdite = 7,
  ConnexionRefusee = 8,
  ConnexionPointNetRefusee = 9
};
