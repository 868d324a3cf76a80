/*
 * Drives a real data client over loopback sockets against servers whose behaviour each test
 * scripts, with client, server and test sharing one event loop on one thread. The fixture brings
 * the TCP link up to the point where the client has received its number. A test then registers
 * server handlers or pushes raw orders, runs the loop through Attendre or AllerRetour, and
 * compares what callbacks and handlers noted. Orders move while the loop runs, so an expectation
 * that nothing happened is meaningful only after a round trip. The tests at the end leave the
 * fixture aside to cover UDP discovery, the application-wide client pointer and the decoding of
 * one modification order.
 */
#include "net/client/MvClient.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/netbase/NetDonnee.h"
#include "foundation/serial/FormatSerialisation.h"
#include "net/commandes/CommandeModification.h"
#include "net/client/LiensBaseUtilisateurs.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/OrdreReseau.h"
#include "net/testing/PairEssai.h"
#include "net/testing/ServeurTcpEssai.h"
#include "net/testing/ServeurUdpEssai.h"
#include "net/transport/NumerosOrdres.h"

namespace {

using namespace std::chrono_literals;

// Upper bound of a wait, not a delay: a wait ends as soon as its condition holds, so the full 30
// seconds are spent only when a test is failing.
constexpr auto kGarde = 30s;
// A test order: the client answers it at once with CM_TEST_RETOUR, so what
// it sent before reached the server first.
constexpr uint32_t CM_TEST_ALLER = 0x7F0011;
constexpr uint32_t CM_TEST_RETOUR = 0x7F0012;

// At namespace scope because the answer is processed by an object the client creates itself, which
// the test holds no pointer to.
std::vector<std::string> reponsesAsynchrones;

// A request whose processing answers with an error made of its label; its
// asynchronous answer notes the result it carries.
class TRequeteClient : public TRequeteReseau {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TRequeteClient, TClasseOrdreReseau>)
  ZV_PROPRIETES_PUBLIEES(TRequeteClient, TRequeteReseau, (Libelle, Chaine, 1))
 public:
  using TRequeteReseau::TRequeteReseau;
  // The label comes back as the error message: a request labelled "un" gives an answer whose
  // result says "un". This lets a test match each answer to its request.
  void TraiterOrdre(TRef<IResultat>& AResultat) override { AResultat = NouvelleErreur(GetLibelle()); }
  void TraiterReponseAsynchrone(TRef<IResultat>& AResultat) override {
    // An answer that carries no result is noted as "NIL", so a lost result shows up as a wrong
    // text in the comparison instead of a null dereference.
    const TRef<IResultat> r = GetValeurParametreResultat(0);
    reponsesAsynchrones.push_back(plat::ToUtf8(r ? r->GetMessage() : Chaine(u"NIL")));
    AResultat = nullptr;
  }
};
const TClasseDe<TRequeteClient, TClasseOrdreReseau> TRequeteClient::Classe{u"TRequeteClient", &TRequeteReseau::Classe};

// One test also writes plain modification orders into this list, which makes the relative order of
// the two kinds visible.
std::vector<std::string> commandesJouees;

// A modification command that only notes it was processed (it names no
// datum).
class TCommandeRetenueClient : public TCommandeModification {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCommandeRetenueClient, TClasseOrdreReseau>)
  ZV_PROPRIETES_PUBLIEES(TCommandeRetenueClient, TCommandeModification, (Libelle, Chaine, 1))
 public:
  TCommandeRetenueClient() = default;
  void TraiterOrdre(TRef<IResultat>& AResultat) override {
    commandesJouees.push_back(plat::ToUtf8(GetLibelle()));
    AResultat = nullptr;
  }
  // Goes straight to the TOrdreReseau level and skips that of TCommandeModification. The reading
  // side below must skip the same level, otherwise it would look for bytes that were never
  // written.
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TOrdreReseau::SerialiserRequete(AFormatter, AFormat);
  }
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TOrdreReseau::DeserialiserRequete(AFormatter, AFormat);
  }
  const char16_t* NomAlias() const override { return u"ES"; }
  TGUID GuidAlias() const override { return TGUID::Parse("{5B0C8E52-4D1F-4B36-9E55-0F3A3C1B7D21}"); }

 protected:
  void SerialiserPartie(IFormatter*, TypeClasseFormatSerialisation) override {}
  void DeserialiserPartie(IFormatter*, TypeClasseFormatSerialisation, bool) override {}
};
const TClasseDe<TCommandeRetenueClient, TClasseOrdreReseau> TCommandeRetenueClient::Classe{u"TCommandeRetenueClient",
                                                                          &TCommandeModification::Classe};

