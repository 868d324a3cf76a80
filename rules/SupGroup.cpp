/*
 * Decides whether two resources can be linked or a resource can join a group, and checks that the
 * group attached to a course matches the course's classes and parts. The link and group questions
 * test genres and existing relations first, and then compare the courses of one resource with the
 * week grid or the unavailabilities of the other. The course check looks for a group whose
 * components are exactly the course's classes and parts, then trims the weeks of the group's
 * relation or removes it when asked to repair. Functions that take an optional base resolve it
 * once with BaseDesRegles and hand the same base to their helpers.
 */
#include "rules/SupGroup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "net/netbase/ListeNetBases.h"
#include "nettables/NetBaseZV.h"
#include "rules/BaseRegles.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupDispo.h"
#include "rules/SupFicheCours.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/SupParcours.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupRessource.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {
using G = TypeGenreRessource;
using TRC = TypeRelationCours;

TRequetesRessources& Requetes(TBaseXiZV& B) { return *static_cast<TRequetesRessources*>(B.RequetesRessources()); }

// Gives a pointer into the article itself, or null when the number has none; callers test it
// before reading the genre.
const TypeRessource* LireRessource(TBaseXiZV& B, uint32_t ANumero) {
  const auto* a = B.XiRessource()->GetArticle(ANumero);
  return a ? &a->FContenu : nullptr;
}
bool EstPartie(G AGenre) { return AGenre == G::TD || AGenre == G::Option; }
bool EstPromotion(G AGenre) { return AGenre == G::Classe || EstPartie(AGenre); }
bool SansElevesCommuns(G AGenre) { return AGenre == G::Professeur || AGenre == G::Groupe || AGenre == G::Salle; }

// The courses of the resource with the weeks of its relations with each
// (a room group's consecutive relations with one course gathered).
std::vector<std::pair<uint32_t, TypeDomaine>> CoursEtSemaines(TBaseXiZV& B, uint32_t ARessource) {
  std::vector<std::pair<uint32_t, TypeDomaine>> cours;
  ParcourirCle(B.XiRelationCours()->FIndexParRessourceEtCours, &TRC::NumeroRessource, ARessource,
               [&](uint32_t, const TRC& r) {
                 // Comparing with the last entry is enough because the index is ordered by course
                 // within the resource. Relations with course 8 on weeks 1 to 2 and on week 3
                 // become one entry on weeks 1 to 3.
                 if (!cours.empty() && cours.back().first == r.NumeroCours)
                   cours.back().second += r.DomaineRelation;
                 else
                   cours.emplace_back(r.NumeroCours, r.DomaineRelation);
               });
  return cours;
}

// The resource takes part in the course on a week of ADomaine.
bool AssisteAuCours(TBaseXiZV& B, uint32_t ARessource, uint32_t ACours, const TypeDomaine& ADomaine) {
  for (uint32_t r : B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource))
    if (!(B.XiRelationCours()->GetArticle(r)->FContenu.DomaineRelation * ADomaine).EstVide()) return true;
  return false;
}

