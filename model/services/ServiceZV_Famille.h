// The service interface IServiceFamille: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

ZV_INTERFACE_SERVICE(IServiceFamille, "{F03530BA-EA0E-4920-A2B7-0D5319A62EF5}",
                     (TRef<IResultat>, Creer, (TypeGenresFamilles, AGenres), (const Chaine&, ANom),
                      (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, AjouterSousFamilleAElement, (uint32_t, ANumeroSousFamille),
                      (TypeGenreFamilles, AGenreFamille), (uint32_t, ANumeroArticle), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, AffecterSousFamillesElements, (TypeGenreFamilles, AGenreElements),
                      (const TCardinalDynArray&, ANumerosArticles),
                      (const TCardinalDynArray&, ATableauSousFamillesCocheVerte),
                      (const TCardinalDynArray&, ATableauSousFamillesCocheGrise), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, DupliquerPourLElementDuGenre, (uint32_t, ANoElementADupliquer),
                      (TypeGenreFamilles, AGenreFamille), (uint32_t, ANoNouvelElement)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroFamille), (const Chaine&, ANom)),
                     (TRef<IResultat>, AjouterGenre, (uint32_t, ANumeroFamille), (TypeGenreFamilles, AGenre)),
                     (TRef<IResultat>, ModifierGenres, (uint32_t, ANumeroFamille), (TypeGenresFamilles, AGenresAjoutes),
                      (TypeGenresFamilles, AGenresSoustraits), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroFamille)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauFamilles),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, SupprimerTableauRelationsFamille,
                      (const TCardinalDynArray&, ATableauRelationsFamilles), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, EnleverSousFamilleAElement, (uint32_t, ANumeroSousFamille),
                      (TypeGenreFamilles, AGenreFamille), (uint32_t, ANumeroArticle)),
                     (TRef<IResultat>, EnleverSousFamillesAElementDuGenre, (TypeGenreFamilles, AGenreFamille),
                      (uint32_t, ANumeroArticle), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, EnleverGenre, (uint32_t, ANumeroFamille), (TypeGenreFamilles, AGenre)))
ZV_ACCESSEUR_SERVICE(Famille)
