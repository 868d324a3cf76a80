/*
 * Exercises the consistency tests and their repairs on a small timetable base built afresh for
 * each test. The fixture makes a course that passes the checks, and a test spoils one or more of
 * its values, runs either the test of one course or the verification of the whole base, then reads
 * the articles back to see which causes were recorded and what was changed. Later tests add a
 * resource service that really deletes, and a table hook that refuses chosen modifications, so
 * that the fallback repairs can be observed. The run state stays readable on the base after a
 * pass, which is how causes and counters are checked.
 */
#include "rules/SupTests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "model/services/ServiceZV_Ressource.h"
#include "rules/testing/BaseReglesEssai.h"
#include "rules/testing/ServicesBaseEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

// Both ends are included: `Semaines(1, 4)` is four weeks, which is why the consistent course below
// carries `NombreSemaines = 4`.
TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) { return TypeDomaine::Intervalle(ADebut, AFin); }

// A base of 20 places a day (10 hours), Monday to Friday, with a teacher.
struct TEssai {
  // Must stay the first member: `b`, `cours` and `ressources` are initialised from `e.B`, and
  // members are built in declaration order.
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TXiCours& cours = *e.B.XiCours();
  TXiRessource& ressources = *e.B.XiRessource();
  uint32_t prof = 0;

  TEssai() {
    e.Grille20PlacesLundiAVendredi();
    // With 20 places over 10 hours an hour is 2 places. The duration repairs depend on it: a
    // course of duration 0 comes back with duration 2.
    e.B.ParametresTemps()->SetHeuresParJour(10);
    prof = e.Ressource(G::Professeur, u"Prof");
  }
  uint32_t NonPlace() const { return e.B.ParametresTemps()->NONPLACE(); }
  // A consistent unplaced course on weeks 1 to 4 with the teacher.
  uint32_t CoursCoherent(const std::function<void(TypeCours&)>& AChanger = {},
                         const TypeDomaine& ASemainesProf = Semaines(1, 4)) {
    // The values agree with one another: four weeks in the domain and in the potential domain, a
    // count of 4, and no place with the state `APoser`. A test that alters one of them may
    // therefore need to alter the others too, or it will produce more causes than it meant to.
    const uint32_t n = e.Cours([&](TypeCours& c) {
      c.ParenteCours = CoursSimple;
      c.Etat = APoser;
      c.Place = NonPlace();
      c.Duree = 2;
      c.DomaineCours = c.DomainePotentiel = Semaines(1, 4);
      c.NombreSemaines = 4;
      c.Protection = AccesLibre;
      c.Fractionnement = NonFractionnable;
      // Runs after the defaults, so a test overrides only what it names. An empty function is
      // skipped.
      if (AChanger) AChanger(c);
    });
    // Every course made here gets the same teacher, so two of them placed at the same time on
    // common weeks collide without any further setup.
    e.RelationCours(n, prof, ASemainesProf);
    return n;
  }
  // Returns a copy, so a value read before a run can be compared with the article after it.
  TypeCours Lire(uint32_t ACours) const { return cours.GetArticle(ACours)->FContenu; }
  TypeCausesReparation Causes(uint32_t ACours) const { return Lire(ACours).CauseReparation; }
  TypeRessource LireRessource(uint32_t ARessource) const { return ressources.GetArticle(ARessource)->FContenu; }
  // An availability entry of the article in a table of them.
  template <class T>
  uint32_t Disponibilite(T& ATable, uint32_t AArticle, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines,
                         TypeGenreDisponibilite AGenre = GRDisponibilite) {
    // `PlaceDebut` and `PlaceFin` are both part of the entry: one that starts and ends at 0 covers
    // a single place.
    return NouvelArticle(ATable, e.E.Ident, [&](auto& d) {
      d.Genre = AGenre;
      d.NumeroArticle = AArticle;
      d.PlaceDebut = ADebut;
      d.PlaceFin = AFin;
      d.DomaineDisponibilite = ASemaines;
    });
  }
};
struct Tests : ::testing::Test, TEssai {};

// Repair is on, yet the course must stay identical byte for byte, its `CauseReparation` included.
TEST_F(Tests, UnCoursCoherentNeChangePas) {
  const uint32_t n = CoursCoherent();
  const TypeCours avant = Lire(n);
  EXPECT_TRUE(TesterCours(n, true, b));
  EXPECT_EQ(std::memcmp(&avant, &cours.GetArticle(n)->FContenu, sizeof(TypeCours)), 0);
}