// B is busy during the courses of A. B's grid is filled once for each set
// of weeks met.
bool OccupeePendantCours(TBaseXiZV& B, uint32_t AR, uint32_t AAutre) {
  const auto cours = CoursEtSemaines(B, AR);
  if (cours.empty()) return false;
  const uint32_t places = B.ParametresTemps()->PlacesParSemaine();
  TXiRessource* ressources = B.XiRessource();
  // The grid is filled for the current resource, so AAutre has to stay current through the whole
  // loop; the caller's cursor comes back on leaving.
  TCurseurSauve curseur(ressources);
  if (!ressources->AccederParNumero(AAutre)) return false;
  std::vector<std::pair<TypeDomaine, TypeGrilleRessource>> grilles;
  for (const auto& [numero, semaines] : cours) {
    const auto* article = B.XiCours()->GetArticle(numero);
    if (!article) continue;
    const TypeCours& c = article->FContenu;
    // Only the weeks when AR really attends count: those of its relations, cut down to the
    // course's own weeks and to the year.
    const TypeDomaine d = semaines * c.DomaineCours * MasqueSemainesAnnee;
    if (d.EstVide()) continue;
    // A course without a place in the week has no grid places to compare, so the other resource is
    // busy only if it attends this same course in these weeks.
    if (c.Place >= places) {
      if (AssisteAuCours(B, AAutre, numero, d)) return true;
      continue;
    }
    // The set of weeks is the key, so courses held on the same weeks share one fill.
    auto grille = std::find_if(grilles.begin(), grilles.end(), [&](const auto& g) { return g.first == d; });
    if (grille == grilles.end()) {
      grilles.emplace_back(d, TypeGrilleRessource{});
      RemplirGrilleRessourceCourante(nullptr, d, grilles.back().second, false, &B);
      // The iterator is taken again because emplace_back may move the vector's storage.
      grille = grilles.end() - 1;
    }
    const TypeGrilleRessource& mots = grille->second;
    // The sum is made in 64 bits so that it cannot wrap, and stops at the end of the grid. With
    // 100 places, a course at 98 lasting 4 looks at 98 and 99.
    const uint64_t fin = std::min<uint64_t>(uint64_t{c.Place} + c.Duree, mots.size());
    for (uint64_t p = c.Place; p < fin; ++p) {
      bool indisponible, toutDomaine, voeu, voeuToutDomaine;
      uint32_t occupant = 0;
      DecoderOccupationPlace(mots[p], indisponible, toutDomaine, voeu, occupant, voeuToutDomaine);
      // An occupying course counts, an unavailability or a wish alone does not. A course that both
      // resources attend also occupies the place and makes the other one busy.
      if (occupant) return true;
    }
  }
  return false;
}

// The second resources of the resource's relations, itself excepted.
EnsembleCardinal RessourcesEnRelation(TBaseXiZV& B, uint32_t ARessource) {
  EnsembleCardinal ensemble;
  for (uint32_t r : Requetes(B).ListeComposantesDuGroupe(ARessource)) ensemble.Ajouter(r);
  return ensemble;
}

bool MemesEnsembles(const EnsembleCardinal& A, const EnsembleCardinal& B) { return A.VersTableau() == B.VersTableau(); }

// The course's relations of the genres kept whose weeks meet ADomaine.
std::vector<std::pair<uint32_t, TRC>> RelationsDuCours(TBaseXiZV& B, uint32_t ACours, bool (*AGarder)(G),
                                                       const TypeDomaine& ADomaine) {
  // The relations are copied out, so a caller can delete or change them in the table while it
  // walks this list.
  std::vector<std::pair<uint32_t, TRC>> relations;
  for (uint32_t r : B.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) {
    const TRC& relation = B.XiRelationCours()->GetArticle(r)->FContenu;
    if (AGarder(relation.Genre) && !(relation.DomaineRelation * ADomaine * MasqueSemainesAnnee).EstVide())
      relations.emplace_back(r, relation);
  }
  return relations;
}
bool EstGroupe(G AGenre) { return AGenre == G::Groupe; }
}  // namespace

// Null when the first net base is absent or is not a TNetBaseZV.
TNetBaseZV* GetNetBaseZV() { return dynamic_cast<TNetBaseZV*>(ListeNetBases().GetNetBase(0)); }

// The test walks the courses of A over the grid of B. With AAvecMeres the mother of A is also
// tested against B, and the mother of B against A; the two mothers are not tested against each
// other. A missing A answers false.
bool RessourceLibrePendantCours(uint32_t ARessourceA, uint32_t ARessourceB, bool AAvecMeres, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (!b.XiRessource()->Existe(ARessourceA)) return false;
  if (OccupeePendantCours(b, ARessourceA, ARessourceB)) return false;
  if (!AAvecMeres) return true;
  const uint32_t mereA = Requetes(b).NumeroMere(ARessourceA), mereB = Requetes(b).NumeroMere(ARessourceB);
  // A common mother, or none on either side, leaves nothing more to compare.
  if (mereA == mereB) return true;
  // Zero means no mother, and a resource that is its own mother was already tested above.
  if (mereA && mereA != ARessourceA && OccupeePendantCours(b, mereA, ARessourceB)) return false;
  if (mereB && mereB != ARessourceB && OccupeePendantCours(b, mereB, ARessourceA)) return false;
  return true;
}

