/*
 * Checks the group service's membership rules and the course changes that follow from them. The
 * course service in the proxy list is replaced by one that only writes its calls to the journal,
 * so most tests compare the exact calls and their order while courses and their relations are
 * written straight into the tables. One test registers the real course service to see the effect
 * on a course itself. Refusals are recognised by the type of result raised, and the relations are
 * then read again to confirm that nothing was left half done.
 */
#include "services/ImplServiceZV_Groupe.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "model/services/ServiceZV_Cours.h"
#include "rules/SupParenteCours.h"
#include "services/ImplServiceZV_Cours.h"
#include "rules/SupRelationRessources.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/DeclarationsEssai.h"
#include "services/testing/ServicesRessourceEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;
using EssaiServicesZV::Texte;
using G = TypeGenreRessource;

// The course service's stand-in: its resource changes noted.
class TCoursNoteur : public EssaiServicesZV::TDoublure<IServiceCours> {
 public:
  using TDoublure::TDoublure;
  // The word for the year is added only when the domain is the complete one, so a call on a
  // narrower domain would give a different text and fail the comparison.
  TRef<IResultat> AjouterRessourceNumero(uint32_t c, uint32_t r, const TypeDomaine& d, bool partielle) override {
    J->Noter(u"Cours.AjouterRessourceNumero " + Texte(c) + u" " + Texte(r) + (d == DomaineComplet ? u" annee" : u"") +
             (partielle ? u" partielle" : u""));
    return nullptr;
  }
  // Both domains must be complete for the year to be noted, and the relation number is written
  // even when it is 0. Removing resource 7 from course 12 thus reads
  // "Cours.SoustraireRessourceNumero 12 7 annee 0".
  TRef<IResultat> SoustraireRessourceNumero(uint32_t c, uint32_t r, const TypeDomaine& d, const TypeDomaine& t,
                                            uint32_t relation, bool remplacement) override {
    J->Noter(u"Cours.SoustraireRessourceNumero " + Texte(c) + u" " + Texte(r) +
             (d == DomaineComplet && t == DomaineComplet ? u" annee" : u"") + u" " + Texte(relation) +
             (remplacement ? u" remplacement" : u""));
    return nullptr;
  }
};

// The members are initialised in the order they are declared, and that order matters: the services
// need E, and the group is created through S. The constructor body runs last, after the classes
// and the group exist.
struct ServiceGroupe : ::testing::Test {
  EssaiServicesZV::TServicesRessourceEssai E;
  TServiceGroupe* S = E.S.Service<TServiceGroupe>();
  TCoursNoteur* Cours = ::Creer<TCoursNoteur>(E.S.Liste.get(), &E.Journal);
  uint32_t C1 = E.Creer(G::Classe, u"6A"), C2 = E.Creer(G::Classe, u"6B");
  uint32_t Groupe = NouveauGroupe(u"Sixièmes");

  ServiceGroupe() {
    // The articles made here take their idents from the net base, past
    // those of the articles made before it counted them.
    E.Base()->XiCopieUtilisateur()->SetCompteurIdent(100000);
    E.Base()->XiCours()->SetCompteurIdent(100000);
    E.Base()->XiRelationCours()->SetCompteurIdent(100000);
  }

