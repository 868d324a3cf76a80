/*
 * Runs the registry against real hive files in folders that belong to the test, through both
 * TRegistre objects and the process-wide session functions. The fixture points the two hives at
 * those folders and undoes all shared state afterwards, so tests do not see each other's values.
 * Some tests compare the exact text or mode of the files, others write a file by hand and read it
 * back through the registry.
 */
#include "app/system/Registre.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/system/Fichiers.h"
#include "app/runtime/JournalEvenements.h"
#include "app/system/testing/DossierDEssai.h"

using plat::U;

namespace {

// FDossier is a member, so it is built before the constructor body uses it and destroyed after the
// destructor body has released the registry. Releasing is harmless in tests that did not
// initialise it.
class RegistreTest : public ::testing::Test {
 protected:
  RegistreTest() { DefinirDossiersRegistre(FDossier.Chemin("machine"), FDossier.Chemin("user")); }
  ~RegistreTest() override {
    LibererRegistre();
    DefinirDossiersRegistre({}, {});
  }
  TDossierDEssai FDossier;
};

const TypeVersion KVersion = CreerVersion(u"ZENTAVIO", 8, 0, 6, 7);
// Spelled out instead of taken from RacineRegistre, so that the tests check how the root is
// composed; the last two version numbers have no place in it.
const Chaine KSession = u"Software\\Morvane\\ZENTAVIO\\8.0\\Session";

}  // namespace

TEST_F(RegistreTest, FichiersDesRuches) {
  EXPECT_EQ(FichierRegistreMachine(), FDossier.Chemin("machine/registre.reg"));
  EXPECT_EQ(FichierRegistreUtilisateur(), FDossier.Chemin("user/registre.reg"));
  // Empty folders lift the fixture's override, which would otherwise hide both environment
  // variables.
  DefinirDossiersRegistre({}, {});
  TVariableDEssai machine("ZV_REGISTRE_MACHINE", "/opt/zv/etc"), config("XDG_CONFIG_HOME", "/home/u/.cfg");
  EXPECT_EQ(FichierRegistreMachine(), u"/opt/zv/etc/registre.reg");
  EXPECT_EQ(FichierRegistreUtilisateur(), u"/home/u/.cfg/morvane/registre.reg");
}

TEST_F(RegistreTest, LectureEcritureEtErreurs) {
  TRegistre r;
  EXPECT_EQ(r.LireMachineClef(u"Software\\X", u"V"), u"");
  EXPECT_TRUE(r.WasError());
  EXPECT_EQ(r.ErrorMessage(), u"OpenKey failed for path \"Software\\X\"");

  // The quote, the line feed and the backslash are the characters that must be escaped in the
  // file; the next read also shows that path and name are matched without regard to case.
  r.EcrireMachineClef(u"Software\\X", u"V", U("été \"cité\"\nligne 2\\fin"));
  EXPECT_FALSE(r.WasError());
  EXPECT_EQ(r.LireMachineClef(u"software\\x", u"v"), U("été \"cité\"\nligne 2\\fin"));
  EXPECT_EQ(r.LireMachineClef(u"Software\\X", u"W"), u"");
  EXPECT_EQ(r.ErrorMessage(), u"Key \"W\" not found in path \"Software\\X\"");
  EXPECT_EQ(r.LireUserClef(u"Software\\X", u"V"), u"");
  EXPECT_TRUE(r.WasError());

  r.SetRacine(u"Software\\X");
  r.EcrireUserClefInt(u"Port", 8080);
  EXPECT_EQ(r.LireUserClefInt(u"Port", 1), 8080);
  // Port is stored as an integer, so reading it as text yields the default; the text V read as an
  // integer does the same below.
  EXPECT_EQ(r.LireUserClefStr(u"Port", u"défaut"), U("défaut"));
  EXPECT_EQ(r.LireUserClefInt(u"Absent", -3), -3);
  EXPECT_EQ(r.LireMachineClefInt(u"V", 7), 7);
  EXPECT_TRUE(r.WasError());
  r.EcrireUserClefInt(u"Negatif", -2);
  EXPECT_EQ(r.LireUserClefInt(u"Negatif", 0), -2);

  // Integers are written as eight lowercase hexadecimal digits: 8080 is 1f90, and -2 is fffffffe
  // in two's complement. The reads that failed have left no key or value behind.
  EXPECT_EQ(FDossier.Lire("user/registre.reg"),
            "; settings store\n\n[Software\\X]\n\"Port\"=dword:00001f90\n\"Negatif\"=dword:fffffffe\n");
}

TEST_F(RegistreTest, EchecDEcriture) {
  DefinirDossiersRegistre(FDossier.Chemin("fichier/dessous"), FDossier.Chemin("user"));
  // A plain file stands where a parent folder is needed, so the hive's folder cannot be created.
  // The failure comes at the key creation step, hence the CreateKey message.
  FDossier.Ecrire("fichier", "pas un dossier");
  TRegistre r;
  r.EcrireMachineClef(u"Software\\X", u"V", u"1");
  EXPECT_TRUE(r.WasError());
  EXPECT_EQ(r.ErrorMessage(), u"CreateKey failed for path \"Software\\X\"");
}

