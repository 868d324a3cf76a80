// The web-service application: one application object, executed once.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/runtime/Options.h"
#include "startup/ApplicationServiceWeb.h"
#include "startup/CommandesServiceNT.h"
#include "startup/ServiceWebNT.h"
#include "app/system/InformationApplication.h"
#include "app/system/LigneDeCommande.h"
#include "app/system/Version.h"
#include "platform/app/Application.h"
#include "platform/init/Unites.h"
#include "platform/system/ProcessResources.h"
#include "programs/zvservicesweb/Demonstration.h"
#include "programs/zvservicesweb/OptionsProgramme.h"

namespace {
void Ecrire(std::FILE* AFichier, const Chaine& ATexte) {
  std::fputs(plat::ToUtf8(ATexte).c_str(), AFichier);
  std::fflush(AFichier);
}

// The "-L" value of the login and the password given on two lines of the
// standard input.
int CrypterLogin() {
  std::string login, motDePasse;
  if (!std::getline(std::cin, login) || !std::getline(std::cin, motDePasse) || login.empty()) {
    Ecrire(stderr, u"zvservicesweb : --crypter-login attend un login puis un mot de passe, une ligne chacun\n");
    return 2;
  }
  for (std::string* s : {&login, &motDePasse})
    if (!s->empty() && s->back() == '\r') s->pop_back();
  Ecrire(stdout, CrypterLoginService(plat::FromUtf8(login), plat::FromUtf8(motDePasse)) + u"\n");
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  TCmdLine::DefinirParametres(argc, argv);
  // Before anything starts (the single-instance lock included).
  std::vector<Chaine> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(plat::FromUtf8(argv[i]));
  Chaine nom = plat::FromUtf8(argc > 0 ? argv[0] : "zvservicesweb");
  if (const size_t barre = nom.find_last_of(u'/'); barre != Chaine::npos) nom.erase(0, barre + 1);
  Chaine erreur;
  const std::optional<TypeOptionsProgramme> options = LireOptionsProgramme(arguments, erreur);
  if (!options) {
    Ecrire(stderr, LigneErreurOptions(nom, erreur) + u"\n");
    return 2;
  }
  if (options->Action == AP_Aide) {
    Ecrire(stdout, TexteUsage(nom));
    return 0;
  }
  if (options->Action == AP_Version) {
    Ecrire(stdout, nom + u" " + VersionEnChaine(VersionProduitZV(), false, 4, Chaine()) + u"\n");
    return 0;
  }
  // No one sits at this program: the options never ask, they log.
  // One descriptor per client: the whole hard limit, not the service
  // manager's default soft one.
  plat::RaiseOpenFileLimit();
  DefinirSansSurveillance(true);
  plat::InitialiserUnites();
  int code = 0;
  if (options->Action == AP_CrypterLogin) {
    code = CrypterLogin();
    plat::FinaliserUnites();
    return code;
  }
  {
    plat::Application application(argc, argv);
    // Before any other thread starts, so that every thread inherits the mask.
    application.Loop().QuitOnSignals({SIGTERM, SIGINT});
    // The client links, and with --demo our own data server in-process;
    // a service command needs neither.
    bool echec = false;
    std::unique_ptr<TDemonstrationServiceWeb> demo;
    if (!CommandeServiceNTDemandee())
      demo = PreparerLancementServiceWeb(application.Loop(), options->Demonstration, argc, argv, echec);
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
