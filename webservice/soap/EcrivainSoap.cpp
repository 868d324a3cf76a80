/*
 * Writes SOAP answers and faults as UTF-8 XML appended to one string, in version 1.1 or 1.2 and in
 * literal or encoded form, as the options say. A caller opens the envelope, then the answer or a
 * fault, and closes them in reverse order; values are written by a recursion that follows type
 * descriptors over raw memory. One array per answer can be held back: the writer records where its
 * items belong in the text, and the continuation object later renders them one by one, in pieces
 * of bounded size. Both sides share the cut position, the array's length and the ownership of its
 * value.
 */
#include "webservice/soap/EcrivainSoap.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// A receiver tells the SOAP version from the envelope's namespace, so envelope and encoding must
// be chosen by the same option.
constexpr std::string_view KEnveloppe12 = "http://www.w3.org/2003/05/soap-envelope";
constexpr std::string_view KEnveloppe11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr std::string_view KEncodage12 = "http://www.w3.org/2003/05/soap-encoding";
constexpr std::string_view KEncodage11 = "http://schemas.xmlsoap.org/soap/encoding/";

// Appends one code point in one to four bytes: U+00E9 gives C3 A9. It tests neither surrogates nor
// forbidden characters; the text writer replaces those before calling.
void Utf8(std::string& s, uint32_t c) {
  if (c < 0x80) {
    s.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    s.push_back(static_cast<char>(0xC0 | (c >> 6)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    s.push_back(static_cast<char>(0xE0 | (c >> 12)));
    s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xF0 | (c >> 18)));
    s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// `to_chars` ignores the locale, so the decimal separator stays a point, and gives a double its
// shortest text that reads back to the same value. It writes no final zero, hence the append up to
// `r.ptr`.
template <class T>
void Nombre(std::string& s, T v) {
  char tampon[32];
  auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
  s.append(tampon, r.ptr);
}

// Fills from the last digit backwards, which pads with zeros: 7 on 3 digits gives 007. `n` may not
// exceed the 8 characters of the buffer, `v` must not be negative, and digits beyond `n` are
// dropped.
void Chiffres(std::string& s, int v, int n) {
  char t[8];
  for (int i = n - 1; i >= 0; --i) {
    t[i] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  s.append(t, static_cast<size_t>(n));
}

// Gives 2026-09-07, or 2026-09-07T08:30:00.000 with the time. No zone suffix is written, so the
// text doesn't say which zone the time is in.
void DateTexte(std::string& s, TDateTime t, bool AvecHeure) {
  int a, m, j;
  plat::DecodeDate(t, a, m, j);
  Chiffres(s, a, 4);
  s.push_back('-');
  Chiffres(s, m, 2);
  s.push_back('-');
  Chiffres(s, j, 2);
  if (!AvecHeure) return;
  int h, mi, se, ms;
  plat::DecodeTime(t, h, mi, se, ms);
  s.push_back('T');
  Chiffres(s, h, 2);
  s.push_back(':');
  Chiffres(s, mi, 2);
  s.push_back(':');
  Chiffres(s, se, 2);
  s.push_back('.');
  Chiffres(s, ms, 3);
}

}  // namespace

// The output is written in place and must outlive the writer. The literal flag is drawn from the
// options once, here.
TEcrivainSoap::TEcrivainSoap(std::string& ASortie, TOptionsConversionSoap AOptions, std::string_view AEspaceService)
    : FSortie(ASortie), FOptions(AOptions), FEspaceService(AEspaceService), FLitteral(AOptions & soLiteralArray) {}

namespace {

// The characters written as they are, one byte each: printable ASCII but
// the four escaped, tab and LF.
constexpr auto KTelQuel = [] {
  std::array<bool, 0x80> r{};
  for (int c = 0x20; c < 0x80; ++c) r[static_cast<size_t>(c)] = c != '&' && c != '<' && c != '>' && c != '"';
  r[u'\t'] = r[u'\n'] = true;
  return r;
}();

}  // namespace

// Alternates between copying a run of plain characters and handling the single character that
// stopped the run. Quotes are escaped too, so the result also fits inside an attribute.
void TEcrivainSoap::EcrireTexteEchappe(std::string& s, std::u16string_view t) {
  const size_t n = t.size();
  for (size_t i = 0; i < n; ++i) {
    // A run of characters written as they are goes in at once (a large
    // text, a calendar, is mostly such runs).
    size_t fin = i;
    while (fin < n && t[fin] < 0x80 && KTelQuel[t[fin]]) ++fin;
    if (fin > i) {
      const size_t debut = s.size();
      s.resize(debut + (fin - i));
      char* o = s.data() + debut;
      for (size_t k = i; k < fin; ++k) *o++ = static_cast<char>(t[k]);
      i = fin;
      // The run reached the end of the text: there is no stopping character to read at `t[i]`.
      if (i == n) break;
    }
    const char16_t c = t[i];
    if (c < 0x80) {
      switch (c) {
        case u'&': s.append("&amp;"); continue;
        case u'<': s.append("&lt;"); continue;
        case u'>': s.append("&gt;"); continue;
        case u'"': s.append("&quot;"); continue;
        // An XML parser turns a bare CR into LF when reading; only a character reference brings it
        // through.
        case u'\r': s.append("&#13;"); continue;
        case u'\t':
        case u'\n': s.push_back(static_cast<char>(c)); continue;
        default:
          // XML 1.0 forbids the other control characters even as references, so the replacement
          // character U+FFFD stands in and the document stays well formed.
          if (c < 0x20) Utf8(s, 0xFFFD);
          else s.push_back(static_cast<char>(c));
          continue;
      }
    }
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF) {
      // Joins a surrogate pair into one code point: D83D DE00 gives 10000 + (3D << 10) + 200 =
      // 1F600 in hexadecimal. The extra increment skips the second half.
      Utf8(s, 0x10000 + ((uint32_t(c) - 0xD800) << 10) + (uint32_t(t[i + 1]) - 0xDC00));
      ++i;
    } else if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) {
      // A surrogate without its partner has no UTF-8 form, and FFFE and FFFF are not XML
      // characters.
      Utf8(s, 0xFFFD);
    } else {
      Utf8(s, c);
    }
  }
}

