/*
 * Parses a SOAP request into a document tree and decodes the operation's parts from it into memory
 * laid out by type descriptions. The constructor checks the form of the request, finds the
 * operation and sets the decoding budget, so the other methods can count on a known envelope and
 * an operation. Parts are then looked up by local name, for their presence or their value; a value
 * is filled by a recursion through references, arrays and structures that draws on the one budget
 * of the request. Refusals are thrown as ERequeteSoapInvalide, an unknown envelope version as
 * EVersionSoapIncompatible.
 */
#include "webservice/soap/LecteurSoap.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/object/Ressources.h"
#include "platform/text/Format.h"

namespace {

ZV_RESSOURCE(LecteurSoap_RS_VersionEnveloppeInconnue_S,
             u"L'enveloppe SOAP de l'espace de noms \"%s\" n'est pas prise en charge : le service web lit "
             u"les enveloppes SOAP 1.1 (http://schemas.xmlsoap.org/soap/envelope/) et SOAP 1.2 "
             u"(http://www.w3.org/2003/05/soap-envelope).");

constexpr std::string_view KEnveloppe12 = "http://www.w3.org/2003/05/soap-envelope";
constexpr std::string_view KEnveloppe11 = "http://schemas.xmlsoap.org/soap/envelope/";

// Being [[noreturn]], it lets the code after a failed check rely on the checked condition without
// an else branch.
[[noreturn]] void Refuser(const std::string& AMessage) { throw ERequeteSoapInvalide(plat::FromUtf8(AMessage)); }

// "NS1:Lire" gives "Lire", and a name without a colon is returned whole. The result is a view into
// the argument, so it lives no longer than the text it was cut from.
std::string_view NomLocal(std::string_view ANom) {
  const size_t p = ANom.find(':');
  return p == std::string_view::npos ? ANom : ANom.substr(p + 1);
}

std::string_view Prefixe(std::string_view ANom) {
  const size_t p = ANom.find(':');
  return p == std::string_view::npos ? std::string_view{} : ANom.substr(0, p);
}

// The namespace bound to the prefix of the node's name.
std::string_view EspaceDe(pugi::xml_node ANoeud) {
  const std::string_view prefixe = Prefixe(ANoeud.name());
  // Walks outwards from the node, so the nearest declaration wins over one further out. For
  // "NS1:Lire" it looks for "xmlns:NS1", where substr(6) drops "xmlns:"; a name without prefix
  // looks for plain "xmlns". The walk stops at the document node, and a prefix bound nowhere gives
  // an empty view.
  for (pugi::xml_node n = ANoeud; n && n.type() == pugi::node_element; n = n.parent()) {
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
      const std::string_view nom = a.name();
      if (prefixe.empty() ? nom == "xmlns" : (nom.starts_with("xmlns:") && nom.substr(6) == prefixe)) return a.value();
    }
  }
  return {};
}

bool EstDeclarationEspace(std::string_view ANom) { return ANom.starts_with("xmlns"); }

pugi::xml_attribute AttributLocal(pugi::xml_node ANoeud, std::string_view ANom) {
  for (pugi::xml_attribute a = ANoeud.first_attribute(); a; a = a.next_attribute()) {
    const std::string_view nom = a.name();
    // The local name of a declaration such as xmlns:id is also "id", so declarations must be ruled
    // out or they would pass for the attribute sought.
    if (NomLocal(nom) == ANom && !EstDeclarationEspace(nom)) return a;
  }
  return {};
}

// The attributes that tell how a value is written (a reference, a nil),
// each the first of its local name, found in one pass.
struct TAttributsValeur {
  pugi::xml_attribute Href, Ref, Nil;
};

TAttributsValeur AttributsValeur(pugi::xml_node ANoeud) {
  TAttributsValeur r;
  for (pugi::xml_attribute a = ANoeud.first_attribute(); a; a = a.next_attribute()) {
    const std::string_view nom = a.name();
    if (EstDeclarationEspace(nom)) continue;
    const std::string_view local = NomLocal(nom);
    pugi::xml_attribute* cible = local == "href" ? &r.Href : local == "ref" ? &r.Ref : local == "nil" ? &r.Nil : nullptr;
    if (cible && !*cible) *cible = a;
  }
  return r;
}

