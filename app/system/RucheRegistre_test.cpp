#include "app/system/RucheRegistre.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/system/FichiersSurs.h"
#include "app/system/testing/DossierDEssai.h"

using plat::U;

namespace {

namespace fs = std::filesystem;

// A hive in a folder of its own, with the files log recorded.
class Ruche : public ::testing::Test {
 protected:
  Ruche() {
    DefinirJournalFichiers([this](const Chaine& l) { FJournal.push_back(plat::ToUtf8(l)); });
  }
  ~Ruche() override { DefinirJournalFichiers(nullptr); }

  TRucheRegistre Hive() const { return TRucheRegistre(FDossier.Chemin("h/registre.reg"), true); }
  std::string Fichier() const { return FDossier.Octets("h/registre.reg"); }
  TValeurRegistre Texte(const Chaine& s) const {
    TValeurRegistre v;
    v.ValeurTexte = s;
    return v;
  }
  std::string DernierJournal() const { return FJournal.empty() ? std::string() : FJournal.back(); }

  TDossierDEssai FDossier;
  std::vector<std::string> FJournal;
};

const std::string KRucheDUnAutreOutil =
    "; settings store\r\n"
    "; written by hand: keep me\r\n"
    "\r\n"
    "[Software\\Morvane\\ZENTAVIO\\8.0\\Session]\r\n"
    "\"Base 1\"=\"/srv/lycee.zv\"\r\n"
    "\"Binaire\"=hex:01,02,ff\r\n"
    "  \"Espace\" = \"ailleurs\"\r\n"
    "\"Port\"=dword:00001f90\r\n"
    "; trailing note of the section\r\n"
    "\r\n"
    "[Autre]\n"
    "\"x\"=\"1\"";  // no line end at the very end

TEST_F(Ruche, ARewriteKeepsEveryLineItDidNotChangeByteForByte) {
  FDossier.Ecrire("h/registre.reg", KRucheDUnAutreOutil);
  ::chmod(FDossier.Octets("h").c_str(), 0700);
  const TRucheRegistre r = Hive();
  const Chaine cle = u"Software\\Morvane\\ZENTAVIO\\8.0\\Session";
  EXPECT_EQ(r.LireValeur(cle, u"base 1")->ValeurTexte, u"/srv/lycee.zv");
  EXPECT_FALSE(r.LireValeur(cle, u"Binaire"));  // not understood, kept
  EXPECT_FALSE(r.LireValeur(cle, u"Espace"));

  // One value changes: only its line does (its line end kept).
  ASSERT_TRUE(r.EcrireValeur(cle, u"BASE 1", Texte(u"/srv/college.zv")));
  std::string attendu = KRucheDUnAutreOutil;
  attendu.replace(attendu.find("\"/srv/lycee.zv\""), 15, "\"/srv/college.zv\"");
  EXPECT_EQ(FDossier.Lire("h/registre.reg"), attendu);

  // The same value again: the file is not even rewritten.
  struct stat avant {}, apres {};
  ASSERT_EQ(::stat(Fichier().c_str(), &avant), 0);
  ASSERT_TRUE(r.EcrireValeur(cle, u"Base 1", Texte(u"/srv/college.zv")));
  ASSERT_EQ(::stat(Fichier().c_str(), &apres), 0);
  EXPECT_EQ(avant.st_ino, apres.st_ino);

  // A new value comes after the key's last value, before the note; a new
  // key after everything, the last line getting its line end.
  ASSERT_TRUE(r.EcrireValeur(cle, u"Nouvelle", Texte(u"n")));
  ASSERT_TRUE(r.EcrireValeur(u"Troisieme", u"y", Texte(u"2")));
  std::string complet = attendu;
  complet.insert(complet.find("; trailing note"), "\"Nouvelle\"=\"n\"\r\n");
  complet += "\r\n\r\n[Troisieme]\r\n\"y\"=\"2\"\r\n";
  EXPECT_EQ(FDossier.Lire("h/registre.reg"), complet);
  EXPECT_EQ(r.LireValeur(u"troisieme", u"Y")->ValeurTexte, u"2");
  EXPECT_TRUE(FJournal.empty());

  // Deleting a key takes out its section only; the note stays.
  ASSERT_TRUE(r.SupprimerCle(u"", u"Autre"));
  EXPECT_FALSE(r.CleExiste(u"Autre"));
  EXPECT_NE(FDossier.Lire("h/registre.reg").find("; trailing note of the section\r\n\r\n\r\n[Troisieme]"),
            std::string::npos)
      << FDossier.Lire("h/registre.reg");
}

TEST_F(Ruche, ADamagedHiveIsMovedAsideAndLogged) {
  const std::string abimes[] = {
      std::string("[K]\n\"v\"=\"1\"\n\0\0\0", 13),
      "[K]\n\"v\"=\"\xff\xfe\"\n",
  };
  for (const std::string& octets : abimes) {
    FJournal.clear();
    fs::remove(Fichier() + ".bak");
    FDossier.Ecrire("h/registre.reg", octets);
    const TRucheRegistre r = Hive();
    EXPECT_FALSE(r.LireValeur(u"K", u"v"));
    EXPECT_EQ(FDossier.Lire("h/registre.reg.bak"), octets);
    ASSERT_EQ(FJournal.size(), 1u);
    EXPECT_EQ(DernierJournal(), "Fichier illisible mis de côté : " + Fichier() + " -> " + Fichier() +
                                    ".bak (ce n'est pas le texte d'une ruche (octet nul ou UTF-8 invalide))");
    // The hive starts again; the damaged copy stays aside.
    EXPECT_TRUE(r.EcrireValeur(u"K", u"v", Texte(u"2")));
    EXPECT_EQ(r.LireValeur(u"K", u"v")->ValeurTexte, u"2");
    EXPECT_EQ(FDossier.Lire("h/registre.reg.bak"), octets);
  }
}

// A hive that cannot be trusted has nothing and refuses every change; it is
// logged once with the reason and left exactly as it is.
TEST_F(Ruche, AHiveThatIsALinkAFifoOrOpenToOthersIsRefused) {
  struct Cas {
    const char* Nom;
    const char* Raison;
  };
  const Cas cas[] = {
      {"link", "c'est un lien symbolique"},
      {"FIFO", "ce n'est pas un fichier ordinaire"},
      {"writable by others", "d'autres utilisateurs peuvent le modifier"},
      {"another owner", "il appartient à l'utilisateur 65534"},
      {"folder writable by others", "dossier "},
      {"folder of another owner", "dossier "},
  };
  const std::string cible = FDossier.Octets("ailleurs.reg");
  const std::string contenu = "[K]\n\"v\"=\"1\"\n";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string nom = c.Nom;
    fs::remove_all(FDossier.Octets("h"));
    fs::create_directory(FDossier.Octets("h"));
    ::chmod(FDossier.Octets("h").c_str(), 0700);
    FDossier.Ecrire("ailleurs.reg", contenu);
    FJournal.clear();
    if (nom == "link") {
      fs::create_symlink(cible, Fichier());
    } else if (nom == "FIFO") {
      ASSERT_EQ(::mkfifo(Fichier().c_str(), 0600), 0);
    } else {
      FDossier.Ecrire("h/registre.reg", contenu);
      if (nom == "writable by others") ::chmod(Fichier().c_str(), 0666);
      if (nom == "another owner") {
        ASSERT_EQ(::chown(Fichier().c_str(), 65534, 65534), 0);
      }
      if (nom == "folder writable by others") ::chmod(FDossier.Octets("h").c_str(), 0777);
      if (nom == "folder of another owner") {
        ASSERT_EQ(::chown(FDossier.Octets("h").c_str(), 65534, 65534), 0);
      }
    }
    const TRucheRegistre r = Hive();
    EXPECT_FALSE(r.LireValeur(u"K", u"v"));
    EXPECT_FALSE(r.CleExiste(u"K"));
    EXPECT_FALSE(r.EcrireValeur(u"K", u"v", Texte(u"2")));
    ASSERT_FALSE(FJournal.empty());
    EXPECT_EQ(FJournal[0].rfind("Fichier refusé : ", 0), 0u) << FJournal[0];
    EXPECT_NE(FJournal[0].find(c.Raison), std::string::npos) << FJournal[0];
    EXPECT_EQ(FDossier.Lire("ailleurs.reg"), contenu);
    EXPECT_FALSE(fs::exists(Fichier() + ".bak"));
    if (nom != "link" && nom != "FIFO") {
      EXPECT_EQ(FDossier.Lire("h/registre.reg"), contenu);
    }
  }
}