  // The code is left empty, so groups made here are told apart by their names; two calls with the
  // same name would be refused.
  uint32_t NouveauGroupe(const Chaine& ANom) {
    uint32_t n = 0;
    EXPECT_EQ(S->Creer(u"", ANom, 0, n), nullptr);
    return n;
  }
  // AChanger runs after the defaults are set, so a test can override them, for instance to make a
  // parent or a protected course.
  uint32_t NouveauCours(const std::function<void(TypeCours&)>& AChanger = {}) {
    return E.S.P.Cours([&](TypeCours& c) {
      c.Ident = 0;
      c.DomaineCours = c.DomainePotentiel = DomaineComplet;
      if (AChanger) AChanger(c);
    });
  }
  // The course takes the resource on the whole year.
  void Prend(uint32_t ACours, uint32_t ARessource) {
    // The relation is written directly to the table, not through the course service, so preparing
    // a course adds no course call to the journal. Its genre is copied from the resource to keep
    // the two in agreement.
    TestZV::NouvelArticle(*E.Base()->XiRelationCours(), E.S.P.Ident, [&](TypeRelationCours& r) {
      r.Ident = 0;
      r.NumeroCours = ACours;
      r.NumeroRessource = ARessource;
      r.Genre = E.Lire(ARessource).Genre;
      r.DomaineRelation = DomaineComplet;
    });
  }
  // A course protected against the connected user (another user owns it).
  uint32_t CoursProtege() {
    const uint32_t autre = E.Base()->XiCopieUtilisateur()->CreerCS({0, 77, u"Autre", 0});
    const uint32_t c = NouveauCours([&](TypeCours& k) {
      k.Protection = AccesProtege;
      k.Proprietaire = autre;
    });
    // Confirms the setup itself: if the course were not protected, the tests built on it would
    // follow the other branch of the service.
    EXPECT_TRUE(CoursProtegePourUtilisateurConnecte(c, E.Base()));
    return c;
  }
  bool Composante(uint32_t ARessource) const {
    uint32_t r12 = 0, r21 = 0;
    // Relations are asked for with the group first, and only the first of the two numbers is used;
    // 0 means that the group has no relation to the resource.
    NumerosRelationsRessourcesEntre(Groupe, ARessource, r12, r21, E.Base());
    return r12 != 0;
  }
  std::vector<Chaine> AppelsCours() const {
    std::vector<Chaine> r;
    // Only entries of the course service are kept, in call order, so whatever else the shared
    // journal holds does not disturb the comparison.
    for (const Chaine& a : E.Journal.Appels)
      if (a.starts_with(u"Cours.")) r.push_back(a);
    return r;
  }
};

TEST_F(ServiceGroupe, AGroupIsAResourceOfItsGenreMadeByTheResourceCreation) {
  ASSERT_NE(Groupe, 0u);
  EXPECT_EQ(E.Lire(Groupe).Genre, G::Groupe);
  EXPECT_EQ(E.Lire(Groupe).Nom, u"Sixièmes");
  uint32_t n = 0;
  // The fixture has already made a group with this name and an empty code, so a second one is
  // refused.
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>([&] { S->Creer(u"", u"Sixièmes", 0, n); }));
}

TEST_F(ServiceGroupe, OnlyAClassTDGroupOrOptionJoinsAGroupAndOnlyOnce) {
  const uint32_t prof = E.Creer(G::Professeur, u"Durand"), salle = E.Creer(G::Salle, u"B12");
  const uint32_t autre = NouveauGroupe(u"Autre");
  for (uint32_t r : {prof, salle, autre})
    EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { S->AjouterComposante(r, Groupe); })) << r;
  // Here the component has a valid genre, but the receiving resource is a class, which tests the
  // other half of the genre check.
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { S->AjouterComposante(C1, C2); }));
  EXPECT_EQ(S->AjouterComposante(C1, Groupe), nullptr);
  EXPECT_TRUE(Composante(C1));
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>([&] { S->AjouterComposante(C1, Groupe); }));
  const uint32_t td = E.Creer(G::TD, u"G1", u"", E.Partition(C1, u"Langues"));
  // A TD group of a class in the group is in it already.
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>([&] { S->AjouterComposante(td, Groupe); }));
  // The group has no course, so even the accepted addition makes no course call.
  EXPECT_EQ(AppelsCours(), std::vector<Chaine>{});
}

