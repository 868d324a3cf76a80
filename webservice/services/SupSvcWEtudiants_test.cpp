// The students port type's keys, count and list, checks of creation,
// deletion, lookups, extraction marks and sorts over a small product base
// held as the working copy: three students, two of the same name. The base
// has no service list, so a change that reaches a client function is
// refused (its failure text tells that the call was made).
#include "webservice/services/SupSvcWEtudiants.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::SansErreur;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using Cles = TZvSvcWTableauClesEtudiants;

// The expected text is compared whole with the message, so the keys must be given here in the
// order in which the service reports them.
const auto Invalides = &TestSvcW::Invalides<TSujetSvcWEtudiant>;

TXSDate Date(int AAnnee, int AMois, int AJour) { return TXSDate{plat::EncodeDate(AAnnee, AMois, AJour), false}; }

// The order of the fields matters: C++ initialises them as declared, b takes the address of a base
// inside e, and copie is built from b. Moving e below them would hand out a base not yet
// constructed.
class EtudiantsSvcW : public ::testing::Test {
 protected:
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  // Numbers given by the base when SetUp creates the records. The tests rely on martinPaul <
  // durand < martinAnne, the order of creation.
  uint32_t martinPaul = 0, durand = 0, martinAnne = 0;

  // Adds a student record filled by the callback and returns its number. The extraction mark is
  // set to false so that a test sees only the marks it makes itself.
  uint32_t Eleve(const Chaine& ANom, const Chaine& APrenom, const Chaine& AIdentifiant, TDateTime ANaissance) {
    return TestRegles::NouvelArticle(*b->XiEleve(), e.E.Ident, [&](TypeEleve& r) {
      r.Nom = ANom;
      r.Prenom = APrenom;
      r.Identifiant = AIdentifiant;
      r.InfoNaissance.Date = ANaissance;
      r.EstExtrait = false;
    });
  }

  // The three students are created in an order that is neither that of the names nor that of the
  // identifiers, so each sort gives a different result. Student management must be on before a
  // test builds its service, whose constructor refuses otherwise.
  void SetUp() override {
    b->ParametresConfiguration()->SetGestionParEleves(true);
    martinPaul = Eleve(u"Martin", u"Paul", u"ID-B", plat::EncodeDate(2005, 1, 1));
    durand = Eleve(u"Durand", u"Léa", u"ID-C", plat::EncodeDate(2006, 2, 3));
    martinAnne = Eleve(u"Martin", u"Anne", u"ID-A", plat::EncodeDate(2005, 1, 1));
    DefinirCopieDeTravailSvcW(&copie);
  }
  // The working copy was registered by address and copie dies with the fixture, so the pointer is
  // cleared before it can dangle.
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }
};

TEST_F(EtudiantsSvcW, ABaseThatDoesNotManageStudentsRefusesEveryCall) {
  b->ParametresConfiguration()->SetGestionParEleves(false);
  // If the refusal text were the same as the no-error text, the next check would pass even with a
  // constructor that raised nothing.
  ASSERT_NE(Texte(u"SupSvcWEtudiantsGestionDesactivee"), SansErreur());
  EXPECT_EQ(MessageDe([] { TSvcWEtudiants svc; }), Texte(u"SupSvcWEtudiantsGestionDesactivee"));
  b->ParametresConfiguration()->SetGestionParEleves(true);
  TSvcWEtudiants svc;
  EXPECT_EQ(svc.NombreEtudiants(), 3u);
}

TEST_F(EtudiantsSvcW, EveryStudentIsAKeyCountedAndListed) {
  TSvcWEtudiants svc;
  for (const uint32_t cle : {0u, 999u}) EXPECT_FALSE(svc.CleEtudiantEstValide(cle)) << cle;
  EXPECT_TRUE(svc.CleEtudiantEstValide(durand));
  EXPECT_EQ(svc.TousLesEtudiants(), (Cles{martinPaul, durand, martinAnne}));
  // In input order, repetitions kept.
  EXPECT_EQ(svc.ClesEtudiantsValidesTableauDEtudiants({durand, 999, durand}), (Cles{durand, durand}));
  EXPECT_EQ(svc.ClesEtudiantsInvalidesTableauDEtudiants({0, durand, 999}), (Cles{0, 999}));
}

TEST_F(EtudiantsSvcW, CreationChecksTheNamesThenAsksTheServer) {
  TSvcWEtudiants svc;
  const TXSDate date = Date(2008, 3, 14);
  // The name is checked before the first name, so the first row reports only the name although
  // both are empty. The lengths sit on the limits: 31 characters fail for a name of at most 30, 26
  // fail for a first name of at most 25, and 25 pass.
  const struct {
    Chaine Nom, Prenom, Attendu;
  } cas[] = {
      {u"", u"", Texte(u"SupSvcWEtudiantsNomVide")},
      {u" Roux", u"", Texte(u"SupSvcWEtudiantsNomAvecEspaces")},
      {Chaine(31, u'R'), u"", Texte(u"SupSvcWEtudiantsNomTropLong_D", {30})},
      {u"Roux", u"Eve ", Texte(u"SupSvcWEtudiantsPrenomAvecEspaces")},
      {u"Roux", Chaine(26, u'e'), Texte(u"SupSvcWEtudiantsPrenomTropLong_D", {25})},
      // Accepted: the server (here none) refuses, with the long date.
      {u"Roux", Chaine(25, u'e'),
       TexteServeur(u"SupSvcWEtudiantsCreationImpossible_SSS",
                    {Chaine(u"Roux"), Chaine(25, u'e'), Chaine(u"vendredi 14 mars 2008")})},
  };
  for (const auto& c : cas)
    EXPECT_EQ(MessageDe([&] { svc.CreerEtudiant(c.Nom, c.Prenom, date); }), c.Attendu) << c.Nom.size();
  // An empty first name is accepted: this call gets as far as the identifier, where 81 characters
  // exceed the limit of 80.
  EXPECT_EQ(MessageDe([&] { svc.CreerEtudiantAvecIdentifiant(u"Roux", u"", date, Chaine(81, u'i')); }),
            Texte(u"SupSvcWEtudiantsIdentifiantTropLong_D", {80}));
  EXPECT_EQ(svc.NombreEtudiants(), 3u);
}

