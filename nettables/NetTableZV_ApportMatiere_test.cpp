// The old subject contributions and their period relations: the tables
// that exist only in bases before 7.0.99, their reading, and their
// conversion into subjects in curricula, contributions and
// personalisations once the whole base is loaded.
#include "nettables/NetTableZV_ApportMatiere.h"

#include "model/tables/TableZV_RelationsCursus.h"
#include "model/tables/TableZV_RessourceCursus.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_RelationApportPeriode.h"
#include "nettables/testing/NetTablesAnciennesEssai.h"

namespace {

using namespace essai_anciennes;

// Fixture with both old tables added to the base, plus one subject, one curriculum, one module and
// one course type for the stored references to name. Its helpers return article numbers, not
// idents; the tests obtain the stored ident separately through Ident.
class NetApportMatiere : public NetTablesAnciennes {
 protected:
  void SetUp() override {
    apports = Creer<TXiApportMatiere>(base->XiMatiereCursus(), base->XiApportCursus(), base->XiTypologieCours(),
                                      base->XiRessourceCursus(), base->XiPersonnalisationCursus(),
                                      base->XiRelationCursusModule(), base->XiRessource());
    base->AjouterTable(apports);
    // The relations table takes the contributions table as an argument, so `apports` has to be
    // created first.
    relations = Creer<TXiRelationApportPeriode>(base->XiPersonnalisationCursus(), base->XiApportCursus(),
                                                base->XiMatiereCursus(), apports, base->XiRessourceCursus());
    base->AjouterTable(relations);
    matiere = Ajouter<TypeMatiere>(base->XiMatiere(), [](TypeMatiere& m) { m.Libelle = u"Anglais"; });
    cursus = Ajouter<TypeCursus>(base->XiCursus(), [](TypeCursus& c) { c.Libelle = u"BTS"; });
    module = Ajouter<TypeModule>(base->XiModule(), [](TypeModule& m) { m.Libelle = u"Langues"; });
    // Apport gives this type to each contribution it adds. A test that needs a contribution
    // without type must clear it afterwards.
    type = Ajouter<TypeTypologieCours>(base->XiTypologieCours(), [](TypeTypologieCours& t) { t.Nom = u"Cours"; });
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const Chaine& ANom) {
    return Ajouter<TypeRessource>(base->XiRessource(), [&](TypeRessource& r) {
      r.Genre = AGenre;
      r.Nom = ANom;
    });
  }
  // Ties a resource to a curriculum. The number returned is that of the link, and it is the link
  // that personalisations refer to, not the resource.
  uint32_t Lien(uint32_t ARessource, uint32_t ACursus) {
    return Ajouter<TypeRessourceCursus>(base->XiRessourceCursus(), [&](TypeRessourceCursus& l) {
      l.NumeroRessource = ARessource;
      l.NumeroCursus = ACursus;
    });
  }
  // Adds an already converted contribution straight to the table, bypassing the net reading, for
  // the tests that start from loaded data.
  uint32_t Apport(TypeGenreApportAvant8_0_0 AGenre, uint32_t AElement, uint32_t AMatiere, int32_t AQuotite) {
    return Ajouter<TypeApportMatiereAvant8_0_0>(apports, [&](TypeApportMatiereAvant8_0_0& a) {
      a.GenreApport = AGenre;
      a.NumeroElement = AElement;
      a.NumeroMatiere = AMatiere;
      a.NumeroType = type;
      a.QuotiteMatiere = AQuotite;
    });
  }
  // Builds the packed layout used before 8.0.0. The genre takes one byte with no filler after it,
  // so the size is 4 + 4 + 4 + 1 + 4 + 4 = 21 bytes, and the element starts at the odd offset 13.
  std::string Article(uint32_t AIdent, int32_t AApport, uint32_t AIdentMatiere, uint8_t AGenre, uint32_t AElement,
                      uint32_t AType) {
    return U32(AIdent) + I32(AApport) + U32(AIdentMatiere) + O8(AGenre) + U32(AElement) + U32(AType);
  }

