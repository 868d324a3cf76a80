/*
 * Checks the course table inside a whole product base: the defaults of a new record, the
 * references that creation refuses or accepts, nested user operations, the predicates on a course
 * and the order of the index lookups. GoogleTest builds a fresh fixture for each test, so numbers
 * and defaults set in one test don't reach another. Most courses come from Nouveau, which
 * initialises a record, gives it valid references, applies the test's change and creates it. The
 * expected lists depend on the order of those calls.
 */
#include "model/tables/TableZV_Cours.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/base/BaseXiZV.h"

namespace {

using Numeros = std::vector<uint32_t>;

// A product base with one subject, one weighting and one typology, which
// the courses of the tests refer to.
struct Cours : ::testing::Test {
  // Must stay declared before t, whose initialiser reads it: members are initialised in
  // declaration order.
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiCours* t = b->XiCours();
  uint32_t matiere = 0, ponderation = 0, typologie = 0;
  Cours() {
    matiere = b->XiMatiere()->CreerCS(Avec<TypeMatiere>(1));
    ponderation = b->XiPonderation()->CreerCS(Avec<TypePonderation>(1));
    TypeTypologieCours aucun = Avec<TypeTypologieCours>(1);
    aucun.Nom = u"Aucun";
    typologie = b->XiTypologieCours()->CreerCS(aucun);
  }
  ~Cours() override { Liberer(b); }
  template <class T>
  static T Avec(uint32_t AIdent) {
    T r{};
    r.Ident = AIdent;
    return r;
  }
  // A new course with valid references, changed by AChanger.
  uint32_t Nouveau(const std::function<void(TypeCours&)>& AChanger = {}) {
    TypeCours c{};
    t->InitialiserArticle(c);
    // Set after InitialiserArticle, which resets the record. The counter also advances when
    // CreerCS throws, so an Ident is not handed out twice within a test.
    c.Ident = ++ident;
    c.NumeroMatiere = matiere;
    c.NumeroPonderation = c.NumeroPonderationT2 = ponderation;
    c.NumeroTypologie = typologie;
    // Runs last, so a test can override any value above, including a valid reference. An empty
    // function converts to false and is skipped.
    if (AChanger) AChanger(c);
    return t->CreerCS(c);
  }
  uint32_t ident = 0;
};

TEST_F(Cours, UnNouveauCours) {
  // InitialiserArticle is expected to take the weighting and the typology from these defaults, so
  // they are set before it is called.
  b->XiPonderation()->FNumeroArticleDefaut = ponderation;
  b->XiTypologieCours()->FNumeroTypologieAucun = typologie;
  TypeSite principal{};
  principal.Ident = 1;
  b->XiSite()->FNumeroSitePrincipal = b->XiSite()->CreerCS(principal);
  b->ParametresTemps()->SetPlacesParJour(12);
  TypeCours c{};
  // These four fields get values that differ from the expected ones, so the checks further down
  // prove that the record was reset and not just left alone.
  c.EffectifCours = 30;
  c.DansDomaine = true;
  c.NumeroCoursCopie = 4;
  c.StatusExportationSolvarin = ESV_NonExporte;
  t->InitialiserArticle(c);
  EXPECT_EQ(c.ParenteCours, CoursSimple);
  EXPECT_EQ(c.Etat, APoser);
  EXPECT_EQ(c.Place, b->ParametresTemps()->NONPLACE());
  EXPECT_EQ(c.Place, b->ParametresTemps()->PlacesParSemaine());
  EXPECT_EQ(c.NumeroMatiere, 1u);
  EXPECT_EQ(c.NumeroPonderation, ponderation);
  EXPECT_EQ(c.NumeroPonderationT2, ponderation);
  EXPECT_EQ(c.NumeroTypologie, typologie);
  EXPECT_EQ(c.NumeroSite, 0u);  // no site, even with a main site
  EXPECT_EQ(c.Persistance, epBase);
  EXPECT_TRUE(c.EstExtrait);
  EXPECT_TRUE(c.EstVisualisable);
  EXPECT_EQ(c.Fractionnement, NonFractionnable);
  EXPECT_EQ(c.Protection, AccesLibre);
  // Everything else cleared.
  EXPECT_FALSE(c.DansDomaine);
  EXPECT_EQ(c.EffectifCours, 0u);
  EXPECT_EQ(c.NumeroCoursCopie, 0u);
  // The reset value is ESV_ExporterNotation, not the ESV_NonExporte put in above.
  EXPECT_EQ(c.StatusExportationSolvarin, ESV_ExporterNotation);
  EXPECT_TRUE(c.DomaineCours.EstVide());
  EXPECT_EQ(t->OperationUtilisateur(), TO_OperationNulle);
  // With the subject 1 that exists, it can be created as it is.
  c.Ident = 9;
  EXPECT_NE(t->CreerCS(c), 0u);
}

TEST_F(Cours, LesReferencesObligatoiresEtLesAutres) {
  // Each row spoils one field of an otherwise valid course, so the exception can only come from
  // that field. The first rows show that a required reference refuses 0; the last two show that a
  // reference which may be 0 still refuses a number that no article has.
  const struct {
    const char* Champ;
    std::function<void(TypeCours&)> Changer;
  } refuses[] = {
      {"NumeroMatiere 0", [](TypeCours& c) { c.NumeroMatiere = 0; }},
      {"NumeroMatiere 99", [](TypeCours& c) { c.NumeroMatiere = 99; }},
      {"NumeroPonderation 0", [](TypeCours& c) { c.NumeroPonderation = 0; }},
      {"NumeroPonderationT2 0", [](TypeCours& c) { c.NumeroPonderationT2 = 0; }},
      {"NumeroTypologie 0", [](TypeCours& c) { c.NumeroTypologie = 0; }},
      {"NumeroMemo 99", [](TypeCours& c) { c.NumeroMemo = 99; }},
      {"NumeroCoursCopie 99", [](TypeCours& c) { c.NumeroCoursCopie = 99; }},
  };
  for (const auto& r : refuses) EXPECT_THROW(Nouveau(r.Changer), EExceptionReferencementInvalide) << r.Champ;
  // A refused creation must leave nothing behind in the table. The seven refusals used up Idents 1
  // to 7, so the next course asks for 8.
  EXPECT_EQ(t->NombreArticles(), 0u);
  // Every other reference may be 0.
  const uint32_t n = Nouveau([](TypeCours& c) {
    c.NumeroMemo = c.NumeroRegroupement = c.NumeroRessourceEchec = c.NumeroSite = 0;
    c.Proprietaire = c.DernierModifiant = c.NumeroCoursCopie = 0;
  });
  EXPECT_NE(n, 0u);
  // The same field that refused 99 accepts the number of an existing course.
  EXPECT_NE(Nouveau([n](TypeCours& c) { c.NumeroCoursCopie = n; }), 0u);
}

TEST_F(Cours, LOperationLaPlusExterieureSeule) {
  EXPECT_EQ(t->OperationUtilisateur(), TO_OperationNulle);
  // Both flags start at the opposite of what is expected, which proves that NotifierDebutOperation
  // writes them.
  bool externe = false, interne = true;
  t->NotifierDebutOperation(TO_CoursPlacement, externe);
  EXPECT_TRUE(externe);
  t->NotifierDebutOperation(To_CoursAjoutRessource, interne);
  EXPECT_FALSE(interne);
  EXPECT_EQ(t->OperationUtilisateur(), TO_CoursPlacement);
  // Each end call passes back the flag its begin call filled in. With false, the end of the inner
  // operation leaves the outer one current; only the end with true returns to TO_OperationNulle.
  t->NotifierFinOperation(To_CoursAjoutRessource, interne);
  EXPECT_EQ(t->OperationUtilisateur(), TO_CoursPlacement);
  t->NotifierFinOperation(TO_CoursPlacement, externe);
  EXPECT_EQ(t->OperationUtilisateur(), TO_OperationNulle);
}

TEST_F(Cours, LesPredicats) {
  // The two week ranges don't overlap, so one week from each tells which domain the predicate
  // read: week 3 is only in DomaineCours, week 11 only in DomainePotentiel.
  const TypeDomaine s1a5 = TypeDomaine::Intervalle(1, 5), s10a12 = TypeDomaine::Intervalle(10, 12);
  const auto cours = [&](TypeParenteCours AParente, TypeEtatCours AEtat) {
    return Nouveau([&](TypeCours& c) {
      c.ParenteCours = AParente;
      c.Etat = AEtat;
      c.DomaineCours = s1a5;
      c.DomainePotentiel = s10a12;
    });
  };
  const struct {
    TypeParenteCours Parente;
    TypeEtatCours Etat;
    bool DansS1, Verrouille, Place, Pere, Fils;
  } cas[] = {
      {CoursSimple, Pose, true, false, true, false, false},
      {CoursFils, Impose, true, true, true, false, true},
      {CoursPere, Pose, false, false, true, true, false},  // a parent: its potential weeks
      {CoursSimple, APoser, false, false, false, false, false},
      {CoursSimple, EnEchec, false, false, false, false, false},
      {CoursSimple, NonPlacable, false, false, false, false, false},
  };
  for (const auto& c : cas) {
    const uint32_t n = cours(c.Parente, c.Etat);
    EXPECT_EQ(t->EstDansLeDomaine(n, TypeDomaine{3}), c.DansS1) << n;
    EXPECT_EQ(t->EstDansLeDomaine(n, TypeDomaine{11}), !c.DansS1) << n;
    EXPECT_EQ(t->EstVerrouille(n), c.Verrouille) << n;
    EXPECT_EQ(t->EstPlace(n), c.Place) << n;
    EXPECT_EQ(t->EstPere(n), c.Pere) << n;
    EXPECT_EQ(t->EstFils(n), c.Fils) << n;
  }
  const uint32_t local = Nouveau([](TypeCours& c) {
    c.Persistance = epLocale;
    c.Fractionnement = Superposable;
    c.DansDomaine = true;
  });
  EXPECT_FALSE(t->EstPersistanceBase(local));
  EXPECT_TRUE(t->EstCumulable(local));
  // Needs three flags at once: InitialiserArticle sets EstExtrait and EstVisualisable, and the
  // change above adds DansDomaine. Course 1 below lacks only the last.
  EXPECT_TRUE(t->EstExtraitEtVisualisable(local));
  EXPECT_FALSE(t->EstExtraitEtVisualisable(1));  // not in the domain
  // A missing article answers False everywhere.
  for (bool r : {t->EstDansLeDomaine(99, TypeDomaine::Intervalle(1, 52)), t->EstVerrouille(99), t->EstPlace(99),
                 t->EstPere(99), t->EstFils(99), t->EstPersistanceBase(99), t->EstCumulable(99),
                 t->EstExtraitEtVisualisable(99)})
    EXPECT_FALSE(r);
}

TEST_F(Cours, LesChemins) {
  // The owner is a checked reference, so the user copy has to exist before the courses that name
  // it.
  const uint32_t proprietaire = b->XiCopieUtilisateur()->CreerCS({1, 0, u"Anne", 0});
  const uint32_t protege = Nouveau([&](TypeCours& c) {
    c.Proprietaire = proprietaire;
    c.Protection = AccesProtege;
    c.ParenteCours = CoursPere;
  });
  const uint32_t libre = Nouveau([&](TypeCours& c) {
    c.Proprietaire = proprietaire;
    c.AppelOblig = true;
  });
  const uint32_t pere = Nouveau([](TypeCours& c) { c.ParenteCours = CoursPere; });
  const uint32_t local = Nouveau([&](TypeCours& c) {
    c.Persistance = epLocale;
    c.AppelOblig = true;
  });
  // The list follows the index, not creation: libre comes first although protege was created
  // before it.
  EXPECT_EQ(t->NumerosArticlesDeProprietaireNumero(proprietaire), (Numeros{libre, protege}));
  EXPECT_EQ(t->NumerosArticlesDeProprietaireNumero(99), Numeros{});
  EXPECT_EQ(t->NumerosArticlesAppelOblig(), (Numeros{libre, local}));
  EXPECT_EQ(t->NumerosCoursPeres(), (Numeros{protege, pere}));
  EXPECT_EQ(t->NumerosArticlesDeMatiereNumero(matiere), (Numeros{protege, libre, pere, local}));
  EXPECT_EQ(t->NumerosArticlesDePonderationT2Numero(ponderation), (Numeros{protege, libre, pere, local}));
  EXPECT_TRUE(t->PresenceCoursLocaux());
  // This was the only course with epLocale, so deleting it must turn the answer to False.
  t->DetruireCS(local);
  EXPECT_FALSE(t->PresenceCoursLocaux());
}

TEST_F(Cours, LesCoursVisiblesDAbord) {
  // Created in the reverse of the order expected from the first index, so creation order alone
  // cannot pass the check.
  const uint32_t cache = Nouveau([](TypeCours& c) { c.EstVisualisable = false; });
  const uint32_t visible = Nouveau();
  const uint32_t dansDomaine = Nouveau([](TypeCours& c) { c.DansDomaine = true; });
  EXPECT_EQ(t->IndexParVisualisableEtDansDomaine()->NumerosArticles(), (Numeros{dansDomaine, visible, cache}));
  // DansDomaine plays no part in this index: visible and dansDomaine tie on its fields and stay in
  // creation order, while cache still comes last.
  EXPECT_EQ(t->IndexParEstVisualisableEstExtraitEtPlace()->NumerosArticles(), (Numeros{visible, dansDomaine, cache}));
  EXPECT_EQ(t->IndexParNumeroMemo()->Numero(), 9u);
}

}  // namespace
