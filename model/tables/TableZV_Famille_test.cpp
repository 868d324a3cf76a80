/*
 * Exercises the family table together with the sub-family and relation tables that reference it,
 * all taken from one product base so that unique names, references and deletion guards act across
 * real tables. The fixture builds a fresh base for each test, and its helpers are called in
 * dependency order: a family, then its sub-families, then the relations that tie an element to
 * both. Expected values rest on article numbers, which start at 1 in each table and follow
 * creation order. The first test needs no base and covers only the texts of the genre enumeration.
 */
#include "model/tables/TableZV_Famille.h"

#include <gtest/gtest.h>

#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_RelationFamille.h"
#include "model/tables/TableZV_SousFamille.h"

namespace {

using Numeros = std::vector<uint32_t>;

TEST(GenresFamilles, TextesDesValeursEtDesEnsembles) {
  const struct {
    TypeGenresFamilles Genres;
    const char16_t* Texte;
  } ensembles[] = {
      {{}, u""},
      {{GF_Salles, GF_Matieres}, u"GF_Matieres, GF_Salles"},  // value order, whatever the order given
      {{GF_Modules}, u"GF_Modules"},
      {{GF_Modules, GF_Cursus, GF_Salles, GF_Eleves, GF_Classes, GF_Professeurs, GF_Matieres},
       u"GF_Matieres, GF_Professeurs, GF_Classes, GF_Eleves, GF_Salles, GF_Cursus, GF_Modules"},
  };
  for (const auto& c : ensembles) {
    // The target starts non-empty, so a conversion that appended to it, or left it alone for the
    // empty set, would fail.
    Chaine t = u"reste";
    GenresFamillesToStr(c.Genres, t);
    EXPECT_EQ(t, c.Texte);
  }
  Chaine t = u"reste";
  GenreFamillesToStr(GF_Eleves, t);
  EXPECT_EQ(t, u"GF_Eleves");
  // The text still holds "GF_Eleves" from the call before, so the empty result shows that an
  // ordinal outside the enumeration clears it.
  GenreFamillesToStr(static_cast<TypeGenreFamilles>(7), t);  // emptied first, unlike the other texts
  EXPECT_EQ(t, u"");
}

// A product base: its families, sub-families and relations, and the
// elements relations attach.
struct Familles : ::testing::Test {
  // The base is declared first because the table pointers below are initialised from it. They are
  // borrowed from the base, which the destructor frees. The null reference means that there is no
  // connected user.
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiFamille* familles = b->XiFamille();
  TXiSousFamille* sousFamilles = b->XiSousFamille();
  TXiRelationFamille* relations = b->XiRelationFamille();
  ~Familles() override { Liberer(b); }
  // Gives the new article's number, or 0 when a unique index refuses it; a bad reference throws
  // instead. The ident advances at each attempt, so a 0 in these tests comes from the name index,
  // not from a reused ident.
  uint32_t Famille(const Chaine& ANom, TypeGenresFamilles AGenres) {
    return familles->CreerCS({++ident, AGenres, ANom});
  }
  uint32_t SousFamille(uint32_t AFamille, const Chaine& ANom) {
    return sousFamilles->CreerCS({++ident, AFamille, ANom});
  }
  // AElement is a number in the table that AGenre selects, so the same number can name different
  // elements.
  uint32_t Relation(uint32_t AElement, TypeGenreFamilles AGenre, uint32_t AFamille, uint32_t ASousFamille) {
    return relations->CreerCS({++ident, AElement, AGenre, AFamille, ASousFamille});
  }
  // Only the ident and the kind are filled in, and two such rooms can still coexist in the
  // resource table.
  uint32_t Salle() {
    TypeRessource r{};
    r.Ident = ++ident;
    r.Genre = TypeGenreRessource::Salle;
    return b->XiRessource()->CreerCS(r);
  }
  // One counter serves all the tables, so idents and article numbers diverge: a first family and
  // its first sub-family have idents 1 and 2, but both are article 1 of their table.
  uint32_t ident = 0;
};

// The pointers are compared as TObject so that tables of different classes fit in one vector; both
// lists must keep the same order.
TEST_F(Familles, LesTablesQueLaBaseLeurDonne) {
  EXPECT_EQ(familles->FParametresConfiguration, b->ParametresConfiguration());
  EXPECT_EQ(sousFamilles->FParametresConfiguration, b->ParametresConfiguration());
  EXPECT_EQ(sousFamilles->FTableFamille, familles);
  EXPECT_EQ((std::vector<const TObject*>{relations->FTableCursus, relations->FTableEleve, relations->FTableFamille,
                                         relations->FTableMatiere, relations->FTableModule, relations->FTableRessource,
                                         relations->FTableSousFamille}),
            (std::vector<const TObject*>{b->XiCursus(), b->XiEleve(), familles, b->XiMatiere(), b->XiModule(),
                                         b->XiRessource(), sousFamilles}));
}

TEST_F(Familles, DesNomsQuiNeDiffferentQueParLaCasseSeHeurtent) {
  const uint32_t f = Famille(u"Équipements", {GF_Salles});
  // The case-insensitive comparison covers accented letters too, and offering the family for
  // another kind does not make its name distinct.
  EXPECT_EQ(Famille(u"équipements", {GF_Matieres}), 0u);
  EXPECT_EQ(familles->NumeroArticleDeNom(u"ÉQUIPEMENTS"), f);
  EXPECT_EQ(familles->NumeroArticleDeNom(u"Autre"), 0u);
  const uint32_t g = Famille(u"Niveaux", {GF_Classes});
  const uint32_t video = SousFamille(f, u"Vidéo");
  EXPECT_EQ(SousFamille(f, u"VIDÉO"), 0u);
  const uint32_t videoAutre = SousFamille(g, u"vidéo");  // unique within its family only
  EXPECT_NE(videoAutre, 0u);
  EXPECT_EQ(sousFamilles->NumeroArticleDeFamilleEtNom(f, u"vidéo"), video);
  EXPECT_EQ(sousFamilles->NumeroArticleDeFamilleEtNom(g, u"Vidéo"), videoAutre);
  EXPECT_EQ(sousFamilles->NumeroArticleDeFamilleEtNom(f, u"Son"), 0u);
  const uint32_t audio = SousFamille(f, u"Audio");
  // Audio was created after Vidéo, so ascending numbers would give the opposite order.
  EXPECT_EQ(sousFamilles->NumerosArticlesDeFamilleNumero(f), (Numeros{audio, video}));  // name order
  // A sub-family needs its family.
  EXPECT_THROW(SousFamille(0, u"Sans"), EExceptionReferencementInvalide);
  EXPECT_THROW(SousFamille(99, u"Sans"), EExceptionReferencementInvalide);
  // The family still has sub-families: deletion is refused rather than carried over to them.
  EXPECT_THROW(familles->DetruireCS(f), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Familles, LesFamillesDUnGenre) {
  // Names are created out of alphabetical order so that the two orders differ. Z, A, C, E and M
  // take numbers 1 to 5; for rooms, ascending numbers give Z, A, M (1, 2, 5) while name order
  // gives A, M, Z (2, 5, 1).
  const uint32_t z = Famille(u"Z", {GF_Salles}), a = Famille(u"A", {GF_Salles, GF_Matieres});
  const uint32_t c = Famille(u"C", {GF_Matieres}), e = Famille(u"E", {GF_Eleves}), m = Famille(u"M", {GF_Salles});
  EXPECT_EQ(familles->NumerosArticlesDuGenre(GF_Salles), (Numeros{z, a, m}));  // ascending numbers
  EXPECT_EQ(familles->NumerosArticlesDuGenre(GF_Cursus), Numeros{});
  // Ranks count only the families offered for the kind: C is second in name order among all
  // families and also second for subjects, but for rooms rank 2 skips it and gives M. Rank 0 and a
  // rank past the last one give 0.
  const struct {
    uint32_t Rang;
    TypeGenreFamilles Genre;
    uint32_t Attendu;
  } cas[] = {
      {0, GF_Salles, 0},  {1, GF_Salles, a}, {2, GF_Salles, m},   {3, GF_Salles, z}, {4, GF_Salles, 0},
      {1, GF_Matieres, a}, {2, GF_Matieres, c}, {1, GF_Eleves, e}, {2, GF_Eleves, 0}, {1, GF_Modules, 0},
  };
  for (const auto& k : cas)
    EXPECT_EQ(familles->NumeroFamilleDuRangDansLeGenre(k.Rang, k.Genre), k.Attendu) << k.Rang << " " << k.Genre;
  // The walk of the name index stops at a family without a name, which
  // comes first.
  Famille(u"", {GF_Cursus});
  EXPECT_EQ(familles->NumeroFamilleDuRangDansLeGenre(1, GF_Salles), 0u);
}

TEST_F(Familles, LaFamilleEtLesSousFamillesReserveesEnModeCFA) {
  const uint32_t cfa = Famille(u"CFA", {GF_Professeurs});
  const uint32_t autreFamille = Famille(u"Autre", {GF_Professeurs});
  const uint32_t t1 = SousFamille(cfa, u"T1"), a2 = SousFamille(cfa, u"A2");
  const uint32_t libre = SousFamille(cfa, u"Libre");       // of the reserved family, not reserved
  const uint32_t ailleurs = SousFamille(autreFamille, u"T1");  // reserved, of another family
  // Protection compares this number, not the name "CFA", so the test sets it by hand as loading
  // would.
  familles->FNumeroFamilleCFA = cfa;
  // Being in this list is not enough to be protected: the sub-family must also belong to the
  // reserved family, which is why "ailleurs" stays deletable below.
  for (uint32_t s : {t1, a2, ailleurs}) sousFamilles->AjouterSousFamilleCFA(s);
  sousFamilles->AjouterSousFamilleCFA(t1);  // no effect when present
  EXPECT_EQ(sousFamilles->FArticlesCFA.VersTableau(), (Numeros{t1, a2, ailleurs}));
  // The tables read the mode from the shared configuration at each call, so switching it takes
  // effect without reloading or rebuilding anything.
  for (bool mode : {true, false}) {
    SCOPED_TRACE(mode);
    b->ParametresConfiguration()->SetCFAActive(mode);
    EXPECT_EQ(familles->EstModifiable(cfa), !mode);
    EXPECT_EQ(familles->EstSupprimable(cfa), !mode);
    EXPECT_TRUE(familles->EstSupprimable(autreFamille));
    for (uint32_t s : {t1, a2}) {
      EXPECT_EQ(sousFamilles->EstModifiable(s), !mode);
      EXPECT_EQ(sousFamilles->EstSupprimable(s), !mode);
    }
    EXPECT_TRUE(sousFamilles->EstSupprimable(libre));
    EXPECT_TRUE(sousFamilles->EstModifiable(libre));
    EXPECT_TRUE(sousFamilles->EstSupprimable(ailleurs));
  }
  // The mode reads the sub-family: a number that is none raises then.
  EXPECT_TRUE(sousFamilles->EstSupprimable(99));
  // The loop left the mode off, which is why 99 was accepted just above; with the mode on, the
  // same call has to look the article up.
  b->ParametresConfiguration()->SetCFAActive(true);
  EXPECT_THROW(sousFamilles->EstSupprimable(99), EExceptionArticleInexistant);
  // Each table holds its own part of the reserved state, so both have to be emptied.
  familles->Vider();
  sousFamilles->Vider();
  EXPECT_EQ(familles->FNumeroFamilleCFA, 0u);
  EXPECT_EQ(sousFamilles->FArticlesCFA.Count(), 0);
}

TEST_F(Familles, LesSousFamillesDUnElement) {
  const uint32_t equipement = Famille(u"Équipement", {GF_Salles}), batiment = Famille(u"Bâtiment", {GF_Salles});
  const uint32_t video = SousFamille(equipement, u"Vidéo"), son = SousFamille(equipement, u"Son");
  const uint32_t nord = SousFamille(batiment, u"Nord");
  const uint32_t salle = Salle(), autre = Salle();
  // The order of creation matters below: son, nord and video are first met through relations r1,
  // r2 and r3, and the lists of sub-families follow that order.
  const uint32_t r1 = Relation(salle, GF_Salles, equipement, son);
  const uint32_t r2 = Relation(salle, GF_Salles, batiment, nord);
  const uint32_t r3 = Relation(salle, GF_Salles, equipement, video);
  // The same sub-family named again through another family: listed once.
  const uint32_t r4 = Relation(salle, GF_Salles, batiment, son);
  // The same number under another genre, and another element.
  Relation(salle, GF_Professeurs, equipement, video);
  const uint32_t r6 = Relation(autre, GF_Salles, equipement, video);
  EXPECT_EQ(Relation(salle, GF_Salles, equipement, son), 0u);  // unique element, family, genre, sub-family
  EXPECT_EQ(relations->NumerosSousFamillesDElementNumeroEtGenre(salle, GF_Salles), (Numeros{son, nord, video}));
  // The filter uses the family written in the relation, not the family the sub-family belongs to:
  // r4 links son through batiment and so plays no part here, while r1 and r3 give son and video.
  EXPECT_EQ(relations->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(equipement, salle, GF_Salles),
            (Numeros{son, video}));
  EXPECT_EQ(relations->NumerosSousFamillesDElementNumeroEtGenre(autre, GF_Classes), Numeros{});
  EXPECT_EQ(relations->NumerosArticlesDElementNumeroEtGenre(salle, GF_Salles), (Numeros{r1, r2, r3, r4}));
  EXPECT_EQ(relations->NumerosArticlesDeFamilleEtDElementNumeroEtGenre(equipement, salle, GF_Salles),
            (Numeros{r1, r3}));
  // This query spans elements: r6 belongs to the other room and is included, whereas the relation
  // of the same family under GF_Professeurs is left out.
  EXPECT_EQ(relations->NumerosArticlesDeFamilleNumeroDuGenre(equipement, GF_Salles), (Numeros{r1, r3, r6}));
  EXPECT_EQ(relations->NumerosArticlesDeSousFamilleNumero(son), (Numeros{r1, r4}));  // creation order
  EXPECT_EQ(relations->NumeroArticleDElementFamilleGenreEtSousFamille(salle, batiment, GF_Salles, nord), r2);
  EXPECT_EQ(relations->NumeroArticleDeSousFamilleEtDElementNumeroEtGenre(equipement, video, salle, GF_Salles), r3);
  // The room does have video, but through equipement; all four keys must match the same relation.
  EXPECT_EQ(relations->NumeroArticleDeSousFamilleEtDElementNumeroEtGenre(batiment, video, salle, GF_Salles), 0u);
  // Relation r2 still names nord, which blocks its deletion.
  EXPECT_THROW(sousFamilles->DetruireCS(nord), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Familles, LElementDansLaTableDeSonGenre) {
  const uint32_t f = Famille(u"F", {GF_Salles, GF_Matieres}), s = SousFamille(f, u"S");
  const uint32_t salle = Salle();
  TypeMatiere m{};
  m.Ident = ++ident;
  const uint32_t matiere = b->XiMatiere()->CreerCS(m);
  ASSERT_EQ(salle, matiere);  // number 1 of two tables: only the genre tells them apart
  EXPECT_NE(Relation(matiere, GF_Matieres, f, s), 0u);
  EXPECT_NE(Relation(salle, GF_Salles, f, s), 0u);
  // Only subject 1 exists, so 2 is refused even though the family and the sub-family are valid.
  EXPECT_THROW(Relation(2, GF_Matieres, f, s), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(1, GF_Eleves, f, s), EExceptionReferencementInvalide);  // no student 1
  EXPECT_THROW(Relation(0, GF_Salles, f, s), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(salle, GF_Salles, 0, s), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(salle, GF_Salles, f, 0), EExceptionReferencementInvalide);
  // The deletion guard follows the genre as well: the relation under GF_Salles holds this room.
  EXPECT_THROW(b->XiRessource()->DetruireCS(salle), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
