/*
 * Checks the occurrence, absence and time grid queries against small bases built in memory by
 * TBaseReglesEssai. Most tests use its grid of 20 places a day from Monday to Friday, hence 100
 * places a week numbered 0 to 99. Expected lists are compared whole, so the order and the
 * repetitions of the results are checked as well as their content.
 */
#include "rules/requetes/Requetes_Seance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

// The cases sit on the bounds of the period. A course at place 99 is found when the period ends at
// 99 and missed when it ends at 98, although its second place lies in the next week. In the third
// case place 2 comes before the start in week 3 (place 10) but within the end in week 5 (place 4),
// which leaves weeks 4 and 5.
TEST(RequetesSeance, UneSeanceEstTrouveeQuandLaPeriodeDeSaSemaineLaRencontre) {
  struct Cas {
    const char* Nom;
    uint32_t Place, Duree;
    TypeDomaine SemainesCours, Semaines;
    uint32_t PremierePlace, DernierePlace;
    std::vector<uint8_t> Attendu;
  } cas[] = {
      // 100 places a week: the last place is 99, the course runs into the
      // next week's place 0.
      {"à la dernière place, période jusqu'à elle", 99, 2, {3}, {3}, 0, 99, {3}},
      {"à la dernière place, période finie avant", 99, 2, {3}, {3}, 0, 98, {}},
      {"semaines 3 à 5, de la place 10 à la place 4", 2, 1, TypeDomaine::Intervalle(1, 10),
       TypeDomaine::Intervalle(3, 5), 10, 4, {4, 5}},
      {"aucune semaine", 2, 1, DomaineComplet, DomaineVide, 0, 99, {}},
  };
  for (const Cas& c : cas) {
    // A new base for each case, so no course or relation of an earlier case can be found.
    TestRegles::TBaseReglesEssai e;
    e.Grille20PlacesLundiAVendredi();
    const uint32_t prof = e.Ressource(G::Professeur);
    const uint32_t cours = e.CoursPlace(c.Place, c.Duree, c.SemainesCours);
    const uint32_t relation = e.RelationCours(cours, prof);
    TListeSeances seances;
    e.RequetesSeance().AjouterSeancesSurPeriodePourProfesseur(seances, prof, c.Semaines, c.PremierePlace,
                                                              c.DernierePlace);
    TListeSeances attendu;
    // Found through the teacher's relation, so each expected occurrence carries its number and not
    // 0.
    for (uint8_t s : c.Attendu) attendu.push_back({s, cours, relation});
    EXPECT_EQ(seances, attendu) << c.Nom;
  }
}

// Week 2 is expected twice, once for each teacher, and weeks 3 and 4 once without relation because
// no teacher covers them.
TEST(RequetesSeance, SurUnePeriodeParEnseignantPuisSansRelation) {
  TestRegles::TBaseReglesEssai e;
  e.Grille20PlacesLundiAVendredi();
  const uint32_t p1 = e.Ressource(G::Professeur), p2 = e.Ressource(G::Professeur), salle = e.Ressource(G::Salle);
  const uint32_t cours = e.CoursPlace(5, 2, TypeDomaine::Intervalle(1, 4));
  const uint32_t r1 = e.RelationCours(cours, p1, TypeDomaine::Intervalle(1, 2));
  const uint32_t r2 = e.RelationCours(cours, p2, {2});
  // A room is no teacher: its relation appears in no expected occurrence and does not stop weeks 3
  // and 4 from being listed with relation 0.
  e.RelationCours(cours, salle);
  const uint32_t sansProf = e.CoursPlace(0, 1, {7});
  e.Cours([](TypeCours& c) {  // a parent: never an occurrence
    c.ParenteCours = CoursPere;
    c.Etat = Pose;
    c.DomaineCours = DomaineComplet;
  });
  e.Cours([](TypeCours& c) { c.DomaineCours = DomaineComplet; });  // not placed
  TListeSeances seances;
  e.RequetesSeance().AjouterSeancesSurPeriode(seances, DomaineComplet, 0, 99);
  EXPECT_EQ(seances, (TListeSeances{{1, cours, r1}, {2, cours, r1}, {2, cours, r2}, {3, cours, 0}, {4, cours, 0},
                                    {7, sansProf, 0}}));
  // A week the list already holds for the course gets no occurrence
  // without relation.
  TListeSeances deja{{3, cours, 0}};
  // Week 3 is already in the list for this course and stays single; week 4 is the one appended.
  e.RequetesSeance().AjouterSeancesSurPeriode(deja, {3, 4}, 0, 99);
  EXPECT_EQ(deja, (TListeSeances{{3, cours, 0}, {4, cours, 0}}));
}

