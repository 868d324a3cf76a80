// Our own controller and data server over the demonstration base (the
// generated school), a generated profile or a product base file.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "peers/ServeurDemonstration.h"
#include "platform/init/Unites.h"
#include "platform/system/ProcessResources.h"
#include "platform/text/Text.h"
#include "programs/AideProgramme.h"

namespace {
constexpr const char* KUsage =
    "Usage : zvserveur [options]\n"
    "Notre contrôleur et notre serveur de données, sur une base de produit générée ou lue d'un fichier.\n"
    "  --adresse A                  l'adresse locale écoutée (127.0.0.1 par défaut)\n"
    "  --port-tcp P                 le port TCP du serveur de données (49300 par défaut ; 0 : choisi par le "
    "système)\n"
    "  --port-udp P|aucun           le port UDP du contrôleur (49300 par défaut ; aucun : sans contrôleur)\n"
    "  --base F                     sert la base du fichier F (son fichier de contrôle .ztv)\n"
    "  --profil ecole|universite    la base générée (ecole par défaut)\n"
    "  --graine N                   la graine de la génération (1 par défaut)\n"
    "  --dossier D                  lit la base de D/Demonstration.ztv, ou l'y écrit une fois générée\n"
    "  --journal                    le journal du serveur sur la sortie standard\n"
    "  --demo                       sans effet (la base de démonstration est celle de l'école)\n"
    "  --help, -h                   cette aide\n"
    "  --version                    la version du programme\n"
    "Statuts de sortie : 0 arrêté par SIGTERM ou SIGINT, 1 démarrage impossible (base illisible, port pris), "
    "2 ligne de commande incorrecte.\n";
}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> statut = RepondreAideOuVersion(argc, argv, "zvserveur", KUsage)) return *statut;
  Chaine erreur;
  const auto options = LireOptionsServeur(std::vector<std::string>(argv + 1, argv + argc), erreur);
  if (!options) {
    std::fprintf(stderr, "zvserveur : %s (zvserveur --help donne les options)\n", plat::ToUtf8(erreur).c_str());
    return 2;
  }
  // One descriptor per client: the whole hard limit, not the service
  // manager's default soft one.
  plat::RaiseOpenFileLimit();
  plat::InitialiserUnites();
  int code = 0;
  {
    plat::EventLoop boucle;
    boucle.QuitOnSignals({SIGTERM, SIGINT});
    TServeurDemonstration serveur(boucle, *options);
    // What the start makes: on a terminal one line rewritten in place at
    // most every 0.5 s (but the first of each phase); otherwise one line each in the journal (--journal,
    // the standard error), so that the first line of the output stays the
    // ports'.
    const bool terminal = isatty(STDOUT_FILENO) == 1;
    bool ligneOuverte = false;
    std::optional<std::chrono::steady_clock::time_point> derniere;
    serveur.SurProgression = [&](const Chaine& ALigne, bool APhase) {
      const std::string texte = plat::ToUtf8(ALigne);
      if (!terminal) {
        if (options->Journal) std::fprintf(stderr, "zvserveur: %s\n", texte.c_str());
      } else {
        const auto maintenant = std::chrono::steady_clock::now();
        if (!APhase && derniere && maintenant - *derniere < std::chrono::milliseconds(500)) return;
        derniere = maintenant;
        std::printf("\r%s\x1b[K", texte.c_str());
        ligneOuverte = true;
      }
      std::fflush(stdout);
    };
    const bool demarre = serveur.Demarrer();
    serveur.SurProgression = nullptr;
    if (ligneOuverte) std::fputs("\n", stdout);
    if (demarre) {
      std::printf("zvserveur: TCP %d UDP %d\n", serveur.PortTcp(), serveur.PortUdp());
      std::fflush(stdout);
      code = boucle.Run();
      serveur.Arreter();
    } else {
      code = 1;
    }
  }
  plat::FinaliserUnites();
  return code;
}
