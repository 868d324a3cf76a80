// Monthly values of the school year filled from a week set, with the
// product's day numbering.
#pragma once

#include "foundation/calendar/ValeursPeriodiques.h"

class TFixedArrayOfValeurMensuelleZV : public TFixedArrayOfValeurMensuelle {
 public:
  // `RemplirDepuisDomaine` with the product day AJour (1 = Monday) turned
  // into the day offset of the school week, or with no day when ASansJour
  // (which leaves the array at 0).
  void RemplirZV(int32_t AValeur, const TypeDomaine& ADomaine, TDateTime APremiereDate, uint8_t AJour,
                 bool ASansJour);
};
