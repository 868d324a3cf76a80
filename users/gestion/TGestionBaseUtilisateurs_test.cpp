/*
 * Runs the manager on real streams and on files in a temporary folder. The stream tests play the
 * controller with one manager and the client with another, passing bytes between them. The file
 * tests share a fixture that collects the messages shown, so they check the wording, the lock mode
 * and the bytes on disk together. Some of them open the same file with two managers, so the order
 * in which bases are released matters. The last test registers a manager and reaches it through
 * the global accessors.
 */
#include "users/gestion/TGestionBaseUtilisateurs.h"

#include "app/runtime/JournalEvenements.h"
#include "foundation/object/DictionnaireExtensions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <cstring>
#include <fstream>

namespace {

// Adds a user directly to the table, without any service. InitialiserArticle comes first because
// it prepares the whole article before single fields are set. The login is stored in encrypted
// form, so it needs its conversion while the name is plain text. Returns the new article's number.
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
  // Rights are an array of 32 bytes, here with every bit set.
  g.Droits.assign(32, 0xFF);
  return ATable->CreerCS(g);
}

std::string Flux(TGestionBaseUtilisateurs& AGestion) {
  TMemoryStream flux;
  AGestion.EcrireDansStream(&flux, false);
  return flux.Octets();
}

// The stream is left at its end after the write; LireDepuisStream goes back to the start itself.
void Lire(TGestionBaseUtilisateurs& AGestion, const std::string& AOctets) {
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  AGestion.LireDepuisStream(&flux, false);
}

// Two successive merges from the same controller: the first fills an empty client, the second must
// find the built-in articles again under the same numbers.
TEST(GestionBaseUtilisateurs, OfflineCreationThenMergesKeepSupervisorGuestAndAdministration) {
  // The client's base is created at start-up with no connection.
  TRef<TGestionBaseUtilisateurs> gestionClient(Creer<TGestionBaseUtilisateurs>(modeCli));
  TGestionBaseUtilisateurs& client = *gestionClient;
  client.CreerBase();
  ASSERT_NE(client.BaseXi(), nullptr);
  // CreerBase adds no built-in user by itself: the supervisor and the guest below can only come
  // from the controller.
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
  // These checks make the later comparison meaningful: numbers that were 0 both times would also
  // be equal.
  ASSERT_NE(sup, 0u);
  ASSERT_NE(inv, 0u);
  ASSERT_NE(adm, 0u);

  AjouterUtilisateur(u, u"MARIE", GU_Standard);
  Lire(client, Flux(controleur));
  // The stream holds all three users again, two of which the client already has. Adding instead of
  // merging would give 2 + 3 = 5.
  EXPECT_EQ(uc->NombreArticles(), 3u);
  EXPECT_NE(uc->NumeroDeLoginEnClair(u"MARIE"), 0u);
  EXPECT_EQ((std::array{uc->NumeroSuperviseur, uc->NumeroInvite, gc->NumeroGroupeAdministration}),
            (std::array{sup, inv, adm}));
  EXPECT_EQ(uc->GetArticle(sup)->FContenu.GenreUtilisateur, GU_SuperUtilisateur);
  // The protection depends on the remembered numbers, so it is checked again after the second
  // merge.
  EXPECT_FALSE(uc->EstSupprimable(sup));
  EXPECT_FALSE(gc->EstModifiable(adm));
}

