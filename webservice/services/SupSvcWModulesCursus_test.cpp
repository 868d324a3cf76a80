// The modules and curricula port type over a small product base held as
// the working copy: modules M (subjects A compulsory of 3 credits, B and C
// elective under the label "Langues", A contributing 150 hundredths of an
// hour for the course type "CM") and N, a curriculum carrying D and holding
// N, whose module subject E is not the curriculum's own. The base has no
// service list, so a change that reaches the data server is refused (its
// failure text tells that the call was made).
#include "webservice/services/SupSvcWModulesCursus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_Matiere.h"
#include "model/tables/TableZV_MatiereCursus.h"
#include "model/tables/TableZV_RelationsCursus.h"
#include "model/tables/TableZV_TypologieCours.h"
#include "rules/ReglesZV.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using TestSvcW::TCopieEssai;
using Matieres = TZvSvcWTableauClesMatieres;
using G = TypeGenreApport;


// googletest builds a new fixture for each test, so each one starts from the same freshly filled
// base and no row or key carries over. The members are built in the order of their declaration,
// which matters here: the rules come before the base, and the base before the copy that is built
// on it.
class ModulesCursusSvcW : public ::testing::Test {
 protected:
  // The rules give the base its curriculum queries.
  TEnregistrementReglesZV regles;
  // A raw pointer that the fixture owns: TearDown gives it back with Liberer. It must stay
  // declared above copie, whose initializer reads it.
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TCopieEssai copie{b};
  TSvcWModulesCursus svc;
  // Keys as CreerCS returns them, which are not assumed equal to the Ident written in the rows.
  // They hold 0 until SetUp runs.
  uint32_t m = 0, n = 0, vide = 0, c = 0;
  uint32_t A = 0, B = 0, C = 0, D = 0, E = 0;

  // Fills the tables from the bottom up, because a row that refers to another needs the key
  // returned when that other one was created: subjects, modules and curriculum first, then the
  // membership and the label, then the subjects of the elements, and the contribution at the end.
  void SetUp() override {
    // Pointers to the five key members, so that one loop can create the subjects and store each
    // key in its own member.
    uint32_t* sujets[] = {&A, &B, &C, &D, &E};
    for (uint32_t i = 0; i < std::size(sujets); ++i) {
      TypeMatiere matiere{};
      matiere.Ident = i + 1;
      // A string of one character: i = 0 gives "A" with Ident 1, i = 4 gives "E" with Ident 5. The
      // label of a subject thus matches the name of the member that holds its key.
      matiere.Libelle = Chaine(1, static_cast<char16_t>(u'A' + i));
      *sujets[i] = b->XiMatiere()->CreerCS(matiere);
    }
    m = b->XiModule()->CreerCS(TypeModule{1, u"Module 0001", u"MD0001", 0});
    // A module with neither name nor code. It is a valid key and is counted, yet the list of all
    // modules leaves it out, which is the difference the first test checks.
    vide = b->XiModule()->CreerCS(TypeModule{2, u"", u"", 0});
    n = b->XiModule()->CreerCS(TypeModule{3, u"Module 0002", u"MD0002", 0});
    c = b->XiCursus()->CreerCS(TypeCursus{1, u"Cursus 0001", u"CU0001", 0});
    // Only n joins the curriculum. Module m stays outside, which gives the membership tests both a
    // module already in and one that is not.
    b->XiRelationCursusModule()->CreerCS(TypeRelationCursusModule{1, c, n});
    // The label carries its own 2 credits. The elective rows of B and C below carry 0, so a 2 read
    // back can only come from the label.
    const uint32_t langues = b->XiLibelleMatiereCursus()->CreerCS(TypeLibelleMatiereCursus{1, u"Langues", 2});
    // Numbers the rows of the lambda below. It is increased before use, so the five calls give
    // Ident 1 to 5.
    uint32_t ident = 0;
    // Attaches a subject to an element and returns the key of the new row. AGenre tells how to
    // read AElement: a module key under ApportModule, a curriculum key under ApportCursus.
    // ALibelle is 0 for a compulsory subject and the key of the label for an elective one.
    const auto matiere = [&](uint32_t AMatiere, G AGenre, uint32_t AElement, TypeNatureApport ANature,
                             uint32_t ALibelle, double AECTS) {
      return b->XiMatiereCursus()->CreerCS(
          TypeMatiereCursus{++ident, AMatiere, AGenre, AElement, ANature, ALibelle, AECTS});
    };
    // This key is kept because the contribution created further down refers to the row that ties A
    // to m, not to the subject A itself.
    const uint32_t a = matiere(A, G::ApportModule, m, NA_Obligatoire, 0, 3);
    matiere(B, G::ApportModule, m, NA_AuChoix, langues, 0);
    matiere(C, G::ApportModule, m, NA_AuChoix, langues, 0);
    matiere(D, G::ApportCursus, c, NA_Obligatoire, 0, 0);
    // E is compulsory in n, and n belongs to c. It therefore reaches the curriculum only through a
    // module, and must stay out of the subjects listed for c.
    matiere(E, G::ApportModule, n, NA_Obligatoire, 0, 0);
    TypeTypologieCours cm{};
    cm.Ident = 1;
    cm.Nom = u"CM";
    const uint32_t typeCM = b->XiTypologieCours()->CreerCS(cm);
    // A second course type copied from the first, with a new Ident and name. No contribution uses
    // it, so that a known type without hours can be told from an unknown one.
    TypeTypologieCours tp = cm;
    tp.Ident = 2;
    tp.Nom = u"TP";
    b->XiTypologieCours()->CreerCS(tp);
    // 150 hundredths of an hour are 1.5 hours, which the tests read back as 1 hour 30, not as 1
    // hour 50.
    b->XiApportCursus()->CreerCS(TypeApportCursus{1, a, typeCM, 150});
    // Installed once the rows are in place, so the service sees the complete base from its first
    // call.
    DefinirCopieDeTravailSvcW(&copie);
  }
  void TearDown() override {
    // The working copy is withdrawn before the base is released. In the other order the service
    // would, for a moment, still be pointed at a copy standing on a freed base.
    DefinirCopieDeTravailSvcW(nullptr);
    Liberer(b);
  }
};

