/*
 * Runs the functions of TFichiersBase on real files in a temporary folder and checks the names,
 * contents and errors that come out. TNetBaseFichiers plays a base whose single settings text
 * differs when untouched, defaulted or loaded, while its counters tell which callbacks ran. The
 * FichiersBase fixture gives a test its own folder and a base that has a name but no file yet, so
 * a test that needs the file writes or locks the base first. Two recorders, one for locking
 * outcomes and one for archive entries, keep their texts in call order and are compared whole.
 */
#include "net/netbase/FichiersBase.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/system/CompresseurZip.h"
#include "app/system/Fichiers.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"

namespace {

namespace fs = std::filesystem;

// The format list is given the address of this object, so it has to outlive the bases built on it;
// namespace scope ensures that.
const TClasseNetFormatter KFormatFichiers{u"TFormatFichiers", 2120, PMV_ZV};

// A base of no table whose per-user settings are one text.
class TNetBaseFichiers : public TNetBaseMonoFichier {
 public:
  TNetBaseFichiers()
      : TNetBaseMonoFichier(0, nullptr, 0,
                            TRef<TListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                                &KFormatFichiers, std::vector<const TClasseNetFormatter*>{&KFormatFichiers}))) {
    // Subscribing in the constructor means that an end of reading raised by any later load is
    // counted.
    Evenements.Add(this, &TNetBaseFichiers::Compter);
  }
  // The text set here differs from the field's starting value, so a test can tell defaults that
  // were applied from settings that were never touched.
  void InitialiserInfosUtilisateur(TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    Reglage = u"défaut";
  }
  void LireInfosUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    AFormatter->Read(Reglage);
  }
  void EcrireInfosUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    AFormatter->Write(Reglage);
  }
  void FaireApresChargementUtilisateur(TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    ++ApresChargement;
  }
  // The base sends its other events here as well; counting just the end of reading keeps the
  // expected numbers independent of them.
  void Compter(TNetBase*, TypeEvenementNetBase AEvt) {
    if (AEvt == evt_FinLectureParametresUtilisateurs) ++FinsLecture;
  }
  Chaine Reglage = u"initial";
  int FinsLecture = 0;
  int ApresChargement = 0;
};

// A file that cannot be opened gives an empty text rather than an error, because the iterator is
// then at its end from the start.
std::string Lire(const Chaine& ANom) {
  std::ifstream f(plat::ToUtf8(ANom), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Parent folders are made first since an output stream does not create them. The temporary stream
// closes at the end of its statement, so the bytes can be read back as soon as this returns.
void Ecrire(const Chaine& ANom, const std::string& AOctets) {
  fs::create_directories(fs::path(plat::ToUtf8(ANom)).parent_path());
  std::ofstream(plat::ToUtf8(ANom), std::ios::binary) << AOctets;
}

class FichiersBase : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen letters over the X's, so this must be a modifiable array and not a
    // pointer to a literal.
    char modele[] = "/tmp/zvfichiersbaseXXXXXX";
    Dossier = plat::FromUtf8(::mkdtemp(modele));
    base = Creer<TNetBaseFichiers>();
    base->SetNomBase(Dossier + u"/base.ztv");
  }
  void TearDown() override {
    // The base goes before its folder, because the locking tests leave a file open in it.
    Liberer(base);
    fs::remove_all(plat::ToUtf8(Dossier));
  }
  // Cuts the folder and its slash, so that results can be compared without the random folder name:
  // with a folder of 25 characters the rest starts at index 26. Sorting removes the dependence on
  // directory order and puts capitals first, hence base.Sav before base.bak.
  std::vector<Chaine> Noms(std::vector<Chaine> AFichiers) const {
    for (Chaine& f : AFichiers) f = f.substr(Dossier.size() + 1);
    std::sort(AFichiers.begin(), AFichiers.end());
    return AFichiers;
  }
  Chaine Dossier;
  TNetBaseFichiers* base = nullptr;
};

