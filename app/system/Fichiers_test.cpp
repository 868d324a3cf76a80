/*
 * Exercises the path, mask, file, folder and GUID helpers, mostly by writing small files and
 * comparing the names, counts and errors that come back. Tests that write files each build their
 * own TDossierDEssai, so none depends on another's files or on the order of runs. Environment
 * cases go through TVariableDEssai, where nullptr stands for an unset variable. Expected error
 * texts are rebuilt with strerror() from the errno value, so they follow the wording of the
 * system.
 */
#include "app/system/Fichiers.h"
#include "app/runtime/JournalEvenements.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>
#include <filesystem>

#include "app/system/testing/DossierDEssai.h"
#include "platform/text/Numbers.h"

using plat::U;

TEST(Chemins, DecoupeEtDelimiteurs) {
  EXPECT_EQ(ExtractFilePath(u"/a/b/c.txt"), u"/a/b/");
  EXPECT_EQ(ExtractFileName(u"/a/b/c.txt"), u"c.txt");
  // The only dot belongs to the folder "b.d", so the search for an extension must stop at the last
  // slash.
  EXPECT_EQ(ExtractFileExt(u"/a/b.d/c"), u"");
  EXPECT_EQ(ExtractFileExt(u"/a/b/c.tar.gz"), u".gz");
  // The new extension brings its own dot and replaces the old one, dot included.
  EXPECT_EQ(ChangeFileExt(u"/a/base.zv", u".RLP"), u"/a/base.RLP");
  EXPECT_EQ(IncludeTrailingPathDelimiter(u"/a"), u"/a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter(u"/a/"), u"/a/");
  EXPECT_EQ(ExcludeTrailingPathDelimiter(u"/a/"), u"/a");
  // The root keeps its slash, since removing it would leave an empty path.
  EXPECT_EQ(ExcludeTrailingPathDelimiter(u"/"), u"/");
  // The accented pair shows that case folding must reach beyond ASCII.
  EXPECT_TRUE(MemeTexteSansCasse(U("Élève.ZV"), U("élève.zv")));
  EXPECT_FALSE(MemeTexteSansCasse(u"a", u"ab"));
}

TEST(Chemins, Masques) {
  // "*.*" accepts a name without a dot, "?" takes exactly one character (so "abc.txt" fails
  // "a?.txt"), "*" also takes names starting with a dot, and a backslash in a mask is an ordinary
  // character, not an escape.
  struct {
    const char16_t* Nom;
    const char16_t* Masque;
    bool Attendu;
  } cas[] = {
      {u"sans_point", u"*.*", true}, {u"a.ZV", u"*.zv", true}, {u"a.zvx", u"*.zv", false},
      {u"ab.txt", u"a?.txt", true},  {u"abc.txt", u"a?.txt", false}, {u".cache", u"*", true},
      {u"a\\b", u"a\\*", true},
  };
  for (auto& c : cas) EXPECT_EQ(CorrespondAuMasque(c.Nom, c.Masque), c.Attendu) << plat::ToUtf8(c.Nom);
}

TEST(TPath, Make) {
  EXPECT_EQ(TPath::Make(u"/dossier", u"x.txt"), u"/dossier/x.txt");
  EXPECT_EQ(TPath::Make(u"/dossier/", u"x.txt"), u"/dossier/x.txt");
  // An absolute second part replaces the folder altogether.
  EXPECT_EQ(TPath::Make(u"/dossier", u"/autre/x.txt"), u"/autre/x.txt");
  EXPECT_EQ(TPath::Make(u"", u"x.txt"), u"x.txt");
  // With true as third argument the joined "/a/b/../x.txt" is reduced to "/a/x.txt".
  EXPECT_EQ(TPath::Make(u"/a/b", u"../x.txt", true), u"/a/x.txt");
}

TEST(TPath, CheminCompletEtExistence) {
  TDossierDEssai d;
  // Neither a nor b exists in the folder, so the dots must be resolved without needing them on
  // disk.
  EXPECT_EQ(TPath::GetFullPath(d.Chemin() + u"/a/./b/../c"), d.Chemin() + u"/a/c");
  d.Ecrire("f.txt", "x");
  EXPECT_TRUE(TPath::Exists(d.Chemin("f.txt")));
  EXPECT_TRUE(TPath::Exists(d.Chemin()));
  EXPECT_FALSE(TPath::Exists(d.Chemin("absent")));
  EXPECT_FALSE(TPath::Exists(u""));
}

TEST(TPath, VariablesDEnvironnement) {
  TVariableDEssai dossier("ZV_TEST_DOSSIER", "/srv/zv"), absente("ZV_TEST_ABSENTE", nullptr);
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"%ZV_TEST_DOSSIER%/bases"), u"/srv/zv/bases");
  // An unset variable keeps its text, percent signs included, and so does the lone percent sign in
  // the next case.
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"%ZV_TEST_ABSENTE%/x"), u"%ZV_TEST_ABSENTE%/x");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"100%"), u"100%");
}

