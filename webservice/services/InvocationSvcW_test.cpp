// SOAP calls of the administration port type through the invoker, in every
// wire form.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "foundation/object/Ressources.h"
#include "webservice/services/SupSvcWAdmin.h"
#include "webservice/services/SupSvcWImplementations.h"
#include "webservice/testing/EnveloppesSvcW.h"

namespace {

using TestSvcW::Enveloppe11;
using TestSvcW::Enveloppe12;

// Option set of the native form: soSOAP12 selects the SOAP 1.2 envelope with its Value and Text
// fault elements, and soLiteralArray has arrays written as repeated TZvSvcWSemaine elements
// instead of encoded items.
constexpr TOptionsConversionSoap KNatif = soTryAllSchema | soUTF8InHeader | soSOAP12 | soLiteralArray | soChampsStructAvecNS;
// Without soSOAP12 and soLiteralArray the replies are SOAP 1.1: faultcode and faultstring in
// faults, an encodingStyle on the response wrapper, xsi:type on the values and SOAP-ENC:arrayType
// on the arrays.
constexpr TOptionsConversionSoap KSoap11 = soTryAllSchema | soUTF8InHeader;

// Drives the invoker in process, with no HTTP layer. The tests pass a request as text and compare
// the reply either as a whole string or through XPath. No working copy is set here, so only
// operations that need no loaded timetable can succeed.
class InvocationSvcW : public ::testing::Test {
 protected:
  // Runs before each test on registries that outlive the fixture, so registration has to tolerate
  // being repeated; EnregistrementRepete holds it to that.
  void SetUp() override { EnregistrerTypesEtServicesSvcW(); }

  // Returns the reply whether the call succeeded or gave a fault, and reports which of the two
  // through AReussi when the caller passes it. An empty AAction leaves the choice of operation to
  // the body's wrapper element.
  static std::string Appeler(std::string_view AAction, const std::string& ARequete, TOptionsConversionSoap AOptions,
                             bool* AReussi = nullptr) {
    std::string reponse;
    const bool ok = InvoquerSoap(InvRegistry(), AAction, ARequete, AOptions, EspaceDeNomsSvcW(), reponse);
    if (AReussi) *AReussi = ok;
    pugi::xml_document d;
    // A fault has to be well-formed XML as much as a normal answer, so this check covers the
    // refused requests too.
    EXPECT_TRUE(d.load_buffer(reponse.data(), reponse.size())) << reponse;
    return reponse;
  }

