#include "peers/ServeurDemonstration.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <typeinfo>

#include "foundation/serial/BinaryFormatter.h"
#include "net/commandes/CommandeModification.h"
#include "net/orders/ClassesRecevables.h"
#include "peers/testing/ClientEssai.h"
#include "platform/loop/TimerSource.h"
#include "model/base/BaseXiZV.h"
#include "rules/requetes/Requetes_Ressources.h"
#include "users/ordres/OrdresBaseUtilisateurs.h"

namespace {

// A server's options for a test: ephemeral ports over loopback (the UDP
// one only with AUdp, else no controller), the base of AProfil when given.
TypeOptionsServeur OptionsEssai(bool AUdp, const Chaine& AProfil = {}) {
  TypeOptionsServeur o;
  o.PortTcp = u"0";
  if (AUdp)
    o.PortUdp = u"0";
  else
    o.PortUdp.clear();
  o.Profil = AProfil;
  return o;
}

// The orders a test client and the server exchange.
void DeclarerOrdresEssai() {
  DeclarerClassesRecevablesDeBase();
  DeclarerClassesOrdresReseau();
  DeclarerOrdresBaseUtilisateurs();
}

// The bases the server makes have the product's query objects; the rules
// go with the server.
TEST(ServeurDemonstration, TheRulesAreRegisteredWhileTheServerLives) {
  plat::EventLoop boucle;
  {
    TServeurDemonstration s(boucle, TypeOptionsServeur{});
    EXPECT_TRUE(ReglesZVEnregistrees());
    TPossede<TBaseXiZV> b = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
    ASSERT_NE(b->RequetesSalles(), nullptr);
    EXPECT_EQ(typeid(*b->RequetesSalles()), typeid(TRequetesSalles));
  }
  EXPECT_FALSE(ReglesZVEnregistrees());
}

TEST(OptionsServeur, TheCommandLineGivesPortsFolderAndJournal) {
  struct TCas {
    std::vector<std::string> Arguments;
    const char16_t* PortTcp;
    const char16_t* PortUdp;
    const char16_t* Dossier;
    const char16_t* Erreur;
    const char16_t* BaseProduit = u"";
    // The generated base's profile and seed: the school's by default.
    const char16_t* Profil = u"ecole";
    uint64_t Graine = 1;
  };
  const TCas cas[] = {
      {{}, u"49300", u"49300", u"", u""},
      {{"--demo", "--port-tcp", "0", "--port-udp", "aucun"}, u"0", u"", u"", u""},
      {{"--dossier", "/tmp/zv", "--journal"}, u"49300", u"49300", u"/tmp/zv", u""},
      {{"--port-tcp"}, u"", u"", u"", u"Valeur manquante pour --port-tcp"},
      {{"--inconnue"}, u"", u"", u"", u"Option inconnue : --inconnue"},
      {{"--base", "/srv/zv/Lycee.ztv"}, u"49300", u"49300", u"", u"", u"/srv/zv/Lycee.ztv", u""},
      {{"--profil", "universite", "--graine", "42"}, u"49300", u"49300", u"", u"", u"", u"universite", 42},
      {{"--profil", "lycee"}, u"", u"", u"", u"Profil inconnu : lycee (ecole ou universite)"},
      {{"--graine", "-3"}, u"", u"", u"", u"Graine illisible : -3"},
      {{"--graine"}, u"", u"", u"", u"Valeur manquante pour --graine"},
  };
  for (const TCas& c : cas) {
    Chaine erreur;
    const auto o = LireOptionsServeur(c.Arguments, erreur);
    EXPECT_EQ(erreur, c.Erreur);
    if (!o) continue;
    EXPECT_EQ(o->PortTcp, c.PortTcp);
    EXPECT_EQ(o->PortUdp, c.PortUdp);
    EXPECT_EQ(o->Dossier, c.Dossier);
    EXPECT_EQ(o->BaseProduit, c.BaseProduit);
    EXPECT_EQ(o->Profil, c.Profil);
    EXPECT_EQ(o->Graine, c.Graine);
  }
}

TEST(ServeurDemonstration, TheServerProfileIsNamedAfterTheBaseServed) {
  const struct {
    const char16_t* Fichier;
    const char16_t* Nom;
    const char16_t* Base;
  } cas[] = {
      {u"/srv/zv/Lycee.ztv", u"Lycee", u"Lycee.ztv"},
      {u"C:\\Bases\\Collège Jean.ztv", u"Collège Jean", u"Collège Jean.ztv"},
      {u"Lycee", u"Lycee", u"Lycee"},
      {u"/srv/zv/.ztv", u".ztv", u".ztv"},
      {u"/srv/v1.2/Lycee.sauve.ztv", u"Lycee.sauve", u"Lycee.sauve.ztv"},
  };
  for (const auto& c : cas) {
    const TypeProfilServi p = ProfilDeLaBase(c.Fichier);
    EXPECT_EQ(p.Nom, c.Nom) << plat::ToUtf8(c.Fichier);
    EXPECT_EQ(p.BaseAssociee, c.Base) << plat::ToUtf8(c.Fichier);
  }
  // The demonstration base is served on its own profile, with the port
  // listened on.
  plat::EventLoop boucle;
  TypeOptionsServeur o = OptionsEssai(false);
  TServeurDemonstration s(boucle, o);
  ASSERT_TRUE(s.Demarrer());
  TXiProfilServeur* profils = s.Utilisateurs().BaseXi()->FXiProfilServeur;
  TypeProfilServeur p;
  ASSERT_TRUE(profils->TryGet(profils->IdentEnNumero(s.Serveur()->HostServeur().IdentProfilServeur), p));
  EXPECT_EQ(p.Nom, u"Démonstration");
  EXPECT_EQ(p.BaseAssociee, u"Demonstration.ztv");
  EXPECT_EQ(p.PortTcpEcoute, plat::FromUtf8(std::to_string(s.PortTcp())));
  EXPECT_TRUE(p.EnService);
}

// The profile has two demonstration users, of the server's settings: one
// administers it, the other does not; each logs in with its own password.
TEST(ServeurDemonstration, TheProfileHasAnAdministratorAndAUserWhoDoesNotAdministerIt) {
  DeclarerClassesRecevablesDeBase();
  DeclarerClassesOrdresReseau();
  DeclarerCommandesModification();
  DeclarerOrdresBaseUtilisateurs();
  plat::EventLoop boucle;
  TypeOptionsServeur o;
  o.PortTcp = u"0";
  o.PortUdp.clear();
  o.UtilisateursDemo.Administrateur = {u"Chef", u"c1"};
  TServeurDemonstration s(boucle, o);
  ASSERT_TRUE(s.Demarrer());
  TBaseXiUtilisateurs& b = *s.Utilisateurs().BaseXi();
  const TypeUtilisateursDemonstration& d = s.UtilisateursDemonstration();
  const struct {
    const char16_t* Login;
    const char16_t* MotDePasse;
    uint32_t Numero;
    bool Administrateur;
  } cas[] = {{u"DEMO", u"demo", d.Utilisateur, false}, {u"Chef", u"c1", d.Administrateur, true}};
  for (const auto& c : cas) {
    EXPECT_EQ(b.FXiUtilisateur->NumeroDeLoginEnClair(c.Login), c.Numero) << plat::ToUtf8(c.Login);
    EXPECT_TRUE(b.FXiAffectationUtilisateur->LUtilisateurEstConnuDuProfilServeur(c.Numero, d.Profil));
    EXPECT_EQ(b.FXiAffectationUtilisateur->LUtilisateurEstAdministrateurDuProfilServeur(c.Numero, d.Profil),
              c.Administrateur)
        << plat::ToUtf8(c.Login);
    TestPairs::TClientEssai client(boucle, s.PortTcp());
    ASSERT_TRUE(client.Connecter());
    ASSERT_TRUE(client.Loguer(c.Login, c.MotDePasse, KIdentProfilDemonstration));
    EXPECT_EQ(client.ResultatLogin, 0) << plat::ToUtf8(c.Login);
  }
  // The default administrator is not there: its login was given another.
  EXPECT_EQ(b.FXiUtilisateur->NumeroDeLoginEnClair(u"ADMIN"), 0u);
  s.Arreter();
}

TEST(ServeurDemonstration, AProductBaseThatCannotBeReadStopsTheStart) {
  plat::EventLoop boucle;
  TypeOptionsServeur o = OptionsEssai(false);
  o.BaseProduit = u"/nonexistent/zv/Lycee.ztv";
  TServeurDemonstration serveur(boucle, o);
  std::vector<Chaine> journal;
  serveur.SurJournal = [&](const Chaine& l) { journal.push_back(l); };
  EXPECT_FALSE(serveur.Demarrer());
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back().rfind(u"Base impossible à lire : /nonexistent/zv/Lycee.ztv", 0), 0u)
      << plat::ToUtf8(journal.back());
  EXPECT_EQ(serveur.BaseServie(), nullptr);
}

