/*
 * Checks the rules on pairs of resources, on joining a group and on a course's group relations,
 * using a small base that the test fills itself. The Liens fixture owns that base and hands it to
 * the rules. GroupesDuCours adds a recording course service, so a repair shows up as text while
 * the base keeps its relations. Several tests add courses or relations between two checks, so the
 * order of their statements matters.
 */
#include "rules/SupGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/services/ServiceZV_Cours.h"
#include "rules/SupRessource.h"
#include "rules/testing/BaseReglesEssai.h"
#include "rules/testing/ServicesBaseEssai.h"

namespace {

using G = TypeGenreRessource;

// b points into e, so e must stay declared before it. gtest builds a new fixture for each test, so
// no resource or course carries over.
struct Liens : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  Liens() { e.Grille20PlacesLundiAVendredi(); }
  uint32_t Lien(uint32_t A, uint32_t B) { return LienEntreRessources(A, B, b); }
  // Adds one unavailability beside those the resource already has. Both places are included: 31 to
  // 31 blocks place 31 alone.
  void Indisponible(uint32_t ARessource, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines) {
    TestRegles::NouvelArticle(*e.B.XiDisponibiliteRessource(), e.E.Ident, [&](TypeDisponibiliteRessource& d) {
      d.Genre = GRDisponibilite;
      d.NumeroArticle = ARessource;
      d.PlaceDebut = ADebut;
      d.PlaceFin = AFin;
      d.DomaineDisponibilite = ASemaines;
    });
  }
};

TEST_F(Liens, SelonLesGenres) {
  const uint32_t classe = e.Ressource(G::Classe), autre = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, classe), option = e.Partie(G::Option, autre);
  const uint32_t professeur = e.Ressource(G::Professeur), salle = e.Ressource(G::Salle);
  const uint32_t groupe = e.Ressource(G::Groupe);
  struct Cas {
    uint32_t A, B, Attendu;
  };
  // The option belongs to the other class, hence no affiliation with the first one. 999 is a
  // number no resource has, and it answers like the same resource given twice.
  for (const Cas& c : std::vector<Cas>{
           {classe, td, KLienAffiliation},
           {td, classe, KLienAffiliation},
           {option, classe, KLienPossible},
           {professeur, classe, KLienSansElevesCommuns},
           {professeur, salle, KLienSansElevesCommuns},
           {classe, professeur, KLienSansElevesCommuns},
           {td, salle, KLienSansElevesCommuns},
           {salle, classe, KLienSansElevesCommuns},
           {groupe, td, KLienSansElevesCommuns},
           {classe, classe, KLienMemeRessource},
           {classe, 999, KLienMemeRessource},
           {classe, autre, KLienPossible},
           {td, option, KLienPossible},
       })
    EXPECT_EQ(Lien(c.A, c.B), c.Attendu) << c.A << " " << c.B;
  // The two classes, unrelated in the table above, now share a group, which turns their answer
  // from 0 into 2.
  e.RelationRessources(groupe, classe);
  e.RelationRessources(groupe, autre);
  EXPECT_EQ(Lien(classe, autre), KLienAffiliation);
}

TEST_F(Liens, LesCoursDeLUneOccupentLAutre) {
  const uint32_t a = e.Ressource(G::Classe), autre = e.Ressource(G::Classe);
  // Holds places 10 and 11 on weeks 1 and 2. The other class's course at place 11 therefore
  // clashes on week 2 but not on week 3.
  e.RelationCours(e.CoursPlace(10, 2, {1, 2}), a, {1, 2});
  // The other class's course on week 3 only at that place: no conflict.
  const uint32_t semaine3 = e.CoursPlace(11, 1, {3});
  e.RelationCours(semaine3, autre, {3});
  EXPECT_EQ(Lien(a, autre), KLienPossible);
  EXPECT_TRUE(RessourceLibrePendantCours(a, autre, false, b));
  // On week 2 the other class has a course at place 11.
  e.RelationCours(e.CoursPlace(11, 1, {2}), autre, {2});
  EXPECT_EQ(Lien(a, autre), KLienCoursIncompatibles);
  EXPECT_FALSE(RessourceLibrePendantCours(a, autre, false, b));
  EXPECT_FALSE(RessourceLibrePendantCours(999, autre, false, b));
}

