// The product's decisions on the data engine's steps: which bases are read
// and who converts them, the missing files, the rules called around
// opening, loading and closing, and the attached documents of a save-as.
#include "nettables/NetBaseClientServeurZV.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/system/InformationApplication.h"
#include "app/system/testing/DossierDEssai.h"
#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "net/transport/TypesConnexion.h"
#include "nettables/ReglesReseauZV.h"
#include "ui/I_GestionSkin.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

namespace fs = std::filesystem;

namespace {

// A connected user whose two answers are fixed by the test, the two that the version check asks
// for. The profile number is ignored, so being administrator here holds for any profile.
class TConnecteEssai : public TGestionUtilisateurConnecte {
 public:
  TConnecteEssai(bool AAdministrateur, TypeStatutConnection AGenre)
      : TGestionUtilisateurConnecte(TRef<IGestionBaseUtilisateurs>(), true), FAdmin(AAdministrateur), FGenre(AGenre) {}
  bool EstAdministrateurDuProfil(uint32_t) override { return FAdmin; }
  TypeStatutConnection GetGenreConnexion() override { return FGenre; }
  bool FAdmin;
  TypeStatutConnection FGenre;
};

// Records the order of the three calls that the product base makes around opening, loading and
// closing. The other rules keep what IReglesReseauZV gives them.
struct TReglesEnregistrees : IReglesReseauZV {
  std::vector<std::string> Appels;
  void InitialiserEtatTests(TBaseXi*) override { Appels.push_back("InitialiserEtatTests"); }
  void DeterminerFamillesCFA() override { Appels.push_back("DeterminerFamillesCFA"); }
  void LibererObjetsDeTravailBase(TBaseXi*) override { Appels.push_back("LibererObjetsDeTravailBase"); }
};

// The base's save-as step, reached as the engine reaches it.
class TNetBaseClientServeurEssai : public TNetBaseClientServeurZV {
 public:
  using TNetBaseClientServeurZV::TNetBaseClientServeurZV;
  using TNetBaseClientServeurZV::DemanderNomEnregistrerSous;
  using TNetBaseClientServeurZV::FaireApresEnregistrerSous;
};

// A product base with its net base on top. Without an argument nobody is connected, which the
// version check treats as having no right to convert.
struct TBaseEssai {
  explicit TBaseEssai(TRef<IGestionUtilisateurConnecte> AConnecte = {})
      : Base(Creer<TBaseXiZV>(0, std::move(AConnecte))), Net(Creer<TNetBaseClientServeurEssai>(0, Base.get(), 0)) {}
  ~TBaseEssai() {
    // Net was built on Base's raw pointer, so it goes first.
    Net.Remplacer();
    Base.Remplacer();
  }
  TPossede<TBaseXiZV> Base;
  TPossede<TNetBaseClientServeurEssai> Net;
};

TEST(NetBaseClientServeurZV, WhoMayReadAndConvertABase) {
  // Same numbers as the version the net base writes. Each case below is placed against them: 8.0.5
  // has to be converted, 8.0.7 is later.
  const TypeVersion ecriture = CreerVersion(u"ZENTAVIO", 8, 0, 6, 7);
  const Chaine refusAdministrateur = u"Après une mise à jour, seul un administrateur en modification peut convertir une base.";
  struct Cas {
    const char* nom;
    const TClasseNetFormatter* classe;
    TypeVersion version;
    bool administrateur;
    TypeStatutConnection genre;
    // The expected return value, true when the verdict is settled, even by a refusal; the error is
    // checked apart.
    bool tranche;
    Chaine erreur;  // empty: none; "*": any
  };
  // The two rights are taken away in turn, since the conversion needs both. The first case has
  // neither and still passes, because a base at the writing version is not converted. The last one
  // has a layout outside the product's three, hence false without an error.
  const Cas cas[] = {
      {"current base, nobody", &TSupFormatterSMPMonoFichier, ecriture, false, AutoriseConsult, true, u""},
      {"8.0.5, administrator in consultation", &TSupFormatterSMPMonoFichier, CreerVersion(u"ZENTAVIO", 8, 0, 5, 0),
       true, AutoriseConsult, true, refusAdministrateur},
      {"8.0.5, not administrator", &TSupFormatterSMPMonoFichier, CreerVersion(u"ZENTAVIO", 8, 0, 5, 0), false,
       AutoriseModif, true, refusAdministrateur},
      {"8.0.5, administrator in modification", &TSupFormatterSMPMonoFichier, CreerVersion(u"ZENTAVIO", 8, 0, 5, 0),
       true, AutoriseModif, true, u""},
      {"later base", &TSupFormatterSMPMonoFichier, CreerVersion(u"ZENTAVIO", 8, 0, 7, 0), true, AutoriseModif, true,
       u"Lecture de base ultérieure impossible"},
      {"multi-file 4.2.0", &TSupFormatterSMPMultiFichier, CreerVersion(u"ZENTAVIO", 4, 2, 0, 0), true, AutoriseModif,
       true, u"*"},
      {"multi-file 5.0.0, administrator in modification", &TSupFormatterSMPMultiFichier,
       CreerVersion(u"ZENTAVIO", 5, 0, 0, 0), true, AutoriseModif, true, u""},
      {"multi-file 5.0.0, administrator in consultation", &TSupFormatterSMPMultiFichier,
       CreerVersion(u"ZENTAVIO", 5, 0, 0, 0), true, AutoriseConsult, true, refusAdministrateur},
      {"version-7 file 7.0.3, administrator in consultation", &TNetDataBaseFormatterZV7,
       CreerVersion(u"ZENTAVIO", 7, 0, 3, 0), true, AutoriseConsult, true, refusAdministrateur},
      {"version-7 file 7.0.3, administrator in modification", &TNetDataBaseFormatterZV7,
       CreerVersion(u"ZENTAVIO", 7, 0, 3, 0), true, AutoriseModif, true, u""},
      {"engine's multi-file layout", &KClasseNetXiMultiFichierSansEntete, ecriture, false, AutoriseConsult, false, u""},
  };
  for (const Cas& c : cas) {
    // A new base for each case, so that nothing carries over from the one before.
    TBaseEssai b(TRef<IGestionUtilisateurConnecte>(Creer<TConnecteEssai>(c.administrateur, c.genre)));
    TRef<IErreur> e;
    EXPECT_EQ(b.Net->VerifierVersionLisible(1, c.classe, e, c.version), c.tranche) << c.nom;
    if (c.erreur.empty()) {
      EXPECT_FALSE(e) << c.nom << ": " << (e ? plat::ToUtf8(e->GetMessage()) : "");
    } else {
      ASSERT_TRUE(e) << c.nom;
      // "*" stands for a message that depends on the translation and on the version texts; the
      // next test checks it word for word.
      if (c.erreur != u"*") {
        EXPECT_EQ(e->GetMessage(), c.erreur) << c.nom;
      }
    }
  }
}

TEST(NetBaseClientServeurZV, AnOldMultiFileBaseIsRefusedNamingTheVersionsWrittenReadAndOldestRead) {
  // Nobody is connected, which does not matter here: the refusal of an old multi-file base comes
  // before the user is looked at.
  TBaseEssai b;
  TRef<IErreur> e;
  ASSERT_TRUE(b.Net->VerifierVersionLisible(1, &TSupFormatterSMPMultiFichier, e, CreerVersion(u"ZENTAVIO", 4, 2, 0, 0)));
  ASSERT_TRUE(e);
  const TypeVersion ecriture = b.Net->GetVersionEcriture();
  TypeVersion ancienne = ecriture;
  // Worked out again from the writing version, so that the test follows it: 8.0 gives 5.0.
  ancienne.NoVersion -= 3;
  ancienne.NoSousVersion = 0;
  // Each on two levels, by the application information when there is one.
  TRef<IInformationApplicationZV> info = Supports<IInformationApplicationZV>(InformationApplication());
  auto texte = [&](const TypeVersion& v) {
    return info ? info->StrVersionZV(v, 2, false, false, AR_Defaut)
                : plat::Format(u"%d.%d", {static_cast<int64_t>(v.NoVersion), static_cast<int64_t>(v.NoSousVersion)});
  };
  const Chaine attendu = plat::Format(Traduction(u"SupNetBasesVersionNonRelue"),
                                      {texte(ecriture), texte(CreerVersion(u"ZENTAVIO", 4, 2, 0, 0)), texte(ancienne)});
  // The fixed texts hold only for the plain "%d.%d" form; application information may write a
  // version otherwise.
  if (!info) {
    EXPECT_EQ(attendu, plat::Format(Traduction(u"SupNetBasesVersionNonRelue"), {u"8.0", u"4.2", u"5.0"}));
  }
  EXPECT_EQ(e->GetMessage(), attendu);
  // 5.0.0 is not refused as too old (the layout is then the multi-file
  // reading's to accept).
  TRef<IErreur> e5;
  // The return value is not looked at. With nobody connected the conversion rule may still refuse
  // this base, so the test only requires that the message is not the one for a base too old.
  b.Net->VerifierVersionLisible(1, &TSupFormatterSMPMultiFichier, e5, CreerVersion(u"ZENTAVIO", 5, 0, 0, 0));
  if (e5) {
    EXPECT_NE(e5->GetMessage(), attendu);
  }
}

// Installs the recording rules and saves the message-box procedure. Both are global, so TearDown
// puts them back; the rules must be withdrawn before the fixture, which owns them, is destroyed.
class NetBaseClientServeurFichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    precedentes = DefinirReglesReseauZV(&regles);
    precedent = ProcAfficherMessageSkinne;
  }
  void TearDown() override {
    DefinirReglesReseauZV(precedentes);
    ProcAfficherMessageSkinne = precedent;
  }
  // A base written to AFichier and closed.
  void Ecrire(const fs::path& AFichier) {
    // An ASSERT failing in this helper leaves the helper only, not the test that called it.
    TBaseEssai b;
    ASSERT_TRUE(b.Net->SetNomBase(plat::FromUtf8(AFichier.string())));
    TRef<IErreur> e;
    // No formatter is given: the base is written to the file named just before.
    b.Net->EcrireBase(nullptr, e);
    ASSERT_FALSE(e);
    b.Net->FermerFichiers();
    b.Net->FermerBase();
  }
  TDossierDEssai dossier;
  TReglesEnregistrees regles;
  IReglesReseauZV* precedentes = nullptr;
  TypeAfficherMessageSkinne precedent;
};

