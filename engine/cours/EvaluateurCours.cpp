/*
 * Evaluates a course against constraint kinds and collects the other courses its resources are
 * tied to. A list of kinds is turned into generators, a master context carries the grid and the
 * weeks, and CreerEvaluationSure chains master, context and evaluation before it applies the
 * constraints. The static entry points differ in how they set up the master and which generators
 * they pick, then all go through that method. PreparerContexte relies on the dependency kinds the
 * generators have asked for, so it has to come after them.
 */
#include "engine/cours/EvaluateurCours.h"

#include <algorithm>
#include <array>

#include "engine/contraintes/SupDefContrainteDemiPension_.h"
#include "engine/contraintes/SupDefContrainteIndispo_.h"
#include "engine/contraintes/SupDefContrainteJoursTravailles_.h"
#include "engine/contraintes/SupDefContrainteMatiere_.h"
#include "engine/contraintes/SupDefContrainteMaxHoraireRessource_.h"
#include "engine/contraintes/SupDefContrainteMaxPresenceAnnuelle_.h"
#include "engine/contraintes/SupDefContrainteSite_.h"
#include "engine/contraintes/SupDefContrainteSuperposition_.h"
#include "engine/contraintes/SupDefContrainteValeurPlace_.h"

#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_RelationCours.h"
#include "rules/SupRelationRessources.h"
#include "rules/requetes/Requetes_Cours.h"

namespace {

// The enum value is the index, so a new kind needs its enumerator, its row at the same rank and a
// higher KNombreMetaContraintesCours. Too many rows do not compile, but a missing row does: it
// leaves an empty entry at the end of the array. The table is built on the first call and lives
// until the program ends, so references into it stay valid.
const std::array<TMetaContrainte, KNombreMetaContraintesCours>& TableMetaContraintesCours() {
  // One row per kind, in the order of TypeMetaContrainteCours.
  static const std::array<TMetaContrainte, KNombreMetaContraintesCours> table = {
      GenererContraintesSuperposition,  // Superposition
      GenererContraintesPicOccupation,  // PicOccupation
      GenererContraintesIndispo,  // Indispo
      GenererContraintesJourFerie,  // JourFerie
      GenererContraintesDemiPension,  // DemiPension
      GenererContraintesMaxHoraireSemaineMatiere,  // MaxHoraireSemaineMatiere
      GenererContraintesMaxHoraireJourMatiere,  // MaxHoraireJourMatiere
      GenererContraintesIncompatibiliteMatiere,  // IncompatibiliteMatiere
      GenererContraintesMaxHoraireSemaineRessource,  // MaxHoraireSemaineRessource
      GenererContraintesMaxHoraireJourRessource,  // MaxHoraireJourRessource
      GenererContraintesSiteTrajet,  // SiteTrajet
      GenererContraintesSiteTrajetLong,  // SiteTrajetLong
      GenererContraintesSitePauses,  // SitePauses
      GenererContraintesSiteNbChangements,  // SiteNbChangements
      GenererContraintesValeurPlace,  // ValeurPlace
      GenererContraintesSuperposerTD,  // SuperposerTD
      GenererContraintesMaxPresenceAnnuelle,  // MaxPresenceAnnuelle
      GenererContraintesDJT,  // DJT
      GenererContraintesEspacementCours,  // EspacementCours
      GenererContraintesRecreation,  // Recreation
  };
  return table;
}

}  // namespace

// Indexes without a bounds check: AGenre must be a declared enumerator.
const TMetaContrainte& MetaContrainteCours(TypeMetaContrainteCours AGenre) {
  return TableMetaContraintesCours()[static_cast<size_t>(AGenre)];
}

// Walks the kinds by value, so the result keeps the enum order whatever the order of AExclusions;
// a kind named twice there is simply left out once.
TypeMetaContraintesCours ListeCompleteMetaContraintesCours(const TypeMetaContraintesCours& AExclusions) {
  TypeMetaContraintesCours r;
  for (size_t i = 0; i < KNombreMetaContraintesCours; ++i) {
    auto g = static_cast<TypeMetaContrainteCours>(i);
    if (std::find(AExclusions.begin(), AExclusions.end(), g) == AExclusions.end()) r.push_back(g);
  }
  return r;
}

