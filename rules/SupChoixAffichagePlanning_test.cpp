/*
 * Checks the table of what each kind of timetable shows in its course boxes: the default rows, the
 * two stored forms and the way a row read back replaces or joins those present. The fixture's
 * constructor builds the defaults in the process-wide table, the tests reach that table through
 * T(), and the destructor frees it. Raw blocks are put together byte by byte, while the formatter
 * form is written by the table itself and then read again.
 */
#include "rules/SupChoixAffichagePlanning.h"

#include <gtest/gtest.h>

#include "foundation/serial/Streams.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

using L = TypeArrayOfGenreAAfficher;

// The base e is a member, so it exists before the constructor body fills the table and still
// exists while the destructor body frees it.
struct ChoixAffichage : ::testing::Test {
  TestRegles::TBaseReglesGlobaleEssai e;
  ChoixAffichage() { InitialiserInfosAfficheesPlanningParDefaut(); }
  ~ChoixAffichage() override { LibererTableInfosAfficheesPlanning(); }
  TXiInfoAfficheePlanning& T() { return *TableInfosAfficheesPlanning(); }
  static TypeVersion Version(uint32_t ARelease) {
    TypeVersion v{};
    v.NoVersion = 8;
    v.NoRelease = ARelease;
    return v;
  }
  // The row of (genre, information), 0 when none.
  uint32_t Ligne(TypeGenreRessourceEx AGenre, TypeGenreAAfficher AAffiche) {
    // Filling the two fields of the unique index is enough; visibility and rank play no part in
    // finding the row.
    TypeInfoAfficheePlanning m{};
    m.GenreRessource = AGenre;
    m.GenreAffiche = AAffiche;
    return T().FIndexParGenreRessourceEtGenreAffiche->TrouverNumero(m, 2);
  }
};

TEST_F(ChoixAffichage, LesChoixParDefaut) {
  // The teachers are absent because their row is hidden, the site because its rules are not yet
  // active in this base.
  EXPECT_EQ(T().ListeGenreAfficher(ProfesseurEx), (L{AffMatiere, AffClasse, AffSalle, AffPond, AffMemo, AffTypo}));
  EXPECT_EQ(T().ListeGenreAfficher(SalleEx), (L{AffMatiere, AffProf, AffClasse, AffPond, AffMemo, AffTypo}));
  EXPECT_EQ(T().ListeGenreAfficher(EleveEx),
            (L{AffClasse, AffMatiere, AffProf, AffSalle, AffPond, AffMemo, AffTypo}));
  EXPECT_EQ(T().ListeGenreAfficher(PartieEx), T().ListeGenreAfficher(ClasseEx));
  EXPECT_TRUE(T().ListeGenreAfficher(InvalideEx).empty());
  // Teacher, group and room have 8 rows each, class and student 9 with the hidden other audience:
  // 24 + 18 = 42. PartieEx adds none, since it borrows the class's rows.
  EXPECT_EQ(T().NombreArticles(), 42u);
  // No row changes here: activating the site rules is enough for the site to appear at its stored
  // rank, between rooms and weighting.
  e.B.ParametresSite()->SetGenreActivation(ToutMoment);
  EXPECT_EQ(T().ListeGenreAfficher(ProfesseurEx),
            (L{AffMatiere, AffClasse, AffSalle, AffSite, AffPond, AffMemo, AffTypo}));
  EXPECT_EQ(T().ListeGenreAfficher(GroupeEx),
            (L{AffClasse, AffMatiere, AffProf, AffSalle, AffSite, AffPond, AffMemo, AffTypo}));
}

TEST_F(ChoixAffichage, LesBlocsBruts) {
  auto bloc = [](uint32_t N, uint32_t S, std::vector<uint8_t> AOctets) {
    std::string o(reinterpret_cast<const char*>(&N), 4);
    o.append(reinterpret_cast<const char*>(&S), 4);
    o.append(AOctets.begin(), AOctets.end());
    return o;
  };
  auto lire = [&](const std::string& AOctets, uint32_t ARelease, int64_t* APosition = nullptr) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    const bool lu = T().Lire(&flux, Version(ARelease));
    if (APosition) *APosition = flux.GetPosition();
    return lu;
  };
  // N = 0: the defaults, even after a change.
  const uint32_t memo = Ligne(ProfesseurEx, AffMemo);
  // r is a copy, so the change reaches the table through ModifierArticle.
  TypeInfoAfficheePlanning r = T().GetArticle(memo)->FContenu;
  r.Visible = false;
  T().ModifierArticle(memo, r);
  EXPECT_TRUE(lire(bloc(0, 8, {}), 6));
  EXPECT_EQ(T().NombreArticles(), 42u);
  EXPECT_TRUE(T().GetArticle(Ligne(ProfesseurEx, AffMemo))->FContenu.Visible);
  // 8.0.3: the genre is a resource genre; TD makes the part's row.
  ASSERT_EQ(Ligne(PartieEx, AffMemo), 0u);
  EXPECT_TRUE(lire(bloc(1, 8, {3, AffMemo, 1, 0, 4, 0, 0, 0}), 3));
  ASSERT_NE(Ligne(PartieEx, AffMemo), 0u);
  EXPECT_EQ(T().GetArticle(Ligne(PartieEx, AffMemo))->FContenu.RangAffiche, 4u);
  // 8.0.4: the kind itself (4: SalleEx) replaces its row.
  EXPECT_TRUE(lire(bloc(1, 8, {4, AffSalle, 1, 0, 9, 0, 0, 0}), 4));
  EXPECT_TRUE(T().GetArticle(Ligne(SalleEx, AffSalle))->FContenu.Visible);
  // Still 43: the room row, hidden by default, was replaced in place and is now visible.
  EXPECT_EQ(T().NombreArticles(), 43u);
  // A record size of 12: refused, the block skipped.
  int64_t position = 0;
  EXPECT_FALSE(lire(bloc(1, 12, std::vector<uint8_t>(12, 0)), 6, &position));
  // 8 bytes of header and one record of 12: the reader ends after the block although it refused
  // it.
  EXPECT_EQ(position, 20);
  EXPECT_EQ(T().NombreArticles(), 43u);
}

TEST_F(ChoixAffichage, UnBlocEcritSeRelit) {
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  EXPECT_TRUE(T().Ecrire(f.get()));
  f.Remplacer();
  const std::string o = flux.Octets();
  // A record takes 13 bytes here: 4 for each enumeration, 1 for the Boolean, 4 for the rank.
  ASSERT_EQ(o.size(), 8u + 42u * 13u);
  // 42 rows of 8; the first: ProfesseurEx, AffMatiere, visible, rank 1.
  EXPECT_EQ(o.substr(0, 21), std::string("\x2a\0\0\0\x08\0\0\0\0\0\0\0\0\0\0\0\x01\x01\0\0\0", 21));
  CreerTableInfosAfficheesPlanning();
  flux.SetPosition(0);
  f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  EXPECT_TRUE(T().Lire(f.get(), Version(6)));
  EXPECT_EQ(T().NombreArticles(), 42u);
  EXPECT_EQ(T().ListeGenreAfficher(ClasseEx),
            (L{AffClasse, AffMatiere, AffProf, AffSalle, AffPond, AffMemo, AffTypo}));
  // The formatter form refuses an empty block.
  TMemoryStream vide;
  f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &vide, false);
  // The record size written next is the valid 8, so the zero count alone causes the refusal.
  f->Write(uint32_t{0});
  f->Write(uint32_t{8});
  vide.SetPosition(0);
  EXPECT_FALSE(T().Lire(f.get(), Version(6)));
}

}  // namespace
