// Placing and locking courses: a course placed at a place of the week on
// some of its weeks through the engine, after a check of that place against
// the engine's evaluation; courses taken off the timetable on a treatment
// domain, also through the engine; and the four changes of state written
// directly (not placeable, placeable, locked, unlocked).
//
// The placement lets the engine unplace locked courses in its way (the
// engine's service mode) for its own placement only: the mode is set around
// that one call and put back after, so that no later placement of another
// client, on a data server that many share, inherits it.
#include <set>

#include "engine/placement/Diagnostics.h"
#include "engine/placement/MoteurCours.h"
#include "engine/placement/PlacementCours.h"
#include "engine/placement/ValPlaces.h"
#include "model/services/ServiceZV_DemandeReservation.h"
#include "rules/SupCours.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/SupParenteCours.h"
#include "rules/requetes/Requetes_Cours.h"
#include "services/ImplServiceZV_Cours.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {

bool EstErreur(const TRef<IResultat>& AResultat) { return AResultat && AResultat->GetEstUneErreur(); }

// The relations of a course whose place changed report their resources'
// weeks as modified, even when the course is no longer placed.
void SignalerRelationsDuCours(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  AppliquerDomaineAuxRelationsDuCours(ANumeroCours, TypeDomaineAAppliquer{1, DomaineVide}, true, ABase);
}

}  // namespace

// The four changes of state written directly, each from the states it
// accepts; the two that make a course placeable or not compact its family
// per item and answer where it went.
const TServiceCours::TypeChangementEtatCours TServiceCours::KRendreCoursNonPlacable{
    u"RendreNonPlacableTableau", {EnEchec, APoser}, NonPlacable, true};
const TServiceCours::TypeChangementEtatCours TServiceCours::KRendreCoursPlacable{
    u"RendrePlacableTableau", {NonPlacable}, APoser, true};
const TServiceCours::TypeChangementEtatCours TServiceCours::KVerrouillerCours{u"VerrouillerTableau", {Pose}, Impose,
                                                                             false};
const TServiceCours::TypeChangementEtatCours TServiceCours::KDeverrouillerCours{u"DeverrouillerTableau", {Impose},
                                                                               Pose, false};

// --- Placing ---

bool TServiceCours::PlaceAcceptee(uint32_t ANumeroCours, uint32_t APlace, const TypeDomaine& ADomaine,
                                  bool AForcerSurBleu, bool APlacementSurJourFerie,
                                  const TypeEnsembleEtatCours& AEtatsVerrouilles) {
  TBaseXiZV* b = BaseXiZV();
  const uint32_t places = b->ParametresTemps()->PlacesParSemaine();
  // A place outside the week cannot be checked: it is refused as one the
  // evaluation does not accept.
  if (APlace >= places) return false;
  TPossede<TValPlaces> valeurs(::Creer<TValPlaces>(places));
  // The diagnostics the base shares with the business rules; a table of
  // this call's own when the base holds none.
  TPossede<TDiagnostics> propres;
  TDiagnostics* diagnostics = DiagnosticsPartagesDe(*b);
  if (!diagnostics) {
    propres = TPossede<TDiagnostics>(::Creer<TDiagnostics>(places, *b));
    diagnostics = propres.get();
  }
  TypeResultatRecherchePlace recherche;
  ::ChercherMeilleurePlaceCours(*b, ANumeroCours, DomaineComplet, valeurs.get(), diagnostics, true, true,
                                APlacementSurJourFerie, AEtatsVerrouilles, PonderationsCalculateurParDefaut,
                                recherche);
  // Forced on an unfavourable place: only a blocked place, or one on a
  // public holiday, is refused; otherwise every impossible place is.
  const TypeDomaine refusees =
      AForcerSurBleu ? diagnostics->DomaineBloquantCours(APlace, DDomainePotentiel) +
                           diagnostics->DomaineFerieCours(APlace, DDomainePotentiel)
                     : valeurs->DomaineImpossible(APlace);
  return (ADomaine * refusees).EstVide();
}