  TXiApportMatiere* apports = nullptr;
  TXiRelationApportPeriode* relations = nullptr;
  uint32_t matiere = 0, cursus = 0, module = 0, type = 0;
};

// Checks the version bounds on both sides, then that the factories create what the base lacks and
// reuse it on the next call.
TEST_F(NetApportMatiere, A7098BaseGetsTheTableAndItsNetTableA7099OneNeither) {
  // Rows are indexed from 0 here, so index 37 is row 38 of the product net base.
  const TypeLigneNetBaseZV& ligne = LignesNetBaseZV()[37];
  EXPECT_EQ(ClasseNetXiPourVersion(ligne, CreerVersion(u"ZV", 6, 0, 98, 0)), u"TNetApportMatiereAvant7_0_0");
  EXPECT_EQ(ClasseNetXiPourVersion(ligne, CreerVersion(u"ZV", 7, 0, 98, 0)), u"TNetApportMatiereAvant8_0_0");
  // An empty class name means that the row has no net table for that version.
  EXPECT_EQ(ClasseNetXiPourVersion(ligne, CreerVersion(u"ZV", 7, 0, 99, 0)), u"");
  const TypeLigneNetBaseZV& periodes = LignesNetBaseZV()[55];
  EXPECT_EQ(ClasseNetXiPourVersion(periodes, CreerVersion(u"ZV", 6, 0, 98, 0)), u"TNetRelationApportPeriodeAvant7_0_0");
  EXPECT_EQ(ClasseNetXiPourVersion(periodes, CreerVersion(u"ZV", 7, 0, 98, 0)), u"TNetRelationApportPeriode");
  EXPECT_EQ(ClasseNetXiPourVersion(periodes, CreerVersion(u"ZV", 7, 0, 99, 0)), u"");

  // The factories make the tables the product base lacks, once.
  EssaiNetTablesZV::TBaseEssai essai;
  EXPECT_EQ(essai.base->TableDeNom(u"TXiApportMatiere"), nullptr);
  // On the first pass TableDeNom finds nothing and the factory must create the table. On the
  // second it returns the table just added, which the factory must keep.
  for (int fois = 0; fois < 2; ++fois) {
    TPossede<TNetXi> t(FabriqueNetXiZV(u"TNetApportMatiereAvant8_0_0")(
        essai.net.get(), ligne, essai.base->TableDeNom(u"TXiApportMatiere")));
    TPossede<TNetXi> p(FabriqueNetXiZV(u"TNetRelationApportPeriode")(
        essai.net.get(), periodes, essai.base->TableDeNom(u"TXiRelationApportPeriode")));
    ASSERT_NE(dynamic_cast<TNetApportMatiereAvant8_0_0*>(t.get()), nullptr);
    EXPECT_EQ(t->XiObj(), essai.base->TableDeNom(u"TXiApportMatiere"));
    // The relations table must point to the very contributions table the other factory produced.
    // With a separate one, its relations would refer to contributions that are not there.
    EXPECT_EQ(dynamic_cast<TXiRelationApportPeriode*>(p->XiObj())->FXiApportMatiere, t->XiObj());
  }
  // Counts by type over all the tables of the base, because a lookup by name would not reveal a
  // duplicate.
  int n = 0;
  for (int32_t i = 0; i < essai.base->NombreTables(); ++i)
    n += dynamic_cast<TXiApportMatiere*>(essai.base->TableDuRang(i)) != nullptr;
  EXPECT_EQ(n, 1);
}

TEST_F(NetApportMatiere, OldContributionsReadTheirElementByGenreAndAClassOneHasNone) {
  Version(7, 0, 98);
  auto* t = Table<TNetApportMatiereAvant8_0_0>(apports, u"APPORTMATIERE");
  const uint32_t im = Ident(base->XiMatiere(), matiere), ic = Ident(base->XiCursus(), cursus),
                 imo = Ident(base->XiModule(), module), it = Ident(base->XiTypologieCours(), type);
  // Four cases in one reading: 31 is a curriculum contribution with each reference known; 32 is a
  // module one whose type is 0; 33 is a class one whose element 77 names nothing; 34 has an
  // unknown subject 999 and an unknown type 888. The genre bytes are 0 for curriculum, 1 for class
  // and 2 for module.
  const std::vector<std::string> m =
      LireArticles(t, 40, {Article(31, 150, im, 0, ic, it), Article(32, 200, im, 2, imo, 0),
                           Article(33, 50, im, 1, 77, it), Article(34, 10, 999, 0, ic, 888)});
  const auto lus = Articles<TypeApportMatiereAvant8_0_0>(apports);
  // An article with errors is still added, so the two faulty ones count too.
  ASSERT_EQ(lus.size(), 4u);
  EXPECT_EQ(lus[0].Ident, 31u);
  EXPECT_EQ(lus[0].QuotiteMatiere, 150);
  EXPECT_EQ(lus[0].NumeroElement, cursus);
  EXPECT_EQ(lus[0].NumeroMatiere, matiere);
  EXPECT_EQ(lus[0].NumeroType, type);
  EXPECT_EQ(lus[1].NumeroElement, module);
  // A stored type of 0 means no type and stays 0.
  EXPECT_EQ(lus[1].NumeroType, 0u);
  EXPECT_EQ(lus[2].GenreApport, TypeGenreApportAvant8_0_0::ApportClasse);
  EXPECT_EQ(lus[2].NumeroElement, 0u);
  EXPECT_EQ(lus[3].NumeroMatiere, 0u);  // an unknown subject: an error
  EXPECT_EQ(lus[3].NumeroType, 0u);     // an unknown type: none, silently
  EXPECT_TRUE(Contient(m, "Export TNetRelationApportMatiere"));
  EXPECT_TRUE(Contient(m, "Plus d'apport de classe dans RelationApportMatiere"));
  EXPECT_TRUE(Contient(m, "Article inexistant TXiMatiere - IDENT = 999"));
  // The unknown type must leave no trace in the messages, unlike the unknown subject 999 of the
  // same article.
  EXPECT_FALSE(Contient(m, "IDENT = 888"));
}

// The same reading through positions: the references are found by the rank declared for each
// article, and the idents come from the destination table.
TEST_F(NetApportMatiere, OldestContributionsNameTheirArticlesByPositionWithFreshIdents) {
  Version(6, 0, 50);
  auto* t = Table<TNetApportMatiereAvant7_0_0>(apports);
  // Declares which position each article held in the old base. No curriculum is declared, which is
  // what makes position 5 fail below.
  Position(t, base->XiMatiere(), matiere, 3);
  Position(t, base->XiModule(), module, 1);
  Position(t, base->XiTypologieCours(), type, 2);
  // The genre byte is followed by three filler bytes, so that the element starts at offset 12: 4 +
  // 4 + 1 + 3 + 4 + 4 = 20 bytes.
  const std::string a = I32(120) + I32(3) + O8(2) + Zeros(3) + I32(1) + I32(2);
  // Genre 0 sends position 5 to the curricula, where it is unknown, while the type position 0
  // simply means none.
  const std::string b = I32(60) + I32(3) + O8(0) + Zeros(3) + I32(5) + I32(0);
  const std::vector<std::string> m = LireArticles(t, 0, {a, b});
  const auto lus = Articles<TypeApportMatiereAvant8_0_0>(apports);
  ASSERT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus[0].NumeroElement, module);
  EXPECT_EQ(lus[0].NumeroMatiere, matiere);
  EXPECT_EQ(lus[0].NumeroType, type);
  // The two fresh idents follow each other, which shows that one is drawn for each article.
  EXPECT_EQ(lus[1].Ident, lus[0].Ident + 1);
  EXPECT_EQ(lus[1].NumeroElement, 0u);
  EXPECT_TRUE(Contient(m, "Article inexistant TXiCursus - Position = 5"));
}

