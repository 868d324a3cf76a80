/*
 * Checks week sets on their exact bits as well as on their meaning. Many cases deliberately set
 * bits that are not weeks, to show which operations ignore them, which clear them and which let
 * them through. Equality looks at weeks only, so tests that care about the other bits compare
 * FBits instead. Later tests cover text round trips, runs and fortnights, alternation, months and
 * per-week thresholds, often through tables of cases where each row is an input with its expected
 * result.
 */
#include "foundation/calendar/Domaine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/text/Text.h"

using namespace TMethodesDomaine;
// The comparers are static members of a class, which the using-directive does not bring in, so
// these pointers give them short names.
constexpr auto ComparerDomaines = &TComparerDomaine::ComparerDomaines;
constexpr auto ComparerDomainesCompat = &TComparerDomaine::ComparerDomainesCompat;

namespace {

// Lists the bytes from the lowest up by shifting, so the expected order does not depend on the
// machine.
std::vector<uint8_t> Octets(const TypeDomaine& d) {
  std::vector<uint8_t> o(8);
  for (int i = 0; i < 8; ++i) o[i] = static_cast<uint8_t>(d.FBits >> (8 * i));
  return o;
}

TEST(Domaine, MasqueEtConstantes) {
  EXPECT_EQ(Octets(MasqueSemainesAnnee), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0x00}));
  EXPECT_EQ(DomaineComplet.FBits, MasqueSemainesAnnee.FBits);
  EXPECT_EQ(DomaineVide.FBits, 0u);
  EXPECT_EQ(DomaineComplet.CompterSemaines(), 52u);
  EXPECT_EQ(TypeDomaine::Intervalle(1, 52), DomaineComplet);
}

TEST(Domaine, FormeEntiere) {
  // Week n is bit n, not n - 1, so week 1 alone is worth 2.
  EXPECT_EQ(DomaineEnInt64({1}), 2);
  EXPECT_EQ(DomaineEnInt64({52}), int64_t{1} << 52);
  EXPECT_EQ(Int64EnDomaine(int64_t{1} << 52), (TypeDomaine{52}));
  // The filler is copied as given, and kept out of equality.
  TypeDomaine d = Int64EnDomaine(static_cast<int64_t>(0x7F00000000000004ull));
  EXPECT_EQ(d.FEmpty(), 0x7F);
  EXPECT_EQ(DomaineEnInt64(d), static_cast<int64_t>(0x7F00000000000004ull));
  EXPECT_EQ(d, (TypeDomaine{2}));
}

TEST(Domaine, EgaliteSousLeMasque) {
  TypeDomaine a{3, 4};
  // Adds bit 0, bits 53 to 55 and a filler of 0xAB around the same weeks; equality and both
  // comparers must see no difference.
  TypeDomaine b = TypeDomaine::DepuisBits(a.FBits | 1 | (uint64_t{7} << 53) | (uint64_t{0xAB} << 56));
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a != b);
  EXPECT_EQ(ComparerDomaines(a, b), 0);
  EXPECT_EQ(ComparerDomainesCompat(a, b), 0);
  EXPECT_NE(a, (TypeDomaine{3}));
}

TEST(Domaine, OperationsEnsemblistes) {
  TypeDomaine a = TypeDomaine::Intervalle(1, 10);
  TypeDomaine b = TypeDomaine::Intervalle(5, 20);
  b.Inclure(53);
  b.Inclure(55);
  b.Inclure(56);  // beyond 55: ignored
  // Bits 53 and 55, shifted down by 53, give 1 + 4 = 5; a 4th bit would show that 56 had been let
  // in.
  EXPECT_EQ(b.FBits >> 53, 5u);
  // Weeks 5 to 20 make 16, and the stray bits 53 and 55 bring the count to 18.
  EXPECT_EQ(b.CompterSemaines(), 18u) << "counting covers bits 1..55";
  // Comparing FBits shows that the operators also clear the stray bits carried by b.
  EXPECT_EQ((a + b).FBits, TypeDomaine::Intervalle(1, 20).FBits);
  EXPECT_EQ((a * b).FBits, TypeDomaine::Intervalle(5, 10).FBits);
  EXPECT_EQ((a - b).FBits, TypeDomaine::Intervalle(1, 4).FBits);
  EXPECT_EQ((b - a).FBits, TypeDomaine::Intervalle(11, 20).FBits);
  TypeDomaine c;
  c.AjouterSemaines(50, 60);
  // AjouterSemaines masks its result, so 53 to 60 vanish, whereas Inclure kept 53 and 55.
  EXPECT_EQ(c.FBits, TypeDomaine::Intervalle(50, 52).FBits);
  c.AjouterSemaines(9, 3);
  EXPECT_EQ(c.CompterSemaines(), 3u);
  TypeDomaine d = {7, 40};
  // The mask toggles all 64 bits, but only weeks survive: 52 - 2 = 50, with the filler still 0.
  InverserLesSemaines(d, TypeDomaine::DepuisBits(~uint64_t{0}));
  EXPECT_EQ(d.CompterSemaines(), 50u);
  EXPECT_FALSE(d.Contient(7));
  EXPECT_EQ(d.FEmpty(), 0);
}

