// A port type declared once: its interface, its operation table, its
// dispatch through the invoker, its publication in a catalogue, and the
// declarations refused when they are compiled or registered.
#include "webservice/soap/PortTypeSoap.h"

#include <gtest/gtest.h>

#include "webservice/soap/TypesSoapDefinition.h"

#include <string>
#include <vector>

// A port type of two families: a function with two in parameters, and a
// procedure with out parameters.
ZV_PORT_TYPE_SOAP(IEssaiBalance, ("Balance", "ZvEssai", "Pesées"),
    (uint32_t, Peser, (uint32_t, AGrammes), (bool, AArrondi)),
    ZV_SEPARATEUR_SOAP,
    (void, Partager, (uint32_t, ATotal), (uint32_t&, AMoitie), (uint32_t&, AReste)),
    (Chaine, Nommer, (const Chaine&, APrefixe)))

class TEssaiBalance : public TInvokableClass, public IEssaiBalance {
 public:
  // Rounding truncates to the thousand below: 2500 gives 2000 and 999 gives 0. Without the flag
  // the weight passes through unchanged.
  uint32_t Peser(uint32_t AGrammes, bool AArrondi) override { return AArrondi ? AGrammes / 1000 * 1000 : AGrammes; }
  // Both results leave through the references, so the answer has no "return" part, only AMoitie
  // then AReste in declaration order. 7 gives 3 and 1, the values expected by the dispatch test.
  void Partager(uint32_t ATotal, uint32_t& AMoitie, uint32_t& AReste) override {
    AMoitie = ATotal / 2;
    AReste = ATotal % 2;
  }
  Chaine Nommer(const Chaine& APrefixe) override { return APrefixe + u"-balance"; }
};

// Large answers: arrays of keys and of texts, with an out part after the
// result, and a call that fails.
ZV_TABLEAU_SOAP(TEssaiTableauCles, uint32_t);
ZV_DEFINIR_TABLEAU_SOAP(TEssaiTableauCles)
ZV_TABLEAU_SOAP(TEssaiTableauTextes, Chaine);
ZV_DEFINIR_TABLEAU_SOAP(TEssaiTableauTextes)
ZV_PORT_TYPE_SOAP(IEssaiInventaire, ("Inventaire", "ZvEssai", "Inventaires"),
    (TEssaiTableauCles, Cles, (uint32_t, ANombre)),
    (TEssaiTableauTextes, Etiquettes, (uint32_t, ANombre), (uint32_t&, ATotal)),
    (TEssaiTableauCles, Refuser, (uint32_t, ANombre)))

class TEssaiInventaire : public TInvokableClass, public IEssaiInventaire {
 public:
  // Keys run 1, 8, 15 and so on, each different from its neighbours, so an item lost, repeated or
  // moved shows in the text. Zero gives an empty array.
  TEssaiTableauCles Cles(uint32_t ANombre) override {
    TEssaiTableauCles r(ANombre);
    for (uint32_t i = 0; i < ANombre; ++i) r[i] = i * 7 + 1;
    return r;
  }
  // Each text holds an accent, markup characters and a character that takes four bytes in UTF-8,
  // so small pieces have to cut through entities and multi-byte sequences. ATotal adds a part that
  // must be written after the whole array.
  TEssaiTableauTextes Etiquettes(uint32_t ANombre, uint32_t& ATotal) override {
    TEssaiTableauTextes r;
    for (uint32_t i = 0; i < ANombre; ++i) r.push_back(u"étiquette <" + plat::FromUtf8(std::to_string(i)) + u"> & 😀");
    ATotal = ANombre;
    return r;
  }
  // Throws before any result exists, so there is no array whose writing could be put off; the
  // suite test expects this call to be neither successful nor deferred.
  TEssaiTableauCles Refuser(uint32_t) override { throw Exception(u"Inventaire refusé"); }
};

// Another port type of the same name, from another part of the program.
namespace Doublon {
// The namespace makes this a distinct C++ type with its own port type object, while the declared
// name is the same text. The collision can therefore be seen only at run time, by comparing names.
ZV_PORT_TYPE_SOAP(IEssaiBalance, ("Balance2", "ZvEssai", "Autres pesées"), (uint32_t, Compter))
}  // namespace Doublon

