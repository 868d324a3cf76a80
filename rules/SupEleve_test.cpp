#include "rules/SupEleve.h"

#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

struct Eleves : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;

  uint32_t EleveAvec(const Chaine& ANom, const std::function<void(TypeEleve&)>& AFixer) {
    return NouvelArticle(*e.B.XiEleve(), e.E.Ident, [&](TypeEleve& x) {
      x.Nom = ANom;
      AFixer(x);
    });
  }
};

TEST_F(Eleves, ClassesJointesAvecOuSansEt) {
  const uint32_t eleve = e.Eleve(u"Durand");
  const uint32_t seul = e.Eleve(u"Martin");
  for (const char16_t* nom : {u"A", u"B", u"C"}) e.EleveDe(eleve, e.Ressource(G::Classe, nom));
  e.EleveDe(seul, e.Ressource(G::Classe, u"D"));
  EXPECT_EQ(StrClassesDeLEleve(eleve, true, b), u"A, B et C");
  EXPECT_EQ(StrClassesDeLEleve(eleve, false, b), u"A, B, C");
  EXPECT_EQ(StrClassesDeLEleve(seul, true, b), u"D");
  EXPECT_EQ(StrClassesDeLEleve(0, true, b), u"");
  // The network tables' hook joins without "et".
  EXPECT_EQ(TReglesReseauZV().StrClassesDeLEleve(b, eleve), u"A, B, C");
  EXPECT_EQ(TReglesReseauZV().StrNomEleve(b, eleve), u"Durand");
}

TEST_F(Eleves, IdentifiantCompareExactement) {
  const uint32_t x = EleveAvec(u"X", [](TypeEleve& a) { a.Identifiant = u"Abc"; });
  const uint32_t y = EleveAvec(u"Y", [](TypeEleve& a) { a.IdentifiantCAS = u"cas-1"; });
  EXPECT_EQ(NumeroEleveDIdentifiant(u"Abc", b), x);
  EXPECT_EQ(NumeroEleveDIdentifiant(u"abc", b), 0u);
  EXPECT_EQ(NumeroEleveDIdentifiant(u"Ab", b), 0u);
  EXPECT_EQ(NumeroEleveDIdentifiant(u"", b), 0u);
  EXPECT_EQ(NumeroEleveDIdentifiantCAS(u"cas-1", b), y);
  EXPECT_EQ(NumeroEleveDIdentifiantCAS(u"CAS-1", b), 0u);
  EXPECT_EQ(StrIdentifiantEleve(x, b), u"Abc");
}

TEST_F(Eleves, NombresSelonLeMode) {
  EleveAvec(u"A", [](TypeEleve& a) { a.EstVisualisable = false; });
  EleveAvec(u"B", [](TypeEleve& a) {
    a.EstVisualisable = true;
    a.EstExtrait = false;
  });
  EleveAvec(u"C", [](TypeEleve& a) {
    a.EstVisualisable = true;
    a.EstExtrait = true;
  });
  EXPECT_EQ(NombreEleves(0, b), 3u);
  EXPECT_EQ(NombreEleves(1, b), 2u);
  EXPECT_EQ(NombreEleves(2, b), 1u);
  EXPECT_EQ(NombreEleves(3, b), 0u);
}

TEST_F(Eleves, TextesDeLEleve) {
  const uint32_t sansDate = EleveAvec(u"A", [](TypeEleve& a) { a.InfoNaissance.Date = TDateTime(0); });
  EXPECT_EQ(StrDateNaissanceEleve(sansDate, b), u"");
  EXPECT_EQ(StrDateNaissanceEleve(0, b), u"");
  EXPECT_EQ(StrNomEleve(999, b), u"");
  const uint32_t fille = EleveAvec(u"F", [](TypeEleve& a) { a.InfoNaissance.Sexe = true; });
  const uint32_t garcon = EleveAvec(u"G", [](TypeEleve& a) { a.InfoNaissance.Sexe = false; });
  e.B.XiEleve()->AccederParNumero(fille);
  EXPECT_EQ(StrSexeEleveCourant(true, b), Traduction(u"SupAffEleveFeminin"));
  EXPECT_EQ(StrSexeEleveCourant(false, b), Traduction(u"SupAffEleveF"));
  e.B.XiEleve()->AccederParNumero(garcon);
  EXPECT_EQ(StrSexeEleveCourant(true, b), Traduction(u"SupAffEleveMasculin"));
  EXPECT_EQ(StrSexeEleveCourant(false, b), u"M");
}

TEST_F(Eleves, TypologieAucune) {
  EXPECT_EQ(StrTypologieAucune(), Traduction(u"SupConstAucun1"));
  EXPECT_FALSE(StrTypologieAucune().empty());
  e.B.XiTypologieCours()->FNumeroTypologieAucun = 7;
  EXPECT_EQ(NumeroTypologieAucun(b), 7u);
}

}  // namespace
