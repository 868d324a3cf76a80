/*
 * Runs the language switch against a temporary folder and a fake update location. Most cases write
 * a "Config.lng", put module files on the local or the remote side, and then look at the name
 * chosen, the requests made, the file left on disk or the translation in force. The requests are
 * recorded because several rules are about what must not be fetched.
 */
#include "app/translation/ChangementDeLangue.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/translation/testing/LangueTest.h"
#include "foundation/object/TObjetInterfacable.h"
#include "platform/crypto/Crypto.h"

namespace {

// Both modules translate the same key differently, so one lookup tells which file was loaded.
const std::string kModule = "<chaine cle=\"Cle\">nouvelle</chaine>";
const std::string kModuleLocal = "<chaine cle=\"Cle\">locale</chaine>";

std::string Md5Hex(std::string_view octets, bool majuscules) {
  static const char* chiffres[] = {"0123456789abcdef", "0123456789ABCDEF"};
  std::string r;
  for (uint8_t b : plat::Md5::Of(octets)) {
    // High half of the byte first; the flag, used as 0 or 1, picks the row of digits.
    r += chiffres[majuscules][b >> 4];
    r += chiffres[majuscules][b & 15];
  }
  return r;
}

class ChangementDeLangueTest : public TLangueTest {
 protected:
  // A fake update location: the sources it knows, and the ones asked for.
  void Distant(std::map<std::string, std::string> fichiers) {
    FDistant = std::move(fichiers);
    // Ignores the size limit it is given, which leaves the refusal of an oversized module to
    // MettreAJourDepuis. The requests already recorded are kept, so a test that repeats rounds
    // clears them itself.
    TChangementDeLangue::AutoriserMiseAJour([this](const Chaine& source, size_t max, std::string& octets) {
      const std::string s = plat::ToUtf8(source);
      FDemandes.push_back(s);
      const auto i = FDistant.find(s);
      if (i == FDistant.end()) return false;
      octets = i->second;
      return true;
    });
  }

  std::map<std::string, std::string> FDistant;
  std::vector<std::string> FDemandes;
};

TEST_F(ChangementDeLangueTest, TheFirstMatchingLineInFileOrderWins) {
  // The general "fr" line stands first and wins over the exact "fr-FR" line.
  Configurer("fr=A.lng\r\nfr-FR=B.lng\r\nDefaut=C.lng\r\n");
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(u"fr-FR", false), FDossier.Texte() + u"A.lng");
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(u"en-GB", false), FDossier.Texte() + u"C.lng");
  // The last line has no CR LF here, and "Defaut" placed first hides the exact match after it.
  Configurer("Defaut=C.lng\r\nfr-FR=B.lng");
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(u"fr-FR", false), FDossier.Texte() + u"C.lng");
  // Names are compared with their case, so this line serves nobody.
  Configurer("FR-fr=B.lng\r\n");
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(u"fr-FR", false), u"");
}

TEST_F(ChangementDeLangueTest, ThePresenceCheckSkipsMissingModules) {
  Configurer("fr=A.lng\r\nfr-FR=B.lng\r\n");
  // Only B.lng exists, so the earlier "fr" line is passed over.
  FDossier.Ecrire("B.lng", kModuleLocal);
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(u"fr-FR", true), FDossier.Texte() + u"B.lng");
  Configurer("fr=A.lng\r\nCheminMiseAJour=/distant/\r\n");
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(u"fr-FR", true), u"");  // refreshing is off
  // Knowing no source is enough: the choice of a name requires a fetcher and a location but
  // requests nothing.
  Distant({});
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(u"fr-FR", true), FDossier.Texte() + u"A.lng");
  Configurer("");
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(u"fr-FR", false), u"");
}

