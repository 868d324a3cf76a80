// The students port type's attributes over a small product base held as
// the working copy: two students (the first with a title, a birthplace, a
// nationality, an address, a town, telephones, a national number and an
// admission mode, the second with none of them), two titles, a place, a
// country and an admission mode. The base has no service list and the copy
// no connected user, so a change that reaches a client function is refused
// (its failure text tells that the call was made) and the administrator
// check refuses.
#include <gtest/gtest.h>

#include <functional>

#include "app/translation/Traduction.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_ModaliteAdmission.h"
#include "model/tables/TableZV_Pays.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SupSvcWEtudiants.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::SansErreur;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using Chaines = TZvSvcWTableauChaines;

// A pointer to the students' instance of the template, so that the tests can write
// Invalides({...}) and compare with the invalid-key message of this port type.
const auto Invalides = &TestSvcW::Invalides<TSujetSvcWEtudiant>;

class EtudiantsAttributsSvcW : public ::testing::Test {
 protected:
  // The order of these members matters: the pointer is taken from the base and the copy is built
  // on that pointer, so the base must be declared first. Destruction runs the other way, and the
  // copy goes before the base it stands on.
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  // Article numbers as CreerCS answers them, zero until SetUp has run. The tests use them as keys,
  // so that no case depends on how rows are numbered.
  uint32_t e1 = 0, e2 = 0, m = 0, mme = 0, rennes = 0, france = 0, dossier = 0;

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    b->ParametresConfiguration()->SetGestionParEleves(true);
    // The references are created before the students, because the first student's record needs
    // their article numbers.
    m = b->XiCivilite()->CreerCS(TypeCivilite{1, TypeChaineCourte5(u"M.")});
    mme = b->XiCivilite()->CreerCS(TypeCivilite{2, TypeChaineCourte5(u"Mme")});
    rennes = b->XiLieu()->CreerCS(TypeLieu{1, 0, u"Rennes"});
    // Name and nationality differ on purpose of the reading test: an answer "France" would show
    // that the wrong field was read.
    france = b->XiPays()->CreerCS(TypePays{1, u"FR", u"France", u"Française"});
    dossier = b->XiModaliteAdmission()->CreerCS(TypeModaliteAdmission{1, TypeChaineCourte60(u"Sur dossier")});
    TypeEleve a{};
    a.Nom = u"Martin";
    a.Prenom = u"Léa";
    a.NumeroCivilite = mme;
    a.InfoNaissance.Date = plat::EncodeDate(2005, 1, 1);
    a.InfoNaissance.NumeroLieu = rennes;
    a.InfoNaissance.Nationalite = france;
    a.InfoNaissance.Sexe = true;
    a.Adresse.Adresse1 = u"1 rue de la Paix";
    a.Adresse.CodePostal = u"35000";
    a.Adresse.Ville = rennes;
    a.Telephone.Fixe = u"02 99 00 00 00";
    a.Telephone.Portable.Numero = u"0610000000";
    a.NumeroNational = u"1234567890123";
    a.Email = u"eleve000001@exemple.fr";
    a.InfoAnnee.Redoublant = true;
    a.InfoAnnee.NumeroModaliteAdmission = dossier;
    a.InfoAnnee.Cursus = u"Lycée";
    e1 = b->XiEleve()->CreerCS(a);
    // Fields left out stay zero or empty, which gives the reading test its student without title,
    // place, nationality, admission mode or birth date. This student does have a national number,
    // which the uniqueness test tries to give to the first.
    TypeEleve c{};
    c.Nom = u"Petit";
    c.NumeroNational = u"2345678901234";
    e2 = b->XiEleve()->CreerCS(c);
    // Set last, once the rows exist. From here the services read this copy through a pointer that
    // outlives the fixture unless TearDown clears it.
    DefinirCopieDeTravailSvcW(&copie);
  }
  // Runs before the members are destroyed, so the services are not left with a pointer to a copy
  // that is gone.
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }
};

