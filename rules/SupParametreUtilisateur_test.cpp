/*
 * Checks how many bytes the display block takes for each file version and what is left in the
 * values when the stream is too short. The values are process-wide, so they are reset around each
 * test.
 */
#include "rules/SupParametreUtilisateur.h"

#include <gtest/gtest.h>

#include <string>

#include "users/parametres/SectionsParametresUtilisateur.h"

namespace {

TypeVersion Version(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease) {
  TypeVersion v;
  v.NoVersion = AVersion;
  v.NoSousVersion = ASousVersion;
  v.NoRelease = ARelease;
  return v;
}

struct ReglagesAffichage : ::testing::Test {
  void SetUp() override { InitialiserValeursParDefautFichierParametres(); }
  void TearDown() override { InitialiserValeursParDefautFichierParametres(); }
};

TEST_F(ReglagesAffichage, TheBlockGrowsWithTheFileVersion) {
  // Each version threshold is tried on both sides: 7.0.98 reads 9 bytes, 7.0.99 reads 10, 8.0.4
  // still 10 and 8.0.5 reads 11.
  const struct {
    TypeVersion Version;
    int64_t Lus;
  } cas[] = {{Version(7, 0, 98), 9}, {Version(7, 0, 99), 10}, {Version(8, 0, 4), 10}, {Version(8, 0, 5), 11}};
  // Thirteen distinct bytes, more than the longest block, so the final position is set by the
  // version and not by the end of the stream.
  const std::string octets = "\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x12\x13\x14\x15\x16";
  for (const auto& c : cas) {
    // Without this reset, the values read for the previous version would hide the defaults.
    InitialiserValeursParDefautFichierParametres();
    TMemoryStream flux(reinterpret_cast<const uint8_t*>(octets.data()), static_cast<int64_t>(octets.size()));
    EXPECT_TRUE(LireReglagesAffichageFichierParametres(&flux, c.Version));
    EXPECT_EQ(flux.GetPosition(), c.Lus);
    const TypeValeursParDefautFichierParametres& v = ValeursFichierParametres();
    EXPECT_EQ(v[0], 0x0A);
    EXPECT_EQ(v[8], 0x12);
    // The values not read keep their defaults (2, 2, 1).
    EXPECT_EQ(v[9], c.Lus > 9 ? 0x13 : 2);
    EXPECT_EQ(v[10], c.Lus > 10 ? 0x14 : 2);
    EXPECT_EQ(v[11], 1);
  }
}

TEST_F(ReglagesAffichage, AShortStreamAnswersFalseOnceItsBytesAreRead) {
  const uint8_t octets[] = {9, 8, 7, 6, 5};
  TMemoryStream flux(octets, sizeof octets);
  EXPECT_FALSE(LireReglagesAffichageFichierParametres(&flux, Version(8, 0, 5)));
  EXPECT_EQ(flux.GetPosition(), 5);
  const TypeValeursParDefautFichierParametres& v = ValeursFichierParametres();
  // The five bytes read stay in place after the failure; the seven other values keep their
  // defaults.
  EXPECT_EQ(v, (TypeValeursParDefautFichierParametres{9, 8, 7, 6, 5, 2, 2, 6, 14, 2, 2, 1}));
  EXPECT_FALSE(LireReglagesAffichageFichierParametres(nullptr, Version(8, 0, 5)));
}

}  // namespace