// Built from a range and not from a C string, so zero bytes inside the data are kept.
std::string Octets(const std::vector<uint8_t>& v) { return {v.begin(), v.end()}; }
// The pointer borrows the string's storage: the string must outlive its use and stay unmodified
// meanwhile.
const uint8_t* Donnees(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// The fields follow the argument order of SurReponseLogin, since SetUp fills them by position. The
// defaulted comparison lets a test compare a whole vector at once, which checks the number of
// answers as well as their content.
struct Reponse {
  int32_t Ident;
  uint8_t Genre;
  uint32_t Utilisateur, Etendu;
  TypeStatutConnection Statut;
  uint8_t Resultat;
  bool operator==(const Reponse&) const = default;
};

// One answer of the server, pushed to the client by a table of cases.
struct ReponseServeur {
  // Shown by SCOPED_TRACE when the case fails; it plays no part in the exchange.
  const char* Nom;
  uint32_t Ordre;
  std::vector<uint8_t> Charge;
};

// A data client over a real loopback link to a server scripted by each
// test (a listening link of our own).
class ComposantClient : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesRecevablesDeBase();
    DeclarerClassesOrdresReseau();
    DeclarerClasseRecevable(&TRequeteClient::Classe);
    DeclarerClasseRecevable(&TCommandeRetenueClient::Classe);
    // These two lists are globals and outlive the fixture object, so what a previous test noted
    // has to be removed here.
    reponsesAsynchrones.clear();
    commandesJouees.clear();
    ConvertirChaineEnLoginCrypte(login, u"durand");
    ConvertirChaineEnLoginCrypte(loginEtendu, u"etab");
    ConvertirChaineEnMotDePasseCrypte(motDePasse, u"secret");
    ConvertirChaineEnMotDePasseCrypte(motDePasseEtendu, u"ext");
    serveur.AdresseLocal = u"127.0.0.1";
    // Port 0 lets the system choose a free port. The real number exists only once Activer has
    // succeeded, which is why the client's port is set after it, from the listening socket.
    serveur.PortLocal = u"0";
    ASSERT_TRUE(serveur.Activer());
    client.SetAdresseIpServeur(u"127.0.0.1");
    client.SetPortTcpServeur(plat::FromUtf8(std::to_string(serveur.Ecoute()->LocalAddress().Port())));
    // Writes to two lists: reponses holds the values, journal the moment, so that the login can be
    // placed relative to the user information links.
    client.SurReponseLogin = [this](int32_t i, uint8_t g, uint32_t u, uint32_t e, TypeStatutConnection s,
                                    uint8_t r) {
      journal.push_back("login");
      reponses.push_back({i, g, u, e, s, r});
    };
    client.TraiterOrdreModif = [this](TMvClient&, const uint8_t* p, uint32_t n) {
      modifications.emplace_back(reinterpret_cast<const char*>(p), n);
    };
    // The two numbers after the name bound the payload size, here to exactly nothing. Ecouter
    // files what arrives under ParOrdre, where AllerRetour counts it.
    serveur.Ecouter(CM_TEST_RETOUR, u"CM_TEST_RETOUR", 0, 0);
    // With 2 the client joins the TCP address set above directly; the discovery test passes 1 and
    // starts by UDP.
    ASSERT_TRUE(client.Activer(2));
    // Both ends are checked because the client may see its connection established before the
    // server has accepted it.
    ASSERT_TRUE(Attendre([&] { return client.SocketTcp()->Connecte() && serveur.NombreClients() == 1; }));
    client.SocketTcp()->DefinirOrdreReseau(
        CM_TEST_ALLER, u"CM_TEST_ALLER", 0, 0,
        [this](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t) {
          client.TransmettreOrdreAuServeur(CM_TEST_RETOUR);
          return true;
        });
    // Gives the client the number 1. The tests rely on it: Identifier sends it, the expected
    // answers start with 1, and the server addresses this client as 1.
    serveur.AuClient(CM_ENVOYER_IDENT_CONNEXION, EcrireEnregistrement(TypeEnvoiIdentConnexion{0, 1}));
    ASSERT_TRUE(Attendre([&] { return client.IdentClient() == 1; }));
  }
  // The links are global and hold lambdas that capture the fixture or locals of a test. Left in
  // place, they would be called by a later test after those objects are gone.
  void TearDown() override { DefinirLiensBaseUtilisateurs({}); }

  bool Attendre(std::function<bool()> f) { return boucle.RunUntil(std::move(f), kGarde); }
  // One round trip: everything sent before on both sides was handled.
  void AllerRetour() {
    // The count is taken before sending, so that the returns of earlier round trips cannot satisfy
    // the wait.
    const size_t n = serveur.ParOrdre[CM_TEST_RETOUR].size();
    serveur.AuClient(CM_TEST_ALLER);
    ASSERT_TRUE(Attendre([&] { return serveur.ParOrdre[CM_TEST_RETOUR].size() > n; }));
  }
  // Depends on the two logins and on no password, so the server can open an identification request
  // before anything has been proved.
  Chaine CleIdent() const {
    return CleIdentification(ConvertirLoginCrypteEnChaine(login), ConvertirLoginCrypteEnChaine(loginEtendu));
  }
  // Adds both passwords to the two logins. The challenge, the authentication and the data key are
  // sealed under this key, so a side holding another password can open none of them.
  Chaine CleAuth() const {
    return CleAuthentification(ConvertirLoginCrypteEnChaine(login), ConvertirMotDePasseCrypteEnChaine(motDePasse),
                               ConvertirLoginCrypteEnChaine(loginEtendu),
                               ConvertirMotDePasseCrypteEnChaine(motDePasseEtendu));
  }
  // The identification answer: the record, then the envelope (or the raw
  // bytes) after it.
  std::vector<uint8_t> ReponseIdentification(uint8_t AStatut, const std::vector<uint8_t>& ASuite) {
    TypeReponseIdentification r;
    // The values 2, 77 and 5 are arbitrary but distinct, so they can be recognised when the login
    // answer hands them back as {1, 2, 77, 5, ...}.
    r.GenreUtilisateur = 2;
    r.IdentUtilisateur = 77;
    r.Login = login;
    r.IdentEtendu = 5;
    r.Statut = AStatut;
    std::vector<uint8_t> p = EcrireEnregistrement(r);
    p.insert(p.end(), ASuite.begin(), ASuite.end());
    return p;
  }
  // The announced size is the true size of the envelope. A test that wants a false announcement
  // has to alter the bytes afterwards.
  std::vector<uint8_t> ReponseAuthentification(uint8_t AStatut, const std::vector<uint8_t>& AEnveloppe) {
    std::vector<uint8_t> p =
        EcrireEnregistrement(TypeReponseAuthentification{.Statut = AStatut, .TailleEnveloppe = static_cast<uint32_t>(AEnveloppe.size())});
    p.insert(p.end(), AEnveloppe.begin(), AEnveloppe.end());
    return p;
  }
  // Mind the argument order: the extended password comes before the extended login, and the user's
  // own password comes last. The two passwords have the same type, so swapping them compiles but
  // changes the key the client derives, and it no longer matches CleAuth.
  void Identifier() {
    client.DemanderIdentification(client.IdentClient(), login, motDePasseEtendu, loginEtendu, motDePasse);
  }

  // Declared before the server and the client, which are built on it. Members are destroyed in
  // reverse order, so the loop outlives both.
  plat::EventLoop boucle;
  TServeurTcpEssai serveur{boucle};
  TMvClientDonnees client{u"49300", u"49300", &boucle};
  TypeLoginCrypte login, loginEtendu;
  TypeMotDePasseCrypte motDePasse, motDePasseEtendu;
    std::vector<Reponse> reponses;
  std::vector<std::string> journal;
  std::vector<std::string> modifications;
};