// Sets validity and count, which take in the module without name and code, against the list, which
// does not: three modules counted, two listed. Code that sizes something by NombreModules must not
// expect TousLesModules to have the same length.
TEST_F(ModulesCursusSvcW, EveryArticleIsAKeyAndTheListHoldsOnlyTheKeysFound) {
  EXPECT_TRUE(svc.CleModuleEstValide(vide));
  EXPECT_FALSE(svc.CleModuleEstValide(99));
  EXPECT_EQ(svc.NombreModules(), 3u);
  EXPECT_EQ(svc.TousLesModules(), (TZvSvcWTableauClesModules{m, n}));
  EXPECT_EQ(svc.TousLesCursus(), TZvSvcWTableauClesCursus{c});
  EXPECT_EQ(svc.ModulesDuCursus(c), TZvSvcWTableauClesModules{n});
  EXPECT_EQ(svc.CursusDuModule(n), TZvSvcWTableauClesCursus{c});
  // A module in no curriculum gives an empty array, not an error.
  EXPECT_EQ(svc.CursusDuModule(m), TZvSvcWTableauClesCursus{});
  EXPECT_EQ(svc.AccederModuleParNomEtCode(u"Module 0001", u"MD0001"), TZvSvcWCleModule(m));
  // The separator as given: empty joins the digits.
  EXPECT_EQ(svc.DureeModule(m, u""), u"130");
  // The results follow the order of the keys given, here n before m. Module n has no contribution
  // and gives a zero duration rather than an empty text; the minutes keep two digits, as in
  // "0h00".
  EXPECT_EQ(svc.DureesTableauDeModules({n, m}, u"h"), (TZvSvcWTableauChaines{u"0h00", u"1h30"}));
}

