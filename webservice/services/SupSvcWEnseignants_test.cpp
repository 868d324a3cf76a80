// The teachers port type's keys, identity and personal data over a small
// product base held as the working copy: the reserved empty teacher, two
// teachers (the first with a title, a town, an address and telephones, the
// second without any), a room, two titles and a place. The base has no
// service list and the copy no connected user, so a change that reaches a
// client function is refused (its failure text tells that the call was
// made) and the administrator check refuses.
#include "webservice/services/SupSvcWEnseignants.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_Lieu.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using Cles = TZvSvcWTableauClesEnseignants;
using G = TypeGenreRessource;

// Points to the helper's instance for the teacher subject, so Invalides({999, salle}) builds the
// text expected when those keys are refused. The keys are given in the order in which they stand
// in the array passed to the service.
const auto Invalides = &TestSvcW::Invalides<TSujetSvcWEnseignant>;

using TestSvcW::SansErreur;

// Googletest builds a new fixture for each test, so records and refusals of one test never reach
// the next. The service object is given no base: it finds its data through the working copy that
// SetUp installs and TearDown withdraws.
class EnseignantsSvcW : public ::testing::Test {
 protected:
  // The declaration order matters: b takes the address of the base inside e, and copie is built
  // from b, so e must come first and copie after b.
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  TSvcWEnseignants svc;
  // Record numbers, 0 until SetUp fills them. The tests compare with these variables rather than
  // with literal numbers, so they don't depend on how the tables number their records.
  uint32_t vide = 0, t = 0, u = 0, salle = 0, m = 0, dr = 0, brest = 0;

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    TXiCivilite* civilites = b->XiCivilite();
    // Titles and the town come before the teachers because the teacher record stores their
    // numbers, not their texts: m and brest must already hold a value when the lambda for t runs.
    m = civilites->CreerCS(TypeCivilite{1, TypeChaineCourte5(u"M.")});
    dr = civilites->CreerCS(TypeCivilite{2, TypeChaineCourte5(u"Dr")});
    brest = b->XiLieu()->CreerCS(TypeLieu{1, 0, u"Brest"});
    // The empty teacher is a real record of the teacher genre. Declaring its number to the table
    // is what sets it apart, and the tests then expect it refused as a key although its genre is
    // right.
    vide = e.Ressource(G::Professeur, u"");
    b->XiRessource()->SetNumeroArticleVide(G::Professeur, vide);
    // This teacher has a value for nearly all the personal fields the tests read, so a change to
    // the same value and a change to another one can both be tried. Adresse2 is left unset on
    // purpose of the empty reading.
    t = e.Ressource(G::Professeur, [&](TypeRessource& r) {
      r.Nom = u"Martin";
      r.Prenom = u"Paul";
      r.Code = u"P0001";
      r.Identifiant = u"EXT-1";
      r.Email = u"prof0001@exemple.fr";
      r.NumeroCivilite = m;
      r.Adresse.Adresse1 = u"1 rue de la Paix";
      r.Adresse.CodePostal = u"29200";
      r.Adresse.Ville = brest;
      r.Telephone.Fixe = u"02 98 00 00 00";
      // The country code and the number are separate fields; the getter and the equal-value test
      // of the portable telephone both work on the number.
      r.Telephone.Portable.Indicatif = u"33";
      r.Telephone.Portable.Numero = u"06 00 00 00 00";
      r.InfoNaissance.Date = plat::EncodeDate(1980, 5, 17);
      // Stored so that the password test has a value to look for in the answers of the getters.
      r.MotDePasse = u"secret";
    });
    // Without title, town, telephone or birth date: this record shows what a getter returns for a
    // value that was never set.
    u = e.Ressource(G::Professeur, [](TypeRessource& r) {
      r.Nom = u"Petit";
      r.Prenom = u"Léa";
      r.Code = u"P0002";
    });
    salle = e.Ressource(G::Salle, u"Salle 1");
    // Installed once the records exist. From here on the service reads this copy, so a test needs
    // no further preparation.
    DefinirCopieDeTravailSvcW(&copie);
  }
  // The installed pointer refers to a member of the fixture. TearDown runs before the fixture is
  // destroyed, so clearing it here keeps it from outliving the copie object.
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }
};

