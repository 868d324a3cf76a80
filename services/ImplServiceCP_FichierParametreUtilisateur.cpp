#include "services/ImplServiceCP_FichierParametreUtilisateur.h"

#include <filesystem>

#include "net/netbase/FichiersBase.h"
#include "platform/text/Text.h"
#include "users/connexion/GestionUtilisateurConnecte.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/tables/TablesUtilisateurs.h"

namespace {

// The connected user's ident, 0 when nobody is connected.
uint32_t IdentConnecte() {
  const TRef<IGestionUtilisateurConnecte> connecte = GetGestionUtilisateurConnecte();
  return connecte ? connecte->GetIdent() : 0;
}

// Whether the user of that ident is connected. The connected-users
// extension knows users by their number in the user base.
bool EstConnecte(uint32_t AIdentUtilisateur) {
  if (const TRef<IExtensionUtilisateursConnus> connus = GetExtensionUtilisateursConnus()) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    return utilisateurs && connus->UtilisateurConnu(utilisateurs->IdentEnNumero(AIdentUtilisateur));
  }
  return AIdentUtilisateur == IdentConnecte();
}

}  // namespace

void TServiceFichierParametreUtilisateur::DefinirProxies() {
  TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceFichierParametreUtilisateur>();
  for (const char16_t* m : {u"SupprimerFichierParametreUtilisateur", u"SupprimerFichierParametreImpression"})
    p->DefinirAutorisationsSpeciales(m, KAutoriseeEnConsultTemporaire | KAutoriseeEnModeExclusif);
  DeclarerProxy(IServiceFichierParametreUtilisateur::IID, TRef<IProxyServiceInvocable>(p.get()), KVisibiliteTous);
}

TRef<IResultat> TServiceFichierParametreUtilisateur::SupprimerFichierParametreUtilisateur(
    uint32_t ANumeroUtilisateur, bool& AUtilisateurConnecte, bool& AFichierInexistant) {
  return Supprimer(TFichiersBase::GetNomFichierInfosUtilisateur(FNetBase->NomBase(), 0, ANumeroUtilisateur),
                   ANumeroUtilisateur, AUtilisateurConnecte, AFichierInexistant);
}

TRef<IResultat> TServiceFichierParametreUtilisateur::SupprimerFichierParametreImpression(
    uint32_t ANumeroUtilisateur, bool& AUtilisateurConnecte, bool& AFichierInexistant) {
  return Supprimer(TFichiersBase::GetNomFichierImpressionUtilisateur(FNetBase->NomBase(), 0, ANumeroUtilisateur),
                   ANumeroUtilisateur, AUtilisateurConnecte, AFichierInexistant);
}

TRef<IResultat> TServiceFichierParametreUtilisateur::Supprimer(const Chaine& ANomFichier, uint32_t ANumeroUtilisateur,
                                                               bool& AUtilisateurConnecte, bool& AFichierInexistant) {
  // Another user's files only for whoever may manage the users.
  if (ANumeroUtilisateur != IdentConnecte() && AutorisationUtilisateurConnecte() != GA_Admin)
    DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  namespace fs = std::filesystem;
  const fs::path chemin(plat::ToUtf8(ANomFichier));
  std::error_code ec;
  AFichierInexistant = !fs::exists(chemin, ec);
  AUtilisateurConnecte = EstConnecte(ANumeroUtilisateur);
  // A failed deletion is not reported.
  if (!AUtilisateurConnecte) fs::remove(chemin, ec);
  return nullptr;
}