TEvaluateurCours::TEvaluateurCours(TMetaContrainteClassDynArray AMetaContraintes)
    : TEvaluateur({}, std::move(AMetaContraintes)) {}

// Keeps the order and any repeats of AGenres, so the caller's list decides the order in which the
// generators run.
TMetaContrainteClassDynArray TEvaluateurCours::Generateurs(const TypeMetaContraintesCours& AGenres) {
  TMetaContrainteClassDynArray r;
  for (TypeMetaContrainteCours g : AGenres) r.push_back(MetaContrainteCours(g));
  return r;
}

// The caller owns the evaluator returned.
TEvaluateurCours* TEvaluateurCours::CreateComplet(const TypeMetaContraintesCours& AExclusions) {
  return Creer<TEvaluateurCours>(Generateurs(ListeCompleteMetaContraintesCours(AExclusions)));
}

TEvaluateurCours* TEvaluateurCours::CreateSuperposition() {
  return Creer<TEvaluateurCours>(
      Generateurs({TypeMetaContrainteCours::Superposition, TypeMetaContrainteCours::PicOccupation}));
}

// Four of the 20 kinds are left out, so 16 generators remain.
TEvaluateurCours* TEvaluateurCours::CreateUrgence() {
  using enum TypeMetaContrainteCours;
  return Creer<TEvaluateurCours>(
      Generateurs(ListeCompleteMetaContraintesCours({ValeurPlace, SuperposerTD, MaxPresenceAnnuelle, DJT})));
}

TContexteEval* TEvaluateurCours::CreerContexte(uint32_t ACours, TContexteMaster* AContexteMaster, uint32_t ADuree) {
  auto* master = static_cast<TContexteMasterZV*>(AContexteMaster);
  TypeCours cours;
  // Read before the context is built: if the course is missing, nothing has taken the master yet
  // and the caller still holds it.
  master->Base()->XiCours()->Get(ACours, cours);
  const uint32_t duree = ADuree ? ADuree : cours.Duree;
  return Creer<TContexteEvalCours>(master, ACours, static_cast<TypeHoraire>(duree));
}

// The cast is unchecked, so AContexte must be a context made by CreerContexte. The evaluation
// takes it over.
TEvaluation* TEvaluateurCours::CreerEvaluationContexte(TContexteEval* AContexte) {
  return Creer<TEvaluationCours>(static_cast<TContexteEvalCours*>(AContexte));
}

TEvaluationCours* TEvaluateurCours::CreerEvaluationSure(uint32_t ACours, TContexteMasterZV* AContexteMaster,
                                                        uint32_t ADuree) {
  // Held from the first line, so that an exception in the initialisation or in CreerContexte frees
  // the master.
  TPossede<TContexteMasterZV> master(AContexteMaster);
  InitialiserContexteMaster(master.get());
  TPossede<TContexteEval> contexte(CreerContexte(ACours, master.get(), ADuree));
  // Let go only once the context exists; earlier would leak the master if CreerContexte raised,
  // and keeping it would free it twice.
  [[maybe_unused]] TContexteMasterZV* donne = master.Detacher();  // the context owns it
  TPossede<TEvaluation> evaluation(CreerEvaluationContexte(contexte.Detacher()));
  AppliquerContraintes(evaluation.get());
  return static_cast<TEvaluationCours*>(evaluation.Detacher());
}

TEvaluationCours* TEvaluateurCours::CreerEvaluationSimple(TBaseXiZV* ABase, uint32_t ACours,
                                                          const TypeDomaine& ADomaine,
                                                          const TMetaContrainteClassDynArray& AMetaContraintes,
                                                          const TypeGrille& AGrille) {
  // The evaluator below is freed on return, while the evaluation passes to the caller with its
  // context and master.
  TPossede<TContexteMasterZV> master(TContexteMasterZV::SurGrilleDeLaBase(ABase, ADomaine));
  master->SetGrilleUser(AGrille);
  TPossede<TEvaluateurCours> evaluateur(AMetaContraintes.empty() ? CreateComplet()
                                                                 : Creer<TEvaluateurCours>(AMetaContraintes));
  return evaluateur->CreerEvaluationSure(ACours, master.Detacher(), 0);
}

