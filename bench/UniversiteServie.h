// What the benchmarks of the web service's calls to our data server share:
// the generated university written to its file, served in-process and
// loaded by the web service on the direct road, and the program around a
// measurement of N calls in a folder of its own.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "platform/init/Unites.h"
#include "platform/text/Encodings.h"
#include "tests/e2e/testing/ServiceWebEssai.h"

namespace banc {

// The university (AAvantEcriture, when given, changes it before it is
// written) served to AEssai and loaded: the web service's product base, or
// nullptr with the reason printed.
inline TBaseXiZV* ServirUniversite(TestPairs::TServiceWebSurServeur& AEssai, const std::filesystem::path& ADossier,
                                   const std::function<void(TBaseXiZV*)>& AAvantEcriture = {}) {
  AEssai.Preparer(ADossier);
  const Chaine nom =
      TestPairs::EcrireBaseGeneree(ProfilUniversite(), ADossier / "bases", "Universite.ztv", AAvantEcriture);
  const auto dernier = [&] { return AEssai.journal.empty() ? std::string() : AEssai.journal.back(); };
  if (!AEssai.Demarrer(nom)) {
    std::fprintf(stderr, "the data server did not start: %s\n", dernier().c_str());
    return nullptr;
  }
  if (!AEssai.Charger(std::chrono::seconds(600))) {
    std::fprintf(stderr, "the web service did not load the base: %s\n", dernier().c_str());
    return nullptr;
  }
  return TestPairs::TServiceWebSurServeur::Copie()->BaseXiZV();
}

// The program: `ANom [--appels N]` (2000 by default), AMesurer run in a
// temporary folder of its own, removed afterwards; its code.
inline int ProgrammeAppels(int argc, char** argv, const char* ANom,
                           int (*AMesurer)(const std::filesystem::path& ADossier, int AAppels)) {
  int appels = 2000;
  for (int i = 1; i + 1 < argc; i += 2)
    if (!std::strcmp(argv[i], "--appels")) appels = std::max(1, std::atoi(argv[i + 1]));
  plat::InitialiserUnites();
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / (std::string(ANom) + "." + std::to_string(::getpid()));
  const int code = AMesurer(dossier, appels);
  std::error_code e;
  std::filesystem::remove_all(dossier, e);
  plat::FinaliserUnites();
  return code;
}

}  // namespace banc
