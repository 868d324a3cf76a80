/*
 * Drives a real TFicheNetClient over two imitation links, one for the data server and one for the
 * controller, and checks what it does in return. A test plays the server by calling a link's
 * Evenements directly; the module's reactions come back as states asked of the machine, lines in a
 * shared journal, captured messages and reported failures. The fixture FicheNetClientEssai builds
 * this set-up and restores the global hooks it replaced. Two fixtures derive from it:
 * MessagesAuJournal lets messages go on to the event journal, and RouteClient puts the real state
 * machine and its actions in place of the recording one. Since the journal, the message procedures
 * and the registered machine are globals, set-up and tear-down order matters throughout.
 */
#include "foundation/object/Possede.h"
#include "startup/FicheNetClient.h"

#include "startup/ActionsMachineEtatServiceWeb.h"
#include "startup/EchecsServiceWeb.h"
#include "startup/ImplMachineEtatClient.h"
#include "startup/UtilisateurConnecteClient.h"
#include "platform/app/Application.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "screens/EcrClientNouveau.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "app/runtime/JournalEvenements.h"
#include "startup/TerminalServiceWeb.h"
#include "startup/testing/LiensClientEssai.h"
#include "app/system/testing/DossierDEssai.h"
#include "net/addresses/IPAddress.h"
#include "platform/text/Encodings.h"
#include "ui/I_GestionSkin.h"
#include "ui/base/Forms.h"
#include "platform/window/Window.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using namespace TestStartup;

// Stands in for the state machine by recording requests without acting on them. Asking for a state
// never changes Courant, so a test sees the raw sequence of requests and must set Courant itself
// when the module's reaction depends on the current state.
class TMachineEssai : public TObjetInterfacable, public virtual IMachineEtatClient {
  ZV_INTERFACES(TObjetInterfacable, IMachineEtatClient)
 public:
  TMachineEssai() : TObjetInterfacable(true) {}
  TypeSuiteEtatsClient Demandes;
  // Starting in the edition state makes a disconnection count as a real loss. The controller test
  // changes this value to show that the same event is silent once the search has been suspended.
  TypeEtatClient Courant = EHC_EnEdition;
  TypeEtatClient GetEtatCourant() override { return Courant; }
  void DemanderChangementEtat(TypeEtatClient e) override { Demandes.push_back(e); }
  int32_t ForcerChangementEtatClient() override { return 0; }
  bool FaireSelonEtat() override { return true; }
};

// A main screen without a window. Its two overrides write to the journal, so the order of screen
// actions can be compared with the order of link and product actions, and leaving the entries
// succeeds at once.
class TFicheEssai : public TFicheSvcWPrincipalSansFenetre {
 public:
  void ArreterServeurHttp() override { Noter("arreter http"); }
  bool SortirDesFichesEtDesSaisies(bool) override {
    Noter("sortir des fiches");
    return true;
  }
};

// One message as it was shown, in UTF-8. A delai of 0 marks a message that came through the
// procedure without a delay, since that procedure has no such value to record.
struct TMessage {
  std::string texte, titre;
  uint32_t delai;
};

class FicheNetClientEssai : public ::testing::Test {
 protected:
  // Declared first, so it is destroyed last, after the other members that may still refer to paths
  // inside it.
  TDossierDEssai dossier;
  std::vector<std::string> journal;
  std::vector<TMessage> messages;
  // These three pointers only observe. The objects belong to the module once SetUp has moved them
  // in, so they must not be used after module.Remplacer().
  TLienEssai* donnees = nullptr;
  TLienEssai* controleur = nullptr;
  TProduitEssai* produit = nullptr;
  // Declared before the module, which receives its address: members are destroyed in reverse
  // order, so the screen outlives the module.
  TFicheEssai fiche;
  // The raw pointer gives access to the recording fields, while refMachine below holds the counted
  // reference. The order of the two declarations matters because refMachine is initialised from
  // machine.
  TMachineEssai* machine = Creer<TMachineEssai>();
  TRef<IMachineEtatClient> refMachine{machine};
  TPossede<TFicheNetClient> module;
  TypeAfficherMessageSkinne ancien;
  TypeAfficherMessageSkinneAvecDelai ancienAvecDelai;

  void SetUp() override {
    // Settings are redirected to the test's folder before the module is created, so what the
    // module or a test writes there stays apart from the user's own settings.
    DefinirDossiersRegistre(dossier.Chemin("machine"), dossier.Chemin("user"));
    // Noter and the imitation objects write to whatever GJournal points to, so it has to be set
    // before the module and its links do anything.
    GJournal = &journal;
    // The global procedures are kept before being replaced, because TearDown has to put them back:
    // the lambdas below capture this fixture and would dangle once it is gone.
    ancien = ProcAfficherMessageSkinne;
    ancienAvecDelai = ProcAfficherMessageSkinneAvecDelai;
    ProcAfficherMessageSkinne = [this](bool, const Chaine& m, const Chaine& t, uint8_t, uint8_t, TControl*, int32_t,
                                       int32_t, int32_t, bool) {
      messages.push_back({plat::ToUtf8(m), plat::ToUtf8(t), 0});
      // The answer is read when the message is shown, so a test can change it between two events:
      // 6 stands for yes and 7 for no.
      return reponse;
    };
    ProcAfficherMessageSkinneAvecDelai = [this](const Chaine& m, const Chaine& t, uint32_t d, uint8_t, uint8_t,
                                                int32_t, bool) {
      messages.push_back({plat::ToUtf8(m), plat::ToUtf8(t), d});
    };
    auto d = std::make_unique<TLienEssai>();
    auto c = std::make_unique<TLienEssai>();
    auto p = std::make_unique<TProduitEssai>();
    // The addresses must be taken before the moves below, which leave d, c and p empty.
    donnees = d.get();
    controleur = c.get();
    produit = p.get();
    donnees->nom = "donnees";
    controleur->nom = "controleur";
    module = CreerPossede<TFicheNetClient>(std::move(d), std::move(c), &fiche, std::move(p));
    module->Machine = refMachine;
    // The hooks read the fixture's fields at the time of the call, not at set-up. Setting
    // enService or miseAJourLancee in the middle of a test therefore takes effect on the next
    // event.
    module->EstLanceCommeServiceNT = [this] { return enService; };
    module->EstLanceSurDisqueDistant = [] { return false; };
    module->LancerMiseAJour = [this](const TypeVersion& v) {
      Noter("mise a jour " + std::to_string(v.NoRelease) + "." + std::to_string(v.NoSousRelease));
      return miseAJourLancee;
    };
    // Ending the application is replaced by a journal line, so the test process carries on and the
    // request can be checked.
    module->TerminerApplication = [] { Noter("terminer"); };
    module->SurEchec = [this](TypeEchecServiceWeb e, const Chaine& l) { echecs.push_back({e, plat::ToUtf8(l)}); };
    // Creating the module already writes its own lines. Clearing them lets each test compare the
    // journal with its own events alone.
    journal.clear();
  }
  void TearDown() override {
    // The module goes first, while the journal, the message procedures and the settings folders it
    // may use are still in place. Undoing those before it would leave it running on globals that
    // are already reset.
    module.Remplacer();
    ProcAfficherMessageSkinne = ancien;
    ProcAfficherMessageSkinneAvecDelai = ancienAvecDelai;
    GJournal = nullptr;
    DefinirDossiersRegistre({}, {});
  }
  // Chooses the route to the data server: direct, or through the controller, with or without the
  // UDP search. The ASSERT inside returns from this helper alone, so with no current parameters
  // the test is marked as failed but its body goes on.
  void ModeDirect(bool ADirect, bool AUdp = true) {
    TParametresReseauClientZv* p = module->ParametresCourants();
    ASSERT_NE(p, nullptr);
    p->SetModeConnexion(ADirect ? MC_Serveur : MC_Controleur);
    p->ParametresConnexionAuControleur().SetRechercheUdpActivee(AUdp);
  }
  // Returns the list itself, not a copy, so that tests can clear it between two steps.
  TypeSuiteEtatsClient& Demandes() { return machine->Demandes; }