TRef<IResultat> TServiceCours::ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest,
                                                       uint32_t APlace, TypeEtatCours AEtat,
                                                       const TypeDomaine& ADomaine, bool AForcerSurBleu,
                                                       bool AForcerSurRouge, bool APlacementSurJourFerie,
                                                       TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                                       const TypeDomaine& ADomaineTraitement) {
  const auto operation = OuvrirOperation(u"ModifierPlaceSurDomaine");
  ANumeroCoursDest = ANumeroCours;
  TBaseXiZV* b = BaseXiZV();
  const TypeDomaine domaine = Masquer(ADomaine);
  const TypeDomaine traitement = Masquer(ADomaineTraitement);
  return DansTransaction([&]() -> TRef<IResultat> {
    TCurseurSauve curseur(Cours());
    if (CoursProtegePourUtilisateurConnecte(ANumeroCours, b) || !DroitModificationDeCours())
      DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    const bool forcerSurBleu = AForcerSurBleu || AForcerSurRouge;
    TXi::VerifierReference(Cours(), ANumeroCours, false);
    TypeEtatCours etat = AEtat;
    // A locked course stays locked when it moves.
    if (LireCours(ANumeroCours).Etat == Impose && (etat == Impose || etat == Pose)) etat = Impose;
    Cours()->AccederParNumero(ANumeroCours);
    if ((etat == Impose || etat == Pose) && !AForcerSurRouge &&
        !PlaceAcceptee(ANumeroCours, APlace, domaine, forcerSurBleu, APlacementSurJourFerie,
                       AEtatsouLeVerrouillageEstActif))
      DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
    TypeResultatPose pose;
    {
      TModePoseParServiceTemporaire mode(1);
      pose = ::PlacerCours(*b, ANumeroCours, etat, APlace, domaine, {cExtraireCours}, AEtatsouLeVerrouillageEstActif,
                           traitement, AForcerSurRouge);
    }
    ANumeroCoursDest = pose.NumCoursPose;
    SignalerRelationsDuCours(ANumeroCoursDest, b);
    uint32_t demande = 0;
    if (APlace != b->ParametresTemps()->NONPLACE() && Cours()->Existe(ANumeroCoursDest) &&
        RequetesCours().EstLieAUneDemandeDeReservation(ANumeroCoursDest, demande)) {
      try {
        AccederServiceDemandeReservation(ListeProxies())->ModifierPlace(demande, APlace);
      } catch (const Exception&) {
        // The request follows the course when its service can; the
        // placement stands.
      }
    }
    return nullptr;
  });
}

// --- Unplacing ---

void TServiceCours::DepositionnerCours(uint32_t ANumeroCours, uint32_t& ADestination, TRef<IResultat>& AResultat,
                                       const TypeDomaine& ADomaine, const TypeEnsembleEtatCours& AEtatsVerrouilles) {
  AResultat = nullptr;
  ADestination = 0;
  TBaseXiZV* b = BaseXiZV();
  DansTransaction([&]() -> TRef<IResultat> {
    ExigerDroitModificationCours();
    TXi::VerifierReference(Cours(), ANumeroCours, false);
    const TypeCours c = LireCours(ANumeroCours);
    if (c.ParenteCours == CoursPere) {
      for (uint32_t fils : ListeFils(ANumeroCours)) DepositionnerCoursFils(fils, AEtatsVerrouilles, ADomaine);
      return nullptr;
    }
    if (c.Etat == APoser || c.Etat == NonPlacable || (c.Etat == Impose && AEtatsVerrouilles.Contient(Impose)))
      return nullptr;
    if ((ADomaine * c.DomaineCours).EstVide() && c.Etat != EnEchec) {
      // Handed out, not raised: the item fails with nothing changed.
      AResultat = ::Creer<TResultatBaseModificationHorsDomaine>();
      return nullptr;
    }
    SignalerRelationsDuCours(ANumeroCours, b);
    const TypeResultatPose pose = ::PlacerCours(*b, ANumeroCours, APoser, b->ParametresTemps()->NONPLACE(), ADomaine,
                                                {}, AEtatsVerrouilles, ADomaine, false);
    ADestination = pose.NumCoursDansFraction ? pose.NumCoursDansFraction : pose.NumCours;
    return nullptr;
  });
}

void TServiceCours::DepositionnerCoursFils(uint32_t ANumeroFils, const TypeEnsembleEtatCours& AEtatsVerrouilles,
                                           const TypeDomaine& ADomaine) {
  const TypeCours fils = LireCours(ANumeroFils);
  if (fils.ParenteCours != CoursFils) DeclencherResultat<TResultatBaseContexteIncorrect>();
  // A child that may not be merged with its brothers keeps its place.
  if (fils.Compactabilite.Contient(NonCompactable)) return;
  uint32_t destination = 0;
  TRef<IResultat> r;  // a child that stays is no failure of its parent
  DepositionnerCours(ANumeroFils, destination, r, ADomaine, AEtatsVerrouilles);
}

