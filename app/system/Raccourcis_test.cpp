/*
 * Creates launchers in temporary folders and compares the files byte for byte. Each test points an
 * XDG variable at its own folder, which decides where the desktop or menu launchers go. The cases
 * cover the order of the keys, optional keys left out, the result codes, and the escaping of the
 * target and arguments.
 */
#include "app/system/Raccourcis.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/system/testing/DossierDEssai.h"

TEST(Raccourcis, LanceurSurLeBureau) {
  TDossierDEssai d;
  TVariableDEssai bureau("XDG_DESKTOP_DIR", d.Octets("Bureau").c_str());
  // Only the last part of the name is kept, for both the file and the Name key. The percent sign
  // is doubled in the Exec line.
  EXPECT_EQ(CreerRaccourciWindows(u"/ignoré/Profil Paris", u"/opt/zv/zvservicesweb", u"-P 12 -x 100%", u"",
                                  u"Service Web", u"", RACCOURCI_BUREAU, u""),
            ECR_OK);
  EXPECT_EQ(d.Lire("Bureau/Profil Paris.desktop"),
            "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Profil Paris\nComment=Service Web\n"
            "Exec=\"/opt/zv/zvservicesweb\" -P 12 -x 100%%\nTerminal=false\n");
  struct stat st {};
  ASSERT_EQ(::stat(d.Octets("Bureau/Profil Paris.desktop").c_str(), &st), 0);
  // Holds under a umask that clears none of these bits, such as 022.
  EXPECT_EQ(st.st_mode & 0777, 0755u);
  EXPECT_EQ(CreerRaccourciWindows(u"Profil Paris", u"/autre", u"", u"", u"", u"", RACCOURCI_BUREAU, u""),
            ECR_RaccourciDejaExistant);
  EXPECT_NE(d.Lire("Bureau/Profil Paris.desktop").find("zvservicesweb"), std::string::npos);
}

TEST(Raccourcis, MenuSousDossierEtGenresSansDossier) {
  TDossierDEssai d;
  TVariableDEssai donnees("XDG_DATA_HOME", d.Octets("share").c_str());
  // The quotes take care of the space in the target, while the dollar sign still needs its
  // backslash.
  EXPECT_EQ(CreerRaccourciWindows(u"ZV", u"/opt/a b/$x", u"", u"/opt/zv.png", u"", u"/srv", RACCOURCI_MENU_DEMARRER,
                                  u"Morvane"),
            ECR_OK);
  EXPECT_EQ(d.Lire("share/applications/Morvane/ZV.desktop"),
            "[Desktop Entry]\nType=Application\nVersion=1.0\nName=ZV\nExec=\"/opt/a b/\\$x\"\n"
            "Icon=/opt/zv.png\nPath=/srv\nTerminal=false\n");
  // These kinds have no folder, so the call answers before it builds a path.
  EXPECT_EQ(CreerRaccourciWindows(u"ZV", u"/x", u"", u"", u"", u"", RACCOURCI_LANCEMENT_RAPIDE, u""), ECR_OK);
  EXPECT_EQ(CreerRaccourciWindows(u"ZV", u"/x", u"", u"", u"", u"", RACCOURCI_ENVOYER_VERS, u""), ECR_OK);
}

TEST(Raccourcis, EchecDeCreation) {
  TDossierDEssai d;
  // A regular file stands where a parent folder is needed, so the launcher cannot be opened and
  // does not exist afterwards.
  d.Ecrire("fichier", "x");
  TVariableDEssai bureau("XDG_DESKTOP_DIR", d.Octets("fichier/dessous").c_str());
  EXPECT_EQ(CreerRaccourciWindows(u"ZV", u"/x", u"", u"", u"", u"", RACCOURCI_BUREAU, u""), ECR_EchecCreation);
}

TEST(Raccourcis, LaCibleResteUneSeuleValeurDeLaLigneExec) {
  TDossierDEssai d;
  TVariableDEssai bureau("XDG_DESKTOP_DIR", d.Octets("Bureau").c_str());
  const struct {
    const char16_t* nom;
    const char16_t* cible;
    const char16_t* arguments;
    // In A the line breaks become escapes, so the text after them cannot start a new key. In B one
    // backslash becomes four in the file. In D the arguments lose their line break, joining
    // "Icon=x" to the Exec line, and their two backslashes become four.
    const char* exec;
  } cas[] = {{u"A", u"/opt/zv\nExec=/bin/sh\nX=", u"", "Exec=\"/opt/zv\\nExec=/bin/sh\\nX=\"\n"},
             {u"B", u"/opt/z\\v", u"", "Exec=\"/opt/z\\\\\\\\v\"\n"},
             {u"C", u"/opt/\"z`v%", u"", "Exec=\"/opt/\\\"z\\`v%%\"\n"},
             {u"D", u"/opt/zv", u"-B \"a\\\\b\"\nIcon=x", "Exec=\"/opt/zv\" -B \"a\\\\\\\\b\"Icon=x\n"}};
  for (const auto& c : cas) {
    // Each case has its own name, because a second launcher with the same name would be refused as
    // already existing.
    ASSERT_EQ(CreerRaccourciWindows(c.nom, c.cible, c.arguments, u"", u"", u"", RACCOURCI_BUREAU, u""), ECR_OK);
    const std::string contenu = d.Lire("Bureau/" + plat::ToUtf8(c.nom) + ".desktop");
    EXPECT_EQ(contenu, "[Desktop Entry]\nType=Application\nVersion=1.0\nName=" + plat::ToUtf8(c.nom) + "\n" +
                           c.exec + "Terminal=false\n");
  }
}