TEST_F(Ruche, ALockPlantedAsALinkCreatesNothingWhereItPoints) {
  fs::create_directory(FDossier.Octets("h"));
  ::chmod(FDossier.Octets("h").c_str(), 0700);
  const std::string cible = FDossier.Octets("cree-par-le-lien");
  fs::create_symlink(cible, Fichier() + ".lock");
  const TRucheRegistre r = Hive();
  EXPECT_FALSE(r.EcrireValeur(u"K", u"v", Texte(u"1")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(cible)));
  EXPECT_FALSE(fs::exists(Fichier()));
  ASSERT_EQ(FJournal.size(), 1u);
  EXPECT_EQ(DernierJournal(), "Fichier refusé : " + Fichier() + ".lock (c'est un lien symbolique)");

  // A hard link to a file of ours is refused too: the lock has no other name.
  fs::remove(Fichier() + ".lock");
  FDossier.Ecrire("autre", "x");
  fs::create_hard_link(FDossier.Octets("autre"), Fichier() + ".lock");
  EXPECT_FALSE(r.EcrireValeur(u"K", u"v", Texte(u"1")));
  EXPECT_NE(DernierJournal().find("liens physiques"), std::string::npos);
  EXPECT_EQ(FDossier.Lire("autre"), "x");
}

// Another process's change is seen at the next access; the hive is not read
// again while the file stays the same version.
TEST_F(Ruche, AChangeByAnotherWriterIsSeen) {
  const TRucheRegistre r = Hive();
  ASSERT_TRUE(r.EcrireValeur(u"K", u"v", Texte(u"1")));
  EXPECT_EQ(r.LireValeur(u"K", u"v")->ValeurTexte, u"1");
  FDossier.Ecrire("h/autre-version", "[K]\n\"v\"=\"2\"\n");
  fs::rename(FDossier.Octets("h/autre-version"), Fichier());
  EXPECT_EQ(r.LireValeur(u"K", u"v")->ValeurTexte, u"2");
  fs::remove(Fichier());
  EXPECT_FALSE(r.LireValeur(u"K", u"v"));
}

}  // namespace
