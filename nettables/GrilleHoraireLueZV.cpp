/*
 * Keeps the day size, hour size and working days of the grid read as process-wide state, which
 * must be set before an interval is converted. The conversion splits each end into a day and a
 * place, fits the day to the new working days, rescales the place and joins the two again.
 */
#include "nettables/GrilleHoraireLueZV.h"

#include <algorithm>

#include "model/parametres/ParametresZV_Temps.h"

namespace {
uint32_t GPlacesParJour = 0;
uint32_t GPlacesParHeure = 0;
}  // namespace

void AffecterPlacesParJourGrilleLue(uint32_t APlacesParJour) { GPlacesParJour = APlacesParJour; }
void AffecterPlacesParHeureGrilleLue(uint32_t APlacesParHeure) { GPlacesParHeure = APlacesParHeure; }
uint32_t PlacesParJourGrilleLue() { return GPlacesParJour; }
uint32_t PlacesParHeureGrilleLue() { return GPlacesParHeure; }

TJoursOuvres& JoursOuvresGrilleLue() {
  static TJoursOuvres jours;
  return jours;
}

bool ConvertirIntervallePlacesGrilleLue(uint32_t& ADebut, uint32_t& AFin, const TParametresTemps& AParametres) {
  const uint32_t ancienParJour = GPlacesParJour, ancienParHeure = GPlacesParHeure;
  const uint32_t parJour = AParametres.PlacesParJour(), parHeure = AParametres.PlacesParHeure();
  // A zero here would break the divisions below, or make parJour - 1 wrap to the largest uint32_t.
  if (ancienParJour == 0 || ancienParHeure == 0 || parJour == 0) return false;
  const TJoursOuvres& anciens = JoursOuvresGrilleLue();
  const TJoursOuvres& ouvres = AParametres.JoursOuvres();
  const int32_t premierJour = ouvres.RecupererLePremierJourOuvre();
  const auto colonne = [&](int32_t AJour) {
    return static_cast<uint32_t>(ouvres.IJourZVEnIJourDansLaGrille(AJour, premierJour));
  };
  const int32_t jourDebut = anciens.IJourDansLaGrilleEnIJourZV(ADebut / ancienParJour);
  int32_t jourFin = anciens.IJourDansLaGrilleEnIJourZV(AFin / ancienParJour);

  // The start: forward to a working day of the new grid that holds its place.
  uint32_t place = parHeure * (ADebut % ancienParJour) / ancienParHeure;
  int32_t jour = jourDebut;
  while (!(ouvres.EstUnJourOuvre(jour) && parJour - 1 >= place) && jour < jourFin) {
    ++jour;
    place = 0;
  }
  if (!ouvres.EstUnJourOuvre(jour)) return false;
  // From 4 to 2 places per hour, place 10 becomes 2 * 10 / 4 = 5; in column 3 of a 48-place day
  // that gives 5 + 3 * 48 = 149.
  const uint32_t debut = place + colonne(jour) * parJour;

  // The end: backward to a working day not before the start's.
  uint32_t placeFin = std::min(parHeure * (AFin % ancienParJour) / ancienParHeure, parJour - 1);
  if (parHeure != ancienParHeure && AFin % ancienParJour == 0) {
    if (jourFin <= jour) return false;
    --jourFin;
    placeFin = parJour - 1;
  }
  while (!ouvres.EstUnJourOuvre(jourFin) && jourFin > jour) {
    --jourFin;
    placeFin = parJour - 1;
  }
  if (!ouvres.EstUnJourOuvre(jourFin)) return false;
  const uint32_t fin = placeFin + colonne(jourFin) * parJour;
  ADebut = debut;
  AFin = fin;
  // When the start's day is also the end's, its place may be too large for the new day; debut then
  // exceeds fin. Both arguments are already overwritten here, unlike at the earlier returns.
  return fin >= debut;
}