TEST_F(ComposantClient, TheHandshakeRunsToTheLoginAndEncryptsTheDataFromTheAuthentication) {
  // Two of the six links are given: one brings the user information and returns whether it came,
  // the other simply notes its call. Both write to journal, as does the login callback.
  DefinirLiensBaseUtilisateurs({nullptr, nullptr, nullptr,
                                [this] {
                                  journal.push_back("utilisateurs");
                                  return true;
                                },
                                [this] { journal.push_back("ident"); }, nullptr});
  // Sixteen different values, so a byte placed at the wrong position in the authentication cannot
  // pass for the right one.
  const TypeChallenge challenge = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const Chaine cleDonnees = u"Clé de la connexion 42";
  std::vector<uint8_t> masque;
  std::vector<uint8_t> authentification;
  std::vector<std::string> logins;
  serveur.DefinirOrdreReseau(CM_DEMANDER_IDENTIFICATION, u"CM_DEMANDER_IDENTIFICATION", 0, 1000,
                             [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                 uint32_t n) {
                               // The decrypted request is the client's 16-byte mask. It is kept
                               // because it tells where the client will hide the challenge bytes
                               // in its authentication.
                               EXPECT_TRUE(serveur.Crypteur().Decrypter(CleIdent(), p, n, masque));
                               serveur.AuClient(CM_REPONDRE_IDENTIFICATION,
                                        ReponseIdentification(0, serveur.Crypteur().Crypter(CleAuth(), challenge.data(), 16)));
                               return true;
                             });
  serveur.DefinirOrdreReseau(CM_DEMANDER_AUTHENTIFICATION, u"CM_DEMANDER_AUTHENTIFICATION", 0, 1000,
                             [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                 uint32_t n) {
                               EXPECT_TRUE(serveur.Crypteur().Decrypter(CleAuth(), p, n, authentification));
                               TypeCleDonnees cle;
                               cle.Cle = cleDonnees;
                               const std::vector<uint8_t> bloc = EcrireEnregistrement(cle);
                               // The record has a fixed size of 122 bytes although the key text is
                               // much shorter. The test of damaged answers sends 120 bytes to be
                               // refused on size.
                               EXPECT_EQ(bloc.size(), 122u);
                               serveur.AuClient(CM_REPONDRE_AUTHENTIFICATION,
                                        ReponseAuthentification(0, serveur.Crypteur().Crypter(CleAuth(), bloc.data(), bloc.size())));
                               // From now on the connection is encrypted both ways, and plain frames are refused.
                               TConnexionTcp* c = serveur.Client(1);
                               // The switch comes after the answer was sent, so the frame that
                               // brings the key still goes in clear. Switched earlier, it would
                               // reach the client under a key the client does not have yet.
                               c->Emission = c->Reception = {GenreTrameCryptee, cleDonnees};
                               c->RefuserTramesEnClair = true;
                               return true;
                             });
  // A login request is exactly 8 bytes long; any other size would not reach this handler and the
  // wait below would fail.
  serveur.DefinirOrdreReseau(CM_DEMANDER_LOGIN, u"CM_DEMANDER_LOGIN", 8, 8,
                             [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                 uint32_t n) {
                               logins.emplace_back(reinterpret_cast<const char*>(p), n);
                               const uint8_t r[2] = {AutoriseModif, LoginOk};
                               serveur.AuClient(CM_REPONDRE_LOGIN, r, 2);
                               return true;
                             });
  // Four different bytes, so that the byte order in the login request can be read off: the server
  // receives 0D 0C 0B 0A.
  client.SetIdentProfilServeur(0x0A0B0C0D);
  // Asks for consultation while the server grants AutoriseModif: the status told at the end is
  // therefore the one in the server's answer, not the one requested.
  client.StatutDemande = DemandeConsult;
  Identifier();
  ASSERT_TRUE(Attendre([&] { return !reponses.empty(); }));
  ASSERT_EQ(masque.size(), 16u);
  ASSERT_EQ(authentification.size(), 48u);
  // The first 32 bytes of the authentication hide the 16 challenge bytes at places given by the
  // mask. The low five bits of a mask byte make an index from 0 to 31: a mask byte of 0x2A gives
  // 42 & 31 = 10, so that challenge byte is expected at position 10.
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(authentification[masque[i] & 31], challenge[i]) << i;
  // The last 16 of the 48 bytes are the client's own challenge, as its socket keeps it.
  EXPECT_TRUE(std::equal(client.SocketTcp()->Challenge().begin(), client.SocketTcp()->Challenge().end(),
                         authentification.begin() + 32));
  // The profile number comes first, lowest byte first. The next four bytes read 5, the value the
  // identification answer carried as IdentEtendu. The explicit length 8 keeps the trailing zeros.
  EXPECT_EQ(logins, std::vector<std::string>{std::string("\x0D\x0C\x0B\x0A\x05\0\0\0", 8)});
  EXPECT_EQ(client.SocketTcp()->InfosFluxEmission.GenreTrame, GenreTrameCryptee);
  EXPECT_EQ(client.SocketTcp()->InfosFluxReception.Clef, cleDonnees);
  // The user information is asked before the login is told.
  EXPECT_EQ(journal, (std::vector<std::string>{"utilisateurs", "ident", "login"}));
  EXPECT_EQ(reponses, (std::vector<Reponse>{Reponse{1, 2, 77, 5, AutoriseModif, LoginOk}}));

  // Cancelling the login brings the frames back to plain.
  // (The order itself still goes under the key.)
  std::vector<std::string>& annulations = serveur.Ecouter(CM_ANNULER_LOGIN, u"CM_ANNULER_LOGIN", 0, 0);
  // Both directions are back to plain when the call returns, since the two checks below run
  // without turning the loop.
  client.AnnulerLogin(0);
  EXPECT_EQ(client.SocketTcp()->InfosFluxEmission.GenreTrame, GenreTrameClaire);
  EXPECT_EQ(client.SocketTcp()->InfosFluxReception.GenreTrame, GenreTrameClaire);
  // The server still refuses plain frames at this point, so the arrival of the order shows that it
  // travelled encrypted.
  ASSERT_TRUE(Attendre([&] { return annulations.size() == 1; }));
  // The server's side is switched by hand once the order has been read. The round trip that
  // follows then shows that plain frames pass both ways again.
  TConnexionTcp* c = serveur.Client(1);
  c->Emission = c->Reception = {};
  c->RefuserTramesEnClair = false;
  AllerRetour();
}

TEST_F(ComposantClient, AnIdentificationAnswerWithStatus4LongerThan84BytesTellsAnUnknownLoginOnce) {
  struct Cas {
    size_t Taille;
    size_t Evenements;
  };
  // Sizes of the whole answer. 84 and 85 sit on either side of the limit, and 200 shows that
  // greater length does not repeat the event.
  const Cas cas[] = {{84, 0}, {85, 1}, {200, 1}};
  std::vector<std::string>& authentifications =
      serveur.Ecouter(CM_DEMANDER_AUTHENTIFICATION, u"CM_DEMANDER_AUTHENTIFICATION", 0, 1000);
  std::vector<std::string>& logins = serveur.Ecouter(CM_DEMANDER_LOGIN, u"CM_DEMANDER_LOGIN", 0, 100);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Taille);
    reponses.clear();
    // The record itself takes 82 bytes, so the filler makes up the rest: 2 bytes for 84, 3 for 85
    // and 118 for 200.
    serveur.AuClient(CM_REPONDRE_IDENTIFICATION, ReponseIdentification(4, std::vector<uint8_t>(c.Taille - 82, 0x5A)));
    AllerRetour();
    ASSERT_EQ(reponses.size(), c.Evenements);
    if (c.Evenements) {
      // The user fields are 0 although the record carried 2, 77 and 5: a refused login passes on
      // nothing of the user it named.
      EXPECT_EQ(reponses[0], (Reponse{1, 0, 0, 0, NonAutorise, LoginInconnu}));
    }
  }
  EXPECT_TRUE(authentifications.empty());
  EXPECT_TRUE(logins.empty());
}

