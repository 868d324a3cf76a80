// What the module's tests share: the settings in a test folder and a user
// base with DUPONT (password "secret") in a group that may activate the web
// service on the current profile ("Lycée") and SANSDROIT (password "x")
// without rights; DUPONT is the connected user, and `Autorisation` his
// HTTP credentials. Everything is put back at the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/system/testing/DossierDEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

struct TUtilisateursSvcWEssai {
  TUtilisateursSvcWEssai();
  ~TUtilisateursSvcWEssai();
  TDossierDEssai Dossier;
  TestUtilisateurs::TUtilisateursEnregistres Base;
  uint32_t Profil = 0, Dupont = 0, SansDroit = 0;
  std::optional<std::string> Autorisation;
};
