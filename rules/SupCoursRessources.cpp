/*
 * Finds how resources take part in courses by reading the course relation table, and compares two
 * courses criterion by criterion. A resource may hold several relations in one course, so the
 * helpers at the top sort them by number and use the position as a rank; ranks then pair a
 * relation with its counterpart in another course, both for cursor moves and for comparing
 * resources. Week questions are answered with set operations on the relations' weeks, cut down to
 * the weeks of the course. The last functions list courses whose relations leave weeks uncovered
 * and build routines that walks call on the current articles.
 */
#include "rules/SupCoursRessources.h"

#include <algorithm>
#include <functional>
#include <set>

#include "model/base/BaseXiZV.h"
#include "platform/locale/Collation.h"
#include "rules/BaseRegles.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/SupParcours.h"
#include "rules/SupRelationRessources.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {

using G = TypeGenreRessource;

bool EstPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// The relations of the course with the resource, by increasing number.
TCardinalDynArray RelationsDe(TBaseXiZV& B, uint32_t ANumeroCours, uint32_t ANumeroRessource) {
  // The sort is what gives a rank its meaning: relations 40, 12 and 27 of one resource become
  // ranks 2, 3 for 27, 40 and rank 1 for 12, whatever order the table returns them in.
  TCardinalDynArray r = B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource);
  std::sort(r.begin(), r.end());
  return r;
}

// Returns a pointer to the content held by the table's article, not a copy, or null when the
// number is unknown; callers test it before reading.
const TypeCours* Cours(TBaseXiZV& B, uint32_t ANumero) {
  const auto* a = B.XiCours()->GetArticle(ANumero);
  return a ? &a->FContenu : nullptr;
}

}  // namespace

bool AccederRelationCoursDeCoursEtRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, uint32_t ARang,
                                            TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TCardinalDynArray relations = RelationsDe(b, ANumeroCours, ANumeroRessource);
  // The range test comes first because rank 0 would wrap the unsigned index, and because a refused
  // rank then leaves the relation cursor where it was. On success the move is the purpose, so no
  // cursor is saved here.
  return ARang >= 1 && ARang <= relations.size() && b.XiRelationCours()->AccederParNumero(relations[ARang - 1]);
}

uint32_t RangRelationCoursCourante(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t n = b.XiRelationCours()->NumeroArticleCourant();
  if (!n) return 0;
  const TypeRelationCours& r = b.XiRelationCours()->ArticleCourant;
  const TCardinalDynArray relations = RelationsDe(b, r.NumeroCours, r.NumeroRessource);
  const auto it = std::find(relations.begin(), relations.end(), n);
  // Position to rank: relation 27 among 12, 27, 40 is at offset 1 and gives 2, the value
  // AccederRelationCoursDeCoursEtRessource accepts to come back to it.
  return it == relations.end() ? 0 : static_cast<uint32_t>(it - relations.begin()) + 1;
}

uint32_t RangRelationCours(uint32_t ANumeroRelation, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The rank is computed in the return expression, before this guard is destroyed, so it is read
  // on the requested relation and the caller's cursor comes back afterwards.
  TCurseurSauve curseur(b.XiRelationCours());
  return b.XiRelationCours()->AccederParNumero(ANumeroRelation) ? RangRelationCoursCourante(&b) : 0;
}

bool AccederRelationCoursEquivalente(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (!b.XiRelationCours()->NumeroArticleCourant()) return false;
  // The resource and the rank must both be taken from the current relation before the table moves.
  // If the current relation is the second one of a room in its course, the cursor goes to the
  // second relation of that room in ANumeroCours; the result is false when that course has just
  // one.
  const uint32_t ressource = b.XiRelationCours()->ArticleCourant.NumeroRessource;
  return AccederRelationCoursDeCoursEtRessource(ANumeroCours, ressource, RangRelationCoursCourante(&b), &b);
}

bool AccederRelationCoursEquivalenteDuCoursCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return AccederRelationCoursEquivalente(b.XiCours()->NumeroArticleCourant(), &b);
}

uint32_t PremiereRelationCoursDeRessourceEtCours(uint32_t ANumeroRessource, uint32_t ANumeroCours, TBaseXiZV* ABase) {
  const TCardinalDynArray relations =
      BaseDesRegles(ABase).XiRelationCours()->NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource);
  return relations.empty() ? 0 : relations.front();
}

uint32_t NombreRelationsCoursDeCoursEtRessource(uint32_t ANumeroRessource, uint32_t ANumeroCours, TBaseXiZV* ABase) {
  return static_cast<uint32_t>(
      BaseDesRegles(ABase).XiRelationCours()->NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource).size());
}