TEST_F(ComposantClient, ADamagedChallengeOrKeyOrOneOfAnotherSizeEndsTheHandshakeSilently) {
  // The server has no handler for this request and leaves it unanswered. The client thus holds its
  // credentials and waits, and each case below plays the answer.
  Identifier();
  std::vector<std::string>& authentifications =
      serveur.Ecouter(CM_DEMANDER_AUTHENTIFICATION, u"CM_DEMANDER_AUTHENTIFICATION", 0, 1000);
  std::vector<std::string>& logins = serveur.Ecouter(CM_DEMANDER_LOGIN, u"CM_DEMANDER_LOGIN", 0, 100);
  // One byte short of the 16-byte challenge, and two short of the 122-byte key record. Both are
  // sealed under the right key, so their size is all that can have them refused.
  const std::vector<uint8_t> quinze(15, 1), cent20(120, 0);
  const ReponseServeur cas[] = {
      {"a challenge of 15 bytes", CM_REPONDRE_IDENTIFICATION,
       ReponseIdentification(0, serveur.Crypteur().Crypter(CleAuth(), quinze.data(), quinze.size()))},
      {"a challenge whose envelope is damaged", CM_REPONDRE_IDENTIFICATION,
       ReponseIdentification(0, std::vector<uint8_t>(72, 3))},
      {"a data key of 120 bytes", CM_REPONDRE_AUTHENTIFICATION,
       ReponseAuthentification(0, serveur.Crypteur().Crypter(CleAuth(), cent20.data(), cent20.size()))},
      {"an envelope announced past the answer", CM_REPONDRE_AUTHENTIFICATION,
       [this] {
         // Built first with the true size of 10, then altered in one byte so that the announced
         // envelope reaches beyond the bytes that follow.
         std::vector<uint8_t> p = ReponseAuthentification(0, std::vector<uint8_t>(10, 0));
         p[156] = 0xFF;
         return p;
       }()},
  };
  // The cases follow one another on the same link. The round trip after each shows that the
  // client, having dropped the answer, still reads and replies.
  for (const ReponseServeur& c : cas) {
    SCOPED_TRACE(c.Nom);
    serveur.AuClient(c.Ordre, c.Charge);
    AllerRetour();
  }
  EXPECT_TRUE(authentifications.empty());
  EXPECT_TRUE(logins.empty());
  EXPECT_TRUE(reponses.empty());
  EXPECT_EQ(client.SocketTcp()->InfosFluxEmission.GenreTrame, GenreTrameClaire);
}

// The server seals the challenge and the data key under the key of the
// user's own credentials; the client holds another password.
TEST_F(ComposantClient, AChallengeOrKeyUnderTheServersOtherKeyTellsAWrongPasswordOnce) {
  // Differs from the client's "secret" by the case of one letter, which is enough to give another
  // key.
  const Chaine cleServeur = CleAuthentification(ConvertirLoginCrypteEnChaine(login), u"Secret",
                                                ConvertirLoginCrypteEnChaine(loginEtendu),
                                                ConvertirMotDePasseCrypteEnChaine(motDePasseEtendu));
  std::vector<std::string>& authentifications =
      serveur.Ecouter(CM_DEMANDER_AUTHENTIFICATION, u"CM_DEMANDER_AUTHENTIFICATION", 0, 1000);
  std::vector<std::string>& logins = serveur.Ecouter(CM_DEMANDER_LOGIN, u"CM_DEMANDER_LOGIN", 0, 100);
  // Captured by reference by the handler below and filled in the loop before Identifier runs, so
  // the handler sends the answer of the current case.
  std::vector<uint8_t> reponse;
  serveur.DefinirOrdreReseau(CM_DEMANDER_IDENTIFICATION, u"CM_DEMANDER_IDENTIFICATION", 0, 1000,
                             [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                 uint32_t) {
                               serveur.AuClient(CM_REPONDRE_IDENTIFICATION, reponse);
                               return true;
                             });
  const TypeChallenge challenge{};
  TypeCleDonnees cle;
  cle.Cle = Chaine(u"Clé de la connexion 42");
  const std::vector<uint8_t> bloc = EcrireEnregistrement(cle);
  const ReponseServeur cas[] = {
      {"the challenge, as the server answers the identification", CM_REPONDRE_IDENTIFICATION,
       ReponseIdentification(0, serveur.Crypteur().Crypter(cleServeur, challenge.data(), challenge.size()))},
      {"the data key", CM_REPONDRE_AUTHENTIFICATION,
       ReponseAuthentification(0, serveur.Crypteur().Crypter(cleServeur, bloc.data(), bloc.size()))},
  };
  for (const ReponseServeur& c : cas) {
    SCOPED_TRACE(c.Nom);
    reponses.clear();
    // The challenge is sent in reply to a real identification request, whereas the data key is
    // pushed without any request from the client.
    if (c.Ordre == CM_REPONDRE_IDENTIFICATION) {
      reponse = c.Charge;
      Identifier();
    } else {
      serveur.AuClient(c.Ordre, c.Charge);
    }
    ASSERT_TRUE(Attendre([&] { return !reponses.empty(); }));
    // The wait above ends at the first answer. This round trip leaves time for a second one,
    // without which the test could not tell that the error is reported once.
    AllerRetour();
    EXPECT_EQ(reponses, (std::vector<Reponse>{{1, 0, 0, 0, NonAutorise, MotDePasseIncorrect}}));
  }
  // Nothing goes on and nothing of the refused user is kept.
  EXPECT_TRUE(authentifications.empty());
  EXPECT_TRUE(logins.empty());
  // The identification answer named user 77; after the refusal the client is back to 0.
  EXPECT_EQ(client.IdentUtilisateur(), 0u);
  EXPECT_EQ(client.SocketTcp()->InfosFluxEmission.GenreTrame, GenreTrameClaire);
  EXPECT_EQ(client.SocketTcp()->InfosFluxReception.GenreTrame, GenreTrameClaire);
}

