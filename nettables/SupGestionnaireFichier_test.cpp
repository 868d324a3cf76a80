// The base file manager over real base files in a temporary folder: the
// backup and its original held by another process, the copy kept when a
// base is converted, the ".RLP" file of the oldest bases, the copies, the
// creation parameters, the programmes' dictionary, and the process's
// current folder, which opening a base leaves alone.
#include "nettables/SupGestionnaireFichier.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/system/Fichiers.h"
#include "app/system/testing/DossierDEssai.h"
#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/SupParametrageCreationBase.h"
#include "ui/DialogueFichiers.h"
#include "ui/I_GestionSkin.h"

namespace fs = std::filesystem;

namespace {

struct TMessage {
  Chaine Texte, Titre;
  uint8_t Genre;
};

// The manager with its hooks and the version read reachable, as a base
// read in an older version leaves them.
class TGestionnaireEssai : public TGestionnaireFichier {
 public:
  using TGestionnaireFichier::TGestionnaireFichier;
  void SetVersionLue(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease) {
    FVersion = CreerVersion(u"ZENTAVIO", AVersion, ASousVersion, ARelease, 0);
  }
};

class GestionnaireFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcAfficherMessageSkinne = [this](bool, const Chaine& AMessage, const Chaine& ATitre, uint8_t AGenre, uint8_t,
                                       TControl*, int32_t, int32_t, int32_t, bool) -> TModalResult {
      Messages.push_back({AMessage, ATitre, AGenre});
      return ReponseParDefaut(AGenre);
    };
    Reinitialiser();
  }
  void TearDown() override {
    ProcAfficherMessageSkinne = nullptr;
    ProcChoisirFichierPourSauvegarde = nullptr;
    Net.Remplacer();
    Base.Remplacer();
  }
  // A new product base in memory, holding no file.
  void Reinitialiser() {
    Net.Remplacer();
    Base.Remplacer();
    Base = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
    Net = CreerPossede<TNetBaseClientServeurZV>(0, Base.get(), 0);
  }
  // A base file of the version of writing created at ARelatif, then closed.
  Chaine CreerFichierBase(const std::string& ARelatif) {
    const Chaine nom = Dossier.Chemin(ARelatif);
    TGestionnaireFichier g(Chaine(), Net.get());
    EXPECT_TRUE(g.CreerBase(nom, nullptr)) << Derniers();
    Reinitialiser();
    return nom;
  }
  // The save dialog answers ANom.
  void RepondreAuDialogue(const Chaine& ANom) {
    ProcChoisirFichierPourSauvegarde = [this, ANom](const Chaine&, const Chaine&, const Chaine& ARepertoire,
                                                    const Chaine&, const TOptionsDialogueSauvegarde&,
                                                    Chaine& AChoisi) {
      DossiersProposes.push_back(ARepertoire);
      AChoisi = ANom;
      return true;
    };
  }
  std::string Derniers() const {
    std::string t;
    for (const TMessage& m : Messages) t += plat::ToUtf8(m.Titre) + ": " + plat::ToUtf8(m.Texte) + "\n";
    return t;
  }
  bool Existe(const std::string& ARelatif) const { return fs::exists(Dossier.Octets(ARelatif)); }

  TDossierDEssai Dossier;
  TPossede<TBaseXiZV> Base;
  TPossede<TNetBaseClientServeurZV> Net;
  std::vector<TMessage> Messages;
  std::vector<Chaine> DossiersProposes;
};

// Another process holding a file as an opened base does, until it is
// released.
class TProcessusDetenteur {
 public:
  explicit TProcessusDetenteur(const Chaine& ANom) {
    int pret[2], fin[2];
    if (::pipe(pret) != 0 || ::pipe(fin) != 0) return;
    FPid = ::fork();
    if (FPid == 0) {
      ::close(pret[0]);
      ::close(fin[1]);
      char c = 'k';
      try {
        TFluxFichierReseau tenu(plat::ToUtf8(ANom), GOF_LectureEcriture);
        (void)!::write(pret[1], &c, 1);
        (void)!::read(fin[0], &c, 1);  // until the test lets go
      } catch (...) {
        c = 'e';
        (void)!::write(pret[1], &c, 1);
      }
      ::_exit(0);
    }
    ::close(pret[1]);
    ::close(fin[0]);
    FFin = fin[1];
    char c = 0;
    FTenu = ::read(pret[0], &c, 1) == 1 && c == 'k';
    ::close(pret[0]);
  }
  ~TProcessusDetenteur() {
    if (FFin >= 0) ::close(FFin);
    if (FPid > 0) ::waitpid(FPid, nullptr, 0);
  }
  bool Tenu() const { return FTenu; }

