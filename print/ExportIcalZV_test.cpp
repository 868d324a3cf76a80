// The iCalendar export over a small product base: a promotion with two
// placed courses (weeks {3, 4} on Monday 8:00 and {4} on Tuesday), the first
// with a teacher, a room and a memo "a;b,c"; the grid of 20 places a day
// from 8:00, 30 minutes each, week 1 from Monday 31 August 2026.
#include "print/ExportIcalZV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_RelationCours.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "model/testing/BaseProduitEssai.h"
#include "platform/time/DateTime.h"

namespace {

using G = TypeGenreRessource;

size_t Compter(const std::string& ATexte, const std::string& AMotif) {
  size_t n = 0;
  for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
  return n;
}

// The content lines, unfolded.
std::vector<std::string> Lignes(const std::string& ATexte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t fin; (fin = ATexte.find("\r\n", debut)) != std::string::npos; debut = fin + 2) {
    const std::string ligne = ATexte.substr(debut, fin - debut);
    if (!ligne.empty() && ligne[0] == ' ' && !lignes.empty())
      lignes.back() += ligne.substr(1);
    else
      lignes.push_back(ligne);
  }
  return lignes;
}

TEST(TexteIcal, EchappementDesTextes) {
  struct Cas {
    std::u16string Texte;
    std::string Attendu;
  };
  for (const Cas& c : {Cas{u"a;b,c", "a\\;b\\,c"}, Cas{u"a\\b", "a\\\\b"}, Cas{u"l1\r\nl2\nl3\rl4", "l1\\nl2\\nl3\\nl4"},
                       Cas{u"été", "\xC3\xA9t\xC3\xA9"}, Cas{u"", ""}})
    EXPECT_EQ(EchapperTexteIcal(c.Texte), c.Attendu);
}

TEST(TexteIcal, PliageA75Octets) {
  // ASCII and two-octet characters: no physical line exceeds 75 octets, no
  // character is cut, and unfolding gives the line back.
  for (const std::string& ligne : {std::string(75, 'x'), std::string(76, 'x'), std::string(300, 'y'),
                                   "DESCRIPTION:" + std::string(40, 'a') + std::string(100, '\0')}) {
    std::string l = ligne;
    for (char& c : l)
      if (c == '\0') c = 'z';
    const std::string plie = PlierLigneIcal(l);
    EXPECT_EQ(plie.substr(plie.size() - 2), "\r\n");
    for (size_t debut = 0, fin; (fin = plie.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
      EXPECT_LE(fin - debut, 75u);
    EXPECT_EQ(Lignes(plie), std::vector<std::string>{l});
  }
  std::string accents;
  for (int i = 0; i < 60; ++i) accents += "\xC3\xA9";
  const std::string plie = PlierLigneIcal(accents);
  for (size_t debut = 0, fin; (fin = plie.find("\r\n", debut)) != std::string::npos; debut = fin + 2) {
    EXPECT_LE(fin - debut, 75u);
    const size_t premier = debut + (debut ? 1 : 0);
    EXPECT_NE(static_cast<unsigned char>(plie[premier]) & 0xC0, 0x80) << "cut inside a character";
  }
  EXPECT_EQ(Lignes(plie), std::vector<std::string>{accents});
}

class ExportIcalZV : public ::testing::Test {
 protected:
  TestZV::TBaseProduitEssai e;
  TBaseXiZV* b = e.B.get();
  uint32_t promotion = 0, autre = 0, prof = 0, salle = 0, c1 = 0, c2 = 0, matiere = 0;
  uint32_t rangPromotion = 0, rangAutre = 0;

  void SetUp() override {
    TParametresTemps& temps = *b->ParametresTemps();
    temps.Initialiser();
    temps.SetPremiereDate(plat::EncodeDate(2026, 8, 31));
    temps.JoursOuvres().SetValeur(62);
    b->LibelleHeure()->Initialiser();
    promotion = e.Ressource(G::Classe, u"Seconde", u"S1");
    autre = e.Ressource(G::Classe, u"Terminale", u"T1");
    prof = e.Ressource(G::Professeur, u"Martin", u"MAR");
    const uint32_t civilite = TestZV::NouvelArticle(*b->XiCivilite(), e.Ident, [](TypeCivilite& c) { c.Nom = u"M."; });
    TypeRessource r = b->XiRessource()->GetArticle(prof)->FContenu;
    r.Prenom = u"Jean";
    r.NumeroCivilite = civilite;
    b->XiRessource()->ModifierCS(prof, r);
    salle = e.Ressource(G::Salle, u"Salle 101", u"S101");
    rangPromotion = Rang(promotion);
    rangAutre = Rang(autre);
    matiere = TestZV::NouvelArticle(*b->XiMatiere(), e.Ident, [](TypeMatiere& m) {
      m.Libelle = u"Mathématiques";
      m.CodeMatiere = u"MATH";
      m.NomComplet = u"Mathématiques générales";
    });
    const uint32_t memo =
        TestZV::NouvelArticle(*b->XiMemoCours(), e.Ident, [](TypeMemoCours& m) { m.Texte = u"a;b,c"; });
    c1 = Cours(0, {3, 4}, memo);
    c2 = Cours(22, {4}, 0);
    for (uint32_t r : {promotion, prof, salle}) Relation(c1, r);
    Relation(c2, promotion);
  }

  uint32_t Rang(uint32_t ARessource) {
    TXiRelationRessources& t = *b->XiRelationRessources();
    const uint32_t n = TestZV::NouvelArticle(t, e.Ident, [&](TypeRelationRessources& r) {
      const TypeRessource& res = b->XiRessource()->GetArticle(ARessource)->FContenu;
      r.NumeroRessource1 = r.NumeroRessource2 = ARessource;
      r.GenreRessource1 = r.GenreRessource2 = res.Genre;
      r.NomRessource1 = r.NomRessource2 = Chaine(res.Nom);
    });
    return t.FIndexParGenre1TrisNom1Genre2EtNom2->RangDuNumero(n);
  }
  uint32_t Cours(uint32_t APlace, std::initializer_list<uint32_t> ASemaines, uint32_t AMemo) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = CoursSimple;
      c.Etat = Pose;
      c.Place = APlace;
      c.Duree = 2;
      c.NumeroMatiere = matiere;
      c.NumeroMemo = AMemo;
      c.DomaineCours = c.DomainePotentiel = TypeDomaine(ASemaines);
    });
  }
  void Relation(uint32_t ACours, uint32_t ARessource) {
    TestZV::NouvelArticle(*b->XiRelationCours(), e.Ident, [&](TypeRelationCours& r) {
      r.NumeroCours = ACours;
      r.NumeroRessource = ARessource;
      r.Genre = b->XiRessource()->GetArticle(ARessource)->FContenu.Genre;
      r.DomaineRelation = DomaineComplet;
    });
  }

  std::vector<std::string> Textes(const TRenduCoursZV& ARendu, const TypeDomaine& ASemaines,
                                  std::vector<uint32_t> ARangs, bool AFuseau = false) {
    TExportIcalZV export_(ASemaines, false, false, AFuseau, plat::EncodeDate(2026, 12, 31), u"", ARendu, b);
    std::vector<Chaine> textes;
    EXPECT_TRUE(export_.GenererFluxICAL(ARangs, 0, textes));
    std::vector<std::string> r;
    for (const Chaine& t : textes) r.push_back(plat::ToUtf8(t));
    return r;
  }
  std::string Texte(const TRenduCoursZV& ARendu, const TypeDomaine& ASemaines = DomaineComplet, bool AFuseau = false) {
    const std::vector<std::string> t = Textes(ARendu, ASemaines, {rangPromotion}, AFuseau);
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
  for (const Cas& c : {Cas{DomaineComplet, 3}, Cas{TypeDomaine{4}, 2}, Cas{TypeDomaine{3}, 1}, Cas{TypeDomaine{5}, 0}}) {
    const std::string t = Texte(rendu, c.Semaines);
    EXPECT_EQ(Compter(t, "BEGIN:VEVENT\r\n"), c.Evenements);
    EXPECT_EQ(t.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u);
    EXPECT_EQ(t.substr(t.size() - 15), "END:VCALENDAR\r\n");
    EXPECT_NE(t.find("CALSCALE:GREGORIAN\r\n"), std::string::npos);
  }
}

