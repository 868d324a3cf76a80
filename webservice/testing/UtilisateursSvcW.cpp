/*
 * Sets up and tears down the users' test fixture: the constructor points the settings at the test
 * folder, fills the user base, then installs the user context and connects.
 */
#include "webservice/testing/UtilisateursSvcW.h"

#include <vector>

#include "app/system/Registre.h"
#include "ui/I_GestionSkin.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "webservice/module/EcrSvcWPrincipal.h"

TUtilisateursSvcWEssai::TUtilisateursSvcWEssai() {
  DefinirDossiersRegistre(Dossier.Chemin("machine"), Dossier.Chemin("user"));
  Profil = Base.AjouterProfil(u"Lycée", u"8080");
  std::vector<uint8_t> droits;
  DroitsVersOctets(TypeDroits::DesIntervalles({{28, 28}}), droits);
  const uint32_t groupe = Base.AjouterGroupe(u"Publication", GA_Modif, droits);
  Dupont = Base.AjouterUtilisateur(u"DUPONT", u"secret");
  Base.Affecter(Dupont, groupe, Profil);
  SansDroit = Base.AjouterUtilisateur(u"SANSDROIT", u"x");
  Base.Affecter(SansDroit, Base.AjouterGroupe(u"Rien", GA_Modif, {}), Profil);
  // The lambda holds its own copy of Profil, so it does not depend on this object's lifetime.
  DefinirContexteUtilisateurs({[p = Profil] { return p; }, nullptr});
  Autorisation = ConnecterUtilisateurSvcW(u"dupont", u"secret");
}

TUtilisateursSvcWEssai::~TUtilisateursSvcWEssai() {
  // This body runs before the members are destroyed, so the folders are reset while Dossier still
  // exists.
  DefinirDossiersRegistre({}, {});
  ProcAfficherMessageSkinne = nullptr;
}
