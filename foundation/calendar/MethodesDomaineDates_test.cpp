/*
 * Compares week sets, month sets, week lists and date texts with expected values for three
 * school-year starts: 30 August 2010, 6 September 2010 and 31 August 2015. The last one covers a
 * year with an ISO week 53. Larger groups use case tables that print the input text when a case
 * fails. The expected day and month names are French, so the date texts rely on French regional
 * settings.
 */
#include "foundation/calendar/MethodesDomaineDates.h"

#include <gtest/gtest.h>

#include "platform/time/DateTime.h"

using namespace TMethodesDomaine;

namespace {

TDateTime D(int a, int m, int j) { return plat::EncodeDate(a, m, j); }

// Monday 30 August 2010 and Monday 6 September 2010.
const TDateTime P2010 = plat::EncodeDate(2010, 8, 30);
// From this start week 2 begins on 13 September, week 5 on 4 October and week 17 on 27 December,
// which the date text cases rely on.
const TDateTime P6 = plat::EncodeDate(2010, 9, 6);

// Sets the bits directly, without the range check of the tested code. Ranks 1, 2 and 13 give 2 + 4
// + 8192 = 0x2006.
TypeDomaineMensuel Mois(std::initializer_list<int> ARangs) {
  TypeDomaineMensuel m;
  for (int r : ARangs) m.FMois |= static_cast<uint16_t>(1u << r);
  return m;
}

}  // namespace

TEST(MethodesDomaineDates, CreerDepuisDate) {
  // The date lies in week 1, so leaving it out leaves no week at all.
  EXPECT_EQ(CreerDepuisDate(P2010, P2010, true, false), DomaineVide);
  EXPECT_EQ(CreerDepuisDate(P2010, P2010, true, true), (TypeDomaine{1}));
  // 15 September is 16 days after the start, two full weeks and two days, hence week 3.
  EXPECT_EQ(CreerDepuisDate(D(2010, 9, 15), P2010, true, true), TypeDomaine::Intervalle(1, 3));
  EXPECT_EQ(CreerDepuisDate(D(2010, 9, 15), P2010, true, false), TypeDomaine::Intervalle(1, 2));
  EXPECT_EQ(CreerDepuisDate(D(2010, 9, 15), P2010, false, false), (TypeDomaine{3}));
  // 400 days on is week 58. Past the end of the year, filling gives every week whether or not the
  // date itself is included.
  EXPECT_EQ(CreerDepuisDate(P2010 + 400, P2010, true, false), DomaineComplet);
  EXPECT_EQ(CreerDepuisDate(P2010 + 400, P2010, false, true), DomaineVide);
  // The eve of the first date has no school week, and filling does not change that.
  EXPECT_EQ(CreerDepuisDate(P2010 - 1, P2010, true, true), DomaineVide);
}

TEST(MethodesDomaineDates, CreerDepuisDates) {
  // The dates are given in reverse order: 30 September is in week 5 and 6 September in week 2.
  EXPECT_EQ(CreerDepuisDates(D(2010, 9, 30), D(2010, 9, 6), P2010), TypeDomaine::Intervalle(2, 5));
  EXPECT_EQ(CreerDepuisDates(P2010 - 1, D(2010, 9, 6), P2010), DomaineVide);
  // 364 days is exactly 52 weeks, so the end falls in week 53 and the whole span is refused.
  EXPECT_EQ(CreerDepuisDates(P2010, P2010 + 364, P2010), DomaineVide);
}

TEST(MethodesDomaineDates, Mois) {
  // Week 1 runs from 30 August to 5 September, so September starts with it.
  EXPECT_EQ(SemainesDuMois(2, P2010), TypeDomaine::Intervalle(1, 5));
  // Week 49 starts on 1 August 2011 and week 52 ends on 28 August; the last three days of the
  // month lie beyond the 52 weeks.
  EXPECT_EQ(SemainesDuMois(13, P2010), TypeDomaine::Intervalle(49, 52));
  EXPECT_EQ(SemainesDuMois(0, P2010), DomaineVide);
  EXPECT_EQ(SemainesDuMois(14, P2010), DomaineVide);

  // Week 1 starts in August (rank 1), week 2 in September (rank 2); week 52
  // starts on 22 August 2011, in the first date's calendar month: rank 13.
  EXPECT_EQ(DomaineHebdomadaireEnDomaineMensuel(TypeDomaine{1, 2, 52}, P2010).FMois, Mois({1, 2, 13}).FMois);
  EXPECT_EQ(DomaineHebdomadaireEnDomaineMensuel(DomaineVide, P2010).FMois, 0);

  EXPECT_EQ(DomaineMensuelEnDomaineHebdomadaire(Mois({2, 13}), P2010),
            TypeDomaine::Intervalle(1, 5) + TypeDomaine::Intervalle(49, 52));

  // Every week touching a day of the month: September is weeks 1..5.
  EXPECT_EQ(DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(TypeDomaine::Intervalle(1, 5), P2010, false).FMois,
            Mois({1, 2}).FMois);
  // Dropping week 1 loses both ranks, as it is August's only week and also holds the first days of
  // September.
  EXPECT_EQ(DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(TypeDomaine::Intervalle(2, 5), P2010, false).FMois, 0);
  // By the four-day rule September is weeks 1..5, October weeks 6..9.
  EXPECT_EQ(DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(TypeDomaine::Intervalle(1, 9), P2010, true).FMois,
            Mois({2, 3}).FMois);
  EXPECT_EQ(DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(DomaineVide, P2010, true).FMois, 0);
  // Bits 1 to 13 are set and bit 0 is clear: 2^14 - 2.
  EXPECT_EQ(DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(DomaineComplet, P2010, false).FMois,
            0x3FFE);  // all thirteen ranks
}

