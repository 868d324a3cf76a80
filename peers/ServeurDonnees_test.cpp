#include "peers/ServeurDonnees.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/Possede.h"
#include "net/client/LiensBaseUtilisateurs.h"
#include "foundation/serial/BinaryFormatter.h"
#include "data/netbase/ContexteSerialisation.h"
#include "net/commandes/CommandeModification.h"
#include "net/orders/ClassesRecevables.h"
#include "net/services/OrdreInvocationService.h"
#include "peers/GestionProxiesServeur.h"
#include "peers/testing/ClientEssai.h"
#include "peers/testing/ServiceSallesEssai.h"
#include "platform/net/Socket.h"
#include "users/gestion/InstanciateurBaseUTI.h"
#include "users/gestion/LiensBaseUtilisateursClient.h"
#include "net/orders/ComportementCS.h"
#include "users/ordres/OrdresBaseUtilisateurs.h"
#include "app/system/testing/DossierDEssai.h"
#include "net/netbase/FichiersBase.h"
#include "services/ImplServiceCP_FichierParametreUtilisateur.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

#include <filesystem>
#include <fstream>

namespace {

using TestPairs::TClientEssai;

class ServeurDonnees : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesRecevablesDeBase();
    DeclarerClassesOrdresReseau();
    DeclarerCommandesModification();
    DeclarerOrdresBaseUtilisateurs();
    DeclarerClassesInvocationService();
    utilisateurs.CreerBase();
    demo = RemplirUtilisateursDemonstration(utilisateurs);
    base = CreerBaseDemonstration(u"/srv/zv/Demonstration.ztv");
    TypeConfigurationServeur c;
    c.Utilisateurs = &utilisateurs;
    c.Base = base;
    c.Journal = [this](const Chaine& t) { journal.push_back(plat::ToUtf8(t)); };
    serveur = std::make_unique<TServeurDonnees>(boucle, c);
    base->SurModification = [this](TNetXi* t, T_NetCommande c, uint32_t n) { serveur->NoterModification(t, c, n); };
    ASSERT_TRUE(serveur->Demarrer());
  }
  void TearDown() override {
    clients.clear();
    serveur.reset();
    Liberer(base);
  }
  TClientEssai& NouveauClient() {
    clients.push_back(std::make_unique<TClientEssai>(boucle, serveur->Port()));
    return *clients.back();
  }
  TClientEssai& ClientLogue() {
    TClientEssai& c = NouveauClient();
    EXPECT_TRUE(c.Connecter());
    EXPECT_TRUE(c.Loguer(u"DEMO", u"demo", KIdentProfilDemonstration));
    EXPECT_EQ(c.ResultatLogin, 0);
    return c;
  }
  // The base read back from a base stream into a new demonstration base.
  TNetBaseDemonstration* LireBase(const std::vector<uint8_t>& AOctets, Chaine& ANom) {
    auto* lue = Creer<TNetBaseDemonstration>();
    // Already at the version it reads: the net base rebuilds its net data
    // when a header changes it, which must not happen mid-read.
    lue->SetVersion(lue->GetVersionEcriture(), false);
    TMemoryStream flux;
    flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatterWithSize> f(Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, true, &flux, false));
    f->Read(ANom);
    TRef<IErreur> e;
    lue->LireBaseDepuisStream(f.get(), e);
    EXPECT_FALSE(e);
    return lue;
  }

  plat::EventLoop boucle;
  TGestionBaseUtilisateurs utilisateurs{modeSrv};
  TypeUtilisateursDemonstration demo;
  TNetBaseDemonstration* base = nullptr;
  std::unique_ptr<TServeurDonnees> serveur;
  std::vector<std::unique_ptr<TClientEssai>> clients;
  std::vector<std::string> journal;
};

TEST_F(ServeurDonnees, TheHandshakeGivesTheIdentTheVersionAndTheServersDescription) {
  TClientEssai& c = NouveauClient();
  ASSERT_TRUE(c.Connecter());
  EXPECT_EQ(c.Lien->IdentClient(), 1);
  TypeVersion v;
  ASSERT_TRUE(c.Lien->DemanderVersionServeur(v));
  EXPECT_EQ(std::vector<uint32_t>({v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease}),
            std::vector<uint32_t>({8, 0, 6, 7}));
  EXPECT_EQ(c.Host.NomFichier.EnChaine(), u"Demonstration.ztv");
  EXPECT_EQ(c.Host.PortTCP, serveur->Port());
  EXPECT_EQ(c.Host.IdentProfilServeur, KIdentProfilDemonstration);
  EXPECT_EQ(c.Host.VersionBase.NoRelease, 6u);
  // The record on the wire is the current 361-byte form.
  EXPECT_EQ(EcrireHostServeur(serveur->HostServeur()).size(), 361u);
  const TSessionServeur* s = serveur->Session(1);
  ASSERT_TRUE(s);
  EXPECT_TRUE(c.Attendre([&] { return s->HostRecu; }));
  EXPECT_EQ(s->HostClient.Genre, GP_ServiceWeb);
}

TEST_F(ServeurDonnees, LoginAcceptedThenPartialAndFullUserBase) {
  TClientEssai& c = NouveauClient();
  ASSERT_TRUE(c.Connecter());
  // Before the login: the profiles alone.
  EXPECT_FALSE(c.RecupererBaseUtilisateurs(true));
  TBaseXiUtilisateurs* u = c.Utilisateurs.BaseXi();
  EXPECT_EQ(u->FXiProfilServeur->NombreArticles(), 1u);
  EXPECT_EQ(u->FXiUtilisateur->NumeroDeLoginEnClair(u"DEMO"), 0u);
  // The whole base is refused before the login.
  EXPECT_TRUE(c.RecupererBaseUtilisateurs(false));

  ASSERT_TRUE(c.Loguer(u"DEMO", u"demo", KIdentProfilDemonstration));
  EXPECT_EQ(c.StatutIdentification, 0);
  EXPECT_EQ(c.StatutAuthentification, 0);
  EXPECT_TRUE(c.TramesCryptees);
  EXPECT_EQ(c.ResultatLogin, 0);
  EXPECT_EQ(c.StatutLogin, AutoriseModif);
  EXPECT_NE(c.IdentUtilisateur, 0u);
  const TSessionServeur* s = serveur->Session(c.Lien->IdentClient());
  ASSERT_TRUE(s && s->Logue);
  // Encrypted frames both ways from the authentication on.
  EXPECT_EQ(serveur->Lien().Client(s->Ident)->Emission.GenreTrame, GenreTrameCryptee);

  EXPECT_FALSE(c.RecupererBaseUtilisateurs(false));
  const uint32_t n = u->FXiUtilisateur->NumeroDeLoginEnClair(u"DEMO");
  ASSERT_NE(n, 0u);
  EXPECT_EQ(u->FXiUtilisateur->NumeroEnIdent(n), c.IdentUtilisateur);
  EXPECT_EQ(u->FXiGroupeUtilisateurs->NumeroDeNom(u"Modificateurs") != 0, true);
  for (const std::string& ligne : journal) EXPECT_EQ(ligne.find("demo"), std::string::npos) << ligne;
}

