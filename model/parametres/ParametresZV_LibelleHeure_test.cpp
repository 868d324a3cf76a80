/*
 * Exercises the hour labels with a real block of times behind them and a spy in place of the
 * persistence. The fixture fills the times, then the labels, and attaches the spy last, so what it
 * records comes from the test itself. Expected times follow from a day that starts at 8 h 00 in
 * steps of 30 minutes.
 */
#include "model/parametres/ParametresZV_LibelleHeure.h"

#include <gtest/gtest.h>

#include "data/testing/PersistanceEspion.h"
#include "model/testing/TableBlocEssai.h"

namespace {

// Hour labels over a TPS block of 20 places a day and 2 an hour.
struct Libelles : ::testing::Test {
  // The labels go before the times they read (reverse order of declaration).
  TPossede<TParametresTemps> FTemps = CreerPossede<TParametresTemps>();
  // The labels receive a plain pointer to the times and read it at each call; they do not own it.
  TPossede<TParametresLibelleHeure> FLibelles = CreerPossede<TParametresLibelleHeure>(FTemps.get());
  TestXi::TPersistanceEspion* FEspion = Creer<TestXi::TPersistanceEspion>();
  Libelles() {
    FTemps->Initialiser();
    FLibelles->Initialiser();
    FLibelles->SetPersistanceParametresBase(TRef<IPersistanceParametresBase>(FEspion));
  }
  ~Libelles() override {
    // Makes the block let go of the spy before the members are destroyed.
    FLibelles->SetPersistanceParametresBase(nullptr);
  }
  Chaine Debut(uint32_t APlace) const { return FLibelles->GetStrLibelleHeures(H_Debut, APlace); }
  Chaine Fin(uint32_t APlace) const { return FLibelles->GetStrLibelleHeures(H_Fin, APlace); }
  // "H" and "VE" are both present whatever the method, so AMethode alone decides which one is
  // applied.
  void Recevoir(int32_t AMethode, uint32_t APosition, uint32_t APlace) {
    auto* d = Creer<TDictionnaireParametres>();
    d->SetValeur(u"POS", TParametresBase::MakeCardinal(APosition, u"POS"));
    d->SetValeur(u"PLA", TParametresBase::MakeCardinal(APlace, u"PLA"));
    d->SetValeur(u"H", TParametresBase::MakeChaine(u"07h00", u"H"));
    d->SetValeur(u"VE", TParametresBase::MakeBoolean(false, u"VE"));
    FLibelles->TraiterCommandeModification(AMethode, *d);
    Liberer(d);
  }
};

// Place 19 starts 19 x 30 = 570 minutes after 8 h 00, at 17 h 30. Full hours fall on even starts
// and odd ends. 145 is the first place past the table.
TEST_F(Libelles, InitialisationDeuxPlacesParHeure) {
  EXPECT_EQ(Debut(0), u"08h00");
  EXPECT_EQ(Fin(0), u"08h30");
  EXPECT_EQ(Debut(1), u"08h30");
  EXPECT_EQ(Fin(1), u"09h00");
  EXPECT_EQ(Debut(19), u"17h30");
  for (uint32_t p : {0u, 1u, 2u, 3u}) {
    EXPECT_EQ(FLibelles->GetVisibleEcran(H_Debut, p), p % 2 == 0) << p;
    EXPECT_EQ(FLibelles->GetVisibleImpression(H_Fin, p), p % 2 == 1) << p;
  }
  EXPECT_EQ(Debut(145), u"");
}

TEST_F(Libelles, FonctionsDesTextes) {
  struct Cas {
    const char16_t* Texte;
    int32_t Heures, Minutes;
  };
  for (const Cas& c : {Cas{u"9h5", 9, 5}, Cas{u"14", 14, 0}, Cas{u" 8h30", 8, 30}, Cas{u"xh", 0, 0}, Cas{u"7h", 7, 0}}) {
    // Starting from -1 shows that both results are written, even when the text holds no number.
    int32_t h = -1, m = -1;
    DecomposerLibelleHeure(c.Texte, h, m);
    EXPECT_EQ(h, c.Heures) << plat::ToUtf8(c.Texte);
    EXPECT_EQ(m, c.Minutes) << plat::ToUtf8(c.Texte);
  }
  EXPECT_EQ(FormaterLibelleHeure(23, 75, u'0', true), u"00h15");
  // -15 minutes gains a day: 1440 - 15 = 1425, which is 23 h 45.
  EXPECT_EQ(FormaterLibelleHeure(0, -15, u' ', false), u"23h45");
  EXPECT_EQ(FormaterLibelleHeure(7, 0, u' ', false), u" 7h00");
  EXPECT_TRUE(EstLibelleHeureValide(u" 7h00"));
  EXPECT_FALSE(EstLibelleHeureValide(u"7h00"));
  EXPECT_FALSE(EstLibelleHeureValide(u"07:00"));
}

// Place 3 goes from 9 h 30 to 10 h 15, so everything from there on moves by 45 minutes, up to
// place 19, from 17 h 30 to 18 h 15. The end of place 2 stays at 9 h 30, although it used to
// coincide with the start that moved.
TEST_F(Libelles, DecalageJusquALaFinDuJour) {
  FLibelles->RemplirLibelleHeures(3, H_Debut, u"10h15", true, true);
  EXPECT_EQ(Debut(2), u"09h00");
  EXPECT_EQ(Fin(2), u"09h30");
  EXPECT_EQ(Debut(3), u"10h15");
  EXPECT_EQ(Fin(3), u"10h45");
  EXPECT_EQ(Debut(19), u"18h15");
  EXPECT_TRUE(FEspion->FMethodes.empty());
}

TEST_F(Libelles, SettersEtOrdresRecus) {
  FLibelles->SetHoraire(H_Fin, 4, u"10h05xyz");
  EXPECT_EQ(Fin(4), u"10h05x");
  FLibelles->SetHoraire(H_Fin, 4, u"10h05x");  // unchanged
  FLibelles->SetVisibleEcran(H_Debut, 0, false);
  // Three calls but two orders: the repeated text is already stored. With three parameters an
  // order, six are recorded.
  EXPECT_EQ(FEspion->FMethodes, (std::vector<int32_t>{0, 1}));
  ASSERT_EQ(FEspion->FParametres.size(), 6u);
  EXPECT_EQ(FEspion->FParametres[0]->Nom(), u"POS");
  EXPECT_EQ(FEspion->FParametres[1]->Nom(), u"PLA");
  EXPECT_EQ(FEspion->FParametres[2]->Nom(), u"H");
  FEspion->FLocale = true;
  Recevoir(0, H_Debut, 2);
  EXPECT_EQ(Debut(2), u"07h00");
  Recevoir(1, H_Fin, 2);
  EXPECT_FALSE(FLibelles->GetVisibleEcran(H_Fin, 2));
}

TEST_F(Libelles, OrdresHorsLimitesSansEffet) {
  struct Cas {
    uint32_t Position, Place;
  };
  // 2 is the first position after the end, and 145 the first place after 144, so the limits are
  // tested at their edge as well as far beyond.
  for (const Cas& c : {Cas{2, 0}, Cas{0, 200}, Cas{0, 145}}) {
    Recevoir(0, c.Position, c.Place);
    EXPECT_EQ(Debut(0), u"08h00");
  }
  FLibelles->SetHoraire(H_Debut, 145, u"01h00");
  EXPECT_TRUE(FEspion->FMethodes.empty());
}

TEST_F(Libelles, TableSQLUneLigneParPlace) {
  EXPECT_EQ(FLibelles->NombreEnregistrementsStructure(), 20u);
  // Row 2 describes place 1. It starts at 8 h 30, between two full hours and so hidden, and ends
  // at 9 h 00, visible.
  const TestZV::TypeTableBloc table = TestZV::TableBloc(*FLibelles, 2);
  ASSERT_TRUE(table.Decrite);
  EXPECT_EQ(table.NomTable, u"ZTV_PARAMETRESBASES_LIBELHEURE");
  const std::vector<Chaine>& colonnes = table.Colonnes;
  EXPECT_EQ(colonnes, (std::vector<Chaine>{u"H_PLACE=1", u"H_DEBUT='08h30'", u"H_DEBUT_VISIBLEECRAN='non'",
                                           u"H_DEBUT_VISIBLEIMPRESSION='non'", u"H_FIN='09h00'",
                                           u"H_FIN_VISIBLEECRAN='oui'", u"H_FIN_VISIBLEIMPRESSION='oui'"}));
}

}  // namespace
