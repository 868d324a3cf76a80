/*
 * Runs the site service on a test working copy holding one site, marked as the main one, together
 * with the real course service and a room service that records the moves it is asked for. Most
 * checks read the tables back after a call, since a null result only says that the operation was
 * accepted. Refusals show up as raised results or as exceptions, and the tests on undone deletions
 * compare courses, rooms and travels with their state before the call. One test goes through a
 * peer's proxy, and the last builds a separate local list.
 */
#include "services/ImplServiceZV_Site.h"

#include <gtest/gtest.h>

#include "foundation/text/MethodesChaine.h"
#include "services/ImplServiceZV_Cours.h"
#include "services/ImplServiceZV_Situation.h"
#include "services/ProxiesServicesLocauxZV.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/InvocateurPairEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;
using EssaiServicesZV::Texte;

// The room service as the site deletion sees it: each move noted as
// "Salles rooms site" and applied, unless it is made to refuse.
struct TSallesDeplacees : EssaiServicesZV::TNoteurService<IServiceSalle> {
  TSallesDeplacees(TListeProxiesServicesInvocables* AListe, std::vector<Chaine>& AJournal, TBaseXiZV* ABase)
      : TNoteurService(AListe, AJournal), Base(ABase) {}
  TRef<IResultat> ModifierSiteDuTableau(const TCardinalDynArray& ASalles, uint32_t ASite,
                                        TypeOptionOperationTableau AOption) override {
    Noter(u"Salles " + Texte(ASalles) + u" " + Texte(ASite) + u" " + Texte(static_cast<uint32_t>(AOption)));
    for (uint32_t n : ASalles) {
      // The full record is read first because ModifierCS writes the full record back; only the
      // site differs, so the room's other fields survive the move.
      TypeRessource r{};
      Base->XiRessource()->Get(n, r);
      r.NumeroSite = ASite;
      Base->XiRessource()->ModifierCS(n, r);
    }
    // The refusal comes after the rooms have been written, so a test that sets Refuser checks that
    // changes already made are undone, not merely that none was started.
    if (Refuser) DeclencherResultat<TResultatBaseModificationImpossible>();
    return nullptr;
  }
  TBaseXiZV* Base;
  bool Refuser = false;
};

// A main site, the site and course services and the noting room service.
struct Sites : ::testing::Test {
  Sites() {
    // E and S are already usable here: default member initialisers run before the constructor's
    // body.
    principal = Site(u"Principal");
    // Creating a site does not make it the main one, so its number is written straight into the
    // table. Without this, the tests on the main site's refusals and on where rooms go would have
    // no main site to work with.
    Base()->XiSite()->FNumeroSitePrincipal = principal;
    // Called for its effect on the list alone: Supprimer moves the courses through the course
    // service found there.
    E.S.Service<TServiceCours>();
    salles = ::Creer<TSallesDeplacees>(E.S.Liste.get(), journal, Base());
  }
  TBaseXiZV* Base() const { return E.Base(); }
  uint32_t Site(const Chaine& ANom) {
    uint32_t n = 0;
    // A null result means success. The colour given here is the one the first test expects to read
    // back.
    EXPECT_EQ(S->Creer(ANom, 0x00FF00, n), nullptr);
    return n;
  }
  TypeSite LireSite(uint32_t ANumero) {
    TypeSite s{};
    Base()->XiSite()->Get(ANumero, s);
    return s;
  }
  // The travels, "A>B:duration" each, in number order.
  std::vector<std::string> Trajets() {
    std::vector<std::string> t;
    for (uint32_t n : Base()->XiTrajetSite()->NumerosArticles()) {
      TypeTrajetSite x{};
      Base()->XiTrajetSite()->Get(n, x);
      t.push_back(std::to_string(x.NumeroSiteA) + ">" + std::to_string(x.NumeroSiteB) + ":" +
                  std::to_string(x.DureeTrajet));
    }
    return t;
  }
  // The site is set directly in the table, without the room service, so preparing a room leaves
  // nothing in the journal.
  uint32_t Salle(const Chaine& ANom, uint32_t ASite) {
    const uint32_t n = E.Ressource(TypeGenreRessource::Salle, ANom);
    TypeRessource r = E.Lire(n);
    r.NumeroSite = ASite;
    Base()->XiRessource()->ModifierCS(n, r);
    return n;
  }

  EssaiServicesZV::TServicesCoursEssai E;
  // Must stay declared after E, whose list makes the service: members are initialised in order of
  // declaration.
  TServiceSite* S = E.S.Service<TServiceSite>();
  std::vector<Chaine> journal;
  TSallesDeplacees* salles = nullptr;
  uint32_t principal = 0;
};

