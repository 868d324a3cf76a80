/*
 * Builds grids of marks and occupation over the places of a week, and counts the rooms of a group
 * used by courses week by week. A grid word packs flags for unavailability and wishes with a
 * number under KMasqueNumeroPlace: a course number for an ordinary resource, a count of rooms for
 * a room group. RemplirGrilleRessourceCourante chooses between these two fillings. Several
 * functions start from the current resource or course, so the caller positions those tables first.
 * The weekly room counts share one routine, to which each caller passes its own filter.
 */
#include "rules/SupFicheCours.h"

#include <algorithm>

#include "model/base/BaseXiZV.h"
#include "rules/BaseRegles.h"
#include "rules/SupEdite.h"
#include "rules/SupParcours.h"
#include "rules/SupRelationRessources.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {

using G = TypeGenreRessource;

// Row 0 sums up the requested weeks; rows 1 to 52 hold one week each, so a week number serves
// directly as row number.
constexpr uint32_t KLignesGrille = 53;

// The cast isn't checked at run time: it relies on the base handing out an object of this very
// type.
TRequetesSalles& Salles(TBaseXiZV& B) { return *static_cast<TRequetesSalles*>(B.RequetesSalles()); }

bool EstPlace(const TypeCours& C) { return C.Etat == Impose || C.Etat == Pose; }

// Points into the article held by the table, which keeps ownership; null when the number has no
// article.
const TypeRessource* Ressource(TBaseXiZV& B, uint32_t ANumero) {
  const auto* a = B.XiRessource()->GetArticle(ANumero);
  return a ? &a->FContenu : nullptr;
}

bool EstGroupeDeSallesMultiple(const TypeRessource& R) { return TXiRessource::EstUnGroupeDeSalles(R); }

// Calls AVisiter(place) on the places of the course within the week.
template <class V>
void PlacesDuCours(const TypeCours& C, uint32_t APlacesParSemaine, V&& AVisiter) {
  // A course that starts outside the week has no place to visit.
  if (C.Place >= APlacesParSemaine) return;
  // The sum is made in 64 bits so that it can't wrap round, then cut at the end of the week. With
  // 10 places, a course at 8 lasting 4 visits 8 and 9.
  const uint32_t fin = std::min<uint64_t>(uint64_t{C.Place} + C.Duree, APlacesParSemaine);
  for (uint32_t p = C.Place; p < fin; ++p) AVisiter(p);
}

// The room belongs to the group (is the group or one of its rooms).
bool SalleDuGroupe(TBaseXiZV& B, uint32_t ASalle, uint32_t AGroupe) {
  // The group itself is accepted because a relation may name the group before a definite room of
  // it is chosen.
  return ASalle == AGroupe || Salles(B).NumeroGroupeDeSalles(ASalle) == AGroupe;
}

// Week by week, the room relations of the course accepted by AGarder.
template <class F>
void CompterRelationsSalles(TBaseXiZV& B, uint32_t ACours, const TypeDomaine& ADomaine, F&& AGarder, uint32_t& AMax,
                            std::array<uint32_t, 52>& AParSemaine) {
  // Both results are reset before the early exit, so course 0 gives a maximum of 0 and 52 zeros,
  // not stale values.
  AParSemaine.fill(0);
  AMax = 0;
  if (!ACours) return;
  for (uint32_t r : B.XiRelationCours()->NumerosArticlesDeCoursEtGenre(ACours, G::Salle)) {
    const TypeRelationCours& relation = B.XiRelationCours()->GetArticle(r)->FContenu;
    if (!AGarder(r, relation)) continue;
    // Weeks count from 1 and the array from 0. Two relations, one on weeks 1 and 2, the other on 2
    // and 3, give 1, 2, 1 and a maximum of 2.
    for (uint32_t s : (relation.DomaineRelation * ADomaine * MasqueSemainesAnnee).SemainesPresentes())
      AMax = std::max(AMax, ++AParSemaine[s - 1]);
  }
}

