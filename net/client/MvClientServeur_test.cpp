#include "foundation/object/Possede.h"
#include "net/client/MvClientServeur.h"

#include "data/verification/Verification.h"
#include "net/client/LiensBaseUtilisateurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <zlib.h>

#include "foundation/serial/FormatSerialisation.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/OrdreReseau.h"
#include "net/testing/PairEssai.h"
#include "net/testing/ServeurTcpEssai.h"
#include "net/transport/NumerosOrdres.h"
#include "ui/I_GestionSkin.h"

namespace {

using namespace std::chrono_literals;

// Only a guard against a hung test: links that work never get there.
constexpr auto kGarde = 30s;

constexpr uint32_t CM_TEST_FIN = 0x7F0002;

// A request whose processing answers with an error made of its label, or
// raises when its label says so.
class TRequeteMv : public TRequeteReseau {
  // Publishing Libelle makes it travel with the request: the request the server rebuilds from the
  // bytes reads the same label and picks its outcome from it.
  ZV_CLASSE_SERIALISABLE(TClasseDe<TRequeteMv, TClasseOrdreReseau>)
  ZV_PROPRIETES_PUBLIEES(TRequeteMv, TRequeteReseau, (Libelle, Chaine, 1))
 public:
  using TRequeteReseau::TRequeteReseau;
  // Three outcomes, chosen by the label: "runtime" raises, an empty label leaves a null result,
  // and any other label becomes the text of an error. A test therefore decides on the client what
  // the executing side will do.
  void TraiterOrdre(TRef<IResultat>& AResultat) override {
    const Chaine libelle = GetLibelle();
    if (libelle == u"runtime") throw std::runtime_error("panne");
    AResultat = libelle.empty() ? nullptr : NouvelleErreur(libelle);
  }
};
// The name given here is the one an order carries over the link, as the tests see in
// OrdreRecu::Nom. SetUp has to declare this class receivable before a request of it can be read.
const TClasseDe<TRequeteMv, TClasseOrdreReseau> TRequeteMv::Classe{u"TRequeteMv", &TRequeteReseau::Classe};

// The component with what the tests steer: which streams the server may
// have, whether its requests are allowed.
class TComposantEssai : public TMvClientServeur {
 public:
  using TMvClientServeur::TMvClientServeur;
  // Read again at each request, so a test can withdraw the permission halfway and compare both
  // outcomes on one link.
  bool RequetesAutorisees = true;
  using TMvClientServeur::EnvoyerRequeteSynchrone;

 protected:
  // StreamBase is refused here, yet the download tests ask the server for that very stream: this
  // answer governs what the server may fetch from the client, not what the client fetches.
  bool StreamAutorise(const TypeInfosEchange&, uint8_t AGenre) override { return AGenre == StreamInfosUtilisateur; }
  bool TraitementRequeteAutorise(int32_t, uint32_t) override { return RequetesAutorisees; }
};

// One order as the server received it. The bytes are copied because the pointer given to the
// handler belongs to the caller, while tests answer the order later from posted code.
struct OrdreRecu {
  int32_t Ident;
  Chaine Nom;
  int32_t Autorisations;
  std::string Octets;
};

// Maps a null result to "NIL" so that one column of expected texts can describe both an error and
// the absence of a result.
Chaine Message(const TRef<IResultat>& AResultat) { return AResultat ? AResultat->GetMessage() : Chaine(u"NIL"); }

class ComposantClientServeur : public ::testing::Test {
 protected:
  // The order of steps matters. The classes are declared before any order travels. The server
  // starts on port 0, which lets the system choose a free port, so the client can be given its
  // port only once the server listens. The interlocutor comes last, since it is built on the
  // component.
  void SetUp() override {
    DeclarerClassesRecevablesDeBase();
    DeclarerClassesOrdresReseau();
    DeclarerClasseRecevable(&TRequeteMv::Classe);
    serveur.AdresseLocal = u"127.0.0.1";
    serveur.PortLocal = u"0";
    serveur.SurTraitementOrdreReseauAutorise = [](int32_t, const Chaine&, int32_t) { return true; };
    // The order is recorded before it is answered, so recus also counts orders that a test leaves
    // without an answer. When SurOrdre is set, answering is entirely its business: if it does
    // nothing, a synchronous sender goes on waiting.
    serveur.ExecuterOrdreReseau = [this](TCommunicationTcp&, const plat::SocketAddress&, const TypeInfosEchange& i,
                                         const Chaine& nom, int32_t aut, const uint8_t* p, uint32_t n) {
      recus.push_back({i.IdentConnexion, nom, aut, std::string(reinterpret_cast<const char*>(p), n)});
      if (SurOrdre)
        SurOrdre(recus.back());
      else
        Repondre(recus.back());
    };
    ASSERT_TRUE(serveur.Activer());
    auto lien = std::make_unique<TCommunicationTcpClient>(boucle);
    lien->AdresseDistant = u"127.0.0.1";
    lien->PortDistant = plat::FromUtf8(std::to_string(serveur.Ecoute()->LocalAddress().Port()));
    composant.SetSocketTcp(std::move(lien));
    ASSERT_TRUE(composant.Activer(2));
    // Both ends are checked because the client may see the connection established before the
    // server has counted it.
    ASSERT_TRUE(Attendre([&] { return composant.SocketTcp()->Connecte() && serveur.NombreClients() == 1; }));
    interlocuteur = Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(&composant), 0);
  }
  // The interlocutor refers to the component, so it is freed here, before the fixture's members
  // are destroyed.
  void TearDown() override { Liberer(interlocuteur); }

  // Sockets, timers and posted code progress while the loop runs, so a condition has to depend on
  // state that their callbacks change. False means that the guard time ran out.
  bool Attendre(std::function<bool()> f) { return boucle.RunUntil(std::move(f), kGarde); }
  // The server's side: processes the order and sends its answer.
  void Repondre(const OrdreRecu& ARecu) {
    // The request is rebuilt from its bytes and executed here, so the answer depends on what
    // travelled and not on the client's object. It goes back to the connection the order came
    // from, under the order's own name.
    const std::string reponse = ExecuterOrdreEnOctets(ARecu.Octets);
    serveur.RepondreOrdreReseau({ARecu.Ident, GE_Unique}, ARecu.Nom, reponse.data(), reponse.size());
  }
  // Sends a request with this label through the server interlocutor
  // (synchronous by default); the result.
  TRef<IResultat> Demander(const Chaine& ALibelle, int32_t AAutorisations = 0) {
    // The call runs the loop until the answer comes, the link drops or the order is refused, so
    // other callbacks may run inside it, even another Demander. The request is freed before
    // returning; the result outlives it through its reference.
    auto* requete = Creer<TRequeteMv>(interlocuteur);
    requete->SetLibelle(ALibelle);
    TRef<IResultat> r;
    requete->Executer(nullptr, AAutorisations, r);
    Liberer(requete);
    return r;
  }

