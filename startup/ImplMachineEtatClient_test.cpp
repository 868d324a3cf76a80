/*
 * Drives the real web-service machine by hand, one turn at a time, with its outside world replaced
 * by a recorder. The fixture MachineEtat gives the machine a TActionsEssai, whose settings choose
 * the branch an action takes and whose calls land in the fixture's journal. A test asks for
 * states, runs turns with Entrer or Tourner, then compares the journal, the states still queued
 * and sometimes the trace file. Since no link or screen answers here, the tests themselves make
 * the requests that would come from outside.
 */
#include "startup/ImplMachineEtatClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/runtime/TraceSimple.h"
#include "app/system/testing/DossierDEssai.h"
#include "platform/text/Encodings.h"

namespace {

// Writes down every call, in order, and answers from its settings.
class TActionsEssai : public IActionsMachineEtat {
 public:
  // Belongs to the fixture, so the entries outlive the machine that owns this object.
  std::vector<std::string>& Journal;
  // The defaults take the direct road: valid parameters, direct mode and no error lead from
  // EHC_DeconnecteDuControleur to EHC_ServeurSelectionne.
  bool parametresValides = true, modeDirect = true, rechercheUdp = true;
  bool erreurServeur = false, erreurControleur = false;
  bool loginAutomatique = false, identificationEnvoyee = true;
  Chaine nomProfil;
  TypeLoginCrypte login{}, loginEtendu{};
  TypeMotDePasseCrypte motDePasse{};
  std::string autorisation;
  uint32_t identProfil = 12;

  explicit TActionsEssai(std::vector<std::string>& AJournal) : Journal(AJournal) {}
  void Noter(std::string s) { Journal.push_back(std::move(s)); }

  void AfficherFenetres(uint8_t e, uint8_t l, uint8_t p) override {
    // One digit per window, in argument order: "fenetres 201" is main screen disabled, login
    // hidden, gauge shown.
    Noter("fenetres " + std::to_string(e) + std::to_string(l) + std::to_string(p));
  }
  void SignalerControleurTrouve() override { Noter("controleur trouve"); }
  // Called on every change of state; left out of the journal so that it holds only what the
  // states' own actions do.
  void ActualiserSelonEtatDuClient() override {}
  bool VerifierParametresConnexion() override { return parametresValides; }
  bool GetModeConnexion() override { return modeDirect; }
  bool GetRechercheUdpActivee() override { return rechercheUdp; }
  bool ErreurCnxServeur() override { return erreurServeur; }
  bool ErreurCnxClientControleur() override { return erreurControleur; }
  // Kept aside and not noted, so a test that cares about the value checks it separately from the
  // order of calls.
  void SetAutorisationHttp(const std::string& a) override { autorisation = a; }
  void ActiverControleur(uint8_t p) override { Noter("activer controleur " + std::to_string(p)); }
  void DesactiverControleur(TypeModeDeconnexionApplicatif m, uint8_t p, bool f) override {
    Noter("desactiver controleur " + std::to_string(m) + " " + std::to_string(p) + (f ? " force" : ""));
  }
  void ActiverServeur(uint8_t p) override { Noter("activer serveur " + std::to_string(p)); }
  void DemanderInfosProfilsServeurs() override { Noter("profils"); }
  void DemanderStreamBase() override { Noter("stream base"); }
  uint32_t GetIdentProfilServeur() override { return identProfil; }
  Chaine NomProfilACharger() override { return nomProfil; }
  bool LoginAutomatique() override { return loginAutomatique; }
  // Changes what LoginAutomatique answers from then on, which lets a test see that EHC_Logue
  // turned it on.
  void SetLoginAutomatique(bool v) override { loginAutomatique = v; }
  void DemarrerServeurHttp() override { Noter("demarrer http"); }
  void MettreAJourMenu(bool& Done) override {
    Noter("menu");
    // The opposite of the value FaireSelonEtat starts with, so a false result on a turn without a
    // change proves that the menu's answer came through.
    Done = false;
  }
  void PermuterSurAccesPlannings() override { Noter("acces plannings"); }
  void ChargerProfil(const Chaine& n) override { Noter("charger " + plat::ToUtf8(n)); }
  void ActiverLoginControleur() override { Noter("login controleur actif"); }
  void DesactiverLoginControleur() override { Noter("login controleur inactif"); }
  void FermerLoginControleur() override { Noter("login controleur ferme"); }
  void DemanderIdentificationControleur() override { Noter("identification controleur"); }
  bool DemanderIdentificationServeur() override {
    Noter("identification serveur");
    return identificationEnvoyee;
  }
  TypeLoginCrypte Login() override { return login; }
  TypeMotDePasseCrypte MotDePasse() override { return motDePasse; }
  TypeLoginCrypte LoginEtendu() override { return loginEtendu; }
  void ReinitialiserUtilisateurConnecte() override { Noter("reset utilisateur"); }
  void SetLoginUtilisateurConnecte(const TypeLoginCrypte& l) override {
    Noter("login utilisateur " + plat::ToUtf8(ConvertirLoginCrypteEnChaine(l)));
  }
  void SetIdentProfilServeurCourant(uint32_t i) override { Noter("profil courant " + std::to_string(i)); }
  void InitialiserParametresServiceNT() override { Noter("noms service"); }
  // Noted in order with "profils", so the journal shows that the request ran between the two
  // switches.
  void SetOnIdleActif(bool v) override { Noter(v ? "idle on" : "idle off"); }
};

class MachineEtat : public ::testing::Test {
 protected:
  TDossierDEssai dossier;
  std::vector<std::string> journal;
  // Not owned: the machine holds the object through its unique_ptr, so this is valid only as long
  // as that machine.
  TActionsEssai* actions = nullptr;
  // Keeps the machine alive; the raw pointer beside it gives access to the members that the
  // interface lacks.
  TRef<IMachineEtatClient> ref;
  TImplMachineEtatServiceWeb* machine = nullptr;

