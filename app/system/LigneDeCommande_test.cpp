/*
 * Checks the parameter list through its public functions, each test first setting its own list.
 * The list is shared by the whole process, so the fixture puts the system's back after each test.
 */
#include "app/system/LigneDeCommande.h"

#include <gtest/gtest.h>

namespace {
class LigneDeCommandeTest : public ::testing::Test {
 protected:
  ~LigneDeCommandeTest() override { TCmdLine::DefinirParametres(std::vector<Chaine>{}); }
};
using TListe = std::vector<Chaine>;
}  // namespace

// "-P" stands after the separator: both lookups miss it, and ParamStr(3), the separator's own
// index, reads as empty.
TEST_F(LigneDeCommandeTest, SeparateurEtParametresDeDebogage) {
  TCmdLine::DefinirParametres({u"/opt/zv/zvservicesweb", u"-L", u"x", u"--", u"-P", u"y"});
  EXPECT_EQ(TCmdLine::ParamCount(), 2);
  Chaine v = u"avant";
  EXPECT_TRUE(TCmdLine::ValeurParam(u"L", v));
  EXPECT_EQ(v, u"x");
  v = u"avant";
  EXPECT_FALSE(TCmdLine::ValeurParam(u"P", v));
  EXPECT_EQ(v, u"avant");
  EXPECT_EQ(TCmdLine::ParamsDbg(), (TListe{u"-P", u"y"}));
  EXPECT_EQ(TCmdLine::ParamStr(0), u"/opt/zv/zvservicesweb");
  EXPECT_EQ(TCmdLine::ParamStr(2), u"x");
  EXPECT_EQ(TCmdLine::ParamStr(3), u"");
  EXPECT_FALSE(TCmdLine::TrouverCommutateur(u"P", false));
}

// "-L" is the last parameter before "--", so its value is empty and not "v". "/svc" takes "-L" as
// its value, since the following parameter is not checked for being a switch itself.
TEST_F(LigneDeCommandeTest, CommutateurSansValeurEtFormes) {
  TCmdLine::DefinirParametres({u"zv", u"/svc", u"-L", u"--", u"v"});
  Chaine v = u"avant";
  EXPECT_TRUE(TCmdLine::ValeurParam(u"L", v));
  EXPECT_EQ(v, u"");
  EXPECT_TRUE(TCmdLine::ValeurParam(u"svc", v));
  EXPECT_EQ(v, u"-L");
  EXPECT_FALSE(TCmdLine::ValeurParam(u"SVC", v));
  EXPECT_FALSE(TCmdLine::ValeurParam(u"l", v));
  EXPECT_TRUE(TCmdLine::TrouverCommutateur(u"SVC", true));
  EXPECT_FALSE(TCmdLine::TrouverCommutateur(u"SVC", false));
}

TEST_F(LigneDeCommandeTest, SansSeparateurNiParametre) {
  TCmdLine::DefinirParametres({u"zv", u"-P", u"12"});
  EXPECT_EQ(TCmdLine::ParamCount(), 2);
  EXPECT_TRUE(TCmdLine::ParamsDbg().empty());
  TCmdLine::DefinirParametres({u"zv"});
  EXPECT_EQ(TCmdLine::ParamCount(), 0);
  EXPECT_TRUE(TCmdLine::ParamsDbg().empty());
  // A separator in first place gives a count of 0, and the debug parameters then start at index 2.
  TCmdLine::DefinirParametres({u"zv", u"--", u"a"});
  EXPECT_EQ(TCmdLine::ParamCount(), 0);
  EXPECT_EQ(TCmdLine::ParamsDbg(), TListe{u"a"});
}

TEST_F(LigneDeCommandeTest, ParametresDuSysteme) {
  TCmdLine::DefinirParametres(std::vector<Chaine>{});
  // This holds only while the test program's path contains this name.
  EXPECT_NE(TCmdLine::ParamStr(0).find(u"zv_appruntime_tests"), Chaine::npos);
  const char* argv[] = {"prog", "-X", "é"};
  TCmdLine::DefinirParametres(3, argv);
  Chaine v;
  EXPECT_TRUE(TCmdLine::ValeurParam(u"X", v));
  EXPECT_EQ(v, u"é");
}
