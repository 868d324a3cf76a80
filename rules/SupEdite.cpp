/*
 * Works out on which weeks the current resource can be attached to courses, and whether the
 * connected user may attach or detach it. AnalyserAffectationRessourceAuxCours walks a list of
 * courses and asks DomaineSurRessources for the free weeks of each; that walks the resources
 * associated with the current one and lets TEtatEdition take away the weeks each of them blocks.
 * The calculations rely on the cursors of the resource and course tables. They share one list of
 * excluded relations, which are treated as if they did not exist.
 */
#include "rules/SupEdite.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/base/BaseXiZV.h"
#include "rules/BaseRegles.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupFicheCours.h"
#include "rules/SupParenteCours.h"
#include "rules/SupRelationRessources.h"
#include "rules/requetes/Requetes_Ressources.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {

using G = TypeGenreRessource;

// The exclusion list of the edit state, freed when the process ends.
struct TRelationsExclues {
  TypeTableauIndices Liste;
  TRelationsExclues() { InitialiserTableauIndices(Liste); }
  ~TRelationsExclues() { LibererTableauIndices(Liste); }
  TRelationsExclues(const TRelationsExclues&) = delete;
  TRelationsExclues& operator=(const TRelationsExclues&) = delete;
};

// One list for the whole process, built on first use and shared by all bases. It holds bare
// relation numbers, so what one calculation leaves in it affects the next.
TypeTableauIndices& Exclues() {
  static TRelationsExclues exclues;
  return exclues.Liste;
}

// Puts the exclusion list back as it was when the scope began.
class TExcluesSauvees {
 public:
  TExcluesSauvees() {
    InitialiserTableauIndices(FSauve);
    CopierTableauIndices(Exclues(), FSauve);
  }
  ~TExcluesSauvees() {
    CopierTableauIndices(FSauve, Exclues());
    LibererTableauIndices(FSauve);
  }
  TExcluesSauvees(const TExcluesSauvees&) = delete;
  TExcluesSauvees& operator=(const TExcluesSauvees&) = delete;

 private:
  TypeTableauIndices FSauve;
};

bool EstPlace(const TypeCours& C) { return C.Etat == Impose || C.Etat == Pose; }

// Null when the number has no article, and so is the result of Cours below; callers test it.
const TypeRessource* Ressource(TBaseXiZV& B, uint32_t ANumero) {
  const auto* a = B.XiRessource()->GetArticle(ANumero);
  return a ? &a->FContenu : nullptr;
}
const TypeCours* Cours(TBaseXiZV& B, uint32_t ANumero) {
  const auto* a = B.XiCours()->GetArticle(ANumero);
  return a ? &a->FContenu : nullptr;
}
// The article is dereferenced without a test, so the number must exist. Callers pass numbers
// obtained from the relation table's own lists or lookups.
const TypeRelationCours& Relation(TBaseXiZV& B, uint32_t ANumero) {
  return B.XiRelationCours()->GetArticle(ANumero)->FContenu;
}

TRequetesSalles& Salles(TBaseXiZV& B) { return *static_cast<TRequetesSalles*>(B.RequetesSalles()); }

bool EstGroupeDeSallesMultiple(const TypeRessource& R) { return TXiRessource::EstUnGroupeDeSalles(R); }

// A course whose places a resource's other courses must keep clear of: placed
// (or imposed) on a place, not local and not a parent.
bool CoursOccupant(const TypeCours* ACours, uint32_t ANonPlace) {
  return ACours && EstPlace(*ACours) && ACours->Persistance != epLocale && ACours->ParenteCours != CoursPere &&
         ACours->Place < ANonPlace;
}

// Each course covers the half-open range from Place to Place + Duree, so one at place 4 lasting 2
// does not meet one that starts at 6. The sums are made in 64 bits because a 32-bit sum could wrap
// round.
bool PlacesSeChevauchent(const TypeCours& A, const TypeCours& B) {
  return uint64_t{A.Place} < uint64_t{B.Place} + B.Duree && uint64_t{B.Place} < uint64_t{A.Place} + A.Duree;
}

