/*
 * Searches the best start place of a course and, when asked, records for each place why weeks are
 * refused there. A search narrows the weeks, builds an evaluation on a context rid of the course's
 * copy, counts the weeks left to place and asks the evaluation for the best place.
 * RemplirValPlaces then turns the same evaluation into forbidden weeks, diagnostics and estimates.
 * The count has to precede the search, since it also takes the weeks of fixed children out of the
 * domain. The placing mode is separate process-wide state that the search does not read.
 */
#include "engine/placement/MoteurCours.h"

#include "engine/cours/EvaluateurCours.h"
#include "engine/cours/RessourcesZV.h"
#include "engine/placement/Diagnostics.h"
#include "engine/placement/ValPlaces.h"
#include "model/base/BaseXiZV.h"

namespace {

// Main thread only, as every placement.
uint8_t GModePoseParService = 0;

bool EstPose(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

}  // namespace

uint8_t ModePoseParService() { return GModePoseParService; }

// The previous mode is saved in the initialiser, before the body overwrites it. Nested instances
// therefore unwind correctly as long as they are destroyed in reverse order, which scoped objects
// guarantee.
TModePoseParServiceTemporaire::TModePoseParServiceTemporaire(uint8_t AMode) : FPrecedent(GModePoseParService) {
  GModePoseParService = AMode;
}

TModePoseParServiceTemporaire::~TModePoseParServiceTemporaire() { GModePoseParService = FPrecedent; }

int32_t NombreSemainesRestantAPlacer(TBaseXiZV& ABase, uint32_t ANumeroCours, TypeDomaine& ADomaine,
                                     bool AFilsImposesFixes) {
  // Raises for a missing course, which is why the result of TryGet just below is not tested.
  TXi::VerifierReference(ABase.XiCours(), ANumeroCours, false);
  TypeCours cours;
  ABase.XiCours()->TryGet(ANumeroCours, cours);
  // Counts the course's weeks of the year that are not in ADomaine. The capture is by reference,
  // so weeks taken out of ADomaine by a fixed child count as outside for the children handled
  // after it.
  const auto horsDomaine = [&](const TypeCours& c) {
    return static_cast<int32_t>(((c.DomaineCours * MasqueSemainesAnnee) - ADomaine).CompterSemaines());
  };
  if (cours.ParenteCours != CoursPere) {
    const int32_t n = static_cast<int32_t>(cours.NombreSemaines);
    // A placed course of 4 weeks on weeks 1 to 4, with ADomaine 3 to 10, has 2 weeks outside and
    // so 2 left to place.
    return EstPose(cours.Etat) ? n - horsDomaine(cours) : n;
  }
  int32_t reste = static_cast<int32_t>(cours.NombreSemaines);
  for (uint32_t numero : ABase.XiRelationParenteCours()->ListeFils(ANumeroCours)) {
    TypeCours fils;
    if (!ABase.XiCours()->TryGet(numero, fils)) continue;
    const bool fixe = fils.Compactabilite.Contient(NonEvaluable) || fils.Etat == NonPlacable ||
                      (fils.Etat == Impose && AFilsImposesFixes);
    if (fixe) {
      reste -= static_cast<int32_t>(fils.NombreSemaines);
      // A superposable child leaves its weeks available to the rest of the parent; any other fixed
      // child occupies them, and the caller sees them gone from its own domain.
      if (fils.Fractionnement != Superposable) ADomaine -= fils.DomaineCours;
    } else {
      reste -= horsDomaine(fils);
    }
  }
  // Can be negative when the children account for more weeks than the parent has; the search
  // brings such a result back to 0.
  return reste;
}

namespace {

// The full evaluation of a search: every kind but the excluded ones, place
// values on, and the course's copy (ACoursOte) taken off the context weeks
// so that it is no obstacle.
TEvaluationCours* CreerEvaluationCours(TBaseXiZV& ABase, uint32_t ACours,
                                       const TypePonderationsCalculateur& APonderations, uint32_t ACoursOte,
                                       const TypeMetaContraintesCours& AExclusions, uint32_t ADuree,
                                       const TypeDomaine& ADomaineContexte) {
  // The context is owned here until Detacher hands it to the evaluation, so an exception in
  // between still frees it.
  TPossede<TContexteMasterZV> master(TContexteMasterZV::SurGrilleDeLaBase(&ABase, ADomaineContexte));
  master->ActiverValeursPlaces(APonderations);
  // A copy number of 0 means no copy, and a number may name a course the base does not hold, hence
  // both tests.
  if (ACoursOte && ABase.XiCours()->Existe(ACoursOte)) master->Deposer({ACoursOte}, ADomaineContexte);
  TPossede<TEvaluateurCours> evaluateur(TEvaluateurCours::CreateComplet(AExclusions));
  return evaluateur->CreerEvaluationSure(ACours, master.Detacher(), ADuree);
}

}  // namespace

void RemplirValPlaces(TValPlaces& AValPlaces, TEvaluationCours& AEvaluation, TDiagnostics* ADiagnostics,
                      const TypePonderationsCalculateur& APonderations) {
  // The coefficients are shared by the whole process, so they are declared again at each filling,
  // before any value is estimated.
  TValeurPlaceCours::DeclarerCoefs(APonderations[VoeuCours], APonderations[VoeuRessource], 500,
                                   APonderations[RegroupementMatiere]);
  TContexteEvalCours& contexte = *AEvaluation.ContexteCours();
  const TypeDomaine e = contexte.DomaineEvalue();
  TDiagnosticPlaceCours diagnostic(e);
  TPossede<TValeurPlace> valeur(AEvaluation.CreerValeurPlace());
  TContexteMaster& master = *contexte.ContexteMaster();
  const TypeGrille grille = contexte.GrilleMaster();
  // The loop below handles a cell before it tests for a next one, so an empty grid must leave
  // here.
  if (grille.EstVide()) return;
  TypeCoordGrille coord = grille.FCoordDebut;
  do {
    const uint32_t place = master.CoordEnPlace(coord);
    // In this do-while, continue jumps to the CoordSuivante condition, so skipping a cell still
    // moves on to the next one.
    if (place >= AValPlaces.FNombre()) continue;
    if (!AEvaluation.GetDiagnosticPlace(coord, diagnostic, false)) {
      AValPlaces.Interdire(place, e, DHorsGrille, DiagnoPourCours, ADiagnostics, 0, 0);
      continue;
    }
    // Read in place: a copy of the elements at every place would allocate.
    for (int32_t i = 0; i < diagnostic.NombreElements(); ++i) {
      const TypeElementDiagnostic& element = diagnostic.Element(i);
      if (element.EstElementDuCours()) {
        AValPlaces.Interdire(place, element.Domaine, element.Symptome, DiagnoPourCours, ADiagnostics, 0, 0);
        continue;
      }
      const auto* ressource = static_cast<TRessourceEvalueeZV*>(element.Ressource);
      for (uint32_t relation : ressource->RelationsAssociees) {
        TypeRelationCours r;
        // When the relation can't be read, the number held by the evaluated resource is used
        // instead. A resource with no associated relation forbids nothing, as this loop is the
        // only place its element is recorded.
        const uint32_t numeroRessource =
            contexte.Base()->XiRelationCours()->TryGet(relation, r) ? r.NumeroRessource : ressource->Numero;
        AValPlaces.Interdire(place, element.Domaine, element.Symptome, DiagnoPourRessource, ADiagnostics,
                             numeroRessource, relation);
      }
    }
    AEvaluation.GetValeurPlace(coord, *valeur, false);
    AValPlaces.IntegrerNouvelleValeur(place, static_cast<TValeurPlaceCours&>(*valeur).EstimerAncienneValeur(e), e);
  } while (grille.CoordSuivante(coord));
}

void ChercherMeilleurePlaceCoursAvecOptions(TBaseXiZV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                            uint32_t ADuree, TValPlaces* AValPlaces, TDiagnostics* ADiagnostics,
                                            bool AChercherPlace, bool AAvecDomaineResidu, bool ASansJourFerie,
                                            const TypeEnsembleEtatCours& AEtatsOuLeVerrouillageEstActif,
                                            const TypeDomaine& ADomaineRestriction,
                                            const TypePonderationsCalculateur& APonderations,
                                            TypeResultatRecherchePlace& AResultat) {
  AResultat.Reserve = false;
  TXi::VerifierReference(ABase.XiCours(), ANumeroCours, false);
  TypeCours c;
  ABase.XiCours()->TryGet(ANumeroCours, c);
  const uint32_t placesParSemaine = ABase.ParametresTemps()->PlacesParSemaine();
  // de holds the weeks where the course may be placed, dc those evaluated. With potential weeks 1
  // to 6 and ADomaine 4 to 9, de is 4 to 6; dc is the same without the residue, but 4 to 9 with
  // it.
  TypeDomaine de = c.DomainePotentiel * ADomaine * MasqueSemainesAnnee;
  const TypeDomaine dc = AAvecDomaineResidu ? ADomaine * MasqueSemainesAnnee : de;
  if (dc.EstVide()) {
    AResultat.NumeroCours = ANumeroCours;
    // The number of places per week is one past the last valid place, so it can't be mistaken for
    // a real one.
    AResultat.Place = placesParSemaine;
    AResultat.MeilleurDomaine = DomaineVide;
    AResultat.Complet = AResultat.Trouve = AResultat.Deplace = AResultat.Reserve = false;
    return;
  }
  if (ADiagnostics) {
    ADiagnostics->Initialiser(c.ParenteCours == CoursPere);
    ADiagnostics->FDomaineCours = c.DomaineCours;
    ADiagnostics->FDomainePotentiel = c.DomainePotentiel;
  }
  TPossede<TValPlaces> propre;
  TValPlaces* t = AValPlaces;
  // Diagnostics are filled only through a place table, so a temporary one is made when the caller
  // gave none; propre frees it on every exit.
  if (!t && ADiagnostics) {
    propre = TPossede<TValPlaces>(Creer<TValPlaces>(placesParSemaine));
    t = propre.get();
  }
  if (t) {
    t->Init();
    t->FDomaineEvaluation = c.DomainePotentiel * MasqueSemainesAnnee;
  }
  TypeMetaContraintesCours exclusions;
  if (ASansJourFerie) exclusions.push_back(TypeMetaContrainteCours::JourFerie);
  TPossede<TEvaluationCours> evaluation(
      CreerEvaluationCours(ABase, ANumeroCours, APonderations, c.NumeroCoursCopie, exclusions, ADuree, dc));
  if (!AChercherPlace) {
    if (t) RemplirValPlaces(*t, *evaluation, ADiagnostics, APonderations);
    return;
  }
  // Narrows the search only: the evaluation above was built on dc, so the place table is not
  // limited by the restriction.
  if (!ADomaineRestriction.EstVide()) de *= ADomaineRestriction;
  // Passes de by reference: the weeks of fixed children leave it here, before it selects the
  // priority places and bounds the search.
  const int32_t seances = NombreSemainesRestantAPlacer(
      ABase, ANumeroCours, de, AEtatsOuLeVerrouillageEstActif.Contient(Impose) || !AAvecDomaineResidu);
  EnsembleCardinal prioritaires;
  if (EstPose(c.Etat) || c.ParenteCours != CoursPere) {
    prioritaires.Ajouter(c.Place);
  } else {
    // An unplaced parent has no place of its own to favour, so the places of its placed children
    // are used, provided they share a week with de.
    for (uint32_t numero : ABase.XiRelationParenteCours()->ListeFils(ANumeroCours)) {
      TypeCours fils;
      if (ABase.XiCours()->TryGet(numero, fils) && EstPose(fils.Etat) && !(fils.DomaineCours * de).EstVide())
        prioritaires.Ajouter(fils.Place);
    }
  }
  TContexteMaster& master = *evaluation->ContexteCours()->ContexteMaster();
  const TypeGrille rectangle = evaluation->Contexte()->GrilleEval();
  TypeDomaineParPlace meilleurs, impossibles;
  if (t) {
    meilleurs.InitialiserDomaineParPlace(rectangle);
    impossibles.InitialiserDomaineParPlace(rectangle);
  }
  TypeCoordGrille coord = CoordNulle();
  TypeDomaine meilleur;
  // A negative count converted directly would become a huge unsigned number, -1 giving 4294967295.
  const uint32_t n = seances > 0 ? static_cast<uint32_t>(seances) : 0;
  AResultat.Trouve = evaluation->MeilleurePlaceCours(de, n, AAvecDomaineResidu, prioritaires, coord, meilleur,
                                                     meilleurs, impossibles, nullptr);
  AResultat.Place = master.CoordEnPlace(coord);
  AResultat.MeilleurDomaine = meilleur;
  if (t) {
    RemplirValPlaces(*t, *evaluation, ADiagnostics, APonderations);
    TypeCoordGrille k = rectangle.FCoordDebut;
    // Only the cells of the evaluated rectangle have a best and an impossible domain; the other
    // places of the table keep what RemplirValPlaces gave them.
    if (!rectangle.EstVide()) do {
        const uint32_t place = master.CoordEnPlace(k);
        if (place < t->FNombre())
          t->SetMeilleurDomaine(place, n, meilleurs.GetDomaineCellule(k), impossibles.GetDomaineCellule(k));
      } while (rectangle.CoordSuivante(k));
  }
  AResultat.NumeroCours = ANumeroCours;
  // A place found for 3 weeks when 4 are left gives Trouve without Complet.
  AResultat.Complet = AResultat.Trouve && AResultat.MeilleurDomaine.CompterSemaines() == n;
  // A course that is not evaluable is never reported as moved; for the others, a change of weeks
  // at the same place is enough.
  AResultat.Deplace = !c.Compactabilite.Contient(NonEvaluable) &&
                      (AResultat.Place != c.Place || AResultat.MeilleurDomaine != c.DomaineCours);
}

void ChercherMeilleurePlaceCours(TBaseXiZV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                 TValPlaces* AValPlaces, TDiagnostics* ADiagnostics, bool AChercherPlace,
                                 bool AAvecDomaineResidu, bool ASansJourFerie,
                                 const TypeEnsembleEtatCours& AEtatsOuLeVerrouillageEstActif,
                                 const TypePonderationsCalculateur& APonderations,
                                 TypeResultatRecherchePlace& AResultat) {
  ChercherMeilleurePlaceCoursAvecOptions(ABase, ANumeroCours, ADomaine, 0, AValPlaces, ADiagnostics, AChercherPlace,
                                         AAvecDomaineResidu, ASansJourFerie, AEtatsOuLeVerrouillageEstActif,
                                         DomaineVide, APonderations, AResultat);
}