TEvaluationCours* TEvaluateurCours::CreerEvaluationMaster(TBaseXiZV* ABase, uint32_t ACours,
                                                          const TypeDomaine& ADomaine, TypeOptionsContrainteZV AOptions,
                                                          const TypePonderationsCalculateur& APonderationsCalculateur) {
  TPossede<TContexteMasterZV> master(TContexteMasterZV::SurGrilleDeLaBase(ABase, ADomaine));
  // Has to be set before CreerEvaluationSure, which initialises the master and applies the
  // constraints.
  if (AOptions.Contient(oeAvecValeursPlaces)) master->ActiverValeursPlaces(APonderationsCalculateur);
  TPossede<TEvaluateurCours> evaluateur(CreateComplet());
  return evaluateur->CreerEvaluationSure(ACours, master.Detacher(), 0);
}

TEvaluationCours* TEvaluateurCours::CreerEvaluationPlaceUnique(TBaseXiZV* ABase, uint32_t ACours,
                                                               const TypeDomaine& ADomaine, uint32_t APlace) {
  TPossede<TContexteMasterZV> master(TContexteMasterZV::SurGrilleDeLaBase(ABase, ADomaine));
  master->SetGrillePlaceUnique(APlace);
  TPossede<TEvaluateurCours> evaluateur(CreateComplet());
  return evaluateur->CreerEvaluationSure(ACours, master.Detacher(), 0);
}

TypeNumerosEtDomaines TEvaluateurCours::GetGenantsDirects(TBaseXiZV* ABase, uint32_t ACours,
                                                          const TypeDomaine& ADomaine, uint32_t APlace) {
  TPossede<TContexteMasterZV> master(TContexteMasterZV::SurGrilleDeLaBase(ABase, ADomaine));
  master->SetGrillePlaceUnique(APlace);
  // Taken while the master is still held here, since the evaluation owns it after the Detacher
  // below.
  const TypeCoordGrille coord = master->PlaceEnCoord(APlace);
  TPossede<TEvaluateurCours> evaluateur(CreateSuperposition());
  TPossede<TEvaluationCours> evaluation(evaluateur->CreerEvaluationSure(ACours, master.Detacher(), 0));
  return evaluation->GetGenantsDirects(coord, ADomaine);
}

