/*
 * Walks the courses, resources and relations linked to the current resource or course, and counts
 * resources by genre. A walk first gathers the numbers to visit, then moves the table cursors onto
 * each item and calls the routine, so the routine may move cursors without disturbing the
 * selection. An item that can no longer be reached when its turn comes is skipped. A routine
 * answering true stops the walk and makes it return true; false means that the end was reached or
 * that there was nothing to visit. The functions at the end build ready-made routines that collect
 * the current resource and never stop a walk.
 */
#include "rules/SupParcours.h"

#include "rules/BaseRegles.h"
#include "rules/SupRelationRessources.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {
using G = TypeGenreRessource;
using TRC = TypeRelationCours;

// True when at least one week is common: {1, 2} and {2, 3} meet on 2. An empty set meets nothing,
// not even another empty set.
bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B) { return !(A * B).EstVide(); }
uint32_t Courante(TBaseXiZV& B) { return B.XiRessource()->NumeroArticleCourant(); }

// AVisiter(course, its record) for each relation of the resource that the
// selection keeps, in relation order, a room group's consecutive relations
// with one course merged unless asked otherwise. Nothing is moved.
template <class V>
void SelectionnerCours(TBaseXiZV& B, uint32_t AR, const TypeSelectionCoursDeRessource& S, V&& AVisiter) {
  // No weeks can meet an empty set, so nothing could be kept; the index is not read at all.
  if (!S.IgnorerDomaine && !S.AvecRelationsSansSemaine && S.Domaine.EstVide()) return;
  const auto* ressource = B.XiRessource()->GetArticle(AR);
  if (!ressource) return;
  const bool fusion = !S.SansFusionGroupe && TXiRessource::EstUnGroupeDeSalles(ressource->FContenu);
  TXiCours* tableCours = B.XiCours();
  // The course waiting for a decision and the weeks gathered for it. A relation is not judged when
  // it is read, as the next one may add weeks to the same course.
  uint32_t cours = 0;
  TypeDomaine semaines;
  bool enAttente = false;
  // Judges the waiting course. The relation's weeks, the requested weeks and the course's
  // potential weeks are compared two by two: requested {1, 2}, relation {2, 3} and potential {1,
  // 3} are accepted although no week is common to all three.
  auto decider = [&] {
    bool sansSemaine = false;
    if (!S.IgnorerDomaine && !SeRencontrent(semaines, S.Domaine)) {
      if (!(S.AvecRelationsSansSemaine && semaines.EstVide())) return;
      sansSemaine = true;  // its weeks cannot meet anything: no week test
    }
    // A relation whose course has no record is passed over.
    const auto* c = tableCours->GetArticle(cours);
    if (!c) return;
    if (!S.IgnorerDomaine && !sansSemaine &&
        (!SeRencontrent(c->FContenu.DomainePotentiel, S.Domaine) || !SeRencontrent(c->FContenu.DomainePotentiel, semaines)))
      return;
    AVisiter(cours, c->FContenu);
  };
  ParcourirCle(B.XiRelationCours()->FIndexParRessourceEtCours, &TRC::NumeroRessource, AR,
               [&](uint32_t, const TRC& r) {
                 // Merging relies on the index order, resource then course, which puts the
                 // relations with one course side by side. Course 7 attended in weeks {1} and then
                 // {2} is judged once, on {1, 2}.
                 if (fusion && enAttente && r.NumeroCours == cours) {
                   semaines += r.DomaineRelation;
                   return;
                 }
                 if (enAttente) decider();
                 cours = r.NumeroCours;
                 semaines = r.DomaineRelation;
                 enAttente = true;
               });
  // The last course has no following relation to trigger its decision.
  if (enAttente) decider();
}

// The relations of the current course (of one genre when AGenre is given)
// whose weeks meet ADomaine unless AIgnorerDomaine; a room group keeps the
// last of its consecutive kept relations unless AToutesLesSalles.
std::vector<std::pair<uint32_t, uint32_t>> RelationsDuCoursCourant(TBaseXiZV& B, const G* AGenre,
                                                                    bool AToutesLesSalles, const TypeDomaine& ADomaine,
                                                                    bool AIgnorerDomaine) {
  std::vector<std::pair<uint32_t, uint32_t>> relations;  // (relation, resource)
  const uint32_t cours = B.XiCours()->NumeroArticleCourant();
  if (!cours) return relations;
  // The genre is set in the mask only when it is given, and the number of key fields used below, 2
  // or 1, must follow the same condition.
  const TRC m = MasqueDe<TRC>([&](TRC& r) {
    r.NumeroCours = cours;
    if (AGenre) r.Genre = *AGenre;
  });
  TXiRessource* ressources = B.XiRessource();
  ParcourirIndex(
      B.XiRelationCours()->FIndexParCoursGenreEtRessource, m, AGenre ? 2 : 1,
      [&](const TRC& r) { return r.NumeroCours == cours && (!AGenre || r.Genre == *AGenre); },
      [&](uint32_t n, const TRC& r) {
        // The week test comes before the merging, so a relation outside the weeks never replaces
        // one that was kept.
        if (!AIgnorerDomaine && !SeRencontrent(r.DomaineRelation, ADomaine)) return;
        // For a room group the later relation takes the place of the earlier: relations 10 and 11
        // with group 4 leave only (11, 4). Any other resource keeps both entries.
        if (!AToutesLesSalles && !relations.empty() && relations.back().second == r.NumeroRessource &&
            ressources->EstUnGroupeDeSalles(r.NumeroRessource))
          relations.back().first = n;
        else
          relations.emplace_back(n, r.NumeroRessource);
      });
  return relations;
}

