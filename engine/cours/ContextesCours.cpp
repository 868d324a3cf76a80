/*
 * Ties the evaluation engine to the courses held in a base. The master context answers where a
 * course stands, laying the temporary placements over the stored one. A course context reads its
 * course, then turns the course's relations into evaluated resources, and later serves resources
 * and cousinages on request. These objects come from its pools, so the raw pointers it hands out
 * must not outlive it.
 */
#include "engine/cours/ContextesCours.h"

#include "app/runtime/TraceSimple.h"
#include "platform/text/Numbers.h"
#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_RelationCours.h"
#include "rules/requetes/Requetes_Ressources.h"

bool EstCoursPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

TContexteMasterZV::TContexteMasterZV(TBaseXiZV* ABase, int32_t ANbJours, int32_t ANbHoraires,
                                     const TypeDomaine& ADomaineEvaluation)
    : TContexteMaster(GrilleDeTaille(ANbJours, ANbHoraires), ADomaineEvaluation), FBase(ABase) {}

// The division keeps whole days only: 50 places a week at 10 a day give 5 days. A base without
// places per day gives a grid of zero days instead of a division by zero.
TContexteMasterZV* TContexteMasterZV::SurGrilleDeLaBase(TBaseXiZV* ABase, const TypeDomaine& ADomaineEvaluation) {
  TParametresTemps* temps = ABase->ParametresTemps();
  const uint32_t parJour = temps->PlacesParJour();
  const uint32_t jours = parJour ? temps->PlacesParSemaine() / parJour : 0;
  return Creer<TContexteMasterZV>(ABase, static_cast<int32_t>(jours), static_cast<int32_t>(parJour),
                                  ADomaineEvaluation);
}

// Sets the weights and the flag together. The call has to come before the constraints are
// generated, since the rating kinds are generated only when place values are evaluated.
void TContexteMasterZV::ActiverValeursPlaces(const TypePonderationsCalculateur& APonderationsCalculateur) {
  PonderationsCalculateur = APonderationsCalculateur;
  FEvaluerValeursPlaces = true;
}

TypeNumerosEtDomaines TContexteMasterZV::GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                                       TypeDomaine& ADomaineNonPlace) {
  const TypeDomaine domaine = ADomaine * MasqueSemainesAnnee;
  TypeNumerosEtDomaines r;
  // Both stay empty when there are no temporary placements, so the stored place then covers all
  // the requested weeks of the course.
  TypeDomaine retire, touche;
  if (FPlacementsTmp) r = FPlacementsTmp->GetPlacementsExplicites(ACours, domaine, retire, touche);
  TypeCours cours;
  FBase->XiCours()->Get(ACours, cours);
  // Without a stored place to add, an unplaced course returns with its temporary places alone.
  if (!EstCoursPlace(cours)) {
    ADomaineNonPlace = cours.DomainePotentiel * domaine;
    return r;
  }
  ADomaineNonPlace = retire * domaine;
  // A course on weeks 1 to 10 whose weeks 3 and 4 were touched keeps its own place on 1, 2 and 5
  // to 10.
  const TypeDomaine semaines = (cours.DomaineCours - touche) * domaine;
  if (!semaines.EstVide()) r.push_back({cours.Place, semaines, 0});
  return r;
}

TContexteEvalCours::TContexteEvalCours(TContexteMasterZV* AContexteMaster, uint32_t ACours,
                                       TypeHoraire ADureeEvaluee)
    : TContexteEval(AContexteMaster, ACours, ADureeEvaluee), DomaineModeleRessource(FDomaineEvalue) {
  // Read before anything is built, so a missing course raises while the pools are still empty.
  // GetDomaineRessource also relies on this content.
  Base()->XiCours()->Get(ACours, FContenuCoursEvalue);
  CreerRessourcesEvaluees();
}

