// The XML form of a property tree.
//
// `TSauvegardeurXML` writes a tree's entries as child elements of an XML
// node, one element per entry, named after the value's kind ("Integer",
// "Cardinal", "Int64", "Extended", "String", "Boolean", "Proprietes", "Set",
// "Blob", "TDateTime") with the entry's name in the attribute "nom" and the
// value in the attribute "val" or in the element's text, and reads such
// elements back. The document (its declaration, its root, its file) belongs
// to the caller; parsing, writing and the escaping of markup are pugixml's.
//
// Thread contract: none; a saver and its document are used by one thread.
#pragma once

#include <pugixml.hpp>

#include "foundation/props/TSauvegardeur.h"

class TSauvegardeurXML : public TSauvegardeur {
 public:
  explicit TSauvegardeurXML(pugi::xml_node ANode) : FNode(ANode) {}

  // Empties AProps, then reads the node's children into it; comments and
  // processing instructions are skipped. An element of an unknown name
  // (case counts) or a non-blank text raises EExceptionSauvegardeurXML
  // "Tag de type inconnu : <name>"; a value that does not convert raises the
  // conversion's error. Always answers 0. Reading n entries costs
  // O(n log n) whatever their order.
  int32_t Lire(TProprietes* AProps) override;
  // Appends AProps's direct entries to the node, sub-trees recursively.
  void Ecrire(TProprietes* AProps) override;
  void Rewind() override {}

  static void EcrireXML(TProprietes* AProps, pugi::xml_node ANode);
  static int32_t LireXML(TProprietes* AProps, pugi::xml_node ANode);
  static int32_t MettreAJourXML(TProprietes* APropsRef, pugi::xml_node ANode, TProprietes* APropsInconnue);

 private:
  pugi::xml_node FNode;
};
