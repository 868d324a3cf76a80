// The older layouts of the tables around the courses: memos, partitions,
// groupings, weightings, links between parts and teachers' quotas.
#include <gtest/gtest.h>

#include <cstring>

#include "data/base/CleEtrangere.h"
#include "nettables/NetTableZV_DisponibiliteAnciennes.h"
#include "nettables/NetTableZV_LiensPartieAnciennes.h"
#include "nettables/NetTableZV_MemoCoursAnciennes.h"
#include "nettables/NetTableZV_PartitionAnciennes.h"
#include "nettables/NetTableZV_PonderationAnciennes.h"
#include "nettables/NetTableZV_QuotitesProfesseurAnciennes.h"
#include "nettables/NetTableZV_RegroupementCoursAnciennes.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {
using namespace essai_reseau_zv;

// An ANSI short string of capacity N: its length byte, then N bytes.
std::string Ansi(const std::string& ATexte, size_t ACapacite) {
  // Always 1 + N bytes, zero-padded, whatever the length of the text, so the fields after it keep
  // their offsets.
  std::string r(1 + ACapacite, '\0');
  r[0] = static_cast<char>(ATexte.size());
  r.replace(1, ATexte.size(), ATexte);
  return r;
}

class NetTablesCoursAnciennes : public TablesReseauEssaiZV {
 protected:
  // Builds the network table that a base of the given version would use. Rows count from 1, hence
  // ALigne - 1; the row and version give a class name, and the name gives a factory. An unknown
  // class is reported and yields a null table, and the created object must carry the class name
  // asked for. AXi is the model table that receives the articles.
  TPossede<TNetXi> Table(uint32_t ALigne, const TypeVersion& AVersion, TXiClientServeur_* AXi) {
    const TypeLigneNetBaseZV& ligne = LignesNetBaseZV()[ALigne - 1];
    const std::u16string_view classe = ClasseNetXiPourVersion(ligne, AVersion);
    TFabriqueNetXiZV fabrique = FabriqueNetXiZV(classe);
    EXPECT_NE(fabrique, nullptr) << plat::ToUtf8(Chaine(classe));
    TPossede<TNetXi> t(fabrique ? fabrique(NetBase.get(), ligne, AXi) : nullptr);
    if (t) {
      EXPECT_EQ(t->ClassType()->ClassName(), classe);
    }
    return t;
  }
  // Copies the articles out in the order of NumerosArticles, which lets tests address them by
  // index.
  template <class T, class TXi>
  static std::vector<T> Articles(TXi* AXi) {
    std::vector<T> r;
    for (uint32_t n : AXi->NumerosArticles()) {
      T a{};
      AXi->TryGet(n, a);
      r.push_back(a);
    }
    return r;
  }
  const TypeVersion V7_0_5 = CreerVersion(u"ZV", 7, 0, 5, 0);
};

TEST_F(NetTablesCoursAnciennes, AMemoKeepsItsStoredIdentInEitherOlderLayout) {
  // The literal is cut after the second \xE9 because a hexadecimal escape takes every hex digit
  // that follows, and the final "e" would be swallowed. The "q" after the first one is no hex
  // digit.
  const std::string texte = "Salle informatique \xE9quip\xE9""e";
  {
    TPossede<TNetXi> t = Table(31, V7_0_5, Base->XiMemoCours());
    // 4 bytes of ident and 256 of short string.
    EXPECT_EQ(t->TailleNetArticle(), 260);
    EXPECT_TRUE(Lire(t.get(), 12, {U32(12) + Ansi(texte, 255)}).empty());
  }
  {
    TPossede<TNetXi> t = Table(31, CreerVersion(u"ZV", 6, 0, 5, 0), Base->XiMemoCours());
    EXPECT_EQ(t->TailleNetArticle(), 264);
    // In this layout 4 more bytes precede the ident. They are filled with 0xFF here, and the memo
    // must still come out with ident 13.
    EXPECT_TRUE(Lire(t.get(), 13, {U32(0xFFFFFFFF) + U32(13) + Ansi("court", 255)}).empty());
  }
  // Both layouts were read into the same model table, so the two memos are found together.
  const auto memos = Articles<TypeMemoCours>(Base->XiMemoCours());
  ASSERT_EQ(memos.size(), 2u);
  EXPECT_EQ(memos[0].Ident, 12u);
  EXPECT_EQ(memos[0].Texte, u"Salle informatique équipée");
  EXPECT_EQ(memos[1].Ident, 13u);
  EXPECT_EQ(memos[1].Texte, u"court");
}

