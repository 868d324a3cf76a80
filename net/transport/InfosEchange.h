// The addressee of a network order: a connection ident and the kind of
// exchange. Shared by the orders (which name their addressee) and the
// links (which write it into every order block). A value built without
// arguments is the zero record: ident 0, `GE_TousConnectes`.
//
// Thread contract: plain value type.
#pragma once

#include <cstdint>

#include "foundation/object/Enregistrement.h"

enum TypeGenreEchange : uint8_t {
  GE_TousConnectes = 0,
  GE_TousLogues = 1,
  GE_Unique = 2,
  GE_TousConnectesSauf = 3,
  GE_TousLoguesSauf = 4,
  GE_Diffusion = 5,
};

struct TypeInfosEchange {
  int32_t IdentConnexion = 0;
  TypeGenreEchange Genre = GE_TousConnectes;
  friend bool operator==(const TypeInfosEchange&, const TypeInfosEchange&) = default;
};
ZV_ENREGISTREMENT(TypeInfosEchange, (IdentConnexion), (Genre))
