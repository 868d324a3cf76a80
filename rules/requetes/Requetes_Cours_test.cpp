/*
 * Checks the course queries against small bases built in memory of articles, one fresh base per
 * test or per case, so numbers and relations never leak from one to another. A test first creates
 * resources and courses, ties them with relations, then takes the query object by reference and
 * compares whole result arrays, so order and duplicates count as much as content. Variants run
 * through local case tables whose name is printed on failure. Articles added after the query
 * object was obtained must still be seen by it, which several tests rely on. Failing reads are
 * compared by exception text through one helper.
 */
#include "rules/requetes/Requetes_Cours.h"

#include <gtest/gtest.h>

#include "platform/text/Text.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

// The text of the exception a call raises; empty when none.
template <class F>
std::string Leve(F AAppel) {
  // Only the missing-article exception is turned into text; another type passes through and fails
  // the running test. An empty result therefore means the call returned normally, and a test
  // expecting a message fails on it.
  try {
    AAppel();
  } catch (const EExceptionArticleInexistant& e) {
    return e.what();
  }
  return "";
}

// The room has two relations with a gap between them: weeks 6 to 9 fall in the gap and find
// nothing, week 11 meets only the second. Over the whole year both match, yet the room is listed
// once, since the plain list is a set of resource numbers.
TEST(RequetesCours, LesRessourcesDUnCoursSelonSemainesEtGenres) {
  TestRegles::TBaseReglesEssai e;
  const uint32_t salle = e.Ressource(G::Salle), classe = e.Ressource(G::Classe), cours = e.Cours();
  e.RelationCours(cours, salle, TypeDomaine::Intervalle(1, 5));
  e.RelationCours(cours, salle, TypeDomaine::Intervalle(10, 12));
  e.RelationCours(cours, classe);
  TRequetesCours& q = e.RequetesCours();
  struct Cas {
    const char* Nom;
    TypeDomaine Semaines;
    TypeListeGenreRessource Genres;
    TCardinalDynArray Attendu;
  } cas[] = {
      {"toute l'année", DomaineComplet, KTousGenresRessources, {salle, classe}},
      {"aucune semaine", DomaineVide, KTousGenresRessources, {}},
      {"aucun genre", DomaineComplet, {}, {}},
      {"les salles, semaines 6 à 9", TypeDomaine::Intervalle(6, 9), {G::Salle}, {}},
      {"les salles, semaine 11", {11}, {G::Salle}, {salle}},
      {"les classes", DomaineComplet, {G::Classe}, {classe}},
  };
  // The expected sets below are written room first, which is ascending only if the room got the
  // smaller number. A fatal assertion stops here rather than let the cases fail for a misleading
  // reason.
  ASSERT_LT(salle, classe);
  for (const Cas& c : cas) EXPECT_EQ(q.ListeRessourcesDeCoursNumero(cours, c.Semaines, c.Genres), c.Attendu) << c.Nom;
  EXPECT_EQ(q.ListeRessourcesDeCoursNumero(cours), (TCardinalDynArray{salle, classe}));
  // The room once above, twice with its weeks, each relation's weeks whole.
  EXPECT_EQ(q.ListeRessourcesEtDomaineDeCoursNumero(cours, {4, 11}, {G::Salle}),
            (TypeRessourceExDomaineDynArray{{{SalleEx, salle}, TypeDomaine::Intervalle(1, 5)},
                                            {{SalleEx, salle}, TypeDomaine::Intervalle(10, 12)}}));
  // Three relations give three items: the room's two differ by their weeks, so they don't merge as
  // they do in the plain list.
  EXPECT_EQ(q.ListeRessourcesEtDomaineDeCoursNumero(cours).size(), 3u);
  EXPECT_TRUE(q.ListeRessourcesEtDomaineDeCoursNumero(cours, DomaineVide, KTousGenresRessources).empty());
}

