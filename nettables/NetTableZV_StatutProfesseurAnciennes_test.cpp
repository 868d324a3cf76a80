// The older layouts of the teacher statuses, sub-families and typologies.
#include "nettables/NetTableZV_StatutProfesseurAnciennes.h"

#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_SousFamilleAnciennes.h"
#include "nettables/testing/NetTablesAnciennesEssai.h"

namespace {

using namespace essai_anciennes;

// SeptOctets keeps the first seven bytes of the value in memory. On a little-endian machine these
// are its low 56 bits, so bit n stands for week n, as in the stored week set.
class NetStatutsAnciens : public NetTablesAnciennes {
 protected:
  // Weeks 3 and 60 on 7 bytes (60 is beyond the year).
  static std::string SeptOctets(uint64_t ABits) { return std::string(reinterpret_cast<const char*>(&ABits), 7); }
};

TEST_F(NetStatutsAnciens, EachVersionReadsTheLayoutItWrote) {
  struct TCas {
    uint32_t Ligne, Version, SousVersion, Release;
    const char16_t* Classe;
  };
  const TCas cas[] = {
      {20, 5, 0, 2, u"TNetStatutProfesseurAvant5_0_2"}, {20, 5, 0, 3, u"TNetStatutProfesseurAvant7_0_0"},
      {20, 6, 0, 99, u"TNetStatutProfesseurAvant8_0_0"}, {20, 7, 0, 99, u"TNetStatutProfesseur"},
      {14, 6, 0, 98, u"TNetSousFamilleAvant7_0_0"},      {14, 7, 0, 98, u"TNetSousFamilleAvant8_0_0"},
      {15, 6, 0, 98, u"TNetTypologieCoursAvant7_0_0"},   {15, 7, 0, 98, u"TNetTypologieCoursAvant8_0_0"},
  };
  for (const TCas& c : cas) {
    // Rows are numbered from 1 and the list from 0, so row 20 is at index 19.
    const std::u16string_view classe = ClasseNetXiPourVersion(LignesNetBaseZV()[c.Ligne - 1],
                                                              CreerVersion(u"ZV", c.Version, c.SousVersion, c.Release, 0));
    EXPECT_EQ(classe, c.Classe) << c.Ligne << " " << c.Version << "." << c.SousVersion << "." << c.Release;
    // The class name is only text: the factory must know it too, or a base of that version could
    // not be read.
    EXPECT_NE(FabriqueNetXiZV(classe), nullptr) << plat::ToUtf8(Chaine(classe));
  }
}

// The stored weekly service, maxima and week set all differ from the expected ones, so a field
// copied by mistake would show.
TEST_F(NetStatutsAnciens, A502StatusGets3500AndWeeks1To41WhateverItStored) {
  Version(5, 0, 2);
  auto* t = Table<TNetStatutProfesseurAvant5_0_2>(base->XiStatutProfesseur());
  // The zeros reproduce the alignment gaps of this unpacked layout. The name takes 31 bytes with
  // its length, plus 1 to reach offset 32; three integers lead to 44; the flag and 3 zeros lead to
  // 48; three more integers lead to 60; the week set and a last zero make 68.
  auto article = [](const std::string& ANom) {
    return Ansi(ANom, 30) + Zeros(1) + I32(64800) + I32(54000) + I32(900) + O8(1) + Zeros(3) +
                        I32(1800) + I32(7) + I32(9) + SeptOctets(0x8) + Zeros(1);
  };
  ASSERT_EQ(article("X").size(), 68u);
  EXPECT_TRUE(LireArticles(t, 0, {article("Certifi\xE9"), article("Agr\xE9g\xE9")}).empty());
  const auto lus = Articles<TypeStatutProfesseur>(base->XiStatutProfesseur());
  ASSERT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus[0].Nom.EnChaine(), u"Certifié");
  EXPECT_EQ(lus[0].Quotite, 64800);
  EXPECT_EQ(lus[0].T1, 54000);
  EXPECT_EQ(lus[0].T2Forfait, 0);
  EXPECT_EQ(lus[0].T3, 900);
  EXPECT_TRUE(lus[0].Defaut);
  EXPECT_EQ(lus[0].QuotiteHebdomadaire, 3500);
  EXPECT_EQ(lus[0].MaxT1ParSemaine, 0);
  EXPECT_EQ(lus[0].MaxT1ParCycle, 0);
  EXPECT_EQ(lus[0].DomaineApplication, TypeDomaine::Intervalle(1, 41));
  // The layout stores no ident, so each record draws a fresh one from the table, here in sequence.
  EXPECT_EQ(lus[1].Ident, lus[0].Ident + 1);
}

