/*
 * Orders administered persons by genre, then number, and attaches that order to the record's
 * run-time description through its attributes.
 */
#include "model/types/Type_Administre.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeAdministre);

int TComparerAdministre::ComparerAdministre(const TypeAdministre& A, const TypeAdministre& B) {
  // Genre decides before any number is looked at: group 900 comes before user 1.
  if (A.Genre != B.Genre) return static_cast<uint8_t>(A.Genre) < static_cast<uint8_t>(B.Genre) ? -1 : 1;
  if (A.NumeroAdministre == B.NumeroAdministre) return 0;
  return A.NumeroAdministre < B.NumeroAdministre ? -1 : 1;
}

TComparateur_ TComparerAdministre::GetComparateur() const {
  // Untyped form of the same order; both pointers must designate TypeAdministre records, since
  // nothing here checks them.
  return [](const void* a, const void* b) -> int32_t {
    return ComparerAdministre(*static_cast<const TypeAdministre*>(a), *static_cast<const TypeAdministre*>(b));
  };
}

void DeclarerAttributs(const TypeAdministre*, TListeAttributs& AAttributs) {
  AAttributs.Ajouter<DefaultComparer>(ClasseDe<TComparerAdministre>());
}
