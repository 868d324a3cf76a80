/*
 * Runs the course property changes of TServiceCours on a test base and reads the records back to
 * see which courses took the value. The fixture builds the two kinds of course that matter most: a
 * mobile unplaced one, which takes a value whole, and a placed or fixed one, which is split on the
 * weeks given. Array calls are checked through the messages they record and the destinations they
 * return, one per course. Doubles stand in for the placement engine and the reservation service,
 * and a hook on the course table records the user operation behind each write.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/object/DictionnaireExtensions.h"
#include "model/services/ServiceZV_DemandeReservation.h"
#include "rules/MoteurPlacementZV.h"
#include "services/ImplServiceZV_Cours.h"
#include "services/testing/NoteurService.h"
#include "services/testing/OperationsVuesEssai.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

// An engine for which every place is free, registered for its lifetime:
// a placed course can stretch as far as its day allows.
class TMoteurLibre : public TObjetInterfacable, public virtual IMoteurPlacementZV {
  ZV_INTERFACES(TObjetInterfacable, IMoteurPlacementZV)
 public:
  // Registers itself as the engine extension, and the destructor removes it. A test must therefore
  // keep the object in a local variable until its last call that needs an engine.
  TMoteurLibre() : TObjetInterfacable(true) { EnregistrerExtension<IMoteurPlacementZV>(this); }
  ~TMoteurLibre() override { TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurPlacementZV::IID); }
  // Answers yes without filling the evaluation.
  bool ChercherMeilleurePlaceCours(TBaseXiZV&, uint32_t, const TypeDomaine&, TypeEvaluationPlacesCours&) override {
    return true;
  }
  // No test here relies on the engine to place a course.
  bool PlacerCours(TBaseXiZV&, uint32_t, uint32_t, const TypeDomaine&, const TypeDomaine&,
                   TypeResultatPlacementCours&) override {
    return false;
  }
  TRef<IInterface> CreerDiagnosticsPartages(TBaseXiZV&) override { return {}; }
};

// The reservation-request service, noting the changes it is told as
// "Methode request value"; one call can be made to raise.
struct TDemandesNotees : EssaiServicesZV::TNoteurService<IServiceDemandeReservation> {
  // AEchec is the name of the method that must raise, spelled as in the journal.
  TDemandesNotees(TListeProxiesServicesInvocables* AListe, std::vector<Chaine>& AJournal, Chaine AEchec = u"")
      : TNoteurService(AListe, AJournal), Echec(std::move(AEchec)) {}
  TRef<IResultat> ModifierDuree(uint32_t ADemande, uint32_t ADuree) override {
    return Noter(u"ModifierDuree", ADemande, ADuree);
  }
  TRef<IResultat> ModifierPlace(uint32_t ADemande, uint32_t APlace) override {
    return Noter(u"ModifierPlace", ADemande, APlace);
  }
  // Notes the call before raising, so the journal also shows the call that was refused. For
  // request 12 shortened to 2 places the entry reads "ModifierDuree 12 2".
  TRef<IResultat> Noter(const Chaine& AMethode, uint32_t ADemande, uint32_t AValeur) {
    TNoteurService::Noter(AMethode + u" " + EssaiServicesZV::Texte(ADemande) + u" " + EssaiServicesZV::Texte(AValeur));
    if (AMethode == Echec) DeclencherResultat<TResultatBaseModificationImpossible>();
    return nullptr;
  }
  Chaine Echec;
};

// E comes first because the service and the tables below are taken from it when the fixture is
// built.
struct ProprietesCours : ::testing::Test {
  EssaiServicesZV::TServicesCoursEssai E;
  TServiceCours* S = E.S.Service<TServiceCours>();
  TXiMemoCours* Memos = E.Base()->XiMemoCOurs();
  TXiCours* Cours() const { return E.Base()->XiCours(); }

  // Five working days of 20 places.
  ProprietesCours() {
    E.Base()->ParametresTemps()->JoursOuvres().SetValeur(62);
    E.Base()->ParametresTemps()->SetPlacesParJour(20);
  }
  // The place held by a course that has none, read from the base's parameters rather than written
  // as a number.
  uint32_t NonPlace() const { return E.Base()->ParametresTemps()->NONPLACE(); }
  const TypeDomaine Semaines1A4 = TypeDomaine::Intervalle(1, 4);
  static constexpr auto Continuer = OOT_ContinuerSiErreur;

  // Creates a new record at each call, so its number differs from the weighting the test courses
  // start with.
  uint32_t Ponderation(uint32_t AValeur) {
    return TestZV::NouvelArticle(*E.Base()->XiPonderation(), E.S.P.Ident,
                                 [&](TypePonderation& p) { p.Valeur = AValeur; });
  }
  uint32_t Typologie(TypeAppelObligTypologieCours AAppel) {
    // The counter makes each name distinct (TP1, TP2 and so on) within one test.
    const uint32_t t = E.S.Typologie(u"TP" + EssaiServicesZV::Texte(++NombreTypologies));
    ModifierArticle(E.Base()->XiTypologieCours(), t, [&](TypeTypologieCours& x) { x.AppelObligatoire = AAppel; });
    return t;
  }
  // Reads the record, lets the callback change it and saves it straight to the table. None of the
  // service's checks, splits or climbs to the parent take place, which is how a test sets a state
  // the service would not produce.
  template <class T, class F>
  static void ModifierArticle(TXiClientServeur<T>* ATable, uint32_t ANumero, F&& AChanger) {
    T r{};
    ATable->Get(ANumero, r);
    AChanger(r);
    ATable->ModifierCS(ANumero, r);
  }
  uint32_t NombreTypologies = 0;
  // A mobile course that is not placed: it takes a value whole.
  uint32_t Mobile(const std::function<void(TypeCours&)>& AChanger = {}) {
    // AChanger runs last, so a test can replace any of the defaults, the potential weeks for
    // example.
    return E.Cours(Semaines1A4, [&](TypeCours& c) {
      c.CoursMobile = true;
      c.DomaineCours = DomaineVide;
      if (AChanger) AChanger(c);
    });
  }
  // A course placed on weeks 1 to 4 at APlace, for ADuree places.
  uint32_t Place(uint32_t APlace, uint32_t ADuree) {
    // The state Pose makes the service judge the course on the weeks it occupies, and a place
    // below NONPLACE can be shifted.
    return E.Cours(Semaines1A4, [&](TypeCours& c) {
      c.Etat = Pose;
      c.Place = APlace;
      c.Duree = ADuree;
    });
  }

  // The messages of the items an array result records, in item order.
  static std::vector<Chaine> Refus(const TRef<IResultat>& AResultat) {
    // A null result gives an empty list, so comparing with VM{} means that no course was refused.
    std::vector<Chaine> m;
    if (AResultat)
      for (const TRef<IResultat>& f : AResultat->Fils()) m.push_back(f->GetMessage());
    return m;
  }
  using VM = std::vector<Chaine>;
  // The message raised when the weeks miss a subject, duration or roll call change. The other
  // properties answer "Modification impossible".
  static inline const Chaine HorsDomaine = u"La modification demandée est inefficace sur le domaine";

  // The memo text of the course, "-" when it has none.
  Chaine Memo(uint32_t ACours) {
    // Tells a course without a memo from one whose memo has an empty text.
    const uint32_t m = E.LireCours(ACours).NumeroMemo;
    if (!m) return u"-";
    TypeMemoCours x{};
    Memos->Get(m, x);
    return x.Texte;
  }
};

// --- Memos ---

TEST_F(ProprietesCours, AMemoIsCreatedChangedAndDeletedByItsText) {
  const uint32_t c = E.Cours(TypeDomaine::Intervalle(1, 4));
  // No memo and no text: nothing may be created, which the count of articles confirms.
  S->AffecterMemoCours(c, u"");
  EXPECT_EQ(Memo(c), u"-");
  EXPECT_EQ(Memos->NombreArticles(), 0u);
  S->AffecterMemoCours(c, u"Salle à préparer");
  const uint32_t m = E.LireCours(c).NumeroMemo;
  EXPECT_EQ(Memo(c), u"Salle à préparer");
  S->AffecterMemoCours(c, u"Apporter les cartes");
  EXPECT_EQ(E.LireCours(c).NumeroMemo, m);  // the same article, its text changed
  EXPECT_EQ(Memo(c), u"Apporter les cartes");
  // An empty text must clear the link and destroy the article; the checks below look at both
  // sides.
  S->AffecterMemoCours(c, u"");
  EXPECT_EQ(E.LireCours(c).NumeroMemo, 0u);
  EXPECT_FALSE(Memos->Existe(m));
  EXPECT_EQ(Memos->NombreArticles(), 0u);
}

TEST_F(ProprietesCours, ACourseWithAMemoGetsNoSecondOne) {
  const uint32_t c = E.Cours(TypeDomaine::Intervalle(1, 4));
  S->CreerMemoCours(c, u"Premier");
  // The refusal must come before the article is created. A count of 1 afterwards shows that no
  // stray memo was left behind.
  EXPECT_EQ(E.Message([&] { S->CreerMemoCours(c, u"Second"); }), u"Contexte d'appel incorrect");
  EXPECT_EQ(Memo(c), u"Premier");
  EXPECT_EQ(Memos->NombreArticles(), 1u);
}

TEST_F(ProprietesCours, AMemoAlreadyGoneLeavesTheCourseWithout) {
  const uint32_t c = E.Cours(TypeDomaine::Intervalle(1, 4));
  S->CreerMemoCours(c, u"Texte");
  // Destroyed directly in the table, so the course still holds the number of a memo that no longer
  // exists. The deletion must clear it without raising.
  Memos->DetruireArticle(E.LireCours(c).NumeroMemo);
  S->SupprimerMemoCours(c);
  EXPECT_EQ(E.LireCours(c).NumeroMemo, 0u);
}

TEST_F(ProprietesCours, EveryMemoChangeNeedsTheRight) {
  const uint32_t avec = E.Cours(TypeDomaine::Intervalle(1, 4)), sans = E.Cours(TypeDomaine::Intervalle(1, 4));
  // Created while the user still has the right, so that there is a memo to change and delete.
  S->CreerMemoCours(avec, u"Texte");
  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right
  // The last call passes through AffecterMemoCours, which has no check of its own and relies on
  // the method it picks.
  for (const auto& appel : std::vector<std::function<void()>>{
           [&] { S->CreerMemoCours(sans, u"Autre"); }, [&] { S->ModifierTexteMemoCours(avec, u"Autre"); },
           [&] { S->SupprimerMemoCours(avec); }, [&] { S->AffecterMemoCours(avec, u""); }})
    EXPECT_EQ(E.Message(appel), u"Droits insuffisants");
  // The right is checked before any write, so both courses are as they were.
  EXPECT_EQ(Memo(avec), u"Texte");
  EXPECT_EQ(Memo(sans), u"-");
}

// --- Weightings, typology, site ---

TEST_F(ProprietesCours, AMobileUnplacedCourseTakesTheValueWholeAndAChildsParentFollows) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines1A4, Semaines1A4}, fils);
  // All three are made mobile, so each child takes a value whole instead of being split.
  for (uint32_t n : {pere, fils[0], fils[1]})
    ModifierArticle(Cours(), n, [](TypeCours& c) { c.CoursMobile = true; });
  const uint32_t p = Ponderation(2), site = E.Base()->XiSite()->CreerCS({0, u"Nord", 0, false});
  TCardinalDynArray dest;
  // Only week 2 is given, yet the child takes the weighting for all its weeks.
  EXPECT_EQ(S->ModifierPonderationTableau({fils[0]}, p, TypeDomaine{2}, dest, Continuer), nullptr);
  EXPECT_EQ(dest, TCardinalDynArray{fils[0]});
  EXPECT_EQ(E.LireCours(fils[0]).NumeroPonderation, p);
  // The parent follows the child that changed, while the other child keeps its weighting.
  EXPECT_EQ(E.LireCours(pere).NumeroPonderation, p);
  EXPECT_NE(E.LireCours(fils[1]).NumeroPonderation, p);
  EXPECT_EQ(S->ModifierPonderationT2Tableau({fils[1]}, p, DomaineComplet, dest, Continuer), nullptr);
  EXPECT_EQ(S->ModifierSiteTableau({fils[1]}, site, DomaineComplet, dest, Continuer), nullptr);
  EXPECT_EQ(E.LireCours(fils[1]).NumeroPonderationT2, p);
  // The parent now shows the site of the second child although the first has none.
  EXPECT_EQ(E.LireCours(pere).NumeroSite, site);
  EXPECT_EQ(E.LireCours(fils[0]).NumeroSite, 0u);
  // Still the parent and two children: no split took place.
  EXPECT_EQ(Cours()->NombreArticles(), 3u);
}

TEST_F(ProprietesCours, TheWeightingOnHalfOfACoursesWeeksLeavesTwoCourses) {
  const uint32_t p = Ponderation(2);
  // A fixed course on weeks 1 to 10. Its first weighting is kept to compare with the part outside
  // the weeks.
  const uint32_t c = E.Cours(TypeDomaine::Intervalle(1, 10)), avant = E.LireCours(c).NumeroPonderation;
  TCardinalDynArray dest;
  EXPECT_EQ(S->ModifierPonderationTableau({c}, p, TypeDomaine::Intervalle(1, 5), dest, Continuer), nullptr);
  EXPECT_EQ(dest, TCardinalDynArray{c});  // the family's course after its compaction
  // The original record becomes the parent of the two parts.
  EXPECT_EQ(E.LireCours(c).ParenteCours, CoursPere);
  std::vector<std::pair<std::string, uint32_t>> parts;
  // Collects every course but the parent, then sorts by weeks, since the order and numbers of the
  // new articles are not what is tested.
  for (uint32_t f : Cours()->NumerosArticles())
    if (f != c) parts.emplace_back(plat::ToUtf8(E.LireCours(f).DomaineCours.ToStringCourte()), E.LireCours(f).NumeroPonderation);
  std::sort(parts.begin(), parts.end());
  EXPECT_EQ(parts, (std::vector<std::pair<std::string, uint32_t>>{{"[1..5]", p}, {"[6..10]", avant}}));
}

TEST_F(ProprietesCours, ARefusedSplitGivesTheValueToTheWholeCourse) {
  const uint32_t p = Ponderation(2);
  // Every week of a fixed course: it cannot be split there.
  const uint32_t c = E.Cours(TypeDomaine::Intervalle(1, 10));
  TCardinalDynArray dest;
  // A null result although the split was refused: the refusal stays inside the service.
  EXPECT_EQ(S->ModifierPonderationTableau({c}, p, DomaineComplet, dest, Continuer), nullptr);
  EXPECT_EQ(dest, TCardinalDynArray{c});
  EXPECT_EQ(E.LireCours(c).ParenteCours, CoursSimple);
  EXPECT_EQ(E.LireCours(c).NumeroPonderation, p);
  EXPECT_EQ(Cours()->NombreArticles(), 1u);
}

TEST_F(ProprietesCours, AValueAlreadyThereChangesNothingAndSplitsNothing) {
  const uint32_t p = Ponderation(2), t = Typologie(aotcNonRenseignee);
  // The values are set when the course is created, so the calls below find them already in place.
  const uint32_t c = E.Cours(TypeDomaine::Intervalle(1, 10), [&](TypeCours& x) {
    x.NumeroPonderation = x.NumeroPonderationT2 = p;
    x.NumeroTypologie = t;
  });
  // Written before the hook is added, so this save is not among those recorded.
  S->AffecterMemoCours(c, u"Même texte");
  const TypeDomaine moitie = TypeDomaine::Intervalle(1, 5);
  // All five calls aim at half of the weeks, which would split the course if the service did not
  // compare values first. The site is 0 because the course has none.
  std::vector<std::function<TRef<IResultat>(TCardinalDynArray&)>> appels = {
      [&](TCardinalDynArray& d) { return S->ModifierPonderationTableau({c}, p, moitie, d, Continuer); },
      [&](TCardinalDynArray& d) { return S->ModifierPonderationT2Tableau({c}, p, moitie, d, Continuer); },
      [&](TCardinalDynArray& d) { return S->ModifierTypologieTableau({c}, t, moitie, d, Continuer); },
      [&](TCardinalDynArray& d) { return S->ModifierSiteTableau({c}, 0, moitie, d, Continuer); },
      [&](TCardinalDynArray& d) { return S->ModifierMemoTableau({c}, u"Même texte", moitie, d, Continuer); }};
  std::vector<TypeOperationUtilisateur> vues;
  Cours()->AjouterHook(Creer<EssaiServicesZV::TOperationsVues>(Cours(), vues));
  const TypeCours avant = E.LireCours(c);
  for (size_t i = 0; i < appels.size(); ++i) {
    // Starts with a foreign number to show that the array is replaced, not extended.
    TCardinalDynArray dest{99};
    EXPECT_EQ(appels[i](dest), nullptr) << i;
    EXPECT_EQ(dest, TCardinalDynArray{c}) << i;
  }
  // Not even an identical rewrite of the course is allowed.
  EXPECT_TRUE(vues.empty());
  EXPECT_EQ(Cours()->NombreArticles(), 1u);
  EXPECT_EQ(E.LireCours(c).ParenteCours, CoursSimple);
  EXPECT_EQ(E.LireCours(c).NumeroMemo, avant.NumeroMemo);
}

TEST_F(ProprietesCours, AParentMarkedNonEvaluableIsLeftAndSucceeds) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines1A4, Semaines1A4}, fils);
  for (uint32_t n : {pere, fils[0], fils[1]})
    ModifierArticle(Cours(), n, [](TypeCours& c) {
      // Mobile, so that the last step can give the value whole, without a split, once the mark is
      // removed.
      c.CoursMobile = true;
      c.Compactabilite = TypeEnsembleCompactabilite{NonEvaluable};
    });
  // Of two durations, as a parent marked so is: compacting it keeps the mark.
  ModifierArticle(Cours(), fils[1], [](TypeCours& c) { c.Duree += 1; });
  const uint32_t p = Ponderation(2), t = Typologie(aotcOui);
  TCardinalDynArray dest;
  // Success without any change: the service passes over the children of a parent so marked.
  EXPECT_EQ(S->ModifierPonderationTableau({pere}, p, DomaineComplet, dest, Continuer), nullptr);
  EXPECT_EQ(S->ModifierTypologieTableau({pere}, t, DomaineComplet, dest, Continuer), nullptr);
  EXPECT_EQ(dest, TCardinalDynArray{pere});
  for (uint32_t n : {pere, fils[0], fils[1]}) {
    EXPECT_NE(E.LireCours(n).NumeroPonderation, p) << n;
    EXPECT_NE(E.LireCours(n).NumeroTypologie, t) << n;
  }
  // Without the mark the children take it, and the parent with them.
  ModifierArticle(Cours(), pere, [](TypeCours& c) { c.Compactabilite = {}; });
  EXPECT_EQ(S->ModifierPonderationTableau({pere}, p, DomaineComplet, dest, Continuer), nullptr);
  for (uint32_t n : {pere, fils[0], fils[1]}) EXPECT_EQ(E.LireCours(n).NumeroPonderation, p) << n;
}

TEST_F(ProprietesCours, TheTypologysRollCallSetsClearsOrLeavesTheMandatoryRollCall) {
  // Yes sets the flag and no clears it, each from the opposite value. The unset choice is tried
  // from both values, to show that it leaves the flag alone rather than clearing it.
  const struct {
    TypeAppelObligTypologieCours Appel;
    bool Avant, Apres;
  } cas[] = {{aotcOui, false, true}, {aotcNon, true, false}, {aotcNonRenseignee, true, true},
             {aotcNonRenseignee, false, false}};
  for (const auto& k : cas) {
    const uint32_t t = Typologie(k.Appel);
    // A new mobile course for each case, so no flag carries over from the one before.
    const uint32_t c = Mobile([&](TypeCours& x) { x.AppelOblig = k.Avant; });
    TCardinalDynArray dest;
    EXPECT_EQ(S->ModifierTypologieTableau({c}, t, DomaineComplet, dest, Continuer), nullptr);
    EXPECT_EQ(E.LireCours(c).NumeroTypologie, t);
    EXPECT_EQ(E.LireCours(c).AppelOblig, k.Apres) << k.Appel << k.Avant;
  }
}

TEST_F(ProprietesCours, RefusalsAreRecordedAndTheItemsOwnNumberIsItsDestination) {
  const uint32_t p = Ponderation(2);
  // The second course can only take place in week 30, far from the week 2 treated below.
  const uint32_t c = Mobile(), loin = Mobile([](TypeCours& x) { x.DomainePotentiel = TypeDomaine{30}; });
  TCardinalDynArray dest;
  // The weeks miss the second course.
  TRef<IResultat> r = S->ModifierPonderationTableau({loin, c}, p, TypeDomaine{2}, dest, Continuer);
  // The failing course comes first, so the other one's new weighting shows that the array went on
  // after the error.
  EXPECT_EQ(Refus(r), VM{u"Modification impossible"});
  // The refused course keeps its own number in its own position.
  EXPECT_EQ(dest, (TCardinalDynArray{loin, c}));
  EXPECT_EQ(E.LireCours(c).NumeroPonderation, p);
  EXPECT_NE(E.LireCours(loin).NumeroPonderation, p);
  // 0 is no weighting and no typology, but no site.
  EXPECT_ANY_THROW(S->ModifierPonderationTableau({c}, 0, DomaineComplet, dest, OOT_AnnulerSiErreur));
  EXPECT_ANY_THROW(S->ModifierTypologieTableau({c}, 0, DomaineComplet, dest, OOT_AnnulerSiErreur));
  EXPECT_EQ(S->ModifierSiteTableau({c}, 0, DomaineComplet, dest, OOT_AnnulerSiErreur), nullptr);
  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right
  // The missing right is recorded for the course like any other refusal.
  EXPECT_EQ(Refus(S->ModifierPonderationT2Tableau({c}, p, DomaineComplet, dest, Continuer)),
            VM{u"Droits insuffisants"});
}

// --- Memo on a domain ---

TEST_F(ProprietesCours, AnEmptyMemoDeletesTheMemoArticle) {
  const uint32_t c = Mobile();
  TCardinalDynArray dest;
  // The first call creates the memo, the second deletes it. The course is mobile and unplaced, so
  // it is not split.
  EXPECT_EQ(S->ModifierMemoTableau({c}, u"Apporter les cartes", DomaineComplet, dest, Continuer), nullptr);
  const uint32_t m = E.LireCours(c).NumeroMemo;
  EXPECT_EQ(Memo(c), u"Apporter les cartes");
  EXPECT_EQ(S->ModifierMemoTableau({c}, u"", DomaineComplet, dest, Continuer), nullptr);
  EXPECT_EQ(dest, TCardinalDynArray{c});
  EXPECT_EQ(E.LireCours(c).NumeroMemo, 0u);
  EXPECT_FALSE(Memos->Existe(m));
}

TEST_F(ProprietesCours, AParentsChildrenTakeTheMemoAndTheParentFollowsThem) {
  TCardinalDynArray fils;
  // The children share no week, so covering both takes all eight weeks.
  const uint32_t pere = E.Famille({TypeDomaine::Intervalle(1, 4), TypeDomaine::Intervalle(5, 8)}, fils);
  TCardinalDynArray dest;
  EXPECT_EQ(S->ModifierMemoTableau({pere}, u"Apporter les cartes", DomaineComplet, dest, Continuer), nullptr);
  // The compaction may leave another course than the parent to stand for the family, so the memo
  // is read through the destination.
  ASSERT_EQ(dest.size(), 1u);
  EXPECT_EQ(Memo(dest[0]), u"Apporter les cartes");
  // Children merged by the compaction are gone, so only the courses that still exist are read.
  for (uint32_t n : {pere, fils[0], fils[1]})
    if (Cours()->Existe(n)) {
      EXPECT_EQ(Memo(n), u"Apporter les cartes") << n;
    }
}

// --- Subject ---

TEST_F(ProprietesCours, OnlyParentsTakeASubjectOfTheirOwn) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines1A4}, fils), simple = Mobile();
  const uint32_t m = E.S.P.Matiere(u"Chimie");
  const uint32_t avant = E.LireCours(simple).NumeroMatiere;
  // Neither the child nor the simple course is an error; both are passed over and the result is
  // null.
  EXPECT_EQ(S->ModifierMatiereTableauPere({pere, fils[0], simple}, m, Continuer), nullptr);
  EXPECT_EQ(E.LireCours(pere).NumeroMatiere, m);
  EXPECT_EQ(E.LireCours(fils[0]).NumeroMatiere, avant);
  EXPECT_EQ(E.LireCours(simple).NumeroMatiere, avant);
  // Locks every potential week of the parent, which leaves none for the change.
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(Semaines1A4);
  EXPECT_EQ(Refus(S->ModifierMatiereTableauPere({pere}, E.S.P.Matiere(u"Physique"), Continuer)), VM{HorsDomaine});
  EXPECT_EQ(E.LireCours(pere).NumeroMatiere, m);
}

TEST_F(ProprietesCours, TheSubjectGoesToTheChildrenOnTheWeeksThatAreNotLocked) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines1A4, Semaines1A4}, fils);
  for (uint32_t n : {pere, fils[0], fils[1]})
    ModifierArticle(Cours(), n, [](TypeCours& c) { c.CoursMobile = true; });
  const uint32_t m = E.S.P.Matiere(u"Chimie"), avant = E.LireCours(pere).NumeroMatiere;
  uint32_t dest = 0;
  // The children take the subject but the parent keeps its own, unlike with a weighting or a site.
  EXPECT_EQ(S->ModifierMatiere(pere, m, DomaineComplet, dest), nullptr);
  EXPECT_EQ(dest, pere);
  EXPECT_EQ(E.LireCours(pere).NumeroMatiere, avant);
  for (uint32_t f : fils) EXPECT_EQ(E.LireCours(f).NumeroMatiere, m);
  // Treated weeks that are all locked miss the course.
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(TypeDomaine{2});
  // Week 2 less the locked week 2 leaves no week at all, so the subject is refused with the
  // out-of-domain message.
  EXPECT_EQ(E.Message([&] { S->ModifierMatiere(fils[0], E.S.P.Matiere(u"Physique"), TypeDomaine{2}, dest); }),
            u"La modification demandée est inefficace sur le domaine");
  EXPECT_EQ(E.LireCours(fils[0]).NumeroMatiere, m);
}

// --- Duration ---

TEST_F(ProprietesCours, ADurationOfNoPlaceOrBeyondADayIsRefused) {
  // The fixture's days have 20 places, so the durations tried are 0 and 21.
  const uint32_t c = Place(25, 2), places = E.Base()->ParametresTemps()->PlacesParJour();
  for (uint32_t duree : {0u, places + 1}) {
    TCardinalDynArray dest;
    EXPECT_EQ(Refus(S->ModifierDureeTableau({c}, duree, false, false, DomaineComplet, dest, Continuer)),
              VM{HorsDomaine})
        << duree;
    // A refused course is its own destination.
    EXPECT_EQ(dest, TCardinalDynArray{c});
    EXPECT_EQ(E.LireCours(c).Duree, 2u);
  }
}

TEST_F(ProprietesCours, FromTheTopAPlacedCourseStartsLaterWhenShortenedAndEarlierWhenLengthened) {
  // Must outlive the loop: each change below asks whether the new duration fits.
  TMoteurLibre moteur;
  // Each case starts at place 25 with 4 places. From the top, 2 places give 25 + (4 - 2) = 27 and
  // 5 give 25 + (4 - 5) = 24; otherwise the start stays at 25 whatever the duration.
  const struct {
    uint32_t Duree;
    bool ParLeHaut;
    uint32_t Place;
  } cas[] = {{2, true, 27}, {5, true, 24}, {2, false, 25}, {6, false, 25}};
  for (const auto& k : cas) {
    // A new course for each case, or the shifts would add up.
    const uint32_t c = Place(25, 4);
    TCardinalDynArray dest;
    EXPECT_EQ(Refus(S->ModifierDureeTableau({c}, k.Duree, k.ParLeHaut, false, DomaineComplet, dest, Continuer)), VM{})
        << k.Duree;
    EXPECT_EQ(dest, TCardinalDynArray{c});
    EXPECT_EQ(E.LireCours(c).Duree, k.Duree);
    EXPECT_EQ(E.LireCours(c).Place, k.Place) << k.Duree << k.ParLeHaut;
  }
}

TEST_F(ProprietesCours, TheReservationRequestOfTheCourseIsToldItsDurationAndPlaceAndItsFailuresIgnored) {
  TMoteurLibre moteur;
  const uint32_t c = Place(25, 4);
  const uint32_t prof = E.Ressource(TypeGenreRessource::Professeur, u"Durand");
  // The link is the course number held by the request; the service finds the request from the
  // course.
  const uint32_t demande = TestZV::NouvelArticle(*E.Base()->XiDemandeReservation(), E.S.P.Ident,
                                                 [&](TypeDemandeReservation& d) {
                                                   d.GenreDemandeur = ddrProfesseur;
                                                   d.NumeroDemandeur = prof;
                                                   d.NumeroCours = c;
                                                 });
  const Chaine d = EssaiServicesZV::Texte(demande);
  TCardinalDynArray dest;
  // No request service in the list: the course changes all the same.
  EXPECT_EQ(Refus(S->ModifierDureeTableau({c}, 3, true, false, DomaineComplet, dest, Continuer)), VM{});
  EXPECT_EQ(E.LireCours(c).Duree, 3u);
  std::vector<Chaine> journal;
  Creer<TDemandesNotees>(E.S.Liste.get(), journal);
  EXPECT_EQ(Refus(S->ModifierDureeTableau({c}, 2, true, false, DomaineComplet, dest, Continuer)), VM{});
  // From 3 places to 2 the start moves from 26 to 27. The service is told the place already
  // shifted, and after the duration.
  EXPECT_EQ(journal, (VM{u"ModifierDuree " + d + u" 2", u"ModifierPlace " + d + u" 27"}));
  EXPECT_EQ(E.LireCours(c).Place, 27u);
  // A request service that refuses stops at its refusal, the course changed.
  journal.clear();
  Creer<TDemandesNotees>(E.S.Liste.get(), journal, u"ModifierDuree");
  // From 2 places to 4 the shift is -2, so the course goes back from 27 to 25.
  EXPECT_EQ(Refus(S->ModifierDureeTableau({c}, 4, true, false, DomaineComplet, dest, Continuer)), VM{});
  // No ModifierPlace entry: the refused duration ended the exchange, while the course kept both
  // its new values.
  EXPECT_EQ(journal, VM{u"ModifierDuree " + d + u" 4"});
  EXPECT_EQ(E.LireCours(c).Duree, 4u);
  EXPECT_EQ(E.LireCours(c).Place, 25u);
}

TEST_F(ProprietesCours, ThePartOfAPlacedCourseInsideTheWeeksTakesTheDurationAndIsTheDestination) {
  TMoteurLibre moteur;
  // Placed on weeks 1 to 10, so a change on weeks 1 to 5 must cut it in two.
  const uint32_t c = E.Cours(TypeDomaine::Intervalle(1, 10), [](TypeCours& x) {
    x.Etat = Pose;
    x.Place = 25;
    x.Duree = 4;
  });
  TCardinalDynArray dest;
  EXPECT_EQ(Refus(S->ModifierDureeTableau({c}, 2, true, false, TypeDomaine::Intervalle(1, 5), dest, Continuer)),
            VM{});
  ASSERT_EQ(dest.size(), 1u);
  // The destination is the part that took the duration, not the course given.
  ASSERT_NE(dest[0], c);
  EXPECT_EQ(E.LireCours(dest[0]).DomaineCours, TypeDomaine::Intervalle(1, 5));
  EXPECT_EQ(E.LireCours(dest[0]).Duree, 2u);
  EXPECT_EQ(E.LireCours(dest[0]).Place, 27u);
  // Past the course given and the destination, what remains is the part outside the weeks, which
  // keeps its 4 places.
  for (uint32_t f : Cours()->NumerosArticles())
    if (f != c && f != dest[0]) {
      EXPECT_EQ(E.LireCours(f).DomaineCours, TypeDomaine::Intervalle(6, 10));
      EXPECT_EQ(E.LireCours(f).Duree, 4u);
    }
}

TEST_F(ProprietesCours, AMobileUnplacedCourseTakesTheDurationAndItsPlaceStays) {
  // Its potential weeks go beyond the four treated, so the course is not wholly covered. It still
  // takes the duration whole because it is mobile and has no place.
  const uint32_t c = Mobile([](TypeCours& x) { x.DomainePotentiel = TypeDomaine::Intervalle(1, 10); });
  TCardinalDynArray dest;
  EXPECT_EQ(S->ModifierDureeTableau({c}, 3, true, false, Semaines1A4, dest, Continuer), nullptr);
  EXPECT_EQ(E.LireCours(c).Duree, 3u);
  // The change is made from the top, but NONPLACE must not be shifted.
  EXPECT_EQ(E.LireCours(c).Place, NonPlace());
}

// --- User operations ---

TEST_F(ProprietesCours, EachOperationHoldsItsUserOperation) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines1A4}, fils);
  // The typology says nothing of the roll call. With yes or no the service would also call
  // ModifierAppelOblig, which opens an operation of its own.
  const uint32_t c = Mobile(), p = Ponderation(2), t = Typologie(aotcNonRenseignee), m = E.S.P.Matiere(u"Chimie");
  const uint32_t site = E.Base()->XiSite()->CreerCS({0, u"Nord", 0, false});
  TCardinalDynArray d;
  uint32_t n = 0;
  // Pairs each call with the operation its writes must carry. Each case gives the course or the
  // parent a value it does not have yet, so that something is written.
  const std::vector<std::pair<TypeOperationUtilisateur, std::function<TRef<IResultat>()>>> cas = {
      {TO_CoursPonderation, [&] { return S->ModifierPonderationTableau({c}, p, DomaineComplet, d, Continuer); }},
      {TO_CoursPonderationT2, [&] { return S->ModifierPonderationT2Tableau({c}, p, DomaineComplet, d, Continuer); }},
      {TO_CoursTypologie, [&] { return S->ModifierTypologieTableau({c}, t, DomaineComplet, d, Continuer); }},
      {TO_CoursSite, [&] { return S->ModifierSiteTableau({c}, site, DomaineComplet, d, Continuer); }},
      {TO_CoursMemo, [&] { return S->ModifierMemoTableau({c}, u"Texte", DomaineComplet, d, Continuer); }},
      {TO_CoursMatiere, [&] { return S->ModifierMatiereTableauPere({pere}, m, Continuer); }},
      {TO_CoursMatiere, [&] { return S->ModifierMatiere(c, m, DomaineComplet, n); }},
      {TO_CoursDuree, [&] { return S->ModifierDureeTableau({c}, 3, false, false, DomaineComplet, d, Continuer); }}};
  std::vector<TypeOperationUtilisateur> vues;
  Cours()->AjouterHook(Creer<EssaiServicesZV::TOperationsVues>(Cours(), vues));
  for (const auto& [operation, appel] : cas) {
    vues.clear();
    EXPECT_EQ(Refus(appel()), VM{}) << operation;
    // Without a recorded write the comparison below would pass on two empty lists.
    EXPECT_FALSE(vues.empty()) << operation;
    EXPECT_EQ(vues, std::vector<TypeOperationUtilisateur>(vues.size(), operation)) << operation;
  }
}

// --- Mandatory roll call ---

TEST_F(ProprietesCours, TheMandatoryRollCallNeedsAWeekThatIsNotLocked) {
  TCardinalDynArray fils;
  // The second course is on week 9, outside the weeks locked later.
  const uint32_t pere = E.Famille({Semaines1A4}, fils), autre = E.Cours(TypeDomaine{9});
  std::vector<TypeOperationUtilisateur> vues;
  Cours()->AjouterHook(Creer<EssaiServicesZV::TOperationsVues>(Cours(), vues));
  // Only the parent's record changes: its child keeps its flag, and a single write is recorded.
  EXPECT_EQ(S->ModifierAppelOblig(pere, true), nullptr);
  EXPECT_TRUE(E.LireCours(pere).AppelOblig);
  EXPECT_FALSE(E.LireCours(fils[0]).AppelOblig);
  EXPECT_EQ(vues, std::vector<TypeOperationUtilisateur>{TO_CoursAppelOblig});
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(Semaines1A4);
  // The child has all its weeks locked and is refused; the course on week 9 comes after it and is
  // still changed.
  EXPECT_EQ(Refus(S->ModifierAppelObligTableau({fils[0], autre}, true, Continuer)), VM{HorsDomaine});
  EXPECT_FALSE(E.LireCours(fils[0]).AppelOblig);
  EXPECT_TRUE(E.LireCours(autre).AppelOblig);
}

}  // namespace