// Covers the two layouts that store their weeks, first on seven bytes, then on eight.
TEST_F(NetStatutsAnciens, OlderStatusesKeepTheirWeeksUnlessNoneOfTheYear) {
  Version(5, 0, 3);
  auto* t = Table<TNetStatutProfesseurAvant7_0_0>(base->XiStatutProfesseur());
  auto article = [&](const std::string& ANom, uint64_t ABits) {
    return Ansi(ANom, 30) + Zeros(1) + I32(1) + I32(2) + I32(3) + I32(4) + O8(0) + Zeros(3) + I32(5) + I32(6) +
           I32(7) + SeptOctets(ABits) + Zeros(1);
  };
  // 0x8 is bit 3, so "A" keeps week 3. "B" has only bit 54, beyond week 52, so its set counts as
  // empty and becomes weeks 1 to 41.
  EXPECT_TRUE(LireArticles(t, 0, {article("A", 0x8), article("B", 1ull << 54)}).empty());
  auto lus = Articles<TypeStatutProfesseur>(base->XiStatutProfesseur());
  ASSERT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus[0].T2Forfait, 3);
  EXPECT_EQ(lus[0].QuotiteHebdomadaire, 5);
  EXPECT_EQ(lus[0].MaxT1ParCycle, 7);
  EXPECT_EQ(lus[0].DomaineApplication, (TypeDomaine{3}));
  EXPECT_EQ(lus[1].DomaineApplication, TypeDomaine::Intervalle(1, 41));

  // The table is emptied so that the count of one below concerns the second layout alone.
  base->XiStatutProfesseur()->Vider();
  Version(7, 0, 50);
  auto* u = Table<TNetStatutProfesseurAvant8_0_0>(base->XiStatutProfesseur());
  const TypeDomaine semaines{10, 11};
  // This layout is packed, so no filler zeros appear: 4 + 31 + 16 + 1 + 12 + 8 gives 72 bytes, the
  // same size as the unpacked layout above, though the offsets differ.
  const std::string b = U32(9) + Ansi("Agr\xE9g\xE9", 30) + I32(1) + I32(2) + I32(3) + I32(4) + O8(1) + I32(5) +
                        I32(6) + I32(7) + std::string(reinterpret_cast<const char*>(&semaines.FBits), 8);
  ASSERT_EQ(b.size(), 72u);
  EXPECT_TRUE(LireArticles(u, 9, {b}).empty());
  lus = Articles<TypeStatutProfesseur>(base->XiStatutProfesseur());
  ASSERT_EQ(lus.size(), 1u);
  EXPECT_EQ(lus[0].Ident, 9u);
  EXPECT_EQ(lus[0].Nom.EnChaine(), u"Agrégé");
  EXPECT_EQ(lus[0].T3, 4);
  EXPECT_TRUE(lus[0].Defaut);
  EXPECT_EQ(lus[0].MaxT1ParSemaine, 6);
  EXPECT_EQ(lus[0].DomaineApplication, semaines);
}