TEST_F(Liens, UnCoursSansPlaceSuiviParLesDeux) {
  const uint32_t a = e.Ressource(G::Classe), autre = e.Ressource(G::Classe);
  const uint32_t nonPlace = e.Cours([](TypeCours& c) { c.DomaineCours = c.DomainePotentiel = {1, 2}; });
  e.RelationCours(nonPlace, a, {1});
  e.RelationCours(nonPlace, autre, {2});
  EXPECT_EQ(Lien(a, autre), KLienPossible);
  // Without a place, the clash comes from attendance alone. The first class attends on week 1, so
  // the other one's relation on week 2 left it free and this one makes it busy.
  e.RelationCours(nonPlace, autre, {1});
  EXPECT_EQ(Lien(a, autre), KLienCoursIncompatibles);
}

TEST_F(Liens, CompatibiliteAvecUnGroupe) {
  const uint32_t classe = e.Ressource(G::Classe), autre = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, classe);
  const uint32_t professeur = e.Ressource(G::Professeur);
  const uint32_t groupe = e.Ressource(G::Groupe);
  e.RelationRessources(groupe, classe);
  struct Cas {
    uint32_t A, Groupe, Attendu;
  };
  for (const Cas& c : std::vector<Cas>{
           {professeur, groupe, KGroupeGenresIncompatibles},
           {classe, groupe, KGroupeDejaPresente},
           {td, groupe, KGroupeDejaPresente},  // its class is in the group
           {autre, groupe, KGroupeCompatible},
           {autre, classe, KGroupeGenresIncompatibles},
           {autre, 999, KGroupeRessourceErronee},
           {999, groupe, KGroupeRessourceErronee},
       })
    EXPECT_EQ(CompatibiliteRessourceGroupe(c.A, c.Groupe, b), c.Attendu) << c.A << " " << c.Groupe;
  // The group's course at place 30 on week 4, where the other class is unavailable.
  const uint32_t coursGroupe = e.CoursPlace(30, 2, {4});
  // The course holds places 30 and 31, so the unavailability meets its last place. The joining
  // class has no course yet, which leaves the group free and the answer 4, not 3.
  e.RelationCours(coursGroupe, groupe, {4});
  Indisponible(autre, 31, 31, {4});
  EXPECT_FALSE(RessourceDisponiblePendantCours(autre, groupe, b));
  EXPECT_EQ(CompatibiliteRessourceGroupe(autre, groupe, b), KGroupeNonDisponible);
  // A course of the other class at the group's place and week.
  e.RelationCours(e.CoursPlace(30, 1, {4}), autre, {4});
  // The unavailability still stands, so both refusals apply: busy must win over unavailable.
  EXPECT_EQ(CompatibiliteRessourceGroupe(autre, groupe, b), KGroupeNonLibre);
}

TEST_F(Liens, UneIndisponibiliteDeLaClasseDUnePartie) {
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, classe);
  const uint32_t professeur = e.Ressource(G::Professeur);
  // Holds places 5 to 7 on weeks 1 and 2, though the teacher attends on week 1 only. The refusal
  // on week 2 below shows that the course's weeks count, not the relation's.
  e.RelationCours(e.CoursPlace(5, 3, {1, 2}), professeur, {1});
  Indisponible(classe, 7, 9, {3});
  EXPECT_TRUE(RessourceDisponiblePendantCours(td, professeur, b));  // other weeks
  // Meets the course at place 7 on week 2, and stops the TD group although it is entered on its
  // class.
  Indisponible(classe, 7, 9, {2});
  EXPECT_FALSE(RessourceDisponiblePendantCours(td, professeur, b));
  EXPECT_FALSE(RessourceDisponiblePendantCours(td, 999, b));
}