// Sets the unavailabilities of A against the courses of B, so swapping the arguments asks another
// question. A missing B answers false.
bool RessourceDisponiblePendantCours(uint32_t ARessourceA, uint32_t ARessourceB, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (!b.XiRessource()->Existe(ARessourceB)) return false;
  TCardinalDynArray indisponibles;
  TXiDisponibiliteRessource& dispos = *b.XiDisponibiliteRessource();
  auto retenir = [&](uint32_t ARessource) {
    for (uint32_t d : dispos.NumerosArticlesDArticleNumero(ARessource))
      if (dispos.GetArticle(d)->FContenu.Genre == GRDisponibilite) indisponibles.push_back(d);
  };
  retenir(ARessourceA);
  const TypeRessource* a = LireRessource(b, ARessourceA);
  // A part is also bound by the unavailabilities of its class, so both lists are gathered before
  // the courses are read.
  if (a && EstPartie(a->Genre))
    if (const uint32_t classe = b.XiRelationRessourcePartition()->NumeroClasseMere(ARessourceA)) retenir(classe);
  if (indisponibles.empty()) return true;
  TypeSelectionCoursDeRessource tous;
  // Courses are taken whatever their weeks; the weeks are compared entry by entry below.
  tous.IgnorerDomaine = true;
  TCardinalDynArray cours;
  ListeCoursDeRessource(ARessourceB, tous, cours, true, &b);
  for (uint32_t numero : cours) {
    const TypeCours& c = b.XiCours()->GetArticleEx(numero)->FContenu;
    const uint64_t derniere = uint64_t{c.Place} + c.Duree - 1;
    for (uint32_t d : indisponibles) {
      const TypeDisponibiliteRessource& dispo = dispos.GetArticle(d)->FContenu;
      // Places must overlap, both ends included, and weeks must meet. A course at 10 lasting 2
      // ends at 11: an entry from 11 to 15 touches it, one from 12 to 15 does not.
      if (dispo.PlaceDebut <= derniere && dispo.PlaceFin >= c.Place &&
          !(dispo.DomaineDisponibilite * c.DomaineCours * MasqueSemainesAnnee).EstVide())
        return false;
    }
  }
  return true;
}

// The first rule that applies gives the code, so the order matters: identity, genres without
// common students, class and part, shared group, and the costlier comparison of courses last.
uint32_t LienEntreRessources(uint32_t ARessourceA, uint32_t ARessourceB, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeRessource* a = LireRessource(b, ARessourceA);
  const TypeRessource* autre = LireRessource(b, ARessourceB);
  // A missing resource gets the same code as two equal numbers, so the genres below can be read
  // without another test.
  if (ARessourceA == ARessourceB || !a || !autre) return KLienMemeRessource;
  if (SansElevesCommuns(a->Genre)) return KLienSansElevesCommuns;
  if (SansElevesCommuns(autre->Genre)) return KLienSansElevesCommuns;
  // The mother relation is looked up in both directions, since either argument may be the class.
  if (a->Genre == G::Classe && Requetes(b).NumeroMere(ARessourceB) == ARessourceA) return KLienAffiliation;
  if (EstPartie(a->Genre) && autre->Genre == G::Classe && Requetes(b).NumeroMere(ARessourceA) == ARessourceB)
    return KLienAffiliation;
  TCardinalDynArray groupesA, groupesB;
  ListeGroupesDeLaRessource(a->Genre, ARessourceA, groupesA, &b);
  // Without a group on the first side nothing can be shared, so the second list is not read.
  if (!groupesA.empty()) {
    ListeGroupesDeLaRessource(autre->Genre, ARessourceB, groupesB, &b);
    for (uint32_t g : groupesA)
      if (std::find(groupesB.begin(), groupesB.end(), g) != groupesB.end()) return KLienAffiliation;
  }
  if (!RessourceLibrePendantCours(ARessourceA, ARessourceB, false, &b)) return KLienCoursIncompatibles;
  return KLienPossible;
}

