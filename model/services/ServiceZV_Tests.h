// The service interface IServiceTests, the verification of the whole base:
// its operations in interface order, which fixes their indexes on the wire
// (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/types/TexteEnumere.h"

// What a verification does with the defects it finds: repairs them, records
// them, or stops at the first group of them.
ZV_ENUMERE_ZV(GenreVerification, AvecReparation, AvecExtraction, AvecArret)

ZV_INTERFACE_SERVICE(IServiceTests, "{3C4B55D5-83D4-4CD4-953D-C3B6F196EA89}",
                     (TRef<IResultat>, VerifierBase, (TypeGenreVerification, AGenreVerification),
                      (TCardinalDynArray&, ATableauCoursRepares), (bool&, AResult)),
                     (TRef<IResultat>, EcrireInfosVerificationsBase))
ZV_ACCESSEUR_SERVICE(Tests)