TEST_F(ChangementDeLangueTest, MenuAndUpdateLinesCountOnlyAfterTheFirstLine) {
  Configurer("MenuChangementDeLangue=Visible\r\nfr=A.lng");
  EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueAutorise());
  Configurer("fr=A.lng\r\nMenuChangementDeLangue=Visible\r\n");
  EXPECT_TRUE(TChangementDeLangue::MenuChangementDeLangueAutorise());

  FDossier.Ecrire("A.lng", kModuleLocal);
  Distant({{"/distant/A.lng", kModule}});
  // The location stands on the first line, where it does not count, so the local module loads
  // without a single request.
  Configurer("CheminMiseAJour=/distant/\r\nfr=A.lng\r\n");
  EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeRessourcesPourLocale(u"fr-FR"));
  EXPECT_TRUE(FDemandes.empty());
}

TEST_F(ChangementDeLangueTest, AMatchingDigestInEitherCaseMeansNoDownload) {
  FDossier.Ecrire("A.lng", kModuleLocal);
  for (bool majuscules : {false, true}) {
    FDemandes.clear();
    // The digest is followed by a file name and a line feed, which must be left out of the
    // comparison. The remote module differs from the local one, so a needless download would show.
    Distant({{"/distant/A.lng.md5", Md5Hex(kModuleLocal, majuscules) + "  A.lng\n"}, {"/distant/A.lng", kModule}});
    Configurer("fr=A.lng\r\nCheminMiseAJour=/distant/\r\n");
    EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeRessourcesPourLocale(u"fr-FR"));
    EXPECT_EQ(FDemandes, std::vector<std::string>{"/distant/A.lng.md5"});
    EXPECT_EQ(FDossier.Lire("A.lng"), kModuleLocal);
    EXPECT_EQ(Traduction(u"Cle"), u"locale");
  }
}

TEST_F(ChangementDeLangueTest, ADifferentOrShortDigestFetchesTheModule) {
  // The first digest belongs to the remote module and differs from that of the local file; "0123"
  // is too short to count, so the module is fetched and accepted without one.
  for (const std::string& digest : {Md5Hex(kModule, false), std::string("0123")}) {
    // Written again in each round, since the round before replaced it with the remote module.
    FDossier.Ecrire("A.lng", kModuleLocal);
    FDemandes.clear();
    Distant({{"/distant/A.lng.md5", digest}, {"/distant/A.lng", kModule}});
    Configurer("fr=A.lng\r\nCheminMiseAJour=/distant/\r\n");
    EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeRessourcesPourLocale(u"fr-FR"));
    EXPECT_EQ(FDemandes, (std::vector<std::string>{"/distant/A.lng.md5", "/distant/A.lng"}));
    EXPECT_EQ(FDossier.Lire("A.lng"), kModule);
    EXPECT_EQ(Traduction(u"Cle"), u"nouvelle");
  }
}

TEST_F(ChangementDeLangueTest, AFetchedModuleIsCheckedBeforeItReplacesTheLocalFile) {
  struct Cas {
    const char* nom;
    std::string digest, module;
  };
  // A valid entry padded with blanks beyond the limit, so size is the only ground for refusing it.
  const std::string tropGros = kModule + std::string(TailleMaxModuleDeLangue, ' ');
  // The first case has a valid module and a wrong digest. The others give an empty digest, which
  // does not count, so that the module's own content causes the refusal.
  for (const Cas& c : {Cas{"digest faux", Md5Hex("autre chose", true), kModule},
                       Cas{"sans traduction", "", "<html>page d'erreur</html>"},
                       Cas{"UTF-8 invalide", "", "<chaine cle=\"Cle\">\xff\xfe</chaine>"},
                       Cas{"trop gros", "", tropGros}}) {
    FDossier.Ecrire("A.lng", kModuleLocal);
    Distant({{"/distant/A.lng.md5", c.digest}, {"/distant/A.lng", c.module}});
    Configurer("fr=A.lng\r\nCheminMiseAJour=/distant/\r\n");
    // Calls the refresh directly, because loading through TChangementDeLangue would still succeed
    // with the local file and hide the failure.
    TModuleDeRessources* m = Creer<TModuleDeRessources>(FDossier.Texte() + u"A.lng", TTraceurLangue{});
    EXPECT_FALSE(m->MettreAJourDepuis(u"/distant/")) << c.nom;
    Liberer(m);
    EXPECT_EQ(FDossier.Lire("A.lng"), kModuleLocal) << c.nom;
    EXPECT_FALSE(std::filesystem::exists(FDossier.Chemin() / "A.lng.telechargement"));
  }
}