TEST(TFile, CaracteresInterdits) {
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"a:b?c", u'_'), u"a_b_c");
  // Nine characters go in and nine dashes come out: each is replaced separately, with no merging
  // of neighbours.
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"\\/:*?\"<>|", u'-'), u"---------");
  // The fourth argument names the characters to replace, here the space and "#".
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"a b#c", u'_', u" #"), u"a_b_c");
}

TEST(TFile, ExistenceTailleSuppressionComparaison) {
  TDossierDEssai d;
  d.Ecrire("a.bin", "abcdef");
  d.Ecrire("b.bin", "abcdef");
  // Same length as the two others and different only in the last byte, so SameFile has to compare
  // contents and not just sizes.
  d.Ecrire("c.bin", "abcdeg");
  d.Ecrire("sous/x", "");
  EXPECT_TRUE(TFile::Exists(d.Chemin("a.bin")));
  EXPECT_FALSE(TFile::Exists(d.Chemin("sous")));
  EXPECT_EQ(TFile::GetSize(d.Chemin("a.bin")), 6);
  // Three files of 6 bytes match the mask; the answer is the size of one, not the total of 18.
  EXPECT_EQ(TFile::GetSize(d.Chemin("*.bin")), 6);
  // A missing file also gives 0, so the size alone cannot tell it from an empty one.
  EXPECT_EQ(TFile::GetSize(d.Chemin("absent")), 0);
  EXPECT_TRUE(TFile::SameFile(d.Chemin("a.bin"), d.Chemin("b.bin")));
  EXPECT_FALSE(TFile::SameFile(d.Chemin("a.bin"), d.Chemin("c.bin")));
  EXPECT_FALSE(TFile::SameFile(d.Chemin("a.bin"), d.Chemin("absent")));
  EXPECT_TRUE(TFile::Delete(d.Chemin("a.bin")));
  EXPECT_FALSE(TFile::Delete(d.Chemin("a.bin")));
  EXPECT_FALSE(TFile::Delete(d.Chemin("sous")));
}

TEST(TFile, Dates) {
  TDossierDEssai d;
  d.Ecrire("a.txt", "x");
  const TDateTime maintenant = plat::Now();
  // TDateTime counts in days, so 1.0 / 24 allows a gap of up to one hour.
  EXPECT_LT(std::abs(TFile::LastWriteTime(d.Chemin("a.txt")) - maintenant), 1.0 / 24);
  EXPECT_LT(std::abs(TFile::CreationTime(d.Chemin("a.txt")) - maintenant), 1.0 / 24);
  EXPECT_EQ(TFile::LastWriteTime(d.Chemin("absent")).Value, 0);
}

