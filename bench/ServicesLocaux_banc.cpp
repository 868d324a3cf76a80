// The cost of a product service operation on the service's own list: the
// generated university base under its net base, the course typology
// service made in a list of its own, and `ModifierCouleur` of one typology
// called through the list's accessor, each call timed alone. Prints the
// median and the 99th percentile (targets: under 5 µs and 25 µs).
//
//   zv_services_locaux_banc [--appels N] [--graine N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "platform/init/Unites.h"
#include "services/ImplServiceZV_TypologieCours.h"

namespace {
using horloge = std::chrono::steady_clock;

int Mesurer(int AAppels, uint64_t AGraine) {
  TPossede<TBaseXiZV> base = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
  GenererBaseProduit(net.get(), ProfilUniversite(), AGraine);
  TPossede<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  Creer<TServiceTypologieCours>(liste.get(), base.get(), net.get());  // held by its proxy
  TXiTypologieCours* typologies = base->XiTypologieCours();
  const std::vector<uint32_t> numeros = typologies->NumerosArticlesSaufTypologieAucun();
  if (numeros.empty()) {
    std::fprintf(stderr, "no typology in the generated base\n");
    return 1;
  }
  const uint32_t typologie = numeros.front();
  std::vector<double> durees;
  durees.reserve(static_cast<size_t>(AAppels));
  for (int i = 0; i < AAppels; ++i) {
    const auto t = horloge::now();
    TRef<IResultat> r = AccederServiceTypologieCours(liste.get())->ModifierCouleur(typologie, 0x100000u + i);
    durees.push_back(std::chrono::duration<double, std::micro>(horloge::now() - t).count());
    if (r && r->GetEstUneErreur()) return 1;
  }
  std::sort(durees.begin(), durees.end());
  auto centile = [&](double p) { return durees[static_cast<size_t>(p * static_cast<double>(durees.size() - 1))]; };
  std::printf("ModifierCouleur of a typology, %d calls on %u typologies: p50 %.2f us, p99 %.2f us\n", AAppels,
              typologies->NombreArticles(), centile(0.50), centile(0.99));
  liste->Vider();
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  int appels = 20000;
  uint64_t graine = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--appels")) appels = std::max(1, std::atoi(argv[i + 1]));
    if (!std::strcmp(argv[i], "--graine")) graine = std::strtoull(argv[i + 1], nullptr, 10);
  }
  plat::InitialiserUnites();
  const int code = Mesurer(appels, graine);
  plat::FinaliserUnites();
  return code;
}
