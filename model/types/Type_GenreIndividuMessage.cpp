/*
 * Turns message recipient kinds into checked ordinals, through their type description, and into
 * display texts loaded from resources.
 */
#include "model/types/Type_GenreIndividuMessage.h"

#include <cstring>

#include "foundation/object/Ressources.h"
#include "platform/exception/Exception.h"
#include "platform/text/Numbers.h"

namespace {
ZV_RESSOURCE(RS_Enseignant, u"Enseignant");
ZV_RESSOURCE(RS_Etudiant, u"Etudiant");
ZV_RESSOURCE(RS_Parent, u"Parent");
ZV_RESSOURCE(SPasEnumere, u"AValeur doit être un énuméré ou un ensemble");
ZV_RESSOURCE(SHorsLimites, u"Valeur hors limites");
}  // namespace

uint32_t OrdinalEnCardinal(PTypeInfo AType, const void* AValeur) {
  if (!AType || (AType->Kind != tkEnumeration && AType->Kind != tkSet))
    throw EConvertError(LoadResString(SPasEnumere));
  uint32_t v = 0;
  // Zeroed beforehand, v keeps clean high bytes when the type is narrower than four bytes; of a
  // wider set only the first four bytes are read.
  std::memcpy(&v, AValeur, AType->Taille < 4 ? static_cast<size_t>(AType->Taille) : 4u);
  // Only enumerations have their range checked; a set's bits are returned as they stand.
  if (AType->Kind == tkEnumeration && (static_cast<int64_t>(v) < AType->MinValue || static_cast<int64_t>(v) > AType->MaxValue))
    throw ERangeError(LoadResString(SHorsLimites));
  return v;
}

Chaine GenreIndividuMessageToStr(TypeGenreIndividuMessage AValeur) {
  switch (AValeur) {
    case GIM_Enseignant:
      return LoadResString(RS_Enseignant);
    case GIM_Etudiant:
      return LoadResString(RS_Etudiant);
    case GIM_Parent:
      return LoadResString(RS_Parent);
  }
  // Reached by a value cast from a Cardinal outside the enumeration, such as 3.
  return Chaine();
}