TEST_F(Liens, PartieUniqueEffectifEtMemesRessources) {
  const uint32_t classe = e.Ressource(G::Classe, [](TypeRessource& r) { r.EffectifSaisi = 7; });
  e.Partie(G::TD, classe);
  EXPECT_TRUE(GroupeSansCoursAPartieUnique(classe, b));
  // One part with a course is the combination refused. The second part added below makes the
  // answer true again although the course remains.
  e.RelationCours(e.Cours(), classe);
  EXPECT_FALSE(GroupeSansCoursAPartieUnique(classe, b));
  e.Partie(G::TD, classe);
  EXPECT_TRUE(GroupeSansCoursAPartieUnique(classe, b));
  // With this setting off, the entered head-count of 7 is expected. The total starts at 3 to show
  // that the rule adds to it: 3 + 7 = 10.
  e.B.ParametresConfiguration()->SetGestionParEleves(false);
  uint32_t total = 3;
  AjouterEffectifRessource(classe, total, b);
  EXPECT_EQ(total, 10u);
  const uint32_t g1 = e.Ressource(G::Groupe), g2 = e.Ressource(G::Groupe);
  e.RelationRessources(g1, classe);
  EXPECT_FALSE(MemesRessourcesLiees(g1, g2, b));
  e.RelationRessources(g2, classe);
  EXPECT_TRUE(MemesRessourcesLiees(g1, g2, b));
}

// The course service of the tests: its relation changes as text.
class TServiceRelationsEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceCours> {
  ZV_INTERFACES(TObjetInterfacable, IServiceCours)
 public:
  TServiceRelationsEssai() : TObjetInterfacable(true) {}
  // Notes the call and leaves the base as it was, so a test can run the control twice on the same
  // relations.
  TRef<IResultat> SupprimerRelationCoursCoursEtRessource(uint32_t ACours, uint32_t ARessource) override {
    Appels.push_back("- " + std::to_string(ACours) + " " + std::to_string(ARessource));
    return nullptr;
  }
  TRef<IResultat> ModifierRelationCours(uint32_t ARelation, const TypeDomaine& ADomaine) override {
    std::string semaines;
    for (uint32_t s : ADomaine.SemainesPresentes()) semaines += " " + std::to_string(s);
    Appels.push_back("~ " + std::to_string(ARelation) + ":" + semaines);
    return nullptr;
  }
  // In call order, and not emptied by the service: a test that goes on to a second course clears
  // it first.
  std::vector<std::string> Appels;
};

// The constructor registers Service once both members exist, under the identifier of
// IServiceCours, which is how the repairs reach the recording service.
struct GroupesDuCours : Liens {
  TRef<TServiceRelationsEssai> Service{::Creer<TServiceRelationsEssai>()};
  TestRegles::TListeServicesEssai Services{e.B};
  GroupesDuCours() { Services.Declarer(IServiceCours::IID, Service->AsIInterface()); }
  std::string Ce(uint32_t ANumero) { return std::to_string(ANumero); }
  uint32_t Controler(uint32_t ACours, bool AReparer) { return ControlerDomainesRessourcesDuCours(ACours, AReparer, b); }
};

// Either group alone would match the course, as its one member is the class. Together they are
// refused and neither is preferred.
TEST_F(GroupesDuCours, DeuxGroupesSontRetiresTousLesDeux) {
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t g1 = e.Ressource(G::Groupe), g2 = e.Ressource(G::Groupe);
  e.RelationRessources(g1, classe);
  e.RelationRessources(g2, classe);
  const uint32_t cours = e.Cours([](TypeCours& c) { c.DomaineCours = c.DomainePotentiel = {1}; });
  e.RelationCours(cours, classe, {1});
  e.RelationCours(cours, g1, {1});
  e.RelationCours(cours, g2, {1});
  EXPECT_EQ(Controler(cours, false), 1u);
  EXPECT_TRUE(Service->Appels.empty());
  EXPECT_EQ(Controler(cours, true), 1u);
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"- " + Ce(cours) + " " + Ce(g1), "- " + Ce(cours) + " " + Ce(g2)}));
}

