// The documents served on GET: the WSDL documents by path, the host put in
// them, the variants, the pages, the debug pages; every document checked by
// xmllint when it is installed.
#include "webservice/services/DocumentsSvcW.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

#include "foundation/object/Possede.h"
#include "webservice/services/SupSvcWAdmin.h"
#include "webservice/services/SupSvcWCours.h"
#include "webservice/services/SupSvcWEnseignants.h"
#include "webservice/services/SupSvcWFamilles.h"
#include "webservice/services/SupSvcWMatieres.h"
#include "webservice/services/SupSvcWModulesCursus.h"
#include "webservice/services/SupSvcWPromotions.h"
#include "webservice/services/SupSvcWAbsences.h"
#include "webservice/services/SupSvcWRegroupements.h"
#include "webservice/services/SupSvcWSalles.h"
#include "webservice/services/SupSvcWTDOptions.h"

namespace {

// The students port type, found among the published ones: its declaration
// is not included here, so that this unit stays within the compiler's
// bounds of macro expansion.
const TPortTypeSoap& PortTypeEtudiants() {
  // The name is compared exactly, case included. The loop yields the published object itself by
  // reference, so the tests below may take its address and read its operations.
  for (const TPortTypeSoap* p : PortsTypesSvcW())
    if (p->Nom() == "IZvSvcWEtudiants") return *p;
  // An absent port type raises instead of giving a fallback: the function returns a reference, and
  // a test that calls it then fails at that point with the name in the message.
  throw std::logic_error("IZvSvcWEtudiants is not published");
}

// One prepared set of documents serves the whole suite, since preparing and deriving the variants
// is costly to repeat and the tests only read it. A test that depends on what has or has not been
// made yet, or that prepares twice, creates its own `TDocumentsSvcW` instead.
class DocumentsSvcW : public ::testing::Test {
 protected:
  // Runs once before the first test. Registration comes before `Preparer`, and the compatibility
  // object is kept beside the documents because the variant tests read back the filters that the
  // preparation registered in it.
  static void SetUpTestSuite() {
    EnregistrerTypesEtServicesSvcW();
    Compatibilite = Creer<TCompatibiliteSvcWZv>();
    Documents = new TDocumentsSvcW();
    Documents->Preparer(*Compatibilite);
  }
  // Each object is released by the counterpart of what made it: `delete` for `new`, `Liberer` for
  // `Creer`. The documents go first, before the object they were prepared with.
  static void TearDownTestSuite() {
    delete Documents;
    Liberer(Compatibilite);
  }
  // The body of a GET answer. The default host is well formed and differs from the server address
  // passed below, so the address found in a document tells which of the two was used. An empty
  // AType leaves the content type unchecked.
  static std::string Get(std::string_view AChemin, std::string_view AHote = "srv:9000", bool ADebogage = false,
                         std::string_view AType = {}) {
    const TReponseDocumentSvcW r = Documents->RepondreGet(AChemin, AHote, "127.0.0.1:8080", ADebogage);
    if (!AType.empty()) {
      // An expectation, not an assertion: a wrong content type is reported with its path and the
      // body is still returned to the caller.
      EXPECT_EQ(r.TypeContenu, AType) << AChemin;
    }
    return r.Corps;
  }
  // The search resumes one character after each match, so overlapping matches would count: "aa" is
  // found twice in "aaa". The motifs used below ("\n", "\r\n", "<hr />") cannot overlap
  // themselves, so for them this is the plain number of occurrences.
  static size_t Compter(std::string_view ATexte, std::string_view AMotif) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMotif); p != std::string_view::npos; p = ATexte.find(AMotif, p + 1)) ++n;
    return n;
  }
  // Static because the suite-level set-up has no fixture instance to store into, and inline so
  // that no definition is needed outside the class.
  static inline TCompatibiliteSvcWZv* Compatibilite = nullptr;
  static inline TDocumentsSvcW* Documents = nullptr;
};

TEST_F(DocumentsSvcW, CheminsDesDocuments) {
  // Paths are matched in any case, but the final slash counts: "/wsdl" is the native document,
  // while "/wsdl/" names no document and falls back to the home page.
  EXPECT_EQ(Get("/WSDL", "srv:9000", false, "text/xml"), Get("/wsdl"));
  EXPECT_NE(Get("/wsdl").find("<wsdl:definitions name=\"ZvSvcWFR\""), std::string::npos);
  EXPECT_EQ(Get("/wsdl/", "srv:9000", false, "text/html"), Documents->PageDAccueil());
  EXPECT_EQ(Get("/"), Documents->PageDAccueil());
  EXPECT_EQ(Get("/Manuel", "", false, "text/html"), Documents->Manuel());
  EXPECT_EQ(Get("/FormeSimplifiee", "", false, "text/html"), Documents->FormeSimplifiee());
  // The map gives its keys in sorted order, so the expected list has to be built sorted too: the
  // port names are alphabetical, and "/wsdl/izvsvcw..." comes before "/wsdl/rpcencoded", itself
  // before "/wsdl/sanstypesimple".
  std::vector<std::string> chemins;
  for (const auto& [chemin, document] : Documents->AssociationsRequeteWsdl()) chemins.push_back(chemin);
  std::vector<std::string> attendus;
  // Each variant gives its complete document and one for each of the 12 port types, so 3 x 13 = 39
  // paths. Comparing whole vectors also catches an extra path.
  for (const std::string variante : {"/wsdl", "/wsdl/rpcencoded", "/wsdl/sanstypesimple"}) {
    attendus.push_back(variante);
    for (const char* port : {"izvsvcwabsences", "izvsvcwadmin", "izvsvcwcours", "izvsvcwenseignants",
                             "izvsvcwetudiants", "izvsvcwfamilles", "izvsvcwmatieres", "izvsvcwmodulescursus",
                             "izvsvcwpromotions",
                             "izvsvcwregroupements", "izvsvcwsalles", "izvsvcwtdoptions"})
      attendus.push_back(variante + "/" + port);
  }
  EXPECT_EQ(chemins, attendus);
}