  struct TEchec {
    TypeEchecServiceWeb genre;
    std::string ligne;
    // The comparison member by member is what lets EXPECT_EQ compare whole vectors of failures,
    // kind and text together.
    bool operator==(const TEchec&) const = default;
  };
  std::vector<TEchec> echecs;
  bool enService = false;
  bool miseAJourLancee = true;
  // Yes by default, so a confirmation does not block a test that is not about it.
  TModalResult reponse = 6;
};

TEST_F(FicheNetClientEssai, CreationNamesBothLinksAndKeepsTheDataSocketAlive) {
  // SetUp cleared the journal after the creation: build one more to see it.
  auto d = std::make_unique<TLienEssai>();
  auto c = std::make_unique<TLienEssai>();
  d->nom = "donnees";
  c->nom = "controleur";
  // This second module shares the fixture's screen but owns its own links and product. It is a
  // local, destroyed before TearDown runs.
  TFicheNetClient autre(std::move(d), std::move(c), &fiche, std::make_unique<TProduitEssai>());
  // The exact order is checked: the data link is named and typed first, then the controller link,
  // and keepalive is set at the end on the data link alone.
  EXPECT_EQ(journal, (std::vector<std::string>{"donnees nom ZV", "donnees genre 6", "controleur nom ZV",
                                               "controleur genre 6", "donnees keepalive"}));
  EXPECT_NE(autre.ParametresReseau().ParametresReseau(u"Registre"), nullptr);
  EXPECT_NE(autre.ParametresReseau().ParametresReseau(u"LigneDeCommande"), nullptr);
  EXPECT_FALSE(autre.FMiseAJourAutomatique);
}

// The handler returns true in both halves, so the return value does not tell a refusal from an
// acceptance. What differs is the state asked for: profile 0 suspends the search and switches the
// data link off, while profile 7 announces a connection that is ready.
TEST_F(FicheNetClientEssai, AHostRecordWithProfile0StopsTheConnection) {
  TypeEnvoiHostServeur h;
  h.IdentProfilServeur = 0;
  EXPECT_TRUE(donnees->Evenements.SurReceptionHostServeur(1, h));
  EXPECT_EQ(Demandes(), (TypeSuiteEtatsClient{EHC_SuspendreRechercheControleur}));
  EXPECT_EQ(journal, (std::vector<std::string>{"donnees desactiver 0 3"}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].delai, 10000u);
  // Searching backwards from position 0 can match only at position 0, so this checks that the text
  // begins with the sentence, whatever follows it.
  EXPECT_EQ(messages[0].texte.rfind("Une erreur réseau est survenue (\"Connexion impossible\" sur le socket "
                                    "\"127.0.0.1\").\r\n",
                                    0),
            0u);
  Demandes().clear();
  h.IdentProfilServeur = 7;
  EXPECT_TRUE(donnees->Evenements.SurReceptionHostServeur(1, h));
  EXPECT_EQ(Demandes(), (TypeSuiteEtatsClient{EHC_ConnexionServeurPrete}));
}

// The same accepted login leads to two different states. Without a base the machine goes on to
// EHC_Logue; once a base has been received it returns straight to EHC_BaseChargee, with no second
// load. The right granted, AutoriseModif or AutoriseConsult, also sets or clears the product's
// modification mode each time.
TEST_F(FicheNetClientEssai, LoginOkGoesTo29WhenTheBaseWasReceivedElse27) {
  donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseModif, 0);
  EXPECT_EQ(Demandes(), (TypeSuiteEtatsClient{EHC_Logue}));
  EXPECT_TRUE(produit->modeModification);
  Demandes().clear();
  // An empty stream is enough here because the imitation product decides by lectureReussie whether
  // a read succeeds, not by the bytes.
  donnees->Evenements.SurLireStream({}, StreamBase, 0, 0);
  EXPECT_TRUE(module->BaseRecue());
  donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseConsult, 0);
  EXPECT_EQ(Demandes(), (TypeSuiteEtatsClient{EHC_BaseChargee}));
  EXPECT_FALSE(produit->modeModification);
}

TEST_F(FicheNetClientEssai, AnAutomaticLoginGrantedOnlyConsultationIsConfirmed) {
  // The confirmation depends on this status: the login was asked for automatically, and the reply
  // below grants consultation only.
  donnees->statut = DemandeAutomatique;
  produit->autorisations = 1;
  reponse = 7;  // no
  donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseConsult, 0);
  EXPECT_EQ(messages.size(), 1u);
  // Answering no is handled like a refused login: the login is cancelled and the ready state is
  // asked for, and both happen twice in the sequence.
  EXPECT_EQ(Demandes(), (TypeSuiteEtatsClient{EHC_ConnexionServeurPrete, EHC_ConnexionServeurPrete}));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "donnees annuler login 0"), 2);
  Demandes().clear();
  reponse = 6;  // yes
  donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseConsult, 0);
  EXPECT_EQ(Demandes(), (TypeSuiteEtatsClient{EHC_Logue}));
  // Granted modification: nothing asked.
  messages.clear();
  donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseModif, 0);
  EXPECT_TRUE(messages.empty());
}

