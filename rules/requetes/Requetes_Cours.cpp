/*
 * Answers read-only questions about courses: their resources, students and teachers, their parents
 * and children, their durations and their booking requests. Two private walks carry much of it,
 * one over a course's relations filtered by weeks and genre, the other over a parent's children.
 * Week sets are combined by intersection, and an empty intersection means no meeting. A parent's
 * placed and yearly durations are summed from its children, and sibling comparisons first climb to
 * the parent through `NumeroPere`. Methods using `GetArticleEx` raise on a missing article, while
 * those using `GetArticle` test for null.
 */
#include "rules/requetes/Requetes_Cours.h"

#include <algorithm>
#include <set>

#include "foundation/containers/EnsembleCardinal.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {
// A course in any other state counts as not placed: it has no placed duration, and its own weeks
// are not used to narrow its relations.
bool EstPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }
// `*` is the intersection: weeks 1-10 and 8-12 meet on 8-10, weeks 1-10 and 11-20 do not. An empty
// domain meets nothing.
bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B) { return !(A * B).EstVide(); }
}  // namespace

TRequetesCours::TRequetesCours(TXiCours* AXiCours, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                               TRequetesRessources* ARequetesRessources, TXiDemandeReservation* AXiDemandeReservation,
                               TXiRessource* AXiRessource, TXiRelationCours* AXiRelationCours,
                               TXiRegroupementCours* AXiRegroupementCours,
                               TXiRelationParenteCours* AXiRelationParenteCours)
    : FXiCours(AXiCours),
      FXiRelationParenteCours(AXiRelationParenteCours),
      FXiRegroupementCours(AXiRegroupementCours),
      FXiRelationCours(AXiRelationCours),
      FXiRessource(AXiRessource),
      FXiDemandeReservation(AXiDemandeReservation),
      FRequetesRessources(ARequetesRessources),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve) {}

// Visits the relations of one course that have a wanted genre and share at least one week with the
// domain. What the visitor returns is ignored, so this walk cannot be cut short.
template <class V>
void TRequetesCours::ParcourirRelationsDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                               const TypeListeGenreRessource& AGenres, V&& AVisiter) const {
  ParcourirCle(FXiRelationCours->FIndexParCoursGenreEtRessource, &TypeRelationCours::NumeroCours, ANumeroCours,
               [&](uint32_t ANumero, const TypeRelationCours& r) {
                 if (AGenres.Contient(r.Genre) && SeRencontrent(r.DomaineRelation, ADomaine)) AVisiter(ANumero, r);
               });
}

// Hands over the child's number, not its article, which may be missing. The visitor's answer is
// passed on: true continues the walk, false ends it.
template <class V>
void TRequetesCours::ParcourirFils(uint32_t ANumeroPere, V&& AVisiter) const {
  ParcourirCle(FXiRelationParenteCours->FIndexParCoursPereEtCoursFils, &TypeRelationParenteCours::NumeroCoursPere,
               ANumeroPere, [&](uint32_t, const TypeRelationParenteCours& r) { return AVisiter(r.NumeroCoursFils); });
}

TCardinalDynArray TRequetesCours::ListeRessourcesDeCoursNumero(uint32_t ANumeroCours) const {
  return ListeRessourcesDeCoursNumero(ANumeroCours, DomaineComplet, KTousGenresRessources);
}

TCardinalDynArray TRequetesCours::ListeRessourcesDeCoursNumero(uint32_t ANumeroCours,
                                                               const TypeDomaine& ADomaineDeReference,
                                                               const TypeListeGenreRessource& AListeGenreRessource) const {
  // No relation could pass the filter with an empty domain or no genre, so the index is not
  // walked.
  if (ADomaineDeReference.EstVide() || AListeGenreRessource.EstVide()) return {};
  // One resource may have several relations with the same course, so the numbers are gathered in a
  // set.
  EnsembleCardinal ressources;
  ParcourirRelationsDuCours(ANumeroCours, ADomaineDeReference, AListeGenreRessource,
                            [&](uint32_t, const TypeRelationCours& r) { ressources.Ajouter(r.NumeroRessource); });
  return ressources.VersTableau();
}