// A fresh preparation registers the variants' filters at once and makes the
// documents other than the complete native one at the first request under
// "/wsdl/": the same documents, the same filters as when everything is
// made at once.
TEST_F(DocumentsSvcW, VariantesFaitesALaPremiereDemande) {
  // Needs its own objects: in the shared ones another test may already have caused the variants to
  // be made, and the order of the requests below would then show nothing.
  TPossede<TCompatibiliteSvcWZv> compatibilite = CreerPossede<TCompatibiliteSvcWZv>();
  TDocumentsSvcW documents;
  documents.Preparer(*compatibilite);
  // Checked without EXPECT_NO_THROW: in a unit this large the compiler's
  // line numbers run out, and the labels that macro makes from them clash.
  for (const char* version : {"ZvSvcW2010_RpcEncoded", "ZvSvcW2010_SansTypeSimple"}) {
    // Asked before any request under "/wsdl/", which is what shows that registering the filters
    // does not wait for the documents of the variants. The catch lets the second version be tried
    // when the first one raises.
    try {
      compatibilite->FiltreDeVersion(version);
    } catch (...) {
      ADD_FAILURE() << version << " raised";
    }
  }
  const auto servi = [&](std::string_view AChemin) {
    return documents.RepondreGet(AChemin, "srv:9000", "127.0.0.1:8080", false).Corps;
  };
  // The order matters: "/wsdl" can be answered from the document made at preparation, and the next
  // request, a restricted variant in mixed case, is the first one that needs the others. The two
  // after it find them made.
  EXPECT_EQ(servi("/wsdl"), Get("/wsdl"));
  EXPECT_EQ(servi("/wsdl/sanstypesimple/IZvSvcWAdmin"), Get("/wsdl/sanstypesimple/izvsvcwadmin"));
  EXPECT_EQ(servi("/wsdl/izvsvcwadmin"), Get("/wsdl/izvsvcwadmin"));
  EXPECT_EQ(servi("/wsdl/rpcencoded"), Get("/wsdl/rpcencoded"));
  // The table of paths makes the variants itself, so both sizes are those of complete tables.
  EXPECT_EQ(documents.AssociationsRequeteWsdl().size(), Documents->AssociationsRequeteWsdl().size());
  std::string texte;
  // Derives the rpc/encoded document from the native one directly, with a separate compatibility
  // object, to have a reference that does not go through the table of paths.
  TPossede<TCompatibiliteSvcWZv> autre = CreerPossede<TCompatibiliteSvcWZv>();
  autre->CreerWsdlPersonnalise(documents.WsdlNatif(), "ZvSvcW2010_RpcEncoded", texte, gwSoap11 | gwEncoded);
  std::string_view sansMarque(texte);
  // Stored documents have no byte-order mark, so a leading one is dropped before comparing. Only
  // the view moves: it still points into `texte`, which must stay alive and unchanged until the
  // comparison is done.
  if (sansMarque.starts_with("\xEF\xBB\xBF")) sansMarque.remove_prefix(3);
  // Both sides are cut at the placeholders and joined with the same host, so the comparison covers
  // the text as it is served. The pointer can be dereferenced because the requests above have
  // already made this document.
  EXPECT_EQ(documents.DocumentWsdl("/wsdl/rpcencoded")->Texte("srv:9000"), TDocumentHote(sansMarque).Texte("srv:9000"));
}

TEST_F(DocumentsSvcW, HoteDeLaRequeteOuAdresseDuServeur) {
  // The first five hosts are expected in the document, the others are replaced by the server's
  // address. "srv:99999" has five digits but exceeds 65535, so the value of a port counts and not
  // just its length; "srv:80:81" has a second colon outside brackets, and "[zz]" has brackets
  // around something that is no IPv6 address. The quote that ends each address makes the match
  // cover the whole attribute value, so a wrong port or leftover text would not match.
  const struct {
    std::string_view Hote;
    std::string_view Adresse;
  } cas[] = {
      {"srv:9000", "http://srv:9000/Admin\""},
      {"[::1]:8080", "http://[::1]:8080/Admin\""},
      {"[::1]", "http://[::1]/Admin\""},
      {"192.168.1.2", "http://192.168.1.2/Admin\""},
      {"zv-serveur.example.org:80", "http://zv-serveur.example.org:80/Admin\""},
      {"", "http://127.0.0.1:8080/Admin\""},
      {"evil\"/><x a=\"", "http://127.0.0.1:8080/Admin\""},
      {"srv:99999", "http://127.0.0.1:8080/Admin\""},
      {"srv:", "http://127.0.0.1:8080/Admin\""},
      {":80", "http://127.0.0.1:8080/Admin\""},
      {"a b", "http://127.0.0.1:8080/Admin\""},
      {"srv:80:81", "http://127.0.0.1:8080/Admin\""},
      {"[zz]:80", "http://127.0.0.1:8080/Admin\""},
  };
  for (const auto& c : cas) {
    const std::string d = Get("/wsdl/IZvSvcWAdmin", c.Hote);
    EXPECT_NE(d.find(c.Adresse), std::string::npos) << c.Hote;
    // Checked for refused hosts too: the placeholder has to be replaced whichever address is
    // chosen.
    EXPECT_EQ(d.find("{RequestHost}"), std::string::npos);
  }
}