// The cases that must not compile; the build compiles this file once per
// case with its macro defined and expects the static_assert's message
// (webservice/CMakeLists.txt). Without them the file compiles whole.
#if defined(ZV_REFUS_TYPE_PARAMETRE)
ZV_PORT_TYPE_SOAP(IEssaiRefuse, ("Refuse", "ZvEssai", "Refus"), (uint32_t, Peser, (float, APoids)))
#endif
#if defined(ZV_REFUS_TYPE_RESULTAT)
ZV_PORT_TYPE_SOAP(IEssaiRefuse, ("Refuse", "ZvEssai", "Refus"), (float, Peser, (uint32_t, AGrammes)))
#endif
#if defined(ZV_REFUS_OPERATION_MANQUANTE)
class TEssaiIncomplete : public TInvokableClass, public IEssaiBalance {
 public:
  // Partager is the operation left without an override; the other two are present, so it alone can
  // cause the refusal.
  uint32_t Peser(uint32_t, bool) override { return 0; }
  Chaine Nommer(const Chaine&) override { return {}; }
};
// A class that lacks an operation compiles as long as nobody creates it, so this line is needed to
// instantiate PortTypeServi with the pair.
const TPortTypePublie KIncomplete = PortTypeServi<IEssaiBalance, TEssaiIncomplete>(1, "TEssaiIncomplete");
#endif

