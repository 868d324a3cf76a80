/*
 * Derives the state of the school year from its first date, either resetting what belonged to the
 * old year or locking the weeks gone by.
 */
#include "services/ImplServiceZV_ParametresTemps.h"

#include <algorithm>

#include "foundation/calendar/Calendrier.h"
#include "model/services/ServiceZV_DemandeReservation.h"
#include "model/services/ServiceZV_JourFerie.h"

void TServiceParametresTemps::ModifierPremiereDate(TDateTime ADate) {
  TParametresTemps* temps = Bloc();
  temps->SetPremiereDate(ADate);
  temps->SetDomaineVerrouillage(DomaineVide);
  // Both bounds are read back from the block, so SetPremiereDate must have run before this.
  AccederServiceJourFerie(ListeProxies())->SupprimerHorsDates(temps->PremiereDate(), temps->DerniereDate());
  const TCardinalDynArray demandes = BaseXiZV()->XiDemandeReservation()->ListeDemandeReservation(
      {tdrDemandeAttente, tdrDemandeAnnulee, tdrDemandeValidee, tdrDemandeRefusee}, DomaineComplet);
  if (!demandes.empty())
    AccederServiceDemandeReservation(ListeProxies())->SupprimerTableau(demandes, true, OOT_ContinuerSiErreur);
}

void TServiceParametresTemps::CloturerLesSemainesEcoulees() {
  TParametresTemps* temps = Bloc();
  if (!temps) return;
  TypeDomaine verrou = temps->DomaineVerrouillage();
  const int semaine = TMethodesCalendrier::NumeroSemaine(plat::Date(), temps->PremiereDate(), false);
  if (semaine <= 0) return;
  // In week 10 this adds weeks 1 to 9; in week 60, min(59, 52) limits the range to 1 to 52.
  if (semaine > 1) verrou += TypeDomaine::Intervalle(1, static_cast<uint32_t>(std::min(semaine - 1, 52)));
  temps->SetDomaineVerrouillage(verrou);
}