TEST(Domaine, PremiereDerniereIeme) {
  TypeDomaine d{3, 7, 9};
  EXPECT_EQ(d.ChercherLaPremiereSemaine(), 3u);
  EXPECT_EQ(d.ChercherLaDerniereSemaine(), 9u);
  EXPECT_EQ(DomaineVide.ChercherLaPremiereSemaine(), 0u);
  EXPECT_EQ(DomaineVide.ChercherLaDerniereSemaine(), 0u);
  EXPECT_EQ(ChercherLaIemeSemaine(d, 3), 9u);
  EXPECT_EQ(ChercherLaIemeSemaine(d, 4), 0u);
  EXPECT_EQ(ChercherLaIemeSemaine(d, 0), 0u);
  EXPECT_EQ(RangSemaine(7, d), 2u);
  // Week 4 is absent, so it is ranked among the absent weeks 1, 2 and 4.
  EXPECT_EQ(RangSemaine(4, d), 3u);
  EXPECT_EQ(RangSemaine(0, d), 0u);
  EXPECT_EQ(PremieresSemaines(d, 2), (TypeDomaine{3, 7}));
  EXPECT_EQ(PremieresSemaines(d, 10), d);
  std::vector<uint32_t> semaines;
  for (uint32_t s : d.SemainesPresentes()) semaines.push_back(s);
  EXPECT_EQ(semaines, (std::vector<uint32_t>{3, 7, 9}));
}

TEST(Domaine, Comparateurs) {
  // The two orders disagree on purpose here: week 52 makes the first set numerically greater,
  // while week 1 makes it chronologically earlier.
  EXPECT_EQ(ComparerDomaines({1, 52}, {2}), 1);
  EXPECT_EQ(ComparerDomainesCompat({1, 52}, {2}), -1);
  EXPECT_EQ(ComparerDomaines({2}, {1, 52}), -1);
  EXPECT_EQ(ComparerDomainesCompat({2}, {1, 52}), 1);
  EXPECT_TRUE(PlusTardQue({52}, {1, 2, 3}));
  EXPECT_FALSE(PlusTardQue({1}, {1}));
  // The full 64-bit forms compare signed: a filler with its high bit set is lower.
  EXPECT_FALSE(PlusTardQue(Int64EnDomaine(INT64_MIN), {1}));
}

TEST(Domaine, DescriptionDuType) {
  PTypeInfo t = TypeInfo<TypeDomaine>();
  // ASSERT stops the test before a null description is dereferenced.
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Kind, tkRecord);
  EXPECT_EQ(t->Taille, 8);
  // The comparer and the text form are looked up from the type description and its size of 8, then
  // used through untyped pointers.
  TComparateur_ c = TInfosGlobalesComparateurs::GetInfo(t, 8);
  ASSERT_NE(c, nullptr);
  TypeDomaine a{1, 52}, b{2};
  EXPECT_EQ(c(&a, &b), 1);
  TClassStringReprDecl r = TInfosGlobalesStringRepr::GetInfo(t, 8);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->ToStringRepr(&a), u"[1,52]");
  // The text form can only be written; reading reports false even for well-formed text.
  EXPECT_FALSE(r->FromStrinRepr(&a, u"[3]"));
}

TEST(Domaine, TexteCourt) {
  struct Cas {
    TypeDomaine d;
    const char16_t* texte;
  };
  const Cas cas[] = {
      {{1, 2, 3, 5}, u"[1..3,5]"}, {{4, 5}, u"[4..5]"}, {{}, u"[]"}, {{52}, u"[52]"},
      {DomaineComplet, u"[1..52]"}, {{1, 3, 50, 51, 52}, u"[1,3,50..52]"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.d.ToStringCourte(), c.texte);
    // Starting with week 9 shows that reading replaces the old content instead of adding to it.
    TypeDomaine lu{9};
    EXPECT_TRUE(lu.FromStringCourte(c.texte)) << plat::ToUtf8(c.texte);
    // The raw bits are compared because == would hide a stray bit left by the reader.
    EXPECT_EQ(lu.FBits, c.d.FBits) << plat::ToUtf8(c.texte);
  }
}

