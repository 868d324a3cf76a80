/*
 * Runs TTraceSimple against real files in a temporary folder and compares the exact bytes written,
 * line ends included. The fixture owns the folder and the traces made during a test, and frees the
 * traces before the folder goes. The tests cover level filtering, the lines written on a level
 * change, indentation, file creation and removal, a locked file, lookup by name, the
 * IFichiersTrace view of a folder, and the levels read from the settings.
 */
#include "app/runtime/TraceSimple.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "app/runtime/OptionsWrappers.h"
#include "app/runtime/testing/DossierTemporaire.h"
#include "app/system/Registre.h"

namespace {

namespace fs = std::filesystem;

// Members are built in the order declared and destroyed in reverse, and the fixture relies on
// both. FDossier needs FTemporaire to exist. FLiberateur, declared last, is destroyed first, so it
// frees the traces while FTraces and the folder are still there.
class TraceSimple : public ::testing::Test {
 protected:
  // A trace freed at the end of the test.
  TTraceSimple* Nouvelle(const Chaine& nom, const std::string& fichier, bool datee = false, bool controle = true) {
    // The raw pointer goes into FTraces at once, so a failing ASSERT later in the test does not
    // leak the trace.
    FTraces.push_back(Creer<TTraceSimple>(nom, plat::FromUtf8(FDossier + "/" + fichier), datee, 2, controle, 0));
    return FTraces.back();
  }
  std::string Contenu(const std::string& fichier) const { return FTemporaire.Lire(fichier); }

  TDossierTemporaire FTemporaire;
  const std::string FDossier = FTemporaire.Chemin().string();
  struct Liberateur {
    std::vector<TTraceSimple*>& L;
    ~Liberateur() {
      for (TTraceSimple* t : L) Liberer(t);
    }
  };
  std::vector<TTraceSimple*> FTraces;
  Liberateur FLiberateur{FTraces};
};

// A line is written when its level does not exceed the current one. Level 0 therefore passes even
// while the trace is inactive, and after Activer(1) the level 2 lines are dropped.
TEST_F(TraceSimple, WritesWhatTheLevelAllows) {
  TTraceSimple* t = Nouvelle(u"t", "t.traces", false, false);
  EXPECT_FALSE(t->GetActif());
  t->Tracer(u"toujours", 0);
  t->Tracer(u"jamais", 1);
  EXPECT_EQ(Contenu("t.traces"), "toujours\r\n");
  t->Activer(1);
  EXPECT_TRUE(t->GetActif());
  t->Tracer(u"niveau 2", 2);
  t->Tracer(u"niveau 1 é", 1);
  t->TracerSi(u"non", false, 0);
  t->FormatterEtTracer(u"%s-%d", {u"f", 3}, 1);
  t->FormatterEtTracer(u"%s-%d", {u"g", 4}, 2);
  // A text argument for %d produces no line, and no exception reaches the caller.
  t->FormatterEtTracer(u"%d", {u"mauvais"}, 1);
  EXPECT_EQ(Contenu("t.traces"), "toujours\r\nniveau 1 \xC3\xA9\r\nf-3\r\n");
}

// Only a real change of level leaves a line: the second Activer(3) and the second Desactiver add
// nothing. Activer(0) counts as a deactivation, and SetActif(true) gives level 1.
TEST_F(TraceSimple, LevelChangeLinesAreWrittenWhateverTheLevel) {
  TTraceSimple* t = Nouvelle(u"t", "t.traces");
  t->Activer(3);
  t->Activer(3);
  t->Activer(0);
  t->SetActif(true);
  t->Desactiver();
  t->Desactiver();
  // The literals are split after \xA9 because a hex escape takes in every hex digit that follows,
  // and the next letter, e, is one.
  EXPECT_EQ(Contenu("t.traces"),
            "Trace activ\xC3\xA9" "e (3).\r\nTrace d\xC3\xA9sactiv\xC3\xA9" "e.\r\n"
            "Trace activ\xC3\xA9" "e (1).\r\nTrace d\xC3\xA9sactiv\xC3\xA9" "e.\r\n");
  EXPECT_EQ(t->Niveau(), 0);

  // With the last argument false, level changes write no line, so the file is not even created.
  TTraceSimple* muette = Nouvelle(u"m", "m.traces", false, false);
  muette->Activer(2);
  muette->Desactiver();
  EXPECT_FALSE(fs::exists(FDossier + "/m.traces"));
}

TEST_F(TraceSimple, IndentsByTwoAndDatesItsLines) {
  TTraceSimple* t = Nouvelle(u"t", "t.traces", true, false);
  // Removing an indent at zero leaves it at zero, so the single Indenter below gives exactly one
  // step.
  t->Desindenter();
  EXPECT_EQ(t->NiveauIndentation(), 0);
  t->Indenter();
  t->Tracer(u"m", 0);
  t->Desindenter();
  EXPECT_EQ(t->NiveauIndentation(), 0);
  // After the date, the time with milliseconds and " : ", the two extra spaces before m are the
  // single indent.
  EXPECT_TRUE(std::regex_match(Contenu("t.traces"),
                               std::regex(R"(\d\d/\d\d/\d\d\d\d \d\d:\d\d:\d\d:\d\d\d :   m\r\n)")))
      << Contenu("t.traces");
}

// Counts the files it was about to create.
class TTraceComptee : public TTraceSimple {
 public:
  using TTraceSimple::TTraceSimple;
  int Creations = 0;