TEST_F(NetApportMatiere, ConversionMakesSubjectsInCurriculaTheirContributionsAndTheClassesPersonalisations) {
  // Makes the course type one of class genre. Without this the conversion would create the
  // contributions but no personalisation for the class.
  base->XiTypologieCours()->NoTypesDeGenreClasse().Ajouter(type);
  const uint32_t classe = Ressource(TypeGenreRessource::Classe, u"1A");
  const uint32_t td = Ressource(TypeGenreRessource::TD, u"TD1");
  const uint32_t lienClasse = Lien(classe, cursus);
  Lien(td, cursus);
  // Puts the module in the curriculum. Through this relation the class, linked only to the
  // curriculum, also receives the module's contribution.
  Ajouter<TypeRelationCursusModule>(base->XiRelationCursusModule(), [&](TypeRelationCursusModule& r) {
    r.NumeroCursus = cursus;
    r.NumeroModule = module;
  });
  // A second subject, so that its contributions give a subject in the curriculum distinct from
  // that of `matiere`.
  const uint32_t anglais2 = Ajouter<TypeMatiere>(base->XiMatiere(), [](TypeMatiere& m) { m.Libelle = u"Espagnol"; });
  Apport(TypeGenreApportAvant8_0_0::ApportCursus, cursus, matiere, 150);
  Apport(TypeGenreApportAvant8_0_0::ApportCursus, cursus, anglais2, 0);  // no hours: the subject alone
  Apport(TypeGenreApportAvant8_0_0::ApportModule, module, matiere, 200);
  Apport(TypeGenreApportAvant8_0_0::ApportClasse, 0, matiere, 30);  // no element: left as read
  // Without course type: its subject in the curriculum, no contribution.
  const uint32_t sansType = Apport(TypeGenreApportAvant8_0_0::ApportCursus, cursus, anglais2, 40);
  // The article is read, changed and written back whole, so its other fields keep the values given
  // by Apport.
  TypeApportMatiereAvant8_0_0 a{};
  apports->Get(sansType, a);
  a.NumeroType = 0;
  apports->ModifierArticle(sansType, a);
  apports->Convertir();

  const auto mc = Articles<TypeMatiereCursus>(base->XiMatiereCursus());
  // Five contributions give three subjects: `matiere` in the curriculum, `anglais2` in the
  // curriculum and `matiere` in the module. The one without type names the same subject and
  // curriculum as the one without hours and shares its entry; the class one adds nothing.
  ASSERT_EQ(mc.size(), 3u);
  EXPECT_EQ(mc[0].GenreApport, TypeGenreApport::ApportCursus);
  EXPECT_EQ(mc[0].NumeroElement, cursus);
  EXPECT_EQ(mc[0].Nature, NA_Obligatoire);
  EXPECT_EQ(mc[1].NumeroMatiere, anglais2);
  EXPECT_EQ(mc[2].GenreApport, TypeGenreApport::ApportModule);
  EXPECT_EQ(mc[2].NumeroElement, module);
  const auto ac = Articles<TypeApportCursus>(base->XiApportCursus());
  // Only the 150 and the 200 have both hours and a course type. The 0 and the 40 without type
  // leave no contribution.
  ASSERT_EQ(ac.size(), 2u);
  EXPECT_EQ(ac[0].QuotiteMatiere, 150);
  EXPECT_EQ(ac[0].NumeroType, type);
  EXPECT_EQ(ac[1].QuotiteMatiere, 200);
  // The class following the curriculum, directly and through its module;
  // the TD group gets none.
  const auto p = Articles<TypePersonnalisationCursus>(base->XiPersonnalisationCursus());
  // One class link times two contributions gives two personalisations, both on the class's link.
  ASSERT_EQ(p.size(), 2u);
  for (const auto& x : p) EXPECT_EQ(x.NoRessourceCursus, lienClasse);
  EXPECT_NE(p[0].Ident, p[1].Ident);
  EXPECT_NE(p[0].NoApportCursus, p[1].NoApportCursus);
}