TypeRessourceExDomaineDynArray TRequetesCours::ListeRessourcesEtDomaineDeCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineDeReference,
    const TypeListeGenreRessource& AListeGenreRessource) const {
  if (ADomaineDeReference.EstVide() || AListeGenreRessource.EstVide()) return {};
  EnsembleRessourceExDomaine items;
  ParcourirRelationsDuCours(ANumeroCours, ADomaineDeReference, AListeGenreRessource,
                            [&](uint32_t, const TypeRelationCours& r) {
                              // The reference domain selects relations but does not cut their
                              // weeks: a relation on weeks 1-10 asked for with weeks 5-6 comes
                              // back with 1-10.
                              items.Ajouter({FXiRessource->GetRessourceEx(r.NumeroRessource),
                                             r.DomaineRelation * DomaineComplet});
                            });
  return items.VersTableau();
}

// Removes classes and parts for the weeks in which a group of the same course already stands for
// them. With the group and its class both on weeks 1-10, the class disappears; with the class on
// weeks 1-20, it comes back with 11-20.
TypeRessourceExDomaineDynArray TRequetesCours::ListeRessourcesEtDomaineDeCoursNumeroSansComposanteDeRegroupement(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineDeReference,
    const TypeListeGenreRessource& AListeGenreRessource) const {
  const TypeRessourceExDomaineDynArray items =
      ListeRessourcesEtDomaineDeCoursNumero(ANumeroCours, ADomaineDeReference, AListeGenreRessource);
  // The loops read the untouched `items` while `travail` is edited, because erasing from the array
  // being iterated would invalidate its iterators.
  TypeRessourceExDomaineDynArray travail = items;
  auto estComposante = [](const TypeRessourceExDomaine& i) {
    return i.RessourceEx.Genre == ClasseEx || i.RessourceEx.Genre == PartieEx;
  };
  for (const TypeRessourceExDomaine& groupe : items) {
    if (groupe.RessourceEx.Genre != GroupeEx) continue;
    for (uint32_t composante : FRequetesRessources->ListeComposantesDuGroupe(groupe.RessourceEx.Numero)) {
      for (const TypeRessourceExDomaine& item : items) {
        if (!estComposante(item) || item.RessourceEx.Numero != composante) continue;
        auto p = std::find(travail.begin(), travail.end(), item);
        // The item may already have been taken out on account of another group, in which case
        // there is nothing to erase.
        if (p != travail.end()) travail.erase(p);
        if (!(item.Domaine == groupe.Domaine)) travail.push_back({item.RessourceEx, item.Domaine - groupe.Domaine});
      }
    }
  }
  return travail;
}

TCardinalDynArray TRequetesCours::NumerosCoursDeRessourceNumero(uint32_t ANumeroRessource) const {
  // The index orders a resource's relations by course: the courses come
  // ascending, each course's relations together.
  TCardinalDynArray cours;
  ParcourirCle(FXiRelationCours->FIndexParRessourceEtCours, &TypeRelationCours::NumeroRessource, ANumeroRessource,
               [&](uint32_t, const TypeRelationCours& r) {
                 if (cours.empty() || cours.back() != r.NumeroCours) cours.push_back(r.NumeroCours);
               });
  return cours;
}

TypeCardinalDomaineDynArray TRequetesCours::ListeCoursEtDomaineDeRessourceNumero(uint32_t ANumeroRessource) const {
  EnsembleCardinalDomaine items;
  ParcourirCle(FXiRelationCours->FIndexParRessourceEtCours, &TypeRelationCours::NumeroRessource, ANumeroRessource,
               [&](uint32_t, const TypeRelationCours& r) {
                 const auto* cours = FXiCours->GetArticle(r.NumeroCours);
                 // A relation whose course is missing is skipped, and the walk goes on with the
                 // next one.
                 if (!cours) return;
                 // A placed course counts for the weeks it really occupies, an unplaced one for
                 // the weeks of the relation. With a relation on weeks 1-20 and a course on 5-8,
                 // the result is 5-8 once placed and 1-20 before.
                 const TypeDomaine semaines = EstPlace(cours->FContenu)
                                                  ? r.DomaineRelation * cours->FContenu.DomaineCours
                                                  : r.DomaineRelation * DomaineComplet;
                 // A relation outside the weeks of its placed course leaves nothing to report.
                 if (!semaines.EstVide()) items.Ajouter({r.NumeroCours, semaines});
               });
  return items.VersTableau();
}