TEST_F(ComposantClient, AWrongPasswordIsToldAndAnOtherLoginOutcomeAsksNoUserInformation) {
  bool utilisateurs = false;
  DefinirLiensBaseUtilisateurs({nullptr, nullptr, nullptr, [&] { return utilisateurs = true; }, nullptr, nullptr});
  // Status 3 becomes MotDePasseIncorrect. No identification took place in this test, so the user
  // fields stay 0 and the client number is still 1.
  serveur.AuClient(CM_REPONDRE_AUTHENTIFICATION, ReponseAuthentification(3, std::vector<uint8_t>(2, 0)));
  const uint8_t refus[2] = {NonAutorise, UtilisateurDejaLogue};
  // Two bytes, status then outcome, handed on unchanged to the login callback.
  serveur.AuClient(CM_REPONDRE_LOGIN, refus, 2);
  // A login answer of another size is dropped by its bounds.
  serveur.AuClient(CM_REPONDRE_LOGIN, refus, 1);
  AllerRetour();
  EXPECT_EQ(reponses, (std::vector<Reponse>{{1, 0, 0, 0, NonAutorise, MotDePasseIncorrect},
                                            {1, 0, 0, 0, NonAutorise, UtilisateurDejaLogue}}));
  EXPECT_FALSE(utilisateurs);
}

// The user database the login fetches may not come (a link busy with
// another wait): it is fetched again once asked to complete, and only
// while it has not come.
TEST_F(ComposantClient, AUserDatabaseTheLoginDidNotBringIsFetchedAgainOnlyThen) {
  const std::vector<bool> reponsesFetch = {false, true};
  size_t fetches = 0;
  DefinirLiensBaseUtilisateurs({nullptr, nullptr, nullptr,
                                [&] { return reponsesFetch[std::min(fetches++, reponsesFetch.size() - 1)]; },
                                nullptr, nullptr});
  serveur.AuClient(CM_REPONDRE_AUTHENTIFICATION, ReponseAuthentification(3, std::vector<uint8_t>(2, 0)));
  const uint8_t accepte[2] = {AutoriseModif, LoginOk};
  serveur.AuClient(CM_REPONDRE_LOGIN, accepte, 2);
  // This first fetch is made by the login itself, and it fails.
  ASSERT_TRUE(Attendre([&] { return fetches == 1; }));
  EXPECT_TRUE(client.CompleterInfosUtilisateurs());
  EXPECT_EQ(fetches, 2u);
  // The second fetch succeeded, so this call returns true at once and the count stays at 2.
  EXPECT_TRUE(client.CompleterInfosUtilisateurs());
  EXPECT_EQ(fetches, 2u);
}

TEST_F(ComposantClient, AReconnectionSendsTheIdentificationAgain) {
  // Registered before Identifier so that the first request is counted too: one from the call, one
  // from the reconnection order.
  std::vector<std::string>& identifications = serveur.Ecouter(CM_DEMANDER_IDENTIFICATION, u"CM_DEMANDER_IDENTIFICATION", 0, 1000);
  Identifier();
  serveur.AuClient(CM_RECONNEXION);
  ASSERT_TRUE(Attendre([&] { return identifications.size() == 2; }));
  std::vector<uint8_t> masque;
  ASSERT_TRUE(serveur.Crypteur().Decrypter(CleIdent(), Donnees(identifications[1]), identifications[1].size(), masque));
  // The mask of the repeated request must be the one the socket now holds, because the client uses
  // it to place the challenge bytes and the server finds them with the mask it received.
  EXPECT_TRUE(std::equal(masque.begin(), masque.end(), client.SocketTcp()->MasqueCryptage().begin()));
}

TEST_F(ComposantClient, ModificationOrdersHeldWhileTheBaseIsLockedArePlayedInOrderOrDropped) {
  // The lengths differ so that the queue, which reports sizes, also shows the order: {10, 20}.
  const std::string dix(10, 'a'), vingt(20, 'b');
  for (const bool jouer : {true, false}) {
    SCOPED_TRACE(jouer);
    modifications.clear();
    client.VerrouillerMAJ();
    serveur.AuClient(CM_ENVOYER_ORDRE_MODIF, dix.data(), dix.size());
    serveur.AuClient(CM_ENVOYER_ORDRE_MODIF, vingt.data(), vingt.size());
    // Makes sure both orders have arrived; without it the empty list would prove nothing.
    AllerRetour();
    EXPECT_TRUE(modifications.empty());
    EXPECT_EQ(client.OrdresEnQueue(), (std::vector<uint32_t>{10, 20}));
    client.DeverrouillerMaJBase(jouer);
    // Checked without turning the loop: the held orders are played inside the unlocking call. With
    // false they are discarded, and the queue ends up empty in both cases.
    EXPECT_EQ(modifications, jouer ? (std::vector<std::string>{dix, vingt}) : std::vector<std::string>{});
    EXPECT_TRUE(client.OrdresEnQueue().empty());
  }
  // Unlocked: applied as they come.
  modifications.clear();
  serveur.AuClient(CM_ENVOYER_ORDRE_MODIF, dix.data(), dix.size());
  AllerRetour();
  EXPECT_EQ(modifications, std::vector<std::string>{dix});
}

TEST_F(ComposantClient, ModificationCommandsHeldWhileLockedArePlayedAfterTheModificationOrders) {
  // Sends the plain orders into the same list as the commands, so that one comparison gives the
  // order between them.
  client.TraiterOrdreModif = [&](TMvClient&, const uint8_t* p, uint32_t n) {
    commandesJouees.push_back(std::string(reinterpret_cast<const char*>(p), n));
  };
  const auto envoyerCommande = [&](const char16_t* ALibelle) {
    auto* commande = Creer<TCommandeRetenueClient>();
    commande->SetLibelle(ALibelle);
    // The bytes are a separate copy, so the command can be freed before they are sent. The client
    // finds the class to create by the name sent with them, which is why SetUp declares it
    // receivable.
    const std::string octets = EcrireOctets(commande, &TFSModeRequete::Classe);
    Liberer(commande);
    serveur.EnvoyerOrdreReseau({1, GE_Unique}, u"TCommandeRetenueClient", 0, octets.data(), octets.size());
  };
  client.VerrouillerMAJ();
  envoyerCommande(u"commande 1");
  // Sent between the two commands on purpose: arrival is command, order, command, whereas playing
  // gives the order first, then the commands in their own order.
  serveur.AuClient(CM_ENVOYER_ORDRE_MODIF, "ordre", 5);
  envoyerCommande(u"commande 2");
  AllerRetour();
  EXPECT_TRUE(commandesJouees.empty());
  // Commands are counted apart from plain orders: three things are held here, and two are counted.
  EXPECT_EQ(client.CommandesEnAttente(), 2u);
  client.DeverrouillerMAJ();
  EXPECT_EQ(commandesJouees, (std::vector<std::string>{"ordre", "commande 1", "commande 2"}));
  EXPECT_EQ(client.CommandesEnAttente(), 0u);
  // Unlocked, a command is processed as it comes.
  commandesJouees.clear();
  envoyerCommande(u"commande 3");
  AllerRetour();
  EXPECT_EQ(commandesJouees, std::vector<std::string>{"commande 3"});
}