 private:
  pid_t FPid = -1;
  int FFin = -1;
  bool FTenu = false;
};

TEST_F(GestionnaireFichier, ABaseWhoseBackupOrOriginalAnotherProcessHoldsIsNotOpened) {
  const Chaine lycee = CreerFichierBase("Lycee.ztv");
  fs::copy_file(Dossier.Octets("Lycee.ztv"), Dossier.Octets("Lycee_ancien.ztv"));
  const Chaine ancien = Dossier.Chemin("Lycee_ancien.ztv");
  struct Cas {
    Chaine tenu, ouvert;
    const char16_t* cle;
  };
  const Cas cas[] = {
      {lycee, ancien, u"SupFichiFichierOriginalUtilise"},
      {ancien, lycee, u"SupFichiFichierAncienUtilise"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(plat::ToUtf8(c.ouvert));
    Messages.clear();
    {
      TProcessusDetenteur autre(c.tenu);
      ASSERT_TRUE(autre.Tenu());
      TGestionnaireFichier g(c.ouvert, Net.get());
      ASSERT_FALSE(g.EchecOuverture()) << Derniers();
      EXPECT_FALSE(g.LireLaBase(false));
      ASSERT_EQ(Messages.size(), 1u);
      EXPECT_EQ(Messages[0].Texte, Traduction(u"SupFichiImpossibleDOuvrirLaBase") + u" " + c.ouvert + u" ! " +
                                       Traduction(c.cle));
      EXPECT_FALSE(Traduction(c.cle).empty());
      EXPECT_EQ(Messages[0].Titre, u"Lecture de la base impossible");
      EXPECT_FALSE(Net->EstChargee());
    }
    // Once the other process has let go, the base opens.
    TGestionnaireFichier g(c.ouvert, Net.get());
    EXPECT_TRUE(g.LireLaBase(false)) << Derniers();
    EXPECT_TRUE(Net->EstChargee());
    Reinitialiser();
  }
}

TEST_F(GestionnaireFichier, OpeningABaseLeavesTheCurrentFolderAlone) {
  fs::create_directories(Dossier.Octets("bases"));
  fs::create_directories(Dossier.Octets("ailleurs"));
  const Chaine lycee = CreerFichierBase("bases/Lycee.ztv");
  const fs::path avant = fs::current_path();
  fs::current_path(Dossier.Octets("ailleurs"));
  TGestionnaireFichier g(lycee, Net.get());
  const bool lu = g.LireLaBase(false);
  const fs::path pendant = fs::current_path();
  fs::current_path(avant);
  EXPECT_TRUE(lu) << Derniers();
  EXPECT_EQ(pendant, fs::path(Dossier.Octets("ailleurs")));
}

TEST_F(GestionnaireFichier, ConvertingABaseReadIn703KeepsTheBaseAsReadAndItsDocuments) {
  // Bases of 7.0.3 are not read yet (their older layouts are not): the base
  // is read at the version of writing and left as a base read in 7.0.3 is,
  // in conversion with that version read.
  const Chaine lycee = CreerFichierBase("Lycee.ztv");
  Dossier.Ecrire("Lycee/cours.pdf", "cours");
  const std::string tel = Dossier.Lire("Lycee.ztv");
  TGestionnaireEssai g(lycee, Net.get());
  ASSERT_TRUE(g.LireLaBase(false)) << Derniers();
  g.SetVersionLue(7, 0, 3);
  Net->ActiverEtatBase(ebEnConversion);
  // The user keeps the name, given without folder.
  RepondreAuDialogue(u"Lycee.ztv");
  EXPECT_TRUE(g.EnregistrerLaBaseSous(Chaine())) << Derniers();
  EXPECT_EQ(Dossier.Lire("Lycee_V_7_0_3.ztv"), tel);
  EXPECT_EQ(Dossier.Lire("Lycee_V_7_0_3/cours.pdf"), "cours");
  EXPECT_TRUE(Existe("Lycee/cours.pdf"));
  EXPECT_EQ(Net->NomBase(), lycee);
  EXPECT_FALSE(AvecEtat(Net->GetEtatsBase(), ebEnConversion));
  ASSERT_EQ(DossiersProposes.size(), 1u);

  // A base not in conversion keeps no copy.
  fs::remove(Dossier.Octets("Lycee_V_7_0_3.ztv"));
  EXPECT_TRUE(g.EnregistrerLaBaseSous(Chaine())) << Derniers();
  EXPECT_FALSE(Existe("Lycee_V_7_0_3.ztv"));
}

TEST_F(GestionnaireFichier, SavingAsABaseReadBefore700DeletesItsRLPFile) {
  struct Cas {
    uint32_t version, sousVersion, release;
    bool supprime;
  };
  for (const Cas& c : {Cas{6, 0, 5, true}, Cas{6, 0, 99, true}, Cas{7, 0, 0, false}}) {
    SCOPED_TRACE(c.version * 1000 + c.release);
    const Chaine lycee = CreerFichierBase("Lycee.ztv");
    Dossier.Ecrire("Lycee.RLP", "ancien");
    TGestionnaireEssai g(lycee, Net.get());
    ASSERT_TRUE(g.LireLaBase(false)) << Derniers();
    g.SetVersionLue(c.version, c.sousVersion, c.release);
    RepondreAuDialogue(u"Nouveau.ztv");
    EXPECT_TRUE(g.EnregistrerLaBaseSous(Dossier.Chemin())) << Derniers();
    EXPECT_EQ(Net->NomBase(), Dossier.Chemin("Nouveau.ztv"));
    EXPECT_TRUE(Existe("Nouveau.ztv"));
    EXPECT_EQ(Existe("Lycee.RLP"), !c.supprime);
    ASSERT_EQ(DossiersProposes.size(), 1u);
    EXPECT_EQ(DossiersProposes[0], Dossier.Chemin());
    DossiersProposes.clear();
    Reinitialiser();
    fs::remove(Dossier.Octets("Nouveau.ztv"));
    fs::remove(Dossier.Octets("Lycee.RLP"));
  }
}

TEST_F(GestionnaireFichier, ACopyNamedLikeTheBaseButForCaseIsRefused) {
  const Chaine lycee = CreerFichierBase("Lycee.ztv");
  TGestionnaireFichier lecteur(lycee, Net.get());
  ASSERT_TRUE(lecteur.LireLaBase(false)) << Derniers();
  struct Cas {
    Chaine choisi;
    Chaine refus;  // empty: the copy is made
    const char* fichier;
  };
  const Cas cas[] = {
      {u"LYCEE.ZTV", Traduction(u"SupFichiCopieImpossible"), "LYCEE.ztv"},
      {u"lycee", Traduction(u"SupFichiCopieImpossible"), "lycee.ztv"},
      {u"Copie.ztv", u"", "Copie.ztv"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(plat::ToUtf8(c.choisi));
    Messages.clear();
    RepondreAuDialogue(c.choisi);
    TGestionnaireFichier g(Chaine(), Net.get());
    EXPECT_EQ(g.DemanderEtCopierLaBase(), c.refus.empty()) << Derniers();
    EXPECT_EQ(Existe(c.fichier), c.refus.empty());
    if (!c.refus.empty()) {
      ASSERT_EQ(Messages.size(), 1u);
      EXPECT_EQ(Messages[0].Texte, c.refus);
    }
    // The base keeps its name and its file.
    EXPECT_EQ(Net->NomBase(), lycee);
  }
  // The copy is a base of its own.
  Reinitialiser();
  TGestionnaireFichier copie(Dossier.Chemin("Copie.ztv"), Net.get());
  EXPECT_TRUE(copie.LireLaBase(false)) << Derniers();
}

TEST_F(GestionnaireFichier, TheProgrammesDictionaryLivesOnlyForTheReadThatFillsIt) {
  // Bases before 8.0.4 (8.0.3 among them) are not read yet: the read of a
  // base stands for it, the older programmes' layout filling the
  // dictionary while the base is read.
  const Chaine lycee = CreerFichierBase("Lycee.ztv");
  auto& dictionnaire = Base->XiProgramme()->LDictionnaireConversionProgrammme8040;
  dictionnaire[7] = 3;  // left by an earlier read
  struct TPendantLecture {
    std::map<uint32_t, uint32_t>* Dictionnaire;
    bool VideAuDebut = false;
    void Recevoir(TNetBase*, TypeEvenementNetBase AEvt) {
      if (AEvt != evt_ChargementBaseChange) return;
      VideAuDebut = Dictionnaire->empty();
      (*Dictionnaire)[1] = 2;
    }
  } pendant{&dictionnaire};
  Net->Evenements.Add(&pendant, &TPendantLecture::Recevoir);
  TGestionnaireFichier g(lycee, Net.get());
  EXPECT_TRUE(g.LireLaBase(false)) << Derniers();
  Net->Evenements.Remove(&pendant, &TPendantLecture::Recevoir);
  EXPECT_TRUE(pendant.VideAuDebut);
  EXPECT_TRUE(dictionnaire.empty());
  EXPECT_EQ(&Base->XiProgramme()->LDictionnaireConversionProgrammme8040, &dictionnaire);
}

TEST_F(GestionnaireFichier, ANewBaseTakesTheGridOfItsCreationParameters) {
  const TRef<TSupParametrageCreationBase> parametres(Creer<TSupParametrageCreationBase>());
  EXPECT_EQ(parametres->JoursOuvres, 126);
  EXPECT_EQ(parametres->PlacesParHeure, 2u);
  EXPECT_EQ(parametres->HeuresParJour, 10u);
  parametres->JoursOuvres = 62;  // Monday to Friday
  parametres->PlacesParHeure = 4;
  parametres->HeuresParJour = 8;
  const Chaine nom = Dossier.Chemin("Neuve.ztv");
  TGestionnaireFichier g(Chaine(), Net.get());
  ASSERT_TRUE(g.CreerBase(nom, parametres.get())) << Derniers();
  EXPECT_EQ(Base->ParametresTemps()->PlacesParJour(), 32u);
  // Read back from its file.
  Reinitialiser();
  TGestionnaireFichier lecteur(nom, Net.get());
  ASSERT_TRUE(lecteur.LireLaBase(false)) << Derniers();
  EXPECT_EQ(Base->ParametresTemps()->PlacesParJour(), 32u);
  EXPECT_EQ(Base->ParametresTemps()->HeuresParJour(), 8u);
  EXPECT_EQ(Base->ParametresTemps()->JoursOuvres().Valeur(), 62);
}

TEST_F(GestionnaireFichier, WithoutAScreenTheDialogsCancelAndNothingIsWritten) {
  const Chaine lycee = CreerFichierBase("Lycee.ztv");
  TGestionnaireFichier lecteur(lycee, Net.get());
  ASSERT_TRUE(lecteur.LireLaBase(false)) << Derniers();
  TGestionnaireFichier g(Chaine(), Net.get());
  EXPECT_FALSE(g.DemanderEtCopierLaBase());
  EXPECT_FALSE(g.EnregistrerLaBaseSous(Chaine()));
  // Without a data server the current base is not saved, and that is said.
  EXPECT_FALSE(g.EnregistrerLaBaseCourante());
  ASSERT_FALSE(Messages.empty());
  EXPECT_EQ(Messages.back().Texte, u"Ecriture du fichier en erreur");
  EXPECT_EQ(std::distance(fs::directory_iterator(Dossier.Octets("")), fs::directory_iterator()), 1);
  EXPECT_TRUE(Net->EstChargee());
}

TEST_F(GestionnaireFichier, AFileThatCannotBeAnalysedIsNotRead) {
  TGestionnaireFichier g(Dossier.Chemin("Absente.ztv"), Net.get());
  EXPECT_TRUE(g.EchecOuverture());
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, u"Le fichier n'existe pas !");
  EXPECT_FALSE(g.LireLaBase(false));
  EXPECT_EQ(Messages.size(), 1u);
}

TEST(NomsGestionnaireFichier, BackupAndChosenNamesStayInTheirFolder) {
  EXPECT_EQ(NomFichierAncien(u"/b/Lycee.ztv"), u"/b/Lycee_ancien.ztv");
  EXPECT_EQ(NomFichierAncien(u"/b/Lycee.smp"), u"/b/Lycee_ancien.ztv");
  EXPECT_EQ(NomDansDossier(u"Lycee.ztv", u"/b"), u"/b/Lycee.ztv");
  EXPECT_EQ(NomDansDossier(u"/c/Lycee.ztv", u"/b"), u"/c/Lycee.ztv");
}

}  // namespace