TEST_F(NetBaseClientServeurFichiers, OpeningLoadingAndClosingCallTheRulesInTurn) {
  const fs::path fichier = fs::path(plat::ToUtf8(dossier.Chemin())) / "Lycee.ztv";
  Ecrire(fichier);
  // Writing the base has already called the rules, at least on its closing, so the record starts
  // afresh here.
  regles.Appels.clear();
  {
    TBaseEssai b;
    TRef<IErreur> e;
    b.Net->LireBaseDepuisFichiers(plat::FromUtf8(fichier.string()), GOF_LectureSeule, e);
    EXPECT_TRUE(b.Net->EstChargee());
    b.Net->FermerFichiers();
    b.Net->FermerBase();
  }
  // The whole list is compared, so a family computation made twice would fail too. A load from
  // files gets it from TerminerChargement; the call in FaireApresChargementBase is for a load from
  // a stream.
  EXPECT_EQ(regles.Appels,
            (std::vector<std::string>{"InitialiserEtatTests", "DeterminerFamillesCFA", "LibererObjetsDeTravailBase"}));
}

TEST_F(NetBaseClientServeurFichiers, MissingFilesAbandonTheReadingSilentlyUnlessTheAnswerIsYes) {
  // A base of version 6 keeps one file per table: its files beside the
  // control file are missing.
  const fs::path fichier = fs::path(plat::ToUtf8(dossier.Chemin())) / "Lycee.ztv";
  Ecrire(fichier);
  std::vector<TNetFichier*> manquants;
  {
    TBaseEssai b;
    ASSERT_GE(b.Net->NbNetFichiers(), 1);
    // Any file object of the base will do: the method tested only counts the list and does not
    // look at the disk.
    manquants.push_back(b.Net->NetFichier(0));
    int montres = 0;
    ProcAfficherMessageSkinne = [&](bool, const Chaine& AMessage, const Chaine& ATitre, uint8_t, uint8_t, TControl*,
                                    int32_t, int32_t, int32_t, bool) -> TModalResult {
      ++montres;
      EXPECT_EQ(ATitre, Traduction(u"SupPreferenceBaseZVIncomplete"));
      EXPECT_EQ(AMessage, plat::Format(Traduction(u"SupPreferenceFichiersmanquants"), {int64_t{1}}));
      return 7;  // No
    };
    // The method is protected. Naming it through a derived class gives a pointer to a member of
    // TNetBaseClientServeurZV, which can then be applied to the base under test.
    struct TAcces : TNetBaseClientServeurZV {
      static void Signaler(TNetBaseClientServeurZV* ABase, const std::vector<TNetFichier*>& AFichiers) {
        (ABase->*(&TAcces::SignalerFichiersManquants))(AFichiers);
      }
    };
    try {
      TAcces::Signaler(b.Net.get(), manquants);
      ADD_FAILURE() << "the reading goes on";
    } catch (const EExceptionAbandonLecture& x) {
      // The silent cause matters: with another one the user who has just answered No would be
      // shown an error as well.
      EXPECT_EQ(x.Cause(), TypeCauseAbandonLecture::ResterSilencieux);
    }
    // One question for the whole list, not one per file.
    EXPECT_EQ(montres, 1);
    // Without a screen the built-in procedure answers Yes: the reading goes on.
    ProcAfficherMessageSkinne = nullptr;
    EXPECT_NO_THROW(TAcces::Signaler(b.Net.get(), manquants));
    // No file missing: nothing is asked.
    ProcAfficherMessageSkinne = [&](bool, const Chaine&, const Chaine&, uint8_t, uint8_t, TControl*, int32_t,
                                    int32_t, int32_t, bool) -> TModalResult {
      ADD_FAILURE() << "asked";
      return 7;
    };
    EXPECT_NO_THROW(TAcces::Signaler(b.Net.get(), {}));
  }
}

