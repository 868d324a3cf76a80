// The relations of families, resources, and resources and subjects, of bases below
// 6.0.99: fresh idents, the linked articles by their position in their
// tables' streams, the family's genres giving its element's table.
#include "nettables/NetTableZV_RelationsAnciennes.h"

#include <gtest/gtest.h>

#include "data/base/CleEtrangere.h"
#include "nettables/testing/AnciennesEssai.h"

namespace {
using namespace EssaiNetTablesZV;

// Each test starts from a new base that SetUp fills with the articles to link, then reads a
// hand-written stream of relations into it and compares the numbers stored with the members below.
// Table comes before Lire, since it hands the net table the positions that the stream's articles
// name.
class NetRelationsAnciennes : public ::testing::Test {
 protected:
  void SetUp() override {
    TBaseXiZV* b = essai.base.get();
    prof = Ressource(TypeGenreRessource::Professeur, u"P", u"Durand");
    salle = Ressource(TypeGenreRessource::Salle, u"S", u"Salle 1");
    classe = Ressource(TypeGenreRessource::Classe, u"C", u"6A");
    TypeMatiere m{};
    m.Libelle = u"Maths";
    maths = b->XiMatiere()->CreerCS(m);
    m.Libelle = u"Physique";
    physique = b->XiMatiere()->CreerCS(m);
    TypeEleve e{};
    e.Nom = u"Martin";
    eleve = b->XiEleve()->CreerCS(e);
    // The three genre sets lead to three element tables: rooms to the resources, subjects ahead of
    // the students beside them, students alone to the students.
    familleLieux = Famille({GF_Professeurs, GF_Salles}, u"Lieux");
    familleMatieres = Famille({GF_Eleves, GF_Matieres}, u"Disciplines");
    familleEleves = Famille({GF_Eleves}, u"Groupes");
    TypeSousFamille sf{};
    // The sub-family belongs to the first family only, yet articles under the other families name
    // it too: the reading is expected to resolve it without comparing the two.
    sf.NumeroFamille = familleLieux;
    sf.Nom = u"Nord";
    sousFamille = b->XiSousFamille()->CreerCS(sf);
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const Chaine& ACode, const Chaine& ANom) {
    TypeRessource r{};
    r.Genre = AGenre;
    r.Code = ACode;
    r.Nom = ANom;
    return essai.base->XiRessource()->CreerCS(r);
  }
  uint32_t Famille(TypeGenresFamilles AGenres, const Chaine& ANom) {
    TypeFamille f{};
    f.Genres = AGenres;
    f.Nom = ANom;
    return essai.base->XiFamille()->CreerCS(f);
  }
  // The table of the row at 6.0.5, the articles of the other tables read at
  // the positions given.
  TNetXi* Table(uint32_t ALigne, std::initializer_list<std::tuple<TXi*, uint32_t, uint32_t>> APositions) {
    TNetXi* t = essai.Table(ALigne, 6, 0, 5);
    TRef<IGestionCleEtrangereALaPosition> positions(Creer<TGestionnaireCleEtrangereALaPosition>());
    // Stands for the reading of the other tables. A position counts within its own table, so a
    // resource and a subject may both be at position 4.
    for (const auto& [table, numero, position] : APositions) positions->NotifierCreationArticle(table, numero, position);
    t->SetGestionCleEtrangereALaPosition(positions);
    return t;
  }
  TBaseAncienneEssai essai;
  uint32_t prof = 0, salle = 0, classe = 0, maths = 0, physique = 0, eleve = 0;
  uint32_t familleLieux = 0, familleMatieres = 0, familleEleves = 0, sousFamille = 0;
};

TEST_F(NetRelationsAnciennes, TheVersionGivesTheLayout) {
  struct Cas {
    uint32_t Ligne;
    const char16_t* Ancienne;
    const char16_t* Courante;
    int32_t Taille;
  };
  const Cas cas[] = {{26, u"TNetRelationFamilleAvant7_0_0", u"TNetRelationFamille", 12},
                     {27, u"TNetRelationRessourcesAvant7_0_0", u"TNetRelationRessources", 12},
                     {54, u"TNetRelationRessourceMatiereAvant7_0_0", u"TNetRelationRessourceMatiere", 12}};
  for (const Cas& c : cas) {
    // 6.0.98 and 6.0.99 lie on either side of the limit, so the pair fixes the exact boundary. The
    // class is checked right after each call, because the next one replaces it.
    TNetXi* t = essai.Table(c.Ligne, 6, 0, 98);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(essai.classe, c.Ancienne);
    EXPECT_EQ(t->ClassType()->ClassName(), Chaine(c.Ancienne));
    EXPECT_EQ(t->InfosArticle().TailleNetArticle, c.Taille);
    essai.Table(c.Ligne, 6, 0, 99);
    EXPECT_EQ(essai.classe, c.Courante);
  }
}

TEST_F(NetRelationsAnciennes, AFamilysGenresGiveItsElementsTable) {
  TBaseXiZV* b = essai.base.get();
  TNetXi* t = Table(26, {{b->XiFamille(), familleLieux, 1},
                         {b->XiFamille(), familleMatieres, 2},
                         {b->XiFamille(), familleEleves, 3},
                         {b->XiSousFamille(), sousFamille, 1},
                         {b->XiRessource(), salle, 4},
                         {b->XiMatiere(), physique, 4},
                         {b->XiEleve(), eleve, 1}});
  // The same element position 4 read in the resources, then the subjects;
  // a student; a family not read; an element not read.
  const std::string articles = U32(4) + U32(1) + U32(1) + U32(4) + U32(2) + U32(1) + U32(1) + U32(3) + U32(1) +
                               U32(1) + U32(9) + U32(1) + U32(7) + U32(3) + U32(1);
  // Two leading words, the second the number of articles, then three words for each article. (4,
  // 1, 1) gives the room, as family 1 holds rooms; (4, 2, 1) gives physics, as family 2 holds
  // subjects; (1, 3, 1) gives the student; (1, 9, 1) names an unknown family; (7, 3, 1) names an
  // unknown student.
  const std::vector<std::string> erreurs = Lire(t, U32(0) + U32(5) + articles);
  EXPECT_TRUE(Contient(erreurs, "Article inexistant TXiFamille - Position = 9"));
  EXPECT_TRUE(Contient(erreurs, "Article inexistant TXiEleve - Position = 7"));
  TXiRelationFamille* relations = b->XiRelationFamille();
  // An article whose links fail is kept with zeros rather than dropped, so all five count.
  ASSERT_EQ(relations->NombreArticles(), 5u);
  struct Attendu {
    uint32_t Element;
    TypeGenreFamilles Genre;
    uint32_t Famille;
  };
  // In the fourth row the missing family leaves no genre to go by, hence GF_Matieres, and the
  // element is 0 although position 1 exists among the students.
  const Attendu attendus[] = {{salle, GF_Salles, familleLieux},
                              {physique, GF_Matieres, familleMatieres},
                              {eleve, GF_Eleves, familleEleves},
                              {0, GF_Matieres, 0},
                              {0, GF_Eleves, familleEleves}};
  for (uint32_t i = 0; i < 5; ++i) {
    TypeRelationFamille r{};
    // The fresh idents follow the stream's order from 1, so the article at index i is found under
    // i + 1.
    ASSERT_TRUE(relations->TryGet(relations->IdentEnNumero(i + 1), r)) << i;
    EXPECT_EQ(r.NumeroElement, attendus[i].Element) << i;
    EXPECT_EQ(r.GenreFamille, attendus[i].Genre) << i;
    EXPECT_EQ(r.NumeroFamille, attendus[i].Famille) << i;
    EXPECT_EQ(r.NumeroSousFamille, sousFamille) << i;
  }
}

TEST(NetRelationFamilleAvant7_0_0, TheGenreOfTheElement) {
  struct Cas {
    TypeGenresFamilles Genres;
    TypeGenreFamilles Genre;
  };
  // The pairs settle the precedence two by two: a room wins over a teacher or a class whatever the
  // order of the list, curricula over modules, modules over rooms, students over curricula.
  const Cas cas[] = {{{GF_Professeurs, GF_Salles}, GF_Salles},   {{GF_Salles, GF_Classes}, GF_Salles},
                     {{GF_Professeurs, GF_Classes}, GF_Classes}, {{GF_Modules, GF_Cursus}, GF_Cursus},
                     {{GF_Modules, GF_Salles}, GF_Modules},      {{GF_Eleves, GF_Cursus}, GF_Eleves},
                     {{}, GF_Matieres}};
  for (const Cas& c : cas) EXPECT_EQ(TNetRelationFamilleAvant7_0_0::GenreElementDeFamille(c.Genres), c.Genre);
}

TEST_F(NetRelationsAnciennes, ResourceRelationsCopyTheirResources) {
  TBaseXiZV* b = essai.base.get();
  TNetXi* t = Table(27, {{b->XiRessource(), prof, 1}, {b->XiRessource(), salle, 2}, {b->XiRessource(), classe, 3}});
  const std::string articles = U32(1) + U32(2) + O8(1) + O(3, '\x7F') + U32(3) + U32(0) + O8(0) + O(3);
  // The 0x7F bytes after the first Obligatoire must have no effect. The second article's position
  // 0 is reported, but the article stays, with its first resource resolved and its second at 0.
  EXPECT_TRUE(Contient(Lire(t, U32(0) + U32(2) + articles), "Article inexistant TXiRessource - Position = 0"));
  TXiRelationRessources* relations = b->XiRelationRessources();
  ASSERT_EQ(relations->NombreArticles(), 2u);
  TypeRelationRessources r{};
  ASSERT_TRUE(relations->TryGet(relations->IdentEnNumero(1), r));
  EXPECT_EQ(r.NumeroRessource1, prof);
  EXPECT_EQ(r.NumeroRessource2, salle);
  EXPECT_TRUE(r.Obligatoire);
  EXPECT_EQ(r.GenreRessource1, TypeGenreRessource::Professeur);
  EXPECT_EQ(r.CodeRessource1, u"P");
  EXPECT_EQ(r.NomRessource2, u"Salle 1");
  EXPECT_EQ(r.GenreRessource2, TypeGenreRessource::Salle);
  // The old block holds neither flag: these are the values a creation sets.
  EXPECT_FALSE(r.EstExtrait);
  EXPECT_TRUE(r.EstVisualisable);
  ASSERT_TRUE(relations->TryGet(relations->IdentEnNumero(2), r));
  EXPECT_EQ(r.NumeroRessource1, classe);
  EXPECT_EQ(r.NumeroRessource2, 0u);
  EXPECT_FALSE(r.Obligatoire);
}

TEST_F(NetRelationsAnciennes, ResourceSubjects) {
  TBaseXiZV* b = essai.base.get();
  TNetXi* t = Table(54, {{b->XiMatiere(), maths, 1}, {b->XiRessource(), prof, 1}, {b->XiRessource(), classe, 2}});
  // The genre's byte in a 4-byte field; a genre beyond the last drops its
  // article.
  const std::string articles = O8(static_cast<uint8_t>(TypeGenreRessource::Classe)) + O(3, '\x55') + U32(2) + U32(1) +
                               O8(6) + O(3) + U32(1) + U32(1) + O8(0) + O(3) + U32(1) + U32(1);
  // The article of genre 6 is refused with an error and the reading goes on to the next one. The
  // 0x55 bytes in the first article would spoil its genre if the field were read as four bytes.
  EXPECT_FALSE(Lire(t, U32(0) + U32(3) + articles).empty());
  TXiRelationRessourceMatiere* relations = b->XiRelationRessourceMatiere();
  ASSERT_EQ(relations->NombreArticles(), 2u);
  TypeRelationRessourceMatiere r{};
  ASSERT_TRUE(relations->TryGet(relations->IdentEnNumero(1), r));
  EXPECT_EQ(r.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(r.NumeroRessource, classe);
  EXPECT_EQ(r.NumeroMatiere, maths);
  EXPECT_EQ(r.NumeroMatierePerso, 0u);
  // The third article of the stream has ident 2: the dropped one used none.
  ASSERT_TRUE(relations->TryGet(relations->IdentEnNumero(2), r));
  EXPECT_EQ(r.GenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(r.NumeroRessource, prof);
}

}  // namespace