TEST_F(Tests, CoursInexistantOuVerificationEnCoursEstVrai) {
  EXPECT_TRUE(TesterCours(9999, true, b));
  const uint32_t n = CoursCoherent([](TypeCours& c) { c.Duree = 0; });
  // The flag is raised by hand to imitate a verification in progress. The duration of 0 shows that
  // the course was skipped: it is neither repaired nor marked. Once the flag is cleared, the same
  // course fails.
  EtatTests(b).EnCours = true;
  EXPECT_TRUE(TesterCours(n, true, b));
  EXPECT_EQ(Lire(n).Duree, 0u);
  EXPECT_TRUE(Causes(n).EstVide());
  EtatTests(b).EnCours = false;
  EXPECT_FALSE(TesterCours(n, false, b));
}

// One child is not enough for a parent. As repair is off, the cause is recorded but the course
// remains a `CoursPere`.
TEST_F(Tests, UnPereAUnSeulFilsRecoitLaCauseDeCompactage) {
  const uint32_t pere = CoursCoherent([](TypeCours& c) { c.ParenteCours = CoursPere; });
  const uint32_t fils = CoursCoherent([](TypeCours& c) { c.ParenteCours = CoursFils; });
  e.Parente(pere, fils);
  EXPECT_FALSE(TesterCours(pere, false, b));
  EXPECT_TRUE(Causes(pere).Contient(CompactageInvalide));
  EXPECT_EQ(Lire(pere).ParenteCours, CoursPere);
}

// A parent without children gets two causes, one for its parentage and one for its compaction, and
// becomes simple. The second course is `Impose` but has no place, so the repair also brings its
// state back to `APoser`.
TEST_F(Tests, UnPereSansFilsDevientSimpleEtUnImposeAPoser) {
  const uint32_t pere = CoursCoherent([](TypeCours& c) { c.ParenteCours = CoursPere; });
  const uint32_t impose = CoursCoherent([&](TypeCours& c) {
    c.ParenteCours = CoursPere;
    c.Etat = Impose;
  });
  EXPECT_FALSE(TesterCours(pere, true, b));
  EXPECT_EQ(Lire(pere).ParenteCours, CoursSimple);
  EXPECT_TRUE(Causes(pere).Contient(ParenteInvalide));
  EXPECT_TRUE(Causes(pere).Contient(CompactageInvalide));
  EXPECT_FALSE(TesterCours(impose, true, b));
  EXPECT_EQ(Lire(impose).ParenteCours, CoursSimple);
  EXPECT_EQ(Lire(impose).Etat, APoser);
}

TEST_F(Tests, UnCoursQuiDepasseLaFinDuJourEstRetire) {
  const uint32_t n = CoursCoherent([](TypeCours& c) {
    c.Etat = Pose;
    // Place 19 is the last of the first day, whose places run from 0 to 19. With a duration of 2
    // the course would also need place 20, which belongs to the next day.
    c.Place = 19;
    c.RaisonEchec = AucuneSolution;
  });
  EXPECT_FALSE(TesterCours(n, true, b));
  EXPECT_EQ(Lire(n).Place, NonPlace());
  // The course loses its place and goes to `EnEchec`, not to `APoser`. The old failure reason,
  // `AucuneSolution`, is replaced by `Indetermine`.
  EXPECT_EQ(Lire(n).Etat, EnEchec);
  EXPECT_EQ(Lire(n).RaisonEchec, Indetermine);
  EXPECT_TRUE(Causes(n).Contient(PlaceInvalide));
  EXPECT_TRUE(Causes(n).Contient(EtatInvalide));
}

