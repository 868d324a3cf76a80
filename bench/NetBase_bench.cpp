// A net base of 100 000 articles over 20 tables: writing it as the data
// server's stream, reading it back, and, for scale, a plain zlib inflate of
// the same bytes (the stream as it would arrive compressed).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/netbase/NetXi.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "net/netbase/NetBase.h"
#include "nettables/SupFormatters.h"

namespace BancNetBase {
// Fills a base of 20 tables with small fixed-size records, then times writing it to a memory
// stream and reading it back. Flux and Lire each put a binary formatter over a local stream and
// hand the base to it. The bytes come from FluxBase, built once and shared by the three
// benchmarks, so their throughputs refer to the same data.
struct TypeArticle {
  uint32_t Ident;
  int32_t Valeur;
  int32_t Groupe;
  uint32_t Code;
};
// The offsets follow the four 4-byte members without a gap, 16 bytes in all; a change to the
// struct has to be carried over here.
ZV_ENREGISTREMENT_FIXE(TypeArticle, 16, (Ident, 0, EstIdent()), (Valeur, 4), (Groupe, 8), (Code, 12))
class TXiArticle : public TXiClientServeur<TypeArticle> {};
}  // namespace BancNetBase
ZV_TYPEINFO(BancNetBase::TypeArticle);

namespace {

using namespace BancNetBase;

constexpr int NOMBRE_TABLES = 20;
constexpr int ARTICLES_PAR_TABLE = 5000;

class TNetBaseBanc : public TNetBase {
 public:
  TNetBaseBanc() : TNetBase(0, nullptr, 0, ListeNetFormatterClassZV()) {
    for (int i = 0; i < NOMBRE_TABLES; ++i) Tables.push_back(Creer<TXiArticle>());
    SetVersionEcriture(CreerVersion(u"ZV", 8, 0, 2, 0));
  }
  ~TNetBaseBanc() override {
    // The net data were built on the table pointers, so they are dropped before the tables are
    // freed.
    OublierNetDonnees();
    for (TXiArticle* t : Tables) Liberer(t);
  }
  void CreerNetDonnees() override {
    for (size_t i = 0; i < Tables.size(); ++i)
      AjouterNetDonnee(Creer<TNetXiEnregistrement>(this, u"Table" + plat::FromUtf8(std::to_string(i)), Tables[i],
                                                   nullptr, true),
                       u".ztv");
  }
  void ViderBaseXi() override {
    for (TXiArticle* t : Tables) t->Vider();
  }
  std::vector<TXiArticle*> Tables;
};

TNetBaseBanc* NouvelleBase() {
  auto* b = Creer<TNetBaseBanc>();
  // Gives the base the write version set in the constructor, so the written base and the one read
  // into start alike.
  b->SetVersion(b->GetVersionEcriture(), false);
  return b;
}

void Remplir(TNetBaseBanc* ABase) {
  uint32_t ident = 0;
  for (TXiArticle* t : ABase->Tables)
    for (int i = 0; i < ARTICLES_PAR_TABLE; ++i) {
      // Braced initialisers run left to right, so the later members see the incremented ident: the
      // first article is {1, 7, 0, 0x5A5A5A5B}. Numbering continues across tables, the second
      // starting at 5001 and the last ending at 100,000.
      TypeArticle a{++ident, static_cast<int32_t>(ident * 7), i % 13, ident ^ 0x5A5A5A5Au};
      t->CreerArticle(a);
    }
}

std::string Flux(TNetBase* ABase) {
  TMemoryStream flux;
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  TRef<IErreur> e;
  ABase->EcrireBase(f, e);
  Liberer(f);
  return flux.Octets();
}

void Lire(TNetBase* ABase, const std::string& AOctets) {
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // Writing leaves the position at the end; reading has to start from the first byte.
  flux.SetPosition(0);
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  TRef<IErreur> e;
  ABase->LireBaseDepuisStream(f, e);
  Liberer(f);
}

// The stream of the full base, made once.
const std::string& FluxBase() {
  // Runs on the first call only. BM_EcrireBase makes that call after its loop and the other two
  // before theirs, so building the stream is never timed.
  static const std::string octets = [] {
    TNetBaseBanc* b = NouvelleBase();
    Remplir(b);
    std::string o = Flux(b);
    Liberer(b);
    return o;
  }();
  return octets;
}

void BM_EcrireBase(benchmark::State& state) {
  TNetBaseBanc* b = NouvelleBase();
  Remplir(b);
  for (auto _ : state) benchmark::DoNotOptimize(Flux(b).size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(FluxBase().size()));
  Liberer(b);
}
BENCHMARK(BM_EcrireBase)->Unit(benchmark::kMillisecond);

void BM_LireBase(benchmark::State& state) {
  const std::string& octets = FluxBase();
  TNetBaseBanc* b = NouvelleBase();
  for (auto _ : state) {
    Lire(b, octets);
    benchmark::DoNotOptimize(b->Tables.back()->NombreArticles());
  }
  // Every iteration reads into the same base, so the last table must hold exactly 5,000 articles:
  // fewer means a read cut short, and 10,000 after two reads would mean that articles were added
  // to the old ones.
  if (b->Tables.back()->NombreArticles() != ARTICLES_PAR_TABLE) state.SkipWithError("base lue incomplète");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(octets.size()));
  Liberer(b);
}
BENCHMARK(BM_LireBase)->Unit(benchmark::kMillisecond);

// The reference: inflating the same bytes, deflated at zlib's default level.
void BM_InflateZlibMemesOctets(benchmark::State& state) {
  const std::string& octets = FluxBase();
  std::vector<Bytef> comprime(compressBound(static_cast<uLong>(octets.size())));
  // Passed in as the buffer's capacity, the worst case given by compressBound, and overwritten by
  // compress2 with the length really used.
  uLongf tailleComprimee = static_cast<uLongf>(comprime.size());
  compress2(comprime.data(), &tailleComprimee, reinterpret_cast<const Bytef*>(octets.data()),
            static_cast<uLong>(octets.size()), Z_DEFAULT_COMPRESSION);
  std::vector<Bytef> sortie(octets.size());
  for (auto _ : state) {
    // Reset on each pass because uncompress replaces the capacity with the size it produced.
    uLongf taille = static_cast<uLongf>(sortie.size());
    if (uncompress(sortie.data(), &taille, comprime.data(), tailleComprimee) != Z_OK) state.SkipWithError("inflate");
    benchmark::DoNotOptimize(sortie.data());
  }
  // Counts inflated bytes, not compressed ones, so the rate compares directly with BM_LireBase.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(octets.size()));
  state.counters["octets"] = static_cast<double>(octets.size());
  state.counters["comprimes"] = static_cast<double>(tailleComprimee);
}
BENCHMARK(BM_InflateZlibMemesOctets)->Unit(benchmark::kMillisecond);

}  // namespace
