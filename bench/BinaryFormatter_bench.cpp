// Writing and reading a stream shaped like a base load: a few hundred
// thousand small described records (an ident, a few numbers, a short text),
// each in a block, and as many small serialisable objects, through the
// plain and the sized binary formatters; records as their fixed layout or
// field by field. Loading a base is inflating its stream and then reading
// it: BM_Inflation inflates the same bytes with zlib in the same run, so the
// bytes per second of BM_Lecture and BM_Inflation compare directly.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <stdexcept>
#include <string>

#include "foundation/object/Enregistrement.h"
#include "foundation/object/Serialisable.h"
#include "foundation/object/Serializable.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/text/Type_ChaineCourte.h"

// One article of the base, as the product's tables describe theirs.
struct TypeArticleBase {
  uint32_t Ident;
  int32_t Semaine;
  double Duree;
  bool Pair;
  TypeChaineCourte_<12> Salle;
};
ZV_ENREGISTREMENT_FIXE(TypeArticleBase, 48, (Ident, 0), (Semaine, 4), (Duree, 8), (Pair, 16), (Salle, 18))
ZV_TYPEINFO(TypeArticleBase);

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

// How the records of the base go on the stream.
enum TFormeArticle { faDisposition, faChamps };

template <TFormeArticle Forme, class F>
void EcrireBase(F* f) {
  TArticleBench a;
  a.FLibelle = u"Mathématiques 3e";
  TypeArticleBase r{};
  r.Salle = u"Salle 101";
  PTypeInfo t = TypeInfo<TypeArticleBase>();
  for (int i = 0; i < NombreArticles; ++i) {
    // One record...
    r.Ident = static_cast<uint32_t>(i);
    r.Semaine = i % 52;
    r.Duree = 1.5 * i;
    r.Pair = (i & 1) != 0;
    f->WriteStartingBlock(u"Article");
    if constexpr (Forme == faDisposition)
      f->PrmWriteFixe(&r, t);
    else
      f->PrmWrite(&r, t);
    f->WriteEndingBlock();
    // ... and one object.
    a.FIdent = static_cast<uint32_t>(i);
    a.FDuree = 0.04 * i;
    f->SerialiserObjet(&a, &TFSComplet::Classe);
  }
}

template <TFormeArticle Forme, class F>
int64_t LireBase(F* f) {
  int64_t somme = 0;
  TypeArticleBase r{};
  PTypeInfo t = TypeInfo<TypeArticleBase>();
  for (int i = 0; i < NombreArticles; ++i) {
    f->ReadStartingBlock(u"Article");
    if constexpr (Forme == faDisposition)
      f->PrmReadFixe(&r, t);
    else
      f->PrmRead(&r, t);
    f->ReadEndingBlock();
    TObject* o = f->DeserialiserObjet(&TFSComplet::Classe);
    somme += static_cast<TArticleBench*>(o)->FIdent + r.Semaine;
    Liberer(o);
  }
  return somme;
}

template <class F, TFormeArticle Forme>
void BM_Ecriture(benchmark::State& state) {
  for (auto _ : state) {
    F f(TEncoding::Utf8, true);
    EcrireBase<Forme>(&f);
    benchmark::DoNotOptimize(f.GetStream()->GetSize());
    state.counters["octets"] = static_cast<double>(f.GetStream()->GetSize());
    state.SetBytesProcessed(state.iterations() * f.GetStream()->GetSize());
  }
  state.SetItemsProcessed(state.iterations() * NombreArticles * 2);
}

template <class F, TFormeArticle Forme>
void BM_Lecture(benchmark::State& state) {
  F ecrivain(TEncoding::Utf8, true);
  EcrireBase<Forme>(&ecrivain);
  for (auto _ : state) {
    ecrivain.GetStream()->SetPosition(0);
    benchmark::DoNotOptimize(LireBase<Forme>(&ecrivain));
  }
  state.SetItemsProcessed(state.iterations() * NombreArticles * 2);
  state.SetBytesProcessed(state.iterations() * ecrivain.GetStream()->GetSize());
}

// Inflating the deflated bytes of the plain formatter's base stream (the
// bytes per second count the inflated output, as BM_Lecture counts what it
// reads).
template <TFormeArticle Forme>
void BM_Inflation(benchmark::State& state) {
  TBinaryFormatter ecrivain(TEncoding::Utf8, true);
  EcrireBase<Forme>(&ecrivain);
  const std::string& brut = static_cast<TMemoryStream*>(ecrivain.GetStream())->Octets();
  uLongf taille = compressBound(static_cast<uLong>(brut.size()));
  std::string comprime(taille, '\0');
  if (compress2(reinterpret_cast<Bytef*>(comprime.data()), &taille, reinterpret_cast<const Bytef*>(brut.data()),
                static_cast<uLong>(brut.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw std::runtime_error("compress2");
  comprime.resize(taille);
  std::string sortie(brut.size(), '\0');
  for (auto _ : state) {
    uLongf n = static_cast<uLongf>(sortie.size());
    if (uncompress(reinterpret_cast<Bytef*>(sortie.data()), &n, reinterpret_cast<const Bytef*>(comprime.data()),
                   static_cast<uLong>(comprime.size())) != Z_OK)
      throw std::runtime_error("uncompress");
    benchmark::DoNotOptimize(sortie.data());
  }
  state.counters["deflate"] = static_cast<double>(comprime.size());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(brut.size()));
}

// What reading the base cannot do without: creating and freeing each
// article's object with its text, as reading does, and nothing else. The
// bytes per second count the plain formatter's stream, as BM_Lecture does,
// so this is the ceiling of reading these objects one by one.
void BM_ObjetsSeuls(benchmark::State& state) {
  TBinaryFormatter ecrivain(TEncoding::Utf8, true);
  EcrireBase<faDisposition>(&ecrivain);
  const Chaine libelle = u"Mathématiques 3e";
  for (auto _ : state) {
    int64_t somme = 0;
    for (int i = 0; i < NombreArticles; ++i) {
      auto* a = static_cast<TArticleBench*>(TArticleBench::Classe.Create(false));
      a->FLibelle = libelle;
      a->FIdent = static_cast<uint32_t>(i);
      somme += a->FIdent + static_cast<int64_t>(a->FLibelle.size());
      Liberer(a);
    }
    benchmark::DoNotOptimize(somme);
  }
  state.SetBytesProcessed(state.iterations() * ecrivain.GetStream()->GetSize());
}

BENCHMARK(BM_ObjetsSeuls)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Inflation, faDisposition)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Ecriture, TBinaryFormatter, faDisposition)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Lecture, TBinaryFormatter, faDisposition)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Ecriture, TBinaryFormatterWithSize, faDisposition)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Lecture, TBinaryFormatterWithSize, faDisposition)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Inflation, faChamps)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Lecture, TBinaryFormatter, faChamps)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Lecture, TBinaryFormatterWithSize, faChamps)->Unit(benchmark::kMillisecond);

}  // namespace
