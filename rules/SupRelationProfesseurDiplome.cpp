/*
 * Reads the teacher-diploma relations from either side, or the relation of one pair, in the base
 * given or the default one. The table supplies the numbers and the two lists are sorted here
 * before they are returned.
 */
#include "rules/SupRelationProfesseurDiplome.h"

#include <algorithm>

#include "rules/BaseRegles.h"

TCardinalDynArray TRelationProfesseurDiplome::ListeDiplome(uint32_t ANumeroProfesseur, TBaseXiZV* ABase) {
  TCardinalDynArray diplomes =
      BaseDesRegles(ABase).XiRelationProfesseurDiplome()->NumerosDiplomesDeProfesseurNumero(ANumeroProfesseur);
  // The sort gives callers the promised ascending order whatever order the table answers in; it
  // merges no duplicates.
  std::sort(diplomes.begin(), diplomes.end());
  return diplomes;
}

TCardinalDynArray TRelationProfesseurDiplome::ListeProfesseur(uint32_t ANumeroDiplome, TBaseXiZV* ABase) {
  TCardinalDynArray professeurs =
      BaseDesRegles(ABase).XiRelationProfesseurDiplome()->NumerosProfesseursDeDiplomeNumero(ANumeroDiplome);
  std::sort(professeurs.begin(), professeurs.end());
  return professeurs;
}

uint32_t TRelationProfesseurDiplome::GetNumeroRelationProfesseurDiplome(uint32_t ANumeroProfesseur,
                                                                       uint32_t ANumeroDiplome, TBaseXiZV* ABase) {
  return BaseDesRegles(ABase).XiRelationProfesseurDiplome()->NumeroArticleDeProfesseurDiplome(ANumeroProfesseur,
                                                                                             ANumeroDiplome);
}
