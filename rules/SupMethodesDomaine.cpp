/*
 * Turns week sets into date texts by forwarding to TMethodesDomaine, after converting the day
 * numbers to the foundation's numbering. The one date received, APremiereDate, fills the several
 * date parameters of those calls, and the text comes back through ATexte.
 */
#include "rules/SupMethodesDomaine.h"

#include "foundation/calendar/MethodesDomaineDates.h"
#include "model/SupJour.h"

namespace {
int Jour(uint8_t AJour) { return TJourZV::IJourZVEnIJourOuvreDesLibrairies(AJour); }
}  // namespace

void TMethodesDomaineZV::ToStrDatePremiereSemaineZV(const TypeDomaine& ADomaine, uint8_t AJour, Chaine& ATexte,
                                                    const Chaine& AFormat, TDateTime APremiereDate) {
  ATexte = TMethodesDomaine::ToStrDatePremiereSemaine(ADomaine, Jour(AJour), APremiereDate, APremiereDate, AFormat);
}

void TMethodesDomaineZV::ToStrDateZV(const TypeDomaine& ADomaine, uint8_t AJourDebut, Chaine& ATexte,
                                     const Chaine& AFormat, uint8_t AJourFin, TDateTime APremiereDate) {
  // The upper limit lies 52 full weeks after the first date (52 x 7 = 364), so it falls on the
  // same weekday as APremiereDate.
  ATexte = TMethodesDomaine::ToStrDate(ADomaine, Jour(AJourDebut), APremiereDate, APremiereDate, APremiereDate + 364,
                                       Jour(AJourFin), AFormat);
}

void TMethodesDomaineZV::ToStrDatesZV(const TypeDomaine& ADomaine, uint8_t AJourDebut, Chaine& ATexte,
                                      const Chaine& AFormat, uint8_t AJourFin, TDateTime APremiereDate) {
  ATexte = TMethodesDomaine::ToStrDates(ADomaine, Jour(AJourDebut), APremiereDate, APremiereDate, APremiereDate + 364,
                                        Jour(AJourFin), AFormat, u"-");
}