TEST_F(Sites, ANewSiteTravelsInZeroToAndFromEveryOtherSite) {
  // The fixture's single site has no other site to be paired with, so no travel exists yet.
  EXPECT_TRUE(Trajets().empty());
  const uint32_t b = Site(u"B");
  const std::string p = std::to_string(principal), sb = std::to_string(b);
  EXPECT_EQ(Trajets(), (std::vector<std::string>{p + ">" + sb + ":0", sb + ">" + p + ":0"}));
  const uint32_t c = Site(u"C");
  const std::string sc = std::to_string(c);
  // Three sites give 3 x 2 = 6 ordered pairs. As the list is in number order, this also fixes the
  // order of creation: for each older site in turn, the travel from it to the new one, then the
  // way back.
  EXPECT_EQ(Trajets(), (std::vector<std::string>{p + ">" + sb + ":0", sb + ">" + p + ":0", p + ">" + sc + ":0",
                                                 sc + ">" + p + ":0", sb + ">" + sc + ":0", sc + ">" + sb + ":0"}));
  const TypeSite lu = LireSite(c);
  EXPECT_EQ(Chaine(lu.Nom), u"C");
  EXPECT_EQ(lu.Couleur, 0x00FF00u);
  EXPECT_FALSE(lu.EstParDefaut);
}

TEST_F(Sites, ANameIsCutToThirtyCharactersNeverInHalfACharacter) {
  // The last name is 29 letters and one character that takes two UTF-16 units, 31 units in all. A
  // cut at 30 would fall between the two units, so the whole character goes and 29 letters remain.
  struct Cas {
    Chaine Nom, Stocke;
  } cas[] = {{Chaine(31, u'a'), Chaine(30, u'a')},
             {Chaine(30, u'b'), Chaine(30, u'b')},
             {Chaine(29, u'c') + u"\U0001F3EB", Chaine(29, u'c')}};
  for (const Cas& c : cas) {
    const uint32_t n = Site(c.Nom);
    EXPECT_EQ(Chaine(LireSite(n).Nom), c.Stocke);
    // The added letter shifts the cut: the last name becomes 1 + 29 + 2 = 32 units, and 30 units
    // now end exactly before the two-unit character, so nothing more than that character is lost.
    EXPECT_EQ(S->ModifierNom(n, u"x" + c.Nom), nullptr);
    EXPECT_EQ(Chaine(LireSite(n).Nom), TMethodesChaine::CouperA(u"x" + c.Nom, 30));
    // Leaves the main site alone again before the next name is tried.
    S->Supprimer(n);
  }
}

TEST_F(Sites, TheMainSiteKeepsItsNameAndStaysButItsColourChanges) {
  EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>([&] { S->ModifierNom(principal, u"Autre"); }));
  EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>([&] { S->Supprimer(principal); }));
  EXPECT_EQ(Chaine(LireSite(principal).Nom), u"Principal");
  EXPECT_EQ(S->ModifierCouleur(principal, 0x0000FF), nullptr);
  EXPECT_EQ(LireSite(principal).Couleur, 0x0000FFu);
  // A number without an article, 0 included, ends in an exception, unlike the main site's refusal,
  // which is a raised result.
  EXPECT_THROW(S->ModifierCouleur(principal + 50, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(Sites, ATravelsDurationIsSetOnItsEntryAlone) {
  const uint32_t b = Site(u"B");
  const uint32_t aller = Base()->XiTrajetSite()->NumeroArticleDeSiteAEtSiteB(principal, b);
  EXPECT_EQ(S->ModifierDureeTrajet(aller, KDelaiTrajetLendemain), nullptr);
  EXPECT_EQ(Base()->XiTrajetSite()->DureeTrajetSite(aller), KDelaiTrajetLendemain);
  // The way back is an entry of its own and keeps the duration 0 it got at creation.
  EXPECT_EQ(Base()->XiTrajetSite()->DureeTrajetSite(Base()->XiTrajetSite()->NumeroArticleDeSiteAEtSiteB(b, principal)),
            0);
  EXPECT_THROW(S->ModifierDureeTrajet(aller + 50, 3), EExceptionArticleInexistant);
}

TEST_F(Sites, DeletingASiteMovesItsCoursesAndRoomsThenDeletesItsTravelsAndItself) {
  const uint32_t b = Site(u"B"), c = Site(u"C");
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(3, 4), [&](TypeCours& x) { x.NumeroSite = b; });
  const uint32_t autreCours = E.Cours(TypeDomaine::Intervalle(3, 3), [&](TypeCours& x) { x.NumeroSite = c; });
  const uint32_t salle = Salle(u"S1", b), autreSalle = Salle(u"S2", c);
  EXPECT_EQ(S->Supprimer(b), nullptr);
  EXPECT_FALSE(Base()->XiSite()->Existe(b));
  // 0 stands for no site.
  EXPECT_EQ(E.LireCours(cours).NumeroSite, 0u);
  EXPECT_EQ(E.LireCours(autreCours).NumeroSite, c);
  // A single entry means that the rooms of the deleted site went in one call, and that the room of
  // the other site was not part of it. The final 0 is the numeric value of the option passed with
  // the array.
  EXPECT_EQ(journal, (std::vector<Chaine>{u"Salles " + Texte(salle) + u" " + Texte(principal) + u" 0"}));
  EXPECT_EQ(E.Lire(salle).NumeroSite, principal);
  EXPECT_EQ(E.Lire(autreSalle).NumeroSite, c);
  const std::string p = std::to_string(principal), sc = std::to_string(c);
  // Of the six travels between three sites, the four that touch the deleted one are gone.
  EXPECT_EQ(Trajets(), (std::vector<std::string>{p + ">" + sc + ":0", sc + ">" + p + ":0"}));
}

TEST_F(Sites, ARoomThatCannotMoveLeavesTheWholeDeletionUndone) {
  const uint32_t b = Site(u"B");
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(3, 3), [&](TypeCours& x) { x.NumeroSite = b; });
  const uint32_t salle = Salle(u"S1", b);
  // Taken before the attempt, so that the last check compares numbers' order and durations as well
  // as the count.
  const std::vector<std::string> trajets = Trajets();
  salles->Refuser = true;
  EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] { S->Supprimer(b); }));
  EXPECT_TRUE(Base()->XiSite()->Existe(b));
  EXPECT_EQ(E.LireCours(cours).NumeroSite, b);
  // The room service had already written the main site into this room before refusing, so finding
  // the old site here shows the transaction rolled back.
  EXPECT_EQ(E.Lire(salle).NumeroSite, b);
  EXPECT_EQ(Trajets(), trajets);
}

