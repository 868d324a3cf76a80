// The translation dictionary: every user-visible text of the system.
//
// Keyed texts are asked for with `Traduction(key)`; they come from the
// "CHAINES" table of the resource module of the executable (the language
// module once the language switching attached one, else the French table
// carried inside the program). A key names the unit that uses the text and
// the text's own name, with "_" and one letter per placeholder when it has
// some ("_D" an integer, "_S" a text); the caller fills the placeholders.
// Keys are found without regard to case; an unknown key gives the empty text.
//
// Resource strings (`ZV_RESSOURCE`, foundation/object/Ressources.h) are named
// "<Unit>_RS_<Name>"; the translation layer routes them through the same
// table (HooksTraduction.h), so a table entry under that name replaces the
// text declared in the code. Resource-string descriptions in the "DRC" form
// (numbered strings of a module) are entered too and found by number.
//
// "CHAINES" is UTF-8 text in which each translation is
//     <chaine cle="Key">Value</chaine>
// with XML entities in key and value; the value may span lines and its line
// breaks come back as CR LF.
//
// Thread contract: lookups are safe from any thread; creation, lookups and
// the language switch run under the dictionary's own lock. A lookup answers
// a copy of the text.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/translation/ChangementDeLangue.h"
#include "foundation/object/Possede.h"
#include "foundation/object/TObjetInterfacable.h"

// One translation.
struct TypeTraduction {
  Chaine Cle;               // as read, case kept
  int32_t IdRessource = 0;  // number of a resource string; 0 for a keyed text
  uint32_t Module = 0;      // module declaring the resource string; 0 for a keyed text
  Chaine Valeur;
};

// The table of translations: by key (without regard to case; the first entry
// of a key wins) and by resource number and module.
class TTableTraductions : public TObject {
 public:
  // False when the key is already in the table.
  bool CreerTraduction(const Chaine& ACle, int32_t AIdRessource, uint32_t AModule, const Chaine& AValeur);
  // Gives the article a new number and module.
  bool ModifierTraduction(const TypeTraduction* AArticle, int32_t AIdRessource, uint32_t AModule);
  // The article of the key, or nil.
  const TypeTraduction* ChercherTraduction(std::u16string_view ACle) const;
  // An article of that number and module, or nil. The index by number is
  // built at the first such lookup, so that loading does not maintain it.
  const TypeTraduction* ChercherTraduction(int32_t AIdRessource, uint32_t AModule);
  int Count() const { return static_cast<int>(FArticles.size()); }

 private:
  TypeTraduction* Article(const TypeTraduction* a);

  std::deque<TypeTraduction> FArticles;
  std::unordered_map<Chaine, size_t> FDictParCle;
  std::vector<size_t> FIndexParIdRessource;
  bool FIndexActif = false;
};

// Reads a "CHAINES" text into the table (entries whose entities are
// malformed are skipped).
void ChargerChainesDepuisTexte(std::string_view AUtf8, TTableTraductions& ATable);
// Reads the module's "CHAINES" resource, when it has one.
void ChargerChaines(THandleModule AModule, TTableTraductions& ATable);
// Enters a resource-string description ("#define NAME ID" lines, then the
// string table) for the module: a name the table knows gets the number and
// module; another keeps the text of the code.
void AnalyserDRC(TTableTraductions& ATable, std::u16string_view ATexte, THandleModule AModule);
// The "DRC" of every module of the process.
void ChargerChainesDeRessources(TTableTraductions& ATable);

class TDictionnaire : public TObjetInterfacable, public INotifiableChangementDeLangue {
  ZV_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)
 public:
  // The process-wide dictionary, created at the first access; each
  // `Acceder` is paired with a `Liberer`.
  static TDictionnaire* Acceder();
  static void Liberer();
  // From now on the dictionary is destroyed as soon as nobody holds it
  // (texts stay available to code that runs after the unit's end).
  static void PasserEnModePostFinalisation();
  // Destroys the dictionary when nobody holds it, so that the next access
  // builds it again from the current language settings (start-up and tests).
  static void Reinitialiser();

  Chaine AccederChaineUnicode(std::u16string_view ACle);
  Chaine AccederChaineUnicode(int32_t AIdRessource, uint32_t AModule);

  bool ChangementDeLanguePossible(THandleModule AModule) override;
  void EffectuerChangementDeLangue(THandleModule AModule) override;

  THandleModule Module() const { return FModule; }

  // Built only by `Acceder`.
  TDictionnaire();
  ~TDictionnaire() override;

 private:
  void Charger();

  TPossede<TTableTraductions> FTraductions;
  TPossede<TTableTraductions> FNouvellesTraductions;
  THandleModule FModule = 0;
  THandleModule FNouveauModule = 0;
};

// The translation of a key; empty when unknown.
Chaine Traduction(std::u16string_view ACle);
// The translation of a numbered resource string of a module; empty when unknown.
Chaine TraductionRessource(int32_t AIdRessource, uint32_t AModule);
// True when keyed texts are loaded: the start-up refuses to run otherwise.
bool TraductionsChargees();
