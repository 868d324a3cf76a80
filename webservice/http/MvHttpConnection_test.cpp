/*
 * Drives one HTTP connection entirely in memory: bytes go in through TraiterOctetsRecus, and the
 * queued output is taken back and compared byte for byte with the expected answers. The Banc bench
 * owns the settings, the handlers and the connection, and records each request and body its own
 * handlers see, so a test can check both what was answered and what was asked of the handlers.
 * Tests change the settings or handlers after building the bench but before feeding bytes. When an
 * answer is deferred, the test plays the transport: it sends the answer, drains the output and
 * then resumes parsing.
 */
#include "webservice/http/MvHttpConnection.h"

#include "platform/system/FileProbe.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Phase = TMvHttpConnection::TypePhase;

const std::string K404 =
    "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: 226\r\n\r\n"
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
    "<title>404 Not Found</title>\r\n</head>\r\n<body>\r\n<h1>404 Not Found</h1>\r\n"
    "<p>The requested URL  was not found on this server.</p>\r\n</body>\r\n</html>\r\n";

// Gives the header section alone, which is the full answer to a HEAD. The 17 is the length of "501
// Unimplemented", the body that the PUT and DELETE cases append themselves.
std::string Reponse501(const std::string& version) {
  return version + " 501 Unimplemented\r\nContent-Type: text/plain\r\nContent-Length: 17\r\n\r\n";
}

// The body repeats the status line's code and reason, and its length is computed from it: 400 with
// "Bad Request" gives 15. The version must be passed as HTTP/1.0 when the refusal comes before the
// request's own version was accepted.
std::string Refus(int statut, const std::string& raison, const std::string& version = "HTTP/1.1") {
  const std::string corps = std::to_string(statut) + " " + raison;
  return version + " " + corps + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(corps.size()) +
         "\r\nConnection: close\r\n\r\n" + corps;
}

// A connection fed and drained by hand, with handlers that record what they
// see and answer "ok" (kept alive as the request asks).
struct Banc : ITransportHttp {
  // The connection goes on using these two objects after Attacher, which is why tests can still
  // change them on a finished bench. They are declared before the connection so that they are
  // destroyed after it.
  TypeReglagesHttp reglages;
  TypeEvenementsHttp evenements;
  TMvHttpConnection connexion;
  // Copies, because the connection uses its request object again for the next request; the copies
  // let a test compare two requests of one connection afterwards.
  std::vector<TypeRequeteHttp> vues;
  std::vector<std::string> corps;
  int signaux = 0;
  bool repondre = true;  // the handlers answer at once

  // The handlers capture this, and the connection is given the bench as its transport, so a Banc
  // must stay where it was built: a copy would have handlers that write into the first one.
  Banc() {
    reglages.FDossierDocuments = "/nonexistent/www";
    reglages.FPort = "8080";
    evenements.FSurGetDocument = [this](TMvHttpConnection& c, TypeFlagHttp& flag) {
      vues.push_back(c.Requete());
      flag = hgWillSendMySelf;
      if (repondre) Ok(c);
    };
    // Opens an empty entry in corps before the body is accepted. The data handler appends to
    // corps.back(), so it relies on this one having run first for the same request.
    evenements.FSurPostDocument = [this](TMvHttpConnection& c, TypeFlagHttp& flag) {
      vues.push_back(c.Requete());
      corps.emplace_back();
      flag = hgAcceptData;
    };
    // May run several times for one body, each call adding the bytes at hand. The answer waits
    // until EtatAnalyse() is 0, when the body is complete; with an empty body the handler still
    // runs, and that is what produces the answer.
    evenements.FSurDonneesPostees = [this](TMvHttpConnection& c) {
      corps.back() += c.RecevoirChaine();
      if (c.EtatAnalyse() == 0 && repondre) Ok(c);
    };
    connexion.SetPortServeur("8080");
    connexion.Attacher(reglages, evenements, this);
  }
  void EtatChange(TMvHttpConnection&) override { ++signaux; }

  // Static, so that a test can also call it from outside a handler, to play a late answer. The
  // whole answer, status line included, must be in FluxDocument before SendStream.
  static void Ok(TMvHttpConnection& c) {
    c.FluxDocument() = c.Requete().FVersion + " 200 OK\r\nContent-Length: 2\r\n\r\nok";
    c.SendStream();
  }
  // Feeds everything in a single call, so requests that follow each other are all answered in the
  // returned string as long as the handlers answer at once. An empty result means that nothing was
  // queued yet, or that the bytes were dropped.
  std::string Echanger(std::string_view octets) {
    connexion.TraiterOctetsRecus(octets);
    return Prendre();
  }
  // Copies the view before RetirerSortie, which drops the bytes it points at. It takes what one
  // call of SortieAEnvoyer shows; output made of several pieces needs a loop, as in
  // SharedAnswersKeepTheirOrder.
  std::string Prendre() {
    std::string sortie(connexion.SortieAEnvoyer());
    connexion.RetirerSortie(sortie.size());
    return sortie;
  }
};