// Each refusal code must give the same states and the same three journal lines; only the message
// varies. Codes 1, 3, 4 and 5 show one, while 2 and 8 are silent.
TEST_F(FicheNetClientEssai, ARefusedLoginCancelsItAndGoesBackTo23) {
  struct Cas {
    uint8_t resultat;
    size_t messages;
  };
  for (const Cas& c : {Cas{1, 1}, Cas{2, 0}, Cas{3, 1}, Cas{4, 1}, Cas{5, 1}, Cas{8, 0}}) {
    SCOPED_TRACE(c.resultat);
    // All three records are emptied for each code, so a line left by the previous one cannot make
    // the comparison pass or fail.
    Demandes().clear();
    journal.clear();
    messages.clear();
    donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseModif, c.resultat);
    EXPECT_EQ(Demandes(), (TypeSuiteEtatsClient{EHC_ConnexionServeurPrete, EHC_ConnexionServeurPrete}));
    EXPECT_EQ(journal, (std::vector<std::string>{"profil courant 0", "fermer base", "donnees annuler login 0"}));
    EXPECT_EQ(messages.size(), c.messages);
  }
  // As a service, a wrong password also says so for the service.
  enService = true;
  messages.clear();
  donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseModif, 3);
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(FicheNetClientEssai, RefusedLoginsInARowTurnTheAutomaticLoginOffAfterTheLast) {
  fiche.FLoginAutomatique = true;
  // Wrong password, unknown login; an accepted login counts again from 0.
  for (uint8_t r : {3, 4}) donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseModif, r);
  EXPECT_TRUE(fiche.FLoginAutomatique);
  donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseModif, 0);
  EXPECT_EQ(module->LoginsRefuses(), 0);
  for (int i = 1; i <= TFicheNetClient::KLoginsRefusesMax; ++i) {
    // Checked before each refusal, so the flag has to survive every refusal but the last. With a
    // limit of 3 it is still on before the third, and off once the loop has ended.
    EXPECT_TRUE(fiche.FLoginAutomatique) << i;
    donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseModif, 3);
  }
  EXPECT_FALSE(fiche.FLoginAutomatique);
  // Other refusals do not count.
  EXPECT_EQ(module->LoginsRefuses(), TFicheNetClient::KLoginsRefusesMax);
  donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseModif, 2);
  // The counter still stands at its limit after code 2, which shows that this refusal neither adds
  // to it nor resets it.
  EXPECT_EQ(module->LoginsRefuses(), TFicheNetClient::KLoginsRefusesMax);
}

// Each failure on the road to serving is said once, in one line that names
// the data server and says why.
TEST_F(FicheNetClientEssai, EachFailureIsSaidInOneLineNamingTheDataServer) {
  ModeDirect(true);
  module->ParametresCourants()->ParametresConnexionAuServeur().SetAdresseIpServeur(u"127.0.0.1");
  module->ParametresCourants()->ParametresConnexionAuServeur().SetPortTcpServeur(u"1");
  // The cases run one after the other on the same module, so what one leaves behind is there for
  // the next. Only the list of failures is emptied in between.
  struct Cas {
    const char* nom;
    std::function<void()> evenement;
    std::vector<TEchec> attendus;
  } cas[] = {
      {"connexion refusée",
       [&] {
         int32_t code = ECONNREFUSED;
         donnees->Evenements.SurErreurSocketTcp(eeConnect, code);
       },
       {{ESW_ServeurInjoignable, "Le serveur de données 127.0.0.1:1 est injoignable : " +
                                     std::string(std::strerror(ECONNREFUSED)) +
                                     ". Vérifiez qu'il tourne à cette adresse (options -SA et -ST, ou les paramètres "
                                     "de connexion)."}}},
      {"erreur d'envoi", [&] {
         int32_t code = EPIPE;
         donnees->Evenements.SurErreurSocketTcp(eeSend, code);
       }, {}},
      {"lien perdu", [&] { donnees->Evenements.SurDeconnexionServeur(1, 2); },
       {{ESW_ServeurPerdu, "La connexion au serveur de données 127.0.0.1:1 est perdue."}}},
      {"sans base en service", [&] { donnees->Evenements.SurReceptionHostServeur(1, TypeEnvoiHostServeur{}); },
       {{ESW_ServeurInjoignable, "Le serveur de données 127.0.0.1:1 n'a aucune base en service."}}},
      {"base illisible",
       [&] {
         // Set for the rest of the test, since no later case reads a base.
         produit->lectureReussie = false;
         donnees->Evenements.SurLireStream({1, 2, 3}, StreamBase, 0, 0);
       },
       {{ESW_BaseIllisible,
         "La base envoyée par le serveur de données 127.0.0.1:1 est illisible : elle n'est pas publiée. Vérifiez que "
         "le serveur et ce programme sont de la même version."}}},
      {"login refusé trois fois",
       [&] {
         // The failure is expected once for the whole series, not once per refusal: the first two
         // add nothing to the list and the third gives the line "essai 3 sur 3".
         for (int i = 0; i < TFicheNetClient::KLoginsRefusesMax; ++i)
           donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseModif, 3);
       },
       {{ESW_LoginRefuse, "Le serveur de données refuse le login « " + plat::ToUtf8(LoginUtilisateurConnecte()) +
                              " » (essai 3 sur 3) : mot de passe incorrect ou login inconnu. Vérifiez le login et le "
                              "mot de passe (option -L, faite par --crypter-login, ou les réglages de "
                              "démonstration)."}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    echecs.clear();
    c.evenement();
    EXPECT_EQ(echecs, c.attendus);
  }
}

// A search by UDP lasts the setting's delay: a controller found in time
// stops it; otherwise the search stops, the failure is said and the
// machine does not search again at once.
TEST_F(FicheNetClientEssai, TheSearchForTheControllerLastsItsDelay) {
  // Gives the test an event loop of its own. It is a local, so it is destroyed before TearDown,
  // which is why the module is emptied by hand at the end of this test.
  plat::Application plateforme;
  ModeDirect(false);
  module->ParametresCourants()->ParametresConnexionAuControleur().SetPortUdpServeur(u"49300");
  // The value is read from the user settings, redirected by SetUp to the test's folder. It must be
  // short enough to run out within the 200 ms of attendre.
  module->Registres().EcrireUserClefInt(u"DelaiRechercheControleur", 20);
  // The condition never holds, so the loop runs for the whole 200 ms. That gives a delay time to
  // expire, and also shows that nothing comes when nothing should.
  const auto attendre = [&] { plateforme.Loop().RunUntil([] { return false; }, std::chrono::milliseconds(200)); };
  module->ActiverRechercheControleur(KProtoUdp);
  // The controller's record arrives before the loop turns, so the search is over before its delay
  // can expire: the journal shows the activation and no deactivation.
  controleur->Evenements.SurReceptionHostServeur(1, TypeEnvoiHostServeur{});
  attendre();
  EXPECT_TRUE(echecs.empty());
  EXPECT_EQ(journal, (std::vector<std::string>{"controleur activer 1"}));
  journal.clear();
  module->ActiverRechercheControleur(KProtoUdp);
  attendre();
  EXPECT_EQ(journal, (std::vector<std::string>{"controleur activer 1", "controleur desactiver 0 3"}));
  EXPECT_EQ(echecs, (std::vector<TEchec>{{ESW_ControleurIntrouvable,
                                          "Aucun contrôleur n'a répondu à la recherche sur le port UDP 49300 en 1 s. "
                                          "Vérifiez qu'il tourne sur ce réseau, ou donnez son adresse (-CA, -CT) ou "
                                          "celle du serveur de données (-SA, -ST)."}}));
  EXPECT_TRUE(module->ErreurCnxClientControleur());
  // A connection to a controller by TCP is no search.
  echecs.clear();
  journal.clear();
  module->ActiverRechercheControleur(KProtoTcp);
  attendre();
  EXPECT_TRUE(echecs.empty());
  // Ends the module while the event loop still exists. The second Remplacer in TearDown then finds
  // nothing left to end.
  module.Remplacer();
}

// One row of the version table: the version v the server announces, the three conditions that
// decide about an update, and what is expected. attendu is the handler's answer, true when the
// server is accepted.
struct CasVersion {
  const char* nom;
  uint32_t v[4];
  bool miseAJourAutorisee, service, lancee;
  bool attendu;
  const char* journal;  // what was started, "" for nothing
  size_t messages;
};

TEST_F(FicheNetClientEssai, ServerVersionCheck) {
  const CasVersion cas[] = {
      {"same", {8, 0, 6, 7}, false, false, true, true, "", 0},
      {"newer release, no update by default", {8, 0, 6, 9}, false, false, true, true, "", 0},
      {"older release", {8, 0, 6, 1}, true, false, true, true, "", 0},
      {"newer release, update allowed", {8, 0, 6, 9}, true, false, true, true, "mise a jour 6.9|terminer", 0},
      {"newer release, update allowed, as a service", {8, 0, 6, 9}, true, true, true, true, "", 0},
      {"8.0.7 refused", {8, 0, 7, 0}, false, false, true, false, "", 1},
      {"8.0.7 updated", {8, 0, 7, 0}, true, false, true, false, "mise a jour 7.0|terminer", 0},
      {"8.0.7 update not started", {8, 0, 7, 0}, true, false, false, false, "mise a jour 7.0", 1},
      {"8.0.5 refused", {8, 0, 5, 3}, true, false, true, false, "", 1},
      {"8.1 refused", {8, 1, 0, 0}, true, false, true, false, "", 1},
      {"9.0.6.7 refused", {9, 0, 6, 7}, true, false, true, false, "", 1},
  };
  for (const CasVersion& c : cas) {
    SCOPED_TRACE(c.nom);
    journal.clear();
    messages.clear();
    module->FMiseAJourAutomatique = c.miseAJourAutorisee;
    enService = c.service;
    miseAJourLancee = c.lancee;
    // The error flag set by a refused row would otherwise still be up for the next one, and the
    // last check of the loop compares it with this row's answer.
    module->SetErreurCnxServeur(false);
    const TypeVersion v = CreerVersion(u"ZENTAVIO", c.v[0], c.v[1], c.v[2], c.v[3]);
    EXPECT_EQ(donnees->Evenements.OnVerifierVersionServeur(v), c.attendu);
    std::string j;
    // Joins the journal lines with a bar so that one string in the table can describe both the
    // actions and their order: "mise a jour 6.9|terminer" means the update was started before the
    // program ended.
    for (const std::string& l : journal) j += (j.empty() ? "" : "|") + l;
    EXPECT_EQ(j, c.journal);
    EXPECT_EQ(messages.size(), c.messages);
    // The delay is read only when the row expects a message, since messages[0] does not exist
    // otherwise.
    if (c.messages) {
      EXPECT_EQ(messages[0].delai, 5000u);
    }
    // The error flag is always the opposite of the answer, including when the refused version has
    // already started an update.
    EXPECT_EQ(module->ErreurCnxServeur(), !c.attendu);
  }
}

// The two streams depend on each other: the base is read first, after the old one is closed, and
// then the user information is asked for with "donnees stream 1". The loaded state is asked for
// once, after the second stream has been processed.
TEST_F(FicheNetClientEssai, TheBaseThenTheUserInformationReachTheLoadedState) {
  donnees->Evenements.SurLireStream({1, 2, 3}, StreamBase, 0, 0);
  donnees->Evenements.SurLireStream({4}, StreamInfosUtilisateur, 0, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"fermer base", "lire base", "colonnes", "donnees stream 1",
                                               "lire infos", "reparer cours", "apres lecture"}));
  EXPECT_EQ(Demandes(), (TypeSuiteEtatsClient{EHC_BaseChargee}));
}