TEST_F(ServeurDonnees, WrongPasswordUnknownLoginAndMissingGroupAreRefused) {
  AjouterUtilisateurServeur(utilisateurs, u"SANSGROUPE", u"x", 0, 0);
  AjouterUtilisateurServeur(utilisateurs, u"DIZ", u"", 0, 0, GU_SuperUtilisateur);
  struct TCas {
    const char16_t* Login;
    const char16_t* MotDePasse;
    int Identification, Authentification, Login_;
  };
  const TCas cas[] = {{u"DEMO", u"mauvais", 0, 3, -1},
                      {u"PERSONNE", u"demo", 4, -1, -1},
                      {u"SANSGROUPE", u"x", 0, 0, 5},
                      // A built-in account without a password stays closed.
                      {u"DIZ", u"", 0, 3, -1}};
  for (const TCas& k : cas) {
    TClientEssai& c = NouveauClient();
    ASSERT_TRUE(c.Connecter());
    ASSERT_TRUE(c.Loguer(k.Login, k.MotDePasse, KIdentProfilDemonstration));
    EXPECT_EQ(c.StatutIdentification, k.Identification) << plat::ToUtf8(k.Login);
    EXPECT_EQ(c.StatutAuthentification, k.Authentification) << plat::ToUtf8(k.Login);
    EXPECT_EQ(c.ResultatLogin, k.Login_) << plat::ToUtf8(k.Login);
    // Nothing is loaded: the base stream is refused.
    std::vector<uint8_t> flux;
    EXPECT_FALSE(c.LireStream(StreamBase, flux));
    EXPECT_FALSE(serveur->Session(c.Lien->IdentClient())->Logue);
  }
}

TEST_F(ServeurDonnees, TheBaseStreamReadsBackEqualTableByTable) {
  TClientEssai& c = ClientLogue();
  // Small blocks: the stream comes in many of them.
  std::vector<uint8_t> octets;
  ASSERT_TRUE(c.LireStream(StreamBase, octets));
  Chaine nom;
  TPossede<TNetBaseDemonstration> lue(LireBase(octets, nom));
  EXPECT_EQ(nom, u"Demonstration.ztv");
  EXPECT_TRUE(lue->EstChargee());
  EXPECT_EQ(ContenuTable(lue->NetSalles), ContenuTable(base->NetSalles));
  EXPECT_EQ(ContenuTable(lue->NetMatieres), ContenuTable(base->NetMatieres));
  EXPECT_EQ(lue->Salles->NombreArticles(), 5u);
  EXPECT_EQ(lue->Matieres->NombreArticles(), 4u);
  // Then the user's information: one sized block, empty.
  std::vector<uint8_t> infos;
  ASSERT_TRUE(c.LireStream(StreamInfosUtilisateur, infos));
  EXPECT_EQ(infos, std::vector<uint8_t>({0, 0, 0, 0}));
}

TEST_F(ServeurDonnees, BlocksAreExactlyWhatIsAskedOrWhatRemainsAndNeverEmpty) {
  TClientEssai& c = ClientLogue();
  std::vector<uint32_t> longueurs;
  std::vector<std::vector<uint8_t>> blocs;
  uint32_t taille = 0;
  c.CapterBlocsStream(taille, [&](const TypeEnteteEnvoiStream& e, const uint8_t* p, uint32_t n) {
    EXPECT_EQ(n, e.Longueur + 6);
    longueurs.push_back(e.Longueur);
    blocs.emplace_back(p, p + e.Longueur);
  });
  c.Composant.DemanderStream(c.Lien->DuClient(), StreamBase);
  ASSERT_TRUE(c.Attendre([&] { return taille != 0; }));
  ASSERT_GT(taille, 200u);
  const auto demander = [&](uint32_t APosition, uint32_t ALongueur) { c.DemanderBloc(APosition, ALongueur); };
  demander(0, 100);
  demander(100, 1u << 30);  // more than remains
  demander(taille, 10);     // nothing remains: no block
  demander(taille - 1, 0);  // nothing asked: no block
  demander(taille - 1, 1);
  ASSERT_TRUE(c.Attendre([&] { return longueurs.size() == 3; }));
  EXPECT_EQ(longueurs, std::vector<uint32_t>({100, taille - 100, 1}));
  // Asked again, out of order, the blocks are the same bytes; the whole
  // inflates to the stream a client reads.
  demander(taille - 1, 1);
  demander(40, 30);
  demander(0, 100);
  ASSERT_TRUE(c.Attendre([&] { return longueurs.size() == 6; }));
  EXPECT_EQ(blocs[3], blocs[2]);
  EXPECT_EQ(blocs[4], std::vector<uint8_t>(blocs[0].begin() + 40, blocs[0].begin() + 70));
  EXPECT_EQ(blocs[5], blocs[0]);
  std::vector<uint8_t> comprime = blocs[0];
  comprime.insert(comprime.end(), blocs[1].begin(), blocs[1].end());
  std::vector<uint8_t> clair(1u << 20);
  uLongf n = static_cast<uLongf>(clair.size());
  ASSERT_EQ(uncompress(clair.data(), &n, comprime.data(), static_cast<uLong>(comprime.size())), Z_OK);
  clair.resize(n);
  // Byte for byte the stream written from the base: its name, then the base.
  TMemoryStream attendu;
  {
    TPossede<TBinaryFormatterWithSize> f(Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, true, &attendu, false));
    f->Write(Chaine(u"Demonstration.ztv"));
    TRef<IErreur> e;
    base->EcrireBase(f.get(), e);
    ASSERT_FALSE(e);
  }
  EXPECT_EQ(clair, std::vector<uint8_t>(attendu.Octets().begin(), attendu.Octets().end()));
  // Past the end, or of another stream than the one sent, no block comes.
  TypeDemandeStreamSuivant autre;
  autre.StreamDemande = StreamInfosUtilisateur;
  const auto p = EcrireEnregistrement(autre);
  c.Lien->EnvoyerOrdre(c.Lien->DuClient(), CM_DEMANDER_STREAM_SUIVANT, p.data(), p.size());
  demander(taille, 1);
  demander(UINT32_MAX, UINT32_MAX);
  EXPECT_TRUE(c.RecupererBaseUtilisateurs(false) == nullptr);  // a round trip behind them
  EXPECT_EQ(longueurs.size(), 6u);
}