// The course holds places 0 to 3 and the absence places 2 to 10, so they share places 2 and 3, one
// hour at 2 places an hour. That hour goes into HOblig only when the roll call is mandatory.
TEST(RequetesSeance, HeuresDeCoursCouvertesParUneAbsence) {
  struct Cas {
    const char* Nom;
    bool AppelOblig;
    double HOblig;
  } cas[] = {{"sans appel obligatoire", false, 0}, {"avec appel obligatoire", true, 1}};
  for (const Cas& c : cas) {
    TestRegles::TBaseReglesEssai e;
    e.Grille20PlacesLundiAVendredi();
    e.B.ParametresTemps()->SetHeuresParJour(10);  // 2 places an hour
    e.B.LibelleHeure()->Initialiser();
    const uint32_t classe = e.Ressource(G::Classe), eleve = e.Eleve();
    e.EleveDe(eleve, classe);
    // Two hours on Monday of week 2, from 8:00.
    const uint32_t cours = e.CoursPlace(0, 4, {2}, [&](TypeCours& k) { k.AppelOblig = c.AppelOblig; });
    e.RelationCours(cours, classe);
    const uint32_t absence = NouvelArticle(*e.B.XiAbsenceEleve(), e.E.Ident, [&](TypeAbsenceEleve& a) {
      a.NumeroEleve = eleve;
      a.SemaineDebut = a.SemaineFin = 2;
      a.PlaceDebut = 2;
      a.PlaceFin = 10;
    });
    const TypeHeuresAbsences h = e.RequetesSeance().GetHeuresAbsencesDeAbsence(absence);
    // The value is in days, so 24 turns it into hours; the tolerance absorbs floating-point
    // rounding.
    EXPECT_NEAR(h.HCours.Value * 24, 1, 1e-9) << c.Nom;
    EXPECT_NEAR(h.HOblig.Value * 24, c.HOblig, 1e-9) << c.Nom;
  }
}

TEST(RequetesAbsenceEleve, AbsencesParSuitesDeSemaines) {
  TestRegles::TBaseReglesEssai e;
  e.Grille20PlacesLundiAVendredi();
  const uint32_t eleve = e.Eleve();
  auto absence = [&](uint32_t ADebut, uint32_t AFin) {
    return NouvelArticle(*e.B.XiAbsenceEleve(), e.E.Ident, [&](TypeAbsenceEleve& a) {
      a.NumeroEleve = eleve;
      a.SemaineDebut = ADebut;
      a.SemaineFin = AFin;
      a.PlaceFin = 3;
    });
  };
  // Week 1, weeks 2 to 5 and week 9: the middle absence is long enough to reach two separate runs,
  // and weeks 6 to 8 stay free.
  const uint32_t a1 = absence(1, 1), a25 = absence(2, 5), a9 = absence(9, 9);
  TRequetesAbsenceEleve& q = e.RequetesAbsenceEleve();
  // The runs are 1 to 2 and 5 alone; a25 meets both and is listed twice.
  EXPECT_EQ(q.ListeAbsencesSurDomaine({1, 2, 5}), (TCardinalDynArray{a1, a25, a25}));
  EXPECT_EQ(q.ListeAbsencesEleveNumeroSurDomaine(eleve, {5, 9}), (TCardinalDynArray{a25, a9}));
  // One span from week 1 to week 5, so a25 comes once.
  EXPECT_EQ(q.ListeAbsencesSurDomaineEtPlace({1, 5}, 0, 0), (TCardinalDynArray{a1, a25}));
  EXPECT_TRUE(q.ListeAbsencesSurDomaine(DomaineVide).empty());
  EXPECT_TRUE(q.ListeAbsencesSurDomaineEtPlace(DomaineVide, 0, 99).empty());
  EXPECT_FALSE(q.AuMoinsUneAbsenceSurDomaine(DomaineVide));
  EXPECT_FALSE(q.AuMoinsUneAbsenceSurDomaine({7, 8}));
  // The run of week 7 finds nothing, so the answer depends on the search going on to week 9.
  EXPECT_TRUE(q.AuMoinsUneAbsenceSurDomaine({7, 9}));
}

// 20 places over 10 hours make places of 30 minutes, so 59 minutes still give 1; 40 places make
// them 15 minutes, so 30 minutes give 2. A day of 0 hours must give 0.
TEST(RequetesParametresTemps, MinutesEnPlaces) {
  struct Cas {
    uint32_t PlacesParJour, HeuresParJour, Minutes, Attendu;
  } cas[] = {{20, 10, 30, 1}, {40, 10, 30, 2}, {5, 10, 30, 0}, {20, 0, 30, 0}, {20, 10, 59, 1}};
  for (const Cas& c : cas) {
    TestRegles::TBaseReglesEssai e;
    e.B.ParametresTemps()->SetPlacesParJour(c.PlacesParJour);
    e.B.ParametresTemps()->SetHeuresParJour(c.HeuresParJour);
    EXPECT_EQ(e.RequetesParametresTemps().MinutesEnDuree(c.Minutes), c.Attendu)
        << c.PlacesParJour << " places, " << c.HeuresParJour << " heures";
  }
}

}  // namespace
