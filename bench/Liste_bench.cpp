// The identifier containers on the paths of the queries and services:
// filling a list and a set, searching a list linearly and a set by
// bisection, and copying a list (shared storage) then writing to the copy.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/ListeCardinal.h"

namespace {

uint32_t Identifiant(int64_t i) { return static_cast<uint32_t>(i * 2654435761u); }

template <class C>
C Remplie(int64_t n) {
  C c;
  for (int64_t i = 0; i < n; ++i) c.Ajouter(Identifiant(i));
  return c;
}

// Filling a new container one identifier at a time.
template <class C>
void BM_Ajouter(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Remplie<C>(state.range(0)).Count());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Looking for identifiers present: linearly in a list, by bisection in a set.
template <class C>
void BM_Contient(benchmark::State& state) {
  const C c = Remplie<C>(state.range(0));
  int64_t k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(c.Contient(Identifiant(k++ % state.range(0))));
}

void BM_ListeCopieEtEcriture(benchmark::State& state) {
  const ListeCardinal l = Remplie<ListeCardinal>(state.range(0));
  for (auto _ : state) {
    ListeCardinal copie = l;
    copie.Ajouter(1);
    benchmark::DoNotOptimize(copie.Count());
  }
}

}  // namespace

BENCHMARK(BM_Ajouter<ListeCardinal>)->Arg(10)->Arg(1000);
BENCHMARK(BM_Ajouter<EnsembleCardinal>)->Arg(10)->Arg(1000);
BENCHMARK(BM_Contient<ListeCardinal>)->Arg(10)->Arg(1000);
BENCHMARK(BM_Contient<EnsembleCardinal>)->Arg(10)->Arg(1000);
BENCHMARK(BM_ListeCopieEtEcriture)->Arg(10)->Arg(1000);