TEST_F(EtudiantsAttributsSvcW, AttributesAreReadFromTheCopyOneValuePerKey) {
  TSvcWEtudiants svc;
  // The repeated key gives its value twice: the result has one entry per key in the order given,
  // not one per student.
  EXPECT_EQ(svc.NomsTableauDEtudiants({e1, e2, e1}), (Chaines{u"Martin", u"Petit", u"Martin"}));
  EXPECT_EQ(svc.PrenomEtudiant(e1), u"Léa");
  // For the second student each reference number is 0, and the text expected is "" with no error
  // raised.
  EXPECT_EQ(svc.CivilitesTableauDEtudiants({e1, e2}), (Chaines{u"Mme", u""}));
  EXPECT_EQ(svc.LieuxDeNaissanceTableauDEtudiants({e1, e2}), (Chaines{u"Rennes", u""}));
  EXPECT_EQ(svc.VillesTableauDEtudiants({e1, e2}), (Chaines{u"Rennes", u""}));
  EXPECT_EQ(svc.NationalitesTableauDEtudiants({e1, e2}), (Chaines{u"Française", u""}));
  EXPECT_EQ(svc.ModalitesDAdmissionTableauDEtudiants({e1, e2}), (Chaines{u"Sur dossier", u""}));
  // The texts expected are the translations, not the letters F and M. The second student's sex was
  // left at false, which reads as male.
  EXPECT_EQ(svc.SexesTableauDEtudiants({e1, e2}),
            (Chaines{Traduction(u"SupAffEleveF"), Traduction(u"SupAffEleveM")}));
  EXPECT_EQ(svc.EMailEtudiant(e1), u"eleve000001@exemple.fr");
  EXPECT_EQ(svc.CodePostalEtudiant(e1), u"35000");
  EXPECT_EQ(svc.TelephonePortableEtudiant(e1), u"0610000000");
  EXPECT_EQ(svc.TelephoneFixeEtudiant(e1), u"02 99 00 00 00");
  EXPECT_EQ(svc.Adresse1Etudiant(e1), u"1 rue de la Paix");
  // The keys are given in the reverse of creation order, so an answer in table order would fail.
  EXPECT_EQ(svc.NumerosNationauxTableauDEtudiants({e2, e1}), (Chaines{u"2345678901234", u"1234567890123"}));
  EXPECT_EQ(svc.CursusAnterieurEtudiant(e1), u"Lycée");
  EXPECT_EQ(svc.LeTableauDEtudiantsSontRedoublants({e1, e2}), (TZvSvcWTableauBooleens{true, false}));
  EXPECT_EQ(svc.ProprietairesTableauDEtudiants({e1, e2}), (Chaines{u"", u""}));
  const TZvSvcWTableauDates dates = svc.DatesDeNaissancesTableauDEtudiants({e1, e2});
  // ASSERT and not EXPECT, as the next lines index the array and must not run if it is shorter.
  ASSERT_EQ(dates.size(), 2u);
  EXPECT_EQ(dates[0].Valeur, plat::EncodeDate(2005, 1, 1));
  // The second student's date was left at zero, which is 30 December 1899 and is answered as such.
  EXPECT_EQ(dates[1].Valeur, plat::EncodeDate(1899, 12, 30));
  // One invalid key: the one-key message and no result.
  EXPECT_EQ(MessageDe([&] { svc.DatesDeNaissancesTableauDEtudiants({e1, 999999}); }), Invalides({999999}));
  // Both invalid keys are named in one message, in the order given, and the valid one between them
  // is left out. Key 0 counts as invalid.
  EXPECT_EQ(MessageDe([&] { svc.NomsTableauDEtudiants({999999, e1, 0}); }), Invalides({999999, 0}));
}