TEST_F(RegistreTest, CapaciteDeLecture) {
  TRegistre objet, composant(TRegistre::CapaciteComposant);
  // One more than the component capacity: the plain object reads it and the component form rejects
  // it, while exactly 255 passes below.
  objet.EcrireMachineClef(u"K", u"Long", Chaine(256, u'a'));
  EXPECT_EQ(objet.LireMachineClef(u"K", u"Long").size(), 256u);
  EXPECT_EQ(composant.LireMachineClef(u"K", u"Long"), u"");
  EXPECT_TRUE(composant.WasError());
  objet.EcrireMachineClef(u"K", u"Court", Chaine(255, u'a'));
  EXPECT_EQ(composant.LireMachineClef(u"K", u"Court").size(), 255u);
}

TEST_F(RegistreTest, DeuxRuchesEtOrdreDeLecture) {
  TRegistre r;
  r.SetRacine(u"Software\\Morvane");
  r.EcrireMachineClefStr(u"Hote", u"machine");
  r.EcrireUserClefStr(u"Hote", u"user");
  EXPECT_EQ(r.LireClefsStr(u"Hote", u"d", OLC_MachineUser), u"user");
  EXPECT_EQ(r.LireClefsStr(u"Hote", u"d", OLC_UserMachine), u"machine");
  EXPECT_EQ(r.LireClefsStr(u"Absent", u"d", OLC_UserMachine), u"d");
  r.EcrireMachineClefStr(u"SeulMachine", u"m");
  // The user's hive is read last and lacks the value, so the result of the machine read comes
  // through as its default.
  EXPECT_EQ(r.LireClefsStr(u"SeulMachine", u"d", OLC_MachineUser), u"m");
  r.EcrireClefsInt(u"N", 5);
  EXPECT_EQ(r.LireMachineClefInt(u"N", 0), 5);
  EXPECT_EQ(r.LireUserClefInt(u"N", 0), 5);
  EXPECT_EQ(r.LireClefsInt(u"N", 0, OLC_MachineUser), 5);
}

TEST_F(RegistreTest, DestructionDeSousCles) {
  TRegistre r;
  r.EcrireUserClef(u"A\\B\\C", u"v", u"1");
  r.EcrireUserClef(u"A\\B", u"w", u"2");
  r.EcrireUserClef(u"A\\BC", u"x", u"3");
  // The lowercase name still finds A\B and takes A\B\C with it. A\BC stays, since a sub-key must
  // continue with a backslash after the deleted path.
  r.DetruireUserClef(u"A", u"b");
  EXPECT_FALSE(r.WasError());
  EXPECT_EQ(r.LireUserClef(u"A\\B\\C", u"v"), u"");
  EXPECT_EQ(r.LireUserClef(u"A\\B", u"w"), u"");
  EXPECT_EQ(r.LireUserClef(u"A\\BC", u"x"), u"3");
  r.DetruireUserClef(u"Absente", u"b");
  EXPECT_EQ(r.ErrorMessage(), u"OpenKey failed for path \"Absente\"");
  r.EcrireClefsStr(u"S", u"1");
  // No root is set and the name is empty, so the target is empty and the deletion is refused in
  // both hives.
  r.DetruireClefs(u"");
}

