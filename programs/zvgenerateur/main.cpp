// Writes a generated product base (a school or a university) as a base
// file, and prints the number of articles of each table.
//
//   zvgenerateur [--profil ecole|universite|moteur] [--cours N] [--grille JxH] [--graine N] FICHIER.ztv
#include <chrono>
#include <cstdio>
#include <string>

#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "platform/init/Unites.h"
#include "platform/text/Text.h"
#include "programs/AideProgramme.h"

namespace {
// The defaults quoted here are written again as the initial values in main, and the limits of the
// grid in its checks: they must change together.
constexpr const char* KUsage =
    "Usage : zvgenerateur [--profil ecole|universite|moteur] [--cours N] [--grille JxH] [--graine N] FICHIER.ztv\n"
    "Écrit une base de produit générée dans le fichier de base FICHIER.ztv et le nombre d'articles de chaque "
    "table.\n"
    "  --profil ecole|universite|moteur  la base générée (ecole par défaut) ; moteur : une base pour le "
    "moteur de placement\n"
    "  --cours N                    moteur : le nombre de cours (1000 par défaut)\n"
    "  --grille JxH                 moteur : J jours de H places (5x10 par défaut)\n"
    "  --graine N                   la graine de la génération (1 par défaut) : un profil et une graine donnent "
    "toujours le même fichier\n"
    "  --help, -h                   cette aide\n"
    "  --version                    la version du programme\n"
    "Statuts de sortie : 0 base écrite, 1 écriture impossible, 2 ligne de commande incorrecte.\n";

// Returns the status for an incorrect command line, so that main can report and leave in one
// statement.
int Usage(const char* AErreur) {
  std::fprintf(stderr, "zvgenerateur : %s (zvgenerateur --help donne les options)\n", AErreur);
  return 2;
}
}  // namespace

// Checks the whole command line before it initialises the units, then generates the base, writes
// it and prints the counts. An exception on the way gives status 1.
int main(int argc, char** argv) {
  std::string profil = "ecole", fichier;
  uint64_t graine = 1;
  uint32_t cours = 1000, jours = 5, places = 10;
  // Remembers that --cours or --grille was given, which the values alone cannot tell when they
  // equal the defaults.
  bool moteurPrecise = false;
  const auto nombre = [](const std::string& AValeur, uint32_t& ANombre) {
    // Digits only, so a sign or a space is refused. At most nine of them keeps the value at
    // 999999999 or less, which fits 32 bits and cannot make stoul throw. On false ANombre keeps
    // its value.
    if (AValeur.empty() || AValeur.size() > 9 || AValeur.find_first_not_of("0123456789") != std::string::npos)
      return false;
    ANombre = static_cast<uint32_t>(std::stoul(AValeur));
    return true;
  };
  // Comes before the parsing, so that --help answers even next to an incorrect option.
  if (const std::optional<int> statut = RepondreAideOuVersion(argc, argv, "zvgenerateur", KUsage)) return *statut;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--profil" || a == "--graine" || a == "--cours" || a == "--grille") {
      if (i + 1 >= argc) return Usage(("valeur manquante pour " + a).c_str());
      // The next argument is taken as the value whatever it looks like, even with a leading dash,
      // and the loop then skips it.
      const std::string v = argv[++i];
      if (a == "--profil") {
        profil = v;
      } else if (a == "--cours") {
        moteurPrecise = true;
        if (!nombre(v, cours) || cours == 0) return Usage(("nombre de cours illisible : " + v).c_str());
      } else if (a == "--grille") {
        moteurPrecise = true;
        const size_t x = v.find('x');
        // Cut at the first x: "5x10" gives 5 days of 10 places, while "x10" fails on its empty
        // half and "5x10x2" on the x left in "10x2".
        if (x == std::string::npos || !nombre(v.substr(0, x), jours) || !nombre(v.substr(x + 1), places) ||
            jours < 1 || jours > 6 || places < 1 || places > 96)
          return Usage(("grille illisible (JxH, 1 à 6 jours, 1 à 96 places) : " + v).c_str());
      } else {
        // Nineteen digits give at most 9999999999999999999, below the 64-bit limit of
        // 18446744073709551615; with twenty, stoull could throw, and this is outside the try
        // block.
        if (v.empty() || v.size() > 19 || v.find_first_not_of("0123456789") != std::string::npos)
          return Usage(("graine illisible : " + v).c_str());
        graine = std::stoull(v);
      }
    } else if (!a.empty() && a[0] == '-') {
      return Usage(("option inconnue : " + a).c_str());
    } else if (fichier.empty()) {
      fichier = a;
    } else {
      return Usage("un seul fichier");
    }
  }
  if (fichier.empty()) return Usage("fichier manquant");
  // The name moteur goes through this lookup too, so ProfilDeNom must know it; its result is then
  // replaced by a profile built from the course count and the grid.
  std::optional<TypeProfilBase> p = ProfilDeNom(plat::FromUtf8(profil));
  if (!p) return Usage(("profil inconnu : " + profil).c_str());
  if (profil == "moteur")
    p = ProfilMoteur(cours, jours, places);
  else if (moteurPrecise)
    return Usage("--cours et --grille vont avec le profil moteur");
  // From here on the code has no early return, so FinaliserUnites is reached after a caught
  // exception as well.
  plat::InitialiserUnites();
  int code = 0;
  try {
    // The base and its net tables live inside the try block, so they are gone before the units are
    // finalised. net is built on the raw pointer of base and must therefore be declared after it,
    // to be destroyed first.
    TPossede<TBaseXiZV> base = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
    TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
    // Three readings of a steady clock time the generation and the writing separately, unaffected
    // by changes of the system time.
    const auto debut = std::chrono::steady_clock::now();
    GenererBaseProduit(net.get(), *p, graine);
    const auto genere = std::chrono::steady_clock::now();
    EcrireBaseProduit(net.get(), plat::FromUtf8(fichier));
    const auto ecrit = std::chrono::steady_clock::now();
    uint64_t total = 0;
    for (const TypeCompteTable& c : ComptesTables(net.get())) {
      std::printf("%-32s %8u\n", plat::ToUtf8(c.Table).c_str(), c.Articles);
      total += c.Articles;
    }
    const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    // The casts match %llu on platforms where uint64_t is unsigned long.
    std::printf("%-32s %8llu\nprofil %s, graine %llu : généré en %.0f ms, écrit en %.0f ms : %s\n", "total",
                static_cast<unsigned long long>(total), profil.c_str(), static_cast<unsigned long long>(graine),
                ms(genere - debut), ms(ecrit - genere), fichier.c_str());
    net.Remplacer();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zvgenerateur: %s\n", e.what());
    code = 1;
  }
  plat::FinaliserUnites();
  return code;
}
