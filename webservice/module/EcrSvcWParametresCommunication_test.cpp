// The communication settings frame, headless: typed keys, the focus
// leaving the edits, clicks, a recording message box and a fake opener.
#include "webservice/module/EcrSvcWParametresCommunication.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/system/Registre.h"
#include "app/system/testing/DossierDEssai.h"
#include "ui/I_GestionSkin.h"
#include "ui/testing/BureauDeTest.h"
#include "webservice/module/EcrSvcWPrincipal.h"
#include "webservice/services/SupSvcWInterfaces.h"
#include "webservice/testing/UtilisateursSvcW.h"

namespace {

std::string U8(const Chaine& c) { return plat::ToUtf8(c); }

// Each test gets its own module and simulated desktop. The frame is made on the first call of
// `Frame`, so a test can change the parameters before they are loaded into the controls.
class ParametresCommunication : public ::testing::Test {
 protected:
  ParametresCommunication() {
    // Refusals are recorded instead of shown, so the tests can compare the exact texts and no
    // dialog waits for an answer.
    ProcAfficherMessageSkinne = [this](bool, const Chaine& m, const Chaine&, uint8_t, uint8_t, TControl*, int32_t,
                                       int32_t, int32_t, bool) {
      FMessages.push_back(U8(m));
      return TModalResult{1};
    };
    FModule->ServeurHttp().Reglages().FAdresse = "127.0.0.1";
    // The frame reaches its module through this global, which must therefore be set before the
    // first frame is built.
    FicheSvcWPrincipal = FModule.get();
  }
  ~ParametresCommunication() override {
    // The frame goes first, while the global still points to the module, because its destruction
    // saves through it. The default launcher comes back last, so a fake one does not reach the
    // next test.
    FFrame.Remplacer();
    FicheSvcWPrincipal = nullptr;
    DefinirLanceurProgrammeSvcW(nullptr);
  }

  // The frame in the test's form, its windows made.
  TFicheSvcWParametresCommunication& Frame() {
    if (!FFrame) {
      // Construction loads the parameters; a change made to them afterwards shows in the controls
      // only once a handler rewrites them.
      FFrame = CreerFrame(&TFicheSvcWParametresCommunication::Classe);
      FFrame->SetParent(b.Fiche.get());
      CreerFenetres(*b.Fiche, b.Bureau);
    }
    return static_cast<TFicheSvcWParametresCommunication&>(*FFrame);
  }
  // The edit takes the focus, its text selected; the text is typed; the
  // focus goes to the check box at the bottom (the edit is left).
  void Saisir(TMVbsSkinEdit& AEdit, const Chaine& ATexte) {
    // A failed assertion leaves this helper, not the calling test. The text goes through the
    // desktop as characters, so the key filter takes part, and the change of focus is what runs
    // the exit handler.
    ASSERT_TRUE(AEdit.SetFocus());
    AEdit.SelectAll();
    for (char16_t c : ATexte) b.Bureau.Character(c);
    ASSERT_TRUE(Frame().cbDiffererErreur401->SetFocus());
  }
  TypeParametresSvcW& Parametres() { return FModule->Parametres(); }

