// Writing and reading a stream shaped like a base load: a few hundred
// thousand small records (an ident, a few numbers, a short text) and as many
// small serialisable objects, through the plain and the sized binary
// formatters.
#include <benchmark/benchmark.h>

#include "foundation/object/Serialisable.h"
#include "foundation/object/Serializable.h"
#include "foundation/serial/BinaryFormatter.h"

namespace {

constexpr int NombreArticles = 200000;

// A small course-like object: what the net tables send for each article.
class TArticleBench : public TObjetSerialisable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TArticleBench>)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  void SerialiserTout(IFormatter* f, TypeClasseFormatSerialisation s) override {
    TObjetSerialisable::SerialiserTout(f, s);
    f->Write(FIdent);
    f->Write(FDuree);
    f->Write(FLibelle);
  }
  void DeserialiserTout(IFormatter* f, TypeClasseFormatSerialisation s) override {
    TObjetSerialisable::DeserialiserTout(f, s);
    f->Read(FIdent);
    f->Read(FDuree);
    f->Read(FLibelle);
  }
  uint32_t FIdent = 0;
  double FDuree = 0;
  Chaine FLibelle;
};
constinit const TClasseDe<TArticleBench> TArticleBench::Classe{u"TArticleBench", &TObjetSerialisable::Classe};

// An order-like object whose data are numbered parameters.
class TOrdreBench : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TOrdreBench, TClasseSerializable>)
  ZV_PROPRIETES_PUBLIEES(TOrdreBench, TSerializable, (Ident, uint32_t, 0), (Semaine, int32_t, 1), (Libelle, Chaine, 2))
  using TSerializable::TSerializable;
};
constinit const TClasseDe<TOrdreBench, TClasseSerializable> TOrdreBench::Classe{u"TOrdreBench", &TSerializable::Classe};

void BM_OrdresAParametres(benchmark::State& state) {
  constexpr int NombreOrdres = 100000;
  for (auto _ : state) {
    TBinaryFormatter f(TEncoding::Utf8, true);
    TOrdreBench* o = Creer<TOrdreBench>();
    o->SetLibelle(u"Salle 101");
    for (int i = 0; i < NombreOrdres; ++i) {
      o->SetIdent(static_cast<uint32_t>(i));
      f.SerialiserObjet(o, &TFSComplet::Classe);
    }
    Liberer(o);
    f.GetStream()->SetPosition(0);
    int64_t somme = 0;
    for (int i = 0; i < NombreOrdres; ++i) {
      auto* lu = static_cast<TOrdreBench*>(f.DeserialiserObjet(&TFSComplet::Classe));
      somme += lu->GetIdent();
      Liberer(lu);
    }
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * NombreOrdres * 2);
}
BENCHMARK(BM_OrdresAParametres)->Unit(benchmark::kMillisecond);

template <class F>
void EcrireBase(F* f) {
  TArticleBench a;
  a.FLibelle = u"Mathématiques 3e";
  for (int i = 0; i < NombreArticles; ++i) {
    // One record...
    f->WriteStartingBlock(u"Article");
    f->Write(static_cast<uint32_t>(i));
    f->Write(static_cast<int32_t>(i % 52));
    f->Write(1.5 * i);
    f->Write((i & 1) != 0);
    f->Write(u"Salle 101");
    f->WriteEndingBlock();
    // ... and one object.
    a.FIdent = static_cast<uint32_t>(i);
    a.FDuree = 0.04 * i;
    f->SerialiserObjet(&a, &TFSComplet::Classe);
  }
}

template <class F>
int64_t LireBase(F* f) {
  int64_t somme = 0;
  uint32_t ident;
  int32_t semaine;
  double d;
  bool b;
  Chaine salle;
  for (int i = 0; i < NombreArticles; ++i) {
    f->ReadStartingBlock(u"Article");
    f->Read(ident);
    f->Read(semaine);
    f->Read(d);
    f->Read(b);
    f->Read(salle);
    f->ReadEndingBlock();
    TObject* o = f->DeserialiserObjet(&TFSComplet::Classe);
    somme += static_cast<TArticleBench*>(o)->FIdent + semaine;
    Liberer(o);
  }
  return somme;
}

template <class F>
void BM_Ecriture(benchmark::State& state) {
  for (auto _ : state) {
    F f(TEncoding::Utf8, true);
    EcrireBase(&f);
    benchmark::DoNotOptimize(f.GetStream()->GetSize());
    state.counters["octets"] = static_cast<double>(f.GetStream()->GetSize());
  }
  state.SetItemsProcessed(state.iterations() * NombreArticles * 2);
}

template <class F>
void BM_Lecture(benchmark::State& state) {
  F ecrivain(TEncoding::Utf8, true);
  EcrireBase(&ecrivain);
  for (auto _ : state) {
    ecrivain.GetStream()->SetPosition(0);
    benchmark::DoNotOptimize(LireBase(&ecrivain));
  }
  state.SetItemsProcessed(state.iterations() * NombreArticles * 2);
}

BENCHMARK_TEMPLATE(BM_Ecriture, TBinaryFormatter)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Lecture, TBinaryFormatter)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Ecriture, TBinaryFormatterWithSize)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Lecture, TBinaryFormatterWithSize)->Unit(benchmark::kMillisecond);

}  // namespace
