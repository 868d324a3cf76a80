/*
 * Checks the creation choices against a real base and net base built in memory. The cases cover
 * lookup by interface, what the default choices leave in the time and task parameters, and which
 * fields a copy takes over.
 */
#include "nettables/SupParametrageCreationBase.h"

#include <gtest/gtest.h>

#include "foundation/object/Possede.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseClientServeurZV.h"

namespace {

struct ParametrageCreationBase : ::testing::Test {
  TPossede<TBaseXiZV> Base = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  // Net receives a plain pointer to the base, so Base is declared first: it is built before Net
  // and destroyed after it.
  TPossede<TNetBaseClientServeurZV> Net = CreerPossede<TNetBaseClientServeurZV>(0, Base.get(), 0);
  TRef<TSupParametrageCreationBase> Parametres{Creer<TSupParametrageCreationBase>()};
};

TEST_F(ParametrageCreationBase, TheChoicesAreFoundByTheirInterface) {
  EXPECT_EQ(IParametrageCreationBase::IID, TGUID::Parse("{6727DA6F-A2EB-4130-A881-A218A32A9BA5}"));
  TRef<IParametrageCreationBase> i = Supports<IParametrageCreationBase>(Parametres->AsIInterface());
  EXPECT_TRUE(i);
}

TEST_F(ParametrageCreationBase, TheDefaultsGiveTwentyPlacesADayMondayToSaturday) {
  Parametres->NomBaseComplet = u"D:\\Bases\\Lycee.zvb";
  Parametres->Parametrer(Net.get());
  TParametresTemps& temps = *Base->ParametresTemps();
  EXPECT_EQ(temps.PlacesParJour(), 20u);
  EXPECT_EQ(temps.HeuresParJour(), 10u);
  // Six bits, 1 to 6: 2 + 4 + 8 + 16 + 32 + 64 = 126.
  EXPECT_EQ(temps.JoursOuvres().Valeur(), 126);
  // The backups and the archiving take their folders from the base's name.
  const TParametresParametresTaches& taches = *Base->ParametresTaches();
  EXPECT_EQ(taches.SauvegardeAutomatiqueRepertoire(), u"D:\\Bases\\");
  EXPECT_NE(taches.SauvegardeServeur().RepertoireSauvegarde.find(u"D:\\Bases\\"), Chaine::npos);
  // "Lycee" has five characters, so the last five of the folder show that the name ends it without
  // ".zvb".
  EXPECT_EQ(taches.SauvegardeServeur().RepertoireSauvegarde.substr(taches.SauvegardeServeur().RepertoireSauvegarde.size() - 5),
            u"Lycee");
  EXPECT_EQ(taches.ArchivageServeur().RepertoireArchivage.substr(taches.ArchivageServeur().RepertoireArchivage.size() - 5),
            u"Lycee");
}

TEST_F(ParametrageCreationBase, AssignCopiesTheGridNotTheName) {
  TRef<TSupParametrageCreationBase> source(Creer<TSupParametrageCreationBase>());
  // Bits 1 to 5, 62 in all, so the value differs from the default 126.
  source->JoursOuvres = 62;
  source->PlacesParHeure = 4;
  source->HeuresParJour = 8;
  source->NomBaseComplet = u"Autre.zvb";
  Parametres->NomBaseComplet = u"Lycee.zvb";
  Parametres->Assign(*source);
  EXPECT_EQ(Parametres->JoursOuvres, 62);
  EXPECT_EQ(Parametres->PlacesParHeure, 4u);
  EXPECT_EQ(Parametres->HeuresParJour, 8u);
  EXPECT_EQ(Parametres->NomBaseComplet, u"Lycee.zvb");
}

}  // namespace
