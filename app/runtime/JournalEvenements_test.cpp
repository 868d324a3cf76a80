/*
 * Exercises the HTML journal, the system-log journal and the process-wide pair on real files in a
 * temporary folder. The fixture redirects the folder settings, the system log and the document
 * opener, so a test reads back what was written, sent or opened. Tests add events, then compare
 * the journal file with the built-in page followed by the expected event lines; those lines are
 * matched by regular expression because date and time vary. The later tests place links, a full
 * FIFO or a file of another user where the journal expects its own file, and check file
 * permissions.
 */
#include "app/runtime/JournalEvenements.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <vector>

#include "app/runtime/testing/DossierTemporaire.h"
#include "app/system/FichiersSurs.h"
#include "app/translation/RessourcesIntegrees.h"
#include "platform/text/Numbers.h"

namespace {

namespace fs = std::filesystem;

// One captured call of the system log's output. The defaulted equality lets a test compare a whole
// vector, which checks the number, order and content of messages at once.
struct TMessageSysteme {
  Chaine Source;
  int Type;
  Chaine Message;
  bool operator==(const TMessageSysteme&) const = default;
};

// GoogleTest builds a new fixture for each test, so the two capture vectors start empty.
class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A journal reads the folder settings when it is created, so a pair left from before would go
    // on writing to its former folder. It has to go before the settings change.
    TSingletonJournalEvenements::Finaliser();
    DefinirRepertoiresUtilisateurJournal(FDossier.Texte() + u"donnees", FDossier.Texte() + u"temp");
    TEventLogger::DefinirSortie(
        [this](const Chaine& s, int t, const Chaine& m) { FSysteme.push_back({s, t, m}); });
    DefinirOuvreurDocuments([this](const Chaine& f) { FOuverts.push_back(f); });
  }
  void TearDown() override {
    // The pair is freed while the captures are still in place, so anything sent during its
    // destruction would reach FSysteme. The captures are then replaced because their lambdas hold
    // this fixture's address.
    TSingletonJournalEvenements::Finaliser();
    TEventLogger::DefinirSortie({});
    DefinirOuvreurDocuments({});
  }
  fs::path Dossier() const { return FDossier.Chemin() / "donnees" / "JournalEvenements"; }
  std::string Journal() const { return FDossier.Lire("donnees/JournalEvenements/Journal.log"); }
  // The page plus the CR LF that ends it. Tests cut the journal at this length to keep the event
  // lines alone.
  static std::string Entete() { return std::string(RessourceIntegree("journal/EnteteJournal.html")) + "\r\n"; }
  static std::string Pid() { return std::to_string(getpid()); }
  // An event line with any date and time.
  static std::string Ligne(const std::string& valeurs) {
    // The result is a regular expression and valeurs goes in unescaped, so a caller must escape
    // special characters itself, as the rotation test does with "\\.log". The last part of the
    // time takes one to three digits: both "14:05:09:7" and "14:05:09:123" match.
    return "<SCRIPT>AjouterEvenement \\(\"" + Pid() + "\", " + valeurs +
           ", \"[0-9]{2}/[0-9]{2}/[0-9]{4}\", \"[0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{1,3}\"\\);</SCRIPT>\r\n";
  }
  std::vector<fs::path> Sauvegardes() const {
    std::vector<fs::path> r;
    // The iterator throws when the folder does not exist, so this is for use once the folder has
    // been created. The filter looks at names only, so a folder called "Backup..." is listed too.
    for (const auto& e : fs::directory_iterator(Dossier()))
      if (e.path().filename().string().starts_with("Backup")) r.push_back(e.path().filename());
    // Directory order is unspecified; sorting gives the tests a stable list.
    std::sort(r.begin(), r.end());
    return r;
  }

  TDossierTemporaire FDossier;
  std::vector<TMessageSysteme> FSysteme;
  std::vector<Chaine> FOuverts;
};

