// The TD groups and options port type over a small product base held as the
// working copy, with the demonstration's grid (places of 30 minutes, 10
// hours a day): promotion A with its unnamed partition U (options O1, O2),
// "Sport" S (TD T3) and "Langues" L (T1 "TD 0001"/"T1", T2), created in
// that order; promotion B with "Langues" L2; the reserved first TD, option
// and promotion; a room; two subjects. The base has no service list, so a
// change that reaches a client function is refused (its failure text tells
// that the call was made).
#include "webservice/services/SupSvcWTDOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/testing/ArticleEssai.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using Cles = TZvSvcWTableauClesTDOptions;
using ClesPartitions = TZvSvcWTableauClesPartitions;
using G = TypeGenreRessource;

// Shorthand that builds the error text listing the given keys as invalid TD groups or options. The
// text names just the offending keys, in the order in which the service met them.
const auto Invalides = &TestSvcW::Invalides<TSujetSvcWTDOption>;
// The same for partition keys, so that a test tells which of the two checks refused a call.
const auto PartitionsInvalides = &TestSvcW::Invalides<TSujetSvcWPartition>;
using TestSvcW::SansErreur;

// Gives each test a freshly built base, installed as the working copy that the service reads. Keys
// are kept in the members below rather than written as literals, since they depend on the order of
// creation in SetUp.
class TDOptionsSvcW : public ::testing::Test {
 protected:
  // The declaration order matters: b points into e, and copie is built from b, so e must be
  // constructed first and destroyed last.
  TestRegles::TBaseReglesGlobaleEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  TSvcWTDOptions svc;
  // Zero until SetUp has run; none of these may be read in a member initialiser.
  uint32_t vide = 0, videTD = 0, videOption = 0, a = 0, bb = 0, u = 0, s = 0, l = 0, l2 = 0;
  uint32_t o1 = 0, o2 = 0, t1 = 0, t2 = 0, t3 = 0, salle = 0, m = 0, m2 = 0;

  // Creates a resource with a name and a code, since several lookups below need both to match.
  uint32_t Ressource(G AGenre, const Chaine& ANom, const Chaine& ACode) {
    return e.Ressource(AGenre, [&](TypeRessource& r) {
      r.Nom = ANom;
      r.Code = ACode;
    });
  }
  // A partition belongs to a promotion through NumeroClasse; the name may be empty, which makes
  // the unnamed partition.
  uint32_t Partition(uint32_t APromotion, const Chaine& ANom) {
    return TestZV::NouvelArticle(*b->XiPartition(), e.E.Ident, [&](TypePartition& p) {
      p.NumeroClasse = APromotion;
      p.Nom = ANom;
    });
  }
  // Records that the resource belongs to the partition and hands the resource key back, so that
  // creating and attaching fit in one expression in SetUp.
  uint32_t Dans(uint32_t APartition, uint32_t ARessource) {
    TestZV::NouvelArticle(*b->XiRelationRessourcePartition(), e.E.Ident, [&](TypeRelationRessourcePartition& r) {
      r.NumeroRessource = ARessource;
      r.NumeroPartition = APartition;
    });
    return ARessource;
  }

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    vide = e.Ressource(G::Classe, u"");
    // Declares the resource with the empty name as the reserved one of its genre. Without this it
    // would be an ordinary record, and the counts and lists of the tests would include it.
    b->XiRessource()->SetNumeroArticleVide(G::Classe, vide);
    videTD = e.Ressource(G::TD, u"");
    b->XiRessource()->SetNumeroArticleVide(G::TD, videTD);
    videOption = e.Ressource(G::Option, u"");
    b->XiRessource()->SetNumeroArticleVide(G::Option, videOption);
    a = Ressource(G::Classe, u"Classe A", u"A");
    bb = Ressource(G::Classe, u"Classe B", u"B");
    // Created before the named partitions, so u has the lowest partition key; leaving it out of a
    // list is then visible at the head of the result.
    u = Partition(a, u"");
    s = Partition(a, u"Sport");
    l = Partition(a, u"Langues");
    l2 = Partition(bb, u"Langues");
    // The creation order gives ascending keys o1, o2, t3, t1, t2. The expected lists rely on it,
    // and t3 coming before t1 makes the order by key differ from the order by partition name.
    o1 = Dans(u, Ressource(G::Option, u"Option 1", u"O1"));
    o2 = Dans(u, Ressource(G::Option, u"Option 2", u"O2"));
    t3 = Dans(s, Ressource(G::TD, u"TD 0003", u"T3"));
    t1 = Dans(l, Ressource(G::TD, u"TD 0001", u"T1"));
    t2 = Dans(l, Ressource(G::TD, u"TD 0002", u"T2"));
    salle = Ressource(G::Salle, u"Salle 1", u"S1");
    // Two subjects are enough for a personalisation, which replaces one by the other.
    m = TestZV::NouvelArticle(*b->XiMatiere(), e.E.Ident, [](TypeMatiere& x) { x.CodeMatiere = u"M"; });
    m2 = TestZV::NouvelArticle(*b->XiMatiere(), e.E.Ident, [](TypeMatiere& x) { x.CodeMatiere = u"M2"; });
    // Installed last, once the base is complete, because the service reaches the data through this
    // pointer.
    DefinirCopieDeTravailSvcW(&copie);
  }
  // Removes the pointer before the fixture destroys copie; otherwise the next user of the working
  // copy would follow a dangling address.
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }
};

