// The Xi table under load: loading 10^4, 10^5 and 10^6 articles into a
// client/server table with two indexes (the unique ident index, fed
// ascending idents as a base load does, and a non-unique index on a
// scattered key, placed lazily), then with the scattered key in a unique
// index, so that the growth of each shows; the same loads announced first
// by the count of articles, as the engine does when it reads a table; a key
// lookup, and a walk over a key range that touches only the articles in the
// range (100 000 articles).
#include <benchmark/benchmark.h>


#include <cstdint>

#include "data/xi/TXiClientServeur.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"

namespace {

struct TypeMesure {
  uint32_t Ident;
  int32_t Cle;
  int32_t Groupe;
};
ZV_ENREGISTREMENT(TypeMesure, (Ident), (Cle), (Groupe))

constexpr int32_t NOMBRE = 100000;

// Distinct for every i below 1 000 003 (a prime).
int32_t Disperse(int32_t i) { return static_cast<int32_t>(static_cast<uint64_t>(i) * 2654435761u % 1000003u); }

class TXiMesure : public TXiClientServeur<TypeMesure> {
 public:
  explicit TXiMesure(bool ACleUnique) { ParCle = CreerIndex(ACleUnique, {u"Cle"}, 2); }
  TIndexComparaisonRTTI<TypeMesure>* ParCle;
};

void Charger(TXiMesure& t, int32_t ANombre = NOMBRE, bool AAnnonce = false) {
  if (AAnnonce) t.ReserverCreations(static_cast<uint32_t>(ANombre));
  for (int32_t i = 0; i < ANombre; ++i) {
    TypeMesure m{static_cast<uint32_t>(i + 1), Disperse(i), i % 7};
    t.CreerArticle(m);
  }
  benchmark::DoNotOptimize(t.ParCle->NombreArticles());  // places the waiting articles
}

// Loads state.range(0) articles; items = articles, so that the time per
// article at each size compares directly.
void Mesurer(benchmark::State& state, bool ACleUnique, bool AAnnonce = false) {
  const auto nombre = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    TXiMesure t(ACleUnique);
    Charger(t, nombre, AAnnonce);
  }
  state.SetItemsProcessed(state.iterations() * nombre);
}

// Two indexes, as a base load fills them.
void BM_ChargerDeuxIndex(benchmark::State& state) { Mesurer(state, false); }
BENCHMARK(BM_ChargerDeuxIndex)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The same with the scattered key in a unique index, whose duplicates are
// refused as each article is created.
void BM_ChargerIndexUniqueDisperse(benchmark::State& state) { Mesurer(state, true); }
BENCHMARK(BM_ChargerIndexUniqueDisperse)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Both, with the count announced before the first article.
void BM_LireDeuxIndex(benchmark::State& state) { Mesurer(state, false, true); }
BENCHMARK(BM_LireDeuxIndex)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
void BM_LireIndexUniqueDisperse(benchmark::State& state) { Mesurer(state, true, true); }
BENCHMARK(BM_LireIndexUniqueDisperse)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One lookup by ident and one by key: binary searches, no allocation.
void BM_Recherche(benchmark::State& state) {
  TXiMesure t(false);
  Charger(t);
  int32_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t.IdentEnNumero(static_cast<uint32_t>(i % NOMBRE + 1)));
    TypeMesure m{0, Disperse(i % NOMBRE), 0};
    benchmark::DoNotOptimize(t.ParCle->TrouverNumero(m));
    ++i;
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Recherche);

// A walk over the keys from a mask, stopped at the end of the range: its
// cost follows the articles in the range, not the table's size.
void BM_ParcoursIntervalle(benchmark::State& state) {
  TXiMesure t(false);
  Charger(t);
  const int32_t largeur = static_cast<int32_t>(state.range(0));
  int64_t touches = 0;
  for (auto _ : state) {
    TypeMesure debut{0, 500000, 0};
    TypeIter<TypeMesure> it = t.ParCle->InitSearch(debut);
    while (it.Suivant() && it.Article().Cle < 500000 + largeur) ++touches;
  }
  state.SetItemsProcessed(touches);
}
BENCHMARK(BM_ParcoursIntervalle)->Arg(1000)->Arg(100000);

}  // namespace