TEST(TFile, CasseExacteEtNomEtendu) {
  TDossierDEssai d;
  d.Ecrire("Base.ZV", "x");
  // The lookup ignores case and returns the name as spelled on disk.
  EXPECT_EQ(TFile::ExactFileCase(d.Chemin("base.zv")), d.Chemin("Base.ZV"));
  EXPECT_EQ(TFile::ExactFileCase(d.Chemin("absent.zv")), u"");
  // A path ending in a slash has no file name to look up, hence the empty result.
  EXPECT_EQ(TFile::ExactFileCase(d.Chemin() + u"/"), u"");
  EXPECT_EQ(TFile::ExpandName(u"/a/b.txt"), u"/a/b.txt");
  EXPECT_EQ(TFile::ExpandName(u"b.txt"), IncludeTrailingPathDelimiter(TPath::GetFullPath(u".")) + u"b.txt");
}

TEST(TDirectory, CreationEtListes) {
  TDossierDEssai d;
  EXPECT_FALSE(TDirectory::CreateDirectory(u""));
  // The missing parents x and x/y are created along the way.
  EXPECT_TRUE(TDirectory::CreateDirectory(d.Chemin("x/y/z")));
  EXPECT_TRUE(TDirectory::Exists(d.Chemin("x/y/z")));
  d.Ecrire("x/b.txt", "1");
  d.Ecrire("x/a.TXT", "1");
  d.Ecrire("x/c.dat", "1");
  d.Ecrire("x/.cache/k", "1");
  EXPECT_EQ(TDirectory::GetDirectories(d.Chemin("x")), TListeNoms{u"y"});
  // The mask ignores case, and a.TXT comes first although b.txt was written before it.
  EXPECT_EQ(TDirectory::GetFiles(d.Chemin("x"), u"*.txt", true), (TListeNoms{u"a.TXT", u"b.txt"}));
  // With false the folder y joins the files, but .cache stays out.
  EXPECT_EQ(TDirectory::GetFiles(d.Chemin("x"), u"*.*", false), (TListeNoms{u"a.TXT", u"b.txt", u"c.dat", u"y"}));
  EXPECT_EQ(TDirectory::FilesCount(d.Chemin("x")), 3);
  d.Ecrire("x/y/z/p.txt", "1");
  d.Ecrire("x/y/q.dat", "1");
  // The five are a.TXT, b.txt and c.dat in x, then y/q.dat and y/z/p.txt; the file under .cache is
  // not counted.
  EXPECT_EQ(TDirectory::AllFilesCount(d.Chemin("x"), u"*.*"), 5);
  EXPECT_EQ(TDirectory::AllFilesCount(d.Chemin("x"), u"*.txt"), 2);
}

TEST(TDirectory, CopieSansEcraser) {
  TDossierDEssai d;
  d.Ecrire("src/a.txt", "nouveau");
  d.Ecrire("src/sous/b.txt", "b");
  d.Ecrire("src/.git/c", "c");
  std::filesystem::create_directories(d.Octets("src/vide"));
  d.Ecrire("dst/a.txt", "ancien");
  int pas = 0;
  TDirectory::CopyDirectory(d.Chemin("src"), d.Chemin("dst"), false, [&](int n) { pas += n; });
  // A file already at the destination keeps its content.
  EXPECT_EQ(d.Lire("dst/a.txt"), "ancien");
  EXPECT_EQ(d.Lire("dst/sous/b.txt"), "b");
  EXPECT_FALSE(TPath::Exists(d.Chemin("dst/.git")));
  EXPECT_FALSE(TPath::Exists(d.Chemin("dst/vide")));
  // The total equals the number of visible source files, a.txt included even though its copy was
  // not made.
  EXPECT_EQ(pas, 2);
  // The third argument decides on empty folders: false left "vide" out above, true creates it
  // here.
  TDirectory::CopyDirectory(d.Chemin("src"), d.Chemin("dst2"), true);
  EXPECT_TRUE(TDirectory::Exists(d.Chemin("dst2/vide")));
}

