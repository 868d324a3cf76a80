/*
 * Exercises service calls carried as bytes between two proxies of one interface, and the
 * descriptions and serialisers those proxies rest on. In the fixture, a call on the distant proxy
 * writes its inputs to a stream, TInvocateurLocal hands that stream to the proxy registered in the
 * list, and the answer comes back in the same stream. The serialiser tests write and reread single
 * values or serialisers with no service involved. The last group declares an interface derived
 * from ITestService and checks its numbering, its two GUIDs and its refusals.
 */
#include "net/services/ProxyGenerique.h"

#include <gtest/gtest.h>

#include "foundation/object/Resultat.h"
#include "foundation/serial/FormatSerialisation.h"
#include "foundation/testing/Octets.h"
#include "net/orders/ClassesRecevables.h"
#include "net/testing/ServiceEssai.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

namespace {

// Runs every call on a proxy of the executing side, over bytes.
class TInvocateurLocal : public TObjetInterfacable, public virtual IInvocateurService {
  ZV_INTERFACES(TObjetInterfacable, IInvocateurService)
 public:
  explicit TInvocateurLocal(TListeProxiesServicesInvocables* AListe) : TObjetInterfacable(true), FListe(AListe) {}
  void Invoquer(const TGUID& AService, int32_t AIndice, int32_t, TMemoryStream* ADonnees) override {
    // Copied before the call because the same stream holds the answer afterwards. The explicit
    // size keeps the zero bytes that binary data contains.
    Requetes.push_back(std::string(reinterpret_cast<const char*>(ADonnees->Memory()), ADonnees->GetSize()));
    // The service is found by GUID in the list, so the executing proxy is a different object from
    // the one the test called. The nil argument is the call's context.
    FListe->ProxyDeService(AService)->InvoquerLocalement(AIndice, nullptr, ADonnees);
    Reponses.push_back(std::string(reinterpret_cast<const char*>(ADonnees->Memory()), ADonnees->GetSize()));
  }
  uint32_t GetTypeDeClient() override { return 4; }
  int32_t GetAutorisationsDeBase() override { return 0; }
  void SetAutorisationsDeBase(int32_t) override {}
  TRef<IInterface> GetContexteSerialisation() override { return nullptr; }
  std::vector<std::string> Requetes, Reponses;