TEST_F(ServeurDonnees, CancellingTheLoginReturnsToPlainFrames) {
  TClientEssai& c = ClientLogue();
  const int32_t ident = c.Lien->IdentClient();
  c.Lien->AnnulerLogin(ident);
  c.Lien->InfosFluxEmission = c.Lien->InfosFluxReception = TypeInfosFlux{};
  ASSERT_TRUE(c.Attendre([&] { return !serveur->Session(ident)->Logue; }));
  EXPECT_EQ(serveur->Lien().Client(ident)->Emission.GenreTrame, GenreTrameClaire);
  c.Lien->SetIdentClient(ident);
  // The link still talks, in plain frames.
  EXPECT_TRUE(c.RecupererBaseUtilisateurs(true) == nullptr);
}

TEST_F(ServeurDonnees, AMalformedFrameClosesThatConnectionAlone) {
  TClientEssai& bon = ClientLogue();
  struct Cas {
    std::vector<uint8_t> octets;
    const char* ligne;
  };
  const Cas cas[] = {
      {{1, 1, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0}, "trame de plus de 65536 octets annoncée"},  // 2 GiB
      // Before a login, one byte past 64 KiB is refused as soon as announced.
      {{1, 1, 0x01, 0x00, 0x01, 0x00}, "trame de plus de 65536 octets annoncée"},
      {{2, 1, 0, 0, 0, 0}, "trame illisible"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    journal.clear();
    plat::StreamSocket brut(boucle);
    std::error_code e;
    ASSERT_TRUE(brut.Connect(serveur->Lien().Ecoute()->LocalAddress(), e));
    ASSERT_TRUE(bon.Attendre([&] { return brut.IsConnected() && serveur->NombreSessions() == 2; }));
    ASSERT_EQ(brut.Write(c.octets.data(), c.octets.size()).bytes, c.octets.size());
    ASSERT_TRUE(bon.Attendre([&] { return serveur->NombreSessions() == 1; }));
    EXPECT_FALSE(bon.RecupererBaseUtilisateurs(false));
    bool trace = false;
    for (const std::string& l : journal) trace = trace || l.find(c.ligne) != std::string::npos;
    EXPECT_TRUE(trace);
  }
}

TEST_F(ServeurDonnees, ALoggedInClientSendsFramesLargerThanThoseBeforeALogin) {
  TClientEssai& c = ClientLogue();
  // 200 KiB that do not compress: a frame far past 64 KiB, taken whole.
  std::string gros(200 * 1024, '\0');
  uint32_t x = 2463534242u;  // xorshift: bytes that zlib cannot shrink
  for (char& o : gros) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    o = static_cast<char>(x);
  }
  bool repondu = false;
  c.Lien->OnReceptionReponseRequete = [&](int32_t, const uint8_t*, uint32_t) { repondu = true; };
  const size_t avant = serveur->NombreSessions();
  c.Lien->EnvoyerRequete(c.Lien->DuClient(), 0x7777, 0, gros.data(), gros.size());
  // Read whole: answered (a request the server does not run is refused).
  EXPECT_TRUE(c.Attendre([&] { return repondu; }));
  EXPECT_EQ(serveur->NombreSessions(), avant);
  for (const std::string& l : journal) EXPECT_EQ(l.find("trame de plus de"), std::string::npos) << l;
}

class ServeurDonneesInvocations : public ServeurDonnees {
 protected:
  void SetUp() override {
    ServeurDonnees::SetUp();
    liste = Creer<TListeProxiesServicesInvocables>();
    service = Creer<TestPairs::TServiceSallesEssai>(liste, base);
  }
  void TearDown() override {
    appele = nullptr;
    liste->Vider();
    Liberer(liste);
    ServeurDonnees::TearDown();
  }
  // A remote proxy of the rooms service through the client.
  TRef<IServiceSallesEssai> Distant(TClientEssai& c) {
    c.Interlocuteur->SetIdentConnexion(c.Lien->IdentClient());
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceSallesEssai>();
    p->SetInvocateur(CreerInvocateurService(c.Interlocuteur, liste->GetIdentifiantReseau(), 4));
    return As<IServiceSallesEssai>(p);
  }
  TListeProxiesServicesInvocables* liste = nullptr;
  TestPairs::TServiceSallesEssai* service = nullptr;
  TRef<IServiceSallesEssai> appele;
};

