// The subjects port type, and the promotions (with their relations), the
// groupings, the modules and curricula, the courses and the teachers port
// types after it, on the program's road, in one event loop: our data server
// in-process over a small generated school, the web service loading it, its
// HTTP server on a loopback ephemeral port, and SOAP 1.2 requests posted to
// it with the connected user's credentials (one of the data server's two
// demonstration users, or one a test adds). Each change is then looked for
// on both sides: the web service's article and the data server's article of
// the same ident, field by field.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/system/testing/DossierDEssai.h"
#include "app/translation/Traduction.h"
#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "model/base/MajGlobalesTablesXiZV.h"
#include "net/netbase/ListeNetBases.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "peers/BaseDemonstration.h"
#include "peers/ServeurDemonstration.h"
#include "platform/text/Encodings.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Numbers.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_RelationRessourceMatiere.h"
#include "rules/SupChaineComposee.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupRessource.h"
#include "startup/ApplicationServiceWeb.h"
#include "startup/CopieDeTravailServiceWeb.h"
#include "startup/UtilisateurConnecteClient.h"
#include "tests/e2e/testing/ServiceWebEssai.h"
#include "users/base/BaseXiUtilisateurs.h"
#include "users/connexion/GestionUtilisateurConnecte.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "webservice/module/EcrSvcWPrincipal.h"
#include "webservice/services/SupSvcWImplementations.h"
#include "webservice/services/SupSvcWRegroupements.h"
#include "webservice/testing/EnveloppesSvcW.h"

namespace {

// A small school: subjects (the first pair incompatible), courses of
// those subjects, user copies, two classes and a TD group, two curricula
// holding the first two modules of three; the base does not manage links
// by students.
Chaine EcrireEcole(const std::filesystem::path& ADossier) {
  const TypeProfilBase p{.Nom = u"matieres", .Professeurs = 3, .Classes = 2, .TD = 1, .Salles = 2, .Matieres = 4,
                        .Cours = 12, .RelationsCours = 12, .Cursus = 2, .Modules = 3, .RelationsCursusModule = 2,
                        .CopiesUtilisateur = 3};
  TPossede<TBaseXiZV> base(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>()));
  TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
  GenererBaseProduit(net.get(), p, 1);
  base->ParametresConfiguration()->SetGestionParEleves(false);
  std::filesystem::create_directories(ADossier);
  const Chaine nom = plat::FromUtf8((ADossier / "Matieres.ztv").string());
  EcrireBaseProduit(net.get(), nom);
  net.Remplacer();
  return nom;
}

// One SOAP answer: whether it was no fault, its text (the result's items,
// or the fault's text).
struct TypeReponse {
  bool Succes = false;
  std::vector<std::string> Valeurs;
  std::string Faute;
  std::string Brute;
  std::string Valeur() const { return Valeurs.empty() ? std::string() : Valeurs.front(); }
};

class MatieresParHttp : public ::testing::Test, protected TestPairs::TServiceWebSurServeur {
 protected:
  TDossierDEssai dossier;
  TCopieDeTravailServiceWeb copie;
  TPossede<TFicheSvcWPrincipal> http;
  TRef<IMajGlobalesTablesXi> globales{Creer<TMajGlobalesTablesXiZV>()};

  // The demonstration user the web service logs in as: the one who does not
  // administer the profile, unless a test says otherwise.
  virtual TypeIdentifiantsServeurDemo Identifiants() const { return TypeUtilisateursServeurDemo{}.Utilisateur; }
  // What a test adds to the data server's users before the web service
  // logs in.
  virtual void AvantConnexion() {}

  void SetUp() override {
    Preparer(plat::ToUtf8(dossier.Chemin()));
    // The product's globals follow the web service's base, as in the
    // program: the rules read the connected user's settings there (the
    // extraction marks).
    ListeNetBases().SetMajGlobalesTablesXi(globales);
    ASSERT_TRUE(Demarrer(EcrireEcole(plat::ToUtf8(dossier.Chemin("bases"))))) << (journal.empty() ? "" : journal.back());
    AvantConnexion();
    // The connected user as the program registers it: its rights on the
    // data link's server profile come from the user base the data server
    // hands the client.
    DefinirContexteUtilisateurs({&NumeroProfilDuLienDonnees, nullptr});
    EnregistrerUtilisateurConnecte();
    const TypeIdentifiantsServeurDemo identifiants = Identifiants();
    DonnerLogin(identifiants.Login, identifiants.MotDePasse);
    ASSERT_TRUE(Charger()) << "state " << static_cast<int>(machine->GetEtatCourant()) << " " << Journal();
    // On a loaded machine the connected user's record and the data link's
    // profile may be known a little after the load: the rights wait for them.
    TRef<IGestionUtilisateurConnecte> connecte = GetGestionUtilisateurConnecte();
    ASSERT_TRUE(connecte);
    ASSERT_TRUE(TournerJusqua([&] { return connecte->GetNumero() != 0 && NumeroProfilServeurCourant() != 0; }));
    TypeLiensSvcW liens;
    liens.AutorisationHttp = [] { return std::optional<std::string>(FicheNetClient->AutorisationHttp()); };
    http = CreerPossede<TFicheSvcWPrincipal>(boucle, std::move(liens));
    http->ServeurHttp().Reglages().FAdresse = "127.0.0.1";
    http->Parametres().PortIp = 0;
    http->SetCopieDeTravail(&copie);
    ASSERT_TRUE(http->DemarrerServeurHttp());
  }
  void TearDown() override {
    if (http) {
      http->ArreterServeurHttp();
      http->SetCopieDeTravail(nullptr);
      http.Remplacer();
    }
    SupprimerUtilisateurConnecte();
    DefinirContexteUtilisateurs({});
    Arreter();
    // The list of net bases empties without telling the globals.
    globales->MettreAJourGlobales(0, nullptr);
    ListeNetBases().SetMajGlobalesTablesXi(nullptr);
  }

  static TBaseXiZV* B() { return Copie()->BaseXiZV(); }
  TBaseXiZV* S() const { return dynamic_cast<TNetBaseZV*>(serveur->BaseServie())->BaseXiZV(); }
  uint32_t Invocations() const { return serveur->Serveur()->InvocationsServices(); }

  // The operation posted over loopback HTTP, the loop pumped at the outer
  // level (where the web server serves) until the whole answer has come
  // (the server closes the connection after it).
  TypeReponse Appeler(const std::string& AOperation, const std::string& AParametres = {},
                      const std::string& APort = "IZvSvcWMatieres") {
    const std::string corps =
        TestSvcW::Enveloppe12("<zv:" + AOperation + ">" + AParametres + "</zv:" + AOperation + ">");
    const std::string requete = "POST /soap HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nAuthorization: " +
                                FicheNetClient->AutorisationHttp() + "\r\nSOAPAction: \"urn:" + APort + "#" +
                                AOperation + "\"\r\nContent-Type: application/soap+xml; charset=utf-8\r\n" +
                                "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(http->PortEcoute());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    TypeReponse r;
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      close(fd);
      ADD_FAILURE() << "no connection";
      return r;
    }
    fcntl(fd, F_SETFL, O_NONBLOCK);
    std::string_view reste = requete;
    std::string recu;
    bool ferme = false;
    PomperJusqua([&] {
      while (!reste.empty()) {
        const ssize_t n = send(fd, reste.data(), reste.size(), MSG_NOSIGNAL);
        if (n <= 0) break;
        reste.remove_prefix(static_cast<size_t>(n));
      }
      char tampon[8192];
      for (;;) {
        const ssize_t n = recv(fd, tampon, sizeof tampon, 0);
        if (n > 0) {
          recu.append(tampon, static_cast<size_t>(n));
          continue;
        }
        ferme = n == 0;
        break;
      }
      return ferme;
    });
    close(fd);
    const size_t debut = recu.find("\r\n\r\n");
    EXPECT_NE(debut, std::string::npos) << recu;
    if (debut == std::string::npos) return r;
    r.Brute = recu.substr(debut + 4);
    pugi::xml_document d;
    EXPECT_TRUE(d.load_buffer(r.Brute.data(), r.Brute.size())) << r.Brute;
    if (const pugi::xml_node faute = d.select_node("//*[local-name()='Fault']").node()) {
      r.Faute = faute.select_node(".//*[local-name()='Text']").node().child_value();
      return r;
    }
    r.Succes = true;
    if (const pugi::xml_node retour = d.select_node("//return").node()) {
      // An empty return is an empty array, or an empty text (Valeur()).
      if (!retour.first_child()) {
      } else if (retour.first_child().type() == pugi::node_element) {
        for (const pugi::xml_node item : retour.children()) r.Valeurs.emplace_back(item.child_value());
      } else {
        r.Valeurs.emplace_back(retour.child_value());
      }
    }
    return r;
  }

  static std::string Cle(uint32_t ACle) { return "<AMatiere>" + std::to_string(ACle) + "</AMatiere>"; }
  static std::string Tableau(std::initializer_list<uint32_t> ACles) {
    std::string r = "<ATableau>";
    for (const uint32_t k : ACles) r += "<TZvSvcWCleMatiere>" + std::to_string(k) + "</TZvSvcWCleMatiere>";
    return r + "</ATableau>";
  }
  static std::string Element(const std::string& ANom, const std::string& AValeur) {
    return "<" + ANom + ">" + AValeur + "</" + ANom + ">";
  }
  static std::string Texte(std::u16string_view ACle, std::initializer_list<plat::FormatArg> AArgs = {}) {
    return plat::ToUtf8(TexteErreurSvcW(ACle, AArgs));
  }
  static std::string TexteServeur(std::u16string_view ACle, std::initializer_list<plat::FormatArg> AArgs = {}) {
    return Texte(ACle, AArgs) + "\r\n" + plat::ToUtf8(Traduction(u"SupSvcWImplementationsErreurServeur"));
  }
  static std::string Compose(std::initializer_list<const char16_t*> AModeles, std::initializer_list<uint32_t> ACles) {
    const auto* m = AModeles.begin();
    TypeChaineComposee c;
    InitialiserChaineComposee(Traduction(m[0]), Traduction(m[1]), Traduction(m[2]), c);
    for (const uint32_t k : ACles) AjouterFragment(plat::FromUtf8(std::to_string(k)), c);
    return plat::ToUtf8(StrChaineComposee(c));
  }

  // The data server's article of the same ident as the web service's
  // article ANumero (0: none).
  uint32_t SurLeServeur(uint32_t ANumero) const {
    return S()->XiMatiere()->IdentEnNumero(B()->XiMatiere()->NumeroEnIdent(ANumero));
  }
  // Both sides hold the same subject, field by field (the owner by name).
  void MemesChamps(uint32_t ANumero) const {
    const uint32_t s = SurLeServeur(ANumero);
    ASSERT_NE(s, 0u);
    const TypeMatiere& c = B()->XiMatiere()->GetArticle(ANumero)->FContenu;
    const TypeMatiere& v = S()->XiMatiere()->GetArticle(s)->FContenu;
    EXPECT_EQ(c.Ident, v.Ident);
    EXPECT_EQ(c.CodeMatiere.EnChaine(), v.CodeMatiere.EnChaine());
    EXPECT_EQ(c.Identifiant.EnChaine(), v.Identifiant.EnChaine());
    EXPECT_EQ(c.Libelle.EnChaine(), v.Libelle.EnChaine());
    EXPECT_EQ(c.NomComplet.EnChaine(), v.NomComplet.EnChaine());
    EXPECT_EQ(c.CoeffCCCA, v.CoeffCCCA);
    EXPECT_EQ(c.MaxHeuresJour, v.MaxHeuresJour);
    EXPECT_EQ(c.MaxHeuresHebdo, v.MaxHeuresHebdo);
    EXPECT_EQ(c.CouleurMatiere, v.CouleurMatiere);
    EXPECT_EQ(c.EstPublie, v.EstPublie);
    EXPECT_EQ(c.NonImprimable, v.NonImprimable);
    TypeCopieUtilisateur pc{}, pv{};
    B()->XiCopieUtilisateur()->TryGet(c.Proprietaire, pc);
    S()->XiCopieUtilisateur()->TryGet(v.Proprietaire, pv);
    EXPECT_EQ(pc.Nom.EnChaine(), pv.Nom.EnChaine());
  }
  uint32_t Matiere(const std::string& ALibelle, const std::string& ACode) {
    const TypeReponse r = Appeler("AccederMatiereParLibelleEtCode",
                                  Element("ALibelle", ALibelle) + Element("ACode", ACode));
    EXPECT_TRUE(r.Succes) << r.Faute;
    return r.Succes ? static_cast<uint32_t>(std::stoul(r.Valeur())) : 0;
  }
  // A subject that a course uses.
  uint32_t MatiereUtilisee() const {
    for (uint32_t n : B()->XiMatiere()->NumerosArticles())
      if (n != B()->XiMatiere()->FNumeroArticleVide && !B()->XiCours()->NumerosArticlesDeMatiereNumero(n).empty())
        return n;
    return 0;
  }
};

