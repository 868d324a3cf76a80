// The documents the web service serves on GET: the WSDL documents by
// request path, the home page, the manual, the simplified form and the
// debug pages.
//
// Everything is prepared once, when the module of the web service is
// created (`Preparer`): the native WSDL is written from the declarations of
// the port types and split into fragments, the filters of the variants
// rpc/encoded ("ZvSvcW2010_RpcEncoded") and without simple types
// ("ZvSvcW2010_SansTypeSimple") are registered, and every document,
// complete and restricted to each port type, is stored under its lower-case
// path, cut at its "{RequestHost}" placeholders so that an answer only joins
// pieces with the host. Only the complete native document is made at once:
// the others (the restricted ones, and the variants, derived from the
// native one by rewriting it whole) are made together at the first request
// of a path under "/wsdl/" (or of the table of paths), so that a start
// answers sooner; they are the same documents. Answers carry no byte-order
// mark.
//
// The whole HTTP answer to a GET (`ReponseGet`: status line, headers and
// document) is made once per document, host and protocol version and kept
// as the bytes that are sent: the connection sends them from where they
// are. The answers kept are dropped when the documents are prepared again
// (the published port types changed), and all at once when
// `KReponsesGardeesMax` are kept (Host values are the clients').
//
// The host put into a document is the request's Host value only when it is
// a well-formed host[:port] (a name, an IPv4 address or a bracketed IPv6
// address, and a port of 1 to 5 digits); otherwise the server's own
// address, so that a crafted Host cannot inject text into the document.
//
// Thread contract: prepared, then read only, on the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "webservice/services/SupSvcWCompat.h"
#include "webservice/services/SupSvcWDocumentWsdl.h"

// A document cut at each "{RequestHost}".
class TDocumentHote {
 public:
  TDocumentHote() = default;
  explicit TDocumentHote(std::string_view ATexte);
  // The text with the host in place of every placeholder.
  std::string Texte(std::string_view AHote) const;
  // The same, appended; and its size.
  void AjouterTexte(std::string& ASortie, std::string_view AHote) const;
  size_t Taille(std::string_view AHote) const;
  bool AvecHote() const { return FMorceaux.size() > 1; }

 private:
  std::vector<std::string> FMorceaux;
  size_t FTaille = 0;
};

// Whether the text is a well-formed host[:port].
bool EstHoteHttpValide(std::string_view AHote);

// Appends the status line and headers of the web service's 200 answers: a
// body of that MIME type in UTF-8, of that length, and the connection
// closed after it. Without a length the body ends with the connection (an
// answer written as the client takes it).
void AjouterEnTete200SvcW(std::string& ASortie, std::string_view AVersion, std::string_view AMime,
                          std::optional<size_t> ALongueur);

struct TReponseDocumentSvcW {
  std::string_view TypeContenu;  // "text/xml", "text/html"
  std::string Corps;
};

class TDocumentsSvcW {
 public:
  // Loads and prepares the documents, then builds the variants (their
  // filters registered in the compatibility object) and the table of the
  // WSDL documents by path.
  void Preparer(TCompatibiliteSvcWZv& ACompatibilite);

  const TDocumentWsdl& WsdlNatif() const { return FWsdl; }
  // The WSDL document of that lower-case path, or nil.
  const TDocumentHote* DocumentWsdl(std::string_view AChemin) const;
  // Every WSDL document by path (the variants made first).
  const std::map<std::string, TDocumentHote, std::less<>>& AssociationsRequeteWsdl() const {
    FaireVariantes();
    return FAssociations;
  }
  const std::string& PageDAccueil() const { return FPageDAccueil; }
  const std::string& Manuel() const { return FManuel; }
  const std::string& FormeSimplifiee() const { return FFormeSimplifiee; }

  // The answer to a GET of that path (any case): AHoteRequete is the Host
  // header (empty when absent), AHoteServeur the server's own address with
  // its port; the debug pages only with ADebogage.
  TReponseDocumentSvcW RepondreGet(std::string_view AChemin, std::string_view AHoteRequete,
                                   std::string_view AHoteServeur, bool ADebogage) const;
  // The whole 200 answer to that GET under that protocol version ("HTTP/1.1"),
  // as `RepondreGet` and `AjouterEnTete200SvcW` make it; AHoteServeur is
  // asked only when the request's Host is not used. Kept (see above), but
  // for the debug pages.
  std::shared_ptr<const std::string> ReponseGet(std::string_view AChemin, std::string_view AHoteRequete,
                                                const std::function<std::string()>& AHoteServeur,
                                                std::string_view AVersion, bool ADebogage) const;
  static constexpr size_t KReponsesGardeesMax = 64;
  size_t ReponsesGardees() const { return FReponses.size(); }

  // The listing of the SOAP registries.
  std::string PageDebogageRegistres() const;
  // The WSDL of one registered port type (name in any case), target
  // namespace "bidon"; raises "Interface inconnue <name>" for an unknown one.
  std::string WsdlDebogagePortType(std::string_view ANom) const;

 private:
  void PreparerPageDAccueil();
  void PreparerAssociationsRequeteWsdl(TCompatibiliteSvcWZv& ACompatibilite);
  std::string PageDebogage(std::string_view AMessage) const;
  // Makes the documents other than the complete native one, once.
  void FaireVariantes() const;

  TDocumentWsdl FWsdl;
  // Completed by the other documents when first needed.
  mutable std::map<std::string, TDocumentHote, std::less<>> FAssociations;
  mutable bool FVariantesFaites = false;
  // The answers made, by document, host and version.
  mutable std::unordered_map<std::string, std::shared_ptr<const std::string>> FReponses;
  std::string FManuel, FPageDAccueil, FFormeSimplifiee, FDebogage;
};

// The simplified form's list of the declared port types and operations.
std::string ContenuFormeSimplifieeSvcW();
