// The two options every program of this folder answers before any other:
// "--help" (or "-h") prints its usage, "--version" its name and version,
// each on the standard output, and the program ends with status 0.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "app/system/InformationApplication.h"
#include "app/system/Version.h"
#include "platform/text/Text.h"

// The status to end with when the command line asks for the usage or the
// version (that text printed); nothing otherwise.
inline std::optional<int> RepondreAideOuVersion(int argc, char** argv, const char* ANom, const char* AUsage) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(AUsage, stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("%s %s\n", ANom, plat::ToUtf8(VersionEnChaine(VersionProduitZV(), false, 4, Chaine())).c_str());
      return 0;
    }
  }
  return std::nullopt;
}
