// The kinds of connection a client asks for and a login is granted, as the
// login request and answer carry them (one byte each). The user database's
// layer uses the same type for its local logins.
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