TEST_F(NetBaseClientServeurFichiers, SaveAsCopiesTheDocumentsAndNeverDestroysAFolderAlreadyThere) {
  const fs::path racine(plat::ToUtf8(dossier.Chemin()));
  fs::create_directories(racine / "Lycee");
  std::ofstream(racine / "Lycee" / "cours.pdf") << "cours";
  // An unrelated folder where the new name's documents go.
  fs::create_directories(racine / "Documents");
  std::ofstream(racine / "Documents" / "personnel.txt") << "à garder";

  TBaseEssai b;
  // Under the same name nothing is copied.
  ASSERT_TRUE(b.Net->SetNomBase(plat::FromUtf8((racine / "Lycee.ztv").string())));
  // The old name equals the name the base has now, which is the case where the method returns
  // before any copy.
  b.Net->FaireApresEnregistrerSous(plat::FromUtf8((racine / "Lycee.ztv").string()));
  // The two folders created above. The base was named but not written, so no .ztv file is counted.
  EXPECT_EQ(std::distance(fs::directory_iterator(racine), fs::directory_iterator()), 2);

  ASSERT_TRUE(b.Net->SetNomBase(plat::FromUtf8((racine / "Documents.ztv").string())));
  // From "Lycee" to "Documents": the copy is made as "Documents.copie", the folder in the way
  // becomes "Documents.ancien", then the copy takes the name "Documents".
  b.Net->FaireApresEnregistrerSous(plat::FromUtf8((racine / "Lycee.ztv").string()));
  EXPECT_TRUE(fs::exists(racine / "Documents" / "cours.pdf"));
  // The documents are copied, not moved: the base under its old name keeps its own.
  EXPECT_TRUE(fs::exists(racine / "Lycee" / "cours.pdf"));
  EXPECT_FALSE(fs::exists(racine / "Documents" / "personnel.txt"));
  // The folder that was there is kept aside, whole.
  EXPECT_TRUE(fs::exists(racine / "Documents.ancien" / "personnel.txt"));
}

TEST_F(NetBaseClientServeurFichiers, WithoutAScreenTheSaveAsDialogCancels) {
  TBaseEssai b;
  ASSERT_TRUE(b.Net->SetNomBase(dossier.Chemin("Lycee.ztv")));
  // Both outputs start with the opposite of what is expected, so the test shows that the method
  // resets them even when the dialog is cancelled.
  Chaine nom = u"x";
  bool supprimer = true;
  EXPECT_FALSE(b.Net->DemanderNomEnregistrerSous(Chaine(), nom, supprimer));
  EXPECT_TRUE(nom.empty());
  EXPECT_FALSE(supprimer);
}

}  // namespace