TEST_F(NetTablesCoursAnciennes, AShortStringLongerThanItsCapacityDropsTheArticle) {
  TPossede<TNetXi> t = Table(30, V7_0_5, Base->XiRegroupementCours());
  std::string trop = U32(4) + Ansi("ABCDEFGH", 8);
  // Byte 4 is the length of the name, just behind the ident: it now claims 9 characters for a
  // capacity of 8. The next article must still be read from its right place.
  trop[4] = 9;
  const std::vector<std::string> m = Lire(t.get(), 5, {trop, U32(5) + Ansi("ABCDEFGH", 8)});
  EXPECT_FALSE(m.empty());
  const auto r = Articles<TypeRegroupementCours>(Base->XiRegroupementCours());
  ASSERT_EQ(r.size(), 1u);
  // Eight ANSI characters keep their eight.
  EXPECT_EQ(r[0].Ident, 5u);
  EXPECT_EQ(r[0].Nom.EnChaine(), u"ABCDEFGH");
}

TEST_F(NetTablesCoursAnciennes, AGroupingBelow6099GetsAFreshIdent) {
  TPossede<TNetXi> t = Table(30, CreerVersion(u"ZV", 6, 0, 5, 0), Base->XiRegroupementCours());
  // Only the short string, 1 + 8 bytes: no ident is stored, so the reading has to assign one, and
  // the second follows the first.
  EXPECT_EQ(t->TailleNetArticle(), 9);
  EXPECT_TRUE(Lire(t.get(), 0, {Ansi("G1", 8), Ansi("G2", 8)}).empty());
  const auto r = Articles<TypeRegroupementCours>(Base->XiRegroupementCours());
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NE(r[0].Ident, 0u);
  EXPECT_EQ(r[1].Ident, r[0].Ident + 1);
  EXPECT_EQ(r[1].Nom.EnChaine(), u"G2");
}

TEST_F(NetTablesCoursAnciennes, APartitionOfA70xBaseIsNeitherExtractedNorDeployed) {
  TypeRessource classe{};
  Base->XiRessource()->InitialiserRessource(classe, TypeGenreRessource::Classe);
  classe.Nom = u"6A";
  const uint32_t numero = Base->XiRessource()->CreerCS(classe);
  TPossede<TNetXi> t = Table(24, V7_0_5, Base->XiPartition());
  EXPECT_EQ(t->TailleNetArticle(), 43);
  // The class is stored by ident but held in the model by article number, hence NumeroEnIdent here
  // and the comparison with numero below. The size is 4 + 31 + 4 + 4 = 43.
  const std::string a = U32(8) + Ansi("Groupes", 30) + U32(Base->XiRessource()->NumeroEnIdent(numero)) + U32(0x0000FF);
  EXPECT_TRUE(Lire(t.get(), 8, {a}).empty());
  const auto p = Articles<TypePartition>(Base->XiPartition());
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Ident, 8u);
  EXPECT_EQ(p[0].Nom, u"Groupes");
  EXPECT_EQ(p[0].NumeroClasse, numero);
  EXPECT_EQ(p[0].CouleurParties, 0x0000FFu);
  // The 43 bytes hold neither flag, so both read as false; the layout below 6.0.99 gives true for
  // both.
  EXPECT_FALSE(p[0].EstExtrait);
  EXPECT_FALSE(p[0].EstDeployee);
}

