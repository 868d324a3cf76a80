// The week-set operations of the scheduling engine's inner loops: union,
// intersection and difference under the mask, counting, and walking the
// weeks present, over a table of varied sets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "foundation/calendar/Domaine.h"

namespace {

// The generator starts from the same constant at each call, so every benchmark here works on the
// same 1024 sets and their rates can be compared.
std::vector<TypeDomaine> Domaines() {
  std::vector<TypeDomaine> d(1024);
  // The state must not start at zero: the shifts and xors below would keep it at zero and every
  // set would be empty.
  uint64_t x = 0x9E3779B97F4A7C15ull;
  for (TypeDomaine& e : d) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // The product is the intersection, so bits outside the mask are dropped before any timing.
    e = TypeDomaine::DepuisBits(x) * MasqueSemainesAnnee;
  }
  return d;
}

// Taking the operation as a template parameter lets the compiler inline it into the loop; folding
// each result into one xor keeps all of them needed.
template <class Op>
void Combiner(benchmark::State& state, Op op) {
  const std::vector<TypeDomaine> d = Domaines();
  for (auto _ : state) {
    uint64_t empreinte = 0;
    // Each set is paired with the one before it: 1024 sets give the pairs (0,1) to (1022,1023),
    // hence the 1023 items counted per pass.
    for (size_t i = 1; i < d.size(); ++i) empreinte ^= op(d[i - 1], d[i]).FBits;
    benchmark::DoNotOptimize(empreinte);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(d.size() - 1));
}

void BM_Union(benchmark::State& s) { Combiner(s, [](const TypeDomaine& a, const TypeDomaine& b) { return a + b; }); }
void BM_Intersection(benchmark::State& s) {
  Combiner(s, [](const TypeDomaine& a, const TypeDomaine& b) { return a * b; });
}
void BM_Difference(benchmark::State& s) {
  Combiner(s, [](const TypeDomaine& a, const TypeDomaine& b) { return a - b; });
}

void BM_Egalite(benchmark::State& state) {
  const std::vector<TypeDomaine> d = Domaines();
  for (auto _ : state) {
    int n = 0;
    // The comparison binds tighter than the assignment, so each equal pair adds 1.
    for (size_t i = 1; i < d.size(); ++i) n += d[i - 1] == d[i];
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(d.size() - 1));
}

void BM_CompterSemaines(benchmark::State& state) {
  const std::vector<TypeDomaine> d = Domaines();
  for (auto _ : state) {
    uint32_t n = 0;
    for (const TypeDomaine& e : d) n += e.CompterSemaines();
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(d.size()));
}

void BM_ParcoursDesSemaines(benchmark::State& state) {
  const std::vector<TypeDomaine> d = Domaines();
  for (auto _ : state) {
    uint32_t somme = 0;
    for (const TypeDomaine& e : d)
      for (uint32_t s : e.SemainesPresentes()) somme += s;
    benchmark::DoNotOptimize(somme);
  }
  // An item is a whole set, however many weeks the walk visits in it.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(d.size()));
}

void BM_PremiereEtDerniere(benchmark::State& state) {
  const std::vector<TypeDomaine> d = Domaines();
  for (auto _ : state) {
    uint32_t somme = 0;
    for (const TypeDomaine& e : d) somme += e.ChercherLaPremiereSemaine() + e.ChercherLaDerniereSemaine();
    benchmark::DoNotOptimize(somme);
  }
  // One item covers both searches, first and last week.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(d.size()));
}

}  // namespace

BENCHMARK(BM_Union);
BENCHMARK(BM_Intersection);
BENCHMARK(BM_Difference);
BENCHMARK(BM_Egalite);
BENCHMARK(BM_CompterSemaines);
BENCHMARK(BM_ParcoursDesSemaines);
BENCHMARK(BM_PremiereEtDerniere);
