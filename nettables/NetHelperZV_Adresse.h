// The stored form of a postal address, shared by the net tables of the
// records that hold one (students, guardians, resources).
//
// `TypeNetAdresse` is written field by field inside its table's article:
// the four lines and the postcode (texts), then the idents of the town, the
// country and the province (Cardinals, 0 for none). `TAdresseNetHelper`
// reads and writes it and converts it to and from the record's
// `TypeAdresse`, whose three references are article numbers.
//
// Thread contract: as the tables'.
#pragma once

#include <cstdint>

#include "data/netbase/NetDonnee.h"
#include "data/xi/TXiClientServeur.h"
#include "foundation/object/Enregistrement.h"
#include "model/types/Type_Adresse.h"

struct IFormatter;
class TBaseXiZV;

struct TypeNetAdresse {
  Chaine Adresse1;
  Chaine Adresse2;
  Chaine Adresse3;
  Chaine Adresse4;
  Chaine CodePostal;
  uint32_t IdentLieu;
  uint32_t IdentPays;
  uint32_t IdentProvince;
};
ZV_ENREGISTREMENT(TypeNetAdresse, (Adresse1), (Adresse2), (Adresse3), (Adresse4), (CodePostal),
                  (IdentLieu, ReferenceSouple(u"TXiLieu", "Ville")),
                  (IdentPays, ReferenceSouple(u"TXiPays", "NumeroPays")),
                  (IdentProvince, ReferenceSouple(u"TXiProvince", "NumeroProvince")))

class TAdresseNetHelper {
 public:
  // The eight fields in order; false at the first that fails.
  static bool Lire(IFormatter* AFormatter, TypeNetAdresse& ANetAdresse);
  static bool Ecrire(IFormatter* AFormatter, const TypeNetAdresse& ANetAdresse);
  // The texts copied; town, country and province translated leniently (an
  // ident of 0 or one that the table does not hold gives 0, silently).
  static void NetAdresseToAdresse(TBaseXiZV* ABase, TXiClientServeur_* ATableAppelante, TRef<IErreur>& AErreur,
                                  TypeAdresse& AAdresse, const TypeNetAdresse& ANetAdresse);
  // The texts copied; the three numbers translated into idents, 0 giving 0
  // and a number that designates no article giving 0 and the serialisation
  // error. An error already in AErreur (an earlier field's) is kept.
  static void AdresseToNetAdresse(TBaseXiZV* ABase, TXiClientServeur_* ATableAppelante, TRef<IErreur>& AErreur,
                                  TypeNetAdresse& ANetAdresse, const TypeAdresse& AAdresse);
};
