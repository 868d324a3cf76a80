// The client link to the user database: the process-wide primary and
// secondary client components (not owned) through which the controller is
// reached, and the one to use now.
//
// Thread contract: main thread.
#pragma once

#include "net/client/MvClientServeur.h"

struct ClientBaseUtilisateur {
  static void SetClientPrimaire(TMvClientServeur* AClient);
  static void SetClientSecondaire(TMvClientServeur* AClient);
  // The primary link when it is set and its TCP link is active, else the
  // secondary under the same condition, else nil.
  static TMvClientServeur* GetClient();
};