  // Sends the null test order after what was sent and waits for it: what
  // was sent before it was handled.
  void Synchroniser() {
    // This works because orders on one TCP link arrive in the order they were sent. The handler
    // writes to a local of this call and stays registered afterwards, so CM_TEST_FIN must not be
    // sent again without a new registration. A failed ASSERT leaves this helper but not the test
    // that called it.
    bool nul = false;
    composant.SocketTcp()->DefinirOrdreReseau(CM_TEST_FIN, u"CM_TEST_FIN", 0, 0,
                                              [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t,
                                                  const uint8_t*, uint32_t) { return nul = true; });
    serveur.AuClient(CM_TEST_FIN);
    ASSERT_TRUE(Attendre([&] { return nul; }));
  }

  // Declared first so that it is destroyed last: the server and the links are built on it and must
  // not outlive it.
  plat::EventLoop boucle;
  TServeurTcpEssai serveur{boucle};
    TComposantEssai composant{u"49200", u"49201"};
  TInterlocuteurServeur* interlocuteur = nullptr;
  std::vector<OrdreRecu> recus;
  // Called inside the server's handler. Work that has to happen during the client's wait is posted
  // to the loop from here rather than done directly.
  std::function<void(const OrdreRecu&)> SurOrdre;
};

// Each label goes to the server, decides the outcome there and comes back as a result. For
// "runtime" the exception raised with "panne" returns as the text "runtime_error : panne". The
// authorisations value 2 must arrive unchanged, and the connection number 1 seen here is the one
// other tests address as {1, GE_Unique}.
TEST_F(ComposantClientServeur, ASynchronousOrderGivesTheResultTheServerSentBack) {
  struct Cas {
    const char16_t* Libelle;
    const char16_t* Attendu;
  };
  const Cas cas[] = {
      {u"refus du serveur", u"refus du serveur"},
      {u"", u"NIL"},
      {u"runtime", u"runtime_error : panne"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(plat::ToUtf8(c.Libelle));
    recus.clear();
    EXPECT_EQ(Message(Demander(c.Libelle, 2)), c.Attendu);
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].Nom, u"TRequeteMv");
    EXPECT_EQ(recus[0].Autorisations, 2);
    EXPECT_EQ(recus[0].Ident, 1);
    EXPECT_FALSE(composant.DejaOrdreSynchroneEnAttente());
  }
}

// The handler posts its work and returns, so the second order starts inside the first one's wait.
// It is refused at once, then the first is answered and its wait ends normally. ARecu is captured
// by copy because the posted code runs after the handler has returned, when recus may have moved
// its elements.
TEST_F(ComposantClientServeur, ASecondSynchronousOrderDuringTheWaitIsRefusedAsReentry) {
  TRef<IResultat> second;
  bool secondFait = false;
  SurOrdre = [&](const OrdreRecu& ARecu) {
    // Runs inside the first order's wait.
    boucle.Post([&, ARecu] {
      EXPECT_TRUE(composant.DejaOrdreSynchroneEnAttente());
      second = Demander(u"second");
      secondFait = true;
      Repondre(ARecu);
    });
  };
  EXPECT_EQ(Message(Demander(u"premier")), u"premier");
  ASSERT_TRUE(secondFait);
  EXPECT_EQ(Message(second), u"EnvoyerOrdreReseauSynchrone : réentrance");
  // Nothing else reached the server: the next order is the second it gets.
  SurOrdre = nullptr;
  EXPECT_EQ(Message(Demander(u"suivant")), u"suivant");
  EXPECT_EQ(recus.size(), 2u);
}

// One wait at a time over the link, whichever starts it: the component's
// order during a wait of the link, and the link's order during the
// component's wait, are refused with the same re-entry error and not sent.
TEST_F(ComposantClientServeur, TheComponentAndItsLinkRefuseEachOthersOrdersWhileOneWaits) {
  constexpr uint32_t CM_TEST_ATTENTE = 0x7F0003;
  // Ecouter records this order and sends no answer, so a synchronous wait for it ends with false.
  // The returned reference follows the server's list, which grows as orders arrive.
  const std::vector<std::string>& attentes = serveur.Ecouter(CM_TEST_ATTENTE, u"CM_TEST_ATTENTE", 0, 0);
  TCommunicationTcpClient& lien = *composant.SocketTcp();
  TRef<IResultat> pendantLien;
  bool fait = false;
  // Set before the wait begins because the next call blocks this function: the timer fires from
  // the loop that the link's wait runs, and fait proves that it did.
  boucle.AddTimer(20ms, [&] {
    pendantLien = Demander(u"pendant le lien");
    fait = true;
  }, false);
  EXPECT_FALSE(lien.EnvoyerOrdreSynchrone(lien.DuClient(), CM_TEST_ATTENTE, 200));
  ASSERT_TRUE(fait);
  EXPECT_EQ(Message(pendantLien), Chaine(SReentranceOrdreSynchrone));
  EXPECT_EQ(Message(pendantLien), u"EnvoyerOrdreReseauSynchrone : réentrance");

  // Optional so that a refusal (false) can be told from posted code that never ran (empty); the
  // comparison with false below fails in the second case.
  std::optional<bool> pendantComposant;
  SurOrdre = [&](const OrdreRecu& ARecu) {
    boucle.Post([&, ARecu] {
      pendantComposant = lien.EnvoyerOrdreSynchrone(lien.DuClient(), CM_TEST_ATTENTE, 5000);
      Repondre(ARecu);
    });
  };
  EXPECT_EQ(Message(Demander(u"premier")), u"premier");
  EXPECT_EQ(pendantComposant, false);
  SurOrdre = nullptr;
  // Gives the loop one more exchange to run before the counts are read, so that an order sent in
  // spite of its refusal has a chance to show up.
  Synchroniser();
  // The server saw the link's first order and the component's "premier",
  // nothing refused.
  EXPECT_EQ(attentes.size(), 1u);
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_FALSE(composant.DejaOrdreSynchroneEnAttente());
}

