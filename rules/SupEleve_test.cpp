#include "rules/SupEleve.h"

#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "platform/time/DateTimeText.h"
#include "rules/SupLieu.h"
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

TEST_F(Eleves, AccesParNomPrenomEtDateOuCurseurRemis) {
  const TDateTime date(40000);
  const uint32_t x = EleveAvec(u"Durand", [&](TypeEleve& a) {
    a.Prenom = u"Léa";
    a.InfoNaissance.Date = date;
  });
  const uint32_t y = EleveAvec(u"Martin", [](TypeEleve&) {});
  TXiEleve& table = *e.B.XiEleve();
  ASSERT_TRUE(table.AccederParNumero(y));
  EXPECT_FALSE(AccederEleveParNomPrenomEtDateNaissance(u"Durand", u"Léa", TDateTime(40001), b));
  EXPECT_EQ(table.NumeroArticleCourant(), y);
  EXPECT_TRUE(AccederEleveParNomPrenomEtDateNaissance(u"Durand", u"Léa", date, b));
  EXPECT_EQ(table.NumeroArticleCourant(), x);
}

TEST_F(Eleves, ListesDansLOrdreDesIdentsOuDesNoms) {
  e.E.Ident = 50;
  const uint32_t zoe = EleveAvec(u"Zoé", [](TypeEleve& a) {
    a.EstVisualisable = a.EstExtrait = true;
  });
  e.E.Ident = 10;
  const uint32_t anne = EleveAvec(u"Anne", [](TypeEleve& a) {
    a.EstVisualisable = a.EstExtrait = true;
  });
  const uint32_t cache = EleveAvec(u"Bruno", [](TypeEleve& a) { a.EstVisualisable = false; });
  const uint32_t nonExtrait = EleveAvec(u"Chloé", [](TypeEleve& a) {
    a.EstVisualisable = true;
    a.EstExtrait = false;
  });
  TPossede<TArrayOfNumero> tous = CreerPossede<TArrayOfNumero>(true, false);
  ListeTousLesEleves(*tous, b);
  // Idents 11, 12, 13 then 51.
  EXPECT_EQ(tous->GetItems(), (std::vector<uint32_t>{anne, cache, nonExtrait, zoe}));
  TCardinalDynArray visibles{999};
  ListeElevesVisualisables(true, visibles, b);
  EXPECT_EQ(visibles, (TCardinalDynArray{anne, zoe}));
  ListeElevesVisualisables(false, visibles, b);
  EXPECT_EQ(visibles, (TCardinalDynArray{nonExtrait}));
}

TEST_F(Eleves, TextesDeLEleveCourantParSesReferences) {
  const uint32_t pays = NouvelArticle(*e.B.XiPays(), e.E.Ident, [](TypePays& p) {
    p.Nom = u"France";
    p.Nationalite = u"française";
  });
  const uint32_t lyon = NouvelArticle(*e.B.XiLieu(), e.E.Ident, [&](TypeLieu& l) {
    l.NumeroPays = pays;
    l.Libelle = u"Lyon";
  });
  const uint32_t nice = NouvelArticle(*e.B.XiLieu(), e.E.Ident, [&](TypeLieu& l) {
    l.NumeroPays = pays;
    l.Libelle = u"Nice";
  });
  const uint32_t modalite =
      NouvelArticle(*e.B.XiModaliteAdmission(), e.E.Ident, [](TypeModaliteAdmission& m) { m.Libelle = u"Concours"; });
  const uint32_t x = EleveAvec(u"Durand", [&](TypeEleve& a) {
    a.Identifiant = u"ldurand";
    a.InfoNaissance.Date = TDateTime(40000);
    a.InfoNaissance.NumeroLieu = lyon;
    a.InfoNaissance.Nationalite = pays;
    a.InfoAnnee.NumeroModaliteAdmission = modalite;
    a.Adresse.Ville = nice;
  });
  const uint32_t sansReferences = EleveAvec(u"Martin", [](TypeEleve&) {});
  TXiEleve& table = *e.B.XiEleve();
  EXPECT_EQ(StrNomEleveCourant(b), u"");
  ASSERT_TRUE(table.AccederParNumero(x));
  EXPECT_EQ(StrIdentifiantEleveCourant(b), u"ldurand");
  EXPECT_EQ(StrNomEleveCourant(b), u"Durand");
  EXPECT_EQ(StrDateNaissanceEleveCourant(b), plat::DateToStr(TDateTime(40000)));
  EXPECT_EQ(StrModaliteAdmissionEleveCourant(b), u"Concours");
  EXPECT_EQ(StrLieuNaissanceEleveCourant(b), u"Lyon");
  EXPECT_EQ(StrNationaliteEleveCourant(b), u"française");
  EXPECT_EQ(StrVilleEleveCourant(b), u"Nice");
  ASSERT_TRUE(table.AccederParNumero(sansReferences));
  for (const Chaine& t : {StrDateNaissanceEleveCourant(b), StrModaliteAdmissionEleveCourant(b),
                          StrLieuNaissanceEleveCourant(b), StrNationaliteEleveCourant(b), StrVilleEleveCourant(b)})
    EXPECT_EQ(t, u"");
}

