/*
 * Creates groups and keeps their components, their courses and their computed headcounts
 * consistent. Adding or removing a component first checks that the change is allowed, then changes
 * the relation between the resources, then goes through the group's courses, all within one
 * transaction. Courses are changed through the course service of the same proxy list, so that
 * service must be registered before a group with courses is modified.
 */
#include "services/ImplServiceZV_Groupe.h"

#include <algorithm>

#include "model/services/ServiceZV_Cours.h"
#include "rules/SupGroup.h"
#include "rules/SupParcours.h"
#include "rules/SupParenteCours.h"
#include "rules/SupRessource.h"

void TServiceGroupe::DefinirProxies() {
  // The declarations of the inherited resource operations come first and the group's own are
  // appended, so a single proxy declaration covers both.
  std::vector<TDeclarationParametreService> d = DeclarerProxiesRessource();
  TXiRessource* r = Ressources();
  d.push_back(Numeros(u"Creer", u"ANumeroCree", r));
  for (const char16_t* m : {u"AjouterComposante", u"SoustraireComposante"}) {
    d.push_back(Numeros(m, u"ANumeroRessource", r));
    d.push_back(Numeros(m, u"ANumeroGroupe", r));
  }
  DeclarerProxyService<IServiceGroupe>(d);
}

TRef<IResultat> TServiceGroupe::Creer(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif,
                                      uint32_t& ANumeroCree) {
  CreerRessource(TypeGenreRessource::Groupe, ACode, ANom, u"", 0, true, AEffectif, false, 0, ANumeroCree);
  return nullptr;
}

void TServiceGroupe::VerifierGenresComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) const {
  const TypeRessource r = Lire(ANumeroRessource);
  const TypeRessource g = Lire(ANumeroGroupe);
  // Another group is refused as a component too, as it is not a part in the sense of EstPartie.
  if (!EstPartie(r.Genre) || g.Genre != TypeGenreRessource::Groupe)
    DeclencherResultat<TResultatBaseContexteIncorrect>();
}

TCardinalDynArray TServiceGroupe::CoursNonPeresDuGroupe(uint32_t ANumeroGroupe) const {
  TypeSelectionCoursDeRessource selection;
  selection.Domaine = DomaineComplet;
  TCardinalDynArray tous;
  ListeCoursDeRessource(ANumeroGroupe, selection, tous, false, BaseXiZV());
  TCardinalDynArray cours;
  // The list may name a course more than once. With 7, 9, 7 where 9 is a parent, the result is
  // just 7, at the place of its first appearance.
  for (uint32_t c : tous)
    if (!BaseXiZV()->XiCours()->EstPere(c) && std::find(cours.begin(), cours.end(), c) == cours.end())
      cours.push_back(c);
  return cours;
}

TRef<IResultat> TServiceGroupe::AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) {
  return DansTransaction([&]() -> TRef<IResultat> {
    VerifierGenresComposante(ANumeroRessource, ANumeroGroupe);
    // This must come before the relation is created, because a component already in the group
    // counts as incompatible.
    if (CompatibiliteRessourceGroupe(ANumeroRessource, ANumeroGroupe, BaseXiZV()) != KGroupeCompatible)
      DeclencherResultat<TResultatBaseCreationImpossible>();
    uint32_t relation = 0;
    // The relation is made before the courses are visited, so the check on a protected course
    // already sees the group with its new component and can refuse the whole addition.
    TRef<IResultat> resultat = CreerRelationRessources(ANumeroGroupe, ANumeroRessource, relation, false);
    for (uint32_t c : CoursNonPeresDuGroupe(ANumeroGroupe)) {
      if (!CoursProtegePourUtilisateurConnecte(c, BaseXiZV()))
        AccederServiceCours(ListeProxies())->AjouterRessourceNumero(c, ANumeroRessource, DomaineComplet, true);
      else if (ControlerDomainesRessourcesDuCours(c, true, BaseXiZV()) != 0)
        DeclencherResultat<TResultatBaseCreationImpossible>();
    }
    return resultat;
  });
}

TRef<IResultat> TServiceGroupe::SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // Being asked before the genres, this refusal wins when both apply: a group that must keep its
    // only part answers deletion impossible even for a teacher.
    if (!GroupeSansCoursAPartieUnique(ANumeroGroupe, BaseXiZV()))
      DeclencherResultat<TResultatBaseSuppressionImpossible>();
    // Either wrong genre is refused here, as for an addition: a teacher or
    // a room is no component of any group.
    VerifierGenresComposante(ANumeroRessource, ANumeroGroupe);
    TRef<IResultat> resultat = SupprimerRelationsEntreLesRessources(ANumeroGroupe, ANumeroRessource);
    for (uint32_t c : CoursNonPeresDuGroupe(ANumeroGroupe)) {
      if (CoursProtegePourUtilisateurConnecte(c, BaseXiZV()))
        ControlerDomainesRessourcesDuCours(c, true, BaseXiZV());
      else
        AccederServiceCours(ListeProxies())
            ->SoustraireRessourceNumero(c, ANumeroRessource, DomaineComplet, DomaineComplet, 0, false);
    }
    return resultat;
  });
}

TRef<IResultat> TServiceGroupe::MettreAJourEffectifCalculeTousLesGroupes(TypeOptionOperationTableau AOption) {
  TCardinalDynArray groupes;
  ListeRessourcesDuGenre(TypeGenreRessource::Groupe, groupes, BaseXiZV());
  // The lambda returns null for each group recomputed; a failure reaches OperationTableau as an
  // exception, and AOption decides whether the remaining groups are still handled.
  return OperationTableau<TResultatBaseModificationTableauPartielle>(Ressources(), groupes, AOption,
                                                                     [this](uint32_t n) -> TRef<IResultat> {
                                                                       RecalculerEffectifGroupe(n);
                                                                       return nullptr;
                                                                     });
}