// A component destroyed while its link is up neither asks its owner
// whether the link may go down nor tells it that it went.
TEST_F(ComposantClientServeur, DestroyedWithItsLinkUpItCallsNoOwnerCallback) {
  // A second component on the same loop and server, so the server counts two clients and the
  // fixture's own link stays up as the reference.
  auto autre = CreerPossede<TComposantEssai>(u"49200", u"49201");
  auto lien = std::make_unique<TCommunicationTcpClient>(boucle);
  lien->AdresseDistant = u"127.0.0.1";
  lien->PortDistant = plat::FromUtf8(std::to_string(serveur.Ecoute()->LocalAddress().Port()));
  autre->SetSocketTcp(std::move(lien));
  ASSERT_TRUE(autre->Activer(2));
  ASSERT_TRUE(Attendre([&] { return autre->SocketTcp()->Connecte() && serveur.NombreClients() == 2; }));
  std::vector<std::string> appels;
  // Both callbacks are set once the link is up, and this one would agree to the closing: an empty
  // list at the end means that neither was called, not that a closing was turned down.
  autre->SurRequeteDesactivationTcp = [&](TCommunicationIp&) {
    appels.push_back("requête de désactivation");
    return true;
  };
  autre->SurDesactivationTcp = [&](TMvClientServeur&) { appels.push_back("désactivation"); };
  // Ends the component while its link is connected. The server's count falling back to 1 proves
  // that the link really went down, without which the empty list would show nothing.
  autre.Remplacer();
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  EXPECT_EQ(appels, std::vector<std::string>{});
}