// Four different reasons make a key invalid: the reserved record, a record of another genre, zero,
// and a number that no record has.
TEST_F(EnseignantsSvcW, OnlyTheTeachersButTheReservedOneAreKeysCountedAndListed) {
  for (const uint32_t cle : {vide, salle, 0u, 999u}) EXPECT_FALSE(svc.CleEnseignantEstValide(cle)) << cle;
  EXPECT_TRUE(svc.CleEnseignantEstValide(t));
  EXPECT_EQ(svc.NombreEnseignants(), 2u);
  // Creation order and name order coincide for these two teachers, so this expectation holds under
  // either.
  EXPECT_EQ(svc.TousLesEnseignants(), (Cles{t, u}));
  // In input order, repetitions kept.
  EXPECT_EQ(svc.ClesEnseignantsInvalidesTableauDEnseignants({salle, t, vide, 0, salle}), (Cles{salle, vide, 0, salle}));
  EXPECT_EQ(svc.ClesEnseignantsValidesTableauDEnseignants({u, salle, t, u}), (Cles{u, t, u}));
  // The whole array is examined before the refusal: the valid t between the two bad keys doesn't
  // stop the search, and both are named in one message.
  EXPECT_EQ(MessageDe([&] { svc.NomsTableauDEnseignants({999, t, salle}); }), Invalides({999, salle}));
  EXPECT_EQ(MessageDe([&] { svc.NomEnseignant(vide); }), Invalides({vide}));
}

TEST_F(EnseignantsSvcW, LookupsByNamesAndCodeAndByIdentifier) {
  EXPECT_EQ(svc.AccederEnseignantParNomPrenomEtCode(u"Martin", u"Paul", u"P0001"), TZvSvcWCleEnseignant(t));
  EXPECT_EQ(svc.AccederEnseignantParNomPrenomEtCode(u"Petit", u"Léa", u"P0002"), TZvSvcWCleEnseignant(u));
  // Name and first name fit t but the code is that of u, so all three parts have to match the same
  // teacher. The message repeats the three texts searched for.
  EXPECT_EQ(MessageDe([&] { svc.AccederEnseignantParNomPrenomEtCode(u"Martin", u"Paul", u"P0002"); }),
            Texte(u"SupSvcWEnseignantsIntrouvable_SSS", {Chaine(u"Martin"), Chaine(u"Paul"), Chaine(u"P0002")}));
  // The empty name gets its own message instead of the not-found one, although the first name and
  // code are those of t.
  EXPECT_EQ(MessageDe([&] { svc.AccederEnseignantParNomPrenomEtCode(u"", u"Paul", u"P0001"); }),
            Texte(u"SupSvcWEnseignantsNomVide"));
  EXPECT_EQ(svc.AccederEnseignantParIdentifiant(u"EXT-1"), TZvSvcWCleEnseignant(t));
  EXPECT_EQ(MessageDe([&] { svc.AccederEnseignantParIdentifiant(u"EXT-9"); }),
            Texte(u"SupSvcWEnseignantsIdentifiantIntrouvable_S", {Chaine(u"EXT-9")}));
}