// Each setting lands in the site parameters of the service's own base.
TEST_F(Sites, TheSettingsAreStoredInTheBasesSiteParameters) {
  // A reference to the base's own parameters: each check below sees the latest stored value
  // without fetching them again.
  TParametresSite& p = *Base()->ParametresSite();
  S->ModifierActivation(SurPauses);
  EXPECT_EQ(p.GenreActivation(), SurPauses);
  S->ModifierActivationPause(2, true);
  EXPECT_TRUE(p.Pause2Activation());
  EXPECT_FALSE(p.Pause1Activation());
  S->ModifierPositionPause(3, 7);
  EXPECT_EQ(p.Pause3Position(), 7u);
  S->ModifierActivationPause(4, true);  // no such pause: nothing changes
  S->ModifierPositionPause(0, 9);
  // Pauses are numbered from 1, so position 9 sent for pause 0 must not land in the first pause.
  EXPECT_NE(p.Pause1Position(), 9u);
  S->ModifierMaxChangementsProf(2);
  S->ModifierMaxChangementsEleves(3);
  EXPECT_EQ(p.MaxChangementsProf(), 2u);
  EXPECT_EQ(p.MaxChangementsEleves(), 3u);
}

// A peer's call: the created number comes back as the site's, the
// deletion finds the site by its ident.
TEST_F(Sites, APeerCreatesAndDeletesASiteByItsIdent) {
  TRef<IServiceSite> pair = EssaiServicesZV::ServiceDuPair<IServiceSite>(E.S.Liste.get(), E.S.Net.get());
  uint32_t n = 0;
  EXPECT_EQ(pair->Creer(u"Annexe", 0, n), nullptr);
  ASSERT_TRUE(Base()->XiSite()->Existe(n));
  EXPECT_EQ(Chaine(LireSite(n).Nom), u"Annexe");
  EXPECT_EQ(Trajets().size(), 2u);
  EXPECT_EQ(pair->Supprimer(n), nullptr);
  EXPECT_FALSE(Base()->XiSite()->Existe(n));
  EXPECT_TRUE(Trajets().empty());
}

// The deletion moves only courses and rooms: a course model that still
// names the site makes the table refuse it, and nothing changes.
TEST_F(Sites, ASiteACourseModelStillNamesIsNotDeletedAndNothingMoves) {
  const uint32_t b = Site(u"B");
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(3, 3), [&](TypeCours& x) { x.NumeroSite = b; });
  // The typology and weighting are borrowed from the course, so the site is the only reference
  // that matters to this test.
  const uint32_t modele = TestZV::NouvelArticle(*Base()->XiModeleCours(), E.S.P.Ident, [&](TypeModeleCours& m) {
    m.NumeroSite = b;
    m.NumeroTypologie = E.LireCours(cours).NumeroTypologie;
    m.NumeroPonderation = E.LireCours(cours).NumeroPonderation;
  });
  EXPECT_EQ(E.Message([&] { S->Supprimer(b); }), u"Tentative de suppression d'un article référencé");
  EXPECT_TRUE(Base()->XiSite()->Existe(b));
  EXPECT_EQ(Base()->XiModeleCours()->GetArticleEx(modele)->FContenu.NumeroSite, b);
  // The deletion takes courses off the site before it destroys the site, so this course is back on
  // it only because the refusal undid that step.
  EXPECT_EQ(E.LireCours(cours).NumeroSite, b);
  EXPECT_EQ(Trajets().size(), 2u);
}

// The local list of a base makes both services.
TEST_F(Sites, TheLocalListMakesTheSiteAndSituationServices) {
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(Base(), E.S.Net.get()));
  // The cast succeeds only for the local implementation; another class behind the same interface
  // would give null.
  EXPECT_NE(dynamic_cast<TServiceSite*>(AccederServiceSite(liste.get()).get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceSituation*>(AccederServiceSituation(liste.get()).get()), nullptr);
  liste->Vider();
}

}  // namespace