// The link is cut from either end while the order waits. Both cuts must give the same error and
// clear the waiting state, otherwise the next synchronous order would be refused as re-entry.
TEST_F(ComposantClientServeur, ALinkThatGoesDownDuringTheWaitGivesNoAnswer) {
  struct Cas {
    const char* Nom;
    std::function<void(int32_t)> Couper;
  };
  const Cas cas[] = {
      {"the server closes", [this](int32_t ident) { serveur.FermerClient(ident); }},
      {"the client deactivates", [this](int32_t) { composant.Desactiver(MDA_Aucun, 2, false); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The previous round ends with the component deactivated, so the second case has to connect
    // again before it sends.
    if (!composant.SocketTcp()->Actif()) {
      ASSERT_TRUE(composant.Activer(2));
      ASSERT_TRUE(Attendre([&] { return composant.SocketTcp()->Connecte(); }));
    }
    recus.clear();
    // Posted so that the cut falls inside the client's wait and after the server has recorded the
    // order. The connection number is taken from the order because the link is reopened between
    // the cases.
    SurOrdre = [&](const OrdreRecu& ARecu) { boucle.Post([&, ARecu] { c.Couper(ARecu.Ident); }); };
    EXPECT_EQ(Message(Demander(u"perdu")), u"TMvClientServeur.EnvoyerOrdreReseauSynchrone : BufferReponse = NIL");
    EXPECT_EQ(recus.size(), 1u);
    EXPECT_FALSE(composant.DejaOrdreSynchroneEnAttente());
    composant.Desactiver(MDA_Aucun, 2, false);
  }
}

// The order fails at once with an error and is not kept for later: after reconnecting, the server
// receives one order, "ensuite", and "jamais" never turns up.
TEST_F(ComposantClientServeur, SendingOnAClosedLinkIsAnErrorAndSendsNothing) {
  composant.Desactiver(MDA_Aucun, 0, false);
  EXPECT_FALSE(composant.Actif());
  const TRef<IResultat> r = Demander(u"jamais");
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(r->GetMessage(), u"Tentative d'envoi sur connexion close");
  // Nothing left: once connected again, the next order is the first the
  // server gets.
  ASSERT_TRUE(composant.Activer(2));
  ASSERT_TRUE(Attendre([&] { return composant.SocketTcp()->Connecte(); }));
  EXPECT_EQ(Message(Demander(u"ensuite")), u"ensuite");
  EXPECT_EQ(recus.size(), 1u);
}

TEST_F(ComposantClientServeur, AnOrderExpectingNoAnswerIsNotSentSynchronouslyButAsynchronouslyAtOnce) {
  auto* requete = Creer<TRequeteMv>(interlocuteur);
  requete->SetLibelle(u"async");
  ASSERT_FALSE(requete->ReponseAttendue());  // only while it is executed
  // Filled in advance so that the test can see the call clear the result; a null left from before
  // would prove nothing.
  TRef<IResultat> r = NouvelleErreur(u"effacé");
  composant.EnvoyerOrdreReseauSynchrone(interlocuteur->ConstruireInfosEchange(), requete, r, 0);
  EXPECT_FALSE(r);
  r = NouvelleErreur(u"effacé");
  // The authorisations differ between the two calls, 0 then 4. The single order the server
  // receives carries 4, which shows that it came from this call and not from the synchronous one.
  composant.EnvoyerOrdreReseauAsynchrone(interlocuteur->ConstruireInfosEchange(), requete, r, 4);
  EXPECT_FALSE(r);
  EXPECT_TRUE(composant.OrdresEnAttente().empty());  // the base component keeps no list
  // No answer is sent back. Setting it after the send is early enough, because the server handles
  // the order once the loop runs, in the wait below.
  SurOrdre = [](const OrdreRecu&) {};
  ASSERT_TRUE(Attendre([&] { return recus.size() == 1; }));
  EXPECT_EQ(recus[0].Nom, u"TRequeteMv");
  EXPECT_EQ(recus[0].Autorisations, 4);
  EXPECT_EQ(recus[0].Octets, EcrireOctets(requete, &TFSModeRequete::Classe));
  Liberer(requete);
}

// Random bytes stored by zlib (level 0) into exactly ATaille compressed
// bytes; AClair gets the plain bytes.
std::vector<uint8_t> FluxCompresse(size_t ATaille, std::vector<uint8_t>& AClair) {
  // Stored blocks add a fixed overhead: the plain size moves by the gap.
  size_t n = ATaille - 200;
  // Corrects the plain size by the gap until the compressed size is exact. If 149800 plain bytes
  // gave 149821, the next try would take 149979 and reach 150000 with the same overhead. The
  // overhead changes with the number of stored blocks, hence several tries. ATaille must be above
  // 200, or the starting size would wrap around.
  for (int essai = 0; essai < 8; ++essai) {
    AClair.resize(n);
    // The same seed in each try gives the same bytes in each run. Varied content also makes a
    // block placed at the wrong position visible when the plain bytes are compared.
    uint32_t x = 12345;
    for (uint8_t& o : AClair) o = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 16);
    std::vector<uint8_t> c(compressBound(n));
    // Holds the buffer's capacity on entry to compress2 and the size really written on return.
    uLongf taille = c.size();
    if (compress2(c.data(), &taille, AClair.data(), n, 0) != Z_OK) break;
    c.resize(taille);
    if (taille == ATaille) return c;
    n = n + ATaille - taille;
  }
  // Marks the test as failed but lets it continue, so the caller gets an empty vector.
  ADD_FAILURE() << "no plain size gives " << ATaille << " compressed bytes";
  return {};
}

// The test server's side of a stream sent to the client: the stream
// announced, each block asked served from its bytes, what the client asked
// and acknowledged kept.
struct TServiceFlux {
  // The compressed stream as the client is to receive it; its size is what the server announces.
  std::vector<uint8_t> Octets;
  std::vector<uint8_t> Demandes;
  // Position and length as the client asked for them, recorded before the end of the stream or
  // Plafond shortens the block.
  std::vector<std::pair<uint32_t, uint32_t>> Blocs;
  std::vector<std::string> Accuses;
  // The most one block gives (a server that sends less than asked).
  uint32_t Plafond = UINT32_MAX;

  // The handlers keep this object's address and stay registered on the server, so the object must
  // live until the last stream order is handled or until another service takes its place. The
  // answers go to connection 1, the fixture's client.
  void Servir(TServeurTcpEssai& AServeur) {
    const auto auClient = [&AServeur](uint32_t AOrdre, const std::vector<uint8_t>& AOctets) {
      AServeur.EnvoyerOrdre({1, GE_Unique}, AOrdre, AOctets.data(), AOctets.size());
    };
    AServeur.DefinirOrdreReseau(CM_DEMANDER_STREAM, u"CM_DEMANDER_STREAM", 1, 1,
                                [this, auClient](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t,
                                                 const uint8_t* p, uint32_t) {
                                  Demandes.push_back(p[0]);
                                  auClient(CM_STREAM_PRET,
                                           EcrireEnregistrement(TypeInfosStream{
                                               .StreamDemande = p[0], .TailleStream = static_cast<int32_t>(Octets.size())}));
                                  return true;
                                });
    AServeur.DefinirOrdreReseau(CM_DEMANDER_STREAM_SUIVANT, u"CM_DEMANDER_STREAM_SUIVANT", 12, 12,
                                [this, auClient](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t,
                                                 const uint8_t* p, uint32_t n) {
                                  TypeDemandeStreamSuivant d;
                                  EXPECT_TRUE(LireEnregistrement(p, n, d));
                                  Blocs.emplace_back(d.PositionStream, d.Longueur);
                                  const auto taille = static_cast<uint32_t>(Octets.size());
                                  // The smallest of what was asked, what remains and the cap. With
                                  // 150000 bytes, position 131072 and length 65536, 18928 remain
                                  // and are sent. The subtraction is unsigned, so the position
                                  // must not lie past the end of the stream.
                                  const uint32_t l =
                                      std::min({d.Longueur, taille - d.PositionStream, Plafond});
                                  std::vector<uint8_t> envoi =
                                      EcrireEnregistrement(TypeEnteteEnvoiStream{d.StreamDemande, l});
                                  envoi.insert(envoi.end(), Octets.begin() + d.PositionStream,
                                               Octets.begin() + d.PositionStream + l);
                                  // A block's frame is a 5-byte header, the data, then one more
                                  // byte that the announced length does not count.
                                  envoi.push_back(0);
                                  auClient(CM_ENVOYER_STREAM, envoi);
                                  return true;
                                });
    AServeur.DefinirOrdreReseau(CM_STREAM_BIEN_RECU, u"CM_STREAM_BIEN_RECU", 1, 1,
                                [this](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                       uint32_t n) {
                                  Accuses.emplace_back(reinterpret_cast<const char*>(p), n);
                                  return true;
                                });
  }
};

// Follows a whole download: request, announcement, blocks, acknowledgement, then inflated bytes
// handed to SurLireStream. The sizes reported by the progress event are compressed ones, starting
// at 0 when the stream is announced: 0, 65536, 131072, 150000.
TEST_F(ComposantClientServeur, AStreamIsAskedBlockByBlockAcknowledgedOnceAndInflated) {
  std::vector<uint8_t> clair;
  TServiceFlux service;
  service.Octets = FluxCompresse(150000, clair);
  ASSERT_EQ(service.Octets.size(), 150000u);
  service.Servir(serveur);
  std::vector<uint32_t> progression;
  composant.SurProgressionStream = [&](TMvClientServeur&, uint8_t, uint32_t taille, uint32_t recus) {
    EXPECT_EQ(taille, 150000u);
    progression.push_back(recus);
  };
  std::vector<uint8_t> lu;
  composant.SurLireStream = [&](TMvClientServeur&, TStream* flux, uint8_t genre, uint8_t, uint32_t) {
    EXPECT_EQ(genre, StreamBase);
    lu.resize(static_cast<size_t>(flux->GetSize()));
    flux->ReadBuffer(lu.data(), static_cast<int64_t>(lu.size()));
    return true;
  };
  composant.DemanderStream(composant.SocketTcp()->DuClient(), StreamBase);
  ASSERT_TRUE(Attendre([&] { return !lu.empty(); }));
  EXPECT_EQ(service.Demandes, std::vector<uint8_t>{StreamBase});
  // The length asked stays 65536 even for the last block, where 18928 bytes are left; shortening
  // it is up to the sender.
  EXPECT_EQ(service.Blocs, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 65536}, {65536, 65536}, {131072, 65536}}));
  EXPECT_EQ(progression, (std::vector<uint32_t>{0, 65536, 131072, 150000}));
  // Waited for separately because the client has read the stream before the server has necessarily
  // received the acknowledgement.
  ASSERT_TRUE(Attendre([&] { return !service.Accuses.empty(); }));
  EXPECT_EQ(service.Accuses, std::vector<std::string>{std::string(1, '\0')});
  EXPECT_EQ(lu, clair);
  EXPECT_FALSE(composant.ReceptionStreamEnCours());
}