TEST_F(MatieresParHttp, ReadsAnswerFromTheWorkingCopy) {
  const TypeReponse nombre = Appeler("NombreMatieres");
  ASSERT_TRUE(nombre.Succes) << nombre.Faute;
  EXPECT_EQ(nombre.Valeur(), "4");
  const TypeReponse toutes = Appeler("ToutesLesMatieres");
  ASSERT_EQ(toutes.Valeurs.size(), 4u) << toutes.Brute;
  for (size_t i = 1; i < toutes.Valeurs.size(); ++i)
    EXPECT_LT(std::stoul(toutes.Valeurs[i - 1]), std::stoul(toutes.Valeurs[i]));
  const uint32_t k = Matiere("Mathématiques", "M0001");
  EXPECT_EQ(Appeler("LibelleMatiere", Cle(k)).Valeur(), "Mathématiques");
  EXPECT_EQ(Appeler("CodeMatiere", Cle(k)).Valeur(), "M0001");
  // An article without owner reads as no name.
  const TypeReponse proprietaire = Appeler("ProprietaireMatiere", Cle(k));
  EXPECT_TRUE(proprietaire.Succes) << proprietaire.Faute;
  EXPECT_EQ(proprietaire.Valeur(), "");
  EXPECT_EQ(Appeler("AccederMatiereParLibelleEtCode", Element("ALibelle", "Mathématiques") + Element("ACode", "M0002"))
                .Faute,
            Texte(u"SupSvcWMatieresIntrouvable_SS", {Chaine(u"Mathématiques"), Chaine(u"M0002")}));
  const uint32_t k2 = Matiere("Français", "M0002");
  EXPECT_EQ(Appeler("IncompatibiliteMatiere", Cle(k)).Valeurs, std::vector<std::string>{std::to_string(k2)});
  EXPECT_TRUE(Appeler("IncompatibiliteMatiere", Cle(k2)).Valeurs.empty());
  EXPECT_EQ(Appeler("EnleverIncompatibiliteMatiere",
                    Element("AMatiere1", std::to_string(k2)) + Element("AMatiere2", std::to_string(k)))
                .Faute,
            TexteServeur(u"SupSvcWMatieresEchecSuppressionImcompatibilite_DD", {k2, k}));
  // Three bad keys: one fault in input order.
  const uint32_t vide = B()->XiMatiere()->FNumeroArticleVide;
  EXPECT_EQ(Appeler("LibellesTableauDeMatieres", Tableau({999, vide, 998})).Faute,
            Compose({u"SupSvcWMatieresUneMatiereInvalide", u"SupSvcWMatieresDeuxMatieresInvalides",
                     u"SupSvcWMatieresTroisMatieresInvalides"},
                    {999, vide, 998}));
}

TEST_F(MatieresParHttp, ValuesAreCheckedAndReachBothSides) {
  const uint32_t k = Matiere("Histoire", "M0003");
  ASSERT_NE(k, 0u);
  EXPECT_EQ(Appeler("ModifierLibelleMatiere", Cle(k) + Element("ALibelle", std::string(31, 'a'))).Faute,
            Texte(u"SupSvcWMatieresLibelleTropLong_D", {30}));
  EXPECT_EQ(Appeler("ModifierLibelleMatiere", Cle(k) + Element("ALibelle", " Maths")).Faute,
            Texte(u"SupSvcWMatieresLibelleAvecEspaces"));
  const TypeReponse libelle = Appeler("ModifierLibelleMatiere", Cle(k) + Element("ALibelle", "Histoire moderne"));
  EXPECT_TRUE(libelle.Succes) << libelle.Faute;
  EXPECT_EQ(B()->XiMatiere()->GetArticle(k)->FContenu.Libelle.EnChaine(), u"Histoire moderne");
  MemesChamps(k);

  const TypeReponse mhj = Appeler("ModifierMHJMatiere", Cle(k) + Element("AMHJ", "2h30"));
  EXPECT_TRUE(mhj.Succes) << mhj.Faute;
  EXPECT_EQ(Appeler("MHJMatiere", Cle(k) + Element("ASeparateur", ":")).Valeur(), "2:30");
  EXPECT_EQ(Appeler("MHJMatiere", Cle(k) + "<ASeparateur></ASeparateur>").Valeur(),
            "2" + plat::ToUtf8(Traduction(u"SupConstH")) + "30");
  MemesChamps(k);
  EXPECT_EQ(Appeler("ModifierMHJMatiere", Cle(k) + Element("AMHJ", "1h15")).Faute,
            Texte(u"SupSvcWMatieresMHNonCompatiblepasHoraire"));
  EXPECT_EQ(Appeler("ModifierMHJMatiere", Cle(k) + Element("AMHJ", "11h")).Faute,
            Texte(u"SupSvcWMatieresSeuilJourDepasse"));
  EXPECT_EQ(Appeler("ModifierMHHMatiere", Cle(k) + Element("AMHH", "51h")).Faute,
            Texte(u"SupSvcWMatieresSeuilJourDepasse"));
  EXPECT_TRUE(Appeler("ModifierMHJMatiere", Cle(k) + "<AMHJ></AMHJ>").Succes);
  EXPECT_EQ(B()->XiMatiere()->GetArticle(k)->FContenu.MaxHeuresJour, 0u);
  MemesChamps(k);

  EXPECT_EQ(Appeler("ModifierCoefficientMatiere", Cle(k) + Element("ACoefficient", "101")).Faute,
            Texte(u"EcrMatiereCoeffCompris0Et100"));
  EXPECT_EQ(Appeler("ModifierCoefficientMatiere", Cle(k) + Element("ACoefficient", "abc")).Faute,
            plat::ToUtf8(Traduction(u"SupImportErreurChampMalForme")) + " : XX,XX");
  const std::string deuxEtDemi = plat::ToUtf8(plat::FloatToStr(2.5, plat::SystemFormatSettings()));
  EXPECT_TRUE(Appeler("ModifierCoefficientMatiere", Cle(k) + Element("ACoefficient", deuxEtDemi)).Succes);
  EXPECT_EQ(Appeler("CoefficientMatiere", Cle(k)).Valeur(), deuxEtDemi);
  MemesChamps(k);
}

// The owner, logged in as the profile's administrator (true) or as the user
// who does not administer it (false).
class ProprietaireParHttp : public MatieresParHttp, public ::testing::WithParamInterface<bool> {
 protected:
  TypeIdentifiantsServeurDemo Identifiants() const override {
    const TypeUtilisateursServeurDemo demo;
    return GetParam() ? demo.Administrateur : demo.Utilisateur;
  }
};

TEST_P(ProprietaireParHttp, OnlyTheProfilesAdministratorChangesAnOwner) {
  const uint32_t k = Matiere("Histoire", "M0003");
  ASSERT_NE(k, 0u);
  const auto modifier = [&](const std::string& ANom) {
    return Appeler("ModifierProprietaireMatiere", Cle(k) + Element("AProprietaire", ANom)).Faute;
  };
  if (!GetParam()) {
    // The right is checked before the name is looked up: the current owner
    // (none), a user copy's name and an unknown name give the same text.
    for (const char* nom : {"", "Martin 0001", "Inconnu"})
      EXPECT_EQ(modifier(nom), TexteServeur(u"SupSvcWMatieresEchecModificationProprietaireNonAdmin")) << nom;
    EXPECT_EQ(Appeler("ProprietaireMatiere", Cle(k)).Valeur(), "");
    MemesChamps(k);
    return;
  }
  EXPECT_EQ(modifier("Martin 0001"), "");
  EXPECT_EQ(Appeler("ProprietaireMatiere", Cle(k)).Valeur(), "Martin 0001");
  MemesChamps(k);
  EXPECT_EQ(modifier("Martin 0001"), "");
  EXPECT_EQ(modifier("Inconnu"), Texte(u"SupSvcWMatieresProprietaireNonTrouve_S", {Chaine(u"Inconnu")}));
  EXPECT_EQ(Appeler("ProprietaireMatiere", Cle(k)).Valeur(), "Martin 0001");
  MemesChamps(k);
}

