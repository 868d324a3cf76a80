// The time grid ("TPS"): the first date of the school year, the locked
// weeks, the automatic closing, the working days, the date of the last
// text-message update and the size of the day in places and hours. Every
// place of the timetable is counted on it: a week has PlacesParSemaine
// places numbered from 0, and NONPLACE means not placed.
//
// Thread contract: a block belongs to the thread of its base.
#pragma once

#include "model/SupJour.h"
#include "model/parametres/ParametresBaseZV.h"

// The settings of the block, in order (see ParametresBaseZV.h); the working
// days have no method: they change through the TJoursOuvres itself.
#define ZV_PARAMETRES_TEMPS(P, S, D)                                                                               \
  P(PremiereDate, TDateTime, LundiDeLaSemaine(plat::Date()), 0, u"", u"PREMIEREDATE", 0)                       \
  P(DomaineVerrouillage, TypeDomaine, TypeDomaine{}, 1, u"", u"DOMAINEVERROUILLAGE", 0)                         \
  P(ClotureAutomatique, bool, false, 2, u"", u"CLOTUREAUTOMATIQUE", 0)                                          \
  D(u"JOURSOUVRES", Chaine, 84, FJoursOuvres.JoursOuvresEnTexte())                                              \
  P(DateMajSMS, TDateTime, plat::Now(), 3, u"", u"DATEMAJSMS", 0)                                               \
  P(PlacesParJour, uint32_t, 20, 4, u"", u"PLACESPARJOUR", 0) P(HeuresParJour, uint32_t, 10, 5, u"", u"HEURESPARJOUR", 0)

class TParametresTemps : public TParametresBaseZV {
 public:
  TParametresTemps() : TParametresBaseZV(u"TPS") {}

  // Methods 0 to 5 through their setters; any other changes nothing.
  // "ZTV_PARAMETRESBASES_TEMPS", one row.
  ZV_PP_DECLARER_BLOC_PARAMETRES(ZV_PARAMETRES_TEMPS)
  TJoursOuvres& JoursOuvres() { return FJoursOuvres; }
  const TJoursOuvres& JoursOuvres() const { return FJoursOuvres; }

  TDateTime DerniereDate() const { return FPremiereDate + 364; }
  uint32_t PlacesParSemaine() const { return static_cast<uint32_t>(FJoursOuvres.Count()) * FPlacesParJour; }
  // One past the last place of the week.
  uint32_t NONPLACE() const { return PlacesParSemaine(); }
  int32_t PlacesParSemaineMoins1() const { return static_cast<int32_t>(PlacesParSemaine()) - 1; }
  int32_t PlacesParJourMoins1() const { return static_cast<int32_t>(FPlacesParJour) - 1; }
  // 0 for a day of 0 hours.
  uint32_t PlacesParHeure() const { return FHeuresParJour == 0 ? 0 : FPlacesParJour / FHeuresParJour; }
  // The 32-bit words of a week's bit set, less one / in all.
  int32_t BitsetsParSemaineMoins1() const { return static_cast<int32_t>(PlacesParSemaine()) / 32; }
  int32_t BitsetsParSemaine() const { return BitsetsParSemaineMoins1() + 1; }

  // The bounds of a teacher's maximum numbers of days: a year of 364 days;
  // the working days of the week, and twice as many half days.
  static constexpr int32_t MaxJoursParAn = 364;
  int32_t MaxJoursParSemaine() const { return FJoursOuvres.Count(); }
  int32_t MaxDemiJoursParSemaine() const { return 2 * MaxJoursParSemaine(); }

  // The Monday of the date's week (the date alone).
  static TDateTime LundiDeLaSemaine(TDateTime ADate);

 private:
  ZV_PP_CHAMPS_BLOC(ZV_PARAMETRES_TEMPS)
  TJoursOuvres FJoursOuvres;
};
