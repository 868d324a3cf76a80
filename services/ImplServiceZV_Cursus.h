// The curriculum service over the working copy's curriculum table.
//
// A curriculum gathers modules (curriculum-module relations) and carries
// subjects of its own; courses and resources point to it. The service keeps
// one rule when a module joins a curriculum: a subject appears only once in
// a curriculum, whether its own or through one of its modules, and so does a
// subject label.
//
// Rights of the connected user: creation of curricula to create one,
// modification of curricula to add or remove a module and to rename or
// recode one, modification of subjects to change its owner, deletion of
// curricula to delete one; each refusal is "Droits insuffisants" before
// anything changes.
//
// A duplication and a deletion run whole in a transaction of their own,
// the subjects and the families of the curriculum included: those are
// handled by the subject-of-curricula and family services of the same
// proxy list, and a list without them raises "Service non recensé {GUID}"
// and keeps nothing.
//
// The array operations give one result per item. Adding modules to one
// curriculum, removing modules and `Enlever` record an item's exception
// against it; the others let the first exception leave the operation.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "model/services/ServiceZV_Cursus.h"
#include "services/ServiceZV.h"

class TServiceCursus : public TServiceZV, public IServiceCursus {
  ZV_INTERFACES(TServiceZV, IServiceCursus)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ALibelle, const Chaine& ACode, uint32_t& ANumeroCree) override;
  TRef<IResultat> AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) override;
  TRef<IResultat> AjouterModules(uint32_t ANumeroCursus, TCardinalDynArray ATableauModules,
                                 TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AjouterModulesAuxCursus(TCardinalDynArray ATableauCursus, TCardinalDynArray ATableauModules,
                                          TypeOptionOperationTableau AOption) override;
  TRef<IResultat> Dupliquer(uint32_t ANoCursusADupliquer, uint32_t& ANumeroCree) override;
  TRef<IResultat> DupliquerTableau(TCardinalDynArray ATableauCursus, TCardinalDynArray& ACursusCrees,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierLibelle(uint32_t ANumeroCursus, const Chaine& ALibelle) override;
  TRef<IResultat> ModifierCode(uint32_t ANumeroCursus, const Chaine& ACode) override;
  TRef<IResultat> ModifierProprio(uint32_t ANumeroCursus, uint32_t ANoCopieUtilisateur) override;
  TRef<IResultat> ModifierProprioTableau(const TCardinalDynArray& ATableauCursus, uint32_t ANoCopieUtilisateur,
                                         TypeOptionOperationTableau AOption) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroCursus) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCursus, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) override;
  TRef<IResultat> EnleverTableauModule(uint32_t ANumeroCursus, const TCardinalDynArray& ATableauModule,
                                       TypeOptionOperationTableau AOption) override;
  TRef<IResultat> Enlever(const TCardinalDynArray& ATableauCursus, const TCardinalDynArray& ATableauModule,
                          const TCardinalDynArray& ATableauMatiereCursus, const TCardinalDynArray& ATableauLibelles,
                          TypeOptionOperationTableau AOption) override;

  // The length of a copy's label, and the labels tried before the last one
  // is taken as it is.
  static constexpr int32_t KTailleMaxLibelleCopie = 50;
  static constexpr int32_t KNombreMaxEssaisCopie = 100;

 protected:
  void DefinirProxies() override;

 private:
  TXiCursus* Table() const { return BaseXiZV()->XiCursus(); }
  // Refuses with a subject result when module M brings a subject that
  // another module of C or C itself brings, or a subject label already in C.
  void VerifierMatieresCursusEtModule(uint32_t ANumeroCursus, uint32_t ANumeroModule);
  void VerifierLibellesMatieresCursusEtModule(uint32_t ANumeroCursus, uint32_t ANumeroModule);
  // Whether resource-curriculum articles refer to the curriculum.
  bool CursusUtiliseParUneRessource(uint32_t ANumeroCursus) const;
  // The curriculum of that label and code, 0 when none.
  uint32_t ChercherCursusParLibelleEtCode(const Chaine& ALibelle, const Chaine& ACode) const;
  // The label of the copy of a curriculum: the first candidate that no
  // curriculum of the same code bears, else the last tried.
  Chaine LibelleDeCopie(const TypeCursus& ASource) const;
};