TEST_F(ExportIcalZV, HeuresLocalesOuDuFuseau) {
  TRenduCoursZV rendu;
  // Week 3 starts Monday 14 September 2026; the first course takes the
  // places 8:00 to 9:00.
  const std::vector<std::string> locales = Lignes(Texte(rendu));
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
  for (const Cas& c : {Cas{{impAffLibelle}, "SUMMARY:Mathématiques"}, Cas{{impAffCode}, "SUMMARY:MATH"},
                       Cas{{impAffLibelle, impAffCode, impAffLibLong},
                           "SUMMARY:Mathématiques - MATH - Mathématiques générales"}}) {
    TRenduCoursZV rendu;
    for (TypeEltRendu elt : c.Elements) rendu.MettreRenduMatiere(elt, true);
    const std::vector<std::string> l = Lignes(Texte(rendu));
    EXPECT_NE(std::find(l.begin(), l.end(), c.Resume), l.end()) << c.Resume;
  }
  TRenduCoursZV rendu;
  rendu.AvecMemo = true;
  for (TypeEltRenduProf elt : {impAffProfCode, impAffProfNom, impAffProfPrenom, impAffProfCivilite})
    rendu.MettreRenduProf(elt, true);
  rendu.MettreRenduSalle(impAffLibelle, true);
  const std::string t = Texte(rendu);
  EXPECT_NE(t.find("DESCRIPTION:M. Martin Jean (MAR)\\na\\;b\\,c\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find("LOCATION:Salle 101\r\n"), std::string::npos);
  for (const std::string& l : Lignes(t)) EXPECT_EQ(l.find("Seconde"), l.rfind("X-WR-CALNAME", 0) == 0 ? 13u : std::string::npos);
}

TEST_F(ExportIcalZV, UnTexteParElementEtRangsInconnus) {
  TRenduCoursZV rendu;
  const std::vector<std::string> t = Textes(rendu, DomaineComplet, {rangPromotion, rangAutre, rangPromotion});
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], t[2]);
  EXPECT_EQ(Compter(t[1], "BEGIN:VEVENT"), 0u);
  TExportIcalZV sauter(DomaineComplet, true, false, false, {}, u"", rendu, b);
  std::vector<Chaine> textes;
  EXPECT_TRUE(sauter.GenererFluxICAL(std::vector<uint32_t>{rangAutre, rangPromotion}, 0, textes));
  EXPECT_EQ(textes.size(), 1u);
  EXPECT_FALSE(sauter.GenererFluxICAL(std::vector<uint32_t>{999}, 0, textes));
}

}  // namespace
