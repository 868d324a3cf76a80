// Parsing and answering requests on one connection, without sockets: a GET
// as browsers send it, and a SOAP POST with its body.
#include <benchmark/benchmark.h>

#include <string>

#include "webservice/http/MvHttpConnection.h"

namespace {

// Both benchmarks pass a prebuilt request to Servir, which feeds its bytes to a single connection
// and discards the output after each pass. Event handlers write a fixed reply, so no service work
// enters the figures. A GET is answered straight from the document event, while a POST is first
// accepted there and answered later from the posted-data event.
const std::string KGet =
    "GET /wsdl/IZvSvcWCours HTTP/1.1\r\nHost: localhost:8080\r\nUser-Agent: bench/1.0\r\n"
    "Accept: text/html,application/xhtml+xml\r\nAccept-Language: fr,en;q=0.5\r\nAccept-Encoding: gzip\r\n"
    "Connection: keep-alive\r\n\r\n";

const std::string KCorpsSoap(2048, 's');
// Content-Length is computed from the body, 2048 here, so the header stays right if the body is
// resized.
const std::string KPost = "POST /soap HTTP/1.1\r\nHost: localhost:8080\r\nContent-Type: text/xml; charset=utf-8\r\n"
                          "SOAPAction: \"urn:ZvSvcW2010:IZvSvcWCours#NombreCours\"\r\nAuthorization: Basic QUJDOkRFRg==\r\n"
                          "Content-Length: " + std::to_string(KCorpsSoap.size()) + "\r\n\r\n" + KCorpsSoap;

void Servir(benchmark::State& state, const std::string& requete) {
  TypeReglagesHttp reglages;
  reglages.FDossierDocuments = "/nonexistent/www";
  // One connection serves every iteration, so the limit is raised to 1,073,741,824.
  reglages.FMaxRequetes = 1 << 30;
  TypeEvenementsHttp evenements;
  auto repondre = [](TMvHttpConnection& c) {
    c.FluxDocument() = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    c.SendStream();
  };
  evenements.FSurGetDocument = [&](TMvHttpConnection& c, TypeFlagHttp& flag) {
    flag = hgWillSendMySelf;
    repondre(c);
  };
  evenements.FSurPostDocument = [](TMvHttpConnection&, TypeFlagHttp& flag) { flag = hgAcceptData; };
  evenements.FSurDonneesPostees = [&](TMvHttpConnection& c) {
    benchmark::DoNotOptimize(c.RecevoirChaine());
    // Reading the data and answering are separate steps: the reply goes out only once the analysis
    // state is 0.
    if (c.EtatAnalyse() == 0) repondre(c);
  };
  TMvHttpConnection connexion;
  connexion.Attacher(reglages, evenements, nullptr);
  for (auto _ : state) {
    connexion.TraiterOctetsRecus(requete);
    // Removes everything pending, so that replies do not pile up from one iteration to the next.
    connexion.RetirerSortie(connexion.SortieAEnvoyer().size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * requete.size()));
}

void BM_HttpGet(benchmark::State& state) { Servir(state, KGet); }
void BM_HttpPostSoap(benchmark::State& state) { Servir(state, KPost); }

}  // namespace

BENCHMARK(BM_HttpGet);
BENCHMARK(BM_HttpPostSoap);