TEST(NomsFichiersBase, ThePerUserFilesLieInTheUsersFolderUnderTheBasesRoot) {
  EXPECT_EQ(TFichiersBase::RacineNomBase(u"/srv/bases/lycee.ztv"), u"/srv/bases/lycee");
  // Surrounding spaces are dropped, and a name without an extension is already its own root.
  EXPECT_EQ(TFichiersBase::RacineNomBase(u" /srv/bases/lycee "), u"/srv/bases/lycee");
  // The first number is written as two hexadecimal digits and the second as eight: 3 gives 03, and
  // 1234 is 0x4D2, hence 000004D2.
  EXPECT_EQ(TFichiersBase::GetNomFichierInfosUtilisateur(u"/srv/bases/lycee.ztv", 3, 1234),
            u"/srv/bases/lycee/UTILISATEURS/03_000004D2.util");
  EXPECT_EQ(TFichiersBase::GetNomFichierImpressionUtilisateur(u"/srv/bases/lycee.ztv", 0xAB, 0xFFFFFFFF),
            u"/srv/bases/lycee/UTILISATEURS/AB_FFFFFFFF.imp");
  // This relative form keeps a backslash as its separator, unlike the full paths above.
  EXPECT_EQ(TFichiersBase::NomFichierImpressionUtilisateur(3, 1234), u"UTILISATEURS\\03_000004D2.imp");
  EXPECT_EQ(TFichiersBase::GetNomFichierParametresAutoICAL(u"/srv/bases/lycee.ztv", false),
            u"/srv/bases/lycee/ICAL/ExportAutoIcal.xml");
  EXPECT_EQ(TFichiersBase::ExtensionsIgnorees(),
            (std::vector<Chaine>{u".sem", u".bak", u".tmp", u".zip", u".sav", u".ivb", u".arch", u".cfg"}));
}

TEST(NomsFichiersBase, OnlyOnePlainNameIsJoinedUnderAFolder) {
  EXPECT_EQ(TFichiersBase::CheminSousRepertoire(u"/srv/base", u"lettre 1.pdf"), u"/srv/base/lettre 1.pdf");
  // The last name needs its explicit length of 3: without it the text would end at the null
  // character and become the acceptable name "a".
  for (const Chaine& refuse : {Chaine(u""), Chaine(u"."), Chaine(u".."), Chaine(u"../secret"), Chaine(u"/etc/passwd"),
                               Chaine(u"a/b"), Chaine(u"a\\b"), Chaine(u"..\\..\\x"), Chaine(u"a\0b", 3)}) {
    try {
      TFichiersBase::CheminSousRepertoire(u"/srv/base", refuse);
      // Reached when no exception came. The failure names the accepted text and the loop goes on,
      // so one run shows all the names wrongly let through.
      ADD_FAILURE() << plat::ToUtf8(refuse);
    } catch (const EExceptionNet& e) {
      EXPECT_EQ(e.Message(), u"Nom de fichier refusé : " + refuse);
    }
  }
}

TEST(NomsFichiersBase, TheExternalFilesOfEachGenreHaveTheirFolderUnderTheBasesRoot) {
  TRef<IInstanciateurConfigurationFichierExterne> instanciateur(
      Creer<TInstanciateurConfigurationFichierExterneZV>(nullptr));
  TRef<IConfigurationFichierExterne> c = instanciateur->Instancier();
  c->Initialiser(u"/srv/bases/lycee.ztv");
  EXPECT_EQ(c->GetRacineRepertoireTransaction(), u"/srv/bases/lycee");
  TAssociationCardinalObjet* genres = c->GetAssociationGenreInformations();
  ASSERT_EQ(genres->NombreCles(), 5);
  for (int i = 0; i < 5; ++i) {
    TInfosGenreFichierExterne* g = c->GetInfosGenre(genres->NiemeCle(i));
    ASSERT_NE(g, nullptr);
    // The keys come in ascending order from 1, so the key at index 0 is genre 1 and the one at
    // index 4 is genre 5.
    EXPECT_EQ(g->FGenre, static_cast<uint32_t>(i + 1));
    EXPECT_EQ(g->FRepertoireRacinePrincipal, u"/srv/bases/lycee");
    EXPECT_TRUE(g->FOptions.EstVide());
  }
  EXPECT_EQ(c->GetInfosGenre(4)->FSousRepertoireGenre, u"FormatImp");
  EXPECT_EQ(c->GetInfosGenre(4)->GetRepertoireRacine(), u"/srv/bases/lycee/FormatImp");
  // Genre 5 has no subfolder of its own: its files lie directly under the base's root.
  EXPECT_EQ(c->GetInfosGenre(5)->GetRepertoireRacine(), u"/srv/bases/lycee");
  // Genres run from 1 to 5; the numbers just outside give null instead of raising.
  EXPECT_EQ(c->GetInfosGenre(0), nullptr);
  EXPECT_EQ(c->GetInfosGenre(6), nullptr);
  // A second initialisation starts again from the new base.
  c->Initialiser(u"/srv/autre.ztv");
  // The association fetched before the second call is still the one in use, and it holds 5 genres
  // again, not 10.
  EXPECT_EQ(genres->NombreCles(), 5);
  EXPECT_EQ(c->GetInfosGenre(5)->GetRepertoireRacine(), u"/srv/autre");
}