TEST_F(EnseignantsSvcW, PersonalDataAreReadFromTheCopyOneValuePerKey) {
  // The repeated t gives a third value: answers line up with the input by position, so a caller
  // can pair keys and values by index.
  EXPECT_EQ(svc.PrenomsTableauDEnseignants({t, u, t}), (TZvSvcWTableauChaines{u"Paul", u"Léa", u"Paul"}));
  EXPECT_EQ(svc.CodesTableauDEnseignants(svc.TousLesEnseignants()), (TZvSvcWTableauChaines{u"P0001", u"P0002"}));
  // The record holds the number of the title and the getter returns its text; u, which has no
  // title number, reads empty.
  EXPECT_EQ(svc.CivilitesTableauDEnseignants({t, u}), (TZvSvcWTableauChaines{u"M.", u""}));
  EXPECT_EQ(svc.VillesTableauDEnseignants({t, u}), (TZvSvcWTableauChaines{u"Brest", u""}));
  EXPECT_EQ(svc.EMailEnseignant(t), u"prof0001@exemple.fr");
  EXPECT_EQ(svc.IdentifiantEnseignant(t), u"EXT-1");
  EXPECT_EQ(svc.Adresse1Enseignant(t), u"1 rue de la Paix");
  EXPECT_EQ(svc.Adresse2Enseignant(t), u"");
  EXPECT_EQ(svc.CodePostalEnseignant(t), u"29200");
  EXPECT_EQ(svc.TelephoneFixeEnseignant(t), u"02 98 00 00 00");
  // The number alone, without its country code.
  EXPECT_EQ(svc.TelephonesPortablesTableauDEnseignants({t, u}), (TZvSvcWTableauChaines{u"06 00 00 00 00", u""}));
  // A teacher without birth date reads 30 December 1899, the date 0.
  const TZvSvcWTableauDates dates = svc.DatesDeNaissanceTableauDEnseignants({t, u});
  // An assertion that stops the test, because the next lines index both elements.
  ASSERT_EQ(dates.size(), 2u);
  EXPECT_EQ(dates[0].Valeur, plat::EncodeDate(1980, 5, 17));
  EXPECT_FALSE(dates[1].Nul);
  EXPECT_EQ(dates[1].Valeur, plat::EncodeDate(1899, 12, 30));
  EXPECT_EQ(MessageDe([&] { svc.DatesDeNaissanceTableauDEnseignants({t, salle}); }), Invalides({salle}));
}

// The kind of text tells how far a call got: Texte is a refusal by a value check, TexteServeur
// means that the client function was reached and refused, and SansErreur that nothing was raised.
// Texts that are too long are one character over the limit named in the message, such as 17
// against 16 for the code.
TEST_F(EnseignantsSvcW, ValueChecksComeBeforeAnyCallAndAnEqualValueCallsNothing) {
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  const Chaine refusCode = TexteServeur(u"SupSvcWEnseignantsEchecModificationCode_D", {t});
  const Cas cas[] = {
      // A change of case alone is not sent.
      {[&] { svc.ModifierCodeEnseignant(t, u"p0001"); }, SansErreur()},
      {[&] { svc.ModifierCodeEnseignant(t, Chaine(17, u'P')); }, Texte(u"SupSvcWEnseignantsACodeTropLong_D", {16})},
      {[&] { svc.ModifierCodeEnseignant(t, u"P0009"); }, refusCode},
      {[&] { svc.ModifierNomEnseignant(t, u""); }, Texte(u"SupSvcWEnseignantsNomVide")},
      {[&] { svc.ModifierNomEnseignant(t, u"Martin "); }, Texte(u"SupSvcWEnseignantsNomAvecEspaces")},
      {[&] { svc.ModifierNomEnseignant(t, Chaine(31, u'a')); }, Texte(u"SupSvcWEnseignantsNomTropLong_D", {30})},
      // An empty first name is sent (it clears the first name).
      {[&] { svc.ModifierPrenomEnseignant(t, u""); }, TexteServeur(u"SupSvcWEnseignantsEchecModificationPrenom_D", {t})},
      {[&] { svc.ModifierPrenomEnseignant(t, u"Paul"); }, SansErreur()},
      {[&] { svc.ModifierNomJeuneFilleEnseignant(t, u" X"); }, Texte(u"SupSvcWEnseignantsNomAvecEspaces")},
      {[&] { svc.ModifierIdentifiantCASEnseignant(t, Chaine(81, u'c')); },
       Texte(u"SupSvcWEnseignantsAIdentifiantCASTropLong_D", {80})},
      {[&] { svc.ModifierIdentifiantCASEnseignant(t, u"cas1"); },
       TexteServeur(u"SupSvcWEnseignantsEchecModificationIdentifiantCAS_D", {t})},
      {[&] { svc.ModifierEMailEnseignant(t, Chaine(61, u'e')); }, Texte(u"SupSvcWEnseignantsEMailTropLong_D", {60})},
      // Address lines, postcodes and telephones allow blanks.
      {[&] { svc.ModifierAdresse2Enseignant(t, u" Bât. B "); },
       TexteServeur(u"SupSvcWEnseignantsEchecModificationNomAdresse2_D", {t})},
      {[&] { svc.ModifierAdresse1Enseignant(t, Chaine(61, u'a')); }, Texte(u"SupSvcWEnseignantsAdresseTropLong_D", {60})},
      {[&] { svc.ModifierCodePostalEnseignant(t, u"292000"); }, Texte(u"SupSvcWEnseignantsCodePostalTropLong_D", {5})},
      {[&] { svc.ModifierTelephonePortableEnseignant(t, Chaine(21, u'6')); },
       Texte(u"SupSvcWEnseignantsTelephoneTropLong_D", {20})},
      {[&] { svc.ModifierTelephonePortableEnseignant(t, u"06 00 00 00 00"); }, SansErreur()},
      {[&] { svc.ModifierTelephoneFixeEnseignant(t, u"02 98 11 11 11"); },
       TexteServeur(u"SupSvcWEnseignantsEchecModificationTelephoneFixe_D", {t})},
      {[&] { svc.ModifierDateDeNaissanceEnseignant(t, {plat::EncodeDate(1980, 5, 17), false}); }, SansErreur()},
      {[&] { svc.ModifierDateDeNaissanceEnseignant(t, {plat::EncodeDate(1981, 5, 17), false}); },
       TexteServeur(u"SupSvcWEnseignantsEchecModificationDateDeNaissance_D", {t})},
      // The invalid key before the value.
      {[&] { svc.ModifierNomEnseignant(salle, u""); }, Invalides({salle})},
  };
  // The cases share one fixture, but none of them changes the base: each is refused or sends
  // nothing. Their order therefore doesn't matter. The expected text is printed on failure to
  // identify the case.
  for (const Cas& c : cas) EXPECT_EQ(MessageDe(c.Appel), c.Attendu) << plat::ToUtf8(c.Attendu);
  EXPECT_EQ(svc.CodeEnseignant(t), u"P0001");
}