TEST_F(Tests, DureesRepareesALHeureOuAuJour) {
  struct Cas {
    uint32_t Duree, Attendue;
  };
  // A duration of 0 becomes one hour (2 places), and 21 is brought down to the whole day (20).
  // Durations 20 and 1 are accepted as they are, so half an hour is valid and the upper limit is
  // inclusive. The courses pile up in the base from one case to the next, but having no place they
  // do not collide.
  for (const Cas& cas : {Cas{0, 2}, Cas{21, 20}, Cas{20, 20}, Cas{1, 1}}) {
    const uint32_t n = CoursCoherent([&](TypeCours& c) { c.Duree = cas.Duree; });
    EXPECT_EQ(TesterCours(n, true, b), cas.Duree == cas.Attendue) << cas.Duree;
    EXPECT_EQ(Lire(n).Duree, cas.Attendue) << cas.Duree;
    EXPECT_EQ(Causes(n).Contient(DureeInvalide), cas.Duree != cas.Attendue) << cas.Duree;
  }
}

TEST_F(Tests, SansReparationSeuleLaCauseChange) {
  const uint32_t n = CoursCoherent([](TypeCours& c) {
    c.Duree = 0;
    c.Etat = Pose;
    c.Place = 10;
    c.DomainePotentiel = Semaines(1, 2);
  });
  TypeCours avant = Lire(n);
  EXPECT_FALSE(TesterCours(n, false, b));
  TypeCours apres = Lire(n);
  EXPECT_TRUE(apres.CauseReparation.Contient(DureeInvalide));
  EXPECT_TRUE(apres.CauseReparation.Contient(DomainePotentielInvalide));
  // The causes are blanked in both copies because they are the one field allowed to differ. The
  // byte comparison then covers the rest, including the wrong duration and potential domain, which
  // must still be there.
  avant.CauseReparation = apres.CauseReparation = {};
  EXPECT_EQ(std::memcmp(&avant, &apres, sizeof(TypeCours)), 0);
}

TEST_F(Tests, UneSalleDeDeuxPlacesAdmetDeuxRelationsDePlusPasTrois) {
  const uint32_t salle = e.Ressource(G::Salle, [](TypeRessource& r) {
    r.Nom = u"Salle";
    // The number of rooms decides how often the resource may appear in one course. With 2, the
    // relations on weeks 1 to 4, 1 to 2 and 3 to 4 pass, and no week holds more than two of them.
    // The one added on week 1 is the third beyond the first relation and also the third on that
    // week; it is reported as a duplicate, not as an invalid relation.
    r.NombreSalles = 2;
  });
  const uint32_t n = CoursCoherent();
  e.RelationCours(n, salle, Semaines(1, 4));
  e.RelationCours(n, salle, Semaines(1, 2));
  e.RelationCours(n, salle, Semaines(3, 4));
  EXPECT_TRUE(TesterCours(n, false, b));
  e.RelationCours(n, salle, Semaines(1, 1));
  EXPECT_FALSE(TesterCours(n, false, b));
  EXPECT_TRUE(Causes(n).Contient(DoublonRelationCours));
  EXPECT_FALSE(Causes(n).Contient(RelationCoursInvalide));
}

// Both courses hold place 4 on weeks 1 to 4 with the same teacher. Nothing here can find another
// place, so even with repair on the second course keeps its place and its state, and only the
// cause tells of the collision.
TEST_F(Tests, UneSuperpositionSansMoteurResteSignaleeEtLeCoursNeBougePas) {
  const uint32_t premier = CoursCoherent([](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 4;
  });
  const uint32_t second = CoursCoherent([](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 4;
  });
  ASSERT_NE(premier, second);
  EXPECT_FALSE(TesterCours(second, true, b));
  EXPECT_TRUE(Causes(second).Contient(Superposition));
  EXPECT_EQ(Lire(second).Place, 4u);
  EXPECT_EQ(Lire(second).Etat, Pose);
}

TEST_F(Tests, DeuxGroupesDansUnCoursSontSignales) {
  const uint32_t classe = e.Ressource(G::Classe, u"C");
  const uint32_t g1 = e.Ressource(G::Groupe, u"G1"), g2 = e.Ressource(G::Groupe, u"G2");
  const uint32_t n = CoursCoherent();
  e.RelationCours(n, classe, Semaines(1, 4));
  EXPECT_TRUE(TesterCours(n, false, b));
  e.RelationCours(n, g1, Semaines(1, 4));
  e.RelationCours(n, g2, Semaines(1, 4));
  EXPECT_FALSE(TesterCours(n, false, b));
  EXPECT_TRUE(Causes(n).Contient(RelationCoursInvalide));
  // The four relations are the teacher, the class and both groups: the finding removes none of
  // them when repair is off.
  EXPECT_EQ(e.B.XiRelationCours()->NombreRelationsDuCours(n), 4);
}

