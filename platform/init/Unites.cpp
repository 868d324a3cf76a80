#include "platform/init/Unites.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace plat {
namespace {

struct Unite {
  const char* nom;
  NiveauUnite niveau;
  FonctionUnite init;
  FonctionUnite fini;
};

// Function-local so that declarations made during static initialisation of
// any translation unit find it constructed.
std::vector<Unite>& Declarees() {
  static std::vector<Unite> v;
  return v;
}
std::vector<Unite>& Initialisees() {
  static std::vector<Unite> v;
  return v;
}
bool GInitialisees = false;
bool GFinalisees = false;

}  // namespace

DeclarationUnite::DeclarationUnite(const char* nom, NiveauUnite niveau, FonctionUnite init, FonctionUnite fini) {
  Declarees().push_back({nom, niveau, init, fini});
}

void InitialiserUnites() {
  if (GInitialisees) return;
  GInitialisees = true;
  std::vector<Unite> ordre = Declarees();
  std::stable_sort(ordre.begin(), ordre.end(), [](const Unite& a, const Unite& b) {
    if (a.niveau != b.niveau) return a.niveau < b.niveau;
    return std::strcmp(a.nom, b.nom) < 0;
  });
  for (const Unite& u : ordre) {
    Initialisees().push_back(u);
    if (u.init) u.init();
  }
}

void FinaliserUnites() {
  if (!GInitialisees || GFinalisees) return;
  GFinalisees = true;
  auto& v = Initialisees();
  while (!v.empty()) {
    Unite u = v.back();
    v.pop_back();
    try {
      if (u.fini) u.fini();
    } catch (...) {
      // One unit's finalisation failing does not stop the others'.
    }
  }
}

}  // namespace plat