// Works out, for each evaluated resource that is not a group, the weeks worth searching, then
// walks the course links of that resource and of its associated ones on those weeks. Each linked
// course is recorded by its situation: the evaluated course itself, placed in the evaluated weeks,
// placed outside them, or not placed.
void TEvaluateurCours::PreparerContexte(TContexteEval* AContexte) {
  using enum TypeDependanceCousinage;
  auto& contexte = static_cast<TContexteEvalCours&>(*AContexte);
  TBaseXiZV& b = *contexte.Base();
  TXiRelationCours& relations = *b.XiRelationCours();
  const auto& requetesCours = *static_cast<TRequetesCours*>(b.RequetesCours());
  const TypeCours& evalue = contexte.ContenuCoursEvalue();
  const TypeDomaine e = contexte.DomaineEvalue();
  // Evaluated weeks outside the course's potential weeks: evaluating 1 to 10 with a potential of 1
  // to 8 gives 9 and 10.
  const TypeDomaine ep = e - evalue.DomainePotentiel;
  const TypeDomaine hd = DomaineComplet - e;
  const TypeGrille& grille = contexte.GrilleMaster();
  // The first place past the grid, which stands for no place: 5 days of 10 slots give 50.
  const auto horsGrille = static_cast<uint32_t>(grille.FNbJours * grille.FNbHoraires);
  TypeOptionsRessourcesAssociees options;
  options.AvecParties = true;
  options.ElargiesAuxPartiesLieesHorsDiplome = true;
  options.SallesDuGroupeDeSalles = true;
  for (size_t i = 0; i < contexte.RessourcesEvaluees().size(); ++i) {
    TRessourceEvalueeZV* r = contexte.RessourceEvalueeZV(i);
    // Starts from nothing, so preparing the same context again does not pile up duplicates.
    r->ClearCousinages();
    if (r->Genre() == TypeGenreRessource::Groupe) continue;
    const TypeDomaine d = r->DomainePresence * contexte.DomaineModeleRessource;
    const TypeDependancesCousinages dep = r->DependencesCousinage;
    const bool horsDomaine = dep.Contient(cHorsDomaine) || dep.Contient(cHorsDomaineSelf);
    // A resource absent from the weeks is still searched when links outside the evaluated weeks
    // were asked for.
    if (d.EstVide() && !horsDomaine) continue;
    // The ep weeks are added whether or not the resource is present in them. The hd weeks join
    // only on request, so without it everything below stays within e.
    TypeDomaine s = d.EstVide() ? TypeDomaine{} : (r->DomainePresence * e) + ep;
    if (horsDomaine) s += hd;
    TCardinalDynArray liees;
    ListeRessourcesAssociees(r->Numero, options, liees, &b);
    for (uint32_t liee : liees)
      for (uint32_t numeroRelation : relations.ListeRelationsDeRessource(liee, s)) {
        TypeRelationCours relation;
        TypeCours cours;
        // A link or a course that can no longer be read is passed over instead of raising.
        if (!relations.TryGet(numeroRelation, relation) || !b.XiCours()->TryGet(relation.NumeroCours, cours)) continue;
        const uint32_t numeroCours = relation.NumeroCours;
        // Parent courses are not cousins; their children are met through their own links. The next
        // test also drops those children when their parent is the course being evaluated.
        if (cours.ParenteCours == CoursPere) continue;
        if (evalue.ParenteCours == CoursPere && cours.ParenteCours == CoursFils &&
            requetesCours.NumeroPere(numeroCours) == contexte.CoursEvalue())
          continue;
        const TypeDomaine x = relation.DomaineRelation * s;
        if (x.EstVide()) continue;
        // The resource of the link, which may be an associated one and not r itself.
        TRessourceZV* cousine = contexte.GetRessourceZV(relation.NumeroRessource);
        auto cousinage = [&](const TypeDomaine& ADomaine, const TypeCours& AContenu, TypeDependanceCousinage AGenre) {
          contexte.CreerCousinage(r, cousine, numeroRelation, numeroCours, ADomaine, AContenu, AGenre);
        };
        // The evaluated course meets its own links here. They are recorded under the Self kinds
        // and skip the placements below, so it never counts as its own fixed cousin.
        if (numeroCours == contexte.CoursEvalue()) {
          if (!(x * e).EstVide()) cousinage(x * e, cours, cSynchroneSelf);
          cousinage(x * hd * cours.DomaineCours, cours, cHorsDomaineSelf);
          continue;
        }
        TypeDomaine nonPlace;
        const TypeNumerosEtDomaines placements = contexte.ContexteMaster()->GetPlacements(numeroCours, x, nonPlace);
        // One copy serves every placement and then the unplaced weeks. Weeks and place are
        // overwritten on each turn, so the copy must be handed over before the next one.
        TypeCours copie = cours;
        for (const TypeNumeroEtDomaine& p : placements) {
          copie.DomaineCours = p.Domaine;
          copie.Place = p.Numero;
          // Each placement keeps its own weeks of the link.
          const TypeDomaine xp = x * p.Domaine;
          // A course placed only in the master may still carry an unplaced state from the base, so
          // the copy is marked as placed.
          if (!EstCoursPlace(copie)) copie.Etat = Pose;
          cousinage(xp * e, copie, cFixe);
          // Tested again because s also holds the hd weeks when only cHorsDomaineSelf was asked
          // for.
          if (dep.Contient(cHorsDomaine) && !(xp * hd).EstVide()) cousinage(xp * hd, copie, cHorsDomaine);
        }
        // From here the copy describes the weeks without a placement, so the state and place left
        // by the last placement must be replaced.
        if (copie.CoursMobile) copie.DomaineCours = {};
        copie.Etat = APoser;
        copie.Place = horsGrille;
        // Unplaced weeks count only within the evaluated ones: 8 to 20 against 1 to 10 leaves 8, 9
        // and 10.
        nonPlace *= e;
        if (!nonPlace.EstVide() && dep.Contient(cNonPlace)) cousinage(nonPlace, copie, cNonPlace);
      }
  }
}
