/*
 * Runs the month calendar and its drop-down form on a simulated desktop, with today fixed at 10
 * June 2026 so that default dates and grid positions are known numbers. The cases that need no
 * window set properties and read back the date, the month list and the cell rectangles; those
 * about clicks create a window first and aim at the cells given by RectJour. The last case goes
 * through a date edit, which hands its own limits to the calendar it opens and takes the chosen
 * day back.
 */
#include "ui/controles/MVbsSkinMonthCalendar.h"

#include <gtest/gtest.h>

#include "platform/text/FormatSettings.h"
#include "ui/testing/BureauTest.h"

namespace {

TDate D(int a, int m, int j) { return plat::EncodeDate(a, m, j); }

class Calendrier : public TBureauTest {
 protected:
  // The choice of today outlives the fixture, so the destructor passes null to withdraw this
  // function before the next test.
  Calendrier() { ChoisirAujourdhuiCalendrier([] { return D(2026, 6, 10); }); }
  ~Calendrier() override { ChoisirAujourdhuiCalendrier(nullptr); }
  // A click at the centre of a day's cell.
  void CliquerJour(TMVbsSkinMonthCalendar& c, int32_t jour) {
    // RectJour is in client coordinates, so the cell's centre is added to the window's screen
    // origin; the calendar must already have its handle. A cell from 1 to 29 in a window at 100 is
    // clicked at 100 + 15 = 115.
    const plat::Rect r = c.RectJour(jour), b = bureau.ScreenBounds(c.Handle());
    bureau.Click({b.Left + (r.Left + r.Right) / 2, b.Top + (r.Top + r.Bottom) / 2});
  }
  std::vector<Chaine> Mois(const TMVbsSkinMonthCalendar& c) {
    std::vector<Chaine> m;
    for (const TbsItemCombo& i : c.ComboMois().Items) m.push_back(i.Texte);
    return m;
  }
};

TEST_F(Calendrier, ValeursALaCreation) {
  TPossede<TMVbsSkinMonthCalendar> c = CreerPossede<TMVbsSkinMonthCalendar>();
  EXPECT_EQ(c->Width, 200);
  EXPECT_EQ(c->Height, 150);
  EXPECT_EQ(c->SkinDataName(), u"MVCalendar");
  EXPECT_EQ(c->Date(), D(2026, 6, 10));
  EXPECT_TRUE(c->TodayDefault);
  EXPECT_EQ(c->FirstDayOfWeek, bsMonday);
  EXPECT_EQ(c->Bande().BoundsRect(), (plat::Rect{1, 1, 200, 30}));
  EXPECT_EQ(c->ComboMois().BoundsRect(), (plat::Rect{8, 6, 108, 23}));
  EXPECT_EQ(c->SpinAnnee().BoundsRect(), (plat::Rect{131, 6, 191, 23}));
  EXPECT_EQ(c->ComboMois().DropDownCount, 12);
  EXPECT_EQ(Mois(*c).size(), 12u);
  EXPECT_EQ(Mois(*c)[0], plat::SystemFormatSettings().LongMonthNames[0]);
  // Items count from 0, so June, the sixth month, is 5.
  EXPECT_EQ(c->ComboMois().ItemIndex(), 5);
  EXPECT_EQ(c->SpinAnnee().Text(), u"2026");
  EXPECT_FALSE(c->HandleAllocated());  // no window before it is shown
}

TEST_F(Calendrier, BornesEtListeDesMois) {
  TPossede<TMVbsSkinMonthCalendar> c = CreerPossede<TMVbsSkinMonthCalendar>();
  // The list now starts at March and has ten entries: Mois()[9] is the last one used and
  // Mois()[10] is 0. June is the fourth, index 3 and no longer 5.
  c->SetDateMin(D(2026, 3, 15));
  const auto& noms = plat::SystemFormatSettings().LongMonthNames;
  EXPECT_EQ(Mois(*c), std::vector<Chaine>(noms.begin() + 2, noms.end()));  // March to December
  EXPECT_EQ(c->Mois()[0], 3);
  EXPECT_EQ(c->Mois()[10], 0);
  EXPECT_EQ(c->ComboMois().ItemIndex(), 3);  // June
  c->SetDate(D(2026, 1, 4));
  EXPECT_EQ(c->Date(), D(2026, 3, 15));
  c->SetDateMax(D(2026, 5, 2));
  EXPECT_EQ(c->Date(), D(2026, 3, 15));
  c->SetDate(D(2026, 7, 1));
  EXPECT_EQ(c->Date(), D(2026, 5, 2));
  // An empty date lifts the lower limit; with 20 April as the upper one, the list runs from
  // January to April, four entries.
  c->SetDateMin(TDate{});
  c->SetDateMax(D(2026, 4, 20));  // before the date: the date moves to it
  EXPECT_EQ(c->Date(), D(2026, 4, 20));
  EXPECT_EQ(Mois(*c).size(), 4u);
}

TEST_F(Calendrier, DecembreAJanvierGardeLAnnee) {
  TPossede<TMVbsSkinMonthCalendar> c = CreerPossede<TMVbsSkinMonthCalendar>();
  c->SetDate(D(2026, 12, 31));
  int clics = 0;
  c->OnClick = [&](TObject*) { ++clics; };
  // Index 0 is January of the date's own year: the month goes back from 12 to 1 and 2026 stays.
  // January has 31 days, so the day is kept too.
  c->ComboMois().SetItemIndex(0);
  EXPECT_EQ(c->Date(), D(2026, 1, 31));
  c->ComboMois().SetItemIndex(1);
  EXPECT_EQ(c->Date(), D(2026, 2, 28));  // the day capped
  EXPECT_EQ(clics, 2);
}

TEST_F(Calendrier, AnneesDe1761A9999) {
  TPossede<TMVbsSkinMonthCalendar> c = CreerPossede<TMVbsSkinMonthCalendar>();
  c->SetDate(D(2024, 2, 29));
  // One below the first accepted year: the date stays as it was.
  c->SpinAnnee().SetText(u"1760");
  EXPECT_EQ(c->Date(), D(2024, 2, 29));
  c->SpinAnnee().SetText(u"10000");  // at most 4 characters: 1000
  EXPECT_EQ(c->SpinAnnee().Text(), u"1000");
  EXPECT_EQ(c->Date(), D(2024, 2, 29));
  // 1761 is not a leap year, so 29 February becomes the 28th, and the 28th then stays for 9999.
  c->SpinAnnee().SetText(u"1761");
  EXPECT_EQ(c->Date(), D(1761, 2, 28));
  c->SpinAnnee().SetText(u"9999");
  EXPECT_EQ(c->Date(), D(9999, 2, 28));
}

TEST_F(Calendrier, PlacementDuPremierJour) {
  TPossede<TMVbsSkinMonthCalendar> c = CreerPossede<TMVbsSkinMonthCalendar>();
  const plat::Rect lundi = c->RectJour(1);  // 1 June 2026 is a Monday
  // The 8th is one week after the 1st, so with Monday first both stand in column 0.
  const plat::Rect colonne0 = c->RectJour(8);
  EXPECT_EQ(lundi.Left, colonne0.Left);
  EXPECT_EQ(lundi.Left, 1);
  c->SetDate(D(2026, 2, 10));  // 1 February 2026 is a Sunday, the day before
  const plat::Rect dimanche = c->RectJour(1);
  // A cell is 198 / 7 = 28 pixels wide in integer division, so Sunday, the seventh column, starts
  // at 1 + 6 * 28 = 169.
  EXPECT_EQ(dimanche.Left, 1 + 6 * ((200 - 2) / 7));
  EXPECT_EQ(dimanche.Top, lundi.Top);  // the first row
  EXPECT_EQ(c->JourEn({(dimanche.Left + dimanche.Right) / 2, (dimanche.Top + dimanche.Bottom) / 2}), 1);
  EXPECT_EQ(c->JourEn({dimanche.Left - 3, dimanche.Top + 3}), 0);  // before the 1st: no day
}

TEST_F(Calendrier, JoursInterditsEtClics) {
  TPossede<TMVbsSkinMonthCalendar> c = CreerPossede<TMVbsSkinMonthCalendar>();
  c->SetBounds(100, 100, 200, 150);
  c->CreateHandle(bureau);
  c->AjouterPeriodeInterdite(D(2026, 6, 15), D(2026, 6, 17));
  int interdits = 0;
  // Both ends of the period count: the 15th, 16th and 17th, three days.
  for (int j = 1; j <= 30; ++j) interdits += c->JourInterdit(D(2026, 6, j));
  EXPECT_EQ(interdits, 3);
  EXPECT_EQ(c->DateInterdites()->GetNombreElements(), 3);
  c->AjouterJourInterdit(D(2026, 6, 16) + 0.5);  // the same day: no duplicate
  EXPECT_EQ(c->DateInterdites()->GetNombreElements(), 3);
  c->AjouterPeriodeInterdite(D(2026, 6, 20), D(2026, 6, 19));  // end before start: nothing
  EXPECT_EQ(c->DateInterdites()->GetNombreElements(), 3);

  int clics = 0;
  c->OnNumberClick = [&](TObject*) { ++clics; };
  CliquerJour(*c, 16);
  EXPECT_EQ(c->Date(), D(2026, 6, 10));
  EXPECT_EQ(clics, 0);
  c->SetJoursInterdits({bsSunday});
  CliquerJour(*c, 14);  // a Sunday
  EXPECT_EQ(clics, 0);
  // The first day past the period, and a Thursday, so neither rule stops it.
  CliquerJour(*c, 18);
  EXPECT_EQ(c->Date(), D(2026, 6, 18));
  EXPECT_EQ(clics, 1);

  // A list given belongs to the caller.
  TArrayOfDateTime liste(10, 10);
  c->SetDateInterdites(&liste);
  // The given list takes the place of the earlier one, and 16 June is free again.
  EXPECT_FALSE(c->JourInterdit(D(2026, 6, 16)));
  // liste is declared after c and so destroyed before it; the calendar must let go of it first.
  c->SetDateInterdites(nullptr);
}

TEST_F(Calendrier, LaListeDeroulanteSeCacheALaDesactivation) {
  TPossede<TMVbsSkinPopupMonthCalendar> p = CreerPossede<TMVbsSkinPopupMonthCalendar>();
  EXPECT_EQ(p->SkinDataName(), u"Calendar");
  EXPECT_EQ(p->GetRayonCourbure(), 8);
  EXPECT_TRUE(p->GetBordure());
  EXPECT_EQ(p->GetLargeurBordure(), 1u);
  EXPECT_EQ(p->GetCoinsArrondis(), (TCoinsArrondis{akBasGauche, akHautDroit, akBasDroit}));
  p->Montrer(bureau, 300, 200);
  ASSERT_TRUE(p->Montre());
  EXPECT_TRUE(bureau.Style(p->Handle()) & plat::kStyleTool);
  // The popup stands at 300, 200, so this point is 50 pixels inside it both ways; the click also
  // leaves the mouse there for the next check.
  bureau.Click({350, 250});
  EXPECT_NE(bureau.Active(), p->Handle());  // never activated by the mouse
  // A WParam of 0 announces that the window is being deactivated.
  bureau.Send(p->Handle(), plat::kWmNcActivate, 0);
  EXPECT_TRUE(p->Montre());  // the mouse is over it
  bureau.MouseMove({10, 10});
  bureau.Send(p->Handle(), plat::kWmNcActivate, 0);
  EXPECT_FALSE(p->Montre());
}

TEST_F(Calendrier, LEditDeDateOuvreLeCalendrierDuToolkit) {
  TPossede<TMVbsSkinDateEdit> e = CreerPossede<TMVbsSkinDateEdit>();
  e->SetBounds(100, 100, 90, 17);
  e->CreateHandle(bureau);
  e->SetMinDate(D(2026, 6, 5));
  e->SetJoursInterdits({bsSaturday});
  e->AjouterJourInterdit(D(2026, 6, 12));
  int changements = 0;
  e->OnDateChange = [&](TObject*) { ++changements; };
  // InitDate sets the date without the change event; the click on a day further down raises it.
  e->InitDate(D(2026, 6, 9));
  EXPECT_EQ(changements, 0);
  EXPECT_EQ(e->Text(), u"09/06/2026");
  e->DropDown();
  auto* c = dynamic_cast<TMVbsSkinPopupMonthCalendar*>(e->Calendrier());
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->Montre());
  EXPECT_EQ(c->DateMin(), D(2026, 6, 5));
  EXPECT_TRUE(c->JourInterdit(D(2026, 6, 12)));
  // 13 June 2026 is a Saturday, forbidden through the edit's weekday set.
  EXPECT_TRUE(c->JourInterdit(D(2026, 6, 13)));
  // The edit's top at 100 plus its height of 17: the calendar opens right under it.
  EXPECT_EQ(bureau.ScreenBounds(c->Handle()).Top, 117);
  CliquerJour(*c, 12);  // forbidden: nothing
  EXPECT_TRUE(c->Montre());
  CliquerJour(*c, 11);
  EXPECT_FALSE(c->Montre());
  EXPECT_EQ(e->Date(), D(2026, 6, 11));
  EXPECT_EQ(e->Text(), u"11/06/2026");
  EXPECT_EQ(changements, 1);
}

}  // namespace
