// The seeds of MvHttpConnection_fuzz: requests of every kind the connection
// serves or refuses, each after the two bytes that choose the size of the
// pieces and the handlers' behaviour (see the target).
#include <gtest/gtest.h>

#include "foundation/testing/GrainesFuzz.h"

namespace {

TEST(MvHttpConnectionFuzz, Graines) {
  // The target cuts the input into pieces of morceau % 64 + 1 bytes, so 0 feeds it byte by byte, 7
  // gives pieces of eight and 63 pieces of sixty-four. The mode is a set of bits: 0x7f has both 32
  // and 64, so the POST body is accepted and read, while 0x3c has 32 without 64, so it is accepted
  // but not read.
  const struct {
    const char* nom;
    unsigned char morceau;
    unsigned char mode;
    std::string requete;
  } graines[] = {
      {"get-puis-head", 0, 0x1c,
       "GET /index.html?a=1 HTTP/1.1\r\nHost: name:81\r\nConnection: keep-alive\r\n\r\nHEAD / HTTP/1.0\r\n\r\n"},
      {"en-tetes-reconnus", 7, 0x1e,
       "\r\nGET /wsdl HTTP/1.1\r\ncontent-type: text/xml\r\nAccept: */*\r\nReferer: r\r\nX-Forwarded-For: 10.0.0.1\r\n"
       "Accept-Language: fr\r\nAccept-Encoding: gzip\r\nUser-Agent: u\r\nAuthorization: Basic QQ==\r\nCookie: c=1\r\n"
       "Host: h\r\nConnection: close\r\nRange: bytes=0-9,-5\r\n\r\n"},
      {"post-corps", 5, 0x7f,
       "POST /soap HTTP/1.1\r\nContent-Type: text/xml\r\nExpect: 100-continue\r\nContent-Length: 5\r\n\r\n"
       "helloGET /%41 HTTP/1.1\r\n\r\n"},
      {"post-vide", 63, 0x3c, "POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\nPOST / HTTP/1.0\r\n\r\n"},
      {"en-attente", 1, 0x84, "GET /1 HTTP/1.1\r\n\r\nGET /2 HTTP/1.1\r\n\r\nHEAD /3 HTTP/1.1\r\n\r\n"},
      {"traversee", 63, 0x10, "\r\n\r\nGET /.x HTTP/1.1\r\n\r\nGET /a/../../b HTTP/1.1\r\n\r\nGET //x HTTP/1.1\r\n\r\n"},
      {"refus", 1, 0x90,
       "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n"
       "GET /%zz HTTP/2\r\n\r\n"},
      {"en-tete-trop-long", 63, 0x18, "GET / HTTP/1.1\r\nX: " + std::string(600, 'a') + "\r\n\r\n"},
  };
  std::vector<TGraineFuzz> fichiers;
  // The braces build a string of exactly two bytes, so a morceau of 0 stays in the seed instead of
  // ending it as it would in a C string. The casts are needed because narrowing inside braces does
  // not compile.
  for (const auto& g : graines) fichiers.push_back({g.nom, std::string{static_cast<char>(g.morceau), static_cast<char>(g.mode)} + g.requete});
  VerifierGraines("webservice/testdata/fuzz/MvHttpConnection_fuzz", fichiers);
}

}  // namespace