// The unnamed partition exists in the base, yet it must behave as an unknown key in checks, counts
// and lists.
TEST_F(TDOptionsSvcW, OnlyNamedPartitionsAreKeysCountedAndListed) {
  EXPECT_FALSE(svc.ClePartitionEstValide(u));
  EXPECT_TRUE(svc.ClePartitionEstValide(s));
  EXPECT_EQ(MessageDe([&] { svc.NomPartition(u); }), PartitionsInvalides({u}));
  // Four partitions were created and three have a name.
  EXPECT_EQ(svc.NombrePartitions(), 3u);
  EXPECT_EQ(svc.ToutesLesPartitions(), (ClesPartitions{s, l, l2}));
  // The names come one per key, so the two partitions called Langues both appear.
  EXPECT_EQ(svc.NomsTableauDePartitions(svc.ToutesLesPartitions()),
            (TZvSvcWTableauChaines{u"Sport", u"Langues", u"Langues"}));
  // Invalid keys are returned in input order, and the valid s is dropped both times it occurs.
  EXPECT_EQ(svc.ClesPartitionsInvalidesTableauDePartitions({u, s, 999, s}), (ClesPartitions{u, 999}));
  EXPECT_EQ(svc.PartitionsPromotion(a), (ClesPartitions{s, l}));
  // The answer follows the order of the keys given, not that of the promotions.
  EXPECT_EQ(svc.PromotionsTableauDePartitions({l2, s}), (TZvSvcWTableauClesPromotions{bb, a}));
  EXPECT_EQ(svc.TDPartition(l), (Cles{t1, t2}));
  EXPECT_EQ(svc.AccederPartitionParPromotionEtNom(a, u"Langues"), TZvSvcWClePartition(l));
  // Sport exists in promotion a alone, so the same name searched under bb must fail: the lookup is
  // by promotion and name together.
  EXPECT_EQ(MessageDe([&] { svc.AccederPartitionParPromotionEtNom(bb, u"Sport"); }),
            Texte(u"SupSvcWTDOptionsPartitionIntrouvable_DS", {bb, Chaine(u"Sport")}));
}

