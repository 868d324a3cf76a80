// For the tests of the base-parameter services: one block of the working
// copy put at its defaults (as a base starts), then a recorder put as its
// persistence for the recorder's lifetime (the block gets its own
// persistence back when it ends). It notes every change the block sends
// (`Methodes`, with their parameters) and every opening of the block's
// change; the block is handled by the server, not locally.
//
// Thread contract: tests only, main thread.
#pragma once

#include "data/testing/PersistanceEspion.h"

namespace EssaiServicesZV {

class TEnregistreurBloc {
 public:
  explicit TEnregistreurBloc(TParametresBase* ABloc) : FBloc(ABloc), FOriginale(ABloc->PersistanceParametresBase()) {
    FBloc->Initialiser();
    FBloc->SetPersistanceParametresBase(TRef<IPersistanceParametresBase>(Espion));
  }
  ~TEnregistreurBloc() { FBloc->SetPersistanceParametresBase(FOriginale); }
  TEnregistreurBloc(const TEnregistreurBloc&) = delete;
  TEnregistreurBloc& operator=(const TEnregistreurBloc&) = delete;

  const std::vector<int32_t>& Methodes() const { return Espion->FMethodes; }
  // Forgets what was noted so far (the test's own setting up).
  void Oublier() {
    Espion->FMethodes.clear();
    Espion->FParametres.clear();
    Espion->FNbVerifications = 0;
  }
  TestXi::TPersistanceEspion* Espion = Creer<TestXi::TPersistanceEspion>();

 private:
  TParametresBase* FBloc;
  TRef<IPersistanceParametresBase> FOriginale;
};

}  // namespace EssaiServicesZV
