/*
 * Checks the message filters from their parts up to a whole request. Header decoding and version
 * lookup come first, then the rewriting of simple types, then the order in which composed
 * conversions run, and finally an operation invoked under several versions. The small conversions
 * defined here exist only to make that order visible. Expected texts begin with the UTF-8
 * byte-order mark where a conversion is called directly, and without it on the complete road.
 */
#include "webservice/services/SupSvcWCompat.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "webservice/services/SupSvcWAdmin.h"

namespace {

// Together with TSuffixe this makes the order readable: suffix then capitals gives ABC-FIN,
// capitals then suffix gives ABC-fin.
class TMajuscules : public TConversionMessageSvcWStr {
 public:
  TMajuscules() : TConversionMessageSvcWStr(TEncodage::Utf8) {}
  void ConvertirTexte(Chaine& t) override {
    for (char16_t& c : t)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  }
};

class TSuffixe : public TConversionMessageSvcWStr {
 public:
  TSuffixe() : TConversionMessageSvcWStr(TEncodage::Utf8) {}
  void ConvertirTexte(Chaine& t) override { t += u"-fin"; }
};

// Returns the raw bytes, byte-order mark included, so that the tests also see what the conversion
// writes in front.
std::string Convertir(IConversionMessageSvcW& AConversion, std::string_view AEntree) {
  TMemoryStream source, destination;
  source.WriteBuffer(AEntree.data(), static_cast<int64_t>(AEntree.size()));
  AConversion.Convertir(&source, &destination);
  return destination.Octets();
}

// The version filters as the start-up registers them.
void EnregistrerVersions(TCompatibiliteSvcWZv& c) {
  c.AjouterFiltreDeVersion("ZvSvcW2010_RpcEncoded", FiltreSoap11SvcW());
  TRef<TReductionTypesSimples> reduction(Creer<TReductionTypesSimples>());
  reduction->AjouterReduction(u"TZvSvcWSemaine", u"unsignedShort");
  reduction->AjouterReduction(u"TZvSvcWDuree", u"double");
  // The reduction sits in the inner filter and repeats the neutral options, since composing keeps
  // only those present in both.
  c.AjouterFiltreDeVersion("ZvSvcW2010_SansTypeSimple",
                           ComposerFiltres(FiltreNeutreSvcW(), {nullptr, reduction, FiltreNeutreSvcW().OptionsConversion}));
  // An alias made by registering the other version's filter again. The lookup raises for an
  // unknown version, so this line must follow the registration of ZvSvcW2010_RpcEncoded.
  c.AjouterFiltreDeVersion("ZvSvcW2009", c.FiltreDeVersion("ZvSvcW2010_RpcEncoded"));
}

TEST(SupSvcWCompat, DecodageDeLAction) {
  TCompatibiliteSvcWZv c;
  EnregistrerVersions(c);
  struct Cas {
    const char* Entete;
    const char* Action;
    const char* Version;
  };
  // The cases cover an action without version, one with a middle segment, blanks and quotes around
  // the header, a doubled quote inside quotes, and an empty header. With fewer than two colons the
  // version stays empty.
  for (const Cas& k : {Cas{"urn:IZvSvcWMatieres#NombreMatieres", "urn:IZvSvcWMatieres#NombreMatieres", ""},
                       Cas{"urn:ZvSvcW2010:IZvSvcWMatieres#NombreMatieres", "urn:IZvSvcWMatieres#NombreMatieres",
                           "ZvSvcW2010"},
                       Cas{" \"urn:ZvSvcW2010_RpcEncoded:IZvSvcWCours#TousLesCours\" ", "urn:IZvSvcWCours#TousLesCours",
                           "ZvSvcW2010_RpcEncoded"},
                       Cas{"\"a\"\"b\"", "a\"b", ""}, Cas{"", "", ""}}) {
    std::string action, version;
    c.DecoderEnteteActionSoap(k.Entete, action, version);
    EXPECT_EQ(action, k.Action) << k.Entete;
    EXPECT_EQ(version, k.Version) << k.Entete;
  }
  const TypeFiltreMessagesSvcW neutre = c.FiltreDeVersion("");
  EXPECT_EQ(neutre.OptionsConversion, soTryAllSchema | soUTF8InHeader | soSOAP12 | soLiteralArray | soChampsStructAvecNS);
  EXPECT_FALSE(neutre.ConversionRequete);
  EXPECT_FALSE(neutre.ConversionReponse);
  EXPECT_EQ(c.FiltreDeVersion("ZvSvcW2010").OptionsConversion, neutre.OptionsConversion);
  EXPECT_FALSE(c.FiltreDeVersion("ZvSvcW2010_RpcEncoded").OptionsConversion & soSOAP12);
  EXPECT_EQ(c.FiltreDeVersion("ZvSvcW2009").OptionsConversion, soTryAllSchema | soUTF8InHeader);
  try {
    c.FiltreDeVersion("ZvSvcW2003");
    // Reached only if the unknown version did not raise.
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"En-tête http SOAPAction incorrect, veuillez vous référer au document WSDL");
  }
  // The name is taken by the alias, and a second registration must raise rather than replace it.
  EXPECT_THROW(c.AjouterFiltreDeVersion("ZvSvcW2009", FiltreSoap11SvcW()), Exception);
}