// The routine runs with both cursors set, the relation and its resource. If either cannot be
// reached the routine is not called for that pair and the walk goes on.
bool VisiterRelations(TBaseXiZV& B, const std::vector<std::pair<uint32_t, uint32_t>>& ARelations,
                      const TRoutineParcours& ARoutine) {
  TCurseurSauve curseurRelations(B.XiRelationCours());
  TCurseurSauve curseurRessources(B.XiRessource());
  for (const auto& [relation, ressource] : ARelations)
    if (B.XiRelationCours()->AccederParNumero(relation) && B.XiRessource()->AccederParNumero(ressource) && ARoutine())
      return true;
  return false;
}

// Same walk with the resource cursor alone, in the order of the given array.
bool VisiterRessources(TBaseXiZV& B, const TCardinalDynArray& ARessources, const TRoutineParcours& ARoutine) {
  TCurseurSauve curseur(B.XiRessource());
  for (uint32_t r : ARessources)
    if (B.XiRessource()->AccederParNumero(r) && ARoutine()) return true;
  return false;
}

// The rank of the first article at or after the mask on its first ANiveau
// key fields.
template <class T>
uint32_t Rang(TIndexXi* AIndex, const T& AMasque, int32_t ANiveau) {
  return AIndex->RangArticle(&AMasque, 0, ANiveau);
}
}  // namespace

// Runs the routine with the course cursor on each selected course. The current resource is fixed
// at the start, and the walk keeps it current for each call.
bool ParcourirCoursDeLaRessourceCourante(const TRoutineParcours& ARoutine, const TypeSelectionCoursDeRessource& ASelection,
                                         TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t ressource = Courante(b);
  if (!ressource) return false;
  // The complete list is made before the first call, because the routine may change the very
  // relations that the selection reads.
  TCardinalDynArray cours;
  SelectionnerCours(b, ressource, ASelection, [&](uint32_t c, const TypeCours&) { cours.push_back(c); });
  if (cours.empty()) return false;
  TXiCours* tableCours = b.XiCours();
  TXiRessource* ressources = b.XiRessource();
  TCurseurSauve curseurCours(tableCours);
  TCurseurSauve curseurRelations(b.XiRelationCours());
  for (uint32_t c : cours) {
    if (!tableCours->AccederParNumero(c)) continue;
    const bool arrete = ARoutine();
    // Puts the resource back if the routine moved it. This comes before the stop test, so the
    // caller finds its resource current after an early stop too.
    if (ressources->NumeroArticleCourant() != ressource) ressources->AccederParNumero(ressource);
    if (arrete) return true;
  }
  return false;
}

// Visits the courses resource by resource, without removing duplicates: a course selected for two
// of the resources is visited twice. A stop asked by the routine ends the whole walk, not just the
// current resource.
bool ParcourirCoursDesRessources(const TCardinalDynArray& ARessources, const TypeDomaine& ADomaine,
                                 const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TypeSelectionCoursDeRessource selection;
  selection.Domaine = ADomaine;
  TCurseurSauve curseur(b.XiRessource());
  for (uint32_t r : ARessources)
    if (b.XiRessource()->AccederParNumero(r) && ParcourirCoursDeLaRessourceCourante(ARoutine, selection, &b))
      return true;
  return false;
}

// Reads the records without moving a cursor. The destination is emptied first, so an unknown
// resource gives an empty list.
void ListeCoursDeRessource(uint32_t ANumeroRessource, const TypeSelectionCoursDeRessource& ASelection,
                           TCardinalDynArray& ACours, bool ASeulementPlaces, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  ACours.clear();
  // Courses whose place equals this value are the ones left out when only placed courses are asked
  // for.
  const uint32_t nonPlace = b.ParametresTemps()->NONPLACE();
  SelectionnerCours(b, ANumeroRessource, ASelection, [&](uint32_t c, const TypeCours& ACoursLu) {
    if (!ASeulementPlaces || ACoursLu.Place != nonPlace) ACours.push_back(c);
  });
}