TRef<IResultat> TServiceCours::DepositionnerTableau(const TCardinalDynArray& ATableauCours,
                                                    TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                                    const TypeDomaine& ADomaineTraitement,
                                                    TCardinalDynArray& ATableauCoursDest,
                                                    TypeOptionOperationTableau AOption) {
  const auto operation = OuvrirOperation(u"DepositionnerTableau");
  const TCardinalDynArray numeros = ATableauCours;  // the caller may pass one array for both
  ATableauCoursDest.clear();
  const TypeDomaine domaine = Masquer(ADomaineTraitement);
  // The courses unplaced, 0 standing for an item that had nothing to unplace.
  std::set<uint32_t> destinations;
  TRef<IResultat> resultat;
  {
    TSuspensionCompactage suspension;
    resultat = OperationTableauCours(numeros, AOption, [&](uint32_t n, uint32_t&) -> TRef<IResultat> {
      uint32_t destination = 0;
      TRef<IResultat> r;
      DepositionnerCours(n, destination, r, domaine, AEtatsouLeVerrouillageEstActif);
      if (!EstErreur(r)) destinations.insert(destination);
      return r;
    });
  }
  // The families compacted once each; an unplaced course merged into a
  // brother is answered by the course that took it in.
  TCardinalDynArray peres;
  ListeCoursPeresDesCours(numeros, true, peres, BaseXiZV());
  std::map<uint32_t, uint32_t> renumerotation;
  for (uint32_t p : peres) {
    try {
      uint32_t compacte = p;
      TRef<IResultat> r;
      CompacterFamilleCours(p, compacte, r, &renumerotation);
      for (const auto& [ancien, nouveau] : renumerotation)
        if (destinations.erase(ancien)) destinations.insert(nouveau);
    } catch (const Exception&) {
      // A family that cannot be compacted stays as the unplacing left it.
    }
  }
  ATableauCoursDest.assign(destinations.begin(), destinations.end());
  return resultat;
}

// --- Changes of state ---

void TServiceCours::ChangerEtatCours(uint32_t ANumeroCours, const TypeChangementEtatCours& AChangement) {
  TypeCours c = LireCours(ANumeroCours);
  if (c.ParenteCours == CoursPere) DeclencherResultat<TResultatBaseContexteIncorrect>();
  if (!AChangement.Depuis.Contient(c.Etat)) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  c.Etat = AChangement.Vers;
  Cours()->ModifierCS(ANumeroCours, c);
}

void TServiceCours::ChangerEtatCoursEtFils(uint32_t ANumeroCours, const TypeChangementEtatCours& AChangement) {
  ExigerDroitModificationCours();
  TXi::VerifierReference(Cours(), ANumeroCours, false);
  const TypeCours c = LireCours(ANumeroCours);
  VerifierModificationCours(c);
  if (c.ParenteCours != CoursPere) {
    ChangerEtatCours(ANumeroCours, AChangement);
    return;
  }
  // One child refused fails the whole family (the item's transaction).
  for (uint32_t fils : ListeFils(ANumeroCours)) ChangerEtatCours(fils, AChangement);
}

TRef<IResultat> TServiceCours::ChangerEtatTableau(const TypeChangementEtatCours& AChangement,
                                                  const TCardinalDynArray& ATableauCours,
                                                  TCardinalDynArray* ATableauCoursDest,
                                                  TypeOptionOperationTableau AOption) {
  const auto operation = OuvrirOperation(AChangement.Methode);
  if (AChangement.CompacteParElement) {
    return OperationTableauCoursVersDestinations(ATableauCours, AOption, *ATableauCoursDest,
                                                 [&](uint32_t n, uint32_t& destination) {
                                                   ChangerEtatCoursEtFils(n, AChangement);
                                                   TRef<IResultat> r;
                                                   CompacterFamilleCours(n, destination, r);
                                                 });
  }
  const TCardinalDynArray numeros = ATableauCours;
  TRef<IResultat> resultat;
  {
    TSuspensionCompactage suspension;
    resultat = OperationTableauCours(numeros, AOption, [&](uint32_t n, uint32_t&) -> TRef<IResultat> {
      ChangerEtatCoursEtFils(n, AChangement);
      return nullptr;
    });
  }
  // Then each family once the loop is over (nothing while an outer caller
  // keeps the compaction suspended).
  for (uint32_t n : numeros) {
    try {
      uint32_t compacte = n;
      TRef<IResultat> r;
      CompacterFamilleCours(n, compacte, r);
    } catch (const Exception&) {
      // A family that cannot be compacted keeps its new states.
    }
  }
  return resultat;
}

TRef<IResultat> TServiceCours::RendreNonPlacableTableau(const TCardinalDynArray& ATableauCours,
                                                        TCardinalDynArray& ATableauCoursDest,
                                                        TypeOptionOperationTableau AOption) {
  return ChangerEtatTableau(KRendreCoursNonPlacable, ATableauCours, &ATableauCoursDest, AOption);
}

TRef<IResultat> TServiceCours::RendrePlacableTableau(const TCardinalDynArray& ATableauCours,
                                                     TCardinalDynArray& ATableauCoursDest,
                                                     TypeOptionOperationTableau AOption) {
  return ChangerEtatTableau(KRendreCoursPlacable, ATableauCours, &ATableauCoursDest, AOption);
}

TRef<IResultat> TServiceCours::VerrouillerTableau(const TCardinalDynArray& ATableauCours,
                                                  TypeOptionOperationTableau AOption) {
  return ChangerEtatTableau(KVerrouillerCours, ATableauCours, nullptr, AOption);
}

TRef<IResultat> TServiceCours::DeverrouillerTableau(const TCardinalDynArray& ATableauCours,
                                                    TypeOptionOperationTableau AOption) {
  return ChangerEtatTableau(KDeverrouillerCours, ATableauCours, nullptr, AOption);
}