TEST(RequetesCours, LesCoursDUneRessource) {
  TestRegles::TBaseReglesEssai e;
  const uint32_t prof = e.Ressource(G::Professeur), salle = e.Ressource(G::Salle);
  const uint32_t place = e.CoursPlace(0, 1, TypeDomaine::Intervalle(1, 3));
  // Not placed, so the relation's weeks come back as they are: {7} and {9} stay two items. For the
  // placed course they are met with its own: 3 to 8 met with 1 to 3 leaves {3}.
  const uint32_t aPoser = e.Cours([](TypeCours& c) { c.Etat = APoser; });
  e.RelationCours(aPoser, salle, {7});
  e.RelationCours(aPoser, salle, {9});
  e.RelationCours(place, salle, TypeDomaine::Intervalle(3, 8));
  e.RelationCours(place, salle, TypeDomaine::Intervalle(20, 30));  // no week of the placed course
  e.RelationCours(place, prof);
  e.RelationCours(aPoser, prof, {7});
  TRequetesCours& q = e.RequetesCours();
  // The unplaced course was linked first but comes second: the result follows course numbers, not
  // the order of linking.
  EXPECT_EQ(q.NumerosCoursDeRessourceNumero(salle), (TCardinalDynArray{place, aPoser}));
  EXPECT_EQ(q.ListeCoursEtDomaineDeRessourceNumero(salle),
            (TypeCardinalDomaineDynArray{{place, {3}}, {aPoser, {7}}, {aPoser, {9}}}));
  // The teacher is on both courses the room attends, but is returned once.
  EXPECT_EQ(q.NumerosIntervenantsDePublic(salle, DomaineComplet), (TCardinalDynArray{prof}));
  // In week 9 the room attends only the unplaced course, and the teacher is on that one in week 7
  // alone. Sharing a course is not enough; the weeks must meet too.
  EXPECT_TRUE(q.NumerosIntervenantsDePublic(salle, {9}).empty());
  // An unknown resource has no relation to walk and gives an empty set, where an unknown course
  // raises in the parent queries.
  EXPECT_TRUE(q.NumerosCoursDeRessourceNumero(999).empty());
}

TEST(RequetesCours, PeresFilsEtFreres) {
  TestRegles::TBaseReglesEssai e;
  const uint32_t simple = e.Cours();
  const uint32_t pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  const uint32_t fils1 = e.Cours([](TypeCours& c) {
    c.ParenteCours = CoursFils;
    c.Place = 30;
    c.Etat = Pose;
    c.DomainePotentiel = TypeDomaine::Intervalle(1, 10);
  });
  const uint32_t fils2 = e.Cours([](TypeCours& c) {
    c.ParenteCours = CoursFils;
    c.Place = 12;
    c.Etat = APoser;
    c.DomainePotentiel = TypeDomaine::Intervalle(20, 30);
  });
  // Marked as a child but never linked to a parent: its parent is 0 and it has no siblings,
  // without an exception.
  const uint32_t orphelin = e.Cours([](TypeCours& c) { c.ParenteCours = CoursFils; });
  // Linked in reverse order of creation, so that the ascending lists expected below can't come
  // from the linking order.
  e.Parente(pere, fils2);
  e.Parente(pere, fils1);
  TRequetesCours& q = e.RequetesCours();
  struct Cas {
    const char* Nom;
    uint32_t Cours, Pere;
    TCardinalDynArray Freres;
  } cas[] = {
      {"simple", simple, simple, {}},
      {"père", pere, pere, {fils1, fils2}},
      {"fils", fils1, pere, {fils2}},
      {"fils sans relation", orphelin, 0, {}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(q.NumeroPere(c.Cours), c.Pere) << c.Nom;
    EXPECT_EQ(q.ListeFreres(c.Cours), c.Freres) << c.Nom;
  }
  EXPECT_EQ(Leve([&] { q.NumeroPere(999); }), "TXiCours Article inexistant");
  EXPECT_EQ(Leve([&] { q.ListeFreres(999); }), "TXiCours Article inexistant");
  EXPECT_EQ(q.NombreFils(pere), 2u);
  EXPECT_EQ(q.ListeFils(pere), (TCardinalDynArray{fils1, fils2}));
  EXPECT_EQ(q.ListeFils(pere, {Pose, Impose}, DomaineComplet), (TCardinalDynArray{fils1}));
  // Both states are admitted here, so the weeks alone decide: 25 lies in 20 to 30 but not in 1 to
  // 10.
  EXPECT_EQ(q.ListeFils(pere, {Pose, APoser}, {25}), (TCardinalDynArray{fils2}));
  EXPECT_EQ(q.PlaceDuPremierFilsDansLaSemaine(pere, 100), 12u);
  // The default takes part in the minimum and is not just a fallback: min(5, 30, 12) is 5, while
  // 100 above gives way to 12.
  EXPECT_EQ(q.PlaceDuPremierFilsDansLaSemaine(pere, 5), 5u);
}

TEST(RequetesCours, Durees) {
  TestRegles::TBaseReglesEssai e;
  const uint32_t pereSansFils = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  auto fils = [&](uint32_t ADuree, uint32_t ASemaines) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = CoursFils;
      c.Duree = ADuree;
      c.NombreSemaines = ASemaines;
    });
  };
  const uint32_t f3x10 = fils(3, 10), f1x4 = fils(1, 4);
  const uint32_t pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  e.Parente(pere, f3x10);
  e.Parente(pere, f1x4);
  const uint32_t aPoser = e.Cours([](TypeCours& c) {
    c.Etat = APoser;
    c.Duree = 2;
    // Weeks are filled in completely so that the state alone explains the placed duration of 0.
    c.DomaineCours = c.DomainePotentiel = DomaineComplet;
  });
  const uint32_t pose = e.CoursPlace(0, 2, TypeDomaine::Intervalle(1, 10));
  TRequetesCours& q = e.RequetesCours();
  EXPECT_EQ(q.DureeAnnuelleDuCoursNumero(pereSansFils), 0u);
  EXPECT_EQ(q.DureeAnnuelleDuCoursNumero(f3x10), 60u);
  // Durations count half-places, hence the factor 2: 3 x 10 x 2 = 60 for one child, 1 x 4 x 2 = 8
  // for the other, 68 for the parent. A parent without children sums to 0.
  EXPECT_EQ(q.DureeAnnuelleDuCoursNumero(pere), 68u);
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    TypeDomaine Semaines;
    uint32_t Attendu;
  } cas[] = {
      {"à poser", aPoser, DomaineComplet, 0},
      {"posé, semaines 5 à 20", pose, TypeDomaine::Intervalle(5, 20), 24},
      {"posé, hors du potentiel", pose, TypeDomaine::Intervalle(11, 20), 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(q.DureePlaceeDuCoursNumeroSurDomaine(c.Cours, c.Semaines), c.Attendu) << c.Nom;
  EXPECT_EQ(Leve([&] { q.DureeAnnuelleDuCoursNumero(999); }), "TXiCours Article inexistant");
}

TEST(RequetesCours, ComparaisonsDesFreres) {
  TestRegles::TBaseReglesEssai e;
  auto cours = [&](TypeParenteCours AParente, uint32_t ADuree, TypeEnsembleCompactabilite ACompactabilite) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = AParente;
      c.Duree = ADuree;
      c.Compactabilite = ACompactabilite;
    });
  };
  const uint32_t pere = cours(CoursPere, 2, {NonEvaluable});
  const uint32_t filsEgal = cours(CoursFils, 2, {NonEvaluable});
  // Duration 3 against the parent's 2, with an empty compactability set: asked from the parent the
  // comparison fails, asked from this child it isn't made and the answer is true.
  const uint32_t filsAutre = cours(CoursFils, 3, {});
  e.Parente(pere, filsEgal);
  const uint32_t pere2 = cours(CoursPere, 2, {NonEvaluable, NonCompactable});
  e.Parente(pere2, filsAutre);
  TRequetesCours& q = e.RequetesCours();
  EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(pere));
  EXPECT_FALSE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(pere2));
  // The child's own compactability decides whether it is compared.
  EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(filsAutre));
  EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(pere2));
  EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLeMemeEffectifSaisi(pere2));
  // A missing course: the duration answers true, the others raise.
  EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(999));
  EXPECT_EQ(Leve([&] { q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(999); }), "TXiCours Article inexistant");
  EXPECT_EQ(Leve([&] { q.TousLesFreresOuFilsDuCoursNumeroOntLeMemeMemo(999); }), "TXiCours Article inexistant");
}