TEST(SupSvcWCompat, ReductionDesTypesSimples) {
  TReductionTypesSimples r;
  r.AjouterReduction(u"TZvSvcWCleMatiere", u"unsignedInt");
  const std::string espace = EspaceDeNomsSvcW();
  const std::string avant =
      "<e:Envelope xmlns:e=\"x\" xmlns:NS1=\"" + espace +
      "\"><r><NS1:TZvSvcWCleMatiere>5</NS1:TZvSvcWCleMatiere><k xsi:type=\"NS1:TZvSvcWCleMatiere\">6</k></r>";
  // The message binds no XML Schema prefix, so a declaration appears before the first xmlns. The
  // element keeps NS1 with the base's name, while the xsi:type value moves to xsd.
  EXPECT_EQ(Convertir(r, avant),
            "\xEF\xBB\xBF<e:Envelope xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:e=\"x\" xmlns:NS1=\"" + espace +
                "\"><r><NS1:unsignedInt>5</NS1:unsignedInt><k xsi:type=\"xsd:unsignedInt\">6</k></r>");
  // An existing XML Schema prefix is used; without the service namespace nothing changes.
  const std::string avecXs = "<a xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:Z=\"" + espace +
                             "\"><b t=\"Z:TZvSvcWCleMatiere\"/></a>";
  EXPECT_EQ(Convertir(r, avecXs), "\xEF\xBB\xBF<a xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:Z=\"" + espace +
                                      "\"><b t=\"xs:unsignedInt\"/></a>");
  // NS1 is not bound to the service namespace here, so the name is left alone although it looks
  // like a listed type.
  EXPECT_EQ(Convertir(r, "<a><NS1:TZvSvcWCleMatiere/></a>"), "\xEF\xBB\xBF<a><NS1:TZvSvcWCleMatiere/></a>");
}