TEST_F(ServeurDonneesInvocations, ChangesReachEveryLoggedClientBeforeTheCallersAnswer) {
  TClientEssai& appelant = ClientLogue();
  TClientEssai& autre = ClientLogue();
  TClientEssai& nonLogue = NouveauClient();
  ASSERT_TRUE(nonLogue.Connecter());
  // A copy loaded before the change.
  std::vector<uint8_t> octets;
  ASSERT_TRUE(autre.LireStream(StreamBase, octets));
  Chaine nom;
  TPossede<TNetBaseDemonstration> copie(LireBase(octets, nom));
  appele = Distant(appelant);
  std::vector<std::string> vuAuRetour;
  EXPECT_FALSE(appele->CreerSalle(u"Salle 201", 28));
  vuAuRetour = appelant.Recus;
  // The caller saw the bracket before its answer.
  EXPECT_EQ(vuAuRetour,
            std::vector<std::string>({"CM_DEBUT_REQUETE", "TCommandeModificationArticle", "CM_FIN_REQUETE"}));
  ASSERT_TRUE(autre.Attendre([&] { return autre.Recus.size() == 3; }));
  EXPECT_EQ(autre.Recus, vuAuRetour);
  EXPECT_TRUE(nonLogue.Recus.empty());
  EXPECT_EQ(base->Salles->NombreArticles(), 6u);

  // The command pushed, read as a client reads it, brings the copy the
  // client loaded before into step with the server.
  ASSERT_EQ(autre.OrdresPousses.size(), 1u);
  TMemoryStream flux;
  flux.Write(autre.OrdresPousses[0].data(), static_cast<int64_t>(autre.OrdresPousses[0].size()));
  flux.SetPosition(0);
  TPossede<TBinaryFormatter> f(CreerFormatterPair(&flux, false));
  auto* contexte = Creer<TContexteSerialisation>();
  TRef<IInterface> garde(static_cast<IContexteSerialisation*>(contexte));
  contexte->DeclarerObjetConnu(u"Salles", copie->NetSalles);
  f->SetContexte(garde);
  TPossede<TObject> lu(f->DeserialiserObjet(&TFSModeRequete::Classe));
  auto* commande = dynamic_cast<TCommandeModificationArticle*>(lu.get());
  ASSERT_TRUE(commande);
  TRef<IResultat> r;
  commande->TraiterLocalement(r);
  EXPECT_FALSE(r);
  TypeSalleDemonstration s{};
  ASSERT_TRUE(base->Salles->TryGet(6, s));
  EXPECT_EQ(Chaine(s.Nom), u"Salle 201");
  EXPECT_EQ(ContenuTable(copie->NetSalles), ContenuTable(base->NetSalles));
  // The call changed the base: its stream is made again, with the room.
  const uint32_t faits = serveur->FluxBaseFaits();
  ASSERT_TRUE(autre.LireStream(StreamBase, octets));
  EXPECT_EQ(serveur->FluxBaseFaits(), faits + 1);
  TPossede<TNetBaseDemonstration> relue(LireBase(octets, nom));
  EXPECT_EQ(relue->Salles->NombreArticles(), 6u);
}

// The base made elsewhere meanwhile: the handshake and the login are
// answered at once, with the name and version announced; a base stream asked
// for and a call on the base wait, and both are handled in their order once
// the base is given.
TEST_F(ServeurDonneesInvocations, WhileTheBaseIsMadeElsewhereItsStreamAndTheCallsWaitForIt) {
  serveur->AttendreBase(u"/srv/zv/Attendue.ztv", CreerVersion(u"ZENTAVIO", 8, 0, 6, 7));
  EXPECT_TRUE(serveur->BaseAttendue());
  TClientEssai& c = ClientLogue();
  EXPECT_EQ(c.Host.NomFichier.EnChaine(), u"Attendue.ztv");
  EXPECT_EQ(std::vector<uint32_t>({c.Host.VersionBase.NoVersion, c.Host.VersionBase.NoSousVersion,
                                   c.Host.VersionBase.NoRelease, c.Host.VersionBase.NoSousRelease}),
            std::vector<uint32_t>({8, 0, 6, 7}));
  std::vector<uint8_t> octets;
  bool lu = false;
  c.Composant.SurLireStream = [&](TMvClientServeur&, TStream* AFlux, uint8_t, uint8_t, uint32_t) {
    octets.assign(static_cast<size_t>(AFlux->GetSize()), 0);
    AFlux->SetPosition(0);
    AFlux->Read(octets.data(), static_cast<int64_t>(octets.size()));
    lu = true;
    return true;
  };
  c.Composant.DemanderStream(c.Lien->DuClient(), StreamBase);
  EXPECT_FALSE(boucle.RunUntil([&] { return lu; }, std::chrono::milliseconds(200)));
  // The call waits too: the base, given while it waits, answers both.
  boucle.AddTimer(std::chrono::milliseconds(100), [this] { serveur->DonnerBase(base); }, false);
  appele = Distant(c);
  EXPECT_FALSE(appele->CreerSalle(u"Salle 201", 28));
  EXPECT_FALSE(serveur->BaseAttendue());
  ASSERT_TRUE(c.Attendre([&] { return lu; }));
  c.Composant.SurLireStream = nullptr;
  Chaine nom;
  TPossede<TNetBaseDemonstration> lue(LireBase(octets, nom));
  EXPECT_EQ(nom, u"Demonstration.ztv");
  // The stream was asked for first: made before the call created its room.
  EXPECT_EQ(lue->Salles->NombreArticles(), 5u);
  EXPECT_EQ(base->Salles->NombreArticles(), 6u);
}

TEST_F(ServeurDonneesInvocations, AnExceptionComesBackAsTheCallsErrorAndOrdersNeedALogin) {
  TClientEssai& c = ClientLogue();
  appele = Distant(c);
  bool leve = false;
  try {
    appele->Echouer(7);
  } catch (const std::exception& x) {
    leve = std::string(x.what()).find("Échec voulu") != std::string::npos;
  }
  EXPECT_TRUE(leve);
  // Without transactions the room stays, and the clients learn of it.
  ASSERT_TRUE(c.Attendre([&] { return c.Recus.size() == 3; }));

  TClientEssai& anonyme = NouveauClient();
  ASSERT_TRUE(anonyme.Connecter());
  appele = Distant(anonyme);
  EXPECT_THROW(appele->CreerSalle(u"Intrus", 1), std::exception);
  EXPECT_EQ(base->Salles->NombreArticles(), 6u);
}