TEST_F(EtudiantsAttributsSvcW, ValueChecksComeBeforeAnyCallAndAnEqualValueCallsNothing) {
  TSvcWEtudiants svc;
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  // The refusal text with the first student's key. Getting it shows that the value passed its
  // checks, differed from the stored one and reached the client function.
  const auto refus = [&](const char16_t* ACle) { return TexteServeur(ACle, {e1}); };
  // Each case ends in one of three ways: a text about the value when a check refuses it, no error
  // when the value equals the stored one, or refus when the call was made. The overlong values are
  // one character past the limit, such as 31 for 30, which pins the limit itself. The texts with
  // blanks show which attributes allow them: " Bât. B " passes as an address line, " cas" does not
  // pass as a CAS identifier.
  const Cas cas[] = {
      {[&] { svc.ModifierNomEtudiant(e1, u""); }, Texte(u"SupSvcWEtudiantsNomVide")},
      {[&] { svc.ModifierNomEtudiant(e1, u"Martin"); }, SansErreur()},
      {[&] { svc.ModifierNomEtudiant(e1, Chaine(31, u'a')); }, Texte(u"SupSvcWEtudiantsNomTropLong_D", {30})},
      {[&] { svc.ModifierPrenomEtudiant(e1, Chaine(26, u'a')); }, Texte(u"SupSvcWEtudiantsPrenomTropLong_D", {25})},
      {[&] { svc.ModifierPrenomEtudiant(e1, u""); }, refus(u"SupSvcWEtudiantsEchecModificationPrenom_D")},
      {[&] { svc.ModifierIdentifiantCASEtudiant(e1, u" cas"); }, Texte(u"SupSvcWEtudiantsIdentifiantCASAvecEspaces")},
      {[&] { svc.ModifierIdentifiantCASEtudiant(e1, Chaine(81, u'c')); },
       Texte(u"SupSvcWEtudiantsIdentifiantCASTropLong_D", {80})},
      {[&] { svc.ModifierEMailEtudiant(e1, Chaine(61, u'e')); }, Texte(u"SupSvcWEtudiantsEMailTropLong_D", {60})},
      // The e-mail's failure key as the product's language files spell it.
      {[&] { svc.ModifierEMailEtudiant(e1, u"autre@exemple.fr"); },
       refus(u"SupSvcWEtudiantsEchecModificationEmailPrenom_D")},
      {[&] { svc.ModifierNomJeuneFilleEtudiant(e1, u"X "); }, Texte(u"SupSvcWEtudiantsNomAvecEspaces")},
      {[&] { svc.ModifierAdresse1Etudiant(e1, Chaine(61, u'a')); }, Texte(u"SupSvcWEtudiantsAdresseTropLong_D", {60})},
      {[&] { svc.ModifierAdresse2Etudiant(e1, u" Bât. B "); }, refus(u"SupSvcWEtudiantsEchecModificationAdresse2_D")},
      {[&] { svc.ModifierCodePostalEtudiant(e1, u"350000"); }, Texte(u"SupSvcWEtudiantsCodePostalTropLong_D", {5})},
      {[&] { svc.ModifierCodePostalEtudiant(e1, u"3500 "); }, refus(u"SupSvcWEtudiantsEchecModificationCodePostal_D")},
      {[&] { svc.ModifierTelephoneFixeEtudiant(e1, Chaine(21, u'0')); },
       Texte(u"SupSvcWEtudiantsTelephoneTropLong_D", {20})},
      {[&] { svc.ModifierTelephoneFixeEtudiant(e1, u"02 99 11 11 11"); },
       refus(u"SupSvcWEtudiantsEchecModificationTelephoneFixe_D")},
      {[&] { svc.ModifierTelephonePortableEtudiant(e1, u"0610000000"); }, SansErreur()},
      {[&] { svc.ModifierCursusAnterieurEtudiant(e1, Chaine(61, u'c')); },
       Texte(u"SupSvcWEtudiantsCursusTropLongue_D", {60})},
      {[&] { svc.ModifierRedoublantEtudiant(e1, true); }, SansErreur()},
      {[&] { svc.ModifierRedoublantEtudiant(e1, false); }, refus(u"SupSvcWEtudiantsEchecModificationRedoublant_D")},
      {[&] { svc.ModifierDateDeNaissanceEtudiant(e1, {plat::EncodeDate(2005, 1, 1), false}); }, SansErreur()},
      {[&] { svc.ModifierDateDeNaissanceEtudiant(e1, {plat::EncodeDate(2005, 1, 2), false}); },
       refus(u"SupSvcWEtudiantsEchecModificationDateDeNaissance_D")},
      // The invalid key before the value.
      {[&] { svc.ModifierNomEtudiant(999999, u""); }, Invalides({999999})},
  };
  // The expected text is printed as UTF-8 on failure, since it is what tells one case of the table
  // from another.
  for (const Cas& c : cas) EXPECT_EQ(MessageDe(c.Appel), c.Attendu) << plat::ToUtf8(c.Attendu);
  // "3500 " reached the client function above and was refused; the copy must still hold the old
  // postcode, so a failed change leaves no trace in it.
  EXPECT_EQ(svc.CodePostalEtudiant(e1), u"35000");
}