// The stored calendar is 0 in the first record and the unknown 999 in the second. Both must read
// as no calendar and without any message.
TEST_F(NetApportMatiere, APeriodRelationIsReadWithoutCalendarWhenItNamesNone) {
  Version(7, 0, 50);
  const uint32_t classe = Ressource(TypeGenreRessource::Classe, u"1A");
  const uint32_t apport = Apport(TypeGenreApportAvant8_0_0::ApportCursus, cursus, matiere, 150);
  auto* t = Table<TNetRelationApportPeriode>(relations);
  const uint32_t ir = Ident(base->XiRessource(), classe), ia = Ident(apports, apport);
  // Each record is five 4-byte values and one byte for the tick. They hold the ident, the
  // resource, the contribution, the calendar, the period and the tick.
  const std::vector<std::string> m =
      LireArticles(t, 5, {U32(4) + U32(ir) + U32(ia) + U32(0) + U32(3) + O8(1),
                          U32(5) + U32(ir) + U32(ia) + U32(999) + U32(2) + O8(0)});
  EXPECT_TRUE(m.empty());
  const auto lus = Articles<TypeRelationApportPeriodeAvant8_0_0>(relations);
  ASSERT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus[0].NoRessource, classe);
  EXPECT_EQ(lus[0].NoApportMatiere, apport);
  EXPECT_EQ(lus[0].NoCalendrier, 0u);
  // The record stores period 3, but a period has no meaning without its calendar, so it reads as
  // 0.
  EXPECT_EQ(lus[0].IndicePeriode, 0u);
  EXPECT_TRUE(lus[0].EstCoche);
  EXPECT_EQ(lus[1].NoCalendrier, 0u);
  EXPECT_FALSE(lus[1].EstCoche);
}