// Two sessions of different users: each call answers the questions about
// the connected user for its own session's user, and the process's own
// identity is back after each call.
class ServeurDonneesIdentite : public ServeurDonneesInvocations {
 protected:
  void SetUp() override {
    ServeurDonneesInvocations::SetUp();
    TBaseXiUtilisateurs* b = utilisateurs.BaseXi();
    // In the demonstration's group of administrators of the profile.
    AjouterUtilisateurServeur(utilisateurs, u"CHEF", u"chef", demo.GroupeAdministrateurs, demo.Profil);
    const uint32_t autre = AjouterUtilisateurServeur(utilisateurs, u"AUTRE", u"autre", demo.Groupe, demo.Profil);
    identDemo = b->FXiUtilisateur->NumeroEnIdent(demo.Utilisateur);
    identAutre = b->FXiUtilisateur->NumeroEnIdent(autre);
    // The files sit beside a base of a folder of the test's own.
    baseFichiers = CreerBaseDemonstration(dossier.Chemin("Lycee.ztv"));
    fichiers = Creer<TServiceFichierParametreUtilisateur>(liste, nullptr, baseFichiers, nullptr, nullptr);
  }
  void TearDown() override {
    appeleFichiers = nullptr;
    ServeurDonneesInvocations::TearDown();
    Liberer(baseFichiers);
  }
  TRef<IServiceFichierParametreUtilisateur> DistantFichiers(TClientEssai& c) {
    c.Interlocuteur->SetIdentConnexion(c.Lien->IdentClient());
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceFichierParametreUtilisateur>();
    p->SetInvocateur(CreerInvocateurService(c.Interlocuteur, liste->GetIdentifiantReseau(), 4));
    return As<IServiceFichierParametreUtilisateur>(p);
  }
  std::filesystem::path Reglages(uint32_t AIdent) const {
    return plat::ToUtf8(TFichiersBase::GetNomFichierInfosUtilisateur(baseFichiers->NomBase(), 0, AIdent));
  }
  static void Ecrire(const std::filesystem::path& AChemin) {
    std::filesystem::create_directories(AChemin.parent_path());
    std::ofstream(AChemin) << "reglages";
  }
  // The outcome of deleting the settings file of AIdent through c: empty
  // when allowed, else the message of the result raised.
  std::optional<Chaine> Supprimer(TClientEssai& c, uint32_t AIdent, bool& AConnecte, bool& AInexistant) {
    appeleFichiers = DistantFichiers(c);
    try {
      EXPECT_EQ(appeleFichiers->SupprimerFichierParametreUtilisateur(AIdent, AConnecte, AInexistant), nullptr);
    } catch (const EResultat& x) {
      EXPECT_NE(dynamic_cast<TResultatBaseDroitsInsuffisants*>(x.Resultat().get()), nullptr);
      return x.Message();
    }
    return std::nullopt;
  }
  TDossierDEssai dossier;
  TNetBaseDemonstration* baseFichiers = nullptr;
  TServiceFichierParametreUtilisateur* fichiers = nullptr;
  TRef<IServiceFichierParametreUtilisateur> appeleFichiers;
  uint32_t identDemo = 0, identAutre = 0;
};

TEST_F(ServeurDonneesIdentite, AnotherUsersFilesAreRefusedToOneSessionAndDeletedForTheOther) {
  TClientEssai& modificateur = ClientLogue();
  TClientEssai& chef = NouveauClient();
  ASSERT_TRUE(chef.Connecter());
  ASSERT_TRUE(chef.Loguer(u"CHEF", u"chef", KIdentProfilDemonstration));
  ASSERT_EQ(chef.ResultatLogin, 0);
  Ecrire(Reglages(identAutre));
  Ecrire(Reglages(identDemo));

  // A user who may not manage the users is refused another user's file.
  bool connecte = false, inexistant = false;
  const std::optional<Chaine> refus = Supprimer(modificateur, identAutre, connecte, inexistant);
  ASSERT_TRUE(refus.has_value());
  EXPECT_NE(refus->find(u"Droits insuffisants"), Chaine::npos) << plat::ToUtf8(*refus);
  EXPECT_TRUE(std::filesystem::exists(Reglages(identAutre)));
  EXPECT_EQ(IdentiteAppelCourante(), nullptr);
  // His own file is his to ask for: allowed, kept since he is connected.
  connecte = false;
  inexistant = true;
  EXPECT_FALSE(Supprimer(modificateur, identDemo, connecte, inexistant).has_value());
  EXPECT_TRUE(connecte);
  EXPECT_FALSE(inexistant);
  EXPECT_TRUE(std::filesystem::exists(Reglages(identDemo)));
  // The administrator's session deletes the other user's file.
  connecte = true;
  inexistant = true;
  EXPECT_FALSE(Supprimer(chef, identAutre, connecte, inexistant).has_value());
  EXPECT_FALSE(connecte);
  EXPECT_FALSE(inexistant);
  EXPECT_FALSE(std::filesystem::exists(Reglages(identAutre)));
  // Nobody is the process's connected user outside a call.
  EXPECT_EQ(IdentiteAppelCourante(), nullptr);
  EXPECT_EQ(GetGestionUtilisateurConnecte(), nullptr);
}

TEST_F(ServeurDonnees, AChangeMadeOnTheServerIsPushedInItsOwnBracket) {
  TClientEssai& c = ClientLogue();
  TypeSalleDemonstration s{};
  ASSERT_TRUE(base->Salles->TryGet(2, s));
  s.Capacite = 40;
  base->Salles->ModifierCS(2, s);
  ASSERT_TRUE(c.Attendre([&] { return c.Recus.size() == 3; }));
  EXPECT_EQ(c.Recus[1], "TCommandeModificationArticle");
}

// The process's connected-users extension answers from the sessions.
TEST_F(ServeurDonnees, TheConnectedUsersExtensionAnswersFromTheSessions) {
  TRef<IExtensionUtilisateursConnus> connus = GetExtensionUtilisateursConnus();
  ASSERT_NE(connus, nullptr);
  EXPECT_FALSE(connus->UtilisateurConnu(demo.Utilisateur));
  TClientEssai& c = ClientLogue();
  EXPECT_TRUE(connus->UtilisateurConnu(demo.Utilisateur));
  EXPECT_FALSE(connus->UtilisateurConnu(demo.Utilisateur + 1));
  EXPECT_FALSE(connus->UtilisateurConnu(0));
  c.Lien->Desactiver(MDA_Aucun, true);
  ASSERT_TRUE(c.Attendre([&] { return serveur->NombreSessions() == 0; }));
  EXPECT_FALSE(connus->UtilisateurConnu(demo.Utilisateur));
  serveur.reset();
  EXPECT_EQ(GetExtensionUtilisateursConnus(), nullptr);
  EXPECT_FALSE(connus->UtilisateurConnu(demo.Utilisateur));
}