TEST_F(FicheNetClientEssai, ABaseThatCannotBeReadIsNotPublished) {
  produit->lectureReussie = false;
  donnees->Evenements.SurLireStream({1, 2, 3}, StreamBase, 0, 0);
  // The old base is closed before the read, so a failed read leaves none loaded. The link is
  // switched off and the user information is never asked for.
  EXPECT_EQ(journal, (std::vector<std::string>{"fermer base", "lire base", "donnees desactiver 0 3"}));
  EXPECT_FALSE(module->BaseRecue());
  EXPECT_EQ(module->MessageDeconnexion(), u"Erreur lecture base");
  // A user-information stream after it does not load either.
  journal.clear();
  produit->lectureReussie = true;
  // The product could read this stream, but no base was received before it. The module does not
  // try: the journal has no "lire infos", just the link switched off again.
  donnees->Evenements.SurLireStream({4}, StreamInfosUtilisateur, 0, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"donnees desactiver 0 3"}));
  EXPECT_TRUE(Demandes().empty());
  // Nor does user information that cannot be read.
  journal.clear();
  donnees->Evenements.SurLireStream({1}, StreamBase, 0, 0);
  produit->lectureReussie = false;
  donnees->Evenements.SurLireStream({4}, StreamInfosUtilisateur, 0, 0);
  EXPECT_TRUE(Demandes().empty());
  // The last line is enough here, because the successful read of the base has already added its
  // own lines before it.
  EXPECT_EQ(journal.back(), "donnees desactiver 0 3");
}

// Three routes lead to two different states. Direct mode and a controller without UDP search both
// suspend the search, whereas with UDP the machine goes back to EHC_DeconnecteDuControleur, from
// where it can search again.
TEST_F(FicheNetClientEssai, ADisconnectionLeavesTheWorkingStateAndStopsTheHttpServer) {
  struct Cas {
    bool direct, udp;
    TypeEtatClient etat;
  };
  for (const Cas& c : {Cas{true, true, EHC_SuspendreRechercheControleur}, Cas{false, true, EHC_DeconnecteDuControleur},
                       Cas{false, false, EHC_SuspendreRechercheControleur}}) {
    ModeDirect(c.direct, c.udp);
    // A base has to be received in each turn, since the previous disconnection dropped it and the
    // last check of the loop would otherwise prove nothing.
    donnees->Evenements.SurLireStream({}, StreamBase, 0, 0);
    Demandes().clear();
    journal.clear();
    donnees->Evenements.SurDeconnexionServeur(1, 2);
    EXPECT_EQ(Demandes(), (TypeSuiteEtatsClient{c.etat}));
    EXPECT_EQ(journal, (std::vector<std::string>{"fermer base", "profil courant 0", "arreter http"}));
    EXPECT_FALSE(module->BaseRecue());
  }
  Demandes().clear();
  donnees->Evenements.SurConnexionServeur(1, 2);
  EXPECT_EQ(Demandes(), (TypeSuiteEtatsClient{EHC_ConnecteAuServeur}));
}