 protected:
  // Runs just before the trace creates its file, so Creations tells a new file from an append to
  // an existing one.
  void AvantCreationFichier() override { ++Creations; }
};

TEST_F(TraceSimple, CreatesTheMissingFoldersAndRecreatesADeletedFile) {
  // Built directly because Nouvelle only makes plain TTraceSimple objects; it must still be added
  // to FTraces to be freed.
  TTraceComptee* t = Creer<TTraceComptee>(u"c", plat::FromUtf8(FDossier + "/a/b/c.traces"), false, 2, false, 0);
  FTraces.push_back(t);
  t->Tracer(u"un", 0);
  t->Tracer(u"deux", 0);
  EXPECT_EQ(t->Creations, 1);
  t->Effacer();
  EXPECT_FALSE(fs::exists(FDossier + "/a/b/c.traces"));
  // The file is gone after Effacer, so this write creates it again and the count goes from 1 to 2.
  // Only "trois" is left in it.
  t->Tracer(u"trois", 0);
  EXPECT_EQ(t->Creations, 2);
  EXPECT_EQ(Contenu("a/b/c.traces"), "trois\r\n");
}

// A flock lock belongs to the open file description, so a second open in the same process
// conflicts just as another process would. The line met by the lock is lost, not kept for later:
// "apres" follows "avant" directly.
TEST_F(TraceSimple, ALineMeetingAnotherWriterIsDropped) {
  TTraceSimple* t = Nouvelle(u"t", "t.traces");
  t->Tracer(u"avant", 0);
  // Opened without O_CREAT: the file must already exist, which the first Tracer ensures.
  const int fd = ::open((FDossier + "/t.traces").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  t->Tracer(u"perdue", 0);
  ::close(fd);
  t->Tracer(u"apres", 0);
  EXPECT_EQ(Contenu("t.traces"), "avant\r\napres\r\n");

  // The path goes through t.traces, a regular file, so no folder can be created under it.
  TTraceSimple* impossible = Nouvelle(u"i", "t.traces/dessous/x.traces");
  impossible->Tracer(u"rien", 0);  // its folder cannot be made: nothing, no error
}

// The static calls take a name and act on the first trace created with it, here a, with case taken
// into account. An unknown name is ignored, and GetActif answers false for it.
TEST_F(TraceSimple, OperationsByNameFindTheFirstTraceOfThatExactName) {
  TTraceSimple* a = Nouvelle(u"Nom", "a.traces");
  TTraceSimple* b = Nouvelle(u"Nom", "b.traces");
  EXPECT_EQ(TTraceSimple::Trouver(u"Nom"), a);
  EXPECT_EQ(TTraceSimple::Trouver(u"nom"), nullptr);
  TTraceSimple::Tracer(u"Nom", u"x", 0);
  TTraceSimple::TracerSi(u"Nom", u"y", true, 0);
  TTraceSimple::FormatterEtTracer(u"Nom", u"%d", {5}, 0);
  TTraceSimple::Tracer(u"Inconnue", u"x", 0);
  TTraceSimple::Activer(u"Inconnue", 3);
  EXPECT_FALSE(TTraceSimple::GetActif(u"Inconnue"));
  // Makes the level 1, which writes the "(1)" line expected in a.traces between "5" and the
  // indented "z".
  TTraceSimple::SetActif(u"Nom", true);
  EXPECT_TRUE(TTraceSimple::GetActif(u"Nom"));
  TTraceSimple::Indenter(u"Nom");
  TTraceSimple::Tracer(u"Nom", u"z", 0);
  TTraceSimple::Desindenter(u"Nom");
  TTraceSimple::Desactiver(u"Nom");
  EXPECT_EQ(Contenu("a.traces"), "x\r\ny\r\n5\r\nTrace activ\xC3\xA9" "e (1).\r\n  z\r\nTrace d\xC3\xA9sactiv\xC3\xA9" "e.\r\n");
  EXPECT_FALSE(fs::exists(FDossier + "/b.traces"));
  TTraceSimple::Effacer(u"Nom");
  EXPECT_FALSE(fs::exists(FDossier + "/a.traces"));
  // Once destroyed, a trace leaves the list: the next of that name answers.
  Liberer(a);
  // The pointer must leave FTraces too, or the fixture would free a second time.
  FTraces.erase(FTraces.begin());
  EXPECT_EQ(TTraceSimple::Trouver(u"Nom"), b);
}

// The current file is prog.Reseau.traces, while the listed files sit in a folder of the same name
// without the extension, prog.Reseau.
TEST_F(TraceSimple, ListsTheFilesOfItsFolder) {
  TTraceSimple* t = Nouvelle(u"t", "prog.Reseau.traces");
  TRef<IFichiersTrace> f(t);
  EXPECT_EQ(f->GetNom(), u"t");
  EXPECT_EQ(f->GetTypeMime(), u"text/plain");
  EXPECT_EQ(f->GetNomFichierCourant(), plat::FromUtf8(FDossier + "/prog.Reseau.traces"));
  EXPECT_EQ(f->GetNomFichier(u"vieux"), plat::FromUtf8(FDossier + "/prog.Reseau/vieux.traces"));
  // A folder whose name ends in .traces must not be listed, and neither must c.txt. The files are
  // created b first, so the expected a, b order shows that the list is sorted.
  fs::create_directories(FDossier + "/prog.Reseau/sous.traces");
  for (const char* n : {"b.traces", "a.traces", "c.txt"}) std::ofstream(FDossier + "/prog.Reseau/" + n) << "x";
  EXPECT_EQ(f->GetFichiers(), (std::vector<Chaine>{u"a.traces", u"b.traces"}));
  // The name is given without its extension, and deleting a file that does not exist is not an
  // error.
  f->EffacerFichier(u"a");
  f->EffacerFichier(u"absent");
  EXPECT_EQ(f->GetFichiers(), (std::vector<Chaine>{u"b.traces"}));
  f->SetTailleMaximal(5);
  EXPECT_EQ(t->TailleMaximalMo(), 5u);
  f->SetActif(true);
  EXPECT_TRUE(f->GetActif());
  // The fixture frees it: the trace no longer frees itself, the reference goes.
  t->Attacher();
  f = nullptr;
}

TEST_F(TraceSimple, TheSystemTracesTakeTheirLevelsFromTheSettingsAndTheOptions) {
  // Points the settings at the test's own folder, so that the levels read below come from what the
  // test writes and nothing else.
  DefinirDossiersRegistre(plat::FromUtf8(FDossier + "/machine"), plat::FromUtf8(FDossier + "/user"));
  EXPECT_EQ(NiveauTraceRegistre(u"Reseau"), 0);
  TRegistre r;
  r.SetRacine(u"Software\\Morvane\\Traces");
  // The value's name is the trace's name: only Reseau changes, and EtatsClient keeps the default
  // of 0.
  r.EcrireMachineClefInt(u"Reseau", 4);
  EXPECT_EQ(NiveauTraceRegistre(u"Reseau"), 4);
  EXPECT_EQ(NiveauTraceRegistre(u"EtatsClient"), 0);

  // Level 0 for both: nothing is written beside the program.
  TTraceSimple* e = CreerTraceSysteme(ttsEtatsClient);
  FTraces.push_back(e);
  EXPECT_EQ(e->NomTrace(), u"EtatsClient");
  EXPECT_EQ(e->NbNiveaux(), 2);
  EXPECT_TRUE(e->TraceDatee());
  EXPECT_EQ(e->Niveau(), 0);
  EXPECT_EQ(e->NomFichier(), NomFichierTraceProgramme(u".Etats.traces"));
  const Chaine nom = e->NomFichier();
  // 13 is the length of ".Etats.traces", so this compares the end of the name whatever the program
  // is called.
  EXPECT_EQ(nom.substr(nom.size() - 13), u".Etats.traces");
  OptionsLibrairies.TraceChargementBase = 0;
  TTraceSimple* f = CreerTraceSysteme(ttsTempsTransfertFlux);
  FTraces.push_back(f);
  EXPECT_EQ(f->NomTrace(), u"TraceTempsTransfertFlux");
  EXPECT_EQ(f->Niveau(), 0);
  // The two folders disappear with the fixture, so the settings must stop pointing at them before
  // the test ends.
  DefinirDossiersRegistre(u"", u"");
}

}  // namespace