bool RessourcePresenteDansCoursSurDomaine(uint32_t ANumeroRessource, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                          bool AAvecDomaineCours, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const auto* ressource = b.XiRessource()->GetArticle(ANumeroRessource);
  const TypeCours* c = Cours(b, ANumeroCours);
  if (!ressource || ressource->FContenu.Genre == G::Groupe || !c) return false;
  const uint32_t premiere = PremiereRelationCoursDeRessourceEtCours(ANumeroRessource, ANumeroCours, &b);
  if (!premiere) return false;
  // The relation exists, since its number is not 0, so the article is read without a test.
  TypeDomaine w = b.XiRelationCours()->GetArticle(premiere)->FContenu.DomaineRelation * MasqueSemainesAnnee;
  // A course that is not mobile is limited to its own weeks whatever the flag says; a mobile one
  // is limited below, when asked and placed. With relation weeks 1-10, course weeks 5-12 and
  // ADomaine 1-4, the fixed course gives false, while a mobile one gives true unless
  // AAvecDomaineCours applies to a placed course.
  if (!c->CoursMobile) w *= c->DomaineCours;
  w *= ADomaine;
  if (AAvecDomaineCours && EstPlace(*c)) w *= c->DomaineCours;
  return !w.EstVide();
}

TRoutineParcours RessourceCourantePresenteDansCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                    bool AAvecDomaineCours, TBaseXiZV* ABase) {
  TBaseXiZV* b = &BaseDesRegles(ABase);
  // Captures copies of the week set and of the base pointer, so the routine may outlive its
  // arguments but not the base. The current resource is read at each call, not when the routine is
  // built.
  return [=] {
    return RessourcePresenteDansCoursSurDomaine(b->XiRessource()->NumeroArticleCourant(), ANumeroCours, ADomaine,
                                                AAvecDomaineCours, b);
  };
}

void SemainesRessourceDansCours(uint32_t ANumeroRessource, uint32_t ANumeroCours, bool ADomaineDuCours,
                                bool AAvecRessourcesLiees, bool AAvecPartiesLiees, TypeDomaine& ADomaine,
                                TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Emptied before the lookups, so a missing course or resource leaves the empty set and not the
  // caller's previous value.
  ADomaine = TypeDomaine();
  const TypeCours* c = Cours(b, ANumeroCours);
  const auto* article = b.XiRessource()->GetArticle(ANumeroRessource);
  if (!c || !article) return;
  // Adds the weeks of every relation of one resource with the course. It accumulates into the
  // result, so the order of the calls does not matter.
  auto semainesDe = [&](uint32_t ARessource) {
    for (uint32_t r : b.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ANumeroCours, ARessource))
      ADomaine += b.XiRelationCours()->GetArticle(r)->FContenu.DomaineRelation;
  };
  semainesDe(ANumeroRessource);
  if (AAvecRessourcesLiees || AAvecPartiesLiees) {
    const auto& ressources = *static_cast<TRequetesRessources*>(b.RequetesRessources());
    // A set, because the same resource can be reached by several paths, for instance as a
    // component and as the mother of another component.
    std::set<uint32_t> liees;
    TCurseurSauve curseur(b.XiRessource());
    auto lieesEnDessous = [&](uint32_t ARessource) {
      // The walk starts from the current resource, so the table has to be positioned first; the
      // guard above undoes this move and those of the walks.
      if (!b.XiRessource()->AccederParNumero(ARessource)) return;
      ParcourirRessourcesLieesALaRessourceCourante(
          false,
          [&] {
            liees.insert(b.XiRessource()->NumeroArticleCourant());
            return false;
          },
          &b);
    };
    auto partiesLiees = [&](uint32_t ARessource) {
      ParcourirPartiesLieesALaRessource(
          ARessource,
          [&] {
            liees.insert(b.XiRessource()->NumeroArticleCourant());
            return false;
          },
          true, false, &b);
    };
    switch (article->FContenu.Genre) {
      case G::Groupe: {
        // For a group, linked parts are reached through its components, so AAvecPartiesLiees has
        // no effect without AAvecRessourcesLiees.
        if (!AAvecRessourcesLiees) break;
        TCardinalDynArray composantes;
        ListeComposantesDuGroupe(ANumeroRessource, composantes, &b);
        for (uint32_t r : composantes) liees.insert(r);
        // Classes bring in the resources below them, other components their mother when they have
        // one. This runs before the linked parts are sought, so that parts found under a class are
        // extended too.
        for (uint32_t r : composantes) {
          if (b.XiRessource()->GenreRessourceNumero(r) == G::Classe)
            lieesEnDessous(r);
          else if (const uint32_t mere = ressources.NumeroMere(r))
            liees.insert(mere);
        }
        if (AAvecPartiesLiees) {
          // Works on a copy because partiesLiees inserts into liees. Iterating over liees itself
          // would also extend some of the newly added parts, depending on how their numbers sort.
          const std::set<uint32_t> rassemblees = liees;
          for (uint32_t r : rassemblees) {
            const G genre = b.XiRessource()->GenreRessourceNumero(r);
            if (genre == G::TD || genre == G::Option) partiesLiees(r);
          }
        }
        break;
      }
      case G::Classe:
        if (AAvecRessourcesLiees) lieesEnDessous(ANumeroRessource);
        break;
      case G::TD:
      case G::Option:
        if (AAvecRessourcesLiees)
          if (const uint32_t mere = ressources.NumeroMere(ANumeroRessource)) liees.insert(mere);
        if (AAvecPartiesLiees) partiesLiees(ANumeroRessource);
        break;
      case G::Salle:
        if (AAvecRessourcesLiees) {
          const auto& salles = *static_cast<TRequetesSalles*>(b.RequetesSalles());
          for (uint32_t r : salles.ListeSallesDuGroupeDeSalles(ANumeroRessource)) liees.insert(r);
        }
        break;
      case G::Professeur:
        break;
    }
    // Its own weeks were added at the start; removing it just avoids reading them twice.
    liees.erase(ANumeroRessource);
    for (uint32_t r : liees) semainesDe(r);
  }
  // The limit applies to the whole union. Own weeks 1-12 and related weeks 10-30, with potential
  // weeks 8-25, give 8-25.
  ADomaine *= ADomaineDuCours ? c->DomaineCours : c->DomainePotentiel;
}