// The associated resources walked for a resource of this genre: other
// mothers for the student side.
bool AvecAutresMeres(G AGenre) {
  return AGenre == G::Groupe || AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}

// The edit state of one free-weeks computation.
struct TEtatEdition {
  TEtatEdition(TBaseXiZV& ABase, const TypeDomaine& ADemandes) : B(ABase), Demandes(ADemandes) {}
  TBaseXiZV& B;
  TypeDomaine Demandes;
  bool AvecIndisponibilites = false;
  uint32_t SallesDemandees = 0;
  uint32_t RessourceEditee = 0;  // 0: none (rooms asked of a group)
  bool EditeeEstGroupe = false;
  std::vector<uint32_t> MembresEditee;  // of an edited group, sorted
  uint32_t NONPLACE = 0;
  TOccupationFigee* Occupation = nullptr;  // where the resources' placed courses are read, when given

  // The binary search needs MembresEditee sorted, which DomaineSurRessources sees to when it fills
  // it.
  bool MembreDeLEditee(uint32_t AR) const {
    return std::binary_search(MembresEditee.begin(), MembresEditee.end(), AR);
  }

  // The weeks of the course result the resource takes away.
  void EtapeRessource(uint32_t ACours, const TypeCours& C, uint32_t AR, TypeDomaine& AResultat) const {
    const TypeRessource* r = Ressource(B, AR);
    if (!r) return;
    if (r->Genre == G::Salle) {
      if (EstGroupeDeSallesMultiple(*r)) return Capacite(C, AR, *r, AResultat);
      // A room that belongs to a group also suffers the limits of that group, then goes on to its
      // own. The test against AR keeps a room from recursing on itself.
      if (const uint32_t groupe = Salles(B).NumeroGroupeDeSalles(AR); groupe && groupe != AR)
        EtapeRessource(ACours, C, groupe, AResultat);
    }
    const bool editee = AR == RessourceEditee;
    // A resource already attached to this course blocks the weeks of that relation. The edited
    // resource and the members of an edited group are spared, or their own presence would count
    // against them.
    if (!editee && !(EditeeEstGroupe && MembreDeLEditee(AR)))
      for (uint32_t rel : B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, AR))
        if (!RelationExclueDeLEdition(rel)) AResultat -= Relation(B, rel).DomaineRelation;
    // Without a place there is nothing to collide with, so only the relations within the course
    // count.
    if (!EstPlace(C)) return;
    const TypeDomaine consideres = Demandes * C.DomaineCours;
    if (consideres.EstVide()) return;
    if (AvecIndisponibilites) {
      TXiDisponibiliteRessource& dispos = *B.XiDisponibiliteRessource();
      for (uint32_t d : dispos.NumerosArticlesDArticleNumero(AR)) {
        const TypeDisponibiliteRessource& dispo = dispos.GetArticle(d)->FContenu;
        if (dispo.Genre != GRDisponibilite) continue;
        // PlaceFin is the last place covered, whereas the course ends before Place + Duree. For a
        // course at place 10 lasting 2, an entry that ends at 10 touches it and one that starts at
        // 12 does not.
        if (uint64_t{dispo.PlaceFin} < C.Place || uint64_t{dispo.PlaceDebut} >= uint64_t{C.Place} + C.Duree) continue;
        AResultat -= dispo.DomaineDisponibilite * consideres;
      }
    }
    if (r->Genre == G::Groupe) return;
    // While a resource is being edited, its relation to this very course must not pass for a clash
    // with another one.
    const bool sauterLeCours = editee || EditeeEstGroupe;
    // The stored occupation replaces the walk over relations below and applies the same tests.
    // Exclusions are checked here at each use, because the stored lists are built without regard
    // to them.
    if (Occupation) {
      for (const TOccupationFigee::TypeCoursOccupe& o : Occupation->CoursOccupes(AR)) {
        if (AResultat.EstVide()) return;
        if (sauterLeCours && o.Cours == ACours) continue;
        if (uint64_t{C.Place} >= o.Fin || o.Debut >= uint64_t{C.Place} + C.Duree) continue;
        if (RelationExclueDeLEdition(o.Relation)) continue;
        AResultat -= o.Domaine * consideres;
      }
      return;
    }
    for (uint32_t rel : B.XiRelationCours()->NumerosArticlesDeRessourceNumero(AR)) {
      // Nothing more can be taken from an empty result, so the remaining relations need not be
      // read.
      if (AResultat.EstVide()) return;
      const TypeRelationCours& relation = Relation(B, rel);
      if (sauterLeCours && relation.NumeroCours == ACours) continue;
      if (RelationExclueDeLEdition(rel)) continue;
      const TypeCours* autre = Cours(B, relation.NumeroCours);
      if (!CoursOccupant(autre, NONPLACE) || !PlacesSeChevauchent(C, *autre)) continue;
      AResultat -= relation.DomaineRelation * autre->DomaineCours * consideres;
    }
  }

  // A room group of more than one room: the weeks it has no room left.
  // What the group's occupancy grid holds on the course's places is
  // gathered for those places alone: on each requested week, whether an
  // availability entry of the group covers the place, and how many of its
  // room relations (the group's and its rooms', not excluded) hold a
  // course that is not a parent nor local there.
  void Capacite(const TypeCours& C, uint32_t AGroupe, const TypeRessource& AContenu, TypeDomaine& AResultat) const {
    const int64_t nombre = AContenu.NombreSalles;
    const uint32_t places = NONPLACE;
    // Masked to the weeks of the year, so that every week number minus one is a valid index in the
    // arrays of 52.
    const TypeDomaine semaines = Demandes * MasqueSemainesAnnee;
    std::array<uint32_t, 52> dansLeCours{};
    if (SallesDemandees) {
      uint32_t max = 0;
      // No course is passed to this function: it counts on the current course, so the course table
      // must be positioned on C.
      CompterSallesDuGroupeDansCoursCourant(AGroupe, semaines, max, dansLeCours, &B);
    }
    const bool placeDuCours = C.Place < places;
    const uint32_t debut = placeDuCours ? C.Place : 0;
    // The course is cut at the end of the grid. If it has no place in the grid, debut and fin are
    // both 0 and largeur is 0, so no grid is built.
    const uint32_t fin =
        placeDuCours ? static_cast<uint32_t>(std::min<uint64_t>(uint64_t{C.Place} + C.Duree, places)) : 0;
    const uint32_t largeur = fin - debut;
    // Week w, place debut + i: cell (w - 1) * largeur + i.
    std::vector<uint32_t> comptes, indisponibles;
    if (largeur) {
      comptes.assign(size_t{52} * largeur, 0);
      indisponibles.assign(size_t{52} * largeur, 0);
      TXiDisponibiliteRessource& dispos = *B.XiDisponibiliteRessource();
      for (uint32_t d : dispos.NumerosArticlesDArticleNumero(AGroupe)) {
        const TypeDisponibiliteRessource& dispo = dispos.GetArticle(d)->FContenu;
        if (dispo.Genre != GRDisponibilite && dispo.Genre != GRVoeu) continue;
        if (dispo.PlaceDebut >= places) continue;
        const uint32_t de = std::max(dispo.PlaceDebut, debut);
        // Here the upper end is included, hence the - 1 on both limits; fin is at least 1 because
        // largeur is not 0. The loop over courses further down uses an excluded end instead.
        const uint32_t a = std::min({dispo.PlaceFin, places - 1, fin - 1});
        if (de > a) continue;
        for (uint32_t w : (dispo.DomaineDisponibilite * semaines).SemainesPresentes())
          for (uint32_t p = de; p <= a; ++p) indisponibles[size_t{w - 1} * largeur + (p - debut)] = 1;
      }
      TCardinalDynArray salles;
      ListeSallesDuGroupe(AGroupe, salles, &B);
      // A course can be attached to the group itself as well as to one of its rooms, so the
      // relations of both are counted.
      salles.insert(salles.begin(), AGroupe);
      TXiRelationCours& relations = *B.XiRelationCours();
      for (uint32_t salle : salles)
        for (uint32_t rel : relations.NumerosArticlesDeRessourceNumero(salle)) {
          if (RelationExclueDeLEdition(rel)) continue;
          const TypeRelationCours& relation = Relation(B, rel);
          const TypeCours* autre = Cours(B, relation.NumeroCours);
          // A course of no duration covers no place, and one at or beyond the end of the grid is
          // not placed in it.
          if (!autre || autre->ParenteCours == CoursPere || autre->Persistance == epLocale || autre->Duree == 0 ||
              autre->Place >= places)
            continue;
          const uint32_t de = std::max(autre->Place, debut);
          const uint32_t a = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{autre->Place} + autre->Duree, fin));
          if (de >= a) continue;
          for (uint32_t w : (semaines * relation.DomaineRelation * autre->DomaineCours).SemainesPresentes())
            for (uint32_t p = de; p < a; ++p) {
              uint32_t& n = comptes[size_t{w - 1} * largeur + (p - debut)];
              // The count is masked at each step, so it never holds bits outside
              // KMasqueNumeroOccupation.
              n = (n + 1) & KMasqueNumeroOccupation;
            }
        }
    }
    for (uint32_t s : semaines.SemainesPresentes()) {
      int64_t utilisees = 0;
      if (SallesDemandees) {
        utilisees = int64_t{SallesDemandees} + dansLeCours[s - 1];
        // The group is too small for this course alone, so the week goes even if the course has no
        // place yet.
        if (nombre < utilisees) {
          AResultat -= TypeDomaine{s};
          continue;
        }
      }
      if (!placeDuCours) continue;
      const int64_t libres = nombre - utilisees;
      for (uint32_t i = 0; i < largeur; ++i) {
        const size_t k = size_t{s - 1} * largeur + i;
        // With 3 rooms, 1 asked for and none yet in the course, libres is 2: a place with a count
        // of 2 passes and one with 3 loses the week. A single failing place is enough.
        if ((AvecIndisponibilites && indisponibles[k]) || libres < int64_t{comptes[k]}) {
          AResultat -= TypeDomaine{s};
          break;
        }
      }
    }
  }
};

