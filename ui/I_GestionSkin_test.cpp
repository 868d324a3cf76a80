/*
 * Checks the routing of messages through the two procedure variables, and the journal procedures
 * behind them. The fixture gives each test empty variables, a journal in a temporary folder and a
 * sink that collects the log lines in FJournal. Tests then either install a lambda and look at
 * what it received, or call with nothing installed and look at the answer and the collected lines.
 */
#include "ui/I_GestionSkin.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/runtime/JournalEvenements.h"

namespace {

// The journal written into a scratch folder, its system-log side captured.
class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place; FDossier then copies
    // the final name.
    char modele[] = "/tmp/zv_messages_XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    FDossier = modele;
    // Ends a journal that an earlier test may have opened, before the folders change under it.
    TSingletonJournalEvenements::Finaliser();
    DefinirRepertoiresUtilisateurJournal(plat::FromUtf8(FDossier + "/donnees"), plat::FromUtf8(FDossier + "/temp"));
    // The sink captures this fixture, so TearDown has to remove it before the object dies.
    TEventLogger::DefinirSortie([this](const Chaine&, int, const Chaine& m) { FJournal.push_back(m); });
    TSingletonJournalEvenements::DefinirJournalHTML(u"Journal");
    // The variables are global: a procedure left by another test would prevent the installation
    // some tests look for.
    ProcAfficherMessageSkinne = nullptr;
    ProcAfficherMessageSkinneAvecDelai = nullptr;
  }
  void TearDown() override {
    // The test body has ended, so lambdas that captured its locals by reference must no longer be
    // callable.
    ProcAfficherMessageSkinne = nullptr;
    ProcAfficherMessageSkinneAvecDelai = nullptr;
    // The journal is ended while its sink and folder still exist; the folder is deleted last.
    TSingletonJournalEvenements::Finaliser();
    TEventLogger::DefinirSortie({});
    std::filesystem::remove_all(FDossier);
  }
  // Looks for a substring, since a log line may hold more than the message text.
  bool Journalise(const Chaine& texte) const {
    for (const auto& m : FJournal)
      if (m.find(texte) != Chaine::npos) return true;
    return false;
  }
  std::string FDossier;
  std::vector<Chaine> FJournal;
};

