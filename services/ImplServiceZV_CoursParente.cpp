// The resource relations of a parent course kept in step with its
// children: for each resource, as many relations as the child with the most
// relations with it, each the union of the children's relations of that
// rank.
#include <set>

#include "rules/SupParcours.h"
#include "rules/SupParenteCours.h"
#include "services/ImplServiceZV_Cours.h"

// Refuses a course that is not a parent. The parent's own resources are gathered along with those
// of the children: a resource that no child has any more must still be visited for its relation to
// be updated.
TRef<IResultat> TServiceCours::MAJRelationsCoursPourPereNumero(uint32_t ANumeroCours) {
  return DansTransaction([&]() -> TRef<IResultat> {
    if (!Cours()->EstPere(ANumeroCours)) DeclencherResultat<TResultatBaseContexteIncorrect>();
    TCurseurSauve curseur(Cours());
    // The resources of the parent and of its children, each once, ascending.
    std::set<uint32_t> ressources;
    TCardinalDynArray famille = ListeFils(ANumeroCours);
    famille.insert(famille.begin(), ANumeroCours);
    for (uint32_t c : famille)
      for (uint32_t n : RelationsCours()->NumerosArticlesDeCoursNumero(c)) {
        const TypeRelationCours r = LireRelation(n);
        if (!r.DomaineRelation.EstVide()) ressources.insert(r.NumeroRessource);
      }
    for (uint32_t q : ressources) MAJRelationsPereDeRessource(ANumeroCours, q);
    return nullptr;
  });
}

// With one child holding weeks 1 to 2 and week 5 in two relations, and another holding week 3 in
// one, the parent gets weeks 1 to 3 at the first rank and week 5 at the second.
void TServiceCours::MAJRelationsPereDeRessource(uint32_t ANumeroPere, uint32_t ARessource) {
  TCurseurSauve curseur(RelationsCours());
  const TCardinalDynArray duPere = RelationsCours()->NumerosArticlesDeCoursEtRessource(ANumeroPere, ARessource);
  const TCardinalDynArray fils = ListeFils(ANumeroPere);
  // Rank by rank, as the ranks stood before any change.
  for (size_t rang = 0;; ++rang) {
    TypeDomaine u;
    for (uint32_t f : fils) {
      const TCardinalDynArray siennes = RelationsCours()->NumerosArticlesDeCoursEtRessource(f, ARessource);
      // A child with fewer relations than the current rank adds nothing to the union.
      if (rang < siennes.size()) u += LireRelation(siennes[rang]).DomaineRelation;
    }
    if (rang < duPere.size()) {
      // The list was read before the loop, so a relation changed at an earlier rank may have taken
      // this one with it.
      if (RelationsCours()->Existe(duPere[rang])) ModifierRelationCours(duPere[rang], u);
    } else if (!u.EstVide()) {
      uint32_t cree = 0;
      CreerRelationCours(ANumeroPere, ARessource, u, true, cree);
    } else {
      // The way out of the loop: past the parent's own relations, the first rank with an empty
      // union ends the work.
      return;
    }
  }
}

bool TServiceCours::MAJRelationsPereApresModificationRessource(TypeModificationDomaineRessource& AModification) {
  TBaseXiZV* b = BaseXiZV();
  auto operation = TOperationUtilisateur::SetOperationPourCM_(TO_CoursPeriodeRessource, Cours());
  const uint32_t avant = AModification.NombreCoursTraites;
  const uint32_t numeroCours = Cours()->NumeroArticleCourant();
  // The course and the resource are copied, because the steps below move both cursors.
  const TypeCours c = Cours()->ArticleCourant;
  const TypeRessource r = Ressources()->ArticleCourant;
  const uint32_t numeroRessource = Ressources()->NumeroArticleCourant();
  if (c.ParenteCours != CoursPere) {
    AppliquerModificationDomaineRessource(AModification);
  } else {
    TCurseurSauve curseur(Cours());
    // A parent is not changed itself: the change goes to its children, and its relations are then
    // rebuilt from theirs.
    for (uint32_t f : ListeFils(numeroCours))
      if (Cours()->AccederParNumero(f)) AppliquerModificationDomaineRessource(AModification);
  }
  // Compares the shared counter with its value on entry, so the answer tells whether this call
  // reached a course.
  const bool atteint = AModification.NombreCoursTraites != avant;
  if (c.ParenteCours == CoursSimple) return atteint;
  {
    TCurseurSauve curseur(Cours());
    Cours()->AccederParNumero(numeroCours);
    if (AccederCoursPereDuCoursCourant(b)) {
      const uint32_t pere = Cours()->NumeroArticleCourant();
      // A group has the relations of the whole parent rebuilt; another resource needs its own, and
      // a class, TD or option also those of the groups related to it.
      if (r.Genre == TypeGenreRessource::Groupe) {
        MAJRelationsCoursPourPereNumero(pere);
      } else {
        MAJRelationsPereDeRessource(pere, numeroRessource);
        if (r.Genre == TypeGenreRessource::Classe || r.Genre == TypeGenreRessource::TD ||
            r.Genre == TypeGenreRessource::Option) {
          // The groups are gathered first and updated once the walk over the resources is over.
          TCardinalDynArray groupes;
          TCurseurSauve curseurRessources(Ressources());
          if (Ressources()->AccederParNumero(numeroRessource))
            ParcourirRessourcesDeGenreEnRelationAvecLaRessourceCourante(
                TypeGenreRessource::Groupe, [&] { return groupes.push_back(Ressources()->NumeroArticleCourant()), false; },
                b);
          for (uint32_t g : groupes) MAJRelationsPereDeRessource(pere, g);
        }
      }
    }
  }
  uint32_t compacte = numeroCours;
  TRef<IResultat> resultat;
  CompacterFamilleCours(numeroCours, compacte, resultat);
  return atteint;
}
