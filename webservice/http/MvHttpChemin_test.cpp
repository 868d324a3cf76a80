/*
 * Checks the path helpers with tables of inputs and expected results: decoding, segment
 * resolution, folder membership and refusal. The last test uses the joined check as the reference
 * for the one in parts, so a change to the refusal rule must be made in both.
 */
#include "webservice/http/MvHttpChemin.h"

#include <gtest/gtest.h>

TEST(MvHttpChemin, DecoderPourcentHttp) {
  // "%41" gives 4*16+1 = 65, "A". "/%4" fails because two digits no longer fit after the "%".
  // Decoded dots and slashes stay in the result for the later steps to judge.
  const struct {
    const char* chemin;
    std::optional<std::string> attendu;
  } cas[] = {
      {"/a%20b", "/a b"},       {"/%41%6a", "/Aj"},      {"/a+b", "/a+b"},
      {"/%C3%A9", "/\xC3\xA9"}, {"/%2e%2E/x", "/../x"},  {"/%2Fx", "//x"},
      {"/%", std::nullopt},     {"/%4", std::nullopt},   {"/%4g", std::nullopt},
      {"/%g4", std::nullopt},   {"/%00", std::nullopt},  {"/a%00b", std::nullopt},
  };
  for (const auto& c : cas) EXPECT_EQ(DecoderPourcentHttp(c.chemin), c.attendu) << c.chemin;
}

TEST(MvHttpChemin, ResoudreSegmentsHttp) {
  // In "/srv/../../../a" the first ".." removes "/srv" and the other two find nothing to remove,
  // which leaves "/a".
  const struct {
    const char* chemin;
    const char* attendu;
  } cas[] = {
      {"/srv/www/a", "/srv/www/a"},      {"/srv/www/./a", "/srv/www/a"},   {"/srv/www/x/../a", "/srv/www/a"},
      {"/srv/www/../a", "/srv/a"},       {"/srv/../../../a", "/a"},        {"/srv/www/a/", "/srv/www/a/"},
      {"/srv/www/a/..", "/srv/www/"},    {"/srv/www/a/.", "/srv/www/a/"},  {"/srv/www//x", "/srv/www//x"},
      {"/", "/"},                        {"/..", "/"},                     {"srv/www/a", "/srv/www/a"},
      {"/srv//www/", "/srv//www/"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(ResoudreSegmentsHttp(c.chemin), c.attendu) << c.chemin;
    // An absolute path without "." is its own resolution (the connection
    // skips the resolution then).
    const std::string_view chemin = c.chemin;
    if (chemin.starts_with('/') && chemin.find('.') == std::string_view::npos) {
      EXPECT_EQ(chemin, c.attendu) << c.chemin;
    }
  }
}

TEST(MvHttpChemin, DossierEtRefus) {
  EXPECT_EQ(NormaliserDossierHttp("/srv/www//"), "/srv/www");
  EXPECT_EQ(NormaliserDossierHttp("/"), "/");
  EXPECT_TRUE(EstDansDossierHttp("/srv/www", "/srv/www"));
  EXPECT_TRUE(EstDansDossierHttp("/srv/www/a", "/srv/www"));
  // The character after the prefix is "x", not "/", so a sibling folder sharing the prefix is
  // outside.
  EXPECT_FALSE(EstDansDossierHttp("/srv/wwwx", "/srv/www"));
  EXPECT_FALSE(EstDansDossierHttp("/srv", "/srv/www"));
  // ".." is refused anywhere, even inside a name as in "/a..b".
  for (const char* refuse : {"/.x", "//x", "/\\x", "\\.x", "\\\\x", "/a/../b", "/a..b"}) {
    EXPECT_TRUE(EstCheminRefuseHttp(refuse)) << refuse;
  }
  // A single dot counts only right after the leading separator, so "/a/.b" passes.
  for (const char* admis : {"", "/", "/x", "/a/.b", "/index.html"}) EXPECT_FALSE(EstCheminRefuseHttp(admis)) << admis;
}

// A text in parts is refused exactly when the parts joined are.
TEST(MvHttpChemin, RefusEnParties) {
  // "/a." then "." makes a ".." across two parts; "/", "" and ".x" show that an empty part does
  // not hide the leading "/.".
  const std::initializer_list<std::string_view> cas[] = {
      {"", "/", "index.html"}, {"/a", "/", ".x"}, {"/a.", ".", "x"}, {"/", "", ".x"}, {"", "/", "/x"},
      {"", "", "\\x"},       {"/", "", "x"},    {"/a", "", ""},     {"", "", ""},   {".", ".", ""},
  };
  for (const auto& parties : cas) {
    std::string joint;
    for (const std::string_view p : parties) joint += p;
    EXPECT_EQ(EstCheminRefuseEnPartiesHttp(parties), EstCheminRefuseHttp(joint)) << joint;
  }
}
