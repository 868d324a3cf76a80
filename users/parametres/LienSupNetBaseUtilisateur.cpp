/*
 * Passes the calls of a net base on to FInfos, which holds the settings; the error references stay
 * unnamed, so nothing is reported through them.
 */
#include "users/parametres/LienSupNetBaseUtilisateur.h"

void TLienSupNetBaseUtilisateur::InitialiserInfosUtilisateur(TNetBaseTrans* ANetBase, TRef<IErreur>&) {
  FInfos.Initialiser(ANetBase);
}

void TLienSupNetBaseUtilisateur::LireInfosUtilisateur(TNetBaseTrans* ANetBase, IBinaryFormatter* AFormatter,
                                                      TRef<IErreur>&) {
  FInfos.Lire(ANetBase, AFormatter);
}

void TLienSupNetBaseUtilisateur::EcrireInfosUtilisateur(TNetBaseTrans* ANetBase, IBinaryFormatter* AFormatter,
                                                        TRef<IErreur>&) {
  FInfos.Ecrire(ANetBase, AFormatter);
}

void TLienSupNetBaseUtilisateur::FaireApresChargementUtilisateur(TNetBaseTrans* ANetBase, TRef<IErreur>&) {
  FInfos.ApresChargement(ANetBase);
}

// Runs the same initialisation as InitialiserInfosUtilisateur, so settings held before the base
// was loaded do not carry over into it.
void TLienSupNetBaseUtilisateur::FaireApresChargementBase(TNetBaseTrans* ANetBase, TRef<IErreur>&) {
  FInfos.Initialiser(ANetBase);
}

void TLienSupNetBaseUtilisateur::FermerBase(TNetBaseTrans* ANetBase) { FInfos.Fermer(ANetBase); }