TEST_F(Tests, UneClasseEtSonTDDansUnCoursSontSuperposes) {
  const uint32_t classe = e.Ressource(G::Classe, u"C");
  const uint32_t td = e.Partie(G::TD, classe);
  const uint32_t n = CoursCoherent();
  e.RelationCours(n, classe, Semaines(1, 4));
  EXPECT_TRUE(TesterCours(n, true, b));
  // The class is there on weeks 1 to 4 and its part on weeks 3 and 4, so the same pupils would be
  // counted twice on those two weeks. The relation's domain is checked afterwards because a run
  // without repair must not shorten it.
  const uint32_t relationTD = e.RelationCours(n, td, Semaines(3, 4));
  EXPECT_FALSE(TesterCours(n, false, b));
  EXPECT_TRUE(Causes(n).Contient(Superposition));
  EXPECT_EQ(e.B.XiRelationCours()->GetArticle(relationTD)->FContenu.DomaineRelation, Semaines(3, 4));
}

TEST_F(Tests, UneClasseEtSonGroupeDansUnCoursSontSuperposes) {
  const uint32_t classe = e.Ressource(G::Classe, u"C");
  const uint32_t groupe = e.Ressource(G::Groupe, u"G");
  // The link between group and class is what makes them collide. They share only week 2 (1 to 2
  // against 2 to 4), so one common week is enough.
  e.RelationRessources(groupe, classe);
  const uint32_t n = CoursCoherent();
  e.RelationCours(n, classe, Semaines(1, 2));
  EXPECT_TRUE(TesterCours(n, false, b));
  e.RelationCours(n, groupe, Semaines(2, 4));
  EXPECT_FALSE(TesterCours(n, false, b));
  EXPECT_TRUE(Causes(n).Contient(Superposition));
}

// --- The stored state ---

TEST_F(Tests, LEtatStockeFaitSesVingtOctetsEtSeRemetAZero) {
  TypeEtatTests octets{};
  // Gives twenty different bytes, from 0x00 at index 0 to 0x46 at index 19, so a field read or
  // written at the wrong offset changes the result. Both groups of eight bytes are finite doubles.
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<uint8_t>(0x11 * (i % 8) + i);
  ReglesReseauZV().LireEtatTests(b, octets);
  // The bytes passed in are not what comes back: here they are zero and the state's are returned,
  // and at the end of the test it is the other way round.
  EXPECT_EQ(ReglesReseauZV().EcrireEtatTests(b, TypeEtatTests{}), octets);
  TypeEtatStockeTests etat;
  etat.DateDerniereVerification = TDateTime(46000.5);
  etat.NombreCoursRepares = 0x0102;
  etat.NombreRessourcesReparees = 0x0304;
  const TypeEtatTests o = OctetsEtatTests(etat);
  // The counts follow the two dates of 8 bytes, hence index 16. The low byte comes first: 0x0102
  // is stored as 02 then 01.
  EXPECT_EQ(o[16], 0x02);
  EXPECT_EQ(o[17], 0x01);
  EXPECT_EQ(o[18], 0x04);
  EXPECT_EQ(o[19], 0x03);
  double date;
  std::memcpy(&date, o.data(), 8);
  EXPECT_EQ(date, 46000.5);
  // This count has no place in the stored bytes, so only the comparison of the whole structure
  // shows that the reset clears it too.
  EtatTests(b).Stocke.NombreAutresRepares = 7;
  ReglesReseauZV().InitialiserEtatTests(b);
  EXPECT_EQ(EtatTests(b).Stocke, TypeEtatStockeTests{});
  EXPECT_EQ(ReglesReseauZV().EcrireEtatTests(b, octets), TypeEtatTests{});
}

