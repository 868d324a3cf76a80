// The SOAP frame in process (no socket): an administration call decoded,
// dispatched and answered, and answers holding 1 000-item arrays.
#include <benchmark/benchmark.h>

#include <string>

#include "webservice/services/SupSvcWAdmin.h"
#include "webservice/services/SupSvcWCompat.h"

namespace {

// Held in a function-local static, so the text is assembled on the first call only. That call
// comes from inside the timed loop of BM_AppelAdmin, so its first iteration also pays for the
// concatenation.
const std::string& RequeteAdmin() {
  static const std::string r =
      "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:zv=\"" +
      EspaceDeNomsSvcW() +
      "\"><soap:Body><zv:AjouterSemaineAuTableauSemaines><ASemaine>5</ASemaine><ATableau>"
      "<zv:TZvSvcWSemaine>3</zv:TZvSvcWSemaine><zv:TZvSvcWSemaine>9</zv:TZvSvcWSemaine></ATableau>"
      "</zv:AjouterSemaineAuTableauSemaines></soap:Body></soap:Envelope>";
  return r;
}

void BM_AppelAdmin(benchmark::State& state) {
  EnregistrerTypesEtServicesSvcW();
  TCompatibiliteSvcWZv compat;
  std::string reponse;
  reponse.reserve(4096);
  for (auto _ : state) {
    RepondreRequeteSoapSvcW(compat, "urn:ZvSvcW2010:IZvSvcWAdmin#AjouterSemaineAuTableauSemaines", RequeteAdmin(),
                            reponse);
    benchmark::DoNotOptimize(reponse.data());
  }
}
BENCHMARK(BM_AppelAdmin);

// Times one array of 1 000 keys written as a complete answer. Its callers pass the same array type
// and differ only in AOptions, so their gap shows the cost of the conversion options.
template <class TTableau>
void Reponse1000(benchmark::State& state, TOptionsConversionSoap AOptions) {
  TTableau cles(1000);
  // Runs from 100000 to 106993 (999 * 7 = 6993): each key has six digits, so the values carry
  // equal amounts of text.
  for (size_t i = 0; i < cles.size(); ++i) cles[i] = static_cast<uint32_t>(100000 + i * 7);
  std::string sortie;
  sortie.reserve(64 * 1024);
  for (auto _ : state) {
    // Emptied at the start of an iteration, not at its end, because the size of the last answer is
    // read after the loop.
    sortie.clear();
    TEcrivainSoap e(sortie, AOptions, EspaceDeNomsSvcW());
    e.DebutEnveloppe();
    e.DebutReponse("ToutesLesMatieres");
    e.Partie("return", DescripteurSoapDe<TTableau>(), &cles);
    e.FinReponse("ToutesLesMatieres");
    e.FinEnveloppe();
    benchmark::DoNotOptimize(sortie.data());
  }
  // Each iteration writes the same answer, so the last size times the iterations gives the total.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sortie.size()));
}

void BM_Reponse1000ClesLitteral(benchmark::State& state) {
  Reponse1000<TZvSvcWTableauClesMatieres>(state, FiltreNeutreSvcW().OptionsConversion);
}
BENCHMARK(BM_Reponse1000ClesLitteral);

void BM_Reponse1000ClesEncode(benchmark::State& state) {
  Reponse1000<TZvSvcWTableauClesMatieres>(state, FiltreSoap11SvcW().OptionsConversion);
}
BENCHMARK(BM_Reponse1000ClesEncode);

void BM_Reponse1000Durees(benchmark::State& state) {
  TZvSvcWTableauDurees d(1000);
  // From 0 to 10.40625 (999 / 96). Only multiples of 3 are exact in binary: 3 / 96 is 0.03125,
  // while 1 / 96 is rounded.
  for (size_t i = 0; i < d.size(); ++i) d[i] = static_cast<double>(i) / 96.0;
  std::string sortie;
  sortie.reserve(64 * 1024);
  for (auto _ : state) {
    sortie.clear();
    // No DebutReponse or FinReponse here: the part goes straight into the envelope, unlike in
    // Reponse1000.
    TEcrivainSoap e(sortie, FiltreNeutreSvcW().OptionsConversion, EspaceDeNomsSvcW());
    e.DebutEnveloppe();
    e.Partie("return", DescripteurSoapDe<TZvSvcWTableauDurees>(), &d);
    e.FinEnveloppe();
    benchmark::DoNotOptimize(sortie.data());
  }
}
BENCHMARK(BM_Reponse1000Durees);

// A request carrying 1 000 keys decoded into its array.
void BM_Lecture1000Cles(benchmark::State& state) {
  std::string r = "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><Op><ATableau>";
  // Each element takes 13 characters, as in <k>100000</k>, so the keys make 13 000 characters,
  // built before timing starts.
  for (int i = 0; i < 1000; ++i) r += "<k>" + std::to_string(100000 + i) + "</k>";
  r += "</ATableau></Op></soap:Body></soap:Envelope>";
  // Declared outside the loop: from the second iteration on, decoding targets an array that has
  // already been through a read.
  TZvSvcWTableauClesMatieres cles;
  for (auto _ : state) {
    // A new reader per iteration, so its construction is part of the measured time.
    TLecteurSoap l(r);
    l.LirePartie("ATableau", DescripteurSoapDe<TZvSvcWTableauClesMatieres>(), &cles);
    benchmark::DoNotOptimize(cles.data());
  }
}
BENCHMARK(BM_Lecture1000Cles);

}  // namespace