TEST_F(FichiersBase, FindingTheFilesOfABaseByExtension) {
  for (const char16_t* n : {u"base.ztv", u"base.bak", u"base.Sav", u"base.txt", u"autre.bak"})
    Ecrire(Dossier + u"/" + n, "x");
  Ecrire(Dossier + u"/base/UTILISATEURS/03_000004D2.util", "u");
  // The base's own net files are passed apart so that the search leaves them out, which is why
  // base.ztv is in none of the expected lists.
  const std::vector<Chaine> netFichiers{Dossier + u"/base.ztv"};
  struct Cas {
    std::vector<Chaine> Extensions;
    bool Exclure;
    bool Utilisateurs;
    std::vector<Chaine> Attendus;
  };
  // With Exclure true the list names what to leave out, so an empty list takes everything; with
  // false it names what to take, so an empty list takes nothing. Extensions match whatever their
  // case, as .SAV finds base.Sav. autre.bak never appears, since its root is another base's.
  const Cas cas[] = {
      {{}, true, false, {u"base.Sav", u"base.bak", u"base.txt"}},
      {{}, false, false, {}},
      {{u".SAV", u".bak"}, false, false, {u"base.Sav", u"base.bak"}},
      {TFichiersBase::ExtensionsIgnorees(), true, true, {u"base.txt", u"base/UTILISATEURS/03_000004D2.util"}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Noms(TFichiersBase::ChercherFichiersBase(base->NomBase(), c.Extensions, c.Exclure, c.Utilisateurs,
                                                       netFichiers)),
              c.Attendus);
}

TEST_F(FichiersBase, ACopyOntoTheSameFileIsRefused) {
  TRef<IErreur> e;
  // The names differ only by case, and that is enough to be taken for the same file, even where
  // the file system would keep two. The refusal comes back through the error reference.
  TFichiersBase::EnregistrerUneCopieSous(base, Dossier + u"/BASE.ZTV", false, e);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetMessage(), u"Appel EnregistrerUneCopieSous avec même fichier que la base source");
}

TEST_F(FichiersBase, ACopyElsewhereHoldsTheBaseAndItsOtherFilesAndLeavesTheBaseAlone) {
  TRef<IErreur> e;
  // The copy is compared with the file on disk, so the base has to be written there first.
  base->EcrireBase(nullptr, e);
  ASSERT_EQ(e, nullptr);
  Ecrire(Dossier + u"/base.txt", "notes");
  Ecrire(Dossier + u"/base/UTILISATEURS/03_000004D2.util", "u");
  fs::create_directories(plat::ToUtf8(Dossier + u"/copies"));
  TFichiersBase::EnregistrerUneCopieSous(base, Dossier + u"/copies/copie.ztv", true, TFichiersBase::ExtensionsIgnorees(),
                                         true, true, e);
  ASSERT_EQ(e, nullptr) << plat::ToUtf8(e->GetMessage());
  EXPECT_EQ(Lire(Dossier + u"/copies/copie.ztv"), Lire(Dossier + u"/base.ztv"));
  // The companion files take the root of the target: base.txt becomes copie.txt, and the folder
  // base becomes copie.
  EXPECT_EQ(Lire(Dossier + u"/copies/copie.txt"), "notes");
  EXPECT_EQ(Lire(Dossier + u"/copies/copie/UTILISATEURS/03_000004D2.util"), "u");
  // Copying must not leave the base attached to the new file: later writes still go to the
  // original name.
  EXPECT_EQ(base->NomBase(), Dossier + u"/base.ztv");
}