const std::string KOk11 = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

// Each path is followed by a second, valid request that must get no answer, since the 404 closes
// the connection. The escaped forms show that %2e is decoded before the check, and "/a..b" that
// two dots inside a name are refused as well. The handler must not see any of these requests.
TEST(MvHttpConnection, TraversalIsAnswered404AndClosed) {
  for (const char* chemin : {"/.x", "//x", "/\\x", "/a..b", "/../x", "/a/../../x", "/%2e%2e/etc/passwd", "/%2E./x"}) {
    Banc b;
    EXPECT_EQ(b.Echanger("GET " + std::string(chemin) + " HTTP/1.1\r\nHost: h\r\n\r\nGET / HTTP/1.1\r\n\r\n"), K404) << chemin;
    EXPECT_EQ(b.connexion.Phase(), Phase::Fermeture) << chemin;
    EXPECT_EQ(b.connexion.Statut(), 404);
    EXPECT_TRUE(b.vues.empty()) << chemin;
    // Bytes after a closing answer are dropped.
    EXPECT_EQ(b.Echanger("GET / HTTP/1.1\r\n\r\n"), "");
  }
}

// The counterpart of the refused paths: "/a/../b" climbs but stays inside the folder, and "/a/.b"
// has its dotted name below a sub-folder, whereas "/.x" at the root is refused.
TEST(MvHttpConnection, PathsInsideTheFolderGoToTheHandler) {
  for (const char* chemin : {"/", "/a/../b", "/a%20b", "/x/./y", "/a/.b"}) {
    Banc b;
    EXPECT_EQ(b.Echanger("GET " + std::string(chemin) + " HTTP/1.1\r\n\r\n"), KOk11) << chemin;
    ASSERT_EQ(b.vues.size(), 1u);
    EXPECT_EQ(b.connexion.Phase(), Phase::Attente);
  }
  Banc b;
  b.Echanger("GET /a/../b%20c?x=1&y HTTP/1.1\r\n\r\n");
  // FChemin keeps the path as it was sent, escapes and dots included, and stops before the
  // question mark. FDocument is the resolved form: "/a/../b%20c" loses "a/..", has its %20 decoded
  // and becomes "b c" under the document folder.
  EXPECT_EQ(b.vues[0].FChemin, "/a/../b%20c");
  EXPECT_EQ(b.vues[0].FParametres, "x=1&y");
  EXPECT_EQ(b.vues[0].FDocument, "/nonexistent/www/b c");
}

// A document folder that exists, with a default document at its root and
// in a sub-folder: requests answered by the handler never look at it.
class DossierReel : public ::testing::Test {
 protected:
  void SetUp() override {
    // An array and not a pointer to a literal, because mkdtemp writes the name it chose over the X
    // characters.
    char modele[] = "/tmp/zvwwwXXXXXX";
    ASSERT_TRUE(::mkdtemp(modele));
    FDossier = modele;
    ASSERT_EQ(std::system(("mkdir '" + FDossier + "/d' && touch '" + FDossier + "/index.html' '" + FDossier +
                           "/d/index.html' '" + FDossier + "/.cache'").c_str()),
              0);
  }
  void TearDown() override { std::system(("rm -rf '" + FDossier + "'").c_str()); }
  std::string FDossier;
};

TEST_F(DossierReel, RequestsTheHandlerAnswersTouchNoFile) {
  for (const char* requete :
       {"GET / HTTP/1.1\r\n\r\n", "GET /wsdl HTTP/1.1\r\n\r\n", "GET /d HTTP/1.1\r\n\r\n", "GET /d/ HTTP/1.1\r\n\r\n",
        "POST /soap HTTP/1.1\r\nContent-Length: 2\r\n\r\nab", "HEAD / HTTP/1.1\r\n\r\n", "GET /.x HTTP/1.1\r\n\r\n"}) {
    SCOPED_TRACE(requete);
    Banc b;
    b.reglages.FDossierDocuments = FDossier;
    // The test compares the counter before and after instead of expecting zero, since earlier
    // tests in the same process may already have probed files. The refused "/.x" is in the list
    // too: its 404 must come without a look at the disk.
    const std::uint64_t avant = plat::FileProbesForTesting();
    EXPECT_NE(b.Echanger(requete), "");
    EXPECT_EQ(plat::FileProbesForTesting(), avant);
  }
}