  TUtilisateursSvcWEssai FUtilisateurs;
  // Declared before `FModule`, which takes its loop: members are built in this order and destroyed
  // in the reverse one, so the loop outlives the module.
  TBureauDeTest b{600, 300};
  TPossede<TFicheSvcWPrincipal> FModule = CreerPossede<TFicheSvcWPrincipal>(b.Boucle);
  TPossede<TMVCustomFrame> FFrame;
  std::vector<std::string> FMessages;
};

const std::string KMessagePort = "Le port d'écoute TCP / IP doit être compris entre 0 et 65535.";
const std::string KMessageTaille = "La taille maximale spécifiée pour les messages est incorrecte.";

TEST(AdresseLocaleSvcW, LaPremiereQuiNEstPasLaBoucleSinonLaBoucle) {
  struct Cas {
    std::vector<std::string> Adresses;
    std::string Attendue;
  };
  // In turn: loopback skipped, the system's order kept between two outside addresses, loopback
  // alone, and an empty list.
  for (const Cas& c : std::vector<Cas>{{{"127.0.0.1", "192.168.1.20", "10.0.0.3"}, "192.168.1.20"},
                                       {{"10.0.0.3", "192.168.1.20"}, "10.0.0.3"},
                                       {{"127.0.0.1"}, "127.0.0.1"},
                                       {{}, "127.0.0.1"}})
    EXPECT_EQ(ChoisirAdresseLocaleSvcW(c.Adresses), c.Attendue);
}

TEST_F(ParametresCommunication, UnPortHorsDesBornesEstRefuseUnBonPortChangeLUrl) {
  TFicheSvcWParametresCommunication& f = Frame();
  EXPECT_EQ(U8(f.edPortIp->Text()), "8080");
  // The expected address is computed, not written out, because it depends on the machine that runs
  // the test.
  EXPECT_EQ(U8(f.EditUrlDocumentWsdl->Text()), "http://" + AdresseLocaleSvcW() + ":8080/");
  // Five digits pass the key filter, so the range check on exit is what refuses 70000; the old
  // port must then be back in both the module and the edit.
  Saisir(*f.edPortIp, u"70000");
  EXPECT_EQ(FMessages, std::vector<std::string>{KMessagePort});
  EXPECT_EQ(Parametres().PortIp, 8080);
  EXPECT_EQ(U8(f.edPortIp->Text()), "8080");
  FMessages.clear();
  Saisir(*f.edPortIp, u"8081");
  EXPECT_TRUE(FMessages.empty());
  EXPECT_EQ(Parametres().PortIp, 8081);
  EXPECT_EQ(U8(f.EditUrlDocumentWsdl->Text()), "http://" + AdresseLocaleSvcW() + ":8081/");
}

TEST_F(ParametresCommunication, UneTailleNulleOuHorsDesEntiersDe32BitsEstRefusee) {
  Parametres().AppliquerTailleLimite = true;  // else the edit is read only
  TFicheSvcWParametresCommunication& f = Frame();
  struct Cas {
    Chaine Texte;
    bool Refusee;
    int32_t Attendue;
  };
  // The refused texts come first, while the size is still the initial 100; once 2147483647 is
  // accepted, a refusal would leave that value instead. 2147483648 fits 64 bits but not the
  // setting, and the 23-digit number overflows the conversion itself.
  for (const Cas& c : std::vector<Cas>{{u"0", true, 100},
                                       {u"2147483648", true, 100},
                                       {u"99999999999999999999999", true, 100},
                                       {u"2147483647", false, 2147483647},
                                       {u"250", false, 250}}) {
    FMessages.clear();
    Saisir(*f.edTailleLimite, c.Texte);
    EXPECT_EQ(FMessages, c.Refusee ? std::vector<std::string>{KMessageTaille} : std::vector<std::string>{})
        << U8(c.Texte);
    EXPECT_EQ(Parametres().TailleLimite, c.Attendue) << U8(c.Texte);
    EXPECT_EQ(U8(f.edTailleLimite->Text()), std::to_string(c.Attendue));
  }
}

TEST_F(ParametresCommunication, LeTexteDeLaTailleEstCoupeAutourDeLEdit) {
  TFicheSvcWParametresCommunication& f = Frame();
  EXPECT_EQ(U8(f.cbAppliquerTailleLimite->Caption), "Rejeter les messages de plus de");
  EXPECT_EQ(U8(f.lbTailleLimite->Caption), "Ko");
  // Arial 8 in block glyphs: 6 pixels a character; the square 11, the
  // caption 6 after it, the edit 3 after the caption.
  EXPECT_EQ(f.edTailleLimite->Left, f.cbAppliquerTailleLimite->Left + 31 * 6 + 11 + 6 + 3);
  // The label hangs on the edit's actual width, so the two stay 3 pixels apart wherever the
  // caption ends.
  EXPECT_EQ(f.lbTailleLimite->Left, f.edTailleLimite->Left + f.edTailleLimite->Width + 3);
  EXPECT_EQ(U8(f.PanelTitreParametres->Titre()), "Paramètres de communication");
  EXPECT_EQ(U8(f.gbTraitement->Caption), "Options de traitement");
  EXPECT_EQ(U8(f.btnNavigateur->Caption), "Ouvrir dans un navigateur");
}

TEST_F(ParametresCommunication, LesEditsNeGardentQueLesChiffres) {
  Parametres().AppliquerTailleLimite = true;
  TFicheSvcWParametresCommunication& f = Frame();
  for (TMVbsSkinEdit* e : {f.edPortIp, f.edTailleLimite}) {
    ASSERT_TRUE(e->SetFocus());
    // The caret is put at the end with nothing selected, so an accepted character is appended
    // rather than replacing the text.
    e->SetSelection(static_cast<int32_t>(e->Text().size()), 0);
    const std::string avant = U8(e->Text());
    // The literal is split because "\x017" would be read as the single character 0x17. Of the four
    // characters sent, only the 7 may arrive.
    for (char16_t c : Chaine(u"a-\x01" u"7")) b.Bureau.Character(c);
    EXPECT_EQ(U8(e->Text()), avant + "7");
  }
}

TEST_F(ParametresCommunication, LesCasesCopientLeurEtatDansLeModule) {
  Parametres().AppliquerTailleLimite = true;
  TFicheSvcWParametresCommunication& f = Frame();
  EXPECT_TRUE(f.cbAppliquerTailleLimite->Checked());
  EXPECT_FALSE(f.edTailleLimite->ReadOnly());
  EXPECT_TRUE(f.cbDiffererTraitementSoap->Checked());
  // A real click, not a direct call of the handler, so the wiring done by the description is
  // tested as well.
  f.cbAppliquerTailleLimite->Click();
  EXPECT_FALSE(Parametres().AppliquerTailleLimite);
  EXPECT_TRUE(f.edTailleLimite->ReadOnly());
  f.cbDiffererTraitementSoap->Click();
  EXPECT_FALSE(Parametres().DiffererTraitementSoap);
  f.cbDiffererErreur401->Click();
  EXPECT_FALSE(Parametres().DiffererErreur401);
}

TEST_F(ParametresCommunication, DemarreSeulLeBoutonDuNavigateurEstUtilisable) {
  TFicheSvcWParametresCommunication& f = Frame();
  // Port 0 lets the system pick a free port, so the test does not clash with a service already
  // listening.
  Parametres().PortIp = 0;
  ASSERT_TRUE(FModule->DemarrerServeurHttp());
  f.Actualiser();
  EXPECT_TRUE(f.lbArretNecessaire->Visible);
  EXPECT_TRUE(f.btnNavigateur->Enabled);
  for (TControl* c : std::vector<TControl*>{f.edPortIp, f.cbAppliquerTailleLimite, f.edTailleLimite,
                                            f.lbTailleLimite, f.cbDiffererTraitementSoap, f.cbDiffererErreur401})
    EXPECT_FALSE(c->Enabled);
  FModule->ArreterServeurHttp();
  // The frame does not follow the server by itself: `Actualiser` has to be called after the stop
  // as after the start.
  f.Actualiser();
  EXPECT_FALSE(f.lbArretNecessaire->Visible);
  EXPECT_FALSE(f.btnNavigateur->Enabled);
  EXPECT_TRUE(f.edPortIp->Enabled);
  EXPECT_TRUE(f.cbDiffererErreur401->Enabled);
  // What is shown through the frame is also the interface of the screen's
  // displays.
  IAffichageActualisable* a = nullptr;
  EXPECT_EQ(static_cast<TInterfaceControle&>(f).QueryInterface(IAffichageActualisable::IID, reinterpret_cast<void**>(&a)), S_OK);
  EXPECT_EQ(a, static_cast<IAffichageActualisable*>(&f));
}

TEST_F(ParametresCommunication, LaDestructionEnregistreLesReglages) {
  Saisir(*Frame().edPortIp, u"8081");
  // Destroys the frame, which is the moment at which the settings are written.
  FFrame.Remplacer();
  EXPECT_EQ(U8(Chaine(KCleServiceWeb)), "Software\\Morvane\\Zentavio\\Service web");
  TRegistre registre;
  registre.SetRacine(Chaine(KCleServiceWeb));
  // The default of 0 differs from 8081, so a value that was not saved would show.
  EXPECT_EQ(registre.LireUserClefInt(u"PortIp", 0), 8081);
}

TEST_F(ParametresCommunication, LeNavigateurRecoitLUrlCommeSeulArgument) {
  std::vector<std::string> lancements;
  DefinirLanceurProgrammeSvcW([&](const std::string& p, const std::vector<std::string>& a) {
    std::string l = p;
    // Each argument is preceded by a bar, so a URL split in two would show as one bar more.
    for (const std::string& x : a) l += "|" + x;
    lancements.push_back(l);
    return true;
  });
  TFicheSvcWParametresCommunication& f = Frame();
  Saisir(*f.edPortIp, u"8081");
  f.btnNavigateur->Click();
  EXPECT_EQ(lancements, std::vector<std::string>{"xdg-open|http://" + AdresseLocaleSvcW() + ":8081/"});
}

// The real opener: an "xdg-open" of the test's own, first on the path,
// writes the count of its arguments and each of them. A URL full of what a
// shell would read arrives as one argument, untouched, and runs nothing.
TEST_F(ParametresCommunication, LOuvreurEstLanceSansShell) {
  TDossierDEssai dossier;
  // The script writes to a temporary name and renames it, so the awaited ".args" file appears with
  // its content complete.
  dossier.Ecrire("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
  ASSERT_EQ(::chmod(dossier.Octets("xdg-open").c_str(), 0755), 0);
  const std::string chemin = dossier.Octets("") + ":" + (::getenv("PATH") ? ::getenv("PATH") : "/usr/bin:/bin");
  // The test's folder comes first on the path, so `posix_spawnp` finds this script before an
  // installed opener.
  TVariableDEssai path("PATH", chemin.c_str());
  TFicheSvcWParametresCommunication& f = Frame();
  const std::string url = "http://192.0.2.10:8081/;touch " + dossier.Octets("pris") + " $(id) `id` 'a b'";
  // The text is set without the focus leaving the edit; the exit handler would rebuild the URL and
  // lose it.
  f.EditUrlDocumentWsdl->SetText(plat::FromUtf8(url));
  // The wait that follows is bounded: 12000 turns of 10 ms, two minutes at most.
  f.btnNavigateur->Click();
  // The opener is not waited for by the frame: its answer is, here.
  for (int i = 0; i < 12000 && !std::filesystem::exists(dossier.Octets("xdg-open.args")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(dossier.Lire("xdg-open.args"), "1\n" + url + "\n");
  // A shell would have run the "touch" after the semicolon and created this file.
  EXPECT_FALSE(std::filesystem::exists(dossier.Octets("pris")));
}

}  // namespace
