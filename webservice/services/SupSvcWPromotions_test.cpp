// The promotions port type over a small product base held as the working
// copy: the reserved empty class, three promotions, a TD group and a room.
// The base has no service list, so a change that reaches a client function
// is refused (its failure text tells that the call was made).
#include "webservice/services/SupSvcWPromotions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using TestSvcW::TCopieEssai;
using Cles = TZvSvcWTableauClesPromotions;
using G = TypeGenreRessource;

// The invalid-key message of these keys, in their order.
const auto Invalides = &TestSvcW::Invalides<TSujetSvcWPromotion>;

// Each test gets its own base and its own service, so keys and changes never pass from one test to
// the next. The members are initialised in declaration order: copie is built from b, so b has to
// stay above it.
class PromotionsSvcW : public ::testing::Test {
 protected:
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TCopieEssai copie{b};
  TSvcWPromotions svc;
  uint32_t vide = 0, p1 = 0, p2 = 0, p3 = 0, td = 0, salle = 0;

  // The creation order is deliberate: the keys rise as vide, p2, p1, td, p3, salle, while the
  // names order the promotions p1, p3, p2. A list in key order and one in name order therefore
  // differ, which the listing and sorting tests rely on.
  void SetUp() override {
    TXiRessource* r = b->XiRessource();
    vide = r->CreerCS(Ressource(1, G::Classe, u"", u""));
    // This is what makes vide the reserved class; it is still an article of the class genre, so
    // the genre alone would not keep it out of the lists.
    r->SetNumeroArticleVide(G::Classe, vide);
    // The 3 is a daily maximum in half hours: the read test expects it back as 1:30.
    p2 = r->CreerCS(Ressource(2, G::Classe, u"Terminale", u"T1", 3));
    // The head count of 24 is the stored value that a later test sends again to show that an
    // unchanged value makes no call. The daily maximum of 0 reads as an empty text.
    p1 = r->CreerCS(Ressource(3, G::Classe, u"Seconde", u"S1", 0, 24));
    // Same name and code as p1, and the room below shares the code S1: a search that forgot the
    // genre could answer with either of them.
    td = r->CreerCS(Ressource(4, G::TD, u"Seconde", u"S1"));
    p3 = r->CreerCS(Ressource(5, G::Classe, u"Seconde", u"S2"));
    salle = r->CreerCS(Ressource(6, G::Salle, u"Salle 1", u"S1"));
    dynamic_cast<TParametresTemps*>(b->ParametresBaseDeNom(u"TPS"))->Initialiser();
    // The service takes no base as an argument; it works on the copy registered here, so this
    // comes last, once the base is filled.
    DefinirCopieDeTravailSvcW(&copie);
  }
  void TearDown() override {
    // Unregistered before the base is released, so that the registered copy never refers to a base
    // that is gone.
    DefinirCopieDeTravailSvcW(nullptr);
    Liberer(b);
  }
  static TypeRessource Ressource(uint32_t AIdent, G AGenre, const Chaine& ANom, const Chaine& ACode,
                                 uint32_t AMaxHeuresJour = 0, uint32_t AEffectifSaisi = 0) {
    // Value initialisation leaves the fields not set below at zero or empty, which is why the
    // owner reads as an empty text.
    TypeRessource r{};
    r.Ident = AIdent;
    r.Genre = AGenre;
    r.Nom = ANom;
    r.Code = ACode;
    r.MaxHeuresJour = AMaxHeuresJour;
    r.EffectifSaisi = AEffectifSaisi;
    // Automatic links are the starting state: asking for true changes nothing, asking for false
    // reaches the client function.
    r.LiensSelonEleves = true;
    return r;
  }
};