TEST(RequetesCours, DemandeDeReservationDuPere) {
  TestRegles::TBaseReglesEssai e;
  const uint32_t pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  const uint32_t fils = e.Cours([](TypeCours& c) { c.ParenteCours = CoursFils; });
  e.Parente(pere, fils);
  auto demande = [&] {
    return NouvelArticle(*e.B.XiDemandeReservation(), e.E.Ident,
                         [&](TypeDemandeReservation& d) {
                           d.GenreDemandeur = ddrUtilisateur;
                           d.NumeroDemandeur = e.E.Copie;
                           // The request is tied to the parent only, so finding it from the child
                           // proves that the query climbs to the parent first.
                           d.NumeroCours = pere;
                         });
  };
  TRequetesCours& q = e.RequetesCours();
  EXPECT_EQ(q.GetNumeroDemandeDeReservation(fils), 0u);
  const uint32_t d = demande();
  EXPECT_EQ(q.GetNumeroDemandeDeReservation(fils), d);
  uint32_t n = 0;
  EXPECT_TRUE(q.EstLieAUneDemandeDeReservation(pere, n));
  EXPECT_EQ(n, d);
  demande();
  // A second request on the same parent makes the answer ambiguous, and it falls back to 0, the
  // same value as for no request.
  EXPECT_EQ(q.GetNumeroDemandeDeReservation(fils), 0u);
  EXPECT_FALSE(q.EstLieAUneDemandeDeReservation(pere));
  EXPECT_EQ(Leve([&] { q.GetNumeroDemandeDeReservation(0); }), "TXiCours Article inexistant");
}