// The whole answer of a GET is made once per document, host and version,
// then the same bytes are given again; the debug pages are made each time;
// a new preparation drops what was kept.
TEST_F(DocumentsSvcW, ReponsesFaitesUneFoisParDocumentHoteEtVersion) {
  // Separate objects again, since this test counts the answers kept and prepares a second time,
  // which would disturb the other tests.
  TPossede<TCompatibiliteSvcWZv> compatibilite = CreerPossede<TCompatibiliteSvcWZv>();
  TDocumentsSvcW documents;
  documents.Preparer(*compatibilite);
  // Counts the calls of the server address function, to show that it is called only when the
  // request's own host cannot be used.
  int serveurDemande = 0;
  const auto reponse = [&](std::string_view AChemin, std::string_view AHote, std::string_view AVersion = "HTTP/1.1",
                           bool ADebogage = false) {
    return documents.ReponseGet(AChemin, AHote, [&] { ++serveurDemande; return std::string("127.0.0.1:8080"); },
                                AVersion, ADebogage);
  };
  // Held until the end of the test. While this pointer lives, no other answer can have the same
  // address, so the pointer comparisons below really tell a kept answer from a new one.
  const std::shared_ptr<const std::string> wsdl = reponse("/wsdl", "srv:9000");
  const std::string corps = documents.RepondreGet("/wsdl", "srv:9000", "127.0.0.1:8080", false).Corps;
  // The length is the size of the string, hence bytes and not characters, as Content-Length
  // requires. The full comparison also fixes the order of the headers and the blank line before
  // the body.
  EXPECT_EQ(*wsdl, "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=UTF-8\r\nContent-Length: " +
                       std::to_string(corps.size()) + "\r\nConnection: Close\r\nProxy-Connection: Close\r\n\r\n" + corps);
  // Comparing shared pointers compares addresses, not text. The path in another case must
  // therefore lead to the same kept entry.
  EXPECT_EQ(reponse("/WSDL", "srv:9000"), wsdl);  // the same bytes, not made again
  EXPECT_NE(reponse("/wsdl", "srv:9001"), wsdl);
  // The protocol version appears in the status line, so the answer kept for HTTP/1.1 cannot serve
  // an HTTP/1.0 request.
  EXPECT_TRUE(reponse("/wsdl", "srv:9000", "HTTP/1.0")->starts_with("HTTP/1.0 200 OK\r\n"));
  // Every host so far was well formed, so the server address has not been needed once.
  EXPECT_EQ(serveurDemande, 0);
  // A Host that is no host: the server's address, asked for.
  EXPECT_NE(reponse("/wsdl", "a b")->find("http://127.0.0.1:8080/"), std::string::npos);
  EXPECT_EQ(serveurDemande, 1);
  // Pages carry no host: one answer for every Host, every other path the home page.
  EXPECT_EQ(reponse("/manuel", "h1"), reponse("/Manuel", "h2"));
  // An unknown path and "/" share one kept answer, so clients that ask for arbitrary paths do not
  // add an entry for each of them.
  EXPECT_EQ(reponse("/nimporte", "h1"), reponse("/", "h2"));
  // The headers end at the first empty line; skipping its 4 characters leaves the body alone.
  EXPECT_EQ(reponse("/", "")->substr(reponse("/", "")->find("\r\n\r\n") + 4), documents.PageDAccueil());
  const size_t gardees = documents.ReponsesGardees();
  // Both answers are alive while they are compared, so different addresses prove that two were
  // made. The unchanged count on the next line shows that neither was kept.
  EXPECT_NE(reponse("/debug", "", "HTTP/1.1", true), reponse("/debug", "", "HTTP/1.1", true));
  EXPECT_EQ(documents.ReponsesGardees(), gardees);
  // Many hosts: what is kept stays bounded.
  for (int i = 0; i < 200; ++i) reponse("/wsdl", "h" + std::to_string(i));
  // 200 different hosts are more than three times the 64 answers allowed, so the kept answers must
  // have been dropped along the way for this to hold.
  EXPECT_LE(documents.ReponsesGardees(), TDocumentsSvcW::KReponsesGardeesMax);
  TPossede<TCompatibiliteSvcWZv> autre = CreerPossede<TCompatibiliteSvcWZv>();
  // `wsdl` survives this drop because the test shares its ownership. The answer made afterwards is
  // another object, which is why the last check compares the text and not the pointers.
  documents.Preparer(*autre);
  EXPECT_EQ(documents.ReponsesGardees(), 0u);
  EXPECT_EQ(*reponse("/wsdl", "srv:9000"), *wsdl);
}