TEST_F(ComposantClient, AStreamAskedWhileHeldOrdersArePlayedLeavesOnceTheyArePlayed) {
  constexpr uint32_t CM_TEST_MARQUE = 0x7F0013;
  std::vector<uint32_t> arrivees;
  for (const auto& [id, nom] : {std::pair{CM_DEMANDER_STREAM, u"CM_DEMANDER_STREAM"}, std::pair{CM_TEST_MARQUE, u"M"}})
    serveur.DefinirOrdreReseau(id, nom, 0, 1,
                               [&arrivees, id = id](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t,
                                                    const uint8_t*, uint32_t) {
                                 arrivees.push_back(id);
                                 return true;
                               });
  client.TraiterOrdreModif = [&](TMvClient&, const uint8_t*, uint32_t) {
    // The stream is asked before the mark is sent, yet the mark must arrive first: the request is
    // put off until the held orders have been played.
    client.DemanderStream(client.SocketTcp()->DuClient(), StreamInfosUtilisateur);
    client.TransmettreOrdreAuServeur(CM_TEST_MARQUE);
  };
  client.VerrouillerMAJ();
  serveur.AuClient(CM_ENVOYER_ORDRE_MODIF, "m", 1);
  // The order has to be in the queue before the unlocking; arriving later, it would be applied
  // directly and would not exercise the replay.
  AllerRetour();
  client.DeverrouillerMAJ();
  AllerRetour();
  EXPECT_EQ(arrivees, (std::vector<uint32_t>{CM_TEST_MARQUE, CM_DEMANDER_STREAM}));
}

TEST_F(ComposantClient, ABatchOfModificationOrdersIsCutByItsLengthsAndStopsAtTheFirstThatOverruns) {
  struct Cas {
    std::string Charge;
    std::vector<std::string> Attendu;
  };
  // Each order is preceded by its length on four bytes, lowest first. The first batch is 4 + 3 + 4
  // + 5 = 16 bytes and gives both orders. In the second, 9 is announced with 5 bytes left, so
  // reading stops after "xyz". In the third, 3 bytes cannot even hold a length.
  const Cas cas[] = {
      {std::string("\x03\0\0\0xyz\x05\0\0\0abcde", 16), {"xyz", "abcde"}},
      {std::string("\x03\0\0\0xyz\x09\0\0\0abcde", 16), {"xyz"}},
      {std::string("\x02\0\0", 3), {}},
  };
  for (const Cas& c : cas) {
    modifications.clear();
    serveur.AuClient(CM_ENVOYER_ORDRES_MODIFS, c.Charge.data(), c.Charge.size());
    AllerRetour();
    EXPECT_EQ(modifications, c.Attendu);
  }
}

TEST_F(ComposantClient, TooManyHeldBytesTakeTheLinkDown) {
  // The first order of 20 bytes fits under 25; the second would bring the total to 40 and takes
  // the link down.
  client.TailleMaxQueue = 25;
  bool deconnecte = false;
  client.SurDeconnexionServeur = [&](TMvClientServeur&) { deconnecte = true; };
  client.VerrouillerMAJ();
  const std::string vingt(20, 'c');
  serveur.AuClient(CM_ENVOYER_ORDRE_MODIF, vingt.data(), vingt.size());
  serveur.AuClient(CM_ENVOYER_ORDRE_MODIF, vingt.data(), vingt.size());
  ASSERT_TRUE(Attendre([&] { return !client.ActifTcp(); }));
  // The held order goes with the link: it is neither kept for later nor applied.
  EXPECT_TRUE(client.OrdresEnQueue().empty());
  EXPECT_TRUE(modifications.empty());
}

TEST_F(ComposantClient, AsynchronousAnswersGoInSendingOrderToNewObjects) {
  // Accepts any order, so the requests get as far as ExecuterOrdreReseau below.
  serveur.SurTraitementOrdreReseauAutorise = [](int32_t, const Chaine&, int32_t) { return true; };
  std::vector<std::pair<Chaine, std::string>> recus;
  serveur.ExecuterOrdreReseau = [&](TCommunicationTcp&, const plat::SocketAddress&, const TypeInfosEchange&,
                                    const Chaine& nom, int32_t, const uint8_t* p, uint32_t n) {
    // The server keeps the bytes instead of running them, which leaves the test to choose when the
    // answers go out.
    recus.emplace_back(nom, std::string(reinterpret_cast<const char*>(p), n));
  };
  auto* interlocuteur = Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(&client), 0);
  std::vector<TRequeteClient*> envoyees;
  for (const char16_t* libelle : {u"un", u"deux"}) {
    auto* r = Creer<TRequeteClient>(interlocuteur);
    r->SetLibelle(libelle);
    TRef<IResultat> resultat;
    // With the asynchronous behaviour the call returns before any answer exists, hence the empty
    // result. The request joins the pending list, checked before the loop turns.
    r->Executer(&TComportementAsynchrone::Classe, 0, resultat);
    EXPECT_FALSE(resultat);
    envoyees.push_back(r);
  }
  ASSERT_EQ(client.OrdresEnAttente().size(), 2u);
  ASSERT_TRUE(Attendre([&] { return recus.size() == 2; }));
  // The server answers in order (an answer with nothing pending is dropped).
  for (const auto& [nom, octets] : recus) {
    // Rebuilds the request from its bytes, processes it and gives back the answer's bytes. The
    // result is the error bearing the request's label.
    const std::string reponse = ExecuterOrdreEnOctets(octets);
    serveur.RepondreOrdreReseau({1, GE_Unique}, nom, reponse.data(), reponse.size());
  }
  // Nothing is pending any more when this third answer arrives. It has to be dropped, which is why
  // two texts are expected and not three.
  serveur.RepondreOrdreReseau({1, GE_Unique}, u"TRequeteClient", "x", 1);
  AllerRetour();
  EXPECT_EQ(reponsesAsynchrones, (std::vector<std::string>{"un", "deux"}));
  EXPECT_TRUE(client.OrdresEnAttente().empty());
  for (TRequeteClient* r : envoyees) {
    EXPECT_FALSE(r->GetValeurParametreResultat(0));  // the objects sent are untouched
    Liberer(r);
  }
  // Freed after the requests, which were built on it.
  Liberer(interlocuteur);
}

