// The documents of the web service in process (no socket): the answer of a
// GET of a WSDL document (pieces joined with the request's host, and the
// whole answer kept as it is sent) and the preparation of every document at
// module creation.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "webservice/services/DocumentsSvcW.h"
#include "webservice/services/SupSvcWInterfaces.h"

namespace {

const TDocumentsSvcW& Documents() {
  static TCompatibiliteSvcWZv compat;
  static TDocumentsSvcW documents;
  static const bool prepare = [] {
    EnregistrerTypesEtServicesSvcW();
    documents.Preparer(compat);
    return true;
  }();
  (void)prepare;
  return documents;
}

void BM_GetWsdl(benchmark::State& state, const char* AChemin) {
  const TDocumentsSvcW& d = Documents();
  size_t octets = 0;
  for (auto _ : state) {
    const TReponseDocumentSvcW r = d.RepondreGet(AChemin, "srv:9000", "127.0.0.1:8080", false);
    octets += r.Corps.size();
    benchmark::DoNotOptimize(r.Corps.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(octets));
}
BENCHMARK_CAPTURE(BM_GetWsdl, complet, "/WSDL");
BENCHMARK_CAPTURE(BM_GetWsdl, rpcencoded_admin, "/wsdl/rpcencoded/izvsvcwadmin");

// The whole answer as the server sends it: kept once per document, host
// and version, then given again.
void BM_ReponseGet(benchmark::State& state, const char* AChemin) {
  const TDocumentsSvcW& d = Documents();
  size_t octets = 0;
  for (auto _ : state) {
    const std::shared_ptr<const std::string> r =
        d.ReponseGet(AChemin, "srv:9000", [] { return std::string("127.0.0.1:8080"); }, "HTTP/1.1", false);
    octets += r->size();
    benchmark::DoNotOptimize(r->data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(octets));
}
BENCHMARK_CAPTURE(BM_ReponseGet, complet, "/WSDL");
BENCHMARK_CAPTURE(BM_ReponseGet, rpcencoded_admin, "/wsdl/rpcencoded/izvsvcwadmin");

void BM_PreparerDocuments(benchmark::State& state) {
  EnregistrerTypesEtServicesSvcW();
  for (auto _ : state) {
    TCompatibiliteSvcWZv compat;
    TDocumentsSvcW d;
    d.Preparer(compat);
    benchmark::DoNotOptimize(&d);
  }
}
BENCHMARK(BM_PreparerDocuments);

}  // namespace