// An article command sent by a client would skip every check of the
// services: it is refused, and the base is left as it was.
TEST_F(ServeurDonnees, ARawArticleCommandFromAClientIsRefusedAndChangesNothing) {
  TClientEssai& c = ClientLogue();
  TPossede<TCommandeModificationArticle> commande(Creer<TCommandeModificationArticle>(base->NetSalles, 2, S));
  commande->SetInterlocuteur(c.Interlocuteur);
  TRef<IResultat> r;
  commande->Executer(&TComportementSynchrone::Classe, 0, r);
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r->GetMessage().find(u"Ordre non pris en charge par le serveur : TCommandeModificationArticle"),
            Chaine::npos)
      << plat::ToUtf8(r->GetMessage());
  TypeSalleDemonstration s{};
  EXPECT_TRUE(base->Salles->TryGet(2, s));
  EXPECT_EQ(base->Salles->NombreArticles(), 5u);
}

TEST_F(ServeurDonnees, ExclusiveModeLongProcessingAndRequestsAreAnswered) {
  TClientEssai& a = ClientLogue();
  TClientEssai& b = ClientLogue();
  std::vector<int> reponsesA, reponsesB;
  const auto noter = [](std::vector<int>& v) {
    return [&v](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p, uint32_t) {
      v.push_back(p[0]);
      return true;
    };
  };
  a.Lien->DefinirOrdreReseau(CM_REPONDRE_DEM_MODE_EXCLUSIF, u"CM_REPONDRE_DEM_MODE_EXCLUSIF", 1, 1, noter(reponsesA));
  b.Lien->DefinirOrdreReseau(CM_REPONDRE_DEM_MODE_EXCLUSIF, u"CM_REPONDRE_DEM_MODE_EXCLUSIF", 1, 1, noter(reponsesB));
  std::vector<std::vector<uint8_t>> changements;
  b.Lien->DefinirOrdreReseau(CM_MODE_EXCLUSIF_MODIFIE, u"CM_MODE_EXCLUSIF_MODIFIE", 8, 8,
                             [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                 uint32_t n) {
                               changements.emplace_back(p, p + n);
                               return true;
                             });
  a.Lien->DemanderModeExclusif(a.Lien->DuClient(), AE_ChangementManuelMode);
  ASSERT_TRUE(a.Attendre([&] { return reponsesA.size() == 1; }));
  b.Lien->DemanderModeExclusif(b.Lien->DuClient(), AE_ChangementManuelMode);
  ASSERT_TRUE(b.Attendre([&] { return reponsesB.size() == 1; }));
  EXPECT_EQ(reponsesA, std::vector<int>({1}));
  EXPECT_EQ(reponsesB, std::vector<int>({0}));
  // Every logged client learns of the change: genre, flag, validated,
  // action, requester.
  const std::vector<uint8_t> attendu1{GP_Serveur, 1, 0, 0, 1, 0, 0, 0}, attendu2{GP_Serveur, 0, 1, 0, 1, 0, 0, 0};
  ASSERT_TRUE(b.Attendre([&] { return changements.size() == 1; }));
  EXPECT_EQ(changements[0], attendu1);
  std::vector<int> liberations;
  a.Lien->DefinirOrdreReseau(CM_REPONDRE_LIB_MODE_EXCLUSIF, u"CM_REPONDRE_LIB_MODE_EXCLUSIF", 1, 1, noter(liberations));
  a.Lien->LibererModeExclusif(a.Lien->DuClient(), true, AE_ChangementManuelMode, false);
  ASSERT_TRUE(b.Attendre([&] { return changements.size() == 2 && liberations.size() == 1; }));
  EXPECT_EQ(changements[1], attendu2);
  EXPECT_EQ(liberations, std::vector<int>({1}));

  EXPECT_TRUE(a.Lien->EnvoyerDemandeTraitementLong(a.Lien->DuClient(), true, u"import"));
  EXPECT_TRUE(a.Lien->TraitementLongAccepte());
  ASSERT_TRUE(b.Attendre([&] { return b.Lien->TraitementLongEnCoursServeur(); }));

  std::vector<uint8_t> reponse;
  a.Lien->OnReceptionReponseRequete = [&](int32_t, const uint8_t* p, uint32_t n) { reponse.assign(p, p + n); };
  a.Lien->EnvoyerRequete(a.Lien->DuClient(), 12, 0, nullptr, 0);
  a.Lien->EnvoyerOrdreNul(0);
  ASSERT_TRUE(a.Attendre([&] { return !reponse.empty(); }));
  EXPECT_EQ(reponse, std::vector<uint8_t>({0}));
}

}  // namespace