// The students of each resource are appended without comparison, so a student belonging to two of
// the resources appears twice.
TCardinalDynArray TRequetesCours::NumerosElevesDeCoursNumeroEtGenreRessource(uint32_t ANumeroCours,
                                                                             const TypeDomaine& ADomaineDeReference,
                                                                             TypeGenreRessource AGenreRessource) const {
  TCardinalDynArray eleves;
  for (uint32_t ressource : ListeRessourcesDeCoursNumero(ANumeroCours, ADomaineDeReference, {AGenreRessource})) {
    const TCardinalDynArray deLaRessource = FXiRelationRessourceEleve->NumerosElevesDeRessourceNumero(ressource);
    eleves.insert(eleves.end(), deLaRessource.begin(), deLaRessource.end());
  }
  return eleves;
}

TCardinalDynArray TRequetesCours::NumerosElevesDeCoursNumero(uint32_t ANumeroCours,
                                                             const TypeDomaine& ADomaineDeReference) const {
  TCardinalDynArray eleves;
  // These genres are asked for in this order and the lists joined, so a student reached by both a
  // class and an option is repeated. Callers that count persons must remove duplicates.
  for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option}) {
    const TCardinalDynArray duGenre = NumerosElevesDeCoursNumeroEtGenreRessource(ANumeroCours, ADomaineDeReference, genre);
    eleves.insert(eleves.end(), duGenre.begin(), duGenre.end());
  }
  return eleves;
}

TCardinalDynArray TRequetesCours::NumerosIntervenantsDePublic(uint32_t ANumeroRessource,
                                                              const TypeDomaine& ADomaine) const {
  EnsembleCardinal professeurs;
  // The teacher must be in the course during weeks the public is there too: public on weeks 1-10
  // and teacher on 11-20 gives no match. When nothing is left of the weeks, the inner call returns
  // an empty list at once.
  for (const TypeCardinalDomaine& item : ListeCoursEtDomaineDeRessourceNumero(ANumeroRessource))
    for (uint32_t p : ListeRessourcesDeCoursNumero(item.Numero, item.Domaine * ADomaine, {TypeGenreRessource::Professeur}))
      professeurs.Ajouter(p);
  return professeurs.VersTableau();
}

// A course that is not a child is its own parent, so callers can treat parents, children and
// simple courses alike. A child without a parent relation gives 0, which callers must test before
// using the number.
uint32_t TRequetesCours::NumeroPere(uint32_t ANumeroFils) const {
  const TypeCours& cours = FXiCours->GetArticleEx(ANumeroFils)->FContenu;
  if (cours.ParenteCours != CoursFils) return ANumeroFils;
  TypeRelationParenteCours masque{};
  masque.NumeroCoursFils = ANumeroFils;
  TypeIter<TypeRelationParenteCours> it = FXiRelationParenteCours->FIndexParCoursFils->InitSearch(masque, 1);
  // The entry reached by the search is checked against the child's number before its parent is
  // used.
  return it.Suivant() && it.Article().NumeroCoursFils == ANumeroFils ? it.Article().NumeroCoursPere : 0;
}

TCardinalDynArray TRequetesCours::ListeFils(uint32_t ANumeroPere) const {
  return FXiRelationParenteCours->ListeFils(ANumeroPere);
}

TCardinalDynArray TRequetesCours::ListeFils(uint32_t ANumeroPere, const TypeEnsembleEtatCours& AEtatCours,
                                            const TypeDomaine& ADomaineDeReference) const {
  TCardinalDynArray fils;
  ParcourirFils(ANumeroPere, [&](uint32_t AFils) {
    const auto* c = FXiCours->GetArticle(AFils);
    // The potential weeks are compared, not `DomaineCours`, and children whose article is missing
    // are left out.
    if (c && AEtatCours.Contient(c->FContenu.Etat) && SeRencontrent(c->FContenu.DomainePotentiel, ADomaineDeReference))
      fils.push_back(AFils);
    return true;
  });
  return fils;
}

// For a parent, `NumeroPere` answers the course itself, so the result is its children. A child
// gets its siblings without itself, and an orphan child an empty list.
TCardinalDynArray TRequetesCours::ListeFreres(uint32_t ANumeroCours) const {
  TCardinalDynArray freres;
  const uint32_t pere = NumeroPere(ANumeroCours);
  if (pere == 0) return freres;
  ParcourirFils(pere, [&](uint32_t AFils) {
    if (AFils != ANumeroCours) freres.push_back(AFils);
    return true;
  });
  return freres;
}