TEST_F(FicheNetClientEssai, TheHostRecordSentCarriesThisProgramsVersion) {
  TypeEnvoiHostClient h;
  donnees->Evenements.RemplirHost(1, h);
  EXPECT_EQ(VersionEnChaine(h.Version, false, 4, Chaine()), u"8.0.6.7");
}

TEST_F(FicheNetClientEssai, ABlacklistedAddressSetsTheNextAllowedConnection) {
  // Taken before the event, so it can only be earlier than the time the module reads. That is why
  // the check is a lower bound and not an equality: the delay of 1.0 is added to a present that
  // has moved on a little.
  const double avant = plat::Now().Value;
  donnees->Evenements.DeconnexionApplicatif(1, MDA_AdresseIpBlacklistee, TDateTime(1.0));
  EXPECT_TRUE(module->ErreurCnxServeur());
  EXPECT_GE(module->ProchaineCnxServeur().Value, avant + 1.0);
  EXPECT_EQ(journal, (std::vector<std::string>{"fermer base", "profil courant 0", "sortir des fiches"}));
  module->ReinitialiserErreurs();
  EXPECT_FALSE(module->ErreurCnxServeur());
}

TEST_F(FicheNetClientEssai, ASocketErrorKeepsAMessageAndDisconnects) {
  ModeDirect(true);
  int32_t code = 10061;
  donnees->Evenements.SurErreurSocketTcp(eeConnect, code);
  // The handler receives the code by reference and sets it to 0. The second call, for eeSend,
  // therefore passes 0 as well, and nothing is journalled for it.
  EXPECT_EQ(code, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"donnees deconnecter socket"}));
  EXPECT_EQ(module->MessageDeconnexion(),
            u"Une erreur réseau est survenue (\"Connexion impossible\" sur le socket \"127.0.0.1\").\r\n"
            u"Vérifier les paramètres de communication et l'état des applications.");
  EXPECT_TRUE(module->ErreurCnxClientControleur());
  journal.clear();
  donnees->Evenements.SurErreurSocketTcp(eeSend, code);
  EXPECT_TRUE(journal.empty());
  // Shown once, then forgotten.
  enService = true;
  module->AfficherMessageDeconnexion();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].delai, 10000u);
  // Showing the message empties it, so a second call would have nothing left to repeat.
  EXPECT_TRUE(module->MessageDeconnexion().empty());
}

// The two hooks return an empty reference, meaning no error. The journal must show the order
// between the start and the end of the batch, with the length 9 that was given with it.
TEST_F(FicheNetClientEssai, BatchesAndModificationOrdersOfTheServer) {
  module->TraiterDebutTraitementServeur = [] {
    Noter("debut");
    return TRef<IErreur>();
  };
  module->TraiterFinTraitementServeur = [] {
    Noter("fin");
    return TRef<IErreur>();
  };
  const uint8_t ordre[9] = {};
  donnees->Evenements.TraiterDebutRequete();
  donnees->Evenements.TraiterOrdreModif(ordre, 9);
  donnees->Evenements.TraiterFinRequete();
  EXPECT_EQ(journal, (std::vector<std::string>{"debut", "ordre 9", "fin"}));
}

// The first call closes the visible form and returns true; the second finds none left to close and
// returns false. A caller can therefore tell whether anything was done.
TEST_F(FicheNetClientEssai, ItsSecondaryWindowsAreTheToolkitsShownForms) {
  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau{boucle};
  TPossede<TForm> secondaire = CreerPossede<TForm>();
  secondaire->SetBounds(10, 10, 100, 80);
  secondaire->CreateHandle(bureau);
  bureau.Show(secondaire->Handle(), true);
  EXPECT_TRUE(module->FermerFenetresSecondaires(true));
  EXPECT_FALSE(bureau.Visible(secondaire->Handle()));
  EXPECT_FALSE(module->FermerFenetresSecondaires(true));
}

TEST_F(FicheNetClientEssai, AnExclusiveModeChangeWaitsForTheOpenEntry) {
  produit->modeModification = true;
  bool saisieOuverte = true;
  // Answers true once, as if an entry were still open, and false from then on. This makes the
  // first attempt wait and lets the second go through.
  module->TerminerSaisieEnCours = [&](bool) {
    const bool r = saisieOuverte;
    saisieOuverte = false;
    return r;
  };
  // The change is kept as pending and the modification mode stays on, because the entry is still
  // open. AppliquerChangementModeExclusif below tries again, and this time the mode is given up.
  donnees->Evenements.SurChangementModeExclusif(true, GP_Client, 9, false, AE_ChangementManuelMode, 9);
  EXPECT_TRUE(module->ChangementModeEnCours());
  EXPECT_TRUE(produit->modeModification);
  module->AppliquerChangementModeExclusif();  // the next idle turn
  EXPECT_FALSE(module->ChangementModeEnCours());
  EXPECT_FALSE(produit->modeModification);
  // Off again, validated: the base is asked again and the mode restored.
  journal.clear();
  donnees->Evenements.SurChangementModeExclusif(false, GP_Client, 9, true, AE_ChangementManuelMode, 9);
  EXPECT_EQ(journal, (std::vector<std::string>{"donnees stream 0", "modification"}));
  // The program's own change is ignored.
  journal.clear();
  // The numbers tell the sender apart: 9 was another user's change, while 5 is handled as this
  // program's own and has no effect.
  donnees->Evenements.SurChangementModeExclusif(true, GP_Client, 5, false, AE_ChangementManuelMode, 5);
  EXPECT_TRUE(journal.empty());
}

// A free message is shown as it stands under a fixed title. The two controller messages work on
// the error flag instead: one raises it and the other lowers it.
TEST_F(FicheNetClientEssai, ServerMessages) {
  TypeMessageStr m;
  m.Genre = GM_Libre;
  m.Msg = TypeChaineCourteAnsi_<255>(u"Bonjour");
  EXPECT_TRUE(donnees->Evenements.OnReceptionMessage(m));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Bonjour");
  EXPECT_EQ(messages[0].titre, "Message du serveur");
  m.Genre = GM_PerteCnxControleur;
  donnees->Evenements.OnReceptionMessage(m);
  EXPECT_TRUE(module->ErreurCnxClientControleur());
  m.Genre = GM_RetablissementCnxControleur;
  donnees->Evenements.OnReceptionMessage(m);
  EXPECT_FALSE(module->ErreurCnxClientControleur());
}