INSTANTIATE_TEST_SUITE_P(AdministrateurOuNon, ProprietaireParHttp, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& AInfo) {
                           return std::string(AInfo.param ? "Administrateur" : "NonAdministrateur");
                         });

TEST_F(MatieresParHttp, CreationsAndDeletionsReachBothSides) {
  const TypeReponse cree = Appeler("CreerMatiere", Element("ALibelle", "Astronomie") + Element("ACode", "AST"));
  ASSERT_TRUE(cree.Succes) << cree.Faute;
  const uint32_t ast = static_cast<uint32_t>(std::stoul(cree.Valeur()));
  EXPECT_EQ(B()->XiMatiere()->GetArticle(ast)->FContenu.Libelle.EnChaine(), u"Astronomie");
  MemesChamps(ast);
  EXPECT_EQ(Appeler("CreerMatiere", Element("ALibelle", "Astronomie") + Element("ACode", "AST")).Faute,
            TexteServeur(u"SupSvcWMatieresCreationImpossible_SS", {Chaine(u"Astronomie"), Chaine(u"AST")}));

  const uint32_t utilisee = MatiereUtilisee();
  ASSERT_NE(utilisee, 0u);
  EXPECT_EQ(Appeler("SupprimerMatiere", Cle(utilisee)).Faute,
            Compose({u"SupSvcWMatieresUneMatiereNonSupprimable", u"SupSvcWMatieresDeuxMatieresNonSupprimables",
                     u"SupSvcWMatieresTroisMatieresNonSupprimables"},
                    {utilisee}));
  EXPECT_TRUE(B()->XiMatiere()->GetArticle(utilisee));
  EXPECT_NE(SurLeServeur(utilisee), 0u);

  const uint32_t ident = B()->XiMatiere()->NumeroEnIdent(ast);
  const TypeReponse supprime = Appeler("SupprimerMatiere", Cle(ast));
  EXPECT_TRUE(supprime.Succes) << supprime.Faute;
  EXPECT_EQ(B()->XiMatiere()->IdentEnNumero(ident), 0u);
  EXPECT_EQ(S()->XiMatiere()->IdentEnNumero(ident), 0u);

  // Extraction marks are the connected user's: nothing goes to the data
  // server.
  const uint32_t avant = Invocations();
  EXPECT_EQ(Appeler("ExtraireTableauDeMatieres", Tableau({utilisee, 999999}) + Element("ASontExtraites", "true")).Faute,
            Compose({u"SupSvcWMatieresUneMatiereInvalide", u"SupSvcWMatieresDeuxMatieresInvalides",
                     u"SupSvcWMatieresTroisMatieresInvalides"},
                    {999999}));
  EXPECT_EQ(Appeler("MatiereEstExtraite", Cle(utilisee)).Valeur(), "true");
  EXPECT_EQ(Invocations(), avant);
}

// --- The promotions and the modules and curricula on the same road ---

class DonneesParHttp : public MatieresParHttp {
 protected:
  static constexpr const char* KPromotions = "IZvSvcWPromotions";
  static constexpr const char* KModulesCursus = "IZvSvcWModulesCursus";
  uint32_t Cle(const std::string& AOperation, const std::string& ANom, const std::string& ACode,
               const std::string& APort) {
    const TypeReponse r = Appeler(AOperation, Element("ANom", ANom) + Element("ACode", ACode), APort);
    EXPECT_TRUE(r.Succes) << AOperation << " " << r.Faute;
    return r.Succes ? static_cast<uint32_t>(std::stoul(r.Valeur())) : 0;
  }
  static std::string Arg(const std::string& ANom, uint32_t ACle) { return Element(ANom, std::to_string(ACle)); }
  // The data server's article of the same ident as the web service's.
  template <class T>
  static uint32_t AuServeur(T* ACopie, T* AServeur, uint32_t ANumero) {
    return AServeur->IdentEnNumero(ACopie->NumeroEnIdent(ANumero));
  }
};

TEST_F(DonneesParHttp, PromotionsAreClassesAndTheirChangesReachBothSides) {
  const uint32_t p = Cle("AccederPromotionParNomEtCode", "Classe 0001", "C0001", KPromotions);
  ASSERT_NE(p, 0u);
  TXiRessource* copie = B()->XiRessource();
  const uint32_t reservee = PremiereRessourceDuGenre(TypeGenreRessource::Classe, B());
  uint32_t td = 0;
  for (uint32_t n : copie->NumerosArticles())
    if (copie->GetArticle(n)->FContenu.Genre == TypeGenreRessource::TD && !copie->EstUnNumeroArticleVide(n)) td = n;
  ASSERT_NE(reservee, 0u);
  ASSERT_NE(td, 0u);
  for (const uint32_t cle : {reservee, td})
    EXPECT_EQ(Appeler("ClePromotionEstValide", Arg("APromotion", cle), KPromotions).Valeur(), "false") << cle;
  EXPECT_EQ(Appeler("NombrePromotions", {}, KPromotions).Valeur(), "2");
  EXPECT_EQ(Appeler("ToutesLesPromotions", {}, KPromotions).Valeurs.size(), 2u);

  // A head count over 999 is refused without a call; 25 reaches both sides.
  const uint32_t avant = Invocations();
  EXPECT_EQ(Appeler("ModifierEffectifSaisiPromotion", Arg("APromotion", p) + Element("AEffectif", "1000"), KPromotions)
                .Faute,
            Texte(u"SupSvcWDiplomesEffectifTropGrand"));
  EXPECT_EQ(Invocations(), avant);
  const TypeReponse effectif =
      Appeler("ModifierEffectifSaisiPromotion", Arg("APromotion", p) + Element("AEffectif", "25"), KPromotions);
  EXPECT_TRUE(effectif.Succes) << effectif.Faute;
  EXPECT_EQ(copie->GetArticle(p)->FContenu.EffectifSaisi, 25u);
  const uint32_t s = AuServeur(copie, S()->XiRessource(), p);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(S()->XiRessource()->GetArticle(s)->FContenu.EffectifSaisi, 25u);

  // The base does not manage links by students: refused without a call.
  const uint32_t avantLiens = Invocations();
  const bool liens = copie->GetArticle(p)->FContenu.LiensSelonEleves;
  EXPECT_EQ(Appeler("RendreGestionDesLiensAutomatiquePromotion",
                    Arg("APromotion", p) + Element("AAutomatique", liens ? "false" : "true"), KPromotions)
                .Faute,
            TexteServeur(u"SupSvcWDiplomesEchecModificationLiens_D", {p}));
  EXPECT_EQ(Invocations(), avantLiens);

  // An invalid key in a deletion: nothing is deleted.
  EXPECT_EQ(Appeler("SupprimerTableauDePromotions",
                    "<ATableau><TZvSvcWClePromotion>" + std::to_string(p) +
                        "</TZvSvcWClePromotion><TZvSvcWClePromotion>999999</TZvSvcWClePromotion></ATableau>",
                    KPromotions)
                .Faute,
            Compose({u"SupSvcWDiplomesUnDiplomeInvalide", u"SupSvcWDiplomesDeuxDiplomesInvalides",
                     u"SupSvcWDiplomesTroisDiplomesInvalides"},
                    {999999}));
  EXPECT_EQ(Invocations(), avantLiens);
  EXPECT_EQ(Appeler("ClePromotionEstValide", Arg("APromotion", p), KPromotions).Valeur(), "true");
}