TEST_F(RegistreTest, RuchePriveeALUtilisateur) {
  TRegistre r;
  r.EcrireUserClef(u"K", u"v", u"secret");
  r.EcrireMachineClef(u"K", u"v", u"public");
  struct stat st {};
  ASSERT_EQ(::stat(FDossier.Octets("user/registre.reg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(FDossier.Octets("user").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(FDossier.Octets("machine/registre.reg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(RegistreTest, FichierAbimeLuSansErreur) {
  // The bytes are valid UTF-8 without a NUL, so the hive as a whole is accepted and bad lines are
  // skipped one by one. In the second value the name runs up to the next quote and no equals sign
  // follows it; "zz" is not hexadecimal. The last line ends in CR LF, which is stripped before 0a
  // is read as 10.
  FDossier.Ecrire("user/registre.reg",
                  "[K]\n\"bon\"=\"1\"\n\"mauvais=\"2\"\nn'importe quoi\n\"entier\"=dword:zz\n\"n\"=dword:0000000a\r\n");
  TRegistre r;
  EXPECT_EQ(r.LireUserClef(u"K", u"bon"), u"1");
  EXPECT_EQ(r.LireUserClef(u"K", u"mauvais"), u"");
  r.SetRacine(u"K");
  EXPECT_EQ(r.LireUserClefInt(u"entier", -1), -1);
  EXPECT_EQ(r.LireUserClefInt(u"n", -1), 10);
}

TEST_F(RegistreTest, RacineEtNombreDeBases) {
  // Without a registry object a session read returns an empty text and does not crash.
  EXPECT_EQ(LireValeurSession(u"x"), u"");
  InitialiserRegistre(KVersion, 10);
  EXPECT_EQ(RacineRegistre(), u"Software\\Morvane\\ZENTAVIO\\8.0\\");
  // Nothing is stored yet, so half of 10 is used and written back; the stored "8" then takes
  // precedence over the default.
  EXPECT_EQ(NombreBasesMemorisees(), 5);
  EXPECT_EQ(RegistreApplication()->LireMachineClef(KSession, u"NombreBasesMemorisees"), u"5");
  EcrireValeurSession(u"NombreBasesMemorisees", u"8");
  LireNombreBasesMemorisees(10);
  EXPECT_EQ(NombreBasesMemorisees(), 8);
}

TEST_F(RegistreTest, ValeurSessionDesDeuxRuches) {
  InitialiserRegistre(KVersion, 10);
  // The user's value shows as long as the machine's hive has none; the session write goes to the
  // machine's and hides it.
  RegistreApplication()->EcrireUserClef(KSession, u"Flux", u"user");
  EXPECT_EQ(LireValeurSession(u"Flux"), u"user");
  EcrireValeurSession(u"Flux", u"machine");
  EXPECT_EQ(LireValeurSession(u"Flux"), u"machine");
  EXPECT_EQ(LireValeurSession(u"Absente"), u"");
}

namespace {
std::vector<Chaine> Bases() {
  std::vector<Chaine> r;
  // Goes one past the maximum, so that a 21st entry would show up in the size.
  for (int n = 1; n <= 21; ++n) {
    const Chaine b = LireBaseMemorisee(n);
    if (b.empty()) break;
    r.push_back(b);
  }
  return r;
}
}  // namespace

TEST_F(RegistreTest, MemoriserBase) {
  InitialiserRegistre(KVersion, 10);
  for (const char16_t* b : {u"C", u"B", u"A"}) MemoriserBase(b);
  EXPECT_EQ(Bases(), (std::vector<Chaine>{u"A", u"B", u"C"}));
  MemoriserBase(u"B");
  EXPECT_EQ(Bases(), (std::vector<Chaine>{u"B", u"A", u"C"}));
  // The match ignores case, so "c" replaces C instead of joining it, and the new spelling is kept.
  // D matches nothing, so the entries move down until A fills the free fourth slot.
  MemoriserBase(u"c");
  EXPECT_EQ(Bases(), (std::vector<Chaine>{u"c", u"B", u"A"}));
  MemoriserBase(u"D");
  EXPECT_EQ(Bases(), (std::vector<Chaine>{u"D", u"c", u"B", u"A"}));
}

TEST_F(RegistreTest, MemoriserBaseGardeVingtNoms) {
  InitialiserRegistre(KVersion, 10);
  // Counting down leaves b1 in front and b20 last. The next new name moves b19 into slot 20, and
  // b20 is lost.
  for (int n = 20; n >= 1; --n) MemoriserBase(u"b" + plat::IntToStr(n));
  ASSERT_EQ(Bases().size(), 20u);
  MemoriserBase(u"nouvelle");
  const auto b = Bases();
  ASSERT_EQ(b.size(), 20u);
  EXPECT_EQ(b.front(), u"nouvelle");
  EXPECT_EQ(b[1], u"b1");
  EXPECT_EQ(b.back(), u"b19");
}

TEST_F(RegistreTest, NomFichierDerniereBase) {
  InitialiserRegistre(KVersion, 10);
  // No base is remembered yet, so the result is a pattern in the application's folder, or empty
  // when asked. The folder "absent/" does not exist there, which leaves the bare pattern.
  EXPECT_EQ(NomFichierDerniereBase(u"zv", u"", true), u"");
  EXPECT_EQ(NomFichierDerniereBase(u"zv", u"", false), RepertoireApplication() + u"*.zv");
  EXPECT_EQ(NomFichierDerniereBase(u".zv", u"absent/", false), u"*.zv");

  FDossier.Ecrire("bases/lycee.zv", "x");
  MemoriserBase(FDossier.Chemin("bases/lycee.zv"));
  EXPECT_EQ(NomFichierDerniereBase(u"ZV", u"", true), FDossier.Chemin("bases/lycee.zv"));
  // This file neither exists nor has the wanted extension, but its folder does exist, so the
  // pattern keeps the folder. With "disparu" the folder is missing too, and the pattern loses it.
  MemoriserBase(FDossier.Chemin("bases/ancienne.txt"));
  EXPECT_EQ(NomFichierDerniereBase(u"zv", u"", false), FDossier.Chemin("bases/*.zv"));
  EXPECT_EQ(NomFichierDerniereBase(u"zv", u"", true), u"");
  MemoriserBase(FDossier.Chemin("disparu/x.txt"));
  EXPECT_EQ(NomFichierDerniereBase(u"zv", u"", false), u"*.zv");
}
