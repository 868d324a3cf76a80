// The rooms port type's keys, groups, count and list, lookups, creation,
// deletion and attributes over a small product base held as the working
// copy: the reserved empty room, a room group G (two rooms) holding the
// room A1, a single room S with a long label, and a teacher. The base has no
// service list and the copy no connected user, so a change that reaches a
// client function is refused (its failure text tells that the call was
// made) and the administrator check refuses.
#include "webservice/services/SupSvcWSalles.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/base/BaseXiZV.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::SansErreur;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using Cles = TZvSvcWTableauClesSalles;
using G = TypeGenreRessource;

// Binds the shared helper to the room subject, so an expectation lists only the refused keys.
// EXPECT_EQ compares the whole message, so a missing or extra key fails the test.
const auto Invalides = &TestSvcW::Invalides<TSujetSvcWSalle>;

// GoogleTest builds a new fixture for each test, so the base is filled again every time and no
// change carries over from one test to the next.
class SallesSvcW : public ::testing::Test {
 protected:
  // Members are initialised in declaration order: b takes the address of e.B and copie is built
  // from b, so e has to stay first.
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  TSvcWSalles svc;
  // The keys stay 0 until SetUp stores the numbers returned by e.Ressource; expectations use these
  // names rather than fixed numbers.
  uint32_t vide = 0, g = 0, a1 = 0, s = 0, prof = 0;

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    vide = e.Ressource(G::Salle, u"");
    // Marks the unnamed room as the genre's reserved article. It exists in the base, yet the tests
    // expect its key to be refused just like the teacher's.
    b->XiRessource()->SetNumeroArticleVide(G::Salle, vide);
    g = e.Ressource(G::Salle, [](TypeRessource& r) {
      r.Nom = u"Amphis";
      r.Code = u"G1";
      r.NombreSalles = 2;
      r.EffectifSaisi = 200;
    });
    a1 = e.Ressource(G::Salle, [](TypeRessource& r) {
      r.Nom = u"Amphi 1";
      r.Code = u"A1";
      r.NombreSalles = 1;
      r.Identifiant = u"EXT-A1";
    });
    s = e.Ressource(G::Salle, [](TypeRessource& r) {
      r.Nom = u"Salle 7";
      r.Code = u"S7";
      r.NombreSalles = 1;
      r.EffectifSaisi = 30;
    });
    // The long label is a record of its own that refers to the room by number. G gets none, which
    // is why its label is expected to read as an empty text.
    b->XiLibelleSalle()->CreerCS({1, s, u"Salle n° 7"});
    // A1 and S both have NombreSalles 1, so this link is what lets the tests expect A1 inside a
    // group and S as a single room.
    e.RelationRessources(g, a1);
    prof = e.Ressource(G::Professeur, u"Martin");
    // The service object receives no base of its own; it is constructed without arguments and
    // works on the copy installed here, so this must precede any call on svc.
    DefinirCopieDeTravailSvcW(&copie);
  }
  // The installed pointer refers to a fixture member, so it is cleared before the fixture is
  // destroyed; otherwise it would dangle.
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }
};

TEST_F(SallesSvcW, KeysCountAndListTellGroupsFromSingleRooms) {
  // Four ways to be refused: the reserved room, a resource of another genre, zero, and a number
  // that no article here has.
  for (const uint32_t cle : {vide, prof, 0u, 999u}) EXPECT_FALSE(svc.CleSalleEstValide(cle)) << cle;
  EXPECT_TRUE(svc.CleSalleEstValide(g));
  // The groups are listed, not counted.
  EXPECT_EQ(svc.NombreSalles(), 2u);
  EXPECT_EQ(svc.ToutesLesSalles(), (Cles{g, a1, s}));
  // The two filters are complementary and keep duplicates: prof comes out twice here because it
  // went in twice, and s is dropped.
  EXPECT_EQ(svc.ClesSallesInvalidesTableauDeSalles({prof, s, vide, prof}), (Cles{prof, vide, prof}));
  EXPECT_EQ(svc.ClesSallesValidesTableauDeSalles({s, prof, g, s}), (Cles{s, g, s}));

  // Exactly one of the three flags is true in each row, so the three predicates must split the
  // rooms without overlap.
  struct Cas {
    uint32_t Salle;
    bool Groupe, DansUnGroupe, Simple;
  };
  for (const Cas& c : {Cas{g, true, false, false}, Cas{a1, false, true, false}, Cas{s, false, false, true}}) {
    EXPECT_EQ(svc.SalleEstUnGroupeDeSalles(c.Salle), c.Groupe) << c.Salle;
    EXPECT_EQ(svc.SalleEstDansUnGroupeDeSalles(c.Salle), c.DansUnGroupe) << c.Salle;
    EXPECT_EQ(svc.SalleEstUneSalleSimple(c.Salle), c.Simple) << c.Salle;
  }
  // Input order, repetitions kept; the invalid keys raised after the loop.
  const Cles tableau{s, a1, g, s, a1};
  EXPECT_EQ(svc.RestreindreTableauDeSallesAuxGroupesDeSalles(tableau), (Cles{g}));
  EXPECT_EQ(svc.RestreindreTableauDeSallesAuxSallesDansUnGroupeDeSalles(tableau), (Cles{a1, a1}));
  EXPECT_EQ(svc.RestreindreTableauDeSallesAuxSallesSimples(tableau), (Cles{s, s}));
  // One message names both 999 and prof: the valid s between them neither ends the collection nor
  // yields a partial list.
  EXPECT_EQ(MessageDe([&] { svc.RestreindreTableauDeSallesAuxSallesSimples({999, s, prof}); }), Invalides({999, prof}));
  // A refused key raises an error here instead of answering false, unlike CleSalleEstValide.
  EXPECT_EQ(MessageDe([&] { svc.SalleEstUnGroupeDeSalles(vide); }), Invalides({vide}));
}