// Covers the courses of the group itself as well as those of its rooms, so a course linked to
// several of them can be visited more than once.
bool ParcourirCoursDuGroupeDeSallesCourant(const TRoutineParcours& ARoutine,
                                           const TypeSelectionCoursDeRessource& ASelection, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t groupe = Courante(b);
  if (!groupe) return false;
  auto& salles = *static_cast<TRequetesSalles*>(b.RequetesSalles());
  TXiRessource* ressources = b.XiRessource();
  // The rooms are gathered before the resource cursor moves, since the walk below makes each of
  // them current in turn.
  TCardinalDynArray concernees;
  ParcourirCle(ressources->FIndexParGenreNomEtCode, &TypeRessource::Genre, G::Salle, [&](uint32_t n, const TypeRessource&) {
    if (n == groupe || salles.NumeroGroupeDeSalles(n) == groupe) concernees.push_back(n);
  });
  TCurseurSauve curseur(ressources);
  for (uint32_t s : concernees)
    if (ressources->AccederParNumero(s) && ParcourirCoursDeLaRessourceCourante(ARoutine, ASelection, &b)) return true;
  return false;
}

bool ParcourirSallesDuGroupeCourant(const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCardinalDynArray salles;
  ListeSallesDuGroupe(Courante(b), salles, &b);
  return VisiterRessources(b, salles, ARoutine);
}

bool ParcourirRessourcesDuCoursCourant(const TRoutineParcours& ARoutine, bool AToutesLesSallesDuGroupe,
                                       const TypeDomaine& ADomaine, bool AIgnorerDomaine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return VisiterRelations(b, RelationsDuCoursCourant(b, nullptr, AToutesLesSallesDuGroupe, ADomaine, AIgnorerDomaine),
                          ARoutine);
}

// Unlike the walk over all genres, this one offers no choice for room groups: the consecutive
// relations of a group are always reduced to one.
bool ParcourirRessourcesDeGenreDuCoursCourant(G AGenre, const TRoutineParcours& ARoutine, const TypeDomaine& ADomaine,
                                              bool AIgnorerDomaine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return VisiterRelations(b, RelationsDuCoursCourant(b, &AGenre, false, ADomaine, AIgnorerDomaine), ARoutine);
}

bool ParcourirPartiesLieesALaRessourceCourante(const TRoutineParcours& ARoutine, bool AMemeMere, bool AAutreMere,
                                               TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t r = Courante(b);
  TCardinalDynArray parties, autres;
  ListePartiesLieesALaRessource(r, AMemeMere, AAutreMere, parties, &b);
  // The current resource may be among the parts listed; it is taken out so that the routine sees
  // only the others.
  for (uint32_t p : parties)
    if (p != r) autres.push_back(p);
  return VisiterRessources(b, autres, ARoutine);
}

// Makes the given resource current for the walk. An unknown number gives false, the same answer as
// a walk that nobody stopped.
bool ParcourirPartiesLieesALaRessource(uint32_t ANumeroRessource, const TRoutineParcours& ARoutine, bool AMemeMere,
                                       bool AAutreMere, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCurseurSauve curseur(b.XiRessource());
  return b.XiRessource()->AccederParNumero(ANumeroRessource) &&
         ParcourirPartiesLieesALaRessourceCourante(ARoutine, AMemeMere, AAutreMere, &b);
}

bool ParcourirRessourcesDeGenreEnRelationAvecLaRessourceCourante(G AGenre, const TRoutineParcours& ARoutine,
                                                                 TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCardinalDynArray dessus;
  ListeRessourcesDeGenreAuDessus(Courante(b), AGenre, dessus, &b);
  return VisiterRessources(b, dessus, ARoutine);
}

uint32_t NombreRessourcesDuCours(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  return static_cast<uint32_t>(BaseDesRegles(ABase).XiRelationCours()->NombreRelationsDuCours(ANumeroCours));
}

uint32_t NombreRessourcesDePartition(uint32_t ANumeroPartition, TBaseXiZV* ABase) {
  return static_cast<uint32_t>(
      BaseDesRegles(ABase).XiRelationRessourcePartition()->NumerosArticlesDePartitionNumero(ANumeroPartition).size());
}

