// The web service serving its administration port over a small user
// database held in memory: what the real SOAP clients of the end-to-end
// tests talk to, without a data server.
//
//   zvsvcw_e2e_serveur DOSSIER [PORT]
//
// DOSSIER holds the settings (the demonstration credentials); PORT is the
// port to listen on, 0 (the default) for an ephemeral one. The demonstration user belongs to a group
// with the right to activate the web service. The program prints the
// address it serves, the WSDL's address and the credentials, then serves
// until SIGTERM or SIGINT.
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/system/InformationApplication.h"
#include "app/system/Registre.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "platform/init/Unites.h"
#include "platform/loop/EventLoop.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/testing/BaseUtilisateursTest.h"
#include "webservice/module/EcrSvcWPrincipal.h"

namespace {

int Servir(const Chaine& ADossier, int32_t APort) {
  DefinirDossiersRegistre(ADossier, ADossier);
  plat::EventLoop loop;
  loop.QuitOnSignals({SIGTERM, SIGINT});

  // The program's version, which the administration port answers.
  TRef<IInformationApplicationZV> info(Creer<TInformationApplicationZV>(
      u"ZENTAVIO", u"SERVICEWEB", u"zvw", u"Service Web ZENTAVIO", AR_ServiceWeb));
  EnregistrerExtension<IInformationApplication, IInformationApplicationZV>(info.get());
  struct TRetrait {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
  } retrait;

  TestUtilisateurs::TUtilisateursEnregistres base;
  const TypeIdentifiantsDemoSvcW demo = LireIdentifiantsDemoSvcW();
  const uint32_t profil = base.AjouterProfil(u"Démonstration", u"8080");
  std::vector<uint8_t> droits;
  DroitsVersOctets(TypeDroits::DesIntervalles({{28, 28}, {50, 64}}), droits);
  base.Affecter(base.AjouterUtilisateur(demo.Login, demo.MotDePasse),
                base.AjouterGroupe(u"Service web", GA_Modif, droits), profil);
  DefinirContexteUtilisateurs({[profil] { return profil; }, nullptr});
  const std::optional<std::string> autorisation = ConnecterUtilisateurSvcW(demo.Login, demo.MotDePasse);
  if (!autorisation) {
    std::cout << "Les identifiants de démonstration sont refusés par la base des utilisateurs." << std::endl;
    return 1;
  }

  TypeLiensSvcW liens;
  liens.AutorisationHttp = [&autorisation] { return autorisation; };
  liens.Terminal = [](const Chaine& l) { std::cout << plat::ToUtf8(l) << std::endl; };
  TFicheSvcWPrincipal fiche(loop, std::move(liens));
  fiche.ServeurHttp().Reglages().FAdresse = "127.0.0.1";
  fiche.Parametres().PortIp = APort;
  fiche.SetIdentifiantsDemo(demo);
  if (!fiche.DemarrerServeurHttp()) return 1;
  loop.SetIdleHandler([&fiche](bool& fini) {
    if (fiche.MettreAJourMenu()) fini = false;
  });
  loop.Run();
  fiche.ArreterServeurHttp();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: " << argv[0] << " DOSSIER [PORT]" << std::endl;
    return 2;
  }
  plat::InitialiserUnites();
  int code = 1;
  try {
    code = Servir(plat::FromUtf8(argv[1]), argc == 3 ? std::atoi(argv[2]) : 0);
  } catch (const std::exception& e) {
    std::cout << e.what() << std::endl;
  }
  plat::FinaliserUnites();
  return code;
}
