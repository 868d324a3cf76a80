// The room reservation requests: a teacher or a user asks for rooms for a
// duration at a place of the week grid, during a set of weeks, for a
// subject, a course typology, a site, a calendar period and a head count.
// A request is created waiting; the request service moves it to cancelled,
// validated or refused, which this table does not check. Its rooms,
// recipients and sub-families are the lines of the three tables that refer
// to it (TableZV_DemandeReservationRessource.h and the others), so a
// request cannot be deleted before them.
//
// `EstExtrait` tells whether the request belongs to the connected user's
// extraction (the selection of the lists). It is held in memory: the
// network record does not carry it. The per-user settings keep it by
// request ident; until those settings carry it, it lives for the session.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Calendrier.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_Matiere.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/tables/TableZV_Site.h"
#include "model/tables/TableZV_TypologieCours.h"
#include "model/types/Type_DemandeurDemandeReservation.h"
#include "model/types/Type_EtatDemandeReservation.h"
#include "model/types/Type_EtatLorsDemande.h"
#include "model/types/Type_GenreCalendrier.h"
#include "platform/time/DateTime.h"

// The place of a request that asks for no slot: all 32 bits set (the
// rules' invalid-slot value, -1 as an Integer).
inline constexpr uint32_t KPlaceCreneauInvalide = 0xFFFFFFFFu;

struct TypeDemandeReservation {
  uint32_t Ident;
  TypeDemandeurDemandeReservation GenreDemandeur;
  TypeGenreCalendrier PeriodeCalendrier;
  TypeEtatLorsDemande EtatLorsDemande;
  TypeEtatDemandeReservation EtatDemande;
  uint32_t NumeroDemandeur;  // a teacher (resource) or a user copy, as GenreDemandeur says
  uint32_t DureeDemande;     // in places of the grid
  TypeDomaine DomaineDemande;
  uint32_t NumeroTypologie;  // 0: none
  uint32_t NumeroMatiere;    // 0: none
  uint32_t Effectif;
  uint32_t NumeroSite;        // 0: none
  uint32_t NumeroCalendrier;  // 0: none
  uint32_t Place;             // the first place asked for; KPlaceCreneauInvalide when none
  TDateTime DateDemande;
  TDateTime DateReponse;  // when the request left the waiting state
  uint32_t TraiteePar;    // the user copy that validated or refused it; 0: none
  uint32_t NumeroCours;   // the course that shows the waiting request; 0: none
  ChaineCompacte CommentaireDemandeur;
  ChaineCompacte MotifTransfert;
  uint32_t TransfererPar;  // a user copy, not checked as a reference
  bool EstExtrait;
};
ZV_ENREGISTREMENT(TypeDemandeReservation, (Ident, EstIdent()), (GenreDemandeur), (NumeroDemandeur), (DureeDemande),
                  (DomaineDemande), (NumeroTypologie, Reference(u"TXiTypologieCours")),
                  (NumeroMatiere, Reference(u"TXiMatiere")), (Effectif), (NumeroSite, Reference(u"TXiSite")),
                  (NumeroCalendrier, Reference(u"TXiCalendrier")), (PeriodeCalendrier), (Place), (EtatLorsDemande),
                  (DateDemande), (EtatDemande), (DateReponse), (TraiteePar, Reference(u"TXiCopieUtilisateur")),
                  (NumeroCours, Reference(u"TXiCours")), (CommentaireDemandeur), (MotifTransfert), (TransfererPar),
                  (EstExtrait, EnMemoire()))

class TXiDemandeReservation_Base : public TXiTableZV<TypeDemandeReservation> {
 public:
  TXiDemandeReservation_Base(TXiCalendrier* ATableCalendrier, TXiCopieUtilisateur* ATableCopieUtilisateur,
                             TXiCours* ATableCours, TXiMatiere* ATableMatiere, TXiRessource* ATableRessource,
                             TXiSite* ATableSite, TXiTypologieCours* ATableTypologieCours);

  // The requester, by genre (a teacher or a user copy); null refused.
  void DeclarerReferences() override;