TEST(ServeurDemonstration, GeneratedThenReadFromItsFolderAndLoggedInto) {
  DeclarerClassesRecevablesDeBase();
  DeclarerClassesOrdresReseau();
  DeclarerCommandesModification();
  DeclarerOrdresBaseUtilisateurs();
  char modele[] = "/tmp/zvserveurXXXXXX";
  const std::string dossier = ::mkdtemp(modele);
  std::map<uint32_t, std::vector<uint8_t>> premier;
  for (int passage = 0; passage < 2; ++passage) {
    plat::EventLoop boucle;
    TypeOptionsServeur o = OptionsEssai(true);
    o.Dossier = plat::FromUtf8(dossier);
    TServeurDemonstration s(boucle, o);
    ASSERT_TRUE(s.Demarrer());
    EXPECT_NE(s.PortUdp(), 0);
    EXPECT_TRUE(std::filesystem::exists(dossier + "/Demonstration.ztv"));
    if (passage == 0)
      premier = ContenuTable(s.Base()->NetSalles);
    else
      EXPECT_EQ(ContenuTable(s.Base()->NetSalles), premier);
    EXPECT_EQ(premier.size(), 5u);
    TestPairs::TClientEssai c(boucle, s.PortTcp());
    ASSERT_TRUE(c.Connecter());
    ASSERT_TRUE(c.Loguer(u"DEMO", u"demo", KIdentProfilDemonstration));
    EXPECT_EQ(c.ResultatLogin, 0);
    s.Arreter();
  }
  std::filesystem::remove_all(dossier);
}