 private:
  TListeProxiesServicesInvocables* FListe;
};

// Holds both ends of a call: `service` behind its proxy in `liste`, and `appele`, the typed entry
// points of `distant`. Comparing what the two give shows whether anything changed on the way.
class ServicesInvocables : public ::testing::Test {
 protected:
  void SetUp() override {
    liste = Creer<TListeProxiesServicesInvocables>();
    // Constructing the service with the list is what registers its proxy there; no other step of
    // the setup does it, and the invoker depends on finding it.
    service = Creer<TTestService>(liste);
    invocateur = Creer<TInvocateurLocal>(liste);
    distant = CreerProxyService<ITestService>();
    distant->SetInvocateur(TRef<IInvocateurService>(invocateur.get()));
    // The proxy answers the interface through the entry points aggregated into it, so `appele` is
    // a view of `distant`, not a separate object.
    appele = As<ITestService>(distant);
  }
  // The references to the calling side go first, then the list is emptied, then freed. `service`
  // is a plain pointer and must not be used once the list is empty.
  void TearDown() override {
    appele = nullptr;
    distant = nullptr;
    liste->Vider();
    Liberer(liste);
  }
  TListeProxiesServicesInvocables* liste = nullptr;
  TTestService* service = nullptr;
  TRef<TInvocateurLocal> invocateur;
  TRef<TProxyGeneriqueServiceInvocable> distant;
  TRef<ITestService> appele;
};

// Deplacer returns an interface, so a hidden result address comes first at 8, the interface
// pointer at 12, then the two integers at 16 and 20. Four slots of 4 bytes make the stack size of
// 16.
TEST_F(ServicesInvocables, LaDispositionDUneMethodeSuitLaPile32Bits) {
  const TInfoMethodeServiceInvocable& m = distant->InfoMethode(3);
  EXPECT_EQ(m.Nom, u"Deplacer");
  EXPECT_FALSE(m.ResultatDansEax);
  EXPECT_EQ(m.TaillePile, 16);
  EXPECT_EQ(m.OffsetInterface, 12);
  ASSERT_EQ(m.InfoParametres.size(), 3u);
  EXPECT_EQ(m.InfoParametres[0].Nom, u"Result");
  EXPECT_EQ(m.InfoParametres[0].Offset, 8);
  EXPECT_EQ(m.InfoParametres[0].Modes, Modes({mpSortant, mpParReference}));
  EXPECT_EQ(m.InfoParametres[1].Offset, 16);
  EXPECT_EQ(m.InfoParametres[2].Offset, 20);
  EXPECT_EQ(m.InfoParametres[1].Modes, Modes({mpEntrant}));
  // Entries 0..2 are those of IInterface; a method without anything pops
  // the interface pointer alone.
  EXPECT_EQ(distant->NombreMethodes(), 8);
  // Entry 0 is described too: 4 bytes for the interface pointer and 8 for its arguments.
  EXPECT_EQ(distant->InfoMethode(0).TaillePile, 12);
  EXPECT_EQ(distant->InfoMethode(7).TaillePile, 4);
  EXPECT_TRUE(distant->InfoMethode(7).InfoParametres.empty());
  // A var text is in, out and by address; a result in the register sits at 0.
  EXPECT_EQ(distant->InfoMethode(4).InfoParametres[2].Modes, Modes({mpEntrant, mpSortant, mpParReference}));
  EXPECT_TRUE(distant->InfoMethode(5).ResultatDansEax);
  EXPECT_EQ(distant->InfoMethode(5).InfoParametres[0].Offset, 0);
  // Sixteen possible members take 16 bits, hence 2 bytes. Parameter 2 is the filter because the
  // result occupies position 0 and the array position 1.
  EXPECT_EQ(distant->InfoMethode(5).InfoParametres[2].Serialisateur->TailleMemoire(), 2);  // set 0..15
  // A set bounded by 8 and 15 has eight possible members, which fit in one byte.
  EXPECT_EQ(TailleEnsemble(8, 15), 1);
}

TEST_F(ServicesInvocables, UnAppelParLeProxyDonneLeMemeResultatQuUnAppelLocal) {
  TRef<ITestService> local = liste->Service<ITestService>();
  // The list gives back the implementation itself, so calls on `local` bypass the proxies and
  // serve as the reference.
  ASSERT_EQ(local.get(), static_cast<ITestService*>(service));
  TRef<IResultat> a = local->Deplacer(5, 0);
  TRef<IResultat> b = appele->Deplacer(5, 0);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->GetMessage(), a->GetMessage());
  EXPECT_EQ(b->GetMessage(), u"Classe inconnue pour 5");
  EXPECT_FALSE(appele->Deplacer(5, 2));
  // Two requests for three calls to Deplacer: the one made on `local` never reached the invoker.
  ASSERT_EQ(invocateur->Requetes.size(), 2u);
  // The request is the two inputs alone, 5 then 0, each as four little-endian bytes; the result is
  // an output and takes no room in it. The length 8 is needed because the literal contains zeros.
  EXPECT_EQ(invocateur->Requetes[0], std::string("\x05\0\0\0\0\0\0\0", 8));

  Chaine nom = u"Salle";
  // `nom` is in and out: "Salle" travels in the request, and "B-Salle" is written back into the
  // caller's variable from the answer.
  TRef<IResultat> r = appele->Renommer(u"B-", nom);
  EXPECT_EQ(nom, u"B-Salle");
  EXPECT_EQ(r->GetMessage(), u"renommé B-Salle");

  TEnsemble0a15 filtre;
  filtre.Inclure(3);
  filtre.Inclure(12);
  // 3 and 12 are in the filter, 4 is not, and 40 lies beyond its range of 0 to 15, so the count is
  // 2.
  EXPECT_EQ(appele->Compter({3, 4, 12, 40}, filtre), 2u);
  EXPECT_EQ(appele->Doubler({1, 2}), (TNumeros{2, 4}));
  EXPECT_TRUE(appele->Doubler({}).empty());
  appele->Oublier();
  EXPECT_EQ(service->Oublis, 1);
}

