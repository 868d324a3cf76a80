/*
 * Stores a property tree as XML elements and rebuilds it from them. The element name gives the
 * kind, the "nom" attribute the entry's name, and the value sits in the "val" attribute, in the
 * text or in child elements, depending on the kind. `EcrireNoeud` recurses through the tree to
 * write it; on reading, `LireNoeud` finds the kind and checks the depth, and `LireValeur` converts
 * one element and calls `LireNoeud` again for a sub-tree. An unknown element raises here instead
 * of being skipped and counted, so `Lire` answers 0 whenever it returns.
 */
#include "foundation/props/TSauvegardeurXML.h"

#include <strings.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/object/Possede.h"
#include "foundation/object/Ressources.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {

ZV_RESSOURCE(RS_TagInconnu, u"Tag de type inconnu : %s");
ZV_RESSOURCE(RS_BooleenIncorrect, u"'%s' n'est pas une valeur booléenne correcte");
ZV_RESSOURCE(RS_TropProfond, u"Sous-propriétés imbriquées trop profondément");

using TProps = TProprietes;
using TValeur = TProprietes::TypeValeurProp;

// Element names, by kind ordinal.
constexpr const char* CNomsElements[TProps::NbTypesProp] = {
    "Integer", "Cardinal", "Int64", "Extended", "String", "Boolean", "Proprietes", "Set", "Blob", "TDateTime",
};

constexpr char CChiffresHexa[] = "0123456789ABCDEF";

std::string EnHexa(const uint8_t* octets, size_t n) {
  std::string r;
  r.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // High digit first: 0x4B gives "4B", the order in which `DepuisHexa` reads a pair.
    r += CChiffresHexa[octets[i] >> 4];
    r += CChiffresHexa[octets[i] & 0x0F];
  }
  return r;
}

int ChiffreHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Decodes pairs of hexadecimal digits into at most `n` bytes, stopping at
// the first pair that is not two digits.
void DepuisHexa(std::string_view texte, uint8_t* octets, size_t n) {
  // A lone last digit is ignored: "4B7" gives the single byte 4B. Bytes that are not reached keep
  // what the caller put there.
  for (size_t i = 0; i < n && 2 * i + 1 < texte.size(); ++i) {
    const int h = ChiffreHexa(texte[2 * i]), l = ChiffreHexa(texte[2 * i + 1]);
    if (h < 0 || l < 0) return;
    octets[i] = static_cast<uint8_t>(h * 16 + l);
  }
}

std::string TexteFlottant(double v) { return plat::ToUtf8(plat::FloatToStr(v)); }

// The element's text: its text and CDATA children, in order.
std::string TexteElement(pugi::xml_node ANode) {
  // Other children are passed over and the pieces joined: "ab", a comment, then "cd" gives "abcd".
  std::string r;
  for (pugi::xml_node n : ANode.children()) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) r += n.value();
  }
  return r;
}

// Every line break (CR LF, lone LF, lone CR) as CR LF.
std::string NormaliserLignes(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      r += "\r\n";
      // Steps over the LF of a CR LF pair, which would otherwise give a second line break.
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else if (s[i] == '\n') {
      r += "\r\n";
    } else {
      r += s[i];
    }
  }
  return r;
}

bool LireBooleen(const Chaine& s) {
  const std::string t = plat::ToUtf8(s);
  if (strcasecmp(t.c_str(), "true") == 0) return true;
  if (strcasecmp(t.c_str(), "false") == 0) return false;
  // The writer's own "-1" and "0" match neither word and are read here as numbers; any value other
  // than zero is true.
  double v = 0;
  if (!plat::TryStrToFloat(s, v)) throw EConvertError(plat::Format(LoadResString(RS_BooleenIncorrect), {s}));
  return v != 0;
}

