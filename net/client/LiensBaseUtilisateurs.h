// What the client components need of the user database, which lives in the
// layer above them (users/): the user database hands its side over once, at
// start-up, and the components call it.
//
// - `Abonner` / `Desabonner`: every client/server component, when it is
//   created (destroyed), subscribes (unsubscribes) its four change handlers
//   (`TraiterChangementUtilisateurs`, `TraiterChangementGroupesUtilisateurs`,
//   `TraiterChangementProfilsServeurs`,
//   `TraiterChangementAffectationsUtilisateurs`) to the user database's
//   four notification lists.
// - `DemanderInfosProfilsServeurs` / `DemanderInfosUtilisateurs`: fetch the
//   partial (before login) or the whole user database from the active
//   server, synchronously; true when it came.
// - `SetIdentUtilisateurConnecteSiNecessaire`: the connected user takes its
//   ident from the user database once that came.
// - `NumeroProfilServeur`: the number of a server-profile ident in the user
//   database's profile table (0 when unknown).
//
// A part left unassigned does nothing (false, 0).
//
// Thread contract: set at start-up; main thread.
#pragma once

#include <cstdint>
#include <functional>

class TMvClientServeur;

struct TLiensBaseUtilisateurs {
  std::function<void(TMvClientServeur&)> Abonner, Desabonner;
  std::function<bool()> DemanderInfosProfilsServeurs, DemanderInfosUtilisateurs;
  std::function<void()> SetIdentUtilisateurConnecteSiNecessaire;
  std::function<uint32_t(uint32_t)> NumeroProfilServeur;
};

void DefinirLiensBaseUtilisateurs(TLiensBaseUtilisateurs ALiens);
const TLiensBaseUtilisateurs& LiensBaseUtilisateurs();
