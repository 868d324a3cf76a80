/*
 * Tests the web-publication settings service through one setting that the fixture creates before
 * each test. A spy on the settings table counts the modifications, so a call that wrote nothing
 * can be told from one that wrote the same content again. Lu() reads the stored article back for
 * the other checks.
 */
#include "services/ImplServiceZV_PublicationSurInternet.h"

#include <gtest/gtest.h>

#include "model/publication/SupPublicationSurInternet.h"
#include "services/testing/PersistanceEssai.h"
#include "services/testing/ServicesEssai.h"

namespace {

// A published string setting "Titre" of value "A", its writes counted.
struct Publication : ::testing::Test {
  Publication() {
    EXPECT_EQ(service->Creer(0, u"Titre", 0, u"A", TypeHttpString, numero, true, false), nullptr);
  }
  TypePublicationSurInternet Lu() { return S.Base()->XiPublicationSurInternet()->GetArticleEx(numero)->FContenu; }

  // Member order matters: the service and the spy are both obtained from S, so S comes first. The
  // spy is already in place when the constructor body calls Creer, yet the counter is expected to
  // be 0 afterwards, so a creation does not count as a modification.
  EssaiServicesZV::TServicesEssai S;
  TServicePublicationSurInternet* service = S.Service<TServicePublicationSurInternet>();
  uint32_t numero = 0;
  int modifications = 0;
  EssaiServicesZV::TEspionPersistance espion{S.Base()->XiPublicationSurInternet(), [this](uint32_t) { ++modifications; }};
};

TEST_F(Publication, ACreatedSettingIsRecordedAmongTheCreatedOnes) {
  const TypePublicationSurInternet p = Lu();
  EXPECT_EQ(p.Valeur, u"A");
  EXPECT_EQ(p.ValeurParDefaut, u"A");
  EXPECT_TRUE(p.Publie);
  // Unlike operator[], at() throws on a missing key instead of inserting one, so an unrecorded
  // setting fails the test.
  EXPECT_EQ(PublicationsSurInternetCreees().at(p.Ident), true);
}

// Each change in order from the setting as the previous one left it.
TEST_F(Publication, AValueChangesOnlyWhenValueOrFlagDiffersAndTheDefaultFollowsAnUnflaggedValue) {
  // Ecritures is the running total, not the writes of one row: the fourth row repeats the third
  // and the total stays 2, then the flag alone moves it to 3.
  struct Cas {
    Chaine Valeur;
    bool Modifie;
    int Ecritures;
    Chaine Attendue, ParDefaut;
  } cas[] = {
      {u"A", false, 0, u"A", u"A"},  // same value, same flag: nothing sent
      {u"B", false, 1, u"B", u"B"},  // not flagged: the default follows
      {u"C", true, 2, u"C", u"B"},   // flagged: the default stays
      {u"C", true, 2, u"C", u"B"},
      {u"C", false, 3, u"C", u"C"},  // same value, other flag
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(service->ModifierValeur(numero, c.Valeur, c.Modifie), nullptr);
    EXPECT_EQ(modifications, c.Ecritures) << plat::ToUtf8(c.Valeur);
    EXPECT_EQ(Lu().Valeur, c.Attendue);
    EXPECT_EQ(Lu().ValeurParDefaut, c.ParDefaut);
    EXPECT_EQ(Lu().Modifie, c.Modifie);
  }
}

TEST_F(Publication, AnUnchangedPublishedStateOrIndexWritesNothingNotEvenTheFlag) {
  EXPECT_EQ(service->ModifierPublie(numero, true, true), nullptr);
  EXPECT_EQ(service->ModifierIndice(numero, 0), nullptr);
  EXPECT_EQ(modifications, 0);
  EXPECT_FALSE(Lu().Modifie);
  EXPECT_EQ(service->ModifierPublie(numero, false, true), nullptr);
  EXPECT_EQ(service->ModifierIndice(numero, 2), nullptr);
  EXPECT_EQ(modifications, 2);
  EXPECT_FALSE(Lu().Publie);
  EXPECT_TRUE(Lu().Modifie);
  EXPECT_EQ(Lu().Indice, 2u);
  EXPECT_EQ(service->Supprimer(numero), nullptr);
  // The number no longer names an article, so a second deletion and a change both throw instead of
  // returning a result.
  EXPECT_THROW(service->Supprimer(numero), EExceptionArticleInexistant);
  EXPECT_THROW(service->ModifierIndice(numero, 1), EExceptionArticleInexistant);
}

}  // namespace