namespace {

TEST_F(ServeurDonnees, TheProxyManagementAnswersBeforeTheLogin) {
  TGestionProxiesServeur proxies;
  Creer<TestPairs::TServiceSallesEssai>(proxies.ProxiesProduit(), base);
  TClientEssai& c = NouveauClient();
  ASSERT_TRUE(c.Connecter());
  c.Interlocuteur->SetIdentConnexion(c.Lien->IdentClient());
  TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceProxiesBase>();
  TRef<IInvocateurService> invocateur = CreerInvocateurGestionProxies(c.Interlocuteur, 16);
  invocateur->SetAutorisationsDeBase(16);
  p->SetInvocateur(invocateur);
  TRef<IServiceProxiesBase> distant = As<IServiceProxiesBase>(p);
  EXPECT_EQ(distant->IdentifiantProxiesBase(KTypeBaseUtilisateurs), proxies.ProxiesUtilisateurs()->GetIdentifiantReseau());
  EXPECT_EQ(distant->IdentifiantProxiesBase(KTypeBaseProduit), proxies.ProxiesProduit()->GetIdentifiantReseau());
  EXPECT_EQ(distant->IdentifiantProxiesBase(7), TGUID{});
  // The proxies a client type may have, each list answering its own: the
  // management's two for every type; on the product's list its own
  // management proxy for every type, and the rooms' for type 4.
  const struct {
    TListeProxiesServicesInvocables* Liste;
    uint32_t TypeDeClient;
    size_t Nombre;
  } cas[] = {{proxies.Gestion(), 16, 2},        {proxies.Gestion(), 4, 2},   {proxies.Gestion(), 0, 0},
             {proxies.ProxiesProduit(), 4, 2},  {proxies.ProxiesProduit(), 16, 1},
             {proxies.ProxiesUtilisateurs(), 16, 1}};
  for (const auto& k : cas)
    EXPECT_EQ(k.Liste->Service<IServiceGestionProxies>()->TableauProxies(k.TypeDeClient).size(), k.Nombre)
        << k.TypeDeClient;
}

// The client's user base reached as the client components reach it: the
// fetches through the installed links, the remote proxies loaded by the
// instanciator from the server's user list once the whole base came.
TEST_F(ServeurDonnees, TheClientLinksFetchTheUserBaseAndLoadItsRemoteProxies) {
  TGestionProxiesServeur proxies;
  TClientEssai& c = NouveauClient();
  ASSERT_TRUE(c.Connecter());
  TRef<TGestionBaseUtilisateurs> g(Creer<TGestionBaseUtilisateurs>(
      TRef<TInstanciateurBaseUTI>(Creer<TInstanciateurBaseUTIZVClient>(modeCli)), Chaine()));
  g->CreerBase();
  EnregistrerGestionBaseUtilisateurs(g.get());
  InstallerLiensBaseUtilisateurs();
  TGestionnaireInterlocuteurs::DefinirInterlocuteurServeurPrincipal(
      Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(&c.Composant), c.Lien->IdentClient()));

  // Before the login: the profiles; the user list answers logged users
  // only, so there are no remote proxies yet.
  EXPECT_FALSE(LiensBaseUtilisateurs().DemanderInfosUtilisateurs());
  ASSERT_TRUE(LiensBaseUtilisateurs().DemanderInfosProfilsServeurs());
  c.Composant.SetIdentProfilServeur(KIdentProfilDemonstration);
  EXPECT_NE(c.Composant.NumeroProfilServeur(), 0u);
  EXPECT_EQ(g->BaseXi()->ListeProxies(), nullptr);
  serveur->PreparerFluxBase();
  const uint32_t faits = serveur->FluxBaseFaits();

  ASSERT_TRUE(c.Loguer(u"DEMO", u"demo", KIdentProfilDemonstration));
  ASSERT_EQ(c.ResultatLogin, 0);
  ASSERT_TRUE(LiensBaseUtilisateurs().DemanderInfosUtilisateurs());
  TypeLoginCrypte login;
  ConvertirChaineEnLoginCrypte(login, u"DEMO");
  EXPECT_EQ(g->BaseXi()->FXiUtilisateur->IdentUtilisateurDeLogin(login),
            utilisateurs.BaseXi()->FXiUtilisateur->NumeroEnIdent(demo.Utilisateur));
  TListeProxiesServicesInvocables* distants = g->BaseXi()->ListeProxies();
  ASSERT_NE(distants, nullptr);
  // A call through a loaded proxy goes to the server's user list.
  EXPECT_EQ(distants->Service<IServiceGestionProxies>()->TableauProxies(16).size(),
            proxies.ProxiesUtilisateurs()->TableauProxies(16).size());
  // Loading the proxies changed nothing of the base: its stream, made
  // before, is the one sent.
  std::vector<uint8_t> octets;
  ASSERT_TRUE(c.LireStream(StreamBase, octets));
  EXPECT_EQ(serveur->FluxBaseFaits(), faits);

  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  g = nullptr;
  DesinstallerLiensBaseUtilisateurs();
  TGestionnaireInterlocuteurs::DefinirInterlocuteurServeurPrincipal(nullptr);
}

}  // namespace