TEST(MethodesDomaineDates, ListesDeSemaines) {
  TypeDomaine d{1, 2, 3, 5, 19, 20};
  EXPECT_EQ(ToStrDomaine(d, false, P2010), u"[1..3,5,19..20]");
  // Calendar weeks: week 1 is ISO week 35, week 19 starts on 3 January 2011.
  EXPECT_EQ(ToStrDomaine(d, true, P2010), u"[35..37,39,1..2]");
  // Weeks 17, 18 and 19 start on 20 December, 27 December and 3 January, which are ISO weeks 51,
  // 52 and 1: one run whose end number is below its start.
  EXPECT_EQ(ToStrDomaine(TypeDomaine::Intervalle(17, 19), true, P2010), u"[51..1]");
  EXPECT_EQ(ToStrDomaine(DomaineVide, true, P2010), u"[]");

  // Empty results arise in two ways. Bad brackets, a non-number or a range end that is equal to
  // the start or above 53 refuse the whole text, while "[0,60]" is read normally and then loses
  // both numbers.
  struct Cas {
    const char16_t* texte;
    TypeDomaine attendu;
  } cas[] = {
      {u"[3,5..7, 10]", TypeDomaine{3, 5, 6, 7, 10}},
      {u"[50..2]", TypeDomaine{50, 51, 52, 1, 2}},
      {u"  [1..3,5]  ", TypeDomaine{1, 2, 3, 5}},
      {u"[]", DomaineVide},
      {u"1,2", DomaineVide},
      {u"[1,2]x", DomaineVide},
      {u"[1],[2]", DomaineVide},
      {u"[1,x,3]", DomaineVide},
      {u"[0,60]", DomaineVide},
      {u"[5..5]", DomaineVide},
      {u"[5..60]", DomaineVide},
      {u"[257]", TypeDomaine{1}},  // the number is held in one byte
  };
  for (const auto& c : cas)
    EXPECT_EQ(CreerDepuisStrDomaine(c.texte, false, P2010), c.attendu) << plat::ToUtf8(c.texte);

  // ISO weeks 35..37 are school weeks 1..3; ISO week 1 lies in 2011: week 19.
  EXPECT_EQ(CreerDepuisStrDomaine(u"[35..37,1]", true, P2010), (TypeDomaine{1, 2, 3, 19}));
  // Writing and reading back must agree, including the weeks after New Year whose numbers are
  // below 35.
  EXPECT_EQ(CreerDepuisStrDomaine(ToStrDomaine(d, true, P2010), true, P2010), d);
  // 2010 has no ISO week 53: skipped.
  EXPECT_EQ(CreerDepuisStrDomaine(u"[53,36]", true, P2010), (TypeDomaine{2}));
}

