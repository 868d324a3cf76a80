/*
 * Answers which curricula a course carries, and whether a curriculum is carried by all or by some
 * of a list of courses. Both array questions go through one per-course test, which rebuilds that
 * course's curriculum list on each call, so nothing is cached between calls.
 */
#include "model/tables/TableZV_RelationsCursus.h"

#include <algorithm>

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeRelationCoursCursus);
ZV_TYPEINFO(TypeRelationCursusModule);

std::vector<uint32_t> TXiRelationCoursCursus::NumerosCursusDuCours(uint32_t ANumero) {
  std::vector<uint32_t> r;
  TypeRelationCoursCursus lien;
  // Only links that TryGet can read contribute, and lien is overwritten on each successful read.
  for (uint32_t n : NumerosArticlesDeCoursNumero(ANumero))
    if (TryGet(n, lien)) r.push_back(lien.NumeroCursus);
  return r;
}

bool TXiRelationCoursCursus::LeCoursALeCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus) {
  const std::vector<uint32_t> cursus = NumerosCursusDuCours(ANumeroCours);
  return std::find(cursus.begin(), cursus.end(), ANumeroCursus) != cursus.end();
}

bool TXiRelationCoursCursus::LeCursusEstDansTousLesCours(uint32_t ANumeroCursus,
                                                          const std::vector<uint32_t>& ATableauCours) {
  // A course without links fails the test, so one such course is enough to make the answer false.
  return std::all_of(ATableauCours.begin(), ATableauCours.end(),
                     [&](uint32_t c) { return LeCoursALeCursus(c, ANumeroCursus); });
}

bool TXiRelationCoursCursus::LeCursusEstDansAuMoinsUnCours(uint32_t ANumeroCursus,
                                                            const std::vector<uint32_t>& ATableauCours) {
  return std::any_of(ATableauCours.begin(), ATableauCours.end(),
                     [&](uint32_t c) { return LeCoursALeCursus(c, ANumeroCursus); });
}
