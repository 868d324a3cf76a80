// The older layouts of the curriculum tables: which layout each version
// reads, the curricula without owner, the Integer credits, the fixed
// blocks of ANSI strings and the links by position.
#include "nettables/NetTableZV_CursusAnciennes.h"

#include "nettables/NetBaseZV.h"
#include "nettables/testing/NetTablesAnciennesEssai.h"

namespace {

using namespace essai_anciennes;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class NetCursusAnciennes : public NetTablesAnciennes {};

// Cases sit on both sides of the version boundaries, so a limit moved by one release changes an
// expected name.
TEST_F(NetCursusAnciennes, EachVersionReadsTheLayoutItWroteAndEveryLayoutHasItsClass) {
  struct TCas {
    uint32_t Ligne, Version, SousVersion, Release;
    const char16_t* Classe;
  };
  // A layout changes at release 99 of the preceding version, not at x.0.0 itself: 6.0.98 still
  // reads the layout before 7.0.0, while 6.0.99 already reads the one before 8.0.0.
  const TCas cas[] = {
      {18, 6, 0, 98, u"TNetCursusAvant7_0_0"},  {18, 6, 0, 99, u"TNetCursusAvant8_0_0"},
      {18, 7, 0, 98, u"TNetCursusAvant8_0_0"},  {18, 7, 0, 99, u"TNetCursusAvant8_0_4"},
      {18, 8, 0, 3, u"TNetCursusAvant8_0_4"},   {18, 8, 0, 4, u"TNetCursus"},
      {19, 6, 0, 98, u"TNetModuleAvant7_0_0"},  {19, 7, 0, 50, u"TNetModuleAvant8_0_0"},
      {19, 8, 0, 3, u"TNetModuleAvant8_0_4"},   {19, 8, 0, 4, u"TNetModule"},
      {39, 8, 0, 4, u"TNetLibelleMatiereCursusAvant8_0_5"}, {39, 8, 0, 5, u"TNetLibelleMatiereCursus"},
      {40, 8, 0, 4, u"TNetMatiereCursusAvant8_0_5"},        {40, 8, 0, 5, u"TNetMatiereCursus"},
      {55, 6, 0, 98, u"TNetRelationCursusModuleAvant7_0_0"}, {55, 6, 0, 99, u"TNetRelationCursusModule"},
  };
  for (const TCas& c : cas) {
    // Rows are numbered from 1 and the array from 0, so row 18 is element 17.
    const std::u16string_view classe = ClasseNetXiPourVersion(LignesNetBaseZV()[c.Ligne - 1],
                                                              CreerVersion(u"ZV", c.Version, c.SousVersion, c.Release, 0));
    EXPECT_EQ(classe, c.Classe) << c.Ligne << " " << c.Version << "." << c.SousVersion << "." << c.Release;
    // The version lookup yields only a name; this makes sure the factory can build a table from
    // it.
    EXPECT_NE(FabriqueNetXiZV(classe), nullptr) << plat::ToUtf8(Chaine(classe));
  }
}

TEST_F(NetCursusAnciennes, A803CurriculumHasNoOwnerAndItsCreditsAreWholeNumbers) {
  Version(8, 0, 3);
  // From 8.0.2 on each article follows its check value.
  auto* cursus = Table<TNetCursusAvant8_0_4>(base->XiCursus(), u"CURSUS");
  // In these tests the second argument equals the highest ident among the articles (7 here), or 0
  // for layouts that carry no ident.
  EXPECT_TRUE(LireArticles(cursus, 7, {KArTi + U32(7) + Texte("Licence 1") + Texte("L1")}).empty());
  const auto lus = Articles<TypeCursus>(base->XiCursus());
  ASSERT_EQ(lus.size(), 1u);
  EXPECT_EQ(lus[0].Ident, 7u);
  EXPECT_EQ(lus[0].Libelle, u"Licence 1");
  EXPECT_EQ(lus[0].Code, u"L1");
  // The old layout has no owner field, so the article must end up with 0 and not with a leftover
  // value.
  EXPECT_EQ(lus[0].Proprietaire, 0u);

  auto* libelles = Table<TNetLibelleMatiereCursusAvant8_0_5>(base->XiLibelleMatiereCursus());
  EXPECT_TRUE(LireArticles(libelles, 3, {KArTi + U32(3) + Texte("Langues") + I32(6)}).empty());
  const auto l = Articles<TypeLibelleMatiereCursus>(base->XiLibelleMatiereCursus());
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Libelle, u"Langues");
  EXPECT_EQ(l[0].ECTS, 6.0);

  // The subject has to exist before the article is read, since the article refers to it by ident
  // and the result is checked by number.
  const uint32_t matiere = Ajouter<TypeMatiere>(base->XiMatiere(), [](TypeMatiere& m) { m.Libelle = u"Anglais"; });
  auto* matieres = Table<TNetMatiereCursusAvant8_0_5>(base->XiMatiereCursus());
  // 22 packed bytes: the element a curriculum, mandatory, no label, 4 credits.
  const std::string article = KArTi + U32(5) + U32(Ident(base->XiMatiere(), matiere)) + O8(0) + U32(7) + U32(0) +
                              O8(0) + I32(4);
  EXPECT_TRUE(LireArticles(matieres, 5, {article}).empty());
  const auto m = Articles<TypeMatiereCursus>(base->XiMatiereCursus());
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].NumeroMatiere, matiere);
  // Ident 7 is the curriculum read at the start of this test, so that step must stay ahead of this
  // one.
  EXPECT_EQ(m[0].NumeroElement, base->XiCursus()->IdentEnNumero(7));
  EXPECT_EQ(m[0].ECTS, 4.0);
}

