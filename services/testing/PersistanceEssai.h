// For the tests of the services: a table's persistence put between the
// table and the persistence it had, which hands every call on and lets the
// test see, or refuse, the modifications and the creations.
//
//   TPersistanceEspion::Installer(table, [&](uint32_t n) { if (n == 7) throw Exception(u"..."); });
//
// Thread contract: tests only, main thread.
#pragma once

#include <functional>
#include <utility>

#include "data/xi/TXiClientServeur.h"
#include "data/xi/IPersistanceXi.h"
#include "foundation/object/TObjetInterfacable.h"

namespace EssaiServicesZV {

class TPersistanceEspion : public TObjetInterfacable, public virtual IPersistanceXi {
  ZV_INTERFACES(TObjetInterfacable, IPersistanceXi)
 public:
  // AAvantModification runs before each modification is handed on,
  // AAvantSuppression (when given) before each deletion and AAvantCreation
  // (when given) before each creation; any may raise to refuse it.
  TPersistanceEspion(TRef<IPersistanceXi> AOriginale, std::function<void(uint32_t)> AAvantModification,
                     std::function<void(uint32_t)> AAvantSuppression = {}, std::function<void()> AAvantCreation = {})
      : TObjetInterfacable(true),
        FOriginale(std::move(AOriginale)),
        FAvantModification(std::move(AAvantModification)),
        FAvantSuppression(std::move(AAvantSuppression)),
        FAvantCreation(std::move(AAvantCreation)) {}
  uint32_t PersisterCreation(const void* ARecord) override {
    if (FAvantCreation) FAvantCreation();
    return FOriginale->PersisterCreation(ARecord);
  }
  void PersisterModification(uint32_t ANumero, const void* ARecord) override {
    FAvantModification(ANumero);
    FOriginale->PersisterModification(ANumero, ARecord);
  }
  void PersisterSuppression(uint32_t ANumero) override {
    if (FAvantSuppression) FAvantSuppression(ANumero);
    FOriginale->PersisterSuppression(ANumero);
  }
  void GererArticlesInitiaux(bool AChercherSeulement) override { FOriginale->GererArticlesInitiaux(AChercherSeulement); }
  Chaine GetNomDonnee() override { return FOriginale->GetNomDonnee(); }

 private:
  TRef<IPersistanceXi> FOriginale;
  std::function<void(uint32_t)> FAvantModification;
  std::function<void(uint32_t)> FAvantSuppression;
  std::function<void()> FAvantCreation;
};

// Puts a spy on the table's persistence for its lifetime; the table gets its
// own persistence back when it ends.
class TEspionPersistance {
 public:
  TEspionPersistance(TXiClientServeur_* ATable, std::function<void(uint32_t)> AAvantModification,
                     std::function<void(uint32_t)> AAvantSuppression = {}, std::function<void()> AAvantCreation = {})
      : FTable(ATable), FOriginale(ATable->GetPersistance()) {
    FTable->SetPersistance(TRef<IPersistanceXi>(Creer<TPersistanceEspion>(
        FOriginale, std::move(AAvantModification), std::move(AAvantSuppression), std::move(AAvantCreation))));
  }
  ~TEspionPersistance() { FTable->SetPersistance(FOriginale); }
  TEspionPersistance(const TEspionPersistance&) = delete;
  TEspionPersistance& operator=(const TEspionPersistance&) = delete;

 private:
  TXiClientServeur_* FTable;
  TRef<IPersistanceXi> FOriginale;
};

}  // namespace EssaiServicesZV