// A grouping created with its identifier and found by it, its head count
// and its weeks in a course on both sides; refused values and weeks make no
// call; a title created through the title routine is on both sides.
TEST_F(DonneesParHttp, GroupingsCreatedAndPutInACourseReachBothSides) {
  constexpr const char* KRegroupements = "IZvSvcWRegroupements";
  const TypeReponse cree = Appeler("CreerRegroupementAvecIdentifiant",
                                   Element("ANom", "Groupe 0999") + Element("ACode", "G0999") +
                                       Element("AIdentifiant", "EXT-1"),
                                   KRegroupements);
  ASSERT_TRUE(cree.Succes) << cree.Faute;
  const uint32_t g = static_cast<uint32_t>(std::stoul(cree.Valeur()));
  EXPECT_EQ(Appeler("AccederRegroupementParIdentifiant", Element("AIdentifiant", "EXT-1"), KRegroupements).Valeur(),
            std::to_string(g));
  TXiRessource* copie = B()->XiRessource();
  const uint32_t s = AuServeur(copie, S()->XiRessource(), g);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(S()->XiRessource()->GetArticle(s)->FContenu.Identifiant.EnChaine(), u"EXT-1");
  EXPECT_EQ(S()->XiRessource()->GetArticle(s)->FContenu.Genre, TypeGenreRessource::Groupe);
  EXPECT_EQ(Appeler("NombreRegroupements", {}, KRegroupements).Valeur(), "1");

  const uint32_t avant = Invocations();
  EXPECT_EQ(Appeler("ModifierCodeRegroupement", Arg("ARegroupement", g) + Element("ACode", "g0999"), KRegroupements)
                .Succes,
            true);
  EXPECT_EQ(Appeler("ModifierEffectifSaisiRegroupement", Arg("ARegroupement", g) + Element("AEffectif", "1000"),
                    KRegroupements)
                .Faute,
            Texte(u"SupSvcWRegroupementsEffectifTropGrand"));
  EXPECT_EQ(Invocations(), avant);
  const TypeReponse effectif = Appeler(
      "ModifierEffectifSaisiRegroupement", Arg("ARegroupement", g) + Element("AEffectif", "999"), KRegroupements);
  EXPECT_TRUE(effectif.Succes) << effectif.Faute;
  EXPECT_EQ(copie->GetArticle(g)->FContenu.EffectifSaisi, 999u);
  EXPECT_EQ(S()->XiRessource()->GetArticle(s)->FContenu.EffectifSaisi, 999u);

  // A course whose weeks hold weeks 3 and 4.
  TXiCours* cours = B()->XiCours();
  uint32_t k = 0;
  for (uint32_t rang = 1; rang <= cours->NombreArticles() && !k; ++rang) {
    const uint32_t n = cours->FIndexCreation->NumeroDuRang(rang);
    const TypeCours& c = cours->GetArticle(n)->FContenu;
    if (c.ParenteCours == CoursSimple && c.DomaineCours.Contient(3) && c.DomaineCours.Contient(4)) k = n;
  }
  ASSERT_NE(k, 0u);
  const std::string dans = Arg("ARegroupement", g) + Arg("ACours", k);
  const auto semaines = [](std::initializer_list<uint32_t> ASemaines) {
    std::string r = "<ADomaine>";
    for (const uint32_t w : ASemaines) r += "<TZvSvcWSemaine>" + std::to_string(w) + "</TZvSvcWSemaine>";
    return r + "</ADomaine>";
  };
  const uint32_t avantSemaines = Invocations();
  EXPECT_EQ(Appeler("ModifierDomaineRegroupementDansLeCours", dans + semaines({53}), KRegroupements).Faute,
            Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
  EXPECT_EQ(Invocations(), avantSemaines);
  EXPECT_TRUE(Appeler("DomaineRegroupementDansLeCours", dans, KRegroupements).Valeurs.empty());
  const TypeReponse misDans =
      Appeler("ModifierDomaineRegroupementDansLeCours", dans + semaines({3, 4}), KRegroupements);
  ASSERT_TRUE(misDans.Succes) << misDans.Faute;
  EXPECT_EQ(Appeler("DomaineRegroupementDansLeCours", dans, KRegroupements).Valeurs,
            (std::vector<std::string>{"3", "4"}));
  EXPECT_EQ(Appeler("CoursRegroupement", Arg("ARegroupement", g), KRegroupements).Valeurs,
            std::vector<std::string>{std::to_string(k)});
  const uint32_t ks = AuServeur(cours, S()->XiCours(), k);
  ASSERT_NE(ks, 0u);
  const uint32_t relation = PremiereRelationCoursDeRessourceEtCours(s, ks, S());
  ASSERT_NE(relation, 0u);
  TypeDomaine attendu;
  attendu.Inclure(3);
  attendu.Inclure(4);
  EXPECT_EQ(S()->XiRelationCours()->GetArticle(relation)->FContenu.DomaineRelation, attendu);

  // The title routine: the title on both sides.
  ASSERT_TRUE(CreerCivilite(u"Dr"));
  EXPECT_EQ(NomCiviliteCourante(), u"Dr");
  EXPECT_NE(S()->XiCivilite()->NumeroArticleDeNom(TypeChaineCourte5(u"Dr")), 0u);
  EXPECT_EQ(NomCiviliteDeNumero(999999), u"");
}

// A promotion's personal subject, grouping and curriculum, each on both
// sides; a change that changes nothing makes no call.
TEST_F(DonneesParHttp, PromotionRelationsReachBothSides) {
  const uint32_t p = Cle("AccederPromotionParNomEtCode", "Classe 0001", "C0001", KPromotions);
  const uint32_t a = Matiere("Mathématiques", "M0001"), b = Matiere("Français", "M0002");
  ASSERT_TRUE(p && a && b);
  const std::string promotion = Arg("APromotion", p);
  const auto reussit = [&](const std::string& AOperation, const std::string& AArguments) {
    const TypeReponse r = Appeler(AOperation, AArguments, KPromotions);
    EXPECT_TRUE(r.Succes) << AOperation << " " << r.Faute;
    return r;
  };
  const auto personnaliser = [&](uint32_t APerso) {
    return reussit("ModifierPersonnalisationMatierePromotion",
                   promotion + Arg("AMatiere", a) + Arg("AMatierePerso", APerso));
  };
  const std::string matiere = promotion + Arg("AMatiere", a);
  personnaliser(b);
  EXPECT_EQ(reussit("PersonnalisationMatierePromotion", matiere).Valeur(), std::to_string(b));
  EXPECT_EQ(reussit("TableauDeMatierePersonnaliseePromotion", promotion).Valeurs,
            std::vector<std::string>{std::to_string(a)});
  const uint32_t s = AuServeur(B()->XiRessource(), S()->XiRessource(), p);
  const uint32_t as = AuServeur(B()->XiMatiere(), S()->XiMatiere(), a);
  const uint32_t bs = AuServeur(B()->XiMatiere(), S()->XiMatiere(), b);
  ASSERT_TRUE(s && as && bs);
  const auto persoServeur = [&] {
    TBaseXiZV* serveurBase = S();
    uint32_t perso = 0;
    for (uint32_t n : serveurBase->XiRelationRessourceMatiere()->NumerosArticles()) {
      const auto& r = serveurBase->XiRelationRessourceMatiere()->GetArticle(n)->FContenu;
      if (r.NumeroRessource == s && r.NumeroMatiere == as) perso = r.NumeroMatierePerso;
    }
    return perso;
  };
  EXPECT_EQ(persoServeur(), bs);
  personnaliser(a);
  EXPECT_EQ(reussit("PersonnalisationMatierePromotion", matiere).Valeur(), std::to_string(a));
  EXPECT_EQ(reussit("TableauDeMatierePersonnaliseePromotion", promotion).Valeurs, std::vector<std::string>{});
  EXPECT_EQ(persoServeur(), 0u);
  const uint32_t avantPerso = Invocations();
  personnaliser(a);
  EXPECT_EQ(Invocations(), avantPerso);

  // A grouping of the school, the promotion added once and removed.
  const uint32_t g = CreerGroupe(u"G0099", u"Groupe 0099", 0, B());
  ASSERT_NE(g, 0u);
  const std::string groupe = promotion + Arg("ARegroupement", g);
  const uint32_t avantAjout = Invocations();
  reussit("AjouterPromotionAuRegroupement", groupe);
  const uint32_t apresAjout = Invocations();
  EXPECT_GT(apresAjout, avantAjout);
  reussit("AjouterPromotionAuRegroupement", groupe);
  EXPECT_EQ(Invocations(), apresAjout);
  EXPECT_EQ(reussit("PromotionsRegroupement", Arg("ARegroupement", g)).Valeurs,
            std::vector<std::string>{std::to_string(p)});
  EXPECT_EQ(reussit("RegroupementsPromotion", promotion).Valeurs, std::vector<std::string>{std::to_string(g)});
  const uint32_t gs = AuServeur(B()->XiRessource(), S()->XiRessource(), g);
  ASSERT_NE(gs, 0u);
  EXPECT_TRUE(AccederRelationRessources(gs, s, S()));
  reussit("EnleverPromotionDuRegroupement", groupe);
  EXPECT_EQ(reussit("PromotionsRegroupement", Arg("ARegroupement", g)).Valeurs, std::vector<std::string>{});
  EXPECT_FALSE(AccederRelationRessources(gs, s, S()));

  // A curriculum for the first period of the promotion's calendar.
  const uint32_t c = Cle("AccederCursusParNomEtCode", "Cursus 0002", "C0002", KModulesCursus);
  ASSERT_NE(c, 0u);
  reussit("AffecterCursusPourLaPeriodeALaPromotion", promotion + Arg("ACursus", c) + Arg("APeriode", 0));
  const std::vector<std::string> cursus = reussit("TableauCursusDePromotion", promotion).Valeurs;
  EXPECT_NE(std::find(cursus.begin(), cursus.end(), std::to_string(c)), cursus.end());
  const uint32_t cs = AuServeur(B()->XiCursus(), S()->XiCursus(), c);
  const std::vector<uint32_t> auServeur = S()->XiRessourceCursus()->NumerosCursusDeRessourceNumero(s);
  EXPECT_NE(std::find(auServeur.begin(), auServeur.end(), cs), auServeur.end());
  EXPECT_EQ(reussit("TableauCursusDePromotion", Arg("APromotion", 999999)).Valeurs, std::vector<std::string>{});

  // The promotion's courses between two dates, in either order.
  const auto entre = [&](const char* ADate1, const char* ADate2) {
    return reussit("CoursPromotionEntre2Dates",
                   promotion + Element("ADate1", ADate1) + Element("ADate2", ADate2)).Valeurs;
  };
  EXPECT_EQ(entre("2026-09-14", "2026-10-30"), entre("2026-10-30", "2026-09-14"));
  const std::vector<std::string> tous = reussit("CoursPromotion", promotion).Valeurs;
  for (const std::string& k : entre("2026-09-14", "2026-10-30"))
    EXPECT_NE(std::find(tous.begin(), tous.end(), k), tous.end()) << k;

  // The promotion put in a course of weeks 3 and 4 it is not in, on those
  // weeks; a week
  // out of the year is refused before any call.
  TXiCours* cours = B()->XiCours();
  uint32_t k = 0;
  for (uint32_t rang = 1; rang <= cours->NombreArticles() && !k; ++rang) {
    const uint32_t n = cours->FIndexCreation->NumeroDuRang(rang);
    const TypeCours& c = cours->GetArticle(n)->FContenu;
    if (c.ParenteCours == CoursSimple && c.DomaineCours.Contient(3) && c.DomaineCours.Contient(4) &&
        std::find(tous.begin(), tous.end(), std::to_string(n)) == tous.end())
      k = n;
  }
  ASSERT_NE(k, 0u);
  const std::string dansLeCours = promotion + Arg("ACours", k);
  const auto semaines = [](std::initializer_list<uint32_t> ASemaines) {
    std::string r = "<ADomaine>";
    for (const uint32_t w : ASemaines) r += Element("TZvSvcWSemaine", std::to_string(w));
    return r + "</ADomaine>";
  };
  EXPECT_EQ(reussit("DomainePromotionDansLeCours", dansLeCours).Valeurs, std::vector<std::string>{});
  const uint32_t avantSemaines = Invocations();
  EXPECT_EQ(Appeler("ModifierDomainePromotionDansLeCours", dansLeCours + semaines({53}), KPromotions).Faute,
            Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
  EXPECT_EQ(Invocations(), avantSemaines);
  reussit("ModifierDomainePromotionDansLeCours", dansLeCours + semaines({3, 4}));
  EXPECT_EQ(reussit("DomainePromotionDansLeCours", dansLeCours).Valeurs, (std::vector<std::string>{"3", "4"}));
  const std::vector<std::string> promotions = reussit("PromotionsCours", Arg("ACours", k)).Valeurs;
  EXPECT_NE(std::find(promotions.begin(), promotions.end(), std::to_string(p)), promotions.end());
  const uint32_t ks = AuServeur(B()->XiCours(), S()->XiCours(), k);
  ASSERT_NE(ks, 0u);
  const TCardinalDynArray relations = S()->XiRelationCours()->NumerosArticlesDeCoursEtRessource(ks, s);
  ASSERT_EQ(relations.size(), 1u);
  const TypeDomaine auServeurSemaines = S()->XiRelationCours()->GetArticle(relations[0])->FContenu.DomaineRelation;
  EXPECT_TRUE(auServeurSemaines.Contient(3) && auServeurSemaines.Contient(4) && !auServeurSemaines.Contient(2) &&
              !auServeurSemaines.Contient(5));
}

TEST_F(DonneesParHttp, ModulesAndTheirMembershipReachBothSides) {
  const uint32_t m = Cle("AccederModuleParNomEtCode", "Module 0001", "MD0001", KModulesCursus);
  const uint32_t c1 = Cle("AccederCursusParNomEtCode", "Cursus 0001", "C0001", KModulesCursus);
  const uint32_t c2 = Cle("AccederCursusParNomEtCode", "Cursus 0002", "C0002", KModulesCursus);
  ASSERT_TRUE(m && c1 && c2);
  TXiRelationCursusModule* relations = B()->XiRelationCursusModule();
  ASSERT_NE(relations->NumeroArticleDeCursusEtModule(c1, m), 0u);
  ASSERT_EQ(relations->NumeroArticleDeCursusEtModule(c2, m), 0u);
  const auto appeler = [&](const std::string& AOperation, const std::string& AParametres) {
    const TypeReponse r = Appeler(AOperation, AParametres, KModulesCursus);
    EXPECT_TRUE(r.Succes) << AOperation << " " << r.Faute;
    return r;
  };

  // No call: already in, not in, a change of the code's case only.
  const uint32_t avant = Invocations();
  appeler("AjouterModuleAuCursus", Arg("AModule", m) + Arg("ACursus", c1));
  appeler("EnleverModuleAuCursus", Arg("AModule", m) + Arg("ACursus", c2));
  appeler("ModifierCodeModule", Arg("AModule", m) + Element("ACode", "md0001"));
  EXPECT_EQ(Invocations(), avant);
  EXPECT_EQ(B()->XiModule()->GetArticle(m)->FContenu.Code.EnChaine(), u"MD0001");

  // A change of the name's case is sent and reaches both sides.
  appeler("ModifierNomModule", Arg("AModule", m) + Element("ANom", "module 0001"));
  EXPECT_GT(Invocations(), avant);
  const uint32_t ms = AuServeur(B()->XiModule(), S()->XiModule(), m);
  ASSERT_NE(ms, 0u);
  EXPECT_EQ(B()->XiModule()->GetArticle(m)->FContenu.Libelle.EnChaine(), u"module 0001");
  EXPECT_EQ(S()->XiModule()->GetArticle(ms)->FContenu.Libelle.EnChaine(), u"module 0001");
  EXPECT_EQ(Appeler("ModifierCodeModule", Arg("AModule", m) + Element("ACode", std::string(21, 'c')), KModulesCursus)
                .Faute,
            Texte(u"SupSvcWModulesCursusCodeModuleTropLong_D", {20}));

  // The module added to the second curriculum: the relation on both sides.
  appeler("AjouterModuleAuCursus", Arg("AModule", m) + Arg("ACursus", c2));
  EXPECT_NE(relations->NumeroArticleDeCursusEtModule(c2, m), 0u);
  const uint32_t c2s = AuServeur(B()->XiCursus(), S()->XiCursus(), c2);
  EXPECT_NE(S()->XiRelationCursusModule()->NumeroArticleDeCursusEtModule(c2s, ms), 0u);
  EXPECT_EQ(appeler("CursusDuModule", Arg("AModule", m)).Valeurs,
            (std::vector<std::string>{std::to_string(c1), std::to_string(c2)}));

  // A module given twice is deleted once.
  const uint32_t m3 = Cle("AccederModuleParNomEtCode", "Module 0003", "MD0003", KModulesCursus);
  const uint32_t ident = B()->XiModule()->NumeroEnIdent(m3);
  const uint32_t avantSuppression = Invocations();
  appeler("SupprimerTableauDeModules", "<ATableau><TZvSvcWCleModule>" + std::to_string(m3) +
                                           "</TZvSvcWCleModule><TZvSvcWCleModule>" + std::to_string(m3) +
                                           "</TZvSvcWCleModule></ATableau>");
  EXPECT_EQ(Invocations(), avantSuppression + 1);
  EXPECT_EQ(B()->XiModule()->IdentEnNumero(ident), 0u);
  EXPECT_EQ(S()->XiModule()->IdentEnNumero(ident), 0u);
}

// Logged in as the profile's administrator, who may change what curricula
// and modules teach.
class ContenuModulesParHttp : public DonneesParHttp {
 protected:
  TypeIdentifiantsServeurDemo Identifiants() const override { return TypeUtilisateursServeurDemo{}.Administrateur; }
};

// The subjects given to a module travel with the module's genre: they
// reach the data server as the module's, with their credits, labels and
// contributions.
TEST_F(ContenuModulesParHttp, TheSubjectsOfAModuleTheirCreditsLabelsAndContributionsReachBothSides) {
  std::vector<uint32_t> matieres;
  for (const uint32_t n : B()->XiMatiere()->NumerosArticles())
    if (n != B()->XiMatiere()->FNumeroArticleVide) matieres.push_back(n);
  ASSERT_GE(matieres.size(), 3u);
  const uint32_t a = matieres[0], b = matieres[1], c = matieres[2];
  const uint32_t m = Cle("CreerModule", "Module C", "MC", KModulesCursus);
  ASSERT_NE(m, 0u);
  const std::string module = Arg("AModule", m);
  const std::string matiere = Arg("AMatiere", a);
  const auto reussit = [&](const std::string& AOperation, const std::string& AParametres) {
    const TypeReponse r = Appeler(AOperation, AParametres, KModulesCursus);
    EXPECT_TRUE(r.Succes) << AOperation << ": " << r.Faute;
    return r;
  };
  const auto faute = [&](const std::string& AOperation, const std::string& AParametres) {
    return Appeler(AOperation, AParametres, KModulesCursus).Faute;
  };
  const std::string bc = "<AMatieres><TZvSvcWCleMatiere>" + std::to_string(b) +
                         "</TZvSvcWCleMatiere><TZvSvcWCleMatiere>" + std::to_string(c) +
                         "</TZvSvcWCleMatiere></AMatieres>";

  reussit("AjouterUneMatiereObligatoireAuModule", module + matiere);
  reussit("AjouterTableauMatieresAuChoixDeLibelleAuModule", module + bc + Element("ALibelle", "Langues"));
  EXPECT_EQ(reussit("MatieresObligatoiresDuModule", module).Valeurs, std::vector<std::string>{std::to_string(a)});
  EXPECT_EQ(reussit("MatieresAuxChoixDeLibelleModule", module + Element("ALibelle", "Langues")).Valeurs,
            (std::vector<std::string>{std::to_string(b), std::to_string(c)}));
  EXPECT_EQ(reussit("LibellesModule", module).Valeurs, std::vector<std::string>{"Langues"});
  // The data server holds the same subjects of the module.
  const uint32_t ms = AuServeur(B()->XiModule(), S()->XiModule(), m);
  ASSERT_NE(ms, 0u);
  EXPECT_EQ(S()->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(ms, TypeGenreApport::ApportModule).size(), 3u);

  reussit("ModifierECTSMatiereDuModule", module + matiere + Element("AECTS", "1.1"));
  EXPECT_EQ(reussit("ECTSMatiereModule", module + matiere).Valeur(), "1.1");
  EXPECT_EQ(faute("ModifierECTSMatiereDuModule", module + matiere + Element("AECTS", "4.55")),
            Texte(u"SupSvcWModulesCursusFormatECTSIncorrect"));

  const std::string cm = Element("AType", "CM");
  reussit("ModifierApportMatiereDeTypeDuModule", module + matiere + cm + Element("ADuree", "1:30"));
  EXPECT_EQ(reussit("ApportMatiereDeTypeModule", module + matiere + cm + Element("Aseparateur", ":")).Valeur(), "1:30");
  EXPECT_EQ(reussit("DureeModule", module + Element("ASeparateur", "h")).Valeur(), "1h30");
  EXPECT_EQ(faute("ModifierApportMatiereDeTypeDuModule", module + matiere + cm + Element("ADuree", "2h75")),
            Texte(u"SupSvcWModulesCursusDureeChampMalForme"));

  reussit("ModifierLibelleDuModule", module + Element("AAncienLibelle", "Langues") + Element("ANouveauLibelle", "Arts"));
  EXPECT_EQ(reussit("LibellesModule", module).Valeurs, std::vector<std::string>{"Arts"});
  reussit("ModifierECTSLibelleDuModule", module + Element("ALibelle", "Arts") + Element("AECTS", "2.5"));
  EXPECT_EQ(reussit("ECTSLibelleModule", module + Element("ALibelle", "Arts")).Valeur(), "2.5");

  reussit("EnleverTableauMatieresDuModule", module + bc);
  EXPECT_EQ(reussit("MatieresDuModule", module).Valeurs, std::vector<std::string>{std::to_string(a)});
  EXPECT_EQ(S()->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(ms, TypeGenreApport::ApportModule).size(), 1u);
}

// A course moved by its time from Monday 0h00, on both sides: unplaced,
// then at place 25 (Tuesday 10:30) and at place 41 (Wednesday 8:30); a time
// on no place of the grid is refused before any call.
TEST_F(DonneesParHttp, PlaceDUnCoursDesDeuxCotes) {
  const std::string port = "IZvSvcWCours";
  TXiCours* cours = B()->XiCours();
  uint32_t k = 0;
  for (uint32_t rang = 1; rang <= cours->NombreArticles() && !k; ++rang) {
    const uint32_t n = cours->FIndexCreation->NumeroDuRang(rang);
    if (cours->GetArticle(n)->FContenu.ParenteCours == CoursSimple) k = n;
  }
  ASSERT_NE(k, 0u);
  const std::string cle = Element("ACours", std::to_string(k));
  const uint32_t nonPlace = B()->ParametresTemps()->NONPLACE();
  const auto placer = [&](const std::string& AValeur, uint32_t APlace) {
    const TypeReponse r = Appeler("ModifierPlaceCours", cle + Element("APlace", AValeur), port);
    ASSERT_TRUE(r.Succes) << AValeur << " " << r.Faute;
    const uint32_t s = AuServeur(B()->XiCours(), S()->XiCours(), k);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(B()->XiCours()->GetArticle(k)->FContenu.Place, APlace) << AValeur;
    EXPECT_EQ(S()->XiCours()->GetArticle(s)->FContenu.Place, APlace) << AValeur;
    const TypeReponse lue = Appeler("PlaceCours", cle, port);
    ASSERT_TRUE(lue.Succes) << lue.Faute;
    EXPECT_NEAR(std::stod(lue.Valeur()), APlace == nonPlace ? 0.0 : std::stod(AValeur), 1e-9);
  };
  placer("0", nonPlace);
  placer("1.4375", 25);
  placer("2.3541666666666665", 41);
  const uint32_t invocations = Invocations();
  for (const std::string samediOuSoir : {"5.416666666666667", "2.7708333333333335"})
    EXPECT_EQ(Appeler("ModifierPlaceCours", cle + Element("APlace", samediOuSoir), port).Faute,
              Texte(u"SupSvcWCoursMauvaisePlace"));
  EXPECT_EQ(Invocations(), invocations);
  // The placement mode is sent even when it is the course's already (our
  // data server refuses a change that changes nothing); a variable place
  // makes the course splittable on both sides, and back.
  const auto mode = [&](const std::string& AMode) {
    return Appeler("ModifierPlacementSeancesCours", cle + Element("APlacementSeances", AMode), port);
  };
  EXPECT_EQ(mode("mcPlaceFixe").Faute, TexteServeur(u"SupSvcWCoursEchecModificationPlacementSeances_D", {k}));
  EXPECT_GT(Invocations(), invocations);
  const uint32_t s = AuServeur(B()->XiCours(), S()->XiCours(), k);
  for (const auto& [m, fractionnement] :
       {std::pair{"mcPlaceVariable", SansSuperposition}, {"mcPlaceFixe", NonFractionnable}}) {
    const TypeReponse r = mode(m);
    ASSERT_TRUE(r.Succes) << m << " " << r.Faute;
    EXPECT_EQ(Appeler("PlacementSeancesCours", cle, port).Valeur(), m);
    EXPECT_EQ(B()->XiCours()->GetArticle(k)->FContenu.Fractionnement, fractionnement) << m;
    EXPECT_EQ(S()->XiCours()->GetArticle(s)->FContenu.Fractionnement, fractionnement) << m;
  }
}

// --- The teachers on the same road ---

class EnseignantsParHttp : public DonneesParHttp {
 protected:
  static constexpr const char* KEnseignants = "IZvSvcWEnseignants";
  TypeReponse Enseignants(const std::string& AOperation, const std::string& AParametres = {}) {
    return Appeler(AOperation, AParametres, KEnseignants);
  }
  TypeReponse Enseignant(const std::string& AOperation, uint32_t AEnseignant, const std::string& AParametres = {}) {
    return Enseignants(AOperation, Arg("AEnseignant", AEnseignant) + AParametres);
  }
  static const TypeRessource& DansLaCopie(uint32_t AEnseignant) {
    return B()->XiRessource()->GetArticle(AEnseignant)->FContenu;
  }
  const TypeRessource* AuServeurDe(uint32_t AEnseignant) const {
    const auto* a = S()->XiRessource()->GetArticle(AuServeur(B()->XiRessource(), S()->XiRessource(), AEnseignant));
    return a ? &a->FContenu : nullptr;
  }
  // The school's first teacher (by key).
  uint32_t Premier() {
    const TypeReponse tous = Enseignants("TousLesEnseignants");
    EXPECT_FALSE(tous.Valeurs.empty()) << tous.Faute;
    return tous.Valeurs.empty() ? 0 : static_cast<uint32_t>(std::stoul(tous.Valeurs.front()));
  }
};

TEST_F(EnseignantsParHttp, KeysCreationAndPersonalDataReachBothSides) {
  const uint32_t vide = PremiereRessourceDuGenre(TypeGenreRessource::Professeur, B());
  const uint32_t salle = NumeroPremiereRessourceDuGenre(TypeGenreRessource::Salle, B());
  const uint32_t t = Premier();
  ASSERT_NE(vide, 0u);
  ASSERT_NE(salle, 0u);
  std::string invalides = "<ATableau>";
  for (const uint32_t cle : {vide, salle, 0u, t})
    invalides += "<TZvSvcWCleEnseignant>" + std::to_string(cle) + "</TZvSvcWCleEnseignant>";
  invalides += "</ATableau>";
  EXPECT_EQ(Enseignants("ClesEnseignantsInvalidesTableauDEnseignants", invalides).Valeurs,
            (std::vector<std::string>{std::to_string(vide), std::to_string(salle), "0"}));
  EXPECT_EQ(Enseignants("NombreEnseignants").Valeur(), "3");

  const TypeReponse cree =
      Enseignants("CreerEnseignantAvecIdentifiant", Element("ANom", "Durand") + Element("APrenom", "Anne") +
                                                        Element("ACode", "P0999") + Element("AIdentifiant", "EXT-9"));
  ASSERT_TRUE(cree.Succes) << cree.Faute;
  const uint32_t k = static_cast<uint32_t>(std::stoul(cree.Valeur()));
  ASSERT_NE(AuServeurDe(k), nullptr);
  EXPECT_EQ(AuServeurDe(k)->Genre, TypeGenreRessource::Professeur);
  EXPECT_EQ(AuServeurDe(k)->Prenom.EnChaine(), u"Anne");
  EXPECT_EQ(AuServeurDe(k)->Identifiant.EnChaine(), u"EXT-9");
  EXPECT_EQ(AuServeurDe(k)->QuotiteService, DansLaCopie(k).QuotiteService);
  EXPECT_EQ(Enseignants("AccederEnseignantParNomPrenomEtCode",
                        Element("ANom", "Durand") + Element("APrenom", "Anne") + Element("ACode", "P0999"))
                .Valeur(),
            std::to_string(k));
  EXPECT_EQ(Enseignants("NombreEnseignants").Valeur(), "4");

  // Values refused before any call; a change of case alone calls nothing.
  const uint32_t avant = Invocations();
  EXPECT_TRUE(Enseignant("ModifierCodeEnseignant", k, Element("ACode", "p0999")).Succes);
  EXPECT_EQ(Enseignant("ModifierCodeEnseignant", k, Element("ACode", std::string(17, 'P'))).Faute,
            Texte(u"SupSvcWEnseignantsACodeTropLong_D", {16}));
  EXPECT_EQ(Enseignant("ModifierNomEnseignant", k, "<ANom></ANom>").Faute, Texte(u"SupSvcWEnseignantsNomVide"));
  EXPECT_EQ(Enseignant("ModifierMotDePasseEnseignant", k, Element("AMotDePasse", std::string(31, 'x'))).Faute,
            Texte(u"SupSvcWEnseignantsAMDPTropLong_D", {30}));
  // The user who does not administer the profile: nothing sent, and the
  // password in no answer.
  const TypeReponse mdp = Enseignant("ModifierMotDePasseEnseignant", k, Element("AMotDePasse", "Zq9 secret"));
  EXPECT_EQ(mdp.Faute, TexteServeur(u"SupSvcWEnseignantsEchecModificationMdPNonAdmin", {k}));
  EXPECT_EQ(mdp.Brute.find("Zq9"), std::string::npos);
  EXPECT_EQ(Invocations(), avant);

  EXPECT_TRUE(Enseignant("ModifierPrenomEnseignant", k, "<APrenom></APrenom>").Succes);
  EXPECT_EQ(DansLaCopie(k).Prenom.EnChaine(), u"");
  EXPECT_EQ(AuServeurDe(k)->Prenom.EnChaine(), u"");
  // A town the places lack is created first, on both sides; "" is none.
  const TypeReponse ville = Enseignant("ModifierVilleEnseignant", k, Element("AVille", "Quimperlé"));
  ASSERT_TRUE(ville.Succes) << ville.Faute;
  EXPECT_EQ(Enseignant("VilleEnseignant", k).Valeur(), "Quimperlé");
  ASSERT_NE(AuServeurDe(k)->Adresse.Ville, 0u);
  EXPECT_EQ(S()->XiLieu()->GetArticle(AuServeurDe(k)->Adresse.Ville)->FContenu.Libelle.EnChaine(), u"Quimperlé");
  EXPECT_TRUE(Enseignant("ModifierVilleEnseignant", k, "<AVille></AVille>").Succes);
  EXPECT_EQ(DansLaCopie(k).Adresse.Ville, 0u);
  EXPECT_EQ(AuServeurDe(k)->Adresse.Ville, 0u);
  EXPECT_TRUE(Enseignant("ModifierCiviliteEnseignant", k, Element("ACivilite", "Dr")).Succes);
  EXPECT_EQ(Enseignant("CiviliteEnseignant", k).Valeur(), "Dr");
  ASSERT_NE(AuServeurDe(k)->NumeroCivilite, 0u);
  EXPECT_EQ(S()->XiCivilite()->GetArticle(AuServeurDe(k)->NumeroCivilite)->FContenu.Nom.EnChaine(), u"Dr");
  EXPECT_EQ(Enseignant("DateDeNaissanceEnseignant", k).Valeur(), "1899-12-30");
  EXPECT_TRUE(Enseignant("ModifierDateDeNaissanceEnseignant", k, Element("ADateDeNaissance", "1980-05-17")).Succes);
  EXPECT_EQ(Enseignant("DateDeNaissanceEnseignant", k).Valeur(), "1980-05-17");
  EXPECT_EQ(AuServeurDe(k)->InfoNaissance.Date, plat::EncodeDate(1980, 5, 17));
  EXPECT_TRUE(Enseignant("ModifierTelephoneFixeEnseignant", k, Element("ATelephoneFixe", " 02 98 00 00 01")).Succes);
  EXPECT_EQ(AuServeurDe(k)->Telephone.Fixe.EnChaine(), u" 02 98 00 00 01");
  EXPECT_TRUE(Enseignant("ModifierAdresse1Enseignant", k, Element("AAdresse1", "1 rue de la Paix")).Succes);
  EXPECT_EQ(AuServeurDe(k)->Adresse.Adresse1.EnChaine(), u"1 rue de la Paix");
  EXPECT_EQ(Enseignant("Adresse1Enseignant", k).Valeur(), "1 rue de la Paix");

  const uint32_t ident = B()->XiRessource()->NumeroEnIdent(k);
  const TypeReponse supprime = Enseignant("SupprimerEnseignant", k);
  EXPECT_TRUE(supprime.Succes) << supprime.Faute;
  EXPECT_EQ(B()->XiRessource()->IdentEnNumero(ident), 0u);
  EXPECT_EQ(S()->XiRessource()->IdentEnNumero(ident), 0u);
}

// Logged in as the profile's administrator: the new password reaches the
// data server's record, and no answer nor journal line holds it.
class EnseignantsParHttpAdministrateur : public EnseignantsParHttp {
 protected:
  TypeIdentifiantsServeurDemo Identifiants() const override { return TypeUtilisateursServeurDemo{}.Administrateur; }
};

TEST_F(EnseignantsParHttpAdministrateur, APasswordReachesTheServerAndIsShownNowhere) {
  const uint32_t t = Premier();
  ASSERT_NE(t, 0u);
  const std::string secret = "Zq9 secret mdp";
  const TypeReponse r = Enseignant("ModifierMotDePasseEnseignant", t, Element("AMotDePasse", secret));
  ASSERT_TRUE(r.Succes) << r.Faute;
  EXPECT_EQ(r.Brute.find("Zq9"), std::string::npos);
  ASSERT_NE(AuServeurDe(t), nullptr);
  EXPECT_EQ(AuServeurDe(t)->MotDePasse.EnChaine(), plat::FromUtf8(secret));
  EXPECT_EQ(Journal().find("Zq9"), std::string::npos);
  // Nothing read answers it.
  for (const char* lecture : {"NomEnseignant", "PrenomEnseignant", "CodeEnseignant", "IdentifiantEnseignant",
                              "EMailEnseignant", "NomJeuneFilleEnseignant", "Adresse1Enseignant"})
    EXPECT_EQ(Enseignant(lecture, t).Brute.find("Zq9"), std::string::npos) << lecture;
  // The same password again calls nothing.
  const uint32_t avant = Invocations();
  EXPECT_TRUE(Enseignant("ModifierMotDePasseEnseignant", t, Element("AMotDePasse", secret)).Succes);
  EXPECT_EQ(Invocations(), avant);
}

// A user added by the test, whose group has every right but the creation
// and the change of teachers: the data server refuses, the web service
// reports it, neither side changes; reads answer.
class EnseignantsParHttpSansDroits : public EnseignantsParHttp {
 protected:
  TypeIdentifiantsServeurDemo Identifiants() const override { return {u"RESTREINT", u"restreint"}; }
  void AvantConnexion() override {
    TBaseXiUtilisateurs& u = *serveur->Utilisateurs().BaseXi();
    TypeGroupeUtilisateurs g;
    u.FXiGroupeUtilisateurs->InitialiserArticle(g);
    g.Ident = u.FXiGroupeUtilisateurs->GetIdentValide();
    g.Nom = u"Sans les enseignants";
    g.Autorisations = GA_Modif;
    g.Droits = std::vector<uint8_t>(32, 0xFF);
    // CreationDeProf (9) and ModificationDeProf (11) taken away.
    for (const uint8_t droit : {uint8_t{9}, uint8_t{11}})
      g.Droits[droit / 8] &= static_cast<uint8_t>(~(1u << (droit % 8)));
    const uint32_t groupe = u.FXiGroupeUtilisateurs->CreerCS(g);
    AjouterUtilisateurServeur(serveur->Utilisateurs(), u"RESTREINT", u"restreint", groupe,
                              u.FXiProfilServeur->IdentEnNumero(KIdentProfilDemonstration));
  }
};

TEST_F(EnseignantsParHttpSansDroits, TheDataServerRefusesAndNeitherSideChanges) {
  const uint32_t t = Premier();
  ASSERT_NE(t, 0u);
  ASSERT_NE(AuServeurDe(t), nullptr);
  const Chaine fixe = AuServeurDe(t)->Telephone.Fixe.EnChaine();
  EXPECT_TRUE(Enseignant("Adresse1Enseignant", t).Succes);
  EXPECT_EQ(Enseignant("ModifierTelephoneFixeEnseignant", t, Element("ATelephoneFixe", "02 98 99 99 99")).Faute,
            TexteServeur(u"SupSvcWEnseignantsEchecModificationTelephoneFixe_D", {t}));
  EXPECT_EQ(DansLaCopie(t).Telephone.Fixe.EnChaine(), fixe);
  EXPECT_EQ(AuServeurDe(t)->Telephone.Fixe.EnChaine(), fixe);
  const uint32_t copie = B()->XiRessource()->NombreArticles(), auServeur = S()->XiRessource()->NombreArticles();
  EXPECT_EQ(Enseignants("CreerEnseignant",
                        Element("ANom", "Durand") + Element("APrenom", "Anne") + Element("ACode", "P0999"))
                .Faute,
            TexteServeur(u"SupSvcWEnseignantsCreationImpossible_SSS",
                         {Chaine(u"Durand"), Chaine(u"Anne"), Chaine(u"P0999")}));
  EXPECT_EQ(B()->XiRessource()->NombreArticles(), copie);
  EXPECT_EQ(S()->XiRessource()->NombreArticles(), auServeur);
}

}  // namespace

// A course created with its resources, given a type by name and deleted,
// on both sides; a mobile course sends its weeks as potential weeks.
TEST_F(DonneesParHttp, CoursesCreatedTypedAndDeletedReachBothSides) {
  constexpr const char* KCours = "IZvSvcWCours";
  const uint32_t matiere = Matiere("Mathématiques", "M0001");
  TXiRessource* ressources = B()->XiRessource();
  uint32_t prof = 0, salle = 0;
  for (uint32_t n : ressources->NumerosArticles()) {
    if (ressources->EstUnNumeroArticleVide(n)) continue;
    const TypeGenreRessource g = ressources->GetArticle(n)->FContenu.Genre;
    if (g == TypeGenreRessource::Professeur && !prof) prof = n;
    if (g == TypeGenreRessource::Salle && !salle) salle = n;
  }
  ASSERT_TRUE(matiere && prof && salle);
  const auto liste = [](const char* ANom, const char* AType, std::initializer_list<uint32_t> ACles) {
    std::string r = std::string("<") + ANom + ">";
    for (const uint32_t k : ACles)
      r += std::string("<") + AType + ">" + std::to_string(k) + "</" + AType + ">";
    return r + "</" + ANom + ">";
  };
  const std::string ressourcesDuCours = liste("ATableauEnseignant", "TZvSvcWCleEnseignant", {prof, prof}) +
                                        "<ATableauGroupe/><ATableauPromotion/><ATableauTDOption/>" +
                                        liste("ATableauSalle", "TZvSvcWCleSalle", {salle});
  const std::string debut = Arg("AMatiere", matiere) + Element("ADuree", "0.041666666666666664") + ressourcesDuCours;
  const TypeReponse fixe =
      Appeler("CreerCoursFixe", debut + liste("ADomaineCours", "TZvSvcWSemaine", {3, 4, 5}), KCours);
  ASSERT_TRUE(fixe.Succes) << fixe.Faute;
  const uint32_t c = static_cast<uint32_t>(std::stoul(fixe.Valeur()));
  const uint32_t cs = AuServeur(B()->XiCours(), S()->XiCours(), c);
  ASSERT_NE(cs, 0u);
  for (const TypeCours* cours : {&B()->XiCours()->GetArticle(c)->FContenu, &S()->XiCours()->GetArticle(cs)->FContenu}) {
    EXPECT_EQ(cours->Duree, 2u);
    EXPECT_EQ(cours->DomaineCours, (TypeDomaine{3, 4, 5}));
    EXPECT_EQ(cours->NombreSemaines, 3u);
  }
  // The teacher given twice is one relation of the course.
  const TCardinalDynArray relations = B()->XiRelationCours()->NumerosArticlesDeCoursNumero(c);
  EXPECT_EQ(relations.size(), 2u);

  const TypeReponse mobile = Appeler(
      "CreerCoursFixeMobile",
      debut + liste("ADomainePotentiel", "TZvSvcWSemaine", {3, 4, 5}) + Element("ANombreSemaine", "2"), KCours);
  ASSERT_TRUE(mobile.Succes) << mobile.Faute;
  const TypeCours& m = B()->XiCours()->GetArticle(static_cast<uint32_t>(std::stoul(mobile.Valeur())))->FContenu;
  EXPECT_EQ(m.DomainePotentiel, (TypeDomaine{3, 4, 5}));
  EXPECT_TRUE(m.DomaineCours.EstVide());
  EXPECT_EQ(m.NombreSemaines, 2u);

  // A type given by name with blanks around it is created trimmed.
  const TypeReponse type = Appeler("ModifierTypeCours", Arg("ACours", c) + Element("AType", " Amphi "), KCours);
  EXPECT_TRUE(type.Succes) << type.Faute;
  EXPECT_EQ(Appeler("TypeCours", Arg("ACours", c), KCours).Valeur(), "Amphi");
  EXPECT_NE(B()->XiTypologieCours()->NumeroArticleDeNom(u"Amphi"), 0u);
  EXPECT_NE(S()->XiTypologieCours()->NumeroArticleDeNom(u"Amphi"), 0u);

  // The same course twice is deleted once, on both sides.
  const TypeReponse suppression =
      Appeler("SupprimerTableauDeCours", liste("ATableau", "TZvSvcWCleCours", {c, c}), KCours);
  EXPECT_TRUE(suppression.Succes) << suppression.Faute;
  EXPECT_EQ(B()->XiCours()->GetArticle(c), nullptr);
  EXPECT_EQ(S()->XiCours()->GetArticle(cs), nullptr);
}

// A weighting found or created from a fraction, on both sides; a deletion
// reports the weighting the service keeps (the default one).
TEST_F(DonneesParHttp, WeightingsFoundOrCreatedAndTheOnesKeptReported) {
  constexpr const char* KCours = "IZvSvcWCours";
  const std::string tiers = Element("ANumerateur", "1") + Element("ADenominateur", "3");
  const TypeReponse creee = Appeler("AccederOuCreerPonderation", tiers, KCours);
  ASSERT_TRUE(creee.Succes) << creee.Faute;
  EXPECT_NE(creee.Brute.find(">true</APonderationCreee>"), std::string::npos) << creee.Brute;
  const uint32_t p = static_cast<uint32_t>(std::stoul(creee.Valeur()));
  EXPECT_EQ(B()->XiPonderation()->GetArticle(p)->FContenu.Valeur, 12000u);
  const uint32_t ps = AuServeur(B()->XiPonderation(), S()->XiPonderation(), p);
  ASSERT_NE(ps, 0u);
  EXPECT_EQ(S()->XiPonderation()->GetArticle(ps)->FContenu.Valeur, 12000u);
  const TypeReponse trouvee = Appeler("AccederOuCreerPonderation", tiers, KCours);
  EXPECT_EQ(trouvee.Valeur(), std::to_string(p));
  EXPECT_NE(trouvee.Brute.find(">false</APonderationCreee>"), std::string::npos) << trouvee.Brute;

  const uint32_t defaut = B()->XiPonderation()->FNumeroArticleDefaut;
  ASSERT_NE(defaut, 0u);
  EXPECT_EQ(Appeler("SupprimerTableauDePonderations",
                    "<ATableau><TZvSvcWClePonderation>" + std::to_string(p) + "</TZvSvcWClePonderation>" +
                        "<TZvSvcWClePonderation>" + std::to_string(defaut) + "</TZvSvcWClePonderation></ATableau>",
                    KCours)
                .Faute,
            Compose({u"SupSvcWCoursUnePonderationNonSupprimable", u"SupSvcWCoursDeuxPonderationsNonSupprimables",
                     u"SupSvcWCoursTroisPonderationsNonSupprimables"},
                    {defaut}));
  EXPECT_EQ(B()->XiPonderation()->GetArticle(p), nullptr);
  EXPECT_EQ(S()->XiPonderation()->GetArticle(ps), nullptr);
}

// A teacher's daily maximum, yearly contribution, a subject taught and his
// weeks in a course on both sides; values and weeks refused, and no weeks
// for a teacher not in the course, make no call.
TEST_F(DonneesParHttp, TeachersHoursSubjectsAndWeeksReachBothSides) {
  constexpr const char* KEnseignants = "IZvSvcWEnseignants";
  const TypeReponse tous = Appeler("TousLesEnseignants", {}, KEnseignants);
  ASSERT_FALSE(tous.Valeurs.empty()) << tous.Faute;
  const uint32_t t = static_cast<uint32_t>(std::stoul(tous.Valeurs[0]));
  TXiRessource* copie = B()->XiRessource();
  const uint32_t s = AuServeur(copie, S()->XiRessource(), t);
  ASSERT_NE(s, 0u);
  const std::string cle = Arg("AEnseignant", t);
  const std::string tableau =
      "<ATableau><TZvSvcWCleEnseignant>" + std::to_string(t) + "</TZvSvcWCleEnseignant></ATableau>";

  const uint32_t avant = Invocations();
  EXPECT_EQ(Appeler("ModifierMHJEnseignant", cle + Element("AMHJ", "1h15"), KEnseignants).Faute,
            Texte(u"SupSvcWMatieresMHNonCompatiblepasHoraire"));
  EXPECT_EQ(Appeler("ModifierApportAnnuelEnseignant", cle + Element("AApportAnnuel", "12h75"), KEnseignants).Faute,
            Texte(u"SupSvcWMatieresMHChampMalForme"));
  EXPECT_EQ(Invocations(), avant);
  const TypeReponse mhj = Appeler("ModifierMHJEnseignant", cle + Element("AMHJ", "3h00"), KEnseignants);
  ASSERT_TRUE(mhj.Succes) << mhj.Faute;
  EXPECT_EQ(copie->GetArticle(t)->FContenu.MaxHeuresJour, 6u);
  EXPECT_EQ(S()->XiRessource()->GetArticle(s)->FContenu.MaxHeuresJour, 6u);
  EXPECT_EQ(Appeler("MHJTableauDEnseignants", tableau + Element("ASeparateur", ":"), KEnseignants).Valeurs,
            std::vector<std::string>{"3:00"});
  const TypeReponse apport =
      Appeler("ModifierApportAnnuelEnseignant", cle + Element("AApportAnnuel", "12h20"), KEnseignants);
  ASSERT_TRUE(apport.Succes) << apport.Faute;
  EXPECT_EQ(copie->GetArticle(t)->FContenu.QuotiteService, 1233);
  EXPECT_EQ(S()->XiRessource()->GetArticle(s)->FContenu.QuotiteService, 1233);
  EXPECT_EQ(Appeler("ApportAnnuelEnseignant", cle + Element("ASeparateur", ""), KEnseignants).Valeur(), "12h20");

  // A subject the teacher does not teach: added, then removed, on both sides.
  const auto enseignees = [&] { return Appeler("MatieresEnseignant", cle, KEnseignants).Valeurs; };
  uint32_t m = 0;
  for (const uint32_t n : B()->XiMatiere()->NumerosArticles()) {
    const std::vector<std::string> v = enseignees();
    if (n != B()->XiMatiere()->FNumeroArticleVide && std::find(v.begin(), v.end(), std::to_string(n)) == v.end()) {
      m = n;
      break;
    }
  }
  ASSERT_NE(m, 0u);
  const uint32_t ms = AuServeur(B()->XiMatiere(), S()->XiMatiere(), m);
  const auto auServeur = [&] {
    const std::vector<uint32_t> v =
        S()->XiRelationRessourceMatiere()->NumerosMatieresDeGenreEtRessource(TypeGenreRessource::Professeur, s);
    return std::find(v.begin(), v.end(), ms) != v.end();
  };
  const std::string matiere = cle + Arg("AMatiere", m);
  const TypeReponse ajout = Appeler("AjouterMatiereEnseignant", matiere, KEnseignants);
  ASSERT_TRUE(ajout.Succes) << ajout.Faute;
  std::vector<std::string> v = enseignees();
  EXPECT_NE(std::find(v.begin(), v.end(), std::to_string(m)), v.end());
  EXPECT_TRUE(auServeur());
  const TypeReponse retrait = Appeler("EnleverMatiereEnseignant", matiere, KEnseignants);
  ASSERT_TRUE(retrait.Succes) << retrait.Faute;
  v = enseignees();
  EXPECT_EQ(std::find(v.begin(), v.end(), std::to_string(m)), v.end());
  EXPECT_FALSE(auServeur());

  // A course without the teacher whose weeks hold weeks 3 and 4.
  TXiCours* cours = B()->XiCours();
  uint32_t k = 0;
  for (uint32_t rang = 1; rang <= cours->NombreArticles() && !k; ++rang) {
    const uint32_t n = cours->FIndexCreation->NumeroDuRang(rang);
    const TypeCours& c = cours->GetArticle(n)->FContenu;
    if (c.ParenteCours == CoursSimple && c.DomaineCours.Contient(3) && c.DomaineCours.Contient(4) &&
        PremiereRelationCoursDeRessourceEtCours(t, n, B()) == 0)
      k = n;
  }
  ASSERT_NE(k, 0u);
  const std::string dans = cle + Arg("ACours", k);
  const auto semaines = [](std::initializer_list<uint32_t> ASemaines) {
    std::string r = "<ADomaine>";
    for (const uint32_t w : ASemaines) r += "<TZvSvcWSemaine>" + std::to_string(w) + "</TZvSvcWSemaine>";
    return r + "</ADomaine>";
  };
  EXPECT_TRUE(Appeler("DomaineEnseignantDansLeCours", dans, KEnseignants).Valeurs.empty());
  const uint32_t avantSemaines = Invocations();
  EXPECT_TRUE(Appeler("ModifierDomaineEnseignantDansLeCours", dans + semaines({}), KEnseignants).Succes);
  EXPECT_EQ(Appeler("ModifierDomaineEnseignantDansLeCours", dans + semaines({53}), KEnseignants).Faute,
            Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
  EXPECT_EQ(Invocations(), avantSemaines);
  const TypeReponse misDans = Appeler("ModifierDomaineEnseignantDansLeCours", dans + semaines({3, 4}), KEnseignants);
  ASSERT_TRUE(misDans.Succes) << misDans.Faute;
  EXPECT_EQ(Appeler("DomaineEnseignantDansLeCours", dans, KEnseignants).Valeurs, (std::vector<std::string>{"3", "4"}));
  const uint32_t ks = AuServeur(cours, S()->XiCours(), k);
  const uint32_t relation = PremiereRelationCoursDeRessourceEtCours(s, ks, S());
  ASSERT_NE(relation, 0u);
  TypeDomaine attendu;
  attendu.Inclure(3);
  attendu.Inclure(4);
  EXPECT_EQ(S()->XiRelationCours()->GetArticle(relation)->FContenu.DomaineRelation, attendu);

  // Extraction marks stay in the working copy: nothing goes to the data
  // server, and the valid key is marked although another is refused.
  const uint32_t avantMarques = Invocations();
  EXPECT_EQ(Appeler("ExtraireTableauDEnseignants",
                    "<ATableau><TZvSvcWCleEnseignant>" + std::to_string(t) +
                        "</TZvSvcWCleEnseignant><TZvSvcWCleEnseignant>999999</TZvSvcWCleEnseignant></ATableau>" +
                        Element("ASontExtraits", "true"),
                    KEnseignants)
                .Faute,
            Compose({u"SupSvcWEnseignantsUnEnseignantInvalide", u"SupSvcWEnseignantsDeuxEnseignantsInvalides",
                     u"SupSvcWEnseignantsTroisEnseignantsInvalides"},
                    {999999}));
  // The mark is held by the teacher's relation with itself (the small
  // school's teachers have none, the demonstration school's have one).
  const bool relationPropre = AccederRelationRessources(t, t, B());
  EXPECT_EQ(Appeler("EnseignantEstExtrait", cle, KEnseignants).Valeur(), relationPropre ? "true" : "false");
  EXPECT_EQ(Invocations(), avantMarques);
}
