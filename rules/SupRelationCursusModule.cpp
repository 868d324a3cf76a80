/*
 * Finds the link between a curriculum and a module, and walks the links of whichever curriculum or
 * module is current. Both walks go through one template, which takes the current number from the
 * given table, asks the caller's function for the link numbers and hands them to VisiterNumeros
 * with the routine.
 */
#include "rules/SupRelationCursusModule.h"

#include "rules/BaseRegles.h"

bool NumeroRelationCursusModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumero, TBaseXiZV* ABase) {
  ANumero = BaseDesRegles(ABase).XiRelationCursusModule()->NumeroArticleDeCursusEtModule(ANumeroCursus, ANumeroModule);
  return ANumero != 0;
}

namespace {

// The links AListe gives for the current article of ACote, visited with the
// cursors of ACote and of the links restored.
template <class TCote, class F>
bool ParcourirRelationsDuCourant(TBaseXiZV& B, TCote& ACote, F&& AListe, const TRoutineParcours& ARoutine) {
  // Both cursors are saved before the current number is read, so an early refusal also leaves them
  // as found.
  TCurseurSauve cote(&ACote);
  TCurseurSauve relations(B.XiRelationCursusModule());
  const uint32_t courant = ACote.NumeroArticleCourant();
  // A current number of 0 means no article: the && stops there, so AListe is not run and the
  // answer is false.
  return courant != 0 && VisiterNumeros(*B.XiRelationCursusModule(), AListe(courant), ARoutine);
}

}  // namespace

bool ParcourirRelationsDuCursusCourant(const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return ParcourirRelationsDuCourant(
      b, *b.XiCursus(), [&](uint32_t n) { return b.XiRelationCursusModule()->NumerosArticlesDeCursusNumero(n); },
      ARoutine);
}

bool ParcourirRelationsDuModuleCourant(const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return ParcourirRelationsDuCourant(
      b, *b.XiModule(), [&](uint32_t n) { return b.XiRelationCursusModule()->NumerosArticlesDeModuleNumero(n); },
      ARoutine);
}