TEST_F(Tests, UnePasseSurUneBaseLaisseLEtatDUneAutre) {
  TestRegles::TBaseReglesEssai autre;
  EtatTests(&autre.B).Stocke.NombreCoursRepares = 3;
  const TypeEtatStockeTests avant = EtatTests(&autre.B).Stocke;
  CoursCoherent([](TypeCours& c) { c.Duree = 0; });
  TCardinalDynArray extraits;
  EXPECT_TRUE(VerifierLaBase(AvecReparation, extraits, b));
  // Shows that the pass really repaired something and dated it on its own base; otherwise the
  // unchanged state of the other base would prove nothing.
  EXPECT_GT(EtatTests(b).Stocke.NombreCoursRepares, 0u);
  EXPECT_GT(EtatTests(b).Stocke.DateDerniereReparation.Value, 0.0);
  EXPECT_EQ(EtatTests(&autre.B).Stocke, avant);
  EXPECT_TRUE(EtatTests(&autre.B).Causes.EstVide());
  EXPECT_EQ(EtatTests(&autre.B).NombreCausesCours, 0u);
}

// --- The whole base ---

TEST_F(Tests, LExtractionExclutLeDomainePotentielDUnCoursNonMobile) {
  // The potential domain has three weeks while the course's own domain and its count stay at four.
  // This gives two causes, but neither puts a course that is not mobile on the extraction list.
  const uint32_t fixe = CoursCoherent([](TypeCours& c) { c.DomainePotentiel = Semaines(1, 3); }, Semaines(1, 3));
  const uint32_t mobile = CoursCoherent(
      [&](TypeCours& c) {
        c.CoursMobile = true;
        c.Etat = Pose;
        c.Place = 0;
        c.DomaineCours = Semaines(1, 2);
        // The potential domain (3 to 5) differs both from the course's weeks (1 to 2) and from the
        // teacher's (3 to 4). The count of 2 matches the course's own domain, so the potential
        // domain is the only cause, and for a mobile course it leads to extraction.
        c.DomainePotentiel = Semaines(3, 5);
        c.NombreSemaines = 2;
      },
      Semaines(3, 4));
  TCardinalDynArray extraits;
  EXPECT_TRUE(VerifierLaBase(AvecExtraction, extraits, b));
  EXPECT_EQ(Causes(fixe), (TypeCausesReparation{DomainePotentielInvalide, NombreSeancesInvalide}));
  EXPECT_TRUE(Causes(mobile).Contient(DomainePotentielInvalide));
  EXPECT_EQ(Causes(mobile), TypeCausesReparation{DomainePotentielInvalide});
  EXPECT_EQ(extraits, (TCardinalDynArray{mobile}));
}

TEST_F(Tests, AvecArretLesIndisponibilitesDUnCoursArretentSansChanger) {
  const uint32_t n = CoursCoherent([](TypeCours& c) { c.Duree = 0; });
  TXiDisponibiliteCours& t = *e.B.XiDisponibiliteCours();
  // The two entries share place 5 although their weeks are apart.
  const uint32_t i1 = Disponibilite(t, n, 2, 5, Semaines(1, 2)), i2 = Disponibilite(t, n, 5, 8, Semaines(10, 12));
  Disponibilite(*e.B.XiDisponibiliteRessource(), prof, 0, 3, Semaines(1, 2));
  TCardinalDynArray extraits;
  EXPECT_TRUE(VerifierLaBase(AvecArret, extraits, b));
  EXPECT_EQ(EtatTests(b).Causes, TypeCausesReparation{IndisponibiliteInvalide});
  EXPECT_EQ(EtatTests(b).NombreCausesAutres, 1u);
  EXPECT_EQ(t.GetArticle(i1)->FContenu.PlaceFin, 5u);
  EXPECT_EQ(t.GetArticle(i2)->FContenu.PlaceDebut, 5u);
  // The course has a duration of 0, yet it carries no cause: the run stopped on the
  // unavailabilities before testing it. A run that stops this way also leaves the verification
  // date at zero.
  EXPECT_TRUE(Causes(n).EstVide());
  EXPECT_EQ(EtatTests(b).Stocke.DateDerniereVerification.Value, 0.0);
}