// Resources of one, two and no curricula face the same contribution, so only the number of their
// links can explain a different result.
TEST_F(NetApportMatiere, ATickedRelationIsConvertedOnlyForAResourceOfExactlyOneCurriculum) {
  const uint32_t une = Ressource(TypeGenreRessource::Classe, u"1A");
  const uint32_t deux = Ressource(TypeGenreRessource::Classe, u"1B");
  const uint32_t aucune = Ressource(TypeGenreRessource::Classe, u"1C");
  const uint32_t autre = Ajouter<TypeCursus>(base->XiCursus(), [](TypeCursus& c) { c.Libelle = u"DUT"; });
  const uint32_t lienUne = Lien(une, cursus);
  Lien(deux, cursus);
  Lien(deux, autre);
  // Must be converted before the relations, since the personalisation expected below refers to the
  // curriculum contribution made from it.
  const uint32_t apport = Apport(TypeGenreApportAvant8_0_0::ApportCursus, cursus, matiere, 150);
  apports->Convertir();  // the type is not of class genre: no personalisation yet
  ASSERT_EQ(Articles<TypePersonnalisationCursus>(base->XiPersonnalisationCursus()).size(), 0u);
  // Four relations, one personalisation: `une` ticked passes, `deux` has two curricula, `aucune`
  // has none, and the last is not ticked.
  for (auto [ressource, coche] : {std::pair{une, true}, std::pair{deux, true}, std::pair{aucune, true},
                                  std::pair{une, false}})
    Ajouter<TypeRelationApportPeriodeAvant8_0_0>(relations, [&](TypeRelationApportPeriodeAvant8_0_0& r) {
      r.NoRessource = ressource;
      r.NoApportMatiere = apport;
      r.EstCoche = coche;
    });
  relations->Convertir();
  const auto p = Articles<TypePersonnalisationCursus>(base->XiPersonnalisationCursus());
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].NoRessourceCursus, lienUne);
  // The old contribution's number is not kept: the personalisation names the converted
  // contribution, the only one in its table.
  EXPECT_EQ(p[0].NoApportCursus, base->XiApportCursus()->NumerosArticles().at(0));
  EXPECT_NE(p[0].Ident, 0u);
}

}  // namespace
