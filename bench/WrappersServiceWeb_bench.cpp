// The cost of a client wrapper as the web service calls it: the generated
// university (the base `zvgenerateur --profil universite` writes) served by
// our data server over loopback in one process, the web service loading it
// on the direct road, then each wrapper timed alone from the call to its
// Boolean, the server's orders applied to the copy:
//   - `ServiceEleveModifierNom` of one student;
//   - `ServiceEleveCreer`, the new student made current in the copy;
// each beside a null invocation of the same size: `ModifierNom` of student
// 0 through the remote proxy itself, which the server refuses without
// changing anything (the refusal comes back as an exception) (targets: p50 under 1 ms, p99 under 5 ms, each at most
// twice the null invocation's).
//
//   WrappersServiceWeb_bench [--appels N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/MesuresProcessus.h"
#include "bench/UniversiteServie.h"
#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_Eleve.h"
#include "model/services/WrappersServicesZV.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "platform/init/Unites.h"
#include "platform/text/Encodings.h"
#include "tests/e2e/testing/ServiceWebEssai.h"

namespace {
using banc::Chronometrer;
using banc::TCentiles;

// The p50 and p99 of a measure, and its ratio to the null invocation's.
void Imprimer(const char* ANom, TCentiles& AMesure, TCentiles& ANulle) {
  const double p50 = AMesure.Centile(0.50), p99 = AMesure.Centile(0.99);
  std::printf("%-28s %5zu calls: p50 %7.1f us, p99 %7.1f us (x%.2f, x%.2f the null invocation)\n", ANom,
              AMesure.Durees.size(), p50, p99, p50 / ANulle.Centile(0.50), p99 / ANulle.Centile(0.99));
}

int Mesurer(const std::filesystem::path& ADossier, int AAppels) {
  TestPairs::TServiceWebSurServeur essai;
  TBaseXiZV* b = banc::ServirUniversite(essai, ADossier);
  if (!b) return 1;
  const std::vector<uint32_t> eleves = b->XiEleve()->NumerosArticles();
  if (eleves.empty()) {
    std::fprintf(stderr, "no student in the generated base\n");
    return 1;
  }
  TRef<IServiceEleve> proxy = AccederServiceEleve(b->ListeProxies());
  TCentiles nulle, nom_, creation;
  for (int i = 0; i < AAppels; ++i) {
    // Names of one length, so that every call carries as many bytes.
    char texte[16];
    std::snprintf(texte, sizeof texte, "Nom%06d", i);
    const Chaine valeur = plat::FromUtf8(texte);
    // Refused with an error result or with the exception it carries back.
    bool refusee = false;
    nulle.Durees.push_back(Chronometrer([&] {
      try {
        refusee = EstUneErreur(proxy->ModifierNom(0, valeur));
      } catch (const std::exception&) {
        refusee = true;
      }
    }));
    if (!refusee) {
      std::fprintf(stderr, "the null invocation was not refused\n");
      return 1;
    }
    const uint32_t eleve = eleves[static_cast<size_t>(i) % eleves.size()];
    bool ok = false;
    nom_.Durees.push_back(Chronometrer([&] { ok = ServiceEleveModifierNom(eleve, valeur, b); }));
    if (!ok || b->XiEleve()->GetArticle(eleve)->FContenu.Nom != valeur) {
      std::fprintf(stderr, "ServiceEleveModifierNom failed or did not reach the working copy\n");
      return 1;
    }
    creation.Durees.push_back(
        Chronometrer([&] { ok = ServiceEleveCreer(valeur, u"Léa", TDateTime(39521.0), true, b); }));
    if (!ok || b->XiEleve()->ArticleCourant.Nom != valeur) {
      std::fprintf(stderr, "ServiceEleveCreer failed or its student is not current in the working copy\n");
      return 1;
    }
  }
  Imprimer("null invocation", nulle, nulle);
  Imprimer("ServiceEleveModifierNom", nom_, nulle);
  Imprimer("ServiceEleveCreer", creation, nulle);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return banc::ProgrammeAppels(argc, argv, "WrappersServiceWeb_bench", Mesurer); }
