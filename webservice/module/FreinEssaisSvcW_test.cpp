// The brake on guessing, on a clock the test moves: no second is waited.
#include "webservice/module/FreinEssaisSvcW.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/crypto/Crypto.h"

namespace {

using namespace std::chrono_literals;
using ms = std::chrono::milliseconds;

struct Frein {
  TFreinEssaisSvcW frein;
  std::chrono::steady_clock::time_point maintenant{std::chrono::hours(1000)};
  Frein() {
    frein.SetHorloge([this] { return maintenant; });
  }
  // N failures one second apart.
  void Echouer(const std::string& AAdresse, std::string_view ALogin, int N) {
    for (int i = 0; i < N; ++i) {
      frein.CompterEchec(AAdresse, ALogin);
      maintenant += 1s;
    }
  }
};

TEST(FreinEssaisSvcW, UnLoginQuiDevineEstRetardeSansRetarderLesAutres) {
  Frein f;
  f.Echouer("10.0.0.7", "A", 9);
  EXPECT_EQ(f.frein.Delai("10.0.0.7", "A"), ms(0));
  const TypeFreinsEngagesSvcW engages = f.frein.CompterEchec("10.0.0.7", "A");
  EXPECT_TRUE(engages.Login);
  EXPECT_FALSE(engages.Adresse);
  // The delay doubles at each further failure, from 1 s up to 30 s.
  std::vector<ms> delais;
  for (int i = 0; i < 7; ++i) {
    delais.push_back(f.frein.Delai("10.0.0.7", "A"));
    EXPECT_FALSE(f.frein.CompterEchec("10.0.0.7", "A").Login);
  }
  EXPECT_EQ(delais, (std::vector<ms>{1000ms, 2000ms, 4000ms, 8000ms, 16000ms, 30000ms, 30000ms}));
  // Another login of the address, and the login from another address, at once.
  EXPECT_EQ(f.frein.Delai("10.0.0.7", "B"), ms(0));
  EXPECT_EQ(f.frein.Delai("10.0.0.8", "A"), ms(0));
  // A minute without failure and the brake lapses; it engages again only
  // after ten more.
  f.maintenant += 61s;
  EXPECT_EQ(f.frein.Delai("10.0.0.7", "A"), ms(0));
  f.Echouer("10.0.0.7", "A", 9);
  EXPECT_EQ(f.frein.Delai("10.0.0.7", "A"), ms(0));
  EXPECT_TRUE(f.frein.CompterEchec("10.0.0.7", "A").Login);
  EXPECT_EQ(f.frein.Delai("10.0.0.7", "A"), ms(1000));
}

TEST(FreinEssaisSvcW, LaFenetreCompteLesEchecsDUneMinute) {
  Frein f;
  // Nine failures, then the tenth past the minute: a new window begins.
  f.Echouer("10.0.0.7", "A", 9);
  f.maintenant += 60s;
  EXPECT_FALSE(f.frein.CompterEchec("10.0.0.7", "A").Login);
  EXPECT_EQ(f.frein.Delai("10.0.0.7", "A"), ms(0));
}

TEST(FreinEssaisSvcW, CentEchecsDUneAdresseRetardentTousSesLogins) {
  Frein f;
  std::vector<std::string> logins;
  for (int i = 0; i < 20; ++i) logins.push_back("L" + std::to_string(i));
  int engagesAdresse = 0;
  // 100 failures over 20 logins, 5 each: no login brake, the address's.
  for (int tour = 0; tour < 5; ++tour)
    for (const std::string& l : logins) {
      const TypeFreinsEngagesSvcW e = f.frein.CompterEchec("10.0.0.7", l);
      EXPECT_FALSE(e.Login);
      engagesAdresse += e.Adresse;
      f.maintenant += 100ms;
    }
  EXPECT_EQ(engagesAdresse, 1);
  for (const char* login : {"L0", "L19", "DUPONT", ""}) EXPECT_EQ(f.frein.Delai("10.0.0.7", login), ms(1000)) << login;
  EXPECT_EQ(f.frein.Delai("10.0.0.8", "DUPONT"), ms(0));
}

TEST(FreinEssaisSvcW, LesReglagesChangentLeSeuilEtLesDelais) {
  Frein f;
  f.frein.Reglages() = {2, 100, 60, 50, 120};
  f.Echouer("::1", "A", 2);
  std::vector<ms> delais;
  for (int i = 0; i < 4; ++i) {
    delais.push_back(f.frein.Delai("::1", "A"));
    f.frein.CompterEchec("::1", "A");
  }
  EXPECT_EQ(delais, (std::vector<ms>{50ms, 100ms, 120ms, 120ms}));
  // A threshold of 0 brakes nothing.
  Frein sans;
  sans.frein.Reglages().EchecsParLogin = 0;
  sans.frein.Reglages().EchecsParAdresse = 0;
  sans.Echouer("::1", "A", 200);
  EXPECT_EQ(sans.frein.Delai("::1", "A"), ms(0));
}

TEST(FreinEssaisSvcW, LesCompteursSontBornes) {
  Frein f;
  for (std::size_t i = 0; i < TFreinEssaisSvcW::KEntreesMax + 10; ++i) f.frein.CompterEchec("10.0.0.7", std::to_string(i));
  // Still counting: the address's brake engaged at its hundredth failure
  // and went on doubling.
  EXPECT_EQ(f.frein.Delai("10.0.0.7", "x"), ms(30000));
}

TEST(FreinEssaisSvcW, LeLoginDesIdentifiantsSansLeMotDePasse) {
  const struct {
    std::string Autorisation, Login;
  } cas[] = {
      {"Basic " + plat::Base64Encode("DUPONT:SECRET"), "DUPONT"},
      {"  basic   " + plat::Base64Encode("a:b:c") + " ", "a"},
      {"Basic " + plat::Base64Encode("sans-deux-points"), "sans-deux-points"},
      {"Basic " + plat::Base64Encode(std::string(100, 'x') + ":p"), std::string(64, 'x')},
      {"Basic !!!", ""},
      {"Bearer " + plat::Base64Encode("DUPONT:SECRET"), ""},
      {"x", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(LoginDesIdentifiantsHttp(c.Autorisation), c.Login) << c.Autorisation;
}

}  // namespace