void EcrireNoeud(pugi::xml_node ANode, TProps* AProps) {
  for (int32_t i = 0; i < AProps->NbProprietes(); ++i) {
    Chaine nom;
    TValeur v;
    AProps->GetPropNumero(i, nom, v);
    pugi::xml_node e = ANode.append_child(CNomsElements[v.TypeProp]);
    // Stays empty for the kinds whose content goes into children, and then no "val" attribute is
    // written.
    std::string val;
    switch (v.TypeProp) {
      case TProps::tvInteger:
        val = std::to_string(v.VInteger);
        break;
      case TProps::tvCardinal:
        val = std::to_string(v.VCardinal);
        break;
      case TProps::tvInt64:
        val = std::to_string(v.VInt64);
        break;
      case TProps::tvExtended:
        // Narrowed to a double, so this form keeps double precision, where the tag-length-value
        // form keeps all ten bytes.
        val = TexteFlottant(static_cast<double>(v.VExtended));
        break;
      case TProps::tvTDateTime:
        val = TexteFlottant(v.VTDateTime);
        break;
      case TProps::tvBoolean:
        val = v.VBoolean ? "-1" : "0";
        break;
      case TProps::tvString:
        // An empty string gives an element without text, in which the reader finds no text and so
        // makes an empty string again.
        if (!v.VString.empty()) e.append_child(pugi::node_pcdata).set_value(v.VString.c_str());
        break;
      case TProps::tvProprietes:
        // A null sub-tree gives an element without children, which reads back as an empty tree.
        if (v.VProprietes) EcrireNoeud(e, v.VProprietes);
        break;
      case TProps::tvSet:
        e.append_child(pugi::node_pcdata).set_value(EnHexa(v.VSet.data(), v.VSet.size()).c_str());
        break;
      case TProps::tvBlob:
        if (v.VBuffer && v.VTaille > 0) {
          e.append_child(pugi::node_pcdata).set_value(EnHexa(v.VBuffer, static_cast<size_t>(v.VTaille)).c_str());
        }
        break;
    }
    // These two lines fix the order of the attributes: "nom", then "val".
    e.append_attribute("nom").set_value(plat::ToUtf8(nom).c_str());
    if (!val.empty()) e.append_attribute("val").set_value(val.c_str());
  }
}

// Declared ahead because `LireValeur` and `LireNoeud` call each other.
void LireNoeud(pugi::xml_node ANode, TProps* AProps, int AProfondeur);

// The value an element holds; the record owns its sub-tree or buffer.
// AProfondeur: the level of the sub-tree a "Proprietes" element fills.
TValeur LireValeur(pugi::xml_node e, int genre, int AProfondeur) {
  // A missing attribute reads as empty text in pugixml, so kinds that have no "val" can go through
  // this line too.
  const Chaine val = plat::FromUtf8(e.attribute("val").value());
  switch (genre) {
    case TProps::tvInteger:
      return TValeur::ImplicitDepuisInteger(plat::StrToInt(val));
    case TProps::tvCardinal:
      // Parsed on 64 bits because the upper half of the range, 4294967294 for example, does not
      // fit a signed 32-bit integer.
      return TValeur::ImplicitDepuisCardinal(static_cast<uint32_t>(plat::StrToInt64(val)));
    case TProps::tvInt64:
      return TValeur::ImplicitDepuisInt64(plat::StrToInt64(val));
    case TProps::tvExtended:
      return TValeur::ImplicitDepuisExtended(plat::StrToFloat(val));
    case TProps::tvTDateTime:
      return TValeur::ImplicitDepuisDateTime(TDateTime(plat::StrToFloat(val)));
    case TProps::tvBoolean:
      return TValeur::ImplicitDepuisBoolean(LireBooleen(val));
    case TProps::tvString: {
      TValeur r;
      r.TypeProp = TProps::tvString;
      r.VString = NormaliserLignes(TexteElement(e));
      return r;
    }
    case TProps::tvProprietes: {
      // Holds the sub-tree while its children are read, so an error among them frees it. Detacher
      // then hands it to the record returned, which `LireNoeud` wraps in a value object.
      TPossede<TProps> sous = CreerPossede<TProps>();
      LireNoeud(e, sous.get(), AProfondeur);
      return TValeur::ImplicitDepuisProprietes(sous.Detacher());
    }
    case TProps::tvSet: {
      TValeur r;
      r.TypeProp = TProps::tvSet;
      // Takes no more bytes than the set holds; further digits are ignored.
      DepuisHexa(TexteElement(e), r.VSet.data(), r.VSet.size());
      return r;
    }
    default: {  // tvBlob
      TValeur r;
      r.TypeProp = TProps::tvBlob;
      r.VBuffer = nullptr;
      const std::string texte = TexteElement(e);
      // The buffer's size comes from the text actually present.
      const size_t n = texte.size() / 2;
      // VTaille is a signed 32-bit count, so a larger size is refused before the buffer is
      // allocated.
      if (n > static_cast<size_t>(INT32_MAX)) ErreurArgumentHorsLimites();
      if (n > 0) {
        // The closing () zeroes the buffer. Decoding stops at a bad pair while VTaille still
        // counts the whole text, so "4BZZ" gives the two bytes 4B 00.
        r.VBuffer = new uint8_t[n]();
        r.VTaille = static_cast<int32_t>(n);
        DepuisHexa(texte, r.VBuffer, n);
      }
      return r;
    }
  }
}

