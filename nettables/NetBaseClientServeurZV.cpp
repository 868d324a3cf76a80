#include "nettables/NetBaseClientServeurZV.h"

#include "model/base/BaseXiZV.h"
#include "nettables/ReglesReseauZV.h"

void InitialiserParametresSiteEtLibellesHeure(TBaseXiZV* ABaseXi) {
  ABaseXi->ParametresSite()->Initialiser();
  ABaseXi->LibelleHeure()->Initialiser();
}

void InitialiserParametresBaseZV(TBaseXiZV* ABaseXi, bool AEnConversionGrilleHoraire) {
  // The target grid of a conversion is the file manager's; without one the
  // time block starts from its defaults.
  if (!AEnConversionGrilleHoraire) ABaseXi->ParametresTemps()->Initialiser();
  ABaseXi->ParametresConfiguration()->Initialiser();
  ABaseXi->ParametresTaches()->Initialiser();
  ABaseXi->ParametresEtablissementEntete()->Initialiser();
  ABaseXi->DemiPension()->Initialiser();
  InitialiserParametresSiteEtLibellesHeure(ABaseXi);
  ABaseXi->DemiPension()->SetPlaceDemiJournee(ABaseXi->DemiPension()->CalculerPositionPlaceDemiJournee());
  ABaseXi->ParametresStatutProfesseur()->Initialiser();
}

void TNetBaseClientServeurZV::OuvrirBase() {
  TNetBaseZV::OuvrirBase();
  if (TBaseXiZV* base = BaseXiZV()) {
    base->ParametresTemps()->Initialiser();
    InitialiserParametresBaseZV(base, AvecEtat(GetEtatsBase(), ebEnConversionGrilleHoraire));
  }
  ReglesReseauZV().InitialiserEtatTests();
}

void TNetBaseClientServeurZV::FermerBase() {
  TNetBaseZV::FermerBase();
  ReglesReseauZV().LibererObjetsDeTravailBase();
}

void TNetBaseClientServeurZV::FaireApresChargementBase(TRef<IErreur>& AErreur) {
  TRef<IErreur> moteur;
  TNetBaseZV::FaireApresChargementBase(moteur);
  AErreur = nullptr;
  ReglesReseauZV().DeterminerFamillesCFA();
  if (!VersionsEgales(GetVersionFichier(), GetVersionEcriture(), 3)) return;
  if (TRef<IServiceFichierExterne> s = AccederServiceZV<IServiceFichierExterne>(BaseXi())) s->ApresChargementBase();
}