  // Text of the first node that matches AChemin. pugixml's XPath compares names as written, prefix
  // included, so the paths must use the prefixes the service writes (SOAP-ENV, NS1). A path that
  // matches nothing gives an empty string, not a crash, so comparing with a non-empty text also
  // proves that the element is there.
  static std::string Texte(const std::string& AReponse, const char* AChemin) {
    pugi::xml_document d;
    d.load_buffer(AReponse.data(), AReponse.size());
    return d.select_node(AChemin).node().child_value();
  }
};

// Follows the pattern of the port type's default action: the port type's name, a hash sign, then
// the operation's name.
constexpr std::string_view KAjouter = "urn:IZvSvcWAdmin#AjouterSemaineAuTableauSemaines";

TEST_F(InvocationSvcW, LaMemeRequeteSousToutesSesFormes) {
  // The four requests carry the same call, week 5 and the table {3, 9}, so one expected reply
  // serves them all. The second also puts spaces around the 5, which must not stop it from being
  // read as a number. In the last one even an item inside the referenced array is itself a
  // reference.
  const std::string formes[] = {
      // SOAP 1.2, parts qualified, literal array.
      Enveloppe12("<zv:AjouterSemaineAuTableauSemaines><zv:ASemaine>5</zv:ASemaine><zv:ATableau>"
                  "<zv:TZvSvcWSemaine>3</zv:TZvSvcWSemaine><zv:TZvSvcWSemaine>9</zv:TZvSvcWSemaine>"
                  "</zv:ATableau></zv:AjouterSemaineAuTableauSemaines>"),
      // SOAP 1.2, parts unqualified.
      Enveloppe12("<zv:AjouterSemaineAuTableauSemaines><ASemaine> 5 </ASemaine><ATableau>"
                  "<TZvSvcWSemaine>3</TZvSvcWSemaine><TZvSvcWSemaine>9</TZvSvcWSemaine>"
                  "</ATableau></zv:AjouterSemaineAuTableauSemaines>"),
      // SOAP 1.1, encoded array.
      Enveloppe11("<NS1:AjouterSemaineAuTableauSemaines><ASemaine xsi:type=\"xsd:unsignedShort\">5</ASemaine>"
                  "<ATableau xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS1:TZvSvcWSemaine[2]\">"
                  "<item>3</item><item>9</item></ATableau></NS1:AjouterSemaineAuTableauSemaines>"),
      // SOAP 1.1, encoded with multi-references.
      Enveloppe11("<NS1:AjouterSemaineAuTableauSemaines><ASemaine href=\"#s\"/><ATableau href=\"#t\"/>"
                  "</NS1:AjouterSemaineAuTableauSemaines>"
                  "<multiRef id=\"s\" SOAP-ENC:root=\"0\">5</multiRef>"
                  "<SOAP-ENC:Array id=\"t\" SOAP-ENC:root=\"0\" SOAP-ENC:arrayType=\"xsd:unsignedShort[2]\">"
                  "<item>3</item><item href=\"#n\"/></SOAP-ENC:Array>"
                  "<multiRef id=\"n\" SOAP-ENC:root=\"0\">9</multiRef>"),
  };
  // Compared character by character, so prefixes, declaration order and the absence of whitespace
  // count. The new week goes at the end and the table is not sorted: {3, 9} with 5 gives 3, 9, 5.
  // The return element has no prefix while the elements of the array have one.
  const std::string attendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
      "xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:NS1=\"" +
      EspaceDeNomsSvcW() +
      "\"><SOAP-ENV:Body><NS1:AjouterSemaineAuTableauSemainesResponse><return><NS1:TZvSvcWSemaine>3</"
      "NS1:TZvSvcWSemaine><NS1:TZvSvcWSemaine>9</NS1:TZvSvcWSemaine><NS1:TZvSvcWSemaine>5</NS1:TZvSvcWSemaine></"
      "return></NS1:AjouterSemaineAuTableauSemainesResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  for (const std::string& requete : formes) {
    // The two SOAP 1.1 requests also get this SOAP 1.2 reply: the options passed to the invoker
    // decide the form of the answer, not the version of the request's envelope.
    EXPECT_EQ(Appeler(KAjouter, requete, KNatif), attendu);
    // Without action, the wrapper element names the operation.
    EXPECT_EQ(Appeler("", requete, KNatif), attendu);
  }
}

