/*
 * Hands each per-user hook of the base to the link, with the base itself as first argument. With a
 * null link the hooks do nothing and report no error of their own.
 */
#include "nettables/SupNetBaseUtilisateur.h"

#include "users/parametres/LienSupNetBaseUtilisateur.h"

TSupNetBaseUtilisateur::TSupNetBaseUtilisateur(uint32_t ARang, TBaseXiZV* ABaseXiZV, TypeEtatsBase AEtats,
                                               const TRef<IPersonnalisationNetBase>& APersonnalisation)
    : TNetBaseClientServeurZV(ARang, ABaseXiZV, AEtats, APersonnalisation),
      FSupUtilisateur(Creer<TLienSupNetBaseUtilisateur>()) {}

void TSupNetBaseUtilisateur::FermerBase() {
  // The link goes first, before the parent closes the base.
  if (FSupUtilisateur) FSupUtilisateur->FermerBase(this);
  TNetBaseClientServeurZV::FermerBase();
}

void TSupNetBaseUtilisateur::InitialiserInfosUtilisateur(TRef<IErreur>& AErreur) {
  // Cleared before the test, so that an error left by an earlier call does not survive when there
  // is no link.
  AErreur = nullptr;
  if (FSupUtilisateur) FSupUtilisateur->InitialiserInfosUtilisateur(this, AErreur);
}

void TSupNetBaseUtilisateur::LireInfosUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FSupUtilisateur) FSupUtilisateur->LireInfosUtilisateur(this, AFormatter, AErreur);
}

void TSupNetBaseUtilisateur::EcrireInfosUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FSupUtilisateur) FSupUtilisateur->EcrireInfosUtilisateur(this, AFormatter, AErreur);
}

void TSupNetBaseUtilisateur::FaireApresChargementUtilisateur(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FSupUtilisateur) FSupUtilisateur->FaireApresChargementUtilisateur(this, AErreur);
}

void TSupNetBaseUtilisateur::FaireApresChargementBase(TRef<IErreur>& AErreur) {
  TNetBaseClientServeurZV::FaireApresChargementBase(AErreur);
  TRef<IErreur> e;
  // Runs even when the parent reported an error. The link gets its own variable, so its success
  // cannot erase that error; when both fail, the link's error replaces the parent's.
  if (FSupUtilisateur) FSupUtilisateur->FaireApresChargementBase(this, e);
  if (e) AErreur = e;
}
