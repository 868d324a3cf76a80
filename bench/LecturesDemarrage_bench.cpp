// The files read at start-up, at sizes that used to stall it: the settings
// store with 40,000 values in the session key (what InitialiserRegistre does
// at start), and an options file of 200,000 entries whose names come in
// descending order (what the start-up reading of the library options does).
// Each iteration reads a new version of the file, as a new start would.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/runtime/Options.h"
#include "app/runtime/OptionsWrappers.h"
#include "app/system/FichiersSurs.h"
#include "app/system/Registre.h"
#include "app/system/Version.h"

namespace {

namespace fs = std::filesystem;

std::string DossierTemporaire() {
  std::string modele = (fs::temp_directory_path() / "zvbenchXXXXXX").string();
  return ::mkdtemp(modele.data()) ? modele : std::string();
}

// Replaces the file by a new one (another version for every reader).
void Remplacer(const std::string& AFichier, const std::string& AOctets) {
  const std::string provisoire = AFichier + ".nouveau";
  std::ofstream(provisoire, std::ios::binary) << AOctets;
  fs::rename(provisoire, AFichier);
}

void BM_RucheDe40000ValeursAuDemarrage(benchmark::State& state) {
  const std::string dossier = DossierTemporaire();
  fs::create_directories(dossier + "/machine");
  fs::create_directories(dossier + "/user");
  fs::permissions(dossier + "/machine", fs::perms::owner_all);
  fs::permissions(dossier + "/user", fs::perms::owner_all);
  DefinirDossiersRegistre(plat::FromUtf8(dossier + "/machine"), plat::FromUtf8(dossier + "/user"));
  DefinirJournalFichiers([](const Chaine&) {});
  std::string ruche = "; settings store\n\n[Software\\Morvane\\ZENTAVIO\\8.0\\Session]\n";
  for (int64_t i = 0; i < state.range(0); ++i)
    ruche += "\"Valeur " + std::to_string(i) + "\"=\"" + std::to_string(i * 7) + "\"\n";
  ruche += "\"NombreBasesMemorisees\"=\"5\"\n";
  const TypeVersion version = CreerVersion(u"ZENTAVIO", 8, 0, 6, 7);
  for (auto _ : state) {
    state.PauseTiming();
    Remplacer(dossier + "/machine/registre.reg", ruche);
    state.ResumeTiming();
    InitialiserRegistre(version, 10);
    benchmark::DoNotOptimize(NombreBasesMemorisees());
    LibererRegistre();
  }
  DefinirDossiersRegistre({}, {});
  DefinirJournalFichiers(nullptr);
  fs::remove_all(dossier);
}
BENCHMARK(BM_RucheDe40000ValeursAuDemarrage)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FichierOptionsDe200000EntreesDecroissantes(benchmark::State& state) {
  const std::string dossier = DossierTemporaire();
  fs::permissions(dossier, fs::perms::owner_all);
  DefinirRepertoireOptions(plat::FromUtf8(dossier));
  DefinirSansSurveillance(true);
  DefinirJournalOptions([](const Chaine&) {});
  std::string texte = "<Options><Proprietes nom=\"reseau\"><Cardinal nom=\"TaillePaquetsFlux\" val=\"8\"/></Proprietes>";
  char nom[32];
  for (int64_t i = state.range(0); i-- > 0;) {
    std::snprintf(nom, sizeof nom, "k%07lld", static_cast<long long>(i));
    texte += std::string("<Integer nom=\"") + nom + "\" val=\"1\"/>";
  }
  texte += "</Options>";
  const std::string fichier = dossier + "/Options librairies.xml";
  for (auto _ : state) {
    state.PauseTiming();
    Remplacer(fichier, texte);
    OptionsLibrairies = TypeOptionsLibrairies();
    state.ResumeTiming();
    TOptionsWrapper::ChargerDepuisFichier(Creer<TOptionsWrapperLibrairies>());
    benchmark::DoNotOptimize(OptionsLibrairies.TaillePaquetsFlux);
  }
  if (OptionsLibrairies.TaillePaquetsFlux != 8) state.SkipWithError("the options file was not read");
  DefinirRepertoireOptions(u"");
  DefinirJournalOptions(nullptr);
  DefinirSansSurveillance(false);
  fs::remove_all(dossier);
}
BENCHMARK(BM_FichierOptionsDe200000EntreesDecroissantes)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
