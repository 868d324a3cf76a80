// The client screen's commands on the web-service module, with a recording
// message box, a fake login dialog and a fake system-service manager.
#include <gtest/gtest.h>

#include "rules/requetes/Requetes_AdministreUtilisateur.h"
#include "ui/I_GestionSkin.h"
#include "ui/saisie/ChampsSaisie.h"
#include "ui/testing/BureauDeTest.h"
#include "webservice/module/EcrSvcWPrincipal.h"
#include "webservice/testing/UtilisateursSvcW.h"

namespace {

// Recorded texts are kept in UTF-8, so that they compare directly with the plain string literals
// of the expectations.
std::string U8(const Chaine& c) { return plat::ToUtf8(c); }

// The title half of three expected messages: it follows the "|" that the recording message box
// puts between the text and the title.
const std::string KTitreCreationImpossible = "Création du service systemd impossible";

// Fixture that replaces the module's surroundings with lambdas over its own fields: a test sets a
// flag, calls a command, then reads FMessages, FDialogues, FAppels and FItems to see what was
// shown, asked and called, in order. The lambdas read the flags when they are called, so a flag
// changed between two commands counts from the next one.
class CommandesSvcW : public ::testing::Test {
 protected:
  CommandesSvcW() {
    // Answers at once with result 1, so no command waits for a click. A message is recorded as
    // "text|title", and an empty title leaves the "|" at the end.
    ProcAfficherMessageSkinne = [this](bool, const Chaine& m, const Chaine& t, uint8_t, uint8_t, TControl*, int32_t,
                                       int32_t, int32_t, bool) {
      FMessages.push_back(U8(m) + "|" + U8(t));
      return TModalResult{1};
    };
    // The user number is handed back even when the dialog answers false: a command that used it
    // without looking at the result would be seen in FUtilisateurEcran. The suffix marks a dialog
    // that asks for the password alone.
    DefinirDialogueLoginSvcW([this](const Chaine& ALogin, bool AMotDePasseSeul, uint32_t& ANumero) {
      FDialogues.push_back(U8(ALogin) + (AMotDePasseSeul ? " (mot de passe)" : ""));
      ANumero = FUtilisateurs.Dupont;
      return FDialogueReussi;
    });
    // Taken by reference: the links are set one by one on the module that already exists, and
    // filling a copy would leave the module's own links unchanged.
    TypeLiensSvcW& l = FModule->Liens();
    l.EcranClientExiste = [this] { return FEcranExiste; };
    l.UtilisateurEcran = [this] { return FUtilisateurEcran; };
    l.SetUtilisateurEcran = [this](uint32_t n) { FUtilisateurEcran = n; };
    l.RafraichirAffichageCourant = [this] { Noter("affichage"); };
    l.MettreAJourMenuAssistance = [this] { Noter("assistance"); };
    // The three flags are stored in the order of TItems, so swapping two of them here would swap
    // two menu items in the expectations.
    l.CommandesServiceNT = [this](bool a, bool b, bool c) { FItems.push_back({a, b, c}); };
    l.FormePrincipale = [this] { return FBureau.Fiche.get(); };
    l.ActifTcp = [this] { return FActifTcp; };
    // Differs from the profiles 0 and 12 that a test sets by hand, so finding 77 as the current
    // profile can only come from this link.
    l.IdentProfilServeurClient = [] { return 77u; };
    l.DesactiverClient = [this] { Noter("client désactivé"); };
    l.FermerBaseDansInterface = [this] { Noter("base fermée"); };
    l.EtapeMachineEtat = [this] {
      Noter("étape");
      return true;
    };
    l.EstLanceCommeServiceNT = [this] { return FEnService; };
    l.EstInstalleCommeServiceNT = [this] { return FInstalle; };
    // Matches on a part of the name: an installed service whose name ends with a profile name
    // still answers a question asked without it. With FServices empty the answer is false.
    l.IlExisteUnServiceMorvane = [this](const Chaine& c) {
      for (const std::string& t : FServices)
        if (t.find(U8(c)) != std::string::npos) return true;
      return false;
    };
    l.InstallerServiceNT = [this] {
      Noter("installer");
      return FInstallationReussie;
    };
    l.DesinstallerServiceNT = [this] {
      Noter("désinstaller");
      return true;
    };
    // Calls back once with a title and a text before it returns, which shows how the module turns
    // that pair into a message box: the recorded form has the text first.
    l.DesinstallerServicesMorvane = [this](const std::function<void(const Chaine&, const Chaine&)>& p) {
      Noter("désinstaller tous");
      p(u"Suppression", u"Morvane - Service Web ZV80 : supprimé");
      return true;
    };
    l.NomCommercial = [] { return Chaine(u"ZENTAVIO Service web"); };
    // Port 0 lets the system choose a free port, and the loopback address keeps the listener on
    // this machine.
    FModule->SetEcouteExecution(0, "127.0.0.1");
  }
  // The login dialog and the current profile are process-wide and outlive the fixture. The
  // dialog's lambda captures this object, and a profile left behind would change the menu items
  // seen by the next test.
  ~CommandesSvcW() override {
    DefinirDialogueLoginSvcW(nullptr);
    Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(0);
  }
  void Noter(const std::string& AAppel) { FAppels.push_back(AAppel); }
  // An ASSERT that fails here leaves only this helper; the calling test goes on with a server that
  // is not started.
  void Demarrer() {
    ASSERT_TRUE(FModule->DemarrerServeurHttp());
    ASSERT_TRUE(FModule->ServeurDemarre());
  }