pugi::xml_node EnfantLocal(pugi::xml_node ANoeud, std::string_view ANom) {
  for (pugi::xml_node e = ANoeud.first_child(); e; e = e.next_sibling())
    if (e.type() == pugi::node_element && NomLocal(e.name()) == ANom) return e;
  return {};
}

// Strips the four white space characters of XML at both ends without copying; text made only of
// them becomes empty, which the number readers refuse.
std::string_view Rogner(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

[[noreturn]] void ValeurInvalide(std::string_view AValeur, const TDescripteurTypeSoap& AType) {
  // At most 64 bytes of the client's value are quoted, so that a huge value does not make a huge
  // fault message.
  Refuser("Valeur \"" + std::string(AValeur.substr(0, 64)) + "\" invalide pour le type " + std::string(AType.NomXml));
}

template <class T>
T LireEntier(std::string_view s, const TDescripteurTypeSoap& AType) {
  std::string_view t = Rogner(s);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  // Every integer type is read through int64_t, wide enough for the range of each T used here, and
  // narrowed only after the range check. "300" for a uint8_t is read as 300, exceeds 255 and is
  // refused instead of wrapping to 44. The end pointer must reach the end of the text, so "12a" is
  // refused too.
  int64_t v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || v < std::numeric_limits<T>::min() ||
      v > static_cast<int64_t>(std::numeric_limits<T>::max()))
    ValeurInvalide(s, AType);
  return static_cast<T>(v);
}

double LireDouble(std::string_view s, const TDescripteurTypeSoap& AType) {
  const std::string_view t = Rogner(s);
  if (t == "INF") return std::numeric_limits<double>::infinity();
  if (t == "-INF") return -std::numeric_limits<double>::infinity();
  if (t == "NaN") return std::numeric_limits<double>::quiet_NaN();
  double v = 0;
  // from_chars ignores the locale, so the decimal separator is always a point: "1.5e3" gives 1500,
  // while "1,5" stops at the comma and is refused because text remains.
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) ValeurInvalide(s, AType);
  return v;
}

// "YYYY-MM-DD", then for a dateTime "THH:MM:SS" with optional fraction and
// zone (the zone is read and ignored: values carry no zone).
TDateTime LireDate(std::string_view s, bool AAvecHeure, const TDescripteurTypeSoap& AType) {
  const std::string_view t = Rogner(s);
  // Reads exactly n digits at a fixed position, refusing a sign, a space or the end of the text,
  // so no caller has to check the digits itself.
  auto nombre = [&](size_t debut, size_t n) {
    if (debut + n > t.size()) ValeurInvalide(s, AType);
    int v = 0;
    for (size_t i = debut; i < debut + n; ++i) {
      if (t[i] < '0' || t[i] > '9') ValeurInvalide(s, AType);
      v = v * 10 + (t[i] - '0');
    }
    return v;
  };
  // The length is tested first because the two separators are then read by index.
  if (t.size() < 10 || t[4] != '-' || t[7] != '-') ValeurInvalide(s, AType);
  TDateTime date;
  if (!plat::TryEncodeDate(nombre(0, 4), nombre(5, 2), nombre(8, 2), date)) ValeurInvalide(s, AType);
  size_t p = 10;
  // The time is optional even for a dateTime: "2024-05-01" alone leaves the time part at zero. For
  // a plain date a "T" is not consumed here and is refused further down as an invalid zone.
  if (AAvecHeure && p < t.size() && t[p] == 'T') {
    if (t.size() < p + 9 || t[p + 3] != ':' || t[p + 6] != ':') ValeurInvalide(s, AType);
    const int h = nombre(p + 1, 2), mi = nombre(p + 4, 2), se = nombre(p + 7, 2);
    p += 9;
    int ms = 0;
    if (p < t.size() && t[p] == '.') {
      size_t q = p + 1, chiffres = 0;
      while (q < t.size() && t[q] >= '0' && t[q] <= '9') {
        // Only the first three digits count and the rest are skipped, so ".123456" gives 123 ms.
        // Shorter fractions are scaled up below: ".5" gives 5 after one digit, then 50 and 500.
        if (chiffres < 3) ms = ms * 10 + (t[q] - '0');
        ++chiffres;
        ++q;
      }
      if (chiffres == 0) ValeurInvalide(s, AType);
      for (; chiffres < 3; ++chiffres) ms *= 10;
      p = q;
    }
    TDateTime heure;
    if (!plat::TryEncodeTime(h == 24 ? 0 : h, mi, se, ms, heure)) ValeurInvalide(s, AType);
    date = TDateTime(date.Value + heure.Value);
  }
  if (p < t.size()) {
    const std::string_view zone = t.substr(p);
    const bool valide = zone == "Z" || (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':');
    if (!valide) ValeurInvalide(s, AType);
  }
  return date;
}

