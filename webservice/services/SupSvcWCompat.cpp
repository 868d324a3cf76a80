/*
 * Adapts SOAP messages and the WSDL text to the document a client was built on. A request's action
 * header yields a version, the version a filter, and the filter's conversions and options surround
 * the invocation. The same class produces the WSDL variants by text replacement and registers the
 * matching filter, so the document a client reads and the answers it gets must change together. A
 * null conversion means that the bytes pass unchanged.
 */
#include "webservice/services/SupSvcWCompat.h"

#include "foundation/object/Ressources.h"
#include "webservice/services/SupSvcWInterfaces.h"

ZV_RESSOURCE(SupSvcWCompat_RS_VersionInconnue,
             u"En-tête http SOAPAction incorrect, veuillez vous référer au document WSDL");

// The whole message is held as one string, so ConvertirTexte may search and change it anywhere,
// across what would otherwise be block limits.
void TConversionMessageSvcWStr::Convertir(TStream* ASource, TStream* ADestination) {
  Chaine texte;
  LireTexteFlux(ASource, texte, FEncodage);
  ConvertirTexte(texte);
  EcrireTexteFlux(ADestination, texte, FEncodage);
}

void TConversionMessageSvcWComposee::Convertir(TStream* ASource, TStream* ADestination) {
  // The intermediate stream is not rewound between the two steps, so a conversion has to read its
  // source from the start, whatever the position left by the previous writer.
  TMemoryStream intermediaire;
  FDroite->Convertir(ASource, &intermediaire);
  FGauche->Convertir(&intermediaire, ADestination);
}

