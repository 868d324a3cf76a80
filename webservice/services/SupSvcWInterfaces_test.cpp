// The host of the service namespace taken from its setting.
#include <gtest/gtest.h>

#include "webservice/services/SupSvcWInterfaces.h"

namespace {

// A host passes with an optional port or as a bracketed IPv6 address and comes back unchanged.
// Markup, a path or a port above 65535 brings back the default host.
TEST(EspaceDeNomsSvcW, UnReglageMalFormeNeVaPasDansLesDocuments) {
  const struct {
    std::string_view Reglage, Hote;
  } cas[] = {
      {"", "www.zentavio.fr"},
      {"ecole.example", "ecole.example"},
      {"ecole.example:8081", "ecole.example:8081"},
      {"[::1]:8080", "[::1]:8080"},
      {"ecole\"><x", "www.zentavio.fr"},
      {"ecole.example/autre", "www.zentavio.fr"},
      {"ecole.example:99999", "www.zentavio.fr"},
  };
  for (const auto& c : cas) EXPECT_EQ(HoteEspaceDeNomsSvcW(c.Reglage), c.Hote) << c.Reglage;
  // This call reads the machine's own setting, so it expects none that names another host.
  EXPECT_EQ(EspaceDeNomsSvcW(), "http://www.zentavio.fr/frahtm/ZvSvcW.html");
}

}  // namespace