TEST_F(EtudiantsAttributsSvcW, TheSexIsOneLetterAndAlwaysSent) {
  TSvcWEtudiants svc;
  // All four letters expect this same refusal. Were the sex compared first, "F" and "f" would give
  // no error for a student who is already female.
  const Chaine refus = TexteServeur(u"SupSvcWEtudiantsEchecModificationSexe_D", {e1});
  // e1 is already female: "f" is sent all the same.
  for (const char16_t* sexe : {u"F", u"f", u"M", u"m"})
    EXPECT_EQ(MessageDe([&] { svc.ModifierSexeEtudiant(e1, sexe); }), refus) << plat::ToUtf8(sexe);
  // An unknown letter, an empty text, two letters and a leading blank: the text is neither trimmed
  // nor cut to its first letter.
  for (const char16_t* sexe : {u"X", u"", u"FF", u" F"})
    EXPECT_EQ(MessageDe([&] { svc.ModifierSexeEtudiant(e1, sexe); }), Texte(u"SupSvcWEtudiantsSexeMalforme"))
        << plat::ToUtf8(sexe);
}

TEST_F(EtudiantsAttributsSvcW, ANationalNumberIsHeldByOneStudentButTheEmptyOne) {
  TSvcWEtudiants svc;
  // The number held by the second student, so a row other than the current one is found and the
  // change stops before any call.
  EXPECT_EQ(MessageDe([&] { svc.ModifierNumeroNationalEtudiant(e1, u"2345678901234"); }),
            Texte(u"SupSvcWEtudiantsNumeroNationalExisteDeja"));
  // The student's own number: the search finds the student's row, which is not a conflict, and the
  // equal value then sends nothing. A check that forgot to leave out the current student would
  // fail here.
  EXPECT_EQ(MessageDe([&] { svc.ModifierNumeroNationalEtudiant(e1, u"1234567890123"); }), SansErreur());
  EXPECT_EQ(MessageDe([&] { svc.ModifierNumeroNationalEtudiant(e1, Chaine(14, u'1')); }),
            Texte(u"SupSvcWEtudiantsNumeroNationalTropLong_D", {13}));
  // Two empty numbers may live together: the change is sent.
  EXPECT_EQ(MessageDe([&] { svc.ModifierNumeroNationalEtudiant(e1, u""); }),
            TexteServeur(u"SupSvcWEtudiantsEchecModificationNumeroNational_D", {e1}));
}