uint32_t TRequetesCours::NombreFils(uint32_t ANumeroPere) const {
  uint32_t n = 0;
  // The comma counts the child, then yields true so that the walk continues. Relations are counted
  // without checking that the child's article exists.
  ParcourirFils(ANumeroPere, [&](uint32_t) { return ++n, true; });
  return n;
}

// The default takes part in the minimum, so it is also a ceiling: with children at places 60 and
// 70, a default of 100 gives 60 but a default of 50 gives 50. The places are read whatever the
// children's state.
uint32_t TRequetesCours::PlaceDuPremierFilsDansLaSemaine(uint32_t ANumeroPere, uint32_t AValeurParDefaut) const {
  uint32_t place = AValeurParDefaut;
  ParcourirFils(ANumeroPere, [&](uint32_t AFils) {
    place = std::min(place, FXiCours->GetArticleEx(AFils)->FContenu.Place);
    return true;
  });
  return place;
}

// A missing course and a course without an existing grouping both give the empty name.
Chaine TRequetesCours::NomRegroupementDeCoursNumero(uint32_t ANumeroCours) const {
  const auto* cours = FXiCours->GetArticle(ANumeroCours);
  if (!cours) return Chaine();
  const auto* regroupement = FXiRegroupementCours->GetArticle(cours->FContenu.NumeroRegroupement);
  return regroupement ? regroupement->FContenu.Nom.EnChaine() : Chaine();
}

uint32_t TRequetesCours::DureePlaceeDUnCours(const TypeCours& ACours, const TypeDomaine& ADomaineDeReference) const {
  if (!EstPlace(ACours)) return 0;
  // Only weeks common to the course and the reference count: a `Duree` of 3 with 4 common weeks
  // gives 3 * 2 * 4 = 24.
  return ACours.Duree * 2 * (ACours.DomaineCours * ADomaineDeReference).CompterSemaines();
}

uint32_t TRequetesCours::DureePlaceeDuCoursNumeroSurDomaine(uint32_t ANumeroCours,
                                                            const TypeDomaine& ADomaineDeReference) const {
  const TypeCours& cours = FXiCours->GetArticleEx(ANumeroCours)->FContenu;
  // Tested before the parent case, so a parent whose potential weeks miss the reference gives 0
  // without its children being read.
  if (!SeRencontrent(cours.DomainePotentiel, ADomaineDeReference)) return 0;
  if (cours.ParenteCours != CoursPere) return DureePlaceeDUnCours(cours, ADomaineDeReference);
  uint32_t duree = 0;
  // A parent's own duration and state are not used: the direct children are added up, and those
  // not placed contribute 0.
  for (uint32_t fils : FXiRelationParenteCours->ListeFils(ANumeroCours))
    duree += DureePlaceeDUnCours(FXiCours->GetArticleEx(fils)->FContenu, ADomaineDeReference);
  return duree;
}

uint32_t TRequetesCours::DureeAnnuelleDuCoursNumero(uint32_t ANumeroCours) const {
  // A parent met again below itself (a relation loop of a damaged base)
  // counts for nothing the second time.
  std::set<uint32_t> peresVus;
  // A lambda cannot name itself, so it receives itself as `ASoi` in order to recurse.
  auto duree = [&](auto&& ASoi, uint32_t ACours) -> uint32_t {
    const TypeCours& c = FXiCours->GetArticleEx(ACours)->FContenu;
    // Placement plays no part here: children of 3 over 10 weeks and 2 over 5 weeks give 60 + 20 =
    // 80 for their parent, placed or not.
    if (c.ParenteCours != CoursPere) return c.Duree * c.NombreSemaines * 2;
    if (!peresVus.insert(ACours).second) return 0;
    uint32_t somme = 0;
    // The trailing true keeps the walk going; without it a sum still at 0 would convert to false
    // and end it after the first child.
    ParcourirFils(ACours, [&](uint32_t AFils) { return somme += ASoi(ASoi, AFils), true; });
    return somme;
  };
  return duree(duree, ANumeroCours);
}

