/*
 * Reads the contents of a programme straight from the content table, but changes their positions
 * through the programme-content service. Closing the gap left by a removed content therefore makes
 * one service call for each content that follows it. Functions that call one another pass on the
 * base they have already resolved, so that all the steps act on the same one.
 */
#include "rules/SupProgrammeContenu.h"

#include <algorithm>

#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_ProgrammeContenu.h"
#include "rules/BaseRegles.h"
#include "rules/ClientServicesZV.h"

bool ModifierNoOrdreProgrammeContenu(uint32_t ANumero, int32_t ANoOrdre, bool AAvecInversion, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceProgrammeContenu>(BaseDesRegles(ABase), [&](IServiceProgrammeContenu& s) {
    return s.ModifierNoOrdre(ANumero, ANoOrdre, AAvecInversion);
  });
}

bool ModifierNoOrdreProgrammeContenuCourant(int32_t ANoOrdre, bool AAvecInversion, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return ModifierNoOrdreProgrammeContenu(b.XiProgrammeContenu()->NumeroArticleCourant(), ANoOrdre, AAvecInversion, &b);
}

bool ParcourirContenusDuProgramme(uint32_t ANumeroProgramme, int32_t ANoOrdreMax, const TRoutineParcours& ARoutine,
                                  TBaseXiZV* ABase) {
  TXiProgrammeContenu* table = BaseDesRegles(ABase).XiProgrammeContenu();
  TCardinalDynArray contenus;
  TypeProgrammeContenu masque{};
  masque.NoProgramme = ANumeroProgramme;
  // Only the programme is filled in the mask and only the first index field is compared, so the
  // index yields all the programme's contents in name order.
  for (uint32_t n : table->FIndexParNoProgrammeEtNom->TrouverNumeros(masque, 1))
    if (ANoOrdreMax == 0 || table->GetArticle(n)->FContenu.NoOrdre < ANoOrdreMax) contenus.push_back(n);
  TCurseurSauve curseur(table);
  // Walks the gathered list rather than the index, so a routine that changes contents does not
  // disturb the walk.
  for (uint32_t n : contenus)
    if (table->AccederParNumero(n) && ARoutine()) return true;
  return false;
}

uint32_t NumeroContenuDOrdre(uint32_t ANumeroProgramme, int32_t ANoOrdre, TBaseXiZV* ABase) {
  TypeProgrammeContenu masque{};
  masque.NoProgramme = ANumeroProgramme;
  masque.NoOrdre = ANoOrdre;
  return BaseDesRegles(ABase).XiProgrammeContenu()->FIndexParNoProgrammeEtNoOrdre->TrouverNumero(masque, 2);
}

int32_t ProchainNoOrdre(uint32_t ANumeroProgramme, TBaseXiZV* ABase) {
  TXiProgrammeContenu* table = BaseDesRegles(ABase).XiProgrammeContenu();
  // Starting at 0 gives 1 for an empty programme. Gaps are not filled: positions 1, 2 and 5 give
  // 6.
  int32_t plusGrand = 0;
  for (uint32_t n : table->NumerosArticlesDeProgrammeNumero(ANumeroProgramme))
    plusGrand = std::max(plusGrand, table->GetArticle(n)->FContenu.NoOrdre);
  return plusGrand + 1;
}

void DecalerOrdresApresSuppression(uint32_t ANumeroProgramme, int32_t ANoOrdreSupprime, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiProgrammeContenu* table = b.XiProgrammeContenu();
  // Gathered first: each change moves the content within the index.
  std::vector<std::pair<uint32_t, int32_t>> apres;
  for (uint32_t n : table->NumerosArticlesDeProgrammeNumero(ANumeroProgramme)) {
    const int32_t ordre = table->GetArticle(n)->FContenu.NoOrdre;
    // Strictly greater, so a content still at the removed position is not moved. After removing 2
    // from 1, 2, 3, 4, the contents at 3 and 4 go to 2 and 3.
    if (ordre > ANoOrdreSupprime) apres.emplace_back(n, ordre);
  }
  // Uses the position read before the first change, so each content drops by exactly one whatever
  // the earlier calls did.
  for (const auto& [n, ordre] : apres) ModifierNoOrdreProgrammeContenu(n, ordre - 1, false, &b);
}

uint32_t NoProgrammeDuContenu(uint32_t ANumero, TBaseXiZV* ABase) {
  return BaseDesRegles(ABase).XiProgrammeContenu()->GetArticleEx(ANumero)->FContenu.NoProgramme;
}

int32_t NoOrdreDuContenu(uint32_t ANumero, TBaseXiZV* ABase) {
  return BaseDesRegles(ABase).XiProgrammeContenu()->GetArticleEx(ANumero)->FContenu.NoOrdre;
}

int32_t NoOrdreDuContenuCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return NoOrdreDuContenu(b.XiProgrammeContenu()->NumeroArticleCourant(), &b);
}

TCardinalDynArray ListeDocumentsJointsDuContenu(uint32_t ANumeroContenu, TBaseXiZV* ABase) {
  return BaseDesRegles(ABase).XiRelationDocumentJoint()->NumerosDocumentsJointsDeProgrammeContenuNumero(ANumeroContenu);
}

uint32_t ProgrammesDeLaRessource(uint32_t ANumeroRessource, bool AProfesseur, TCardinalDynArray& AProgrammes,
                                 TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  AProgrammes.clear();
  const bool estProfesseur = b.XiRessource()->GenreRessourceNumero(ANumeroRessource) == TypeGenreRessource::Professeur;
  // The existence test keeps an unknown number from passing as a resource that is no teacher. The
  // list is already empty here, so it agrees with the 0 returned.
  if (!b.XiRessource()->Existe(ANumeroRessource) || estProfesseur != AProfesseur) return 0;
  // One entry per relation, in the order of the relation table's index.
  for (uint32_t r : b.XiRelationProgrammeRessource()->NumerosArticlesDeRessourceNumero(ANumeroRessource))
    AProgrammes.push_back(b.XiRelationProgrammeRessource()->GetArticle(r)->FContenu.NumeroProgramme);
  return static_cast<uint32_t>(AProgrammes.size());
}
