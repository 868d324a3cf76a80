/*
 * Sets the network traces up against an empty temporary settings folder and checks their levels,
 * file names and single creation.
 */
#include "net/transport/TracesReseau.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "app/system/Registre.h"

namespace {

TEST(TracesReseau, SetUpOnceBesideTheProgramAndOffWithoutTheSettingsValue) {
  // A writable array, since mkdtemp replaces the X's in place; the path is copied afterwards.
  char modele[] = "/tmp/zv_traces_XXXXXX";
  ASSERT_NE(mkdtemp(modele), nullptr);
  const std::string dossier = modele;
  // Must precede the set-up, which takes the trace's level from the settings; with no value there
  // the level is 0.
  DefinirDossiersRegistre(plat::FromUtf8(dossier + "/machine"), plat::FromUtf8(dossier + "/user"));
  InitialiserTracesReseau();
  TTraceSimple* reseau = TTraceSimple::Trouver(u"Reseau");
  TTraceSimple* flux = TTraceSimple::Trouver(u"TraceTempsTransfertFlux");
  ASSERT_TRUE(reseau);
  ASSERT_TRUE(flux);
  EXPECT_EQ(reseau->Niveau(), 0);
  EXPECT_EQ(reseau->NbNiveaux(), 9);
  EXPECT_EQ(reseau->NomFichier(), NomFichierTraceProgramme(u".Reseau.traces"));
  EXPECT_EQ(flux->NomFichier(), NomFichierTraceProgramme(u".TempsTransfertFlux.traces"));
  EXPECT_EQ(flux->NbNiveaux(), 2);
  InitialiserTracesReseau();
  // The same pointer shows that the second call created nothing.
  EXPECT_EQ(TTraceSimple::Trouver(u"Reseau"), reseau);
  EXPECT_EQ(AdresseDiffusion().ToString(), u"255.255.255.255");
  TracerReseau(u"rien %d", {1});  // off: writes nothing, raises nothing
  DefinirDossiersRegistre(u"", u"");
  std::filesystem::remove_all(dossier);
}

}  // namespace
