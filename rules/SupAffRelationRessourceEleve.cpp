/*
 * Decides which links a student's new class or TD group calls for and whether each can exist.
 * CalculerLiensAffectationEleve gathers the student's classes and TD groups, keeps those needing a
 * link, and for each asks LienImpossibleAvecRessourceCourante, which looks for a shared group and
 * then for a shared course. The resource table's cursor carries one of the two resources between
 * them, so it must be positioned just before that call.
 */
#include "rules/SupAffRelationRessourceEleve.h"

#include <algorithm>
#include <set>
#include <vector>

#include "rules/BaseRegles.h"
#include "rules/SupParcours.h"
#include "rules/SupRelationRessourceEleve.h"
#include "rules/SupRelationRessources.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {
using G = TypeGenreRessource;

// The courses of a resource, ascending (the index orders a resource's
// relations by course).
std::vector<uint32_t> CoursDeRessource(TBaseXiZV& B, uint32_t ARessource) {
  std::vector<uint32_t> cours;
  ParcourirCle(B.XiRelationCours()->FIndexParRessourceEtCours, &TypeRelationCours::NumeroRessource, ARessource,
               [&](uint32_t, const TypeRelationCours& r) {
                 // Relations arrive in course order, so comparing with the last entry is enough to
                 // drop duplicates.
                 if (cours.empty() || cours.back() != r.NumeroCours) cours.push_back(r.NumeroCours);
               });
  return cours;
}

bool CoursCommun(TBaseXiZV& B, uint32_t ARessourceA, uint32_t ARessourceB) {
  const std::vector<uint32_t> a = CoursDeRessource(B, ARessourceA);
  if (a.empty()) return false;
  bool commun = false;
  ParcourirCle(B.XiRelationCours()->FIndexParRessourceEtCours, &TypeRelationCours::NumeroRessource, ARessourceB,
               [&](uint32_t, const TypeRelationCours& r) {
                 commun = std::binary_search(a.begin(), a.end(), r.NumeroCours);
                 // False ends this walk, the reverse of the routines below; going on would let the
                 // next relation overwrite a match.
                 return !commun;
               });
  return commun;
}

// The groups in relation with the current resource.
std::set<uint32_t> GroupesDeLaRessourceCourante(TBaseXiZV& B) {
  TXiRessource* ressources = B.XiRessource();
  std::set<uint32_t> groupes;
  // The walk moves the resource table; the caller still needs it on the same resource afterwards.
  TCurseurSauve curseur(ressources);
  ParcourirRessourcesDeGenreEnRelationAvecLaRessourceCourante(
      G::Groupe,
      [&] {
        groupes.insert(ressources->NumeroArticleCourant());
        return false;
      },
      &B);
  return groupes;
}
}  // namespace

bool RessourcesSansCoursCommun(uint32_t ARessourceA, uint32_t ARessourceB, bool AAvecMeres, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (CoursCommun(b, ARessourceA, ARessourceB)) return false;
  if (!AAvecMeres) return true;
  auto* requetes = static_cast<TRequetesRessources*>(b.RequetesRessources());
  const uint32_t mereA = requetes->NumeroMere(ARessourceA), mereB = requetes->NumeroMere(ARessourceB);
  // Equal mothers, two zeros included, leave nothing more to test.
  if (mereA == mereB) return true;
  // A resource that is its own mother was covered by the direct test above. The two mothers are
  // not compared with each other.
  if (mereA && mereA != ARessourceA && CoursCommun(b, mereA, ARessourceB)) return false;
  return !(mereB && mereB != ARessourceB && CoursCommun(b, ARessourceA, mereB));
}

bool LienImpossibleAvecRessourceCourante(uint32_t ANumeroRessource, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRessource* ressources = b.XiRessource();
  const uint32_t courante = ressources->NumeroArticleCourant();
  if (courante == ANumeroRessource) return false;
  // The groups must be collected while the table still stands on the first resource, since the
  // next step moves it.
  const std::set<uint32_t> groupes = GroupesDeLaRessourceCourante(b);
  if (ressources->AccederParNumero(ANumeroRessource) &&
      ParcourirRessourcesDeGenreEnRelationAvecLaRessourceCourante(
          G::Groupe, [&] { return groupes.count(ressources->NumeroArticleCourant()) != 0; }, &b))
    return true;
  return !RessourcesSansCoursCommun(courante, ANumeroRessource, false, &b);
}

bool CalculerLiensAffectationEleve(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TCardinalDynArray& ALiens,
                                   TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRessource* ressources = b.XiRessource();
  const G genre = ressources->GenreRessourceNumero(ANumeroRessource);
  if (genre != G::Classe && genre != G::TD) return true;
  // Both savers are set before the first move, so each return below puts the cursors back, the
  // early false included.
  TCurseurSauve curseurEleves(b.XiEleve());
  TCurseurSauve curseurRessources(ressources);
  b.XiEleve()->AccederParNumero(ANumeroEleve);
  // The set gives the ascending order and holds once a number that both walks reach.
  std::set<uint32_t> classesEtTDs;
  auto ajouter = [&](uint32_t ANumero) {
    classesEtTDs.insert(ANumero);
    return false;
  };
  ParcourirClassesDeLEleve(ANumeroEleve, ajouter, &b);
  ParcourirTDsDeLEleve(ANumeroEleve, ajouter, &b);

  auto* requetes = static_cast<TRequetesRessources*>(b.RequetesRessources());
  const uint32_t mere = requetes->NumeroMere(ANumeroRessource);
  const bool autresClasses = b.ParametresConfiguration()->LienSelonAutresClasses();
  for (uint32_t x : classesEtTDs) {
    if (x == ANumeroRessource) continue;
    bool lien = autresClasses;
    if (requetes->NumeroMere(x) == mere) {
      // AccederRessourceMere moves the table onto the mother, so it must come before
      // LiensSelonEleves is read. With T1 and T2 under class C, T2 may need a link with T1 but not
      // with C itself.
      lien = genre != G::Classe && ressources->GenreRessourceNumero(x) != G::Classe &&
             AccederRessourceMere(ANumeroRessource, &b) && ressources->ArticleCourant.LiensSelonEleves;
    }
    if (!lien) continue;
    ALiens.push_back(x);
    // The table may stand on the mother or on the resource of the previous turn, and the test
    // below takes X from the cursor.
    ressources->AccederParNumero(x);
    if (LienImpossibleAvecRessourceCourante(ANumeroRessource, &b)) return false;
  }
  return true;
}
