// A postal address as the net tables of people (students, guardians,
// resources) store it: the four lines and the postcode as strings, then the
// idents of the town (`Lieu`), the country (`Pays`) and the province
// (`Province`), 0 for none, each written by the formatter in that order (a
// string as its 4-byte byte count and its text, an ident as a 4-byte
// Cardinal).
//
// The stored address is declared once (`TypeNetAdresse`); a member's stored
// record holds it as its field `Adresse`, and the member's conversions walk
// it by that declaration: on reading, the three idents are translated
// leniently (0 and an ident the table does not hold give 0 silently), on
// writing optionally (0 gives 0, a number without article gives 0 and the
// error "Article inexistant %s - Numero = %d"). `TAdresseNetHelper` gives the
// same steps for an address on its own.
//
// Thread contract: as the base's.
#pragma once

#include <cstdint>

#include "foundation/object/Enregistrement.h"
#include "foundation/serial/Formatter.h"
#include "model/types/Type_Adresse.h"
#include "nettables/NetXiZV.h"

struct TypeNetAdresse {
  ChaineCompacte Adresse1;
  ChaineCompacte Adresse2;
  ChaineCompacte Adresse3;
  ChaineCompacte Adresse4;
  ChaineCompacte CodePostal;
  uint32_t IdentLieu;
  uint32_t IdentPays;
  uint32_t IdentProvince;
};
ZV_ENREGISTREMENT(TypeNetAdresse, (Adresse1), (Adresse2), (Adresse3), (Adresse4), (CodePostal),
                  (IdentLieu, ReferenceSouple(u"TXiLieu", "Ville") | EcritureOptionnelle()),
                  (IdentPays, ReferenceSouple(u"TXiPays", "NumeroPays") | EcritureOptionnelle()),
                  (IdentProvince, ReferenceSouple(u"TXiProvince", "NumeroProvince") | EcritureOptionnelle()))

// Class operations only.
class TAdresseNetHelper {
 public:
  TAdresseNetHelper() = delete;
  // The eight fields in their order; false at the first that fails.
  static bool Lire(IFormatter* AFormatter, TypeNetAdresse& ANetAdresse);
  static bool Ecrire(IFormatter* AFormatter, const TypeNetAdresse& ANetAdresse);
  // The texts copied, the idents translated on behalf of ATableAppelante in
  // the product base: on reading town, country and province leniently (an
  // ident of 0 or one that the table does not hold gives 0, silently); on
  // writing 0 gives 0 and a number that designates no article gives 0 and
  // the serialisation error. An error already in AErreur (an earlier
  // field's) is kept.
  static void NetAdresseToAdresse(TBaseXiZV* ABaseXiZV, TXiClientServeur_* ATableAppelante, TRef<IErreur>& AErreur,
                                  TypeAdresse& AAdresse, const TypeNetAdresse& ANetAdresse);
  static void AdresseToNetAdresse(TBaseXiZV* ABaseXiZV, TXiClientServeur_* ATableAppelante, TRef<IErreur>& AErreur,
                                  TypeNetAdresse& ANetAdresse, const TypeAdresse& AAdresse);
};