TEST(TDirectory, SuppressionRecursiveSansSuivreLesLiens) {
  TDossierDEssai d;
  d.Ecrire("garde/precieux", "x");
  d.Ecrire("a/b/c.txt", "x");
  // The link sits inside the tree to delete but points outside it; the deletion must remove the
  // link and not go down into "garde".
  std::filesystem::create_directory_symlink(d.Octets("garde"), d.Octets("a/lien"));
  // A null result means success; a failure comes back as an IErreur.
  EXPECT_EQ(TDirectory::Delete(d.Chemin("a"), true), nullptr);
  EXPECT_FALSE(TPath::Exists(d.Chemin("a")));
  EXPECT_EQ(d.Lire("garde/precieux"), "x");
}

TEST(TDirectory, SuppressionFiltreeEtErreurs) {
  TDossierDEssai d;
  d.Ecrire("a/x.tmp", "x");
  d.Ecrire("a/y.txt", "y");
  EXPECT_EQ(TDirectory::DeleteContent(d.Chemin("a"), u"*.tmp"), nullptr);
  EXPECT_FALSE(TPath::Exists(d.Chemin("a/x.tmp")));
  EXPECT_TRUE(TPath::Exists(d.Chemin("a/y.txt")));

  // Without recursion the remaining y.txt makes the removal fail with ENOTEMPTY.
  TRef<IErreur> e = TDirectory::Delete(d.Chemin("a"), false);
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->GetEstUneErreur());
  EXPECT_EQ(e->GetMessage(), U("Impossible de supprimer le dossier \"") + d.Chemin("a") +
                                 u"\" : " + plat::FromUtf8(std::strerror(ENOTEMPTY)) + u".");
  EXPECT_THROW(e->DeclencherException(), Exception);
}

TEST(TDirectory, SuppressionRefuseeDonneDeuxErreurs) {
  if (::geteuid() == 0) GTEST_SKIP() << "the super-user ignores folder permissions";
  TDossierDEssai d;
  d.Ecrire("a/f.txt", "x");
  ::chmod(d.Octets("a").c_str(), 0500);
  // Mode 0500 lets the folder be listed but not changed: removing f.txt fails with EACCES, and
  // then removing the folder fails with ENOTEMPTY. Mode 0700 returns right after the call, before
  // an ASSERT can leave the test with a folder that cannot be emptied.
  TRef<IErreur> e = TDirectory::Delete(d.Chemin("a"), true);
  ::chmod(d.Octets("a").c_str(), 0700);
  ASSERT_TRUE(e);
  struct stat st {};
  ::lstat(d.Octets("a/f.txt").c_str(), &st);
  // ATTR is the whole st_mode in hexadecimal, file type included: a regular file in mode 0644
  // gives 81A4. It is read from the file because the actual mode depends on the umask.
  EXPECT_EQ(e->GetMessage(), U("Impossible de supprimer le fichier \"") + d.Chemin("a/f.txt") + u"\" (ATTR=" +
                                 plat::IntToHex(uint32_t{st.st_mode}, 1) + u") : " +
                                 plat::FromUtf8(std::strerror(EACCES)) + u".");
  // The file's error is the parent and the folder's error hangs below it as its child.
  ASSERT_EQ(e->NombreFils(), 1);
  EXPECT_EQ(e->Fils()[0]->GetMessage(), U("Impossible de supprimer le dossier \"") + d.Chemin("a") + u"\" : " +
                                            plat::FromUtf8(std::strerror(ENOTEMPTY)) + u".");
}

