/*
 * Answers the web service's questions about which courses a resource has, which resources a course
 * has, and on which weeks the two are related, and changes those weeks. Reads go to the base given
 * by BaseTempsSvcW, whose tables have a current record, so the functions that move it hold a
 * TCurseurSauve meanwhile. The change goes through SurLaBaseSvcW, after the relation has been
 * looked up by course, resource and rank.
 */
#include "webservice/services/RessourcesCoursSvcW.h"

#include <algorithm>

#include "model/base/BaseXiZV.h"
#include "rules/BaseRegles.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/SupParcours.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWImplementations.h"
#include "webservice/services/TempsSvcW.h"

namespace {

// The courses the selection keeps for the resource, once per relation.
std::vector<uint32_t> CoursSelectionnes(uint32_t ARessource, const TypeSelectionCoursDeRessource& ASelection) {
  TBaseXiZV& b = BaseTempsSvcW();
  std::vector<uint32_t> cours;
  ListeCoursDeRessource(ARessource, ASelection, cours, false, &b);
  return cours;
}

}  // namespace

TZvSvcWTableauClesCours CoursDeLaRessourceSvcW(uint32_t ARessource) {
  TypeSelectionCoursDeRessource selection;
  selection.IgnorerDomaine = true;
  std::vector<uint32_t> cours = CoursSelectionnes(ARessource, selection);
  // unique removes only neighbouring duplicates, so the sort must come first: {7, 3, 7} becomes
  // {3, 7, 7}, then {3, 7}.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return TZvSvcWTableauClesCours(cours.begin(), cours.end());
}

TZvSvcWTableauClesCours CoursDeLaRessourceEntre2DatesSvcW(uint32_t ARessource, const TXSDate& ADate1,
                                                          const TXSDate& ADate2) {
  TypeSelectionCoursDeRessource selection;
  selection.Domaine = DomaineEntre2DatesSvcW(ADate1, ADate2);
  // Dates that cover no week give an empty table at once, without querying the courses.
  if (selection.Domaine.EstVide()) return {};
  return CoursEntre2DatesSvcW(CoursSelectionnes(ARessource, selection), ADate1, ADate2);
}

std::vector<uint32_t> RessourcesDuCoursSvcW(uint32_t ACours, std::initializer_list<TypeGenreRessource> AGenres) {
  TBaseXiZV& b = BaseTempsSvcW();
  TXiCours* cours = b.XiCours();
  TXiRessource* ressources = b.XiRessource();
  std::vector<uint32_t> numeros;
  {
    TCurseurSauve curseur(cours);
    // An unknown course leaves the list empty. The walk below works on the current course, so this
    // access has to come before it.
    if (cours->AccederParNumero(ACours))
      for (TypeGenreRessource genre : AGenres)
        ParcourirRessourcesDeGenreDuCoursCourant(
            genre,
            [&] {
              numeros.push_back(ressources->NumeroArticleCourant());
              return false;
            },
            TypeDomaine{}, true, &b);
  }
  // A resource with several relations to the course is kept once. The result is in order of
  // number, not grouped by the order of AGenres.
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  return numeros;
}

TZvSvcWTableauSemaines DomaineRessourceDansLeCoursSvcW(uint32_t ARessource, uint32_t ACours, uint32_t ARang) {
  TBaseXiZV& b = BaseTempsSvcW();
  TXiRelationCours* relations = b.XiRelationCours();
  TCurseurSauve curseur(relations);
  // ARang chooses among several relations of the same pair; if there is none at that rank, the
  // table is empty.
  if (!AccederRelationCoursDeCoursEtRessource(ACours, ARessource, ARang, &b)) return {};
  return DomaineEnTableauSemaines(relations->ArticleCourant.DomaineRelation);
}

void ModifierDomaineRessourceDansLeCoursSvcW(uint32_t ARessource, uint32_t ACours,
                                             const TZvSvcWTableauSemaines& ADomaine, const char16_t* ACleEchec_DD,
                                             uint32_t ARang, void (*ARangAbsent)(uint32_t, uint32_t, uint32_t,
                                                                                 uint32_t)) {
  const TypeDomaine domaine = TableauSemainesEnDomaine(ADomaine);
  TBaseXiZV& b = BaseTempsSvcW();
  // Zero means that no relation was found. The number is copied out of the block so that the
  // cursor guard ends before the change starts.
  uint32_t relation = 0;
  {
    TXiRelationCours* relations = b.XiRelationCours();
    TCurseurSauve curseur(relations);
    if (AccederRelationCoursDeCoursEtRessource(ACours, ARessource, ARang, &b))
      relation = relations->NumeroArticleCourant();
  }
  if (!relation) {
    const uint32_t n = NombreRelationsCoursDeCoursEtRessource(ARessource, ACours, &b);
    // With n relations, rank n + 1 asks for a new one. For n = 2, rank 3 creates, while rank 5
    // calls ARangAbsent, if given, and then changes nothing. An empty domain creates nothing
    // either.
    if (ARang != n + 1 && ARangAbsent) ARangAbsent(ARessource, ARang, ACours, n);
    if (ARang != n + 1 || domaine.EstVide()) return;
  }
  const bool reussi = SurLaBaseSvcW([&](TBaseXiZV* base) {
    return relation ? ModifierDomaineRelationCours(relation, domaine, base)
                    : CreerRelationCours(ACours, ARessource, domaine, base);
  });
  // The message takes the resource before the course, whereas CreerRelationCours takes the course
  // first; both are uint32_t, so the compiler would not notice a swap.
  if (!reussi) LeverErreurServeurSvcW(ACleEchec_DD, {ARessource, ACours});
}