// Needs both a current resource and a current course. For anything but a room only the protection
// of the course matters. For a room the two modes differ: a protected room in an unprotected
// course can be detached but not modified, while in a protected course both need an unprotected
// room and the special right.
bool DroitsPourRessourceCourante(TBaseXiZV& B, bool AModifier) {
  TXiRessource& ressources = *B.XiRessource();
  if (!ressources.NumeroArticleCourant() || !B.XiCours()->NumeroArticleCourant()) return false;
  const bool coursProtege = CoursCourantProtegePourUtilisateurConnecte(&B);
  if (ressources.ArticleCourant.Genre != G::Salle) return !coursProtege;
  const bool salleProtegee = RessourceCouranteProtegeePourUtilisateurConnecte(&B);
  const bool droit = DroitAccesSallesDesCoursProteges();
  return AModifier ? !salleProtegee && (droit || !coursProtege) : !coursProtege || (!salleProtegee && droit);
}

// An ACours of 0 means the current course. Both cursors are saved because the test works on
// current articles, and they are put back on every exit.
bool DroitsPourRessource(TBaseXiZV& B, uint32_t ARessource, uint32_t ACours, bool AModifier) {
  TCurseurSauve ressources(B.XiRessource());
  TCurseurSauve cours(B.XiCours());
  if (!B.XiRessource()->AccederParNumero(ARessource)) return false;
  if (ACours && !B.XiCours()->AccederParNumero(ACours)) return false;
  return DroitsPourRessourceCourante(B, AModifier);
}

}  // namespace

