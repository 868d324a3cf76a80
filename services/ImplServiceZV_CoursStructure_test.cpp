/*
 * Runs course deletion, splitting, grouping and compaction on a test base and checks what the
 * tables hold afterwards. A test builds its courses through the fixture's E, calls the service,
 * then rereads courses, relations and parent links. Refusals are read in two ways: as a message,
 * whether the call raised it or returned it, or as the list of course numbers that an array
 * operation reports as failed. Weeks carry much of the checking, since a change to a child has to
 * show in the parent's weeks, its week count and its relations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "services/ImplServiceZV_Cours.h"
#include "services/testing/InvocateurPairEssai.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using EssaiServicesZV::ServiceDuPair;

// Both ends count: Semaines(4, 7) holds weeks 4, 5, 6 and 7, hence the 4 weeks expected of the
// child split on it.
TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) { return TypeDomaine::Intervalle(ADebut, AFin); }

// E has to stay declared before Service: members are initialised in declaration order and Service
// is fetched from E.S. GoogleTest builds a new fixture for each test, so each one starts from its
// own E.
class StructureCours : public ::testing::Test {
 protected:
  // The body runs after the members are initialised, so the base can already be set here. The
  // grouping rollback test lowers this limit to 1 to make a course stop fitting.
  StructureCours() { B()->ParametresTemps()->SetPlacesParJour(10); }
  EssaiServicesZV::TServicesCoursEssai E;
  TServiceCours* Service = E.S.Service<TServiceCours>();

  TBaseXiZV* B() const { return E.Base(); }
  bool Existe(uint32_t ACours) const { return B()->XiCours()->Existe(ACours); }
  // Rights are not forced (the false), and the option lets the array go on after a refusal, so one
  // call can show a refused course next to a deleted one.
  TRef<IResultat> Supprimer(const TCardinalDynArray& ACours, const TypeDomaine& ADomaine = DomaineComplet) {
    return Service->SupprimerTableau(ACours, ADomaine, false, {}, OOT_ContinuerSiErreur);
  }
  // The numbers the array result reports as failed.
  static std::vector<uint32_t> Echecs(const TRef<IResultat>& AResultat) {
    // A null result or one of another type gives an empty list, so an empty answer alone does not
    // prove that an array result came back.
    const auto* t = dynamic_cast<const TResultatOperationTableau*>(AResultat.get());
    if (!t) return {};
    return std::vector<uint32_t>(t->Echecs().Elements().begin(), t->Echecs().Elements().end());
  }
  // A child placed at APlace on its weeks.
  void Placer(uint32_t ACours, uint32_t APlace, TypeEtatCours AEtat = Pose) {
    // Reads the whole record and writes it back with two fields changed, so the weeks and the
    // parent link keep their values.
    TypeCours c = E.LireCours(ACours);
    c.Etat = AEtat;
    c.Place = APlace;
    B()->XiCours()->ModifierCS(ACours, c);
  }
  // The message of the result the call raises or answers; empty when none.
  static Chaine Reponse(const std::function<TRef<IResultat>()>& AAppel) {
    // r stays null when the call raises, and the raised message is then the answer. If nothing was
    // raised, the message comes from the returned result.
    TRef<IResultat> r;
    const Chaine leve = EssaiServicesZV::TServicesCoursEssai::Message([&] { r = AAppel(); });
    return leve.empty() ? EssaiServicesZV::TServicesCoursEssai::MessageDe(r) : leve;
  }
};

// --- Deletion ---


TEST_F(StructureCours, AnImposedCourseIsRefusedUnderItsNumberAndLeftAsItWas) {
  const uint32_t impose = E.Cours(Semaines(1, 4), [](TypeCours& c) {
    c.Etat = Impose;
    c.Place = 2;
  });
  const uint32_t libre = E.Cours(Semaines(1, 4));
  // Taken before the call, so that the state and weeks are compared with what the course really
  // held.
  const TypeCours avant = E.LireCours(impose);
  // The refused course comes first: the deletion of libre then shows that the refusal did not stop
  // the array.
  TRef<IResultat> r = Supprimer({impose, libre});
  EXPECT_EQ(Echecs(r), std::vector<uint32_t>{impose});
  ASSERT_TRUE(Existe(impose));
  EXPECT_EQ(E.LireCours(impose).Etat, avant.Etat);
  EXPECT_EQ(E.LireCours(impose).DomaineCours, avant.DomaineCours);
  EXPECT_FALSE(Existe(libre));
}

TEST_F(StructureCours, TheLastChildrenDeletedTakeTheirParentWithThem) {
  const uint32_t prof = E.Ressource(TypeGenreRessource::Professeur, u"Martin");
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines(1, 5), Semaines(6, 10)}, fils);
  // The parent gets a relation of its own, so the check on its relations further down has
  // something to see removed.
  for (uint32_t c : {pere, fils[0], fils[1]}) E.Relation(c, prof, E.LireCours(c).DomaineCours);
  // The parent is not named in the call. It goes because weeks 1 to 5 and 6 to 10 were its two
  // children and none is left.
  EXPECT_EQ(Reponse([&] { return Supprimer({fils[0], fils[1]}); }), u"");
  for (uint32_t c : {pere, fils[0], fils[1]}) EXPECT_FALSE(Existe(c)) << c;
  EXPECT_TRUE(B()->XiRelationCours()->NumerosArticlesDeCoursNumero(pere).empty());
  EXPECT_EQ(B()->XiRelationParenteCours()->NombreArticles(), 0u);
}

TEST_F(StructureCours, WeeksHoldingPartOfACourseAreTakenOutOfItsDomainsInsteadOfDeletingIt) {
  const uint32_t prof = E.Ressource(TypeGenreRessource::Professeur, u"Martin");
  const uint32_t fixe = E.Cours(Semaines(1, 10));
  E.Relation(fixe, prof, Semaines(1, 10));
  // A mobile course without fixed weeks: it may lie anywhere in weeks 1 to 10 and needs 5 of them.
  // The weeks can therefore be taken out of its potential domain alone.
  const uint32_t mobile = E.Cours(Semaines(1, 10), [](TypeCours& c) {
    c.CoursMobile = true;
    c.DomaineCours = DomaineVide;
    c.NombreSemaines = 5;
  });
  EXPECT_EQ(Reponse([&] { return Supprimer({fixe, mobile}, Semaines(1, 4)); }), u"");
  ASSERT_TRUE(Existe(fixe));
  // Weeks 1 to 10 less 1 to 4 leave 5 to 10, in the course and in its teacher relation alike.
  EXPECT_EQ(E.LireCours(fixe).DomaineCours, Semaines(5, 10));
  EXPECT_EQ(E.Relations(fixe), (std::vector<std::string>{std::to_string(prof) + ":" +
                                                         plat::ToUtf8(Semaines(5, 10).ToStringCourte())}));
  ASSERT_TRUE(Existe(mobile));
  EXPECT_EQ(E.LireCours(mobile).DomainePotentiel, Semaines(5, 10));
  // The six weeks left still hold the 5 required, and the count is expected to stay as it was
  // rather than shrink with the domain.
  EXPECT_EQ(E.LireCours(mobile).NombreSemaines, 5u);
  // A treatment domain outside the course: nothing to take out, refused.
  EXPECT_EQ(Echecs(Supprimer({fixe}, Semaines(30, 40))), std::vector<uint32_t>{fixe});
  EXPECT_EQ(E.LireCours(fixe).DomaineCours, Semaines(5, 10));
}

TEST_F(StructureCours, ADeletionFromAPeerNeverSkipsTheDeletionRight) {
  const uint32_t cours = E.Cours(Semaines(1, 4));
  // Reaches the service as a peer would, where the other calls of this test use it directly. The
  // force flag is expected to count on the direct path alone.
  TRef<IServiceCours> pair = ServiceDuPair<IServiceCours>(E.S.Liste.get(), E.S.Net.get());
  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right
  // A peer asks the rights to be forced: they are not.
  TRef<IResultat> r = pair->SupprimerTableau({cours}, DomaineComplet, true, {}, OOT_ContinuerSiErreur);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_TRUE(Existe(cours));
  // Without forcing, the same refusal.
  EXPECT_EQ(Echecs(Service->SupprimerTableau({cours}, DomaineComplet, false, {}, OOT_ContinuerSiErreur)),
            std::vector<uint32_t>{cours});
  // The service's own callers may force them.
  EXPECT_EQ(Echecs(Service->SupprimerTableau({cours}, DomaineComplet, true, {}, OOT_ContinuerSiErreur)),
            std::vector<uint32_t>{});
  EXPECT_FALSE(Existe(cours));
}

// --- Compaction ---



// --- Splitting ---

TEST_F(StructureCours, ASimpleFixedCourseOfTenWeeksSplitOnFourGivesAParentAndTwoChildren) {
  const uint32_t prof = E.Ressource(TypeGenreRessource::Professeur, u"Martin");
  const uint32_t cours = E.Cours(Semaines(1, 10));
  E.Relation(cours, prof, Semaines(1, 10));
  // Starting at 99 rather than 0 makes an output that the call never wrote easier to notice.
  uint32_t dans = 99, hors = 99;
  // Week 30 lies outside the course and is dropped. Of weeks 1 to 10, the inner child gets 4 to 7
  // (4 weeks) and the outer one 1 to 3 with 8 to 10 (6 weeks), so the two counts add up to the
  // original 10.
  EXPECT_EQ(Reponse([&] { return Service->Fractionner(cours, Semaines(4, 7) + TypeDomaine{30}, 0, dans, hors); }),
            u"");
  EXPECT_EQ(E.LireCours(cours).ParenteCours, CoursPere);
  ASSERT_TRUE(Existe(dans) && Existe(hors));
  const TypeCours d = E.LireCours(dans), h = E.LireCours(hors);
  EXPECT_EQ(d.ParenteCours, CoursFils);
  EXPECT_EQ(d.DomaineCours, Semaines(4, 7));
  EXPECT_EQ(d.DomainePotentiel, Semaines(4, 7));
  EXPECT_EQ(d.NombreSemaines, 4u);
  EXPECT_EQ(h.DomaineCours, Semaines(1, 3) + Semaines(8, 10));
  EXPECT_EQ(h.NombreSemaines, 6u);
  // The list is expected in ascending order, while either child may hold the lower number, hence
  // the min and max.
  EXPECT_EQ(B()->XiRelationParenteCours()->ListeFils(cours), (TCardinalDynArray{std::min(dans, hors),
                                                                                 std::max(dans, hors)}));
  EXPECT_EQ(E.Relations(dans).size(), 1u);
  EXPECT_EQ(E.Relations(hors).size(), 1u);
}

// A split needs weeks on both sides. Weeks 1 to 10 leave nothing outside, weeks 20 to 30 take
// nothing inside, and each case has its own message.
TEST_F(StructureCours, ASplitOverEveryWeekOrOutsideTheCourseIsRefusedAndChangesNothing) {
  const uint32_t cours = E.Cours(Semaines(1, 10));
  struct Cas {
    TypeDomaine Scission;
    const char16_t* Message;
  } cas[] = {
      {Semaines(1, 10), u"Le cours n'est pas fractionnable avec les paramètres passés"},
      {Semaines(20, 30), u"La modification demandée est inefficace sur le domaine"},
  };
  // Both cases use the same course, which works because the first refusal must leave it simple and
  // alone in the table.
  for (const Cas& x : cas) {
    uint32_t dans = 99, hors = 99;
    EXPECT_EQ(Reponse([&] { return Service->Fractionner(cours, x.Scission, 0, dans, hors); }), x.Message);
    EXPECT_EQ(E.LireCours(cours).ParenteCours, CoursSimple);
    EXPECT_EQ(B()->XiCours()->NombreArticles(), 1u);
  }
}

// --- Grouping ---


TEST_F(StructureCours, AGroupingWhoseCourseFailsItsTestIsRolledBackWhole) {
  const uint32_t a = E.Cours(Semaines(1, 5)), b = E.Cours(Semaines(6, 10));
  // Lowered after both courses are created, so the failure comes from the grouping and not from
  // their creation.
  B()->ParametresTemps()->SetPlacesParJour(1);  // a duration of 2 no longer fits a day
  uint32_t cree = 7;
  EXPECT_EQ(Reponse([&] { return Service->RegrouperCoursSimpleDansCoursPere({a, b}, true, false, false, cree); }),
            u"Contexte d'appel incorrect");
  // The 7 put in beforehand must be overwritten by 0: a failed grouping hands back no course
  // number.
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(B()->XiCours()->NombreArticles(), 2u);
  EXPECT_EQ(E.LireCours(a).ParenteCours, CoursSimple);
  EXPECT_EQ(E.LireCours(b).DomaineCours, Semaines(6, 10));
  EXPECT_EQ(B()->XiRelationParenteCours()->NombreArticles(), 0u);
}

TEST_F(StructureCours, AnEmptyGroupingOrOneOfAChildIsRefused) {
  TCardinalDynArray fils;
  E.Famille({Semaines(1, 5), Semaines(6, 10)}, fils);
  uint32_t cree = 7;
  for (const TCardinalDynArray& t : {TCardinalDynArray{}, TCardinalDynArray{fils[0]}}) {
    EXPECT_EQ(Reponse([&] { return Service->RegrouperCoursSimpleDansCoursPere(t, true, false, false, cree); }),
              u"Contexte d'appel incorrect");
    EXPECT_EQ(cree, 0u);
  }
  // The parent and its two children, with nothing added by either refused call.
  EXPECT_EQ(B()->XiCours()->NombreArticles(), 3u);
}

TEST_F(StructureCours, AChildDeletedOnAllItsWeeksGoesAndItsParentIsRecomputedThenDissolvedIntoTheLastChild) {
  const uint32_t prof = E.Ressource(TypeGenreRessource::Professeur, u"Martin");
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines(1, 3), Semaines(4, 6), Semaines(7, 10)}, fils);
  // Places 3 and 5 make the first two children differ, which keeps them from being merged once the
  // third is gone.
  Placer(fils[0], 3);
  Placer(fils[1], 5);
  for (uint32_t f : fils) E.Relation(f, prof, E.LireCours(f).DomaineCours);
  E.Relation(pere, prof, Semaines(1, 10));

  EXPECT_EQ(Reponse([&] { return Supprimer({fils[2]}); }), u"");
  EXPECT_FALSE(Existe(fils[2]));
  // Two children left that differ by their place: not merged.
  TypeCours p = E.LireCours(pere);
  EXPECT_EQ(p.ParenteCours, CoursPere);
  // The parent held weeks 1 to 10. Losing the child of weeks 7 to 10 leaves 1 to 6, so 6 weeks,
  // and its teacher relation shrinks with it.
  EXPECT_EQ(p.DomainePotentiel, Semaines(1, 6));
  EXPECT_EQ(p.NombreSemaines, 6u);
  EXPECT_TRUE(p.Compactabilite.EstVide());  // NonIdentique is not recorded
  EXPECT_EQ(E.Relations(pere), (std::vector<std::string>{std::to_string(prof) + ":" +
                                                         plat::ToUtf8(Semaines(1, 6).ToStringCourte())}));

  EXPECT_EQ(Reponse([&] { return Supprimer({fils[1]}); }), u"");
  EXPECT_FALSE(Existe(fils[1]));
  // This child was not named in the call. As the last one left it is absorbed: the parent takes
  // its state, its place 3 and its weeks 1 to 3, and becomes a simple course again.
  EXPECT_FALSE(Existe(fils[0]));
  p = E.LireCours(pere);
  EXPECT_EQ(p.ParenteCours, CoursSimple);
  EXPECT_EQ(p.Etat, Pose);
  EXPECT_EQ(p.Place, 3u);
  EXPECT_EQ(p.DomaineCours, Semaines(1, 3));
  EXPECT_EQ(p.NombreSemaines, 3u);
  EXPECT_TRUE(B()->XiRelationParenteCours()->ListeFils(pere).empty());
}

TEST_F(StructureCours, TwoAgreeingChildrenCompactIntoOneSimpleCourse) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines(1, 5), Semaines(6, 10)}, fils);
  // The 99 checks that the call replaces the content of the array instead of adding to it.
  TCardinalDynArray dest{99};
  // Naming one child is enough: the whole family is compacted, and the number handed back is the
  // parent's.
  EXPECT_EQ(Reponse([&] { return Service->CompacterTableau({fils[1]}, dest, OOT_ContinuerSiErreur); }), u"");
  EXPECT_EQ(dest, TCardinalDynArray{pere});
  const TypeCours p = E.LireCours(pere);
  EXPECT_EQ(p.ParenteCours, CoursSimple);
  EXPECT_EQ(p.DomainePotentiel, Semaines(1, 10));
  EXPECT_EQ(p.DomaineCours, Semaines(1, 10));
  EXPECT_EQ(p.NombreSemaines, 10u);
  EXPECT_FALSE(Existe(fils[0]));
  EXPECT_FALSE(Existe(fils[1]));
}

// A differing duration is recorded on the parent and on both children. A differing place records
// nothing, yet still prevents the merge, so an empty set does not mean that the family was
// compacted.
TEST_F(StructureCours, DifferingChildrenRecordTheirDifferencesWithoutNonIdentique) {
  struct Cas {
    const char* Nom;
    std::function<void(TypeCours&)> Changer;
    TypeEnsembleCompactabilite Attendu;
  } cas[] = {
      {"another duration", [](TypeCours& c) { c.Duree = 3; }, {NonCompactable, NonEvaluable}},
      {"another place only", [](TypeCours& c) { c.Etat = Pose, c.Place = 4; }, {}},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.Nom);
    TCardinalDynArray fils;
    const uint32_t pere = E.Famille({Semaines(1, 5), Semaines(6, 10)}, fils);
    TypeCours c = E.LireCours(fils[1]);
    x.Changer(c);
    B()->XiCours()->ModifierCS(fils[1], c);
    TCardinalDynArray dest;
    // The returned result is left aside here: the case is judged on the destination array and on
    // the records.
    Service->CompacterTableau({pere}, dest, OOT_ContinuerSiErreur);
    EXPECT_EQ(dest, TCardinalDynArray{pere});
    for (uint32_t n : {pere, fils[0], fils[1]}) {
      ASSERT_TRUE(Existe(n));
      EXPECT_EQ(E.LireCours(n).Compactabilite, x.Attendu) << n;
    }
    EXPECT_EQ(E.LireCours(pere).ParenteCours, CoursPere);
  }
}

TEST_F(StructureCours, TwoIdenticalSimpleCoursesRegroupedGiveOneSimpleCourse) {
  const uint32_t prof = E.Ressource(TypeGenreRessource::Professeur, u"Martin");
  const uint32_t a = E.Cours(Semaines(1, 5)), b = E.Cours(Semaines(6, 10));
  E.Relation(a, prof, Semaines(1, 5));
  E.Relation(b, prof, Semaines(6, 10));
  uint32_t cree = 0;
  // The two courses agree in everything but their weeks, so the new parent is compacted at once:
  // weeks 1 to 5 and 6 to 10 become one simple course of 10 weeks and both sources disappear.
  EXPECT_EQ(Reponse([&] { return Service->RegrouperCoursSimpleDansCoursPere({a, b}, true, false, false, cree); }),
            u"");
  ASSERT_TRUE(Existe(cree));
  const TypeCours c = E.LireCours(cree);
  EXPECT_EQ(c.ParenteCours, CoursSimple);
  EXPECT_EQ(c.DomaineCours, Semaines(1, 10));
  EXPECT_EQ(c.NombreSemaines, 10u);
  EXPECT_FALSE(Existe(a));
  EXPECT_FALSE(Existe(b));
  EXPECT_EQ(B()->XiCours()->NombreArticles(), 1u);
}

}  // namespace
