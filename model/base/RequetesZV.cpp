/*
 * Names the query slots, computes the product day of a grid place, and builds the week-and-place
 * factory, which falls back on that computation when given no routine.
 */
#include "model/base/RequetesZV.h"

#include <array>

Chaine NomClasseRequete(TypeRequeteZV ARequete) {
#define ZV_PP_NOM_REQUETE(N) u"T" #N,
  static constexpr std::array<const char16_t*, KNombreRequetesZV> noms{ZV_REQUETES_ZV(ZV_PP_NOM_REQUETE)};
#undef ZV_PP_NOM_REQUETE
  return noms.at(static_cast<size_t>(ARequete));
}

int32_t PlaceDansLaGrilleEnJourZV(const TParametresTemps& AParametresTemps, uint32_t APlace) {
  const uint32_t parJour = AParametresTemps.PlacesParJour();
  // An empty grid answers day 1 and avoids a division by zero.
  if (parJour == 0) return 1;
  const TJoursOuvres& jours = AParametresTemps.JoursOuvres();
  // The quotient is made signed before the addition and subtraction: place 60 at 20 a day gives 3.
  return jours.IJourDansLaGrilleEnIJourZV(static_cast<int64_t>(APlace / parJour) + jours.RecupererLePremierJourOuvre() -
                                          1);
}

TFactoryTypeSemaineEtPlace::TFactoryTypeSemaineEtPlace(TParametresTemps* AParametresTemps,
                                                       TRequetesXi* ARequetesParametresTemps,
                                                       TParametresLibelleHeure* ALibelleHeure,
                                                       TFonctionPlaceEnJourZV APlaceEnJour)
    : FParametresTemps(AParametresTemps),
      FRequetesParametresTemps(ARequetesParametresTemps),
      FLibelleHeure(ALibelleHeure),
      FFuncPlaceDansLaGrilleEnJourZV(std::move(APlaceEnJour)) {
  if (!FFuncPlaceDansLaGrilleEnJourZV)
    FFuncPlaceDansLaGrilleEnJourZV = [p = AParametresTemps](uint32_t APlace) {
      // The leading :: is needed, because the member of the same name would hide this function.
      return ::PlaceDansLaGrilleEnJourZV(*p, APlace);
    };
}
