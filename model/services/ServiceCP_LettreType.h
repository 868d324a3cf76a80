// The service interface IServiceLettreType: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/Service_FichierExterne.h"
#include "model/types/TypesMessage.h"
#include "platform/time/DateTime.h"

// The indexes run from 3 for ModifierNomFichier to 13 for SupprimerTableau, so a new operation
// placed anywhere but last renumbers those after it. ModifierStreamFichier (4) and
// ModifierEnregistrementStreamFichier (5) both receive the file as a const stream, which makes it
// an input; they differ in the extra AFichierPhysiqueSeulement flag of the first. The link to the
// following letter is set by two separate calls, ModifierIdentSuivanteLettreType (7) for its
// number and ModifierDelaiSuivanteLettreType (8) for the delay, so changing both takes two
// requests, each with its own result to check.
ZV_INTERFACE_SERVICE(IServiceLettreType, "{2C50A92F-93AC-4DF1-B717-6E5118174560}",
                     (TRef<IResultat>, ModifierNomFichier, (uint32_t, ANumeroLettreType), (const Chaine&, ANomFichier)),
                     (TRef<IResultat>, ModifierStreamFichier, (uint32_t, ANumeroLettreType),
                      (const TFluxFichierServiceZV&, AStreamFichier), (bool, AFichierPhysiqueSeulement)),
                     (TRef<IResultat>, ModifierEnregistrementStreamFichier, (uint32_t, ANumeroLettreType),
                      (const TFluxFichierServiceZV&, AStreamFichier)),
                     (TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroLettreType), (const Chaine&, ALibelle)),
                     (TRef<IResultat>, ModifierIdentSuivanteLettreType, (uint32_t, ANumeroLettreType),
                      (uint32_t, AIdentLettreTypeSuivante)),
                     (TRef<IResultat>, ModifierDelaiSuivanteLettreType, (uint32_t, ANumeroLettreType),
                      (uint32_t, ADelaiLettreTypeSuivante)),
                     (TRef<IResultat>, ModifierProposeeParDefaut, (uint32_t, ANumeroLettreType),
                      (bool, AProposeeParDefaut)),
                     (TRef<IResultat>, ModifierProposeeParDefautTableau, (const TCardinalDynArray&, ATableauLettresTypes),
                      (bool, AProposeeParDefaut), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierFichierPresent, (uint32_t, ANumeroLettreType), (bool, AProposeeParDefaut)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroLettreType)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauLettresTypes),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(LettreType)
