/*
 * Fills an in-process user base through its tables and can register it for the whole process. Each
 * adding helper follows one path: the table initialises an article, supplies its identifier, the
 * helper fills the fields, and CreerCS stores it and gives the number returned. The table pointers
 * are borrowed from Base, so they are usable only until the destructor frees it. The registered
 * variant builds on that base and undoes its registrations before the base goes.
 */
#include "users/testing/BaseUtilisateursTest.h"

#include "foundation/object/DictionnaireExtensions.h"

namespace TestUtilisateurs {

TBaseUtilisateursTest::TBaseUtilisateursTest(bool AArticlesInitiaux) {
  Base = Creer<TBaseXiUtilisateurs>(0, modeCli);
  Utilisateurs = Base->FXiUtilisateur;
  Groupes = Base->FXiGroupeUtilisateurs;
  Profils = Base->FXiProfilServeur;
  Affectations = Base->FXiAffectationUtilisateur;
  // With false the constructor adds no supervisor, guest or administration group, and the test
  // fills the tables itself.
  if (!AArticlesInitiaux) return;
  Utilisateurs->NumeroSuperviseur = AjouterUtilisateur(u"DIZ", Chaine(), GU_SuperUtilisateur, u"Superviseur");
  Utilisateurs->NumeroInvite = AjouterUtilisateur(u"INV", Chaine(), GU_Invite, u"Invité");
  // The numbers must be stored first, since they are what gets marked as pre-existing here.
  Utilisateurs->AjouterPreExistant(Utilisateurs->NumeroSuperviseur);
  Utilisateurs->AjouterPreExistant(Utilisateurs->NumeroInvite);
  // 32 bytes of 0xFF set all 256 right bits.
  Groupes->NumeroGroupeAdministration = AjouterGroupe(u"Administration", GA_Admin, std::vector<uint8_t>(32, 0xFF));
  Groupes->AjouterPreExistant(Groupes->NumeroGroupeAdministration);
}

TBaseUtilisateursTest::~TBaseUtilisateursTest() { Liberer(Base); }

uint32_t TBaseUtilisateursTest::AjouterUtilisateur(const Chaine& ALogin, const Chaine& AMotDePasse,
                                                   TypeGenreUtilisateur AGenre, const Chaine& ANom) {
  TypeUtilisateur u;
  Utilisateurs->InitialiserArticle(u);
  u.Ident = Utilisateurs->GetIdentValide();
  u.GenreUtilisateur = AGenre;
  // An empty name falls back to the login: AjouterUtilisateur(u"X") gives a user named "X", while
  // "INV" above is named "Invité".
  u.NomUtilisateur = ANom.empty() ? ALogin : ANom;
  ConvertirChaineEnLoginCrypte(u.LoginUtilisateur, ALogin);
  ConvertirChaineEnMotDePasseCrypte(u.MotDePasse, AMotDePasse);
  return Utilisateurs->CreerCS(u);
}

uint32_t TBaseUtilisateursTest::AjouterGroupe(const Chaine& ANom, TypeGenreAutorisation AAutorisations,
                                              std::vector<uint8_t> ADroits) {
  TypeGroupeUtilisateurs g;
  Groupes->InitialiserArticle(g);
  g.Ident = Groupes->GetIdentValide();
  g.Nom = ANom;
  g.Autorisations = AAutorisations;
  g.Droits = std::move(ADroits);
  return Groupes->CreerCS(g);
}

uint32_t TBaseUtilisateursTest::AjouterProfil(const Chaine& ANom, const Chaine& APort) {
  TypeProfilServeur p;
  Profils->InitialiserArticle(p);
  p.Ident = Profils->GetIdentValide();
  p.Nom = ANom;
  p.PortTcpEcoute = APort;
  return Profils->CreerCS(p);
}

uint32_t TBaseUtilisateursTest::Affecter(uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil) {
  TypeAffectationUtilisateur a;
  Affectations->InitialiserArticle(a);
  a.Ident = Affectations->GetIdentValide();
  a.NumeroUtilisateur = AUtilisateur;
  a.NumeroGroupeUtilisateurs = AGroupe;
  a.NumeroProfilServeur = AProfil;
  return Affectations->CreerCS(a);
}

bool TGestionBaseUtilisateursTest::ModifierDroitsGroupe(uint32_t ANumeroGroupe, const std::vector<uint8_t>& ADroits) {
  TypeGroupeUtilisateurs g;
  // g is a local article, so the new rights count only once ModifierArticle writes it back; an
  // unknown number answers false and changes nothing.
  if (!FBase->FXiGroupeUtilisateurs->TryGet(ANumeroGroupe, g)) return false;
  g.Droits = ADroits;
  return FBase->FXiGroupeUtilisateurs->ModifierArticle(ANumeroGroupe, g);
}

void TGestionBaseUtilisateursTest::EcrireDansStream(TStream* AStream, bool APartielle) {
  if (FGestion) FGestion->EcrireDansStream(AStream, APartielle);
}

void TGestionBaseUtilisateursTest::LireDepuisStream(TStream* AStream, bool APartielle) {
  if (FGestion) FGestion->LireDepuisStream(AStream, APartielle);
}

TUtilisateursEnregistres::TUtilisateursEnregistres() {
  // The base class constructor has already run, so Base is ready to be handed to the manager.
  auto* gestion = Creer<TGestionBaseUtilisateursTest>(Base);
  Gestion = gestion;
  EnregistrerExtension<IGestionBaseUtilisateurs>(gestion);
  auto* connecte = Creer<TGestionUtilisateurConnecte>(TRef<IGestionBaseUtilisateurs>(gestion));
  EnregistrerExtension<IGestionUtilisateurConnecte>(connecte);
  Connecte = GetGestionUtilisateurConnecte();
}

TUtilisateursEnregistres::~TUtilisateursEnregistres() {
  // Our own reference goes first, then the connected user, then the manager it was built on. Base
  // is still alive throughout, because the base class destructor frees it after this body.
  Connecte = nullptr;
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  DefinirContexteUtilisateurs({});
}

}  // namespace TestUtilisateurs
