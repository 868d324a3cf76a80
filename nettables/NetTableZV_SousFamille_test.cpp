/*
 * Tests the network table of sub-families: which reserved ones are found or created, and how an
 * article is read and written. It also covers the table linking resources to curricula. Records
 * are built as raw bytes, read through the network table, then checked in the model table and, for
 * a valid record, written back and compared.
 */
#include "nettables/NetTableZV_SousFamille.h"

#include "nettables/NetTableZV_RessourceCursus.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {
using namespace essai_reseau_zv;

class NetSousFamille : public TablesReseauEssaiZV {
 protected:
  // The family has ident 70, but `famille` holds the number its table gave it. Stored records use
  // the ident, articles in memory the number.
  void SetUp() override {
    TablesReseauEssaiZV::SetUp();
    TypeFamille f{70, {}, u"CFA"};
    famille = Base->XiFamille()->CreerArticle(f);
  }
  TNetXi* SousFamilles() { return Table(u"SOUSFAMILLE"); }
  uint32_t Ajouter(const Chaine& ANom) {
    // The second field takes the family's number, not its ident 70.
    TypeSousFamille s{Base->XiSousFamille()->GetIdentValide(), famille, ANom};
    return Base->XiSousFamille()->CreerArticle(s);
  }
  uint32_t famille = 0;
};

// Runs the search in four settings, each with only "T1" present beforehand. The two disabled
// settings must leave the reserved set empty and call no service.
TEST_F(NetSousFamille, TheCFASubFamiliesAreFoundOrCreatedOnlyInApprenticeshipMode) {
  struct TCas {
    const char* nom;
    bool cfa, familleCFA, chercherSeulement;
    std::vector<std::string> appels;
    size_t reservees;  // distinct numbers in the reserved set
    bool zero;         // 0 among them
  };
  const std::string f = std::to_string(70);
  const TCas cas[] = {
      {"mode off", false, true, false, {}, 0, false},
      {"no CFA family", true, false, false, {}, 0, false},
      {"search only", true, true, true, {}, 2, true},  // T1 found, 0 for each of the others
      {"full", true, true, false, {"Creer T2 1", "Creer T3 1", "Creer A1 1", "Creer A2 1"}, 5, false},
  };
  for (const TCas& c : cas) {
    // The last case expects no 0 although the one before it put a 0 in the reserved set, so the
    // set must not carry over from case to case.
    Base->XiSousFamille()->Vider();
    Services()->Appels.clear();
    Ajouter(u"T1");
    Base->ParametresConfiguration()->SetCFAActive(c.cfa);
    Base->XiFamille()->FNumeroFamilleCFA = c.familleCFA ? famille : 0;
    SousFamilles()->GererArticlesInitiaux(c.chercherSeulement);
    EXPECT_EQ(Services()->Appels, c.appels) << c.nom;
    // With creation on, "T1" is found and four are made, which gives five distinct numbers.
    EXPECT_EQ(static_cast<size_t>(Base->XiSousFamille()->FArticlesCFA.Count()), c.reservees) << c.nom;
    EXPECT_EQ(Base->XiSousFamille()->FArticlesCFA.Contient(0), c.zero) << c.nom;
    if (c.reservees) {
      const uint32_t t1 = Base->XiSousFamille()->NumeroArticleDeFamilleEtNom(famille, u"T1");
      EXPECT_TRUE(Base->XiSousFamille()->FArticlesCFA.Contient(t1)) << c.nom;
    }
  }
}