TEST_F(PromotionsSvcW, OnlyTheClassesButTheReservedOneAreKeysCountedAndListed) {
  // One key for each reason to refuse: the reserved class, two other genres, zero and a number
  // that no article bears.
  for (const uint32_t cle : {vide, td, salle, 0u, 999u}) EXPECT_FALSE(svc.ClePromotionEstValide(cle)) << cle;
  EXPECT_TRUE(svc.ClePromotionEstValide(p1));
  EXPECT_EQ(MessageDe([&] { svc.NomPromotion(td); }), Invalides({td}));
  EXPECT_EQ(svc.NombrePromotions(), 3u);
  // The order is that of the keys, not of the names: Terminale comes first because it was created
  // first.
  EXPECT_EQ(svc.ToutesLesPromotions(), (Cles{p2, p1, p3}));
  // The group td and the room also bear S1, yet p1 alone is given.
  EXPECT_EQ(svc.ToutesLesPromotionsDeCode(u"S1"), Cles{p1});
  // The reserved class has an empty code and must not turn up here.
  EXPECT_EQ(svc.ToutesLesPromotionsDeCode(u""), Cles{});
  // The two filters split the same array: {td, p3, vide, p3} gives {p3, p3} on one side and {td,
  // vide} on the other, each in the order sent and with repetitions kept.
  EXPECT_EQ(svc.ClesPromotionsValidesTableauDePromotions({td, p3, vide, p3}), (Cles{p3, p3}));
  EXPECT_EQ(svc.ClesPromotionsInvalidesTableauDePromotions({td, p3, vide, p3}), (Cles{td, vide}));
  // The message names the refused keys alone, in the order sent; p1, which stands between them, is
  // left out.
  EXPECT_EQ(MessageDe([&] { svc.CodesTableauDePromotions({999, p1, salle}); }), Invalides({999, salle}));
}

TEST_F(PromotionsSvcW, LookupsFindAPromotionOfThatGenreOnly) {
  // The group td has this very name and code, so the answer also shows that the genre is part of
  // the search.
  EXPECT_EQ(svc.AccederPromotionParNomEtCode(u"Seconde", u"S1"), TZvSvcWClePromotion(p1));
  EXPECT_EQ(svc.AccederPromotionParNomEtCode(u"Seconde", u"S2"), TZvSvcWClePromotion(p3));
  EXPECT_EQ(MessageDe([&] { svc.AccederPromotionParNomEtCode(u"Salle 1", u"S1"); }),
            Texte(u"SupSvcWDiplomesIntrouvable_SS", {Chaine(u"Salle 1"), Chaine(u"S1")}));
  // Both texts exist, but the name is that of p2 and the code that of p1: they have to match on
  // one promotion.
  EXPECT_EQ(MessageDe([&] { svc.AccederPromotionParNomEtCode(u"Terminale", u"S1"); }),
            Texte(u"SupSvcWDiplomesIntrouvable_SS", {Chaine(u"Terminale"), Chaine(u"S1")}));
  EXPECT_EQ(MessageDe([&] { svc.AccederPromotionParIdentifiant(u"inconnu"); }),
            Texte(u"SupSvcWDiplomesIdentifiantIntrouvable_S", {Chaine(u"inconnu")}));
}