TEST_F(SallesSvcW, AttributesAreReadOneValuePerKey) {
  // Three keys give three names, the repeated g included, so a caller can match answers to keys by
  // position.
  EXPECT_EQ(svc.NomsTableauDeSalles({g, s, g}), (TZvSvcWTableauChaines{u"Amphis", u"Salle 7", u"Amphis"}));
  EXPECT_EQ(svc.LibellesLongsTableauDeSalles({s, g}), (TZvSvcWTableauChaines{u"Salle n° 7", u""}));
  EXPECT_EQ(svc.CodeSalle(a1), u"A1");
  EXPECT_EQ(svc.IdentifiantSalle(a1), u"EXT-A1");
  // G answers the 200 entered on the group itself; A1 has no capacity entered to add up.
  EXPECT_EQ(svc.CapacitesTableauDeSalles({s, g}), (TZvSvcWTableauEntiersNS{30, 200}));
  EXPECT_EQ(svc.NombreSallesMaxTableauDeSalles({g, a1}), (TZvSvcWTableauEntiersNS{2, 1}));
  EXPECT_EQ(MessageDe([&] { svc.CapacitesTableauDeSalles({s, prof}); }), Invalides({prof}));
}

TEST_F(SallesSvcW, LookupsByNameAndCodeAndByIdentifier) {
  EXPECT_EQ(svc.AccederSalleParNomEtCode(u"Salle 7", u"S7"), TZvSvcWCleSalle(s));
  EXPECT_EQ(svc.AccederSalleParNomEtCode(u"Amphis", u"G1"), TZvSvcWCleSalle(g));
  // Both values exist, but on different rooms: the name is S's and the code is G's. The pair has
  // to match on one room.
  EXPECT_EQ(MessageDe([&] { svc.AccederSalleParNomEtCode(u"Salle 7", u"G1"); }),
            Texte(u"SupSvcWSallesIntrouvable_SS", {Chaine(u"Salle 7"), Chaine(u"G1")}));
  // Martin exists as a teacher, so this shows that the search stays within rooms. The empty code
  // passes the value check and reaches the search.
  EXPECT_EQ(MessageDe([&] { svc.AccederSalleParNomEtCode(u"Martin", u""); }),
            Texte(u"SupSvcWSallesIntrouvable_SS", {Chaine(u"Martin"), Chaine()}));
  EXPECT_EQ(MessageDe([&] { svc.AccederSalleParNomEtCode(u"", u"S7"); }), Texte(u"SupSvcWSallesNomVide"));
  EXPECT_EQ(svc.AccederSalleParIdentifiant(u"EXT-A1"), TZvSvcWCleSalle(a1));
  EXPECT_EQ(MessageDe([&] { svc.AccederSalleParIdentifiant(u"EXT-9"); }),
            Texte(u"SupSvcWSallesIdentifiantIntrouvable_S", {Chaine(u"EXT-9")}));
}