// Counts elements only, by the same test as the loop that fills an array, so that the size
// allocated and the items written agree even when text lies between the items.
size_t CompterElements(pugi::xml_node ANoeud) {
  size_t n = 0;
  for (pugi::xml_node e = ANoeud.first_child(); e; e = e.next_sibling())
    if (e.type() == pugi::node_element) ++n;
  return n;
}

}  // namespace

// All that is remembered of one request. The document owns the text that the node handles and
// string views here point into, so it must neither be reloaded nor go away while they are in use.
// The index of ids and the list of parts are built at first need.
struct TLecteurSoap::TEtat {
  pugi::xml_document Document;
  pugi::xml_node Operation;
  bool V12 = false;
  std::unordered_map<std::string_view, pugi::xml_node> Ids;
  bool IdsConstruits = false;
  // How many more values may be decoded, counted over all the parts together and never refilled.
  size_t Budget = 0;
  std::vector<pugi::xml_node> EnCours;  // the targets of references being decoded

  void ConstruireIds() {
    // Set before the walk, so a request without ids is not walked again at each reference.
    IdsConstruits = true;
    pugi::xml_node n = Document.document_element();
    while (n) {
      if (n.type() == pugi::node_element) {
        // emplace keeps the entry already there, so of two elements with the same id the first in
        // document order is the target.
        if (pugi::xml_attribute id = AttributLocal(n, "id")) Ids.emplace(id.value(), n);
      }
      if (n.first_child()) {
        n = n.first_child();
        continue;
      }
      while (n && !n.next_sibling()) n = n.parent();
      if (n) n = n.next_sibling();
    }
  }

  // The id a value refers to ("#id"): href, or SOAP 1.2's ref (a bare id);
  // nothing for a value written in place.
  std::optional<std::string> Reference(const TAttributsValeur& AAttributs) const {
    pugi::xml_attribute ref = AAttributs.Href;
    if (!ref && V12) ref = AAttributs.Ref;
    if (!ref) return std::nullopt;
    std::string reference = ref.value();
    // Brings both forms to one, so that Cible has a single syntax to handle: in SOAP 1.2 "id1"
    // becomes "#id1". In SOAP 1.1 the text is left alone, and Cible refuses it as not local if it
    // lacks the "#".
    if (V12 && !reference.starts_with('#')) reference.insert(0, 1, '#');
    return reference;
  }

  static bool EstNul(const TAttributsValeur& AAttributs) {
    const pugi::xml_attribute nil = AAttributs.Nil;
    return nil && (std::string_view(nil.value()) == "true" || std::string_view(nil.value()) == "1");
  }

  // The operation's child elements by local name, in order, with their
  // attributes, listed at the first look-up: every part is looked for
  // twice (presence, then value).
  struct TPartie {
    std::string_view Nom;
    pugi::xml_node Noeud;
    TAttributsValeur Attributs;
  };
  std::vector<TPartie> Parties;
  bool PartiesListees = false;

  // The first element of a given name wins when a name is repeated, and null means the part is
  // absent. The pointer stays valid because the list no longer changes once it is built.
  const TPartie* Partie(std::string_view ANom) {
    if (!PartiesListees) {
      PartiesListees = true;
      Parties.reserve(8);
      for (pugi::xml_node e = Operation.first_child(); e; e = e.next_sibling())
        if (e.type() == pugi::node_element) Parties.push_back({NomLocal(e.name()), e, AttributsValeur(e)});
    }
    for (const TPartie& p : Parties)
      if (p.Nom == ANom) return &p;
    return nullptr;
  }