TEST(TDirectory, DossiersSpeciaux) {
  TVariableDEssai home("HOME", "/home/essai"), config("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(TDirectory::SpecialFolder(TDirectory::CSIDL_APPDATA), u"/home/essai/.config");
  EXPECT_EQ(TDirectory::SpecialFolder(TDirectory::CSIDL_PROFILE), u"/home/essai");
  EXPECT_EQ(TDirectory::SpecialFolder(0x7777), u"");
  // This function ends its path with a slash, whereas SpecialFolder does not.
  EXPECT_EQ(RepertoireConfigurationUtilisateur(), u"/home/essai/.config/");
}

TEST(TDirectory, UnDossierXDGRelatifEstIgnore) {
  TVariableDEssai home("HOME", "/home/essai");
  // Only an absolute value is used, with one final slash whether or not it had one. Relative and
  // empty values fall back to .config under HOME.
  const struct {
    const char* valeur;
    const char16_t* attendu;
  } cas[] = {{"/srv/config", u"/srv/config/"},
             {"/srv/config/", u"/srv/config/"},
             {"config", u"/home/essai/.config/"},
             {"./config", u"/home/essai/.config/"},
             {"../config", u"/home/essai/.config/"},
             {"", u"/home/essai/.config/"}};
  for (const auto& c : cas) {
    TVariableDEssai config("XDG_CONFIG_HOME", c.valeur);
    EXPECT_EQ(RepertoireConfigurationUtilisateur(), c.attendu) << c.valeur;
    EXPECT_EQ(TDirectory::SpecialFolder(TDirectory::CSIDL_APPDATA), ExcludeTrailingPathDelimiter(c.attendu))
        << c.valeur;
  }
  // The same rule holds for the data folder: the relative "share" is ignored.
  TVariableDEssai donnees("XDG_DATA_HOME", "share");
  EXPECT_EQ(RepertoireDonneesUtilisateur(), u"/home/essai/.local/share/");
}

TEST(Repertoires, ProgrammeEtTemporaire) {
  const Chaine r = RepertoireApplication();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.back(), u'/');
  EXPECT_TRUE(TDirectory::Exists(r));
  TVariableDEssai tmp("TMPDIR", "/var/tmp");
  EXPECT_EQ(RepertoireTemporaireSysteme(), u"/var/tmp/");
}

TEST(TMVFactoryGUID, FormeEntreAccolades) {
  const Chaine g = TMVFactoryGUID::CreateGUID();
  // 32 hexadecimal digits, 4 hyphens and 2 braces make 38.
  ASSERT_EQ(g.size(), 38u);
  EXPECT_EQ(g.front(), u'{');
  EXPECT_TRUE(plat::StringToGuid(g).has_value());
  EXPECT_NE(g, TMVFactoryGUID::CreateGUID());
}

// The folders made for a user's own files are his alone, whatever the umask;
// a folder already there keeps its mode.
TEST(TDirectory, CreatePrivateDirectoryMakesEachMissingFolderOwnerOnly) {
  TDossierDEssai d;
  // This file creates the folder "existant" and later serves as the path component that is not a
  // folder.
  d.Ecrire("existant/f", "x");
  ::chmod(d.Octets("existant").c_str(), 0755);
  // Under this umask a plain mkdir with 0777 would give 0755, so finding 0700 shows that the
  // function narrows the mode itself. The umask belongs to the whole process and is put back right
  // after the call.
  const mode_t ancien = ::umask(022);
  EXPECT_TRUE(TDirectory::CreatePrivateDirectory(d.Chemin("existant/config/morvane/")));
  ::umask(ancien);
  const auto mode = [&](const std::string& r) {
    struct stat st {};
    EXPECT_EQ(::stat(d.Octets(r).c_str(), &st), 0) << r;
    return st.st_mode & 07777;
  };
  EXPECT_EQ(mode("existant"), 0755u);
  EXPECT_EQ(mode("existant/config"), 0700u);
  EXPECT_EQ(mode("existant/config/morvane"), 0700u);
  EXPECT_FALSE(TDirectory::CreatePrivateDirectory(Chaine()));
  // "existant/f" is a regular file, so nothing can be created beneath it.
  EXPECT_FALSE(TDirectory::CreatePrivateDirectory(d.Chemin("existant/f/dessous")));
}
