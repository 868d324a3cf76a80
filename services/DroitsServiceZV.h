// The functional right that a product service operation requires of the
// connected user.
//
// Thread contract: main thread, as the connected user's.
#pragma once

#include "model/services/ResultatBaseZV.h"
#include "users/droits/DroitsFonctionnels.h"

// Raises TResultatBaseDroitsInsuffisants ("Droits insuffisants") when the
// connected user lacks ADroit; nothing is read or changed before.
inline void ExigerDroitFonctionnel(bool TypeDroitsFonctionnels::*ADroit) {
  TypeDroitsFonctionnels d;
  DroitsFonctionnelsUtilisateurConnecte(d);
  if (!(d.*ADroit)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
}
