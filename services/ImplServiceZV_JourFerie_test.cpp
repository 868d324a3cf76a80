#include "services/ImplServiceZV_JourFerie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "services/testing/DeclarationsEssai.h"
#include "services/testing/InvocateurPairEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

TDateTime Jour(int AMois, int AJour) { return plat::EncodeDate(AMois >= 8 ? 2026 : 2027, AMois, AJour); }

struct ServiceJourFerie : ::testing::Test {
  EssaiServicesZV::TServicesEssai S;
  TServiceJourFerie* Service = S.Service<TServiceJourFerie>();
  TXiJourFerie* T = S.Base()->XiJourFerie();

  uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
    return TestZV::NouvelArticle(*T, S.P.Ident, [&](TypeJourFerie& j) {
      j.DateDebut = ADebut;
      j.DateFin = AFin;
    });
  }
  // The holidays as "day/month-day/month", in date order.
  std::vector<std::string> Feries() const {
    std::vector<std::pair<double, std::string>> feries;
    for (uint32_t n : T->NumerosArticles()) {
      TypeJourFerie j{};
      T->Get(n, j);
      int a, m1, j1, m2, j2;
      plat::DecodeDate(j.DateDebut, a, m1, j1);
      plat::DecodeDate(j.DateFin, a, m2, j2);
      feries.emplace_back(j.DateDebut.Value, std::to_string(j1) + "/" + std::to_string(m1) + "-" + std::to_string(j2) +
                                                 "/" + std::to_string(m2));
    }
    std::sort(feries.begin(), feries.end());
    std::vector<std::string> textes;
    for (auto& f : feries) textes.push_back(f.second);
    return textes;
  }
  using V = std::vector<std::string>;
};

TEST_F(ServiceJourFerie, AddingAPeriodThatTouchesAHolidayMergesThemIntoOne) {
  const uint32_t ancien = Ferie(Jour(12, 27), Jour(12, 31));
  const uint32_t autre = Ferie(Jour(2, 15), Jour(2, 20));
  const uint32_t identAncien = T->NumeroEnIdent(ancien);
  uint32_t cree = 99;
  EXPECT_EQ(Service->Ajouter(Jour(12, 24), Jour(12, 26), cree), nullptr);
  EXPECT_EQ(Feries(), (V{"24/12-31/12", "15/2-20/2"}));
  // The old holiday is gone (its number may be given again, not its ident).
  EXPECT_EQ(T->IdentEnNumero(identAncien), 0u);
  EXPECT_TRUE(T->Existe(autre));
  ASSERT_TRUE(T->Existe(cree));
  EXPECT_NE(T->NumeroEnIdent(cree), identAncien);
  TypeJourFerie j{};
  T->Get(cree, j);
  EXPECT_EQ(j.DateDebut, Jour(12, 24));
  EXPECT_EQ(j.DateFin, Jour(12, 31));
}

TEST_F(ServiceJourFerie, AddingAPeriodThatCoversTwoHolidaysReplacesBoth) {
  Ferie(Jour(10, 20), Jour(10, 22));
  Ferie(Jour(10, 26), Jour(10, 27));
  Ferie(Jour(11, 11), Jour(11, 11));
  uint32_t cree = 0;
  EXPECT_EQ(Service->Ajouter(Jour(10, 19), Jour(10, 31), cree), nullptr);
  EXPECT_EQ(Feries(), (V{"19/10-31/10", "11/11-11/11"}));
  EXPECT_NE(cree, 0u);
}

