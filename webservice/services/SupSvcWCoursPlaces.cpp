// The courses port type's operations on time: a course's place in the
// week, the placement mode of its sessions, its course and potential
// weeks, and the conversions between weeks, calendar weeks and dates
// (webservice/services/TempsSvcW.h does the converting).
#include <vector>

#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "rules/SupOperationUtilisateur.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWCours.h"
#include "webservice/services/TempsSvcW.h"

namespace {

using Sujet = TSujetSvcWCours;

const ::TypeCours& CoursCourant() { return TableSvcW<Sujet>().ArticleCourant; }

// Moves (or, with NONPLACE, unplaces) the current course on its own weeks,
// with the state the new place asks for; true when the data server answers
// a course.
bool ModifierPlaceCoursCourant(uint32_t APlace) {
  const ::TypeCours c = CoursCourant();
  const uint32_t numero = TableSvcW<Sujet>().NumeroArticleCourant();
  TBaseXiZV& b = BaseTempsSvcW();
  const TypeContextePlacementSvcW contexte = ContextePlacementSvcW();
  const TypeEtatCours etat = EtatPourNouvellePlace(c.Etat, APlace, b.ParametresTemps()->NONPLACE());
  return ModifierPlaceCoursSurDomaine(numero, APlace, etat, c.DomaineCours, false, false, contexte.PlacementSurJourFerie,
                                      contexte.EtatsVerrouillageMono, contexte.DomaineAffichageNonVerrouille,
                                      &b) != 0;
}

// The weeks of a course's change of domain (course or potential): the
// weeks received added, and those of the current ones that the user shows
// unlocked and the base does not lock, removed unless received.
struct TypeChangementSemaines {
  TypeDomaine Ajout, Retrait;
};
TypeChangementSemaines ChangementSemaines(const TypeDomaine& ANouveau, const TypeDomaine& AActuel,
                                          const TypeContextePlacementSvcW& AContexte) {
  const TypeDomaine actuel = AActuel * MasqueSemainesAnnee;
  const TypeDomaine verrouille = TempsSvcW().DomaineVerrouillage() * MasqueSemainesAnnee;
  return {ANouveau - actuel,
          ((actuel * (AContexte.DomaineAffichageNonVerrouille * MasqueSemainesAnnee)) - verrouille) - ANouveau};
}

// The weeks received as a set of weeks 1..52 (a week out of range raises).
TypeDomaine SemainesRecues(const TZvSvcWTableauSemaines& ADomaine) {
  return TableauSemainesEnDomaine(ADomaine) * MasqueSemainesAnnee;
}

// The change of the current course's week sets through the course service,
// for the one course; true when it answers a course.
bool ModifierDomainesCoursCourant(const TypeChangementSemaines& APotentiel, const TypeChangementSemaines& ACours,
                                  int32_t ANombreSeances, uint32_t APlaceFuture,
                                  const TypeContextePlacementSvcW& AContexte) {
  TCardinalDynArray dest;
  const TCardinalDynArray cours{TableSvcW<Sujet>().NumeroArticleCourant()};
  return ModifierDomainesTableauCours(cours, APotentiel.Ajout, APotentiel.Retrait, ACours.Ajout, ACours.Retrait, false,
                                      ANombreSeances, false, AContexte.EtatsVerrouillageMono, false, APlaceFuture,
                                      false, false, TypeDomaine{}, dest, &BaseTempsSvcW()) &&
         !dest.empty();
}

}  // namespace

// --- Places ---

TZvSvcWDuree TSvcWCours::PlaceCours(TZvSvcWCleCours ACours) {
  return PlacesTableauDeCours(CleCoursEnTableauClesCours(ACours))[0];
}

void TSvcWCours::ModifierPlaceCours(TZvSvcWCleCours ACours, TZvSvcWDuree APlace) {
  VerifierCleCours(ACours);
  const uint32_t place = DureeEnPlace(APlace);
  if (place == CoursCourant().Place) return;
  if (!ModifierPlaceCoursCourant(place))
    LeverErreurServeurSvcW(u"SupSvcWCoursEchecModificationPlace_D", {uint32_t{ACours}});
}

TZvSvcWTableauDurees TSvcWCours::PlacesTableauDeCours(const TZvSvcWTableauClesCours& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauDurees>(ATableau, [](const ::TypeCours& c) { return PlaceEnDuree(c.Place); });
}

// --- Placement modes ---

TZvSvcWPlacementSeances TSvcWCours::PlacementSeancesCours(TZvSvcWCleCours ACours) {
  return PlacementsSeancesTableauDeCours(CleCoursEnTableauClesCours(ACours))[0];
}

