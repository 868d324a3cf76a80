// The working copy of the user database: a base of the four user tables,
// created in the order users, groups, profiles, assignments, all with the
// base's mode, and merged with another copy of the same kind table by table
// in that order.
//
//   auto* base = Creer<TBaseXiUtilisateurs>(0, modeCli);
//
// Thread contract: as the base's (main thread).
#pragma once

#include "data/base/BaseXi.h"
#include "users/tables/TablesUtilisateurs.h"

class TBaseXiUtilisateurs : public TBaseXi {
 public:
  TBaseXiUtilisateurs(uint32_t ARangBase, TypeModeBaseUtilisateur AMode) : TBaseXi(ARangBase), FMode(AMode) {}

  void InstancierTables() override;
  // Each step runs over the four tables (users, groups, profiles,
  // assignments) before the next one.
  void Desynchroniser();
  void Synchroniser();
  void FusionnerAvec(TBaseXiUtilisateurs& ABaseXi);
  // The proxy list of the services this base is changed through (not
  // owned; nil: none).
  void DefinirListeProxies(TListeProxiesServicesInvocables* AListe) { AffecterListeProxies(AListe); }

  TypeModeBaseUtilisateur Mode() const { return FMode; }
  TXiUtilisateur* FXiUtilisateur = nullptr;
  TXiGroupeUtilisateurs* FXiGroupeUtilisateurs = nullptr;
  TXiProfilServeur* FXiProfilServeur = nullptr;
  TXiAffectationUtilisateur* FXiAffectationUtilisateur = nullptr;

 private:
  TypeModeBaseUtilisateur FMode;
};