// Six events give seven requests, so one of them asks for two states in a row. The refused login,
// code 4, asks for a new login and not for a disconnection; the accepted one follows it on the
// same link.
TEST_F(FicheNetClientEssai, TheControllerLinksEventsGiveTheControllersStates) {
  TypeEnvoiHostServeur h;
  EXPECT_TRUE(controleur->Evenements.SurReceptionHostServeur(0, h));
  controleur->Evenements.SurConnexionServeur(1, 2);
  controleur->Evenements.SurCommunicationPrete(3);
  controleur->Evenements.SurReponseLogin(3, 0, 0, 0, NonAutorise, 4);
  controleur->Evenements.SurReponseLogin(3, 0, 0, 0, AutoriseModif, 0);
  controleur->Evenements.SurDeconnexionServeur(3, 2);
  EXPECT_EQ(Demandes(), (TypeSuiteEtatsClient{EHC_ControleurTrouve, EHC_EnCoursDeConnexionAuControleur,
                                              EHC_ConnecteAuControleur, EHC_ConnexionControleurPrete,
                                              EHC_ALoguerAuControleur, EHC_LoginControleurAccepte,
                                              EHC_DeconnecteDuControleur}));
  // Switched off by the machine itself: not a loss.
  Demandes().clear();
  machine->Courant = EHC_SuspendreRechercheControleur;
  controleur->Evenements.SurDeconnexionServeur(3, 2);
  EXPECT_TRUE(Demandes().empty());
}

// The controller's server profiles: "Lycée" in service, "Collège" not.
struct TProfilsEssai : TestUtilisateurs::TUtilisateursEnregistres {
  TProfilsEssai() {
    for (const auto& [nom, port, enService] :
         {std::tuple{u"Lycée", u"49300", true}, std::tuple{u"Collège", u"49301", false}}) {
      const uint32_t n = AjouterProfil(nom, port);
      TypeProfilServeur p;
      Profils->TryGet(n, p);
      p.EnService = enService;
      Profils->ModifierCS(n, p);
    }
  }
  // Returns the identifier of the profile with this name, or 0 when none has it. It goes through
  // the record numbers, because the name is known only once the record has been read.
  uint32_t Ident(const Chaine& ANom) {
    for (const uint32_t n : Profils->NumerosArticles()) {
      TypeProfilServeur p;
      if (Profils->TryGet(n, p) && p.Nom == ANom) return p.Ident;
    }
    return 0;
  }
};

// The program's actions of the state machine, over the module and the
// main screen: what replaces the entries nobody makes.
TEST_F(FicheNetClientEssai, UnattendedTheMachinesActionsUseWhatTheProgramHolds) {
  TProfilsEssai profils;
  // The actions reach the module, the screen and the login through globals, and the machine
  // through the registered extension. All of them point to objects of this test or its fixture, so
  // they are withdrawn at the end.
  FicheNetClient = module.get();
  FenetrePrincipaleSvcW = &fiche;
  EcranClientNouveau = Creer<TEcranClientNouveau>();
  ConvertirChaineEnLoginCrypte(EcranClientNouveau->Login, u"admin");
  EnregistrerExtension<IMachineEtatClient>(machine);
  TActionsMachineEtatServiceWeb actions;
  ModeDirect(true);
  EXPECT_TRUE(actions.GetModeConnexion());
  // The controller's login dialog is validated at once.
  controleur->statut = AutoriseModif;
  // No dialog appears: the action itself turns the controller link's status from AutoriseModif
  // into DemandeModif, which is the request for a login.
  actions.ActiverLoginControleur();
  EXPECT_EQ(controleur->statut, DemandeModif);
  // A profile to load is looked for by its name: in service, the data
  // server is selected, joined on the profile's port where the controller
  // was found (the profile names no host); out of service, the machine
  // stays ready for a profile and the data link is left as it is.
  donnees->composant.SetAdresseIpServeur(u"ailleurs");
  donnees->composant.SetPortTcpServeur(u"1");
  actions.ChargerProfil(u"Lycée");
  EXPECT_EQ(donnees->composant.AdresseIpServeur(), u"127.0.0.1");
  EXPECT_EQ(donnees->composant.PortTcpServeur(), u"49300");
  // Put back to 1 after the first profile changed it to 49300. If the profile out of service
  // touched the link, the port would become 49301.
  donnees->composant.SetPortTcpServeur(u"1");
  actions.ChargerProfil(u"Collège");
  EXPECT_EQ(donnees->composant.PortTcpServeur(), u"1");
  EXPECT_EQ(Demandes(), (TypeSuiteEtatsClient{EHC_LoginControleurSaisi, EHC_ServeurSelectionne,
                                              EHC_PretPourChargerProfil}));
  EXPECT_TRUE(messages.empty());
  // A profile that names its host's address: there.
  {
    // Ident gives the profile's identifier, whereas TryGet and ModifierCS work with the record
    // number, so a conversion is needed in between.
    const uint32_t n = profils.Profils->IdentEnNumero(profils.Ident(u"Lycée"));
    TypeProfilServeur p;
    ASSERT_TRUE(profils.Profils->TryGet(n, p));
    p.AdresseHote.Adresse = TIPAddress::Parse(u"10.0.0.5")->Address();
    profils.Profils->ModifierCS(n, p);
  }
  actions.ChargerProfil(u"Lycée");
  EXPECT_EQ(donnees->composant.AdresseIpServeur(), u"10.0.0.5");
  // No synchronous wait on a controller link that is not up.
  controleur->actifTcp = false;
  journal.clear();
  actions.DemanderInfosProfilsServeurs();
  actions.DemanderStreamBase();
  actions.ActiverServeur(2);
  // Three calls but two lines: the request for the profiles leaves nothing because the controller
  // link is down, while the other two go to the data link and do not depend on it.
  EXPECT_EQ(journal, (std::vector<std::string>{"donnees stream 0", "donnees activer 2"}));
  EXPECT_TRUE(actions.DemanderIdentificationServeur());
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(actions.Login()), u"ADMIN");
  actions.SetAutorisationHttp("Basic x");
  EXPECT_EQ(module->AutorisationHttp(), "Basic x");
  // The registered machine and the globals are withdrawn before the fixture destroys what they
  // point to; otherwise the next test would start with dangling pointers.
  TSingletonDictionnaireExtensions::SupprimerExtension(IMachineEtatClient::IID);
  LibererEtVider(EcranClientNouveau);
  FenetrePrincipaleSvcW = nullptr;
  FicheNetClient = nullptr;
}

// A profile name that no server profile has: the message for 10 seconds
// and the terminal's error line with the name asked for, no state asked
// for, and, attended, the end with status 1.
TEST_F(FicheNetClientEssai, AProfileNamedByNoServerProfileIsSaidAndEndsTheProgram) {
  TProfilsEssai profils;
  std::vector<std::pair<TypeLigneTerminal, std::string>> terminal;
  TSortieTerminal ancienne = DefinirSortieTerminal(
      [&](TypeLigneTerminal g, const Chaine& l) { terminal.emplace_back(g, plat::ToUtf8(l)); });
  std::vector<int32_t> statuts;
  // Records the status instead of ending the process, so the rest of the test can still check it.
  ProcTerminerSurEchec = [&](int32_t AStatut) { statuts.push_back(AStatut); };
  EnregistrerExtension<IMachineEtatClient>(machine);
  TActionsMachineEtatServiceWeb().ChargerProfil(u"Inconnu");
  // The globals are restored before the checks. An ASSERT that fails leaves the function at once,
  // and the lambdas capturing terminal and statuts must not stay installed after these locals are
  // gone.
  TSingletonDictionnaireExtensions::SupprimerExtension(IMachineEtatClient::IID);
  DefinirSortieTerminal(std::move(ancienne));
  ProcTerminerSurEchec = nullptr;
  EXPECT_EQ(statuts, std::vector<int32_t>{1});
  EXPECT_TRUE(Demandes().empty());
  const std::string texte =
      "Planning non trouvé : aucun profil des serveurs de données ne porte le nom du planning à charger.";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, texte);
  EXPECT_EQ(messages[0].titre, "Planning non trouvé");
  EXPECT_EQ(messages[0].delai, 10000u);
  EXPECT_EQ(terminal, (std::vector<std::pair<TypeLigneTerminal, std::string>>{
                          {LT_Erreur, texte + " Planning demandé : « Inconnu » (option -P). Arrêt du programme "
                                              "(statut 1)."}}));
}