TEST_F(Tests, LesChevauchementsSontRepares) {
  const uint32_t n = CoursCoherent();
  TXiDisponibiliteCours& t = *e.B.XiDisponibiliteCours();
  // Ends are inclusive and the entries come out disjoint. 10 to 20 stays whole and 12 to 14, which
  // lies inside it, disappears; 5 to 11 is cut to 5 to 9; 0 to 30 keeps only what the others leave
  // free, 0 to 4 and 21 to 30.
  for (auto [debut, fin] : {std::pair{10u, 20u}, {12u, 14u}, {5u, 11u}, {0u, 30u}})
    Disponibilite(t, n, debut, fin, Semaines(1, 4));
  TCardinalDynArray extraits;
  EXPECT_TRUE(VerifierLaBase(AvecReparation, extraits, b));
  std::set<std::pair<uint32_t, uint32_t>> intervalles;
  for (uint32_t d : t.NumerosArticles())
    intervalles.emplace(t.GetArticle(d)->FContenu.PlaceDebut, t.GetArticle(d)->FContenu.PlaceFin);
  EXPECT_EQ(intervalles, (std::set<std::pair<uint32_t, uint32_t>>{{0, 4}, {5, 9}, {10, 20}, {21, 30}}));
}

TEST_F(Tests, AvecExtractionSeulsLesPas134EtLesCausesChangent) {
  const uint32_t n = CoursCoherent([](TypeCours& c) { c.Duree = 0; });
  const uint32_t salle = e.Ressource(G::Salle, [](TypeRessource& r) {
    r.Nom = u"Salle";
    r.Prenom = u"Prénom";
  });
  // The domain holds 1 and 53, and 53 is removed even in extraction mode, whereas the course's
  // duration and the room's `Prenom` are only reported. This mode is therefore not free of writes.
  const uint32_t dispo = Disponibilite(*e.B.XiDisponibiliteRessource(), prof, 0, 0, TypeDomaine{1, 53}, GRVoeu);
  TCardinalDynArray extraits;
  EXPECT_TRUE(VerifierLaBase(AvecExtraction, extraits, b));
  EXPECT_EQ(Lire(n).Duree, 0u);
  EXPECT_TRUE(Causes(n).Contient(DureeInvalide));
  EXPECT_EQ(extraits, (TCardinalDynArray{n}));
  EXPECT_EQ(LireRessource(salle).Prenom, u"Prénom");
  EXPECT_TRUE(LireRessource(salle).CauseReparation.Contient(PrenomInvalide));
  EXPECT_EQ(e.B.XiDisponibiliteRessource()->GetArticle(dispo)->FContenu.DomaineDisponibilite.FBits,
            TypeDomaine{1}.FBits);
  EXPECT_EQ(EtatTests(b).Stocke.DateDerniereVerification.Value, 0.0);
}

// The resource service of the tests: deletes the resources it is given.
class TServiceRessourceEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceRessource> {
  ZV_INTERFACES(TObjetInterfacable, IServiceRessource)
 public:
  explicit TServiceRessourceEssai(TBaseXiZV& ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ARessources, TypeOptionOperationTableau) override {
    for (uint32_t r : ARessources) FBase.XiRessource()->DetruireCS(r);
    return {};
  }

 private:
  TBaseXiZV& FBase;
};

struct TEssaiRessources : TEssai {
  // Declared before `liste`, so it is built before the constructor declares it there and outlives
  // the list on destruction.
  TRef<TServiceRessourceEssai> service{Creer<TServiceRessourceEssai>(e.B)};
  TestRegles::TListeServicesEssai liste{e.B};
  TEssaiRessources() { liste.Declarer(IServiceRessource::IID, service->AsIInterface()); }
  // Returns the causes of the whole run, read from the base's state. The extracted courses and the
  // boolean answer are dropped.
  TypeCausesReparation Verifier(TypeGenreVerification AGenre = AvecReparation) {
    TCardinalDynArray extraits;
    VerifierLaBase(AGenre, extraits, b);
    return EtatTests(b).Causes;
  }
};
struct TestsRessources : ::testing::Test, TEssaiRessources {};

TEST_F(TestsRessources, LePremierArticleVideDUnGenreResteLeSecondEstSupprime) {
  // Neither room has a name. The first of the kind is tolerated and gets no cause; the second is
  // marked by the extraction run, which keeps it, then deleted by the run with repair.
  const uint32_t premier = e.Ressource(G::Salle), second = e.Ressource(G::Salle);
  EXPECT_TRUE(Verifier(AvecExtraction).Contient(NomRessourceVide));
  EXPECT_TRUE(ressources.Existe(second));
  EXPECT_TRUE(LireRessource(second).CauseReparation.Contient(NomRessourceVide));
  EXPECT_FALSE(LireRessource(premier).CauseReparation.Contient(NomRessourceVide));
  Verifier();
  EXPECT_TRUE(ressources.Existe(premier));
  EXPECT_FALSE(ressources.Existe(second));
}