// Only a default document whose own name is refused decides the answer:
// then, and only then, the folder is looked at.
TEST_F(DossierReel, ARefusedDefaultDocumentIsLookedForAndAnswered404) {
  // Two cases that differ only in whether the default document exists. ".cache" is in the folder,
  // so asking for "/" is refused with a 404; ".absent" is not, so the request reaches the handler
  // with FDocument left at the folder itself.
  Banc b;
  b.reglages.FDossierDocuments = FDossier;
  b.reglages.FDocumentParDefaut = ".cache";
  const std::uint64_t avant = plat::FileProbesForTesting();
  EXPECT_EQ(b.Echanger("GET / HTTP/1.1\r\n\r\n"), K404);
  EXPECT_GT(plat::FileProbesForTesting(), avant);
  Banc c;
  c.reglages.FDossierDocuments = FDossier;
  c.reglages.FDocumentParDefaut = ".absent";
  EXPECT_EQ(c.Echanger("GET / HTTP/1.1\r\n\r\n"), KOk11);
  EXPECT_EQ(c.vues.at(0).FDocument, FDossier);
}

// The handlers are emptied after Attacher, and the connection must answer by itself instead of
// calling an empty function. In the POST case the three body bytes must add nothing to the output
// after the 404.
TEST(MvHttpConnection, WithoutHandlerGetAndPostAre404) {
  Banc b;
  b.evenements = {};
  EXPECT_EQ(b.Echanger("GET / HTTP/1.1\r\n\r\n"), K404);
  EXPECT_EQ(b.connexion.Phase(), Phase::Fermeture);
  Banc p;
  p.evenements = {};
  EXPECT_EQ(p.Echanger("POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc"), K404);
}

TEST(MvHttpConnection, HeadAndOtherMethodsAre501) {
  Banc b;
  // Three requests but two answers: the first keeps the connection, the second asks to close it,
  // so the third is dropped.
  EXPECT_EQ(b.Echanger("HEAD / HTTP/1.1\r\n\r\nHEAD / HTTP/1.1\r\nConnection: close\r\n\r\nHEAD / HTTP/1.1\r\n\r\n"),
            Reponse501("HTTP/1.1") + Reponse501("HTTP/1.1"));
  EXPECT_EQ(b.connexion.Phase(), Phase::Fermeture);
  EXPECT_EQ(b.connexion.Statut(), 501);

  // Versions other than exactly HTTP/1.0 or HTTP/1.1 are answered as HTTP/1.0 and take its
  // default, which is to close: "HTTP/1.10" closes, but "HTTP/2" with keep-alive stays open. For
  // HTTP/1.1 the default is to stay open. "close" wins over "keep-alive" in either order and
  // across repeated lines, and options match as whole words, so "closed, xclose" does not close.
  const struct {
    const char* requete;
    std::string reponse;
    Phase phase;
  } cas[] = {
      {"HEAD / HTTP/2\r\n\r\n", Reponse501("HTTP/1.0"), Phase::Fermeture},
      {"HEAD / HTTP/1.10\r\n\r\n", Reponse501("HTTP/1.0"), Phase::Fermeture},
      {"HEAD / XTTP/1.1\r\n\r\n", Reponse501("HTTP/1.0"), Phase::Fermeture},
      {"HEAD / HTTP/1.x\r\n\r\n", Reponse501("HTTP/1.0"), Phase::Fermeture},
      {"HEAD /\r\n\r\n", Reponse501("HTTP/1.0"), Phase::Fermeture},
      {"HEAD / HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", Reponse501("HTTP/1.0"), Phase::Attente},
      {"HEAD / HTTP/1.0\r\n\r\n", Reponse501("HTTP/1.0"), Phase::Fermeture},
      {"HEAD / HTTP/1.1\r\nConnection: keep-alive\r\n\r\n", Reponse501("HTTP/1.1"), Phase::Attente},
      {"HEAD / HTTP/1.1\r\nconnection: CLOSE\r\n\r\n", Reponse501("HTTP/1.1"), Phase::Fermeture},
      // Connection is a list of options: "close" anywhere in it closes.
      {"HEAD / HTTP/1.1\r\nConnection: TE, close\r\n\r\n", Reponse501("HTTP/1.1"), Phase::Fermeture},
      {"HEAD / HTTP/1.1\r\nConnection: keep-alive , Close\r\n\r\n", Reponse501("HTTP/1.1"), Phase::Fermeture},
      {"HEAD / HTTP/1.1\r\nConnection: close\r\nConnection: keep-alive\r\n\r\n", Reponse501("HTTP/1.1"),
       Phase::Fermeture},
      {"HEAD / HTTP/1.1\r\nConnection: TE\r\n\r\n", Reponse501("HTTP/1.1"), Phase::Attente},
      {"HEAD / HTTP/1.1\r\nConnection: closed, xclose\r\n\r\n", Reponse501("HTTP/1.1"), Phase::Attente},
      {"HEAD / HTTP/1.0\r\nConnection: TE,Keep-Alive\r\n\r\n", Reponse501("HTTP/1.0"), Phase::Attente},
      {"HEAD / HTTP/1.0\r\nConnection: keep-alive, close\r\n\r\n", Reponse501("HTTP/1.0"), Phase::Fermeture},
      {"HEAD / HTTP/2\r\nConnection: keep-alive\r\n\r\n", Reponse501("HTTP/1.0"), Phase::Attente},
      {"PUT / HTTP/1.1\r\n\r\n", Reponse501("HTTP/1.1") + "501 Unimplemented", Phase::Attente},
      {"DELETE / HTTP/1.0\r\n\r\n", Reponse501("HTTP/1.0") + "501 Unimplemented", Phase::Fermeture},
  };
  for (const auto& c : cas) {
    Banc v;
    EXPECT_EQ(v.Echanger(c.requete), c.reponse) << c.requete;
    EXPECT_EQ(v.connexion.Phase(), c.phase) << c.requete;
  }
}