  pugi::xml_node Cible(std::string_view AReference) {
    if (!AReference.starts_with('#')) Refuser("Référence \"" + std::string(AReference.substr(0, 64)) + "\" non locale");
    if (!IdsConstruits) ConstruireIds();
    const auto i = Ids.find(AReference.substr(1));
    if (i == Ids.end()) Refuser("Référence \"" + std::string(AReference.substr(0, 64)) + "\" introuvable");
    return i->second;
  }

  // AAttributs: the node's, when they are known already.
  void Decoder(pugi::xml_node ANoeud, const TDescripteurTypeSoap& AType, void* AValeur, int AProfondeur,
               const TAttributsValeur* AAttributs = nullptr) {
    // References let decoding go deeper than the document itself, whose depth the constructor has
    // limited, so the recursion needs a bound of its own.
    if (AProfondeur > 2 * KProfondeurMaxSoap) Refuser("Valeurs imbriquées trop profondément");
    // Each call costs one unit, a reference and its target costing two. This stops a small request
    // from growing without limit by referring many times to the same large element, which is
    // decoded afresh each time.
    if (Budget == 0) Refuser("La requête contient trop de valeurs pour sa taille");
    --Budget;
    const TAttributsValeur attributs = AAttributs ? *AAttributs : AttributsValeur(ANoeud);
    if (const std::optional<std::string> reference = Reference(attributs)) {
      const pugi::xml_node cible = Cible(*reference);
      // Only targets still being decoded count as a cycle: an element that refers back to one
      // enclosing it is refused, whereas two siblings may share a target, since it is popped after
      // the first.
      for (const pugi::xml_node& n : EnCours)
        if (n == cible) Refuser("Références circulaires dans la requête");
      EnCours.push_back(cible);
      Decoder(cible, AType, AValeur, AProfondeur + 1);
      EnCours.pop_back();
      return;
    }
    // A nil leaves the value as the caller initialised it; nothing is reset here. The test comes
    // after the reference, so the target's own nil is honoured by the nested call.
    if (EstNul(attributs)) return;
    switch (AType.Nature) {
      case TypeNatureSoap::Scalaire: Scalaire(ANoeud.child_value(), AType, AValeur); return;
      case TypeNatureSoap::Tableau: Tableau(ANoeud, AType, AValeur, AProfondeur); return;
      case TypeNatureSoap::Structure:
        // The description drives the decoding, not the request: fields may come in whatever order,
        // an absent one keeps its initial value, unknown elements are ignored and the first of a
        // repeated name is taken. Decalage is the field's offset in bytes, hence the char pointer.
        for (const TChampSoap& c : AType.Champs)
          if (pugi::xml_node e = EnfantLocal(ANoeud, c.Nom))
            Decoder(e, *c.Type, static_cast<char*>(AValeur) + c.Decalage, AProfondeur + 1);
        return;
    }
  }

  void Tableau(pugi::xml_node ANoeud, const TDescripteurTypeSoap& AType, void* AValeur, int AProfondeur) {
    const size_t n = CompterElements(ANoeud);
    pugi::xml_attribute declare = AttributLocal(ANoeud, "arrayType");
    if (!declare) declare = AttributLocal(ANoeud, "arraySize");
    if (declare) {
      // "ns:type[N]" (SOAP 1.1) or "N" (SOAP 1.2): N must be the items present.
      std::string_view t = declare.value();
      // "xsd:int[3]" is cut to "3". An arrayType without a closing bracketed part states no length
      // and is emptied, while an arraySize is kept as it is. An empty length or "*" then skips the
      // check, and "2,3" is refused because the number does not use up the text.
      if (const size_t p = t.rfind('['); p != std::string_view::npos && t.ends_with(']'))
        t = t.substr(p + 1, t.size() - p - 2);
      else if (std::string_view(declare.name()).ends_with("arrayType"))
        t = {};
      t = Rogner(t);
      if (!t.empty() && t != "*") {
        uint64_t v = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        if (r.ec != std::errc() || r.ptr != t.data() + t.size() || v != n)
          Refuser("Taille de tableau déclarée incohérente avec ses éléments");
      }
    }
    // Must precede the resizing: each item will cost at least one unit, so an array that could not
    // be decoded anyway is refused before memory is taken for it.
    if (n > Budget) Refuser("La requête contient trop de valeurs pour sa taille");
    // The array is sized once and the items are decoded in place, so the pointer to the first item
    // stays good throughout the loop, which moves on by TailleItem bytes for each element.
    auto* item = static_cast<char*>(AType.Tableau->Redimensionner(AValeur, n));
    const size_t pas = AType.Tableau->TailleItem;
    for (pugi::xml_node e = ANoeud.first_child(); e; e = e.next_sibling()) {
      if (e.type() != pugi::node_element) continue;
      Decoder(e, *AType.Item, item, AProfondeur + 1);
      item += pas;
    }
  }