TEST_F(GroupesDuCours, LeGroupeDesClassesEtPartiesDuCoursSAccorde) {
  const uint32_t classe = e.Ressource(G::Classe), autre = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, autre);
  const uint32_t groupe = e.Ressource(G::Groupe);
  e.RelationRessources(groupe, classe);
  e.RelationRessources(groupe, td);
  const uint32_t cours = e.Cours([](TypeCours& c) { c.DomaineCours = c.DomainePotentiel = {1, 2, 3}; });
  e.RelationCours(cours, classe, {1, 2, 3});
  e.RelationCours(cours, td, {1, 2, 3});
  const uint32_t relation = e.RelationCours(cours, groupe, {1, 2, 3});
  uint32_t trouve = 0;
  EXPECT_TRUE(GroupeDesRessourcesDuCours(cours, trouve, b));
  EXPECT_EQ(trouve, groupe);
  EXPECT_EQ(Controler(cours, true), 0u);
  EXPECT_TRUE(Service->Appels.empty());
  // The TD group attends weeks 1 and 2 only: the group loses week 3.
  TypeRelationCours r;
  // front() needs a relation to exist, and the course got one with the TD group above. The change
  // goes straight into the base, so it leaves no entry in Appels.
  const uint32_t relationTd = e.B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(cours, td).front();
  e.B.XiRelationCours()->Get(relationTd, r);
  r.DomaineRelation = {1, 2};
  e.B.XiRelationCours()->ModifierCS(relationTd, r);
  EXPECT_EQ(Controler(cours, false), 1u);
  EXPECT_TRUE(Service->Appels.empty());
  EXPECT_EQ(Controler(cours, true), 1u);
  // The class has weeks 1 to 3 and the TD group weeks 1 and 2, so the group keeps 1 and 2. The
  // group's relation is the one changed, not the TD group's.
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"~ " + Ce(relation) + ": 1 2"}));
}

// The group holds two classes and the course has only one of them. A partial match is no match, so
// the group goes.
TEST_F(GroupesDuCours, UnGroupeQuiNeCorrespondPasEstRetire) {
  const uint32_t classe = e.Ressource(G::Classe), autre = e.Ressource(G::Classe);
  const uint32_t groupe = e.Ressource(G::Groupe);
  e.RelationRessources(groupe, classe);
  e.RelationRessources(groupe, autre);
  const uint32_t cours = e.Cours([](TypeCours& c) { c.DomaineCours = c.DomainePotentiel = {1}; });
  e.RelationCours(cours, classe, {1});
  e.RelationCours(cours, groupe, {1});
  EXPECT_EQ(Controler(cours, true), 1u);
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"- " + Ce(cours) + " " + Ce(groupe)}));
  // A group without any class or part beside it in a course.
  Service->Appels.clear();
  const uint32_t seul = e.Cours([](TypeCours& c) { c.DomaineCours = c.DomainePotentiel = {1}; });
  e.RelationCours(seul, groupe, {1});
  // A teacher is neither a class nor a part, so the group still counts as alone.
  e.RelationCours(seul, e.Ressource(G::Professeur), {1});
  EXPECT_EQ(Controler(seul, true), 1u);
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"- " + Ce(seul) + " " + Ce(groupe)}));
}

TEST_F(GroupesDuCours, SansGroupeOuPourUnPereRienNEstControle) {
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t groupe = e.Ressource(G::Groupe);
  const uint32_t pere = e.Cours([](TypeCours& c) {
    c.ParenteCours = CoursPere;
    c.DomaineCours = c.DomainePotentiel = {1};
  });
  e.RelationCours(pere, groupe, {1});
  const uint32_t simple = e.Cours([](TypeCours& c) { c.DomaineCours = c.DomainePotentiel = {1}; });
  e.RelationCours(simple, classe, {1});
  // Its group relation outside the potential weeks.
  const uint32_t horsPotentiel = e.Cours([](TypeCours& c) { c.DomaineCours = c.DomainePotentiel = {1}; });
  e.RelationCours(horsPotentiel, groupe, {5});
  // Repair is asked for in all four cases, yet a parent, a course without a group, a group outside
  // the potential weeks and a missing course must answer 0 and trigger no call.
  for (uint32_t c : {pere, simple, horsPotentiel, 999u}) EXPECT_EQ(Controler(c, true), 0u) << c;
  EXPECT_TRUE(Service->Appels.empty());
}

}  // namespace
