// The module service over the working copy's module table: a module is a
// labelled and coded block of subjects that curricula include.
//
// Rights of the connected user: creation of curricula to create or copy a
// module, modification of curricula to change one, deletion of curricula
// to delete one; each refusal is "Droits insuffisants".
//
// A copy takes the label of its source followed by " - ", the translated
// "SupConstCopieDe" and, from the second try n on, " (n)", in at most 50
// characters, the first that no module of the same code bears (the 100th
// is taken as it is); it keeps the source's code and gets copies of its
// subjects and families, all in one transaction. A module that a
// curriculum includes cannot be deleted; otherwise its subjects and
// families go with it, in one transaction. The cascades go to the
// subject-of-curricula and family services of the same proxy list.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "model/services/ServiceZV_Module.h"
#include "services/ServiceZV.h"

class TServiceModule : public TServiceZV, public IServiceModule {
  ZV_INTERFACES(TServiceZV, IServiceModule)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerAvecCode(const Chaine& ALibelle, const Chaine& ACode, uint32_t& ANumeroCree) override;
  TRef<IResultat> Dupliquer(uint32_t ANoModuleADupliquer, uint32_t& ANumeroCree) override;
  // AModulesCrees: the copies made, ascending.
  TRef<IResultat> DupliquerTableau(TCardinalDynArray ATableauModules, TCardinalDynArray& AModulesCrees,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierLibelle(uint32_t ANumeroModule, const Chaine& ALibelle) override;
  TRef<IResultat> ModifierCode(uint32_t ANumeroModule, const Chaine& ACode) override;
  TRef<IResultat> ModifierProprio(uint32_t ANumeroModule, uint32_t ANoCopieUtilisateur) override;
  TRef<IResultat> ModifierProprioTableau(const TCardinalDynArray& ATableauModules, uint32_t ANoCopieUtilisateur,
                                         TypeOptionOperationTableau AOption) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroModule) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauModules,
                                   TypeOptionOperationTableau AOption) override;

  static constexpr int32_t KTailleMaxLibelleCopie = 50;
  static constexpr int32_t KNombreMaxEssaisCopie = 100;

 protected:
  void DefinirProxies() override;

 private:
  TXiModule* Table() const { return BaseXiZV()->XiModule(); }
};