  // One call of CommandesServiceNT. The defaulted comparison lets a test compare the three flags
  // as one value.
  struct TItems {
    bool Enregistrer, Desenregistrer, DesenregistrerTous;
    bool operator==(const TItems&) const = default;
  };

  // The order of declaration counts: the module is built on the desktop's loop, so the desktop
  // must exist before it and be destroyed after it.
  TUtilisateursSvcWEssai FUtilisateurs;
  TBureauDeTest FBureau;
  TPossede<TFicheSvcWPrincipal> FModule = CreerPossede<TFicheSvcWPrincipal>(FBureau.Boucle);
  std::vector<std::string> FMessages, FDialogues, FAppels, FServices;
  std::vector<TItems> FItems;
  // By default the data link is up, nothing is installed and the login dialog fails, so a test
  // changes only what it is about.
  bool FEcranExiste = true, FDialogueReussi = false, FActifTcp = true, FEnService = false, FInstalle = false,
       FInstallationReussie = true;
  uint32_t FUtilisateurEcran = 0;
};

// No user is identified at first (0), so stopping goes through the password dialog, already filled
// with the login. A failed dialog changes neither the server nor the profile nor the screen's
// user.
TEST_F(CommandesSvcW, DesactiverSansUtilisateurIdentifieDemandeLeMotDePasse) {
  Demarrer();
  EXPECT_EQ(U8(FModule->NomProfilACharger()), "Lycée");
  // Set before the command to show that a click on the button clears it, even when the login that
  // follows fails.
  FModule->SetLoginAutomatique(true);
  FModule->cmdActiverDesactiverClick();
  EXPECT_FALSE(FModule->LoginAutomatique());
  EXPECT_EQ(FDialogues, std::vector<std::string>{"DUPONT (mot de passe)"});
  EXPECT_TRUE(FModule->ServeurDemarre());
  EXPECT_EQ(FUtilisateurEcran, 0u);

  FDialogueReussi = true;
  FModule->cmdActiverDesactiverClick();
  EXPECT_FALSE(FModule->ServeurDemarre());
  EXPECT_TRUE(FModule->NomProfilACharger().empty());
  // The user who logged in is the screen's, and the display is refreshed.
  EXPECT_EQ(FUtilisateurEcran, FUtilisateurs.Dupont);
  // One entry after two clicks: the failed login refreshed nothing.
  EXPECT_EQ(FAppels, std::vector<std::string>{"affichage"});
  // Identified now: activating asks no more.
  FModule->cmdActiverDesactiverClick();
  EXPECT_TRUE(FModule->ServeurDemarre());
  EXPECT_EQ(FDialogues.size(), 2u);
  EXPECT_TRUE(FMessages.empty());
}

// A user identified under another login is refused by a message, without being offered the dialog.
// The server and its profile stay as they were.
TEST_F(CommandesSvcW, UnUtilisateurIdentifieDUnAutreLoginNAPasAcces) {
  Demarrer();
  FUtilisateurEcran = FUtilisateurs.SansDroit;
  FModule->cmdActiverDesactiverClick();
  EXPECT_EQ(FMessages, std::vector<std::string>{"Vos droits sont insuffisants pour effectuer cette opération.|Accès "
                                                "impossible"});
  EXPECT_TRUE(FDialogues.empty());
  EXPECT_TRUE(FModule->ServeurDemarre());
  EXPECT_EQ(U8(FModule->NomProfilACharger()), "Lycée");
}

// The message tells which check stopped the command. The duplicate row also lacks the right, so
// its message proves that order; the row without the right has another kind of service installed,
// which does not count as a duplicate.
TEST_F(CommandesSvcW, LEnregistrementVerifieDansLOrdreLeLienLeDoublonLeDroit) {
  struct Cas {
    const char* Nom;
    bool ActifTcp;
    std::vector<std::string> Services;
    bool SansDroit;
    bool Reussite;
    std::string Message;
    // True as soon as the installation is attempted, whatever its result: the "échoué" row has
    // Reussite false and Installe true.
    bool Installe;
  };
  const std::vector<Cas> cas = {
      {"sans lien TCP", false, {}, false, true,
       "Le service systemd ne peut être créé que lorsque le service web est connecté à son serveur de données.|" +
           KTitreCreationImpossible,
       false},
      // Before any right is looked at: without the right too.
      {"en double", true, {"Morvane - Service Web ZV80 Lycée"}, true, true,
       "Un service systemd du service web existe déjà sur cet ordinateur : supprimez-le avant d'en créer un "
       "autre.|" + KTitreCreationImpossible,
       false},
      {"sans le droit", true, {"Morvane - Serveur ZV80"}, true, true,
       "Vos droits d'utilisateur ne vous permettent pas d'effectuer cette opération.|", false},
      {"réussi", true, {}, false, true,
       "Au prochain démarrage de l'ordinateur ZENTAVIO Service web sera exécuté comme un service systemd.|Création "
       "du service systemd terminée",
       true},
      {"échoué", true, {}, false, false, "Veuillez renouveler l'opération plus tard.|" + KTitreCreationImpossible,
       true},
  };
  for (const Cas& c : cas) {
    FMessages.clear();
    FAppels.clear();
    FItems.clear();
    FActifTcp = c.ActifTcp;
    FServices = c.Services;
    FInstallationReussie = c.Reussite;
    // Logging in again on each turn sets the right of this row, whatever user the row before it
    // left connected.
    ASSERT_TRUE(ConnecterUtilisateurSvcW(c.SansDroit ? u"sansdroit" : u"dupont", c.SansDroit ? u"x" : u"secret"));
    FModule->CmdEnregistrerServiceNTClick();
    EXPECT_EQ(FMessages, std::vector<std::string>{c.Message}) << c.Nom;
    EXPECT_EQ(FAppels, c.Installe ? std::vector<std::string>{"installer"} : std::vector<std::string>{}) << c.Nom;
    // The menu items are refreshed once per command, whether it was refused, failed or succeeded.
    EXPECT_EQ(FItems.size(), 1u) << c.Nom;
  }
}

// While the program runs as a service, both removals stop at the same message before a removal
// link is called. The same two commands go through once FEnService is false.
TEST_F(CommandesSvcW, LaSuppressionEstRefuseeEnService) {
  FEnService = true;
  FModule->CmdDesenregistrerServiceNTClick();
  FModule->CmdDesenregistrerServicesNTZVClick();
  const std::string refus =
      "Cette commande nécessite que ZENTAVIO Service web ne soit pas démarré en tant que service systemd. Lancez "
      "ZENTAVIO Service web depuis un terminal.|Suppression de services systemd impossible";
  EXPECT_EQ(FMessages, (std::vector<std::string>{refus, refus}));
  EXPECT_TRUE(FAppels.empty());
  FEnService = false;
  FMessages.clear();
  FModule->CmdDesenregistrerServiceNTClick();
  FModule->CmdDesenregistrerServicesNTZVClick();
  EXPECT_EQ(FAppels, (std::vector<std::string>{"désinstaller", "désinstaller tous"}));
  EXPECT_EQ(FMessages, (std::vector<std::string>{
                           "Au prochain démarrage de l'ordinateur ZENTAVIO Service web ne sera plus exécuté comme un "
                           "service systemd.|Suppression de services systemd terminée",
                           "Morvane - Service Web ZV80 : supprimé|Suppression"}));
}

// In these rows registering needs a profile and nothing installed, and unregistering needs a
// profile and an installation. Removing them all needs only a service of the family: profile 0
// with such a service gives {false, false, true}.
TEST_F(CommandesSvcW, LesItemsDesServicesSuiventLeProfilEtLInstallation) {
  struct Cas {
    uint32_t Profil;
    bool Installe;
    std::vector<std::string> Services;
    TItems Attendus;
  };
  for (const Cas& c : std::vector<Cas>{{0, false, {}, {false, false, false}},
                                       {12, false, {}, {true, false, false}},
                                       {12, true, {"Morvane - Service Web ZV80"}, {false, true, true}},
                                       {0, true, {"Morvane - Serveur"}, {false, false, true}}}) {
    FItems.clear();
    Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(c.Profil);
    FInstalle = c.Installe;
    FServices = c.Services;
    FModule->MettreAJourCommandesServicesNT();
    EXPECT_EQ(FItems, std::vector<TItems>{c.Attendus});
  }
  // FormShow makes the data client's profile the current one.
  FModule->FormShow();
  EXPECT_EQ(Requetes_AdministreUtilisateur::GetIdentProfilServeurCourant(), 77u);
}

TEST_F(CommandesSvcW, SortirFermeLesFichesEtAnnuleLaSaisie) {
  TPossede<TForm> secondaire = CreerPossede<TForm>();
  secondaire->SetBounds(150, 150, 100, 80);
  secondaire->CreateHandle(FBureau.Bureau);
  FBureau.Bureau.Show(secondaire->Handle(), true);
  // Passing false gives false although a secondary form is shown; the call with true further down
  // reports a leave.
  EXPECT_FALSE(FModule->SortirDesFichesEtDesSaisies(false));
  bool sortie = false;
  // Posted because SaisirTexteDansRect returns only when the entry ends: the lambda runs from the
  // loop pumped during the entry, and is what cancels it. Called directly, it would find no entry
  // open.
  FBureau.Boucle.Post([&] { sortie = FModule->SortirDesFichesEtDesSaisies(true); });
  Chaine texte = u"avant";
  TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
  EXPECT_FALSE(SaisirTexteDansRect(FBureau.Fiche.get(), pftString, {20, 20, 120, 40}, texte, finale, nullptr, false,
                                   false, false, 20));
  EXPECT_TRUE(sortie);
  EXPECT_EQ(U8(texte), "avant");
  EXPECT_FALSE(FBureau.Bureau.Visible(secondaire->Handle()));
  // The client screen's form is kept.
  EXPECT_TRUE(FBureau.Bureau.Visible(FBureau.Fiche->Handle()));
  // The entry was cancelled: a leave stays pending until the next pass.
  EXPECT_TRUE(FModule->SortiePendante());
}

// Four passes are needed: the form refuses, the form closes, no form is left, and only then does
// the ordinary idle work run. FAppels stays empty during the first three.
TEST_F(CommandesSvcW, LInactiviteAttendLaSortiePuisFaitUneEtape) {
  // A form that refuses to close keeps the leave pending.
  TPossede<TForm> tenace = CreerPossede<TForm>();
  tenace->CreateHandle(FBureau.Bureau);
  FBureau.Bureau.Show(tenace->Handle(), true);
  tenace->OnClose = [](TObject*, TCloseAction& a) { a = caNone; };
  EXPECT_TRUE(FModule->SortirDesFichesEtDesSaisies(true));
  // Starts true so that the false expected after the pass has to be written by Idle.
  bool fini = true;
  FModule->Idle(fini);
  EXPECT_FALSE(fini);
  EXPECT_TRUE(FAppels.empty());
  tenace->OnClose = nullptr;
  FModule->Idle(fini);  // the form closes now: it was there, still pending
  EXPECT_FALSE(fini);
  FModule->Idle(fini);  // none left: the leave is over
  EXPECT_FALSE(FModule->SortiePendante());
  EXPECT_TRUE(FAppels.empty());
  FModule->Idle(fini);
  EXPECT_TRUE(fini);
  EXPECT_EQ(FAppels, (std::vector<std::string>{"assistance", "étape"}));
  // Without a client screen, nothing.
  FEcranExiste = false;
  FAppels.clear();
  FModule->Idle(fini);
  EXPECT_TRUE(FAppels.empty());
}

// With the server running, closing asks for a full login, not just the password, and a failed one
// keeps the window open. FormClose then disables the client before it closes the base.
TEST_F(CommandesSvcW, FermerLaFenetreArreteLeServeurEtFermeLaBase) {
  Demarrer();
  EXPECT_FALSE(FModule->FormCloseQuery());
  EXPECT_EQ(FDialogues, std::vector<std::string>{"DUPONT"});
  FDialogueReussi = true;
  EXPECT_TRUE(FModule->FormCloseQuery());
  FModule->FormClose();
  EXPECT_FALSE(FModule->ServeurDemarre());
  EXPECT_FALSE(FModule->ServeurHttp().Actif());
  EXPECT_EQ(FAppels, (std::vector<std::string>{"client désactivé", "base fermée"}));
  EXPECT_TRUE(FModule->FormCloseQuery());  // stopped: nothing asked
  EXPECT_EQ(FDialogues.size(), 2u);
}

// The server is not started here, so the two answers differ only by FEnService.
TEST_F(CommandesSvcW, LaFinDeSessionLaisseLeServiceTourner) {
  EXPECT_FALSE(FModule->WMQueryEndSession());
  FEnService = true;
  EXPECT_TRUE(FModule->WMQueryEndSession());
}

}  // namespace