TEST_F(Eleves, ExtractionDeLEleveCourantEtRoutineDeParcours) {
  const uint32_t x = EleveAvec(u"X", [](TypeEleve& a) { a.EstExtrait = false; });
  const uint32_t y = EleveAvec(u"Y", [](TypeEleve&) {});
  EXPECT_FALSE(SetEstExtraitEleveCourant(true, b));
  TXiEleve& table = *e.B.XiEleve();
  ASSERT_TRUE(table.AccederParNumero(x));
  EXPECT_TRUE(SetEstExtraitEleveCourant(true, b));
  TypeEleve lu{};
  ASSERT_TRUE(table.TryGet(x, lu));
  EXPECT_TRUE(lu.EstExtrait);
  TypeTableauIndices liste;
  InitialiserTableauIndices(liste);
  const TRoutineParcours ajouter = AjouterEleveCourant(liste, b);
  for (uint32_t n : {y, x, y}) {
    ASSERT_TRUE(table.AccederParNumero(n));
    EXPECT_FALSE(ajouter());
  }
  TCardinalDynArray ajoutes;
  TableauIndicesEnTableauCardinaux(liste, ajoutes);
  LibererTableauIndices(liste);
  // Sorted, each once.
  EXPECT_EQ(ajoutes, (TCardinalDynArray{x, y}));
}

TEST_F(Eleves, LibellesDesLieuxModalitesEtPays) {
  const uint32_t pays = NouvelArticle(*e.B.XiPays(), e.E.Ident, [](TypePays& p) { p.Nationalite = u"italienne"; });
  const uint32_t lieu = NouvelArticle(*e.B.XiLieu(), e.E.Ident, [&](TypeLieu& l) {
    l.NumeroPays = pays;
    l.Libelle = u"Turin";
  });
  const uint32_t modalite =
      NouvelArticle(*e.B.XiModaliteAdmission(), e.E.Ident, [](TypeModaliteAdmission& m) { m.Libelle = u"Dossier"; });
  EXPECT_EQ(StrLibelleLieu(lieu, b), u"Turin");
  EXPECT_EQ(StrLibelleModaliteAdmission(modalite, b), u"Dossier");
  EXPECT_EQ(StrNationalitePays(pays, b), u"italienne");
  for (const Chaine& t : {StrLibelleLieu(999, b), StrLibelleModaliteAdmission(0, b), StrNationalitePays(999, b),
                          StrLibelleLieuCourant(b), StrLibelleModaliteAdmissionCourante(b), StrNationalitePaysCourant(b)})
    EXPECT_EQ(t, u"");
  ASSERT_TRUE(e.B.XiLieu()->AccederParNumero(lieu));
  ASSERT_TRUE(e.B.XiModaliteAdmission()->AccederParNumero(modalite));
  ASSERT_TRUE(e.B.XiPays()->AccederParNumero(pays));
  EXPECT_EQ(StrLibelleLieuCourant(b), u"Turin");
  EXPECT_EQ(StrLibelleModaliteAdmissionCourante(b), u"Dossier");
  EXPECT_EQ(StrNationalitePaysCourant(b), u"italienne");
}

}  // namespace