// The stream of the base served as a client inflates it: the base's file
// name, then the base written whole.
std::vector<uint8_t> FluxEntier(TServeurDemonstration& AServeur) {
  TMemoryStream entier;
  {
    TPossede<TBinaryFormatterWithSize> f(Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, true, &entier, false));
    f->Write(Chaine(u"Demonstration.ztv"));
    TRef<IErreur> e;
    AServeur.BaseServie()->EcrireBase(f.get(), e);
    EXPECT_FALSE(e);
  }
  return {entier.Octets().begin(), entier.Octets().end()};
}

// Generated on its own thread, the school is served once made, the login
// answered meanwhile, and its stream is the one of the school generated
// before listening; a server that goes before its base is made leaves
// nothing behind.
TEST(ServeurDemonstration, TheSchoolMadeOnItsThreadIsServedOnceMadeAsTheOneMadeFirst) {
  DeclarerOrdresEssai();
  plat::EventLoop boucle;
  auto flux = [&boucle](bool AEnArrierePlan) {
    TypeOptionsServeur o = OptionsEssai(false, u"ecole");
    o.BaseEnArrierePlan = AEnArrierePlan;
    TServeurDemonstration s(boucle, o);
    std::vector<Chaine> journal;
    s.SurJournal = [&journal](const Chaine& l) { journal.push_back(l); };
    bool prete = false;
    s.SurBasePrete = [&prete] { prete = true; };
    EXPECT_TRUE(s.Demarrer());
    // Made on its thread, the base is not served before the loop takes it.
    EXPECT_EQ(s.BaseServie() == nullptr, AEnArrierePlan);
    TestPairs::TClientEssai c(boucle, s.PortTcp());
    EXPECT_TRUE(c.Connecter());
    EXPECT_TRUE(c.Loguer(u"DEMO", u"demo", KIdentProfilDemonstration));
    EXPECT_EQ(c.Host.NomFichier.EnChaine(), u"Demonstration.ztv");
    std::vector<uint8_t> octets;
    EXPECT_TRUE(c.LireStream(StreamBase, octets));
    EXPECT_EQ(prete, AEnArrierePlan);
    EXPECT_NE(s.BaseServie(), nullptr);
    // What the client inflates, from pieces compressed apart, is byte for
    // byte the stream written whole from the base served.
    EXPECT_TRUE(octets == FluxEntier(s));
    EXPECT_NE(std::find(journal.begin(), journal.end(), u"Base de démonstration générée : profil ecole"),
              journal.end());
    s.Arreter();
    return octets;
  };
  const std::vector<uint8_t> avant = flux(false);
  EXPECT_GT(avant.size(), 1000000u);
  EXPECT_EQ(flux(true), avant);

  TypeOptionsServeur o = OptionsEssai(false, u"ecole");
  o.BaseEnArrierePlan = true;
  auto parti = std::make_unique<TServeurDemonstration>(boucle, o);
  ASSERT_TRUE(parti->Demarrer());
  boucle.RunUntil([] { return false; }, std::chrono::milliseconds(20));
  parti.reset();
  // What the generation posts once done finds the server gone.
  boucle.RunUntil([] { return false; }, std::chrono::milliseconds(20));
}