// Between the two changes: curricula already use the current layout at 8.0.4, while labels keep
// Integer credits until 8.0.5.
TEST_F(NetCursusAnciennes, A804CurriculumHasItsOwnerAndStillWholeCredits) {
  Version(8, 0, 4);
  EXPECT_EQ(ClasseNetXiPourVersion(LignesNetBaseZV()[17], infos->Version), u"TNetCursus");
  auto* libelles = Table<TNetLibelleMatiereCursusAvant8_0_5>(base->XiLibelleMatiereCursus());
  // A negative count shows that the credits are read as signed: -3 must become -3.0.
  EXPECT_TRUE(LireArticles(libelles, 2, {KArTi + U32(2) + Texte("Options") + I32(-3)}).empty());
  EXPECT_EQ(Articles<TypeLibelleMatiereCursus>(base->XiLibelleMatiereCursus())[0].ECTS, -3.0);
}

TEST_F(NetCursusAnciennes, CurriculaAndModulesOf70AreBlocksOfAnsiStringsTheModuleOneByteLonger) {
  Version(7, 0, 50);
  auto* cursus = Table<TNetCursusAvant8_0_0>(base->XiCursus());
  // Before 8.0.2 no check value precedes the article. A short string takes one length byte plus
  // its full capacity, so the block is 4 + 51 + 21 = 76 bytes. The byte E9 must come out as é.
  EXPECT_TRUE(LireArticles(cursus, 4, {U32(4) + Ansi("Licence \xE9t\xE9", 50) + Ansi("L", 20)}).empty());
  EXPECT_EQ(Articles<TypeCursus>(base->XiCursus())[0].Libelle, u"Licence été");
  auto* modules = Table<TNetModuleAvant8_0_0>(base->XiModule());
  // Two modules of 77 bytes: the last byte of each is dropped.
  EXPECT_TRUE(LireArticles(modules, 9, {U32(8) + Ansi("Math", 50) + Ansi("M", 20) + O8(1),
                                        U32(9) + Ansi("Info", 50) + Ansi("I", 20) + O8(0)})
                  .empty());
  const auto m = Articles<TypeModule>(base->XiModule());
  ASSERT_EQ(m.size(), 2u);
  // Checking the second module proves the 77-byte step: were the last byte of the first one not
  // consumed, every field here would be shifted.
  EXPECT_EQ(m[1].Ident, 9u);
  EXPECT_EQ(m[1].Libelle, u"Info");
  EXPECT_EQ(m[1].Code, u"I");
}

TEST_F(NetCursusAnciennes, OldestCurriculaGetConsecutiveFreshIdentsAndALengthBeyondItsCapacityDropsTheArticle) {
  Version(6, 0, 50);
  auto* cursus = Table<TNetCursusAvant7_0_0>(base->XiCursus());
  // The first byte of a short string is its length, so overwriting it with 31 makes the string
  // claim more than its 30 characters while the block keeps its 52 bytes.
  std::string trop = Ansi("X", 30);
  trop[0] = 31;  // one more than the capacity
  const std::vector<std::string> m =
      LireArticles(cursus, 0, {Ansi("BTS", 30) + Ansi("B1", 20), Ansi("DUT", 30) + Ansi("D1", 20), trop + Ansi("", 20)});
  EXPECT_TRUE(Contient(m, "Une chaîne courte ANSI de taille 31 ne peut être traitée en tant que TypeChaineCourte30Ansi"));
  const auto lus = Articles<TypeCursus>(base->XiCursus());
  // Only the faulty article is lost; the two before it are kept.
  ASSERT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus[0].Libelle, u"BTS");
  // Compared with each other, because the layout stores no ident and the first fresh value is not
  // fixed by the file.
  EXPECT_EQ(lus[1].Ident, lus[0].Ident + 1);
}

TEST_F(NetCursusAnciennes, OldestLinksOfCurriculaAndModulesNameThemByPosition) {
  Version(6, 0, 50);
  const uint32_t c = Ajouter<TypeCursus>(base->XiCursus(), [](TypeCursus& x) { x.Libelle = u"BTS"; });
  const uint32_t m = Ajouter<TypeModule>(base->XiModule(), [](TypeModule& x) { x.Libelle = u"Math"; });
  auto* liens = Table<TNetRelationCursusModuleAvant7_0_0>(base->XiRelationCursusModule());
  // Old links know their targets only by position, so both tables need position 1 tied to an
  // article before the links are read.
  Position(liens, base->XiCursus(), c, 1);
  Position(liens, base->XiModule(), m, 1);
  // The second link names module position 2, which was never registered.
  const std::vector<std::string> messages = LireArticles(liens, 0, {I32(1) + I32(1), I32(1) + I32(2)});
  const auto lus = Articles<TypeRelationCursusModule>(base->XiRelationCursusModule());
  ASSERT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus[0].NumeroCursus, c);
  EXPECT_EQ(lus[0].NumeroModule, m);
  // Unlike a string that is too long, an unknown position does not drop the article: the link
  // stays with module 0 and a message gives the position.
  EXPECT_EQ(lus[1].NumeroModule, 0u);
  EXPECT_TRUE(Contient(messages, "Article inexistant TXiModule - Position = 2"));
}

}  // namespace