// Separates the changes stopped by a local check, those that change nothing and make no call, and
// those that go on to the data server.
TEST_F(ModulesCursusSvcW, ChecksAndCallsOfTheModuleAttributesAndMembership) {
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  // Each case pairs a call with the message expected from it: Texte for a local check,
  // TexteServeur for a refused call, "(pas d'erreur)" when nothing is raised. The lengths 21 and
  // 51 are one above the limits of 20 for a code and 50 for a name, the limits being what the
  // messages quote. New cases are best added at the end, since a failure is reported by index.
  const Cas cas[] = {
      {[&] { svc.ModifierCodeModule(m, Chaine(21, u'c')); }, Texte(u"SupSvcWModulesCursusCodeModuleTropLong_D", {20})},
      {[&] { svc.ModifierNomModule(m, Chaine(51, u'n')); }, Texte(u"SupSvcWModulesCursusLibelleModuleTropLong_D", {50})},
      // A change of case of the name reaches the data server; of the code, not.
      {[&] { svc.ModifierNomModule(m, u"module 0001"); },
       TexteServeur(u"SupSvcWModulesCursusEchecModificationLibelleModule_D", {m})},
      {[&] { svc.ModifierCodeModule(m, u"md0001"); }, u"(pas d'erreur)"},
      {[&] { svc.ModifierCodeModule(m, u"MD0003"); },
       TexteServeur(u"SupSvcWModulesCursusEchecModificationCodeModule_D", {m})},
      // Already in, respectively not in: no call.
      {[&] { svc.AjouterModuleAuCursus(n, c); }, u"(pas d'erreur)"},
      {[&] { svc.EnleverModuleAuCursus(m, c); }, u"(pas d'erreur)"},
      {[&] { svc.AjouterModuleAuCursus(m, c); },
       TexteServeur(u"SupSvcWModulesCursusEchecAjoutModuleAuCursus_DD", {m, c})},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run shows all the failing cases. Both
  // sides are turned into UTF-8 so that the report can be read.
  for (size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(plat::ToUtf8(MessageDe(cas[i].Appel)), plat::ToUtf8(cas[i].Attendu)) << "case " << i;
  // An unknown curriculum key raises the text for invalid keys, unlike a module without
  // curriculum, which gives an empty array.
  EXPECT_EQ(MessageDe([&] { svc.ModulesDuCursus(99); }), TestSvcW::Compose(TSujetSvcWCursus::Invalides, {99}));
  // A repeated key is sent once, and reported once while it stays.
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDeModules({m, 99, m}); }),
            TestSvcW::Compose(TSujetSvcWModule::NonSupprimables, {m}));
}

// Reads module m, which has both natures of subject and a contribution, then curriculum c, which
// has a single compulsory subject of its own.
TEST_F(ModulesCursusSvcW, TheSubjectsOfAnElement) {
  EXPECT_EQ(svc.MatieresObligatoiresDuModule(m), Matieres{A});
  // The compulsory subject comes first, followed by the two elective ones.
  EXPECT_EQ(svc.MatieresDuModule(m), (Matieres{A, B, C}));
  EXPECT_TRUE(svc.MatiereDuModuleEstObligatoire(m, A));
  EXPECT_FALSE(svc.MatiereDuModuleEstObligatoire(m, B));
  EXPECT_EQ(svc.ECTSMatiereModule(m, A), 3.0);
  EXPECT_EQ(svc.LibellesModule(m), TZvSvcWTableauChaines{u"Langues"});
  EXPECT_EQ(svc.LibelleDeMatiereModule(m, B), u"Langues");
  // A compulsory subject has no label, and the answer is an empty text rather than an error.
  EXPECT_EQ(svc.LibelleDeMatiereModule(m, A), u"");
  EXPECT_EQ(svc.MatieresAuxChoixDeLibelleModule(m, u"Langues"), (Matieres{B, C}));
  // The label is found although the case differs from "Langues", and the 2 credits are those of
  // the label row.
  EXPECT_EQ(svc.ECTSLibelleModule(m, u"langues"), 2.0);
  EXPECT_EQ(svc.ApportMatiereDeTypeModule(m, A, u"CM", u":"), u"1:30");
  // A type that exists but has no contribution for the subject reads as zero, still with two
  // digits of minutes.
  EXPECT_EQ(svc.ApportMatiereDeTypeModule(m, A, u"TP", u":"), u"0:00");
  // The curriculum's own subjects only.
  EXPECT_EQ(svc.MatieresDuCursus(c), Matieres{D});
  EXPECT_EQ(svc.MatieresObligatoiresDuCursus(c), Matieres{D});
  // D is compulsory and the label is used only by subjects of m, so the curriculum lists none.
  EXPECT_EQ(svc.LibellesCursus(c), TZvSvcWTableauChaines{});
}

