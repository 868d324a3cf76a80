// A fixture for the tests of the translation layer: the language folder is a
// fresh temporary folder, refreshing is off, and the dictionary is built
// again from that folder at the next access (and once more after the test).
#pragma once

#include <gtest/gtest.h>

#include "app/runtime/testing/DossierTemporaire.h"
#include "app/translation/ChangementDeLangue.h"
#include "app/translation/Traduction.h"

class TLangueTest : public ::testing::Test {
 protected:
  void SetUp() override { Reprendre(); }
  void TearDown() override { Reprendre(); }
  // Writes "Config.lng" and makes the language switching read it again.
  void Configurer(std::string_view config) {
    FDossier.Ecrire("Config.lng", config);
    TChangementDeLangue::DefinirRepertoireLangue(FDossier.Texte());
  }

  TDossierTemporaire FDossier;

 private:
  void Reprendre() {
    TChangementDeLangue::AutoriserMiseAJour({});
    TChangementDeLangue::DefinirRepertoireLangue(FDossier.Texte());
    TDictionnaire::Reinitialiser();
  }
};
