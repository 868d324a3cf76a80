/*
 * Checks the log file's naming, its appending and its refusals against real files in a trial
 * folder. The expected bytes come from a local encoder, separate from the writer's, so a change of
 * unit size or byte order in the writer shows up as a difference. The tests create the file
 * themselves before a write that must succeed, because opening the log never creates it.
 */
#include "app/system/SupDebug.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/system/testing/DossierDEssai.h"
#include "foundation/serial/Streams.h"

namespace {

// The text as the log file holds it: each unit low byte first.
std::string Unites(const Chaine& ATexte) {
  std::string r;
  for (char16_t c : ATexte) {
    r.push_back(static_cast<char>(c & 0xFF));
    r.push_back(static_cast<char>(c >> 8));
  }
  return r;
}

TEST(FichierLog, LeNomEstCeluiDeLaBaseOuDuProgramme) {
  EXPECT_EQ(NomFichierLog(u"/donnees/Lycée.ztv"), u"/donnees/Lycée.LOG");
  EXPECT_EQ(NomFichierLog(u"/donnees/Base"), u"/donnees/Base.LOG");
  const Chaine programme = NomFichierLog(u"");
  // Checked first and fatally: on a shorter name, size() - 4 would wrap to a huge position and
  // substr would throw.
  ASSERT_GE(programme.size(), 4u);
  EXPECT_EQ(programme.substr(programme.size() - 4), u".LOG");
}

TEST(FichierLog, ChaqueTexteVaALaSuiteDesPrecedentsEnUnitesDeSeizeBits) {
  TDossierDEssai d;
  d.Ecrire("Base.LOG", "");
  const Chaine base = d.Chemin("Base.ztv");
  const Chaine premier = u"Réparation : un long rapport\r\n", second = u"€ court\r\n";
  EcrireTexteLog(premier, base);
  EcrireTexteLog(second, base);
  EcrireTexteLog(u"", base);
  EXPECT_EQ(d.Lire("Base.LOG"), Unites(premier) + Unites(second));
  EXPECT_EQ(Unites(u"é€").size(), 4u);
  // The euro sign is U+20AC, so AC comes first, then 20.
  EXPECT_EQ(Unites(u"€"), std::string("\xAC\x20", 2));
}

TEST(FichierLog, UnFichierAbsentOuTenuParUnAutreEstRefuseSansRienEcrire) {
  TDossierDEssai d;
  const Chaine base = d.Chemin("Base.ztv");
  EXPECT_THROW(EcrireTexteLog(u"rapport", base), EFOpenError);
  EXPECT_FALSE(std::filesystem::exists(d.Octets("Base.LOG")));
  // Nothing to write: the file is not even looked for.
  EXPECT_NO_THROW(EcrireTexteLog(u"", base));

  d.Ecrire("Base.LOG", "avant");
  // A flock lock belongs to the open file description, so this separate open conflicts with the
  // writer's even inside one process.
  const int autre = ::open(d.Octets("Base.LOG").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(autre, 0);
  ASSERT_EQ(::flock(autre, LOCK_EX), 0);
  EXPECT_THROW(EcrireTexteLog(u"rapport", base), EFOpenError);
  EXPECT_THROW(OuvrirFichierLog(base), EFOpenError);
  ::close(autre);
  EXPECT_EQ(d.Lire("Base.LOG"), "avant");
  {
    // While one formatter holds the file, a second writer is refused.
    TPossede<TBinaryFormatter> f = OuvrirFichierLog(base);
    ASSERT_TRUE(f);
    EXPECT_THROW(EcrireTexteLog(u"x", base), EFOpenError);
  }
  // The formatter was freed at the end of the block above, which released the lock.
  EcrireTexteLog(u"x", base);
  EXPECT_EQ(d.Lire("Base.LOG"), "avant" + Unites(u"x"));
}

}  // namespace