TEST_F(ComposantClient, TheBaseStreamIsGivenOnlyWhileTheServerIsInExclusiveMode) {
  std::vector<std::string>& refus = serveur.Ecouter(CM_STREAM_REFUSE, u"CM_STREAM_REFUSE", 8, 8);
  std::vector<std::string>& prets = serveur.Ecouter(CM_STREAM_PRET, u"CM_STREAM_PRET", 8, 8);
  // Writes the content and returns true to say that the stream is ready, which the server sees as
  // CM_STREAM_PRET.
  client.SurPreparerStream = [](TMvClientServeur&, TStream* f, uint8_t, uint8_t, uint32_t) {
    f->WriteBuffer("base", 4);
    return true;
  };
  std::vector<bool> modes;
  client.SurChangementModeExclusif = [&](TMvClientServeur&, bool m, TypeGenreProcess, int32_t, bool, TypeActionExclusive,
                                         int32_t) { modes.push_back(m); };
  const uint8_t base = StreamBase;
  // Sent before any exclusive mode was announced, so it is refused. The identical request below
  // succeeds, and the refusal count stays at 1.
  serveur.AuClient(CM_DEMANDER_STREAM, &base, 1);
  AllerRetour();
  EXPECT_EQ(refus.size(), 1u);
  serveur.AuClient(CM_MODE_EXCLUSIF_MODIFIE, EcrireEnregistrement(TypeModeExclusifModifie{GP_Serveur, true, true, AE_CopieDeBase, 9}));
  serveur.AuClient(CM_DEMANDER_STREAM, &base, 1);
  AllerRetour();
  EXPECT_TRUE(client.SocketTcp()->ModeExclusifServeur());
  EXPECT_EQ(client.SocketTcp()->IdentDemandeurModeExclusif, 9);
  EXPECT_EQ(client.SocketTcp()->ActionModeExclusif, AE_CopieDeBase);
  EXPECT_EQ(modes, std::vector<bool>{true});
  EXPECT_EQ(refus.size(), 1u);
  EXPECT_EQ(prets.size(), 1u);
}

TEST_F(ComposantClient, ExclusiveModeAnswersAndLockAreTold) {
  std::vector<std::pair<std::string, bool>> vus;
  client.SurReponseDemandeModeExclusif = [&](TMvClient&, bool r) { vus.emplace_back("demande", r); };
  client.SurReponseLiberationModeExclusif = [&](TMvClient&, bool r) { vus.emplace_back("libération", r); };
  // Different values for the two answers, so that callbacks wired the wrong way round would be
  // noticed.
  const uint8_t oui = 1, non = 0;
  serveur.AuClient(CM_REPONDRE_DEM_MODE_EXCLUSIF, &non, 1);
  serveur.AuClient(CM_REPONDRE_LIB_MODE_EXCLUSIF, &oui, 1);
  serveur.AuClient(CM_VERROU_MODE_EXCLUSIF_MODIFIE, EcrireEnregistrement(TypeVerrouModeExclusifModifie{GP_Serveur, true}));
  AllerRetour();
  EXPECT_EQ(vus, (std::vector<std::pair<std::string, bool>>{{"demande", false}, {"libération", true}}));
  EXPECT_TRUE(client.ModeExclusifServeurVerrouille());
}

TEST_F(ComposantClient, ARequestDuringAnotherSynchronousRequestSendsNothingAndGivesZero) {
  std::vector<uint32_t> requetes;
  // Starts at -1 to tell a second request that gave 0 from one that was never attempted.
  int32_t second = -1;
  serveur.DefinirOrdreReseau(CM_ENVOYER_REQUETE, u"CM_ENVOYER_REQUETE", 19, TailleMaxTrame,
                             [&](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t, const uint8_t* p,
                                 uint32_t n) {
                               TypeEnteteRequete e;
                               LireEnregistrement(p, n, e);
                               requetes.push_back(e.NumeroRequete);
                               // Posted to the loop, so it runs while the client is still waiting
                               // inside its first request: that is what makes the second one
                               // nested. The exchange information is copied because the handler
                               // has returned by then.
                               boucle.Post([&, i] {
                                 std::vector<uint8_t> rien;
                                 second = client.EnvoyerRequeteAuServeur(2, 0, &rien);
                                 // The first byte of the answer does not reach the caller's
                                 // buffer, which receives "ok".
                                 serveur.RepondreRequete(i, "\x01ok", 3);
                               });
                               return true;
                             });
  std::vector<uint8_t> reponse;
  EXPECT_EQ(client.EnvoyerRequeteAuServeur(1, 0, &reponse), 1);
  EXPECT_EQ(Octets(reponse), "ok");
  EXPECT_EQ(second, 0);
  AllerRetour();
  // The round trip would have brought a second request to the server; its list holds the first one
  // alone.
  EXPECT_EQ(requetes, std::vector<uint32_t>{1});
}

TEST_F(ComposantClient, AServerHostRecordOverTcpChecksTheVersionThenGivesTheProfile) {
  std::vector<std::string>& deconnexions = serveur.Ecouter(CM_DECONNEXION, u"CM_DECONNEXION", 16, 16);
  std::vector<std::pair<int32_t, std::string>> recus;
  client.SurReceptionHostServeur = [&](TMvClient&, int32_t ident, const TypeEnvoiHostServeur& h) {
    recus.emplace_back(ident, plat::ToUtf8(h.NomFichier.EnChaine()));
    return true;
  };
  std::vector<uint32_t> versions;
  bool accepter = true;
  // The version is noted before the verdict, so a refused check is counted as well.
  client.OnVerifierVersionServeur = [&](TypeVersion& v) {
    versions.push_back(v.NoRelease);
    return accepter;
  };
  TypeEnvoiHostServeur h;
  h.NomFichier.AffecterChaine(u"Lycée.zv");
  h.PortTCP = 49301;
  h.VersionBase.NoVersion = 8;
  h.VersionBase.NoRelease = 6;
  h.IdentProfilServeur = 12;
  serveur.AuClient(CM_ENVOYER_HOST, EcrireHostServeur(h));
  AllerRetour();
  EXPECT_EQ(client.IdentProfilServeur(), 12u);
  EXPECT_EQ(client.VersionServeur().NoRelease, 6u);
  EXPECT_EQ(recus, (std::vector<std::pair<int32_t, std::string>>{{1, "Lycée.zv"}}));
  // A version refused: the server is told why and the link goes down.
  accepter = false;
  h.IdentProfilServeur = 13;
  serveur.AuClient(CM_ENVOYER_HOST, EcrireHostServeur(h));
  // Both are awaited: the server receiving the reason and the client closing its link are separate
  // events on the loop.
  ASSERT_TRUE(Attendre([&] { return deconnexions.size() == 1 && !client.ActifTcp(); }));
  EXPECT_EQ(deconnexions[0][0], MDA_VersionsIncompatibles);
  // The record carried 13, but the version is checked first: the profile stays at 12 and the
  // reception callback is not called again.
  EXPECT_EQ(client.IdentProfilServeur(), 12u);
  EXPECT_EQ(recus.size(), 1u);
  // Two checks for two records, both with release 6: the refusal comes from the callback's
  // verdict, not from a different version.
  EXPECT_EQ(versions, (std::vector<uint32_t>{6, 6}));
}