// An expectation built with Texte means that the value was stopped by its check; one built with
// TexteServeur means that it passed and the client function was called, then refused. Moving a
// case from one to the other changes what it proves.
TEST_F(PromotionsSvcW, ValueChecksRaiseTheirKeysAndAValidValueReachesTheClientFunction) {
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  // One space, 71 letters and one space make 73 characters, the longest label accepted. With the x
  // added it has 74 and is refused. The outer spaces also show that a label may have them, whereas
  // the name "Seconde " may not.
  const Chaine soixanteTreize = u" " + Chaine(71, u'l') + u" ";
  // The lengths stand one past each limit: 31 for 30, 17 for 16, 81 for 80. The head count is
  // tried on both sides, 1000 refused by the check and 999 let through. The lambdas capture by
  // reference, so they must run while soixanteTreize is alive.
  const Cas cas[] = {
      {[&] { svc.ModifierNomPromotion(p1, Chaine(31, u'a')); }, Texte(u"SupSvcWDiplomesNomTropLong_D", {30})},
      {[&] { svc.CreerPromotion(Chaine(31, u'a'), u"C"); }, Texte(u"SupSvcWDiplomesNomTropLong_D", {30})},
      {[&] { svc.ModifierNomPromotion(p1, u""); }, Texte(u"SupSvcWDiplomesNomVide")},
      {[&] { svc.ModifierNomPromotion(p1, u"Seconde "); }, Texte(u"SupSvcWDiplomesNomAvecEspaces")},
      {[&] { svc.ModifierCodePromotion(p1, Chaine(17, u'C')); }, Texte(u"SupSvcWDiplomesACodeTropLong_D", {16})},
      {[&] { svc.ModifierIdentifiantPromotion(p1, Chaine(81, u'i')); },
       Texte(u"SupSvcWDiplomesAIdentifiantTropLong_D", {80})},
      {[&] { svc.ModifierLibelleLongPromotion(p1, soixanteTreize + u"x"); },
       Texte(u"SupSvcWDiplomesLibelleLongTropLong_D", {73})},
      {[&] { svc.ModifierLibelleLongPromotion(p1, soixanteTreize); },
       TexteServeur(u"SupSvcWDiplomesEchecModificationLibelleLong_D", {p1})},
      {[&] { svc.ModifierEffectifSaisiPromotion(p1, 1000); }, Texte(u"SupSvcWDiplomesEffectifTropGrand")},
      {[&] { svc.ModifierEffectifSaisiPromotion(p1, 999); },
       TexteServeur(u"SupSvcWDiplomesEchecModificationEffectifSaisi_D", {p1})},
      {[&] { svc.ModifierMHHPromotion(p1, u"200h"); }, Texte(u"SupSvcWMatieresSeuilJourDepasse")},
      {[&] { svc.ModifierMHJPromotion(p1, u"2h"); }, TexteServeur(u"SupSvcDiplomesEchecModificationMHJ_D", {p1})},
      {[&] { svc.ModifierNomPromotion(p1, u"Première"); },
       TexteServeur(u"SupSvcWDiplomesEchecModificationNom_D", {p1})},
      {[&] { svc.RendreGestionDesLiensAutomatiquePromotion(p1, false); },
       TexteServeur(u"SupSvcWDiplomesEchecModificationLiens_D", {p1})},
      {[&] { svc.CreerPromotion(u"Première", u"P1"); },
       TexteServeur(u"SupSvcWDiplomesCreationImpossible_SS", {Chaine(u"Première"), Chaine(u"P1")})},
  };
  // The index is printed because several cases share a message, and the conversion to UTF-8 keeps
  // a failed comparison readable.
  for (size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(plat::ToUtf8(MessageDe(cas[i].Appel)), plat::ToUtf8(cas[i].Attendu)) << "case " << i;
  // The current values make no call.
  svc.ModifierEffectifSaisiPromotion(p1, 24);
  // There is no expectation here: a call would be refused and raise, and the exception would fail
  // the test. Returning quietly is the proof that nothing was sent.
  svc.ModifierNomPromotion(p1, u"Seconde");
  svc.RendreGestionDesLiensAutomatiquePromotion(p1, true);
  // The empty text stands for the stored maximum of 0, so this too is the current value.
  svc.ModifierMHJPromotion(p1, u"");
}

TEST_F(PromotionsSvcW, ReadsGiveTheFieldsOfEachKey) {
  // The values follow the order of the keys sent, and a head count never entered reads as 0.
  EXPECT_EQ(svc.EffectifsSaisisTableauDePromotions({p1, p2}), (TZvSvcWTableauEntiersNS{24, 0}));
  // The separator is the caller's: 3 half hours with ":" give "1:30". A maximum of 0 gives an
  // empty text rather than "0:00".
  EXPECT_EQ(svc.MHJTableauDePromotions({p2, p1}, u":"), (TZvSvcWTableauChaines{u"1:30", u""}));
  EXPECT_EQ(svc.GestionAutomatiqueDesLiensTableauDePromotions({p1}), TZvSvcWTableauBooleens{true});
  // The manual reading is the opposite of the automatic one, both drawn from the same state.
  EXPECT_FALSE(svc.GestionManuelleDesLiensPromotion(p1));
  EXPECT_EQ(svc.ProprietairePromotion(p2), u"");
  EXPECT_EQ(svc.NombreEtudiantsPromotion(p3), 0u);
}

// The report is not in the order sent: {p3, p1, p3} comes back as {p1, p3}, without the repetition
// and in ascending keys.
TEST_F(PromotionsSvcW, ADeletionChecksEveryKeyFirst) {
  // The valid p1 comes before the wrong keys, so a deletion made key by key would have tried p1
  // before it met 999999.
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDePromotions({p1, 999999, td}); }), Invalides({999999, td}));
  EXPECT_TRUE(svc.ClePromotionEstValide(p1));
  // The valid keys reach the client function once each; the base refuses,
  // and the promotions still there are reported.
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDePromotions({p3, p1, p3}); }),
            TestSvcW::Compose(TSujetSvcWPromotion::NonSupprimables, {p1, p3}));
  // An empty array is accepted and raises nothing.
  svc.SupprimerTableauDePromotions({});
}