// Sent even when the mode is the course's already.
void TSvcWCours::ModifierPlacementSeancesCours(TZvSvcWCleCours ACours, TZvSvcWPlacementSeances APlacementSeances) {
  VerifierCleCours(ACours);
  bool fractionnable = false;
  TypeMobiliteCours mobilite = Determine;
  const uint32_t numero = TableSvcW<Sujet>().NumeroArticleCourant();
  if (!ProprietesDePlacementSeances(APlacementSeances, fractionnable, mobilite) ||
      !ModifierProprietesPlacementCours(numero, fractionnable, mobilite, &BaseTempsSvcW()))
    LeverErreurServeurSvcW(u"SupSvcWCoursEchecModificationPlacementSeances_D", {uint32_t{ACours}});
}

TZvSvcWTableauPlacementsSeances TSvcWCours::PlacementsSeancesTableauDeCours(const TZvSvcWTableauClesCours& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauPlacementsSeances>(
      ATableau, [](const ::TypeCours&) { return PlacementSeancesDuCours(TableSvcW<Sujet>().NumeroArticleCourant()); });
}

// --- Course and potential weeks ---

TZvSvcWTableauSemaines TSvcWCours::DomaineCours(TZvSvcWCleCours ACours) {
  VerifierCleCours(ACours);
  return DomaineEnTableauSemaines(CoursCourant().DomaineCours);
}

// A course placed, or not mobile, gets the weeks received added and its
// unlocked weeks not received removed; a mobile course not placed keeps
// only the count of the weeks received as its number of sessions.
void TSvcWCours::ModifierDomaineCours(TZvSvcWCleCours ACours, const TZvSvcWTableauSemaines& ADomaine) {
  VerifierCleCours(ACours);
  const TypeDomaine recu = SemainesRecues(ADomaine);
  const ::TypeCours c = CoursCourant();
  const TypeContextePlacementSvcW contexte = ContextePlacementSvcW();
  TypeChangementSemaines semaines;
  int32_t seances = 0;
  if (!c.CoursMobile || c.Etat == Impose || c.Etat == Pose)
    semaines = ChangementSemaines(recu, c.DomaineCours, contexte);
  else
    seances = static_cast<int32_t>(recu.CompterSemaines());
  if (recu == c.DomaineCours * MasqueSemainesAnnee) return;
  if (!ModifierDomainesCoursCourant({}, semaines, seances, c.Place, contexte))
    LeverErreurServeurSvcW(u"SupSvcWCoursEchecModificationDomaine_D", {uint32_t{ACours}});
}

TZvSvcWTableauSemaines TSvcWCours::DomainePotentielCours(TZvSvcWCleCours ACours) {
  VerifierCleCours(ACours);
  return DomaineEnTableauSemaines(CoursCourant().DomainePotentiel);
}

void TSvcWCours::ModifierDomainePotentielCours(TZvSvcWCleCours ACours, const TZvSvcWTableauSemaines& ADomaine) {
  VerifierCleCours(ACours);
  const ::TypeCours c = CoursCourant();
  if (!c.CoursMobile)
    throw EErreurSvcW(TexteErreurSvcW(u"SupSvcWCoursEchecModificationDomainePotentiel_D", {uint32_t{ACours}}) +
                      u"\r\n" + Traduction(u"SupSvcWCoursEchecModificationDomainePotentielCoursNonMobile") + u"\r\n" +
                      Traduction(u"SupSvcWImplementationsErreurServeur"));
  const TypeDomaine recu = SemainesRecues(ADomaine);
  if (recu == c.DomainePotentiel * MasqueSemainesAnnee) return;
  const TypeContextePlacementSvcW contexte = ContextePlacementSvcW();
  if (!ModifierDomainesCoursCourant(ChangementSemaines(recu, c.DomainePotentiel, contexte), {}, 0, 0, contexte))
    LeverErreurServeurSvcW(u"SupSvcWCoursEchecModificationDomainePotentiel_D", {uint32_t{ACours}});
}

// --- Weeks and dates ---

TXSDate TSvcWCours::SemaineEnDate(TZvSvcWSemaine ASemaine) { return ::SemaineEnDate(ASemaine); }

TZvSvcWSemaine TSvcWCours::DateEnSemaine(const TXSDate& ADate) { return ::DateEnSemaine(ADate); }

TZvSvcWSemaine TSvcWCours::SemaineEnSemaineCalendaire(TZvSvcWSemaine ASemaine) {
  return ::SemainesEnSemainesCalendaires({ASemaine})[0];
}

TZvSvcWTableauSemaines TSvcWCours::SemainesEnSemainesCalendaires(const TZvSvcWTableauSemaines& ASemaines) {
  return ::SemainesEnSemainesCalendaires(ASemaines);
}

TZvSvcWSemaine TSvcWCours::SemaineCalendaireEnSemaine(TZvSvcWSemaine ASemaineCalendaire) {
  return ::SemainesCalendairesEnSemaines({ASemaineCalendaire})[0];
}

TZvSvcWTableauSemaines TSvcWCours::SemainesCalendairesEnSemaines(const TZvSvcWTableauSemaines& ASemainesCalendaires) {
  return ::SemainesCalendairesEnSemaines(ASemainesCalendaires);
}