TEST_F(ServiceGroupe, ANewComponentJoinsEveryCourseOfTheGroupThatIsNoParent) {
  S->AjouterComposante(C1, Groupe);
  // The parent sits between two ordinary courses, so the expected list shows both that it is
  // skipped and that the loop carries on after it.
  const uint32_t k1 = NouveauCours(), pere = NouveauCours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  const uint32_t k2 = NouveauCours();
  for (uint32_t c : {k1, pere, k2}) {
    Prend(c, Groupe);
    Prend(c, C1);
  }
  // The group and C1 are already on the three courses; only C2 is new, which gives one call for k1
  // and one for k2, in that order.
  EXPECT_EQ(S->AjouterComposante(C2, Groupe), nullptr);
  EXPECT_TRUE(Composante(C2));
  auto ajout = [&](uint32_t c) {
    return u"Cours.AjouterRessourceNumero " + Texte(c) + u" " + Texte(C2) + u" annee partielle";
  };
  EXPECT_EQ(AppelsCours(), (std::vector<Chaine>{ajout(k1), ajout(k2)}));
}

// A protected course is not changed, only checked: without the new
// component it no longer agrees with its group, and the addition is
// refused as a whole.
TEST_F(ServiceGroupe, AProtectedCourseIsOnlyCheckedAndRefusesAComponentItWouldNotAgreeWith) {
  S->AjouterComposante(C1, Groupe);
  // The protected course takes its relations first and is therefore visited first. Its refusal
  // ends the loop before the ordinary course is reached, which is why no course call is expected.
  const uint32_t protege = CoursProtege(), simple = NouveauCours();
  for (uint32_t c : {protege, simple}) {
    Prend(c, Groupe);
    Prend(c, C1);
  }
  E.Journal.Appels.clear();
  // Once C2 is in the group, the protected course holds the group and C1 but lacks C2, so the
  // check finds a disagreement.
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>([&] { S->AjouterComposante(C2, Groupe); }));
  EXPECT_FALSE(Composante(C2));  // rolled back
  EXPECT_EQ(AppelsCours(), std::vector<Chaine>{});
}

TEST_F(ServiceGroupe, ALeavingComponentLeavesTheCoursesTheUserMayChange) {
  S->AjouterComposante(C1, Groupe);
  S->AjouterComposante(C2, Groupe);
  const uint32_t simple = NouveauCours(), protege = CoursProtege();
  // Both courses hold the group with its two components and so agree with it before the removal.
  for (uint32_t c : {simple, protege})
    for (uint32_t r : {Groupe, C1, C2}) Prend(c, r);
  E.Journal.Appels.clear();
  // The protected course does not block the removal: the operation succeeds and the journal shows
  // a call for the ordinary course alone.
  EXPECT_EQ(S->SoustraireComposante(C2, Groupe), nullptr);
  EXPECT_FALSE(Composante(C2));
  EXPECT_TRUE(Composante(C1));
  EXPECT_EQ(AppelsCours(), std::vector<Chaine>{u"Cours.SoustraireRessourceNumero " + Texte(simple) + u" " +
                                               Texte(C2) + u" annee 0"});
}

TEST_F(ServiceGroupe, ATeacherOrARoomIsNoComponentToRemoveAndNothingChanges) {
  S->AjouterComposante(C1, Groupe);
  const uint32_t prof = E.Creer(G::Professeur, u"Durand"), salle = E.Creer(G::Salle, u"B12");
  E.Journal.Appels.clear();
  // The group has a single part but no course, so the test on the last part lets these calls
  // through and the genre check is the one that refuses them.
  for (uint32_t r : {prof, salle})
    EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { S->SoustraireComposante(r, Groupe); })) << r;
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { S->SoustraireComposante(C1, C2); }));
  EXPECT_TRUE(Composante(C1));
  // The whole journal is compared, not just the course calls, so a change noted by another service
  // would fail the test as well.
  EXPECT_EQ(E.Journal.Appels, std::vector<Chaine>{});
}