TEST_F(DocumentsSvcW, DocumentNatif) {
  const std::string& natif = Documents->WsdlNatif().WsdlComplet();
  // `WsdlComplet` keeps the byte-order mark at the head of its text, unlike the answers. The
  // assertion stops the test here if the document does not even start as expected.
  ASSERT_TRUE(natif.starts_with("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
  // Each "\r\n" contains one "\n", so equal counts mean that no line ends with a lone line feed.
  EXPECT_EQ(Compter(natif, "\n"), Compter(natif, "\r\n"));
  EXPECT_EQ(natif.find("{DateCopyright}"), std::string::npos);
  // Answers carry no byte-order mark.
  EXPECT_TRUE(Get("/wsdl").starts_with("<?xml"));
  EXPECT_NE(natif.find("      <xsd:simpleType name=\"TZvSvcWSemaine\">\r\n"
                       "        <xsd:restriction base=\"xsd:unsignedShort\">\r\n"
                       "          <xsd:minInclusive value=\"1\" />\r\n"
                       "          <xsd:maxInclusive value=\"52\" />\r\n"
                       "        </xsd:restriction>\r\n"
                       "      </xsd:simpleType>\r\n"),
            std::string::npos);
  // An operation with several results gets one part for each of them in its answer message, here
  // the hour and the minute.
  EXPECT_NE(natif.find("  <wsdl:message name=\"ReponseZvSvcWDureeEnHeureMinute\">\r\n"
                       "    <wsdl:part name=\"AHeure\" type=\"xsd:unsignedByte\" />\r\n"
                       "    <wsdl:part name=\"AMinute\" type=\"xsd:unsignedByte\" />\r\n"
                       "  </wsdl:message>\r\n"),
            std::string::npos);
  // An operation without parameters still has its request message, written as an empty element.
  EXPECT_NE(natif.find("  <wsdl:message name=\"RequeteVersion\" />\r\n"), std::string::npos);
  // The action is made of the version, the port type and the operation. The variants put their own
  // version name in the first place, which the tests of the variants look for.
  EXPECT_NE(natif.find("      <wsoap:operation soapAction=\"urn:ZvSvcW2010:IZvSvcWAdmin#Version\" />\r\n"
                       "      <wsdl:input>\r\n"
                       "        <wsoap:body namespace=\"http://www.zentavio.fr/frahtm/ZvSvcW.html\"\r\n"
                       "                    use=\"literal\" />\r\n"),
            std::string::npos);
  const TDocumentWsdl& w = Documents->WsdlNatif();
  // Every declared operation has its two messages, in port order.
  ASSERT_EQ(w.Messages().size(), 2 * (IZvSvcWMatieres::PortType().Operations().size() +
                                      IZvSvcWModulesCursus::PortType().Operations().size() +
                                      IZvSvcWEnseignants::PortType().Operations().size() +
                                      IZvSvcWPromotions::PortType().Operations().size() +
                                      IZvSvcWTDOptions::PortType().Operations().size() +
                                      PortTypeEtudiants().Operations().size() +
                                      IZvSvcWRegroupements::PortType().Operations().size() +
                                      IZvSvcWSalles::PortType().Operations().size() +
                                      IZvSvcWCours::PortType().Operations().size() +
                                      IZvSvcWFamilles::PortType().Operations().size() +
                                      IZvSvcWAbsences::PortType().Operations().size() +
                                      IZvSvcWAdmin::PortType().Operations().size()));
  // Indexing is allowed because the size was asserted above. For each operation the request comes
  // first, then the answer.
  EXPECT_EQ(w.Messages()[0], "RequeteCleMatiereEstValide");
  EXPECT_EQ(w.Messages()[1], "ReponseCleMatiereEstValide");
  // Interfaces follow the order in which they are published, not the alphabet, and the ports below
  // follow the same order.
  EXPECT_EQ(w.Interfaces(),
            (std::vector<std::string>{"IZvSvcWMatieres", "IZvSvcWModulesCursus", "IZvSvcWEnseignants",
                                      "IZvSvcWPromotions", "IZvSvcWTDOptions", "IZvSvcWEtudiants", "IZvSvcWRegroupements",
                                      "IZvSvcWSalles", "IZvSvcWCours", "IZvSvcWFamilles", "IZvSvcWAbsences",
                                      "IZvSvcWAdmin"}));
  EXPECT_EQ(w.Services(), (std::vector<std::string>{"ZvSvcWDonnees", "ZvSvcWAdmin"}));
  EXPECT_EQ(w.Ports(), (std::vector<std::string>{"PortMatieres", "PortModulesCursus", "PortEnseignants",
                                                  "PortPromotions", "PortTDOptions", "PortEtudiants", "PortRegroupements",
                                                  "PortSalles", "PortCours", "PortFamilles", "PortAbsences", "PortAdmin"}));
  EXPECT_EQ(w.TypesSimples().front(), "TZvSvcWCleMatiere");
  EXPECT_EQ(w.TypesComplexes().front(), "TZvSvcWTableauClesMatieres");
  EXPECT_EQ(w.TypesComplexes().back(), "TZvSvcWTableauTypesAbsences");
}

TEST_F(DocumentsSvcW, DocumentRestreintDeLAdministration) {
  pugi::xml_document d;
  const std::string texte = Get("/wsdl/izvsvcwadmin");
  ASSERT_TRUE(d.load_string(texte.c_str()));
  const pugi::xml_node def = d.child("wsdl:definitions");
  // pugixml does not resolve namespaces, so elements are named with their prefix exactly as the
  // document writes it ("wsdl:portType").
  const auto noms = [&](const char* AElement) {
    std::vector<std::string> r;
    for (const pugi::xml_node n : def.children(AElement)) r.push_back(n.attribute("name").value());
    return r;
  };
  // Whole lists are compared, so an element left over from another port type fails as surely as an
  // absent one.
  EXPECT_EQ(noms("wsdl:portType"), std::vector<std::string>{"IZvSvcWAdmin"});
  EXPECT_EQ(noms("wsdl:binding"), std::vector<std::string>{"BindingAdmin"});
  EXPECT_EQ(noms("wsdl:service"), std::vector<std::string>{"ZvSvcWAdmin"});
  EXPECT_EQ(def.child("wsdl:service").child("wsdl:port").attribute("name").value(), std::string("PortAdmin"));
  EXPECT_EQ(noms("wsdl:message").size(), 2 * IZvSvcWAdmin::PortType().Operations().size());
  // Gathers simple and complex types together, in document order: a restricted document declares a
  // short list of types and not those of the complete one. A child without a name would add an
  // empty string and fail the comparison.
  std::vector<std::string> types;
  for (const pugi::xml_node n : def.child("wsdl:types").child("xsd:schema").children())
    types.push_back(n.attribute("name").value());
  EXPECT_EQ(types, (std::vector<std::string>{"TZvSvcWCouleur", "TZvSvcWDuree", "TZvSvcWFormatTexteICAL",
                                             "TZvSvcWSemaine", "TZvSvcWTableauSemaines"}));
}

TEST_F(DocumentsSvcW, VarianteRpcEncoded) {
  const std::string admin = Get("/wsdl/rpcencoded/izvsvcwadmin");
  EXPECT_NE(admin.find("soapAction=\"urn:ZvSvcW2010_RpcEncoded:IZvSvcWAdmin#Version\""), std::string::npos);
  EXPECT_NE(admin.find("xmlns:wsoap=\"http://schemas.xmlsoap.org/wsdl/soap/\"\r\n"
                       "                  xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\"\r\n"),
            std::string::npos);
  // Encoded use has to name its encoding style in the body element. The check after it makes sure
  // that no element was left with the literal use.
  EXPECT_NE(admin.find("                    use=\"encoded\"\r\n"
                       "                    encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" />\r\n"),
            std::string::npos);
  EXPECT_EQ(admin.find("use=\"literal\""), std::string::npos);
  // An array type is rewritten as a restriction of the SOAP array and renamed after its items:
  // TZvSvcWTableauSemaines, whose items are TZvSvcWSemaine, becomes ArrayOfTZvSvcWSemaine.
  EXPECT_NE(admin.find("      <xsd:complexType name=\"ArrayOfTZvSvcWSemaine\">\r\n"
                       "        <xsd:complexContent>\r\n"
                       "          <xsd:restriction base=\"soapenc:Array\">\r\n"
                       "            <xsd:attribute ref=\"soapenc:arrayType\"\r\n"
                       "                           wsdl:arrayType=\"zv:TZvSvcWSemaine[]\" />\r\n"),
            std::string::npos);
  EXPECT_NE(admin.find("<wsdl:part name=\"return\" type=\"zv:ArrayOfTZvSvcWSemaine\" />"), std::string::npos);
  // The former name must be gone everywhere: a reference left behind would point to a type that
  // the document no longer declares.
  EXPECT_EQ(admin.find("TZvSvcWTableauSemaines"), std::string::npos);
  EXPECT_NE(admin.find("      <xsd:import namespace=\"http://schemas.xmlsoap.org/soap/encoding/\"\r\n"), std::string::npos);
  const std::string complet = Get("/wsdl/RpcEncoded");
  EXPECT_NE(complet.find("name=\"ArrayOfTZvSvcWCleMatiere\""), std::string::npos);
  // The same naming applied to a built-in item type, without its prefix: an array of xsd:string
  // becomes ArrayOfstring.
  EXPECT_NE(complet.find("name=\"ArrayOfstring\""), std::string::npos);
  // Its filter is registered: SOAP 1.1.
  EXPECT_FALSE(Compatibilite->FiltreDeVersion("ZvSvcW2010_RpcEncoded").OptionsConversion & soSOAP12);
}

TEST_F(DocumentsSvcW, VarianteSansTypeSimple) {
  const std::string admin = Get("/wsdl/sanstypesimple/izvsvcwadmin");
  // A restricted simple type is replaced by its base wherever it is used: TZvSvcWSemaine, 1 to 52
  // in the native document, is plain xsd:unsignedShort here. Array items take the name of that
  // base type as well.
  EXPECT_NE(admin.find("<wsdl:part name=\"ASemaine\" type=\"xsd:unsignedShort\" />"), std::string::npos);
  EXPECT_NE(admin.find("<xsd:element name=\"unsignedShort\" type=\"xsd:unsignedShort\" minOccurs=\"0\""),
            std::string::npos);
  // With the simple type gone, its bounds go too, so this document does not tell clients the range
  // of a week number.
  EXPECT_EQ(admin.find("minInclusive"), std::string::npos);
  EXPECT_NE(admin.find("soapAction=\"urn:ZvSvcW2010_SansTypeSimple:IZvSvcWAdmin#Version\""), std::string::npos);
  // The served text is loaded back into a `TDocumentWsdl` to have its types listed. One simple
  // type is expected to remain in the complete document, TZvSvcWPlacementSeances.
  TDocumentWsdl complet;
  complet.SetWsdlComplet(Get("/wsdl/sanstypesimple"));
  EXPECT_EQ(complet.TypesSimples(), std::vector<std::string>{"TZvSvcWPlacementSeances"});
  EXPECT_NE(complet.WsdlComplet().find("<xsd:element name=\"unsignedInt\" type=\"xsd:unsignedInt\""), std::string::npos);
  // This variant stays in SOAP 1.2, whereas the rpc/encoded filter has that option off.
  const TypeFiltreMessagesSvcW f = Compatibilite->FiltreDeVersion("ZvSvcW2010_SansTypeSimple");
  EXPECT_TRUE(f.ConversionReponse);
  EXPECT_TRUE(f.OptionsConversion & soSOAP12);
}

// Each served data port type's three documents list its operations, in
// the port type and in the binding.
TEST_F(DocumentsSvcW, LesTroisDocumentsDeChaquePortTypeListentLeursOperations) {
  // The counts are written out so that an operation added or removed has to be acknowledged here.
  // These eleven add up to 839; with the 10 of IZvSvcWAdmin, not in this table, they make the 849
  // announced on the home page.
  const struct {
    const TPortTypeSoap& PortType;
    size_t Operations;
    std::string Chemin, Port;
  } ports[] = {{IZvSvcWMatieres::PortType(), 50, "izvsvcwmatieres", "PortMatieres"},
               {IZvSvcWModulesCursus::PortType(), 97, "izvsvcwmodulescursus", "PortModulesCursus"},
               {IZvSvcWEnseignants::PortType(), 103, "izvsvcwenseignants", "PortEnseignants"},
               {IZvSvcWPromotions::PortType(), 82, "izvsvcwpromotions", "PortPromotions"},
               {IZvSvcWTDOptions::PortType(), 108, "izvsvcwtdoptions", "PortTDOptions"},
               {PortTypeEtudiants(), 100, "izvsvcwetudiants", "PortEtudiants"},
               {IZvSvcWRegroupements::PortType(), 44, "izvsvcwregroupements", "PortRegroupements"},
               {IZvSvcWSalles::PortType(), 66, "izvsvcwsalles", "PortSalles"},
               {IZvSvcWCours::PortType(), 92, "izvsvcwcours", "PortCours"},
               {IZvSvcWFamilles::PortType(), 73, "izvsvcwfamilles", "PortFamilles"},
               {IZvSvcWAbsences::PortType(), 24, "izvsvcwabsences", "PortAbsences"}};
  for (const auto& p : ports) {
    // Checks the declaration before the documents: if the count is already wrong here, the twelve
    // or so failures that would follow from it are not worth reading.
    ASSERT_EQ(p.PortType.Operations().size(), p.Operations) << p.Chemin;
    for (const std::string variante : {"/wsdl/", "/wsdl/rpcencoded/", "/wsdl/sanstypesimple/"}) {
      const std::string chemin = variante + p.Chemin;
      pugi::xml_document d;
      const std::string texte = Get(chemin);
      ASSERT_TRUE(d.load_string(texte.c_str())) << chemin;
      // `local-name()` ignores the namespace prefix, and the single slash takes direct children
      // only. In the binding this matters: each wsdl:operation contains a wsoap:operation, which
      // would double the count if descendants were taken.
      EXPECT_EQ(d.select_nodes("//*[local-name()='portType']/*[local-name()='operation']").size(), p.Operations)
          << chemin;
      EXPECT_EQ(d.select_nodes("//*[local-name()='binding']/*[local-name()='operation']").size(), p.Operations)
          << chemin;
      EXPECT_NE(texte.find("name=\"" + p.Port + "\""), std::string::npos) << chemin;
    }
  }
}

TEST_F(DocumentsSvcW, PageDAccueil) {
  const std::string& page = Documents->PageDAccueil();
  // The counts agree in number with their nouns.
  const std::string compte = "Le service web publie 849 opérations réparties dans 12 interfaces et 2 services.";
  EXPECT_NE(page.find(compte), std::string::npos);
  // The links are written in mixed case for the reader; they work because paths are matched in any
  // case.
  EXPECT_NE(page.find("<h2>ZvSvcWAdmin - Service d'administration</h2>\r\n<ul>\r\n<li>IZvSvcWAdmin : "
                      "<a href=\"/wsdl/IZvSvcWAdmin\">SOAP 1.2</a> | <a href=\"/wsdl/RpcEncoded/IZvSvcWAdmin\">"
                      "RPC / Encoded</a> | <a href=\"/wsdl/SansTypeSimple/IZvSvcWAdmin\">sans type simple</a> | "
                      "<a href=\"/FormeSimplifiee#IZvSvcWAdmin\">forme simplifiée</a></li>\r\n</ul>\r\n"),
            std::string::npos);
  // A single brace is enough to reveal a placeholder that was not replaced, whatever its name.
  for (std::string_view place : {"{", "Parcours", "\xEF\xBB\xBF"}) EXPECT_EQ(page.find(place), std::string::npos) << place;
  EXPECT_EQ(Documents->Manuel().find("{DateCopyright}"), std::string::npos);
}

TEST_F(DocumentsSvcW, FormeSimplifiee) {
  const std::string& page = Documents->FormeSimplifiee();
  EXPECT_NE(page.find("<li><a href=\"#IZvSvcWAdmin\">Autres</a></li>"), std::string::npos);
  EXPECT_NE(page.find("Autres (ZvSvcWAdmin, BindingAdmin, PortAdmin)</h2>"), std::string::npos);
  // Parameters are marked "&gt;" and results "=&gt;", escaped because the page is markup. Built-in
  // types are shown without their prefix.
  EXPECT_NE(page.find("<p><b>ZvSvcWDureeEnHeureMinute</b><br />\r\n&gt; ADuree : TZvSvcWDuree<br />\r\n"
                      "=&gt; AHeure : unsignedByte<br />\r\n=&gt; AMinute : unsignedByte</p>\r\n"),
            std::string::npos);
  EXPECT_NE(page.find("<p><b>Version</b><br />\r\n=&gt; return : string</p>\r\n<hr />\r\n<p><b>SemaineEnTableauSemaines"),
            std::string::npos);
  // After the heading, between families, at the end.
  size_t traits = 0;
  // `Famille` numbers the families of a port type from 0, so the value of the last operation is
  // also the number of rules between families; the 2 stands for the one after the heading and the
  // one at the end. A port type whose last operation has family 3 gives 3 + 2 = 5 rules.
  for (const TPortTypeSoap* p : {&IZvSvcWMatieres::PortType(), &IZvSvcWModulesCursus::PortType(),
                                 &IZvSvcWEnseignants::PortType(), &IZvSvcWPromotions::PortType(),
                                 &IZvSvcWTDOptions::PortType(), &PortTypeEtudiants(),
                                 &IZvSvcWRegroupements::PortType(), &IZvSvcWSalles::PortType(),
                                 &IZvSvcWCours::PortType(), &IZvSvcWFamilles::PortType(),
                                 &IZvSvcWAbsences::PortType(), &IZvSvcWAdmin::PortType()})
    traits += p->Operations().back().Famille + 2u;
  EXPECT_EQ(Compter(page, "<hr />"), traits);
}

TEST_F(DocumentsSvcW, PagesDeDebogage) {
  // Without the debug flag these paths behave like unknown ones and give the home page, so an
  // answer does not reveal that they exist.
  EXPECT_EQ(Get("/debug", "", false, "text/html"), Documents->PageDAccueil());
  EXPECT_EQ(Get("/debug/wsdl/izvsvcwadmin", "", false), Documents->PageDAccueil());
  const std::string registres = Get("/Debug", "", true, "text/html");
  EXPECT_NE(registres.find("<h1>Types connus du registre d'invocation&nbsp;:</h1>\r\n<ul>\r\n"), std::string::npos);
  EXPECT_NE(registres.find("<li>http://www.zentavio.fr/frahtm/ZvSvcW.html | TZvSvcWSemaine | TZvSvcWSemaine</li>\r\n"),
            std::string::npos);
  EXPECT_NE(registres.find("<li><a href=\"/debug/wsdl/IZvSvcWAdmin\" target=\"_blank\">IZvSvcWAdmin</a> (TSvcWAdmin)</li>\r\n"),
            std::string::npos);
  EXPECT_NE(registres.find("<li><a href=\"/debug/wsdl/IZvSvcWFamilles\" target=\"_blank\">IZvSvcWFamilles</a>"
                           " (TSvcWFamilles)</li>\r\n"),
            std::string::npos);
  EXPECT_EQ(registres.find("{MessageDebogage}"), std::string::npos);
  // The interface is named in lower case in the path, and the document carries its declared name.
  const std::string wsdl = Get("/debug/wsdl/izvsvcwadmin", "", true, "text/xml");
  EXPECT_TRUE(wsdl.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
  EXPECT_NE(wsdl.find("targetNamespace=\"bidon\""), std::string::npos);
  EXPECT_NE(wsdl.find("<wsdl:portType name=\"IZvSvcWAdmin\">"), std::string::npos);
  // An unknown interface gives a page and not a WSDL, hence the other content type. The name comes
  // from the request, so it must be escaped before it enters the page.
  const std::string inconnue = Get("/debug/wsdl/<nulle>", "", true, "text/html");
  EXPECT_NE(inconnue.find("<p>Interface inconnue &lt;nulle&gt;</p>"), std::string::npos);
}

// Every document the port types give (the native WSDL and its two
// variants, complete and restricted, the simplified form and the debug WSDL
// of a port type, the home page that counts them) is kept as it is served in webservice/testdata/documents/:
// a change of a declaration or of the writers that alters one byte of a
// published document shows here. A change meant to alter them is kept by
// running this test once with ZV_ECRIRE_DOCUMENTS=1.
TEST_F(DocumentsSvcW, DocumentsInchangesOctetPourOctet) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, std::string>> documents;  // (file, text)
  // Makes a flat file name from a path: "/wsdl/rpcencoded/izvsvcwadmin" becomes
  // "wsdl_rpcencoded_izvsvcwadmin.xml". The path must start with a slash, since its first
  // character is dropped unread.
  const auto nomFichier = [](std::string_view AChemin, std::string_view AExtension) {
    std::string n(AChemin.substr(1));
    std::replace(n.begin(), n.end(), '/', '_');
    return n + std::string(AExtension);
  };
  // Each WSDL document as its answer carries it, past the headers.
  for (const auto& [chemin, document] : Documents->AssociationsRequeteWsdl()) {
    // The answer is copied, so it does not depend on what stays kept. The host is well formed, so
    // "x:1" should not appear; if it did, the comparison with the stored text would fail.
    const std::string reponse = *Documents->ReponseGet(chemin, "srv:9000", [] { return std::string("x:1"); }, "HTTP/1.1", false);
    documents.emplace_back(nomFichier(chemin, ".xml"), reponse.substr(reponse.find("\r\n\r\n") + 4));
    EXPECT_EQ(documents.back().second, document.Texte("srv:9000")) << chemin;
  }
  documents.emplace_back("formesimplifiee.html", Documents->FormeSimplifiee());
  documents.emplace_back("pagedaccueil.html", Documents->PageDAccueil());
  documents.emplace_back("debug_wsdl_izvsvcwadmin.xml", Get("/debug/wsdl/izvsvcwadmin", "", true));
  const fs::path dossier = fs::path(ZV_SOURCE_DIR) / "webservice/testdata/documents";
  const char* ecrire = std::getenv("ZV_ECRIRE_DOCUMENTS");
  // Only the exact value "1" rewrites the files; unset or anything else compares.
  if (ecrire != nullptr && std::string_view(ecrire) == "1") {
    // The whole directory is emptied first, so that a document no longer produced does not leave
    // its file behind. This run then returns without comparing anything.
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    for (const auto& [nom, texte] : documents) std::ofstream(dossier / nom, std::ios::binary) << texte;
    return;
  }
  std::set<std::string> noms;
  for (const auto& [nom, texte] : documents) {
    noms.insert(nom);
    std::ifstream in(dossier / nom, std::ios::binary);
    ASSERT_TRUE(in) << nom << " is missing from " << dossier;
    // The extra parentheses keep this from being parsed as a function declaration. Stream buffer
    // iterators read the bytes as they are, white space included.
    const std::string garde((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Compared inside EXPECT_TRUE so that a difference prints the file name and not two complete
    // documents.
    EXPECT_TRUE(garde == texte) << nom << " differs from the kept document";
  }
  // The opposite check: a file in the directory that no document produced is reported too, so the
  // kept set and the served set stay equal.
  for (const fs::directory_entry& e : fs::directory_iterator(dossier))
    EXPECT_EQ(noms.count(e.path().filename().string()), 1u) << e.path().filename() << " is no longer served";
}

TEST_F(DocumentsSvcW, ChaqueDocumentPasseXmllint) {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint absent";
  std::vector<std::pair<std::string, std::string>> documents;  // (name, text)
  // A bracketed IPv6 host with a port, to check that its colons and brackets leave the documents
  // well formed.
  for (const auto& [chemin, document] : Documents->AssociationsRequeteWsdl())
    documents.emplace_back(chemin, document.Texte("[::1]:8080"));
  for (std::string_view chemin : {"/", "/manuel", "/formesimplifiee"}) documents.emplace_back(chemin, Get(chemin));
  // The last path names an unknown interface, so the error page is checked as well.
  for (std::string_view chemin : {"/debug", "/debug/wsdl/izvsvcwadmin", "/debug/wsdl/x"})
    documents.emplace_back(chemin, Get(chemin, "", true));
  // `mkdtemp` writes the final name over the X characters, so this has to be a modifiable array.
  char dossier[] = "/tmp/zv_docsvcw_XXXXXX";
  ASSERT_NE(mkdtemp(dossier), nullptr);
  const std::string fichier = std::string(dossier) + "/document", erreurs = std::string(dossier) + "/erreurs";
  for (const auto& [nom, texte] : documents) {
    // The temporary stream is closed at the end of this statement, so the text is completely
    // written before xmllint opens the file. The same file serves for each document in turn.
    std::ofstream(fichier, std::ios::binary) << texte;
    // `--nonet` keeps xmllint from fetching a DTD over the network. The redirection empties the
    // error file on each run, so the output read below belongs to this document alone.
    const int rc = std::system(("xmllint --noout --nonet " + fichier + " 2>" + erreurs).c_str());
    std::ifstream e(erreurs);
    const std::string sortie((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>());
    EXPECT_EQ(rc, 0) << nom << "\n" << sortie;
    // The debug frame carries "&nbsp;" of the registry listing, which
    // xmllint only notes when the DTD is not loaded.
    if (!nom.starts_with("/debug")) {
      // Stricter than the exit status: a warning that leaves the status at 0 also fails here.
      EXPECT_EQ(sortie, "") << nom;
    }
  }
  // `rmdir` removes only an empty directory, so both files go first.
  std::remove(fichier.c_str());
  std::remove(erreurs.c_str());
  rmdir(dossier);
}

}  // namespace