// Leaves Envelope and Body open for `FinEnveloppe`. The prefixes bound here (NS1, xsd, xsi) are
// used by everything written after, including items rendered later by the continuation.
void TEcrivainSoap::DebutEnveloppe() {
  const bool v12 = FOptions & soSOAP12;
  FSortie.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"");
  FSortie.append(v12 ? KEnveloppe12 : KEnveloppe11);
  FSortie.append(
      "\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
  // Only encoded answers use this prefix, in the array attributes of `OuvrirTableau`.
  if (!FLitteral) {
    FSortie.append(" xmlns:SOAP-ENC=\"");
    FSortie.append(v12 ? KEncodage12 : KEncodage11);
    FSortie.push_back('"');
  }
  FSortie.append(" xmlns:NS1=\"");
  FSortie.append(FEspaceService);
  FSortie.append("\"><SOAP-ENV:Body>");
}

void TEcrivainSoap::DebutReponse(std::string_view AOperation) {
  FSortie.append("<NS1:");
  FSortie.append(AOperation);
  FSortie.append("Response");
  if (!FLitteral) {
    FSortie.append(" SOAP-ENV:encodingStyle=\"");
    FSortie.append(FOptions & soSOAP12 ? KEncodage12 : KEncodage11);
    FSortie.push_back('"');
  }
  FSortie.push_back('>');
}

// Needs the same operation name as `DebutReponse`, or the tags do not match.
void TEcrivainSoap::FinReponse(std::string_view AOperation) {
  FSortie.append("</NS1:");
  FSortie.append(AOperation);
  FSortie.append("Response>");
}

void TEcrivainSoap::FinEnveloppe() { FSortie.append("</SOAP-ENV:Body></SOAP-ENV:Envelope>"); }

