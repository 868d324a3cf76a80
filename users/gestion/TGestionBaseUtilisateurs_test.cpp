#include "users/gestion/TGestionBaseUtilisateurs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

uint32_t AjouterUtilisateur(TXiUtilisateur* ATable, const Chaine& ALogin, TypeGenreUtilisateur AGenre) {
  TypeUtilisateur u;
  ATable->InitialiserArticle(u);
  u.Ident = ATable->GetIdentValide();
  u.GenreUtilisateur = AGenre;
  u.NomUtilisateur = ALogin;
  ConvertirChaineEnLoginCrypte(u.LoginUtilisateur, ALogin);
  return ATable->CreerCS(u);
}

uint32_t AjouterGroupe(TXiGroupeUtilisateurs* ATable, const Chaine& ANom, TypeGenreAutorisation AAutorisations) {
  TypeGroupeUtilisateurs g;
  ATable->InitialiserArticle(g);
  g.Ident = ATable->GetIdentValide();
  g.Nom = ANom;
  g.Autorisations = AAutorisations;
  g.Droits.assign(32, 0xFF);
  return ATable->CreerCS(g);
}

std::string Flux(TGestionBaseUtilisateurs& AGestion) {
  TMemoryStream flux;
  AGestion.EcrireDansStream(&flux, false);
  return flux.Octets();
}

void Lire(TGestionBaseUtilisateurs& AGestion, const std::string& AOctets) {
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  AGestion.LireDepuisStream(&flux, false);
}

TEST(GestionBaseUtilisateurs, OfflineCreationThenMergesKeepSupervisorGuestAndAdministration) {
  // The client's base is created at start-up with no connection.
  TRef<TGestionBaseUtilisateurs> gestionClient(Creer<TGestionBaseUtilisateurs>(modeCli));
  TGestionBaseUtilisateurs& client = *gestionClient;
  client.CreerBase();
  ASSERT_NE(client.BaseXi(), nullptr);
  EXPECT_EQ(client.BaseXi()->FXiUtilisateur->NombreArticles(), 0u);

  TRef<TGestionBaseUtilisateurs> gestionControleur(Creer<TGestionBaseUtilisateurs>(modeSrv));
  TGestionBaseUtilisateurs& controleur = *gestionControleur;
  controleur.CreerBase();
  TXiUtilisateur* u = controleur.BaseXi()->FXiUtilisateur;
  AjouterUtilisateur(u, u"DIZ", GU_SuperUtilisateur);
  AjouterUtilisateur(u, u"INV", GU_Invite);
  AjouterGroupe(controleur.BaseXi()->FXiGroupeUtilisateurs, u"Administration", GA_Admin);

  Lire(client, Flux(controleur));
  TXiUtilisateur* uc = client.BaseXi()->FXiUtilisateur;
  TXiGroupeUtilisateurs* gc = client.BaseXi()->FXiGroupeUtilisateurs;
  const uint32_t sup = uc->NumeroSuperviseur, inv = uc->NumeroInvite, adm = gc->NumeroGroupeAdministration;
  ASSERT_NE(sup, 0u);
  ASSERT_NE(inv, 0u);
  ASSERT_NE(adm, 0u);

  AjouterUtilisateur(u, u"MARIE", GU_Standard);
  Lire(client, Flux(controleur));
  EXPECT_EQ(uc->NombreArticles(), 3u);
  EXPECT_NE(uc->NumeroDeLoginEnClair(u"MARIE"), 0u);
  EXPECT_EQ((std::array{uc->NumeroSuperviseur, uc->NumeroInvite, gc->NumeroGroupeAdministration}),
            (std::array{sup, inv, adm}));
  EXPECT_EQ(uc->GetArticle(sup)->FContenu.GenreUtilisateur, GU_SuperUtilisateur);
  EXPECT_FALSE(uc->EstSupprimable(sup));
  EXPECT_FALSE(gc->EstModifiable(adm));
}

TEST(GestionBaseUtilisateurs, LockMessages) {
  namespace fs = std::filesystem;
  const fs::path dossier = fs::temp_directory_path() / ("zv_verrou_" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  const fs::path present = dossier / "base.profils";
  std::ofstream(present) << "x";
  const Chaine nom = plat::FromUtf8(present.string());
  EXPECT_EQ(MessageVerrouillageFichierUTI(nom), u"Le fichier base.profils est en cours d'utilisation.");
  EXPECT_EQ(MessageVerrouillageFichierUTI(plat::FromUtf8((dossier / "absent.profils").string())),
            u"Vous ne possédez pas les droits permettant d'écrire le fichier absent.profils");
  try {
    GererResultatVerrouillageFichierUTI({nom}, false);
    ADD_FAILURE();
  } catch (const EExceptionVerrouillageFichier& e) {
    EXPECT_EQ(e.Resultat()->GetMessage(), u"Le fichier base.profils est en cours d'utilisation.");
  }
  GererResultatVerrouillageFichierUTI({nom}, true);
  fs::remove_all(dossier);
}

}  // namespace
