// The older layouts of the relation tables.
#include <gtest/gtest.h>

#include <cstring>

#include "data/base/CleEtrangere.h"
#include "nettables/NetTableZV_RelationsAnciennes.h"
#include "nettables/NetTableZV_RelationsSuiviesAnciennes.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {
using namespace essai_reseau_zv;

class NetRelationsAnciennes : public TablesReseauEssaiZV {
 protected:
  void SetUp() override {
    TablesReseauEssaiZV::SetUp();
    professeur = Ressource(TypeGenreRessource::Professeur, u"Martin");
    salle = Ressource(TypeGenreRessource::Salle, u"B12");
    positions->NotifierCreationArticle(Base->XiRessource(), professeur, 1);
    positions->NotifierCreationArticle(Base->XiRessource(), salle, 2);
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const Chaine& ANom) {
    TypeRessource r{};
    Base->XiRessource()->InitialiserRessource(r, AGenre);
    r.Nom = ANom;
    r.Code = ANom.substr(0, 1);
    return Base->XiRessource()->CreerCS(r);
  }
  uint32_t Cours(bool AExtrait) {
    TypeCours c{};
    Base->XiCours()->InitialiserArticle(c);
    c.Ident = Base->XiCours()->GetIdentValide();
    c.EstExtrait = AExtrait;
    return Base->XiCours()->CreerArticle(c);
  }
  // The class of a row at AVersion over its table, reading positions.
  TPossede<TNetXi> Table(uint32_t ALigne, const TypeVersion& AVersion, TXiClientServeur_* AXi) {
    const TypeLigneNetBaseZV& ligne = LignesNetBaseZV()[ALigne - 1];
    const std::u16string_view classe = ClasseNetXiPourVersion(ligne, AVersion);
    TFabriqueNetXiZV fabrique = FabriqueNetXiZV(classe);
    EXPECT_NE(fabrique, nullptr) << plat::ToUtf8(Chaine(classe));
    TPossede<TNetXi> t(fabrique ? fabrique(NetBase.get(), ligne, AXi) : nullptr);
    if (t) {
      EXPECT_EQ(t->ClassType()->ClassName(), classe);
      t->SetGestionCleEtrangereALaPosition(positions);
    }
    return t;
  }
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

  TRef<IGestionCleEtrangereALaPosition> positions{Creer<TGestionnaireCleEtrangereALaPosition>()};
  const TypeVersion V6_0_50 = CreerVersion(u"ZV", 6, 0, 50, 0);
  uint32_t professeur = 0, salle = 0;
};

TEST_F(NetRelationsAnciennes, AResourceCourseRelationBelow6099TakesTheResourcesGenreAndItsWeeks) {
  const uint32_t cours = Cours(false);
  positions->NotifierCreationArticle(Base->XiCours(), cours, 1);
  TPossede<TNetXi> t = Table(33, V6_0_50, Base->XiRelationCours());
  EXPECT_EQ(t->TailleNetArticle(), 16);
  const std::string semaines("\x0E\0\0\0\0\0\0", 7);
  const std::vector<std::string> m =
      Lire(t.get(), 0, {U32(2) + U32(1) + semaines + Octet(0xFF), U32(7) + U32(1) + semaines + Octet(0)});
  EXPECT_TRUE(Contient(m, "Article inexistant TXiRessource - Position = 7"));
  const auto r = Articles<TypeRelationCours>(Base->XiRelationCours());
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].NumeroRessource, salle);
  EXPECT_EQ(r[0].NumeroCours, cours);
  EXPECT_EQ(r[0].Genre, TypeGenreRessource::Salle);
  EXPECT_EQ(r[0].DomaineRelation, (TypeDomaine{1, 2, 3}));
  EXPECT_EQ(r[0].Persistance, epBase);
  EXPECT_EQ(r[1].Ident, r[0].Ident + 1);
  EXPECT_EQ(r[1].NumeroRessource, 0u);
}

TEST_F(NetRelationsAnciennes, AFamilyOfTeachersAndRoomsGivesItsElementsTheRoomsGenre) {
  TypeFamille f{};
  Base->XiFamille()->InitialiserArticle(f);
  f.Nom = u"Bâtiments";
  f.Genres = TypeGenresFamilles{GF_Professeurs, GF_Salles};
  const uint32_t famille = Base->XiFamille()->CreerCS(f);
  TypeSousFamille sf{0, famille, u"A"};
  const uint32_t sousFamille = Base->XiSousFamille()->CreerCS(sf);
  positions->NotifierCreationArticle(Base->XiFamille(), famille, 1);
  positions->NotifierCreationArticle(Base->XiSousFamille(), sousFamille, 1);
  TPossede<TNetXi> t = Table(26, V6_0_50, Base->XiRelationFamille());
  EXPECT_TRUE(Lire(t.get(), 0, {U32(2) + U32(1) + U32(1)}).empty());
  const auto r = Articles<TypeRelationFamille>(Base->XiRelationFamille());
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].GenreFamille, GF_Salles);
  EXPECT_EQ(r[0].NumeroElement, salle);
  EXPECT_EQ(r[0].NumeroFamille, famille);
  EXPECT_EQ(r[0].NumeroSousFamille, sousFamille);
}

