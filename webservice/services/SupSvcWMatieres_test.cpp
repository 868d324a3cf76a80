// The families of the data port types, on the subjects port type over a
// small product base held as the working copy: the reserved empty subject
// and three subjects. The base has no service list, so a change that
// reaches a client function is refused (its failure text tells that the
// call was made).
#include "webservice/services/SupSvcWMatieres.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Numbers.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using TestSvcW::TCopieEssai;
using Cles = TZvSvcWTableauClesMatieres;

// The invalid-key message of these keys, in their order.
const auto Invalides = &TestSvcW::Invalides<TSujetSvcWMatiere>;


// The tests call the service class directly, without SOAP messages. The working copy it reads is
// global, so SetUp installs this fixture's copy and TearDown removes it.
class FamillesSvcW : public ::testing::Test {
 protected:
  // Owned by the fixture and freed in TearDown; no connected user is given.
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TCopieEssai copie{b};
  TSvcWMatieres svc;
  // Keys are the article numbers answered by the table, not the Ident values 1 to 4 passed at
  // creation.
  uint32_t vide = 0, maths = 0, physique = 0, chimie = 0;

  void SetUp() override {
    TXiMatiere* m = b->XiMatiere();
    vide = m->CreerCS(Matiere(1, u"", u""));
    // Tells the table which article is the reserved one; being blank does not by itself make it
    // so.
    m->FNumeroArticleVide = vide;
    maths = m->CreerCS(Matiere(2, u"Mathématiques", u"M1"));
    physique = m->CreerCS(Matiere(3, u"Physique", u"P1"));
    chimie = m->CreerCS(Matiere(4, u"Chimie", u"C1"));
    // The time grid's defaults: 20 places a day of 10 hours.
    dynamic_cast<TParametresTemps*>(b->ParametresBaseDeNom(u"TPS"))->Initialiser();
    // Installed last, once the subjects and the time grid are ready to be read.
    DefinirCopieDeTravailSvcW(&copie);
  }
  void TearDown() override {
    // Removed before the base is freed, so that the global pointer never refers to a dead copy.
    DefinirCopieDeTravailSvcW(nullptr);
    Liberer(b);
  }
  // The braces set the remaining fields to zero. Later tests rely on it: the maxima and the
  // coefficient of these subjects start at 0.
  static TypeMatiere Matiere(uint32_t AIdent, const Chaine& ALibelle, const Chaine& ACode) {
    TypeMatiere r{};
    r.Ident = AIdent;
    r.Libelle = ALibelle;
    r.CodeMatiere = ACode;
    return r;
  }
};

TEST_F(FamillesSvcW, TheReservedEmptySubjectIsNoKeyAndTheOthersAreCountedAndListed) {
  EXPECT_FALSE(svc.CleMatiereEstValide(vide));
  EXPECT_TRUE(svc.CleMatiereEstValide(physique));
  EXPECT_FALSE(svc.CleMatiereEstValide(999));
  // Asking about validity answers false, but reading an attribute with the same key raises.
  EXPECT_EQ(MessageDe([&] { svc.LibelleMatiere(vide); }), Invalides({vide}));
  EXPECT_EQ(svc.NombreMatieres(), 3u);
  EXPECT_EQ(svc.ToutesLesMatieres(), (Cles{maths, physique, chimie}));
  // One valid key twice, the reserved one and an unknown one: the two filters share out the input
  // without losing repetitions or order.
  EXPECT_EQ(svc.ClesMatieresValidesTableauDeMatieres({physique, vide, physique, 999}), (Cles{physique, physique}));
  EXPECT_EQ(svc.ClesMatieresInvalidesTableauDeMatieres({physique, vide, physique, 999}), (Cles{vide, 999}));
}

TEST_F(FamillesSvcW, BadKeysOfAnArrayAreRaisedTogetherInInputOrder) {
  // 999 comes before 998 in the message, which shows that bad keys are neither sorted nor cut at
  // the first.
  EXPECT_EQ(MessageDe([&] { svc.LibellesTableauDeMatieres({999, maths, vide, 998}); }), Invalides({999, vide, 998}));
  EXPECT_EQ(MessageDe([&] { svc.CodesTableauDeMatieres({maths, 997, chimie}); }), Invalides({997}));
  EXPECT_EQ(MessageDe([&] { svc.TrierTableauDeMatieresParCle({998, maths, 999}); }), Invalides({998, 999}));
  // Values follow the input, not the table, where Mathématiques was created first.
  EXPECT_EQ(svc.LibellesTableauDeMatieres({chimie, maths}), (TZvSvcWTableauChaines{u"Chimie", u"Mathématiques"}));
}