// Marks and course numbers of a resource that is not a room group, added
// into the grid on the requested weeks.
void RemplirGrillePourRessource(TBaseXiZV& B, uint32_t ARessource, const TypeDomaine& ADemandes,
                                TypeGrilleRessource& AGrille) {
  // The caller sizes the grid beforehand; its length sets the number of places handled here.
  const uint32_t places = static_cast<uint32_t>(AGrille.size());
  // Weeks are gathered per place before any mark is set, because several articles can together
  // cover the request. With weeks 1 to 20 requested, one article on 1 to 10 and another on 11 to
  // 20 make the place always unavailable.
  std::vector<TypeDomaine> indisponibles(places), voeux(places);
  TXiDisponibiliteRessource& dispos = *B.XiDisponibiliteRessource();
  for (uint32_t d : dispos.NumerosArticlesDArticleNumero(ARessource)) {
    const TypeDisponibiliteRessource& dispo = dispos.GetArticle(d)->FContenu;
    const TypeDomaine semaines = dispo.DomaineDisponibilite * ADemandes;
    if (semaines.EstVide()) continue;
    std::vector<TypeDomaine>& table = dispo.Genre == GRDisponibilite ? indisponibles : voeux;
    // PlaceFin is included in the range, and the second test keeps it inside the grid.
    for (uint32_t p = dispo.PlaceDebut; p <= dispo.PlaceFin && p < places; ++p) table[p] += semaines;
  }
  const bool demandes = !ADemandes.EstVide();
  for (uint32_t p = 0; p < places; ++p) {
    uint32_t& mot = AGrille[p];
    if (!indisponibles[p].EstVide()) {
      mot |= KPlaceIndisponible;
      if (demandes && indisponibles[p] == ADemandes) mot |= KPlaceToujoursIndisponible;
    }
    // Unavailability outweighs a wish in the same week. A wish on weeks 1 to 4 with 3 and 4
    // unavailable keeps 1 and 2, so for a request of 1 to 4 the place gets KPlaceVoeu but not
    // KPlaceToujoursVoeu.
    const TypeDomaine souhaits = voeux[p] - indisponibles[p];
    if (!souhaits.EstVide()) {
      mot |= KPlaceVoeu;
      if (demandes && souhaits == ADemandes) mot |= KPlaceToujoursVoeu;
    }
  }
  for (uint32_t r : B.XiRelationCours()->NumerosArticlesDeRessourceNumero(ARessource)) {
    const TypeRelationCours& relation = B.XiRelationCours()->GetArticle(r)->FContenu;
    if ((relation.DomaineRelation * ADemandes).EstVide()) continue;
    const auto* article = B.XiCours()->GetArticle(relation.NumeroCours);
    if (!article) continue;
    const TypeCours& cours = article->FContenu;
    if (!EstPlace(cours) || cours.ParenteCours == CoursPere) continue;
    // Masked so that the number can't spill into the flag bits of the word.
    const uint32_t numero = relation.NumeroCours & KMasqueNumeroPlace;
    PlacesDuCours(cours, places, [&](uint32_t p) {
      uint32_t& mot = AGrille[p];
      // The first course keeps the place and a different one just raises KPlusieursCours: 12 then
      // 15 leaves 12 with the flag. The same course met again, through a second relation or a
      // linked resource, changes nothing.
      const uint32_t present = mot & KMasqueNumeroPlace;
      if (present == 0)
        mot |= numero;
      else if (present != numero)
        mot |= KPlusieursCours;
    });
  }
}

void RemplirGrillePour(TBaseXiZV& B, uint32_t ARessource, const TypeDomaine& ADemandes, TypeGrilleRessource& AGrille) {
  const TypeRessource* r = Ressource(B, ARessource);
  if (!r) return;
  if (!EstGroupeDeSallesMultiple(*r)) return RemplirGrillePourRessource(B, ARessource, ADemandes, AGrille);
  std::vector<uint32_t> semaines;
  OccupationSemainesGroupeDeSalles(ARessource, ADemandes, semaines, &B);
  // Row 0 comes first in the week grid, so copying as many words as there are places takes the
  // summary and leaves out the single weeks.
  std::copy_n(semaines.begin(), AGrille.size(), AGrille.begin());
}

}  // namespace

// Drops the classes and the grids; Domaine stays as it was.
void LibererFicheStatistiques(TypeFicheStatistiques& AFiche) {
  AFiche.Classes.reset();
  for (auto& grille : AFiche.Grilles) grille.reset();
}