TEST_F(ServicesInvocables, UnServiceNonRecenseEstRefuseAvecSonGuid) {
  const TGUID inconnu = TGUID::Parse("{00000000-1111-2222-3333-444444444444}");
  EXPECT_FALSE(liste->ProxyRecense(inconnu));
  try {
    // Asking for the service raises, where asking for its proxy just above merely answers nil.
    liste->GetService(inconnu);
    // FAIL() returns from the test instead of throwing, so the handler below cannot hide a missing
    // exception.
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {00000000-1111-2222-3333-444444444444}");
  }
  EXPECT_EQ(liste->TableauProxies(4).size(), 1u);
  EXPECT_TRUE(liste->TableauProxies(0).empty());
  // Setting a nil proxy withdraws the registration for that GUID.
  liste->DefinirProxy(ITestService::IID, nullptr);
  EXPECT_FALSE(liste->ProxyRecense(ITestService::IID));
}

TEST(DescriptionsServices, UnSecondServiceAuGuidDejaTenuEstRefuse) {
  const TDescriptionService& tenu = ITestService::DescriptionService();
  EXPECT_TRUE(RecenserService(tenu));  // the same description again
  // The copy keeps the GUID and changes the name, which is enough to make it a conflicting
  // description.
  TDescriptionService second = tenu;
  second.Nom = u"IServiceDouble";
  try {
    RecenserService(second);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Le service IServiceDouble a le GUID {5C1E9A20-3B7D-4E51-9C0A-7F2D6B8E4A11} du service "
                           u"ITestService déjà recensé");
  }
  // Compares addresses: the registry hands out the very description that was registered, so that
  // object has to outlive its registration. It also shows that the refused local copy left no
  // trace.
  EXPECT_EQ(DescriptionDeService(tenu.Guid), &tenu);
}

