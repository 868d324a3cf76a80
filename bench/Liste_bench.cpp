// The identifier containers on the paths of the queries and services:
// filling a list and a set, searching a list linearly and a set by
// bisection, and copying a list (shared storage) then writing to the copy.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/ListeCardinal.h"

namespace {

uint32_t Identifiant(int64_t i) { return static_cast<uint32_t>(i * 2654435761u); }

void BM_ListeAjouter(benchmark::State& state) {
  for (auto _ : state) {
    ListeCardinal l;
    for (int64_t i = 0; i < state.range(0); ++i) l.Ajouter(Identifiant(i));
    benchmark::DoNotOptimize(l.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ListeIndiceDe(benchmark::State& state) {
  ListeCardinal l;
  for (int64_t i = 0; i < state.range(0); ++i) l.Ajouter(Identifiant(i));
  int64_t k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(l.IndiceDe(Identifiant(k++ % state.range(0))));
}

void BM_EnsembleAjouter(benchmark::State& state) {
  for (auto _ : state) {
    EnsembleCardinal e;
    for (int64_t i = 0; i < state.range(0); ++i) e.Ajouter(Identifiant(i));
    benchmark::DoNotOptimize(e.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EnsembleContient(benchmark::State& state) {
  EnsembleCardinal e;
  for (int64_t i = 0; i < state.range(0); ++i) e.Ajouter(Identifiant(i));
  int64_t k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(e.Contient(Identifiant(k++ % state.range(0))));
}

void BM_ListeCopieEtEcriture(benchmark::State& state) {
  ListeCardinal l;
  for (int64_t i = 0; i < state.range(0); ++i) l.Ajouter(Identifiant(i));
  for (auto _ : state) {
    ListeCardinal copie = l;
    copie.Ajouter(1);
    benchmark::DoNotOptimize(copie.Count());
  }
}

}  // namespace

BENCHMARK(BM_ListeAjouter)->Arg(10)->Arg(1000);
BENCHMARK(BM_ListeIndiceDe)->Arg(10)->Arg(1000);
BENCHMARK(BM_EnsembleAjouter)->Arg(10)->Arg(1000);
BENCHMARK(BM_EnsembleContient)->Arg(10)->Arg(1000);
BENCHMARK(BM_ListeCopieEtEcriture)->Arg(10)->Arg(1000);