void LireNoeud(pugi::xml_node ANode, TProps* AProps, int AProfondeur) {
  // The entries of this level go through one bulk load, so that reading n
  // entries costs O(n log n) whatever the order of their names.
  TProps::TChargement chargement;
  for (pugi::xml_node e : ANode.children()) {
    // Comments and processing instructions say nothing of the values.
    if (e.type() == pugi::node_comment || e.type() == pugi::node_pi || e.type() == pugi::node_declaration) continue;
    // Text directly under the node gets an empty name, which matches no kind, so it is refused as
    // an unknown tag.
    std::string_view nom = e.type() == pugi::node_element ? e.name() : "";
    // Drops a namespace prefix: "x:Integer" is read as "Integer". The error message below shows
    // the shortened name too.
    if (const size_t p = nom.find(':'); p != std::string_view::npos) nom.remove_prefix(p + 1);
    int genre = -1;
    for (int k = 0; k < TProps::NbTypesProp; ++k) {
      if (nom == CNomsElements[k]) genre = k;
    }
    if (genre < 0) {
      throw EExceptionSauvegardeurXML(
          plat::Format(LoadResString(RS_TagInconnu), {plat::FromUtf8(std::string(nom))}));
    }
    // The level of the entry, and of the sub-tree it may hold.
    const Chaine chemin = plat::FromUtf8(e.attribute("nom").value());
    // A "Proprietes" element named "a.b" at level 3 gives 3 + 1 + 1 = 5, the level its children
    // are then read at.
    const int32_t niveau = TSauvegardeur::NiveauDuNom(AProfondeur, chemin) + (genre == TProps::tvProprietes ? 1 : 0);
    // Checked before `LireValeur`, which is where the recursion happens, so nested elements cannot
    // take the calls past the limit.
    if (niveau > TSauvegardeur::KProfondeurMax) throw EExceptionSauvegardeurXML(LoadResString(RS_TropProfond));
    TValeur v = LireValeur(e, genre, niveau);
    TProps::TValeurProp* valeur;
    try {
      valeur = Creer<TProps::TValeurProp>(v);
    } catch (...) {
      // The value's storage is not owned by a value object yet; the error goes on.
      v.LibererContenu();
      throw;
    }
    chargement.Ajouter(AProps, chemin, valeur);
  }
  // Reached only when every element of this level was read; an error leaves without it. The
  // sub-trees have ended their own loads by now.
  chargement.Terminer();
}

}  // namespace

int32_t TSauvegardeurXML::Lire(TProprietes* AProps) {
  // LireNoeud only adds entries, so the emptying is done here once; sub-trees are created new and
  // need none.
  AProps->Vider();
  LireNoeud(FNode, AProps, 0);
  return 0;
}

void TSauvegardeurXML::Ecrire(TProprietes* AProps) { EcrireNoeud(FNode, AProps); }

void TSauvegardeurXML::EcrireXML(TProprietes* AProps, pugi::xml_node ANode) {
  // A pugixml node is a handle that owns nothing: the document behind it must stay alive during
  // the call.
  TSauvegardeurXML s(ANode);
  s.Ecrire(AProps);
}

int32_t TSauvegardeurXML::LireXML(TProprietes* AProps, pugi::xml_node ANode) {
  TSauvegardeurXML s(ANode);
  return s.Lire(AProps);
}

int32_t TSauvegardeurXML::MettreAJourXML(TProprietes* APropsRef, pugi::xml_node ANode, TProprietes* APropsInconnue) {
  TSauvegardeurXML s(ANode);
  return s.MettreAJour(APropsRef, APropsInconnue);
}
