// The service interface IServiceModeleCours: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/types/Type_Administre.h"
#include "model/types/TypesCours.h"

ZV_INTERFACE_SERVICE(
    IServiceModeleCours, "{B86A02F0-B0EA-4196-9C67-0BDAC9446542}",
    (TRef<IResultat>, Creer, (Chaine, ANomModele), (uint32_t&, ANumeroCree)),
    (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroModeleCours), (Chaine, ANomModele)),
    (TRef<IResultat>, ModifierProprietaireModele, (uint32_t, ANumeroModeleCours), (uint32_t, ANumeroProprietaire)),
    (TRef<IResultat>, ModifierProprietaireModeleTableau, (const TCardinalDynArray&, ATableauModelesCours),
     (uint32_t, ANumeroProprietaire), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierTypologieCours, (uint32_t, ANumeroModeleCours), (uint32_t, ANumeroTypologie)),
    (TRef<IResultat>, ModifierPonderation, (uint32_t, ANumeroModeleCours), (uint32_t, ANumeroPonderation)),
    (TRef<IResultat>, ModifierSiteCours, (uint32_t, ANumeroModeleCours), (uint32_t, ANumeroSite)),
    (TRef<IResultat>, ModifierEffectif, (uint32_t, ANumeroModeleCours), (uint32_t, AEffectif)),
    (TRef<IResultat>, ModifierMemoCours, (uint32_t, ANumeroModeleCours), (Chaine, AMemo)),
    (TRef<IResultat>, ModifierProtectionCours, (uint32_t, ANumeroModeleCours), (TypeProtectionAcces, AProtection)),
    (TRef<IResultat>, AjouterAdministre, (uint32_t, ANumeroModeleCours), (TypeGenreAdministre, AGenreAdministre),
     (uint32_t, ANumeroAdministre)),
    (TRef<IResultat>, EnleverAdministre, (uint32_t, ANumeroModeleCours), (TypeGenreAdministre, AGenreAdministre),
     (uint32_t, ANumeroAdministre)),
    (TRef<IResultat>, ModifierAccesLimiteUtilProfil, (uint32_t, ANumeroModeleCours), (bool, AAccesLimiteUtilProfil)),
    (TRef<IResultat>, ModifierPlacement, (uint32_t, ANumeroModeleCours), (bool, ACoursMobile),
     (TypeGenreFractionnement, AFractionnement)),
    (TRef<IResultat>, Supprimer, (uint32_t, ANumeroModeleCours)),
    (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauModelesCours),
     (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(ModeleCours)