// Removing a period cuts the holidays it meets; keeping a window cuts away
// what lies outside it. Each case starts from its own holidays.
TEST_F(ServiceJourFerie, RemovingAPeriodOrKeepingAWindowCutsTheHolidaysItMeets) {
  using TPeriode = std::pair<TDateTime, TDateTime>;
  struct Cas {
    bool Garder;  // SupprimerHorsDates, else SupprimerPeriode
    std::vector<TPeriode> Avant;
    TPeriode Periode;
    V Apres;
  };
  const std::vector<Cas> cas = {
      // One split in two.
      {false, {{Jour(5, 1), Jour(5, 5)}}, {Jour(5, 2), Jour(5, 3)}, {"1/5-1/5", "4/5-5/5"}},
      // One inside deleted, the two across its ends cut.
      {false,
       {{Jour(4, 1), Jour(4, 10)}, {Jour(4, 12), Jour(4, 13)}, {Jour(4, 15), Jour(4, 25)}},
       {Jour(4, 5), Jour(4, 20)},
       {"1/4-4/4", "21/4-25/4"}},
      // The school year: August deleted, the summer's start kept.
      {true,
       {{Jour(8, 10), Jour(8, 15)}, {Jour(10, 20), Jour(10, 31)}, {Jour(6, 25), Jour(7, 5)}},
       {Jour(9, 1), Jour(6, 30)},
       {"20/10-31/10", "25/6-30/6"}},
      // A window inside one holiday trims it on both sides.
      {true, {{Jour(2, 20), Jour(3, 20)}}, {Jour(3, 1), Jour(3, 10)}, {"1/3-10/3"}},
  };
  for (const Cas& c : cas) {
    for (uint32_t n : T->NumerosArticles()) T->DetruireCS(n);
    for (const TPeriode& f : c.Avant) Ferie(f.first, f.second);
    const auto [debut, fin] = c.Periode;
    EXPECT_EQ(c.Garder ? Service->SupprimerHorsDates(debut, fin) : Service->SupprimerPeriode(debut, fin), nullptr);
    EXPECT_EQ(Feries(), c.Apres) << c.Apres.front();
  }
}

// A period that ends before it starts would be stored as a holiday no day
// falls in, or would cut holidays it does not cover: each operation refuses
// it and changes nothing.
TEST_F(ServiceJourFerie, APeriodEndingBeforeItStartsIsRefusedAndChangesNothing) {
  Ferie(Jour(5, 1), Jour(5, 5));
  Ferie(Jour(3, 1), Jour(3, 31));
  uint32_t cree = 99;
  EXPECT_THROW(Service->Ajouter(Jour(5, 5), Jour(5, 1), cree), EResultat);
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(EssaiServicesZV::MessageDuRefus([&] { return Service->Ajouter(Jour(5, 5), Jour(5, 1), cree); }),
            "Contexte d'appel incorrect");
  EXPECT_THROW(Service->SupprimerPeriode(Jour(3, 20), Jour(3, 10)), EResultat);
  EXPECT_THROW(Service->SupprimerHorsDates(Jour(5, 5), Jour(5, 1)), EResultat);
  EXPECT_EQ(Feries(), (V{"1/3-31/3", "1/5-5/5"}));
}

TEST_F(ServiceJourFerie, DeletingAHolidayNeedsAnExistingOne) {
  const uint32_t n = Ferie(Jour(5, 1), Jour(5, 5));
  EXPECT_ANY_THROW(Service->Supprimer(0));
  EXPECT_EQ(Service->Supprimer(n), nullptr);
  EXPECT_TRUE(Feries().empty());
  EXPECT_ANY_THROW(Service->Supprimer(n));
}

// From a peer the numbers cross as the holidays' idents.
TEST_F(ServiceJourFerie, APeerAddsAndDeletesHolidaysByTheirIdents) {
  EssaiServicesZV::VerifierDeclarations(S.Liste.get(), IServiceJourFerie::IID,
                                        {{u"Ajouter", u"ANumeroCree", EssaiServicesZV::DescriptionNumeros(T)},
                                         {u"Supprimer", u"ANumeroJourFerie", EssaiServicesZV::DescriptionNumeros(T)}});
  TRef<IServiceJourFerie> pair = EssaiServicesZV::ServiceDuPair<IServiceJourFerie>(S.Liste.get(), S.Net.get());
  Ferie(Jour(5, 4), Jour(5, 5));
  uint32_t cree = 0;
  EXPECT_EQ(pair->Ajouter(Jour(5, 1), Jour(5, 3), cree), nullptr);
  EXPECT_EQ(Feries(), (V{"1/5-5/5"}));
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(pair->Supprimer(cree), nullptr);
  EXPECT_TRUE(Feries().empty());
}

}  // namespace
