// The booking-request queries: which requests a person sees or may
// change, which resources a request holds, which requests fall before a
// date; and, for display, the names of a request's recipients.
//
// A request's date is the day of its place in the last week of its weeks.
// Query objects as the others (rules/requetes/Requetes_Cours.h).
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>
#include <vector>

#include "data/base/BaseXi.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/tables/TableZV_CopieGroupeUtilisateur.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_DemandeReservation.h"
#include "model/tables/TableZV_DemandeReservationDestinataire.h"
#include "model/tables/TableZV_DemandeReservationRessource.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/types/Type_Administre.h"
#include "model/types/Type_EtatDemandeReservation.h"
#include "model/types/Type_EtatRessourceDemande.h"
#include "model/types/Type_GenreRessource.h"
#include "rules/requetes/Type_NomEtCouleur.h"
#include "rules/requetes/Type_RessourceExDomaine.h"

class TRequetesAdministreUtilisateur;
class TRequetesCours;
class TRequetesParametresTemps;

// The grey of a recipient gone from the user base (128, 128, 128).
inline constexpr TColor KCouleurDestinataireSupprime = 8421504;

class TRequetesDemandeReservation : public TRequetesXi {
 public:
  TRequetesDemandeReservation(TXiRessource* AXiRessource, TXiDemandeReservation* AXiDemandeReservation,
                              TXiDemandeReservationRessource* AXiDemandeReservationRessource,
                              TXiDemandeReservationDestinataire* AXiDemandeReservationDestinataire,
                              TXiCopieUtilisateur* AXiCopieUtilisateur, TParametresTemps* AParametresTemps,
                              TRequetesParametresTemps* ARequetesParametresTemps,
                              TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
                              TRequetesCours* ARequetesCours)
      : FXiRessource(AXiRessource),
        FXiDemandeReservation(AXiDemandeReservation),
        FXiDemandeReservationRessource(AXiDemandeReservationRessource),
        FXiDemandeReservationDestinataire(AXiDemandeReservationDestinataire),
        FXiCopieUtilisateur(AXiCopieUtilisateur),
        FParametresTemps(AParametresTemps),
        FRequetesParametresTemps(ARequetesParametresTemps),
        FRequetesAdministreUtilisateur(ARequetesAdministreUtilisateur),
        FRequetesCours(ARequetesCours) {}