TEST_F(TestsRessources, UnGenreHorsDesGenresEstInvalide) {
  const uint32_t r = e.Ressource(G::Salle, [](TypeRessource& x) {
    x.Nom = u"X";
    // The name is filled in so that the kind is what is wrong with this article. An unknown kind
    // is not converted to another: the repair deletes the resource.
    x.Genre = static_cast<G>(6);
  });
  EXPECT_TRUE(Verifier(AvecExtraction).Contient(GenreInvalide));
  EXPECT_TRUE(LireRessource(r).CauseReparation.Contient(GenreInvalide));
  Verifier();
  EXPECT_FALSE(ressources.Existe(r));
}

// Refuses the modifications of resources that APredicat refuses.
struct TRefusRessource : THookXi {
  // Must be set before the hook is attached: calling an empty `std::function` throws. Answering
  // true here makes `AvantModification` return false, which refuses the write.
  std::function<bool(const TypeRessource&)> Refuse;
  bool AvantModification(uint32_t, const void*, const void* ANouveau) override {
    return !Refuse(*static_cast<const TypeRessource*>(ANouveau));
  }
};

TEST_F(TestsRessources, UnNomVidePrendLeCodeOuLeNomDeRecuperation) {
  const uint32_t avecCode = e.Ressource(G::Salle, [](TypeRessource& x) { x.Code = u"S1"; });
  const uint32_t refuse = e.Ressource(G::Salle, [](TypeRessource& x) { x.Code = u"S2"; });
  TRefusRessource refus;
  // Only the name S2 is refused, so the first room takes its code as its name, while the second
  // falls through to `KNomRecuperation`, which the hook lets pass.
  refus.Refuse = [](const TypeRessource& r) { return r.Nom == u"S2"; };
  ressources.AjouterHook(&refus);
  Verifier();
  // The table was given the address of a local object, so it must be detached before that object
  // goes out of scope.
  ressources.EnleverHook(&refus);
  EXPECT_EQ(LireRessource(avecCode).Nom, u"S1");
  EXPECT_EQ(LireRessource(refuse).Nom, KNomRecuperation);
  EXPECT_TRUE(LireRessource(refuse).CauseReparation.Contient(NomRessourceVide));
}

TEST_F(TestsRessources, UnPrenomRefuseDonneLesSuffixesJusquA999) {
  const uint32_t r = e.Ressource(G::Salle, [](TypeRessource& x) {
    x.Nom = u"Salle des conférences du bâtiment nord";
    x.Prenom = u"P";
  });
  const uint32_t jamais = e.Ressource(G::Salle, [](TypeRessource& x) {
    x.Nom = u"Jamais";
    x.Prenom = u"P";
  });
  std::vector<Chaine> essais;
  TRefusRessource refus;
  refus.Refuse = [&](const TypeRessource& x) {
    // Logs only the writes that empty `Prenom` and leave a name, that is the repair's attempts,
    // and not those that still carry the old `Prenom`.
    if (x.Prenom.empty() && x.Code.empty() && !x.Nom.empty()) essais.push_back(Chaine(x.Nom));
    if (Chaine(x.Nom).starts_with(u"Jamais")) return true;
    return !Chaine(x.Nom).ends_with(u"_3");
  };
  ressources.AjouterHook(&refus);
  Verifier();
  ressources.EnleverHook(&refus);
  // Suffix _2 is refused and _3 accepted. The long name is cut to its first 26 characters before
  // the suffix is added.
  EXPECT_EQ(LireRessource(r).Nom, Chaine(u"Salle des conférences du bâtiment nord").substr(0, 26) + u"_3");
  EXPECT_TRUE(LireRessource(r).Prenom.empty());
  EXPECT_EQ(LireRessource(jamais).Nom, u"Jamais");
  EXPECT_EQ(LireRessource(jamais).Prenom, u"P");
  EXPECT_EQ(essais.back(), u"Jamais_999");
  // Suffixes run from _2 to _999, which makes 998 attempts; the plain name is not counted because
  // the prefix tested includes the underscore. When all are refused, the room keeps its name and
  // its `Prenom`.
  EXPECT_EQ(std::count_if(essais.begin(), essais.end(), [](const Chaine& s) { return s.starts_with(u"Jamais_"); }),
            998);
}