// Writes only the Fault element, so the Body must already be open. The two versions differ in both
// element names and code names: Sender and Receiver in 1.2 are Client and Server in 1.1.
void TEcrivainSoap::Faute(std::u16string_view AMessage, bool AFauteDuClient) {
  if (FOptions & soSOAP12) {
    FSortie.append("<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>");
    FSortie.append(AFauteDuClient ? "SOAP-ENV:Sender" : "SOAP-ENV:Receiver");
    FSortie.append("</SOAP-ENV:Value></SOAP-ENV:Code><SOAP-ENV:Reason><SOAP-ENV:Text xml:lang=\"fr\">");
    EcrireTexteEchappe(FSortie, AMessage);
    FSortie.append("</SOAP-ENV:Text></SOAP-ENV:Reason></SOAP-ENV:Fault>");
  } else {
    FSortie.append("<SOAP-ENV:Fault><faultcode>");
    FSortie.append(AFauteDuClient ? "SOAP-ENV:Client" : "SOAP-ENV:Server");
    FSortie.append("</faultcode><faultstring xml:lang=\"fr\">");
    EcrireTexteEchappe(FSortie, AMessage);
    FSortie.append("</faultstring></SOAP-ENV:Fault>");
  }
}

// A complete document by itself: `assign` discards what the output held, and no other envelope
// call is needed. It is a 1.1 envelope whatever the options, with an Upgrade header listing the
// supported versions, 1.2 first.
void TEcrivainSoap::EnveloppeFauteVersion(std::u16string_view AMessage) {
  FSortie.assign("<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"");
  FSortie.append(KEnveloppe11);
  FSortie.append("\"><SOAP-ENV:Header><upg:Upgrade xmlns:upg=\"");
  FSortie.append(KEnveloppe12);
  FSortie.append("\"><upg:SupportedEnvelope qname=\"ns1:Envelope\" xmlns:ns1=\"");
  FSortie.append(KEnveloppe12);
  FSortie.append("\"/><upg:SupportedEnvelope qname=\"ns2:Envelope\" xmlns:ns2=\"");
  FSortie.append(KEnveloppe11);
  FSortie.append("\"/></upg:Upgrade></SOAP-ENV:Header><SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>"
                 "SOAP-ENV:VersionMismatch</faultcode><faultstring xml:lang=\"fr\">");
  EcrireTexteEchappe(FSortie, AMessage);
  FSortie.append("</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

void TEcrivainSoap::Partie(std::string_view ANom, const TDescripteurTypeSoap& AType, const void* AValeur) {
  Valeur({}, ANom, AType, AValeur);
}

// Leaves the tag without its closing bracket so that the caller can add attributes; the caller
// must then write the bracket.
void TEcrivainSoap::Balise(std::string_view APrefixe, std::string_view ANom) {
  FSortie.push_back('<');
  if (!APrefixe.empty()) {
    FSortie.append(APrefixe);
    FSortie.push_back(':');
  }
  FSortie.append(ANom);
}

void TEcrivainSoap::FinBalise(std::string_view APrefixe, std::string_view ANom) {
  FSortie.append("</");
  if (!APrefixe.empty()) {
    FSortie.append(APrefixe);
    FSortie.push_back(':');
  }
  FSortie.append(ANom);
  FSortie.push_back('>');
}

void TEcrivainSoap::TypeXsi(const TDescripteurTypeSoap& AType) {
  FSortie.append(AType.DuService ? " xsi:type=\"NS1:" : " xsi:type=\"xsd:");
  FSortie.append(AType.NomXml);
  FSortie.push_back('"');
}

// Writes one element and, for structures and arrays, calls itself on the contents. `AValeur` must
// point to an object of exactly the type described, since it is cast without a check.
void TEcrivainSoap::Valeur(std::string_view APrefixe, std::string_view ANom, const TDescripteurTypeSoap& AType,
                           const void* AValeur) {
  Balise(APrefixe, ANom);
  switch (AType.Nature) {
    case TypeNatureSoap::Scalaire: {
      const bool nul = (AType.Scalaire == TypeScalaireSoap::DateHeure && static_cast<const TXSDateTime*>(AValeur)->Nul) ||
                       (AType.Scalaire == TypeScalaireSoap::Date && static_cast<const TXSDate*>(AValeur)->Nul);
      if (nul) {
        // A null date closes its own element, hence the return that skips `FinBalise`.
        FSortie.append(" xsi:nil=\"true\"/>");
        return;
      }
      if (!FLitteral) TypeXsi(AType);
      FSortie.push_back('>');
      Scalaire(AType, AValeur);
      break;
    }
    case TypeNatureSoap::Tableau: {
      // The length is needed before the items, because the encoded opening tag announces it.
      const size_t n = AType.Tableau->Longueur(AValeur);
      OuvrirTableau(AType, n);
      Items(AType, AValeur, 0, n);
      break;
    }
    case TypeNatureSoap::Structure: {
      if (!FLitteral) TypeXsi(AType);
      FSortie.push_back('>');
      const std::string_view prefixe = FLitteral && (FOptions & soChampsStructAvecNS) ? "NS1" : "";
      // Fields go out in descriptor order, each found at its byte offset from the start of the
      // structure.
      for (const TChampSoap& c : AType.Champs)
        Valeur(prefixe, c.Nom, *c.Type, static_cast<const char*>(AValeur) + c.Decalage);
      break;
    }
  }
  FinBalise(APrefixe, ANom);
}

// Completes the tag begun by `Balise`. Encoded form announces item type and count, as in
// `xsd:int[3]`; literal form only closes the bracket.
void TEcrivainSoap::OuvrirTableau(const TDescripteurTypeSoap& AType, size_t ALongueur) {
  if (FLitteral) {
    FSortie.push_back('>');
    return;
  }
  const TDescripteurTypeSoap& item = *AType.Item;
  FSortie.append(" xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"");
  FSortie.append(item.DuService ? "NS1:" : "xsd:");
  FSortie.append(item.NomXml);
  FSortie.push_back('[');
  Nombre(FSortie, ALongueur);
  FSortie.append("]\">");
}

// Writes the items from `ADebut` up to `AFin` excluded, stepping through memory by the item size
// in bytes. Literal items are named after their type with the NS1 prefix, encoded ones are all
// named item.
void TEcrivainSoap::Items(const TDescripteurTypeSoap& AType, const void* AValeur, size_t ADebut, size_t AFin) {
  const TDescripteurTypeSoap& item = *AType.Item;
  const auto* elements = static_cast<const char*>(AType.Tableau->Elements(AValeur));
  const size_t pas = AType.Tableau->TailleItem;
  for (size_t i = ADebut; i < AFin; ++i)
    Valeur(FLitteral ? "NS1" : "", FLitteral ? item.NomXml : "item", item, elements + i * pas);
}

// Without a continuation, with an array already held, or for a value that is no array, the part is
// written at once. Otherwise opening and closing tags go out side by side and the cut between them
// is recorded. The descriptor is kept by address and must live until the last item is written.
void TEcrivainSoap::PartieDifferable(std::string_view ANom, const TDescripteurTypeSoap& AType,
                                     std::shared_ptr<const void> AValeur) {
  if (!FSuite || FSuite->FValeur || AType.Nature != TypeNatureSoap::Tableau) {
    Partie(ANom, AType, AValeur.get());
    return;
  }
  Balise({}, ANom);
  FSuite->FLongueur = AType.Tableau->Longueur(AValeur.get());
  OuvrirTableau(AType, FSuite->FLongueur);
  // Must be taken after the opening tag and before the closing one: the items are inserted at this
  // offset.
  FSuite->FCoupure = FSortie.size();
  FSuite->FType = &AType;
  FSuite->FValeur = std::move(AValeur);
  FinBalise({}, ANom);
}

// Cuts the output back to an earlier size. A held array whose cut lies beyond that size has lost
// its tags, so its value is released too, and another array can then be held.
void TEcrivainSoap::Tronquer(size_t APosition) {
  FSortie.resize(APosition);
  // An answer abandoned for a fault writes no array later.
  if (FSuite && FSuite->FCoupure > APosition) {
    FSuite->FValeur.reset();
    FSuite->FLongueur = FSuite->FCoupure = 0;
  }
}

// --- TSuiteReponseSoap ---

TSuiteReponseSoap::TSuiteReponseSoap(TOptionsConversionSoap AOptions, std::string_view AEspaceService)
    : FOptions(AOptions), FEspace(AEspaceService) {}

// Emits in order the remainder of the last item, the text before the cut, the items, then the text
// after the cut. `ALimite` bounds the total size of `ASortie`, including what it already held.
// Returns true once nothing is left.
bool TSuiteReponseSoap::Produire(std::string& ASortie, size_t ALimite) {
  const auto ajouter = [&](std::string_view texte) {
    // The loop condition keeps the size under the limit, so this subtraction cannot wrap.
    const size_t n = std::min(texte.size(), ALimite - ASortie.size());
    ASortie.append(texte.substr(0, n));
    return n;
  };
  while (ASortie.size() < ALimite) {
    if (FDebutReste < FReste.size()) {
      FDebutReste += ajouter(std::string_view(FReste).substr(FDebutReste));
      continue;
    }
    // Once the value is released, the boundary moves from the cut to the end of the text, which
    // lets the closing part out.
    const size_t coupure = FValeur ? FCoupure : FTexte.size();
    if (FPosition < coupure) {
      FPosition += ajouter(std::string_view(FTexte).substr(FPosition, coupure - FPosition));
      continue;
    }
    if (FIndex < FLongueur) {
      // One item at a time, beside the output: the output never grows past
      // its limit (nor does its capacity), and what of the item does not
      // fit waits for the next call.
      FReste.clear();
      FDebutReste = 0;
      TEcrivainSoap ecrivain(FReste, FOptions, FEspace);
      ecrivain.Items(*FType, FValeur.get(), FIndex, FIndex + 1);
      ++FIndex;
      continue;
    }
    if (FValeur) {
      // Also reached at once for an empty array, whose length is 0.
      FValeur.reset();  // every item is written: the result goes
      continue;
    }
    return true;
  }
  // The limit stopped the loop, perhaps exactly on the last byte, so completion is tested again.
  return Terminee();
}

bool TSuiteReponseSoap::Terminee() const {
  return FDebutReste == FReste.size() && !FValeur && FPosition == FTexte.size();
}

void TEcrivainSoap::Scalaire(const TDescripteurTypeSoap& AType, const void* v) {
  switch (AType.Scalaire) {
    case TypeScalaireSoap::Booleen: FSortie.append(*static_cast<const bool*>(v) ? "true" : "false"); break;
    case TypeScalaireSoap::Octet: Nombre(FSortie, unsigned{*static_cast<const uint8_t*>(v)}); break;
    case TypeScalaireSoap::Mot: Nombre(FSortie, unsigned{*static_cast<const uint16_t*>(v)}); break;
    case TypeScalaireSoap::Entier: Nombre(FSortie, *static_cast<const int32_t*>(v)); break;
    case TypeScalaireSoap::Cardinal: Nombre(FSortie, *static_cast<const uint32_t*>(v)); break;
    case TypeScalaireSoap::Double: {
      const double d = *static_cast<const double*>(v);
      // XML Schema spells these NaN, INF and -INF, unlike `to_chars`.
      if (std::isnan(d)) FSortie.append("NaN");
      else if (std::isinf(d)) FSortie.append(d > 0 ? "INF" : "-INF");
      else Nombre(FSortie, d);
      break;
    }
    case TypeScalaireSoap::Chaine: EcrireTexteEchappe(FSortie, *static_cast<const Chaine*>(v)); break;
    case TypeScalaireSoap::Enumeration: {
      const uint8_t e = *static_cast<const uint8_t*>(v);
      // The stored byte is an index into the names; a value past the last name is written as its
      // number.
      if (e < AType.Valeurs.size()) FSortie.append(AType.Valeurs[e]);
      else Nombre(FSortie, unsigned{e});
      break;
    }
    // Null dates never get here: `Valeur` has already written them as nil.
    case TypeScalaireSoap::DateHeure: DateTexte(FSortie, static_cast<const TXSDateTime*>(v)->Valeur, true); break;
    case TypeScalaireSoap::Date: DateTexte(FSortie, static_cast<const TXSDate*>(v)->Valeur, false); break;
  }
}