// The school year 2015-2016 starts on Monday 31 August 2015 (ISO week 36);
// 2015 has an ISO week 53, Monday 28 December, school week 18.
TEST(MethodesDomaineDates, SemainesCalendairesAvecUneSemaine53) {
  const TDateTime p2015 = D(2015, 8, 31);
  // ISO week 53 is inside this run but not visible in the text, so reading it back must step
  // through 53.
  EXPECT_EQ(ToStrDomaine(TypeDomaine{17, 18, 19}, true, p2015), u"[52..1]");
  EXPECT_EQ(ToStrDomaine(TypeDomaine{18}, true, p2015), u"[53]");
  // 36 is the week of the first date and stays in 2015, while 1, 34 and 35 are taken in 2016.
  // Monday 22 August 2016 is 357 days after the start, hence school week 52.
  struct Cas {
    const char16_t* texte;
    TypeDomaine attendu;
  } cas[] = {
      {u"[52..1]", TypeDomaine{17, 18, 19}},
      {u"[53]", TypeDomaine{18}},
      {u"[36,1]", TypeDomaine{1, 19}},
      {u"[35]", DomaineVide},  // Monday 29 August 2016: school week 53
      {u"[34]", TypeDomaine{52}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(CreerDepuisStrDomaine(c.texte, true, p2015), c.attendu) << plat::ToUtf8(c.texte);
}

TEST(MethodesDomaineDates, TexteDeSemaines) {
  // Week 7 and the gaps around it leave no trace in the text.
  EXPECT_EQ(ToStrSemaineDomaine(TypeDomaine{3, 7, 12}, P2010, false), u"semaine 3 - 12");
  EXPECT_EQ(ToStrSemaineDomaine(TypeDomaine{4}, P2010, false), u"semaine 4");
  EXPECT_EQ(ToStrSemaineDomaine(TypeDomaine{1, 19}, P2010, true), u"semaine 35 - 1");
}

TEST(MethodesDomaineDates, TextesDeDates) {
  // A limit of 364 days lies beyond every span in the table, so none of those cases is cut short.
  const TDateTime fin = P6 + 364;
  // Offsets 0 to 4 run from Monday to Friday, and equal offsets in a single week select the
  // one-day form. Weeks 1 to 4 end on 1 October, so both dates keep their month.
  struct Cas {
    TypeDomaine domaine;
    int debut, finJour;
    const char16_t* format;
    const char16_t* attendu;
  } cas[] = {
      {TypeDomaine{1}, 0, 4, u"audu jjjj d mmmm yyyy", u"du lundi 6 au vendredi 10 septembre 2010"},
      {TypeDomaine{1}, 0, 4, u"AUDU JJJJ D MMMM YYYY", u"du lundi 6 au vendredi 10 septembre 2010"},
      {TypeDomaine{1}, 2, 2, u"audu jjjj d mmmm yyyy", u"le mercredi 8 septembre 2010"},
      {TypeDomaine{1}, 2, 2, u"entrele d mmmm", u"le 8 septembre"},
      {TypeDomaine{1, 2, 3, 4}, 0, 4, u"entrele d mmmm", u"entre le 6 septembre et le 1 octobre"},
      {TypeDomaine{1, 2}, 0, 4, u"au dd mm yyyy", u"06/09/2010 au 17/09/2010"},
      {TypeDomaine{1}, 0, 4, u"tiret d mmmm yyyy", u"6 septembre 2010 - 10 septembre 2010"},
      {TypeDomaine{17}, 0, 4, u"audu d mmm fyy", u"du 27 au 31 déc."},
      {TypeDomaine{17, 18}, 0, 4, u"audu d mmm fyy", u"du 27 déc. 10 au 7 janv. 11"},
      {TypeDomaine{2, 3}, 0, 4, u"audu d mmm fyy", u"du 13 au 24 sept."},
      {DomaineVide, 0, 4, u"audu d mmmm", u"?"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ToStrDate(c.domaine, c.debut, P6, P6, fin, c.finJour, c.format), c.attendu) << plat::ToUtf8(c.format);

  // The span is kept within the limits.
  EXPECT_EQ(ToStrDate(TypeDomaine{1}, 0, P6, P6 + 2, P6 + 3, 4, u"audu d mmmm"), u"du 8 au 9 septembre");

  // Week 2, day 1 is 6 + 7 + 1 = 14 September; week 5 plays no part.
  EXPECT_EQ(ToStrDatePremiereSemaine(TypeDomaine{2, 5}, 1, P6, P6, u"le jjjj d mmmm"), u"le mardi 14 septembre");
  // The minimum, 6 October, is later than 14 September and replaces it. Without "le" there is no
  // prefix.
  EXPECT_EQ(ToStrDatePremiereSemaine(TypeDomaine{2, 5}, 1, P6, P6 + 30, u"dd mm yyyy"), u"06/10/2010");
  EXPECT_EQ(ToStrDatePremiereSemaine(DomaineVide, 1, P6, P6, u"le d"), u"?");

  // Weeks 1 and 2 form one run ending on 17 September, and week 5 forms another.
  EXPECT_EQ(ToStrDates(TypeDomaine{1, 2, 5}, 0, P6, P6, fin, 4, u"audu d mmmm", u"-"),
            u"du 6 au 17 septembre - du 4 au 8 octobre");
  EXPECT_EQ(ToStrDates(TypeDomaine{1, 5}, 0, P6, P6, fin, 4, u"audu d mmmm", u""),
            u"du 6 au 10 septembre du 4 au 8 octobre");
  // An empty set has no runs, so the result is empty and not the "?" that ToStrDate gives.
  EXPECT_EQ(ToStrDates(DomaineVide, 0, P6, P6, fin, 4, u"audu d mmmm", u"-"), u"");
}