TEST_F(PromotionsSvcW, SortsFollowTheirIndexAndKeepRepetitions) {
  // Seconde S1 comes before Seconde S2, so the code decides between equal names; p3 was sent twice
  // and appears twice, and Terminale ends the list.
  EXPECT_EQ(svc.TrierTableauDePromotionsParNomEtCode({p2, p3, p1, p3}), (Cles{p1, p3, p3, p2}));
  // The same promotions by key: p2 was created first and now leads.
  EXPECT_EQ(svc.TrierTableauDePromotionsParCle({p3, p1, p2}), (Cles{p2, p1, p3}));
  EXPECT_EQ(MessageDe([&] { svc.TrierTableauDePromotionsParIdentifiant({td}); }), Invalides({td}));
}

// The extraction mark is that of the promotion's own resource relation; a
// promotion without one is not extracted.
TEST_F(PromotionsSvcW, TheExtractionMarkIsThatOfThePromotionsOwnRelation) {
  // Three states are needed: p1 has a marked relation, p2 an unmarked one, and p3 is left without
  // any.
  for (const auto& [promotion, extraite] : {std::pair{p1, true}, std::pair{p2, false}}) {
    TypeRelationRessources r{};
    r.Ident = promotion;
    // Both ends are the promotion itself; this is what makes the relation its own and not a link
    // to another resource.
    r.GenreRessource1 = r.GenreRessource2 = G::Classe;
    r.NumeroRessource1 = r.NumeroRessource2 = promotion;
    r.EstExtrait = extraite;
    b->XiRelationRessources()->CreerCS(r);
  }
  EXPECT_TRUE(svc.PromotionEstExtraite(p1));
  EXPECT_FALSE(svc.PromotionEstExtraite(p2));
  EXPECT_FALSE(svc.PromotionEstExtraite(p3));
  // The filter keeps the order and the repetitions: p3 and p2 drop out, p1 stays twice.
  EXPECT_EQ(svc.RestreindreTableauDePromotionsAuxPromotionsExtraites({p3, p1, p2, p1}), (Cles{p1, p1}));
  EXPECT_EQ(MessageDe([&] { svc.RestreindreTableauDePromotionsAuxPromotionsExtraites({p1, td}); }), Invalides({td}));
}