void OccupationSemainesGroupeDeSalles(uint32_t AGroupe, const TypeDomaine& ADomaine, std::vector<uint32_t>& AGrille,
                                      TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t places = b.ParametresTemps()->PlacesParSemaine();
  const TypeDomaine domaine = ADomaine * MasqueSemainesAnnee;
  // Rows follow one another, so week s and place p are at s * places + p: with 10 places, week 3
  // and place 4 fall at 34.
  AGrille.assign(size_t{KLignesGrille} * places, 0);
  auto ligne = [&](uint32_t ASemaine) { return AGrille.begin() + ptrdiff_t{ASemaine} * places; };
  // Unavailabilities first, then wishes, as the week rows show them alike.
  TXiDisponibiliteRessource& dispos = *b.XiDisponibiliteRessource();
  for (const TypeGenreDisponibilite genre : {GRDisponibilite, GRVoeu}) {
    for (uint32_t d : dispos.NumerosArticlesDArticleNumero(AGroupe)) {
      const TypeDisponibiliteRessource& dispo = dispos.GetArticle(d)->FContenu;
      if (dispo.Genre != genre) continue;
      const TypeDomaine semaines = dispo.DomaineDisponibilite * domaine;
      // True when this one article covers the whole request: weeks 1 to 5 requested and 1 to 10 in
      // the article leave nothing over. An empty request never counts as covered.
      const bool toujours = !domaine.EstVide() && (domaine - dispo.DomaineDisponibilite).EstVide();
      const uint32_t marqueSemaine = KPlaceIndisponible | (toujours ? KPlaceToujoursIndisponible : 0);
      const uint32_t marqueResume = genre == GRDisponibilite
                                        ? marqueSemaine
                                        : KPlaceVoeu | (toujours ? KPlaceToujoursVoeu : 0);
      for (uint32_t p = dispo.PlaceDebut; p <= dispo.PlaceFin && p < places; ++p) {
        // A plain assignment, which would wipe out room counts: the marks must therefore be
        // written before the courses are counted. Row 0 gathers its marks with an or, so
        // unavailability and wish can both show there.
        for (uint32_t s : semaines.SemainesPresentes()) ligne(s)[p] = marqueSemaine;
        if (!semaines.EstVide()) ligne(0)[p] |= marqueResume;
      }
    }
  }
  // The group's own relations count as well as those of its rooms. It is left out of the list that
  // follows so that they aren't counted twice.
  TCardinalDynArray salles{AGroupe};
  for (uint32_t s : Salles(b).ListeSallesDuGroupeDeSalles(AGroupe))
    if (s != AGroupe) salles.push_back(s);
  for (uint32_t salle : salles) {
    for (uint32_t r : b.XiRelationCours()->NumerosArticlesDeRessourceNumero(salle)) {
      if (RelationExclueDeLEdition(r)) continue;
      const TypeRelationCours& relation = b.XiRelationCours()->GetArticle(r)->FContenu;
      const auto* article = b.XiCours()->GetArticle(relation.NumeroCours);
      if (!article) continue;
      const TypeCours& cours = article->FContenu;
      if (cours.ParenteCours == CoursPere || cours.Duree == 0 || cours.Persistance == epLocale) continue;
      // A room is occupied in a week that is requested and belongs to both the relation and the
      // course.
      const TypeDomaine semaines = domaine * relation.DomaineRelation * cours.DomaineCours;
      // The count grows in place, in the number part of the word, so marks set earlier on the same
      // place remain.
      for (uint32_t s : semaines.SemainesPresentes()) PlacesDuCours(cours, places, [&](uint32_t p) { ++ligne(s)[p]; });
    }
  }
  for (uint32_t s : domaine.SemainesPresentes())
    for (uint32_t p = 0; p < places; ++p) {
      uint32_t& resume = ligne(0)[p];
      const uint32_t n = ligne(s)[p] & KMasqueNumeroPlace;
      // Keeps the highest weekly count and the marks of row 0: weeks with 2, 5 and 3 rooms give 5,
      // not the sum of 10.
      if (n > (resume & KMasqueNumeroPlace)) resume = (resume & ~KMasqueNumeroPlace) | n;
    }
}

void RemplirGrilleRessourceCourante(const TypeFicheStatistiques* AStatistiques, const TypeDomaine& ADomaine,
                                    TypeGrilleRessource& AGrille, bool AAvecRessourcesLiees, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TypeDomaine demandes = ADomaine;
  // A given sheet can narrow the requested weeks, never widen them.
  if (AStatistiques) demandes *= AStatistiques->Domaine;
  // Sized and zeroed before the early exit, so without a current resource the caller still gets a
  // blank grid of a full week.
  AGrille.assign(b.ParametresTemps()->PlacesParSemaine(), 0);
  TXiRessource& ressources = *b.XiRessource();
  if (!ressources.NumeroArticleCourant()) return;
  if (!AAvecRessourcesLiees) return RemplirGrillePour(b, ressources.NumeroArticleCourant(), demandes, AGrille);
  // The walk makes each associated resource current in turn and all are filled into the same grid.
  // Answering false keeps it going to the end.
  ParcourirRessourcesAssocieesALaRessourceCourante(
      true, false,
      [&] {
        RemplirGrillePour(b, ressources.NumeroArticleCourant(), demandes, AGrille);
        return false;
      },
      &b);
}