TEST(SupSvcWCompat, CompositionGaucheApresDroite) {
  TRef<IConversionMessageSvcW> gauche(Creer<TMajuscules>()), droite(Creer<TSuffixe>());
  TRef<IConversionMessageSvcW> composee = ComposerConversions(gauche, droite);
  EXPECT_EQ(Convertir(*composee, "abc"), "\xEF\xBB\xBF" "ABC-FIN");
  // With one side missing, the very same object comes back, not a wrapper around it.
  EXPECT_EQ(ComposerConversions(gauche, nullptr).get(), gauche.get());
  EXPECT_EQ(ComposerConversions(nullptr, droite).get(), droite.get());
  EXPECT_FALSE(ComposerConversions(nullptr, nullptr));
  // Requests: the outer filter first; answers: the inner one first.
  const TypeFiltreMessagesSvcW exterieur{gauche, gauche, soSOAP12 | soLiteralArray};
  const TypeFiltreMessagesSvcW interieur{droite, droite, soSOAP12 | soTryAllSchema};
  const TypeFiltreMessagesSvcW f = ComposerFiltres(exterieur, interieur);
  // soSOAP12 is the only option both filters have, so it alone survives.
  EXPECT_EQ(f.OptionsConversion, soSOAP12);
  TMemoryStream s, d;
  s.WriteBuffer("x", 1);
  // On "x" the outer capitals run first and the suffix stays small; the answer below runs the
  // suffix first and ends in capitals. The streams are reused without rewinding or clearing, so
  // each call must read from the start and replace the earlier result.
  ConvertirRequete(f, &s, &d);
  EXPECT_EQ(d.Octets(), "\xEF\xBB\xBFX-fin");
  ConvertirReponse(f, &s, &d);
  EXPECT_EQ(d.Octets(), "\xEF\xBB\xBFX-FIN");
  // Without a conversion the bytes are copied as they are, and no byte-order mark is added.
  ConvertirRequete(FiltreNeutreSvcW(), &s, &d);
  EXPECT_EQ(d.Octets(), "x");
}

TEST(SupSvcWCompat, CheminCompletSelonLaVersion) {
  // The invocation finds its operation through the global registry, which has to be filled first.
  EnregistrerTypesEtServicesSvcW();
  TCompatibiliteSvcWZv c;
  EnregistrerVersions(c);
  // The same SOAP 1.2 envelope is sent for every version; only the action header changes, so
  // differences in the answers come from the filter.
  const std::string requete =
      "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
      "<SemaineEnTableauSemaines><ASemaine>8</ASemaine></SemaineEnTableauSemaines></soap:Body></soap:Envelope>";
  struct Cas {
    const char* Version;
    const char* Extrait;
  };
  // Each extract belongs to one form of answer: literal array, SOAP-encoded array, SOAP 1.1
  // envelope reached through the alias, and an item named by its base type.
  for (const Cas& k : {Cas{"ZvSvcW2010", "<return><NS1:TZvSvcWSemaine>8</NS1:TZvSvcWSemaine></return>"},
                       Cas{"ZvSvcW2010_RpcEncoded", "SOAP-ENC:arrayType=\"NS1:TZvSvcWSemaine[1]\""},
                       Cas{"ZvSvcW2009", "http://schemas.xmlsoap.org/soap/envelope/"},
                       Cas{"ZvSvcW2010_SansTypeSimple", "<return><NS1:unsignedShort>8</NS1:unsignedShort></return>"}}) {
    std::string reponse;
    EXPECT_TRUE(RepondreRequeteSoapSvcW(
        c, std::string("urn:") + k.Version + ":IZvSvcWAdmin#SemaineEnTableauSemaines", requete, reponse));
    EXPECT_TRUE(reponse.starts_with("<?xml")) << reponse;  // no byte-order mark
    EXPECT_NE(reponse.find(k.Extrait), std::string::npos) << reponse;
    pugi::xml_document d;
    EXPECT_TRUE(d.load_buffer(reponse.data(), reponse.size())) << reponse;
  }
  std::string reponse;
  // An unknown version gives false and a fault instead of an exception; its envelope is SOAP 1.2,
  // as the neutral options ask.
  EXPECT_FALSE(RepondreRequeteSoapSvcW(c, "urn:Autre:IZvSvcWAdmin#Version", requete, reponse));
  EXPECT_NE(reponse.find("En-tête http SOAPAction incorrect"), std::string::npos);
  EXPECT_NE(reponse.find("http://www.w3.org/2003/05/soap-envelope"), std::string::npos);
}

}  // namespace
