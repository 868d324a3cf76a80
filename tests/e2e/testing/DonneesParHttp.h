// The web service on the program's road over our own data server
// in-process, in one event loop, for the HTTP tests of the port types: the
// data server serves a generated school (a small one, or the
// demonstration's), the web service loads it as the connected user, its HTTP
// server listens on a loopback ephemeral port, and `Appeler` posts one SOAP
// 1.2 request with the connected user's credentials and reads the answer or
// the fault. `B()` is the web service's working copy, `S()` the data
// server's base, so that a change is looked for on both sides.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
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
#include "model/tables/TableZV_AbsenceEleve.h"
#include "model/tables/TableZV_Appel.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_RelationRessourceMatiere.h"
#include "rules/SupChaineComposee.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupPartition.h"
#include "rules/SupRessource.h"
#include "startup/ApplicationServiceWeb.h"
#include "startup/CopieDeTravailServiceWeb.h"
#include "startup/UtilisateurConnecteClient.h"
#include "tests/e2e/testing/ServiceWebEssai.h"
#include "users/base/BaseXiUtilisateurs.h"
#include "users/connexion/GestionUtilisateurConnecte.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "webservice/module/EcrSvcWPrincipal.h"
#include "webservice/services/SupSvcWImplementations.h"
#include "webservice/services/SupSvcWRegroupements.h"
#include "webservice/testing/EnveloppesSvcW.h"

// A small school: subjects (the first pair incompatible), courses of
// those subjects, user copies, two classes and a TD group, two curricula
// holding the first two modules of three; the base does not manage links
// by students. With ADemonstration, the demonstration's school instead (the
// base `--demo` generates, its students and absences among others).
inline Chaine EcrireEcole(const std::filesystem::path& ADossier, bool ADemonstration = false) {
  const TypeProfilBase p = ADemonstration ? ProfilEcole()
                                          : TypeProfilBase{.Nom = u"matieres", .Professeurs = 3, .Classes = 2, .TD = 1,
                                                           .Salles = 2, .Matieres = 4, .Cours = 12,
                                                           .RelationsCours = 12, .Cursus = 2, .Modules = 3,
                                                           .RelationsCursusModule = 2, .CopiesUtilisateur = 3};
  return TestPairs::EcrireBaseGeneree(p, ADossier, "Matieres.ztv", [ADemonstration](TBaseXiZV* ABase) {
    if (!ADemonstration) ABase->ParametresConfiguration()->SetGestionParEleves(false);
  });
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
  // The base the data server serves: the demonstration's school, or the
  // small school.
  virtual bool EcoleDeDemonstration() const { return false; }
  // What a test adds to the data server before the web service loads.
  virtual void AvantChargement() {}
  // The base the data server serves, written in ADossier: its file's name.
  virtual Chaine EcrireBase(const std::filesystem::path& ADossier) const {
    return EcrireEcole(ADossier, EcoleDeDemonstration());
  }

  void SetUp() override {
    Preparer(plat::ToUtf8(dossier.Chemin()));
    // The product's globals follow the web service's base, as in the
    // program: the rules read the connected user's settings there (the
    // extraction marks).
    ListeNetBases().SetMajGlobalesTablesXi(globales);
    ASSERT_TRUE(Demarrer(EcrireBase(plat::ToUtf8(dossier.Chemin("bases"))))) << (journal.empty() ? "" : journal.back());
    AvantChargement();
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

// With the keys of the other port types looked up by name and code, and
// the data server's article of a working copy's.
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
