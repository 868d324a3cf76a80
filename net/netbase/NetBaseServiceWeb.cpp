/*
 * Adds user handling to the single-file net base: each transaction also gets the visibility
 * tables' companion, and the per-user hooks are passed to an optional user link. Closing sends the
 * settings to a connected data client, then tells the link, then closes the base, so the settings
 * are written while both are still usable.
 */
#include "net/netbase/NetBaseServiceWeb.h"

#include "foundation/serial/Streams.h"
#include "net/netbase/FichiersBase.h"

TSupNetBaseServiceWeb::TSupNetBaseServiceWeb(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats,
                                             const TRef<TListeNetFormatterClass>& AListe,
                                             const TRef<IPersonnalisationNetBase>& APersonnalisation)
    : TNetBaseMonoFichier(ARang, ABaseXi, AEtats, AListe, APersonnalisation) {
  // The working copy is the server's: nothing is saved to local files.
  SetSauverModifications(false);
}

TNetTransaction* TSupNetBaseServiceWeb::NouvelleTransaction(bool APourSimulation) {
  TNetTransaction* t = TNetBaseMonoFichier::NouvelleTransaction(APourSimulation);
  // The raw pointer passes to the transaction, which frees it. Creating the companion opens its
  // table levels, so it is made here, as the transaction starts.
  t->AddInfos({Creer<TSupInfosTransactionSupplementaireClient>()});
  return t;
}

void TSupNetBaseServiceWeb::FermerBase() {
  if (FClientDonnees && FClientDonnees->ConnecteEnModeNormal()) {
    TMemoryStream flux;
    TRef<IErreur> e;
    TFichiersBase::EcrireInfosUtilisateurDansStream(this, &flux, e);
    // Writing left the position at the end; the client must find the block from its start.
    flux.SetPosition(0);
    FClientDonnees->EnregistrerInfosUtilisateur(&flux);
  }
  if (FSupUtilisateur) FSupUtilisateur->FermerBase(this);
  TNetBaseMonoFichier::FermerBase();
}

void TSupNetBaseServiceWeb::InitialiserInfosUtilisateur(TRef<IErreur>& AErreur) {
  // Cleared first, so without a link the caller sees no error left from an earlier call.
  AErreur = nullptr;
  if (FSupUtilisateur) FSupUtilisateur->InitialiserInfosUtilisateur(this, AErreur);
}

void TSupNetBaseServiceWeb::LireInfosUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FSupUtilisateur) FSupUtilisateur->LireInfosUtilisateur(this, AFormatter, AErreur);
}

void TSupNetBaseServiceWeb::EcrireInfosUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FSupUtilisateur) FSupUtilisateur->EcrireInfosUtilisateur(this, AFormatter, AErreur);
}

void TSupNetBaseServiceWeb::FaireApresChargementUtilisateur(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FSupUtilisateur) FSupUtilisateur->FaireApresChargementUtilisateur(this, AErreur);
}

void TSupNetBaseServiceWeb::FaireApresChargementBase(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FSupUtilisateur) FSupUtilisateur->FaireApresChargementBase(this, AErreur);
}
