/*
 * Runs the placing, unplacing and state-changing calls of TServiceCours on a small test base and
 * checks both the answer and the courses left behind. The fixture creates courses directly in a
 * chosen state and place, all with one teacher, so two of them conflict when they share a place
 * and a week. Placements go through Placer, which turns a raised refusal into its message; the
 * calls on arrays of courses return a result that Echecs and PremierMessage take apart. Tests
 * therefore keep their courses on separate weeks or places unless a conflict is what they want.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/placement/MoteurCours.h"
#include "engine/placement/PlacementCours.h"
#include "model/services/ServiceZV_DemandeReservation.h"
#include "services/ImplServiceZV_Cours.h"
#include "services/testing/NoteurService.h"
#include "services/testing/OperationsVuesEssai.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using G = TypeGenreRessource;
using D = TypeDomaine;
using N = std::vector<uint32_t>;

// Weeks 1 to 4, the default weeks of a course here and the weeks the short form of Placer asks
// for.
const D Quatre = D::Intervalle(1, 4);

// The forcing flags of a placement and its locked states.
struct TypeOptionsPlace {
  bool Bleu = false, Rouge = false, Ferie = false;
  // Empty by default, so a placement treats no state as locked unless the test says so.
  TypeEnsembleEtatCours Verrouilles{};
};

struct PoseDuCours : ::testing::Test {
  // The base reaches the service through its list, as the engine does when
  // it splits a course to place part of it.
  PoseDuCours() {
    TSetupBaseXi::SetListeProxies(E.Base(), E.S.Liste.get());
    // Ten places a day put places 0 to 9 on the first day of the week; the public holiday test
    // relies on this for its places 4 and 7.
    E.Base()->ParametresTemps()->SetPlacesParJour(10);
  }
  // The destructor body runs before the members are destroyed, so the base lets go of the list
  // while both still exist.
  ~PoseDuCours() override { TSetupBaseXi::SetListeProxies(E.Base(), nullptr); }
  // Must stay declared before S and Prof, whose initialisers read it.
  EssaiServicesZV::TServicesCoursEssai E;
  TServiceCours* S = E.S.Service<TServiceCours>();
  uint32_t Prof = E.Ressource(G::Professeur, u"Durand");

  // A course of the teacher on those weeks, in that state at that place.
  uint32_t CoursDuProf(TypeEtatCours AEtat, uint32_t APlace, const D& ASemaines = Quatre) {
    // State and place go straight into the record without any placement check, so a test can start
    // from a state the service would refuse to produce.
    const uint32_t n = E.Cours(ASemaines, [&](TypeCours& c) {
      c.Etat = AEtat;
      c.Place = APlace;
    });
    // The relation covers the same weeks as the course; without it two courses at one place would
    // have no teacher in common and nothing to conflict over.
    E.Relation(n, Prof, ASemaines);
    return n;
  }
  uint32_t NonPlace() const { return E.Base()->ParametresTemps()->NONPLACE(); }

  // The message of the placement's refusal (empty when it succeeds) and
  // the course placed.
  Chaine Placer(uint32_t ACours, uint32_t APlace, TypeEtatCours AEtat, const D& ASemaines, uint32_t& ADest,
                TypeOptionsPlace AOptions = {}) {
    // The service sets the destination to the course asked for before it checks anything, so after
    // a refused check it holds that number, not 0.
    ADest = 0;
    // The lambda drops the returned result, so only a failure that is raised can give a message.
    return EssaiServicesZV::TServicesCoursEssai::Message([&] {
      S->ModifierPlaceSurDomaine(ACours, ADest, APlace, AEtat, ASemaines, AOptions.Bleu, AOptions.Rouge,
                                 AOptions.Ferie, AOptions.Verrouilles, DomaineComplet);
    });
  }
  Chaine Placer(uint32_t ACours, uint32_t APlace, TypeOptionsPlace AOptions = {}) {
    uint32_t dest = 0;
    return Placer(ACours, APlace, Pose, Quatre, dest, AOptions);
  }
  bool EstA(uint32_t ACours, TypeEtatCours AEtat, uint32_t APlace) {
    const TypeCours c = E.LireCours(ACours);
    return c.Etat == AEtat && c.Place == APlace;
  }
  // Gives an empty list both when no item failed and when the result is null or of another type,
  // so comparing with N{} does not tell these apart.
  static N Echecs(const TRef<IResultat>& AResultat) {
    const auto* tableau = dynamic_cast<const TResultatOperationTableau*>(AResultat.get());
    if (!tableau) return {};
    const auto e = tableau->Echecs().Elements();
    return {e.begin(), e.end()};
  }
  // The first child's message if there is one, else the result's own; a null result gives an empty
  // text.
  static Chaine PremierMessage(const TRef<IResultat>& AResultat) {
    if (!AResultat || AResultat->Fils().empty()) return AResultat ? AResultat->GetMessage() : u"";
    return AResultat->Fils().front()->GetMessage();
  }
};

// The message expected when the check of the place refuses a placement.
const Chaine KRefus = u"Erreur sur traitement comptabilisée dans les Echecs";

// The reservation-request service, noting the places it is told as
// "request place"; with ARefuser it refuses each.
struct TDemandesNotees : EssaiServicesZV::TNoteurService<IServiceDemandeReservation> {
  TDemandesNotees(TListeProxiesServicesInvocables* AListe, std::vector<Chaine>& AJournal, bool ARefuser)
      : TNoteurService(AListe, AJournal), Refuser(ARefuser) {}
  TRef<IResultat> ModifierPlace(uint32_t ADemande, uint32_t APlace) override {
    // Noted before the refusal, so a refused call still leaves its trace in the journal.
    Noter(EssaiServicesZV::Texte(ADemande) + u" " + EssaiServicesZV::Texte(APlace));
    // Raised rather than returned, which exercises the service's catch around this call.
    if (Refuser) DeclencherResultat<TResultatBaseModificationImpossible>();
    return nullptr;
  }
  bool Refuser;
};

// --- Placing ---

TEST_F(PoseDuCours, ALockedCourseAskedPlacedMovesLocked) {
  const uint32_t n = CoursDuProf(Impose, 0);
  // Pose is asked for, but the service keeps Impose for a course that is already locked.
  EXPECT_EQ(Placer(n, 4), u"");
  EXPECT_TRUE(EstA(n, Impose, 4));
  // Weeks 10 to 12 keep this course clear of the first one, which holds weeks 1 to 4.
  const uint32_t libre = CoursDuProf(APoser, NonPlace(), D::Intervalle(10, 12));
  uint32_t dest = 0;
  EXPECT_EQ(Placer(libre, 6, Pose, D::Intervalle(10, 12), dest), u"");
  // Placed on all its weeks, the course is not split and keeps its number.
  EXPECT_EQ(dest, libre);
  EXPECT_TRUE(EstA(libre, Pose, 6));
}

TEST_F(PoseDuCours, ForcedOnRedNothingIsCheckedAndTheCoursesInTheWayAreUnplaced) {
  const uint32_t genant = CoursDuProf(Pose, 0);
  const uint32_t n = CoursDuProf(APoser, NonPlace());
  // Neither forced nor forced on blue: the teacher is taken there.
  EXPECT_EQ(Placer(n, 0), KRefus);
  // Forcing on blue still refuses blocked weeks, and a teacher already busy at that place blocks
  // them.
  EXPECT_EQ(Placer(n, 0, {.Bleu = true}), KRefus);
  EXPECT_TRUE(EstA(n, APoser, NonPlace()));
  EXPECT_TRUE(EstA(genant, Pose, 0));
  EXPECT_EQ(Placer(n, 0, {.Rouge = true}), u"");
  EXPECT_TRUE(EstA(n, Pose, 0));
  EXPECT_EQ(E.LireCours(genant).Etat, APoser);
}

TEST_F(PoseDuCours, ForcedOnBlueOnlyBlockedPlacesAndPublicHolidaysAreRefused) {
  const uint32_t n = CoursDuProf(APoser, NonPlace());
  // The course is unavailable at places 2 to 5 in weeks 1 to 4: impossible
  // there, but tolerated.
  EXPECT_EQ(S->AjouterDisponibilite(n, 2, 5, Quatre, GRDisponibilite), nullptr);
  EXPECT_EQ(Placer(n, 2), KRefus);
  EXPECT_TRUE(EstA(n, APoser, NonPlace()));
  EXPECT_EQ(Placer(n, 2, {.Bleu = true}), u"");
  EXPECT_TRUE(EstA(n, Pose, 2));

  // A public holiday on the Monday of week 2: day 0 is refused even on
  // blue, unless placing on public holidays is allowed.
  const uint32_t m = CoursDuProf(APoser, NonPlace(), D::Intervalle(1, 3));
  const TDateTime lundi = plat::EncodeDate(2027, 1, 4);
  // The first date is the Monday of week 1, so seven days later is the Monday of week 2; the
  // holiday begins and ends on that day.
  E.Base()->ParametresTemps()->SetPremiereDate(lundi);
  E.Base()->XiJourFerie()->CreerCS({0, lundi + 7, lundi + 7});
  uint32_t dest = 0;
  // Place 7 is on day 0 and weeks 1 to 3 include week 2: one refused week among those asked for is
  // enough to refuse them all.
  EXPECT_EQ(Placer(m, 7, Pose, D::Intervalle(1, 3), dest, {.Bleu = true}), KRefus);
  // Outside the holiday's week the same place is accepted.
  EXPECT_EQ(Placer(m, 7, Pose, D{3}, dest, {.Bleu = true}), u"");
  // Only week 3 was asked for, so the course is split and the answer is the part that holds that
  // week.
  EXPECT_EQ(E.LireCours(dest).DomaineCours, D{3});
  const uint32_t k = CoursDuProf(APoser, NonPlace(), D::Intervalle(1, 3));
  EXPECT_EQ(Placer(k, 4, Pose, D::Intervalle(1, 3), dest, {.Bleu = true, .Ferie = true}), u"");
  EXPECT_TRUE(EstA(k, Pose, 4));
}

TEST_F(PoseDuCours, ToPlaceSkipsTheCheckAndTakesTheCourseOff) {
  const uint32_t genant = CoursDuProf(Pose, 0);
  const uint32_t n = CoursDuProf(Pose, 4);
  uint32_t dest = 0;
  // The place is checked only when the state asked for is Pose or Impose, so APoser goes straight
  // to the engine.
  EXPECT_EQ(Placer(n, NonPlace(), APoser, Quatre, dest), u"");
  EXPECT_TRUE(EstA(n, APoser, NonPlace()));
  EXPECT_TRUE(EstA(genant, Pose, 0));
}

TEST_F(PoseDuCours, PlacingOnHalfTheWeeksAnswersThePartPlaced) {
  const uint32_t n = CoursDuProf(APoser, NonPlace());
  uint32_t dest = 0;
  EXPECT_EQ(Placer(n, 3, Pose, D{1, 2}, dest), u"");
  // A different number shows the split; the reads below need the record to exist, hence the
  // assertions that stop the test.
  ASSERT_NE(dest, n);
  ASSERT_TRUE(E.Base()->XiCours()->Existe(dest));
  const TypeCours placee = E.LireCours(dest);
  EXPECT_EQ(placee.DomaineCours, (D{1, 2}));
  EXPECT_TRUE(EstA(dest, Pose, 3));
  // The other half waits off the timetable.
  uint32_t autres = 0;
  for (uint32_t c : E.Base()->XiCours()->NumerosArticles()) {
    const TypeCours x = E.LireCours(c);
    // Skips the placed part, any parent and courses not on week 3, which leaves the part holding
    // weeks 3 and 4.
    if (c == dest || x.ParenteCours == CoursPere || !x.DomaineCours.Contient(3)) continue;
    EXPECT_EQ(x.DomaineCours, (D{3, 4}));
    EXPECT_EQ(x.Etat, APoser);
    ++autres;
  }
  // Without this count the loop would pass even if it had found no remaining part.
  EXPECT_EQ(autres, 1u);
}

TEST_F(PoseDuCours, WithoutTheRightNothingIsPlaced) {
  const uint32_t n = CoursDuProf(APoser, NonPlace());
  E.Utilisateurs.Connecte->SetValeurLogin(u"");
  // The right is checked before the place and before the engine is called, so this message comes
  // instead of KRefus.
  EXPECT_EQ(Placer(n, 4), u"Droits insuffisants");
  EXPECT_TRUE(EstA(n, APoser, NonPlace()));
}

TEST_F(PoseDuCours, TheReservationRequestOfTheCourseIsToldItsNewPlaceAndItsRefusalIgnored) {
  const uint32_t n = CoursDuProf(APoser, NonPlace());
  const uint32_t demande = TestZV::NouvelArticle(*E.Base()->XiDemandeReservation(), E.S.P.Ident,
                                                 [&](TypeDemandeReservation& d) {
                                                   d.GenreDemandeur = ddrProfesseur;
                                                   d.NumeroDemandeur = Prof;
                                                   // This link is what leads the service from the
                                                   // placed course to its request.
                                                   d.NumeroCours = n;
                                                 });
  const Chaine d = EssaiServicesZV::Texte(demande);
  std::vector<Chaine> journal;
  // The refusing service comes first: the placement must succeed with no message although the
  // request's service raises.
  Creer<TDemandesNotees>(E.S.Liste.get(), journal, true);
  EXPECT_EQ(Placer(n, 4), u"");
  EXPECT_TRUE(EstA(n, Pose, 4));
  Creer<TDemandesNotees>(E.S.Liste.get(), journal, false);
  EXPECT_EQ(Placer(n, 6), u"");
  // Taken off the timetable: the request keeps its place.
  uint32_t dest = 0;
  EXPECT_EQ(Placer(n, NonPlace(), APoser, Quatre, dest), u"");
  EXPECT_EQ(journal, (std::vector<Chaine>{d + u" 4", d + u" 6"}));
}

// A forced placement lets the engine unplace locked courses for itself
// only: a placement after it, by anyone, leaves a locked course in its way
// where it is, whether the forced one succeeded or was refused.
TEST_F(PoseDuCours, AfterAForcedPlacementALockedCourseInTheWayOfAnotherPlacementStays) {
  // Weeks 10 to 12 keep this course out of the forced placement below; it stands in the way only
  // of the last one.
  const uint32_t verrouille = CoursDuProf(Impose, 0, D::Intervalle(10, 12));
  const uint32_t n = CoursDuProf(APoser, NonPlace());
  const uint32_t genant = CoursDuProf(Impose, 4);
  EXPECT_EQ(Placer(n, 4, {.Rouge = true}), u"");
  EXPECT_TRUE(EstA(n, Pose, 4));
  EXPECT_EQ(E.LireCours(genant).Etat, APoser);  // this placement may move it
  EXPECT_EQ(ModePoseParService(), 0);
  const uint32_t refuse = CoursDuProf(APoser, NonPlace(), D::Intervalle(10, 12));
  uint32_t d0 = 0;
  // Refused by the check, which comes before the service mode is set, so the mode is never
  // switched on here.
  EXPECT_EQ(Placer(refuse, 0, Pose, D::Intervalle(10, 12), d0), KRefus);
  EXPECT_EQ(ModePoseParService(), 0);

  const uint32_t autre = CoursDuProf(APoser, NonPlace(), D::Intervalle(10, 12));
  // Calls the engine directly, outside the service and so without its mode; the last argument is
  // the one the service fills with AForcerSurRouge. Even forced and with no locked states given,
  // the locked course keeps place 0 and this one stays unplaced.
  PlacerCours(*E.Base(), autre, Pose, 0, D::Intervalle(10, 12), {cExtraireCours}, {}, DomaineComplet, true);
  EXPECT_TRUE(EstA(verrouille, Impose, 0));
  EXPECT_EQ(E.LireCours(autre).Etat, APoser);
}

// --- Unplacing ---

TEST_F(PoseDuCours, UnplacingAnswersTheCoursesUnplacedAndZeroForNothingToDo) {
  const uint32_t place = CoursDuProf(Pose, 0);
  const uint32_t aPoser = CoursDuProf(APoser, NonPlace(), D{20});
  const uint32_t verrouille = CoursDuProf(Impose, 4);
  const uint32_t hors = CoursDuProf(Pose, 6, D{30});
  TCardinalDynArray dest;
  const TRef<IResultat> r =
      S->DepositionnerTableau({place, aPoser, verrouille, hors}, {Impose}, Quatre, dest, OOT_ContinuerSiErreur);
  // Weeks 30 and 1 to 4 have nothing in common, so this item alone fails; the course already off
  // the timetable and the locked one are skipped without error.
  EXPECT_EQ(Echecs(r), N{hors});
  EXPECT_EQ(PremierMessage(r), u"La modification demandée est inefficace sur le domaine");
  // Destinations are gathered in a set: the two items with nothing to unplace share a single 0,
  // and the numbers come out in ascending order.
  EXPECT_EQ(dest, (TCardinalDynArray{0, place}));
  EXPECT_TRUE(EstA(place, APoser, NonPlace()));
  EXPECT_TRUE(EstA(verrouille, Impose, 4));
  EXPECT_TRUE(EstA(hors, Pose, 6));
  // Without Impose among the locked states, a locked course comes off too.
  EXPECT_EQ(Echecs(S->DepositionnerTableau({verrouille}, {}, Quatre, dest, OOT_ContinuerSiErreur)), N{});
  EXPECT_EQ(dest, TCardinalDynArray{verrouille});
  EXPECT_EQ(E.LireCours(verrouille).Etat, APoser);
}

TEST_F(PoseDuCours, UnplacingAParentLeavesItsChildrenThatCannotBeMerged) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D{1, 2}, D{3, 4}}, fils);
  for (uint32_t f : fils) {
    TypeCours c = E.LireCours(f);
    c.Etat = Pose;
    c.Place = f == fils[0] ? 0 : 4;
    if (f == fils[1]) c.Compactabilite.Inclure(NonCompactable);
    E.Base()->XiCours()->ModifierCS(f, c);
  }
  TCardinalDynArray dest;
  EXPECT_EQ(Echecs(S->DepositionnerTableau({pere}, {}, Quatre, dest, OOT_ContinuerSiErreur)), N{});
  // A parent's children are unplaced one by one and their destinations are not passed up, so the
  // parent item answers 0 even though a child came off.
  EXPECT_EQ(dest, TCardinalDynArray{0});
  EXPECT_EQ(E.LireCours(fils[0]).Etat, APoser);
  EXPECT_TRUE(EstA(fils[1], Pose, 4));
}

TEST_F(PoseDuCours, ChildrenUnplacedAndMergedByTheCompactionAreAnsweredByTheCourseThatTookThemIn) {
  TCardinalDynArray fils;
  E.Famille({D{1, 2}, D{3, 4}}, fils);
  for (uint32_t f : fils) {
    TypeCours c = E.LireCours(f);
    c.Etat = Pose;
    c.Place = f == fils[0] ? 0 : 4;
    E.Base()->XiCours()->ModifierCS(f, c);
  }
  TCardinalDynArray dest;
  // Compaction waits until both children are unplaced, then the old numbers are replaced by the
  // new ones. If child 12 were merged into child 11, the set {11, 12} would become {11}.
  EXPECT_EQ(Echecs(S->DepositionnerTableau(fils, {}, Quatre, dest, OOT_ContinuerSiErreur)), N{});
  // Both off the timetable, the two children are one course now.
  ASSERT_EQ(dest.size(), 1u);
  ASSERT_TRUE(E.Base()->XiCours()->Existe(dest[0]));
  const TypeCours reste = E.LireCours(dest[0]);
  EXPECT_EQ(reste.Etat, APoser);
  EXPECT_EQ(reste.DomaineCours, Quatre);
}

// --- Changes of state ---

TEST_F(PoseDuCours, LockingFailsACourseToPlaceAndLocksEveryChildOfAPlacedParent) {
  const uint32_t aPoser = CoursDuProf(APoser, NonPlace(), D{20});
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D{1, 2}, D{3, 4}}, fils);
  for (uint32_t f : fils) {
    TypeCours c = E.LireCours(f);
    c.Etat = Pose;
    c.Place = f == fils[0] ? 0 : 4;  // kept apart by the compaction
    E.Base()->XiCours()->ModifierCS(f, c);
  }
  const TRef<IResultat> r = S->VerrouillerTableau({aPoser, pere}, OOT_ContinuerSiErreur);
  // Locking accepts only Pose, so the course to place fails while the family after it is still
  // treated.
  EXPECT_EQ(Echecs(r), N{aPoser});
  EXPECT_EQ(PremierMessage(r), u"Modification impossible");
  EXPECT_EQ(E.LireCours(aPoser).Etat, APoser);
  for (uint32_t f : fils) EXPECT_EQ(E.LireCours(f).Etat, Impose) << f;
  // A child passed by itself changes alone; this leaves the family with one child Pose and the
  // other Impose for the next check.
  EXPECT_EQ(Echecs(S->DeverrouillerTableau({fils[0]}, OOT_ContinuerSiErreur)), N{});
  EXPECT_EQ(E.LireCours(fils[0]).Etat, Pose);
  // One child that cannot change fails its whole family.
  EXPECT_EQ(Echecs(S->DeverrouillerTableau({pere}, OOT_ContinuerSiErreur)), N{pere});
  EXPECT_EQ(E.LireCours(fils[1]).Etat, Impose);
}

TEST_F(PoseDuCours, ACourseMadeNotPlaceableAndPlaceableAgainAnswersItsNumber) {
  struct Cas {
    TypeEtatCours Avant;
    bool NonPlacableAccepte;
  };
  // Only EnEchec and APoser can become NonPlacable; the two other states are refused on the way
  // out and, not being NonPlacable, on the way back too.
  for (const Cas& cas : {Cas{EnEchec, true}, Cas{APoser, true}, Cas{Pose, false}, Cas{Impose, false}}) {
    const uint32_t n = CoursDuProf(cas.Avant, NonPlace(), D{40});
    TCardinalDynArray dest;
    const TRef<IResultat> r = S->RendreNonPlacableTableau({n}, dest, OOT_ContinuerSiErreur);
    // The course is answered by its own number even when its change is refused.
    EXPECT_EQ(dest, TCardinalDynArray{n});
    EXPECT_EQ(Echecs(r), cas.NonPlacableAccepte ? N{} : N{n}) << cas.Avant;
    EXPECT_EQ(E.LireCours(n).Etat, cas.NonPlacableAccepte ? NonPlacable : cas.Avant);
    const TRef<IResultat> retour = S->RendrePlacableTableau({n}, dest, OOT_ContinuerSiErreur);
    EXPECT_EQ(Echecs(retour), cas.NonPlacableAccepte ? N{} : N{n}) << cas.Avant;
    // The round trip does not restore EnEchec: a course that started there ends as APoser.
    EXPECT_EQ(E.LireCours(n).Etat, cas.NonPlacableAccepte ? APoser : cas.Avant);
  }
  // A course whose potential weeks are all locked is out of reach.
  const uint32_t n = CoursDuProf(APoser, NonPlace(), D{40});
  // Week 40 is the course's only week, so locking it leaves nothing to modify and the change is
  // refused before the state is written.
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(D{40});
  TCardinalDynArray dest;
  const TRef<IResultat> r = S->RendreNonPlacableTableau({n}, dest, OOT_ContinuerSiErreur);
  EXPECT_EQ(PremierMessage(r), u"La modification demandée est inefficace sur le domaine");
  EXPECT_EQ(E.LireCours(n).Etat, APoser);
}

// --- User operations ---

TEST_F(PoseDuCours, EachOperationHoldsItsUserOperationOnTheCourseTable) {
  std::vector<TypeOperationUtilisateur> vues;
  E.Base()->XiCours()->AjouterHook(Creer<EssaiServicesZV::TOperationsVues>(E.Base()->XiCours(), vues));
  const uint32_t n = CoursDuProf(APoser, NonPlace());
  TCardinalDynArray dest;
  struct Cas {
    std::function<void()> Appel;
    TypeOperationUtilisateur Attendue;
  };
  // The order matters, as each call leaves the state the next one accepts: APoser, Pose, Impose,
  // Pose, APoser, NonPlacable, then APoser again.
  const Cas cas[] = {
      {[&] { Placer(n, 4); }, TO_CoursPlacement},
      {[&] { S->VerrouillerTableau({n}, OOT_ContinuerSiErreur); }, TO_CoursVerrouillage},
      {[&] { S->DeverrouillerTableau({n}, OOT_ContinuerSiErreur); }, TO_CoursDeverrouillage},
      {[&] { S->DepositionnerTableau({n}, {}, Quatre, dest, OOT_ContinuerSiErreur); }, TO_CoursDepositionnement},
      {[&] { S->RendreNonPlacableTableau({n}, dest, OOT_ContinuerSiErreur); }, TO_CoursRenduNonPlacable},
      {[&] { S->RendrePlacableTableau({n}, dest, OOT_ContinuerSiErreur); }, TO_CoursRenduPlacable},
  };
  for (const Cas& c : cas) {
    vues.clear();
    c.Appel();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(vues.empty()) << c.Attendue;
    for (TypeOperationUtilisateur v : vues) EXPECT_EQ(v, c.Attendue);
  }
  EXPECT_TRUE(EstA(n, APoser, NonPlace()));
}

}  // namespace