uint32_t NombreRessourcesElevesDuCours(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t n = 0;
  // Counts relations, not distinct resources: a class with two relations counts twice. Groups are
  // left out.
  for (uint32_t r : b.XiRelationCours()->NumerosArticlesDeCoursNumero(ANumeroCours)) {
    const G genre = b.XiRelationCours()->GetArticle(r)->FContenu.Genre;
    if (genre == G::Classe || genre == G::TD || genre == G::Option) ++n;
  }
  return n;
}

uint32_t NombreRessourcesEffectivesDuCoursCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t cours = b.XiCours()->NumeroArticleCourant();
  if (!cours) return 0;
  const TypeCours& c = b.XiCours()->ArticleCourant;
  uint32_t n = 0;
  for (uint32_t r : b.XiRelationCours()->NumerosArticlesDeCoursNumero(cours)) {
    const TypeRelationCours& relation = b.XiRelationCours()->GetArticle(r)->FContenu;
    if (relation.Genre == G::Groupe) continue;
    // A fixed course with weeks 6-10 does not count a relation on weeks 1-5; a mobile course
    // counts it, as its relations are not checked against the course weeks.
    if (!c.CoursMobile && (relation.DomaineRelation * c.DomaineCours).EstVide()) continue;
    ++n;
  }
  return n;
}

void OccupationHebdomadaireSalleDansCours(uint32_t ASalle, uint32_t ANumeroCours, TypeOccupationHebdomadaire& AOccupation,
                                          TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  AOccupation.fill(0);
  const auto& salles = *static_cast<TRequetesSalles*>(b.RequetesSalles());
  for (uint32_t r : b.XiRelationCours()->NumerosArticlesDeCoursEtGenre(ANumeroCours, G::Salle)) {
    const TypeRelationCours& relation = b.XiRelationCours()->GetArticle(r)->FContenu;
    // ASalle may be a room or a room group: a relation is kept when it names ASalle itself or a
    // room whose group is ASalle.
    if (relation.NumeroRessource != ASalle && salles.NumeroGroupeDeSalles(relation.NumeroRessource) != ASalle) continue;
    // The mask keeps the weeks to those of the year before they serve as indices. Two rooms of the
    // group used in week 3 give AOccupation[2] = 2.
    for (uint32_t s : (relation.DomaineRelation * MasqueSemainesAnnee).SemainesPresentes()) ++AOccupation[s - 1];
  }
}

// --- Comparison ---