uint32_t CompatibiliteRessourceGroupe(uint32_t ARessource, uint32_t AGroupe, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeRessource* a = LireRessource(b, ARessource);
  const TypeRessource* groupe = LireRessource(b, AGroupe);
  uint32_t code = KGroupeRessourceErronee;
  if (a) code = EstPromotion(a->Genre) ? (ARessource == AGroupe ? KGroupeRessourceErronee : KGroupeCompatible)
                                       : KGroupeGenresIncompatibles;
  // The group's verdict comes second and replaces the resource's: a missing resource with a class
  // given as the group answers KGroupeGenresIncompatibles.
  if (!groupe)
    code = KGroupeRessourceErronee;
  else if (groupe->Genre != G::Groupe)
    code = KGroupeGenresIncompatibles;
  if (code != KGroupeCompatible) return code;
  const EnsembleCardinal composantes = RessourcesEnRelation(b, AGroupe);
  // The resource counts as present when it, a class above it or a part linked to it is already a
  // component. A TD whose class is in the group therefore answers KGroupeDejaPresente.
  TCardinalDynArray proches{ARessource}, classes, liees;
  ListeRessourcesDeGenreAuDessus(ARessource, G::Classe, classes, &b);
  ListePartiesLieesALaRessource(ARessource, true, true, liees, &b);
  proches.insert(proches.end(), classes.begin(), classes.end());
  proches.insert(proches.end(), liees.begin(), liees.end());
  for (uint32_t r : proches)
    if (composantes.Contient(r)) return KGroupeDejaPresente;
  if (!RessourceLibrePendantCours(ARessource, AGroupe, true, &b)) return KGroupeNonLibre;
  if (!RessourceDisponiblePendantCours(ARessource, AGroupe, &b)) return KGroupeNonDisponible;
  return KGroupeCompatible;
}

// False only for a resource with exactly one part and at least one course relation; no part, or
// two and more, answers true whatever its courses.
bool GroupeSansCoursAPartieUnique(uint32_t ARessource, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return NombrePartiesDeRessource(ARessource, &b) != 1 ||
         b.XiRelationCours()->NumerosArticlesDeRessourceNumero(ARessource).empty();
}

// Adds to ATotal without resetting it, so a caller can sum several resources and has to set the
// starting value.
void AjouterEffectifRessource(uint32_t ARessource, uint32_t& ATotal, TBaseXiZV* ABase) {
  ATotal += EffectifRessource(ARessource, ABase);
}

// Two resources without any relation compare equal, both sets being empty.
bool MemesRessourcesLiees(uint32_t ARessourceA, uint32_t ARessourceB, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return MemesEnsembles(RessourcesEnRelation(b, ARessourceA), RessourcesEnRelation(b, ARessourceB));
}

// Looks for a group whose components are exactly the classes and parts of the course, no more and
// no fewer, and keeps the first one found. AGroupe is 0 whenever the answer is false.
bool GroupeDesRessourcesDuCours(uint32_t ANumeroCours, uint32_t& AGroupe, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  AGroupe = 0;
  const auto* cours = b.XiCours()->GetArticle(ANumeroCours);
  if (!cours) return false;
  EnsembleCardinal eleves;
  // Relations that miss the course's potential weeks do not count, so a class attached only
  // outside them does not change the group sought.
  for (const auto& [n, r] : RelationsDuCours(b, ANumeroCours, EstPromotion, cours->FContenu.DomainePotentiel))
    eleves.Ajouter(r.NumeroRessource);
  // A matching group is above each of the course's classes and parts.
  EnsembleCardinal candidats;
  if (eleves.Count() > 0) {
    // A group with the exact set contains each of its members, so the groups above a single one
    // already include every possible match.
    const uint32_t premiere = eleves[0];
    TCardinalDynArray groupes;
    ListeGroupesDeLaRessource(b.XiRessource()->GenreRessourceNumero(premiere), premiere, groupes, &b);
    for (uint32_t g : groupes) candidats.Ajouter(g);
  } else {
    // Without classes or parts there is no member to start from, so all groups are candidates, and
    // only one without components can match.
    ParcourirCle(b.XiRessource()->FIndexParGenreNomEtCode, &TypeRessource::Genre, G::Groupe,
                 [&](uint32_t n, const TypeRessource&) { candidats.Ajouter(n); });
  }
  for (uint32_t g : candidats) {
    if (b.XiRessource()->EstUnNumeroArticleVide(g) || b.XiRessource()->GenreRessourceNumero(g) != G::Groupe) continue;
    if (MemesEnsembles(RessourcesEnRelation(b, g), eleves)) {
      AGroupe = g;
      return true;
    }
  }
  return false;
}

