/*
 * Shifts the product day to a Monday-based offset, or passes -1 for no day, before the inherited
 * fill.
 */
#include "model/ValeursPeriodiquesZV.h"

#include "model/SupJour.h"

void TFixedArrayOfValeurMensuelleZV::RemplirZV(int32_t AValeur, const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                               uint8_t AJour, bool ASansJour) {
  RemplirDepuisDomaine(AValeur, ADomaine, APremiereDate, ASansJour ? -1 : TJourZV::IJourZVEnIJourOuvreDesLibrairies(AJour));
}