TEST(Domaine, LectureDuTexteCourt) {
  TypeDomaine d{9};
  // A reversed range is accepted as an empty one, and the earlier week 9 is gone.
  EXPECT_TRUE(d.FromStringCourte(u"[3..1]"));
  EXPECT_TRUE(d.EstVide());
  EXPECT_FALSE(d.FromStringCourte(u"[0]"));
  EXPECT_FALSE(d.FromStringCourte(u"[1,53]"));
  // Reading fails at 53 but keeps week 1, which came before it; a failed read does not restore the
  // old set.
  EXPECT_EQ(d, (TypeDomaine{1}));
  EXPECT_FALSE(d.FromStringCourte(u"1,2"));
  // Missing brackets fail after the set has been emptied.
  EXPECT_TRUE(d.EstVide());
  EXPECT_FALSE(d.FromStringCourte(u"["));
  EXPECT_FALSE(d.FromStringCourte(u"[1,,2]"));
  uint32_t s = 0;
  EXPECT_TRUE(TypeDomaine::EstNumeroSemaine(u"52", s));
  EXPECT_EQ(s, 52u);
  EXPECT_FALSE(TypeDomaine::EstNumeroSemaine(u"x", s));
}

TEST(Domaine, SuitesEtContinuite) {
  uint32_t d, f;
  bool complet;
  Decomposer({2, 3, 7}, d, f, complet);
  EXPECT_EQ(d, 2u);
  EXPECT_EQ(f, 3u);
  EXPECT_FALSE(complet);
  Decomposer({2, 3}, d, f, complet);
  EXPECT_EQ(d, 2u);
  EXPECT_EQ(f, 3u);
  EXPECT_TRUE(complet);
  Decomposer({}, d, f, complet);
  EXPECT_EQ(d, 0u);
  EXPECT_FALSE(complet);
  // An empty set has no run, so it does not count as continuous.
  EXPECT_FALSE(EstContinu({}));
  EXPECT_TRUE(EstContinu({5, 6, 7}));
  TypeDomaine r{3, 9};
  RendreContinu(r);
  EXPECT_EQ(r, TypeDomaine::Intervalle(3, 9));
  TypeDomaine vide;
  RendreContinu(vide);
  EXPECT_TRUE(vide.EstVide());
  TypeDomaine s = TypeDomaine::Intervalle(1, 10);
  // An end beyond 52 is cut by the mask rather than refused.
  SupprimerLesSemaines(3, 60, s);
  EXPECT_EQ(s, (TypeDomaine{1, 2}));
}

TEST(Domaine, Etendre) {
  TypeDomaine e;
  EXPECT_TRUE(Etendre(1, 1, {5, 10, 11}, e));
  EXPECT_EQ(e, TypeDomaine::Intervalle(4, 6) + TypeDomaine::Intervalle(9, 12));
  // The return value says whether the set changed, not whether the call worked: the result is
  // still filled in.
  EXPECT_FALSE(Etendre(0, 0, {5, 10, 11}, e));
  EXPECT_EQ(e, (TypeDomaine{5, 10, 11}));
  // 2 - 3 stops at week 1 and 51 + 3 stops at week 52.
  EXPECT_TRUE(Etendre(3, 3, {2, 51}, e));
  EXPECT_EQ(e, TypeDomaine::Intervalle(1, 5) + TypeDomaine::Intervalle(48, 52));
  // A run swallowed by the widening of an earlier one is not widened again.
  EXPECT_TRUE(Etendre(0, 2, {1, 3, 10}, e));
  EXPECT_EQ(e, TypeDomaine::Intervalle(1, 3) + TypeDomaine::Intervalle(10, 12));
  // The lone bit 0 is masked away, so there is no run to widen and nothing has changed.
  EXPECT_FALSE(Etendre(1, 1, TypeDomaine::DepuisBits(1), e)) << "bit 0 is no week";
}

TEST(Domaine, Quinzaines) {
  struct Cas {
    TypeDomaine d;
    uint32_t debut, fin;
    bool quinzaine;
  };
  const Cas cas[] = {
      {{1, 3, 5, 6}, 1, 3, true}, {{2}, 2, 2, false},      {{1, 2, 4}, 1, 2, false},
      {{}, 0, 0, false},          {{4, 6, 8}, 4, 8, true}, {{4, 7}, 4, 4, false},
  };
  for (const Cas& c : cas) {
    // The starting values are wrong for all the rows, so each output has to be written even for
    // the empty set.
    uint32_t d = 99, f = 99;
    bool q = true;
    EstEnQuinzaine(c.d, d, f, q);
    EXPECT_EQ(d, c.debut) << plat::ToUtf8(c.d.ToStringCourte());
    EXPECT_EQ(f, c.fin) << plat::ToUtf8(c.d.ToStringCourte());
    EXPECT_EQ(q, c.quinzaine) << plat::ToUtf8(c.d.ToStringCourte());
  }
  TypeDomaine r{1, 3, 5, 8, 9, 11};
  RemplirLesSemainesEnQuinzaine(r);
  // Week 11 is two after week 9, but 8..9 is a run of two weeks, so no series starts there and the
  // gap at 10 stays.
  EXPECT_EQ(r.ToStringCourte(), u"[1..5,8..9,11]");
}

