// For the tests of the course operations: a hook that notes, at each change
// announced to its table, the user operation that the course table holds
// then (TO_OperationNulle outside any operation).
//
//   std::vector<TypeOperationUtilisateur> vues;
//   table->AjouterHook(Creer<TOperationsVues>(base->XiCours(), vues));
//
// Thread contract: tests only, main thread.
#pragma once

#include <vector>

#include "data/xi/TXi.h"
#include "model/tables/TableZV_Cours.h"

namespace EssaiServicesZV {

struct TOperationsVues : THookXi {
  TOperationsVues(TXiCours* ACours, std::vector<TypeOperationUtilisateur>& AVues) : Cours(ACours), Vues(AVues) {}
  bool AvantCreation(uint32_t, const void*) override { return Noter(); }
  bool AvantModification(uint32_t, const void*, const void*) override { return Noter(); }
  bool AvantSuppression(uint32_t, const void*) override { return Noter(); }
  bool Noter() {
    Vues.push_back(Cours->OperationUtilisateur());
    return true;
  }
  TXiCours* Cours;
  std::vector<TypeOperationUtilisateur>& Vues;
};

}  // namespace EssaiServicesZV