bool RelationExclueDeLEdition(uint32_t ANumeroRelation) {
  return ContientIndiceTableauIndices(Exclues(), ANumeroRelation);
}
void ExclureRelationDeLEdition(uint32_t ANumeroRelation) { AjouterUnIndiceTableauIndices(ANumeroRelation, Exclues()); }
void ViderRelationsExcluesDeLEdition() { ViderTableauIndices(Exclues()); }

bool RessourceCouranteModifiableDansCoursCourant(TBaseXiZV* ABase) {
  return DroitsPourRessourceCourante(BaseDesRegles(ABase), true);
}
bool RessourceCouranteDetachableDuCoursCourant(TBaseXiZV* ABase) {
  return DroitsPourRessourceCourante(BaseDesRegles(ABase), false);
}
bool RessourceModifiableDansCoursCourant(uint32_t ANumeroRessource, TBaseXiZV* ABase) {
  return DroitsPourRessource(BaseDesRegles(ABase), ANumeroRessource, 0, true);
}
bool RessourceModifiableDansCours(uint32_t ANumeroRessource, uint32_t ANumeroCours, TBaseXiZV* ABase) {
  // A course number of 0 is turned down here, since DroitsPourRessource would take it for the
  // current course.
  return ANumeroCours && DroitsPourRessource(BaseDesRegles(ABase), ANumeroRessource, ANumeroCours, true);
}
bool RessourceDetachableDuCoursCourant(uint32_t ANumeroRessource, TBaseXiZV* ABase) {
  return DroitsPourRessource(BaseDesRegles(ABase), ANumeroRessource, 0, false);
}

