#include "app/system/FonctionsXML.h"

#include <limits>
#include <string>

#include "platform/text/Numbers.h"

namespace {

std::string Utf8(const Chaine& s) { return plat::ToUtf8(s); }

void ExigerNoeud(pugi::xml_node ANoeud) {
  if (!ANoeud) throw EErreurDOM(u"Nœud XML absent");
}

pugi::xpath_node_set Selectionner(pugi::xml_node ANoeud, const Chaine& AExpression) {
  ExigerNoeud(ANoeud);
  try {
    return ANoeud.select_nodes(Utf8(AExpression).c_str());
  } catch (const pugi::xpath_exception& e) {
    throw EErreurDOM(u"Expression XPath incorrecte \"" + AExpression + u"\" : " + plat::FromUtf8(e.what()));
  }
}

Chaine Valeur(const pugi::xpath_node& ANoeud) {
  if (ANoeud.attribute()) return plat::FromUtf8(ANoeud.attribute().value());
  return plat::FromUtf8(ANoeud.node().value());
}

// Optional sign then decimal digits, within 32 bits.
bool LireEntierDecimal(const Chaine& ATexte, int32_t& AValeur) {
  size_t i = 0;
  bool negatif = false;
  if (i < ATexte.size() && (ATexte[i] == u'-' || ATexte[i] == u'+')) negatif = ATexte[i++] == u'-';
  if (i == ATexte.size()) return false;
  int64_t v = 0;
  for (; i < ATexte.size(); ++i) {
    char16_t c = ATexte[i];
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
    if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
  }
  if (negatif) v = -v;
  if (v > std::numeric_limits<int32_t>::max()) return false;
  AValeur = static_cast<int32_t>(v);
  return true;
}

}  // namespace

pugi::xpath_node_set SelectionnerNoeudsXPath(pugi::xml_node ANoeud, const Chaine& AExpression) {
  return Selectionner(ANoeud, AExpression);
}

bool NoeudXPathExiste(pugi::xml_node ANoeud, const Chaine& AExpression) {
  return !Selectionner(ANoeud, AExpression).empty();
}

pugi::xpath_node SelectionnerNoeudXPath(pugi::xml_node ANoeud, const Chaine& AExpression) {
  pugi::xpath_node_set noeuds = Selectionner(ANoeud, AExpression);
  if (noeuds.empty()) return pugi::xpath_node();
  return noeuds.first();
}

Chaine ValeurNoeudXPath(pugi::xml_node ANoeud, const Chaine& AExpression) {
  pugi::xpath_node n = SelectionnerNoeudXPath(ANoeud, AExpression);
  return n ? Valeur(n) : Chaine();
}

Chaine TexteNoeud(pugi::xml_node ANoeud) { return ValeurNoeudXPath(ANoeud, u"text()"); }

Chaine TexteNoeudXPath(pugi::xml_node ANoeud, const Chaine& AExpression) {
  pugi::xpath_node n = SelectionnerNoeudXPath(ANoeud, AExpression);
  // An attribute has no text child.
  if (!n || !n.node()) return Chaine();
  return TexteNoeud(n.node());
}

int32_t EntierNoeudXPath(pugi::xml_node ANoeud, const Chaine& AExpression, int32_t ADefaut) {
  int32_t v = 0;
  return LireEntierDecimal(TexteNoeudXPath(ANoeud, AExpression), v) ? v : ADefaut;
}

void AffecterAttributXml(pugi::xml_node ANoeud, const Chaine& ANom, const std::optional<Chaine>& AValeur) {
  ExigerNoeud(ANoeud);
  if (ANoeud.type() != pugi::node_element && ANoeud.type() != pugi::node_declaration)
    throw EErreurDOM(u"Le nœud XML ne porte pas d'attributs : \"" + ANom + u"\"");
  std::string nom = Utf8(ANom);
  if (!AValeur) {
    ANoeud.remove_attribute(nom.c_str());
    return;
  }
  pugi::xml_attribute a = ANoeud.attribute(nom.c_str());
  if (!a) a = ANoeud.append_attribute(nom.c_str());
  if (!a || !a.set_value(Utf8(*AValeur).c_str())) throw EErreurDOM(u"Attribut XML refusé : \"" + ANom + u"\"");
}

pugi::xml_node AjouterElementXml(pugi::xml_node ANoeud, const Chaine& ANom, const Chaine& ATexte) {
  ExigerNoeud(ANoeud);
  pugi::xml_node element = ANoeud.append_child(Utf8(ANom).c_str());
  if (!element) throw EErreurDOM(u"Élément XML refusé : \"" + ANom + u"\"");
  if (!ATexte.empty()) {
    pugi::xml_node texte = element.append_child(pugi::node_pcdata);
    if (!texte || !texte.set_value(Utf8(ATexte).c_str())) throw EErreurDOM(u"Texte XML refusé : \"" + ANom + u"\"");
  }
  return element;
}

pugi::xml_node AjouterElementXmlEntier(pugi::xml_node ANoeud, const Chaine& ANom, int64_t AEntier) {
  return AjouterElementXml(ANoeud, ANom, plat::IntToStr(AEntier));
}