TEST(GestionBaseUtilisateurs, ThePartialStreamCarriesTheProfilesOnly) {
  TRef<TGestionBaseUtilisateurs> controleur(Creer<TGestionBaseUtilisateurs>(modeSrv));
  controleur->CreerBase();
  AjouterUtilisateur(controleur->BaseXi()->FXiUtilisateur, u"MARIE", GU_Standard);
  AjouterGroupe(controleur->BaseXi()->FXiGroupeUtilisateurs, u"Administration", GA_Admin);
  TypeProfilServeur p;
  controleur->BaseXi()->FXiProfilServeur->InitialiserArticle(p);
  p.Ident = 5;
  p.Nom = u"Lycée";
  p.PortTcpEcoute = u"50000";
  controleur->BaseXi()->FXiProfilServeur->CreerCS(p);

  TMemoryStream flux;
  // This controller has no held file, so the partial write takes the path that builds the complete
  // content in memory and then leaves the excluded sections out.
  controleur->EcrireDansStream(&flux, true);
  // One counted block per file (it begins with the signature 341), then the
  // profiles' memory data, each value preceded by its size.
  const std::string octets = flux.Octets();
  ASSERT_GT(octets.size(), 16u);
  uint32_t bloc = 0;
  // The first 4 bytes count the block. The signature follows, low byte first: 0x55 + 0x01 * 256 =
  // 85 + 256 = 341.
  std::memcpy(&bloc, octets.data(), 4);
  EXPECT_EQ(octets.substr(4, 2), std::string("\x55\x01", 2));
  ASSERT_GT(octets.size(), 4u + bloc + 8u);
  // Right after the block comes a value with its size: 4, then four bytes. The explicit length 8
  // is needed because the text contains zero bytes, at which a plain literal would end.
  EXPECT_EQ(octets.substr(4 + bloc, 8), std::string("\x04\x00\x00\x00\x04\x03\x02\x01", 8));
  TRef<TGestionBaseUtilisateurs> client(Creer<TGestionBaseUtilisateurs>(modeCli));
  client->CreerBase();
  client->LireDepuisStream(&flux, true);
  // The profile arrives while the user and the group, both present in the controller, do not.
  EXPECT_EQ(client->BaseXi()->FXiProfilServeur->NombreArticles(), 1u);
  EXPECT_EQ(client->BaseXi()->FXiUtilisateur->NombreArticles(), 0u);
  EXPECT_EQ(client->BaseXi()->FXiGroupeUtilisateurs->NombreArticles(), 0u);
}

