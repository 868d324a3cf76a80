/*
 * Exercises two independent mechanisms. The first test gives bases to an updater under successive
 * ranks and checks that global pointers, registered beforehand, follow each rank. The second
 * records creations in a manager, which then translates a position read from serialised data into
 * the local one, and closes with a small key translator.
 */
#include "data/base/GlobalesTablesXi.h"

#include <gtest/gtest.h>

#include "data/base/CleEtrangere.h"
#include "data/netbase/NetDonnee.h"
#include "data/testing/BaseTest.h"

namespace {

using namespace TestXi;

TXiPays* GPays[2];
TXiSansIdent* GSansIdent[2];
TBaseXi* GBases[2];
TBaseXi* GBasePrincipale;

class TMajTest : public TMajGlobalesTablesXi {
 protected:
  // The arrays are indexed by the rank of the base, while the last call ties one plain pointer to
  // rank 0, so updates of rank 1 leave it alone.
  void AjouterGlobalesAGerer() override {
    AjouterObjetXi(GPays);
    AjouterObjetXi(GSansIdent);
    AjouterBaseXi(GBases);
    AjouterBaseXi(0, &GBasePrincipale);
  }
};

TEST(GlobalesTablesXi, LesGlobalesSuiventLesBasesParRang) {
  TRef<IMajGlobalesTablesXi> maj(Creer<TMajTest>());
  auto* b0 = Creer<TBaseXiTest>(0);
  auto* b1 = Creer<TBaseXiTest>(1);
  maj->MettreAJourGlobales(0, b0);
  maj->MettreAJourGlobales(1, b1);
  EXPECT_EQ(GPays[0], b0->Pays);
  EXPECT_EQ(GPays[1], b1->Pays);
  EXPECT_EQ(GSansIdent[0], nullptr);  // a class the base does not have
  EXPECT_EQ(GBases[1], b1);
  EXPECT_EQ(GBasePrincipale, b0);
  maj->MettreAJourGlobales(1, nullptr);
  EXPECT_EQ(GPays[1], nullptr);
  EXPECT_EQ(GBases[1], nullptr);
  EXPECT_EQ(GPays[0], b0->Pays);  // rank 0 untouched
  EXPECT_EQ(GBasePrincipale, b0);
  maj->MettreAJourGlobales(7, b1);  // beyond the arrays: nothing
  maj->MettreAJourGlobales(0, nullptr);
  EXPECT_EQ(GBasePrincipale, nullptr);
  Liberer(b1);
  Liberer(b0);
}

TEST(CleEtrangere, TraductionDesPositions) {
  TBaseTest b;
  TRef<IGestionCleEtrangereALaPosition> g(Creer<TGestionnaireCleEtrangereALaPosition>());
  g->NotifierCreationArticle(b.Pays, 5, 120);
  g->NotifierCreationArticle(b.Lieux, 9, 120);
  // One reference serves all the calls: it stays empty while translations succeed, then each
  // failure adds a child to the same parent error.
  TRef<IErreur> e;
  // Two classes keep separate maps.
  EXPECT_EQ(g->DeserialiserPosition(b.Pays, 120, 0, false, e, b.Lieux, true), 5u);
  EXPECT_EQ(g->DeserialiserPosition(b.Lieux, 120, 0, false, e, b.Lieux, true), 9u);
  EXPECT_EQ(g->DeserialiserPosition(b.Pays, 0, 3, false, e, b.Lieux, false), 0u);  // zero accepted
  EXPECT_EQ(g->DeserialiserPosition(b.Pays, 77, 3, true, e, b.Lieux, true), 3u);   // default
  EXPECT_FALSE(e);
  // No creation was recorded for Notes, so 120 has no translation. The flag before the error is
  // false, so the result is 0 and not the default 3.
  EXPECT_EQ(g->DeserialiserPosition(b.Notes, 120, 3, false, e, b.Lieux, true), 0u);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Erreur conversion déserialisation TXiLieu");
  ASSERT_EQ(e->NombreFils(), 1);
  EXPECT_EQ(e->Fils()[0]->GetMessage(), u"Article inexistant TXiNote - Position = 120");
  EXPECT_EQ(g->DeserialiserPosition(b.Pays, 0, 3, false, e, b.Lieux, true), 0u);  // zero is an error here
  EXPECT_EQ(e->NombreFils(), 2);
  TTranslateurCle t;
  t.Ajouter(u"X", 1, 10);
  // Adding key 1 again replaces its value, hence 11 below; key 2 is unknown and leaves the
  // variable as it was.
  t.Ajouter(u"X", 1, 11);
  uint32_t c = 1;
  t.Translater(u"X", c);
  EXPECT_EQ(c, 11u);
  c = 2;
  t.Translater(u"X", c);
  EXPECT_EQ(c, 2u);
  EXPECT_FALSE(t.Translater(u"Y", 1, c));
}

}  // namespace
