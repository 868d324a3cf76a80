// The business rules of curricula: how a curriculum relates to its
// modules.
//
// A curriculum gathers modules through curriculum-module relations, each
// pair linked at most once.
//
// Every function acts on the base given, the working copy without.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

class TBaseXiZV;

// Whether the curriculum and the module are related; ANumeroRelation gets
// their relation, 0 when none.
bool RelationCursusModuleDeCursusEtModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroRelation,
                                          TBaseXiZV* ABase = nullptr);
