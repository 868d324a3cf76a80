// Seed corpora of the fuzz targets. A target X_fuzz.cpp has a test
// X_fuzz_test.cpp beside it that writes its seeds with the system's own
// writers and hands them to `VerifierGraines`; the seeds are kept in
// <layer>/testdata/fuzz/X_fuzz/, where scripts/fuzz.sh starts from them.
//
// The test fails when the kept files differ from what the writers produce
// today (a format changed): run it once with ZV_ECRIRE_GRAINES=1 in the
// environment, which rewrites the folder, and keep the new files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

struct TGraineFuzz {
  std::string Nom;     // file name
  std::string Octets;  // content
};

// ADossier: the seed folder, from the repository root.
inline void VerifierGraines(const std::string& ADossier, const std::vector<TGraineFuzz>& AGraines) {
  namespace fs = std::filesystem;
  const fs::path dossier = fs::path(ZV_SOURCE_DIR) / ADossier;
  const char* ecrire = std::getenv("ZV_ECRIRE_GRAINES");
  const bool reecrire = ecrire != nullptr && std::string(ecrire) == "1";
  std::set<std::string> noms;
  for (const TGraineFuzz& g : AGraines) {
    ASSERT_TRUE(noms.insert(g.Nom).second) << "two seeds named " << g.Nom;
  }
  if (reecrire) {
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    for (const TGraineFuzz& g : AGraines) {
      std::ofstream(dossier / g.Nom, std::ios::binary) << g.Octets;
    }
    return;
  }
  const char* conseil = " (rerun this test with ZV_ECRIRE_GRAINES=1 to rewrite the seeds)";
  for (const TGraineFuzz& g : AGraines) {
    std::ifstream in(dossier / g.Nom, std::ios::binary);
    ASSERT_TRUE(in) << ADossier << "/" << g.Nom << " is missing" << conseil;
    const std::string lu((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(lu == g.Octets) << ADossier << "/" << g.Nom << " differs from what the writers produce" << conseil;
  }
  for (const fs::directory_entry& e : fs::directory_iterator(dossier)) {
    EXPECT_TRUE(noms.count(e.path().filename().string()) == 1)
        << ADossier << "/" << e.path().filename().string() << " is no longer written" << conseil;
  }
}