TEST_F(NetRelationsAnciennes, ASonCourseTakesItsFathersExtraction) {
  const uint32_t pere = Cours(true), fils = Cours(false), autreFils = Cours(true);
  positions->NotifierCreationArticle(Base->XiCours(), pere, 1);
  positions->NotifierCreationArticle(Base->XiCours(), fils, 2);
  positions->NotifierCreationArticle(Base->XiCours(), autreFils, 3);
  TPossede<TNetXi> t = Table(34, V6_0_50, Base->XiRelationParenteCours());
  // The second relation's father is not in the base.
  const std::vector<std::string> m = Lire(t.get(), 0, {U32(1) + U32(2), U32(9) + U32(3)});
  EXPECT_TRUE(Contient(m, "Article inexistant TXiCours - Position = 9"));
  TypeCours c{};
  Base->XiCours()->TryGet(fils, c);
  EXPECT_TRUE(c.EstExtrait);
  Base->XiCours()->TryGet(autreFils, c);
  EXPECT_FALSE(c.EstExtrait);
  EXPECT_EQ(Base->XiRelationParenteCours()->NombreArticles(), 2u);
}

TEST_F(NetRelationsAnciennes, AResourceRelationBelow6099CopiesTheResourcesAndIsVisible) {
  TPossede<TNetXi> t = Table(27, V6_0_50, Base->XiRelationRessources());
  EXPECT_TRUE(Lire(t.get(), 0, {U32(1) + U32(2) + Octet(1) + std::string(3, '\xFF')}).empty());
  const auto r = Articles<TypeRelationRessources>(Base->XiRelationRessources());
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].NumeroRessource1, professeur);
  EXPECT_EQ(r[0].NumeroRessource2, salle);
  EXPECT_EQ(r[0].GenreRessource2, TypeGenreRessource::Salle);
  EXPECT_EQ(r[0].NomRessource1, u"Martin");
  EXPECT_TRUE(r[0].Obligatoire);
  EXPECT_FALSE(r[0].EstExtrait);
  EXPECT_TRUE(r[0].EstVisualisable);
}

TEST_F(NetRelationsAnciennes, AResourceGenreOutOfItsTypeDropsTheRelation) {
  TypeMatiere m{};
  Base->XiMatiere()->InitialiserArticle(m);
  m.Libelle = u"Maths";
  const uint32_t matiere = Base->XiMatiere()->CreerCS(m);
  positions->NotifierCreationArticle(Base->XiMatiere(), matiere, 1);
  TPossede<TNetXi> t = Table(54, V6_0_50, Base->XiRelationRessourceMatiere());
  const std::vector<std::string> messages =
      Lire(t.get(), 0, {U32(6) + U32(1) + U32(1), U32(0) + U32(1) + U32(1)});
  EXPECT_TRUE(Contient(messages, "Valeur hors bornes TypeGenreRessource (6)"));
  const auto r = Articles<TypeRelationRessourceMatiere>(Base->XiRelationRessourceMatiere());
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].GenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(r[0].NumeroRessource, professeur);
  EXPECT_EQ(r[0].NumeroMatiere, matiere);
  EXPECT_EQ(r[0].NumeroMatierePerso, 0u);
}

TEST_F(NetRelationsAnciennes, ADiplomaRelationBefore7099KeepsItsIdentAndIgnoresItsFirstBytes) {
  const uint32_t diplome = Ressource(TypeGenreRessource::Professeur, u"Agrégation");
  TPossede<TNetXi> t = Table(75, CreerVersion(u"ZV", 7, 0, 5, 0), Base->XiRelationProfesseurDiplome());
  EXPECT_EQ(t->TailleNetArticle(), 16);
  const std::string a = std::string(4, '\xFF') + U32(40) + U32(Base->XiRessource()->NumeroEnIdent(professeur)) +
                        U32(Base->XiRessource()->NumeroEnIdent(diplome));
  EXPECT_TRUE(Lire(t.get(), 40, {a}).empty());
  const auto r = Articles<TypeRelationProfesseurDiplome>(Base->XiRelationProfesseurDiplome());
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Ident, 40u);
  EXPECT_EQ(r[0].NumeroProfesseur, professeur);
  EXPECT_EQ(r[0].NumeroDiplome, diplome);
}

}  // namespace