TEST_F(InvocationSvcW, ReponsesEncodeesSoap11) {
  // A duration is a fraction of a day: 0.0625 x 24 = 1.5 hours, hence hour 1 and minute 30 in the
  // reply.
  const std::string requete = Enveloppe11(
      "<NS1:ZvSvcWDureeEnHeureMinute><ADuree>0.0625</ADuree></NS1:ZvSvcWDureeEnHeureMinute>");
  const std::string r = Appeler("urn:IZvSvcWAdmin#ZvSvcWDureeEnHeureMinute", requete, KSoap11);
  EXPECT_NE(r.find("xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""), std::string::npos);
  // This operation has two out parameters and no result, so they appear under their own names in
  // declared order, with no return element.
  EXPECT_NE(r.find("<NS1:ZvSvcWDureeEnHeureMinuteResponse SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/"
                   "encoding/\"><AHeure xsi:type=\"xsd:unsignedByte\">1</AHeure><AMinute "
                   "xsi:type=\"xsd:unsignedByte\">30</AMinute></NS1:ZvSvcWDureeEnHeureMinuteResponse>"),
            std::string::npos)
      << r;
  // The encoded array states its length in arrayType, here 1 for the single week 4, and each item
  // repeats the element type.
  const std::string t = Appeler("urn:IZvSvcWAdmin#SemaineEnTableauSemaines",
                                Enveloppe11("<NS1:SemaineEnTableauSemaines><ASemaine>4</ASemaine>"
                                            "</NS1:SemaineEnTableauSemaines>"),
                                KSoap11);
  EXPECT_NE(t.find("<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS1:TZvSvcWSemaine[1]\"><item "
                   "xsi:type=\"NS1:TZvSvcWSemaine\">4</item></return>"),
            std::string::npos)
      << t;
}

TEST_F(InvocationSvcW, ToutesLesOperationsDansToutesLesFormes) {
  // The checks after the loop pick bodies by position (3 to 7), so a new body belongs at the end;
  // one inserted earlier would shift them. Booleans are sent both as words and as 0 or 1, since
  // XML Schema allows either.
  const char* corps[] = {
      "<zv:Version/>",
      "<zv:SemaineEnTableauSemaines><ASemaine>52</ASemaine></zv:SemaineEnTableauSemaines>",
      "<zv:EnleverSemaineAuTableauSemaines><ASemaine>7</ASemaine><ATableau><a>7</a><a>3</a></ATableau>"
      "</zv:EnleverSemaineAuTableauSemaines>",
      "<zv:HeureMinuteEnZvSvcWDuree><AHeure>1</AHeure><AMinute>30</AMinute></zv:HeureMinuteEnZvSvcWDuree>",
      "<zv:RGBEnZvSvcWCouleur><R>0</R><G>0</G><B>255</B></zv:RGBEnZvSvcWCouleur>",
      "<zv:ZvSvcWCouleurEnRGB><ACouleur>16711680</ACouleur></zv:ZvSvcWCouleurEnRGB>",
      "<zv:FormatTexteICAL><AAvecLibelle>true</AAvecLibelle><AAvecCode>1</AAvecCode>"
                  "<AAvecLibelleLong>false</AAvecLibelleLong></zv:FormatTexteICAL>",
      "<zv:FormatTexteICALEnseignant><AAvecNom>false</AAvecNom><AAvecNomMajuscule>true</AAvecNomMajuscule>"
                  "<AAvecPrenomComplet>false</AAvecPrenomComplet><AAvecPrenomInitiale>0</AAvecPrenomInitiale>"
                  "<AAvecCode>true</AAvecCode><AAvecCivilite>false</AAvecCivilite>"
      "</zv:FormatTexteICALEnseignant>",
  };
  // The third set has soSOAP12 alone, which shows that the requests are still read without
  // soTryAllSchema or soUTF8InHeader. The loop checks success only; the values are checked below
  // in the native form.
  for (const TOptionsConversionSoap options : {KNatif, KSoap11, TOptionsConversionSoap{soSOAP12}}) {
    for (const char* c : corps) {
      bool ok = false;
      Appeler("", Enveloppe12(c), options, &ok);
      EXPECT_TRUE(ok) << c;
    }
  }
  // 1 h 30 is 90 minutes out of 1440, so 0.0625, the inverse of the conversion in
  // ReponsesEncodeesSoap11.
  EXPECT_EQ(Texte(Appeler("", Enveloppe12(corps[3]), KNatif), "//return"), "0.0625");
  // Blue takes the high byte of the colour: 255 x 65536 = 16711680. The next line goes the other
  // way and finds 255 in B.
  EXPECT_EQ(Texte(Appeler("", Enveloppe12(corps[4]), KNatif), "//return"), "16711680");
  EXPECT_EQ(Texte(Appeler("", Enveloppe12(corps[5]), KNatif), "//B"), "255");
  // The label counts for 1 and the code for 2, so asking for both gives 3.
  EXPECT_EQ(Texte(Appeler("", Enveloppe12(corps[6]), KNatif), "//return"), "3");
  // 19 is 16 + 2 + 1: three bits although just two flags are true, so the teacher mask is not
  // simply one bit for each true flag.
  EXPECT_EQ(Texte(Appeler("", Enveloppe12(corps[7]), KNatif), "//return"), "19");
}

// Weeks stop at 52, so 53 can be read as a number but makes the operation itself throw. That is a
// fault of the receiver, unlike the unreadable requests of RequetesRefusees, which are faults of
// the sender.
TEST_F(InvocationSvcW, ExceptionDeLOperationEnFaute) {
  bool ok = true;
  const std::string r = Appeler("urn:IZvSvcWAdmin#SemaineEnTableauSemaines",
                                Enveloppe12("<zv:SemaineEnTableauSemaines><ASemaine>53</ASemaine>"
                                            "</zv:SemaineEnTableauSemaines>"),
                                KNatif, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Texte(r, "//SOAP-ENV:Value"), "SOAP-ENV:Receiver");
  // The expected text is built from the same resource key and the limit 52, so the test follows a
  // change of wording. The reply is UTF-8 and has to be converted before the comparison.
  EXPECT_EQ(plat::FromUtf8(Texte(r, "//SOAP-ENV:Text")), TexteErreurSvcW(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
}

// Every port type is registered with the class that serves it: the
// families, last of the data port types to be served, answer a call.
TEST_F(InvocationSvcW, ChaquePortTypeASaClasse) {
  // An interface can be registered without a class, and its name is printed on failure to show
  // which one was left out.
  for (const TInterfaceRecensee& i : InvRegistry().Interfaces())
    EXPECT_FALSE(i.NomClasse.empty()) << i.PortType->Nom();
  EXPECT_EQ(InvRegistry().Chercher("IZvSvcWFamilles")->NomClasse, "TSvcWFamilles");
  bool ok = false;
  // No timetable is loaded in this fixture, so the answer is the fault for a base not loaded and
  // not one about the key 999999. Getting that text proves that the call reached the serving
  // class.
  const std::string r = Appeler("urn:IZvSvcWFamilles#NombreRubriquesDeLaFamille",
                                Enveloppe12("<zv:NombreRubriquesDeLaFamille><AFamille>999999</AFamille>"
                                            "</zv:NombreRubriquesDeLaFamille>"),
                                KNatif, &ok);
  EXPECT_EQ(plat::FromUtf8(Texte(r, "//SOAP-ENV:Text")), TexteErreurSvcW(u"SupSvcWImplementationsBaseNonChargee"));
}

TEST_F(InvocationSvcW, EnregistrementRepete) {
  // SetUp has already registered once, so these are the sizes after a first registration; the
  // explicit call below must leave them unchanged.
  const size_t types = RemTypeRegistry().Types().size(), interfaces = InvRegistry().Interfaces().size();
  EnregistrerTypesEtServicesSvcW();
  EXPECT_EQ(RemTypeRegistry().Types().size(), types);
  ASSERT_EQ(InvRegistry().Interfaces().size(), interfaces);
  // The service's own types live in its namespace, while a built-in such as double belongs to the
  // XML Schema one. The written type names depend on this distinction.
  const TTypeRecense* duree = RemTypeRegistry().Chercher("TZvSvcWDuree");
  ASSERT_NE(duree, nullptr);
  EXPECT_EQ(duree->EspaceDeNoms, EspaceDeNomsSvcW());
  const TTypeRecense* d = RemTypeRegistry().Chercher("double");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->EspaceDeNoms, "http://www.w3.org/2001/XMLSchema");
  std::vector<std::string_view> noms;
  for (const TInterfaceRecensee& i : InvRegistry().Interfaces()) noms.push_back(i.PortType->Nom());
  // Fixes the order of registration as well as the set of port types. A new port type, or a change
  // of order, has to be reflected here.
  EXPECT_EQ(noms, (std::vector<std::string_view>{"IZvSvcWMatieres", "IZvSvcWModulesCursus", "IZvSvcWEnseignants",
                                                 "IZvSvcWPromotions", "IZvSvcWTDOptions", "IZvSvcWEtudiants",
                                                 "IZvSvcWRegroupements", "IZvSvcWSalles", "IZvSvcWCours",
                                                 "IZvSvcWFamilles", "IZvSvcWAbsences", "IZvSvcWAdmin"}));
  const TInterfaceRecensee* admin = InvRegistry().Chercher("IZvSvcWAdmin");
  // The placeholder is stored as it stands; the operation's name takes its place in the actions
  // used by these tests.
  EXPECT_EQ(admin->ActionParDefaut, "urn:IZvSvcWAdmin#%operationName%");
  EXPECT_EQ(admin->NomClasse, "TSvcWAdmin");
  EXPECT_EQ(admin->Encodage, "UTF-8");
}

// Requests that must give a fault of the client without doing what they ask.
TEST_F(InvocationSvcW, RequetesRefusees) {
  // 200 elements opened and none closed. Alone it makes a malformed request; with the closing tags
  // added further down it makes a well-formed one that is too deep.
  std::string profonde;
  for (int i = 0; i < 200; ++i) profonde += "<a>";
  struct Cas {
    std::string Requete;
    // Only the start of the fault's text is compared, which leaves the details after it free to
    // change.
    const char* Debut;
  };
  // The substr(21) drops as many characters as the XML declaration written in the literal, so the
  // DOCTYPE can stand before the envelope. The two circular cases differ: an array that contains
  // itself, and two references that point at each other without any value. The huge arrayType
  // announces a billion items for two sent. 70000 is above 65535, the largest unsignedShort.
  const Cas cas[] = {
      {"<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x \"aaaaaaaaaa\"><!ENTITY y \"&x;&x;&x;&x;\">]>" +
           Enveloppe12("<zv:Version>&y;</zv:Version>").substr(21),
       "Les déclarations de type de document"},
      {Enveloppe11("<NS1:EnleverSemaineAuTableauSemaines><ASemaine>3</ASemaine><ATableau href=\"#t\"/>"
                   "</NS1:EnleverSemaineAuTableauSemaines>"
                   "<SOAP-ENC:Array id=\"t\" SOAP-ENC:root=\"0\"><item>3</item><item href=\"#t\"/></SOAP-ENC:Array>"),
       "Références circulaires"},
      {Enveloppe11("<NS1:EnleverSemaineAuTableauSemaines><ASemaine href=\"#a\"/><ATableau/>"
                   "</NS1:EnleverSemaineAuTableauSemaines>"
                   "<multiRef id=\"a\" href=\"#b\"/><multiRef id=\"b\" href=\"#a\"/>"),
       "Références circulaires"},
      {Enveloppe11("<NS1:EnleverSemaineAuTableauSemaines><ASemaine>3</ASemaine><ATableau "
                   "SOAP-ENC:arrayType=\"xsd:unsignedShort[1000000000]\"><item>3</item><item>4</item></ATableau>"
                   "</NS1:EnleverSemaineAuTableauSemaines>"),
       "Taille de tableau déclarée"},
      {Enveloppe12("<zv:Version>" + profonde + "</zv:Version>"), "Requête SOAP mal formée"},
      {Enveloppe12("<zv:SemaineEnTableauSemaines><ASemaine>70000</ASemaine></zv:SemaineEnTableauSemaines>"),
       "Valeur \"70000\" invalide pour le type TZvSvcWSemaine"},
      {"<a/>", "La requête n'est pas une enveloppe SOAP"},
      {Enveloppe12(""), "Le corps de l'enveloppe SOAP est vide"},
      {Enveloppe12("<zv:Inconnue/>"), "Aucune opération Inconnue"},
  };
  for (const Cas& c : cas) {
    // Starts at the opposite of the expected outcome, as in the other tests, so a flag left
    // unwritten would show up.
    bool ok = true;
    const std::string r = Appeler("", c.Requete, KNatif, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Texte(r, "//SOAP-ENV:Value"), "SOAP-ENV:Sender") << r;
    EXPECT_TRUE(Texte(r, "//SOAP-ENV:Text").starts_with(c.Debut)) << Texte(r, "//SOAP-ENV:Text");
  }
  // Well-formed but too deep.
  std::string fin;
  for (int i = 0; i < 200; ++i) fin += "</a>";
  bool ok = true;
  // The parser accepts this document, so the refusal comes from a limit on depth and has its own
  // message, distinct from the one for a malformed request.
  const std::string r = Appeler("", Enveloppe12("<zv:Version>" + profonde + fin + "</zv:Version>"), KNatif, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Texte(r, "//SOAP-ENV:Text"), "Éléments imbriqués trop profondément");
}

// A request whose multi-references would decode far more values than it
// holds bytes is refused.
TEST_F(InvocationSvcW, MultiReferencesBornees) {
  std::string corps = "<NS1:EnleverSemaineAuTableauSemaines><ASemaine>3</ASemaine><ATableau href=\"#t0\"/>"
                      "</NS1:EnleverSemaineAuTableauSemaines>";
  // Array t0 holds 8 references to the week s: fine. Many arrays referencing
  // each other's values do not multiply beyond the cap.
  corps += "<SOAP-ENC:Array id=\"t0\" SOAP-ENC:root=\"0\">";
  // Each reference takes 14 bytes and decodes to one small value, so 2 000 values come from about
  // 28 000 bytes of references. Sharing one target this often is still a legitimate request and
  // must be served.
  for (int i = 0; i < 2000; ++i) corps += "<i href=\"#s\"/>";
  corps += "</SOAP-ENC:Array><multiRef id=\"s\" SOAP-ENC:root=\"0\">3</multiRef>";
  bool ok = false;
  std::string r = Appeler("", Enveloppe11(corps), KNatif, &ok);
  EXPECT_TRUE(ok) << r;  // 2 000 small values in a request of 30 000 bytes
}

}  // namespace

// A body whose element names another operation of the port type than the
// action, or no operation at all (in any namespace), is refused naming the
// element and the action's operation; the action's own operation,
// qualified or not, is served.
TEST_F(InvocationSvcW, CorpsContreAction) {
  constexpr std::string_view action = "urn:IZvSvcWAdmin#RGBEnZvSvcWCouleur";
  for (const TOptionsConversionSoap options : {KNatif, KSoap11}) {
    bool ok = true;
    // The parts are the right ones for RGBEnZvSvcWCouleur and only the wrapper's name differs, so
    // the refusal can come from nothing else.
    const std::string r =
        Appeler(action, Enveloppe12("<zv:Version><R>0</R><G>0</G><B>255</B></zv:Version>"), options, &ok);
    EXPECT_FALSE(ok);
    // SOAP 1.2 puts the reason in Text and the code in Value, with Sender for the client's errors;
    // SOAP 1.1 uses faultstring and faultcode, with Client.
    const char* texte = options & soSOAP12 ? "//SOAP-ENV:Text" : "//faultstring";
    const char* code = options & soSOAP12 ? "//SOAP-ENV:Value" : "//faultcode";
    EXPECT_EQ(Texte(r, texte),
              "Le corps de la requête appelle l'opération Version alors que l'action SOAP désigne l'opération "
              "RGBEnZvSvcWCouleur");
    EXPECT_EQ(Texte(r, code), options & soSOAP12 ? "SOAP-ENV:Sender" : "SOAP-ENV:Client");
  }
  const struct {
    const char* Corps;
    const char* Element;
  } inconnus[] = {
      {"<zv:Inconnue/>", "Inconnue"},
      {"<xsd:element xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"/>", "element"},
      {"<zv:Couleur><R>0</R><G>0</G><B>255</B></zv:Couleur>", "Couleur"},
  };
  for (const auto& c : inconnus) {
    bool ok = true;
    const std::string r = Appeler(action, Enveloppe12(c.Corps), KNatif, &ok);
    EXPECT_FALSE(ok) << c.Corps;
    EXPECT_EQ(Texte(r, "//SOAP-ENV:Text"), "Le corps de la requête appelle l'opération " + std::string(c.Element) +
                                               " alors que l'action SOAP désigne l'opération RGBEnZvSvcWCouleur");
    EXPECT_EQ(Texte(r, "//SOAP-ENV:Value"), "SOAP-ENV:Sender");
  }
  // The first body qualifies the wrapper and not the parts, the second the parts and not the
  // wrapper; both must lead to the same result.
  for (const char* corps : {"<zv:RGBEnZvSvcWCouleur><R>0</R><G>0</G><B>255</B></zv:RGBEnZvSvcWCouleur>",
                            "<RGBEnZvSvcWCouleur><zv:R>0</zv:R><zv:G>0</zv:G><zv:B>255</zv:B></RGBEnZvSvcWCouleur>"}) {
    bool ok = false;
    const std::string r = Appeler(action, Enveloppe12(corps), KNatif, &ok);
    EXPECT_TRUE(ok) << r;
    EXPECT_EQ(Texte(r, "//NS1:RGBEnZvSvcWCouleurResponse/return"), "16711680") << corps;
  }
}

// An envelope of an unknown namespace gets the VersionMismatch fault of
// SOAP 1.1 with the Upgrade header, whatever the variant; a root that is
// not an envelope stays a fault of the client.
TEST_F(InvocationSvcW, VersionMismatch) {
  // Written by hand because the envelope needs a namespace that is neither that of SOAP 1.1 nor
  // that of SOAP 1.2. The body is a valid call of Version, so the envelope alone causes the fault.
  const std::string requete =
      "<env:Envelope xmlns:env=\"http://example.invalid/env\"><env:Body><zv:Version xmlns:zv=\"" +
      EspaceDeNomsSvcW() + "\"/></env:Body></env:Envelope>";
  // The Upgrade header lists the supported envelopes with SOAP 1.2 first. The fault itself is in
  // SOAP 1.1 form and is compared whole for both option sets.
  const std::string attendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
      "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Header><upg:Upgrade "
      "xmlns:upg=\"http://www.w3.org/2003/05/soap-envelope\"><upg:SupportedEnvelope qname=\"ns1:Envelope\" "
      "xmlns:ns1=\"http://www.w3.org/2003/05/soap-envelope\"/><upg:SupportedEnvelope qname=\"ns2:Envelope\" "
      "xmlns:ns2=\"http://schemas.xmlsoap.org/soap/envelope/\"/></upg:Upgrade></SOAP-ENV:Header><SOAP-ENV:Body>"
      "<SOAP-ENV:Fault><faultcode>SOAP-ENV:VersionMismatch</faultcode><faultstring xml:lang=\"fr\">L'enveloppe "
      "SOAP de l'espace de noms &quot;http://example.invalid/env&quot; n'est pas prise en charge : le service web "
      "lit les enveloppes SOAP 1.1 (http://schemas.xmlsoap.org/soap/envelope/) et SOAP 1.2 "
      "(http://www.w3.org/2003/05/soap-envelope).</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body>"
      "</SOAP-ENV:Envelope>";
  for (const TOptionsConversionSoap options : {KNatif, KSoap11}) {
    std::string reponse;
    // Receives the options the reply was really written with. It starts as the requested ones, so
    // under KNatif the invoker has to clear soSOAP12; a caller needs this to label the reply with
    // the right version.
    TOptionsConversionSoap ecrites = options;
    EXPECT_FALSE(InvoquerSoap(InvRegistry(), "urn:IZvSvcWAdmin#Version", requete, options, EspaceDeNomsSvcW(),
                              reponse, &ecrites));
    EXPECT_EQ(reponse, attendu);
    EXPECT_FALSE(ecrites & soSOAP12);
  }
  // A SOAP 1.1 envelope under a native action: answered in the action's form.
  bool ok = false;
  const std::string r = Appeler("urn:IZvSvcWAdmin#Version", Enveloppe11("<NS1:Version/>"), KNatif, &ok);
  EXPECT_TRUE(ok);
  EXPECT_NE(r.find("xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\""), std::string::npos) << r;
}

// Parts are held against the operation's in parameters: a nil reached
// through references is nil; out parts sent by the client are not read and
// are not asked for.
TEST_F(InvocationSvcW, PartiesAbsentesNullesEtSortantes) {
  bool ok = true;
  // G holds no nil itself: its reference leads to an element marked nil, and the fault must still
  // name G, the part of the call.
  std::string r = Appeler("", Enveloppe11("<NS1:RGBEnZvSvcWCouleur><R>1</R><G href=\"#g\"/><B>3</B>"
                                          "</NS1:RGBEnZvSvcWCouleur><multiRef id=\"g\" SOAP-ENC:root=\"0\" "
                                          "xsi:nil=\"true\"/>"),
                          KSoap11, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Texte(r, "//faultstring"), "Paramètre G nul (xsi:nil) dans l'appel de RGBEnZvSvcWCouleur");
  // AHeure and AMinute are out parameters. The client sends 7 and 9, one of them even before the
  // in part, yet the reply holds 1 and 30, computed from 0.0625.
  r = Appeler("", Enveloppe12("<zv:ZvSvcWDureeEnHeureMinute><AHeure>7</AHeure><ADuree>0.0625</ADuree>"
                              "<AMinute>9</AMinute></zv:ZvSvcWDureeEnHeureMinute>"),
              KNatif, &ok);
  EXPECT_TRUE(ok) << r;
  EXPECT_EQ(Texte(r, "//AHeure"), "1");
  EXPECT_EQ(Texte(r, "//AMinute"), "30");
  // Against the literal document an empty element for an unsignedByte is
  // a null argument: the fault names the part.
  r = Appeler("urn:IZvSvcWAdmin#RGBEnZvSvcWCouleur",
              Enveloppe12("<zv:RGBEnZvSvcWCouleur><R/><G>2</G><B>3</B></zv:RGBEnZvSvcWCouleur>"), KNatif, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Texte(r, "//SOAP-ENV:Text"), "Paramètre R nul (xsi:nil) dans l'appel de RGBEnZvSvcWCouleur");
  // The first missing part in declared order is named.
  r = Appeler("", Enveloppe12("<zv:RGBEnZvSvcWCouleur><G>2</G></zv:RGBEnZvSvcWCouleur>"), KNatif, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Texte(r, "//SOAP-ENV:Text"), "Paramètre R absent de l'appel de RGBEnZvSvcWCouleur");
}

// The texts of these faults are resource strings: the language of the
// service replaces them.
TEST_F(InvocationSvcW, FautesDesPartiesDansLaLangueDuService) {
  // The hook replaces one text and returns false for the other resources, which leaves them as
  // they are. The two %s are filled in order, the part and then the operation.
  const TCrochetRessources precedent = InstallerCrochetRessources([](const TChaineRessource& r, Chaine& texte) {
    if (std::string_view(r.Identifiant) != "PortTypeSoap_RS_ParametreAbsent_SS") return false;
    texte = u"Part %s missing from the call of %s";
    return true;
  });
  bool ok = true;
  const std::string r = Appeler("", Enveloppe12("<zv:RGBEnZvSvcWCouleur><R>1</R><G>2</G></zv:RGBEnZvSvcWCouleur>"),
                                KSoap11, &ok);
  // The hook is global to the process, so the previous one goes back as soon as the reply is
  // obtained; otherwise the tests that follow would read the replaced text.
  InstallerCrochetRessources(precedent);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Texte(r, "//faultstring"), "Part B missing from the call of RGBEnZvSvcWCouleur");
}