// One block is asked at a time, at the position reached: a server that
// gives less than asked is asked the rest.
TEST_F(ComposantClientServeur, EachBlockIsAskedAtThePositionReachedWhateverTheServerGave) {
  std::vector<uint8_t> clair;
  TServiceFlux service;
  service.Octets = FluxCompresse(150000, clair);
  // With at most 40000 bytes per block, the positions asked are 0, 40000, 80000 and 120000, and
  // the last block brings 30000. Adding the length asked instead of the length received would skip
  // data from the second block on.
  service.Plafond = 40000;
  service.Servir(serveur);
  std::vector<uint8_t> lu;
  composant.SurLireStream = [&](TMvClientServeur&, TStream* flux, uint8_t, uint8_t, uint32_t) {
    lu.resize(static_cast<size_t>(flux->GetSize()));
    flux->ReadBuffer(lu.data(), static_cast<int64_t>(lu.size()));
    return true;
  };
  composant.DemanderStream(composant.SocketTcp()->DuClient(), StreamBase);
  ASSERT_TRUE(Attendre([&] { return !lu.empty(); }));
  EXPECT_EQ(lu, clair);
  EXPECT_EQ(service.Blocs,
            (std::vector<std::pair<uint32_t, uint32_t>>{{0, 65536}, {40000, 65536}, {80000, 65536}, {120000, 65536}}));
  ASSERT_TRUE(Attendre([&] { return !service.Accuses.empty(); }));
  EXPECT_EQ(service.Accuses.size(), 1u);
}

// A stream that comes whole but does not inflate (cut by its sender, or
// damaged) is acknowledged, and nothing of it is read.
TEST_F(ComposantClientServeur, AStreamThatComesWholeButDoesNotInflateIsAcknowledgedAndNotRead) {
  std::vector<uint8_t> clair;
  const std::vector<uint8_t> compresse = FluxCompresse(150000, clair);
  std::vector<uint8_t> abime = compresse;
  abime[abime.size() - 1] ^= 0xFF;  // the checksum
  // Damaged in its first block: its later blocks are still asked for.
  std::vector<uint8_t> abimeTot = compresse;
  // The two bytes of the zlib header are kept, so the failure comes from the compressed data
  // itself. 0xFF announces a reserved block type, which inflate rejects straight away.
  for (size_t i = 2; i < 200; ++i) abimeTot[i] = 0xFF;
  const std::pair<const char*, std::vector<uint8_t>> cas[] = {
      {"cut", std::vector<uint8_t>(compresse.begin(), compresse.end() - 1000)},
      {"damaged", abime},
      {"damaged in its first block", abimeTot},
  };
  // Each round has its own service, whose Servir replaces the handlers of the previous one. All
  // three streams need three blocks: even the cut one, with 149000 bytes, goes past 131072.
  for (const auto& [nom, octets] : cas) {
    SCOPED_TRACE(nom);
    TServiceFlux service;
    service.Octets = octets;
    service.Servir(serveur);
    bool lu = false;
    composant.SurLireStream = [&](TMvClientServeur&, TStream*, uint8_t, uint8_t, uint32_t) { return lu = true; };
    composant.DemanderStream(composant.SocketTcp()->DuClient(), StreamBase);
    ASSERT_TRUE(Attendre([&] { return !service.Accuses.empty(); }));
    // The acknowledgement alone does not show that SurLireStream will not follow; another order
    // handled on the client does, before lu is checked.
    Synchroniser();
    EXPECT_EQ(service.Blocs.size(), 3u);
    EXPECT_FALSE(lu);
    EXPECT_FALSE(composant.ReceptionStreamEnCours());
  }
}

