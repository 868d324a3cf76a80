/*
 * Runs client lists against server lists held in the same process. The base fixture joins them by
 * a test pair, the derived one by a loopback TCP link, and both use the same management and
 * product lists. Loading a client list queries the management service on each server list in turn;
 * the tests then compare calls through the received proxies with direct or local ones. Further
 * cases check the authorisation values, a refused base type and a proxy whose GUID is altered.
 */
#include "net/services/ProxiesBaseCliente.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "foundation/object/Possede.h"
#include "foundation/serial/FormatSerialisation.h"
#include "net/client/MvClientServeur.h"
#include "net/orders/ClassesRecevables.h"
#include "net/testing/PairEssai.h"
#include "net/testing/ServiceEssai.h"

namespace {

const TGUID KIdentifiantProduit = TGUID::Parse("{6A0C2E41-9B53-4D17-8E2F-31C5A7D9B046}");

// A proxy list under a given network identifier.
class TListeIdentifiee : public TListeProxiesServicesInvocables {
 public:
  explicit TListeIdentifiee(const TGUID& AIdentifiant) { SetIdentifiantReseau(AIdentifiant); }
};

// The server's proxy management on one of its lists: that list's proxies
// visible to a client type and, on the management list, the product list's
// identifier for base type 1.
class TGestionProxiesEssai : public TServiceInvocable, public IServiceGestionProxies, public IServiceProxiesBase {
  ZV_INTERFACES(TServiceInvocable, IServiceGestionProxies, IServiceProxiesBase)
 public:
  TGestionProxiesEssai(TListeProxiesServicesInvocables* AListe, TListeProxiesServicesInvocables* AProduit)
      : TServiceInvocable(AListe), FProduit(AProduit) {}
  TypeTableauProxies TableauProxies(uint32_t ATypeDeClient) override {
    // The record is static, so it gathers the requests made to both instances, in order; SetUp
    // clears it before each test.
    TypesDemandes.push_back(ATypeDeClient);
    return ListeProxies()->TableauProxies(ATypeDeClient);
  }
  TGUID IdentifiantProxiesBase(uint32_t ATypeBase) override {
    // Base type 2 is refused here, which is what makes the user-base list fail to load.
    if (ATypeBase != 1) throw Exception(u"Type de base inconnu");
    return FProduit->GetIdentifiantReseau();
  }
  static inline std::vector<uint32_t> TypesDemandes;

 protected:
  void DefinirProxies() override {
    // Declared on both lists, because the client puts the same question to the management list and
    // then to the product list.
    DeclarerProxy(IServiceGestionProxies::IID, TRef<IProxyServiceInvocable>(CreerProxyService<IServiceGestionProxies>().get()),
                  KVisibiliteTous);
    // The instance on the product list is given null, so it does not offer the identifier lookup
    // and IServiceProxiesBase stays out of the loaded client list.
    if (FProduit)
      DeclarerProxy(IServiceProxiesBase::IID, TRef<IProxyServiceInvocable>(CreerProxyService<IServiceProxiesBase>().get()),
                    KVisibiliteTous);
  }

 private:
  TListeProxiesServicesInvocables* FProduit;
};

// The server side (its management list and its product list) and a client
// interlocutor whose orders reach it over bytes.
class ProxiesBaseCliente : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesRecevablesDeBase();
    DeclarerClassesOrdresReseau();
    DeclarerClassesInvocationService();
    DeclarerClassesSerialisateursParametre();
    DeclarerClassesProxies();
    gestion = Creer<TListeIdentifiee>(KIdentifiantGestionProxies);
    produit = Creer<TListeIdentifiee>(KIdentifiantProduit);
    service = Creer<TTestService>(produit);
    TGestionProxiesEssai::TypesDemandes.clear();
    Creer<TGestionProxiesEssai>(gestion, produit);
    Creer<TGestionProxiesEssai>(produit, nullptr);
    // Set before a client loads, so that the flags travel with the description; together they make
    // the 12 that the first test reads back.
    dynamic_cast<TProxyGeneriqueServiceInvocable*>(produit->ProxyDeService(ITestService::IID).get())
        ->DefinirAutorisationsSpeciales(u"Oublier", KAutoriseeEnConsultTemporaire | KAutoriseeEnModeExclusif);
    pair = Creer<TPairEssai>();
    serveur = Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(pair), 3);
  }
  void TearDown() override {
    gestion->Vider();
    produit->Vider();
    Liberer(gestion);
    Liberer(produit);
    // The interlocutor was built on the pair, so it goes first.
    Liberer(serveur);
    Liberer(pair);
  }
  TListeProxiesServicesInvocables* gestion = nullptr;
  TListeProxiesServicesInvocables* produit = nullptr;
  TTestService* service = nullptr;
  TPairEssai* pair = nullptr;
  TInterlocuteurServeur* serveur = nullptr;
};

