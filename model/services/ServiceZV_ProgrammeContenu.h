// The service interface IServiceProgrammeContenu (the contents of the
// teaching programmes): its operations in interface order, which fixes
// their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"

// Manages the entries attached to a programme: the two creations take the programme's number,
// while the setters take the entry's own number. Creer reports one new number, and CreerXNouveaux
// fills the array ANumerosCrees for a batch that shares one ATexte. Both numbers are uint32_t, so
// passing a programme number where an entry number is expected compiles without complaint.
// ModifierNoOrdre also takes AAvecInversion, so a caller must decide how the reordering is to be
// done. Indexes run from 3 to 9.
ZV_INTERFACE_SERVICE(IServiceProgrammeContenu, "{8F0611F7-7E3C-44F9-9874-52713F1D2D4E}",
                     (TRef<IResultat>, Creer, (uint32_t, ANumeroProgramme), (const Chaine&, ANom), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, CreerXNouveaux, (uint32_t, ANumeroProgramme), (uint32_t, ANombre),
                      (const Chaine&, ATexte), (TCardinalDynArray&, ANumerosCrees)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroProgrammeContenu),
                      (const Chaine&, ANomProgrammeContenu)),
                     (TRef<IResultat>, ModifierDescription, (uint32_t, ANumeroProgrammeContenu),
                      (const Chaine&, ADescriptionProgrammeContenu)),
                     (TRef<IResultat>, ModifierNoOrdre, (uint32_t, ANumeroProgrammeContenu),
                      (int32_t, ANoOrdreProgrammeContenu), (bool, AAvecInversion)),
                     (TRef<IResultat>, ModifierNbSeance, (uint32_t, ANumeroProgrammeContenu),
                      (int32_t, ANbSeanceProgrammeContenu)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauProgrammeContenus),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(ProgrammeContenu)
