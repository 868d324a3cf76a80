// The public holidays of the base: each a period from a first day to a
// last day. Two holidays never start at the same date and time; several
// may end together.
#pragma once

#include <cstdint>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "platform/time/DateTime.h"

struct TypeJourFerie {
  uint32_t Ident;
  TDateTime DateDebut;
  TDateTime DateFin;
};
ZV_ENREGISTREMENT(TypeJourFerie, (Ident, EstIdent()), (DateDebut), (DateFin))

class TXiJourFerie_Base : public TXiTableZV<TypeJourFerie> {
 public:
  TXiJourFerie_Base() {
    FIndexParDateDebut = CreerIndex(true, {u"DateDebut"}, 2);
    FIndexParDateFin = CreerIndex(false, {u"DateFin"}, 3);
  }
  // The holiday that starts exactly at that date and time (a date inside a
  // holiday that is not its start finds none); 0 when none.
  uint32_t NumeroArticleDeDateDebut(TDateTime ADateDebut) {
    return NumeroDe(ParIndex(FIndexParDateDebut), Cle(&TypeJourFerie::DateDebut, ADateDebut));
  }
  TIndex* FIndexParDateDebut;
  TIndex* FIndexParDateFin;
};

class TXiJourFerie : public TXiJourFerie_Base {};
