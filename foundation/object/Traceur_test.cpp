/*
 * Checks the tracer's line format, bounds, code page, file handling and memory limit, then the
 * trace of objects. Most checks compare the text returned by a call with the bytes left in the
 * stream, since the two are produced separately. File cases use a folder of their own under the
 * temporary directory, and the default tracer is emptied before use because the whole process
 * shares it.
 */
#include "foundation/object/Traceur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The cast is unchecked: call it only for a tracer known to write to memory.
std::string Memoire(const TCustomTraceur& t) { return static_cast<TMemoryStream*>(t.Stream())->Octets(); }

std::string Contenu(const std::string& chemin) {
  // Binary mode keeps CR LF as two bytes on every platform.
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(TCustomTraceur, NumbersDatesAndIndentsItsLines) {
  TCustomTraceur t;
  t.SetIndentation(2);
  t.SetTailleIndent(3);
  t.SetAvecNumerosDeLigne(true);
  t.SetAvecDateEtHeure(true);
  const std::string date = R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d)";
  // The number is padded to five characters; after the bar come one separating space and a margin
  // of 2 x 3 = 6 spaces.
  EXPECT_TRUE(std::regex_match(plat::ToUtf8(t.TracerChaine(u"a")), std::regex(R"(\[     1 \] )" + date + R"( \|       a\r\n)")));
  // The LF alone before z receives no margin, unlike the CR LF before y.
  EXPECT_TRUE(std::regex_match(plat::ToUtf8(t.TracerChaine(u"x\r\ny\nz")),
                               std::regex(R"(\[     2 \] )" + date + R"( \|       x\r\n      y\nz\r\n)")));
  EXPECT_TRUE(std::regex_match(Memoire(t), std::regex(R"(\[     1 \] [^|]*\|       a\r\n\[     2 \] [^|]*\|       x\r\n      y\nz\r\n)")));
}

TEST(TCustomTraceur, KeepsItsSettingsWithinBounds) {
  TCustomTraceur t;
  EXPECT_EQ(t.TailleIndent(), 2);
  EXPECT_TRUE(t.Actif());
  t.SetIndentation(3);
  t.SetTailleIndent(0);
  EXPECT_EQ(t.TailleIndent(), 1);
  t.SetTailleIndent(12);
  EXPECT_EQ(t.TailleIndent(), 8);
  EXPECT_EQ(t.Indentation(), 3);
  t.SetIndentation(-4);
  EXPECT_EQ(t.Indentation(), 0);
}

TEST(TCustomTraceur, AnInactiveTracerWritesAndCountsNothing) {
  TCustomTraceur t;
  t.SetAvecNumerosDeLigne(true);
  t.SetActif(false);
  EXPECT_EQ(t.TracerChaine(u"perdu"), u"");
  t.SetActif(true);
  EXPECT_EQ(t.TracerChaine(u""), u"");
  // Number 1 shows that neither the inactive call nor the empty text was counted.
  EXPECT_EQ(t.TracerChaine(u"b"), u"[     1 ] b\r\n");
}

TEST(TCustomTraceur, WritesTheCodePageAndTellsItsListener) {
  TCustomTraceur t;
  std::vector<Chaine> vues;
  t.SetOnTraceChangeEvent([&](TCustomTraceur* tr, const Chaine& l) {
    EXPECT_EQ(tr, &t);
    vues.push_back(l);
  });
  EXPECT_EQ(t.TracerDebutParagraphe(u"classe", u"été"), u"été\r\n");
  EXPECT_EQ(t.TracerAttribut(u"n", u"5"), u"n = 5\r\n");
  EXPECT_EQ(t.TracerChaine(u"%s=%d", {u"k", 7}), u"k=7\r\n");
  EXPECT_EQ(t.TracerFinParagraphe(u"classe"), u"");
  // In the stream é is the single byte E9, while the listener below receives the wide text.
  EXPECT_EQ(Memoire(t), "\xE9t\xE9\r\nn = 5\r\nk=7\r\n");
  EXPECT_EQ(vues, (std::vector<Chaine>{u"été\r\n", u"n = 5\r\n", u"k=7\r\n"}));
  t.Effacer();
  EXPECT_EQ(Memoire(t), "");
}