// The school's stream asked block by block in any order: every block is
// the stream's bytes at its position, a block asked twice is the same, one
// past the end gets no answer, and the blocks put back in place inflate to
// the stream written whole from the base, made once and kept.
TEST(ServeurDemonstration, TheSchoolsBlocksInAnyOrderOrTwiceInflateToItsWholeStream) {
  DeclarerOrdresEssai();
  plat::EventLoop boucle;
  TypeOptionsServeur o = OptionsEssai(false, u"ecole");
  TServeurDemonstration s(boucle, o);
  ASSERT_TRUE(s.Demarrer());
  TestPairs::TClientEssai c(boucle, s.PortTcp());
  ASSERT_TRUE(c.Connecter());
  ASSERT_TRUE(c.Loguer(u"DEMO", u"demo", KIdentProfilDemonstration));
  uint32_t taille = 0;
  std::vector<std::vector<uint8_t>> blocs;
  c.CapterBlocsStream(taille, [&](const TypeEnteteEnvoiStream& e, const uint8_t* p, uint32_t) {
    blocs.emplace_back(p, p + e.Longueur);
  });
  c.Composant.DemanderStream(c.Lien->DuClient(), StreamBase);
  ASSERT_TRUE(c.Attendre([&] { return taille != 0; }));
  const auto demander = [&](uint32_t APosition, uint32_t ALongueur) { c.DemanderBloc(APosition, ALongueur); };
  // The last block first, then backwards; the first one twice; then past
  // the end.
  constexpr uint32_t L = 65536;
  const uint32_t nombre = (taille + L - 1) / L;
  ASSERT_GT(nombre, 3u);
  for (uint32_t i = nombre; i-- > 0;) demander(i * L, L);
  demander(0, L);
  demander(taille, L);
  demander(taille + L, L);
  EXPECT_TRUE(c.RecupererBaseUtilisateurs(false) == nullptr);  // a round trip behind them
  ASSERT_TRUE(c.Attendre([&] { return blocs.size() >= nombre + 1; }));
  EXPECT_EQ(blocs.size(), nombre + 1);
  EXPECT_EQ(blocs[nombre], blocs[nombre - 1]);
  std::vector<uint8_t> comprime;
  for (uint32_t i = nombre; i-- > 0;) {
    EXPECT_EQ(blocs[i].size(), std::min(L, taille - (nombre - 1 - i) * L));
    comprime.insert(comprime.end(), blocs[i].begin(), blocs[i].end());
  }
  ASSERT_EQ(comprime.size(), taille);
  const std::vector<uint8_t> attendu = FluxEntier(s);
  std::vector<uint8_t> clair(attendu.size() + 1);
  uLongf n = static_cast<uLongf>(clair.size());
  ASSERT_EQ(uncompress(clair.data(), &n, comprime.data(), static_cast<uLong>(comprime.size())), Z_OK);
  clair.resize(n);
  EXPECT_TRUE(clair == attendu);
  EXPECT_EQ(s.Serveur()->FluxBaseFaits(), 1u);
  s.Arreter();
}

}  // namespace

namespace {

TEST(ServeurDemonstration, FoundByUdpThenLoggedInWithThePartialThenTheFullUserBase) {
  DeclarerOrdresEssai();
  plat::EventLoop boucle;
  TypeOptionsServeur o = OptionsEssai(true);
  TServeurDemonstration s(boucle, o);
  ASSERT_TRUE(s.Demarrer());
  plat::ManualTimerSource temps;
  TCommunicationUdpClient udp(boucle, &temps);
  udp.AdresseLocal = u"127.0.0.1";
  udp.PortLocal = u"0";
  udp.AdresseDiffusion = u"127.0.0.1";
  udp.PortDistant = plat::FromUtf8(std::to_string(s.PortUdp()));
  std::optional<TypeEnvoiHostServeur> trouve;
  udp.OnReceptionHostServeur = [&](TCommunicationIp&, int32_t, const TypeEnvoiHostServeur& h) {
    trouve = h;
    return true;
  };
  ASSERT_TRUE(udp.Activer());
  ASSERT_TRUE(boucle.RunUntil([&] { return trouve.has_value(); }, std::chrono::seconds(20)));
  EXPECT_EQ(trouve->PortTCP, s.PortTcp());
  EXPECT_NE(trouve->IdentProfilServeur, 0u);
  udp.Desactiver(MDA_Aucun, false);

  TestPairs::TClientEssai c(boucle, trouve->PortTCP);
  ASSERT_TRUE(c.Connecter());
  EXPECT_FALSE(c.RecupererBaseUtilisateurs(true));
  // The profile of the host record is the one of the user base.
  TBaseXiUtilisateurs* u = c.Utilisateurs.BaseXi();
  EXPECT_NE(u->FXiProfilServeur->IdentEnNumero(trouve->IdentProfilServeur), 0u);
  EXPECT_EQ(u->FXiUtilisateur->NombreArticles(), 0u);
  ASSERT_TRUE(c.Loguer(u"DEMO", u"demo", trouve->IdentProfilServeur));
  EXPECT_EQ(c.ResultatLogin, 0);
  EXPECT_FALSE(c.RecupererBaseUtilisateurs(false));
  EXPECT_NE(u->FXiUtilisateur->NumeroDeLoginEnClair(u"DEMO"), 0u);
  EXPECT_NE(c.IdentUtilisateur, 0u);
}

}  // namespace