TEST_F(NetTablesCoursAnciennes, AWeightingBelow6099IsItsValueWithAFreshIdent) {
  // 6.0.98 lies just under the 6.0.99 limit, so this also checks on which side the last older
  // version falls.
  TPossede<TNetXi> t = Table(5, CreerVersion(u"ZV", 6, 0, 98, 0), Base->XiPonderation());
  EXPECT_EQ(t->TailleNetArticle(), 4);
  EXPECT_TRUE(Lire(t.get(), 0, {U32(36000), U32(18000)}).empty());
  const auto p = Articles<TypePonderation>(Base->XiPonderation());
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Valeur, 36000u);
  EXPECT_EQ(p[1].Valeur, 18000u);
  EXPECT_EQ(p[1].Ident, p[0].Ident + 1);
}

// The tables below 6.0.99 whose references are positions in the
// resources' stream: resources at positions 1 and 2, none at 3.
class NetTablesCoursAnciennesPositions : public NetTablesCoursAnciennes {
 protected:
  // The base SetUp comes first because the resources are created in Base. Each position is the
  // size of the list after the addition, so the first class gets 1 and the second 2, matching
  // ressources[0] and ressources[1].
  void SetUp() override {
    NetTablesCoursAnciennes::SetUp();
    for (const char16_t* nom : {u"6A", u"6B"}) {
      TypeRessource r{};
      Base->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Classe);
      r.Nom = nom;
      ressources.push_back(Base->XiRessource()->CreerCS(r));
      positions->NotifierCreationArticle(Base->XiRessource(), ressources.back(), static_cast<uint32_t>(ressources.size()));
    }
  }
  // The positions must be attached before anything is read, as they are what turns a stored
  // position into a resource number.
  TPossede<TNetXi> TableAPositions(uint32_t ALigne, TXiClientServeur_* AXi) {
    TPossede<TNetXi> t = Table(ALigne, V6_0_50, AXi);
    if (t) t->SetGestionCleEtrangereALaPosition(positions);
    return t;
  }
  TRef<IGestionCleEtrangereALaPosition> positions{Creer<TGestionnaireCleEtrangereALaPosition>()};
  const TypeVersion V6_0_50 = CreerVersion(u"ZV", 6, 0, 50, 0);
  std::vector<uint32_t> ressources;
};

TEST_F(NetTablesCoursAnciennesPositions, ALinkBetweenPartsIsTwoPositionsAndGetsAFreshIdent) {
  TPossede<TNetXi> t = TableAPositions(28, Base->XiLiensPartie());
  EXPECT_EQ(t->TailleNetArticle(), 12);
  const std::vector<std::string> m =
      Lire(t.get(), 0, {U32(1) + U32(2) + Octet(1) + std::string(3, '\xFF'), U32(2) + U32(3) + Octet(0) + std::string(3, '\0')});
  EXPECT_TRUE(Contient(m, "Article inexistant TXiRessource - Position = 3"));
  const auto l = Articles<TypeLiensPartie>(Base->XiLiensPartie());
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].NumeroRessource1, ressources[0]);
  EXPECT_EQ(l[0].NumeroRessource2, ressources[1]);
  EXPECT_TRUE(l[0].Obligatoire);
  EXPECT_EQ(l[1].Ident, l[0].Ident + 1);
  // An unknown position is reported, yet the link is kept with 0 as its second resource.
  EXPECT_EQ(l[1].NumeroRessource2, 0u);
}