TEST(TCustomTraceur, WritesAFileFromItsStartOrFallsBackToMemory) {
  // The process id keeps test runs going on at the same time apart.
  const fs::path dossier = fs::temp_directory_path() / ("zv_traceur_" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  const std::string chemin = (dossier / "t.txt").string();
  // The temporary stream closes the file at the end of this statement, before the tracer opens it.
  std::ofstream(chemin, std::ios::binary) << "0123456789";
  {
    TCustomTraceur t(plat::FromUtf8(chemin));
    t.TracerChaine(u"ab");
    EXPECT_EQ(dynamic_cast<TMemoryStream*>(t.Stream()), nullptr);
  }
  // The four bytes of "ab" CR LF replace "0123"; the rest of the old content remains. The tracer's
  // scope has ended, so its file is closed before this read.
  EXPECT_EQ(Contenu(chemin), "ab\r\n456789");
  {
    TCustomTraceur t(plat::FromUtf8(chemin));
    t.Effacer();
  }
  EXPECT_EQ(Contenu(chemin), "");
  {
    // The parent folder does not exist, so the file cannot be created and memory takes over.
    TCustomTraceur t(plat::FromUtf8((dossier / "absent" / "t.txt").string()));
    t.TracerChaine(u"m");
    EXPECT_EQ(Memoire(t), "m\r\n");
  }
  fs::remove_all(dossier);
}

class TObjetTrace : public TCustomTracable {
 public:
  Chaine TracerAttributs(TCustomTraceur* ATraceur) override { return ATraceur->TracerAttribut(u"n", u"1"); }
  Chaine TracerElements(bool AComplet, TCustomTraceur* ATraceur) override {
    return AComplet ? ATraceur->TracerChaine(u"tout") : Chaine();
  }
};

TEST(TCustomTracable, WritesItsClassAttributesAndElements) {
  TObjetTrace* o = Creer<TObjetTrace>();
  TCustomTraceur t;
  EXPECT_EQ(o->Tracer(true, &t), u"TObjetTrace\r\n  n = 1\r\n  tout\r\n");
  // The paragraph gave back the level it had added.
  EXPECT_EQ(t.Indentation(), 0);
  EXPECT_EQ(TCustomTracable::TraceInstance(o, false, &t), u"TObjetTrace\r\n  n = 1\r\n");
  EXPECT_TRUE(TCustomTracable::IsTracable(o));
  o->SetTraceActive(false);
  EXPECT_EQ(o->Tracer(true, &t), u"");
  o->SetTraceActive(true);
  TCustomTraceur* defaut = TTraceurParDefaut::Traceur();
  EXPECT_EQ(defaut, TTraceurParDefaut::Traceur());
  defaut->Effacer();
  o->Tracer(false, nullptr);
  EXPECT_EQ(Memoire(*defaut), "TObjetTrace\r\n  n = 1\r\n");
  Liberer(o);

  TObjectList* autre = Creer<TObjectList>();
  EXPECT_FALSE(TCustomTracable::IsTracable(autre));
  EXPECT_EQ(TCustomTracable::TraceInstance(autre, true, &t), u"");
  EXPECT_FALSE(TCustomTracable::IsTracable(nullptr));
  Liberer(autre);
}

}  // namespace

TEST(TCustomTraceur, AMemoryTracerKeepsItsLatestMegabyteAtMost) {
  TCustomTraceur* t = Creer<TCustomTraceur>();
  const Chaine ligne(1000, u'x');
  for (int i = 0; i < 3000; ++i) t->TracerChaine(ligne);
  EXPECT_LE(t->Stream()->GetSize(), int64_t{1} << 20);
  EXPECT_GT(t->Stream()->GetSize(), 0);
  Liberer(t);
}
