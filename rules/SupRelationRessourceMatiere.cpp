/*
 * Finds which personal subject stands in for a subject for a given resource, reading the working
 * copy's tables. Lookups by resource and subject go through NumeroRelationRessourceMatiere, and
 * those that start from the personal subject go through RelationDeMatierePerso.
 * NumeroMatiereOuMatierePerso adds the course and the student's memberships on top, then resolves
 * each class or part through NumeroMatierePersoDeRessourceEtMatiere. The walk routine depends on
 * the resource and subject cursors, which its caller must have placed before each call.
 */
#include "rules/SupRelationRessourceMatiere.h"

#include <algorithm>

#include "model/base/BaseXiZV.h"
#include "rules/SupRelationRessourceEleve.h"
#include "rules/requetes/ParcoursIndex.h"

namespace {
bool EstUnePromotion(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD ||
         AGenre == TypeGenreRessource::Option;
}

// The first relation of that personal subject, genre and resource; 0 when
// none.
uint32_t RelationDeMatierePerso(uint32_t ANumeroMatierePerso, TypeGenreRessource AGenre, uint32_t ANumeroRessource) {
  TypeRelationRessourceMatiere m{};
  m.NumeroMatierePerso = ANumeroMatierePerso;
  m.GenreRessource = AGenre;
  m.NumeroRessource = ANumeroRessource;
  return BaseXiZV()->XiRelationRessourceMatiere()->FIndexParMatierePersoGenreEtRessource->TrouverNumero(m, 3);
}
}  // namespace

uint32_t NumeroRelationRessourceMatiere(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                        TypeRelationRessourceMatiere& ARelation) {
  TXiRelationRessourceMatiere* t = BaseXiZV()->XiRelationRessourceMatiere();
  const uint32_t n = t->NumeroArticleDeGenreRessourceEtMatiere(AGenre, ANumeroRessource, ANumeroMatiere);
  // ARelation is written on a hit only. On 0 it keeps what the caller put in it, so the return
  // value must be tested before the record is read.
  if (n != 0) ARelation = t->GetArticleEx(n)->FContenu;
  return n;
}

bool AccederRelationRessourceMatierePerso(uint32_t ANumeroMatierePerso, TypeGenreRessource AGenre,
                                          uint32_t ANumeroRessource) {
  const uint32_t n = RelationDeMatierePerso(ANumeroMatierePerso, AGenre, ANumeroRessource);
  return n != 0 && BaseXiZV()->XiRelationRessourceMatiere()->AccederParNumero(n);
}

bool ExisteMatierePersoPourRessource(uint32_t ANumeroMatierePerso, uint32_t ANumeroRessource) {
  return RelationDeMatierePerso(ANumeroMatierePerso, BaseXiZV()->XiRessource()->GenreRessourceNumero(ANumeroRessource),
                                ANumeroRessource) != 0;
}

TRoutineParcours AjouterMatierePersonnaliseeCourante(TypeTableauIndices& AListe) {
  // The routine holds AListe by reference, so the list must outlive the routine.
  return [&AListe] {
    TBaseXiZV* b = BaseXiZV();
    const uint32_t ressource = b->XiRessource()->NumeroArticleCourant();
    const uint32_t matiere = b->XiMatiere()->NumeroArticleCourant();
    if (ressource == 0 || matiere == 0) return false;
    TypeRelationRessourceMatiere r{};
    // The subject is listed when its relation names a non-zero personal subject other than itself.
    // Subject 12 related to 30 adds 12, not 30; related to 0 or to 12 it adds nothing.
    if (NumeroRelationRessourceMatiere(b->XiRessource()->ArticleCourant.Genre, ressource, matiere, r) != 0 &&
        r.NumeroMatierePerso != 0 && r.NumeroMatierePerso != matiere)
      AjouterUnIndiceTableauIndices(matiere, AListe);
    return false;
  };
}

uint32_t TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(uint32_t ANumeroRessource,
                                                                           uint32_t ANumeroMatiere,
                                                                           bool AAvecMatiereSiVide) {
  TypeRelationRessourceMatiere r{};
  const TypeGenreRessource genre = BaseXiZV()->XiRessource()->GenreRessourceNumero(ANumeroRessource);
  // A relation that exists decides alone: if its personal subject is 0, the answer is 0 even with
  // AAvecMatiereSiVide.
  if (NumeroRelationRessourceMatiere(genre, ANumeroRessource, ANumeroMatiere, r) != 0) return r.NumeroMatierePerso;
  return AAvecMatiereSiVide ? ANumeroMatiere : 0;
}

uint32_t TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(bool AEstEleve, uint32_t ANumeroRessource,
                                                                uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TBaseXiZV* b = BaseXiZV();
  const auto* cours = b->XiCours()->GetArticle(ANumeroCours);
  if (!cours) return 0;
  const uint32_t matiere = cours->FContenu.NumeroMatiere;
  if (!AEstEleve) {
    return EstUnePromotion(b->XiRessource()->GenreRessourceNumero(ANumeroRessource))
               ? NumeroMatierePersoDeRessourceEtMatiere(ANumeroRessource, matiere, true)
               : matiere;
  }
  bool trouve = false;
  uint32_t candidat = 0;
  // The course's relations in article order.
  TCardinalDynArray relations = b->XiRelationCours()->NumerosArticlesDeCoursNumero(ANumeroCours);
  std::sort(relations.begin(), relations.end());
  for (uint32_t n : relations) {
    const TypeRelationCours& r = b->XiRelationCours()->GetArticleEx(n)->FContenu;
    // Weeks are compared by intersection, so one common element with ADomaine is enough to keep
    // the relation.
    if ((r.DomaineRelation * ADomaine).EstVide() || !EstUnePromotion(r.Genre)) continue;
    const bool membre = r.Genre == TypeGenreRessource::Classe
                            ? EleveAppartientALaClasse(ANumeroRessource, r.NumeroRessource)
                            : EleveAppartientALaPartie(ANumeroRessource, r.NumeroRessource);
    if (!membre) continue;
    const uint32_t perso = NumeroMatierePersoDeRessourceEtMatiere(r.NumeroRessource, matiere, true);
    // The first membership sets the candidate and the later ones must agree with it: 30, 30 gives
    // 30, while 30, 31 goes to the student's first resource.
    if (!trouve) {
      trouve = true;
      candidat = perso;
    } else if (perso != candidat) {
      // This resource comes from the student alone, so it need not be one of the course's.
      return NumeroMatierePersoDeRessourceEtMatiere(PremiereRessourceDeLEleve(ANumeroRessource), matiere, true);
    }
  }
  // A student who belongs to none of the classes and parts kept gets 0, not the course's subject.
  return trouve ? candidat : 0;
}