TEST_F(FicheNetClientEssai, TheUnknownGroupMessageNamesTheLoginAndTheProfile) {
  TProfilsEssai profils;
  TypeLoginCrypte login;
  ConvertirChaineEnLoginCrypte(login, u"dupont");
  DefinirLoginUtilisateurConnecte(login);
  // The profile's identifier travels in the login reply. The module looks it up among the profiles
  // to put the name in the message.
  donnees->Evenements.SurReponseLogin(1, 0, 3, profils.Ident(u"Collège"), AutoriseModif, GroupeInconnu);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte,
            "Groupe inconnu : l'utilisateur DUPONT n'appartient à aucun groupe autorisé sur le profil Collège."
            "\r\nDemandez à l'administrateur de l'ajouter à un groupe de ce profil.");
  EXPECT_EQ(messages[0].titre, "Accès à la base impossible");
  EXPECT_EQ(messages[0].delai, 10000u);
  // A profile the user database does not know: the one asked for by name.
  messages.clear();
  fiche.FNomProfilACharger = u"Lycée";
  // No profile has the identifier 999, so the name comes from the one the screen was asked to
  // load.
  donnees->Evenements.SurReponseLogin(1, 0, 3, 999, AutoriseModif, GroupeInconnu);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].texte.find("sur le profil Lycée.\r\n"), std::string::npos) << messages[0].texte;
}

// The messages of a refused connection as the program leaves them: in the
// event journal, each with a text that names its cause.
class MessagesAuJournal : public FicheNetClientEssai {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it keeps the real message procedures before they are set
    // to null below, and its TearDown puts those back.
    FicheNetClientEssai::SetUp();
    TSingletonJournalEvenements::Finaliser();
    DefinirRepertoiresUtilisateurJournal(dossier.Chemin("donnees"), dossier.Chemin("temp"));
    TEventLogger::DefinirSortie([this](const Chaine&, int, const Chaine& m) { FJournal.push_back(plat::ToUtf8(m)); });
    TSingletonJournalEvenements::DefinirJournalHTML(u"Journal");
    // With no procedure installed, messages are not captured in the messages list but end up in
    // the event journal, whose output is diverted to FJournal.
    ProcAfficherMessageSkinne = nullptr;
    ProcAfficherMessageSkinneAvecDelai = nullptr;
  }
  void TearDown() override {
    TSingletonJournalEvenements::Finaliser();
    // The output captures this fixture, so it is removed before the fixture goes away.
    TEventLogger::DefinirSortie({});
    FicheNetClientEssai::TearDown();
  }
  std::vector<std::string> FJournal;
};

TEST_F(MessagesAuJournal, AWrongPasswordAVersionRefusedAndADisconnectionEachNameTheirCause) {
  const struct {
    const char* Nom;
    std::function<void()> Evenement;
    std::vector<std::string> Textes;
  } cas[] = {
      {"wrong password",
       [this] { donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseModif, MotDePasseIncorrect); },
       {"Accès à la base impossible",
        "Login ou mot de passe incorrect : le serveur de données a refusé l'identification."}},
      {"version refused",
       [this] { donnees->Evenements.OnVerifierVersionServeur(CreerVersion(u"ZENTAVIO", 8, 1, 0, 0)); },
       {"Connexion impossible", "Version du serveur incompatible : ce programme (", "8.0.6.7",
        ") ne peut pas travailler avec un serveur de données en version ", "8.1.0.0"}},
      {"disconnection",
       [this] {
         donnees->Evenements.DeconnexionApplicatif(1, MDA_DeconnexionParAdministrateur, TDateTime(0.0));
         // The disconnection only keeps its message; it takes this call to show it. The two other
         // cases show theirs during the event itself.
         module->AfficherMessageDeconnexion();
       },
       {"Connexion interrompue : le serveur de données a fermé la connexion (arrêt du serveur ou déconnexion par "
        "l'administrateur)."}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    FJournal.clear();
    c.Evenement();
    ASSERT_EQ(FJournal.size(), 1u);
    for (const std::string& t : c.Textes) EXPECT_NE(FJournal[0].find(t), std::string::npos) << FJournal[0];
  }
  // The refused version is the failure said, with both versions; the cut
  // that follows is not said as a lost link.
  ASSERT_EQ(echecs.size(), 1u);
  EXPECT_EQ(echecs[0].genre, ESW_VersionRefusee);
  for (const char* t : {"Version du serveur incompatible : ce programme (", "8.0.6.7", "8.1.0.0",
                        "Installez la même version du serveur de données et de ce programme."})
    EXPECT_NE(echecs[0].ligne.find(t), std::string::npos) << echecs[0].ligne;
  donnees->Evenements.SurDeconnexionServeur(1, 2);
  EXPECT_EQ(echecs.size(), 1u);
}

// The machine with the program's actions and the module over two links
// that the test answers for the data server.
class RouteClient : public FicheNetClientEssai {
 protected:
  TImplMachineEtatServiceWeb* vraie = nullptr;
  TRef<IMachineEtatClient> refVraie;
  void SetUp() override {
    FicheNetClientEssai::SetUp();
    vraie = Creer<TImplMachineEtatServiceWeb>(std::make_unique<TActionsMachineEtatServiceWeb>(),
                                              dossier.Chemin("essai.Etats.traces"));
    refVraie = TRef<IMachineEtatClient>(vraie);
    EnregistrerExtension<IMachineEtatClient>(vraie);
    // From here on the module talks to the real machine. The recording one still exists but
    // receives nothing, so these tests read GetEtatCourant and not Demandes.
    module->Machine = refVraie;
    FicheNetClient = module.get();
    FenetrePrincipaleSvcW = &fiche;
    fiche.FDemarrerServeurHttp = [] { Noter("demarrer http"); };
    // Lets the machine log in with the credentials held by the new client screen below, since
    // nobody is there to type them.
    fiche.FLoginAutomatique = true;
    EcranClientNouveau = Creer<TEcranClientNouveau>();
    ConvertirChaineEnLoginCrypte(EcranClientNouveau->Login, u"admin");
    ConvertirChaineEnMotDePasseCrypte(EcranClientNouveau->MotDePasse, u"pw");
    ModeDirect(true);
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IMachineEtatClient::IID);
    LibererEtVider(EcranClientNouveau);
    // The globals are emptied before the base TearDown destroys the module that FicheNetClient
    // points to.
    FenetrePrincipaleSvcW = nullptr;
    FicheNetClient = nullptr;
    FicheNetClientEssai::TearDown();
  }
  // Handles the waiting states until none is left. The limit of 10 turns keeps a machine that goes
  // on queuing states from blocking the test; the check of the state that follows then fails
  // instead.
  void Tourner() {
    for (int i = 0; i < 10 && !vraie->EtatsEnAttente().empty(); ++i) vraie->FaireSelonEtat();
  }
};

