// Small operations over an XML document: node selection by XPath, the text
// and integer value of a node, and the adding of elements and attributes.
//
// The document is pugixml's; node arguments are its nodes, expressions are
// XPath 1.0. Texts cross the boundary as UTF-16 (`Chaine`); the document
// holds UTF-8. Whatever the document refuses (a null node, an expression that
// does not compile, an element or attribute that cannot be added there)
// raises EErreurDOM; a selection that finds nothing is not an error.
//
// Thread contract: none of its own; a document is used by one thread at a
// time.
#pragma once

#include <cstdint>
#include <optional>

#include <pugixml.hpp>

#include "platform/exception/Exception.h"
#include "platform/text/Text.h"

// The document refused an operation.
class EErreurDOM : public Exception {
 public:
  using Exception::Exception;
};

// The nodes (elements, texts, attributes ...) that the expression selects
// from the node, in document order.
pugi::xpath_node_set SelectionnerNoeudsXPath(pugi::xml_node ANoeud, const Chaine& AExpression);
// The expression selects at least one node.
bool NoeudXPathExiste(pugi::xml_node ANoeud, const Chaine& AExpression);
// The first node selected; an empty xpath_node when none.
pugi::xpath_node SelectionnerNoeudXPath(pugi::xml_node ANoeud, const Chaine& AExpression);
// The value of the first selected node (a text's characters, an attribute's
// value; an element has none); empty when none.
Chaine ValeurNoeudXPath(pugi::xml_node ANoeud, const Chaine& AExpression);
// The value of the node's first text child: ValeurNoeudXPath(ANoeud, "text()").
Chaine TexteNoeud(pugi::xml_node ANoeud);
// TexteNoeud of the first node selected; empty when none (or an attribute).
Chaine TexteNoeudXPath(pugi::xml_node ANoeud, const Chaine& AExpression);
// The decimal integer (optional sign, digits, 32-bit range) of
// TexteNoeudXPath; ADefaut when it is not one ("12a", "", "$10").
int32_t EntierNoeudXPath(pugi::xml_node ANoeud, const Chaine& AExpression, int32_t ADefaut);
// Sets the attribute to the value, or removes it when the value is absent.
// Elements and the XML declaration carry attributes; any other node raises.
void AffecterAttributXml(pugi::xml_node ANoeud, const Chaine& ANom, const std::optional<Chaine>& AValeur);
// Appends to the node a new element of that name, with a text child when
// the text is not empty; answers the element.
pugi::xml_node AjouterElementXml(pugi::xml_node ANoeud, const Chaine& ANom, const Chaine& ATexte);
// AjouterElementXml with the integer's decimal text.
pugi::xml_node AjouterElementXmlEntier(pugi::xml_node ANoeud, const Chaine& ANom, int64_t AEntier);
