/*
 * Exercises the course service against an in-memory style test base: creating courses, copying
 * them with their relations, protections, memos and availabilities, linking curricula and applying
 * course models. Fixtures build the base and seed rows directly in its tables, the tests call the
 * service, and the checks read the tables back, so a result is judged on stored rows and not just
 * on the returned value. A null result means success, while refusals appear either as a raised
 * message or as an error result. Fixture members depend on one another through their declaration
 * order, since the base and its defaults must be ready before the first course is made. The model
 * tests swap in a service that logs its steps, because there the order and reach of the steps
 * matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/SupEleve.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/SupTests.h"
#include "rules/SupParenteCours.h"
#include "services/ImplServiceZV_Cours.h"
#include "services/testing/OperationsVuesEssai.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using G = TypeGenreRessource;
using V = std::vector<std::string>;
using A = TypeAdministre;

// Members are initialised in declaration order and nearly all of them read E, so E has to stay
// first. The pointers to tables and service are borrowed from it and are valid as long as the
// fixture lives.
struct CreationCours : ::testing::Test {
  EssaiServicesZV::TServicesCoursEssai E;
  // The time grid of a new base (20 places a day): a course's test checks
  // its duration against it.
  const bool grille = (E.Base()->ParametresTemps()->Initialiser(), true);
  TServiceCours* S = E.S.Service<TServiceCours>();
  TXiCours* cours = E.Base()->XiCours();
  TXiProtectionCours* protections = E.Base()->XiProtectionCours();
  // The connected user's own number. It is the owner expected on courses that this user creates or
  // copies, whereas autre stands for another user whose access has to be checked separately.
  const uint32_t moi = E.S.P.Copie;
  const uint32_t autre = E.AutreCopieUtilisateur();
  const uint32_t groupe = E.CopieGroupe();

  // Turns a resource number into the text that E.Relations puts before the weeks, so expected
  // values read like "12:[3..6]" for resource 12 on weeks 3 to 6.
  static std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
  uint32_t Protection(uint32_t ACours, const A& AAdministre) {
    // The grant is written straight into the protection table, without the service, so a test can
    // set up a source course whatever the connected user may do.
    return TestZV::NouvelArticle(*protections, E.S.P.Ident, [&](TypeProtectionCours& p) {
      p.NumeroCours = ACours;
      p.Administre = AAdministre;
    });
  }
  std::vector<A> Protections(uint32_t ACours) {
    std::vector<A> r;
    // Keeps the order in which the table lists the course's rows. The tests compare whole vectors,
    // so a change in that order fails them as surely as a missing grant.
    for (uint32_t n : protections->NumerosArticlesDeCoursNumero(ACours))
      r.push_back(protections->GetArticleEx(n)->FContenu.Administre);
    return r;
  }
  // A room that the connected user (made ordinary) cannot use.
  uint32_t SalleProtegee() {
    const uint32_t salle = E.Ressource(G::Salle, u"B12");
    TypeRessource r = E.Lire(salle);
    // Open access would make the room usable by all, and an owner number equal to moi could let
    // the user in. The test that uses the room still asserts that it is refused after the login
    // has changed.
    r.Protection = AccesProtege;
    r.Proprietaire = 0;
    E.Base()->XiRessource()->ModifierCS(salle, r);
    return salle;
  }
  // The (parent, child) pairs of the parent links.
  std::vector<std::pair<uint32_t, uint32_t>> Liens() {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    // Reads the whole link table, whichever courses are involved, so comparing its size before and
    // after a call reveals a stray link anywhere.
    TXiRelationParenteCours* t = E.Base()->XiRelationParenteCours();
    for (uint32_t n : t->NumerosArticles()) {
      const TypeRelationParenteCours& l = t->GetArticleEx(n)->FContenu;
      r.emplace_back(l.NumeroCoursPere, l.NumeroCoursFils);
    }
    return r;
  }
};

// --- Parent links, relations and protections of a copy ---

TEST_F(CreationCours, AParentLinkJoinsTwoCoursesOnly) {
  const uint32_t pere = E.Cours({1, 2}), fils = E.Cours({1});
  const uint32_t lien = S->CreerRelationParenteCours(pere, fils);
  EXPECT_NE(lien, 0u);
  EXPECT_EQ(Liens(), (std::vector<std::pair<uint32_t, uint32_t>>{{pere, fils}}));
  // No course has the number fils + 100, and 0 is not a course number. Both ends are therefore
  // tested for existence, once as child and once as parent, and the count below shows that neither
  // attempt left a row.
  EXPECT_ANY_THROW(S->CreerRelationParenteCours(pere, fils + 100));
  EXPECT_ANY_THROW(S->CreerRelationParenteCours(0, fils));
  EXPECT_EQ(Liens().size(), 1u);
}

TEST_F(CreationCours, TheCopiedRelationsReplaceTheDestinationsWithinTheDomain) {
  const uint32_t source = E.Cours(TypeDomaine::Intervalle(1, 10)), dest = E.Cours(TypeDomaine::Intervalle(1, 10));
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand"), classe = E.Ressource(G::Classe, u"6A");
  const uint32_t ancien = E.Ressource(G::Professeur, u"Martin");
  E.Relation(source, prof, TypeDomaine::Intervalle(1, 10));
  E.Relation(source, classe, TypeDomaine::Intervalle(7, 10));
  E.Relation(dest, ancien, TypeDomaine::Intervalle(1, 10));
  // Each source relation is cut to weeks 3 to 6. Durand goes from 1..10 to 3..6, the class on
  // 7..10 has an empty intersection and gets no row, and Martin, who was on the destination alone,
  // disappears. The third argument asks for the protection test on resources.
  S->CopierRelationsCours(source, dest, true, TypeDomaine::Intervalle(3, 6));
  EXPECT_EQ(E.Relations(dest), V{N(prof) + ":[3..6]"});  // the class has no week left
  // The source keeps its full weeks: the cut applies to the copied rows and must not write back.
  EXPECT_EQ(E.Relations(source), (V{N(prof) + ":[1..10]", N(classe) + ":[7..10]"}));
}

TEST_F(CreationCours, AProtectedResourceIsCopiedOnlyWithoutTheTest) {
  const uint32_t source = E.Cours(TypeDomaine::Intervalle(1, 4)), salle = SalleProtegee();
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  E.Relation(source, salle, TypeDomaine::Intervalle(1, 4));
  E.Relation(source, prof, TypeDomaine::Intervalle(1, 4));
  E.Utilisateurs.Connecte->SetValeurLogin(u"INV");  // an ordinary user, no right on the room
  // Without this precondition both calls below would copy the same rows, and the test would say
  // nothing about the flag.
  ASSERT_TRUE(RessourceProtegeePourUtilisateurConnecte(salle, E.Base()));
  const uint32_t avec = E.Cours(TypeDomaine::Intervalle(1, 4)), sans = E.Cours(TypeDomaine::Intervalle(1, 4));
  S->CopierRelationsCours(source, avec, true, DomaineComplet);
  // With the flag at false the same protected room is copied, so a caller passing false takes on
  // the access decision itself.
  S->CopierRelationsCours(source, sans, false, DomaineComplet);
  EXPECT_EQ(E.Relations(avec), V{N(prof) + ":[1..4]"});
  // The professor is expected first although the room was related to the source first, so this
  // list must not be read as the order of insertion.
  EXPECT_EQ(E.Relations(sans), (V{N(prof) + ":[1..4]", N(salle) + ":[1..4]"}));
}

TEST_F(CreationCours, TheCopysProtectionsLeaveOutItsOwnerAndLetTheFormerOwnerIn) {
  // The source belongs to autre and grants access to moi and to the group. The copy will belong to
  // moi, so each of the three ends up treated differently: moi is dropped, the group is carried
  // over and autre is added.
  const uint32_t source = E.Cours({1}, [&](TypeCours& c) {
    c.Protection = AccesProtege;
    c.Proprietaire = autre;
  });
  Protection(source, {TypeGenreAdministre::User, moi});
  Protection(source, {TypeGenreAdministre::Grp, groupe});
  const uint32_t copie = E.Cours({1}, [&](TypeCours& c) {
    c.Protection = AccesProtege;
    c.Proprietaire = moi;
  });
  // The extra grant for the former owner depends on this refusal. If the copy were already open to
  // autre, the list expected below would hold the group alone, as it does for libre.
  ASSERT_TRUE(CoursProtegePourUtilisateur(copie, autre, E.Base()));
  S->CopierProtectionsCours(source, copie);
  EXPECT_EQ(Protections(copie),
            (std::vector<A>{{TypeGenreAdministre::Grp, groupe}, {TypeGenreAdministre::User, autre}}));
  EXPECT_FALSE(CoursProtegePourUtilisateur(copie, autre, E.Base()));
  // A copy the former owner can reach gets no more.
  const uint32_t libre = E.Cours({1}, [&](TypeCours& c) { c.Proprietaire = moi; });
  S->CopierProtectionsCours(source, libre);
  EXPECT_EQ(Protections(libre), (std::vector<A>{{TypeGenreAdministre::Grp, groupe}}));
}

// --- Creation ---

struct CreationCoursNeuf : CreationCours {
  // The default weighting and the typology "Aucun", as a loaded base has.
  const bool defauts = [this] {
    // The course serves to learn which weighting and typology numbers the helpers use. It stays in
    // the table, so later tests compare course counts with one taken beforehand and not with zero.
    // It has no relation, which is why relation counts can be compared with 0.
    const TypeCours c = E.LireCours(E.Cours({1}));
    E.Base()->XiPonderation()->FNumeroArticleDefaut = c.NumeroPonderation;
    E.Base()->XiTypologieCours()->FNumeroTypologieAucun = c.NumeroTypologie;
    return true;
  }();
  const uint32_t matiere = E.S.P.Matiere(u"Maths");
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  const TypeDomaine semaines = TypeDomaine::Intervalle(1, 10);
  // Starts at a value other than 0, so a refused creation that leaves 0 here proves that the
  // service wrote the output even though it failed.
  uint32_t numero = 99;
  bool mobile = false;
  TRef<IResultat> Creer(const TCardinalDynArray& ARessources, const TDomaineDynArray& ADomaines, uint32_t ADuree = 2,
                        bool AVariable = false, bool ACumulable = false, TypeOptionsOrdreCours AOptions = {}) {
    // A mobile course has no fixed weeks yet: its first domain is empty, while the second still
    // gives the ten weeks it may use and 10 the number of weeks wanted.
    return S->Creer(matiere, ADuree, ARessources, ADomaines, AVariable, mobile ? DomaineVide : semaines, semaines,
                    10, mobile, ACumulable, AOptions, numero);
  }
};

TEST_F(CreationCoursNeuf, ASimpleCourseToPlaceWithItsRelations) {
  // The relation asks for weeks 3 to 20 but the course runs on 1 to 10, so the stored relation is
  // the common part, 3 to 10. Weeks beyond the course are trimmed without an error.
  EXPECT_EQ(Creer({prof}, {TypeDomaine::Intervalle(3, 20)}), nullptr);
  ASSERT_NE(numero, 0u);
  const TypeCours c = E.LireCours(numero);
  const uint32_t nonPlace = E.Base()->ParametresTemps()->NONPLACE();
  EXPECT_EQ(c.ParenteCours, CoursSimple);
  EXPECT_EQ(c.Etat, APoser);
  EXPECT_EQ(c.Place, nonPlace);
  // Both the current and the former place hold the base's "not placed" value. That value is read
  // from the time parameters, so it follows the grid and is not a constant to write out here.
  EXPECT_EQ(c.AnciennePlace, nonPlace);
  EXPECT_TRUE(c.EstExtrait && c.EstVisualisable);
  EXPECT_EQ(c.Proprietaire, moi);
  EXPECT_EQ(c.Protection, AccesLibre);
  EXPECT_EQ(c.NumeroMatiere, matiere);
  EXPECT_EQ(c.DomaineCours, semaines);
  EXPECT_EQ(c.NombreSemaines, 10u);
  EXPECT_EQ(c.NumeroPonderation, E.Base()->XiPonderation()->FNumeroArticleDefaut);
  // Creation receives no weighting: the default fills both fields, which is why the fixture has to
  // set that default first.
  EXPECT_EQ(c.NumeroPonderationT2, c.NumeroPonderation);
  EXPECT_EQ(c.NumeroTypologie, NumeroTypologieAucun(E.Base()));
  EXPECT_EQ(E.Relations(numero), V{N(prof) + ":[3..10]"});
}

TEST_F(CreationCoursNeuf, MissingResourcesOrUnequalListsAreRefusedBeforeAnyChange) {
  const size_t avant = cours->NombreArticles();
  struct Cas {
    TCardinalDynArray Ressources;
    TDomaineDynArray Domaines;
    TypeOptionsOrdreCours Options;
  };
  const TypeOptionsOrdreCours sansRessource{OOC_AutoriserCoursSansRessource};
  // The first case lacks resources without the option. The second has one resource and no domain.
  // The last two set the option and still fail, on 1 resource against 2 domains and 0 against 1,
  // so the option lifts the need for a resource but not the need for lists of equal length.
  for (const Cas& k : std::vector<Cas>{{{}, {}, {}},
                                       {{prof}, {}, {}},
                                       {{prof}, {semaines, semaines}, sansRessource},
                                       {{}, {semaines}, sansRessource}}) {
    EXPECT_EQ(E.Message([&] { Creer(k.Ressources, k.Domaines, 2, false, false, k.Options); }),
              u"Contexte d'appel incorrect")
        << k.Ressources.size() << " " << k.Domaines.size();
    EXPECT_EQ(numero, 0u);
  }
  EXPECT_EQ(cours->NombreArticles(), avant);
  EXPECT_EQ(E.Base()->XiRelationCours()->NombreArticles(), 0u);
  // The user operation has to be back to none after a refusal, otherwise the next unrelated change
  // to the table would be seen as part of a creation.
  EXPECT_EQ(cours->OperationUtilisateur(), TO_OperationNulle);
}

TEST_F(CreationCoursNeuf, WithTheOptionACourseHasNoRelation) {
  EXPECT_EQ(Creer({}, {}, 2, false, false, {OOC_AutoriserCoursSansRessource}), nullptr);
  ASSERT_TRUE(cours->Existe(numero));
  EXPECT_EQ(E.Relations(numero), V{});
}

TEST_F(CreationCoursNeuf, OnlyAVariableCourseIsFractionable) {
  mobile = true;  // a Superposable course must be
  struct Cas {
    bool Variable, Cumulable;
    TypeGenreFractionnement Attendu;
  };
  // Cumulable counts only together with Variable: false with true still gives NonFractionnable,
  // and true with true gives Superposable.
  for (const Cas& k : {Cas{false, false, NonFractionnable}, Cas{false, true, NonFractionnable},
                       Cas{true, false, SansSuperposition}, Cas{true, true, Superposable}}) {
    ASSERT_EQ(Creer({prof}, {semaines}, 2, k.Variable, k.Cumulable), nullptr);
    EXPECT_EQ(E.LireCours(numero).Fractionnement, k.Attendu) << k.Variable << k.Cumulable;
    EXPECT_TRUE(E.LireCours(numero).CoursMobile);
  }
}

TEST_F(CreationCoursNeuf, ACourseThatFailsItsTestIsNotKept) {
  const size_t avant = cours->NombreArticles();
  // The lists are valid here, so the refusal comes from the duration of 0 and not from the
  // argument checks, even though the message is the same.
  EXPECT_EQ(E.Message([&] { Creer({prof}, {semaines}, 0); }), u"Contexte d'appel incorrect");  // no duration
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(cours->NombreArticles(), avant);
  // The professor was a valid resource, so a creation that was only half undone would show up as a
  // leftover relation.
  EXPECT_EQ(E.Base()->XiRelationCours()->NombreArticles(), 0u);
}

TEST_F(CreationCoursNeuf, WithoutTheRightOrWithAMissingSubjectNothingIsMade) {
  // The subject number matches no row while the user still has full rights, so the login plays no
  // part in this failure.
  EXPECT_ANY_THROW(S->Creer(matiere + 100, 2, {prof}, {semaines}, false, semaines, semaines, 10, false, false, {},
                            numero));
  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right
  // The arguments are the ones that succeed in the first creation test, which leaves the missing
  // right as the cause of the message.
  EXPECT_EQ(E.Message([&] { Creer({prof}, {semaines}); }), u"Droits insuffisants");
  EXPECT_EQ(E.Base()->XiRelationCours()->NombreArticles(), 0u);
}

// --- Copies ---

struct CopieCours : CreationCours {
  // The rules write the copy's availabilities through the base's services.
  CopieCours() { TSetupBaseXi::SetListeProxies(E.Base(), E.S.Liste.get()); }
  // The base is given a raw pointer to the list held by E.S. This body runs before the inherited
  // member E is destroyed, so the base lets go of the list while both still exist.
  ~CopieCours() override { TSetupBaseXi::SetListeProxies(E.Base(), nullptr); }
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  const uint32_t nonPlace = E.Base()->ParametresTemps()->NONPLACE();
  TCardinalDynArray copies;
  TRef<IResultat> Dupliquer(const TCardinalDynArray& ACours, const TypeDomaine& ADomaine) {
    // copies is an output that each call fills afresh, so a second call in the same test does not
    // add to the first one's numbers. With the continue option, an item that fails does not cancel
    // the others.
    return S->DupliquerTableau(ACours, ADomaine, copies, OOT_ContinuerSiErreur);
  }
  void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger) {
    // Reads, changes and writes the whole record directly in the table. This makes states possible
    // that a service call could refuse, such as a duration of 0.
    TypeCours c = E.LireCours(ACours);
    AChanger(c);
    cours->ModifierCS(ACours, c);
  }
  TCardinalDynArray Fils(uint32_t APere) {
    TCardinalDynArray r;
    // Filters the full list of links by parent, so a course without children gives an empty array.
    for (const auto& [pere, fils] : Liens())
      if (pere == APere) r.push_back(fils);
    return r;
  }
};

TEST_F(CopieCours, APlacedSimpleCourseCopiesUnplacedOnItsWeeksWithinTheDomain) {
  const uint32_t source = E.Cours(TypeDomaine::Intervalle(1, 10), [](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 3;
  });
  E.Relation(source, prof, TypeDomaine::Intervalle(1, 10));
  // The source may run on weeks 1 to 10 and the request covers 3 to 6, so the copy gets the four
  // common weeks. Being neither mobile nor placed, it has the same weeks in both of its domains.
  EXPECT_EQ(Dupliquer({source}, TypeDomaine::Intervalle(3, 6)), nullptr);
  ASSERT_EQ(copies.size(), 1u);
  const uint32_t copie = copies[0];
  ASSERT_NE(copie, source);
  const TypeCours c = E.LireCours(copie);
  EXPECT_EQ(c.Etat, APoser);
  EXPECT_EQ(c.Place, nonPlace);
  EXPECT_EQ(c.DomainePotentiel, TypeDomaine::Intervalle(3, 6));
  EXPECT_EQ(c.DomaineCours, c.DomainePotentiel);
  EXPECT_EQ(c.NombreSemaines, 4u);
  EXPECT_EQ(c.ParenteCours, CoursSimple);
  EXPECT_EQ(E.Relations(copie), V{N(prof) + ":[3..6]"});
  // Clearing the place belongs to the copy; the source must stay where it was.
  EXPECT_EQ(E.LireCours(source).Etat, Pose);
}

TEST_F(CopieCours, AMobileParentCopiesWithItsChildrensWeeksAndItsChildrenLinked) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({TypeDomaine::Intervalle(1, 10), TypeDomaine::Intervalle(1, 10)}, fils);
  const uint32_t nombres[] = {3, 2};
  for (uint32_t n : {pere, fils[0], fils[1]}) {
    Modifier(n, [&](TypeCours& c) {
      // A mobile course holds no actual weeks, just a count. The parent's count is the sum of its
      // children's: 3 + 2 = 5.
      c.CoursMobile = true;
      c.DomaineCours = DomaineVide;
      c.NombreSemaines = n == pere ? 5 : nombres[n == fils[0] ? 0 : 1];
      if (n == fils[1]) c.Duree = 3;  // two children that differ
    });
    E.Relation(n, prof, TypeDomaine::Intervalle(1, 10));
  }
  TesterCours(pere, true, E.Base());  // the family made consistent
  // The call above may adjust the records and its answer is ignored. This one must succeed without
  // adjusting, so that a failure further down points at the copy and not at an inconsistent
  // source.
  ASSERT_TRUE(TesterCours(pere, false, E.Base()));
  EXPECT_EQ(Dupliquer({pere}, TypeDomaine::Intervalle(1, 8)), nullptr);
  // The children are copied along with the parent but not reported: the output has one number per
  // requested course, and the copied children are found through the links.
  ASSERT_EQ(copies.size(), 1u);
  const uint32_t copie = copies[0];
  const TypeCours c = E.LireCours(copie);
  EXPECT_EQ(c.ParenteCours, CoursPere);
  // The counts survive because 5, 3 and 2 weeks all fit in the eight weeks 1 to 8. The potential
  // weeks shrink while the number of weeks to hold does not.
  EXPECT_EQ(c.NombreSemaines, 5u);
  EXPECT_EQ(c.DomaineCours, DomaineVide);
  EXPECT_EQ(c.DomainePotentiel, TypeDomaine::Intervalle(1, 8));
  const TCardinalDynArray copiesFils = Fils(copie);
  ASSERT_EQ(copiesFils.size(), 2u);
  for (uint32_t f : copiesFils) {
    const TypeCours x = E.LireCours(f);
    EXPECT_EQ(x.ParenteCours, CoursFils);
    EXPECT_EQ(x.DomainePotentiel, TypeDomaine::Intervalle(1, 8));
    EXPECT_EQ(x.DomaineCours, DomaineVide);
    EXPECT_EQ(E.Relations(f), V{N(prof) + ":[1..8]"});
  }
  // The sum is compared, not each child, because the order in which the copied children are listed
  // is not something this test relies on.
  EXPECT_EQ(E.LireCours(copiesFils[0]).NombreSemaines + E.LireCours(copiesFils[1]).NombreSemaines, 5u);
}

TEST_F(CopieCours, AChildCopiedAloneIsSimple) {
  TCardinalDynArray fils;
  E.Famille({TypeDomaine::Intervalle(1, 5), TypeDomaine::Intervalle(6, 10)}, fils);
  E.Relation(fils[1], prof, TypeDomaine::Intervalle(6, 10));
  // Counted before the copy: an unchanged total shows that the copy was attached neither to the
  // original parent nor to a new one.
  const size_t liens = Liens().size();
  EXPECT_EQ(Dupliquer({fils[1]}, DomaineComplet), nullptr);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(E.LireCours(copies[0]).ParenteCours, CoursSimple);
  EXPECT_EQ(E.LireCours(copies[0]).DomainePotentiel, TypeDomaine::Intervalle(6, 10));
  EXPECT_EQ(Liens().size(), liens);
}

TEST_F(CopieCours, TheCopyIsTheConnectedUsersAndTheFormerOwnerKeepsAccess) {
  const uint32_t source = E.Cours(TypeDomaine::Intervalle(1, 4), [&](TypeCours& c) {
    c.Protection = AccesProtege;
    c.Proprietaire = autre;
  });
  E.Relation(source, prof, TypeDomaine::Intervalle(1, 4));
  // The connected user needs no grant on a copy he owns, so this row is not carried over. The
  // protection itself is, which would shut out autre, hence the single grant expected for him.
  Protection(source, {TypeGenreAdministre::User, moi});
  EXPECT_EQ(Dupliquer({source}, DomaineComplet), nullptr);
  ASSERT_EQ(copies.size(), 1u);
  const TypeCours c = E.LireCours(copies[0]);
  EXPECT_EQ(c.Proprietaire, moi);
  EXPECT_EQ(c.Protection, AccesProtege);
  EXPECT_EQ(Protections(copies[0]), (std::vector<A>{{TypeGenreAdministre::User, autre}}));
  EXPECT_FALSE(CoursProtegePourUtilisateur(copies[0], autre, E.Base()));
}

TEST_F(CopieCours, ACourseWithoutAccessibleResourceOrWeekGivesCopyNumberZero) {
  const uint32_t sans = E.Cours(TypeDomaine::Intervalle(1, 4));
  const uint32_t dehors = E.Cours(TypeDomaine::Intervalle(1, 4));
  E.Relation(dehors, prof, TypeDomaine::Intervalle(1, 4));
  const size_t avant = cours->NombreArticles();
  // The first course has weeks but no resource. The second has a resource, but its weeks 1 to 4 do
  // not meet 20 to 30. Neither situation is an error, so the result stays null.
  EXPECT_EQ(Dupliquer({sans, dehors}, TypeDomaine::Intervalle(20, 30)), nullptr);
  // A zero holds the place of each course that could not be copied, so the output still lines up
  // with the input. Callers must skip zeros before reading a copy.
  EXPECT_EQ(copies, (TCardinalDynArray{0, 0}));
  EXPECT_EQ(Dupliquer({sans}, DomaineComplet), nullptr);
  EXPECT_EQ(copies, TCardinalDynArray{0});
  EXPECT_EQ(cours->NombreArticles(), avant);
}

TEST_F(CopieCours, AFailingItemGivesNoNumberAndTheOthersTheirs) {
  const uint32_t a = E.Cours(TypeDomaine::Intervalle(1, 4)), b = E.Cours(TypeDomaine::Intervalle(1, 4));
  E.Relation(a, prof, TypeDomaine::Intervalle(1, 4));
  E.Relation(b, prof, TypeDomaine::Intervalle(1, 4));
  Modifier(a, [](TypeCours& c) { c.Duree = 0; });  // the copy fails its test
  const size_t avant = cours->NombreArticles();
  TRef<IResultat> r = Dupliquer({a, b}, DomaineComplet);
  EXPECT_TRUE(EstUneErreur(r));
  // Unlike a course with nothing to copy, a failing one leaves no entry at all: two courses give
  // one number here, and positions no longer match the input. Callers cannot pair the lists by
  // index once the result is an error.
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(E.LireCours(copies[0]).DomainePotentiel, TypeDomaine::Intervalle(1, 4));
  // One more course than before: the copy of b is kept, and nothing remains of the attempt on a.
  EXPECT_EQ(cours->NombreArticles(), avant + 1);
}

TEST_F(CopieCours, TheCopyTakesTheMemoAndTheAvailabilitiesOfASimpleCourse) {
  const uint32_t source = E.Cours(TypeDomaine::Intervalle(1, 4));
  E.Relation(source, prof, TypeDomaine::Intervalle(1, 4));
  S->AffecterMemoCours(source, u"Apporter les cahiers");
  ASSERT_EQ(S->AjouterDisponibilite(source, 2, 5, DomaineComplet, GRDisponibilite), nullptr);
  ASSERT_EQ(S->AjouterDisponibilite(source, 30, 31, DomaineComplet, GRVoeu), nullptr);
  EXPECT_EQ(Dupliquer({source}, DomaineComplet), nullptr);
  ASSERT_EQ(copies.size(), 1u);
  const uint32_t copie = copies[0];
  Chaine memo;
  MemoDuCours(copie, 0, memo, E.Base());
  EXPECT_EQ(memo, u"Apporter les cahiers");
  // The text is equal but the memo numbers differ, so the copy has a memo of its own and does not
  // point to the source's.
  EXPECT_NE(E.LireCours(copie).NumeroMemo, E.LireCours(source).NumeroMemo);
  V lus;
  TXiDisponibiliteCours* dispos = E.Base()->XiDisponibiliteCours();
  for (uint32_t n : dispos->NumerosArticlesDArticleNumero(copie)) {
    const TypeDisponibiliteCours& d = dispos->GetArticleEx(n)->FContenu;
    lus.push_back(std::to_string(d.PlaceDebut) + ".." + std::to_string(d.PlaceFin) + (d.Genre == GRVoeu ? "v" : ""));
  }
  // The wish is expected first although it was added second to the source. The comparison is on an
  // ordered list, so changing how rows are copied or indexed shows up here.
  EXPECT_EQ(lus, (V{"30..31v", "2..5"}));
}

// --- Curricula ---

struct CursusCours : CreationCours {
  TXiRelationCoursCursus* liens = E.Base()->XiRelationCoursCursus();
  uint32_t Cursus(const Chaine& ANom) {
    return TestZV::NouvelArticle(*E.Base()->XiCursus(), E.S.P.Ident, [&](TypeCursus& c) {
      c.Libelle = ANom;
      c.Code = u"C";
    });
  }
  std::vector<uint32_t> CursusDe(uint32_t ACours) {
    std::vector<uint32_t> r;
    for (uint32_t n : liens->NumerosArticlesDeCoursNumero(ACours)) r.push_back(liens->GetArticleEx(n)->FContenu.NumeroCursus);
    return r;
  }
};

TEST_F(CursusCours, ACurriculumRemovedAndAddedIsLinkedAnew) {
  const uint32_t c = E.Cours({1, 2}), un = Cursus(u"BTS"), deux = Cursus(u"DUT");
  EXPECT_EQ(S->AffecterCursus(c, un), nullptr);
  // Gives the link's Ident, or 0 when the course and the curriculum are not linked. Comparing this
  // value tells a link that was made again from one that was simply left in place.
  auto ident = [&](uint32_t ACursus) {
    const uint32_t n = liens->NumeroArticleDeCoursEtCursus(c, ACursus);
    return n ? liens->GetArticleEx(n)->FContenu.Ident : 0;
  };
  const uint32_t ancien = ident(un);
  // The first list is added and the second removed. The curriculum un is in both, and it ends up
  // linked, so removal takes place before addition; the reverse order would leave deux alone.
  EXPECT_EQ(S->ModifierCursus(c, {un, deux}, {un}), nullptr);
  EXPECT_NE(ident(un), 0u);
  EXPECT_NE(ident(un), ancien);  // made again
  EXPECT_NE(liens->NumeroArticleDeCoursEtCursus(c, deux), 0u);
  EXPECT_EQ(liens->NombreArticles(), 2u);
  // Added again: nothing more.
  EXPECT_EQ(S->ModifierCursusTableau({c}, {deux}, {}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(liens->NombreArticles(), 2u);
}

TEST_F(CursusCours, EveryLockedWeekRefusesTheLinksWithoutARight) {
  const uint32_t c = E.Cours({1, 2}), libre = E.Cours({3}), un = Cursus(u"BTS");
  // Weeks 1 and 2 are all the weeks of c, so nothing of it can be changed, whichever of the two
  // methods is called. The course libre lies on week 3 and is not affected.
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(TypeDomaine{1, 2});
  EXPECT_EQ(E.Message([&] { S->AffecterCursus(c, un); }), u"La modification demandée est inefficace sur le domaine");
  EXPECT_EQ(E.Message([&] { S->ModifierCursus(c, {un}, {}); }),
            u"La modification demandée est inefficace sur le domaine");
  EXPECT_EQ(liens->NombreArticles(), 0u);
  // The same empty login makes a creation fail for lack of rights, so this success shows that
  // linking curricula checks the locked weeks and not the user's right.
  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right is needed
  EXPECT_EQ(S->ModifierCursus(libre, {un}, {}), nullptr);
  EXPECT_EQ(CursusDe(libre), std::vector<uint32_t>{un});
}

// --- User operations ---

TEST_F(CopieCours, CreationCopiesAndCurriculaHoldTheirUserOperations) {
  E.Base()->XiPonderation()->FNumeroArticleDefaut = E.LireCours(E.Cours({1})).NumeroPonderation;
  E.Base()->XiTypologieCours()->FNumeroTypologieAucun = E.LireCours(E.Cours({1})).NumeroTypologie;
  const uint32_t matiere = E.S.P.Matiere(u"Maths");
  const uint32_t cursus = TestZV::NouvelArticle(*E.Base()->XiCursus(), E.S.P.Ident, [](TypeCursus& c) {
    c.Libelle = u"BTS";
    c.Code = u"C";
  });
  std::vector<TypeOperationUtilisateur> vues;
  // Both hooks read the current operation from the course table and append to the same vector, so
  // writes to courses and to curriculum links appear in one list.
  cours->AjouterHook(Creer<EssaiServicesZV::TOperationsVues>(cours, vues));
  E.Base()->XiRelationCoursCursus()->AjouterHook(Creer<EssaiServicesZV::TOperationsVues>(cours, vues));
  uint32_t n = 0;
  ASSERT_EQ(S->Creer(matiere, 2, {prof}, {DomaineComplet}, false, TypeDomaine{1}, TypeDomaine{1}, 1, false, false, {},
                     n),
            nullptr);
  ASSERT_FALSE(vues.empty());
  // How many writes a creation makes is left open: the list is compared with one of its own
  // length. The check on emptiness above is therefore essential, since an empty list would pass.
  EXPECT_EQ(vues, std::vector<TypeOperationUtilisateur>(vues.size(), TO_CoursCreation));
  vues.clear();
  EXPECT_EQ(Dupliquer({n}, DomaineComplet), nullptr);
  ASSERT_FALSE(vues.empty());
  EXPECT_EQ(vues, std::vector<TypeOperationUtilisateur>(vues.size(), TO_CoursDuplication));
  vues.clear();
  EXPECT_EQ(S->ModifierCursus(n, {cursus}, {}), nullptr);
  // Here the exact list counts: linking one curriculum gives a single noted write.
  EXPECT_EQ(vues, std::vector<TypeOperationUtilisateur>{TO_CoursCursusAssocies});
  EXPECT_EQ(cours->OperationUtilisateur(), TO_OperationNulle);
}

// --- Course models ---

// The course service whose array steps of a model's application are noted
// ("Step courses... [values]"); the typology is also written, so that an
// undo shows. The step named Echec raises after being noted.
class TServiceCoursNote : public TServiceCours {
 public:
  using TServiceCours::TServiceCours;
  // One entry per step, in call order. Tests that look at a given position have to clear it
  // between two applications.
  std::vector<std::string> Journal;
  // Compared with the first argument of Noter, so it must match one of the names used in the
  // overrides below, such as "Effectif".
  std::string Echec;

  TRef<IResultat> ModifierTypologieTableau(const TCardinalDynArray& ACours, uint32_t ATypologie, const TypeDomaine&,
                                           TCardinalDynArray&, TypeOptionOperationTableau) override {
    // This step really changes the courses, and does so before noting itself. A later failing step
    // then has something to undo; with log entries alone, an undo could not be observed.
    for (uint32_t n : ACours) {
      TypeCours c{};
      BaseXiZV()->XiCours()->Get(n, c);
      c.NumeroTypologie = ATypologie;
      BaseXiZV()->XiCours()->ModifierCS(n, c);
    }
    return Noter("Typologie", ACours);
  }
  TRef<IResultat> ModifierProprietesPlacementTableau(const TCardinalDynArray& ACours, bool AFractionnable,
                                                     TypeMobiliteCours AMobilite, TypeOptionOperationTableau) override {
    return Noter("ProprietesPlacement", ACours,
                 " " + std::to_string(AFractionnable) + " " + std::to_string(static_cast<int>(AMobilite)));
  }
  // The weighting, like the site, is left out of the log, so these steps show which courses were
  // reached and when, but not with what value.
  TRef<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ACours, uint32_t, const TypeDomaine&,
                                             TCardinalDynArray&, TypeOptionOperationTableau) override {
    return Noter("Ponderation", ACours);
  }
  TRef<IResultat> ModifierPonderationT2Tableau(const TCardinalDynArray& ACours, uint32_t, const TypeDomaine&,
                                               TCardinalDynArray&, TypeOptionOperationTableau) override {
    return Noter("PonderationT2", ACours);
  }
  TRef<IResultat> ModifierSiteTableau(const TCardinalDynArray& ACours, uint32_t, const TypeDomaine&,
                                      TCardinalDynArray&, TypeOptionOperationTableau) override {
    return Noter("Site", ACours);
  }
  TRef<IResultat> ModifierEffectifTableau(const TCardinalDynArray& ACours, uint32_t AEffectif,
                                          TypeOptionOperationTableau) override {
    return Noter("Effectif", ACours, " " + std::to_string(AEffectif));
  }
  TRef<IResultat> ModifierMemoTableau(const TCardinalDynArray& ACours, const Chaine& AMemo, const TypeDomaine&,
                                      TCardinalDynArray&, TypeOptionOperationTableau) override {
    return Noter("Memo", ACours, " " + plat::ToUtf8(AMemo));
  }

 private:
  TRef<IResultat> Noter(const std::string& AEtape, const TCardinalDynArray& ACours, const std::string& ASuite = "") {
    // The entry is the step, the course numbers in the order received, then the values: for
    // courses 7 and 8 with a head count of 30 it reads "Effectif 7 8 30".
    std::string t = AEtape;
    for (uint32_t n : ACours) t += " " + std::to_string(n);
    Journal.push_back(t + ASuite);
    // The raise comes after the entry is stored, so the failing step is the last one in the log.
    if (AEtape == Echec) DeclencherResultat<TResultatBaseModificationImpossible>();
    return nullptr;
  }
};

// Gives the course another duration: two children of two durations stay a
// family when the model's last step compacts it.
void AutreDuree(EssaiServicesZV::TServicesCoursEssai& E, uint32_t ACours) {
  TypeCours c = E.LireCours(ACours);
  c.Duree += 1;
  E.Base()->XiCours()->ModifierCS(ACours, c);
}

struct ModeleCours : ::testing::Test {
  EssaiServicesZV::TServicesCoursEssai E;
  TServiceCoursNote* S = E.S.Service<TServiceCoursNote>();
  const uint32_t groupe = E.CopieGroupe();
  // Has to be declared before pere: E.Famille fills it while pere is being initialised, and the
  // next member reads fils[1] straight after.
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({TypeDomaine::Intervalle(1, 5), TypeDomaine::Intervalle(6, 10)}, fils);
  // The comma expression runs the change during construction, so the two children differ before
  // any test body starts. The value itself is always true.
  const bool deuxDurees = (AutreDuree(E, fils[1]), true);
  const uint32_t typologie = E.S.Typologie(u"TP");
  uint32_t Modele(const std::function<void(TypeModeleCours&)>& AChanger = {}) {
    return TestZV::NouvelArticle(*E.Base()->XiModeleCours(), E.S.P.Ident, [&](TypeModeleCours& m) {
      m.Nom = u"Modèle " + EssaiServicesZV::Texte(E.S.P.Ident);
      m.NumeroTypologie = typologie;
      m.NumeroPonderation = E.LireCours(pere).NumeroPonderation;
      m.Effectif = 30;
      m.Memo = u"Salle info";
      // Runs last, so a test can override any of the defaults above.
      if (AChanger) AChanger(m);
    });
  }
  // Children first, parent last: this is the order in which the service hands the family to its
  // steps, and the log is compared with it as text.
  std::string Famille() const {
    return std::to_string(fils[0]) + " " + std::to_string(fils[1]) + " " + std::to_string(pere);
  }
};

TEST_F(ModeleCours, OnAChildTheModelReachesItsBrothersAndItsParent) {
  // One child is given and the three courses are reached. The model sets neither mobility nor
  // fractioning, and no placement step appears in the log although the last flag is true.
  EXPECT_EQ(S->AppliquerModeleCours(fils[0], Modele(), DomaineComplet, true, true), nullptr);
  const std::string f = Famille();
  EXPECT_EQ(S->Journal, (V{"Typologie " + f, "Ponderation " + f, "PonderationT2 " + f, "Effectif " + f + " 30",
                           "Memo " + f + " Salle info"}));
  for (uint32_t n : {pere, fils[0], fils[1]}) EXPECT_EQ(E.LireCours(n).NumeroTypologie, typologie);
}

// The same through the service's own steps.
TEST(ModeleCoursEntier, TheWholeFamilyOfAChildTakesTheModelsWeightingHeadCountAndMemo) {
  EssaiServicesZV::TServicesCoursEssai E;
  TServiceCours* S = E.S.Service<TServiceCours>();
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({TypeDomaine::Intervalle(1, 5), TypeDomaine::Intervalle(6, 10)}, fils);
  const uint32_t ponderation = TestZV::NouvelArticle(*E.Base()->XiPonderation(), E.S.P.Ident, [](TypePonderation& p) {
    p.Valeur = 72000;
  });
  AutreDuree(E, fils[1]);
  const uint32_t modele = TestZV::NouvelArticle(*E.Base()->XiModeleCours(), E.S.P.Ident, [&](TypeModeleCours& m) {
    m.Nom = u"TP";
    m.NumeroTypologie = E.LireCours(pere).NumeroTypologie;
    m.NumeroPonderation = ponderation;
    m.Effectif = 30;
    m.Memo = u"Salle info";
  });
  // Both flags are false, so this relies on the steps that run regardless of them: weighting, head
  // count and memo.
  EXPECT_EQ(S->AppliquerModeleCours(fils[1], modele, DomaineComplet, false, false), nullptr);
  for (uint32_t n : {pere, fils[0], fils[1]}) {
    const TypeCours c = E.LireCours(n);
    EXPECT_EQ(c.NumeroPonderation, ponderation) << n;
    // The model has a single weighting, which goes to both weighting fields of the course.
    EXPECT_EQ(c.NumeroPonderationT2, ponderation) << n;
    EXPECT_EQ(c.EffectifCours, 30u) << n;
  }
  for (uint32_t n : fils) {
    Chaine memo;
    MemoDuCours(n, 0, memo, E.Base());
    EXPECT_EQ(memo, u"Salle info") << n;
  }
}

TEST_F(ModeleCours, PlacementPropertiesGoToTheCoursesThatAreNotChildren) {
  const uint32_t simple = E.Cours({1});
  const uint32_t modele = Modele([](TypeModeleCours& m) {
    m.CoursMobile = true;
    m.Fractionnement = Superposable;
  });
  // With the flags at false and true the log starts with the placement step, so the first flag
  // governs the typology and the second the placement properties. Asked on a child, the placement
  // step receives the parent alone.
  EXPECT_EQ(S->AppliquerModeleCours(fils[1], modele, DomaineComplet, false, true), nullptr);
  EXPECT_EQ(S->Journal.at(0), "ProprietesPlacement " + std::to_string(pere) + " 1 2");  // Cumulable
  S->Journal.clear();
  EXPECT_EQ(S->AppliquerModeleCours(simple, modele, DomaineComplet, false, false), nullptr);
  // With both flags false neither the typology nor the placement step runs, even though this model
  // carries placement properties, so the log opens with the weighting.
  EXPECT_EQ(S->Journal.at(0), "Ponderation " + std::to_string(simple));
}

TEST_F(ModeleCours, AFailingStepUndoesEveryChangeAndIsTheAnswer) {
  const TypeCours avant = E.LireCours(pere);
  // The head count comes after the typology step, which has by then written to three courses, and
  // before the memo.
  S->Echec = "Effectif";
  TRef<IResultat> r = S->AppliquerModeleCours(fils[0], Modele(), DomaineComplet, true, true);
  ASSERT_TRUE(EstUneErreur(r));
  // The step raises, but the caller receives the failure as a returned result and not as an
  // exception.
  EXPECT_EQ(r->GetMessage(), u"Modification impossible");
  // The failing step is the last entry, so the memo step was not attempted.
  EXPECT_EQ(S->Journal.back(), "Effectif " + Famille() + " 30");
  // The parent's earlier typology is used for all three courses, which holds because the family
  // starts out with one common typology.
  for (uint32_t n : {pere, fils[0], fils[1]}) EXPECT_EQ(E.LireCours(n).NumeroTypologie, avant.NumeroTypologie) << n;
  // A missing model is the answer too.
  EXPECT_TRUE(EstUneErreur(S->AppliquerModeleCours(fils[0], 999, DomaineComplet, true, true)));
}

TEST_F(ModeleCours, AProtectedModelProtectsTheParentForItsOwnerWithTheModelsGrants) {
  const uint32_t modele = Modele([](TypeModeleCours& m) { m.ProtectionCours = AccesProtege; });
  TestZV::NouvelArticle(*E.Base()->XiProtectionModeleCours(), E.S.P.Ident, [&](TypeProtectionModeleCours& p) {
    p.NumeroModeleCours = modele;
    p.Administre = {TypeGenreAdministre::Grp, groupe};
  });
  // Read before the call, since applying a protected model must not make the connected user the
  // owner of an existing course.
  const uint32_t proprietaire = E.LireCours(pere).Proprietaire;
  EXPECT_EQ(S->AppliquerModeleCours(fils[0], modele, DomaineComplet, false, false), nullptr);
  // All three courses show the protection and the same owner, while the rows that grant access
  // exist for the parent alone, as the checks below confirm. Look for a family's grants on its
  // parent.
  for (uint32_t n : {pere, fils[0], fils[1]}) {
    EXPECT_EQ(E.LireCours(n).Protection, AccesProtege) << n;
    EXPECT_EQ(E.LireCours(n).Proprietaire, proprietaire) << n;
  }
  TXiProtectionCours* protections = E.Base()->XiProtectionCours();
  ASSERT_EQ(protections->NumerosArticlesDeCoursNumero(pere).size(), 1u);
  EXPECT_EQ(protections->GetArticleEx(protections->NumerosArticlesDeCoursNumero(pere)[0])->FContenu.Administre,
            (A{TypeGenreAdministre::Grp, groupe}));
  EXPECT_TRUE(protections->NumerosArticlesDeCoursNumero(fils[0]).empty());
}

TEST_F(ModeleCours, AModelLimitedToTheProfileGrantsTheConnectedUsersGroup) {
  TypeCopieUtilisateur moi{};
  E.Base()->XiCopieUtilisateur()->Get(E.S.P.Copie, moi);
  // The profile is found through the group number on the user's own record, so the connected user
  // has to be placed in the group before the model is applied.
  moi.NoCopieGroupe = groupe;
  E.Base()->XiCopieUtilisateur()->ModifierCS(E.S.P.Copie, moi);
  const uint32_t simple = E.Cours({1});
  const uint32_t modele = Modele([](TypeModeleCours& m) {
    m.ProtectionCours = AccesProtege;
    // The model has no grant row of its own here; the group expected below comes from the
    // connected user. On a simple course the grant is stored on the course itself.
    m.AccesLimiteUtilProfil = true;
  });
  EXPECT_EQ(S->AppliquerModeleCours(simple, modele, DomaineComplet, false, false), nullptr);
  EXPECT_EQ(E.LireCours(simple).Protection, AccesProtege);
  TXiProtectionCours* protections = E.Base()->XiProtectionCours();
  ASSERT_EQ(protections->NumerosArticlesDeCoursNumero(simple).size(), 1u);
  EXPECT_EQ(protections->GetArticleEx(protections->NumerosArticlesDeCoursNumero(simple)[0])->FContenu.Administre,
            (A{TypeGenreAdministre::Grp, groupe}));
}

}  // namespace
