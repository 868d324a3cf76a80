// Shortcuts to a program: desktop launchers in the freedesktop.org form.
//
// A shortcut is a "<name>.desktop" file that starts the target with its
// arguments, in one of the folders that desktops read: the desktop folder
// (kind 0) or the user's applications menu (kind 3). This machine has no
// quick-launch bar (kind 1) and no "send to" menu (kind 2): for those kinds
// nothing is created and the answer is `ECR_OK`, as for any kind whose folder
// the environment does not give.
//
// Thread contract: free function, safe for concurrent use on distinct names.
#pragma once

#include "platform/text/Text.h"

enum TypeRetourCreationRaccourci { ECR_OK, ECR_ErreurSysteme, ECR_RaccourciDejaExistant, ECR_EchecCreation };

enum : int {
  RACCOURCI_BUREAU = 0,
  RACCOURCI_LANCEMENT_RAPIDE = 1,
  RACCOURCI_ENVOYER_VERS = 2,
  RACCOURCI_MENU_DEMARRER = 3,
};

// The file is the kind's folder, the sub-folder when given, and the bare
// name of `ANom` followed by ".desktop". An existing file is left alone
// (`ECR_RaccourciDejaExistant`); else `ECR_OK` when the file exists after
// writing, `ECR_EchecCreation` otherwise.
TypeRetourCreationRaccourci CreerRaccourciWindows(const Chaine& ANom, const Chaine& ACible, const Chaine& AArguments,
                                                  const Chaine& AFichierIcone, const Chaine& ADescription,
                                                  const Chaine& ARepertoireTravail, int AGenre,
                                                  const Chaine& ASousRepertoire);

// The folder of a kind of shortcut; empty when there is none.
Chaine DossierRaccourcis(int AGenre);
