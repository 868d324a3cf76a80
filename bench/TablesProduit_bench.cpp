// A product table under lookups: 200 000 articles with four indexes (a
// unique key of two Cardinals, a reference, a name, and a descending
// Boolean then the name), looked up through the typed wrappers over the
// one lookup. The two-Cardinal lookup makes no allocation.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/tables/TableZV.h"
#include "platform/text/Numbers.h"

namespace {

struct TypeMesureZV {
  uint32_t Ident;
  uint32_t Semaine;
  uint32_t Place;
  uint32_t NumeroSite;
  bool EstVisible;
  ChaineCompacte Nom;  // as the product tables hold their texts
};
ZV_ENREGISTREMENT(TypeMesureZV, (Ident, EstIdent()), (Semaine), (Place), (NumeroSite), (EstVisible), (Nom))

}  // namespace
ZV_TYPEINFO(TypeMesureZV);

namespace {

constexpr uint32_t NOMBRE = 200000;

class TXiMesureZV : public TXiTableZV<TypeMesureZV> {
 public:
  TXiMesureZV() {
    FIndexParSemaineEtPlace = CreerIndex(true, {u"Semaine", u"Place"}, 2);
    FIndexParSite = CreerIndex(false, {u"NumeroSite"}, 3);
    FIndexParNom = CreerIndex(false, {u"Nom"}, 4);
    FIndexParVisibleEtNom = CreerIndex(false, {u"!EstVisible", u"Nom"}, 5);
  }
  uint32_t NumeroArticleDeSemaineEtPlace(uint32_t ASemaine, uint32_t APlace) {
    return NumeroDe(ParIndex(FIndexParSemaineEtPlace), Cle(&TypeMesureZV::Semaine, ASemaine),
                    Cle(&TypeMesureZV::Place, APlace));
  }
  uint32_t NumeroArticleDeNom(const Chaine& ANom) { return NumeroDe(ParIndex(FIndexParNom), Cle(&TypeMesureZV::Nom, ANom)); }
  TIndex* FIndexParSemaineEtPlace;
  TIndex* FIndexParSite;
  TIndex* FIndexParNom;
  TIndex* FIndexParVisibleEtNom;
};

TXiMesureZV& Table() {
  static TXiMesureZV* t = [] {
    auto* table = Creer<TXiMesureZV>();
    for (uint32_t i = 0; i < NOMBRE; ++i)
      table->CreerArticle({i + 1, i / 1000, i % 1000, i % 37, i % 3 == 0, u"Article " + plat::UIntToStr(i * 7919 % NOMBRE)});
    return table;
  }();
  return *t;
}

void BM_NumeroArticleDeSemaineEtPlace(benchmark::State& state) {
  TXiMesureZV& t = Table();
  uint32_t i = 0;
  for (auto _ : state) {
    i = (i + 7919) % NOMBRE;
    benchmark::DoNotOptimize(t.NumeroArticleDeSemaineEtPlace(i / 1000, i % 1000));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumeroArticleDeSemaineEtPlace);

void BM_NumeroArticleDeNom(benchmark::State& state) {
  TXiMesureZV& t = Table();
  std::vector<Chaine> noms;
  for (uint32_t i = 0; i < 1024; ++i) noms.push_back(u"Article " + plat::UIntToStr(i * 131 % NOMBRE));
  uint32_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(t.NumeroArticleDeNom(noms[i++ & 1023]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumeroArticleDeNom);

}  // namespace