void CompterSallesDuGroupeDansCoursCourant(uint32_t ANumeroGroupe, const TypeDomaine& ADomaine, uint32_t& AMax,
                                           std::array<uint32_t, 52>& AParSemaine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  CompterRelationsSalles(
      b, b.XiCours()->NumeroArticleCourant(), ADomaine,
      [&](uint32_t r, const TypeRelationCours& R) {
        return !RelationExclueDeLEdition(r) && SalleDuGroupe(b, R.NumeroRessource, ANumeroGroupe);
      },
      AMax, AParSemaine);
}

uint32_t NombreMaxSallesDuGroupeDansCoursCourant(uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
                                                 TBaseXiZV* ABase) {
  uint32_t max = 0;
  std::array<uint32_t, 52> parSemaine{};
  CompterSallesDuGroupeDansCoursCourant(ANumeroGroupe, ADomaine, max, parSemaine, ABase);
  return max;
}

uint32_t NombreMaxSalleDansCoursCourant(const TypeDomaine& ADomaine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t salle = b.XiRessource()->NumeroArticleCourant();
  uint32_t max = 0;
  std::array<uint32_t, 52> parSemaine{};
  // Compares with the current resource itself, so rooms of the same group aren't counted here.
  CompterRelationsSalles(
      b, b.XiCours()->NumeroArticleCourant(), ADomaine,
      [&](uint32_t r, const TypeRelationCours& R) { return !RelationExclueDeLEdition(r) && R.NumeroRessource == salle; },
      max, parSemaine);
  return max;
}

uint32_t NombreRelationsSallesDuGroupeDansCoursCourant(uint32_t ANumeroGroupe, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t cours = b.XiCours()->NumeroArticleCourant();
  if (!cours) return 0;
  uint32_t n = 0;
  // Weeks and exclusion from the edition play no part in this count, unlike the weekly ones: a
  // relation without a week counts too.
  for (uint32_t r : b.XiRelationCours()->NumerosArticlesDeCoursEtGenre(cours, G::Salle))
    if (SalleDuGroupe(b, b.XiRelationCours()->GetArticle(r)->FContenu.NumeroRessource, ANumeroGroupe)) ++n;
  return n;
}

uint32_t NombreSallesDuGroupe(uint32_t ANumeroGroupe, TBaseXiZV* ABase) {
  TCardinalDynArray salles;
  return ListeSallesDuGroupe(ANumeroGroupe, salles, ABase);
}

uint32_t OccupationMaxRessourceCourante(const TypeDomaine& ADomaine, uint32_t APremierePlace, uint32_t ADernierePlace,
                                        TBaseXiZV* ABase) {
  TypeGrilleRessource grille;
  RemplirGrilleRessourceCourante(nullptr, ADomaine, grille, false, ABase);
  uint32_t max = 0;
  // Both ends are included and the grid's length limits the range; a first place beyond the last
  // gives 0. The masked part is a number of rooms when the current resource is a room group.
  for (uint32_t p = APremierePlace; p <= ADernierePlace && p < grille.size(); ++p)
    max = std::max(max, grille[p] & KMasqueNumeroPlace);
  return max;
}

uint32_t NombreSallesNecessairesRessourceCourante(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t groupe = b.XiRessource()->NumeroArticleCourant();
  if (!groupe) return 0;
  // The need is the largest of three figures: rooms in the group, relations to it in a single
  // course, and peak occupation. With 3, 4 and 5 the answer is 5.
  uint32_t n = NombreSallesDuGroupe(groupe, &b);
  {
    // The walk has to move the course cursor, since the count inside reads the current course. The
    // block ends the guard, and so the move, before the occupation is worked out.
    TCurseurSauve cours(b.XiCours());
    TypeSelectionCoursDeRessource selection;
    selection.IgnorerDomaine = true;
    selection.AvecRelationsSansSemaine = true;
    ParcourirCoursDuGroupeDeSallesCourant(
        [&] {
          n = std::max(n, NombreRelationsSallesDuGroupeDansCoursCourant(groupe, &b));
          return false;
        },
        selection, &b);
  }
  const uint32_t places = b.ParametresTemps()->PlacesParSemaine();
  // Without the test, places - 1 would wrap round to the largest unsigned value when the week has
  // no place.
  if (places) n = std::max(n, OccupationMaxRessourceCourante(DomaineComplet, 0, places - 1, &b));
  return n;
}

void CompterSallesParSemaine(uint32_t ANumeroGroupe, uint32_t ANumeroCours, std::array<uint32_t, 52>& AParSemaine,
                             TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t max = 0;
  CompterRelationsSalles(
      b, b.XiCours()->Existe(ANumeroCours) ? ANumeroCours : 0, DomaineComplet,
      [&](uint32_t r, const TypeRelationCours& R) {
        return !RelationExclueDeLEdition(r) && SalleDuGroupe(b, R.NumeroRessource, ANumeroGroupe);
      },
      max, AParSemaine);
}