TEST_F(FichiersBase, MovingTheFilesOfABasePutsEachAtTheSamePlaceUnderTheTarget) {
  Ecrire(Dossier + u"/base.txt", "notes");
  Ecrire(Dossier + u"/base/UTILISATEURS/01_00000001.imp", "i");
  TRef<IErreur> e;
  TFichiersBase::CopierFichiersBase(base->NomBase(), Dossier + u"/neuve.ztv", {}, true, true, true, e);
  ASSERT_EQ(e, nullptr);
  EXPECT_EQ(Lire(Dossier + u"/neuve.txt"), "notes");
  EXPECT_EQ(Lire(Dossier + u"/neuve/UTILISATEURS/01_00000001.imp"), "i");
  // The source is gone, which is what separates this move from a copy.
  EXPECT_FALSE(fs::exists(plat::ToUtf8(Dossier + u"/base.txt")));
  EXPECT_TRUE(TFichiersBase::SupprimerFichiersBase(Dossier + u"/neuve.ztv", {}, true, true));
  EXPECT_FALSE(fs::exists(plat::ToUtf8(Dossier + u"/neuve/UTILISATEURS/01_00000001.imp")));
}

TEST_F(FichiersBase, TheUserSettingsGoToTheirFileAndComeBack) {
  base->Reglage = u"planning semaine";
  TFichiersBase::SauvegarderInfosUtilisateurDansFichier(base, 3, 1234);
  EXPECT_TRUE(fs::exists(plat::ToUtf8(Dossier + u"/base/UTILISATEURS/03_000004D2.util")));
  // Emptied so that the text expected below can come only from the file.
  base->Reglage.clear();
  TFichiersBase::ChargerInfosUtilisateurDepuisFichier(base, 3, 1234);
  EXPECT_EQ(base->Reglage, u"planning semaine");
  TFichiersBase::ChargerInfosUtilisateurDepuisFichier(base, 3, 99);  // no file: the defaults
  EXPECT_EQ(base->Reglage, u"défaut");
  // Both loads count, the one that found a file and the one that fell back on the defaults: each
  // signals the end of reading and runs the step after loading.
  EXPECT_EQ(base->FinsLecture, 2);
  EXPECT_EQ(base->ApresChargement, 2);
}

TEST_F(FichiersBase, TheUserSettingsTravelAsOneSizedBlockAndABadBlockGivesTheDefaults) {
  base->Reglage = u"vue mensuelle";
  TMemoryStream flux;
  TRef<IErreur> e;
  TFichiersBase::EcrireInfosUtilisateurDansStream(base, &flux, e);
  ASSERT_EQ(e, nullptr);
  base->Reglage.clear();
  // Writing left the position at the end; reading starts from the block's size, at 0.
  flux.SetPosition(0);
  TFichiersBase::LireInfosUtilisateurDansStream(base, &flux, e);
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(base->Reglage, u"vue mensuelle");
  // A block whose content is cut: the error, then the defaults, and the end
  // of reading is told once.
  const std::string octets = flux.Octets();
  TMemoryStream coupe;
  // Three bytes are missing at the end, so the block is shorter than the size it announces.
  coupe.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size() - 3));
  coupe.SetPosition(0);
  // The successful reading above has already been counted, so the counter restarts to isolate the
  // failed one.
  base->FinsLecture = 0;
  TFichiersBase::LireInfosUtilisateurDansStream(base, &coupe, e);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetMessage(), u"TNetBase.LireInfosUtilisateurDansStream");
  EXPECT_EQ(base->Reglage, u"défaut");
  EXPECT_EQ(base->FinsLecture, 1);
}

// Records the outcome of each strategy.
class TTemoinVerrouillage : public TObjetInterfacable, public virtual IGestionResultatVerrouillageFichier {
  ZV_INTERFACES(TObjetInterfacable, IGestionResultatVerrouillageFichier)
 public:
  TTemoinVerrouillage() : TObjetInterfacable(false) {}
  void EchecVerrouillage(TNetBase*, TypeModeOuvertureFichier AMode, const std::vector<TNetFichier*>& AEchecs,
                         TypeModeOuvertureFichier ASuivant) override {
    // Reads as mode tried, number of files that failed, next mode: "echec 3 1 puis 4" is mode 3
    // failing on one file with mode 4 to follow. A next mode of 0 means that no strategy is left.
    Rapports.push_back("echec " + std::to_string(AMode) + " " + std::to_string(AEchecs.size()) + " puis " +
                       std::to_string(ASuivant));
  }
  void SuccesVerrouillage(TNetBase*, TypeModeOuvertureFichier AMode) override {
    Rapports.push_back("succes " + std::to_string(AMode));
  }
  std::vector<std::string> Rapports;
};