  // Writes through an untyped pointer, so v must point to an object of exactly the type the
  // description stands for; each case fixes that type by its cast.
  static void Scalaire(std::string_view s, const TDescripteurTypeSoap& AType, void* v) {
    switch (AType.Scalaire) {
      case TypeScalaireSoap::Booleen: {
        const std::string_view t = Rogner(s);
        if (t == "true" || t == "1") *static_cast<bool*>(v) = true;
        else if (t == "false" || t == "0") *static_cast<bool*>(v) = false;
        else ValeurInvalide(s, AType);
        return;
      }
      case TypeScalaireSoap::Octet: *static_cast<uint8_t*>(v) = LireEntier<uint8_t>(s, AType); return;
      case TypeScalaireSoap::Mot: *static_cast<uint16_t*>(v) = LireEntier<uint16_t>(s, AType); return;
      case TypeScalaireSoap::Entier: *static_cast<int32_t*>(v) = LireEntier<int32_t>(s, AType); return;
      case TypeScalaireSoap::Cardinal: *static_cast<uint32_t*>(v) = LireEntier<uint32_t>(s, AType); return;
      case TypeScalaireSoap::Double: *static_cast<double*>(v) = LireDouble(s, AType); return;
      // Unlike the other kinds, a string is not trimmed: leading and trailing spaces belong to the
      // value.
      case TypeScalaireSoap::Chaine: *static_cast<Chaine*>(v) = plat::FromUtf8(s); return;
      case TypeScalaireSoap::Enumeration: {
        // The value stored is the position of the name in Valeurs, in one byte: with the names
        // "A", "B" and "C", the text "C" stores 2. The order of the names must therefore follow
        // the ordinals of the enumeration.
        const std::string_view t = Rogner(s);
        for (size_t i = 0; i < AType.Valeurs.size(); ++i)
          if (AType.Valeurs[i] == t) {
            *static_cast<uint8_t*>(v) = static_cast<uint8_t>(i);
            return;
          }
        ValeurInvalide(s, AType);
      }
      case TypeScalaireSoap::DateHeure:
        *static_cast<TXSDateTime*>(v) = {LireDate(s, true, AType), false};
        return;
      case TypeScalaireSoap::Date: *static_cast<TXSDate*>(v) = {LireDate(s, false, AType), false}; return;
    }
  }
};