TEST(RequetesCours, ElevesDUnCours) {
  TestRegles::TBaseReglesEssai e;
  const uint32_t classe = e.Ressource(G::Classe), td = e.Ressource(G::TD), cours = e.Cours();
  const uint32_t eleve = e.Eleve(), autre = e.Eleve(u"Autre");
  e.EleveDe(eleve, classe);
  e.EleveDe(autre, classe);
  e.EleveDe(eleve, td);
  e.RelationCours(cours, td);
  e.RelationCours(cours, classe);
  TRequetesCours& q = e.RequetesCours();
  // The TD group was linked first, yet the class's students lead, because genres are taken in a
  // fixed order. The student belonging to both appears twice; callers needing distinct students
  // must remove duplicates themselves.
  EXPECT_EQ(q.NumerosElevesDeCoursNumero(cours, DomaineComplet), (TCardinalDynArray{eleve, autre, eleve}));
  EXPECT_EQ(q.NumerosElevesDeCoursNumeroEtGenreRessource(cours, DomaineComplet, G::TD), (TCardinalDynArray{eleve}));
  EXPECT_TRUE(q.NumerosElevesDeCoursNumero(cours, DomaineVide).empty());
}

// The group holds weeks 1 to 5. A class on 1 to 10 keeps 6 to 10, and a class on exactly the same
// weeks disappears. A class on 2 to 4 stays in the result with an empty week set, so callers can
// meet items without weeks.
TEST(RequetesCours, SansLesComposantesDesRegroupements) {
  struct Cas {
    const char* Nom;
    TypeDomaine SemainesClasse;
    bool ClasseRestante;
    TypeDomaine Attendu;
  } cas[] = {
      {"au-delà du groupe", TypeDomaine::Intervalle(1, 10), true, TypeDomaine::Intervalle(6, 10)},
      {"sur les semaines du groupe", TypeDomaine::Intervalle(1, 5), false, {}},
      {"dans le groupe", TypeDomaine::Intervalle(2, 4), true, DomaineVide},
  };
  for (const Cas& c : cas) {
    TestRegles::TBaseReglesEssai e;
    const uint32_t groupe = e.Ressource(G::Groupe), classe = e.Ressource(G::Classe), prof = e.Ressource(G::Professeur);
    // Membership is what makes the class a component of the group; the teacher, tied to the same
    // course without it, keeps the full year.
    e.RelationRessources(groupe, classe);
    const uint32_t cours = e.Cours();
    e.RelationCours(cours, groupe, TypeDomaine::Intervalle(1, 5));
    e.RelationCours(cours, classe, c.SemainesClasse);
    e.RelationCours(cours, prof);
    const TypeRessourceExDomaineDynArray r =
        e.RequetesCours().ListeRessourcesEtDomaineDeCoursNumeroSansComposanteDeRegroupement(cours, DomaineComplet,
                                                                                            KTousGenresRessources);
    TypeRessourceExDomaineDynArray attendu{{{ProfesseurEx, prof}, DomaineComplet},
                                           {{GroupeEx, groupe}, TypeDomaine::Intervalle(1, 5)}};
    // Appended last because the result is sorted teacher, group, class, and the comparison depends
    // on order.
    if (c.ClasseRestante) attendu.push_back({{ClasseEx, classe}, c.Attendu});
    EXPECT_EQ(r, attendu) << c.Nom;
  }
}

TEST(RequetesCours, NomDuRegroupementEtAppelObligatoire) {
  TestRegles::TBaseReglesEssai e;
  const uint32_t regroupement =
      NouvelArticle(*e.B.XiRegroupementCours(), e.E.Ident, [](TypeRegroupementCours& r) { r.Nom = u"R1"; });
  const uint32_t cours = e.Cours([&](TypeCours& c) { c.NumeroRegroupement = regroupement; });
  TRequetesCours& q = e.RequetesCours();
  EXPECT_EQ(q.NomRegroupementDeCoursNumero(cours), u"R1");
  // A missing course gives an empty name here instead of raising.
  EXPECT_EQ(q.NomRegroupementDeCoursNumero(999), u"");
  EXPECT_FALSE(q.AuMoinsUnCoursAvecAppelOblig());
  e.Cours([](TypeCours& c) { c.AppelOblig = true; });
  // The same query object answers differently once the course is added, so the answer must be read
  // from the table at each call.
  EXPECT_TRUE(q.AuMoinsUnCoursAvecAppelOblig());
}

}  // namespace
