// The kinds of connection a login is granted and the causes of a refused
// login, shared with the client's connection layer.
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