TEST_F(ServiceGroupe, TheLastComponentOfAGroupWithCoursesStays) {
  S->AjouterComposante(C1, Groupe);
  const uint32_t c = NouveauCours();
  Prend(c, Groupe);
  Prend(c, C1);
  // C1 is the group's only part and the group has a course, so the refusal comes before its
  // relation is touched.
  EXPECT_TRUE(LeveResultat<TResultatBaseSuppressionImpossible>([&] { S->SoustraireComposante(C1, Groupe); }));
  EXPECT_TRUE(Composante(C1));
}

TEST_F(ServiceGroupe, TheComputedHeadcountOfEveryGroupIsTheSumOfItsComponents) {
  E.Ressources->ModifierEffectifSaisi(C1, 25);
  E.Ressources->ModifierEffectifSaisi(C2, 27);
  S->AjouterComposante(C1, Groupe);
  S->AjouterComposante(C2, Groupe);
  const uint32_t autre = NouveauGroupe(u"Autre");
  S->AjouterComposante(C2, autre);
  for (uint32_t g : {Groupe, autre}) {  // as a base from elsewhere may hold them
    TypeRessource r = E.Lire(g);
    // A wrong value is written on purpose, so that the right totals below can only come from the
    // recomputation.
    r.EffectifCalcule = 3;
    E.Base()->XiRessource()->ModifierCS(g, r);
  }
  EXPECT_EQ(S->MettreAJourEffectifCalculeTousLesGroupes(OOT_ContinuerSiErreur), nullptr);
  // The first group gathers both classes, 25 + 27 = 52. The second has only C2, hence 27, which
  // also shows that a class counts in full in each group it belongs to.
  EXPECT_EQ(E.Lire(Groupe).EffectifCalcule, 52u);
  EXPECT_EQ(E.Lire(autre).EffectifCalcule, 27u);
}

// With the course service itself in the list: the group's course takes
// the new component on its weeks.
TEST_F(ServiceGroupe, WithTheCourseServiceTheGroupsCourseTakesTheNewComponent) {
  E.S.Service<TServiceCours>();  // replaces the stand-in
  S->AjouterComposante(C1, Groupe);
  const uint32_t k = NouveauCours();
  Prend(k, Groupe);
  Prend(k, C1);
  EXPECT_EQ(S->AjouterComposante(C2, Groupe), nullptr);
  TCardinalDynArray ressources;
  TXiRelationCours* relations = E.Base()->XiRelationCours();
  // Collects the resources of this course from the whole relation table; both lists are then
  // sorted, because the order of the relations is not what is being tested.
  for (uint32_t n : relations->NumerosArticles()) {
    TypeRelationCours r{};
    relations->Get(n, r);
    if (r.NumeroCours == k) ressources.push_back(r.NumeroRessource);
  }
  std::sort(ressources.begin(), ressources.end());
  TCardinalDynArray attendu{Groupe, C1, C2};
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(ressources, attendu);
  // An empty list confirms that the noting service was really replaced and that the relations were
  // made by the real one.
  EXPECT_EQ(AppelsCours(), std::vector<Chaine>{});
}

TEST_F(ServiceGroupe, ItsNumbersCrossAsResourceNumbersAfterThoseOfEveryResourceOperation) {
  // One description serves for each number, a group being itself a resource. The Supprimer entry
  // comes from the inherited declarations and checks that the group's own did not displace them.
  const Chaine ressources = EssaiServicesZV::DescriptionNumeros(E.Base()->XiRessource());
  EssaiServicesZV::VerifierDeclarations(E.S.Liste.get(), IServiceGroupe::IID,
                                        {
                                            {u"Creer", u"ANumeroCree", ressources},
                                            {u"AjouterComposante", u"ANumeroRessource", ressources},
                                            {u"AjouterComposante", u"ANumeroGroupe", ressources},
                                            {u"SoustraireComposante", u"ANumeroRessource", ressources},
                                            {u"SoustraireComposante", u"ANumeroGroupe", ressources},
                                            {u"Supprimer", u"ANumeroRessource", ressources},
                                        });
}

}  // namespace
