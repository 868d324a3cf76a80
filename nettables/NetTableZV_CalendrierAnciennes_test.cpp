// The calendars of older bases: the layout by version, each layout's bytes,
// and the default calendar marked by its empty label.
#include "nettables/NetTableZV_CalendrierAnciennes.h"

#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "nettables/testing/AnciennesEssai.h"

namespace {
using namespace EssaiNetTablesZV;

// Copies the value's own memory, so on a little-endian machine the low byte comes first, as in the
// streams read below.
std::string U64(uint64_t v) { return std::string(reinterpret_cast<const char*>(&v), 8); }
// The weeks of period i of the fixtures: weeks i+1 and 52.
uint64_t Semaines(size_t i) { return (1ull << (i + 1)) | (1ull << 52); }
// Keeps the low 7 bytes, bits 0 to 55. Bit 52 falls in the seventh byte, so no week of the
// fixtures is cut off.
std::string Semaines7(size_t i) { return U64(Semaines(i)).substr(0, 7); }
std::string Periode(size_t i) { return "P" + std::to_string(i + 1); }

// A calendar in each layout: its label and its period labels "P1" to "P5".
std::string Avant6_0_0(const std::string& ALibelle) {
  // The label takes 11 bytes (a length and 10 characters), the weeks 5 x 7 and the period labels 5
  // x 13, which makes 111.
  std::string s = ChaineCourteAnsi(ALibelle, 10);
  for (size_t i = 0; i < 5; ++i) s += Semaines7(i);
  for (size_t i = 0; i < 5; ++i) s += ChaineCourteAnsi(Periode(i), 12);
  return s;
}
std::string Avant7_0_0(const std::string& ALibelle) {
  // Only the label's capacity changes, from 10 to 30 characters: 31 + 35 + 65 = 131 bytes.
  std::string s = ChaineCourteAnsi(ALibelle, 30);
  for (size_t i = 0; i < 5; ++i) s += Semaines7(i);
  for (size_t i = 0; i < 5; ++i) s += ChaineCourteAnsi(Periode(i), 12);
  return s;
}
std::string Avant8_0_0(uint32_t AIdent, const std::string& ALibelle) {
  // The ident adds 4 bytes and a week set grows from 7 to 8 bytes: 4 + 31 + 40 + 65 = 140.
  std::string s = U32(AIdent) + ChaineCourteAnsi(ALibelle, 30);
  for (size_t i = 0; i < 5; ++i) s += U64(Semaines(i));
  for (size_t i = 0; i < 5; ++i) s += ChaineCourteAnsi(Periode(i), 12);
  return s;
}
std::string Avant8_0_5(uint32_t AIdent, const std::string& ALibelle) {
  // The labels are now length-prefixed and the article opens with the check value, so its size
  // depends on its text.
  std::string s = KArTi + U32(AIdent) + Texte(ALibelle);
  for (size_t i = 0; i < 5; ++i) s += U64(Semaines(i)) + Texte(Periode(i));
  return s;
}

class NetCalendriersAnciens : public ::testing::Test {
 protected:
  // The calendars read, by ident.
  void VerifierLus(const std::vector<std::pair<uint32_t, Chaine>>& AAttendus) {
    TXiCalendrier* calendriers = essai.base->XiCalendrier();
    // With distinct idents expected, this count and the lookups below together prove that no other
    // calendar is present.
    ASSERT_EQ(calendriers->NombreArticles(), AAttendus.size());
    for (const auto& [ident, libelle] : AAttendus) {
      TypeCalendrier c{};
      ASSERT_TRUE(calendriers->TryGet(calendriers->IdentEnNumero(ident), c)) << ident;
      EXPECT_EQ(c.Libelle, libelle);
      // The old layouts carry no default flag. It has to come from the empty label, which the
      // reading also replaces with the translated one.
      EXPECT_EQ(c.EstParDefaut, libelle == Traduction(u"SupConstDéfaut2")) << ident;
      for (size_t i = 0; i < 5; ++i) {
        const auto p = static_cast<TypeGenreCalendrier>(i);
        EXPECT_EQ(c.Calendrier[p], TypeDomaine::DepuisBits(Semaines(i))) << ident << " " << i;
        EXPECT_EQ(c.Calendrier[p].FEmpty(), 0) << i;
        EXPECT_EQ(c.LibPeriodes[p], plat::FromUtf8(Periode(i)));
      }
    }
  }
  TBaseAncienneEssai essai;
};

TEST_F(NetCalendriersAnciens, TheVersionGivesTheLayoutAndItsSize) {
  struct Cas {
    uint32_t V, S, R;
    const char16_t* Classe;
    int32_t Taille;
  };
  // The cases stand on both sides of the limits: 5.0.98 and 5.0.99 differ by the label's capacity,
  // 8.0.4 is the last old layout and 8.0.5 the first current one.
  const Cas cas[] = {{5, 0, 98, u"TNetCalendrierAvant6_0_0", 111}, {5, 0, 99, u"TNetCalendrierAvant7_0_0", 131},
                     {6, 0, 0, u"TNetCalendrierAvant7_0_0", 131},  {7, 0, 5, u"TNetCalendrierAvant8_0_0", 140},
                     {8, 0, 4, u"TNetCalendrierAvant8_0_5", -1},   {8, 0, 5, u"TNetCalendrier", -1}};
  for (const Cas& c : cas) {
    TNetXi* t = essai.Table(6, c.V, c.S, c.R);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(essai.classe, c.Classe) << c.R;
    EXPECT_EQ(t->ClassType()->ClassName(), Chaine(c.Classe));
    EXPECT_NE(t->GestionnaireArticlesInitiaux(), nullptr);
    // A size of -1 marks the layouts with length-prefixed text, which must not be declared as
    // fixed blocks.
    if (c.Taille > 0) {
      EXPECT_TRUE(t->InfosArticle().TailleNetArticlePersistanteFixe);
      EXPECT_EQ(t->InfosArticle().TailleNetArticle, c.Taille);
    } else {
      EXPECT_FALSE(t->InfosArticle().TailleNetArticlePersistanteFixe);
    }
  }
}

TEST_F(NetCalendriersAnciens, A5098BaseReads111ByteCalendarsTheEmptyLabelBeingTheDefault) {
  ASSERT_EQ(Avant6_0_0("").size(), 111u);
  TNetXi* t = essai.Table(6, 5, 0, 98);
  // The second word of the header is the number of articles that follow.
  EXPECT_TRUE(Lire(t, U32(0) + U32(2) + Avant6_0_0("Semestres") + Avant6_0_0("")).empty());
  // Fresh idents in the order read.
  VerifierLus({{1, u"Semestres"}, {2, Traduction(u"SupConstDéfaut2")}});
}

TEST_F(NetCalendriersAnciens, A600BaseReads131ByteCalendars) {
  ASSERT_EQ(Avant7_0_0("").size(), 131u);
  TNetXi* t = essai.Table(6, 6, 0, 0);
  // The literal is split because a hexadecimal escape takes every hex digit after it: unsplit, the
  // "e" would become part of the escape.
  EXPECT_TRUE(Lire(t, U32(0) + U32(2) + Avant7_0_0("") + Avant7_0_0("Trimestres de l'ann\xE9" "e")).empty());
  VerifierLus({{1, Traduction(u"SupConstDéfaut2")}, {2, u"Trimestres de l'année"}});
}

TEST_F(NetCalendriersAnciens, A705BaseReads140ByteCalendarsWithTheirIdents) {
  ASSERT_EQ(Avant8_0_0(0, "").size(), 140u);
  TNetXi* t = essai.Table(6, 7, 0, 5);
  // The idents 9 and 4 are out of order on purpose: they must be kept as stored, not renumbered 1
  // and 2.
  EXPECT_TRUE(Lire(t, U32(9) + U32(2) + Avant8_0_0(9, "Ann\xE9" "e") + Avant8_0_0(4, "")).empty());
  VerifierLus({{9, u"Année"}, {4, Traduction(u"SupConstDéfaut2")}});
}

TEST_F(NetCalendriersAnciens, A804BaseReadsEachPeriodsWeeksThenItsLabel) {
  TNetXi* t = essai.Table(6, 8, 0, 4);
  EXPECT_TRUE(Lire(t, U32(9) + U32(2) + Avant8_0_5(3, "") + Avant8_0_5(9, "Année")).empty());
  VerifierLus({{3, Traduction(u"SupConstDéfaut2")}, {9, u"Année"}});
}

TEST_F(NetCalendriersAnciens, ASecondEmptyLabelIsRefusedByTheUniqueLabel) {
  TNetXi* t = essai.Table(6, 7, 0, 5);
  // Both empty labels turn into the same default label, so the second article collides with the
  // first, which stays in the table.
  EXPECT_FALSE(Lire(t, U32(9) + U32(2) + Avant8_0_0(4, "") + Avant8_0_0(9, "")).empty());
  VerifierLus({{4, Traduction(u"SupConstDéfaut2")}});
}

TEST_F(NetCalendriersAnciens, ALabelLongerThanItsCapacityDropsOnlyItsArticle) {
  TNetXi* t = essai.Table(6, 5, 0, 98);
  std::string abime = Avant6_0_0("Semestres");
  // The first byte is the label's length, and 11 exceeds its capacity of 10. The article keeps its
  // 111 bytes, so the next one is still read at the right place, and it receives ident 1 because
  // the dropped one used none.
  abime[0] = 11;
  EXPECT_FALSE(Lire(t, U32(0) + U32(2) + abime + Avant6_0_0("Semaines")).empty());
  VerifierLus({{1, u"Semaines"}});
}

}  // namespace