TEST_F(EtudiantsSvcW, DeletionChecksEveryKeyFirstAndReportsTheStudentsStillThere) {
  TSvcWEtudiants svc;
  // Had durand been sent before the check of the other keys, it would be reported as still there;
  // the message holds only 999 and 0, in input order.
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDEtudiants({durand, 999, 0}); }), Invalides({999, 0}));
  // Sent once each (the server here deletes nothing): the students still
  // there are reported in ascending order.
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDEtudiants({martinAnne, durand, martinAnne}); }),
            TestSvcW::Compose(TSujetSvcWEtudiant::NonSupprimables, {durand, martinAnne}));
  EXPECT_EQ(MessageDe([&] { svc.SupprimerEtudiant(999); }), Invalides({999}));
  EXPECT_EQ(SansErreur(), MessageDe([&] { svc.SupprimerTableauDEtudiants({}); }));
}

TEST_F(EtudiantsSvcW, LookupsByNameFirstNameAndDateAndByIdentifier) {
  TSvcWEtudiants svc;
  EXPECT_EQ(svc.AccederEtudiantParNomPrenomEtDateDeNaissance(u"Martin", u"Anne", Date(2005, 1, 1)),
            TZvSvcWCleEtudiant(martinAnne));
  // A miss leaves the student table where it stood.
  ASSERT_TRUE(AccederEleveParNumero(durand));
  // Only the day differs from Anne's record, which shows that the date takes part in the match;
  // the message gives it in its long form.
  EXPECT_EQ(MessageDe([&] { svc.AccederEtudiantParNomPrenomEtDateDeNaissance(u"Martin", u"Anne", Date(2005, 1, 2)); }),
            Texte(u"SupSvcWEtudiantsIntrouvable_SSS",
                  {Chaine(u"Martin"), Chaine(u"Anne"), Chaine(u"dimanche 2 janvier 2005")}));
  EXPECT_EQ(b->XiEleve()->NumeroArticleCourant(), durand);
  // An empty name is refused by the same check as at creation, not reported as a student who was
  // not found.
  EXPECT_EQ(MessageDe([&] { svc.AccederEtudiantParNomPrenomEtDateDeNaissance(u"", u"Anne", Date(2005, 1, 1)); }),
            Texte(u"SupSvcWEtudiantsNomVide"));
  EXPECT_EQ(svc.AccederEtudiantParIdentifiant(u"ID-C"), TZvSvcWCleEtudiant(durand));
  EXPECT_EQ(MessageDe([&] { svc.AccederEtudiantParIdentifiant(u"ID-Z"); }),
            Texte(u"SupSvcWEtudiantIdentifiantIntrouvable_S", {Chaine(u"ID-Z")}));
}

TEST_F(EtudiantsSvcW, ExtractionMarksAreTheRecordsOwnInTheCopy) {
  TSvcWEtudiants svc;
  // The valid keys are marked before the invalid ones are raised.
  EXPECT_EQ(MessageDe([&] { svc.ExtraireTableauDEtudiants({durand, 999}, true); }), Invalides({999}));
  EXPECT_TRUE(svc.EtudiantEstExtrait(durand));
  // The record is made current in the table and read directly, which shows that the mark is held
  // there and not in the service.
  EXPECT_TRUE(b->XiEleve()->AccederParNumero(durand));
  EXPECT_TRUE(b->XiEleve()->ArticleCourant.EstExtrait);
  // martinPaul is dropped because he is not marked, while durand is kept as often as he is given.
  // An invalid key raises an error here instead of being filtered out.
  EXPECT_EQ(svc.RestreindreTableauDEtudiantsAuxEtudiantsExtraits({martinPaul, durand, durand}), (Cles{durand, durand}));
  EXPECT_EQ(MessageDe([&] { svc.RestreindreTableauDEtudiantsAuxEtudiantsExtraits({durand, 999}); }), Invalides({999}));
  svc.ExtraireEtudiant(durand, false);
  EXPECT_FALSE(svc.EtudiantEstExtrait(durand));
}

TEST_F(EtudiantsSvcW, SortsFollowTheirIndexesRepetitionsSideBySide) {
  TSvcWEtudiants svc;
  // The input follows none of the expected orders, and durand stands at two separate places, so a
  // sort must bring the two together without merging them.
  const Cles tous{martinAnne, durand, martinPaul, durand};
  EXPECT_EQ(svc.TrierTableauDEtudiantsParCle(tous), (Cles{martinPaul, durand, durand, martinAnne}));
  // Two students of the same name in first-name order.
  EXPECT_EQ(svc.TrierTableauDEtudiantsParNomPrenomEtDateDeNaissance(tous), (Cles{durand, durand, martinAnne, martinPaul}));
  // The identifiers run ID-A for martinAnne, ID-B for martinPaul and ID-C for durand, so durand,
  // first by name, comes last here.
  EXPECT_EQ(svc.TrierTableauDEtudiantsParIdentifiant(tous), (Cles{martinAnne, martinPaul, durand, durand}));
  EXPECT_EQ(MessageDe([&] { svc.TrierTableauDEtudiantsParCle({durand, 999}); }), Invalides({999}));
}

}  // namespace
