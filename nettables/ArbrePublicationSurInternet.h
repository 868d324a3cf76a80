// The product's default tree of web-publication settings: every section
// and key, in creation order, with its kind, its default and whether it is
// published (1555 entries).
//
// The tree is declared once as data, in a small outline (the .cpp): one
// entry per line, nested by indentation; a repeated sub-tree is written
// once and instantiated per index (`for`), or once as a template (`def` /
// `use`) for the tabs and the display genres. A default is a text in the
// value forms of the settings (model/publication/HttpChaine.h), or the text
// of a translation key looked up at each bring-up, or one of the values
// taken from the base (the main establishment's name, the teachers'
// password length).
#pragma once

#include <cstdint>
#include <vector>

#include "model/types/Type_HttpVariable.h"
#include "platform/text/Text.h"

enum class TypeSourceValeurPublication : uint8_t {
  Texte,               // Valeur as it stands
  Traduction,          // the text of the translation key Valeur
  NomEtablissement,    // the main establishment's name, else the default one
  LongueurMotDePasse,  // 12, or 0 for a base read below 6.0.99; set as by a user
};

struct TypeEntreeArbrePublication {
  TypeHttpVariable Type = TypeHttpCategorie;
  Chaine Nom;
  uint32_t Indice = 0;
  TypeSourceValeurPublication Source = TypeSourceValeurPublication::Texte;
  Chaine Valeur;
  bool Publie = true;
  std::vector<TypeEntreeArbrePublication> Enfants;
};

// The top-level sections, in their order (built once).
const std::vector<TypeEntreeArbrePublication>& ArbrePublicationSurInternet();
// Entries of a tree, sections and keys.
size_t NombreEntreesArbre(const std::vector<TypeEntreeArbrePublication>& AArbre);
