/*
 * Checks the subject constraints: weekly maximum, daily repulsion and incompatible subjects. Each
 * test gives a subject to an evaluated course of two slots and to fixed courses, then evaluates
 * one kind together with superposition. Superposition therefore accounts for one applied
 * constraint, and it reports the places where the two courses overlap, in place of the kind under
 * test.
 */
#include "engine/contraintes/SupDefContrainteMatiere_.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseCoursEssai.h"
#include "engine/testing/DiagnosticsEssai.h"

namespace {

using G = TypeGenreRessource;
using Elements = std::vector<std::string>;
using TestZV::ElementsALaPlace;
using TestZV::NouvelArticle;
using enum TypeMetaContrainteCours;

struct Matieres : ::testing::Test {
  TestZV::TBaseCoursEssai e{5, 10};
  const TypeDomaine Dix = TypeDomaine::Intervalle(1, 10);
  // M has a weekly maximum of 4 slots and no daily one; N has neither. Both are created through e,
  // which must stay declared before them.
  uint32_t M = Matiere(0, 4), N = Matiere(0, 0);

  uint32_t Matiere(uint32_t AMaxJour, uint32_t AMaxHebdo) {
    return NouvelArticle(*e.B.XiMatiere(), e.E.Ident, [&](TypeMatiere& m) {
      m.Libelle = u"M" + plat::U(std::to_string(e.E.Ident));
      m.MaxHeuresJour = AMaxJour;
      m.MaxHeuresHebdo = AMaxHebdo;
    });
  }
  uint32_t CoursDe(uint32_t ARessource, uint32_t AMatiere) {
    return TestZV::CoursDeRessource(e, 2, ARessource, Dix, Dix, [&](TypeCours& c) { c.NumeroMatiere = AMatiere; });
  }
  uint32_t Fixe(uint32_t ARessource, uint32_t AMatiere, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    const uint32_t y = e.CoursPlace(APlace, ADuree, ASemaines, [&](TypeCours& c) { c.NumeroMatiere = AMatiere; });
    e.RelationCours(y, ARessource, ASemaines);
    return y;
  }
  // The kind after superposition, which makes the direct blockers.
  TPossede<TEvaluationCours> Evaluation(uint32_t ACours, TypeMetaContrainteCours AGenre) {
    return TestZV::EvaluationDesGenres(e, ACours, Dix, {Superposition, AGenre});
  }
  static std::string Element(const char* ASymptome, uint32_t ARessource, const char* ASemaines, uint32_t ACousin) {
    return std::string(ASymptome) + " " + std::to_string(ARessource) + " " + ASemaines + " [" +
           std::to_string(ACousin) + ":" + ASemaines + "]";
  }
};

TEST_F(Matieres, LeMaximumHebdomadaireDeLaMatiere) {
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t x = CoursDe(classe, M);
  // Place 10 is day 1, slot 0, in a grid of ten slots a day. In week 10 the 3 fixed slots plus the
  // 2 evaluated ones make 5, beyond 4, wherever the course goes in the week.
  const uint32_t y = Fixe(classe, M, 10, 3, {10});
  TPossede<TEvaluationCours> ev = Evaluation(x, MaxHoraireSemaineMatiere);
  const Elements attendu{Element("DMaxHeureHebdoMatiere", classe, "10", y)};
  for (TypeCoordGrille c : {CoordGrille(0, 0), CoordGrille(1, 3), CoordGrille(4, 8)})
    EXPECT_EQ(ElementsALaPlace(*ev, c), attendu) << c.Jour << "," << c.Horaire;
  // Slots 1 and 2 are taken by the fixed course, so the overlap is reported and the maximum is
  // not.
  EXPECT_EQ(ElementsALaPlace(*ev, {1, 1}), Elements{Element("DOccupe", classe, "10", y)});
}

TEST_F(Matieres, UnGroupeTDCompteLesCoursDeSaClasseEtPasLInverse) {
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, classe);
  const uint32_t y = Fixe(classe, M, 10, 3, {10});
  EXPECT_EQ(ElementsALaPlace(*Evaluation(CoursDe(td, M), MaxHoraireSemaineMatiere), {0, 0}),
            Elements{Element("DMaxHeureHebdoMatiere", td, "10", y)});
  const uint32_t autre = e.Ressource(G::Classe);
  const uint32_t tdAutre = e.Partie(G::TD, autre);
  // The same layout with the roles swapped: the fixed course belongs to the TD group and the class
  // is evaluated, so it is not counted.
  Fixe(tdAutre, M, 10, 3, {10});
  EXPECT_TRUE(ElementsALaPlace(*Evaluation(CoursDe(autre, M), MaxHoraireSemaineMatiere), {0, 0}).empty());
}