// The same family is reached in two ways: by its ident in the later layout, by its position in the
// earlier one. Both must end as the same article number.
TEST_F(NetStatutsAnciens, OldSubFamiliesReadTheirFamilyByIdentOrPosition) {
  const uint32_t famille = Ajouter<TypeFamille>(base->XiFamille(), [](TypeFamille& f) { f.Nom = u"Niveaux"; });
  Version(7, 0, 50);
  auto* t = Table<TNetSousFamilleAvant8_0_0>(base->XiSousFamille());
  EXPECT_TRUE(LireArticles(t, 3, {U32(3) + U32(Ident(base->XiFamille(), famille)) + Ansi("Seconde", 30)}).empty());
  auto lus = Articles<TypeSousFamille>(base->XiSousFamille());
  ASSERT_EQ(lus.size(), 1u);
  EXPECT_EQ(lus[0].Ident, 3u);
  EXPECT_EQ(lus[0].NumeroFamille, famille);
  EXPECT_EQ(lus[0].Nom, u"Seconde");

  base->XiSousFamille()->Vider();
  Version(6, 0, 50);
  auto* u = Table<TNetSousFamilleAvant7_0_0>(base->XiSousFamille());
  // Declares that position 1 means this family; the record below stores that 1 and no ident.
  Position(u, base->XiFamille(), famille, 1);
  // 4 bytes of position, 14 of name with its length, and 2 of trailing padding make the 20 bytes
  // of the block.
  EXPECT_TRUE(LireArticles(u, 0, {I32(1) + Ansi("Premi\xE8re", 13) + Zeros(2)}).empty());
  lus = Articles<TypeSousFamille>(base->XiSousFamille());
  ASSERT_EQ(lus.size(), 1u);
  EXPECT_NE(lus[0].Ident, 0u);
  EXPECT_EQ(lus[0].NumeroFamille, famille);
  EXPECT_EQ(lus[0].Nom, u"Première");
}

// The old structure has no field of its own to check in the article: it shows only through the set
// of class-genre numbers.
TEST_F(NetStatutsAnciens, AnOldTypologyOfClassStructureIsOfClassGenreAndKeepsItsInitialRollCall) {
  Version(7, 0, 50);
  auto* t = Table<TNetTypologieCoursAvant8_0_0>(base->XiTypologieCours());
  // The last byte is the structure: 1 is ST_Classe, 2 is ST_Td. Only the first record may enter
  // the set, which also shows that the structure noted for one record does not spill over to the
  // next.
  EXPECT_TRUE(LireArticles(t, 2, {U32(1) + U32(0xFF) + Ansi("Cours", 13) + I32(2) + O8(1),
                                  U32(2) + U32(0xFF00) + Ansi("TD", 13) + I32(4) + O8(2)})
                  .empty());
  const auto lus = Articles<TypeTypologieCours>(base->XiTypologieCours());
  ASSERT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus[0].Nom, u"Cours");
  EXPECT_EQ(lus[0].Duree, 2);
  EXPECT_EQ(lus[1].Couleur, static_cast<TColor>(0xFF00));
  EXPECT_EQ(lus[0].AppelObligatoire, aotcNonRenseignee);
  // The set holds article numbers, so the stored idents 1 and 2 are translated before the lookup.
  EXPECT_TRUE(base->XiTypologieCours()->NoTypesDeGenreClasse().Contient(base->XiTypologieCours()->IdentEnNumero(1)));
  EXPECT_FALSE(base->XiTypologieCours()->NoTypesDeGenreClasse().Contient(base->XiTypologieCours()->IdentEnNumero(2)));

  base->XiTypologieCours()->Vider();
  Version(6, 0, 50);
  auto* u = Table<TNetTypologieCoursAvant7_0_0>(base->XiTypologieCours());
  // A structure out of its range drops the article.
  const std::vector<std::string> m = LireArticles(
      u, 0, {Ansi("Option", 13) + Zeros(2) + U32(7) + I32(3) + O8(3) + Zeros(3),
             Ansi("Autre", 13) + Zeros(2) + U32(7) + I32(3) + O8(9) + Zeros(3)});
  // The enumeration runs from 0 to 3, so 3 (ST_Option) is accepted and 9 is reported. The bad
  // record does not stop the reading of the good one.
  EXPECT_TRUE(Contient(m, "Valeur hors bornes"));
  const auto v = Articles<TypeTypologieCours>(base->XiTypologieCours());
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].Nom, u"Option");
  EXPECT_NE(v[0].Ident, 0u);
}

}  // namespace