TEST_F(EtudiantsAttributsSvcW, ReferencesAreFoundByTheirTextOrCreatedFirst) {
  TSvcWEtudiants svc;
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  // A reference adds one outcome to those of plain values. "Mme" is found and already held: no
  // error. "M." is found but differs: the student's change is refused, and the text takes the
  // student's key. "Pr" is in no row: the creation is refused first, and the text quotes "Pr". The
  // creation messages for titles and places carry the Enseignants prefix, because those lookups
  // are shared. Clearing a town gives no error for the second student, who has none, and a refusal
  // for the first.
  const Cas cas[] = {
      {[&] { svc.ModifierCiviliteEtudiant(e1, u"Mme"); }, SansErreur()},
      {[&] { svc.ModifierCiviliteEtudiant(e1, u"M."); }, TexteServeur(u"SupSvcWEtudiantsEchecModificationCivilite_D", {e1})},
      {[&] { svc.ModifierCiviliteEtudiant(e1, u"Madame"); }, Texte(u"SupSvcWEtudiantsCiviliteTropLongue_D", {5})},
      {[&] { svc.ModifierCiviliteEtudiant(e1, u"Mlle "); }, Texte(u"SupSvcWEtudiantsCiviliteAvecEspaces")},
      {[&] { svc.ModifierCiviliteEtudiant(e1, u"Pr"); },
       TexteServeur(u"SupSvcWEnseignantsEchecCreationCivilite_S", {Chaine(u"Pr")})},
      {[&] { svc.ModifierVilleEtudiant(e1, u"Rennes"); }, SansErreur()},
      {[&] { svc.ModifierVilleEtudiant(e2, u""); }, SansErreur()},
      {[&] { svc.ModifierVilleEtudiant(e1, u""); }, TexteServeur(u"SupSvcWEtudiantsEchecModificationVille_D", {e1})},
      {[&] { svc.ModifierVilleEtudiant(e1, u"Quimper"); },
       TexteServeur(u"SupSvcWEnseignantsEchecCreationVille_S", {Chaine(u"Quimper")})},
      {[&] { svc.ModifierVilleEtudiant(e1, Chaine(31, u'v')); }, Texte(u"SupSvcWEtudiantsVilleTropLongue_D", {30})},
      {[&] { svc.ModifierLieuDeNaissanceEtudiant(e1, u"Rennes"); }, SansErreur()},
      {[&] { svc.ModifierLieuDeNaissanceEtudiant(e2, u"Rennes"); },
       TexteServeur(u"SupSvcWEtudiantsEchecModificationLieu_D", {e2})},
      {[&] { svc.ModifierNationaliteEtudiant(e1, u"Française"); }, SansErreur()},
      {[&] { svc.ModifierNationaliteEtudiant(e1, u"Bretonne"); },
       TexteServeur(u"SupSvcWEtudiantsEchecCreationNationnalite_S", {Chaine(u"Bretonne")})},
      {[&] { svc.ModifierNationaliteEtudiant(e1, Chaine(31, u'n')); },
       Texte(u"SupSvcWEtudiantsNationaliteTropLongue_D", {30})},
      {[&] { svc.ModifierModaliteDAdmissionEtudiant(e1, u"Sur dossier"); }, SansErreur()},
      {[&] { svc.ModifierModaliteDAdmissionEtudiant(e1, u""); },
       TexteServeur(u"SupSvcWEtudiantsEchecModificationModaliteAdmission_D", {e1})},
      {[&] { svc.ModifierModaliteDAdmissionEtudiant(e1, u"Concours"); },
       TexteServeur(u"SupSvcWEtudiantsEchecCreationModalite_S", {Chaine(u"Concours")})},
      {[&] { svc.ModifierModaliteDAdmissionEtudiant(e1, Chaine(61, u'm')); },
       Texte(u"SupSvcWEtudiantsModaliteTropLongue_D", {60})},
  };
  for (const Cas& c : cas) EXPECT_EQ(MessageDe(c.Appel), c.Attendu) << plat::ToUtf8(c.Attendu);
  // After all the refused changes and creations, the first student must still have the title and
  // the town set up at the start.
  EXPECT_EQ(svc.CiviliteEtudiant(e1), u"Mme");
  EXPECT_EQ(svc.VilleEtudiant(e1), u"Rennes");
}

// The administrator check comes right after the key check, whatever the
// name.
TEST_F(EtudiantsAttributsSvcW, AnOwnerIsChangedByAnAdministratorOnly) {
  TSvcWEtudiants svc;
  // No owner of that name was set up, yet the message is about the administrator and not about an
  // unknown name, so the name was not searched for first. This text takes no argument.
  EXPECT_EQ(MessageDe([&] { svc.ModifierProprietaireEtudiant(e1, u"personne"); }),
            TexteServeur(u"SupSvcWEtudiantsEchecModificationProprietaireNonAdmin"));
  // The invalid key wins over the missing administrator right, which fixes the order of the two
  // checks.
  EXPECT_EQ(MessageDe([&] { svc.ModifierProprietaireEtudiant(999999, u"personne"); }), Invalides({999999}));
}

}  // namespace