TEST_F(TestsRessources, UnLienEntrePartiesDeDeuxClassesDemandeUnEleveCommun) {
  struct Cas {
    bool GestionParEleves, EleveCommun, Valide;
  };
  for (const Cas& cas : {Cas{false, false, false}, Cas{false, true, false}, Cas{true, false, false},
                         Cas{true, true, true}}) {
    // A new base for each case, so links, pupils and the setting do not carry over to the next
    // one.
    TEssaiRessources t;
    t.e.B.ParametresConfiguration()->SetGestionParEleves(cas.GestionParEleves);
    const uint32_t c1 = t.e.Ressource(G::Classe, u"C1"), c2 = t.e.Ressource(G::Classe, u"C2");
    const uint32_t p1 = t.e.Partie(G::TD, c1), p2 = t.e.Partie(G::TD, c2), p3 = t.e.Partie(G::TD, c1);
    if (cas.EleveCommun) {
      const uint32_t eleve = t.e.Eleve();
      t.e.EleveDe(eleve, p1);
      t.e.EleveDe(eleve, p2);
    }
    const auto lien = [&](uint32_t A, uint32_t B2) {
      return NouvelArticle(*t.e.B.XiLiensPartie(), t.e.E.Ident, [&](TypeLiensPartie& l) {
        l.NumeroRessource1 = A;
        l.NumeroRessource2 = B2;
      });
    };
    // Three links with three rules: between parts of two classes, valid only when management by
    // pupils is on and a pupil belongs to both; between two parts of one class, always kept;
    // between a class and a part, always deleted. The last one guarantees a `LiensPartieInvalide`
    // even in the case where the first link is valid.
    const uint32_t entreClasses = lien(p1, p2), memeClasse = lien(p1, p3), classeEtPartie = lien(c1, p3);
    t.Verifier();
    EXPECT_EQ(t.e.B.XiLiensPartie()->Existe(entreClasses), cas.Valide) << cas.GestionParEleves << cas.EleveCommun;
    EXPECT_TRUE(t.e.B.XiLiensPartie()->Existe(memeClasse));
    EXPECT_FALSE(t.e.B.XiLiensPartie()->Existe(classeEtPartie));
    EXPECT_TRUE(EtatTests(&t.e.B).Causes.Contient(LiensPartieInvalide));
  }
}

TEST_F(TestsRessources, UneRelationDeFamilleDeGenre7EstSupprimee) {
  const uint32_t famille = NouvelArticle(*e.B.XiFamille(), e.E.Ident, [](TypeFamille& f) {
    f.Nom = u"F";
    f.Genres = {GF_Professeurs, GF_Matieres};
  });
  const uint32_t sousFamille = NouvelArticle(*e.B.XiSousFamille(), e.E.Ident, [&](TypeSousFamille& f) {
    f.Nom = u"S";
    f.NumeroFamille = famille;
  });
  // As a base read from a file may hold them: created without the checks.
  const auto relation = [&](TypeGenreFamilles AGenre, uint32_t AElement) {
    TypeRelationFamille r{++e.E.Ident, AElement, AGenre, famille, sousFamille};
    return e.B.XiRelationFamille()->CreerArticle_Untyped(&r);
  };
  // One good relation and three bad ones: a kind outside the known ones, a kind the family does
  // not list in `Genres`, and a listed kind whose element 9999 does not exist.
  const uint32_t valide = relation(GF_Professeurs, prof);
  const uint32_t genre7 = relation(static_cast<TypeGenreFamilles>(7), prof);
  const uint32_t salle = relation(GF_Salles, prof);
  const uint32_t matiereAbsente = relation(GF_Matieres, 9999);
  // The mode is the one that stops without repairing, yet the three bad relations are deleted in
  // this single run: this step does not wait for the repair flag.
  Verifier(AvecArret);
  TXiRelationFamille& t = *e.B.XiRelationFamille();
  EXPECT_TRUE(t.Existe(valide));
  EXPECT_FALSE(t.Existe(genre7));
  EXPECT_FALSE(t.Existe(salle));
  EXPECT_FALSE(t.Existe(matiereAbsente));
}

}  // namespace
