/*
 * Checks the conversions of TSvcWAdmin by calling its methods directly, without a SOAP message:
 * durations, colours, iCal masks and week arrays. The last test reads the declared port type
 * instead, because its operation names, parameter directions and type names are what a client
 * sees. Refused input is checked by comparing the raised message, caught through MessageDe, with
 * the text built from the same resource.
 */
#include "webservice/services/SupSvcWAdmin.h"

#include <gtest/gtest.h>

#include "webservice/testing/MessageErreurSvcW.h"

#include "webservice/services/SupSvcWImplementations.h"

namespace {

using TestSvcW::MessageDe;

TEST(SupSvcWAdmin, DureesEtCouleurs) {
  TSvcWAdmin a;
  // 1 h 30 is 90 of the day's 1440 minutes, that is 1/16 or 0.0625. A double holds this exactly,
  // so plain equality works.
  EXPECT_EQ(a.HeureMinuteEnZvSvcWDuree(1, 30).Valeur, 0.0625);
  // Hours and minutes beyond a clock's range are not refused: 25 h alone already gives more than
  // one day.
  EXPECT_GT(a.HeureMinuteEnZvSvcWDuree(25, 70).Valeur, 1.0);
  struct Cas {
    double Duree;
    uint8_t Heure, Minute;
  };
  // 0.99999 of a day is 1439.9856 minutes. It must round up to 24 h 0, neither be cut to 23 h 59
  // nor wrap to 0 h 0.
  for (const Cas& c : {Cas{0.0625, 1, 30}, Cas{0.99999, 24, 0}, Cas{0, 0, 0}}) {
    // Starting at 99 shows that both outputs are written, even when the result is zero.
    uint8_t h = 99, m = 99;
    a.ZvSvcWDureeEnHeureMinute(c.Duree, h, m);
    EXPECT_EQ(h, c.Heure);
    EXPECT_EQ(m, c.Minute);
  }
  // Red sits in the lowest byte and blue in the third: 255 * 65536 = 16711680.
  EXPECT_EQ(a.RGBEnZvSvcWCouleur(0, 0, 255).Valeur, 16711680);
  EXPECT_EQ(a.RGBEnZvSvcWCouleur(255, 0, 0).Valeur, 255);
  uint8_t r, g, b;
  // The top byte, here 0x7F, must not reach any of the three components.
  a.ZvSvcWCouleurEnRGB(static_cast<int32_t>(0x7F332211), r, g, b);
  EXPECT_EQ(r, 0x11);
  EXPECT_EQ(g, 0x22);
  EXPECT_EQ(b, 0x33);
}

TEST(SupSvcWAdmin, FormatsIcal) {
  TSvcWAdmin a;
  EXPECT_EQ(a.FormatTexteICAL(true, false, true).Valeur, 5u);
  // The initial alone gives 8 + 4, so one flag can set two bits. Likewise two flags give 19 = 16 +
  // 2 + 1 below, while 37 = 32 + 4 + 1 comes from three.
  EXPECT_EQ(a.FormatTexteICALEnseignant(false, false, false, true, false, false).Valeur, 12u);
  EXPECT_EQ(a.FormatTexteICALEnseignant(false, true, false, false, true, false).Valeur, 19u);
  EXPECT_EQ(a.FormatTexteICALEnseignant(true, false, true, false, false, true).Valeur, 37u);
}

TEST(SupSvcWAdmin, Semaines) {
  TSvcWAdmin a;
  const Chaine horsLimites = TexteErreurSvcW(u"SupSvcWCoursSemaineHorsLimites_D", {52});
  // Both ends of the range raise the same message, which carries the upper bound 52.
  EXPECT_EQ(MessageDe([&] { a.SemaineEnTableauSemaines(53); }), horsLimites);
  EXPECT_EQ(MessageDe([&] { a.SemaineEnTableauSemaines(0); }), horsLimites);
  EXPECT_EQ(a.SemaineEnTableauSemaines(52), (TZvSvcWTableauSemaines{52}));

  EXPECT_EQ(a.AjouterSemaineAuTableauSemaines(5, {}), (TZvSvcWTableauSemaines{5}));
  // The new week goes at the end without sorting, and the weeks already in the array are not
  // checked: 60 stays.
  EXPECT_EQ(a.AjouterSemaineAuTableauSemaines(5, {9, 60}), (TZvSvcWTableauSemaines{9, 60, 5}));
  EXPECT_EQ(MessageDe([&] { a.AjouterSemaineAuTableauSemaines(5, {1, 5}); }),
            TexteErreurSvcW(u"SupSvcWAdminSemaineDansTableau_D", {5}));

  EXPECT_EQ(a.EnleverSemaineAuTableauSemaines(7, {3, 7, 9}), (TZvSvcWTableauSemaines{3, 9}));
  EXPECT_EQ(a.EnleverSemaineAuTableauSemaines(7, {7, 3, 7}), (TZvSvcWTableauSemaines{3, 0}));
  EXPECT_EQ(a.EnleverSemaineAuTableauSemaines(7, {7}), (TZvSvcWTableauSemaines{}));
  const Chaine absente = TexteErreurSvcW(u"SupSvcWAdminSemainePasDansTableau_D", {7});
  EXPECT_EQ(MessageDe([&] { a.EnleverSemaineAuTableauSemaines(7, {3, 9}); }), absente);
  EXPECT_EQ(MessageDe([&] { a.EnleverSemaineAuTableauSemaines(7, {}); }),
            TexteErreurSvcW(u"SupSvcWAdminTableauSemainesVide"));
  // Week 60 is in the array, yet the range error comes out: the range is checked before the
  // search.
  EXPECT_EQ(MessageDe([&] { a.EnleverSemaineAuTableauSemaines(60, {60}); }), horsLimites);
}

TEST(SupSvcWAdmin, DeclarationDuPortType) {
  const TPortTypeSoap& p = IZvSvcWAdmin::PortType();
  EXPECT_EQ(p.Nom(), "IZvSvcWAdmin");
  std::vector<std::string_view> noms;
  for (const TOperationSoap& o : p.Operations()) noms.push_back(o.Nom);
  EXPECT_EQ(noms, (std::vector<std::string_view>{"Version", "SemaineEnTableauSemaines",
                                                 "AjouterSemaineAuTableauSemaines", "EnleverSemaineAuTableauSemaines",
                                                 "HeureMinuteEnZvSvcWDuree", "ZvSvcWDureeEnHeureMinute",
                                                 "RGBEnZvSvcWCouleur", "ZvSvcWCouleurEnRGB", "FormatTexteICAL",
                                                 "FormatTexteICALEnseignant"}));
  // A void operation has no result type; its reference parameters are declared as outputs instead.
  const TOperationSoap& duree = *p.Operation("ZvSvcWDureeEnHeureMinute");
  ASSERT_EQ(duree.Parametres.size(), 3u);
  EXPECT_EQ(duree.Parametres[0].Type->NomXml, "TZvSvcWDuree");
  EXPECT_FALSE(duree.Parametres[0].Sortie);
  EXPECT_EQ(duree.Parametres[1].Nom, "AHeure");
  EXPECT_EQ(duree.Parametres[1].Type->NomXml, "unsignedByte");
  EXPECT_TRUE(duree.Parametres[2].Sortie);
  EXPECT_EQ(duree.Resultat, nullptr);
  EXPECT_EQ(p.Operation("Version")->Resultat->NomXml, "string");
  EXPECT_EQ(p.Operation("SemaineEnTableauSemaines")->Resultat->Item->NomXml, "TZvSvcWSemaine");
}

}  // namespace