void AjouterDomaineRessourceCouranteDansCoursCourant(TypeDomaine& ADomaine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t cours = b.XiCours()->NumeroArticleCourant();
  const uint32_t ressource = b.XiRessource()->NumeroArticleCourant();
  // A group of rooms adds no weeks of its own. ADomaine is only added to, so the caller has to
  // empty it before the first call.
  if (!cours || !ressource || EstGroupeDeSallesMultiple(b.XiRessource()->ArticleCourant)) return;
  for (uint32_t rel : b.XiRelationCours()->NumerosArticlesDeCoursEtRessource(cours, ressource))
    if (!RelationExclueDeLEdition(rel)) ADomaine += Relation(b, rel).DomaineRelation;
}

void DomaineRessourceDansCours(uint32_t ANumeroRessource, uint32_t ANumeroCours, TypeDomaine& ADomaine,
                               TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Emptied before the lookups, so an unknown resource or course gives the empty set.
  ADomaine = TypeDomaine();
  TCurseurSauve ressources(b.XiRessource());
  TCurseurSauve cours(b.XiCours());
  if (!b.XiRessource()->AccederParNumero(ANumeroRessource) || !b.XiCours()->AccederParNumero(ANumeroCours)) return;
  const G genre = b.XiRessource()->ArticleCourant.Genre;
  ParcourirRessourcesAssocieesALaRessourceCourante(
      genre != G::Groupe, genre == G::Classe || genre == G::TD || genre == G::Option,
      [&] {
        AjouterDomaineRessourceCouranteDansCoursCourant(ADomaine, &b);
        return false;
      },
      &b);
}