TEST_F(EnseignantsSvcW, TitlesAndTownsAreFoundOrCreatedFirst) {
  // A known title or town is compared by number: the same one calls
  // nothing, another one is sent.
  EXPECT_EQ(MessageDe([&] { svc.ModifierCiviliteEnseignant(t, u"M."); }), SansErreur());
  // This title is in the table from SetUp, so no creation is tried: the number found differs from
  // that of t and the refusal is the one for the modification.
  EXPECT_EQ(MessageDe([&] { svc.ModifierCiviliteEnseignant(t, u"Dr"); }),
            TexteServeur(u"SupSvcWEnseignantsEchecModificationCivilite_D", {t}));
  // Six characters against a limit of five. The length is checked before the creation, otherwise
  // the creation failure would be reported for this unknown title.
  EXPECT_EQ(MessageDe([&] { svc.ModifierCiviliteEnseignant(t, u"Madame"); }),
            Texte(u"SupSvcWEnseignantsCiviliteTropLongue_D", {5}));
  // A title the table lacks is created first (refused here).
  EXPECT_EQ(MessageDe([&] { svc.ModifierCiviliteEnseignant(t, u"Pr"); }),
            TexteServeur(u"SupSvcWEnseignantsEchecCreationCivilite_S", {Chaine(u"Pr")}));
  EXPECT_EQ(MessageDe([&] { svc.ModifierVilleEnseignant(t, u"Brest"); }), SansErreur());
  // "" is no town: nothing to do for a teacher without one, a change for
  // one with a town.
  EXPECT_EQ(MessageDe([&] { svc.ModifierVilleEnseignant(u, u""); }), SansErreur());
  EXPECT_EQ(MessageDe([&] { svc.ModifierVilleEnseignant(t, u""); }),
            TexteServeur(u"SupSvcWEnseignantsEchecModificationVille_D", {t}));
  // The failed creation ends the call: its message names the town, and the modification of the
  // teacher is not reported.
  EXPECT_EQ(MessageDe([&] { svc.ModifierVilleEnseignant(t, u"Quimper"); }),
            TexteServeur(u"SupSvcWEnseignantsEchecCreationVille_S", {Chaine(u"Quimper")}));
  EXPECT_EQ(MessageDe([&] { svc.ModifierVilleEnseignant(t, Chaine(31, u'v')); }),
            Texte(u"SupSvcWEnseignantsVilleTropLongue_D", {30}));
  EXPECT_EQ(svc.CiviliteEnseignant(t), u"M.");
  EXPECT_EQ(svc.VilleEnseignant(t), u"Brest");
}

