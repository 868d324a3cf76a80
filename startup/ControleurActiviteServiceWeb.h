// The web service's user activity controller: after the delay without
// activity (180 seconds, served requests count as activity), it ends any
// entry in progress, closes the secondary windows, locks the main screen
// and stops.
//
// Thread contract: main thread only.
#pragma once

#include "users/activite/ControleurActiviteUtilisateur.h"

class TControleurActiviteUtilisateurServiceWeb : public TControleurActiviteUtilisateur {
 public:
  using TControleurActiviteUtilisateur::TControleurActiviteUtilisateur;

 protected:
  void ActionInactivite() override;
};
