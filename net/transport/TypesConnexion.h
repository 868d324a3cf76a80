// The kinds of connection a client asks for and a login is granted, and the
// outcomes of a login, as the login request and answer carry them (one byte
// each). The user database's layer uses the same types for its local logins.
#pragma once

#include <cstdint>

enum TypeStatutConnection : uint8_t {
  AutoriseModif,
  AutoriseModifRestreinte,
  AutoriseConsult,
  DemandeModif,
  DemandeModifRestreinte,
  DemandeConsult,
  NonAutorise,
  DemandeInvite,
  DemandeAdmin,
  DemandeAutomatique
};

// The outcome of a login; values 6 and 10 are further refusals of the
// server, passed on as they are.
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