  void SetUp() override {
    auto a = std::make_unique<TActionsEssai>(journal);
    // Taken before the move, which leaves the unique_ptr empty.
    actions = a.get();
    machine = Creer<TImplMachineEtatServiceWeb>(std::move(a), dossier.Chemin("machine.Etats.traces"));
    ref = TRef<IMachineEtatClient>(machine);
    // Sets the level whatever the settings of the computer running the tests say, so the lines
    // written at level 1 reach the file.
    machine->TraceChangementsDEtat()->Activer(1);
  }
  // Asks for the state, then runs turns until the machine is in it.
  void Entrer(TypeEtatClient AEtat) {
    // States already queued are entered first, with their actions, and the loop stops as soon as
    // the wanted one is current, leaving its follow-up requests queued for the test to inspect. If
    // the machine is already in that state, no turn is run at all.
    machine->DemanderChangementEtat(AEtat);
    while (machine->GetEtatCourant() != AEtat && !Queue().empty()) machine->FaireSelonEtat();
  }
  void Tourner(int AMax = 1) {
    for (int i = 0; i < AMax; ++i) machine->FaireSelonEtat();
  }
  std::string Trace() { return dossier.Lire("machine.Etats.traces"); }
  TypeSuiteEtatsClient Queue() { return machine->EtatsEnAttente(); }
};

TEST_F(MachineEtat, DuplicateRequestsAreQueuedOnce) {
  EXPECT_EQ(machine->GetEtatCourant(), EHC_SuspendreRechercheControleur);
  machine->DemanderChangementEtat(EHC_SuspendreRechercheControleur);  // the current state
  EXPECT_TRUE(Queue().empty());
  machine->DemanderChangementEtat(EHC_DeconnecteDuControleur);
  machine->DemanderChangementEtat(EHC_DeconnecteDuControleur);
  machine->DemanderChangementEtat(EHC_ServeurSelectionne);
  machine->DemanderChangementEtat(EHC_ServeurSelectionne);
  machine->DemanderChangementEtat(EHC_DeconnecteDuControleur);  // not the last: queued again
  // No turn was run, so the queue shows exactly the accepted requests: three out of six.
  EXPECT_EQ(Queue(), (TypeSuiteEtatsClient{EHC_DeconnecteDuControleur, EHC_ServeurSelectionne,
                                           EHC_DeconnecteDuControleur}));
}

TEST_F(MachineEtat, TracesEveryRequestAndEveryChange) {
  machine->DemanderChangementEtat(EHC_PretPourChargerProfil);
  machine->DemanderChangementEtat(EHC_PretPourChargerProfil);
  machine->DemanderChangementEtat(EHC_DelogueDuControleur);
  // With a name to load, the entered state calls ChargerProfil and asks for no state, so the trace
  // holds only the requests made above.
  actions->nomProfil = u"P1";
  machine->FaireSelonEtat();
  const std::string t = Trace();
  const char* lignes[] = {
      "Demande de passage à PretAChargerPlanning\r\n",
      "Liste des états transitoires : PretAChargerPlanning\r\n",
      "Demande de passage à DelogueDuControleur\r\n",
      "Liste des états transitoires : PretAChargerPlanning - DelogueDuControleur\r\n",
      "Passage de SuspendreRechercheControleur à PretAChargerPlanning\r\n",
      "Liste des états transitoires : DelogueDuControleur\r\n",
  };
  // Each search starts where the previous line was found, which checks the order as well as the
  // presence. The line ends matter: without "\r\n" the list with one state would also match the
  // start of the list with two.
  size_t position = 0;
  for (const char* l : lignes) {
    const size_t trouve = t.find(l, position);
    // Fatal, because npos could not serve as the starting point of the next search.
    ASSERT_NE(trouve, std::string::npos) << l << " in\n" << t;
    position = trouve;
  }
  // One request line for the two identical requests.
  const std::string demande = "Demande de passage à PretAChargerPlanning";
  // Looks again from one character past the first match, which the loop has already shown to
  // exist.
  EXPECT_EQ(t.find(demande, t.find(demande) + 1), std::string::npos);
  // The trace name differs from the enumerator's; the lines expected above depend on it.
  EXPECT_EQ(NomEtatClient(EHC_PretPourChargerProfil), u"PretAChargerPlanning");
}

TEST_F(MachineEtat, OneStatePerTurnAndTheForcedActionRunsAgain) {
  // Makes state 2 ask for state 0, so a single request sets off a chain of three: 2, 0, 1.
  actions->parametresValides = false;
  machine->DemanderChangementEtat(EHC_DeconnecteDuControleur);
  EXPECT_FALSE(machine->FaireSelonEtat());  // entered 2: called again without waiting
  EXPECT_EQ(machine->GetEtatCourant(), EHC_DeconnecteDuControleur);
  EXPECT_EQ(Queue(), (TypeSuiteEtatsClient{EHC_SuspendreRechercheControleur}));
  EXPECT_FALSE(machine->FaireSelonEtat());  // entered 0, which asks for 1
  EXPECT_FALSE(machine->FaireSelonEtat());  // entered 1: nothing to do
  EXPECT_TRUE(machine->FaireSelonEtat());   // nothing queued
  EXPECT_EQ(machine->GetEtatCourant(), EHC_RechercheControleurSuspendue);
  journal.clear();
  // Nothing was queued, so the current state is queued again and the result is 0; the second call
  // finds that entry and adds nothing.
  EXPECT_EQ(machine->ForcerChangementEtatClient(), 0);
  EXPECT_EQ(machine->ForcerChangementEtatClient(), 1);  // queue not empty: its length
  machine->FaireSelonEtat();
  // State 1 was entered again, and having no action it asked for nothing further.
  EXPECT_TRUE(Queue().empty());
  EXPECT_NE(Trace().find("ForcerChangementEtatClient ()\r\n"), std::string::npos);
}

// One row of the table: the answers given to the machine, then what it must ask for and activate.
// The rows are filled by position, so the order of the fields matters.
struct CasEtat2 {
  const char* nom;
  bool valides, direct, udp, erreurServeur, erreurControleur;
  TypeEtatClient suivant;
  const char* activation;  // the controller's activation, "" for none
};

TEST_F(MachineEtat, State2GoesByTheConnectionModeAndTheErrorFlags) {
  // Each error flag counts only in its own mode: the server's in direct mode, the controller's
  // otherwise. The digit after "activer controleur" is the protocol, 1 for UDP and 2 for TCP.
  const CasEtat2 cas[] = {
      {"direct", true, true, true, false, false, EHC_ServeurSelectionne, ""},
      {"direct, server error", true, true, true, true, false, EHC_SuspendreRechercheControleur, ""},
      {"controller by UDP", true, false, true, false, false, EHC_EnRechercheDuControleur, "activer controleur 1"},
      {"controller by TCP", true, false, false, false, false, EHC_EnRechercheDuControleur, "activer controleur 2"},
      {"controller error", true, false, true, false, true, EHC_SuspendreRechercheControleur, ""},
      {"invalid parameters", false, true, true, false, false, EHC_SuspendreRechercheControleur, ""},
  };
  for (const CasEtat2& c : cas) {
    SCOPED_TRACE(c.nom);
    // Every row needs a new machine: the previous one is already in state 2, so Entrer would run
    // no turn. SetUp replaces the machine and the recorder, but the journal belongs to the fixture
    // and has to be emptied by hand.
    TearDown();
    journal.clear();
    SetUp();
    actions->parametresValides = c.valides;
    actions->modeDirect = c.direct;
    actions->rechercheUdp = c.udp;
    actions->erreurServeur = c.erreurServeur;
    actions->erreurControleur = c.erreurControleur;
    Entrer(EHC_DeconnecteDuControleur);
    // State 2 has acted but the state it asked for has not been entered, so it is the only one
    // queued.
    EXPECT_EQ(Queue(), (TypeSuiteEtatsClient{c.suivant}));
    std::vector<std::string> attendu{"fenetres 100"};
    // An empty string means that no link is activated; the windows are set before the parameters
    // are checked, so that entry is there in every row.
    if (*c.activation) attendu.push_back(c.activation);
    EXPECT_EQ(journal, attendu);
  }
}

TEST_F(MachineEtat, TheDirectRoadFromState2ToEdition) {
  ConvertirChaineEnLoginCrypte(actions->login, u"admin");
  ConvertirChaineEnMotDePasseCrypte(actions->motDePasse, u"pw");
  ConvertirChaineEnLoginCrypte(actions->loginEtendu, u"admin@poste");
  // Lets state 23 go on to 25 by itself, without a request standing in for the login dialog.
  actions->loginAutomatique = true;
  machine->DemanderChangementEtat(EHC_DeconnecteDuControleur);
  Tourner(3);  // 2, 20, 21
  EXPECT_EQ(machine->GetEtatCourant(), EHC_EnCoursDeConnexionAuServeur);
  // The data module's requests: connected, host record.
  machine->DemanderChangementEtat(EHC_ConnecteAuServeur);
  machine->DemanderChangementEtat(EHC_ConnexionServeurPrete);
  // Five states are entered; the sixth turn finds the queue empty and does nothing, since the
  // identification counts as sent and the machine waits in 26.
  Tourner(6);  // 22, 23, 24, 25, 26
  EXPECT_EQ(machine->GetEtatCourant(), EHC_EnCoursDeLogin);
  machine->DemanderChangementEtat(EHC_Logue);  // the login answer, the base not received
  Tourner(2);  // 27, 28
  EXPECT_EQ(actions->autorisation, "Basic QURNSU46UFc=");
  machine->DemanderChangementEtat(EHC_BaseChargee);  // end of the user-information stream
  Tourner(2);  // 29, 30
  EXPECT_EQ(machine->GetEtatCourant(), EHC_EnEdition);
  EXPECT_FALSE(machine->FaireSelonEtat());  // the menu's answer, on every turn
  // States 21, 22, 24, 26 and 28 leave no entry because Agir has no case for them. The login
  // appears twice, extended before the identification and plain after it, and in capitals although
  // it was given in small letters.
  const std::vector<std::string> attendu{
      "fenetres 100",
      "fenetres 201", "activer serveur 2",
      "idle off", "profils", "idle on", "fenetres 100", "profil courant 12", "reset utilisateur",
      "fenetres 220", "login utilisateur ADMIN@POSTE", "noms service", "identification serveur",
      "login utilisateur ADMIN",
      "fenetres 100", "stream base",
      "fenetres 100", "demarrer http", "menu",
      "menu",
  };
  EXPECT_EQ(journal, attendu);
}

TEST_F(MachineEtat, State27BuildsTheExpectedHttpAuthorisationAndAsksForTheBase) {
  ConvertirChaineEnLoginCrypte(actions->login, u"admin");
  ConvertirChaineEnMotDePasseCrypte(actions->motDePasse, u"pw");
  // Entered straight from the initial state: the machine does not check a request against the
  // state it is in.
  Entrer(EHC_Logue);
  EXPECT_EQ(actions->autorisation, "Basic QURNSU46UFc=");
  EXPECT_TRUE(actions->loginAutomatique);
  EXPECT_EQ(Queue(), (TypeSuiteEtatsClient{EHC_EnCoursDeChargementBase}));
  EXPECT_EQ(journal, (std::vector<std::string>{"fenetres 100", "stream base"}));
}

TEST_F(MachineEtat, ALoginTheScreenDoesNotSendReachesState27) {
  actions->identificationEnvoyee = false;
  Entrer(EHC_LoginSaisi);
  // State 26 is still queued first, so the machine passes through it even though no answer is
  // expected.
  EXPECT_EQ(Queue(), (TypeSuiteEtatsClient{EHC_EnCoursDeLogin, EHC_Logue}));
}

TEST_F(MachineEtat, State23WaitsForTheLoginWhenItIsNotAutomatic) {
  Entrer(EHC_ConnexionServeurPrete);
  // Only the entry state is queued, where an automatic login would have added EHC_LoginSaisi
  // behind it.
  EXPECT_EQ(Queue(), (TypeSuiteEtatsClient{EHC_EnCoursDeSaisieDuLogin}));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "fenetres 110"), journal.end());
}

