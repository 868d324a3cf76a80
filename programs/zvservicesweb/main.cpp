// The web-service application: one application object, executed once.
#include <csignal>

#include "app/runtime/Options.h"
#include "app/startup/ApplicationServiceWeb.h"
#include "app/system/LigneDeCommande.h"
#include "platform/app/Application.h"
#include "platform/init/Unites.h"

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
    Creer<TApplicationServiceWeb>()->DeclarerInstance();
    TInstanceApplicationMorvane::Instance().Execute();
    code = application.Loop().ExitCode();
    // The unit finalisations free the application object; the platform
    // application outlives it.
    plat::FinaliserUnites();
  }
  return code;
}