// The curriculum changes check no key but report a refusal of the service
// under the first promotion sent; an empty array sends nothing.
TEST_F(PromotionsSvcW, ACurriculumChangeRefusedIsReportedUnderTheFirstPromotion) {
  struct Cas {
    std::function<void()> Appel;
    uint32_t Premiere;
  };
  // The keys td and 999 are not promotions, yet they meet the same refusal as the others: the
  // message carries the first key as it was sent, valid or not. With {p3, td} it is p3, with {999,
  // p1} it is 999.
  const Cas cas[] = {
      {[&] { svc.AffecterCursusPourLaPeriodeALaPromotion(p1, 1, 0); }, p1},
      {[&] { svc.EnleverCursusPromotion(p2, 1); }, p2},
      {[&] { svc.EnleverCursusTableauPromotions({p3, td}, 1); }, p3},
      {[&] { svc.EnleverCursusTableauPromotions({999, p1}, 1); }, 999},
      {[&] { svc.EnleverTousLesCursusPromotion(td); }, td},
      {[&] { svc.EnleverTousLesCursusTableauPromotions({p2, p1}); }, p2},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(MessageDe(c.Appel), TexteServeur(u"SupSvcWDiplomesEchecModificationCursus_D", {c.Premiere}))
        << c.Premiere;
  // With no first promotion to name there is nothing to report, so the two calls must simply
  // return.
  svc.EnleverCursusTableauPromotions({}, 1);
  svc.EnleverTousLesCursusTableauPromotions({});
  // The read is as lenient as the changes: an unknown key gives an empty array, not the
  // invalid-key message.
  EXPECT_EQ(svc.TableauCursusDePromotion(999999), TZvSvcWTableauClesCursus{});
}

// The relations' reads check the promotion first; a grouping or a
// course key is checked as its own port type does.
TEST_F(PromotionsSvcW, RelationsCheckTheirKeysInOrder) {
  const Chaine promotion = Invalides({td});
  EXPECT_EQ(MessageDe([&] { svc.TDOptionsLiesALaPromotion(td); }), promotion);
  EXPECT_EQ(MessageDe([&] { svc.PromotionsLieesALaPromotion(salle); }), Invalides({salle}));
  EXPECT_EQ(MessageDe([&] { svc.RegroupementsPromotion(td); }), promotion);
  EXPECT_EQ(MessageDe([&] { svc.CoursPromotion(td); }), promotion);
  EXPECT_EQ(MessageDe([&] { svc.TableauDeMatierePersonnaliseePromotion(td); }), promotion);
  // p1 is a valid promotion but no grouping, so the message has to be that of the groupings.
  EXPECT_EQ(MessageDe([&] { svc.PromotionsRegroupement(p1); }),
            TestSvcW::Compose(TSujetSvcWRegroupement::Invalides, {p1}));
  // Both keys are wrong here, td as a promotion and p1 as a grouping; getting the promotion's
  // message proves which one is checked first.
  EXPECT_EQ(MessageDe([&] { svc.AjouterPromotionAuRegroupement(td, p1); }), promotion);
  // The promotion is valid this time, which lets the check go on to the course.
  EXPECT_EQ(MessageDe([&] { svc.DomainePromotionDansLeCours(p1, 999); }),
            TestSvcW::Compose(TSujetSvcWCours::Invalides, {999}));
  // The personal subject is checked first, then the promotion.
  EXPECT_EQ(MessageDe([&] { svc.ModifierPersonnalisationMatierePromotion(td, 1, 999); }),
            TestSvcW::Compose(TSujetSvcWMatiere::Invalides, {999}));
}

// The relations over the rules' test base: two promotions, a grouping that
// holds the first, a course on weeks 3 and 4 that the first promotion
// attends and one on week 1 that no promotion attends. Every change that
// reaches the data server is refused (the base has no service list).
class RelationsPromotionsSvcW : public ::testing::Test {
 protected:
  // The base lives inside e and b merely points to it, so e must stay declared before b and copie.
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TCopieEssai copie{b};
  TSvcWPromotions svc;
  uint32_t p1 = 0, p2 = 0, g = 0, cours = 0, autre = 0;

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    // A reserved class and a reserved grouping are declared before the real ones are created, as
    // the key rules set them apart.
    b->XiRessource()->SetNumeroArticleVide(G::Classe, e.Ressource(G::Classe, u""));
    b->XiRessource()->SetNumeroArticleVide(G::Groupe, e.Ressource(G::Groupe, u""));
    p1 = e.Ressource(G::Classe, u"Classe 0001");
    p2 = e.Ressource(G::Classe, u"Classe 0002");
    g = e.Ressource(G::Groupe, u"Groupe 0001");
    // p1 alone is linked to g; p2 stays outside so that adding it is a real change and removing it
    // is none.
    e.RelationRessources(g, p1);
    cours = e.CoursPlace(25, 2, TestSvcW::Semaines({3, 4}), [](TypeCours& c) { c.ParenteCours = CoursSimple; });
    autre = e.CoursPlace(2, 2, TestSvcW::Semaines({1}), [](TypeCours& c) { c.ParenteCours = CoursSimple; });
    // This gives p1 the weeks {3, 4} of the course; autre gets no relation, so its attendance
    // reads as empty.
    e.RelationCours(cours, p1, TestSvcW::Semaines({3, 4}));
    DefinirCopieDeTravailSvcW(&copie);
  }
  // The base is not released here, since it belongs to e.
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }
};