TEST_F(ServicesInvocables, UnCheminDeSerialisateurQuiNeDesigneRienEstRefuse) {
  // Any serialiser would do for these cases; this one is borrowed from the result of Deplacer.
  const TRef<ISerialisateurParametre> s = distant->InfoMethode(3).InfoParametres[0].Serialisateur;
  struct Cas {
    const char16_t* Methode;
    const char16_t* Chemin;
    bool AvecSerialisateur;
    const char16_t* Message;
  };
  // In order: a field asked of a plain integer, a parameter name that does not exist (the array is
  // ANumeros), a misspelt method, and a valid path given a nil serialiser.
  const Cas cas[] = {
      {u"Deplacer", u"AClasse.Numero", true,
       u"Le chemin AClasse.Numero ne désigne aucun paramètre ni champ de la méthode Deplacer du service ITestService"},
      {u"Doubler", u"ANombres.Elements", true,
       u"Le chemin ANombres.Elements ne désigne aucun paramètre ni champ de la méthode Doubler du service "
       u"ITestService"},
      {u"Deplacr", u"AEleve", true, u"Le service ITestService n'a pas de méthode Deplacr"},
      {u"Deplacer", u"AEleve", false, u"Aucun sérialiseur pour AEleve de la méthode Deplacer du service ITestService"},
  };
  for (const Cas& c : cas) {
    try {
      distant->DefinirSerialisateurParametre(c.Methode, c.Chemin, c.AvecSerialisateur ? s : nullptr);
      // Not fatal, so the remaining cases still run.
      ADD_FAILURE() << plat::ToUtf8(c.Chemin);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  // A path that names an element is taken (case ignored).
  distant->DefinirSerialisateurParametre(u"doubler", u"ANumeros.Elements", s);
  // The same object must be found at the element, not an equal one. No call follows, since an
  // interface serialiser does not suit the integers of this array.
  EXPECT_EQ(distant->InfoMethode(6).InfoParametreDeNom(u"ANumeros.Elements")->Serialisateur.get(), s.get());
}

}  // namespace

namespace {

// Serialisers travel whole inside the method descriptions of a proxy: each
// kind is read back, by a formatter that admits only the classes a peer
// may send, with the same settings.
TEST(SerialisateursParametre, UnSerialisateurEcritEntierSeRelitAvecSesReglages) {
  DeclarerClassesRecevablesDeBase();
  DeclarerClassesSerialisateursParametre();
  for (const TRef<ISerialisateurParametre>& s :
       {SerialisateurRaw(6), SerialisateurString(), SerialisateurInterface(IResultat::IID),
        SerialisateurTableauDynamique(SerialisateurTableauDynamique(SerialisateurRaw(2))),
        SerialisateurRecordParChamps({{u"Actif", SerialisateurRaw(1)}, {u"Nom", SerialisateurString()}})}) {
    auto* flux = Creer<TMemoryStream>();
    TBinaryFormatter* f = CreerFormatterPair(flux, true);
    f->SerialiserInterface(s.get(), &TFSComplet::Classe);
    // Writing left the position at the end; reading starts from the beginning of the same stream.
    flux->SetPosition(0);
    TRef<ISerialisateurParametre> lu = Supports<ISerialisateurParametre>(f->DeserialiserInterface(&TFSComplet::Classe));
    ASSERT_TRUE(lu) << plat::ToUtf8(s->Decrire());
    // What was read is a new object, so it is compared by its textual description, which covers
    // nested serialisers, and by its memory size.
    EXPECT_EQ(lu->Decrire(), s->Decrire());
    EXPECT_EQ(lu->TailleMemoire(), s->TailleMemoire());
    Liberer(f);
  }
}

// A record whose fields are of their own kinds: laid out one after the
// other, written as its fields one after the other, each in its kind, and
// read back field by field.
TEST(SerialisateursParametre, UnRecordParChampsEcritSesChampsChacunDansSonGenre) {
  const TRef<ISerialisateurParametre> raw = SerialisateurRaw(1);
  const TRef<ISerialisateurParametre> texte = SerialisateurString();
  const TRef<ISerialisateurParametre> s = SerialisateurRecordParChamps({{u"Actif", raw}, {u"Nom", texte}});
  // One byte for Actif and four for the text, with no padding between them; Nom therefore starts
  // at offset 1.
  EXPECT_EQ(s->TailleMemoire(), 5);
  ASSERT_TRUE(s->GetInfoSousParametreDeNom(u"nom"));
  EXPECT_EQ(s->GetInfoSousParametreDeNom(u"nom")->Offset, 1);

  TConteneurParametre valeur;
  // Elements follow the order in which the record's fields were declared, one container per field.
  valeur.Elements.resize(2);
  valeur.Elements[0].Octets = {1};
  valeur.Elements[1].Texte = u"Salle réservée";
  auto* flux = Creer<TMemoryStream>();
  TBinaryFormatter* f = CreerFormatterPair(flux, true);
  s->ConteneurVersFormateur(valeur, f);
  // Copied out before the formatter is released and `flux` is given another stream.
  const std::string octets = flux->Octets();
  Liberer(f);
  flux = Creer<TMemoryStream>();
  f = CreerFormatterPair(flux, true);
  // Writes the same two values with the field serialisers alone. Equal bytes prove that the record
  // adds no count, name or separator of its own.
  raw->ConteneurVersFormateur(valeur.Elements[0], f);
  texte->ConteneurVersFormateur(valeur.Elements[1], f);
  EXPECT_EQ(Hex(octets), Hex(flux->Octets()));
  Liberer(f);

  auto* relu = Creer<TMemoryStream>();
  relu->Write(octets.data(), static_cast<int64_t>(octets.size()));
  relu->SetPosition(0);
  f = CreerFormatterPair(relu, true);
  TConteneurParametre lu;
  // `lu` starts without elements: reading has to create one per field, which the size check
  // confirms before they are indexed.
  s->FormateurVersConteneur(lu, f);
  ASSERT_EQ(lu.Elements.size(), 2u);
  EXPECT_EQ(lu.Elements[0].Octets, std::vector<uint8_t>{1});
  EXPECT_EQ(lu.Elements[1].Texte, u"Salle réservée");
  Liberer(f);
}

TEST(SerialisateursParametre, UnRawEstSaTailleEtUneTailleNegativeEstRefusee) {
  DeclarerClassesSerialisateursParametre();
  auto* flux = Creer<TMemoryStream>();
  TBinaryFormatter* f = CreerFormatterPair(flux, true);
  f->SerialiserInterface(SerialisateurRaw(6).get(), &TFSComplet::Classe);
  std::string octets = flux->Octets();
  // The size ends the stream as a little-endian Integer: 06 00 00 00 for 6. The replacement below
  // relies on that position.
  EXPECT_EQ(Hex(octets.substr(octets.size() - 5)), "00 06 00 00 00");
  // Four FF bytes read as a signed Integer give -1. The rest of the stream stays valid, so the
  // size is the one thing left to refuse.
  octets.replace(octets.size() - 4, 4, std::string("\xFF\xFF\xFF\xFF", 4));
  Liberer(f);
  auto* relu = Creer<TMemoryStream>();
  relu->Write(octets.data(), static_cast<int64_t>(octets.size()));
  relu->SetPosition(0);
  f = CreerFormatterPair(relu, true);
  EXPECT_THROW(f->DeserialiserInterface(&TFSComplet::Classe), std::exception);
  Liberer(f);
}


// A derived interface: ITestService's five methods first, its own after.
ZV_INTERFACE_SERVICE_DERIVEE(ITestServiceEtendu, ITestService, "{0E3A51C4-9B62-4D07-8F1E-2A6C5D7B3E90}",
                             (TRef<IResultat>, Tripler, (uint32_t&, AValeur)))
ZV_DEFINIR_SERVICE(ITestServiceEtendu)

// Serves every operation: the parent's as TTestService does.
class TTestServiceEtendu : public TServiceInvocable, public ITestServiceEtendu {
  ZV_INTERFACES(TServiceInvocable, ITestServiceEtendu)
 public:
  // The inner service is registered in a list of its own, apart from AListe. FListeParent must
  // stay declared before FParent, because members are initialised in declaration order and this
  // one is handed the list.
  explicit TTestServiceEtendu(TListeProxiesServicesInvocables* AListe)
      : TServiceInvocable(AListe), FParent(Creer<TTestService>(&FListeParent)) {}
  // Emptying the list in the body releases the inner service while the members are still alive;
  // FParent must not be used after it.
  ~TTestServiceEtendu() override { FListeParent.Vider(); }
  TRef<IResultat> Deplacer(uint32_t AEleve, uint32_t AClasse) override { return Parent()->Deplacer(AEleve, AClasse); }
  TRef<IResultat> Renommer(const Chaine& APrefixe, Chaine& ANom) override { return Parent()->Renommer(APrefixe, ANom); }
  uint32_t Compter(const TNumeros& ANumeros, TEnsemble0a15 AFiltre) override { return Parent()->Compter(ANumeros, AFiltre); }
  TNumeros Doubler(const TNumeros& ANumeros) override { return Parent()->Doubler(ANumeros); }
  // Counted here instead of being forwarded, so that a test can see the call reached this object.
  void Oublier() override { ++Oublis; }
  TRef<IResultat> Tripler(uint32_t& AValeur) override {
    AValeur *= 3;
    return nullptr;
  }
  int Oublis = 0;

 private:
  ITestService* Parent() { return static_cast<ITestService*>(FParent); }
  TListeProxiesServicesInvocables FListeParent;
  TTestService* FParent;  // its proxy in FListeParent holds it

 protected:
  // One proxy, under the derived GUID, covers the parent's methods as well; ITestService's GUID is
  // not declared in the list by this class.
  void DefinirProxies() override {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<ITestServiceEtendu>();
    DeclarerProxy(ITestServiceEtendu::IID, TRef<IProxyServiceInvocable>(p.get()), KVisibiliteTous);
  }
};

// Serves only the own operation; the parent's raise.
class TTestServiceEtenduPartiel : public TObjetInterfacable, public TOperationsNonDisponibles<ITestServiceEtendu> {
  ZV_INTERFACES(TObjetInterfacable, ITestServiceEtendu)
 public:
  TTestServiceEtenduPartiel() : TObjetInterfacable(true) {}
  // Replaces the generated refusal of Tripler; the five inherited operations keep theirs.
  TRef<IResultat> Tripler(uint32_t& AValeur) override {
    AValeur *= 3;
    return nullptr;
  }
};

TEST(ServiceDerive, ListsItsParentsMethodsFirstAndNumbersItsOwnAfterThem) {
  // Five inherited methods and one own make 6. The first own index is 3 for IInterface plus those
  // 5, hence 8.
  static_assert(ITestServiceEtendu::KNombreMethodes == 6 && ITestServiceEtendu::KPremiereMethodePropre == 8);
  const TDescriptionService& d = ITestServiceEtendu::DescriptionService();
  std::vector<Chaine> noms;
  for (const TMethodeDecrite& m : d.Methodes) noms.push_back(m.Nom);
  EXPECT_EQ(noms, (std::vector<Chaine>{u"Deplacer", u"Renommer", u"Compter", u"Doubler", u"Oublier", u"Tripler"}));
  ASSERT_EQ(d.Ascendants.size(), 1u);
  EXPECT_EQ(d.Ascendants[0], ITestService::IID);
  TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<ITestServiceEtendu>();
  // The proxy also counts the three entries of IInterface: 3 + 6 = 9.
  EXPECT_EQ(p->NombreMethodes(), 9);
  EXPECT_EQ(p->InfoMethode(8).Nom, u"Tripler");
  EXPECT_EQ(p->InfoMethode(3).Nom, u"Deplacer");
}

TEST(ServiceDerive, ItsObjectAndItsRemoteProxyAnswerBothGuidsAndCallTheRightIndexes) {
  TPossede<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  auto* service = Creer<TTestServiceEtendu>(liste.get());
  TRef<ITestServiceEtendu> local = liste->Service<ITestServiceEtendu>();
  ASSERT_EQ(local.get(), static_cast<ITestServiceEtendu*>(service));
  ITestService& parent = *local;  // through the virtual base
  // Querying by GUID must give the same address as the language's own conversion to the virtual
  // base.
  EXPECT_EQ(As<ITestService>(local).get(), &parent);

  TRef<TInvocateurLocal> invocateur(Creer<TInvocateurLocal>(liste.get()));
  TRef<TProxyGeneriqueServiceInvocable> distant = CreerProxyService<ITestServiceEtendu>();
  // Calls made through either interface carry this GUID, the one the list knows.
  distant->SetService(ITestServiceEtendu::IID);
  distant->SetInvocateur(TRef<IInvocateurService>(invocateur.get()));
  TRef<ITestServiceEtendu> etendu = As<ITestServiceEtendu>(distant);
  TRef<ITestService> parentDistant = As<ITestService>(distant);
  ASSERT_TRUE(parentDistant);
  // Doubler has index 6 whether called through the parent or the derived interface, so both calls
  // reach the same method of the same service.
  EXPECT_EQ(parentDistant->Doubler({4}), (TNumeros{8}));
  EXPECT_EQ(etendu->Doubler({5}), (TNumeros{10}));
  uint32_t v = 7;
  // Checks an own method at index 8: 7 goes out, 21 comes back in `v`, and the nil result arrives
  // as nil.
  EXPECT_FALSE(etendu->Tripler(v));
  EXPECT_EQ(v, 21u);
  etendu->Oublier();
  EXPECT_EQ(service->Oublis, 1);
  // References to the service and the proxy are dropped before the list is emptied, as in the
  // fixture's teardown.
  etendu = nullptr;
  parentDistant = nullptr;
  distant = nullptr;
  local = nullptr;
  liste->Vider();
}

TEST(ServiceDerive, AnOperationAPartialImplementationDoesNotServeRaisesNamingIt) {
  TRef<TTestServiceEtenduPartiel> s(Creer<TTestServiceEtenduPartiel>());
  TRef<ITestServiceEtendu> i = As<ITestServiceEtendu>(s);
  uint32_t v = 2;
  i->Tripler(v);
  EXPECT_EQ(v, 6u);
  try {
    i->Oublier();
    FAIL();
  } catch (const Exception& e) {
    // The message names ITestService, not the derived interface: the refusal is inherited from the
    // class generated with the interface that declares Oublier.
    EXPECT_EQ(e.Message(), u"Opération non disponible : ITestService.Oublier");
  }
}

}  // namespace
