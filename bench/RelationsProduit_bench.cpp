// The walks of the relation tables that the web service's queries make, on
// a working copy of a large school: 40 000 courses, each with a teacher, a
// class, a TD group and a room over part of the year (160 000 course
// relations); 12 000 students, each in a class, two TD groups and an
// option; 1 000 links between parts. Each walk starts at its first key in
// its index and stops at the first other key.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/base/BaseXiZV.h"
#include "platform/text/Numbers.h"

namespace {

using G = TypeGenreRessource;

// The multipliers and strides used below (7, 11, 13, 17, 7919) share no factor with the count they
// are reduced by, which spreads relations evenly and lets a walk reach every key before repeating
// one. Check this again when changing a count.
constexpr uint32_t PROFESSEURS = 800, CLASSES = 400, TDS = 800, OPTIONS = 300, SALLES = 300;
constexpr uint32_t COURS = 40000, ELEVES = 12000, LIENS = 1000;

struct TEcole {
  TBaseXiZV* B = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  // Incremented before each use and shared by all the tables, so no two articles of the school
  // carry the same Ident; the first is 1.
  uint32_t Ident = 0;
  // These hold the numbers returned by CreerCS, not the Idents. Relations and benchmarks use them
  // as keys, so each vector must be filled before anything indexes it.
  std::vector<uint32_t> Professeurs, Classes, TDs, Options, Salles, Cours, Eleves;

