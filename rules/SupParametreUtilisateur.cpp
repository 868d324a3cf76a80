/*
 * Passes the stream and the file version to the users layer's reader and returns its answer,
 * leaving the progress routine uncalled.
 */
#include "rules/SupParametreUtilisateur.h"

#include "users/parametres/SectionsParametresUtilisateur.h"

bool LireReglagesAffichageFichierParametres(TStream* AFlux, const TypeVersion& AVersionFichier,
                                            const std::function<void(int)>&) {
  return LireValeursGlobalesFichierParametres(AFlux, AVersionFichier);
}
