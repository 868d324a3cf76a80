/*
 * Looks the pair up in the relation table; number 0 means no relation, so result and
 * ANumeroRelation agree.
 */
#include "rules/SupCursus.h"

#include "rules/BaseRegles.h"

bool RelationCursusModuleDeCursusEtModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroRelation,
                                          TBaseXiZV* ABase) {
  ANumeroRelation = BaseDesRegles(ABase).XiRelationCursusModule()->NumeroArticleDeCursusEtModule(ANumeroCursus, ANumeroModule);
  return ANumeroRelation != 0;
}
