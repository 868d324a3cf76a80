/*
 * Each dialog call forwards its arguments to a replaceable procedure variable and returns that
 * procedure's answer. A variable still empty at the call first receives a built-in procedure that
 * cancels, and it keeps that procedure until someone assigns another.
 */
#include "ui/DialogueFichiers.h"

TypeChoisirFichierPourSauvegarde ProcChoisirFichierPourSauvegarde;

bool ChoisirFichierPourSauvegarde(const Chaine& ATitre, const Chaine& AFiltre, const Chaine& ARepertoireInitial,
                                  const Chaine& ANomPropose, const TOptionsDialogueSauvegarde& AOptions,
                                  Chaine& ANomChoisi) {
  if (!ProcChoisirFichierPourSauvegarde)
    ProcChoisirFichierPourSauvegarde = [](const Chaine&, const Chaine&, const Chaine&, const Chaine&,
                                          const TOptionsDialogueSauvegarde&, Chaine& ANom) {
      // The output name is emptied as well, so a caller that reuses its variable does not find an
      // earlier choice in it after a cancel.
      ANom.clear();
      return false;
    };
  return ProcChoisirFichierPourSauvegarde(ATitre, AFiltre, ARepertoireInitial, ANomPropose, AOptions, ANomChoisi);
}

TypeChoisirFichier ProcChoisirFichier;

bool ChoisirFichier(const Chaine& ATitre, const Chaine& AFiltre, const Chaine& ARepertoireInitial,
                    const Chaine& ANomPropose, const Chaine& AExtensionParDefaut, Chaine& ANomChoisi) {
  if (!ProcChoisirFichier)
    ProcChoisirFichier = [](const Chaine&, const Chaine&, const Chaine&, const Chaine&, const Chaine&, Chaine& ANom) {
      ANom.clear();
      return false;
    };
  return ProcChoisirFichier(ATitre, AFiltre, ARepertoireInitial, ANomPropose, AExtensionParDefaut, ANomChoisi);
}