TEST(Domaine, Alterner) {
  struct Cas {
    bool allume, auDebut;
    uint32_t nombre, sur;
    TypeDomaine avant;
    const char16_t* apres;
  };
  const Cas cas[] = {
      {false, false, 1, 2, TypeDomaine::Intervalle(1, 6), u"[1,3,5]"},
      {false, true, 1, 2, TypeDomaine::Intervalle(1, 6), u"[2,4,6]"},
      {false, true, 2, 3, TypeDomaine::Intervalle(1, 7), u"[3,6]"},
      {true, true, 1, 3, {2, 9}, u"[2,5,8..9]"},
      {true, false, 1, 3, {2, 9}, u"[2,4,7,9]"},
      {true, true, 1, 0, {2, 9}, u"[2,9]"},
      {true, true, 1, 3, {}, u"[]"},
  };
  // In the first row, the end position of each pair in 1..6 is switched off, so 2, 4 and 6 go. In
  // the fourth, the cycle starts at week 2 and adds 5 and 8, while 9 was already there.
  for (const Cas& c : cas) {
    TypeDomaine d = c.avant;
    Alterner(c.allume, c.auDebut, c.nombre, c.sur, d);
    EXPECT_EQ(d.ToStringCourte(), c.apres);
  }
}

TEST(Domaine, TexteSansCrochets) {
  Chaine t = ToStringWithoutBracket({1, 52});
  EXPECT_EQ(t, u"1" + Chaine(50, u'0') + u"1");
  EXPECT_EQ(CreerDepuisString(t), (TypeDomaine{1, 52}));
  // 51 characters are one too few, so the result is empty rather than partly filled.
  EXPECT_TRUE(CreerDepuisString(Chaine(51, u'1')).EstVide());
  // Any character other than "0" marks a week, hence the "x"; the three after the 52nd are not
  // read.
  EXPECT_EQ(CreerDepuisString(u"x" + Chaine(51, u'0') + u"111"), (TypeDomaine{1}));
}

TEST(Domaine, TraceDebug) {
  uint8_t bits[32] = {};
  // Element 0 is set as well, yet does not appear in the text, because elements count from 1.
  for (int j : {0, 1, 2, 3, 5, 200, 201}) bits[j / 8] |= static_cast<uint8_t>(1 << (j % 8));
  EXPECT_EQ(TraceDebug(bits, 255), u"[1..3,5,200..201]");
  // With a limit of 201, the run is closed by the imaginary element 202; a limit of 200 cuts it to
  // a single element.
  EXPECT_EQ(TraceDebug(bits, 201), u"[1..3,5,200..201]");
  EXPECT_EQ(TraceDebug(bits, 200), u"[1..3,5,200]");
}

TEST(Domaine, Mois) {
  TypeDomaineMensuel m = CardinalToTypeDomaineMensuel(0xFFFF1005u);  // months 1, 3 and 13
  // The low 13 bits, 0x1005, move up one place to 0x200A, which is bits 1, 3 and 13. The upper
  // half of the argument is dropped.
  EXPECT_EQ(m.FMois, (1u << 1) | (1u << 3) | (1u << 13));
  EXPECT_EQ(TypeDomaineMensuelToCardinal(m), 0x1005u);
  EXPECT_EQ(ChercherLePremierMois(m), 1u);
  EXPECT_EQ(ChercherLeDernierMois(m), 13u);
  EXPECT_EQ(CompterMois(m), 3u);
  EXPECT_EQ(ChercherLePremierMois(TypeDomaineMensuel{}), 0u);
  EXPECT_EQ(ChercherLeDernierMois(TypeDomaineMensuel{}), 0u);
}

TEST(Domaine, DomaineDepassantSeuil) {
  TypeIntegerParSemaine v;
  v[1] = 5;
  v[2] = 6;
  v[3] = 7;
  v[52] = 100;
  // Week 1 equals the threshold and is left out; week 3 exceeds it but is not in the set asked
  // about.
  EXPECT_EQ(TMethodesIntegerParSemaine::DomaineDepassantSeuil(v, 5, {1, 2, 52}), (TypeDomaine{2, 52}));
}

}  // namespace
