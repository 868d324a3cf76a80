/*
 * Fills the caller's user database by pointing a test helper at its tables, then creating one
 * profile, two groups and two users through that helper.
 */
#include "startup/testing/UtilisateursEssai.h"

#include "users/droits/DroitsFonctionnels.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace TestStartup {

uint32_t AjouterUtilisateursEssai(TBaseXiUtilisateurs* ABase) {
  // The test base's helpers, over the tables of that base.
  TestUtilisateurs::TBaseUtilisateursTest aide(false);
  aide.Utilisateurs = ABase->FXiUtilisateur;
  aide.Groupes = ABase->FXiGroupeUtilisateurs;
  aide.Profils = ABase->FXiProfilServeur;
  aide.Affectations = ABase->FXiAffectationUtilisateur;
  const uint32_t profil = aide.AjouterProfil(u"Lycée", u"49300");
  std::vector<uint8_t> droits;
  // The interval 28 to 28 holds a single right, the only one that separates the two groups.
  DroitsVersOctets(TypeDroits::DesIntervalles({{28, 28}}), droits);
  aide.Affecter(aide.AjouterUtilisateur(u"DUPONT", u"secret"), aide.AjouterGroupe(u"Publication", GA_Modif, droits),
                profil);
  aide.Affecter(aide.AjouterUtilisateur(u"SANSDROIT", u"secret"), aide.AjouterGroupe(u"Rien", GA_Modif, {}), profil);
  // The helper works with article numbers; the caller gets the ident.
  return ABase->FXiProfilServeur->NumeroEnIdent(profil);
}

}  // namespace TestStartup