TEST(MvHttpConnection, HostBlankLinesAndHeadersOfOneRequestOnly) {
  Banc b;
  // Empty lines before a request line are skipped, even with a bare line feed. The second request
  // sends nothing but a Host, so a value left over from the first would show up in its fields.
  b.Echanger("\r\n\n\r\nGET /a HTTP/1.1\r\nHost: name:81\r\nAuthorization: Basic QQ==\r\nCookie: c=1\r\n"
             "X-Forwarded-For: 10.0.0.1\r\nX-Other:  v\r\nUser-Agent: t\r\nRange: bytes=0-9,20-,-5\r\n\r\n"
             "\r\nGET /b HTTP/1.1\r\nHOST: other\r\n\r\n");
  ASSERT_EQ(b.vues.size(), 2u);
  const TypeRequeteHttp& r1 = b.vues[0];
  const TypeRequeteHttp& r2 = b.vues[1];
  // Each row names a field through a pointer to member, so one loop checks it in both requests.
  // FPortHote goes from "81" to "8080" because the second Host has no port and the server's own is
  // used.
  const struct {
    std::string TypeRequeteHttp::*champ;
    const char* premiere;
    const char* seconde;
  } champs[] = {
      {&TypeRequeteHttp::FChemin, "/a", "/b"},
      {&TypeRequeteHttp::FHost, "name:81", "other"},
      {&TypeRequeteHttp::FNomHote, "name", "other"},
      {&TypeRequeteHttp::FPortHote, "81", "8080"},
      {&TypeRequeteHttp::FAuthorization, "Basic QQ==", ""},
      {&TypeRequeteHttp::FCookie, "c=1", ""},
      {&TypeRequeteHttp::FXForwardedFor, "10.0.0.1", ""},
      {&TypeRequeteHttp::FUserAgent, "t", ""},
      {&TypeRequeteHttp::FAuthRoyaume, "ics", "ics"},
  };
  for (const auto& c : champs) {
    EXPECT_EQ(r1.*c.champ, c.premiere);
    EXPECT_EQ(r2.*c.champ, c.seconde);
  }
  // A missing bound is nullopt: "20-" has no end, and "-5" has no start, its 5 being a count of
  // bytes from the end of the document.
  EXPECT_EQ(r1.FPlages, (std::vector<TypePlageOctets>{{0, 9}, {20, std::nullopt}, {std::nullopt, 5}}));
  // The lines are kept as received and in order: the two spaces after "X-Other:" are still there,
  // and so is the case of "HOST:" in the second request.
  EXPECT_EQ(r1.FListeEnTetes,
            (std::vector<std::string>{"Host: name:81", "Authorization: Basic QQ==", "Cookie: c=1",
                                      "X-Forwarded-For: 10.0.0.1", "X-Other:  v", "User-Agent: t",
                                      "Range: bytes=0-9,20-,-5"}));
  EXPECT_TRUE(r2.FPlages.empty());
  EXPECT_EQ(r2.FListeEnTetes, std::vector<std::string>{"HOST: other"});
  EXPECT_EQ(b.connexion.LenTotalHeaderRecept(), 15u);  // "HOST: other\r\n\r\n", request line excluded
  EXPECT_EQ(b.connexion.XForwardedFor(), "");
}

