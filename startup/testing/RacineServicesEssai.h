// A test root of the system-service manager: its folders of units and of
// login files inside a fresh folder, a stand-in for systemctl written
// there, and the process's command line; all put back when it goes.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/system/LigneDeCommande.h"
#include "app/system/testing/DossierDEssai.h"
#include "startup/ServiceNTMorvane.h"

class TRacineServicesEssai : public TDossierDEssai {
 public:
  // ASystemctl: the stand-in's script (its lines after "#!/bin/sh"), given
  // the folder; AParametres: the command line (the program first).
  template <class FScript>
  TRacineServicesEssai(FScript ASystemctl, const std::vector<Chaine>& AParametres) {
    std::filesystem::create_directories(Octets("unites"));
    TServiceControlManager::DefinirDossierUnites(Chemin("unites"));
    TServiceControlManager::DefinirDossierIdentifiants(Chemin("identifiants"));
    Ecrire("systemctl", "#!/bin/sh\n" + std::string(ASystemctl(static_cast<const TDossierDEssai&>(*this))));
    ::chmod(Octets("systemctl").c_str(), 0755);
    TServiceControlManager::DefinirCommandeSystemctl(Chemin("systemctl"));
    TCmdLine::DefinirParametres(AParametres);
  }
  ~TRacineServicesEssai() {
    TServiceControlManager::DefinirDossierUnites({});
    TServiceControlManager::DefinirDossierIdentifiants({});
    TServiceControlManager::DefinirCommandeSystemctl({});
    TCmdLine::DefinirParametres(std::vector<Chaine>{});
  }
  TRacineServicesEssai(const TRacineServicesEssai&) = delete;
  TRacineServicesEssai& operator=(const TRacineServicesEssai&) = delete;
};