TEST_F(MessagesTest, AProcedureSetBeforeTheFirstCallIsUsedWithEveryArgument) {
  struct Appel {
    bool afficher;
    Chaine message, titre;
    int genre, boutons;
    TControl* controle;
    int p1, p2, p3;
    bool traiter;
  };
  std::vector<Appel> appels;
  ProcAfficherMessageSkinne = [&](bool a, const Chaine& m, const Chaine& t, uint8_t g, uint8_t b, TControl* c,
                                  int32_t p1, int32_t p2, int32_t p3, bool tr) {
    appels.push_back({a, m, t, g, b, c, p1, p2, p3, tr});
    // 42 is neither of the default answers, 1 and 6, so getting it back shows that the procedure's
    // own result is returned.
    return 42;
  };
  // An invented address, only compared and never dereferenced.
  auto* controle = reinterpret_cast<TControl*>(0x10);
  EXPECT_EQ(AfficherMessageSkinne(true, u"Supprimer ?", u"Titre", 1, 3, controle, 4, 5, 6, false), 42);
  ASSERT_EQ(appels.size(), 1u);
  const Appel& a = appels[0];
  EXPECT_TRUE(a.afficher);
  EXPECT_EQ(a.message, u"Supprimer ?");
  EXPECT_EQ(a.titre, u"Titre");
  EXPECT_EQ(a.genre, 1);
  EXPECT_EQ(a.boutons, 3);
  EXPECT_EQ(a.controle, controle);
  // Three different values, so that parameters passed in the wrong order would be noticed.
  EXPECT_EQ((std::vector<int>{a.p1, a.p2, a.p3}), (std::vector<int>{4, 5, 6}));
  EXPECT_FALSE(a.traiter);
  // The built-in implementation was never installed nor run.
  EXPECT_EQ(ProcAfficherMessageSkinne.target<decltype(&AfficherMessageSkinneParDefaut)>(), nullptr);
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(MessagesTest, WithoutAProcedureAConfirmationAnswersYesAndIsJournalised) {
  EXPECT_EQ(AfficherMessageSkinne(true, u"Voulez-vous continuer ?", u"Confirmation", 1, 3), 6);
  EXPECT_TRUE(Journalise(u"Voulez-vous continuer ?"));
  // Without a window host an empty variable receives the journal procedure.
  ASSERT_TRUE(ProcAfficherMessageSkinne);
  // std::function::target gives a null pointer unless the stored callable has exactly the
  // requested type, here a plain function pointer.
  EXPECT_NE(ProcAfficherMessageSkinne.target<decltype(&AfficherMessageSkinneJournal)>(), nullptr);
  // The delayed variable was never called: the single call above filled both.
  EXPECT_NE(ProcAfficherMessageSkinneAvecDelai.target<decltype(&AfficherMessageSkinneAvecDelaiJournal)>(), nullptr);
}

TEST_F(MessagesTest, InstallingKeepsAProcedureAlreadyThere) {
  int appels = 0;
  // Returns its call count, so the answer 1 below shows that this lambda ran, and for the first
  // time.
  ProcAfficherMessageSkinne = [&](bool, const Chaine&, const Chaine&, uint8_t, uint8_t, TControl*, int32_t, int32_t,
                                  int32_t, bool) { return ++appels; };
  // Window mode is forced here without a desktop. That is harmless, since the dialog is installed
  // but not called.
  InstallerProceduresMessages(true);
  EXPECT_EQ(AfficherMessageSkinne(true, u"x"), 1);
  EXPECT_NE(ProcAfficherMessageSkinneAvecDelai.target<decltype(&AfficherMessageSkinneAvecDelaiParDefaut)>(), nullptr);
  // Must be emptied again, because the second installation would otherwise keep what the first put
  // there.
  ProcAfficherMessageSkinneAvecDelai = nullptr;
  InstallerProceduresMessages(false);
  EXPECT_NE(ProcAfficherMessageSkinneAvecDelai.target<decltype(&AfficherMessageSkinneAvecDelaiJournal)>(), nullptr);
}

TEST_F(MessagesTest, MessagesNotShownAnswerTheirKindsDefault) {
  // Kinds 2, 5 and 8 have no case of their own and check the fallback to 6.
  const struct {
    uint8_t genre;
    TModalResult reponse;
  } cas[] = {{0, 6}, {1, 6}, {2, 6}, {3, 1}, {4, 1}, {5, 6}, {8, 6}};
  for (const auto& c : cas) {
    // The text is not empty, so it is the false flag, and not the empty-text rule, that keeps the
    // journal empty.
    EXPECT_EQ(AfficherMessageSkinne(false, u"caché", {}, c.genre, 8), c.reponse) << int(c.genre);
    EXPECT_EQ(ReponseParDefaut(c.genre), c.reponse);
  }
  EXPECT_TRUE(FJournal.empty());
}

// A message without a text (a translation not found) leaves no empty entry.
TEST_F(MessagesTest, AMessageWithoutATextIsNotJournalised) {
  // The title is given but the text is not: a title alone makes no entry.
  AfficherMessageSkinne(true, Chaine(), u"Titre", 0, 8);
  AfficherMessageSkinneAvecDelai(Chaine(), Chaine(), 5000);
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(MessagesTest, DelayedMessagesGoThroughTheirOwnVariable) {
  // The variable is empty here, so the journal procedure is installed and run; the lambda assigned
  // below then replaces it for the second call.
  AfficherMessageSkinneAvecDelai(u"Erreur réseau", u"Réseau", 5000, 3, 8);
  EXPECT_TRUE(Journalise(u"Erreur réseau"));
  std::vector<uint32_t> delais;
  ProcAfficherMessageSkinneAvecDelai = [&](const Chaine&, const Chaine&, uint32_t d, uint8_t, uint8_t, int32_t, bool) {
    delais.push_back(d);
  };
  AfficherMessageSkinneAvecDelai(u"x", u"y", 10000);
  EXPECT_EQ(delais, (std::vector<uint32_t>{10000}));
}

// Holds only while nothing in the test program has registered a skin manager.
TEST(GestionSkin, NilWhenNoManagerIsRegistered) { EXPECT_FALSE(GetGestionSkin()); }

}  // namespace