namespace {

// Computes the weeks of ADomaine on which the current resource is free for the current course, or
// for the children of a father. ADomaineLibre is the union of two parts: weeks on which a placed
// course is held and free, and weeks that no placed course holds and nothing blocks.
void DomaineSurRessources(bool AAvecIndisponibilites, const TypeDomaine& ADomaine, uint32_t ANombreSalles,
                          uint32_t ARelationExclue, TypeDomaine& ADomaineLibre, TBaseXiZV& b,
                          TOccupationFigee* AOccupation) {
  TExcluesSauvees sauvegarde;
  if (ARelationExclue) ExclureRelationDeLEdition(ARelationExclue);
  TEtatEdition etat(b, ADomaine);
  etat.Occupation = AOccupation;
  etat.AvecIndisponibilites = AAvecIndisponibilites;
  etat.SallesDemandees = ANombreSalles;
  etat.NONPLACE = b.ParametresTemps()->NONPLACE();
  TXiRessource& ressources = *b.XiRessource();
  TXiCours& tableCours = *b.XiCours();
  const uint32_t courante = ressources.NumeroArticleCourant();
  // When rooms are asked for, no resource counts as edited, so the current one gets no exemption
  // in EtapeRessource.
  if (!ANombreSalles && courante) {
    etat.RessourceEditee = courante;
    etat.EditeeEstGroupe = ressources.ArticleCourant.Genre == G::Groupe;
    if (etat.EditeeEstGroupe) {
      ListeComposantesDuGroupe(courante, etat.MembresEditee, &b);
      std::sort(etat.MembresEditee.begin(), etat.MembresEditee.end());
    }
  }
  // Asked for weeks 1 to 10, with a placed course on 1 to 4 and a clash in week 2, reponse ends as
  // 1, 3 and 4 and ouvertes as 5 to 10, so the answer is every week but 2.
  TypeDomaine reponse, ouvertes = ADomaine;
  auto etapeCours = [&] {
    const uint32_t numero = tableCours.NumeroArticleCourant();
    const TypeCours c = tableCours.ArticleCourant;
    TypeDomaine resultat = ADomaine;
    if (courante)
      ParcourirRessourcesAssocieesALaRessourceCourante(
          true, AvecAutresMeres(ressources.ArticleCourant.Genre),
          [&] {
            etat.EtapeRessource(numero, c, ressources.NumeroArticleCourant(), resultat);
            return false;
          },
          &b);
    if (EstPlace(c)) {
      // Among several children a week is kept as soon as one placed child that holds it is free
      // then.
      reponse += c.DomaineCours * resultat;
      ouvertes -= c.DomaineCours;
    }
    ouvertes -= ADomaine - resultat;
    return false;
  };
  // A father is judged through its children and not by its own article. Without a current course
  // nothing is taken away, and all the weeks asked for come back as free.
  if (tableCours.NumeroArticleCourant()) {
    if (tableCours.ArticleCourant.ParenteCours == CoursPere)
      ParcourirCoursFilsDuCoursCourant(etapeCours, false, &b);
    else
      etapeCours();
  }
  ADomaineLibre = reponse + ouvertes;
}

}  // namespace

void DomaineCoursCourantSurRessources(bool AAvecIndisponibilites, const TypeDomaine& ADomaine, uint32_t ANombreSalles,
                                      uint32_t ARelationExclue, TypeDomaine& ADomaineLibre, TBaseXiZV* ABase) {
  DomaineSurRessources(AAvecIndisponibilites, ADomaine, ANombreSalles, ARelationExclue, ADomaineLibre,
                       BaseDesRegles(ABase), nullptr);
}

TOccupationFigee::TOccupationFigee(TBaseXiZV& ABase) : B(ABase), FNonPlace(ABase.ParametresTemps()->NONPLACE()) {}

const std::vector<TOccupationFigee::TypeCoursOccupe>& TOccupationFigee::CoursOccupes(uint32_t ARessource) {
  // The insertion itself tells whether the resource was already asked for. A resource without
  // courses is remembered too, with an empty list.
  const auto [it, nouveau] = FParRessource.try_emplace(ARessource);
  if (!nouveau) return it->second;
  // The list is built once and not refreshed, so courses or relations changed afterwards are not
  // seen by this object.
  for (uint32_t rel : B.XiRelationCours()->NumerosArticlesDeRessourceNumero(ARessource)) {
    const TypeRelationCours& relation = Relation(B, rel);
    const TypeCours* autre = Cours(B, relation.NumeroCours);
    if (!CoursOccupant(autre, FNonPlace)) continue;
    // The relation number is kept so that the reader can apply the exclusions in force when it
    // asks. The weeks are those common to the relation and the course.
    it->second.push_back({rel, relation.NumeroCours, autre->Place, uint64_t{autre->Place} + autre->Duree,
                          relation.DomaineRelation * autre->DomaineCours});
  }
  return it->second;
}

