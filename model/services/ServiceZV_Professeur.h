// The service interface IServiceProfesseur, which extends IServiceRessource: its own operations come
// after those of IServiceRessource on the wire, in interface order.
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/services/TypesServicesZV.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/types/GenresZV.h"
#include "model/types/Type_GenreDisponibilite.h"
#include "model/types/TypesCours.h"

// Adds 48 teacher operations to those inherited from IServiceRessource, so their indexes depend on
// the base: if its last index is n, Creer is n+1 and ModifierReceptionSMSTableau is n+48. Adding
// an operation to the base shifts all 48. Operations on an array of teachers also take a
// TypeOptionOperationTableau, which the single forms lack. SupprimerDiplomePreferentiel takes only
// a diploma number, whereas its Tableau form also names the teachers. Signedness varies among the
// quotas: ModifierQuotiteService takes int32_t, but AffecterQuotites and
// ModifierQuotiteHebdomadaire take uint32_t, so a negative value would wrap when converted.
ZV_INTERFACE_SERVICE_DERIVEE(
    IServiceProfesseur, IServiceRessource, "{C6CFAD7C-32E8-4F63-8633-0A638E9BA26C}",
    (TRef<IResultat>, Creer, (const Chaine&, ACode), (const Chaine&, ANom), (const Chaine&, APrenom),
     (int32_t, AApportAnnuel), (uint32_t&, ANumeroCree)),
    (TRef<IResultat>, AjouterQuotites, (uint32_t, ANumeroProfesseur), (uint32_t&, ANumeroCree)),
    (TRef<IResultat>, AffecterMatieresEnseignees, (const TCardinalDynArray&, ATableauProfesseurs),
     (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierCivilite, (uint32_t, ANumeroRessource), (uint32_t, ANumeroCivilite)),
    (TRef<IResultat>, ModifierCiviliteDuTableau, (const TCardinalDynArray&, ATableauRessources),
     (uint32_t, ANumeroCivilite), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierMotDePasse, (uint32_t, ANumeroRessource), (const Chaine&, AMotDePasse)),
    (TRef<IResultat>, ModifierMotDePasseDuTableau, (const TCardinalDynArray&, ATableauRessources),
     (const Chaine&, AMotDePasse), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierPrenom, (uint32_t, ANumeroRessource), (const Chaine&, APrenom)),
    (TRef<IResultat>, ModifierEmail, (uint32_t, ANumeroRessource), (const Chaine&, AEmail)),
    (TRef<IResultat>, ModifierNomJF, (uint32_t, ANumeroRessource), (const Chaine&, ANom)),
    (TRef<IResultat>, ModifierAdresse1, (uint32_t, ANumeroRessource), (const Chaine&, AAdresse)),
    (TRef<IResultat>, ModifierAdresse2, (uint32_t, ANumeroRessource), (const Chaine&, AAdresse)),
    (TRef<IResultat>, ModifierAdresse3, (uint32_t, ANumeroRessource), (const Chaine&, AAdresse)),
    (TRef<IResultat>, ModifierAdresse4, (uint32_t, ANumeroRessource), (const Chaine&, AAdresse)),
    (TRef<IResultat>, ModifierCodePostal, (uint32_t, ANumeroRessource), (const Chaine&, ACodePostal)),
    (TRef<IResultat>, ModifierTelephonePortable, (uint32_t, ANumeroRessource), (const Chaine&, ATelephonePortable)),
    (TRef<IResultat>, ModifierTelephonePortableIndicatif, (uint32_t, ANumeroRessource),
     (const Chaine&, AIndicatifPortable)),
    (TRef<IResultat>, ModifierTelephoneFixe, (uint32_t, ANumeroRessource), (const Chaine&, ATelephoneFixe)),
    (TRef<IResultat>, ModifierTelephonePortableIndicatifTableau, (const TCardinalDynArray&, ATableauRessources),
     (const Chaine&, AIndicatif), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierDate, (uint32_t, ANumeroRessource), (TDateTime, ADate)),
    (TRef<IResultat>, ModifierVille, (uint32_t, ANumeroRessource), (uint32_t, ANumeroVille)),
    (TRef<IResultat>, ModifierProvince, (uint32_t, ANumeroRessource), (uint32_t, ANumeroProvince)),
    (TRef<IResultat>, ModifierPays, (uint32_t, ANumeroRessource), (uint32_t, ANumeroPays)),
    (TRef<IResultat>, ModifierApportAnnuelDuTableau, (const TCardinalDynArray&, ATableauRessources),
     (int32_t, AQuotite), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierQuotiteService, (uint32_t, ANumeroRessource), (int32_t, AQuotite)),
    (TRef<IResultat>, ModifierNombreMoisDeTravail, (uint32_t, ANumeroRessource), (int32_t, ANombreMois)),
    (TRef<IResultat>, ModifierModeCalculHS, (uint32_t, ANumeroRessource), (TypeModeCalculHS, AModeCalculHS)),
    (TRef<IResultat>, ModifierQuotiteMensuelle, (uint32_t, ANumeroRessource), (int32_t, AQuotiteMensuelle)),
    (TRef<IResultat>, ModifierQuotiteT1, (uint32_t, ANumeroRessource), (int32_t, AQuotiteT1)),
    (TRef<IResultat>, ModifierQuotiteT3, (uint32_t, ANumeroRessource), (int32_t, AQuotiteT3)),
    (TRef<IResultat>, ModifierStatut, (uint32_t, ANumeroRessource), (uint32_t, ANumeroStatutProfesseur),
     (bool, AAvecApportHebdo)),
    (TRef<IResultat>, ModifierQuotiteT1MaxHebdo, (uint32_t, ANumeroRessource), (int32_t, AQuotiteT1MaxHebdo)),
    (TRef<IResultat>, ModifierQuotiteT1MaxCycle, (uint32_t, ANumeroRessource), (int32_t, AQuotiteT1MaxCycle)),
    (TRef<IResultat>, ModifierQuotiteHebdomadaire, (uint32_t, ANumeroProfesseur), (uint32_t, AQuotite),
     (const TypeDomaine&, ADomaineFiltre)),
    (TRef<IResultat>, AffecterQuotites, (uint32_t, ANumeroProfesseur), (uint32_t, AQuotiteService)),
    (TRef<IResultat>, EnleverQuotites, (uint32_t, ANumeroProfesseur)),
    (TRef<IResultat>, ModifierJoursParAnMaximum, (uint32_t, ANumeroRessource), (int32_t, AValeur)),
    (TRef<IResultat>, ModifierJoursParSemaineMaximum, (uint32_t, ANumeroRessource), (int32_t, AValeur)),
    (TRef<IResultat>, ModifierDemiJoursParSemaineMaximum, (uint32_t, ANumeroRessource), (int32_t, AValeur)),
    (TRef<IResultat>, ModifierJoursParAnMaximumTableau, (const TCardinalDynArray&, ATableau), (int32_t, AValeur),
     (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierJoursParSemaineMaximumTableau, (const TCardinalDynArray&, ATableau),
     (int32_t, AValeur), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierDemiJoursParSemaineMaximumTableau, (const TCardinalDynArray&, ATableau),
     (int32_t, AValeur), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, AjouterDiplomePreferentielTableau, (const TCardinalDynArray&, ATableau),
     (uint32_t, ANumeroDiplome), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, SupprimerDiplomePreferentielTableau, (const TCardinalDynArray&, ATableau),
     (uint32_t, ANumeroDiplome), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, SupprimerDiplomePreferentiel, (uint32_t, ANumeroDiplome)),
    (TRef<IResultat>, GenererAutomatiquementMotDePasseTableau, (const TCardinalDynArray&, ATableau),
     (uint32_t, ANbCarcateres), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierReceptionSMS, (uint32_t, ANumeroRessource), (bool, AAvecReceptionSMS)),
    (TRef<IResultat>, ModifierReceptionSMSTableau, (const TCardinalDynArray&, ATableauRessources),
     (bool, AAvecReceptionSMS), (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Professeur)
