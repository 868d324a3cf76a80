/*
 * Checks the shared routines through their public functions, comparing both the returned values
 * and the text of the errors raised. Expected messages are mostly built with the same translation
 * and formatting calls as the code under test, so they follow the language file instead of fixing
 * its wording. Idents are looked up in a small article table that the test creates and releases
 * itself.
 */
#include "webservice/services/SupSvcWImplementations.h"

#include <gtest/gtest.h>

#include "webservice/testing/MessageErreurSvcW.h"

#include "app/translation/Traduction.h"
#include "webservice/testing/TableTestSvcW.h"

namespace {

Chaine Texte(std::u16string_view ACle, std::initializer_list<plat::FormatArg> AArgs = {}) {
  return TexteErreurSvcW(ACle, AArgs);
}

using TestSvcW::MessageDe;

TEST(SupSvcWImplementations, ChaineEnVolumeHoraireA4PlacesParHeure) {
  struct Cas {
    const char16_t* Texte;
    int32_t Minimum;
    int Resultat;
    int32_t Places;
  };
  // The cases cover a decimal, a separator with minutes, a value off the grid (67 minutes against
  // places of 15), minutes above 59, a second separator, a clamp to the minimum, outer blanks and
  // an empty text.
  for (const Cas& c : {Cas{u"1.5", 0, 0, 6}, Cas{u"1h30", 0, 0, 6}, Cas{u"1h7", 0, 4, 4}, Cas{u"1h75", 0, 3, -1},
                       Cas{u"1.5.0", 0, 3, -1}, Cas{u"-2", 0, 1, 0}, Cas{u" 2,25 ", 0, 0, 9}, Cas{u"", 0, 0, -99}}) {
    // An amount no case computes, so the empty text can show that the output was left alone.
    int32_t places = -99;
    const int r = ChaineEnVolumeHoraire(c.Texte, c.Minimum, 1000, 4, places);
    EXPECT_EQ(r, c.Resultat) << plat::ToUtf8(c.Texte);
    // -1 marks the malformed cases, where the output holds a leftover prefix value that is not
    // part of the check.
    if (c.Places != -1) {
      EXPECT_EQ(places, c.Places) << plat::ToUtf8(c.Texte);
    }
  }
  int32_t places = 0;
  // 30 hours make 120 places, clamped to 40.
  EXPECT_EQ(ChaineEnVolumeHoraire(u"30", 0, 40, 4, places), 2);
  EXPECT_EQ(places, 40);
}

TEST(SupSvcWImplementations, ChaineEnDureeMinutes) {
  int32_t m = 7;
  EXPECT_EQ(ChaineEnDureeMinutes(u"", m), 0);
  EXPECT_EQ(m, 7);
  EXPECT_EQ(ChaineEnDureeMinutes(u"2h15", m), 0);
  EXPECT_EQ(m, 135);
  EXPECT_EQ(ChaineEnDureeMinutes(u"-1:05", m), 0);
  EXPECT_EQ(m, -65);
  EXPECT_EQ(ChaineEnDureeMinutes(u"1h60", m), 3);
  EXPECT_EQ(ChaineEnDureeMinutes(u"1h2h", m), 3);
}

TEST(SupSvcWImplementations, SemainesEtDomaines) {
  const Chaine horsLimites = Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52});
  EXPECT_NE(horsLimites.find(u"52"), Chaine::npos);
  // Week 3 is valid, so the error proves that later elements are checked too.
  EXPECT_EQ(MessageDe([] { TableauSemainesEnDomaine({3, 0}); }), horsLimites);
  EXPECT_EQ(MessageDe([] { TableauSemainesEnDomaine({53}); }), horsLimites);
  const TypeDomaine d = TableauSemainesEnDomaine({9, 3, 52, 3});
  EXPECT_EQ(d, (TypeDomaine{3, 9, 52}));
  EXPECT_EQ(DomaineEnTableauSemaines(d), (TZvSvcWTableauSemaines{3, 9, 52}));
  EXPECT_TRUE(DomaineEnTableauSemaines(TypeDomaine{}).empty());
}

TEST(SupSvcWImplementations, ClesEnTableaux) {
  EXPECT_EQ(CleCoursEnTableauClesCours(12), (TZvSvcWTableauClesCours{12}));
  EXPECT_EQ(CleAbsenceEnTableauClesAbsences(8), (TZvSvcWTableauClesAbsencesEtudiants{8}));
  EXPECT_EQ(NumerosEnTableauClesCursus({4, 1, 4}), (TZvSvcWTableauClesCursus{4, 1, 4}));
}