  // By an index, in index order.
  TCardinalDynArray NumerosArticlesDeDemandeurNumeroEtGenre(uint32_t ANumero, TypeDemandeurDemandeReservation AGenre) {
    return NumerosDe(ParIndex(FIndexParDemandeur, 2), Cle(&TypeDemandeReservation::GenreDemandeur, AGenre),
                     Cle(&TypeDemandeReservation::NumeroDemandeur, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeCoursNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParCours, 1), Cle(&TypeDemandeReservation::NumeroCours, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParMatiere, 1), Cle(&TypeDemandeReservation::NumeroMatiere, ANumero));
  }
  // By a walk of the creation index, in creation order.
  TCardinalDynArray NumerosArticlesDeCalendrierNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeDemandeReservation::NumeroCalendrier, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeTraiteeParNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeDemandeReservation::TraiteePar, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeSiteNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeDemandeReservation::NumeroSite, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeTypologieNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeDemandeReservation::NumeroTypologie, ANumero));
  }

  TXiCalendrier* FTableCalendrier;
  TXiCopieUtilisateur* FTableCopieUtilisateur;
  TXiCours* FTableCours;
  TXiMatiere* FTableMatiere;
  TXiRessource* FTableRessource;
  TXiSite* FTableSite;
  TXiTypologieCours* FTableTypologieCours;
  TIndex* FIndexParExtrait;
  TIndex* FIndexParDemandeur;
  TIndex* FIndexParCours;
  TIndex* FIndexParMatiere;
};

// Every list answered is ascending and without duplicates. A request meets
// a week set when its weeks, the set and weeks 1 to 52 have a week in
// common.
class TXiDemandeReservation : public TXiDemandeReservation_Base {
 public:
  using TXiDemandeReservation_Base::TXiDemandeReservation_Base;

  // Cleared, then waiting, asked now (local time), extracted, in period P1.
  void InitialiserArticle(TypeDemandeReservation& ARecord) override;

  // The requests of that extraction that meet ADomaine, in one of AEtats.
  TCardinalDynArray ListeDemandeReservation(bool AExtrait, const TypeEnsembleEtatDemandeReservation& AEtats,
                                            const TypeDomaine& ADomaine);
  // The same whatever the extraction.
  TCardinalDynArray ListeDemandeReservation(const TypeEnsembleEtatDemandeReservation& AEtats,
                                            const TypeDomaine& ADomaine);
  // The same among the requests of one requester.
  TCardinalDynArray ListeDemandeReservationParDemandeur(TypeDemandeurDemandeReservation AGenreDemandeur,
                                                        uint32_t ANumeroDemandeur,
                                                        const TypeEnsembleEtatDemandeReservation& AEtats,
                                                        const TypeDomaine& ADomaine);
  // The courses (not 0) of the requests of the list. A number that is no
  // request raises EExceptionArticleInexistant.
  TCardinalDynArray ListeCoursDeDemandeReservation(const TCardinalDynArray& AListeDemande);
  // The waiting requests of the list: one without course counts when
  // ASansCours, any other when AAvecCours (so all of them with AAvecCours).
  // A number that is no request raises EExceptionArticleInexistant.
  int32_t NombreDemandeEnAttente(const TCardinalDynArray& AListeDemande, bool AAvecCours, bool ASansCours);
  // Some request is of that subject.
  bool IlExisteAuMoinsUneMatiere(uint32_t ANumeroMatiere) {
    return NumeroDe(ParIndex(FIndexParMatiere, 1), Cle(&TypeDemandeReservation::NumeroMatiere, ANumeroMatiere)) != 0;
  }

  // The request meets ADomaine.
  static bool RencontreDomaine(const TypeDemandeReservation& ADemande, const TypeDomaine& ADomaine) {
    return !(ADemande.DomaineDemande * ADomaine).EstVide();
  }

 private:
  // Adds to AResultat those of ANumeros that meet ADomaine in one of AEtats.
  void Retenir(const TCardinalDynArray& ANumeros, const TypeEnsembleEtatDemandeReservation& AEtats,
               const TypeDomaine& ADomaine, TCardinalDynArray& AResultat);
};