// Emits each ordinary resource as its relation is met, but gathers the room groups until the end,
// because several rooms can feed the same group. Rooms on weeks {1, 2} and {5} of one group give
// two room entries, then one group entry with both relations and weeks {1, 2, 5}.
void TContexteEvalCours::CreerRessourcesEvaluees() {
  TBaseXiZV& b = *Base();
  TXiRelationCours& relations = *b.XiRelationCours();
  const auto& salles = *static_cast<TRequetesSalles*>(b.RequetesSalles());
  // Per room group, in ascending group number: its relations and their weeks.
  struct TypeEntreesGroupe {
    TCardinalDynArray Relations;
    TypeDomaine Domaine;
  };
  std::map<uint32_t, TypeEntreesGroupe> groupes;
  auto joindre = [&](uint32_t AGroupe, uint32_t ARelation, const TypeDomaine& ADomaine) {
    TypeEntreesGroupe& g = groupes[AGroupe];
    g.Relations.push_back(ARelation);
    g.Domaine += ADomaine;
  };
  for (uint32_t numero : relations.NumerosArticlesDeCoursNumero(FCoursEvalue)) {
    TypeRelationCours relation;
    // A relation of kind Groupe is skipped before its resource is looked up, so it takes nothing
    // from the pool.
    if (!relations.TryGet(numero, relation) || relation.Genre == TypeGenreRessource::Groupe) continue;
    TRessourceZV* ressource = GetRessourceZV(relation.NumeroRessource);
    if (!ressource) {
      // A relation to a resource that no longer exists: the course is
      // evaluated without it.
      TTraceSimple::Tracer(u"Moteur",
                           u"Relation " + plat::UIntToStr(numero) + u" du cours " + plat::UIntToStr(FCoursEvalue) +
                               u" : ressource " + plat::UIntToStr(relation.NumeroRessource) + u" absente",
                           1);
      continue;
    }
    // A relation made directly to a room group feeds the group only; no room entry comes from it.
    if (ressource->EstGroupeSalles()) {
      joindre(ressource->Numero, numero, relation.DomaineRelation);
      continue;
    }
    FRessourcesEvaluees.push_back(CreerRessourceEvaluee(*ressource, {numero}, relation.DomaineRelation));
    // A group number of zero means that the room belongs to no group.
    if (ressource->Contenu.Genre == TypeGenreRessource::Salle)
      if (const uint32_t groupe = salles.NumeroGroupeDeSalles(ressource->Numero))
        joindre(groupe, numero, relation.DomaineRelation);
  }
  // A group whose resource is missing is left out without a trace.
  for (const auto& [groupe, entrees] : groupes)
    if (TRessourceZV* ressource = GetRessourceZV(groupe))
      FRessourcesEvaluees.push_back(CreerRessourceEvaluee(*ressource, entrees.Relations, entrees.Domaine));
}

// Tries the last answer, then the map, then the base, so a resource has a single object per
// context and its pointer identifies it. A missing resource is not remembered: asking again reads
// the base again.
TRessourceZV* TContexteEvalCours::GetRessourceZV(uint32_t ANumeroRessource) {
  if (FCacheRessource && FCacheRessource->Numero == ANumeroRessource) return FCacheRessource;
  if (auto it = FMappingRessources.find(ANumeroRessource); it != FMappingRessources.end())
    return FCacheRessource = it->second;
  TypeRessource contenu;
  if (!Base()->XiRessource()->TryGet(ANumeroRessource, contenu)) return nullptr;
  TRessourceZV* r = FPoolRessources.Nouveau();
  r->Initialiser(ANumeroRessource, contenu);
  FMappingRessources.emplace(ANumeroRessource, r);
  return FCacheRessource = r;
}

// The caller adds the result to the evaluated resources; this method only takes it from the pool
// and fills it.
TRessourceEvalueeZV* TContexteEvalCours::CreerRessourceEvaluee(const TRessourceZV& ARessource,
                                                               const TCardinalDynArray& ARelations,
                                                               const TypeDomaine& ADomainePresence) {
  TRessourceEvalueeZV* r = FPoolRessourcesEvaluees.Nouveau();
  r->Initialiser(ARessource, ARelations, ADomainePresence);
  return r;
}

TCousinageZV* TContexteEvalCours::CreerCousinage(TRessourceEvalueeZV* ARessourceEvaluee,
                                                 TRessourceZV* ARessourceCousine, uint32_t ANumeroRelation,
                                                 uint32_t ANumeroCours, const TypeDomaine& ADomaineCousinage,
                                                 const TypeCours& AContenuCours,
                                                 TypeDependanceCousinage ADependance) {
  TCousinageZV* c = FPoolCousinages.Nouveau();
  // The state comes from the content passed in, not from a new read of the base. An unplaced
  // course gets the null coordinate and its Place is not converted.
  const TypeCoordGrille coord =
      EstCoursPlace(AContenuCours) ? ContexteMaster()->PlaceEnCoord(AContenuCours.Place) : CoordNulle();
  c->Initialiser(ARessourceEvaluee, ARessourceCousine, ANumeroRelation, ANumeroCours, coord, ADomaineCousinage,
                 AContenuCours, Base());
  ARessourceEvaluee->DeclarerCousinage(c, ADependance);
  return c;
}

TypeDomaine TContexteEvalCours::GetDomaineRessource(const TypeDomaine& ADomaine) const {
  // With model weeks 1 to 20, potential weeks 1 to 10 and ADomaine 1 to 5, weeks 6 to 10 are
  // removed, leaving 1 to 5 and 11 to 20.
  return (DomaineModeleRessource - (FContenuCoursEvalue.DomainePotentiel - ADomaine)) * MasqueSemainesAnnee;
}
