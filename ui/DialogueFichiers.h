// The toolkit's file dialogs, as one procedure variable per dialog.
//
// `ChoisirFichierPourSauvegarde` asks for the name of a file to write: it
// shows the dialog with its title, filter ("Texte (*.ext)|*.ext"), initial
// folder and proposed name and answers the chosen name, or false when the
// user cancels. The built-in procedure, installed the first time the
// variable is found empty, is that of a program without a screen: nothing
// is shown and the dialog is cancelled.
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
