// A postal address as people records carry it: four lines, the postcode,
// and the town, country and province as article numbers of the place,
// country and province tables (0: none). The three references are declared
// here, so every record that holds an address refers to those tables.
#pragma once

#include <cstdint>

#include "foundation/object/Enregistrement.h"
#include "platform/text/Text.h"

struct TypeAdresse {
  ChaineCompacte Adresse1;
  ChaineCompacte Adresse2;
  ChaineCompacte Adresse3;
  ChaineCompacte Adresse4;
  ChaineCompacte CodePostal;
  uint32_t Ville;
  uint32_t NumeroPays;
  uint32_t NumeroProvince;
};
ZV_ENREGISTREMENT(TypeAdresse, (Adresse1), (Adresse2), (Adresse3), (Adresse4), (CodePostal),
                  (Ville, Reference(u"TXiLieu")), (NumeroPays, Reference(u"TXiPays")),
                  (NumeroProvince, Reference(u"TXiProvince")))
