/*
 * Runs the drive queries on ordinary folders of a test directory. Passing true for AEstUnLecteur
 * makes such a folder stand for a drive root, so that empty, filled and absent drives need no
 * mounting.
 */
#include "app/system/Disques.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/system/Fichiers.h"
#include "app/system/testing/DossierDEssai.h"

using plat::U;

TEST(TDisqueInfos, EtatsDUnLecteur) {
  TDossierDEssai d;
  std::filesystem::create_directories(d.Octets("vide"));
  d.Ecrire("plein/a", "x");
  Chaine message = u"inchangé";
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(d.Chemin("plein"), &message, true), DS_DiskHasFiles);
  // Code 0 must not write the message.
  EXPECT_EQ(message, u"inchangé");
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(d.Chemin("vide"), &message, true), DS_DiskIsEmpty);
  EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(d.Chemin("vide"), nullptr, true));
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(d.Chemin("absent"), &message, true), DS_PathNotFound);
  // DS_PathNotFound has no text of its own, so the system's message is expected, followed by the
  // drive with its delimiter added.
  EXPECT_EQ(message, plat::FromUtf8(std::strerror(ENOENT)) + u" (" + d.Chemin("absent") + u"/)");
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(d.Chemin("absent"), nullptr, true));
}

TEST(TDisqueInfos, MessageDeLEtatInconnu) {
  EXPECT_EQ(MessageEtatDisque(DS_UnKnown), U("Le disque est dans un état indéterminé."));
  EXPECT_EQ(MessageEtatDisque(DS_DiskIsEmpty), u"");
}

TEST(TDisqueInfos, PartieLecteurEtType) {
  TDossierDEssai d;
  d.Ecrire("a/b", "x");
  const Chaine lecteur = TDisqueInfos::PartieLecteur(d.Chemin("a/b"));
  ASSERT_FALSE(lecteur.empty());
  EXPECT_EQ(lecteur.back(), u'/');
  // The trailing delimiter is left out of the comparison, so the check also holds when the drive
  // is "/".
  EXPECT_EQ(d.Chemin("a/b").compare(0, lecteur.size() - 1, lecteur, 0, lecteur.size() - 1), 0);
  // A missing path belongs to the drive of its nearest existing folder.
  EXPECT_EQ(TDisqueInfos::PartieLecteur(d.Chemin("a/absent/x")), lecteur);
  TDisqueInfos infos(d.Chemin("a/b"));
  EXPECT_EQ(infos.Lecteur(), lecteur);
  EXPECT_TRUE(infos.LeDisqueEstPret(nullptr));
  EXPECT_EQ(TDisqueInfos::GetTypeDisque(u"/proc/"), DRIVE_FIXED);
  // As a drive, the missing folder is not replaced by its nearest existing parent, so statfs
  // fails.
  EXPECT_EQ(TDisqueInfos::GetTypeDisque(d.Chemin("absent"), true), DRIVE_NO_ROOT_DIR);
}

TEST(TMVPartition, DisqueLocal) {
  TDossierDEssai d;
  EXPECT_FALSE(TMVPartition::EstDisqueDistant(d.Chemin()));
  EXPECT_FALSE(TMVPartition::EstDisqueDistant(u""));
  EXPECT_EQ(TMVPartition::GetVolumeInformation(u""), 0u);
  // The number depends on the machine; only its stability can be checked.
  EXPECT_EQ(TMVPartition::GetVolumeInformation(d.Chemin()), TMVPartition::GetVolumeInformation(d.Chemin()));
}
