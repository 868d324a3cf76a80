// The kinds of connection a login asks for or is granted, and the outcomes
// of a login, as the client and its servers exchange them (one byte each).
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