namespace {

// Checking one direction is enough: with equal relation counts, each relation of the first course
// is matched to a different one of the second, by resource and rank, so none can be left over.
// Ranks matter: a room with weeks 1-10 then 11-20 differs from the same room with 11-20 then 1-10.
bool MemesRessources(TBaseXiZV& B, uint32_t APremier, uint32_t ASecond) {
  TXiRelationCours* relations = B.XiRelationCours();
  const TCardinalDynArray premieres = relations->NumerosArticlesDeCoursNumero(APremier);
  if (premieres.size() != relations->NumerosArticlesDeCoursNumero(ASecond).size()) return false;
  for (uint32_t r : premieres) {
    const TypeRelationCours& relation = relations->GetArticle(r)->FContenu;
    const TCardinalDynArray siennes = RelationsDe(B, APremier, relation.NumeroRessource);
    const uint32_t rang = static_cast<uint32_t>(std::find(siennes.begin(), siennes.end(), r) - siennes.begin());
    const TCardinalDynArray autres = RelationsDe(B, ASecond, relation.NumeroRessource);
    // The size test covers a resource that is absent from the second course or appears there fewer
    // times, and protects the index that follows.
    if (rang >= autres.size() || !(relations->GetArticle(autres[rang])->FContenu.DomaineRelation == relation.DomaineRelation))
      return false;
  }
  return true;
}

bool MemesMemos(TBaseXiZV& B, uint32_t APremier, uint32_t ASecond) {
  Chaine a, b;
  MemoDuCours(APremier, 0, a, &B);
  MemoDuCours(ASecond, 0, b, &B);
  // Memos that differ only in letter case count as the same.
  return plat::ToLowerInvariant(a) == plat::ToLowerInvariant(b);
}

// Impose and Pose are interchangeable here, as are EnEchec and APoser; any other state matches
// only itself.
bool MemeEtat(TypeEtatCours A, TypeEtatCours B) {
  auto place = [](TypeEtatCours e) { return e == Impose || e == Pose; };
  auto attente = [](TypeEtatCours e) { return e == EnEchec || e == APoser; };
  return A == B || (place(A) && place(B)) || (attente(A) && attente(B));
}

}  // namespace

// The result depends on the order of the two courses: place and weeks are compared only when the
// second is placed, and resources only when it is mobile. For KComparerDomaine the difference is
// having weeks in common, not having unequal weeks.
TypeEnsembleCompactabilite ComparerCours(uint32_t APremierCours, uint32_t ASecondCours, uint16_t AMasque,
                                         TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCurseurSauve curseur(b.XiCours());
  const TypeCours* pa = Cours(b, APremierCours);
  const TypeCours* pb = Cours(b, ASecondCours);
  if (!pa || !pb) return {};
  const TypeCours& x = *pa;
  const TypeCours& y = *pb;
  const TypeEnsembleCompactabilite nonEvaluable{NonCompactable, NonEvaluable};
  const TypeEnsembleCompactabilite nonCompactable{NonCompactable};
  const TypeEnsembleCompactabilite nonIdentique{NonIdentique};
  // Each criterion is evaluated only when its bit is asked and no earlier
  // one differed.
  const std::initializer_list<std::pair<uint16_t, std::function<bool()>>> criteres = {
      {KComparerDuree, [&] { return x.Duree != y.Duree; }},
      {KComparerMatiere, [&] { return x.NumeroMatiere != y.NumeroMatiere; }},
      {KComparerTypologie, [&] { return x.NumeroTypologie != y.NumeroTypologie; }},
      {KComparerPonderation, [&] { return x.NumeroPonderation != y.NumeroPonderation; }},
      {KComparerPonderationT2, [&] { return x.NumeroPonderationT2 != y.NumeroPonderationT2; }},
      {KComparerProtection, [&] { return x.Protection != y.Protection; }},
      {KComparerProprietaire, [&] { return x.Proprietaire != y.Proprietaire; }},
      {KComparerMemo, [&] { return !MemesMemos(b, APremierCours, ASecondCours); }},
      {KComparerSite, [&] { return x.NumeroSite != y.NumeroSite; }},
      {KComparerMobilite, [&] { return x.CoursMobile != y.CoursMobile; }},
      {KComparerFractionnement, [&] { return x.Fractionnement != y.Fractionnement; }},
      {KComparerEtat, [&] { return !MemeEtat(x.Etat, y.Etat); }},
      {KComparerPlace, [&] { return EstPlace(y) && x.Place != y.Place; }},
      {KComparerDomaine, [&] { return EstPlace(y) && !(x.DomaineCours * y.DomaineCours).EstVide(); }},
  };
  TypeEnsembleCompactabilite resultat;
  // Priority follows the order of the table, not the bit values: KComparerSite, 0x4000, is tested
  // before KComparerMobilite, 0x0200. The first difference fixes the set and ends the loop.
  for (const auto& [bit, differe] : criteres) {
    if (!(AMasque & bit) || !differe()) continue;
    // Relies on KComparerDuree and KComparerMatiere holding the two lowest bits. A different
    // duration gives NonCompactable with NonEvaluable, a different state NonIdentique, a different
    // memo NonCompactable alone.
    resultat = bit <= KComparerMatiere ? nonEvaluable
               : (bit == KComparerEtat || bit == KComparerPlace || bit == KComparerDomaine) ? nonIdentique
                                                                                             : nonCompactable;
    break;
  }
  // Resources add to the earlier result instead of replacing it: after a state difference the set
  // holds all three values. The comparison of relations is skipped when NonEvaluable is already
  // there, as it could add nothing.
  if ((AMasque & KComparerRessources) && y.CoursMobile && !resultat.Contient(NonEvaluable) &&
      !MemesRessources(b, APremierCours, ASecondCours)) {
    resultat.Inclure(NonCompactable);
    resultat.Inclure(NonEvaluable);
  }
  return resultat;
}