TEST_F(SallesSvcW, ValueChecksComeBeforeAnyCallAndAnEqualValueCallsNothing) {
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  // Lengths are tried one character past the limit quoted in the message: 17 against 16, 31
  // against 30, 74 against 73, 81 against 80. The capacity 4000000000 exceeds the signed 32-bit
  // maximum, so it must travel unsigned.
  const Cas cas[] = {
      // A change of case alone is not sent.
      {[&] { svc.ModifierCodeSalle(g, u"g1"); }, SansErreur()},
      {[&] { svc.ModifierCodeSalle(g, Chaine(17, u'G')); }, Texte(u"SupSvcWSallesACodeTropLong_D", {16})},
      {[&] { svc.ModifierCodeSalle(g, u" G1"); }, Texte(u"SupSvcWSallesCodeAvecEspaces")},
      {[&] { svc.ModifierCodeSalle(g, u"G2"); }, TexteServeur(u"SupSvcWSallesEchecModificationCode_D", {g})},
      {[&] { svc.ModifierNomSalle(s, u""); }, Texte(u"SupSvcWSallesNomVide")},
      {[&] { svc.ModifierNomSalle(s, u" Salle"); }, Texte(u"SupSvcWSallesNomAvecEspaces")},
      {[&] { svc.ModifierNomSalle(s, Chaine(31, u'a')); }, Texte(u"SupSvcWSallesNomTropLong_D", {30})},
      {[&] { svc.ModifierNomSalle(s, u"Salle 7"); }, SansErreur()},
      {[&] { svc.ModifierNomSalle(s, u"Salle 8"); }, TexteServeur(u"SupSvcWSallesEchecModificationNom_D", {s})},
      // A room's long label refuses blanks.
      {[&] { svc.ModifierLibelleLongSalle(s, u"Salle n° 7"); }, SansErreur()},
      {[&] { svc.ModifierLibelleLongSalle(s, u" Salle"); }, Texte(u"SupSvcWSallesLibelleLongAvecEspaces")},
      {[&] { svc.ModifierLibelleLongSalle(s, Chaine(74, u'l')); }, Texte(u"SupSvcWSallesLibelleLongTropLong_D", {73})},
      {[&] { svc.ModifierLibelleLongSalle(g, u"Amphithéâtres"); },
       TexteServeur(u"SupSvcWSallesEchecModificationLibelleLong_D", {g})},
      {[&] { svc.ModifierIdentifiantSalle(a1, Chaine(81, u'i')); },
       Texte(u"SupSvcWSallesAIdentifiantTropLong_D", {80})},
      {[&] { svc.ModifierIdentifiantSalle(a1, u"EXT-A1"); }, SansErreur()},
      {[&] { svc.ModifierIdentifiantSalle(a1, u"EXT-A2"); },
       TexteServeur(u"SupSvcWSallesEchecModificationIdentifiant_D", {a1})},
      // Any capacity and number of rooms is sent.
      {[&] { svc.ModifierCapaciteSalle(s, 30); }, SansErreur()},
      {[&] { svc.ModifierCapaciteSalle(s, 4000000000u); }, TexteServeur(u"SupSvcWSallesEchecModificationCapacite_D", {s})},
      {[&] { svc.ModifierNombreSallesMaxSalle(g, 2); }, SansErreur()},
      {[&] { svc.ModifierNombreSallesMaxSalle(s, 3); },
       TexteServeur(u"SupSvcWSallesEchecModificationNombreSallesMax_D", {s})},
      // The owner's administrator check right after the key check.
      {[&] { svc.ModifierProprietaireSalle(s, u"personne"); },
       TexteServeur(u"SupSvcWSallesEchecModificationProprietaireNonAdmin")},
      // The invalid key before the value.
      {[&] { svc.ModifierNomSalle(prof, u""); }, Invalides({prof})},
      {[&] { svc.ModifierProprietaireSalle(vide, u""); }, Invalides({vide})},
  };
  // The cases share one fixture and run in order. Later rows can rely on the initial values
  // because no earlier row manages to store anything.
  for (const Cas& c : cas) EXPECT_EQ(MessageDe(c.Appel), c.Attendu) << plat::ToUtf8(c.Attendu);
  // Neither the ignored g1 nor the refused G2 has altered the stored code.
  EXPECT_EQ(svc.CodeSalle(g), u"G1");
}

TEST_F(SallesSvcW, CreationAndDeletionCheckEverythingFirst) {
  EXPECT_EQ(MessageDe([&] { svc.CreerSalle(u"Salle 9", u"S9 "); }), Texte(u"SupSvcWSallesCodeAvecEspaces"));
  // Creation itself would fail on this base, so getting the identifier's message instead shows
  // that the identifier is checked before the room is created.
  EXPECT_EQ(MessageDe([&] { svc.CreerSalleAvecIdentifiant(u"Salle 9", u"S9", u"EXT "); }),
            Texte(u"SupSvcWSallesIdentifiantAvecEspaces"));
  EXPECT_EQ(MessageDe([&] { svc.CreerSalle(u"Salle 9", u"S9"); }),
            TexteServeur(u"SupSvcWSallesCreationImpossible_SS", {Chaine(u"Salle 9"), Chaine(u"S9")}));
  // The valid s and g do not get deleted ahead of the refusal; the message lists prof and vide in
  // input order.
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDeSalles({s, prof, g, vide}); }), Invalides({prof, vide}));
  EXPECT_EQ(MessageDe([&] { svc.SupprimerSalle(prof); }), Invalides({prof}));
  // G, A1 and S remain: the refused creations added no room and the refused deletions removed
  // none.
  EXPECT_EQ(svc.ToutesLesSalles().size(), 3u);
}

}  // namespace
