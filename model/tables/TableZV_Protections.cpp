/*
 * Emits the type information of the three grant records, and answers whether a course model has a
 * grant for a given person by scanning that model's grants until one matches.
 */
#include "model/tables/TableZV_Protections.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeProtectionCours);
ZV_TYPEINFO(TypeProtectionModeleCours);
ZV_TYPEINFO(TypeProtectionRessource);

bool TXiProtectionModeleCours::LeModeleALAdministreNumeroEtGenre(uint32_t ANumeroModeleCours,
                                                                 uint32_t ANumeroAdministre,
                                                                 TypeGenreAdministre AGenre) {
  for (uint32_t n : NumerosArticlesDeModeleCoursNumero(ANumeroModeleCours)) {
    TypeProtectionModeleCours p{};
    // Genre and number must both match: a user copy and a group copy can bear the same number.
    if (TryGet(n, p) && p.Administre.Genre == AGenre && p.Administre.NumeroAdministre == ANumeroAdministre)
      return true;
  }
  return false;
}
