/*
 * Checks how connection settings travel between the settings store or the command line, a
 * parameter set and the two TMvClient components, one for the controller and one for the data. The
 * fixture points the store at a temporary folder and records messages, so a test can compare what
 * the user would have been told. A set is created, initialised and then read, and reading also
 * fills the two clients. Port checking and the named collection of sets are tested apart.
 */
#include "net/client/ParametresConnexion.h"

#include <gtest/gtest.h>

#include "app/system/LigneDeCommande.h"
#include "app/system/Registre.h"
#include "app/system/testing/DossierDEssai.h"
#include "ui/I_GestionSkin.h"

namespace {

class ParametresConnexion : public ::testing::Test {
 protected:
  // The two clients get different ports, so a value that lands in the wrong one shows. The
  // controller's first port, 49200, comes back below as its UDP port.
  ParametresConnexion() : controleur(u"49200", u"49201"), donnees(u"49300", u"49300") {
    // Replaces the message box: only the text is kept and the answer 1 comes back at once, so no
    // test waits for a user.
    ProcAfficherMessageSkinne = [this](bool, const Chaine& m, const Chaine&, uint8_t, uint8_t, TControl*, int32_t,
                                       int32_t, int32_t, bool) {
      messages.push_back(m);
      return TModalResult{1};
    };
    DefinirDossiersRegistre(dossier.Chemin("machine"), dossier.Chemin("user"));
    registre.SetRacine(u"Software\\Essai\\8.0\\");
  }
  // The hook captures `this` and, like the store folders and the command line, is not a member;
  // left in place, it would let a later message reach a destroyed object.
  ~ParametresConnexion() override {
    ProcAfficherMessageSkinne = nullptr;
    DefinirDossiersRegistre({}, {});
    TCmdLine::DefinirParametres(std::vector<Chaine>{});
  }
  // A set read from the settings store, as the start-up builds it.
  TParametresReseauClientZvRegistre* LireRegistre() {
    // The caller owns the set, which is given the addresses of the fixture's registry and clients.
    auto* p = Creer<TParametresReseauClientZvRegistre>(&registre, &controleur, &donnees);
    p->Initialiser();
    p->Lire();
    return p;
  }

