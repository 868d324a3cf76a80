// The toolkit's file dialogs, as one procedure variable per dialog.
//
// `ChoisirFichierPourSauvegarde` asks for the name of a file to write: it
// shows the dialog with its title, filter ("Texte (*.ext)|*.ext"), initial
// folder and proposed name and answers the chosen name, or false when the
// user cancels. `ChoisirFichier` asks for an existing file to open, with
// its title, filter, initial folder, proposed name and default extension
// (without dot). The built-in procedures, installed the first time a
// variable is found empty, are those of a program without a screen:
// nothing is shown and the dialog is cancelled.
//
// Thread contract: main thread only.
#pragma once

#include <functional>

#include "platform/text/Text.h"

struct TOptionsDialogueSauvegarde {
  bool CacherLectureSeule = true;
  bool GarderRepertoireCourant = true;
  bool CheminDoitExister = true;
  bool ConfirmerCreation = true;
};

using TypeChoisirFichierPourSauvegarde =
    std::function<bool(const Chaine& ATitre, const Chaine& AFiltre, const Chaine& ARepertoireInitial,
                       const Chaine& ANomPropose, const TOptionsDialogueSauvegarde& AOptions, Chaine& ANomChoisi)>;

// Empty at start.
extern TypeChoisirFichierPourSauvegarde ProcChoisirFichierPourSauvegarde;

bool ChoisirFichierPourSauvegarde(const Chaine& ATitre, const Chaine& AFiltre, const Chaine& ARepertoireInitial,
                                  const Chaine& ANomPropose, const TOptionsDialogueSauvegarde& AOptions,
                                  Chaine& ANomChoisi);

using TypeChoisirFichier =
    std::function<bool(const Chaine& ATitre, const Chaine& AFiltre, const Chaine& ARepertoireInitial,
                       const Chaine& ANomPropose, const Chaine& AExtensionParDefaut, Chaine& ANomChoisi)>;

// Empty at start.
extern TypeChoisirFichier ProcChoisirFichier;

bool ChoisirFichier(const Chaine& ATitre, const Chaine& AFiltre, const Chaine& ARepertoireInitial,
                    const Chaine& ANomPropose, const Chaine& AExtensionParDefaut, Chaine& ANomChoisi);