TLecteurSoap::TLecteurSoap(std::string_view ARequete) : FEtat(std::make_unique<TEtat>()) {
  TEtat& e = *FEtat;
  // load_buffer copies the bytes, so ARequete need not outlive the constructor. By default pugixml
  // drops a DOCTYPE silently; parse_doctype keeps it as a node, without which the refusal below
  // would find nothing.
  const pugi::xml_parse_result r = e.Document.load_buffer(ARequete.data(), ARequete.size(),
                                                          pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
  if (!r) Refuser(std::string("Requête SOAP mal formée : ") + r.description());
  for (pugi::xml_node n = e.Document.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_doctype) Refuser("Les déclarations de type de document (DOCTYPE) sont refusées");
  // Depth of every node, without recursion.
  int profondeur = 0;
  // Goes down to the first child, else to the next sibling, else up until there is one, with the
  // counter following each move. This must come before any decoding, which does recurse.
  for (pugi::xml_node n = e.Document.first_child(); n;) {
    if (const pugi::xml_node enfant = n.first_child()) {
      n = enfant;
      if (++profondeur > KProfondeurMaxSoap) Refuser("Éléments imbriqués trop profondément");
      continue;
    }
    pugi::xml_node suivant = n.next_sibling();
    while (!suivant) {
      n = n.parent();
      --profondeur;
      if (!n) break;
      suivant = n.next_sibling();
    }
    n = suivant;
  }
  const pugi::xml_node enveloppe = e.Document.document_element();
  const std::string_view espace = EspaceDe(enveloppe);
  // The name is tested before the namespace, so that a document that is no envelope gets the
  // ordinary refusal and only a real "Envelope" in another namespace is reported as a version
  // mismatch.
  if (NomLocal(enveloppe.name()) != "Envelope") Refuser("La requête n'est pas une enveloppe SOAP");
  if (espace != KEnveloppe11 && espace != KEnveloppe12)
    throw EVersionSoapIncompatible(plat::Format(LoadResString(LecteurSoap_RS_VersionEnveloppeInconnue_S),
                                                {std::string(espace.substr(0, 200))}));
  e.V12 = espace == KEnveloppe12;
  const pugi::xml_node corps = EnfantLocal(enveloppe, "Body");
  if (!corps) Refuser("L'enveloppe SOAP n'a pas de corps");
  for (pugi::xml_node n = corps.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    // In the encoded form the body may also hold elements that are only targets of references.
    // Those marked root="0" are passed over, so the operation is the first element not so marked.
    const pugi::xml_attribute racine = AttributLocal(n, "root");
    if (racine && std::string_view(racine.value()) == "0") continue;
    e.Operation = n;
    break;
  }
  if (!e.Operation) Refuser("Le corps de l'enveloppe SOAP est vide");
  // The shortest element, "<a/>", takes 4 bytes, so a request without references cannot hold more
  // elements than a quarter of its size; the 16 leaves small requests some room. A request of 400
  // bytes may decode 116 values.
  e.Budget = ARequete.size() / 4 + 16;
}

TLecteurSoap::~TLecteurSoap() = default;

bool TLecteurSoap::Soap12() const { return FEtat->V12; }

// The view points into the document, so it is valid only as long as the reader lives.
std::string_view TLecteurSoap::NomOperation() const { return NomLocal(FEtat->Operation.name()); }

std::string_view TLecteurSoap::EspaceOperation() const { return EspaceDe(FEtat->Operation); }

// False means the part is absent and AValeur untouched. True does not prove that a value was
// written: a nil part also returns true and leaves AValeur as it was, which only PresencePartie
// tells apart.
bool TLecteurSoap::LirePartie(std::string_view ANom, const TDescripteurTypeSoap& AType, void* AValeur) {
  const TEtat::TPartie* partie = FEtat->Partie(ANom);
  if (!partie) return false;
  FEtat->Decoder(partie->Noeud, AType, AValeur, 0, &partie->Attributs);
  return true;
}

// Follows references to the element that holds the value, without spending budget, and throws like
// the decoding does when a target is missing or not local.
TypePresencePartie TLecteurSoap::PresencePartie(std::string_view ANom) {
  const TEtat::TPartie* partie = FEtat->Partie(ANom);
  if (!partie) return TypePresencePartie::Absente;
  pugi::xml_node n = partie->Noeud;
  // A chain longer than this is circular: decoding refuses it.
  for (int i = 0; i < KProfondeurMaxSoap; ++i) {
    const TAttributsValeur attributs = i == 0 ? partie->Attributs : AttributsValeur(n);
    const std::optional<std::string> reference = FEtat->Reference(attributs);
    if (!reference) {
      if (TEtat::EstNul(attributs)) return TypePresencePartie::Nulle;
      // pugixml drops text made only of white space by default, so an element holding nothing else
      // also counts as Vide.
      return n.first_child() ? TypePresencePartie::Presente : TypePresencePartie::Vide;
    }
    n = FEtat->Cible(*reference);
  }
  // Reporting the part as present makes the caller go on to LirePartie, where the refusal is
  // thrown.
  return TypePresencePartie::Presente;
}