void AnalyserAffectationRessourceAuxCours(const TCardinalDynArray& ACours, uint32_t ARessourceRemplacee,
                                          const TypeDomaine& ADomaine, bool AIntersection, bool AAvecIndisponibilites,
                                          bool AVerifierDroits, TypeTableauIndices& ACoursTraites,
                                          TypeTableauIndices& ACoursComplets, TypeTableauIndices& ACoursPartiels,
                                          TypeDomaine& ADomaineCommun, TBaseXiZV* ABase) {
  AnalyserAffectationRessourceAuxCours(ACours, ARessourceRemplacee, ADomaine, AIntersection, AAvecIndisponibilites,
                                       AVerifierDroits, ACoursTraites, ACoursComplets, ACoursPartiels, ADomaineCommun,
                                       ABase, nullptr);
}

// Sorts the listed courses by how well the current resource fits them. The resource cursor must
// already be on the resource to attach; the course cursor is put back at the end. ACoursTraites is
// rebuilt from ACours, while ACoursComplets and ACoursPartiels are only added to, so their earlier
// content remains.
void AnalyserAffectationRessourceAuxCours(const TCardinalDynArray& ACours, uint32_t ARessourceRemplacee,
                                          const TypeDomaine& ADomaine, bool AIntersection, bool AAvecIndisponibilites,
                                          bool AVerifierDroits, TypeTableauIndices& ACoursTraites,
                                          TypeTableauIndices& ACoursComplets, TypeTableauIndices& ACoursPartiels,
                                          TypeDomaine& ADomaineCommun, TBaseXiZV* ABase,
                                          TOccupationFigee* AOccupation) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiCours& tableCours = *b.XiCours();
  TCurseurSauve cours(&tableCours);
  // An intersection has to start from the full request and a union from nothing.
  ADomaineCommun = AIntersection ? ADomaine : TypeDomaine();
  LibererTableauIndices(ACoursTraites);
  InitialiserTableauIndicesDepuisTableau(ACoursTraites, ACours);
  TrierTableauIndices(ACoursTraites);
  const uint32_t ressource = b.XiRessource()->NumeroArticleCourant();
  const TypeRessource* contenu = Ressource(b, ressource);
  const bool groupeDeSalles = contenu && EstGroupeDeSallesMultiple(*contenu);
  const TypeRessource* remplacee = ARessourceRemplacee ? Ressource(b, ARessourceRemplacee) : nullptr;
  const bool remplaceeEstGroupe = remplacee && remplacee->Genre == G::Groupe;

  for (const uint32_t numero : ACours) {
    // The relation replaced in the previous course must not stay excluded for this one. Any
    // exclusion made before the call is lost as well.
    ViderRelationsExcluesDeLEdition();
    if (!tableCours.AccederParNumero(numero) || (AVerifierDroits && !RessourceCouranteModifiableDansCoursCourant(&b))) {
      SupprimerUnIndiceTableauIndices(numero, ACoursTraites);
      continue;
    }
    auto visiter = [&] {
      const uint32_t visite = tableCours.NumeroArticleCourant();
      const TypeCours c = tableCours.ArticleCourant;
      const bool filsMobile = c.CoursMobile && c.ParenteCours == CoursFils;
      // A mobile child is tested against all the potential weeks of its father, not only its own
      // share.
      const TypeDomaine potentiel = filsMobile ? DomainePotentielDuPere(&b) : c.DomainePotentiel;
      TypeDomaine consideres = ADomaine * potentiel;
      if (ARessourceRemplacee) {
        const uint32_t relation = PremiereRelationCoursDeRessourceEtCours(ARessourceRemplacee, visite, &b);
        if (!relation) {
          // Without a relation to replace, the listed course leaves the treated ones and the walk
          // stops. What is removed is numero, the course of the list, while visite may be one of
          // its children.
          SupprimerUnIndiceTableauIndices(numero, ACoursTraites);
          return true;
        }
        ExclureRelationDeLEdition(relation);
        // A replacement is limited to the weeks the replaced resource had in the course. For a
        // Groupe that limit is not applied.
        if (!remplaceeEstGroupe) consideres *= Relation(b, relation).DomaineRelation;
      }
      // The weeks that decide the classification: those held by a placed course, or the potential
      // ones of a course without a place.
      const TypeDomaine reference = EstPlace(c) ? c.DomaineCours : potentiel;
      TypeDomaine presentes;
      DomaineRessourceDansCours(ressource, visite, presentes, &b);
      presentes *= consideres;
      const bool presentesDeReference = !(presentes * reference).EstVide();
      // Already attached on every week considered, the resource has nothing to gain here and the
      // common weeks are left alone. A group of rooms goes on.
      if (presentes == consideres && presentesDeReference && !groupeDeSalles) return false;
      consideres -= presentes;
      TypeDomaine libres;
      // One room is asked for whatever the kind of resource, so no resource counts as edited; the
      // replaced relation is left out through the exclusion list instead.
      DomaineSurRessources(AAvecIndisponibilites, consideres, 1, 0, libres, b, AOccupation);
      const bool libreSurReference = !(libres * reference).EstVide();
      // A resource already present on some reference weeks makes the course partial at best.
      // Otherwise, for a course on weeks 1 to 4 with 1 to 10 considered, having 1 to 3 free is
      // partial and 1 to 4 complete. With no week left to consider the difference is empty, which
      // counts as complete.
      if (presentesDeReference) {
        if (libreSurReference) AjouterUnIndiceTableauIndices(visite, ACoursPartiels);
      } else if (libreSurReference || consideres.EstVide()) {
        AjouterUnIndiceTableauIndices(visite, ((consideres * reference) - libres).EstVide() ? ACoursComplets
                                                                                           : ACoursPartiels);
      }
      if (AIntersection)
        ADomaineCommun *= libres;
      else
        ADomaineCommun += libres;
      return false;
    };
    if (tableCours.ArticleCourant.ParenteCours == CoursPere)
      ParcourirCoursFilsDuCoursCourant(visiter, false, &b);
    else
      visiter();
  }
  ViderRelationsExcluesDeLEdition();
}