// Counts by the distance between two ranks of a sorted index, without reading the articles. Mode 0
// counts the resources of the genre, mode 1 the visualisable relations, mode 2 those that are also
// extracted; another mode gives 0.
uint32_t NombreRessourcesDuGenre(G AGenre, int32_t AMode, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The end of a genre is found as the start of the next one, which relies on the genres being
  // consecutive values in index order.
  const G suivant = static_cast<G>(static_cast<int>(AGenre) + 1);
  if (AMode == 0) {
    TXiRessource* ressources = b.XiRessource();
    TIndexXi* index = ressources->FIndexParGenreEtNomEtPrenomEtCode;
    const uint32_t debut = Rang(index, MasqueDe<TypeRessource>([&](TypeRessource& r) { r.Genre = AGenre; }), 1);
    // The room genre is taken as the last of the index, so its end is one past the last rank.
    // Ranks start at 1: with 8 articles the end is 9.
    const uint32_t fin = AGenre == G::Salle
                             ? index->NombreArticles() + 1
                             : Rang(index, MasqueDe<TypeRessource>([&](TypeRessource& r) { r.Genre = suivant; }), 1);
    // From rank 5 to rank 9 there are four articles, three once the empty one is left out. The
    // test also keeps the unsigned subtraction from wrapping when the genre has no article.
    return fin > debut + 1 ? fin - debut - 1 : 0;  // the empty resource of the genre left out
  }
  if (AMode != 1 && AMode != 2) return 0;
  using TRR = TypeRelationRessources;
  // Groups and options are counted through their relations with classes; the other genres through
  // relations whose two sides have the same genre.
  const G premier = AGenre == G::TD || AGenre == G::Option ? G::Classe : AGenre;
  TIndexXi* index = b.XiRelationRessources()->FIndexParGenre1Genre2VisualisableEtExtrait;
  // The start skips the relations that are not visualisable, and in mode 2 those that are not
  // extracted, as they sort before the others. The range then runs to the end of the genre pair,
  // so the number of key fields, 3 or 4, is what separates the two modes.
  const uint32_t debut = Rang(index, MasqueDe<TRR>([&](TRR& r) {
                                r.GenreRessource1 = premier;
                                r.GenreRessource2 = AGenre;
                                r.EstVisualisable = true;
                                r.EstExtrait = AMode == 2;
                              }),
                              AMode == 1 ? 3 : 4);
  const uint32_t fin = AGenre == G::Salle ? index->NombreArticles() + 1
                                          : Rang(index, MasqueDe<TRR>([&](TRR& r) {
                                                   r.GenreRessource1 = premier;
                                                   r.GenreRessource2 = suivant;
                                                 }),
                                                 2);
  return fin > debut ? fin - debut : 0;
}

// Leaves the resource cursor on the resource found, whereas the walks above put theirs back. For a
// genre without resource it returns 0 and does not move the cursor.
uint32_t ChercherPremiereRessourceDuGenre(G AGenre, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t premiere = 0;
  ParcourirCle(b.XiRessource()->FIndexParGenreNomEtCode, &TypeRessource::Genre, AGenre,
               [&](uint32_t n, const TypeRessource&) { return premiere = n, false; });
  if (premiere) b.XiRessource()->AccederParNumero(premiere);
  return premiere;
}

// The routine refers to the caller's table and base, so both must outlive it. It reads the current
// resource at each call, not when it is built.
TRoutineParcours AjouterRessourceCourante(TypeTableauIndices& ATable, TBaseXiZV* ABase) {
  TBaseXiZV* b = &BaseDesRegles(ABase);
  return [&ATable, b] { return AjouterUnIndiceTableauIndices(Courante(*b), ATable), false; };
}

// Same routine for a set, under the same lifetime condition.
TRoutineParcours AjouterRessourceCouranteEnsemble(EnsembleCardinal& AEnsemble, TBaseXiZV* ABase) {
  TBaseXiZV* b = &BaseDesRegles(ABase);
  return [&AEnsemble, b] { return AEnsemble.Ajouter(Courante(*b)), false; };
}

TRoutineParcours AjouterDiplomeOuPartieCourant(TypeTableauIndices& ATable, TBaseXiZV* ABase) {
  TBaseXiZV* b = &BaseDesRegles(ABase);
  // Tests the genre of the article under the cursor, so the walk must have positioned the resource
  // table. Other genres are ignored without stopping the walk.
  return [&ATable, b] {
    const G g = b->XiRessource()->ArticleCourant.Genre;
    if (g == G::Classe || g == G::TD || g == G::Option) AjouterUnIndiceTableauIndices(Courante(*b), ATable);
    return false;
  };
}

TRoutineParcours AjouterClasseCourante(TypeTableauIndices& ATable, TBaseXiZV* ABase) {
  TBaseXiZV* b = &BaseDesRegles(ABase);
  // Keeps classes only; parts such as TD and Option are passed over, unlike in the routine above.
  return [&ATable, b] {
    if (b->XiRessource()->ArticleCourant.Genre == G::Classe) AjouterUnIndiceTableauIndices(Courante(*b), ATable);
    return false;
  };
}