TEST_F(ProxiesBaseCliente, AClientListIsFilledWithTheServersProxiesAndItsCallsReachTheServer) {
  TPossede<TProxiesServicesDistantsClientZV> distants = CreerPossede<TProxiesServicesDistantsClientZV>(serveur);
  // One request per load, both with client type 4: the management list, then the product list.
  EXPECT_EQ(TGestionProxiesEssai::TypesDemandes, (std::vector<uint32_t>{4, 4}));
  EXPECT_FALSE(distants->ProxyRecense(IServiceProxiesBase::IID));  // the management list's stayed apart
  ASSERT_TRUE(distants->ProxyRecense(ITestService::IID));
  TRef<IProxyServiceInvocable> recu = distants->ProxyDeService(ITestService::IID);
  EXPECT_NE(recu.get(), produit->ProxyDeService(ITestService::IID).get());
  // A received proxy has no implementation behind it, so its calls have to go through the invoker.
  EXPECT_EQ(recu->GetServiceImpl(), nullptr);
  ASSERT_TRUE(recu->GetInvocateur());
  // 1 is the final value for base type 1; during loading the same invoker carried 0.
  EXPECT_EQ(recu->GetInvocateur()->GetAutorisationsDeBase(), 1);
  // The descriptions came whole, the special authorisations with them.
  auto* generique = dynamic_cast<TProxyGeneriqueServiceInvocable*>(recu.get());
  ASSERT_NE(generique, nullptr);
  EXPECT_EQ(generique->NomService(), u"ITestService");
  // The lower-case name also exercises the lookup's indifference to case.
  EXPECT_EQ(generique->ChercherInfoMethode(u"oublier")->AutorisationsSpeciales, 12);
  // Index 3 is the first declared method, after the three of the base interface. The size 16 was
  // transmitted, while the offset 12 was worked out again on reading: it means that a 4-byte
  // result address at offset 8 precedes the interface pointer.
  EXPECT_EQ(generique->InfoMethode(3).TaillePile, 16);
  EXPECT_EQ(generique->InfoMethode(3).OffsetInterface, 12);
  // A call on the client's proxy gives what the direct call gives.
  TRef<ITestService> distant = distants->Service<ITestService>();
  TRef<IResultat> direct = service->Deplacer(5, 0);
  TRef<IResultat> parLeServeur = distant->Deplacer(5, 0);
  ASSERT_TRUE(parLeServeur);
  EXPECT_EQ(parLeServeur->GetMessage(), direct->GetMessage());
  EXPECT_EQ(distant->Doubler({3, 4}), (TNumeros{6, 8}));
  distant->Oublier();
  // Counted on the server's own object, which shows that the call ran there, and once.
  EXPECT_EQ(service->Oublis, 1);
  distant = nullptr;
  recu = nullptr;
  distants->Vider();
}

TEST_F(ProxiesBaseCliente, TheBaseAuthorisationsFollowTheBaseType) {
  struct Cas {
    uint32_t Type;
    int32_t Chargement, Final;
  };
  // Type 5 covers the last branch: a base type other than 1 and 2 gets 0 in both phases.
  for (const Cas& c : {Cas{1, 0, 1}, Cas{2, 16, 18}, Cas{5, 0, 0}}) {
    EXPECT_EQ(TProxiesBaseCliente::AutorisationsChargement(c.Type), c.Chargement);
    EXPECT_EQ(TProxiesBaseCliente::AutorisationsFinales(c.Type), c.Final);
  }
  // The server knows no user base here: the loading fails with its error.
  EXPECT_THROW(CreerPossede<TProxiesServicesDistantsClientUTI>(serveur), Exception);
}

// A proxy of a service that this program declares otherwise (here: under a
// GUID it does not declare) is refused when it is read.
TEST_F(ProxiesBaseCliente, AProxyOfAServiceThisProgramDoesNotDeclareIsRefused) {
  TRef<IProxyServiceInvocable> p = produit->ProxyDeService(ITestService::IID);
  std::string octets = EcrireOctets(dynamic_cast<TObject*>(p.get()), &TFSComplet::Classe);
  // The identifier is searched for as its raw memory bytes, the form in which it appears in the
  // serialised proxy.
  const std::string guid(reinterpret_cast<const char*>(&ITestService::IID), sizeof(TGUID));
  const size_t ou = octets.find(guid);
  ASSERT_NE(ou, std::string::npos);
  // One changed byte gives an identifier with no registered description, while the service name
  // stays intact, hence its presence in the expected message. XOR with a non-zero mask is certain
  // to change the byte.
  octets[ou] = static_cast<char>(octets[ou] ^ 0x5A);
  auto* flux = Creer<TMemoryStream>();
  flux->Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux->SetPosition(0);
  TBinaryFormatter* f = CreerFormatterPair(flux, true);
  try {
    f->DeserialiserObjet(&TFSComplet::Classe);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    // Position 0 means that the message starts with this text; the GUID that follows it is not
    // compared.
    EXPECT_EQ(e.Message().find(u"Description du service incompatible : ITestService"), 0u) << plat::ToUtf8(e.Message());
  }
  Liberer(f);
}