void MessageTest(TypeChaineComposee& c) {
  InitialiserChaineComposee(u"ident $1 inconnu", u"idents $1 et $2 inconnus", u"idents $1, $2 et $3 inconnus", c);
}

TEST(SupSvcWImplementations, IdentsEnNumerosArticles) {
  TestSvcW::TXiArticles* table = TestSvcW::CreerTableArticles({100, 200, 300});
  std::vector<uint32_t> numeros;
  const uint32_t tous[] = {300, 100};
  IdentsEnNumerosArticles(MessageTest, *table, tous, 1, numeros);
  // The numbers come out in the order of the idents given, not in that of the table.
  EXPECT_EQ(numeros, (std::vector<uint32_t>{3, 1}));
  const uint32_t manquants[] = {100, 7, 200, 8, 9};
  // Three unknown idents among known ones must give one message, using the third template, and not
  // an error at the first.
  EXPECT_EQ(MessageDe([&] { IdentsEnNumerosArticles(MessageTest, *table, manquants, 4, numeros); }),
            u"idents 7, 8 et 9 inconnus");
  const uint32_t un[] = {5};
  EXPECT_EQ(MessageDe([&] { IdentsEnNumerosArticles(MessageTest, *table, un, 0, numeros); }), u"ident 5 inconnu");
  Liberer(table);
}

TEST(SupSvcWImplementations, ValidateurDeTexte) {
  // The keys are borrowed from unrelated messages; what matters is that they differ, so that each
  // check can be told from the others.
  const TypeValidateurTexteSvcW libelle{u"SupSvcWAdminTableauSemainesVide", u"SupSvcWICALInvalide",
                                        u"SupSvcWCoursSemaineHorsLimites_D", 5};
  EXPECT_EQ(MessageDe([&] { ValiderTexteSvcW(libelle, u""); }), Texte(u"SupSvcWAdminTableauSemainesVide"));
  EXPECT_EQ(MessageDe([&] { ValiderTexteSvcW(libelle, u" ab"); }), Traduction(u"SupSvcWICALInvalide"));
  EXPECT_EQ(MessageDe([&] { ValiderTexteSvcW(libelle, u"abcdef"); }), Texte(u"SupSvcWCoursSemaineHorsLimites_D", {5}));
  // Five characters equal the maximum and pass; the expected text is what MessageDe answers when
  // nothing is raised.
  EXPECT_EQ(MessageDe([&] { ValiderTexteSvcW(libelle, u"abcde"); }), u"(pas d'erreur)");
}

TEST(SupSvcWImplementations, ErreurServeurFinitParLeTexteDuServeur) {
  EXPECT_EQ(MessageDe([] { LeverErreurServeurSvcW(u"SupSvcWAdminSemaineDansTableau_D", {4}); }),
            Texte(u"SupSvcWAdminSemaineDansTableau_D", {4}) + u"\r\n" +
                Traduction(u"SupSvcWImplementationsErreurServeur"));
}

TEST(SupSvcWImplementations, BitsDeFormat) {
  EXPECT_EQ(BitFormatEnEltRendu(0), impAffLibelle);
  EXPECT_EQ(BitFormatEnEltRendu(1), impAffCode);
  EXPECT_EQ(BitFormatEnEltRendu(2), impAffLibLong);
  const TypeEltRenduProf prof[] = {impAffProfNom,    impAffProfNomMajuscule, impAffProfPrenom,
                                   impAffProfInitialePrenom, impAffProfCode, impAffProfCivilite};
  for (uint32_t b = 0; b < 6; ++b) EXPECT_EQ(BitFormatEnEltRenduProf(b), prof[b]);
  // 64 lies above the highest value, 32: subtracting 32, 16, 8, 4, 2 and 1 still leaves 1, so all
  // six positions are taken.
  EXPECT_EQ(PositionsDuMasqueIcal(64, 5), 63u);  // every teacher element
  EXPECT_EQ(PositionsDuMasqueIcal(12, 5), 12u);
  // 9 exceeds the 7 that positions 0 to 2 can add up to, so bit 3 is not ignored but spills into
  // the lower ones.
  EXPECT_EQ(PositionsDuMasqueIcal(9, 2), 7u);
  EXPECT_EQ(PositionsDuMasqueIcal(0, 2), 0u);
}

}  // namespace