TEST_F(ChangementDeLangueTest, RefreshTraces) {
  FDossier.Ecrire("A.lng", kModuleLocal);
  // Only the digest is known, so success proves that the module itself was not needed.
  Distant({{"/d/A.lng.md5", Md5Hex(kModuleLocal, true)}});
  std::vector<Chaine> lignes;
  const Chaine f = FDossier.Texte() + u"A.lng";
  TModuleDeRessources* m = Creer<TModuleDeRessources>(f, [&](const Chaine& l) { lignes.push_back(l); });
  EXPECT_TRUE(m->MettreAJourDepuis(u"/d/"));
  Liberer(m);
  EXPECT_EQ(lignes, (std::vector<Chaine>{u"Mise à jour de " + f + u" depuis /d/A.lng", f + u" MD5 OK, pas de MAJ",
                                         f + u" est à jour"}));
}

class TNotifiableTest : public TObjetInterfacable, public INotifiableChangementDeLangue {
  ZV_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)
 public:
  bool FAccepter = true;
  std::vector<std::string> FAppels;
  bool ChangementDeLanguePossible(THandleModule) override {
    FAppels.push_back("possible");
    return FAccepter;
  }
  void EffectuerChangementDeLangue(THandleModule) override { FAppels.push_back("effectuer"); }
};

TEST_F(ChangementDeLangueTest, EveryNotifiableMustAgree) {
  FDossier.Ecrire("A.lng", kModule);
  // This text is available before any module is attached; finding it again after the refusal shows
  // that the language stayed.
  EXPECT_EQ(Traduction(u"JournalEvenements_RS_PrioriteInfo"), u"Informations");
  TNotifiableTest* n = Creer<TNotifiableTest>();
  EXPECT_TRUE(TChangementDeLangue::EnregistrerNotifiable(n));
  EXPECT_FALSE(TChangementDeLangue::EnregistrerNotifiable(n));
  n->FAccepter = false;
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(FDossier.Texte() + u"A.lng"));
  EXPECT_EQ(Traduction(u"JournalEvenements_RS_PrioriteInfo"), u"Informations");
  // Getting the executable's own handle back means that no language module is attached to it.
  EXPECT_EQ(ModuleDeRessources(HInstanceExecutable), HInstanceExecutable);
  n->FAccepter = true;
  EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(FDossier.Texte() + u"A.lng"));
  // The refused attempt leaves one "possible" without "effectuer"; the accepted one adds both, in
  // that order.
  EXPECT_EQ(n->FAppels, (std::vector<std::string>{"possible", "possible", "effectuer"}));
  EXPECT_EQ(Traduction(u"Cle"), u"nouvelle");
  EXPECT_NE(ModuleDeRessources(HInstanceExecutable), HInstanceExecutable);
  // Unregistered before it is released, so the process-wide list no longer refers to it in later
  // tests.
  EXPECT_TRUE(TChangementDeLangue::DesenregistrerNotifiable(n));
  EXPECT_FALSE(TChangementDeLangue::DesenregistrerNotifiable(n));
  Liberer(n);
}

TEST(Md5DeFichier, DigestOfTheWholeFileInUpperCase) {
  TDossierTemporaire d;
  d.Ecrire("f", "abc");
  EXPECT_EQ(Md5DeFichier(d.Texte() + u"f"), u"900150983CD24FB0D6963F7D28E17F72");
  // An unreadable file gives an empty string, which differs from the digest of an empty file.
  EXPECT_EQ(Md5DeFichier(d.Texte() + u"absent"), u"");
}

}  // namespace