TEST_F(FichiersBase, LockingTriesTheStrategiesInOrderAndReportsEachOutcome) {
  TTemoinVerrouillage temoin;
  // A base of its files only: a missing file is left alone.
  EXPECT_TRUE(TFichiersBase::VerrouillerFichiers(base, {GOF_LectureEcriture}, 0, &temoin));
  EXPECT_FALSE(fs::exists(plat::ToUtf8(base->NomBase())));
  // A base being created creates its file in the mode.
  base->ActiverEtatBase(ebEnCreation);
  EXPECT_TRUE(TFichiersBase::VerrouillerFichiers(base, {GOF_LectureEcritureExclusive}, 0, &temoin));
  EXPECT_TRUE(fs::exists(plat::ToUtf8(base->NomBase())));
  EXPECT_EQ(base->ModeOuvertureFichier(), GOF_LectureEcritureExclusive);
  // Another base holding the file exclusively: every strategy fails.
  auto* autre = Creer<TNetBaseFichiers>();
  autre->SetNomBase(base->NomBase());
  EXPECT_FALSE(TFichiersBase::VerrouillerFichiers(autre, {GOF_LectureEcritureExclusive, GOF_LectureSeuleExclusive}, 0,
                                                  &temoin));
  EXPECT_EQ(autre->ModeOuvertureFichier(), GOF_Aucun);
  // After the last failure nothing stays half open: the mode is back to none and the net file
  // holds no file.
  EXPECT_EQ(autre->NetFichier(0)->Fichier(), nullptr);
  Liberer(autre);
  EXPECT_EQ(temoin.Rapports, (std::vector<std::string>{"succes 2", "succes 3", "echec 3 1 puis 4", "echec 4 1 puis 0"}));
  // The file already open is left alone when asked.
  EXPECT_TRUE(TFichiersBase::VerrouillerFichiers(base, {GOF_LectureSeule},
                                                 OptionVerrouillage(ov_SeulementPasVerrouille), nullptr));
  // The base takes the mode of the strategy that succeeded, even when its file was already locked.
  // The null argument shows that a witness is optional.
  EXPECT_EQ(base->ModeOuvertureFichier(), GOF_LectureSeule);
}

// Records what is added to the archive.
class TZipEssai : public TCompresseurZip {
 public:
  void DefinirNomFichierZip(const Chaine&) override {}
  bool AjouterFichier(const Chaine& ANomFichier, bool) override {
    Ajouts.push_back(ExtractFileName(ANomFichier) + u" (disque)");
    return true;
  }
  bool AjouterFichierDepuisStream(const Chaine& ANom, std::istream& AFlux, bool) override {
    // Draining the stream proves that its content can be read from the current position to the
    // end, and the count makes a short read visible.
    const std::string octets((std::istreambuf_iterator<char>(AFlux)), std::istreambuf_iterator<char>());
    Ajouts.push_back(ANom + u" (" + plat::FromUtf8(std::to_string(octets.size())) + u" octets)");
    return true;
  }
  std::vector<Chaine> Ajouts;
};

TEST_F(FichiersBase, ZippingTakesTheOpenNetFilesAndTheOtherFilesFromDisk) {
  TRef<IErreur> e;
  base->ActiverEtatBase(ebEnCreation);
  // Locking opens the net file through the base, and an open net file is archived from its stream
  // rather than by its name.
  ASSERT_TRUE(TFichiersBase::VerrouillerFichiers(base, {GOF_LectureEcriture}, 0, nullptr));
  base->EcrireBase(nullptr, e);
  ASSERT_EQ(e, nullptr);
  Ecrire(Dossier + u"/base.txt", "notes");
  auto* zip = Creer<TZipEssai>();
  EXPECT_TRUE(TFichiersBase::ZipperBase(base, zip, TFichiersBase::ExtensionsIgnorees(), true, false));
  const std::string taille = std::to_string(Lire(base->NomBase()).size());
  // The suffix tells the two routes apart: the net file comes first with its byte count, then the
  // companion file taken from disk.
  EXPECT_EQ(zip->Ajouts, (std::vector<Chaine>{u"base.ztv (" + plat::FromUtf8(taille) + u" octets)", u"base.txt (disque)"}));
  // ZipperBase does not take the archive over, so it is freed here.
  Liberer(zip);
}

}  // namespace