// Each case announces a stream of 100 bytes, then sends one block whose announced length and real
// data may disagree. Announcing 10 bytes and sending 4, or sending 200 for a stream of 100, ends
// the transfer; 50 bytes fit and leave it waiting for the rest.
TEST_F(ComposantClientServeur, ABlockThatDoesNotFitItsFrameOrTheStreamEndsTheTransfer) {
  struct Cas {
    const char* Nom;
    uint32_t Longueur;  // announced
    size_t Octets;      // sent
    bool Abandon;
  };
  const Cas cas[] = {
      {"a block of 0 bytes is below the order's minimum", 0, 0, false},
      {"longer than its frame", 10, 4, true},
      {"past the announced size", 200, 200, true},
      {"fits", 50, 50, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint8_t> pret = EcrireEnregistrement(TypeInfosStream{.StreamDemande = StreamBase, .TailleStream = 100});
    serveur.EnvoyerOrdre({1, GE_Unique}, CM_STREAM_PRET, pret.data(), pret.size());
    // A case that does not end the transfer leaves it running, so this can be true at once in the
    // next round. The check still holds, because the new announcement precedes the block on the
    // same link.
    ASSERT_TRUE(Attendre([&] { return composant.ReceptionStreamEnCours(); }));
    std::vector<uint8_t> envoi = EcrireEnregistrement(TypeEnteteEnvoiStream{StreamBase, c.Longueur});
    // Adds the data and the one byte that closes the frame, all set to 7; the header keeps the
    // length the case announces, whatever is really sent.
    envoi.resize(envoi.size() + c.Octets + 1, 7);
    serveur.EnvoyerOrdre({1, GE_Unique}, CM_ENVOYER_STREAM, envoi.data(), envoi.size());
    // The null order after it shows the block was handled.
    bool nul = false;
    // Registered again in each round because the handler writes to that round's local.
    composant.SocketTcp()->DefinirOrdreReseau(CM_TEST_FIN, u"CM_TEST_FIN", 0, 0,
                                              [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t,
                                                  const uint8_t*, uint32_t) { return nul = true; });
    serveur.EnvoyerOrdre({1, GE_Unique}, CM_TEST_FIN);
    ASSERT_TRUE(Attendre([&] { return nul; }));
    EXPECT_EQ(composant.ReceptionStreamEnCours(), !c.Abandon);
  }
}

// The same path is run twice: first the handler returns true and nothing is displayed, then it
// returns false and the text appears under the title "Message du serveur". The handler sees both
// messages.
TEST_F(ComposantClientServeur, AServerMessageIsShownOnlyWhenNobodyHandlesIt) {
  ASSERT_EQ(TailleDe<TypeMessageStr>(), 424u);
  std::vector<std::pair<Chaine, Chaine>> affiches;
  // A global hook that captures locals of this test, so it has to be cleared before they go; the
  // test does so after its loop.
  ProcAfficherMessageSkinne = [&](bool, const Chaine& m, const Chaine& t, uint8_t, uint8_t, TControl*, int32_t,
                                  int32_t, int32_t, bool) {
    affiches.emplace_back(m, t);
    return TModalResult{1};
  };
  std::vector<Chaine> pris;
  for (const bool prendre : {true, false}) {
    composant.OnReceptionMessage = [&, prendre](TypeMessageStr& m) {
      pris.push_back(m.Msg.EnChaine());
      return prendre;
    };
    TypeMessageStr m;
    m.Emetteur = 3;
    m.PrmCard1 = 9;
    m.Msg.AffecterChaine(prendre ? u"pris" : u"Arrêt à 18 h");
    const std::vector<uint8_t> octets = EcrireEnregistrement(m);
    ASSERT_EQ(octets.size(), 424u);
    // Pins the record's layout: sender at byte 4, text length at 160, parameter at 416. The length
    // is one byte and counts 12 for "Arrêt à 18 h", so each accented letter takes a single byte.
    EXPECT_EQ(octets[4], 3);
    EXPECT_EQ(octets[160], prendre ? 4 : 12);
    EXPECT_EQ(octets[416], 9);
    serveur.EnvoyerOrdre({1, GE_Unique}, CM_ENVOYER_MESSAGE, octets.data(), octets.size());
    ASSERT_TRUE(Attendre([&] { return pris.size() == (prendre ? 1u : 2u); }));
  }
  ProcAfficherMessageSkinne = nullptr;
  EXPECT_EQ(pris, (std::vector<Chaine>{u"pris", u"Arrêt à 18 h"}));
  EXPECT_EQ(affiches, (std::vector<std::pair<Chaine, Chaine>>{{u"Arrêt à 18 h", u"Message du serveur"}}));
}

// The upload side: the component fills the stream through SurPreparerStream, compresses it,
// announces the compressed size and then serves blocks as the server asks for them. The sending
// lasts until the acknowledgement, not until the last block.
TEST_F(ComposantClientServeur, AStreamTheServerAsksForIsAnnouncedSentBlockByBlockAndClosedByItsAcknowledgement) {
  // 150 000 bytes that deflate little.
  std::string clair(150000, '\0');
  uint32_t x = 777;
  for (char& c : clair) c = static_cast<char>((x = x * 1103515245 + 12345) >> 16);
  composant.SurPreparerStream = [&](TMvClientServeur&, TStream* flux, uint8_t genre, uint8_t, uint32_t) {
    EXPECT_EQ(genre, StreamInfosUtilisateur);
    flux->WriteBuffer(clair.data(), static_cast<int64_t>(clair.size()));
    return true;
  };
  std::vector<std::string>& prets = serveur.Ecouter(CM_STREAM_PRET, u"CM_STREAM_PRET", 8, 8);
  std::vector<std::string>& refus = serveur.Ecouter(CM_STREAM_REFUSE, u"CM_STREAM_REFUSE", 8, 8);
  std::vector<std::string>& blocs = serveur.Ecouter(CM_ENVOYER_STREAM, u"CM_ENVOYER_STREAM", 6, TailleMaxTrame);
  TServiceVerifiables* verifications = TSingletonVerifiables::Instance().Service();
  // Switched on first so that the later checks mean something: the service must be off while a
  // stream is being sent and on again once it is acknowledged.
  verifications->SetServiceActif(true);

  // The base is not given.
  const uint8_t base = StreamBase;
  serveur.AuClient(CM_DEMANDER_STREAM, &base, 1);
  ASSERT_TRUE(Attendre([&] { return refus.size() == 1; }));
  EXPECT_EQ(refus[0], std::string(8, '\0'));
  EXPECT_TRUE(prets.empty());

  const uint8_t infos = StreamInfosUtilisateur;
  serveur.AuClient(CM_DEMANDER_STREAM, &infos, 1);
  ASSERT_TRUE(Attendre([&] { return prets.size() == 1; }));
  TypeInfosStream pret;
  ASSERT_TRUE(LireEnregistrement(reinterpret_cast<const uint8_t*>(prets[0].data()), prets[0].size(), pret));
  EXPECT_EQ(pret.StreamDemande, StreamInfosUtilisateur);
  // More than two full blocks, so the loop below asks for at least three, the last normally
  // shorter than 65536.
  ASSERT_GT(pret.TailleStream, 131072);
  EXPECT_EQ(composant.NbEnvoisEnCours(), 1);
  EXPECT_FALSE(verifications->GetServiceActif());

  std::vector<uint8_t> recu;
  for (uint32_t position = 0; position < static_cast<uint32_t>(pret.TailleStream); position += 65536) {
    serveur.AuClient(CM_DEMANDER_STREAM_SUIVANT, EcrireEnregistrement(TypeDemandeStreamSuivant{.StreamDemande = StreamInfosUtilisateur, .PositionStream = position, .Longueur = 65536}));
    ASSERT_TRUE(Attendre([&] { return !blocs.empty(); }));
    // Copied because the list is emptied just after, so that the next wait sees a new block and
    // not this one.
    const std::string b = blocs.back();
    blocs.clear();
    TypeEnteteEnvoiStream e;
    ASSERT_TRUE(LireEnregistrement(reinterpret_cast<const uint8_t*>(b.data()), b.size(), e));
    EXPECT_EQ(e.Longueur, std::min<uint32_t>(65536, pret.TailleStream - position));
    ASSERT_EQ(b.size(), e.Longueur + 6u);
    // Keeps the data alone, dropping the 5-byte header and the closing byte; together these are
    // the 6 bytes checked just above.
    recu.insert(recu.end(), b.begin() + 5, b.end() - 1);
  }
  // Asked past its end: an empty block.
  serveur.AuClient(CM_DEMANDER_STREAM_SUIVANT, EcrireEnregistrement(TypeDemandeStreamSuivant{.StreamDemande = StreamInfosUtilisateur, .PositionStream = 900000, .Longueur = 65536}));
  ASSERT_TRUE(Attendre([&] { return !blocs.empty(); }));
  // Stream number 1, a length of 0 and the closing byte. The size is given explicitly because the
  // literal contains zero bytes, at which a string built without it would stop.
  EXPECT_EQ(blocs[0], std::string("\x01\0\0\0\0\0", 6));

  std::vector<uint8_t> inflate;
  // The limit of 1048576 bytes is well above the 150000 expected, so it does not interfere with
  // the comparison.
  ASSERT_TRUE(DecompresserBorne(recu.data(), recu.size(), 1u << 20, inflate));
  EXPECT_EQ(std::string(inflate.begin(), inflate.end()), clair);

  // All the data has been served by now, yet the sending still counts as running; this order is
  // what releases it and switches the verification service back on.
  serveur.AuClient(CM_STREAM_BIEN_RECU, &infos, 1);
  ASSERT_TRUE(Attendre([&] { return composant.NbEnvoisEnCours() == 0; }));
  EXPECT_TRUE(verifications->GetServiceActif());
}

// The server sends serialised requests and the client executes them. A processing that raises must
// still be answered, so that the server's wait can end, while an order that expects no answer must
// produce none even though it has a result.
TEST_F(ComposantClientServeur, AnOrderFromTheServerIsProcessedAndAnsweredOnlyWhenAnAnswerIsExpected) {
  struct Cas {
    const char* Nom;
    const char16_t* Libelle;
    bool Reponse;
    const char16_t* Attendu;  // the result the server reads back
  };
  const Cas cas[] = {
      {"answered with its result", u"résultat", true, u"résultat"},
      {"a processing that raises is answered with the exception order", u"runtime", true, u"runtime_error : panne"},
      {"no answer expected", u"silence", false, nullptr},
  };
  std::vector<std::pair<Chaine, std::string>> reponses;
  serveur.OnReceptionReponseOrdre = [&](const TypeInfosEchange&, const Chaine& nom, const uint8_t* p, uint32_t n) {
    reponses.emplace_back(nom, std::string(reinterpret_cast<const char*>(p), n));
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    reponses.clear();
    auto* requete = Creer<TRequeteMv>(interlocuteur);
    requete->SetLibelle(c.Libelle);
    requete->SetAvecReponse(c.Reponse);
    // Written the way the executing side sets the flag that travels.
    TRef<IResultat> ignore;
    std::string octets;
    // Lends the request another communicant, whose recorded bytes are taken instead of being sent
    // on the real link. The server then sends those bytes itself.
    TPairEssai pair;
    auto* i = Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(&pair), 0);
    requete->SetInterlocuteur(i);
    // The synchronous behaviour is used when an answer is expected and the asynchronous one
    // otherwise. The casts give both branches of the choice one common type.
    requete->Executer(c.Reponse ? static_cast<TypeClasseComportementCS>(&TComportementSynchrone::Classe)
                              : static_cast<TypeClasseComportementCS>(&TComportementAsynchrone::Classe),
                     0, ignore);
    octets = pair.Requetes.back();
    // Freed before the interlocutor it was given, so that it never refers to one already gone.
    Liberer(requete);
    Liberer(i);
    serveur.EnvoyerOrdreReseau({1, GE_Unique}, u"TRequeteMv", 0, octets.data(), octets.size());
    Synchroniser();
    // The null order has been handled on the client after the request, so the request is done;
    // there is no answer to read back in this case.
    if (!c.Reponse) {
      EXPECT_TRUE(reponses.empty());
      continue;
    }
    ASSERT_TRUE(Attendre([&] { return reponses.size() == 1; }));
    auto* lecteur = Creer<TRequeteMv>(interlocuteur);
    auto* flux = Creer<TMemoryStream>();
    flux->Write(reponses[0].second.data(), static_cast<int64_t>(reponses[0].second.size()));
    flux->SetPosition(0);
    TBinaryFormatter* f = CreerFormatterPair(flux, true);
    TRef<IResultat> r;
    LireReponseOrdre(f, lecteur, r);
    Liberer(f);
    Liberer(lecteur);
    EXPECT_EQ(Message(r), c.Attendu);
  }
}