TEST_F(MachineEtat, TheControllerRoad) {
  actions->modeDirect = false;
  Entrer(EHC_ControleurTrouve);
  Entrer(EHC_ConnexionControleurPrete);
  EXPECT_EQ(Queue(), (TypeSuiteEtatsClient{EHC_PretPourChargerProfil}));
  Tourner();  // 8 with no profile to load: 10
  EXPECT_EQ(Queue(), (TypeSuiteEtatsClient{EHC_DelogueDuControleur}));
  // Enters 10 and so leaves state 8. Without this turn, the Entrer for state 8 below would find
  // the machine already there and stop before the profile is loaded.
  Tourner();
  actions->nomProfil = u"Lycée";
  Entrer(EHC_PretPourChargerProfil);
  Entrer(EHC_ALoguerAuControleur);
  // Takes two turns: the entry state queued by the previous action comes first and does nothing.
  Entrer(EHC_LoginControleurSaisi);
  Entrer(EHC_LoginControleurAccepte);
  EXPECT_EQ(Queue(), (TypeSuiteEtatsClient{EHC_LogueAuControleur}));
  const std::vector<std::string> attendu{
      "controleur trouve",
      "fenetres 100", "idle off", "profils", "idle on",
      "fenetres 100", "acces plannings",
      "fenetres 100", "acces plannings", "charger Lycée",
      "fenetres 200", "login controleur actif",
      "fenetres 200", "login controleur inactif", "identification controleur",
      "fenetres 100", "login controleur ferme",
  };
  EXPECT_EQ(journal, attendu);
}

TEST_F(MachineEtat, State0SwitchesTheControllerLinkOffForced) {
  // Leaves the initial state first, because a request for the current state with an empty queue is
  // dropped.
  machine->DemanderChangementEtat(EHC_RechercheControleurSuspendue);
  Tourner();
  Entrer(EHC_SuspendreRechercheControleur);
  // The 3 is both protocols together, 1 | 2; the 0 is the number of MDA_Aucun. State 1, entered
  // before, has no action and so no entry.
  EXPECT_EQ(journal, (std::vector<std::string>{"fenetres 100", "desactiver controleur 0 3 force"}));
  EXPECT_EQ(Queue(), (TypeSuiteEtatsClient{EHC_RechercheControleurSuspendue}));
}

}  // namespace
