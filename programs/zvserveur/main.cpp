// Our own controller and data server over the demonstration base (the
// generated school), a generated profile or a product base file.
#include <csignal>
#include <cstdio>

#include "peers/ServeurDemonstration.h"
#include "platform/init/Unites.h"
#include "platform/system/ProcessResources.h"
#include "platform/text/Text.h"

int main(int argc, char** argv) {
  Chaine erreur;
  const auto options = LireOptionsServeur(std::vector<std::string>(argv + 1, argv + argc), erreur);
  if (!options) {
    std::fprintf(stderr,
                 "zvserveur: %s\nusage: zvserveur [--adresse A] [--port-tcp P] [--port-udp P|aucun] [--dossier D] "
                 "[--base F | --profil ecole|universite [--graine N]] [--demo] [--journal]\n",
                 plat::ToUtf8(erreur).c_str());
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
    if (serveur.Demarrer()) {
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