// The reserved names are searched for exactly: a name that differs only by
// case, and the article of another family that the search reaches after
// the family's last one, are not taken.
TEST_F(NetSousFamille, TheCFASubFamiliesAreTakenOnlyUnderTheirExactFamilyAndName) {
  TypeFamille autre{71, {}, u"Autre"};
  const uint32_t familleSuivante = Base->XiFamille()->CreerArticle(autre);
  // The index is ordered by family, then name. The other family must sort after this one, or the
  // search for "T3" would not run on into it.
  ASSERT_GT(familleSuivante, famille);
  const uint32_t t1 = Ajouter(u"T1");
  // A search for "T2" stops on this article, since the index ignores case, and the exact
  // comparison of names then turns it down.
  Ajouter(u"t2");
  TypeSousFamille ailleurs{Base->XiSousFamille()->GetIdentValide(), familleSuivante, u"T3"};
  Base->XiSousFamille()->CreerArticle(ailleurs);
  Base->ParametresConfiguration()->SetCFAActive(true);
  Base->XiFamille()->FNumeroFamilleCFA = famille;
  SousFamilles()->GererArticlesInitiaux(true);
  // Five names are looked up, but the four that fail all add the same 0, so the set holds t1 and
  // 0.
  EXPECT_EQ(Base->XiSousFamille()->FArticlesCFA.Count(), 2);
  EXPECT_TRUE(Base->XiSousFamille()->FArticlesCFA.Contient(t1));
  EXPECT_TRUE(Base->XiSousFamille()->FArticlesCFA.Contient(0));
}

// The record carries the family's ident, 70; reading turns it into the family's number and writing
// turns it back, so the same bytes come out.
TEST_F(NetSousFamille, ASubFamilyIsWrittenFieldByFieldAndItsFamilyIsRequired) {
  const std::string article = U32(3) + U32(70) + Texte(u"A1");
  EXPECT_TRUE(Lire(SousFamilles(), 3, {article}).empty());
  TypeSousFamille s{};
  ASSERT_TRUE(Base->XiSousFamille()->TryGet(Base->XiSousFamille()->IdentEnNumero(3), s));
  EXPECT_EQ(s.NumeroFamille, famille);
  EXPECT_EQ(s.Nom, u"A1");
  EXPECT_EQ(Ecrire(SousFamilles()), U32(3) + U32(1) + KArTi + article);
  Base->XiSousFamille()->Vider();
  // The family reference is strict: ident 0 is not taken as "no family" but reported as a missing
  // article.
  EXPECT_TRUE(Contient(Lire(SousFamilles(), 3, {U32(3) + U32(0) + Texte(u"A1")}),
                       "Article inexistant TXiFamille - IDENT = 0"));
}

// The calendar may be absent, the curriculum may not. The same value 0 is read without a message
// in the first field and reported in the second.
TEST_F(NetSousFamille, AResourceCurriculumWithoutCalendarReadsSilentlyAndWithoutCurriculumReportsIt) {
  TypeRessource r{};
  Base->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Classe);
  r.Ident = 80;
  r.Nom = u"BTS 1";
  const uint32_t ressource = Base->XiRessource()->CreerArticle(r);
  TypeCursus cursus{};
  cursus.Ident = 81;
  cursus.Libelle = u"BTS SIO";
  const uint32_t numeroCursus = Base->XiCursus()->CreerArticle(cursus);
  TNetXi* liens = Table(u"RESSOURCECURSUS");
  EXPECT_EQ(liens->TailleNetArticle(), 20);
  // Five cardinals of 4 bytes make the 20 bytes checked above: ident 5, resource 80, curriculum
  // 81, calendar 0, period 2.
  const std::string lien = U32(5) + U32(80) + U32(81) + U32(0) + U32(2);
  EXPECT_TRUE(Lire(liens, 5, {lien}).empty());
  TypeRessourceCursus l{};
  ASSERT_TRUE(Base->XiRessourceCursus()->TryGet(Base->XiRessourceCursus()->IdentEnNumero(5), l));
  EXPECT_EQ(l.NumeroRessource, ressource);
  EXPECT_EQ(l.NumeroCursus, numeroCursus);
  EXPECT_EQ(l.NumeroCalendrier, 0u);
  EXPECT_EQ(l.PeriodeCalendrier, 2u);
  EXPECT_EQ(Ecrire(liens), U32(5) + U32(1) + KArTi + lien);
  Base->XiRessourceCursus()->Vider();
  const std::vector<std::string> m = Lire(liens, 5, {U32(5) + U32(80) + U32(0) + U32(0) + U32(2)});
  EXPECT_TRUE(Contient(m, "Article inexistant TXiCursus - IDENT = 0")) << ::testing::PrintToString(m);
  EXPECT_FALSE(Contient(m, "TXiCalendrier"));
}

}  // namespace