TEST_F(RelationsPromotionsSvcW, GroupingsAndCoursesReadBothWaysAndEveryRefusalIsReported) {
  EXPECT_EQ(svc.RegroupementsPromotion(p1), TZvSvcWTableauClesRegroupements{g});
  EXPECT_EQ(svc.RegroupementsPromotion(p2), TZvSvcWTableauClesRegroupements{});
  EXPECT_EQ(svc.PromotionsRegroupement(g), Cles{p1});
  EXPECT_EQ(svc.CoursPromotion(p1), TZvSvcWTableauClesCours{cours});
  EXPECT_EQ(svc.PromotionsCours(cours), Cles{p1});
  EXPECT_EQ(svc.PromotionsCours(autre), Cles{});
  EXPECT_EQ(svc.DomainePromotionDansLeCours(p1, cours), (TZvSvcWTableauSemaines{3, 4}));
  // An empty array of weeks means that the promotion is not in the course; it is not an error.
  EXPECT_EQ(svc.DomainePromotionDansLeCours(p1, autre), TZvSvcWTableauSemaines{});
  // Already in the grouping, not in the course and no weeks: nothing sent.
  svc.AjouterPromotionAuRegroupement(p1, g);
  // p2 is not in the course and no weeks are asked for, so the state wanted is already there.
  svc.ModifierDomainePromotionDansLeCours(p2, cours, {});
  svc.EnleverPromotionDuRegroupement(p2, g);
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  // Each change differs from the stored state, so it cannot be skipped as already done: {4}
  // narrows {3, 4}, and {3, 4} would bring p1 into autre. Week 0 is stopped earlier, by the check
  // on the weeks' bounds, hence a message without the server's part.
  const Cas cas[] = {
      {[&] { svc.AjouterPromotionAuRegroupement(p2, g); },
       TexteServeur(u"SupSvcWDiplomesEchecAjoutDiplomeAuRegroupement_DD", {p2, g})},
      {[&] { svc.EnleverPromotionDuRegroupement(p1, g); },
       TexteServeur(u"SupSvcWDiplomesEchecRetraitDiplomeDuRegroupement_DD", {p1, g})},
      {[&] { svc.ModifierDomainePromotionDansLeCours(p1, autre, {3, 4}); },
       TexteServeur(u"SupSvcWDiplomesEchecModificationDomaine_DD", {p1, autre})},
      {[&] { svc.ModifierDomainePromotionDansLeCours(p1, cours, {4}); },
       TexteServeur(u"SupSvcWDiplomesEchecModificationDomaine_DD", {p1, cours})},
      {[&] { svc.ModifierDomainePromotionDansLeCours(p1, cours, {0}); },
       Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52})},
  };
  for (const Cas& c : cas) EXPECT_EQ(MessageDe(c.Appel), c.Attendu);
  // After the refusals the weeks are still {3, 4}: the narrowing to {4} left no trace in the
  // working copy.
  EXPECT_EQ(svc.DomainePromotionDansLeCours(p1, cours), (TZvSvcWTableauSemaines{3, 4}));
}

}  // namespace