TEST(DecouverteClient, AServerFoundByUdpIsJoinedByTcpAtTheAddressItSpokeFrom) {
  plat::EventLoop boucle;
  TServeurUdpEssai decouverte(boucle);
  TCommunicationTcpEcoute serveur(boucle);
  serveur.AdresseLocal = u"127.0.0.1";
  serveur.PortLocal = u"0";
  ASSERT_TRUE(serveur.Activer());
  TMvClientDonnees client(u"49300", u"49300", &boucle);
  TCommunicationUdpClient& udp = *client.SocketUdpClient();
  udp.AdresseLocal = u"127.0.0.1";
  udp.PortLocal = u"0";
  // The presence request goes to this address, so using loopback brings it to the test's own UDP
  // server instead of the network.
  udp.AdresseDiffusion = u"127.0.0.1";
  client.SetPortUdpServeur(plat::FromUtf8(std::to_string(decouverte.Port())));
  int changements = 0;
  client.SurChangementServeursPresents = [&](TMvClient&) { ++changements; };
  bool demande = false;
  // Would turn the flag on if called. Over TCP the same callback is called for a host record, but
  // on the discovery path it must stay silent.
  client.SurReceptionHostServeur = [&](TMvClient&, int32_t, const TypeEnvoiHostServeur&) { return demande = true; };
  const auto attendre = [&](std::function<bool()> f) { return boucle.RunUntil(std::move(f), kGarde); };

  ASSERT_TRUE(client.Activer(1));
  ASSERT_TRUE(attendre([&] { return decouverte.Nombre(CM_DEMANDER_PRESENCE) == 1; }));
  // Presence alone does not connect: the client answers it by asking for the host record, which
  // brings the TCP port.
  decouverte.Envoyer(CM_SIGNALER_PRESENCE);
  ASSERT_TRUE(attendre([&] { return decouverte.Nombre(CM_DEMANDER_HOST) == 1; }));
  TypeEnvoiHostServeur h;
  h.NomFichier.AffecterChaine(u"Lycee.zv");
  // The port the system gave the listening server, read after its activation. The client has no
  // other way to learn it.
  h.PortTCP = serveur.Ecoute()->LocalAddress().Port();
  h.IdentProfilServeur = 31;
  decouverte.Envoyer(CM_ENVOYER_HOST, EcrireHostServeur(h));
  ASSERT_TRUE(attendre([&] { return serveur.NombreClients() == 1; }));
  // Discovery ends once the server is chosen: the UDP side stops while the TCP link stays up.
  EXPECT_FALSE(client.ActifUdp());
  EXPECT_TRUE(client.ActifTcp());
  EXPECT_EQ(client.IdentProfilServeur(), 31u);
  // The test puts no address in the record. It is the one the UDP answer came from, while the port
  // checked next is the record's.
  EXPECT_EQ(client.AdresseIpServeur(), u"127.0.0.1");
  EXPECT_EQ(client.PortTcpServeur(), plat::FromUtf8(std::to_string(h.PortTCP)));
  EXPECT_FALSE(demande);  // the component connected by itself
  EXPECT_GE(changements, 1);
}

TEST(ClientDonneesApplication, IsForgottenWhenItGoes) {
  {
    TMvClientDonnees client(u"1", u"2", nullptr);
    // Without an event loop the client has no TCP socket, and callers get a null pointer.
    EXPECT_FALSE(client.SocketTcp());
    // Keeps a plain pointer to an object of the inner block. The client's destruction has to reset
    // it, otherwise the check after the block would see a dangling address.
    DefinirClientDonneesApplication(&client);
    EXPECT_EQ(ClientDonneesApplication(), &client);
  }
  EXPECT_EQ(ClientDonneesApplication(), nullptr);
}

TEST(CommandeModification, AModificationOrderIsCopiedIntoItsFixedZoneOnlyWhenItFits) {
  struct Cas {
    size_t Taille;
    uint8_t Commande;
    bool Lisible;
  };
  // The header takes 9 bytes: command, table on four, article number on four. The article may fill
  // at most 2048 more. So 8 is too short, 9 has an empty article, 2057 just fits and 2058 is one
  // too many. The last case has a valid size but command 3 is refused.
  const Cas cas[] = {{8, 0, false}, {9, 1, true}, {9 + 2048, 2, true}, {9 + 2049, 0, false}, {20, 3, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Taille);
    std::vector<uint8_t> p(c.Taille, 0xEE);
    p[0] = c.Commande;
    // With 8 bytes the article number would be written past the end of the vector.
    if (c.Taille >= 9) {
      const uint32_t table = 4;
      const int32_t ident = 1234;
      std::memcpy(&p[1], &table, 4);
      std::memcpy(&p[5], &ident, 4);
    }
    T_Commande commande;
    ASSERT_EQ(LireCommandeModification(p.data(), static_cast<uint32_t>(p.size()), commande), c.Lisible);
    if (!c.Lisible) continue;
    EXPECT_EQ(commande.PourQuoi, c.Commande);
    EXPECT_EQ(commande.NumeroNetXi, 4u);
    EXPECT_EQ(commande.IdentArticle, 1234);
    const size_t article = c.Taille - 9;
    // The filler 0xEE marks the article, so counting it over the whole zone checks the length
    // copied: 0 for a size of 9, 2048 for 2057.
    EXPECT_EQ(std::count(commande.ZoneDonnees, commande.ZoneDonnees + 2048, 0xEE), static_cast<ptrdiff_t>(article));
  }
  // An unreadable order is reported with its size, before any table is looked for.
  EXPECT_EQ(TraiterOrdreModificationRecu({}, nullptr, 0)->GetMessage(), u"Ordre de modification illisible (0 octets)");
  const std::vector<uint8_t> p(9, 0);
  // Nine zero bytes are a readable order for table 0. The lookup then finds no table, which gives
  // a message of its own.
  EXPECT_EQ(TraiterOrdreModificationRecu([](uint32_t) { return nullptr; }, p.data(), 9)->GetMessage(),
            u"Ordre de modification pour la table 0 absente");
}

}  // namespace