namespace {

// Options of the literal form. The tests that need the other form keep only soTryAllSchema and
// soUTF8InHeader, leaving out soSOAP12 and soLiteralArray.
constexpr TOptionsConversionSoap KNatif = soTryAllSchema | soUTF8InHeader | soSOAP12 | soLiteralArray;
// Also written by hand as xmlns:e in the requests and xmlns:NS1 in the expected answer; a change
// here must be carried into those strings.
constexpr std::string_view KEspace = "urn:essai";

TEST(PortTypeSoap, LaDeclarationDonneLaTable) {
  const TPortTypeSoap& p = IEssaiBalance::PortType();
  EXPECT_EQ(p.Nom(), "IEssaiBalance");
  EXPECT_EQ(p.Publication().Sujet, "Balance");
  EXPECT_EQ(p.Publication().Service, "ZvEssai");
  EXPECT_EQ(p.Publication().Libelle, "Pesées");
  struct Attendu {
    std::string_view Nom;
    // Goes up by one at each ZV_SEPARATEUR_SOAP: Peser stands before the separator and has 0,
    // Partager and Nommer after it have 1.
    uint16_t Famille;
    std::vector<std::string_view> Parametres;  // name:type, "<" before an out parameter
    std::string_view Resultat;                 // empty for a procedure
  };
  const Attendu attendus[] = {
      {"Peser", 0, {"AGrammes:unsignedInt", "AArrondi:boolean"}, "unsignedInt"},
      {"Partager", 1, {"ATotal:unsignedInt", "<AMoitie:unsignedInt", "<AReste:unsignedInt"}, ""},
      {"Nommer", 1, {"APrefixe:string"}, "string"},
  };
  // Must stop the test on a mismatch, because the loop below indexes the operations by the length
  // of the expected table.
  ASSERT_EQ(p.Operations().size(), std::size(attendus));
  for (size_t i = 0; i < std::size(attendus); ++i) {
    const TOperationSoap& op = p.Operations()[i];
    EXPECT_EQ(op.Nom, attendus[i].Nom);
    EXPECT_EQ(op.Famille, attendus[i].Famille) << op.Nom;
    std::vector<std::string_view> parametres;
    // Owns the texts that the views in parametres point to. It is filled completely before the
    // first view is taken, since a growing vector moves its strings and would leave earlier views
    // dangling.
    std::vector<std::string> textes;
    for (const TParametreSoap& a : op.Parametres)
      textes.push_back((a.Sortie ? "<" : "") + std::string(a.Nom) + ":" + std::string(a.Type->NomXml));
    for (const std::string& t : textes) parametres.push_back(t);
    EXPECT_EQ(parametres, attendus[i].Parametres) << op.Nom;
    // A procedure has a null Resultat, turned here into an empty view so that it compares equal to
    // the "" of the table.
    EXPECT_EQ(op.Resultat ? op.Resultat->NomXml : std::string_view(), attendus[i].Resultat) << op.Nom;
    // Compares addresses: the lookup must give back the entry of the table itself, not an equal
    // copy.
    EXPECT_EQ(p.Operation(op.Nom), &op);
  }
  // The lookup is case sensitive, and an unknown name gives null rather than an exception.
  EXPECT_EQ(p.Operation("peser"), nullptr);
}

TEST(PortTypeSoap, LaClasseServieRepondParLInvocateur) {
  TRegistreInvocation registre;
  const TPortTypePublie publie = PortTypeServi<IEssaiBalance, TEssaiBalance>(1, "TEssaiBalance");
  registre.EnregistrerInterface(*publie.PortType, KEspace, "UTF-8");
  // The pattern yields one action per operation, such as urn:IEssaiBalance#Peser, the form used by
  // the cases below.
  registre.EnregistrerActionParDefaut("IEssaiBalance", "urn:IEssaiBalance#%operationName%");
  registre.EnregistrerClasse("IEssaiBalance", publie.NomClasse, publie.Fabrique);
  const std::string debut =
      "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" "
      "xmlns:e=\"urn:essai\"><soap:Body>";
  const std::string fin = "</soap:Body></soap:Envelope>";
  const std::string entete =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
      "xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:NS1=\"urn:essai\"><SOAP-ENV:Body>";
  // The Partager case passes an empty action, which leaves the body element as the only thing
  // naming the operation. The requests use the prefix e and the answers NS1, so the prefix of the
  // caller is not echoed.
  const struct {
    std::string_view Action;
    std::string Corps, Reponse;
  } cas[] = {
      {"urn:IEssaiBalance#Peser", "<e:Peser><AGrammes>2500</AGrammes><AArrondi>true</AArrondi></e:Peser>",
       "<NS1:PeserResponse><return>2000</return></NS1:PeserResponse>"},
      {"", "<e:Partager><ATotal>7</ATotal></e:Partager>",
       "<NS1:PartagerResponse><AMoitie>3</AMoitie><AReste>1</AReste></NS1:PartagerResponse>"},
      {"urn:IEssaiBalance#Nommer", "<e:Nommer><APrefixe>Cuisine</APrefixe></e:Nommer>",
       "<NS1:NommerResponse><return>Cuisine-balance</return></NS1:NommerResponse>"},
  };
  for (const auto& c : cas) {
    std::string reponse;
    EXPECT_TRUE(InvoquerSoap(registre, c.Action, debut + c.Corps + fin, KNatif, KEspace, reponse)) << reponse;
    // The whole envelope is compared byte for byte, so even a change of prefix, attribute order or
    // spacing in the writer fails here.
    EXPECT_EQ(reponse, entete + c.Reponse + "</SOAP-ENV:Body></SOAP-ENV:Envelope>");
  }
}

// Against the literal forms an empty element is a null argument for a
// simple type other than a string (the fault of a nil part, naming it) and
// the empty string for a string; the encoded forms read it as a value.
TEST(PortTypeSoap, ElementsVidesDesFormesLitterales) {
  TRegistreInvocation registre;
  const TPortTypePublie publie = PortTypeServi<IEssaiBalance, TEssaiBalance>(1, "TEssaiBalance");
  registre.EnregistrerInterface(*publie.PortType, KEspace, "UTF-8");
  registre.EnregistrerClasse("IEssaiBalance", publie.NomClasse, publie.Fabrique);
  // Hands back both outcomes of a call: the answer text as its result and the success flag through
  // AReussi. The action is empty, as no default action is registered in this test.
  const auto appeler = [&](const std::string& ACorps, TOptionsConversionSoap AOptions, bool& AReussi) {
    std::string reponse;
    AReussi = InvoquerSoap(registre, "", "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" "
                                         "xmlns:e=\"urn:essai\"><soap:Body>" + ACorps + "</soap:Body></soap:Envelope>",
                           AOptions, KEspace, reponse);
    return reponse;
  };
  // The second row shows that blanks alone count as empty for a boolean. The last row sends the
  // body of the first without the literal options: the empty element is then read as a value, and
  // the fault changes from a null parameter to an invalid unsignedInt.
  const struct {
    std::string Corps;
    TOptionsConversionSoap Options;
    bool Reussi;
    std::string Texte;  // in the answer
  } cas[] = {
      {"<e:Peser><AGrammes/><AArrondi>true</AArrondi></e:Peser>", KNatif, false,
       "Paramètre AGrammes nul (xsi:nil) dans l'appel de Peser"},
      {"<e:Peser><AGrammes>5</AGrammes><AArrondi>  </AArrondi></e:Peser>", KNatif, false,
       "Paramètre AArrondi nul (xsi:nil) dans l'appel de Peser"},
      {"<e:Nommer><APrefixe/></e:Nommer>", KNatif, true, "<return>-balance</return>"},
      {"<e:Nommer><APrefixe></APrefixe></e:Nommer>", KNatif, true, "<return>-balance</return>"},
      {"<e:Peser><AGrammes/><AArrondi>true</AArrondi></e:Peser>", soTryAllSchema | soUTF8InHeader, false,
       "Valeur &quot;&quot; invalide pour le type unsignedInt"},
  };
  for (const auto& c : cas) {
    // Starts as the opposite of the expected outcome, so the check can pass only on what the call
    // writes.
    bool reussi = !c.Reussi;
    const std::string reponse = appeler(c.Corps, c.Options, reussi);
    EXPECT_EQ(reussi, c.Reussi) << c.Corps;
    EXPECT_NE(reponse.find(c.Texte), std::string::npos) << reponse;
  }
}

TEST(PortTypeSoap, LeCataloguePublieParRang) {
  TCataloguePortsTypesSoap catalogue;
  // Has no operations and stays a local: the catalogue entry refers to it by pointer, so it must
  // be alive while the catalogue is read.
  TPortTypeSoap enAttente("IEssaiEnAttente", {"EnAttente", "ZvEssai", "En attente"}, {});
  // Rank 5 is added before rank 2, so the order checked below can come only from the ranks and not
  // from the order of the calls.
  catalogue.Ajouter(PortTypeServi<IEssaiBalance, TEssaiBalance>(5, "TEssaiBalance"));
  catalogue.Ajouter({2, &enAttente, {}, {}, {}});
  std::vector<std::string_view> noms;
  for (const TPortTypePublie& p : catalogue.PortsTypes()) noms.push_back(p.PortType->Nom());
  EXPECT_EQ(noms, (std::vector<std::string_view>{"IEssaiEnAttente", "IEssaiBalance"}));
  EXPECT_EQ(catalogue.PortsTypes()[1].NomClasse, "TEssaiBalance");
  // An entry may be published with no factory, and its place in the list is still kept.
  EXPECT_FALSE(catalogue.PortsTypes()[0].Fabrique);
}

// Two port types of one name: the second is refused, by the catalogue as by
// the invocation registry, and what was there stays.
TEST(PortTypeSoap, UnSecondPortTypeDuMemeNomEstRefuse) {
  // Turns the expected exception into its text. When nothing is raised the sentinel comes back,
  // which equals none of the expected messages, so a missing refusal fails with a readable
  // difference.
  const auto message = [](auto AAction) {
    try {
      AAction();
    } catch (const Exception& e) {
      return plat::ToUtf8(e.Message());
    }
    return std::string("(nothing raised)");
  };
  const std::string refus = "Deux port types portent le nom IEssaiBalance : le second n'est pas recensé";
  TCataloguePortsTypesSoap catalogue;
  catalogue.Ajouter(PortTypeServi<IEssaiBalance, TEssaiBalance>(1, "TEssaiBalance"));
  // Rank 2 is free, so the name alone can cause this refusal. The next case reverses it: a new
  // name on the rank already taken.
  EXPECT_EQ(message([&] { catalogue.Ajouter({2, &Doublon::IEssaiBalance::PortType(), {}, {}, {}}); }), refus);
  TPortTypeSoap autre("IEssaiAutre", {});
  EXPECT_EQ(message([&] { catalogue.Ajouter({1, &autre, {}, {}, {}}); }),
            "Deux port types ont le rang 1 : IEssaiBalance et IEssaiAutre");
  ASSERT_EQ(catalogue.PortsTypes().size(), 1u);
  // The address is compared because both port types answer to the same name, which could not tell
  // which one stayed.
  EXPECT_EQ(catalogue.PortsTypes()[0].PortType, &IEssaiBalance::PortType());

  TRegistreInvocation registre;
  registre.EnregistrerInterface(IEssaiBalance::PortType(), KEspace, "UTF-8");
  registre.EnregistrerInterface(IEssaiBalance::PortType(), KEspace, "UTF-8");  // again: replaced
  // Registering the same object again was accepted just above; a different object under that name
  // is refused, and the first registration must survive it.
  EXPECT_EQ(message([&] { registre.EnregistrerInterface(Doublon::IEssaiBalance::PortType(), KEspace, "UTF-8"); }),
            refus);
  ASSERT_EQ(registre.Interfaces().size(), 1u);
  EXPECT_EQ(registre.Interfaces()[0].PortType, &IEssaiBalance::PortType());
}

// An answer written later by its suite, in pieces of any size, is the
// answer written at once, in both forms; no piece passes its limit, and the
// text kept meanwhile holds no item of the array.
TEST(PortTypeSoap, LaSuiteEcritLaReponseEntiere) {
  TRegistreInvocation registre;
  const TPortTypePublie publie = PortTypeServi<IEssaiInventaire, TEssaiInventaire>(1, "TEssaiInventaire");
  registre.EnregistrerInterface(*publie.PortType, KEspace, "UTF-8");
  registre.EnregistrerClasse("IEssaiInventaire", publie.NomClasse, publie.Fabrique);
  const auto requete = [](std::string_view AOperation, uint32_t ANombre) {
    return "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:e=\"urn:essai\"><soap:Body><e:" +
           std::string(AOperation) + "><ANombre>" + std::to_string(ANombre) + "</ANombre></e:" +
           std::string(AOperation) + "></soap:Body></soap:Envelope>";
  };
  // An empty array is still deferred, so deferral does not depend on the number of items. Refuser
  // is the only case with nothing to defer.
  const struct {
    std::string_view Operation;
    uint32_t Nombre;
    bool Reussi, Differee;
  } cas[] = {
      {"Cles", 50000, true, true},
      {"Cles", 0, true, true},
      {"Etiquettes", 3000, true, true},
      {"Refuser", 10, false, false},
  };
  for (const TOptionsConversionSoap options : {KNatif, TOptionsConversionSoap{soTryAllSchema | soUTF8InHeader}}) {
    for (const auto& c : cas) {
      SCOPED_TRACE(std::string(c.Operation) + " " + std::to_string(c.Nombre) + " options " + std::to_string(options));
      std::string entiere;
      // The answer written at once is the reference for all the limits below, and its length also
      // bounds the reading loop.
      EXPECT_EQ(InvoquerSoap(registre, "", requete(c.Operation, c.Nombre), options, KEspace, entiere), c.Reussi);
      // A limit of 1 cuts at every byte, inside characters and entities too; 64 KiB lets a short
      // answer, such as the empty array, leave in a single piece.
      for (const size_t limite : {size_t{1}, size_t{7}, size_t{1000}, size_t{64 * 1024}}) {
        TSuiteReponseSoap suite(options, KEspace);
        // The service is called anew for each limit, so the comparison relies on its methods
        // giving the same result every time.
        EXPECT_EQ(InvoquerSoap(registre, "", requete(c.Operation, c.Nombre), options, KEspace, suite), c.Reussi);
        EXPECT_EQ(suite.Differee(), c.Differee);
        // Far below the size of 50000 keys or 3000 texts, so the items cannot have been written
        // into the kept text in advance.
        EXPECT_LT(suite.Texte().size(), 2000u);
        std::string ecrite;
        bool fin = false;
        // Each piece before the last holds at least one byte, so an answer of n bytes needs at
        // most n + 1 calls: n pieces at limit 1, then perhaps an empty last one. The bound ends
        // the loop if the suite never reports its end.
        for (size_t tours = 0; !fin && tours <= entiere.size(); ++tours) {
          std::string piece;
          fin = suite.Produire(piece, limite);
          ASSERT_LE(piece.size(), limite);
          // Only the last piece may be short; a short one earlier would mean that the suite
          // stopped before filling its limit.
          if (!fin) {
            ASSERT_EQ(piece.size(), limite);
          }
          ecrite += piece;
        }
        EXPECT_TRUE(fin);
        EXPECT_TRUE(suite.Terminee());
        EXPECT_EQ(ecrite, entiere);
      }
    }
  }
}

}  // namespace