namespace {

// ASCII only. A prefix containing a hyphen, underscore or dot is therefore not recognised by
// TrouverPrefixeEspaceDeNoms: the walk back stops at that character instead of the colon.
bool EstAlphanumerique(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

void RemplacerTout(Chaine& ATexte, const Chaine& ADe, const Chaine& AVers) {
  // An empty search text would match at the same place for ever.
  if (ADe.empty()) return;
  Chaine r;
  size_t debut = 0;
  // One pass into a new string: inserted text is never searched again, so a replacement may
  // contain the text it replaces.
  for (size_t p = ATexte.find(ADe); p != Chaine::npos; p = ATexte.find(ADe, debut)) {
    r.append(ATexte, debut, p - debut);
    r += AVers;
    debut = p + ADe.size();
  }
  // A match moves the start by at least one character, so zero here means none was found and the
  // text stays as it is.
  if (debut == 0) return;
  r.append(ATexte, debut);
  ATexte = std::move(r);
}

}  // namespace

Chaine TrouverPrefixeEspaceDeNoms(const Chaine& ATexte, std::u16string_view AEspace) {
  // Looks for the quoted URI, then walks back over the name before the equals sign. In
  // xmlns:NS1="uri" the walk stops at the colon and yields NS1; in xmlns="uri" a blank precedes
  // the name, so the result is empty. Only the first occurrence is examined.
  const Chaine motif = u"=\"" + Chaine(AEspace) + u"\"";
  const size_t egal = ATexte.find(motif);
  if (egal == Chaine::npos) return {};
  size_t p = egal;
  while (p > 0 && EstAlphanumerique(ATexte[p - 1])) --p;
  if (p == 0 || ATexte[p - 1] != u':') return {};
  return ATexte.substr(p, egal - p);
}

void TReductionTypesSimples::ConvertirTexte(Chaine& ATexte) {
  const Chaine service = TrouverPrefixeEspaceDeNoms(ATexte, plat::FromUtf8(EspaceDeNomsSvcW()));
  // Without a prefix for the service namespace no type name can be recognised, so the text is left
  // alone.
  if (service.empty()) return;
  Chaine xsd = TrouverPrefixeEspaceDeNoms(ATexte, u"http://www.w3.org/2001/XMLSchema");
  // The values rewritten below need a prefix bound to XML Schema. If the message has none, a
  // declaration is put before its first prefixed one, and the xsd prefix is used.
  if (xsd.empty()) {
    xsd = u"xsd";
    const size_t p = ATexte.find(u" xmlns:");
    if (p != Chaine::npos) ATexte.insert(p, u" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"");
  }
  for (const auto& [type, base] : FReductions) {
    // The closing character is part of the search, so a type whose name merely begins with this
    // one is not touched. Tags, opening and closing, keep the service prefix:
    // NS1:TZvSvcWCleMatiere> becomes NS1:unsignedInt>. Quoted values such as xsi:type name the
    // type itself and move to the XML Schema prefix.
    RemplacerTout(ATexte, service + u":" + type + u">", service + u":" + base + u">");
    RemplacerTout(ATexte, service + u":" + type + u"\"", xsd + u":" + base + u"\"");
  }
}

TypeFiltreMessagesSvcW FiltreNeutreSvcW() {
  return {nullptr, nullptr, soTryAllSchema | soUTF8InHeader | soSOAP12 | soLiteralArray | soChampsStructAvecNS};
}

TypeFiltreMessagesSvcW FiltreSoap11SvcW() { return {nullptr, nullptr, soTryAllSchema | soUTF8InHeader}; }

TRef<IConversionMessageSvcW> ComposerConversions(const TRef<IConversionMessageSvcW>& AGauche,
                                                 const TRef<IConversionMessageSvcW>& ADroite) {
  // The composed object is made only when there are two conversions; with one, that one is
  // returned itself, and with none the result stays null, which Executer and ConvertirOctets take
  // as a plain copy.
  if (AGauche && ADroite) return TRef<IConversionMessageSvcW>(Creer<TConversionMessageSvcWComposee>(AGauche, ADroite));
  return AGauche ? AGauche : ADroite;
}

TypeFiltreMessagesSvcW ComposerFiltres(const TypeFiltreMessagesSvcW& AExterieur, const TypeFiltreMessagesSvcW& AInterieur) {
  // The composed conversion runs its right side first, hence the crossed arguments: the outer
  // filter is on the right for requests and on the left for answers. Options are intersected, so a
  // filter that adds only a conversion must still carry every option it does not mean to switch
  // off.
  return {ComposerConversions(AInterieur.ConversionRequete, AExterieur.ConversionRequete),
          ComposerConversions(AExterieur.ConversionReponse, AInterieur.ConversionReponse),
          AExterieur.OptionsConversion & AInterieur.OptionsConversion};
}

namespace {

void Executer(const TRef<IConversionMessageSvcW>& AConversion, TStream* ASource, TStream* ADestination) {
  if (AConversion) {
    AConversion->Convertir(ASource, ADestination);
    return;
  }
  // The copy replaces the destination's former content and takes the source from its beginning, so
  // both streams can be reused between calls.
  ASource->SetPosition(0);
  ADestination->SetSize(0);
  ADestination->SetPosition(0);
  ADestination->CopyFrom(ASource, ASource->GetSize());
}

}  // namespace

void ConvertirRequete(const TypeFiltreMessagesSvcW& AFiltre, TStream* ASource, TStream* ADestination) {
  Executer(AFiltre.ConversionRequete, ASource, ADestination);
}

void ConvertirReponse(const TypeFiltreMessagesSvcW& AFiltre, TStream* ASource, TStream* ADestination) {
  Executer(AFiltre.ConversionReponse, ASource, ADestination);
}

std::string_view SansMarqueOrdreOctets(std::string_view AOctets) {
  return AOctets.starts_with("\xEF\xBB\xBF") ? AOctets.substr(3) : AOctets;
}

void TCompatibiliteSvcW::DecoderEnteteActionSoap(std::string_view AEntete, std::string& AAction, std::string& AVersion) {
  std::string_view t = AEntete;
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
  // The text is taken where it is unless its quotes must come off.
  std::string sansGuillemets;
  // This view points either into the caller's header or into the unquoted copy, so that copy has
  // to live until the outputs are assigned.
  std::string_view texte = t;
  if (t.size() >= 2 && t.front() == '"') {
    size_t i = 1;
    bool ferme = false;
    // A doubled quote stands for one quote and the scan goes on; a single one closes the text. So
    // "a""b" gives a"b, and anything after the closing quote is dropped.
    while (i < t.size()) {
      const size_t guillemet = t.find('"', i);
      if (guillemet == std::string_view::npos) break;
      sansGuillemets.append(t.substr(i, guillemet - i));
      if (guillemet + 1 < t.size() && t[guillemet + 1] == '"') {
        sansGuillemets.push_back('"');
        i = guillemet + 2;
        continue;
      }
      ferme = true;
      break;
    }
    // Without a closing quote the trimmed header is used as it came, opening quote included.
    if (ferme) texte = sansGuillemets;
  }
  const size_t premier = texte.find(':');
  const size_t second = premier == std::string_view::npos ? std::string_view::npos : texte.find(':', premier + 1);
  // Fewer than two colons means that no version was given: the action is the whole text, as in
  // urn:IZvSvcWMatieres#NombreMatieres.
  if (second == std::string_view::npos) {
    AAction.assign(texte);
    AVersion.clear();
    return;
  }
  AVersion.assign(texte.substr(premier + 1, second - premier - 1));
  // The second colon is kept and the first dropped, so urn:ZvSvcW2010:IZvSvcWCours#X gives
  // urn:IZvSvcWCours#X. Further colons stay in the action.
  AAction.assign(texte.substr(0, premier));
  AAction.append(texte.substr(second));
}

TypeFiltreMessagesSvcW TCompatibiliteSvcWZv::FiltreDeVersion(std::string_view AVersion) {
  if (AVersion.empty() || AVersion == "ZvSvcW2010") return FiltreNeutreSvcW();
  const auto i = FFiltres.find(AVersion);
  if (i == FFiltres.end()) throw Exception(LoadResString(SupSvcWCompat_RS_VersionInconnue));
  return i->second;
}

void TCompatibiliteSvcWZv::AjouterFiltreDeVersion(std::string_view AVersion, const TypeFiltreMessagesSvcW& AFiltre) {
  // emplace leaves an existing entry as it is, so a refused registration does not disturb the
  // filter already in use.
  if (!FFiltres.emplace(std::string(AVersion), AFiltre).second)
    throw Exception(plat::FromUtf8("Version de filtre " + std::string(AVersion) + " déjà enregistrée"));
}

namespace {
// The bytes through one conversion, without byte-order mark; unchanged
// without conversion.
std::string ConvertirOctets(const TRef<IConversionMessageSvcW>& AConversion, std::string_view AOctets) {
  if (!AConversion) return std::string(AOctets);
  TMemoryStream source, destination;
  source.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  Executer(AConversion, &source, &destination);
  return std::string(SansMarqueOrdreOctets(destination.Octets()));
}
}  // namespace

std::string ConvertirRequeteSvcW(const TypeFiltreMessagesSvcW& AFiltre, std::string_view ARequete) {
  return ConvertirOctets(AFiltre.ConversionRequete, ARequete);
}

std::string ConvertirReponseSvcW(const TypeFiltreMessagesSvcW& AFiltre, std::string_view AReponse) {
  return ConvertirOctets(AFiltre.ConversionReponse, AReponse);
}

bool RepondreRequeteSoapSvcW(TCompatibiliteSvcW& ACompatibilite, std::string_view AEnteteAction,
                             std::string_view ARequete, std::string& AReponse) {
  try {
    std::string action, version;
    ACompatibilite.DecoderEnteteActionSoap(AEnteteAction, action, version);
    const TypeFiltreMessagesSvcW filtre = ACompatibilite.FiltreDeVersion(version);
    // A false result does not skip the response conversion: the answer is converted either way,
    // then the result is passed on.
    const bool reussi = InvoquerSoap(InvRegistry(), action, ConvertirRequeteSvcW(filtre, ARequete),
                                     filtre.OptionsConversion, EspaceDeNomsSvcW(), AReponse);
    AReponse = ConvertirReponseSvcW(filtre, AReponse);
    return reussi;
  } catch (const Exception& e) {
    // The exception may come after part of an answer was written, so the fault starts from an
    // empty text. It uses the neutral options because an unknown version has no filter to take
    // them from.
    AReponse.clear();
    TEcrivainSoap ecrivain(AReponse, FiltreNeutreSvcW().OptionsConversion, EspaceDeNomsSvcW());
    ecrivain.DebutEnveloppe();
    ecrivain.Faute(e.Message(), true);
    ecrivain.FinEnveloppe();
    return false;
  }
}

namespace {

// The value of the first attribute ATTR="..." of the text; empty when none.
std::string ValeurAttribut(std::string_view ATexte, std::string_view AAttribut) {
  const std::string ouverture = std::string(AAttribut) + "=\"";
  const size_t p = ATexte.find(ouverture);
  if (p == std::string_view::npos) return {};
  const size_t debut = p + ouverture.size();
  const size_t fin = ATexte.find('"', debut);
  return fin == std::string_view::npos ? std::string() : std::string(ATexte.substr(debut, fin - debut));
}

// These lines are searched for literally in the native document, indentation included. They must
// stay identical to what its writer produces, or the variants keep the native binding.
constexpr std::string_view KLigneWsoap12 = "                  xmlns:wsoap=\"http://schemas.xmlsoap.org/wsdl/soap12/\"";
constexpr std::string_view KLigneWsoap11 = "                  xmlns:wsoap=\"http://schemas.xmlsoap.org/wsdl/soap/\"";
constexpr std::string_view KLigneSoapEnc = "                  xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\"";
constexpr std::string_view KLigneUse = "                    use=\"literal\" />";

}  // namespace

void TCompatibiliteSvcWZv::CreerWsdlPersonnalise(const TDocumentWsdl& ANatif, std::string_view AVersion,
                                                 std::string& ATexte, TOptionsGenerationWsdl AOptions) {
  // The text goes into a local first: if the version is already registered, the next call raises
  // and the caller's ATexte is unchanged.
  std::string texte = TexteWsdlPersonnalise(ANatif, AVersion, AOptions);
  EnregistrerFiltreWsdlPersonnalise(ANatif, AVersion, AOptions);
  ATexte = std::move(texte);
}

namespace {
// The simple types that a variant without simple types replaces by their
// XML Schema base type, with that type's name without its prefix: every
// one but enumerations, in the document's order.
std::vector<std::pair<const TypeFragmentWsdl*, std::string>> TypesSimplesReduits(const TDocumentWsdl& ANatif) {
  // Used for both the filter and the text, so that the types reduced in the answers are exactly
  // those removed from the document. The pairs hold the document's fragment pointers and are meant
  // for use while it exists.
  std::vector<std::pair<const TypeFragmentWsdl*, std::string>> r;
  for (const std::string& nom : ANatif.TypesSimples()) {
    const TypeFragmentWsdl* f = ANatif.Fragment(nom);
    if (!f || f->Valeur.find("enumeration") != std::string::npos) continue;
    const std::string base = ValeurAttribut(f->Valeur, "base");  // "xsd:unsignedInt"
    // The prefix "xsd:" takes four characters; a missing base or one with nothing after the prefix
    // is skipped, which also makes the callers' substr(4) valid.
    if (base.size() <= 4) continue;
    r.emplace_back(f, base);
  }
  return r;
}
}  // namespace

void TCompatibiliteSvcWZv::EnregistrerFiltreWsdlPersonnalise(const TDocumentWsdl& ANatif, std::string_view AVersion,
                                                             TOptionsGenerationWsdl AOptions) {
  TypeFiltreMessagesSvcW filtre = (AOptions & gwSoap11) ? FiltreSoap11SvcW() : FiltreNeutreSvcW();
  if (AOptions & gwSansTypeSimple) {
    TRef<TReductionTypesSimples> reduction(Creer<TReductionTypesSimples>());
    for (const auto& [f, base] : TypesSimplesReduits(ANatif))
      reduction->AjouterReduction(plat::FromUtf8(f->Nom), plat::FromUtf8(base.substr(4)));
    // The reduction carries the full neutral options because composing intersects them. The SOAP
    // 1.1 options are a subset of these, so either starting filter keeps its own set.
    filtre = ComposerFiltres(filtre, {nullptr, reduction, FiltreNeutreSvcW().OptionsConversion});
  }
  AjouterFiltreDeVersion(AVersion, filtre);
}

std::string TCompatibiliteSvcWZv::TexteWsdlPersonnalise(const TDocumentWsdl& ANatif, std::string_view AVersion,
                                                        TOptionsGenerationWsdl AOptions) {
  std::string texte = ANatif.WsdlComplet();
  // From here on the text differs from the native document, while the searches below still use
  // native fragments: a fragment is found only if the earlier replacements left it unchanged.
  RemplacerTousTexte(texte, "ZvSvcW2010", AVersion);

  std::string ligneNs(KLigneWsoap12), ligneUse(KLigneUse);
  if (AOptions & gwEncoded) {
    // The encoding style follows the SOAP version, but the soapenc prefix, used for the array
    // types, is bound to the SOAP 1.1 encoding in both cases.
    const std::string_view style = (AOptions & gwSoap11) ? "http://schemas.xmlsoap.org/soap/encoding/"
                                                         : "http://www.w3.org/2003/05/soap-encoding";
    ligneNs = std::string((AOptions & gwSoap11) ? KLigneWsoap11 : KLigneWsoap12) + "\r\n" + std::string(KLigneSoapEnc);
    ligneUse = "                    use=\"encoded\"\r\n                    encodingStyle=\"" + std::string(style) + "\" />";
  } else if (AOptions & gwSoap11) {
    ligneNs = KLigneWsoap11;
  }
  if (ligneNs != KLigneWsoap12) RemplacerPremierTexte(texte, KLigneWsoap12, ligneNs);
  if (ligneUse != KLigneUse) RemplacerTousTexte(texte, KLigneUse, ligneUse);

  if (AOptions & gwEncoded) {
    for (const std::string& nom : ANatif.TypesComplexes()) {
      const TypeFragmentWsdl* f = ANatif.Fragment(nom);
      // An element that may repeat marks an array type; other complex types keep their definition.
      if (!f || f->Valeur.find("maxOccurs") == std::string::npos) continue;
      const std::string item = ValeurAttribut(f->Valeur, "type");  // "zv:TZvSvcWSemaine", "xsd:string"
      // For an item type without a colon, npos + 1 wraps to 0 and the whole name is taken.
      // "zv:TZvSvcWSemaine" gives TZvSvcWSemaine, hence ArrayOfTZvSvcWSemaine.
      const std::string court = item.substr(item.find(':') + 1);
      RemplacerPremierTexte(texte, f->Valeur,
                       "      <xsd:complexType name=\"ArrayOf" + court +
                           "\">\r\n        <xsd:complexContent>\r\n          <xsd:restriction base=\"soapenc:Array\">\r\n"
                           "            <xsd:attribute ref=\"soapenc:arrayType\"\r\n                           wsdl:arrayType=\"" +
                           item +
                           "[]\" />\r\n          </xsd:restriction>\r\n        </xsd:complexContent>\r\n      </xsd:complexType>\r\n");
      // The definition now has another name, so each quoted reference to the old one has to
      // follow.
      RemplacerTousTexte(texte, "\"zv:" + nom + "\"", "\"zv:ArrayOf" + court + "\"");
    }
    // The import goes before the marker, and the marker is written back after it.
    RemplacerPremierTexte(texte, KMarqueurTypesWsdl,
                     "      <xsd:import namespace=\"http://schemas.xmlsoap.org/soap/encoding/\"\r\n"
                     "                  schemaLocation=\"http://schemas.xmlsoap.org/soap/encoding/\" />\r\n" +
                         std::string(KMarqueurTypesWsdl));
  }

  if (AOptions & gwSansTypeSimple) {
    for (const auto& [f, base] : TypesSimplesReduits(ANatif)) {
      const std::string court = base.substr(4);
      // The definition goes first: if it stayed, the single name replacement below could land in
      // it rather than in an element declaration.
      RemplacerPremierTexte(texte, f->Valeur, "");
      RemplacerTousTexte(texte, "\"zv:" + f->Nom + "\"", "\"" + base + "\"");
      // An element named after its type takes the base's name, for example unsignedShort for
      // TZvSvcWSemaine. That is the tag TReductionTypesSimples writes in the answers.
      RemplacerPremierTexte(texte, "name=\"" + f->Nom + "\"", "name=\"" + court + "\"");
    }
  }
  return texte;
}