namespace {

// The client's side of a save, as the client component sends a stream the
// server asks for: the stream ready, its blocks, then the acknowledgement
// that ends the wait of `SauverStream`.
struct TEmissionClient {
  explicit TEmissionClient(TClientEssai& AClient, std::vector<uint8_t> AClair) : C(AClient) {
    uLongf n = compressBound(static_cast<uLong>(AClair.size()));
    Compresse.resize(n);
    compress2(Compresse.data(), &n, AClair.data(), static_cast<uLong>(AClair.size()), Z_DEFAULT_COMPRESSION);
    Compresse.resize(n);
    TCommunicationTcpClient* l = C.Lien;
    l->DefinirOrdreReseau(CM_DEMANDER_STREAM, u"CM_DEMANDER_STREAM", 1, 1,
                          [this, l](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                    uint32_t) {
                            TypeInfosStream i;
                            i.StreamDemande = p[0];
                            i.TailleStream = static_cast<int32_t>(Compresse.size());
                            const auto o = EcrireEnregistrement(i);
                            l->EnvoyerOrdre(l->DuClient(), CM_STREAM_PRET, o.data(), o.size());
                            return true;
                          });
    l->DefinirOrdreReseau(CM_DEMANDER_STREAM_SUIVANT, u"CM_DEMANDER_STREAM_SUIVANT", 12, 12,
                          [this, l](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                    uint32_t n) {
                            TypeDemandeStreamSuivant d;
                            LireEnregistrement(p, n, d);
                            ++Demandes;
                            TypeEnteteEnvoiStream e;
                            e.StreamDemande = d.StreamDemande;
                            e.Longueur = std::min<uint32_t>(d.Longueur, static_cast<uint32_t>(Compresse.size()) -
                                                                            d.PositionStream);
                            std::vector<uint8_t> o = EcrireEnregistrement(e);
                            o.insert(o.end(), Compresse.begin() + d.PositionStream,
                                     Compresse.begin() + d.PositionStream + e.Longueur);
                            o.push_back(0);
                            l->EnvoyerOrdre(l->DuClient(), CM_ENVOYER_STREAM, o.data(), o.size());
                            return true;
                          });
    l->DefinirOrdreReseau(CM_STREAM_BIEN_RECU, u"CM_STREAM_BIEN_RECU", 1, 1,
                          [this, l](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                    uint32_t) {
                            ++Acquittements;
                            l->FermerInfosStreamEmission();
                            return true;
                          });
  }
  TClientEssai& C;
  std::vector<uint8_t> Compresse;
  int Demandes = 0, Acquittements = 0;
};

TEST_F(ServeurDonnees, TheSaveAtCloseEndsWithTheAcknowledgementAndTheInformationComesBack) {
  TClientEssai& c = ClientLogue();
  // The user's information: one sized block of 100000 bytes that hardly
  // compress, so that the stream comes in two blocks.
  std::vector<uint8_t> infos(100000);
  uint32_t x = 1;
  for (uint8_t& o : infos) o = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
  std::vector<uint8_t> clair{0xA0, 0x86, 0x01, 0x00};  // 100000, little-endian
  clair.insert(clair.end(), infos.begin(), infos.end());
  TEmissionClient emission(c, clair);
  EXPECT_TRUE(c.Lien->SauverStream(c.Lien->DuClient(), StreamInfosUtilisateur));
  EXPECT_EQ(emission.Acquittements, 1);
  EXPECT_EQ(emission.Demandes, 2);
  ASSERT_EQ(serveur->InfosUtilisateurs().size(), 1u);
  EXPECT_EQ(serveur->InfosUtilisateurs().begin()->first, c.IdentUtilisateur);
  EXPECT_EQ(serveur->InfosUtilisateurs().begin()->second, infos);
  // What was saved is what the next load gets.
  std::vector<uint8_t> relu;
  ASSERT_TRUE(c.LireStream(StreamInfosUtilisateur, relu));
  EXPECT_EQ(relu, clair);
}

TEST_F(ServeurDonnees, ARefusedOrOversizedSaveStillEndsTheClientsWait) {
  TClientEssai& c = ClientLogue();
  int acquittements = 0;
  c.Lien->DefinirOrdreReseau(CM_DEMANDER_STREAM, u"CM_DEMANDER_STREAM", 1, 1,
                             [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                 uint32_t) {
                               TypeStreamRefuse r;
                               r.StreamDemande = p[0];
                               const auto o = EcrireEnregistrement(r);
                               c.Lien->EnvoyerOrdre(c.Lien->DuClient(), CM_STREAM_REFUSE, o.data(), o.size());
                               return true;
                             });
  c.Lien->DefinirOrdreReseau(CM_STREAM_BIEN_RECU, u"CM_STREAM_BIEN_RECU", 1, 1,
                             [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                 uint32_t) {
                               ++acquittements;
                               c.Lien->FermerInfosStreamEmission();
                               return true;
                             });
  EXPECT_TRUE(c.Lien->SauverStream(c.Lien->DuClient(), StreamBase));
  EXPECT_EQ(acquittements, 1);
  // A stream announced beyond the limit is not taken.
  c.Lien->DefinirOrdreReseau(CM_DEMANDER_STREAM, u"CM_DEMANDER_STREAM", 1, 1,
                             [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                 uint32_t) {
                               TypeInfosStream i;
                               i.StreamDemande = p[0];
                               i.TailleStream = INT32_MAX;
                               const auto o = EcrireEnregistrement(i);
                               c.Lien->EnvoyerOrdre(c.Lien->DuClient(), CM_STREAM_PRET, o.data(), o.size());
                               return true;
                             });
  EXPECT_TRUE(c.Lien->SauverStream(c.Lien->DuClient(), StreamInfosUtilisateur));
  EXPECT_EQ(acquittements, 2);
  EXPECT_TRUE(serveur->InfosUtilisateurs().empty());
}

}  // namespace

namespace {

TEST_F(ServeurDonnees, GarbageInEachOrderIsAnsweredOrDroppedAndTheConnectionLives) {
  TClientEssai& c = NouveauClient();
  ASSERT_TRUE(c.Connecter());
  std::vector<std::string> reponses;
  c.Lien->OnReceptionReponseOrdre = [&](const TypeInfosEchange&, const Chaine& ANom, const uint8_t*, uint32_t) {
    reponses.push_back(plat::ToUtf8(ANom));
  };
  std::vector<uint8_t> bruit(100);
  uint32_t x = 7;
  for (uint8_t& o : bruit) o = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
  const auto envoyer = [&](uint32_t AOrdre, size_t ATaille) {
    c.Lien->EnvoyerOrdre(c.Lien->DuClient(), AOrdre, bruit.data(), ATaille);
  };
  envoyer(CM_DEMANDER_IDENTIFICATION, 100);
  ASSERT_TRUE(c.Attendre([&] { return c.StatutIdentification == 4; }));
  envoyer(CM_DEMANDER_AUTHENTIFICATION, 100);
  ASSERT_TRUE(c.Attendre([&] { return c.StatutAuthentification == 3; }));
  envoyer(CM_DEMANDER_LOGIN, 8);
  ASSERT_TRUE(c.Attendre([&] { return c.ResultatLogin == 4; }));
  // Orders whose bytes are no order, and orders out of their bounds or
  // out of turn.
  c.Lien->EnvoyerOrdreReseau(c.Lien->DuClient(), u"TCommandeRecupererBaseUtilisateurs", 0, bruit.data(), 100);
  envoyer(CM_DEMANDER_STREAM_SUIVANT, 12);
  envoyer(CM_ENVOYER_STREAM, 50);
  envoyer(CM_STREAM_PRET, 8);
  envoyer(CM_DEMANDER_IDENT_CONNEXION, 3);
  ASSERT_TRUE(c.Attendre([&] { return reponses.size() == 1; }));
  EXPECT_EQ(reponses[0], "TOrdreDeclencherException");
  // Still served.
  ASSERT_TRUE(c.Loguer(u"DEMO", u"demo", KIdentProfilDemonstration));
  EXPECT_EQ(c.ResultatLogin, 0);
  EXPECT_EQ(serveur->NombreSessions(), 1u);
}

}  // namespace