void ListeCoursRessourcesIncompletes(bool AAvecVerrouillage, TCardinalDynArray& ACours, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  ACours.clear();
  const TypeDomaine verrouillees = b.ParametresTemps()->DomaineVerrouillage();
  for (uint32_t n : b.XiCours()->NumerosArticles()) {
    const TypeCours& c = b.XiCours()->GetArticle(n)->FContenu;
    if (c.ParenteCours == CoursPere) continue;
    TypeDomaine p = c.DomainePotentiel;
    // A mobile child is measured against its parent's potential weeks, found through its first
    // kinship relation; its own are kept when no parent is found.
    if (c.ParenteCours == CoursFils && c.CoursMobile) {
      const TCardinalDynArray relation = b.XiRelationParenteCours()->NumerosArticlesDeCoursFilsNumero(n);
      if (!relation.empty())
        if (const TypeCours* pere = Cours(b, b.XiRelationParenteCours()->GetArticle(relation.front())->FContenu.NumeroCoursPere))
          p = pere->DomainePotentiel;
    }
    // Union of the weeks of all relations, so one resource covering a week is enough for that week
    // to count as covered.
    TypeDomaine d;
    for (uint32_t r : b.XiRelationCours()->NumerosArticlesDeCoursNumero(n))
      d += b.XiRelationCours()->GetArticle(r)->FContenu.DomaineRelation;
    if (d == p) continue;
    // With potential weeks 1-10 and relations on 1-8, weeks 9 and 10 are missed: the course is
    // skipped if both are locked and listed if only 9 is. Relations that merely exceed the
    // potential weeks miss nothing and are skipped here, though listed without the flag.
    if (AAvecVerrouillage && ((p - d) - verrouillees).EstVide()) continue;
    ACours.push_back(n);
  }
}

TRoutineParcours AjouterRessourceCouranteDuCoursSurDomaine(TCardinalDynArray& AListe, const TypeDomaine& ADomaine,
                                                           TBaseXiZV* ABase) {
  TBaseXiZV* b = &BaseDesRegles(ABase);
  // The list is held by reference and must outlive the routine. The relation and resource tables
  // must both stand on the same participation when it is called; a resource met twice is appended
  // twice.
  return [&AListe, ADomaine, b] {
    if (!(b->XiRelationCours()->ArticleCourant.DomaineRelation * ADomaine).EstVide())
      AListe.push_back(b->XiRessource()->NumeroArticleCourant());
    return false;
  };
}

TRoutineParcours RetirerSemainesDisponibiliteCourante(TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                                      TBaseXiZV* ABase) {
  TBaseXiZV* b = &BaseDesRegles(ABase);
  return [&ADomaine, APlace, ADuree, b] {
    const auto& d = b->XiDisponibiliteRessource()->ArticleCourant;
    // The entry includes its PlaceFin while the requested span excludes its end. For APlace 10 and
    // ADuree 4, places 10 to 13, an entry on 6-10 overlaps and one on 14-16 does not. Removals
    // accumulate in the caller's set from call to call.
    if (d.PlaceFin >= APlace && d.PlaceDebut < APlace + ADuree) ADomaine -= d.DomaineDisponibilite;
    return false;
  };
}