  TEcole() {
    Ressources(G::Professeur, PROFESSEURS, Professeurs);
    Ressources(G::Classe, CLASSES, Classes);
    Ressources(G::TD, TDS, TDs);
    Ressources(G::Option, OPTIONS, Options);
    Ressources(G::Salle, SALLES, Salles);
    TypeMatiere m{};
    B->XiMatiere()->InitialiserArticle(m);
    m.Ident = ++Ident;
    const uint32_t matiere = B->XiMatiere()->CreerCS(m);
    const uint32_t ponderation = B->XiPonderation()->CreerCS({++Ident, 36000});
    TypeTypologieCours ty{};
    ty.Ident = ++Ident;
    ty.Nom = u"Aucun";
    const uint32_t typologie = B->XiTypologieCours()->CreerCS(ty);
    for (uint32_t i = 0; i < COURS; ++i) {
      TypeCours c{};
      B->XiCours()->InitialiserArticle(c);
      c.Ident = ++Ident;
      c.NumeroMatiere = matiere;
      c.NumeroPonderation = c.NumeroPonderationT2 = ponderation;
      c.NumeroTypologie = typologie;
      Cours.push_back(B->XiCours()->CreerCS(c));
    }
    for (uint32_t i = 0; i < COURS; ++i) {
      // The bounds slide with the course: course 0 gets 1 and 27, course 25 gets 26 and 52, course
      // 26 starts again at 1. The four relations of a course share the same weeks.
      const TypeDomaine semaines = TypeDomaine::Intervalle(1 + i % 26, 27 + i % 26);
      // 800 consecutive courses reach each teacher once, hence 40000 / 800 = 50 courses a teacher;
      // courses 0 and 800 share teacher 0.
      Relation(Cours[i], Professeurs[i * 7 % PROFESSEURS], G::Professeur, semaines);
      Relation(Cours[i], Classes[i * 11 % CLASSES], G::Classe, semaines);
      Relation(Cours[i], TDs[i * 13 % TDS], G::TD, semaines);
      Relation(Cours[i], Salles[i * 17 % SALLES], G::Salle, semaines);
    }
    for (uint32_t i = 0; i < ELEVES; ++i) {
      TypeEleve e;
      B->XiEleve()->InitialiserArticle(e);
      e.Ident = ++Ident;
      e.Nom = u"Élève " + plat::UIntToStr(i);
      const uint32_t eleve = B->XiEleve()->CreerCS(e);
      Eleves.push_back(eleve);
      Dans(eleve, Classes[i % CLASSES], G::Classe);
      Dans(eleve, TDs[i % TDS], G::TD);
      // The offset is half of TDS, so the two groups always differ: student 0 gets groups 0 and
      // 400, student 400 gets 400 and 0. If TDS became a divisor of 400, both relations would name
      // the same group.
      Dans(eleve, TDs[(i + 400) % TDS], G::TD);
      Dans(eleve, Options[i % OPTIONS], G::Option);
    }
    for (uint32_t i = 0; i < LIENS; ++i) {
      // The first 200 TD groups get two links and the others one. Group 0 is linked at i = 0 to
      // option 0 and at i = 800 to option 5600 % 300 = 200.
      TypeLiensPartie l{++Ident, false, TDs[i % TDS], Options[i * 7 % OPTIONS]};
      B->XiLiensPartie()->CreerCS(l);
    }
  }
  void Ressources(G AGenre, uint32_t ANombre, std::vector<uint32_t>& ANumeros) {
    for (uint32_t i = 0; i < ANombre; ++i) {
      TypeRessource r;
      B->XiRessource()->InitialiserRessource(r, AGenre);
      r.Ident = ++Ident;
      // The name follows the shared counter, not i, so it stays unique across genres: the first
      // teacher is R1, the first class R801.
      r.Nom = u"R" + plat::UIntToStr(Ident);
      ANumeros.push_back(B->XiRessource()->CreerCS(r));
    }
  }
  void Relation(uint32_t ACours, uint32_t ARessource, G AGenre, const TypeDomaine& ASemaines) {
    TypeRelationCours r{};
    B->XiRelationCours()->InitialiserArticle(r);
    r.Ident = ++Ident;
    r.NumeroCours = ACours;
    r.NumeroRessource = ARessource;
    r.Genre = AGenre;
    r.DomaineRelation = ASemaines;
    B->XiRelationCours()->CreerCS(r);
  }
  void Dans(uint32_t AEleve, uint32_t ARessource, G AGenre) {
    // The record takes the resource before the student, the reverse of the parameters. Both are
    // uint32_t, so a swap would compile silently.
    TypeRelationRessourceEleve r{++Ident, AGenre, ARessource, AEleve};
    B->XiRelationRessourceEleve()->CreerCS(r);
  }
};

TEcole& Ecole() {
  // Built on the first call and kept until the process ends. Each benchmark calls this before its
  // timed loop, so building the school is not measured, and repeated runs share the same data.
  static TEcole* e = new TEcole;
  return *e;
}

const TypeListeGenreRessource KTousLesGenres{G::Professeur, G::Groupe, G::Classe, G::TD, G::Option, G::Salle};

// About 4 relations a course.
void BM_ListeRelationsDuCours(benchmark::State& state) {
  TEcole& e = Ecole();
  uint32_t i = 0;
  for (auto _ : state) {
    // The large stride keeps successive courses far apart in the table; the first one asked is
    // 7919, not 0.
    i = (i + 7919) % COURS;
    // Course 7919 runs from 16 to 42 and so covers week 20, while course 39595 starts at 24 and
    // does not.
    benchmark::DoNotOptimize(e.B->XiRelationCours()->ListeRelationsDuCours(e.Cours[i], KTousLesGenres, TypeDomaine{20}));
  }
  // One item is one call, whatever number of relations it returns.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListeRelationsDuCours);

// About 50 relations a teacher, half of them in week 10.
void BM_ListeRelationsDeRessource(benchmark::State& state) {
  TEcole& e = Ecole();
  uint32_t i = 0;
  for (auto _ : state) {
    i = (i + 13) % PROFESSEURS;
    benchmark::DoNotOptimize(e.B->XiRelationCours()->ListeRelationsDeRessource(e.Professeurs[i], TypeDomaine{10}));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListeRelationsDeRessource);

void BM_ListeCoursDeRessource(benchmark::State& state) {
  TEcole& e = Ecole();
  uint32_t i = 0;
  for (auto _ : state) {
    // Same stride as the previous benchmark, so both ask for the teachers in the same order; here
    // no week is given.
    i = (i + 13) % PROFESSEURS;
    benchmark::DoNotOptimize(e.B->XiRelationCours()->ListeCoursDeRessource(e.Professeurs[i]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListeCoursDeRessource);

// 30 students a class.
void BM_NumerosElevesDeRessourceNumero(benchmark::State& state) {
  TEcole& e = Ecole();
  uint32_t i = 0;
  for (auto _ : state) {
    i = (i + 7) % CLASSES;
    benchmark::DoNotOptimize(e.B->XiRelationRessourceEleve()->NumerosElevesDeRessourceNumero(e.Classes[i]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumerosElevesDeRessourceNumero);

void BM_NumerosArticlesClassesTdsEtOptionsDEleveNumero(benchmark::State& state) {
  TEcole& e = Ecole();
  uint32_t i = 0;
  for (auto _ : state) {
    // Each student has four relations to go through: one class, two TD groups and one option.
    i = (i + 7919) % ELEVES;
    benchmark::DoNotOptimize(
        e.B->XiRelationRessourceEleve()->NumerosArticlesClassesTdsEtOptionsDEleveNumero(e.Eleves[i]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumerosArticlesClassesTdsEtOptionsDEleveNumero);

void BM_NombreClassesDeLEleve(benchmark::State& state) {
  TEcole& e = Ecole();
  uint32_t i = 0;
  for (auto _ : state) {
    i = (i + 7919) % ELEVES;
    benchmark::DoNotOptimize(e.B->XiRelationRessourceEleve()->NombreClassesDeLEleve(e.Eleves[i]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NombreClassesDeLEleve);

void BM_NumerosRessourcesLiees1ou2(benchmark::State& state) {
  TEcole& e = Ecole();
  uint32_t i = 0;
  for (auto _ : state) {
    // Only TD groups are asked for, never options; with 1000 links over 800 groups, a key has 1.25
    // links on average.
    i = (i + 7) % TDS;
    benchmark::DoNotOptimize(e.B->XiLiensPartie()->NumerosRessourcesLiees1ou2(e.TDs[i]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumerosRessourcesLiees1ou2);

}  // namespace