// The same, over a TCP link on the loopback address: the data server's
// side reads each order from the link's bytes, runs it against its lists
// and answers on the link.
class ProxiesSurLienTcp : public ProxiesBaseCliente {
 protected:
  void SetUp() override {
    ProxiesBaseCliente::SetUp();
    ecoute.AdresseLocal = u"127.0.0.1";
    // Port 0 lets the system choose a free port. The client takes the chosen one from the
    // listening socket, so the listener has to be active before the client's port is set.
    ecoute.PortLocal = u"0";
    ecoute.SurTraitementOrdreReseauAutorise = [](int32_t, const Chaine&, int32_t) { return true; };
    // The order runs inside the callback, and the connection identifier in AInfos sends the answer
    // back to the client that asked.
    ecoute.ExecuterOrdreReseau = [this](TCommunicationTcp&, const plat::SocketAddress&, const TypeInfosEchange& AInfos,
                                        const Chaine& ANom, int32_t, const uint8_t* AOctets, uint32_t ATaille) {
      const std::string reponse = ExecuterOrdreEnOctets(std::string(reinterpret_cast<const char*>(AOctets), ATaille));
      ecoute.RepondreOrdreReseau({AInfos.IdentConnexion, GE_Unique}, ANom, reponse.data(), reponse.size());
    };
    ASSERT_TRUE(ecoute.Activer());
    auto lien = std::make_unique<TCommunicationTcpClient>(boucle);
    lien->AdresseDistant = u"127.0.0.1";
    lien->PortDistant = plat::FromUtf8(std::to_string(ecoute.Ecoute()->LocalAddress().Port()));
    composant.SetSocketTcp(std::move(lien));
    ASSERT_TRUE(composant.Activer(2));
    // Both ends must have seen the connection before an order is sent, and the loop has to turn
    // for that, for 30 seconds at most.
    ASSERT_TRUE(boucle.RunUntil([&] { return composant.SocketTcp()->Connecte() && ecoute.NombreClients() == 1; },
                                std::chrono::seconds(30)));
    lienServeur = Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(&composant), 0);
  }
  void TearDown() override {
    // Freed while composant, through which it communicates, still exists.
    Liberer(lienServeur);
    ProxiesBaseCliente::TearDown();
  }
  // Declared before the listener built on it: members are destroyed in reverse order, so the loop
  // outlives the listener and the client component.
  plat::EventLoop boucle;
  TCommunicationTcpEcoute ecoute{boucle};
  TMvClientServeur composant{u"49200", u"49201"};
  TInterlocuteurServeur* lienServeur = nullptr;
};

// The class, message and children of a result, recursively.
Chaine Arbre(const TRef<IResultat>& AResultat) {
  // A TErreur with message m and one child TErreur with message n gives "TErreur(m, TErreur(n))".
  // A null result gives NIL, and an object that is not a TObjetSerialisable shows as "?".
  if (!AResultat) return u"NIL";
  auto* objet = dynamic_cast<TObjetSerialisable*>(AResultat.get());
  Chaine r = (objet ? Chaine(objet->ClassName()) : Chaine(u"?")) + u"(" + AResultat->GetMessage();
  for (const TRef<IResultat>& f : AResultat->Fils()) r += u", " + Arbre(f);
  return r + u")";
}

TEST_F(ProxiesSurLienTcp, ACallOverTheLoopbackLinkGivesTheSameResultTreeAsTheLocalCall) {
  TPossede<TProxiesServicesDistantsClientZV> distants = CreerPossede<TProxiesServicesDistantsClientZV>(lienServeur);
  TRef<ITestService> distant = distants->Service<ITestService>();
  TRef<ITestService> local = produit->Service<ITestService>();
  for (uint32_t classe : {0u, 2u}) EXPECT_EQ(Arbre(distant->Deplacer(5, classe)), Arbre(local->Deplacer(5, classe)));
  // The two strings start equal and go one to each call, so comparing them afterwards checks what
  // the remote and the local call left in their argument.
  Chaine a = u"Salle", b = u"Salle";
  EXPECT_EQ(Arbre(distant->Renommer(u"B-", a)), Arbre(local->Renommer(u"B-", b)));
  EXPECT_EQ(a, b);
  // An error result crosses the link as an ordinary value, not as an exception.
  EXPECT_EQ(Arbre(distant->Deplacer(5, 0)), u"TErreur(Classe inconnue pour 5)");
  distant = nullptr;
  local = nullptr;
  distants->Vider();
}

}  // namespace