TEST_F(FamillesSvcW, AnEmptyArrayGivesAnEmptyArrayInEveryFamily) {
  const Cles vides;
  // Every entry answers a size, so that operations with and without a result fit one loop. For the
  // two void ones the comma yields 0, and the check is that nothing is raised.
  const std::vector<std::function<size_t()>> familles = {
      [&] { return svc.ClesMatieresValidesTableauDeMatieres(vides).size(); },
      [&] { return svc.ClesMatieresInvalidesTableauDeMatieres(vides).size(); },
      [&] { return svc.LibellesTableauDeMatieres(vides).size(); },
      [&] { return svc.CodesTableauDeMatieres(vides).size(); },
      [&] { return svc.CouleursTableauDeMatieres(vides).size(); },
      [&] { return svc.LibellesLongsTableauDeMatieres(vides).size(); },
      [&] { return svc.IdentifiantsTableauDeMatieres(vides).size(); },
      [&] { return svc.MHJTableauDeMatieres(vides, u":").size(); },
      [&] { return svc.MHHTableauDeMatieres(vides, u":").size(); },
      [&] { return svc.CoefficientsTableauDeMatieres(vides).size(); },
      [&] { return svc.ProprietairesTableauDeMatieres(vides).size(); },
      [&] { return svc.RestreindreTableauDeMatieresAuxMatieresExtraites(vides).size(); },
      [&] { return svc.TrierTableauDeMatieresParCle(vides).size(); },
      [&] { return svc.TrierTableauDeMatieresParLibelleEtCode(vides).size(); },
      [&] { return svc.TrierTableauDeMatieresParCodeEtLibelle(vides).size(); },
      [&] { return svc.TrierTableauDeMatieresParLibelleLong(vides).size(); },
      [&] { return svc.TrierTableauDeMatieresParIdentifiant(vides).size(); },
      // Deletion and extraction answer nothing: no fault, no call (the
      // base has no service list, so a call would be refused).
      [&] { return (svc.SupprimerTableauDeMatieres(vides), size_t{0}); },
      [&] { return (svc.ExtraireTableauDeMatieres(vides, true), size_t{0}); },
  };
  for (size_t i = 0; i < familles.size(); ++i) EXPECT_EQ(familles[i](), 0u) << "family " << i;
}

TEST_F(FamillesSvcW, ASetterMakesNoCallForTheCurrentValueAndOneForADifferentCase) {
  std::vector<Chaine> appels;
  // Calls the template directly with a client function that only records its values, which makes
  // the number of calls visible.
  const auto modifier = [&](uint32_t ACle, const Chaine& AValeur) {
    ModifierSvcW<TSujetSvcWMatiere>(
        ACle, [&] { return AValeur; }, [](const TypeMatiere& m) { return m.Libelle.EnChaine(); },
        [&](const Chaine& v) {
          appels.push_back(v);
          return true;
        },
        u"SupSvcWMatieresEchecModificationLibelle_D");
  };
  // Equal to the stored label, so the change is skipped and still counts as a success.
  modifier(physique, u"Physique");
  EXPECT_TRUE(appels.empty());
  // The comparison respects case; otherwise a correction of capitals alone would be lost.
  modifier(physique, u"physique");
  EXPECT_EQ(appels, std::vector<Chaine>{u"physique"});
  // The bad key stops the change before the recorder is reached, hence the count still at 1 below.
  EXPECT_EQ(MessageDe([&] { modifier(vide, u"x"); }), Invalides({vide}));
  EXPECT_EQ(appels.size(), 1u);
  // On the port type: the current label succeeds without reaching the
  // data server; another one reaches the client function, which this base
  // refuses.
  svc.ModifierLibelleMatiere(physique, u"Physique");
  EXPECT_EQ(MessageDe([&] { svc.ModifierLibelleMatiere(physique, u"physique"); }),
            TexteServeur(u"SupSvcWMatieresEchecModificationLibelle_D", {physique}));
}

