/*
 * Extends the per-user base in two places: new transactions get one more infos object, and closing
 * first writes the user's settings to the data client.
 */
#include "nettables/SupNetBaseServiceWeb.h"

#include "foundation/serial/Streams.h"
#include "net/netbase/FichiersBase.h"

TSupNetBaseServiceWeb::TSupNetBaseServiceWeb(uint32_t ARang, TBaseXiZV* ABaseXiZV, TypeEtatsBase AEtats,
                                             const TRef<IPersonnalisationNetBase>& APersonnalisation)
    : TSupNetBaseUtilisateur(ARang, ABaseXiZV, AEtats, APersonnalisation) {
  // The working copy is the server's: nothing is saved to local files.
  SetSauverModifications(false);
}

TNetTransaction* TSupNetBaseServiceWeb::NouvelleTransaction(bool APourSimulation) {
  TNetTransaction* t = TSupNetBaseUtilisateur::NouvelleTransaction(APourSimulation);
  t->AddInfos({Creer<TSupInfosTransactionSupplementaireClient>()});
  return t;
}

void TSupNetBaseServiceWeb::FermerBase() {
  if (FClientDonnees && FClientDonnees->ConnecteEnModeNormal()) {
    TMemoryStream flux;
    TRef<IErreur> e;
    TFichiersBase::EcrireInfosUtilisateurDansStream(this, &flux, e);
    // Writing leaves the position after the last byte; without the rewind a client reading from
    // the current position would find nothing.
    flux.SetPosition(0);
    FClientDonnees->EnregistrerInfosUtilisateur(&flux);
  }
  // Last, because this passes the closing on to the link that has just supplied the settings.
  TSupNetBaseUtilisateur::FermerBase();
}