// An order that cannot be rebuilt still gets an answer, under the name of the exception order and
// not under that of the request received.
TEST_F(ComposantClientServeur, UnreadableOrderBytesAreAnsweredWithAnError) {
  std::vector<Chaine> noms;
  serveur.OnReceptionReponseOrdre = [&](const TypeInfosEchange&, const Chaine& nom, const uint8_t*, uint32_t) {
    noms.push_back(nom);
  };
  const std::string abime = "\x05\0\0\0ABCDE";
  serveur.EnvoyerOrdreReseau({1, GE_Unique}, u"TRequeteMv", 0, abime.data(), abime.size());
  ASSERT_TRUE(Attendre([&] { return noms.size() == 1; }));
  EXPECT_EQ(noms[0], u"TOrdreDeclencherException");
}

// When allowed, the request reaches ExecuterRequete with its number, value and bytes, and the
// component sends nothing back by itself: an answer would be the handler's task. When refused, the
// handler is not called and the component answers with a single zero byte.
TEST_F(ComposantClientServeur, AServerRequestRunsThroughItsHandlerOrIsRefusedWithOneZeroByte) {
  std::vector<std::tuple<int32_t, uint32_t, uint32_t, std::string>> executees;
  composant.ExecuterRequete = [&](TMvClientServeur&, int32_t ident, uint32_t requete, uint32_t valeur,
                                  const uint8_t* p, uint32_t n) {
    executees.emplace_back(ident, requete, valeur, std::string(reinterpret_cast<const char*>(p), n));
  };
  std::vector<std::string> reponses;
  serveur.OnReceptionReponseRequete = [&](int32_t, const uint8_t* p, uint32_t n) {
    reponses.emplace_back(reinterpret_cast<const char*>(p), n);
  };
  serveur.EnvoyerRequete({1, GE_Unique}, 42, 7, "abc", 3);
  Synchroniser();
  ASSERT_EQ(executees.size(), 1u);
  EXPECT_EQ(executees[0], std::make_tuple(1, 42u, 7u, std::string("abc")));
  EXPECT_TRUE(reponses.empty());
  composant.RequetesAutorisees = false;
  serveur.EnvoyerRequete({1, GE_Unique}, 43, 0, nullptr, 0);
  ASSERT_TRUE(Attendre([&] { return reponses.size() == 1; }));
  EXPECT_EQ(reponses[0], std::string(1, '\0'));
  EXPECT_EQ(executees.size(), 1u);
}

