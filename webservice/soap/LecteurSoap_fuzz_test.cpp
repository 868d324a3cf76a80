// The seeds of LecteurSoap_fuzz: a request for every operation of the
// administration port in both envelope versions, literal and SOAP-encoded
// arrays, multi-references, and the answers the invoker writes to them in
// the native and the SOAP 1.1 forms.
#include <gtest/gtest.h>

#include "foundation/testing/GrainesFuzz.h"
#include "webservice/services/SupSvcWImplementations.h"
#include "webservice/testing/EnveloppesSvcW.h"

namespace {

using TestSvcW::Enveloppe11;
using TestSvcW::Enveloppe12;

// Each request yields three seeds: its own text, then the answer written under each of the two
// option sets. The twelve requests therefore give 36 seeds.
TEST(LecteurSoapFuzz, Graines) {
  // The invoker finds operations only through the invocation registry, so registration comes
  // before the first call. With an empty registry each answer would be a fault.
  EnregistrerTypesEtServicesSvcW();
  // A request's index becomes part of its seeds' names, so inserting one in the middle renames the
  // seeds of those after it. The last two entries make the same call, week 5 with the array 3 and
  // 9, once inline and once through href, where the array's second item is itself a reference.
  const std::vector<std::string> requetes = {
      Enveloppe12("<zv:Version/>"),
      Enveloppe12("<zv:SemaineEnTableauSemaines><ASemaine>52</ASemaine></zv:SemaineEnTableauSemaines>"),
      Enveloppe12("<zv:AjouterSemaineAuTableauSemaines><zv:ASemaine>5</zv:ASemaine><zv:ATableau>"
                  "<zv:TZvSvcWSemaine>3</zv:TZvSvcWSemaine><zv:TZvSvcWSemaine>9</zv:TZvSvcWSemaine>"
                  "</zv:ATableau></zv:AjouterSemaineAuTableauSemaines>"),
      Enveloppe12("<zv:EnleverSemaineAuTableauSemaines><ASemaine>7</ASemaine><ATableau><a>7</a><a>3</a></ATableau>"
                  "</zv:EnleverSemaineAuTableauSemaines>"),
      Enveloppe12("<zv:HeureMinuteEnZvSvcWDuree><AHeure>1</AHeure><AMinute>30</AMinute></zv:HeureMinuteEnZvSvcWDuree>"),
      Enveloppe12("<zv:RGBEnZvSvcWCouleur><R>0</R><G>0</G><B>255</B></zv:RGBEnZvSvcWCouleur>"),
      Enveloppe12("<zv:ZvSvcWCouleurEnRGB><ACouleur>16711680</ACouleur></zv:ZvSvcWCouleurEnRGB>"),
      Enveloppe12("<zv:FormatTexteICAL><AAvecLibelle>true</AAvecLibelle><AAvecCode>1</AAvecCode>"
                  "<AAvecLibelleLong>false</AAvecLibelleLong></zv:FormatTexteICAL>"),
      Enveloppe12("<zv:FormatTexteICALEnseignant><AAvecNom>false</AAvecNom><AAvecNomMajuscule>true</AAvecNomMajuscule>"
                  "<AAvecPrenomComplet>false</AAvecPrenomComplet><AAvecPrenomInitiale>0</AAvecPrenomInitiale>"
                  "<AAvecCode>true</AAvecCode><AAvecCivilite>false</AAvecCivilite>"
                  "</zv:FormatTexteICALEnseignant>"),
      Enveloppe11("<NS1:ZvSvcWDureeEnHeureMinute><ADuree>0.0625</ADuree></NS1:ZvSvcWDureeEnHeureMinute>"),
      Enveloppe11("<NS1:AjouterSemaineAuTableauSemaines><ASemaine xsi:type=\"xsd:unsignedShort\">5</ASemaine>"
                  "<ATableau xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS1:TZvSvcWSemaine[2]\">"
                  "<item>3</item><item>9</item></ATableau></NS1:AjouterSemaineAuTableauSemaines>"),
      Enveloppe11("<NS1:AjouterSemaineAuTableauSemaines><ASemaine href=\"#s\"/><ATableau href=\"#t\"/>"
                  "</NS1:AjouterSemaineAuTableauSemaines>"
                  "<multiRef id=\"s\" SOAP-ENC:root=\"0\">5</multiRef>"
                  "<SOAP-ENC:Array id=\"t\" SOAP-ENC:root=\"0\" SOAP-ENC:arrayType=\"xsd:unsignedShort[2]\">"
                  "<item>3</item><item href=\"#n\"/></SOAP-ENC:Array>"
                  "<multiRef id=\"n\" SOAP-ENC:root=\"0\">9</multiRef>"),
  };
  // soLiteralArray also puts the call under the stricter literal rule for nil parts, besides its
  // effect on the writer.
  const TOptionsConversionSoap natif =
      soTryAllSchema | soUTF8InHeader | soSOAP12 | soLiteralArray | soChampsStructAvecNS;
  const TOptionsConversionSoap soap11 = soTryAllSchema | soUTF8InHeader;
  std::vector<TGraineFuzz> graines;
  for (size_t i = 0; i < requetes.size(); ++i) {
    graines.push_back({"requete-" + std::to_string(i), requetes[i]});
    // Both option sets run on each request whatever its envelope version: the reader is given the
    // bytes alone, while the options go to the writer and to the check of parts.
    for (const auto& [nom, options] : {std::pair{"natif", natif}, std::pair{"soap11", soap11}}) {
      std::string reponse;
      // The empty action makes the wrapper element name the operation. The returned bool is
      // dropped because a fault is kept as a seed just like a normal answer.
      InvoquerSoap(InvRegistry(), "", requetes[i], options, EspaceDeNomsSvcW(), reponse);
      graines.push_back({"reponse-" + std::string(nom) + "-" + std::to_string(i), reponse});
    }
  }
  VerifierGraines("webservice/testdata/fuzz/LecteurSoap_fuzz", graines);
}

}  // namespace
