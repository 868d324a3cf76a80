// A net base for the data engine's tests: it registers its data by name,
// answers its states, versions and rank, and counts the changes its work
// session is told of.
#pragma once

#include <map>

#include "data/netbase/NetDonnee.h"
#include "data/netbase/SessionDeTravail.h"

namespace TestXi {

class TNetBaseEssai : public TObjetInterfacable,
                      public virtual INetDonneesDeBase,
                      public virtual IInfosNetBase,
                      public virtual ISessionDeTravail {
  ZV_INTERFACES(TObjetInterfacable, INetDonneesDeBase, IInfosNetBase, ISessionDeTravail)
 public:
  TNetBaseEssai() : TObjetInterfacable(false) {}
  void Enregistrer(TCustomNetDonnee* ADonnee) { FDonnees[ADonnee->NomDonnee()] = ADonnee; }
  void Oublier(const Chaine& ANom) { FDonnees.erase(ANom); }
  TCustomNetDonnee* NetDonneeDeNom(const Chaine& ANom) override {
    auto it = FDonnees.find(ANom);
    return it == FDonnees.end() ? nullptr : it->second;
  }
  Chaine GetNomBase() override { return NomBase; }
  TypeVersion GetVersionFichier() override { return {}; }
  TypeVersion GetVersionBase() override { return {}; }
  TypeVersion GetVersionEcriture() override { return {}; }
  TypeEtatsBase GetEtatsBase() override { return Etats; }
  uint32_t GetRangBase() override { return 0; }
  void ReInitialiserSession() override { Modifications = 0; }
  void DeclencherSessionModifiee() override { ++Modifications; }
  bool GetSessionModifiee() override { return Modifications != 0; }

  Chaine NomBase;
  TypeEtatsBase Etats = 0;
  int Modifications = 0;

 private:
  std::map<Chaine, TCustomNetDonnee*> FDonnees;
};

}  // namespace TestXi
