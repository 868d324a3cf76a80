// The Xi table under load: loading 10^4, 10^5 and 10^6 articles into a
// client/server table with two indexes (the unique ident index, fed
// ascending idents as a base load does, and a non-unique index on a
// scattered key, placed lazily), then with the scattered key in a unique
// index, so that the growth of each shows; the same loads announced first
// by the count of articles, as the engine does when it reads a table; a key
// lookup, and a walk over a key range that touches only the articles in the
// range (100 000 articles); and a unique index on a genre and a path text,
// as the external files have it, loaded in a scattered order and searched.
#include <benchmark/benchmark.h>


#include <cstdint>
#include <vector>

#include "data/xi/TXiClientServeur.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/text/ChaineCompacte.h"
#include "platform/text/Numbers.h"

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

// An external file's key: its genre and its path relative to the genre's
// folder.
struct TypeChemin {
  uint32_t Ident;
  uint32_t Genre;
  ChaineCompacte CheminRelatif;
};
ZV_ENREGISTREMENT(TypeChemin, (Ident), (Genre), (CheminRelatif))

class TXiChemins : public TXiClientServeur<TypeChemin> {
 public:
  TXiChemins() { ParChemin = CreerIndex(true, {u"Genre", u"CheminRelatif"}, 2); }
  TIndexComparaisonRTTI<TypeChemin>* ParChemin;
};

// Paths as a base holds them: letters sent, documents in folders named
// after people (first names, some accented where two paths first differ),
// templates; the scattered number makes each one distinct and their order
// unlike their creation's.
TypeChemin Chemin(int32_t i) {
  static const char16_t* const KPrenoms[] = {u"Élodie", u"Emma", u"Émile", u"Zoé", u"Chloé", u"Léa", u"Noé", u"Inès"};
  const Chaine n = plat::IntToStr(Disperse(i));
  switch (i % 3) {
    case 0: return {static_cast<uint32_t>(i + 1), 3, u"ENVOIS\\2024\\lettre" + n + u".rtf"};
    case 1:
      return {static_cast<uint32_t>(i + 1), 1,
              u"DOCUMENTS\\Élèves\\" + Chaine(KPrenoms[Disperse(i) % 8]) + u" " + n + u"\\Relevé de notes.pdf"};
    default: return {static_cast<uint32_t>(i + 1), 2, u"LETTRES\\Modèles\\Convocation " + n + u".rtf"};
  }
}

// Loads state.range(0) paths announced first, as a read of the table does.
void BM_ChargerIndexChemins(benchmark::State& state) {
  const auto nombre = static_cast<int32_t>(state.range(0));
  std::vector<TypeChemin> chemins;
  for (int32_t i = 0; i < nombre; ++i) chemins.push_back(Chemin(i));
  for (auto _ : state) {
    TXiChemins t;
    t.ReserverCreations(static_cast<uint32_t>(nombre));
    for (const TypeChemin& c : chemins) t.CreerArticle(c);
    t.FinCreations();
    benchmark::DoNotOptimize(t.ParChemin->NombreArticles());
  }
  state.SetItemsProcessed(state.iterations() * nombre);
}
BENCHMARK(BM_ChargerIndexChemins)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One lookup of a path (100 000 paths).
void BM_RechercheChemin(benchmark::State& state) {
  TXiChemins t;
  std::vector<TypeChemin> chemins;
  for (int32_t i = 0; i < NOMBRE; ++i) {
    chemins.push_back(Chemin(i));
    t.CreerArticle(chemins.back());
  }
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t.ParChemin->TrouverNumero(chemins[i]));
    if (++i == chemins.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RechercheChemin);

}  // namespace
