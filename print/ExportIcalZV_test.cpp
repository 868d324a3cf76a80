// The iCalendar export over the small timetable of the tests (a promotion
// with two placed courses on weeks {3, 4} and {4}).
#include "print/ExportIcalZV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"
#include "print/testing/EmploiDuTempsEssai.h"

namespace {

using TestZV::CompterIcal;
using TestZV::LignesIcal;

// The first cases cover the characters that iCalendar text escapes: the semicolon, the comma, the
// backslash and the line breaks. The last two check that accents come out as UTF-8 octets and that
// an empty text stays empty.
TEST(TexteIcal, EchappementDesTextes) {
  struct Cas {
    std::u16string Texte;
    std::string Attendu;
  };
  // In the line break case a CR LF pair, a lone LF and a lone CR each give one \n, so the pair
  // must count as a single break, not two.
  for (const Cas& c : {Cas{u"a;b,c", "a\\;b\\,c"}, Cas{u"a\\b", "a\\\\b"}, Cas{u"l1\r\nl2\nl3\rl4", "l1\\nl2\\nl3\\nl4"},
                       Cas{u"été", "\xC3\xA9t\xC3\xA9"}, Cas{u"", ""}})
    EXPECT_EQ(EchapperTexteIcal(c.Texte), c.Attendu);
}

TEST(TexteIcal, PliageA75Octets) {
  // ASCII and two-octet characters: no physical line exceeds 75 octets, no
  // character is cut, and unfolding gives the line back.
  for (const std::string& ligne : {std::string(75, 'x'), std::string(76, 'x'), std::string(300, 'y'),
                                   "DESCRIPTION:" + std::string(40, 'a') + std::string(100, '\0')}) {
    // The NUL filler of the last case becomes 'z' in a copy, as the list's elements are const;
    // that line is 12 + 40 + 100 = 152 octets long.
    std::string l = ligne;
    for (char& c : l)
      if (c == '\0') c = 'z';
    const std::string plie = PlierLigneIcal(l);
    EXPECT_EQ(plie.substr(plie.size() - 2), "\r\n");
    // The space that opens a continuation line counts towards its 75 octets; the CR LF does not.
    for (size_t debut = 0, fin; (fin = plie.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
      EXPECT_LE(fin - debut, 75u);
    EXPECT_EQ(LignesIcal(plie), std::vector<std::string>{l});
  }
  // Sixty characters of two octets make 120 octets, so a fold is needed. As 75 is odd, a cut at
  // exactly 75 would split a character: the first line can hold 37 of them, 74 octets.
  std::string accents;
  for (int i = 0; i < 60; ++i) accents += "\xC3\xA9";
  const std::string plie = PlierLigneIcal(accents);
  for (size_t debut = 0, fin; (fin = plie.find("\r\n", debut)) != std::string::npos; debut = fin + 2) {
    EXPECT_LE(fin - debut, 75u);
    // Continuation lines start with the folding space, so their first real octet is one further;
    // the line at offset 0 has none.
    const size_t premier = debut + (debut ? 1 : 0);
    // In UTF-8 an octet of the form 10xxxxxx continues a character: 0xA9 & 0xC0 is 0x80, whereas
    // the leading 0xC3 gives 0xC0.
    EXPECT_NE(static_cast<unsigned char>(plie[premier]) & 0xC0, 0x80) << "cut inside a character";
  }
  EXPECT_EQ(LignesIcal(plie), std::vector<std::string>{accents});
}

class ExportIcalZV : public ::testing::Test {
 protected:
  // Declared before b, whose initialiser reads f.B; the reverse order would read a member not yet
  // constructed.
  TestZV::TEmploiDuTempsEssai f;
  TBaseXiZV* b = f.B;

  // Exports the resource relations at the given ranks and returns their texts in UTF-8. The fixed
  // date given to the export makes the DTSTAMP lines predictable.
  std::vector<std::string> Textes(const TRenduCoursZV& ARendu, const TypeDomaine& ASemaines,
                                  std::vector<uint32_t> ARangs, bool AFuseau = false) {
    TExportIcalZV export_(ASemaines, false, false, AFuseau, plat::EncodeDate(2026, 12, 31), u"", ARendu, b);
    std::vector<Chaine> textes;
    EXPECT_TRUE(export_.GenererFluxICAL(ARangs, 0, textes));
    std::vector<std::string> r;
    for (const Chaine& t : textes) r.push_back(plat::ToUtf8(t));
    return r;
  }
  // Exports the promotion that has the courses; no text at all gives an empty string instead of an
  // access out of bounds.
  std::string Texte(const TRenduCoursZV& ARendu, const TypeDomaine& ASemaines = DomaineComplet, bool AFuseau = false) {
    const std::vector<std::string> t = Textes(ARendu, ASemaines, {f.RangPromotion}, AFuseau);
    return t.empty() ? std::string() : t[0];
  }
};

TEST_F(ExportIcalZV, UnEvenementParSeancePlaceeDesSemaines) {
  TRenduCoursZV rendu;
  rendu.MettreRenduMatiere(impAffLibelle, true);
  struct Cas {
    TypeDomaine Semaines;
    size_t Evenements;
  };
  // The first course gives one event in week 3 and one in week 4, the second one in week 4: 3 for
  // all weeks, 2 for week 4, 1 for week 3. Week 5 has none, yet its calendar must still have its
  // header and end.
  for (const Cas& c : {Cas{DomaineComplet, 3}, Cas{TypeDomaine{4}, 2}, Cas{TypeDomaine{3}, 1}, Cas{TypeDomaine{5}, 0}}) {
    const std::string t = Texte(rendu, c.Semaines);
    EXPECT_EQ(CompterIcal(t, "BEGIN:VEVENT\r\n"), c.Evenements);
    EXPECT_EQ(t.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u);
    // END:VCALENDAR and its CR LF are 13 + 2 = 15 octets, so nothing may follow them.
    EXPECT_EQ(t.substr(t.size() - 15), "END:VCALENDAR\r\n");
    EXPECT_NE(t.find("CALSCALE:GREGORIAN\r\n"), std::string::npos);
  }
}

TEST_F(ExportIcalZV, HeuresLocalesOuDuFuseau) {
  TRenduCoursZV rendu;
  // Week 3 starts Monday 14 September 2026; the first course takes the
  // places 8:00 to 9:00.
  const std::vector<std::string> locales = LignesIcal(Texte(rendu));
  // Whole lines are compared, so a local time must carry neither a zone parameter nor a final Z.
  // The end is two places of 30 minutes after 8:00.
  EXPECT_NE(std::find(locales.begin(), locales.end(), "DTSTART:20260914T080000"), locales.end());
  EXPECT_NE(std::find(locales.begin(), locales.end(), "DTEND:20260914T090000"), locales.end());
  EXPECT_NE(std::find(locales.begin(), locales.end(), "DTSTAMP:20261231T000000Z"), locales.end());
  const std::string fuseau = Texte(rendu, DomaineComplet, true);
  EXPECT_NE(fuseau.find("BEGIN:VTIMEZONE\r\nTZID:Europe/Paris\r\n"), std::string::npos);
  EXPECT_NE(fuseau.find("DTSTART;TZID=Europe/Paris:20260914T080000\r\n"), std::string::npos);
  EXPECT_EQ(Texte(rendu).find("VTIMEZONE"), std::string::npos);
}

TEST_F(ExportIcalZV, TextesDuRendu) {
  struct Cas {
    std::vector<TypeEltRendu> Elements;
    std::string Resume;
  };
  // The last case fixes the order label, code, long label, which differs from the order of the
  // enum, where the code comes first.
  for (const Cas& c : {Cas{{impAffLibelle}, "SUMMARY:Mathématiques"}, Cas{{impAffCode}, "SUMMARY:MATH"},
                       Cas{{impAffLibelle, impAffCode, impAffLibLong},
                           "SUMMARY:Mathématiques - MATH - Mathématiques générales"}}) {
    TRenduCoursZV rendu;
    for (TypeEltRendu elt : c.Elements) rendu.MettreRenduMatiere(elt, true);
    const std::vector<std::string> l = LignesIcal(Texte(rendu));
    EXPECT_NE(std::find(l.begin(), l.end(), c.Resume), l.end()) << c.Resume;
  }
  TRenduCoursZV rendu;
  rendu.AvecMemo = true;
  // The code is switched on first but is expected last: the order comes from TexteRessource, not
  // from these calls. The memo follows on an escaped line break, its own semicolon and comma
  // escaped.
  for (TypeEltRenduProf elt : {impAffProfCode, impAffProfNom, impAffProfPrenom, impAffProfCivilite})
    rendu.MettreRenduProf(elt, true);
  rendu.MettreRenduSalle(impAffLibelle, true);
  const std::string t = Texte(rendu);
  EXPECT_NE(t.find("DESCRIPTION:M. Martin Jean (MAR)\\na\\;b\\,c\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find("LOCATION:Salle 101\r\n"), std::string::npos);
  // The promotion's kind is not active, so its name may appear only in the calendar's name, right
  // after the 13 characters of "X-WR-CALNAME:".
  for (const std::string& l : LignesIcal(t)) EXPECT_EQ(l.find("Seconde"), l.rfind("X-WR-CALNAME", 0) == 0 ? 13u : std::string::npos);
}

TEST_F(ExportIcalZV, UnTexteParElementEtRangsInconnus) {
  TRenduCoursZV rendu;
  // A rank given twice gives its text twice, in the order asked, and the promotion without course
  // still gives a calendar, without events.
  const std::vector<std::string> t = Textes(rendu, DomaineComplet, {f.RangPromotion, f.RangAutre, f.RangPromotion});
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], t[2]);
  EXPECT_EQ(CompterIcal(t[1], "BEGIN:VEVENT"), 0u);
  // With the second argument true, an element without events gives no text, so only one of the two
  // ranks below does.
  TExportIcalZV sauter(DomaineComplet, true, false, false, {}, u"", rendu, b);
  std::vector<Chaine> textes;
  EXPECT_TRUE(sauter.GenererFluxICAL(std::vector<uint32_t>{f.RangAutre, f.RangPromotion}, 0, textes));
  EXPECT_EQ(textes.size(), 1u);
  // No relation has rank 999, and the export reports that by returning false.
  EXPECT_FALSE(sauter.GenererFluxICAL(std::vector<uint32_t>{999}, 0, textes));
}

}  // namespace