  // The request's resource lines whose resource genre (Salle for a missing
  // resource) and state are in the sets, ascending.
  TCardinalDynArray ListeRelationRessource(uint32_t ANumeroDemandeReservation, TypeListeGenreRessource AListeGenreRessource,
                                           TypeEnsembleEtatRessourceReservation AListeEnsembleEtat) const;
  // Their resources, ascending, without duplicates.
  TCardinalDynArray ListeRessource(uint32_t ANumeroDemandeReservation, TypeListeGenreRessource AListeGenreRessource,
                                   TypeEnsembleEtatRessourceReservation AListeEnsembleEtat) const;
  // Their resources with the weeks of each line, as a sorted set.
  TypeRessourceExDomaineDynArray ListeRessourceExDomaine(uint32_t ANumeroDemandeReservation,
                                                         TypeListeGenreRessource AListeGenreRessource,
                                                         TypeEnsembleEtatRessourceReservation AListeEnsembleEtat) const;
  // Both emptied, then, line by line in ascending order, the resource and
  // the ordinal of the line's state.
  void ListeRessourceExAvecEtat(uint32_t ANumeroDemandeReservation, TypeListeGenreRessource AListeGenreRessource,
                                TypeEnsembleEtatRessourceReservation AListeEnsembleEtat,
                                std::vector<TypeRessourceEx>& AListeRessource,
                                TCardinalDynArray& AListeEtatRessource) const;
  bool IlExisteAuMoinsUneRelationRessource(const TCardinalDynArray& AListeDemandeReservation,
                                           TypeListeGenreRessource AListeGenreRessource,
                                           TypeEnsembleEtatRessourceReservation AListeEnsembleEtat) const;
  // The requests addressed to AAdministre, those without recipient, and
  // those none of whose recipients is still in the user base; ascending.
  TCardinalDynArray ListeDemandeReservation(const TypeAdministre& AAdministre) const;
  // The requests in those states, meeting those weeks, dated strictly
  // before the bound; ascending.
  TCardinalDynArray ListeDemandeReservationParDate(TDateTime ADateBorneSuperieure,
                                                   TypeEnsembleEtatDemandeReservation AEtats,
                                                   const TypeDomaine& ADomaine) const;
  // The union over the recipients of their requests in those states,
  // meeting those weeks, of that extracted flag and, for an upper date not
  // 0, dated strictly before it; ascending. Empty for no state.
  TCardinalDynArray ListeDemandeReservationParDestinataire(const TypeTableauAdministre& ADestinataires, bool AEstExtrait,
                                                           TypeEnsembleEtatDemandeReservation AEtats,
                                                           const TypeDomaine& ADomaine,
                                                           TDateTime ADateBorneSuperieure) const;
  // Mode 0: one of the requests is the teacher's or the user copy's. Mode
  // 1: one of the requests is waiting and the user administers the
  // current server profile, or the user copy or its group copy is one of
  // its recipients. Other modes: false. Missing requests are skipped.
  bool EstModifiablePar(int32_t AMode, const TCardinalDynArray& ADemandes, uint32_t AProfesseur,
                        uint32_t ACopieUtilisateur) const;
  // The requests in those states that the user copy made.
  TCardinalDynArray FiltreDemandeModifiable(const TCardinalDynArray& ADemandes,
                                            TypeEnsembleEtatDemandeReservation AEtats,
                                            uint32_t ACopieUtilisateur) const;
  bool IlYAAuMoinsUnEtatAppartenantA(const TCardinalDynArray& ADemandes, TypeEnsembleEtatDemandeReservation AEtats,
                                     uint32_t ACopieUtilisateur) const {
    return !FiltreDemandeModifiable(ADemandes, AEtats, ACopieUtilisateur).empty();
  }
  // One of the resources (a sorted set) is asked by the course's request.
  bool UneDesRessourcesEstDansLaDemandeDuCours(const TCardinalDynArray& ARessources, uint32_t ANumeroCours) const;
  // The day of the request's place in the last of its weeks.
  TDateTime DateDemande(const TypeDemandeReservation& ADemande) const;

  TXiRessource* FXiRessource;
  TXiDemandeReservation* FXiDemandeReservation;
  TXiDemandeReservationRessource* FXiDemandeReservationRessource;
  TXiDemandeReservationDestinataire* FXiDemandeReservationDestinataire;
  TXiCopieUtilisateur* FXiCopieUtilisateur;
  TParametresTemps* FParametresTemps;
  TRequetesParametresTemps* FRequetesParametresTemps;
  TRequetesAdministreUtilisateur* FRequetesAdministreUtilisateur;
  TRequetesCours* FRequetesCours;

 private:
  template <class V>
  void ParcourirRelationsRessource(uint32_t ADemande, TypeListeGenreRessource AGenres,
                                   TypeEnsembleEtatRessourceReservation AEtats, V&& AVisiter) const;
};

class TRequetesVisuDemandeReservation : public TRequetesVisu {
 public:
  TRequetesVisuDemandeReservation(TXiDemandeReservation* AXiDemandeReservation,
                                  TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
                                  TXiCopieUtilisateur* AXiCopieUtilisateur,
                                  TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                  TXiDemandeReservationDestinataire* AXiDemandeReservationDestinataire)
      : FXiDemandeReservation(AXiDemandeReservation),
        FXiDemandeReservationDestinataire(AXiDemandeReservationDestinataire),
        FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur),
        FXiCopieUtilisateur(AXiCopieUtilisateur),
        FRequetesAdministreUtilisateur(ARequetesAdministreUtilisateur) {}

  // AListe emptied, then each recipient's name, black while it is in the
  // user base, grey otherwise.
  void ListeChaineDestinataireCouleur(uint32_t ANumeroDemandeReservation, ListeNomEtCouleur& AListe) const;
  // The recipients' names joined with ", " (a missing copy raises).
  Chaine ChaineDestinataire(uint32_t ANumeroDemandeReservation) const;

  TXiDemandeReservation* FXiDemandeReservation;
  TXiDemandeReservationDestinataire* FXiDemandeReservationDestinataire;
  TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
  TXiCopieUtilisateur* FXiCopieUtilisateur;
  TRequetesAdministreUtilisateur* FRequetesAdministreUtilisateur;
};