TEST(GestionBaseUtilisateurs, LockMessages) {
  namespace fs = std::filesystem;
  // The process number in the folder name keeps test runs going on at the same time apart.
  const fs::path dossier = fs::temp_directory_path() / ("zv_verrou_" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  const fs::path present = dossier / "base.profils";
  std::ofstream(present) << "x";
  const Chaine nom = plat::FromUtf8(present.string());
  // Nobody holds this file: the message follows from its being present and writable.
  EXPECT_EQ(MessageVerrouillageFichierUTI(nom), u"Le fichier base.profils est en cours d'utilisation.");
  EXPECT_EQ(MessageVerrouillageFichierUTI(plat::FromUtf8((dossier / "absent.profils").string())),
            u"Vous ne possédez pas les droits permettant d'écrire le fichier absent.profils");
  try {
    GererResultatVerrouillageFichierUTI({nom}, false);
    // Reached only when nothing was raised, which is a failure here.
    ADD_FAILURE();
  } catch (const EExceptionVerrouillageFichier& e) {
    EXPECT_EQ(e.Resultat()->GetMessage(), u"Le fichier base.profils est en cours d'utilisation.");
  }
  // With the lock obtained the same list must raise nothing; an exception would fail the test.
  GererResultatVerrouillageFichierUTI({nom}, true);
  fs::remove_all(dossier);
}


// A folder of its own, the messages shown noted, everything put back.
struct TFichiersUTI : ::testing::Test {
  TFichiersUTI() {
    Dossier = std::filesystem::temp_directory_path() / ("zv_profils_" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dossier);
    // The function keeps a pointer to this fixture, so the destructor has to remove it before
    // Messages goes away.
    DefinirAfficheurMessageUTI([this](const Chaine& m, const Chaine&) { Messages.push_back(m); });
  }
  ~TFichiersUTI() override {
    DefinirAfficheurMessageUTI({});
    std::filesystem::remove_all(Dossier);
  }
  Chaine Nom(const char* AFichier) const { return plat::FromUtf8((Dossier / AFichier).string()); }
  // Binary mode on reading and writing, so that the bytes compared are exactly those on disk.
  std::string Contenu(const char* AFichier) const {
    std::ifstream f(Dossier / AFichier, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  void Ecrire(const char* AFichier, const std::string& AOctets) const {
    std::ofstream(Dossier / AFichier, std::ios::binary) << AOctets;
  }
  // Each call gives a new manager with no base yet; two managers on one name compete for the file
  // like two programs.
  TRef<TGestionBaseUtilisateurs> Gestion(const char* AFichier) const {
    return TRef<TGestionBaseUtilisateurs>(Creer<TGestionBaseUtilisateurs>(
        TRef<TInstanciateurBaseUTI>(Creer<TInstanciateurBaseUTIZVClient>(modeSrv)), Nom(AFichier)));
  }
  std::filesystem::path Dossier;
  std::vector<Chaine> Messages;
};

TEST_F(TFichiersUTI, WithoutAFileNameNothingIsLoadedOrShown) {
  TRef<TGestionBaseUtilisateurs> g(Creer<TGestionBaseUtilisateurs>(modeCli));
  EXPECT_FALSE(g->ChargerDepuisFichier(true));
  EXPECT_TRUE(Messages.empty());
  // Refused before the given file is even looked for: there is no file of its own to replace.
  EXPECT_FALSE(g->RemplacerDepuisFichier(Nom("autre.profils")));
}

TEST_F(TFichiersUTI, ARelativeNameLandsInTheProgramsFolder) {
  TRef<TGestionBaseUtilisateurs> g(Creer<TGestionBaseUtilisateurs>(
      TRef<TInstanciateurBaseUTI>(Creer<TInstanciateurBaseUTIZVClient>(modeCli)), Chaine(u"donnees/base.profils")));
  // The expected value is a plain concatenation, so the program's folder is given with its final
  // separator.
  EXPECT_EQ(g->GetNomFichier(), RepertoireApplication() + u"donnees/base.profils");
}

TEST_F(TFichiersUTI, AMissingFileIsCreatedHeldAndSavedWhole) {
  auto g = Gestion("base.profils");
  // The file does not exist yet, so this goes through creation, reading back and, as true is
  // passed, a first save.
  ASSERT_TRUE(g->ChargerDepuisFichier(true));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(Contenu("base.profils").substr(0, 2), std::string("\x55\x01", 2));  // signature 341
  EXPECT_EQ(g->NetBase()->ModeOuvertureFichier(), GOF_LectureEcritureExclusive);
  ASSERT_NE(g->GetFluxFichierControle(), nullptr);

  AjouterUtilisateur(g->BaseXi()->FXiUtilisateur, u"MARIE", GU_Standard);
  ASSERT_TRUE(g->Enregistrer());
  // One entry in the folder: the copy written beside the file has been renamed over it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dossier), {}), 1);  // no temporary left

  // The new file is held as the old one was: another manager is refused.
  auto autre = Gestion("base.profils");
  // Fails although the file was replaced by the save, which shows that the lock was taken again on
  // the new one.
  EXPECT_FALSE(autre->ChargerDepuisFichier(false));
  EXPECT_EQ(Messages, std::vector<Chaine>{u"Le fichier base.profils est en cours d'utilisation."});

  // Releasing the base frees the file, and the manager refused before can now load it and find the
  // saved user.
  g->LibererBase();
  ASSERT_TRUE(autre->ChargerDepuisFichier(false));
  EXPECT_NE(autre->BaseXi()->FXiUtilisateur->NumeroDeLoginEnClair(u"MARIE"), 0u);
}

TEST_F(TFichiersUTI, AFileThatCannotBeReadLeavesTheWorkingCopyAndTheHeldFileAsTheyWere) {
  auto g = Gestion("base.profils");
  ASSERT_TRUE(g->ChargerDepuisFichier(false));
  AjouterUtilisateur(g->BaseXi()->FXiUtilisateur, u"MARIE", GU_Standard);
  ASSERT_TRUE(g->Enregistrer());
  const std::string avant = Contenu("base.profils");

  // The current signature, then nothing that holds.
  Ecrire("abime.profils", avant.substr(0, 300));
  EXPECT_FALSE(g->RemplacerDepuisFichier(Nom("abime.profils")));
  EXPECT_EQ(Messages, std::vector<Chaine>{u"Lecture de la base utilisateurs abime.profils impossible"});
  EXPECT_EQ(Contenu("base.profils"), avant);
  // MARIE still found and the mode still exclusive: neither the working copy nor the held file
  // went through a reload.
  EXPECT_NE(g->BaseXi()->FXiUtilisateur->NumeroDeLoginEnClair(u"MARIE"), 0u);
  EXPECT_EQ(g->NetBase()->ModeOuvertureFichier(), GOF_LectureEcritureExclusive);
}

TEST_F(TFichiersUTI, ReplacingFromAGoodFileTakesItsContent) {
  {
    // The inner block matters: its end destroys this manager and releases the exclusive lock,
    // without which the source could not be opened for the replacement.
    auto source = Gestion("source.profils");
    ASSERT_TRUE(source->ChargerDepuisFichier(false));
    AjouterUtilisateur(source->BaseXi()->FXiUtilisateur, u"PAUL", GU_Standard);
    ASSERT_TRUE(source->Enregistrer());
  }
  auto g = Gestion("base.profils");
  ASSERT_TRUE(g->ChargerDepuisFichier(false));
  ASSERT_TRUE(g->RemplacerDepuisFichier(Nom("source.profils")));
  EXPECT_TRUE(Messages.empty());
  EXPECT_NE(g->BaseXi()->FXiUtilisateur->NumeroDeLoginEnClair(u"PAUL"), 0u);
  // The content comes from the source but the base stays attached to its own file, byte for byte
  // equal to the source.
  EXPECT_EQ(g->NetBase()->NomBase(), Nom("base.profils"));
  EXPECT_EQ(Contenu("base.profils"), Contenu("source.profils"));
}

TEST_F(TFichiersUTI, AnOlderLayoutFileIsReadAndNotHeld) {
  // Profiles v5, users v10 (one supervisor "DIZ"), groups v10, assignments: no records but the user.
  std::string o;
  const auto cardinal = [&](uint32_t v) { o.append(reinterpret_cast<const char*>(&v), 4); };
  cardinal(5), cardinal(0), cardinal(0), cardinal(555);
  cardinal(10), cardinal(1), cardinal(4);
  // A user record of 168 zero bytes in which only byte 0 and the encrypted login, bytes 70 to 137,
  // are filled in.
  std::string u(168, '\0');
  u[0] = 4;
  TypeLoginCrypte login;
  ConvertirChaineEnLoginCrypte(login, u"DIZ");
  std::memcpy(u.data() + 70, login.FValeurCryptee.data(), 68);
  o += u;
  cardinal(666);
  cardinal(10), cardinal(0), cardinal(0), cardinal(666);
  cardinal(1), cardinal(0), cardinal(0), cardinal(555);
  Ecrire("ancienne.profils", o);

  auto g = Gestion("ancienne.profils");
  ASSERT_TRUE(g->ChargerDepuisFichier(false));
  TXiUtilisateur* t = g->BaseXi()->FXiUtilisateur;
  ASSERT_EQ(t->NombreArticles(), 1u);
  EXPECT_EQ(t->NumeroSuperviseur, t->NumeroDeLoginEnClair(u"DIZ"));
  EXPECT_TRUE(g->NetBase()->EstChargee());
  // No mode means no lock: Enregistrer would leave this file as it is, and the test can rewrite it
  // below while g still exists.
  EXPECT_EQ(g->NetBase()->ModeOuvertureFichier(), GOF_Aucun);

  // Cut inside the users: refused, nothing kept.
  Ecrire("ancienne.profils", o.substr(0, 100));
  auto h = Gestion("ancienne.profils");
  EXPECT_FALSE(h->ChargerDepuisFichier(false));
  // The pair exists even though loading failed, since it is created before the file is read, but
  // it holds no user.
  EXPECT_EQ(h->BaseXi()->FXiUtilisateur->NombreArticles(), 0u);
  EXPECT_EQ(Messages, std::vector<Chaine>{u"Lecture de la base utilisateurs ancienne.profils impossible"});
}

TEST(GestionBaseUtilisateurs, TheRealManagerIsRegisteredAndReachedByItsInterface) {
  auto* gestion = Creer<TGestionBaseUtilisateurs>(modeCli);
  gestion->CreerBase();
  EnregistrerGestionBaseUtilisateurs(gestion);
  EXPECT_EQ(GetGestionBaseUtilisateurs()->GetBaseXiUTI(), gestion->BaseXi());
  // The table accessor goes through the registered manager, which is why it gives null again once
  // the registration is removed.
  EXPECT_EQ(GetXiUtilisateur(), gestion->BaseXi()->FXiUtilisateur);
  EXPECT_EQ(GetGestionBaseUtilisateurs()->GetNetBaseUTI(), gestion->NetBase());
  // A base exists but no file was loaded, so there is no stream to give.
  EXPECT_EQ(GetGestionBaseUtilisateurs()->GetFluxFichierControle(), nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  EXPECT_EQ(GetGestionBaseUtilisateurs(), nullptr);
  EXPECT_EQ(GetXiUtilisateur(), nullptr);
}
}  // namespace