// Covers what is refused before any call and what reaches the data server. The expected text shows
// which of the two happened, so a check that is loosened or tightened by mistake turns one kind of
// message into the other.
TEST_F(ModulesCursusSvcW, TheChecksAndRefusalsOfTheSubjectsOfAnElement) {
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  // Shared by the credit checks of a subject and of a label, which refuse a wrong value with the
  // same text.
  const Chaine format = Texte(u"SupSvcWModulesCursusFormatECTSIncorrect");
  // The message takes the subject first and the module second, the reverse of the parameters of
  // ModifierECTSMatiereDuModule.
  const Chaine refusECTS = TexteServeur(u"SupSvcWModulesCursusErreurModificationECTS", {A, m});
  // The bounds 0 and 100 are accepted, while 100.5 and -1 fall outside and 4.55 has a decimal too
  // many. The value 1.1 has no exact binary form, so it guards against a decimal check that
  // compares without allowing for rounding. An unknown curriculum is reported ahead of the label,
  // although "x" is not a label either. An empty duration passes the format check and reaches the
  // server, whereas "2h75", with minutes above 59, does not.
  const Cas cas[] = {
      {[&] { svc.MatiereDuModuleEstObligatoire(m, D); },
       Texte(u"SupSvcWModulesCursusMatiereCursusDeModuleIntrouvable", {D, m})},
      {[&] { svc.ApportMatiereDeTypeModule(m, A, u"", u":"); }, Texte(u"SupSvcWModulesCursusEchecTypeVide")},
      {[&] { svc.MatieresAuxChoixDeLibelleCursus(999999, u"x"); },
       Texte(u"SupSvcWModulesCursusCursusInexistant", {999999})},
      {[&] { svc.ECTSLibelleModule(m, u"Sciences"); },
       Texte(u"SupSvcWModulesCursusLibelleModuleInvalide", {Chaine(u"Sciences"), m})},
      // Credits from 0 to 100 with one decimal reach the data server.
      {[&] { svc.ModifierECTSMatiereDuModule(m, A, 4.5); }, refusECTS},
      {[&] { svc.ModifierECTSMatiereDuModule(m, A, 1.1); }, refusECTS},
      {[&] { svc.ModifierECTSMatiereDuModule(m, A, 100); }, refusECTS},
      {[&] { svc.ModifierECTSMatiereDuModule(m, A, 0); }, refusECTS},
      {[&] { svc.ModifierECTSMatiereDuModule(m, A, 4.55); }, format},
      {[&] { svc.ModifierECTSMatiereDuModule(m, A, 100.5); }, format},
      {[&] { svc.ModifierECTSMatiereDuModule(m, A, -1); }, format},
      {[&] { svc.ModifierECTSMatiereDuModule(m, A, -4.55); }, format},
      {[&] { svc.ModifierECTSLibelleDuModule(m, u"Langues", 4.55); }, format},
      {[&] { svc.ModifierApportMatiereDeTypeDuModule(m, A, u"CM", u"2h75"); },
       Texte(u"SupSvcWModulesCursusDureeChampMalForme")},
      // A refused contribution is reported.
      {[&] { svc.ModifierApportMatiereDeTypeDuModule(m, A, u"CM", u""); },
       TexteServeur(u"SupSvcWModulesCursusErreurModificationApport_DD", {A, m})},
      // One refused subject gives its number, two the plural text.
      {[&] { svc.AjouterUneMatiereObligatoireAuModule(m, D); },
       TexteServeur(u"SupSvcWModulesCursusErreurAjoutUneMatiereModule", {D})},
      {[&] { svc.AjouterTableauMatieresObligatoiresAuModule(m, {D, E}); },
       TexteServeur(u"SupSvcWModulesCursusErreurAjoutPlusieursMatieresModule")},
      {[&] { svc.EnleverTableauMatieresDuCursus(c, {D, E}); },
       TexteServeur(u"SupSvcWModulesCursusErreurEnleverMatieresDuCursus", {c})},
      {[&] { svc.ModifierLibelleDuModule(m, u"Langues", u"Langues vivantes"); },
       TexteServeur(u"SupSvcWModulesCursusErreurModificationLibelleAChoix", {Chaine(u"Langues")})},
  };
  // The index printed on failure counts from 0 in the table above.
  for (size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(plat::ToUtf8(MessageDe(cas[i].Appel)), plat::ToUtf8(cas[i].Attendu)) << "case " << i;
  // Nothing to add: no call.
  svc.AjouterTableauMatieresObligatoiresAuModule(m, {});
}

}  // namespace