// Answers 1 when the course's group does not fit its classes and parts, even if AReparer has just
// corrected it, and 0 when it fits or there is nothing to check. Without AReparer the base is left
// unchanged.
uint32_t ControlerDomainesRessourcesDuCoursCourant(bool AReparer, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t cours = b.XiCours()->NumeroArticleCourant();
  if (!cours) return 0;
  const TypeCours c = b.XiCours()->ArticleCourant;
  if (c.ParenteCours == CoursPere || b.XiRelationCours()->NumerosArticlesDeCoursEtGenre(cours, G::Groupe).empty())
    return 0;
  const TypeDomaine potentiel = c.DomainePotentiel * MasqueSemainesAnnee;
  const auto groupes = RelationsDuCours(b, cours, EstGroupe, potentiel);
  if (groupes.empty()) return 0;
  auto retirerGroupes = [&] {
    if (!AReparer) return;
    EnsembleCardinal retires;
    // Deletion goes by course and resource, so a group with several relations is handled once.
    for (const auto& [n, r] : groupes)
      if (retires.Ajouter(r.NumeroRessource)) SupprimerRelationCoursCoursEtRessource(cours, r.NumeroRessource, &b);
  };
  EnsembleCardinal distincts;
  for (const auto& [n, r] : groupes) distincts.Ajouter(r.NumeroRessource);
  // Two different groups on the potential weeks, or a group without any students in the course,
  // cannot be settled by trimming weeks, so the groups are removed.
  if (distincts.Count() >= 2 || NombreRessourcesElevesDuCours(cours, &b) == 0) {
    retirerGroupes();
    return 1;
  }
  const auto& [relationGroupe, groupe] = groupes.front();
  uint32_t correspondant = 0;
  // Another group with the same components is accepted in place of the one found; only a group
  // with different components, or no match at all, leads to removal.
  if (!GroupeDesRessourcesDuCours(cours, correspondant, &b) ||
      (correspondant != groupe.NumeroRessource && !MemesRessourcesLiees(correspondant, groupe.NumeroRessource, &b))) {
    retirerGroupes();
    return 1;
  }
  TypeDomaine communes = DomaineComplet;
  // Starting from all weeks, each class or part narrows the set to the weeks they share: 1 to 6
  // and 2 to 8 leave 2 to 6.
  for (const auto& [n, r] : RelationsDuCours(b, cours, EstPromotion, potentiel)) communes *= r.DomaineRelation;
  const TypeDomaine dansPotentiel = groupe.DomaineRelation * potentiel;
  // Only surplus weeks are wrong; a group attending fewer weeks than the classes share passes and
  // is not extended.
  if ((dansPotentiel - communes).EstVide()) return 0;
  // Weeks outside the potential ones are kept and the rest is cut to the shared weeks. With
  // potential weeks 1 to 10, shared weeks 2 to 6 and a group on 1 to 8 and 12, the relation
  // becomes 2 to 6 and 12.
  if (AReparer)
    ModifierDomaineRelationCours(relationGroupe, (groupe.DomaineRelation - potentiel) + (dansPotentiel * communes), &b);
  return 1;
}

// Makes the numbered course current for the check and then restores the cursor; a missing course
// answers 0, the same as a consistent one.
uint32_t ControlerDomainesRessourcesDuCours(uint32_t ANumeroCours, bool AReparer, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCurseurSauve curseur(b.XiCours());
  return b.XiCours()->AccederParNumero(ANumeroCours) ? ControlerDomainesRessourcesDuCoursCourant(AReparer, &b) : 0;
}
