#include "model/parametres/ParametresZV_Site.h"

#include <gtest/gtest.h>

#include "data/testing/PersistanceEspion.h"
#include "model/testing/TableBlocEssai.h"

namespace {

// A SIT block over a TPS block of APlacesParJour places a day.
struct Sites {
  explicit Sites(uint32_t APlacesParJour) {
    FTemps->Initialiser();
    FTemps->SetPlacesParJour(APlacesParJour);
    FSite->SetPersistanceParametresBase(TRef<IPersistanceParametresBase>(FEspion));
    FSite->Initialiser();
  }
  ~Sites() {
    FSite->SetPersistanceParametresBase(nullptr);
  }
  // The site goes before the times it reads (reverse order of declaration).
  TPossede<TParametresTemps> FTemps = CreerPossede<TParametresTemps>();
  TPossede<TParametresSite> FSite = CreerPossede<TParametresSite>(FTemps.get());
  TestXi::TPersistanceEspion* FEspion = Creer<TestXi::TPersistanceEspion>();
};

TEST(ParametresSite, DefautsSelonLaJournee) {
  struct Cas {
    uint32_t PlacesParJour, Pause1, Pause2, Pause3;
  };
  for (const Cas& c : {Cas{20, 1, 10, 19}, Cas{4, 1, 3, 5}}) {
    Sites s(c.PlacesParJour);
    EXPECT_EQ(s.FSite->Pause1Position(), c.Pause1);
    EXPECT_EQ(s.FSite->Pause2Position(), c.Pause2);
    EXPECT_EQ(s.FSite->Pause3Position(), c.Pause3);
    EXPECT_FALSE(s.FSite->SitesActifs());
    EXPECT_FALSE(s.FSite->Pause2Activation());
    EXPECT_EQ(s.FSite->MaxChangementsProf(), 3u);
    EXPECT_EQ(s.FSite->MaxChangementsEleves(), 3u);
    EXPECT_TRUE(s.FEspion->FMethodes.empty());
  }
}

TEST(ParametresSite, SettersEtOrdres) {
  Sites s(20);
  TParametresSite& site = *s.FSite;
  site.SetGenreActivation(SurPauses);
  site.SetPause2Activation(true);
  site.SetPause2Activation(true);  // unchanged
  site.SetPause3Position(17);
  site.SetMaxChangementsEleves(2);
  EXPECT_TRUE(site.SitesActifs());
  EXPECT_TRUE(site.SitesActifsSurPause());
  EXPECT_EQ(s.FEspion->FMethodes, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(s.FEspion->FNbVerifications, 4);
  std::vector<Chaine> noms;
  for (const auto& p : s.FEspion->FParametres) noms.push_back(p->Nom());
  EXPECT_EQ(noms, (std::vector<Chaine>{u"", u"PAU", u"ACT", u"PAU", u"POS", u"GRES", u"MAX"}));
  s.FEspion->FLocale = true;
  auto recevoir = [&](int32_t AMethode, uint32_t AIndice) {
    auto* d = Creer<TDictionnaireParametres>();
    for (const char16_t* n : {u"PAU", u"GRES"}) d->SetValeur(n, TParametresBase::MakeCardinal(AIndice, n));
    d->SetValeur(u"ACT", TParametresBase::MakeBoolean(true, u"ACT"));
    for (const char16_t* n : {u"POS", u"MAX"}) d->SetValeur(n, TParametresBase::MakeCardinal(9, n));
    site.TraiterCommandeModification(AMethode, *d);
    Liberer(d);
  };
  recevoir(1, 4);  // no pause 4
  recevoir(3, 2);  // no third kind
  EXPECT_FALSE(site.Pause1Activation());
  EXPECT_FALSE(site.Pause3Activation());
  EXPECT_EQ(site.MaxChangementsProf(), 3u);
  recevoir(1, 1);
  recevoir(3, 0);
  EXPECT_TRUE(site.Pause1Activation());
  EXPECT_EQ(site.MaxChangementsProf(), 9u);

  const TestZV::TypeTableBloc table = TestZV::TableBloc(site, 0);
  ASSERT_TRUE(table.Decrite);
  EXPECT_EQ(table.NomTable, u"ZTV_PARAMETRESBASES_SITE");
  const std::vector<Chaine>& colonnes = table.Colonnes;
  EXPECT_EQ(colonnes, (std::vector<Chaine>{u"ACTIVATION='SurPauses'", u"PAUSE1ACTIVATION='oui'", u"PAUSE1POSITION=1",
                                           u"PAUSE2ACTIVATION='oui'", u"PAUSE2POSITION=10", u"PAUSE3ACTIVATION='non'",
                                           u"PAUSE3POSITION=17", u"MAXCHANGEMENTPROF=9", u"MAXCHANGEMENTELEVES=2"}));
}

}  // namespace