// Header names match ignoring the case of ASCII letters only: a byte that
// differs from a letter by its top bit, or a sign next to the letters,
// names another header. Names of every length the comparison splits
// differently (under 4, 4 to 8, past 8 bytes), changed at each end.
TEST(MvHttpConnection, HeaderNamesIgnoreTheCaseOfLettersOnly) {
  using R = TypeRequeteHttp;
  // A byte such as \xEE is 'n' (0x6E) with the top bit set, and '@', '`' and '[' sit just outside
  // the two letter ranges; a comparison that merely masks bits could take them for letters. \x4E
  // is a plain 'N' and must match. When adding rows, mind that a hex escape swallows any hex digit
  // that follows it, letters a to f included.
  const struct {
    const char* ligne;
    std::string R::*champ;
    const char* valeur;  // of the field, and ValeurEnTete of the field's own name
    const char* nom;
  } cas[] = {
      {"uSER-aGENT: a", &R::FUserAgent, "a", "User-Agent"},
      {"USER-AGENT: b", &R::FUserAgent, "b", "User-Agent"},
      {"User_Agent: k", &R::FUserAgent, "", "User-Agent"},
      {"AUTHORIZATION: c", &R::FAuthorization, "c", "Authorization"},
      {"aUtHoRiZaTiOn: d", &R::FAuthorization, "d", "Authorization"},
      {"Authorizatio\xEE: e", &R::FAuthorization, "", "Authorization"},
      {"Authorizatio\x4E: f", &R::FAuthorization, "f", "Authorization"},
      {"Authoriz@tion: g", &R::FAuthorization, "", "Authorization"},
      {"Authoriz`tion: h", &R::FAuthorization, "", "Authorization"},
      {"Authoriza[ion: i", &R::FAuthorization, "", "Authorization"},
      {"\xC1uthorization: j", &R::FAuthorization, "", "Authorization"},
      {"hOST: l", &R::FHost, "l", "Host"},
      {"Hos\xF4: m", &R::FHost, "", "Host"},
      {"\xC8ost: n", &R::FHost, "", "Host"},
      {"COOKIE: o", &R::FCookie, "o", "Cookie"},
      {"Cooki\xC5: p", &R::FCookie, "", "Cookie"},
      {"x-forwarded-for: q", &R::FXForwardedFor, "q", "X-Forwarded-For"},
      {"X-Forwarded-Fo\xD2: r", &R::FXForwardedFor, "", "X-Forwarded-For"},
      {"X-Forwarde\xC4-For: s", &R::FXForwardedFor, "", "X-Forwarded-For"},
      {"ACCEPT: t", &R::FAccept, "t", "Accept"},
      {"X: u", &R::FAccept, "", "X"},
  };
  for (const auto& c : cas) {
    Banc b;
    b.Echanger(std::string("GET / HTTP/1.1\r\n") + c.ligne + "\r\n\r\n");
    ASSERT_EQ(b.vues.size(), 1u) << c.ligne;
    EXPECT_EQ(b.vues[0].*c.champ, c.valeur) << c.ligne;
    if (*c.valeur) {
      EXPECT_EQ(b.connexion.ValeurEnTete(c.nom).value_or(""), c.valeur) << c.ligne;
    }
  }
  Banc b;
  b.Echanger("GET / HTTP/1.1\r\nX: u\r\n\r\n");
  // "X" has no field of its own in the request, so it can be found only through ValeurEnTete, here
  // asked in the other case. \xD8 is 'X' with the top bit set, and a name that is absent gives
  // nullopt, not an empty string.
  EXPECT_EQ(b.connexion.ValeurEnTete("x"), "u");
  EXPECT_EQ(b.connexion.ValeurEnTete("\xD8"), std::nullopt);
}

