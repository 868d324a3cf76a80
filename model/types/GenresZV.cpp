/*
 * Defines the run-time type descriptions of the genre enumerations, among them several that are
 * declared in headers of their own.
 */
#include "model/types/GenresZV.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/types/Type_GenreIndividuMessage.h"
#include "model/types/Type_RessourceEx.h"

ZV_TYPEINFO(TypeGenreRessource);
ZV_TYPEINFO(TypeGenreAdministre);
ZV_TYPEINFO(TypeDemandeurDemandeReservation);
ZV_TYPEINFO(TypeGenreApport);
ZV_TYPEINFO(TypeGenreFamilles);
ZV_TYPEINFO(TypeGenreIndividuMessage);
ZV_TYPEINFO(TypeGenreRessourceEx);