// The password's length is checked before the administrator check; neither
// message nor any answer holds the password.
TEST_F(EnseignantsSvcW, APasswordIsCheckedForLengthThenForTheAdministratorAndNeverShown) {
  // One character over the limit of 30. No administrator is connected either, so getting the
  // length message shows which check comes first.
  const Chaine long31(31, u'x');
  EXPECT_EQ(MessageDe([&] { svc.ModifierMotDePasseEnseignant(t, long31); }),
            Texte(u"SupSvcWEnseignantsAMDPTropLong_D", {30}));
  // The blanks at both ends are deliberate: the expected answer is the administrator refusal, so a
  // password, unlike a name, isn't rejected for them.
  const Chaine motDePasse = u" Zq9 secret ";
  const Chaine refus = MessageDe([&] { svc.ModifierMotDePasseEnseignant(t, motDePasse); });
  EXPECT_EQ(refus, TexteServeur(u"SupSvcWEnseignantsEchecModificationMdPNonAdmin", {t}));
  EXPECT_EQ(refus.find(motDePasse), Chaine::npos);
  EXPECT_EQ(MessageDe([&] { svc.ModifierMotDePasseEnseignant(salle, motDePasse); }), Invalides({salle}));
  // The owner's administrator check comes right after the key check,
  // whatever the name.
  EXPECT_EQ(MessageDe([&] { svc.ModifierProprietaireEnseignant(t, u"personne"); }),
            TexteServeur(u"SupSvcWEnseignantsEchecModificationProprietaireNonAdmin"));
  // Reads t through several getters and compares each answer with the password stored in SetUp.
  // The comparison is on the whole text, not on a part of it.
  for (const TZvSvcWTableauChaines& valeurs :
       {svc.NomsTableauDEnseignants({t}), svc.PrenomsTableauDEnseignants({t}), svc.CodesTableauDEnseignants({t}),
        svc.IdentifiantsTableauDEnseignants({t}), svc.EMailsTableauDEnseignants({t}),
        svc.NomsJeuneFilleTableauDEnseignants({t}), svc.Adresses1TableauDEnseignants({t})})
    EXPECT_NE(valeurs.at(0), u"secret");
}

TEST_F(EnseignantsSvcW, CreationAndDeletionCheckEverythingFirst) {
  EXPECT_EQ(MessageDe([&] { svc.CreerEnseignant(u"Durand", u" Anne", u"P0003"); }),
            Texte(u"SupSvcWEnseignantsPrenomAvecEspaces"));
  EXPECT_EQ(MessageDe([&] { svc.CreerEnseignantAvecIdentifiant(u"Durand", u"Anne", u"P0003", u"EXT "); }),
            Texte(u"SupSvcWEnseignantsIdentifiantAvecEspaces"));
  // The same names without stray blanks pass the checks, so the creation is attempted and the
  // refusal carries all three texts.
  EXPECT_EQ(MessageDe([&] { svc.CreerEnseignant(u"Durand", u"Anne", u"P0003"); }),
            TexteServeur(u"SupSvcWEnseignantsCreationImpossible_SSS",
                         {Chaine(u"Durand"), Chaine(u"Anne"), Chaine(u"P0003")}));
  // One invalid key among valid ones: nothing deleted.
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDEnseignants({t, salle, u, vide}); }), Invalides({salle, vide}));
  // Both teachers remain. The message above adds what the count can't tell: the keys were refused
  // before any deletion was asked for.
  EXPECT_EQ(svc.NombreEnseignants(), 2u);
}

}  // namespace