// Each case tells a local refusal from a call that went through, by the kind of text expected:
// Texte for a check, TexteServeur for a refused call, SansErreur when nothing was sent.
TEST_F(TDOptionsSvcW, PartitionChecksComeBeforeAnyCall) {
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  // The cases sit on the edges of the rules: a name of 31 characters is too long while 30 reaches
  // the client function. Renaming Sport to Sport sends nothing, but sport differs by case and
  // counts as a change. In the deletion of l, s, l the keys are reported sorted and without the
  // duplicate.
  const Cas cas[] = {
      {[&] { svc.CreerPartitionDeLaPromotion(t1, u"Art"); },
       TestSvcW::Compose(TSujetSvcWPromotion::Invalides, {t1})},
      {[&] { svc.CreerPartitionDeLaPromotion(a, u" Art"); }, Texte(u"SupSvcWTDOptionsNomPartitionAvecEspaces")},
      {[&] { svc.CreerPartitionDeLaPromotion(a, u""); }, Texte(u"SupSvcWTDOptionsNomPartitionVide")},
      {[&] { svc.CreerPartitionDeLaPromotion(a, Chaine(31, u'p')); },
       Texte(u"SupSvcWTDOptionsNomPartitionTropLong_D", {30})},
      {[&] { svc.CreerPartitionDeLaPromotion(a, Chaine(30, u'p')); },
       TexteServeur(u"SupSvcWTDOptionsCreationPartitionImpossible_DS", {a, Chaine(30, u'p')})},
      {[&] { svc.ModifierNomPartition(s, u"Sport"); }, SansErreur()},
      {[&] { svc.ModifierNomPartition(s, u"sport"); },
       TexteServeur(u"SupSvcWTDOptionsEchecModificationNomPartition_D", {s})},
      {[&] { svc.SupprimerTableauDePartitions({s, 999999}); }, PartitionsInvalides({999999})},
      // The service refuses: the partitions still there are reported, once.
      {[&] { svc.SupprimerTableauDePartitions({l, s, l}); },
       TestSvcW::Compose(TSujetSvcWPartition::NonSupprimables, {s, l})},
      {[&] { svc.SupprimerTableauDePartitions({}); }, SansErreur()},
  };
  // The index in the failure text identifies the case, as several cases expect texts that look
  // alike.
  for (size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(plat::ToUtf8(MessageDe(cas[i].Appel)), plat::ToUtf8(cas[i].Attendu)) << "case " << i;
  // No case created or deleted a partition, refused deletions included.
  EXPECT_EQ(svc.NombrePartitions(), 3u);
}

TEST_F(TDOptionsSvcW, PartitionSortsByKeyAndByPromotionThenName) {
  // Sorting keeps duplicates: l given twice comes back twice.
  EXPECT_EQ(svc.TrierTableauDePartitionsParCle({l, s, l}), (ClesPartitions{s, l, l}));
  // Langues precedes Sport within promotion a although s has the lower key, and l2 comes last
  // because its promotion follows.
  EXPECT_EQ(svc.TrierTableauDePartitionsParPromotion({l2, s, l}), (ClesPartitions{l, s, l2}));
  EXPECT_EQ(svc.TrierTableauDePartitionsParPromotion({}), ClesPartitions{});
  // A sort checks its keys as the getters do, so the unnamed partition is refused here too.
  EXPECT_EQ(MessageDe([&] { svc.TrierTableauDePartitionsParPromotion({s, u}); }), PartitionsInvalides({u}));
}

TEST_F(TDOptionsSvcW, OnlyTDGroupsAndOptionsButTheReservedOnesAreKeys) {
  // Covers the ways a key can fail: the two reserved resources, a promotion, a room, zero and a
  // number that no record has.
  for (const uint32_t cle : {videTD, videOption, a, salle, 0u, 999u})
    EXPECT_FALSE(svc.CleTDOptionEstValide(cle)) << cle;
  // Two options and three TD groups; the reserved pair is left out.
  EXPECT_EQ(svc.NombreTDOptions(), 5u);
  EXPECT_EQ(svc.TousLesTDOptions(), (Cles{o1, o2, t3, t1, t2}));
  EXPECT_EQ(svc.TousLesTDOptionsDeCode(u"T1"), Cles{t1});
  EXPECT_TRUE(svc.TDOptionEstUnTD(t1));
  EXPECT_FALSE(svc.TDOptionEstUnTD(o1));
  // The restriction filters without merging, so t1 stays twice.
  EXPECT_EQ(svc.RestreindreTableauDeTDOptionsAuxTD({o1, t1, t1}), (Cles{t1, t1}));
  EXPECT_EQ(svc.RestreindreTableauDeTDOptionsAuxOptions({o1, t1, o2}), (Cles{o1, o2}));
  // The valid t1 is not named in the error, while zero is reported like any other bad key.
  EXPECT_EQ(MessageDe([&] { svc.NomsTableauDeTDOptions({t1, a, 0}); }), Invalides({a, 0}));
  EXPECT_EQ(svc.AccederTDParPartitionNomEtCode(l, u"TD 0001", u"T1"), TZvSvcWCleTDOption(t1));
  // The name and the code both belong to t1, but t1 is in l, so a search within s finds nothing.
  EXPECT_EQ(MessageDe([&] { svc.AccederTDParPartitionNomEtCode(s, u"TD 0001", u"T1"); }),
            Texte(u"SupSvcWTDOptionsTDIntrouvable_DSS", {s, Chaine(u"TD 0001"), Chaine(u"T1")}));
  EXPECT_EQ(svc.AccederOptionParPromotionNomEtCode(a, u"Option 2", u"O2"), TZvSvcWCleTDOption(o2));
  EXPECT_EQ(MessageDe([&] { svc.AccederTDOptionParIdentifiant(u"inconnu"); }),
            Texte(u"SupSvcWTDOptionsTDOptionIdentifiantIntrouvable_S", {Chaine(u"inconnu")}));
}

TEST_F(TDOptionsSvcW, AnIdentifierHeldByATDGroupAndAnOptionFindsTheTDGroup) {
  // Writes the same identifier straight into both records, since this base refuses changes made
  // through the service. The option o1 has the lower key, so a search that merely took the first
  // match by key would return it.
  for (const uint32_t n : {o1, t2}) {
    TypeRessource r;
    b->XiRessource()->Get(n, r);
    r.Identifiant = u"EXT";
    b->XiRessource()->ModifierCS(n, r);
  }
  // The TD group wins over the option despite its higher key.
  EXPECT_EQ(svc.AccederTDOptionParIdentifiant(u"EXT"), TZvSvcWCleTDOption(t2));
  // The empty identifier sorts first.
  const Cles tries = svc.TrierTableauDeTDOptionsParIdentifiant({t2, t1, o1});
  // Only the size and the first place are checked: t2 and o1 now share one identifier, so no order
  // between them is asserted.
  ASSERT_EQ(tries.size(), 3u);
  EXPECT_EQ(tries[0], TZvSvcWCleTDOption(t1));
}

TEST_F(TDOptionsSvcW, ValueChecksRaiseTheirKeysAndAValidValueReachesTheClientFunction) {
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  // Limits are tried at the value and just above it: an entered headcount of 999 passes and 1000
  // does not. Codes compare without regard to case, so t1 for T1 sends nothing, whereas a name
  // changed only in case is sent. For the daily maximum, 1h15 is not a whole number of 30-minute
  // places and 11h exceeds the 10-hour day. An empty maximum where none is set changes nothing.
  const Cas cas[] = {
      {[&] { svc.ModifierCodeTDOption(t1, Chaine(17, u'C')); }, Texte(u"SupSvcWTDOptionsACodeTropLong_D", {16})},
      {[&] { svc.ModifierCodeTDOption(t1, u"t1"); }, SansErreur()},
      {[&] { svc.ModifierCodeTDOption(t1, u"T9"); }, TexteServeur(u"SupSvcWTDOptionsEchecModificationCode_D", {t1})},
      {[&] { svc.ModifierNomTDOption(t1, u"td 0001"); },
       TexteServeur(u"SupSvcWTDOptionsEchecModificationNomTDOption_D", {t1})},
      {[&] { svc.ModifierNomTDOption(t1, u""); }, Texte(u"SupSvcWTDOptionsNomTDOptionVide")},
      {[&] { svc.ModifierLibelleLongTDOption(t1, Chaine(74, u'l')); },
       Texte(u"SupSvcWTDOptionsLibelleLongTropLong_D", {73})},
      {[&] { svc.ModifierLibelleLongTDOption(t1, Chaine(73, u'l')); },
       TexteServeur(u"SupSvcWTDOptionsEchecModificationLibelleLong_D", {t1})},
      {[&] { svc.ModifierEffectifSaisiTDOption(t1, 1000); }, Texte(u"SupSvcWTDOptionsEffectifTropGrand")},
      {[&] { svc.ModifierEffectifSaisiTDOption(t1, 999); },
       TexteServeur(u"SupSvcWTDOptionsEchecModificationEffectif_D", {t1})},
      {[&] { svc.ModifierIdentifiantTDOption(o1, Chaine(81, u'i')); },
       Texte(u"SupSvcWTDOptionsIdentifiantTDOptionTropLong_D", {80})},
      {[&] { svc.ModifierMHJTDOption(t1, u"1h15"); }, Texte(u"SupSvcWMatieresMHNonCompatiblepasHoraire")},
      {[&] { svc.ModifierMHJTDOption(t1, u"11h"); }, Texte(u"SupSvcWMatieresSeuilJourDepasse")},
      {[&] { svc.ModifierMHJTDOption(t1, u""); }, SansErreur()},
      {[&] { svc.ModifierMHJTDOption(t1, u"3h00"); }, TexteServeur(u"SupSvcTDOptionsEchecModificationMHJ_D", {t1})},
      {[&] { svc.ModifierMHHTDOption(o1, u"2h"); }, TexteServeur(u"SupSvcTDOptionsEchecModificationMHH_D", {o1})},
      {[&] { svc.NePasPrendreEnCompteLeTDOptionDansLesDecomptesHoraires(o1, false); }, SansErreur()},
      {[&] { svc.NePasPrendreEnCompteLeTDOptionDansLesDecomptesHoraires(o1, true); },
       TexteServeur(u"SupSvcWTDOptionsEchecModificationHD_D", {o1})},
      // Without a connected user nobody administers the profile, whatever
      // the new owner.
      {[&] { svc.ModifierProprietaireTDOption(t1, u""); },
       TexteServeur(u"SupSvcWTDOptionsEchecModificationProprietaireNonAdmin")},
      {[&] { svc.CreerTD(u, u"TD 0009", u"T9"); }, PartitionsInvalides({u})},
      {[&] { svc.CreerTD(l, u"TD 0009", u"T9"); },
       TexteServeur(u"SupSvcWTDOptionsCreationTDImpossible_DSS", {l, Chaine(u"TD 0009"), Chaine(u"T9")})},
      {[&] { svc.CreerTDAvecIdentifiant(l, u"TD 0009", u"T9", u"X "); },
       Texte(u"SupSvcWTDOptionsIdentifiantTDOptionAvecEspaces")},
      {[&] { svc.CreerOptionDeLaPromotion(a, u"Option 9", u"O9"); },
       TexteServeur(u"SupSvcWTDOptionsCreationOptionImpossible_DSS", {a, Chaine(u"Option 9"), Chaine(u"O9")})},
      {[&] { svc.SupprimerTableauDeTDOptions({t1, a}); }, Invalides({a})},
      {[&] { svc.SupprimerTableauDeTDOptions({}); }, SansErreur()},
  };
  // Every case starts from the same data, because no call here succeeds in changing the base.
  for (size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(plat::ToUtf8(MessageDe(cas[i].Appel)), plat::ToUtf8(cas[i].Attendu)) << "case " << i;
  // The refused change to T9 has left the stored code as it was.
  EXPECT_EQ(svc.CodeTDOption(t1), u"T1");
}

TEST_F(TDOptionsSvcW, HoursReadWithTheSeparatorOrTheHourLetter) {
  TypeRessource r;
  b->XiRessource()->Get(t1, r);
  // The maximum is stored in places, not hours: 6 places of 30 minutes read as 3 hours.
  r.MaxHeuresJour = 6;
  b->XiRessource()->ModifierCS(t1, r);
  EXPECT_EQ(svc.MHJTDOption(t1, u":"), u"3:00");
  // An empty separator selects the form with the letter, so 3h00 instead of 3:00.
  EXPECT_EQ(svc.MHJTDOption(t1, u""), u"3h00");
  // A resource with no maximum gives an empty text rather than 0:00, and still takes its position
  // in the result.
  EXPECT_EQ(svc.MHJTableauDeTDOptions({o1, t1}, u":"), (TZvSvcWTableauChaines{u"", u"3:00"}));
  // Equal to the stored 6 places, so nothing is sent; a call would be refused and its error would
  // fail the test.
  svc.ModifierMHJTDOption(t1, u"3h00");
  // Neither resource was ever excluded from the hour counts.
  EXPECT_EQ(svc.HorsDecompteHoraireTableauDeTDOptions({t1, o2}), (TZvSvcWTableauBooleens{false, false}));
}

TEST_F(TDOptionsSvcW, PersonalSubjectsAreReadAndAChangeCallsOnlyWhenItChangesSomething) {
  // One record makes t1 see m2 wherever m is taught; t2 gets none, to serve as the contrast.
  TestZV::NouvelArticle(*b->XiRelationRessourceMatiere(), e.E.Ident, [&](TypeRelationRessourceMatiere& r) {
    r.GenreRessource = G::TD;
    r.NumeroRessource = t1;
    r.NumeroMatiere = m;
    r.NumeroMatierePerso = m2;
  });
  EXPECT_EQ(svc.PersonnalisationMatiereTDOption(t1, m), TZvSvcWCleMatiere(m2));
  // Without a personalisation the subject stands for itself.
  EXPECT_EQ(svc.PersonnalisationMatiereTDOption(t2, m), TZvSvcWCleMatiere(m));
  // Lists the subject that is replaced, not its replacement.
  EXPECT_EQ(svc.TableauDeMatierePersonnaliseeTDOption(t1), TZvSvcWTableauClesMatieres{m});
  // The first m2 has no replacement of its own and is returned unchanged; m is replaced by m2.
  EXPECT_EQ(svc.PersonnalisationTableauDeMatieresTDOption(t1, {m2, m}), (TZvSvcWTableauClesMatieres{m2, m2}));
  // M to M2 again calls nothing; M to M removes it (a call), and for T2,
  // which has none, calls nothing.
  EXPECT_EQ(MessageDe([&] { svc.ModifierPersonnalisationMatiereTDOption(t1, m, m2); }), SansErreur());
  // Asking for m in place of m means removing the record, which is a real change for t1 and so
  // reaches the client function.
  EXPECT_EQ(MessageDe([&] { svc.ModifierPersonnalisationMatiereTDOption(t1, m, m); }),
            TexteServeur(u"SupSvcWTDOptionsEchecModificationPersoMatiere_DDD", {t1, m, m}));
  // The same request for t2 has no record to remove.
  EXPECT_EQ(MessageDe([&] { svc.ModifierPersonnalisationMatiereTDOption(t2, m, m); }), SansErreur());
  // The key check comes first: a promotion is refused before any personalisation is looked up.
  EXPECT_EQ(MessageDe([&] { svc.ModifierPersonnalisationMatiereTDOption(a, m, m2); }), Invalides({a}));
}

TEST_F(TDOptionsSvcW, SortsPutTDGroupsBeforeOptionsByPromotionPartitionAndName) {
  // The genre outranks the partition: o1 has the lowest key and an unnamed partition, yet comes
  // last. Between the TD groups, Langues puts t1 ahead of Sport's t3.
  EXPECT_EQ(svc.TrierTableauDeTDOptionsParPromotionEtPartition({o1, t3, t1}), (Cles{t1, t3, o1}));
  // Inside one partition the name decides, and the repeated t2 is kept.
  EXPECT_EQ(svc.TrierTableauDeTDOptionsParPromotionEtPartition({o2, t2, o1, t1, t2}), (Cles{t1, t2, t2, o1, o2}));
  // By key alone the option comes first again.
  EXPECT_EQ(svc.TrierTableauDeTDOptionsParCle({t2, o1, t2}), (Cles{o1, t2, t2}));
  EXPECT_EQ(MessageDe([&] { svc.TrierTableauDeTDOptionsParCle({t2, salle}); }), Invalides({salle}));
  // A TD group in no partition ranks before the others of its genre.
  const uint32_t seul = Ressource(G::TD, u"TD 0000", u"T0");
  // The TD group seul was created last and has the highest key, so its first place comes from
  // having no partition; the option still follows both TD groups.
  EXPECT_EQ(svc.TrierTableauDeTDOptionsParPromotionEtPartition({o1, t1, seul}), (Cles{seul, t1, o1}));
}

}  // namespace