TEST_F(Matieres, NiProfesseurNiSalleNiMatiereSansMaximum) {
  for (G g : {G::Professeur, G::Salle}) {
    const uint32_t r = e.Ressource(g);
    const uint32_t x = CoursDe(r, M);
    Fixe(r, M, 10, 3, {10});
    // The one constraint is superposition; the subject kind creates none for a teacher or a room.
    EXPECT_EQ(Evaluation(x, MaxHoraireSemaineMatiere)->NbContraintesAppliquees(), 1);
  }
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t x = CoursDe(classe, N);
  Fixe(classe, N, 10, 3, {10});
  for (TypeMetaContrainteCours k : {MaxHoraireSemaineMatiere, MaxHoraireJourMatiere, IncompatibiliteMatiere})
    EXPECT_EQ(Evaluation(x, k)->NbContraintesAppliquees(), 1);
}

TEST_F(Matieres, LaRepulsionDuJourEtDesJoursVoisins) {
  const uint32_t quotidienne = Matiere(6, 0);
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t x = CoursDe(classe, quotidienne);
  Fixe(classe, quotidienne, 10, 2, Dix);
  TPossede<TEvaluationCours> ev = Evaluation(x, MaxHoraireJourMatiere);
  TPossede<TValeurPlace> v(ev->CreerValeurPlace());
  auto repulsion = [&](const TypeCoordGrille& c) {
    ev->GetValeurPlace(c, *v, false);
    return static_cast<TValeurPlaceCours&>(*v).Valeurs[GVP_RepulsionMatiere][4];
  };
  // The fixed course lasts 2 slots on day 1 of a 5-day grid: 2 times 5 on that day, 2 on days 0
  // and 2, nothing on day 3. The daily maximum of 6 is not reached, since 2 + 2 is 4.
  EXPECT_EQ(repulsion({1, 5}), 10);
  EXPECT_EQ(repulsion({0, 5}), 2);
  EXPECT_EQ(repulsion({2, 5}), 2);
  EXPECT_EQ(repulsion({3, 5}), 0);
  // The repulsion leaves the estimate unchanged: the repelled day 1 and the untouched day 3 give
  // the same figure.
  EXPECT_EQ(ev->EstimerValeurPlace({1, 5}, Dix)[4], ev->EstimerValeurPlace({3, 5}, Dix)[4]);
}

TEST_F(Matieres, UneMatiereIncompatibleInterditLeJour) {
  NouvelArticle(*e.B.XiRelationMatieres(), e.E.Ident, [&](TypeRelationMatieres& r) {
    r.NumeroMatiere1 = M;
    r.NumeroMatiere2 = N;
  });
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t x = CoursDe(classe, M);
  // Place 23 is day 2, slot 3. A two-slot course overlaps it when starting at 2 or 3, which is why
  // the loop below leaves out both starts.
  const uint32_t y = Fixe(classe, N, 23, 1, {4, 5});
  TPossede<TEvaluationCours> ev = Evaluation(x, IncompatibiliteMatiere);
  for (int32_t h : {0, 1, 4, 8})
    EXPECT_EQ(ElementsALaPlace(*ev, {2, h}), Elements{Element("DMatieresIncompatibles", classe, "4,5", y)}) << h;
  EXPECT_EQ(ElementsALaPlace(*ev, {2, 3}), Elements{Element("DOccupe", classe, "4,5", y)});
  EXPECT_TRUE(ElementsALaPlace(*ev, {1, 6}).empty());
}

}  // namespace