// The first byte of the answer is the result and the rest is its data: "\x01xyz" gives 1 and
// "xyz". An empty answer has no result byte and counts as 0 with no data, and the wait ends all
// the same.
TEST_F(ComposantClientServeur, ASynchronousRequestTakesItsResultByteAndTheBytesAfterIt) {
  struct Cas {
    std::string Reponse;
    int32_t Resultat;
    std::string Octets;
  };
  const Cas cas[] = {{std::string("\x01xyz"), 1, "xyz"}, {std::string("\0q", 2), 0, "q"}, {"", 0, ""}};
  std::vector<std::string>& demandes = serveur.Ecouter(CM_ENVOYER_REQUETE, u"CM_ENVOYER_REQUETE", 19, TailleMaxTrame);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Reponse.size());
    demandes.clear();
    // Takes the place of the plain recording set up by Ecouter but goes on filling the same list,
    // because this order also needs an answer. The smallest size, 19, is the request header
    // without data, which is why the text starts at byte 19.
    serveur.DefinirOrdreReseau(CM_ENVOYER_REQUETE, u"CM_ENVOYER_REQUETE", 19, TailleMaxTrame,
                               [&](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t, const uint8_t* p,
                                   uint32_t n) {
                                 demandes.emplace_back(reinterpret_cast<const char*>(p), n);
                                 serveur.RepondreRequete(i, c.Reponse.data(), c.Reponse.size());
                                 return true;
                               });
    std::vector<uint8_t> reponse;
    EXPECT_EQ(composant.EnvoyerRequeteSynchrone(composant.SocketTcp()->DuClient(), 9, 5, "le", 2, reponse), c.Resultat);
    EXPECT_EQ(std::string(reponse.begin(), reponse.end()), c.Octets);
    ASSERT_EQ(demandes.size(), 1u);
    TypeEnteteRequete e;
    ASSERT_TRUE(LireEnregistrement(reinterpret_cast<const uint8_t*>(demandes[0].data()), demandes[0].size(), e));
    EXPECT_EQ(e.NumeroRequete, 9u);
    EXPECT_EQ(e.ParametreSimple, 5u);
    EXPECT_EQ(demandes[0].substr(19), "le");
    EXPECT_FALSE(composant.DejaOrdreSynchroneEnAttente());
  }
}

// The recipient 5 is a field of the message and not the connection it leaves by: the server
// receives the message although the fixture's client is number 1.
TEST_F(ComposantClientServeur, AMessageIsSentAs424BytesWithItsGenreTextAndParameter) {
  std::vector<std::string>& messages = serveur.Ecouter(CM_ENVOYER_MESSAGE, u"CM_ENVOYER_MESSAGE", 424, 424);
  composant.EnvoyerMessage({5, GE_Unique}, GM_PerteCnxControleur, Chaine(300, u'x'), 12);
  ASSERT_TRUE(Attendre([&] { return messages.size() == 1; }));
  TypeMessageStr m;
  ASSERT_TRUE(LireEnregistrement(reinterpret_cast<const uint8_t*>(messages[0].data()), messages[0].size(), m));
  EXPECT_EQ(m.Genre, GM_PerteCnxControleur);
  EXPECT_EQ(m.Destinataire, 5);
  // 300 characters are cut to 255, the most the text field can hold, without changing the fields
  // that follow it.
  EXPECT_EQ(m.Msg.EnChaine(), Chaine(255, u'x'));
  EXPECT_EQ(m.PrmCard1, 12u);
  EXPECT_GT(m.Heure, 40000.0);
}

// While the link is active, a change is passed to its event if one is set, and the call returns
// true even without an event. After deactivation it returns false and the event is not called, so
// 32 never reaches the list.
TEST_F(ComposantClientServeur, UserDatabaseChangesPassOnlyWhileALinkIsActive) {
  std::vector<std::pair<uint8_t, uint32_t>> vus;
  composant.SurChangementProfilsServeurs = [&](uint8_t g, uint32_t i) { vus.emplace_back(g, i); };
  EXPECT_TRUE(composant.TraiterChangementProfilsServeurs(1, 30));
  EXPECT_TRUE(composant.TraiterChangementUtilisateurs(0, 31));  // no event: the active flag
  composant.Desactiver(MDA_Aucun, 0, false);
  EXPECT_FALSE(composant.TraiterChangementProfilsServeurs(2, 32));
  EXPECT_EQ(vus, (std::vector<std::pair<uint8_t, uint32_t>>{{1, 30}}));
}

// Needs neither a server nor a connection: a link object is enough to see the component copy its
// settings to it. The user database is replaced by global hooks that record the calls, installed
// before the component is built because building it already subscribes.
TEST(ComposantClientServeurSansLien, SubscribesToTheUserDatabaseAndCopiesItsIdentityToTheLinks) {
  std::vector<std::string> appels;
  DefinirLiensBaseUtilisateurs({[&](TMvClientServeur&) { appels.push_back("abonner"); },
                                [&](TMvClientServeur&) { appels.push_back("désabonner"); }, nullptr, nullptr, nullptr,
                                [](uint32_t ident) { return ident * 2; }});
  plat::EventLoop boucle;
  {
    // Lives in its own block so that its destruction, which unsubscribes, happens before the final
    // check.
    TComposantEssai c{u"1", u"2"};
    c.SetSocketTcp(std::make_unique<TCommunicationTcpClient>(boucle));
    c.SetGenreApplication(GP_ServiceWeb);
    c.SetNomApplication("ServiceWebZV");
    EXPECT_EQ(c.SocketTcp()->GenreApplication, GP_ServiceWeb);
    EXPECT_EQ(c.SocketTcp()->NomApplication, "ServiceWeb");
    c.SetIdentProfilServeur(21);
    // The number goes through the hook that doubles it, 21 becoming 42, which shows that the hook
    // is consulted and the identifier is not returned as it is.
    EXPECT_EQ(c.NumeroProfilServeur(), 42u);
    c.SetPortTcpServeur(u"49300");
    EXPECT_EQ(c.PortTcpDistant(), u"49300");
    c.InitialiserParametres();
    EXPECT_EQ(c.PortTcpDistant(), u"0");
    std::vector<std::pair<int, TErrorEvent>> erreurs;
    c.SetSurErreurSocketTcp([&](TMvClientServeur&, int code, TErrorEvent e) { erreurs.emplace_back(code, e); });
    // The error is raised directly on the link, without a real connection, to check that the
    // component passes on its code and event unchanged.
    c.SocketTcp()->ErreurSocket(111, eeConnect);
    EXPECT_EQ(erreurs, (std::vector<std::pair<int, TErrorEvent>>{{111, eeConnect}}));
    EXPECT_EQ(appels, std::vector<std::string>{"abonner"});
  }
  // The hooks capture a local of this test, so they are removed before it ends, but after the
  // component is destroyed, since unsubscribing still goes through them.
  DefinirLiensBaseUtilisateurs({});
  EXPECT_EQ(appels, (std::vector<std::string>{"abonner", "désabonner"}));
}

}  // namespace