// Tells whether the course would still have a resource after the removal. A course that does not
// exist, or does not have the resource, loses nothing and gives true.
bool RetraitRessourceLaisseDesRessources(uint32_t ANumeroRessource, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                         TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeRessource* ressource = Ressource(b, ANumeroRessource);
  if (!b.XiCours()->Existe(ANumeroCours)) return true;
  if (!PremiereRelationCoursDeRessourceEtCours(ANumeroRessource, ANumeroCours, &b)) return true;
  // For a group, the relations of its members are taken to go with it. Something remains if a
  // relation belongs to a resource outside the group, or if a member is attached on a week outside
  // ADomaine.
  if (ressource && ressource->Genre == G::Groupe) {
    TCardinalDynArray membres;
    ListeComposantesDuGroupe(ANumeroRessource, membres, &b);
    for (uint32_t rel : b.XiRelationCours()->NumerosArticlesDeCoursNumero(ANumeroCours)) {
      const TypeRelationCours& relation = Relation(b, rel);
      if (relation.NumeroRessource == ANumeroRessource) continue;
      if (std::find(membres.begin(), membres.end(), relation.NumeroRessource) == membres.end()) return true;
      if (!(relation.DomaineRelation - ADomaine).EstVide()) return true;
    }
    return false;
  }
  TCurseurSauve cours(b.XiCours());
  b.XiCours()->AccederParNumero(ANumeroCours);
  // The resource being removed is itself counted, hence more than one. ADomaine plays no part in
  // this case.
  return NombreRessourcesEffectivesDuCoursCourant(&b) > 1;
}
