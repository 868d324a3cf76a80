/*
 * Creates the four user tables and passes each whole-base operation on to them in a fixed order.
 * The table pointers are null until InstancierTables has run, and the other methods use them
 * without a test, so it must come first.
 */
#include "users/base/BaseXiUtilisateurs.h"

void TBaseXiUtilisateurs::InstancierTables() {
  AjouterTable(FXiUtilisateur = Creer<TXiUtilisateur>(FMode));
  AjouterTable(FXiGroupeUtilisateurs = Creer<TXiGroupeUtilisateurs>(FMode));
  AjouterTable(FXiProfilServeur = Creer<TXiProfilServeur>(FMode));
  // Created last because it receives the three other tables, whose pointers must already be set.
  AjouterTable(FXiAffectationUtilisateur =
                   Creer<TXiAffectationUtilisateur>(FMode, FXiGroupeUtilisateurs, FXiUtilisateur, FXiProfilServeur));
}

void TBaseXiUtilisateurs::Desynchroniser() {
  FXiUtilisateur->Desynchroniser();
  FXiGroupeUtilisateurs->Desynchroniser();
  FXiProfilServeur->Desynchroniser();
  FXiAffectationUtilisateur->Desynchroniser();
}

void TBaseXiUtilisateurs::Synchroniser() {
  FXiUtilisateur->Synchroniser();
  FXiGroupeUtilisateurs->Synchroniser();
  FXiProfilServeur->Synchroniser();
  FXiAffectationUtilisateur->Synchroniser();
}

// Both bases must have their tables created; each table merges with its counterpart in ABaseXi.
void TBaseXiUtilisateurs::FusionnerAvec(TBaseXiUtilisateurs& ABaseXi) {
  FXiUtilisateur->FusionnerAvec(*ABaseXi.FXiUtilisateur);
  FXiGroupeUtilisateurs->FusionnerAvec(*ABaseXi.FXiGroupeUtilisateurs);
  FXiProfilServeur->FusionnerAvec(*ABaseXi.FXiProfilServeur);
  FXiAffectationUtilisateur->FusionnerAvec(*ABaseXi.FXiAffectationUtilisateur);
}
