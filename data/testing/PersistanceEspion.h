// A block persistence for tests: it records the transactions opened, the
// methods and parameters it is handed, and answers GestionLocale as told.
#pragma once

#include <vector>

#include "data/base/ParametresBase.h"
#include "foundation/object/Possede.h"

namespace TestXi {

class TPersistanceEspion : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  ZV_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
 public:
  TPersistanceEspion() : TObjetInterfacable(true) {}
  void CheckInitTransaction() override { ++FNbVerifications; }
  void NetModifier(int32_t AIdentifiantMethode, const TTableauParametres& AParametres, bool) override {
    FMethodes.push_back(AIdentifiantMethode);
    FParametres.reserve(FParametres.size() + AParametres.size());
    for (TCustomParametre* p : AParametres) FParametres.emplace_back(p);
  }
  bool GestionLocale() override { return FLocale; }
  uint32_t GetRangBase() override { return 0; }
  Chaine GetNomFichier() override { return FNomFichier; }
  bool NetBaseEstChargee() override { return true; }
  bool FLocale = false;
  int FNbVerifications = 0;
  std::vector<int32_t> FMethodes;
  // The parameters handed over, held as the persistence takes them over.
  std::vector<TPossede<TCustomParametre>> FParametres;
  Chaine FNomFichier;
};

// A block of class B with a recorder as its persistence (reporting the base
// file ANomFichier), initialised after the recorder is in place.
template <class B>
struct TBlocEspionne {
  explicit TBlocEspionne(const Chaine& ANomFichier = {}) {
    FEspion->FNomFichier = ANomFichier;
    FBloc->SetPersistanceParametresBase(TRef<IPersistanceParametresBase>(FEspion));
    FBloc->Initialiser();
  }
  ~TBlocEspionne() {
    FBloc->SetPersistanceParametresBase(nullptr);
  }
  TBlocEspionne(const TBlocEspionne&) = delete;
  TBlocEspionne& operator=(const TBlocEspionne&) = delete;
  TPossede<B> FBlocPossede = CreerPossede<B>();
  B* FBloc = FBlocPossede.get();
  TPersistanceEspion* FEspion = Creer<TPersistanceEspion>();
};

}  // namespace TestXi