TEST(MvHttpConnection, MalformedRequestsAreRefused) {
  // Longer than the 64 KiB cap that applies by default. The rows using it come with and without
  // the end of the header section: the refusal must not wait for an end that may never arrive.
  const std::string grand(70 * 1024, 'a');
  // A Content-Length is refused even on a GET, and when repeated even if both values agree;
  // 2147483648 is one more than the largest accepted length, 0x7FFFFFFF. Transfer-Encoding:
  // chunked gives 411 even beside a Content-Length. The HEAD row cuts the last 15 characters, the
  // body "400 Bad Request", while the header still announces them. A request line that is itself
  // too long is answered as HTTP/1.0.
  const struct {
    std::string requete;
    std::string reponse;
  } cas[] = {
      {"GET / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", Refus(400, "Bad Request")},
      {"GET / HTTP/1.1\r\nContent-Length: abc\r\n\r\n", Refus(400, "Bad Request")},
      {"GET / HTTP/1.1\r\nContent-Length: 2147483648\r\n\r\n", Refus(400, "Bad Request")},
      {"GET / HTTP/1.1\r\nContent-Length:\r\n\r\n", Refus(400, "Bad Request")},
      {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 1\r\n\r\nab", Refus(400, "Bad Request")},
      {"GET /%zz HTTP/1.1\r\n\r\n", Refus(400, "Bad Request")},
      {"GET /a%00 HTTP/1.1\r\n\r\n", Refus(400, "Bad Request")},
      {"HEAD /%4 HTTP/1.1\r\n\r\n", Refus(400, "Bad Request").substr(0, Refus(400, "Bad Request").size() - 15)},
      {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", Refus(411, "Length Required")},
      {"POST / HTTP/1.1\r\ntransfer-encoding: gzip , Chunked\r\nContent-Length: 3\r\n\r\nabc",
       Refus(411, "Length Required")},
      {"GET / HTTP/1.1\r\nX: " + grand + "\r\n\r\n", Refus(431, "Request Header Fields Too Large")},
      {"GET / HTTP/1.1\r\nX: " + grand, Refus(431, "Request Header Fields Too Large")},
      {"GET /" + grand + " HTTP/1.1\r\n\r\n", Refus(431, "Request Header Fields Too Large", "HTTP/1.0")},
      {"GET /" + grand, Refus(431, "Request Header Fields Too Large", "HTTP/1.0")},
  };
  for (const auto& c : cas) {
    Banc b;
    EXPECT_EQ(b.Echanger(c.requete), c.reponse) << c.requete.substr(0, 60);
    EXPECT_EQ(b.connexion.Phase(), Phase::Fermeture) << c.requete.substr(0, 60);
    EXPECT_TRUE(b.vues.empty()) << c.requete.substr(0, 60);
  }
}

TEST(MvHttpConnection, HeaderSectionUpToTheCapIsServed) {
  Banc b;
  // Header lines of exactly 64 KiB, line ends included.
  const std::string ligne = "X: " + std::string(64 * 1024 - 5, 'a') + "\r\n";
  EXPECT_EQ(b.Echanger("GET / HTTP/1.1\r\n" + ligne + "\r\n"), Refus(431, "Request Header Fields Too Large"));
  Banc c;
  // The blank line that ends the section counts towards the cap. Here 3 + 65529 + 2 bytes of
  // header line plus 2 for the blank line make exactly 65536, which is served; the line above is
  // two bytes longer and is refused.
  const std::string juste = "X: " + std::string(64 * 1024 - 7, 'a') + "\r\n";
  EXPECT_EQ(c.Echanger("GET / HTTP/1.1\r\n" + juste + "\r\n"), KOk11);
  EXPECT_EQ(c.connexion.LenTotalHeaderRecept(), 64u * 1024);
}

TEST(MvHttpConnection, PostBodyArrivesInPiecesThenTheNextRequest) {
  Banc b;
  // Only four of the ten announced bytes are there, so nothing is answered and EtatAnalyse() stays
  // at 2. The next call brings the other six and a new request in one block: Content-Length alone
  // marks where the body stops and "GET /n" starts.
  EXPECT_EQ(b.Echanger("POST /soap HTTP/1.1\r\nContent-Type: text/xml\r\nContent-Length: 10\r\n\r\n0123"), "");
  EXPECT_EQ(b.connexion.Phase(), Phase::Requete);
  EXPECT_EQ(b.connexion.EtatAnalyse(), 2);
  EXPECT_EQ(b.Echanger("456789GET /n HTTP/1.1\r\n\r\n"), KOk11 + KOk11);
  ASSERT_EQ(b.corps.size(), 1u);
  EXPECT_EQ(b.corps[0], "0123456789");
  ASSERT_EQ(b.vues.size(), 2u);
  EXPECT_EQ(b.vues[0].FTypeContenu, "text/xml");
  EXPECT_EQ(b.vues[0].FLongueurContenu, 10);
  EXPECT_EQ(b.vues[1].FChemin, "/n");
}

TEST(MvHttpConnection, PostWithEmptyBodyIsProcessed) {
  Banc b;
  EXPECT_EQ(b.Echanger("POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n"), KOk11);
  Banc c;
  // A POST without a Content-Length counts as one with an empty body. It still passes through the
  // data handler, as the single empty entry in corps shows.
  EXPECT_EQ(c.Echanger("POST / HTTP/1.1\r\n\r\n"), KOk11);
  EXPECT_EQ(c.corps, std::vector<std::string>{""});
}

TEST(MvHttpConnection, ExpectContinueOnlyWhenTheBodyIsAccepted) {
  Banc b;
  EXPECT_EQ(b.Echanger("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n"),
            "HTTP/1.1 100 Continue\r\n\r\n");
  EXPECT_EQ(b.Echanger("ab"), KOk11);
  // Expect is a list too, in any case, in any of its lines.
  for (const char* attente : {"Expect: foo, 100-Continue\r\n", "Expect: x\r\nexpect:  100-CONTINUE \r\n"}) {
    Banc l;
    EXPECT_EQ(l.Echanger("POST / HTTP/1.1\r\n" + std::string(attente) + "Content-Length: 2\r\n\r\n"),
              "HTTP/1.1 100 Continue\r\n\r\n")
        << attente;
    EXPECT_EQ(l.Echanger("ab"), KOk11);
  }
  Banc sans;
  // "100-continued" merely begins like the expected option; the whole word must match, so the
  // connection waits for the body in silence.
  EXPECT_EQ(sans.Echanger("POST / HTTP/1.1\r\nExpect: 100-continued\r\nContent-Length: 2\r\n\r\n"), "");

  // A handler that refuses the body answers at once: no interim answer, and
  // the body is never read as a request.
  Banc r;
  r.evenements.FSurPostDocument = [](TMvHttpConnection& c, TypeFlagHttp& flag) {
    flag = hgWillSendMySelf;
    // The handler asks to keep the connection, yet it must end up closing, because the announced
    // body was not read and its bytes could not be told from a next request. The 14 bytes sent
    // afterwards are exactly that body, made to look like a request line, and get no answer.
    c.SetKeepAlive(true);
    c.FluxDocument() = "HTTP/1.1 413 Request Entity Too Large\r\nContent-Length: 0\r\n\r\n";
    c.SendStream();
  };
  EXPECT_EQ(r.Echanger("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 14\r\n\r\n"),
            "HTTP/1.1 413 Request Entity Too Large\r\nContent-Length: 0\r\n\r\n");
  EXPECT_EQ(r.connexion.Phase(), Phase::Fermeture);
  EXPECT_EQ(r.Echanger("GET / HTTP/1.1"), "");
}

TEST(MvHttpConnection, PipelinedRequestWaitsForTheDeferredAnswer) {
  Banc b;
  b.repondre = false;
  EXPECT_EQ(b.Echanger("GET /1 HTTP/1.1\r\n\r\nGET /2 HTTP/1.1\r\n\r\n"), "");
  EXPECT_EQ(b.vues.size(), 1u);
  EXPECT_EQ(b.connexion.Phase(), Phase::Traitement);
  // While the handler still owes its answer there is nothing to resume, although the second
  // request is already held. This turns true only once the answer has been sent, and "/2" reaches
  // the handler in ReprendreAnalyse.
  EXPECT_FALSE(b.connexion.AnalyseEnSuspens());
  // The answer comes later (from the idle pass): the transport is told, and
  // parsing goes on when it resumes it.
  Banc::Ok(b.connexion);
  EXPECT_EQ(b.signaux, 1);
  EXPECT_TRUE(b.connexion.AnalyseEnSuspens());
  EXPECT_EQ(b.Prendre(), KOk11);
  b.connexion.ReprendreAnalyse();
  EXPECT_EQ(b.vues.size(), 2u);
  EXPECT_EQ(b.vues[1].FChemin, "/2");
  Banc::Ok(b.connexion);
  EXPECT_EQ(b.Prendre(), KOk11);
  EXPECT_EQ(b.connexion.Phase(), Phase::Attente);
}

TEST(MvHttpConnection, HeldBytesAreBounded) {
  Banc b;
  b.repondre = false;
  b.Echanger("GET /1 HTTP/1.1\r\n\r\n");
  EXPECT_TRUE(b.connexion.PeutRecevoir());
  // With "/1" unanswered these bytes cannot be parsed and are held. Once 64 KiB are held
  // PeutRecevoir() turns false, and the transport has to ask it before handing over more.
  b.Echanger(std::string(64 * 1024, 'x'));
  EXPECT_FALSE(b.connexion.PeutRecevoir());
}

TEST(MvHttpConnection, AtMostMaxRequestsPerConnection) {
  Banc b;
  // The limit counts the requests served on this connection: of five sent together the first three
  // are answered, then the connection closes and the other two are dropped.
  b.reglages.FMaxRequetes = 3;
  std::string requetes;
  for (int i = 0; i < 5; ++i) requetes += "GET / HTTP/1.1\r\n\r\n";
  EXPECT_EQ(b.Echanger(requetes), KOk11 + KOk11 + KOk11);
  EXPECT_EQ(b.connexion.Phase(), Phase::Fermeture);
}

TEST(MvHttpConnection, PhasesFollowTheRequest) {
  Banc b;
  EXPECT_EQ(b.connexion.Phase(), Phase::Attente);
  // An empty line alone already moves the connection out of Attente, though it belongs to no
  // request. A request cut in the middle of its version stays in Requete until the rest arrives.
  b.Echanger("\r\n");
  EXPECT_EQ(b.connexion.Phase(), Phase::Requete);
  b.Echanger("GET / HT");
  EXPECT_EQ(b.connexion.Phase(), Phase::Requete);
  b.Echanger("TP/1.1\r\n\r\n");
  EXPECT_EQ(b.connexion.Phase(), Phase::Attente);
}

}  // namespace

namespace {

// From a listed proxy the client's address is the last of X-Forwarded-For
// that is no listed proxy; from any other peer the header is ignored.
TEST(MvHttpConnection, TheClientsAddressBehindAListedProxy) {
  const struct {
    bool deProxy;
    std::string enTetes, client;
  } cas[] = {
      {true, "X-Forwarded-For: 10.0.0.7\r\n", "10.0.0.7"},
      {true, "x-forwarded-for: 192.0.2.1 , 10.0.0.7,127.0.0.9\r\n", "10.0.0.7"},
      {true, "X-Forwarded-For: 192.0.2.1\r\nX-Forwarded-For: 10.0.0.7:4711, 127.0.0.9\r\n", "10.0.0.7"},
      {true, "X-Forwarded-For: [2001:db8::7]:80\r\n", "2001:db8::7"},
      {true, "X-Forwarded-For: unknown\r\n", "unknown"},
      {true, "X-Forwarded-For: 127.0.0.9, ::1\r\n", "127.0.0.9"},
      {true, "", "127.0.0.9"},
      {false, "X-Forwarded-For: 10.0.0.7\r\n", "127.0.0.9"},
  };
  for (const auto& c : cas) {
    Banc b;
    b.reglages.FProxiesDeConfiance = ListeAdressesHttp("127.0.0.9, ::1 x");
    b.connexion.SetAdresseDistante([] { return std::string("127.0.0.9"); });
    b.connexion.SetDeProxy(c.deProxy);
    std::string client;
    b.evenements.FSurGetDocument = [&](TMvHttpConnection& cx, TypeFlagHttp& flag) {
      client = cx.AdresseClient();
      flag = hgWillSendMySelf;
      Banc::Ok(cx);
    };
    EXPECT_EQ(b.Echanger("GET / HTTP/1.1\r\n" + c.enTetes + "\r\n"), KOk11) << c.enTetes;
    EXPECT_EQ(client, c.client) << c.enTetes;
  }
  EXPECT_EQ(ListeAdressesHttp(" 10.0.0.1;::FFFF:1.2.3.4,[::1]:8080 nom 300.1.1.1"),
            (std::vector<std::string>{"10.0.0.1", "::ffff:1.2.3.4", "::1"}));
}

}  // namespace

namespace {

// A shared answer is sent from where it is kept; queued behind other
// bytes it is copied once; the pieces leave in the order of the answers.
TEST(MvHttpConnection, SharedAnswersKeepTheirOrder) {
  Banc b;
  const auto partage = std::make_shared<const std::string>("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nP");
  int n = 0;
  b.evenements.FSurGetDocument = [&](TMvHttpConnection& c, TypeFlagHttp& flag) {
    flag = hgWillSendMySelf;
    c.SetKeepAlive(true);
    // The second answer is an ordinary one between two shared ones, so the output mixes both kinds
    // and a wrong order would show.
    if (++n == 2) {
      Banc::Ok(c);
    } else {
      c.EnvoyerReponsePartagee(partage);
    }
  };
  b.connexion.TraiterOctetsRecus("GET / HTTP/1.1\r\n\r\n");
  // Sent from the kept bytes themselves.
  EXPECT_EQ(b.connexion.SortieAEnvoyer().data(), partage->data());
  EXPECT_EQ(b.connexion.OctetsSortie(), partage->size());
  // The first answer has not been taken out yet, so the next two have to queue behind it. Parsing
  // is then resumed by hand, as a transport would, until the third request has been handled.
  b.connexion.TraiterOctetsRecus("GET /2 HTTP/1.1\r\n\r\nGET /3 HTTP/1.1\r\n\r\n");
  b.connexion.ReprendreAnalyse();
  b.connexion.ReprendreAnalyse();
  std::string sortie;
  // Takes five bytes at a time, so that removals end in the middle of a piece and cross from one
  // answer to the next. The view is fetched again after each removal because the old one may no
  // longer be valid, and an empty view means that every piece has gone.
  for (std::string_view s = b.connexion.SortieAEnvoyer(); !s.empty(); s = b.connexion.SortieAEnvoyer()) {
    sortie += s.substr(0, 5);
    b.connexion.RetirerSortie(std::min<std::size_t>(5, s.size()));
  }
  EXPECT_EQ(n, 3);
  EXPECT_EQ(sortie, *partage + KOk11 + *partage);
  EXPECT_EQ(b.connexion.OctetsSortie(), 0u);
  EXPECT_EQ(b.connexion.Phase(), Phase::Attente);
}

}  // namespace
