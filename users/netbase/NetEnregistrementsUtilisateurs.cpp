#include "users/netbase/NetEnregistrementsUtilisateurs.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetProfilServeur);
ZV_TYPEINFO(TypeNetUtilisateur);
ZV_TYPEINFO(TypeNetGroupeUtilisateurs);
ZV_TYPEINFO(TypeNetAffectationUtilisateur);

namespace {
// The size of a reference to a managed value in the stored layout.
constexpr int32_t KTailleReference = 4;
}  // namespace

int32_t TailleNetArticleDe(PTypeInfo AEnregistrement) {
  int32_t taille = 0;
  for (const TChampTypeInfo& c : AEnregistrement->Champs) {
    switch (c.Type->Kind) {
      case tkUString:
      case tkLString:
      case tkWString:
      case tkDynArray:
      case tkInterface:
      case tkClass:
        taille += KTailleReference;
        break;
      case tkRecord:
        taille += c.Type->DispositionFixe ? c.Type->Taille : TailleNetArticleDe(c.Type);
        break;
      default:
        taille += c.Type->Taille;
    }
  }
  return taille;
}