// Starting from a parent or one of its children, compares one field of the parent with the same
// field of its children. A parent at 4 with children 4 and 4 gives true, with 4 and 6 false. Cases
// with nothing to compare give true. `AToleranceAbsent` decides whether a missing course answers
// true or raises.
bool TRequetesCours::MemeValeurQueLesFils(uint32_t ANumeroCours, bool AToleranceAbsent,
                                          TypeGenreCompactabilite ACondition, bool AAvecCondition,
                                          uint32_t TypeCours::*AChamp) const {
  const auto* article = AToleranceAbsent ? FXiCours->GetArticle(ANumeroCours) : FXiCours->GetArticleEx(ANumeroCours);
  if (!article) return true;
  const TypeCours& cours = article->FContenu;
  if (cours.ParenteCours == CoursSimple) return true;
  // The condition is looked for in the course asked about, not in its parent, so two siblings may
  // get different answers.
  if (AAvecCondition && !cours.Compactabilite.Contient(ACondition)) return true;
  const uint32_t pere = NumeroPere(ANumeroCours);
  // A child whose parent relation is gone has nothing to be compared with.
  if (pere == 0) return true;
  // The pointer to member selects the field, so one walk serves durations, typologies, memos,
  // weightings and headcounts.
  const uint32_t valeur = FXiCours->GetArticleEx(pere)->FContenu.*AChamp;
  bool memes = true;
  ParcourirFils(pere, [&](uint32_t AFils) {
    const auto* fils = FXiCours->GetArticle(AFils);
    // Children without an article are passed over. The first difference settles the answer and
    // stops the walk.
    if (fils && fils->FContenu.*AChamp != valeur) memes = false;
    return memes;
  });
  return memes;
}

// The tolerant variant: an unknown course number answers true here, where the other comparisons
// raise.
bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(uint32_t ANumeroCours) const {
  return MemeValeurQueLesFils(ANumeroCours, true, NonEvaluable, true, &TypeCours::Duree);
}
// Values are compared just when the course's `Compactabilite` contains `NonCompactable`; otherwise
// the answer is true without looking at the children.
bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(uint32_t ANumeroCours) const {
  return MemeValeurQueLesFils(ANumeroCours, false, NonCompactable, true, &TypeCours::NumeroTypologie);
}
bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLeMemeMemo(uint32_t ANumeroCours) const {
  return MemeValeurQueLesFils(ANumeroCours, false, NonCompactable, true, &TypeCours::NumeroMemo);
}
bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLaMemePonderation(uint32_t ANumeroCours) const {
  return MemeValeurQueLesFils(ANumeroCours, false, NonCompactable, true, &TypeCours::NumeroPonderation);
}
bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLaMemePonderationT2(uint32_t ANumeroCours) const {
  return MemeValeurQueLesFils(ANumeroCours, false, NonCompactable, true, &TypeCours::NumeroPonderationT2);
}
bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLeMemeEffectifSaisi(uint32_t ANumeroCours) const {
  // The condition flag is false, so the `NonIdentique` passed here is not read and the headcounts
  // are compared in every case but a simple or orphan course.
  return MemeValeurQueLesFils(ANumeroCours, false, NonIdentique, false, &TypeCours::EffectifCours);
}

// Requests are looked up under the parent, so a child and its parent give the same one. One
// request returns its number; none or several return 0.
uint32_t TRequetesCours::GetNumeroDemandeDeReservation(uint32_t ANumeroCours) const {
  FXiCours->GetArticleEx(ANumeroCours);
  const uint32_t pere = NumeroPere(ANumeroCours);
  // Requests of course 0 are those shown by no course.
  if (pere == 0) return 0;
  uint32_t trouvee = 0, nombre = 0;
  ParcourirCle(FXiDemandeReservation->FIndexParCours, &TypeDemandeReservation::NumeroCours, pere,
               [&](uint32_t ANumero, const TypeDemandeReservation&) {
                 trouvee = ANumero;
                 // Two requests are enough to know that the answer is not unique, so the walk ends
                 // there.
                 return ++nombre < 2;
               });
  return nombre == 1 ? trouvee : 0;
}

bool TRequetesCours::AuMoinsUnCoursAvecAppelOblig() const {
  bool trouve = false;
  // The single `=` is an assignment: the flag is stored and its negation returned, so the walk
  // stops at the first course that has it. Without courses the answer is false.
  ParcourirIndexEntier(FXiCours->FIndexParIdent, [&](uint32_t, const TypeCours& c) { return !(trouve = c.AppelOblig); });
  return trouve;
}