// Each step gives one answer of the server and then lets the machine run until it waits for the
// next: connection, host record, login, base, user information. The journal at the end proves the
// order, with the HTTP server started last, after the base has been fully read.
TEST_F(RouteClient, FromState2ToThePublishedBase) {
  vraie->DemanderChangementEtat(EHC_DeconnecteDuControleur);
  Tourner();
  EXPECT_EQ(vraie->GetEtatCourant(), EHC_EnCoursDeConnexionAuServeur);
  donnees->Evenements.SurConnexionServeur(1, 2);
  TypeEnvoiHostServeur h;
  h.IdentProfilServeur = 7;
  donnees->identProfil = 7;  // the component keeps the record's profile before telling
  donnees->Evenements.SurReceptionHostServeur(1, h);
  Tourner();
  EXPECT_EQ(vraie->GetEtatCourant(), EHC_EnCoursDeLogin);
  donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseModif, 0);
  Tourner();
  EXPECT_EQ(vraie->GetEtatCourant(), EHC_EnCoursDeChargementBase);
  EXPECT_EQ(module->AutorisationHttp(), "Basic QURNSU46UFc=");
  donnees->Evenements.SurLireStream({1}, StreamBase, 0, 0);
  donnees->Evenements.SurLireStream({2}, StreamInfosUtilisateur, 0, 0);
  Tourner();
  EXPECT_EQ(vraie->GetEtatCourant(), EHC_EnEdition);
  const std::vector<std::string> attendu{
      "donnees activer 2",      "profil courant 7", "donnees stream 0", "fermer base",   "lire base",
      "colonnes",               "donnees stream 1", "lire infos",       "reparer cours", "apres lecture",
      "demarrer http",
  };
  std::vector<std::string> vu;
  for (const std::string& l : journal)
    if (l != "modification") vu.push_back(l);
  EXPECT_EQ(vu, attendu);
}

// The machine gets as far as the login exactly as in the successful route, and then the read
// fails. The user information is never requested, the HTTP server never starts, and in direct mode
// the disconnection leaves the search suspended.
TEST_F(RouteClient, ABaseThatCannotBeReadNeverStartsTheHttpServer) {
  produit->lectureReussie = false;
  vraie->DemanderChangementEtat(EHC_DeconnecteDuControleur);
  Tourner();
  donnees->Evenements.SurConnexionServeur(1, 2);
  TypeEnvoiHostServeur h;
  h.IdentProfilServeur = 7;
  donnees->Evenements.SurReceptionHostServeur(1, h);
  Tourner();
  donnees->Evenements.SurReponseLogin(1, 0, 3, 7, AutoriseModif, 0);
  Tourner();
  donnees->Evenements.SurLireStream({1}, StreamBase, 0, 0);
  // The link switched off tells its disconnection.
  donnees->Evenements.SurDeconnexionServeur(1, 2);
  Tourner();
  EXPECT_EQ(vraie->GetEtatCourant(), EHC_RechercheControleurSuspendue);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "demarrer http"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "donnees stream 1"), 0);
  EXPECT_EQ(module->MessageDeconnexion(), u"Erreur lecture base");
}

// The controller's three events are enough to lead to the data server: the profile is found by its
// name, and the machine goes on to connect to it without a login reply from the test. The journal
// confirms that the controller link was activated before the data link.
TEST_F(RouteClient, ThroughTheControllerFoundByUdpToTheProfileByName) {
  TProfilsEssai profils;
  ModeDirect(false, true);
  fiche.FNomProfilACharger = u"Lycée";
  vraie->DemanderChangementEtat(EHC_DeconnecteDuControleur);
  Tourner();
  EXPECT_EQ(vraie->GetEtatCourant(), EHC_EnRechercheDuControleur);
  TypeEnvoiHostServeur h;
  controleur->Evenements.SurReceptionHostServeur(0, h);
  controleur->Evenements.SurConnexionServeur(1, 2);
  controleur->Evenements.SurCommunicationPrete(4);
  Tourner();
  EXPECT_EQ(vraie->GetEtatCourant(), EHC_EnCoursDeConnexionAuServeur);
  const std::vector<std::string> attendu{"controleur activer 1", "donnees activer 2"};
  EXPECT_EQ(journal, attendu);
}

// State 8 with a name no server profile has: the machine stays in 8, the
// data link is not activated, the message is shown once.
TEST_F(RouteClient, AProfileNamedByNoServerProfileStopsTheRouteInState8) {
  TProfilsEssai profils;
  // The terminal's error line is swallowed here, since this test is about the route. The previous
  // output is put back before the checks, so a failing ASSERT cannot leave it silenced.
  TSortieTerminal ancienne = DefinirSortieTerminal([](TypeLigneTerminal, const Chaine&) {});
  ModeDirect(false, true);
  fiche.FNomProfilACharger = u"Inconnu";
  vraie->DemanderChangementEtat(EHC_DeconnecteDuControleur);
  Tourner();
  TypeEnvoiHostServeur h;
  controleur->Evenements.SurReceptionHostServeur(0, h);
  controleur->Evenements.SurConnexionServeur(1, 2);
  controleur->Evenements.SurCommunicationPrete(4);
  Tourner();
  DefinirSortieTerminal(std::move(ancienne));
  EXPECT_EQ(vraie->GetEtatCourant(), EHC_PretPourChargerProfil);
  // An empty queue shows that the machine has really stopped in this state, and did not merely use
  // up the turns of Tourner.
  EXPECT_TRUE(vraie->EtatsEnAttente().empty());
  EXPECT_EQ(journal, std::vector<std::string>{"controleur activer 1"});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].titre, "Planning non trouvé");
}

// A null base is refused before anything is read from the stream. After a refused read the product
// writes an empty stream, so nothing half loaded is kept or passed on.
TEST(LireBaseDepuisFlux, NoBaseOrAnEmptyNameLoadsNothing) {
  EXPECT_FALSE(LireBaseDepuisFlux(nullptr, {1, 2, 3}));
  TProduitNetClientServiceWeb produit;
  EXPECT_FALSE(produit.LireBase({0, 0, 0, 0}));
  std::vector<uint8_t> flux;
  produit.EcrireBase(flux);
  EXPECT_TRUE(flux.empty());
}

}  // namespace
