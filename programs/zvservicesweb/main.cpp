// The web-service application: one application object, executed once.
#include <csignal>

#include "app/runtime/Options.h"
#include "app/startup/ApplicationServiceWeb.h"
#include "app/system/LigneDeCommande.h"
#include "platform/app/Application.h"
#include "platform/init/Unites.h"
#include "programs/zvservicesweb/Demonstration.h"

int main(int argc, char** argv) {
  TCmdLine::DefinirParametres(argc, argv);
  // No one sits at this program: the options never ask, they log.
  DefinirSansSurveillance(true);
  plat::InitialiserUnites();
  int code = 0;
  {
    plat::Application application(argc, argv);
    // Before any other thread starts, so that every thread inherits the mask.
    application.Loop().QuitOnSignals({SIGTERM, SIGINT});
    // The client links, and with --demo our own data server in-process.
    bool echec = false;
    std::unique_ptr<TDemonstrationServiceWeb> demo = PreparerLancementServiceWeb(application.Loop(), argc, argv, echec);
    if (echec) {
      code = 2;
    } else {
      Creer<TApplicationServiceWeb>()->DeclarerInstance();
      TInstanceApplicationMorvane::Instance().Execute();
      code = application.Loop().ExitCode();
    }
    demo.reset();
    // The unit finalisations free the application object; the platform
    // application outlives it.
    plat::FinaliserUnites();
  }
  return code;
}