  TDossierDEssai dossier;
  TRegistre registre;
  TMvClient controleur;
  TMvClient donnees;
  std::vector<Chaine> messages;
};

struct Possede {
  TObject* o;
  ~Possede() { Liberer(o); }
};

// The analysis code and the verdict are separate: 0 passes silently, 1 and 3 pass with a message,
// and only 2 refuses the port.
TEST_F(ParametresConnexion, UnPortEstVerifieEtLUtilisateurSaitPourquoi) {
  struct Cas {
    const char16_t* Port;
    int Genre;
    int Analyse;
    bool Accepte;
    const char16_t* Message;
  };
  // 65535 is the highest value a 16-bit port can hold and passes; 70000 and 0 are refused. The
  // name http still gives code 1 here because of the protocol kind 7.
  for (const Cas& c : {
           Cas{u"50000", KGenreProtocoleTcp, 0, true, nullptr},
           Cas{u"65535", KGenreProtocoleUdp, 0, true, nullptr},
           Cas{u"8080", KGenreProtocoleTcp, 3, true,
               u"8080 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité "
               u"avec d'autres applications."},
           Cas{u"70000", KGenreProtocoleTcp, 2, false, u"70000 n'est pas un numéro de port valide."},
           Cas{u"0", KGenreProtocoleUdp, 2, false, u"0 n'est pas un numéro de port valide."},
           Cas{u"zv-service-inconnu", KGenreProtocoleTcp, 1, true,
               u"Impossible de trouver le service zv-service-inconnu. Vérifier l'orthographe ou définir le service."},
           Cas{u"http", 7, 1, true,
               u"Impossible de trouver le service http. Vérifier l'orthographe ou définir le service."},
       }) {
    messages.clear();
    int port = -1;
    EXPECT_EQ(AnalyserNumeroPort(c.Port, c.Genre, port), c.Analyse) << plat::ToUtf8(c.Port);
    EXPECT_EQ(VerifierNumeroPort(c.Port, c.Genre), c.Accepte) << plat::ToUtf8(c.Port);
    // Both calls above feed the same list, so this also proves that they show one message between
    // them and not one each.
    EXPECT_EQ(messages, c.Message ? std::vector<Chaine>{c.Message} : std::vector<Chaine>{}) << plat::ToUtf8(c.Port);
  }
}

TEST_F(ParametresConnexion, LeModeDuRegistreChoisitLaConnexion) {
  struct Cas {
    int Mode;
    TypeModeConnexionClient Attendu;
    bool RechercheUdp;
  };
  // Modes 0 and 1 both lead to the controller and differ only in the UDP search; 2 leads to the
  // server.
  for (const Cas& c : {Cas{0, MC_Controleur, true}, Cas{1, MC_Controleur, false}, Cas{2, MC_Serveur, false}}) {
    // The value is written under the current root, hence the move to the Connexion subkey and back
    // before the set is read.
    registre.SetRacine(u"Software\\Essai\\8.0\\Connexion");
    registre.EcrireClefsInt(u"Mode Connexion Serveur", c.Mode);
    registre.SetRacine(u"Software\\Essai\\8.0\\");
    TParametresReseauClientZvRegistre* p = LireRegistre();
    Possede pp{p};
    EXPECT_EQ(p->ModeConnexion(), c.Attendu) << c.Mode;
    EXPECT_EQ(p->ParametresConnexionAuControleur().RechercheUdpActivee(), c.RechercheUdp) << c.Mode;
    EXPECT_FALSE(p->ParametresConnexionAuServeur().RechercheUdpActivee());
    EXPECT_EQ(registre.GetRacine(), u"Software\\Essai\\8.0\\");
  }
}

TEST_F(ParametresConnexion, CeQuiEstEcritSeRelitEtVaDansLesClients) {
  {
    // This first set dies with the block, so the second one below cannot owe its values to the
    // same object.
    TParametresReseauClientZvRegistre* p = LireRegistre();
    Possede pp{p};
    // Nothing stored yet: the components' defaults, UDP search toward the
    // controller, "localhost".
    EXPECT_EQ(p->ParametresConnexionAuControleur().PortUdpServeur(), u"49200");
    EXPECT_EQ(p->ParametresConnexionAuServeur().AdresseIpServeur(), u"localhost");
    EXPECT_TRUE(p->ParametresConnexionAuControleur().RechercheUdpActivee());
    EXPECT_TRUE(p->VerrouillageAutomatique());
    p->SetModeConnexion(MC_Serveur);
    p->ParametresConnexionAuServeur().SetAdresseIpServeur(u"serveur.local");
    // 49310 and 49211 differ from the ports the clients were built with, so a default left in
    // place would fail the checks below.
    p->ParametresConnexionAuServeur().SetPortTcpServeur(u"49310");
    p->ParametresConnexionAuControleur().SetPortTcpServeur(u"49211");
    p->SetVerrouillageAutomatique(false);
    p->Ecrire();
  }
  TParametresReseauClientZvRegistre* p = LireRegistre();
  Possede pp{p};
  EXPECT_EQ(p->ModeConnexion(), MC_Serveur);
  EXPECT_EQ(p->ParametresConnexionAuServeur().AdresseIpServeur(), u"serveur.local");
  EXPECT_EQ(p->ParametresConnexionAuControleur().PortTcpServeur(), u"49211");
  EXPECT_FALSE(p->VerrouillageAutomatique());
  // Reading synchronises: the values are in the clients.
  EXPECT_EQ(donnees.AdresseIpServeur(), u"serveur.local");
  EXPECT_EQ(donnees.PortTcpServeur(), u"49310");
  EXPECT_EQ(controleur.PortTcpServeur(), u"49211");
  EXPECT_TRUE(controleur.ConnexionTcpAutomatique());
  EXPECT_TRUE(p->Verifier());
}

TEST_F(ParametresConnexion, LaLigneDeCommandeDonneLesParametres) {
  struct Cas {
    std::vector<Chaine> Ligne;
    bool Present;
    TypeModeConnexionClient Mode;
    const char16_t* Profil;
    const char16_t* Options;
  };
  for (const Cas& c : {
           // -ST selects the server, and the address not given comes out as localhost; -CU and -CT
           // keep the controller. A bare word is a profile name and counts as a parameter, whereas
           // -P alone sets the name but leaves PrmCnxPresent() false.
           Cas{{u"zv", u"-P", u"Lycée", u"-ST", u"49301"}, true, MC_Serveur, u"Lycée",
               u"-P \"Lycée\" -ST \"49301\" -SA \"localhost\""},
           Cas{{u"zv", u"-CU", u"49250"}, true, MC_Controleur, u"", u"-P \"\" -CU \"49250\""},
           Cas{{u"zv", u"-CT", u"49251", u"-CA", u"ctrl"}, true, MC_Controleur, u"",
               u"-P \"\" -CT \"49251\" -CA \"ctrl\""},
           Cas{{u"zv", u"Collège"}, true, MC_Controleur, u"Collège", u"-P \"Collège\" -CU \"49200\""},
           Cas{{u"zv", u"-P", u"Seul"}, false, MC_Controleur, u"Seul", u"-P \"Seul\" -CU \"49200\""},
       }) {
    TCmdLine::DefinirParametres(c.Ligne);
    auto* p = Creer<TParametresReseauClientZvLigneDeCommande>(&controleur, &donnees);
    Possede pp{p};
    // The question mark tells a callback that was not called from one called with an empty name,
    // as happens for `-CU 49250`, which gives no profile.
    Chaine profil = u"?";
    p->SurNomProfil = [&profil](const Chaine& n) { profil = n; };
    p->Initialiser();
    p->Lire();
    const std::string ligne = plat::ToUtf8(c.Ligne.back());
    EXPECT_EQ(p->PrmCnxPresent(), c.Present) << ligne;
    EXPECT_EQ(p->ModeConnexion(), c.Mode) << ligne;
    EXPECT_EQ(p->NomProfil(), c.Profil) << ligne;
    EXPECT_EQ(p->ConstruireParametresLigneDeCommande(p->NomProfil()), c.Options) << ligne;
    // Only parameters given on the command line reach the application.
    EXPECT_EQ(profil, c.Present ? Chaine(c.Profil) : Chaine(u"?")) << ligne;
    if (c.Mode == MC_Serveur) {
      EXPECT_EQ(donnees.AdresseIpServeur(), u"localhost");
      EXPECT_EQ(donnees.PortTcpServeur(), u"49301");
    }
  }
}

// An empty or already used name is refused, and choosing an unknown name leaves the current one
// untouched, so the current name still designates a set that exists.
TEST_F(ParametresConnexion, LaCollectionDesigneUnJeuQuiExiste) {
  TMultiParametresReseau jeux;
  EXPECT_EQ(jeux.Courants(), nullptr);
  EXPECT_TRUE(jeux.AjouterJeuParametresReseau(u"Registre", LireRegistre()));
  EXPECT_FALSE(jeux.AjouterJeuParametresReseau(u"Registre", LireRegistre()));
  EXPECT_FALSE(jeux.AjouterJeuParametresReseau(u"", LireRegistre()));
  jeux.SetNomJeuCourant(u"Registre");
  jeux.SetNomJeuCourant(u"Inconnu");
  EXPECT_EQ(jeux.NomJeuCourant(), u"Registre");
  EXPECT_EQ(jeux.Courants(), jeux.ParametresReseau(u"Registre"));
  EXPECT_EQ(jeux.ParametresReseau(u""), nullptr);
  EXPECT_TRUE(jeux.Verifier());
}

}  // namespace