TEST_F(FamillesSvcW, ValueChecksRaiseTheirKeysInOrder) {
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  // Exactly at the limit, with a letter that takes two bytes in UTF-8: the limit counts
  // characters, not bytes. Its case expects the server's failure, which proves that the check let
  // it through.
  const Chaine trente(30, u'é');
  // With 2 places an hour the grid moves by half hours, so 1h15 falls between two places. 11h
  // exceeds the day of 10 hours, and 200h exceeds any week of such days. Cases that expect Texte
  // stop in the checks; the one with TexteServeur gets as far as the client function.
  const Cas cas[] = {
      {[&] { svc.ModifierLibelleMatiere(maths, Chaine(31, u'a')); }, Texte(u"SupSvcWMatieresLibelleTropLong_D", {30})},
      {[&] { svc.ModifierLibelleMatiere(maths, u" Maths"); }, Texte(u"SupSvcWMatieresLibelleAvecEspaces")},
      {[&] { svc.ModifierLibelleMatiere(maths, u""); }, Texte(u"SupSvcWMatieresLibelleVide")},
      {[&] { svc.ModifierLibelleMatiere(maths, trente); },
       TexteServeur(u"SupSvcWMatieresEchecModificationLibelle_D", {maths})},
      {[&] { svc.ModifierCodeMatiere(maths, Chaine(17, u'C')); }, Texte(u"SupSvcWMatieresCodeTropLong_D", {16})},
      {[&] { svc.ModifierIdentifiantMatiere(maths, u"x\t"); }, Texte(u"SupSvcWMatieresIdentifiantAvecEspaces")},
      {[&] { svc.ModifierCouleurMatiere(maths, -1); }, Texte(u"SupSvcWMatieresCouleurInvalide")},
      {[&] { svc.ModifierMHJMatiere(maths, u"1h15"); }, Texte(u"SupSvcWMatieresMHNonCompatiblepasHoraire")},
      {[&] { svc.ModifierMHJMatiere(maths, u"11h"); }, Texte(u"SupSvcWMatieresSeuilJourDepasse")},
      {[&] { svc.ModifierMHJMatiere(maths, u"2x3y"); }, Texte(u"SupSvcWMatieresMHChampMalForme")},
      {[&] { svc.ModifierMHHMatiere(maths, u"200h"); }, Texte(u"SupSvcWMatieresSeuilJourDepasse")},
      {[&] { svc.ModifierCoefficientMatiere(maths, u"101"); }, Texte(u"EcrMatiereCoeffCompris0Et100")},
      {[&] { svc.ModifierCoefficientMatiere(maths, u"abc"); },
       Traduction(u"SupImportErreurChampMalForme") + u" : XX,XX"},
      {[&] { svc.ModifierCoefficientMatiere(maths, u" 2"); }, Texte(u"SupSvcWMatieresCoefficientAvecEspaces")},
      {[&] { svc.AccederMatiereParLibelleEtCode(u"Physique", u"M1"); },
       Texte(u"SupSvcWMatieresIntrouvable_SS", {Chaine(u"Physique"), Chaine(u"M1")})},
      {[&] { svc.AccederMatiereParIdentifiant(u"inconnu"); },
       Texte(u"SupSvcWMatieresIdentifiantIntrouvable_SS", {Chaine(u"inconnu")})},
  };
  // Compared in UTF-8 so that a failure prints readable text, with the index of its case.
  for (size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(plat::ToUtf8(MessageDe(cas[i].Appel)), plat::ToUtf8(cas[i].Attendu)) << "case " << i;
  // An empty maximum or coefficient is the current 0: no call.
  svc.ModifierMHJMatiere(maths, u"");
  svc.ModifierCoefficientMatiere(maths, u"");
}

TEST_F(FamillesSvcW, ReadsFormatHoursCoefficientsAndOwners) {
  TXiMatiere* m = b->XiMatiere();
  // The whole record is copied, changed and written back, so that the other fields keep their
  // values.
  TypeMatiere r = m->GetArticle(maths)->FContenu;
  r.MaxHeuresJour = 5;  // 2 places an hour: 2h30
  r.MaxHeuresHebdo = 41;
  r.CoeffCCCA = 150;
  // Written straight into the table, since a change through the port type would be refused by this
  // base.
  m->ModifierCS(maths, r);
  EXPECT_EQ(svc.MHJMatiere(maths, u":"), u"2:30");
  // An empty separator stands for the translated hour sign, not for digits run together.
  EXPECT_EQ(svc.MHJMatiere(maths, u""), u"2" + Traduction(u"SupConstH") + u"30");
  // 41 places at 2 an hour are 20 hours and a half; the separator is used as given.
  EXPECT_EQ(svc.MHHMatiere(maths, u"h"), u"20h30");
  // A maximum of 0 reads as an empty text, the same text the setter takes for 0.
  EXPECT_EQ(svc.MHJMatiere(physique, u":"), u"");
  EXPECT_EQ(svc.CoefficientMatiere(maths),
            plat::FloatToStr(1.5, plat::SystemFormatSettings()));
  // An article without owner reads as no name.
  EXPECT_EQ(svc.ProprietaireMatiere(maths), u"");
  // No read may leave the updates of the working copy suspended.
  EXPECT_EQ(copie.Suspensions, 0);
  EXPECT_EQ(svc.AccederMatiereParLibelleEtCode(u"Physique", u"P1"), TZvSvcWCleMatiere(physique));
}

TEST_F(FamillesSvcW, SortsFollowTheirIndexAndKeepRepetitions) {
  // The key given twice comes out twice, side by side.
  EXPECT_EQ(svc.TrierTableauDeMatieresParLibelleEtCode({physique, maths, chimie, maths}),
            (Cles{chimie, maths, maths, physique}));
  EXPECT_EQ(svc.TrierTableauDeMatieresParCodeEtLibelle({physique, maths, chimie}), (Cles{chimie, maths, physique}));
  // Creation order differs from both alphabetical orders above, so this result cannot come from
  // the wrong index.
  EXPECT_EQ(svc.TrierTableauDeMatieresParCle({chimie, maths, physique}), (Cles{maths, physique, chimie}));
}

}  // namespace
