/*
 * Checks the travel table's pair lookups, its references to the sites, and the text given to a
 * duration. The fixture links a site table holding A, B and C to an empty travel table. The
 * formatting tests need no table: one passes the grid directly, the other installs a product base
 * as the global one and removes it afterwards.
 */
#include "model/tables/TableZV_TrajetSite.h"

#include <gtest/gtest.h>

#include "model/base/BaseXiZV.h"
#include "model/base/MajGlobalesTablesXiZV.h"
#include "model/parametres/ParametresZV_LibelleHeure.h"

namespace {

using Numeros = std::vector<uint32_t>;

struct Trajets : ::testing::Test {
  TXiSite* sites = Creer<TXiSite>();
  TXiTrajetSite* t = Creer<TXiTrajetSite>(sites);
  // Members are initialised in declaration order, so the site table already exists here.
  uint32_t a = sites->CreerCS({1, u"A", 0, false}), b = sites->CreerCS({2, u"B", 0, false}),
           c = sites->CreerCS({3, u"C", 0, false});
  Trajets() { DeclarerReferencesDesTables({sites, t}); }
  ~Trajets() override {
    // The travel table goes first, since it holds a pointer to the site table.
    Liberer(t);
    Liberer(sites);
  }
  uint32_t Nouveau(uint32_t ASiteA, uint32_t ASiteB, int32_t ADuree = 10) {
    return t->CreerCS({++ident, ASiteA, ASiteB, ADuree});
  }
  uint32_t ident = 0;
};

TEST_F(Trajets, LOrdreDesDeuxSitesCompte) {
  const uint32_t ab = Nouveau(a, b, 25);
  EXPECT_EQ(t->NumeroArticleDeSiteAEtSiteB(a, b), ab);
  EXPECT_EQ(t->NumeroArticleDeSiteAEtSiteB(b, a), 0u);
  // A duplicate pair is refused by returning 0, whereas a bad site raises an exception.
  EXPECT_EQ(Nouveau(a, b), 0u);  // the pair is unique
  EXPECT_EQ(t->DureeTrajetSite(ab), 25);
  EXPECT_EQ(t->NumeroSiteATrajetSite(ab), a);
  EXPECT_EQ(t->NumeroSiteBTrajetSite(ab), b);
}

TEST_F(Trajets, AllerEtRetour) {
  const uint32_t ac = Nouveau(a, c), ba = Nouveau(b, a), ab = Nouveau(a, b, KDelaiTrajetSemaineSuivante);
  Nouveau(c, b);
  // The article to B comes before the one to C although it was created later: index 2 orders by
  // the second site.
  EXPECT_EQ(t->NumerosArticlesDeSiteANumero(a), (Numeros{ab, ac}));
  EXPECT_EQ(t->NumerosSiteBsDeSiteANumero(a), (Numeros{b, c}));
  EXPECT_EQ(t->NumerosArticlesDeSiteBNumero(a), Numeros{ba});
  EXPECT_EQ(t->NumerosSiteAsDeSiteBNumero(a), Numeros{b});
  // Number order this time, and both directions; the article from C to B is left out.
  EXPECT_EQ(t->NumerosArticlesDeSiteNumero(a), (Numeros{ac, ba, ab}));
  EXPECT_EQ(t->DureeTrajetSite(ab), -2147483647);
}

TEST_F(Trajets, DeuxSitesExistantsEtProteges) {
  const uint32_t aa = Nouveau(a, a);
  EXPECT_EQ(t->NumerosArticlesDeSiteNumero(a), Numeros{aa});  // once, though it names the site twice
  // Site 0 is refused like the unknown site 9: neither side of a pair may be left blank.
  EXPECT_THROW(Nouveau(a, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Nouveau(9, b), EExceptionReferencementInvalide);
  EXPECT_THROW(sites->DetruireCS(a), EExceptionReferencementArticleSurSuppression);
  const uint32_t trou = Nouveau(b, c);
  t->DetruireCS(trou);
  // Three ways to be absent: the null number, the hole left by a deletion, and a number never
  // given.
  for (uint32_t n : {0u, trou, 99u}) {
    EXPECT_EQ(t->DureeTrajetSite(n), 0) << n;
    EXPECT_EQ(t->NumeroSiteATrajetSite(n), 0u) << n;
  }
}

TEST(FormaterDureeTrajet, SelonLesPlacesParHeure) {
  struct Cas {
    int32_t DemiPlaces;
    uint32_t PlacesParHeure;
    Chaine Texte;
  };
  // 25 half-places at 6 per hour: 25 / 12 = 2, remainder 1, hence " 2:05". With 120 the hour has
  // two digits and gets no blank in front.
  for (const Cas& c : {Cas{3, 4, u" 0:22"}, Cas{20, 2, u" 5:00"}, Cas{25, 6, u" 2:05"}, Cas{120, 6, u"10:00"},
                       Cas{15, 4, u" 1:52"}, Cas{3, 1, u" 1:30"}, Cas{7, 2, u" 1:45"}, Cas{0, 6, u" 0:00"},
                       Cas{25, 3, u""}, Cas{25, 0, u""}, Cas{-1, 6, u""}}) {
    // Starts filled, so the empty expectations prove that old text is cleared.
    Chaine texte = u"avant";
    FormaterDureeTrajetSurGrille(c.DemiPlaces, c.PlacesParHeure, texte, u":");
    EXPECT_EQ(texte, c.Texte) << c.DemiPlaces << " / " << c.PlacesParHeure;
  }
  Chaine texte;
  FormaterDureeTrajetSurGrille(5, 2, texte);
  EXPECT_EQ(texte, u" 1" + SeparateurLibelleHeure() + u"15");
  // 5 / 4 = 1, remainder 1, hence "15". The separator's own blank stands at the second character,
  // so the front blank is still added.
  FormaterDureeTrajetSurGrille(5, 2, texte, u" et ");
  EXPECT_EQ(texte, u" 1 et 15");
}

TEST(FormaterDureeTrajet, SurLaGrilleDeLaBaseProduit) {
  Chaine texte = u"avant";
  FormaterDureeTrajet(3, texte, u":");
  EXPECT_EQ(texte, u"");  // no product base
  TRef<IMajGlobalesTablesXi> maj(Creer<TMajGlobalesTablesXiZV>());
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  maj->MettreAJourGlobales(0, b);
  b->ParametresTemps()->Initialiser();
  b->ParametresTemps()->SetPlacesParJour(40);  // 4 places an hour
  FormaterDureeTrajet(3, texte, u":");
  EXPECT_EQ(texte, u" 0:22");
  // 3 places an hour, a grid without a minute table.
  b->ParametresTemps()->SetPlacesParJour(30);
  FormaterDureeTrajet(3, texte, u":");
  EXPECT_EQ(texte, u"");
  // The global pointer is cleared before the base is freed, so that nothing reaches a destroyed
  // base through it.
  maj->MettreAJourGlobales(0, nullptr);
  Liberer(b);
}

}  // namespace