TEST_F(NetTablesCoursAnciennesPositions, APartitionBelow6099KeepsItsIdentAndFindsItsClassByPosition) {
  TPossede<TNetXi> t = TableAPositions(24, Base->XiPartition());
  EXPECT_EQ(t->TailleNetArticle(), 44);
  // The name takes 31 bytes, and one filler byte puts the ident at offset 32. The ident 17 is
  // stored and kept, while the class is position 2, so ressources[1].
  const std::string a = Ansi("Langues", 30) + Octet(0xFF) + U32(17) + U32(2) + U32(0x00FF00);
  EXPECT_TRUE(Lire(t.get(), 17, {a}).empty());
  const auto p = Articles<TypePartition>(Base->XiPartition());
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Ident, 17u);
  EXPECT_EQ(p[0].Nom, u"Langues");
  EXPECT_EQ(p[0].NumeroClasse, ressources[1]);
  EXPECT_EQ(p[0].CouleurParties, 0x00FF00u);
  EXPECT_TRUE(p[0].EstExtrait);
  EXPECT_TRUE(p[0].EstDeployee);
}

TEST_F(NetTablesCoursAnciennesPositions, AQuotaBelow6099HasItsWeeksOnlyWithItsTeacher) {
  TPossede<TNetXi> t = TableAPositions(48, Base->XiQuotitesProfesseur());
  EXPECT_EQ(t->TailleNetArticle(), 212);
  std::string semaines;
  // Week s is worth s * 10, so a shift by one week would show: week 1 gives 10 and week 52 gives
  // 520. With the 4-byte position this makes 4 + 52 * 4 = 212 bytes.
  for (int32_t s = 1; s <= 52; ++s) semaines += I32(s * 10);
  const std::vector<std::string> m = Lire(t.get(), 0, {U32(1) + semaines, U32(3) + semaines});
  EXPECT_TRUE(Contient(m, "Article inexistant TXiRessource - Position = 3"));
  const auto q = Articles<TypeQuotitesProfesseur>(Base->XiQuotitesProfesseur());
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].NumeroProfesseur, ressources[0]);
  EXPECT_EQ(q[0].Quotites.GetValeur(1), 10);
  EXPECT_EQ(q[0].Quotites.GetValeur(52), 520);
  EXPECT_EQ(q[1].NumeroProfesseur, 0u);
  // The quota with no known teacher is kept, but its weeks stay at 0 although 520 was stored for
  // week 52.
  EXPECT_EQ(q[1].Quotites.GetValeur(52), 0);
}

TEST_F(NetTablesCoursAnciennesPositions, AnAvailabilityBelow6099FindsItsElementAndItsSevenByteWeeks) {
  TPossede<TNetXi> t = TableAPositions(35, Base->XiDisponibiliteRessource());
  EXPECT_EQ(t->TailleNetArticle(), 24);
  // The seven week bytes run from the lowest: 0xFE leaves out bit 0, five 0xFF fill bits 8 to 47,
  // and 0x1F sets bits 48 to 52, which makes weeks 1 to 52. With the filler the article adds up to
  // 4 + 1 + 3 + 4 + 4 + 7 + 1 = 24.
  const std::string a = I32(2) + Octet(0) + std::string(3, '\xFF') + U32(4) + U32(9) +
                        std::string("\xFE\xFF\xFF\xFF\xFF\xFF\x1F", 7) + Octet(0xFF);
  EXPECT_TRUE(Lire(t.get(), 0, {a}).empty());
  const auto d = Articles<TypeDisponibiliteRessource>(Base->XiDisponibiliteRessource());
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NE(d[0].Ident, 0u);
  EXPECT_EQ(d[0].NumeroArticle, ressources[1]);
  EXPECT_EQ(d[0].PlaceDebut, 4u);
  EXPECT_EQ(d[0].PlaceFin, 9u);
  EXPECT_EQ(d[0].DomaineDisponibilite, TypeDomaine::Intervalle(1, 52));
  // The byte behind the seven was 0xFF in the stream and must not leak into the domain.
  EXPECT_EQ(d[0].DomaineDisponibilite.FEmpty(), 0u);
}

}  // namespace
