// The iCalendar timetables of the port types, on the promotions' operations
// over the small timetable of the tests (a promotion P with two placed
// courses on weeks {3, 4} and {4}, the first with the memo "a;b,c", and a
// promotion Q without course) held as the working copy.
#include "webservice/services/IcalSvcW.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/testing/EmploiDuTempsEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWPromotions.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestZV::CompterIcal;
using TestZV::LignesIcal;
using Cles = TZvSvcWTableauClesPromotions;

constexpr uint32_t KToutesLesSemaines[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                           19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                           37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52};

class IcalSvcW : public ::testing::Test {
 protected:
  TestZV::TEmploiDuTempsEssai f;
  TestSvcW::TCopieEssai copie{f.B};
  TSvcWPromotions svc;

  void SetUp() override { DefinirCopieDeTravailSvcW(&copie); }
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }

  // The timetables of the keys with the subjects' and the teachers' masks
  // and the memo; the promotion's own courses.
  std::vector<std::string> Textes(const Cles& ACles, const TZvSvcWTableauSemaines& ASemaines,
                                  uint32_t AMasqueMatiere = 1, uint32_t AMasqueEnseignants = 0) {
    std::vector<std::string> r;
    for (const Chaine& t : svc.IcalEmploiDuTempsTableauDePromotions(ACles, ASemaines, false, false, false, false, true,
                                                                    false, false, AMasqueMatiere, AMasqueEnseignants, 0,
                                                                    0, 0, 0, 0, true, false, false))
      r.push_back(plat::ToUtf8(t));
    return r;
  }
  TZvSvcWTableauSemaines Toutes() const {
    return TZvSvcWTableauSemaines(std::begin(KToutesLesSemaines), std::end(KToutesLesSemaines));
  }
  std::string Ligne(const std::string& ATexte, const std::string& ADebut) {
    for (const std::string& l : LignesIcal(ATexte))
      if (l.rfind(ADebut, 0) == 0) return l;
    return {};
  }
};

TEST_F(IcalSvcW, UnTexteParPromotionEtSesSeancesDesSemaines) {
  const std::vector<std::string> toutes = Textes({f.Promotion}, Toutes());
  ASSERT_EQ(toutes.size(), 1u);
  EXPECT_EQ(CompterIcal(toutes[0], "BEGIN:VEVENT\r\n"), 3u);
  EXPECT_EQ(CompterIcal(Textes({f.Promotion}, {4})[0], "BEGIN:VEVENT\r\n"), 2u);
  const std::string& t = toutes[0];
  EXPECT_EQ(t.rfind("BEGIN:VCALENDAR", 0), 0u);
  EXPECT_EQ(t.substr(t.size() - 15), "END:VCALENDAR\r\n");
  EXPECT_NE(t.find("a\\;b\\,c"), std::string::npos);
  EXPECT_TRUE(TestZV::LignesAuPlus75Octets(t));
  // The single form is the array form's text.
  const Chaine un = svc.IcalEmploiDuTempsPromotion(f.Promotion, {4}, false, false, false, false, true, false, false, 1,
                                                   0, 0, 0, 0, 0, 0, true, false, false);
  EXPECT_EQ(CompterIcal(plat::ToUtf8(un), "BEGIN:VEVENT\r\n"), 2u);
}

TEST_F(IcalSvcW, UnTexteParCleDansLOrdreDesCles) {
  const std::vector<std::string> t = Textes({f.Promotion, f.Autre, f.Promotion}, Toutes());
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], t[2]);
  EXPECT_EQ(CompterIcal(t[0], "BEGIN:VEVENT"), 3u);
  EXPECT_EQ(CompterIcal(t[1], "BEGIN:VEVENT"), 0u);
  EXPECT_TRUE(Textes({}, Toutes()).empty());
}

TEST_F(IcalSvcW, MasquesDeFormat) {
  struct Cas {
    uint32_t Masque;
    std::string Resume;
  };
  for (const Cas& c : {Cas{1, "SUMMARY:Mathématiques"}, Cas{2, "SUMMARY:MATH"},
                       Cas{7, "SUMMARY:Mathématiques - MATH - Mathématiques générales"},
                       Cas{99, "SUMMARY:Mathématiques - MATH - Mathématiques générales"}, Cas{0, "SUMMARY:"}})
    EXPECT_EQ(Ligne(Textes({f.Promotion}, {3}, c.Masque)[0], "SUMMARY"), c.Resume) << c.Masque;
  // 64 is above every teacher bit: the title, the name in capitals, the
  // first name's initial and the code.
  EXPECT_EQ(Ligne(Textes({f.Promotion}, {3}, 1, 64)[0], "DESCRIPTION"), "DESCRIPTION:M. MARTIN J. (MAR)\\na\\;b\\,c");
  EXPECT_EQ(Ligne(Textes({f.Promotion}, {3}, 1, 1)[0], "DESCRIPTION"), "DESCRIPTION:Martin\\na\\;b\\,c");
}

TEST_F(IcalSvcW, ClesInvalidesAvantToutTexte) {
  // A key of no resource, and one of a resource without its own relation.
  const uint32_t sansRelation = f.E.Ressource(TypeGenreRessource::Classe, u"Première", u"P1");
  EXPECT_EQ(TestSvcW::MessageDe([&] { Textes({f.Promotion, 999999, sansRelation}, Toutes()); }),
            TestSvcW::Compose(TSujetSvcWPromotion::Invalides, {999999, sansRelation}));
  EXPECT_EQ(TestSvcW::MessageDe([&] { Textes({f.Promotion}, {53}); }),
            TestSvcW::Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
}

}  // namespace