TEST_F(JournalTest, TheFirstEventCreatesTheViewerPageAndOneLine) {
  TJournalEvenementsHTML* j = Creer<TJournalEvenementsHTML>();
  EXPECT_EQ(j->NomFichier(), FDossier.Texte() + u"donnees/JournalEvenements/Journal.log");
  // Constructing the journal touches no disk: the folder appears with the first event.
  EXPECT_FALSE(fs::exists(Dossier()));
  j->AjoutEvenement(u"Interne", PrioriteInfo(), u"Démarrage", u"détails", 1);
  // The journal owns the stream of its file, so freeing it first ensures that nothing still
  // buffered is missing from what is read next.
  Liberer(j);
  const std::string journal = Journal();
  // Must stop the test on failure: the substr at Entete().size() below throws if the journal is
  // shorter than the page.
  ASSERT_GT(journal.size(), Entete().size());
  EXPECT_EQ(journal.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(journal.substr(0, Entete().size()), Entete());
  const std::string reste = journal.substr(Entete().size());
  EXPECT_TRUE(std::regex_match(reste, std::regex(Ligne("\"Interne\", \"Informations\", \"Démarrage\", \"détails\""))))
      << reste;
  // The seven column headings stand in the same order as the seven parameters of AjouterEvenement,
  // which is also the order of the values in an event line.
  for (const char* texte : {"Choisissez les filtres à appliquer sur les évènements du journal :",
                            "Liste des évènements correspondants aux filtres appliqués :",
                            "Pour afficher le journal d'évènements vous devez activer le Javascript.", "Valider",
                            "<TH>ProcessID</TH><TH>Catégorie</TH><TH>Priorité</TH><TH>Description</TH><TH>Detail</TH>"
                            "<TH>Date</TH><TH>Heure</TH>",
                            "function AjouterEvenement(AProcessID, ACategorie, APriorite, AInfos, ADetail, "
                            "AStringDate, AStringTime)"})
    EXPECT_NE(Entete().find(texte), std::string::npos) << texte;
}

TEST_F(JournalTest, EveryValueIsWrittenInert) {
  TJournalEvenementsHTML* j = Creer<TJournalEvenementsHTML>(FDossier.Texte(), u"J", u"Essai");
  j->AjoutCategorie(u"Cat", u"<b>Cat</b>", u"", true, 1, 1);
  // Covers the three line breaks: the CR LF pair becomes a single \n escape, while a lone CR gives
  // \r and a lone LF gives \n. U+2028 is included because older JavaScript engines treat it as a
  // line end inside a string.
  j->AjoutEvenement(u"Cat", u"Anomalie\"", u"deux\r\nlignes \"cité\" 'un' \\ fin\rcr\nlf",
                    u"</SCRIPT><SCRIPT>alert(1)</SCRIPT>&amp;\x01\u2028", 1);
  Liberer(j);
  const std::string journal = FDossier.Lire("J/Essai.log");
  const std::string ligne = journal.substr(Entete().size());
  const std::string attendu = "<SCRIPT>AjouterEvenement (\"" + Pid() +
                              "\", \"\\x3Cb\\x3ECat\\x3C/b\\x3E\", \"Anomalie\\\"\", "
                              "\"deux\\nlignes \\\"cité\\\" \\'un\\' \\\\ fin\\rcr\\nlf\", "
                              "\"\\x3C/SCRIPT\\x3E\\x3CSCRIPT\\x3Ealert(1)\\x3C/SCRIPT\\x3E\\x26amp;\\x01\\u2028\", \"";
  // Only the start is compared, up to the quote that opens the date, since the rest depends on the
  // clock.
  EXPECT_EQ(ligne.substr(0, attendu.size()), attendu);
  // find gives the first match, so finding it at the very end proves that the line holds a single
  // closing tag, the journal's own.
  EXPECT_EQ(ligne.find("</SCRIPT>"), ligne.size() - std::string("</SCRIPT>\r\n").size());
  EXPECT_EQ(std::count(ligne.begin(), ligne.end(), '\n'), 1);
  EXPECT_EQ(std::count(ligne.begin(), ligne.end(), '\r'), 1);
}

TEST_F(JournalTest, CategoriesAndLevelsDecideWhatIsWritten) {
  TJournalEvenementsHTML* j = Creer<TJournalEvenementsHTML>();
  j->AjoutCategorie(u"Base", u"Base de données", u"", true, 2, 1);
  // The category is at level 1 and the event asks for 2, so it is dropped. The next event asks for
  // 0, which a known category would pass, and is dropped for its unknown ident.
  j->AjoutEvenement(u"Base", PrioriteInfo(), u"niveau 2", u"", 2);
  j->AjoutEvenement(u"Inconnue", PrioriteInfo(), u"inconnue", u"", 0);
  EXPECT_FALSE(fs::exists(Dossier() / "Journal.log"));
  // Level 2 now meets the event's 2, although the same event was refused above. The call for
  // "Absente" must neither fail nor create a category, which the count of 2 below confirms.
  j->NiveauActivationCategorie(u"Base", 2);
  j->NiveauActivationCategorie(u"Absente", 2);
  j->AjoutEvenement(u"Base", PrioriteErreur(), u"niveau 2", u"", 2);
  TObjectList* categories = j->Categories();
  ASSERT_EQ(categories->Count(), 2);
  EXPECT_EQ(static_cast<TCategorie*>(categories->Items(0))->Ident(), u"Base");
  EXPECT_EQ(static_cast<TCategorie*>(categories->Items(1))->Nom(), u"Interne");
  // The caller frees the list, and the categories stay with the journal. The items are therefore
  // read before the journal itself is freed.
  Liberer(categories);
  Liberer(j);
  // The line carries the category's name, "Base de données", and not its ident "Base".
  EXPECT_TRUE(std::regex_match(Journal().substr(Entete().size()),
                               std::regex(Ligne("\"Base de données\", \"Anomalie\", \"niveau 2\", \"\""))));
}

TEST_F(JournalTest, PastTheMaximumSizeTheJournalIsBackedUpAndStartedAgain) {
  fs::create_directories(Dossier());
  // Padded to 1,000,001 bytes in all, one byte past the limit of 1,000,000, so the first event
  // triggers the rotation.
  const std::string ancien = Entete() + std::string(1000001 - Entete().size(), 'x');
  FDossier.Ecrire("donnees/JournalEvenements/Journal.log", ancien);
  TJournalEvenementsHTML* j = Creer<TJournalEvenementsHTML>();
  j->AjoutEvenement(u"Interne", PrioriteWarning(), u"après", u"", 1);
  Liberer(j);
  const std::vector<fs::path> sauvegardes = Sauvegardes();
  ASSERT_EQ(sauvegardes.size(), 1u);
  const std::string nom = sauvegardes[0].string();
  EXPECT_TRUE(std::regex_match(nom, std::regex("Backup_[0-9]{2}_[0-9]{2}_[0-9]{2}__[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{3}\\.log")))
      << nom;
  EXPECT_EQ(FDossier.Lire("donnees/JournalEvenements/" + nom), ancien);
  const std::string journal = Journal();
  EXPECT_EQ(journal.substr(0, Entete().size()), Entete());
  // The new journal opens with the notice of the rotation, and the event that caused it follows,
  // so that event is not in the backup. The last four characters of the name are cut and put back
  // as "\\.log" so that the dot matches only a dot.
  EXPECT_TRUE(std::regex_match(
      journal.substr(Entete().size()),
      std::regex(Ligne("\"Interne\", \"Informations\", \"Taille maximale atteinte\", \"Sauvegarde dans le fichier : " +
                       nom.substr(0, nom.size() - 4) + "\\.log\"") +
                 Ligne("\"Interne\", \"Avertissement\", \"après\", \"\""))));
}

TEST_F(JournalTest, ARotationKeepsTenBackupsAtMost) {
  // Backups present before the rotation -> backups after it: the new one is
  // added and, beyond ten, the oldest ones go.
  const struct {
    // Counts the plain "Backup" file plus avant - 1 dated ones. With the new backup, 9 becomes 10
    // and nothing goes; 10 becomes 11 and one goes; 12 becomes 13 and three go: "Backup", then
    // numbers 11 and 12.
    int avant;
    size_t apres;
  } cas[] = {{9, 10}, {10, 10}, {12, 10}};
  for (const auto& c : cas) {
    fs::remove_all(Dossier());
    fs::create_directories(Dossier());
    const auto maintenant = fs::file_time_type::clock::now();
    // "Backup" itself counts and is the oldest; a folder does not count.
    FDossier.Ecrire("donnees/JournalEvenements/Backup", "pas un fichier de sauvegarde");
    fs::last_write_time(Dossier() / "Backup", maintenant - std::chrono::hours(1000));
    fs::create_directory(Dossier() / "BackupDossier");
    for (int i = 1; i < c.avant; ++i) {
      const std::string nom = "Backup_ancien_" + std::to_string(10 + i) + ".log";
      FDossier.Ecrire("donnees/JournalEvenements/" + nom, "ancien");
      // Set after the file is written, since writing updates the time. Number 11 is 99 hours old
      // and each following one an hour younger, so a higher number means a newer backup.
      fs::last_write_time(Dossier() / nom, maintenant - std::chrono::hours(100 - i));
    }
    FDossier.Ecrire("donnees/JournalEvenements/Journal.log", std::string(1000001, 'x'));
    TJournalEvenementsHTML* j = Creer<TJournalEvenementsHTML>();
    j->AjoutEvenement(u"Interne", PrioriteInfo(), u"e", u"", 1);
    Liberer(j);
    std::vector<fs::path> restes = Sauvegardes();
    std::erase(restes, fs::path("BackupDossier"));
    EXPECT_EQ(restes.size(), c.apres) << c.avant;
    const bool ancienneGardee = std::find(restes.begin(), restes.end(), "Backup") != restes.end();
    EXPECT_EQ(ancienneGardee, c.avant < 10) << c.avant;
    // With 10 files before, only "Backup" may go, so number 11, the second oldest, must remain.
    // With 12 it is removed as well, hence the upper bound.
    if (c.avant > 1 && c.avant <= 10) {
      EXPECT_TRUE(std::find(restes.begin(), restes.end(), "Backup_ancien_11.log") != restes.end()) << c.avant;
    }
    EXPECT_EQ(std::count_if(restes.begin(), restes.end(),
                            [](const fs::path& p) { return p.string().starts_with("Backup_") &&
                                                           !p.string().starts_with("Backup_ancien_"); }),
              1) << c.avant;  // the new backup
  }
}

TEST_F(JournalTest, TheSingletonDropsEventsUntilItExists) {
  TSingletonJournalEvenements::AjoutEvenement(u"Interne", PrioriteInfo(), u"perdu", u"", 1);
  EXPECT_FALSE(TSingletonJournalEvenements::Existe());
  EXPECT_TRUE(FSysteme.empty());
  TSingletonJournalEvenements::DefinirJournalHTML(u"Premier");
  // The pair already exists, so this name is ignored and the file stays "Premier.log".
  TSingletonJournalEvenements::DefinirJournalHTML(u"Second");
  EXPECT_EQ(TSingletonJournalEvenements::ObjJournalHTML()->NomFichier(),
            FDossier.Texte() + u"donnees/JournalEvenements/Premier.log");
  TSingletonJournalEvenements::AjoutCategorie(u"Base", u"Base de données", u"", true, 1, 1);
  TSingletonJournalEvenements::AjoutEvenement(u"Base", PrioriteInfo(), u"gardé", u"d", 1);
  EXPECT_TRUE(fs::exists(Dossier() / "Premier.log"));
  TSingletonJournalEvenements::SetAvecHTML(false);
  TSingletonJournalEvenements::AjoutEvenement(u"Base", PrioriteInfo(), u"système seul", u"", 1);
  // "gardé" went to both journals and "système seul" to the system log only, while "perdu" came
  // before the pair existed: two messages.
  EXPECT_EQ(FSysteme.size(), 2u);
  // Display still works with the HTML journal switched off for events. The copy takes the
  // journal's name, and the fixture's opener records the path instead of starting a viewer.
  TSingletonJournalEvenements::AfficherJournal();
  EXPECT_EQ(FOuverts, std::vector<Chaine>{FDossier.Texte() + u"temp/Premier.html"});
  EXPECT_EQ(FDossier.Lire("temp/Premier.html"), FDossier.Lire("donnees/JournalEvenements/Premier.log"));
}

TEST_F(JournalTest, TheViewerCopyReplacesALinkPlantedUnderItsName) {
  FDossier.Ecrire("victime", "intact");
  fs::create_directories(FDossier.Chemin() / "temp");
  // Opening this name for writing in the ordinary way would follow the link and overwrite
  // "victime". The copy has to replace the link itself.
  fs::create_symlink(FDossier.Chemin() / "victime", FDossier.Chemin() / "temp" / "Journal.html");
  TSingletonJournalEvenements::AfficherJournal();
  EXPECT_EQ(FDossier.Lire("victime"), "intact");
  // symlink_status does not follow links. With status, a link still in place would pass as the
  // regular file it points to.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(FDossier.Chemin() / "temp" / "Journal.html")));
  EXPECT_EQ(FDossier.Lire("temp/Journal.html"), FDossier.Lire("donnees/JournalEvenements/Journal.log"));
  EXPECT_EQ(fs::status(FDossier.Chemin() / "temp" / "Journal.html").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FOuverts, std::vector<Chaine>{FDossier.Texte() + u"temp/Journal.html"});
}

TEST_F(JournalTest, TheSystemLogGetsEveryEventWithItsType) {
  TJournalEvenementsWindows* j = Creer<TJournalEvenementsWindows>();
  EXPECT_EQ(j->EventLogger().NomSource(), u"zv_appruntime_tests ");
  EXPECT_EQ(j->NumeroCategorie(u"Divers"), 1u);
  // A new journal already has numbered categories, up to 8 for "Export", so the next new name,
  // "Import", takes 9.
  EXPECT_EQ(j->NumeroCategorie(u"Export"), 8u);
  j->AjoutCategorie(u"Import", u"Import", u"", true, 1, 1);
  j->AjoutCategorie(u"Vide", u"", u"", true, 1, 1);
  EXPECT_EQ(j->NumeroCategorie(u"Import"), 9u);
  struct Cas {
    Chaine priorite;
    int type;
  };
  // An unknown priority word such as "Autre" gets type 1, the same as PrioriteErreur.
  for (const Cas& c : {Cas{PrioriteInfo(), 4}, Cas{PrioriteWarning(), 2}, Cas{PrioriteErreur(), 1},
                       Cas{PrioriteSuccesSecurite(), 8}, Cas{PrioriteEchecSecurite(), 16}, Cas{u"Autre", 1}}) {
    FSysteme.clear();
    j->AjoutEvenement(u"Base", c.priorite, u"desc", u"det", 5);
    EXPECT_EQ(FSysteme, (std::vector<TMessageSysteme>{{u"zv_appruntime_tests ", c.type, u"Base\r\ndesc\r\ndet\r\n"}}));
  }
  Liberer(j);
}

// What may be planted under the journal's name before the program starts.
struct TCasPlante {
  const char* nom;
  std::function<void(const fs::path& journal, const fs::path& victime)> planter;
  std::string raison;
};

TEST_F(JournalTest, AJournalPlantedAsALinkAFullFifoOrAFileOfAnotherUserIsRefusedOnceAndLeftAlone) {
  std::vector<Chaine> refus;
  DefinirJournalFichiers([&](const Chaine& l) { refus.push_back(l); });
  const TCasPlante cas[] = {
      {"link", [](const fs::path& j, const fs::path& v) { fs::create_symlink(v, j); }, "c'est un lien symbolique"},
      {"full FIFO",
       [](const fs::path& j, const fs::path&) {
         // ASSERT_EQ returns from this lambda only, so after a failure here the test body goes on
         // with the case.
         ASSERT_EQ(mkfifo(j.c_str(), 0600), 0);
         // Filled to the brim: a writer that waited would wait for ever.
         const int fd = open(j.c_str(), O_RDWR | O_NONBLOCK);
         // The descriptor is non-blocking, so once the FIFO has no room write returns -1 and ends
         // the loop instead of waiting.
         const std::string bloc(4096, 'x');
         while (write(fd, bloc.data(), bloc.size()) > 0) {
         }
         // Kept open (a reader holds it) until the process ends.
       },
       "ce n'est pas un fichier ordinaire"},
      {"file of another user",
       [](const fs::path& j, const fs::path&) {
         // The temporary stream is destroyed at the end of this statement, so the file is written
         // and closed before its owner changes.
         std::ofstream(j) << "autre";
         ASSERT_EQ(chown(j.c_str(), 65534, 65534), 0);
       },
       "il appartient à l'utilisateur 65534"},
  };
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  for (const TCasPlante& c : cas) {
    SCOPED_TRACE(c.nom);
    refus.clear();
    // Each case has its own folder, so what one leaves under "Journal.log" cannot affect the next.
    TDossierTemporaire dossier;
    const fs::path victime = dossier.Chemin() / "victime";
    dossier.Ecrire("victime", "intact");
    fs::create_directories(dossier.Chemin() / "JournalEvenements");
    const fs::path journal = dossier.Chemin() / "JournalEvenements" / "Journal.log";
    c.planter(journal, victime);
    TJournalEvenementsHTML* j = Creer<TJournalEvenementsHTML>(dossier.Texte());
    j->AjoutEvenement(u"Interne", PrioriteInfo(), u"un", u"", 1);
    // The second event meets the same refusal, which must not be reported again: refus is compared
    // below with a list of exactly one message.
    j->AjoutEvenement(u"Interne", PrioriteInfo(), u"deux", u"", 1);
    Liberer(j);
    EXPECT_EQ(dossier.Lire("victime"), "intact");
    EXPECT_EQ(refus, std::vector<Chaine>{u"Fichier refusé : " + plat::FromUtf8(journal.string()) + u" (" +
                                         plat::FromUtf8(c.raison) + u")"});
  }
  DefinirJournalFichiers(nullptr);
}

TEST_F(JournalTest, TheJournalIsTheUsersAloneInAFolderClosedToOthers) {
  TJournalEvenementsHTML* j = Creer<TJournalEvenementsHTML>();
  j->AjoutEvenement(u"Interne", PrioriteInfo(), u"un", u"", 1);
  Liberer(j);
  EXPECT_EQ(fs::status(Dossier() / "Journal.log").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(Dossier()).permissions(), fs::perms::owner_all);
  // A journal left readable by others by an earlier version is closed.
  fs::permissions(Dossier() / "Journal.log", fs::perms(0644));
  // A new journal is needed because the file is opened at a journal's first event, and that is
  // where the wider permissions are met.
  j = Creer<TJournalEvenementsHTML>();
  j->AjoutEvenement(u"Interne", PrioriteInfo(), u"deux", u"", 1);
  Liberer(j);
  EXPECT_EQ(fs::status(Dossier() / "Journal.log").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // regex_search and not regex_match, because the page and the line of the first event come before
  // this one.
  EXPECT_TRUE(std::regex_search(Journal(), std::regex(Ligne(R"("Interne", "Informations", "deux", "")"))));
}

TEST_F(JournalTest, AJournalReplacedByALinkWhileOpenIsNotWrittenThrough) {
  TJournalEvenementsHTML* j = Creer<TJournalEvenementsHTML>();
  j->AjoutEvenement(u"Interne", PrioriteInfo(), u"un", u"", 1);
  FDossier.Ecrire("victime", "intact");
  // The first event left the file open. Removing its name does not close it, so the journal's
  // descriptor and the name "Journal.log" now lead to different files.
  fs::remove(Dossier() / "Journal.log");
  fs::create_symlink(FDossier.Chemin() / "victime", Dossier() / "Journal.log");
  // Installed after the first event, so that refus can only hold what the second one causes.
  std::vector<Chaine> refus;
  DefinirJournalFichiers([&](const Chaine& l) { refus.push_back(l); });
  j->AjoutEvenement(u"Interne", PrioriteInfo(), u"deux", u"", 1);
  Liberer(j);
  // The function refers to the local refus, so it is removed before that vector goes out of scope.
  DefinirJournalFichiers(nullptr);
  EXPECT_EQ(FDossier.Lire("victime"), "intact");
  EXPECT_EQ(refus.size(), 1u);
}

}  // namespace
