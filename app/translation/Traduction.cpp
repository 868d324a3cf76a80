/*
 * Fills the table of translations from two kinds of module data and answers lookups by key or by
 * number through one shared dictionary. The first access builds the dictionary; the free lookup
 * functions hold it through TAcces, and the text is copied under the lock. A language switch takes
 * two steps: ChangementDeLanguePossible prepares a second table, then EffectuerChangementDeLangue
 * puts it in place of the first. After finalisation the dictionary is destroyed when the count of
 * holders falls to 0, and a later lookup builds it again.
 */
#include "app/translation/Traduction.h"

#include <algorithm>
#include <mutex>
#include <tuple>

#include "app/translation/HooksTraduction.h"
#include "foundation/text/Entites.h"
#include "foundation/text/MethodesChaine.h"
#include "app/runtime/NiveauUniteServices.h"
#include "platform/text/Encodings.h"
#include "platform/text/Numbers.h"

// ---- TTableTraductions ----

bool TTableTraductions::CreerTraduction(const Chaine& ACle, int32_t AIdRessource, uint32_t AModule,
                                        const Chaine& AValeur) {
  // The map holds the lower-case key and the index the article is about to take, hence the
  // insertion before push_back. After EssaiTitre, ESSAITITRE is refused and the first text stays.
  if (!FDictParCle.try_emplace(ChaineEnMinuscules(ACle), FArticles.size()).second) return false;
  FArticles.push_back(TypeTraduction{ACle, AIdRessource, AModule, AValeur});
  FIndexActif = false;
  return true;
}

TypeTraduction* TTableTraductions::Article(const TypeTraduction* a) {
  for (TypeTraduction& t : FArticles)
    if (&t == a) return &t;
  return nullptr;
}

bool TTableTraductions::ModifierTraduction(const TypeTraduction* AArticle, int32_t AIdRessource, uint32_t AModule) {
  const auto i = AArticle ? FDictParCle.find(ChaineEnMinuscules(AArticle->Cle)) : FDictParCle.end();
  // The address is compared too, so an article of another table with the same key is refused. A
  // deque does not move its elements on push_back, so article pointers survive later additions.
  if (i == FDictParCle.end() || &FArticles[i->second] != AArticle) return false;
  TypeTraduction& t = FArticles[i->second];
  t.IdRessource = AIdRessource;
  t.Module = AModule;
  FIndexActif = false;
  return true;
}

const TypeTraduction* TTableTraductions::ChercherTraduction(std::u16string_view ACle) const {
  const auto i = FDictParCle.find(ChaineEnMinuscules(ACle));
  return i == FDictParCle.end() ? nullptr : &FArticles[i->second];
}

const TypeTraduction* TTableTraductions::ChercherTraduction(int32_t AIdRessource, uint32_t AModule) {
  const auto cle = [this](size_t i) { return std::make_tuple(FArticles[i].IdRessource, FArticles[i].Module); };
  if (!FIndexActif) {
    FIndexParIdRessource.resize(FArticles.size());
    for (size_t i = 0; i < FArticles.size(); ++i) FIndexParIdRessource[i] = i;
    // Stable, so among equal pairs the article entered first is answered. With the pairs (0,0),
    // (7,1), (0,0) the index becomes 0, 2, 1: a search for (0,0) gives article 0, and one for
    // (7,0) stops at (7,1) and gives nil.
    std::stable_sort(FIndexParIdRessource.begin(), FIndexParIdRessource.end(),
                     [&](size_t a, size_t b) { return cle(a) < cle(b); });
    FIndexActif = true;
  }
  const auto voulu = std::make_tuple(AIdRessource, AModule);
  const auto i = std::lower_bound(FIndexParIdRessource.begin(), FIndexParIdRessource.end(), voulu,
                                  [&](size_t a, const auto& v) { return cle(a) < v; });
  if (i == FIndexParIdRessource.end() || cle(*i) != voulu) return nullptr;
  return &FArticles[*i];
}

// ---- Loading ----

void ChargerChainesDepuisTexte(std::string_view AUtf8, TTableTraductions& ATable) {
  static const TEntitesXml entites;
  const Chaine texte = plat::FromUtf8(AUtf8);
  constexpr std::u16string_view kCle = u"cle=\"";
  constexpr std::u16string_view kFinCle = u"\">";
  constexpr std::u16string_view kFinValeur = u"</chaine>";
  size_t p = texte.find(kCle);
  while (p != Chaine::npos) {
    const size_t debutCle = p + kCle.size();
    const size_t finCle = texte.find(kFinCle, debutCle);
    if (finCle == Chaine::npos) break;
    const size_t debutValeur = finCle + kFinCle.size();
    const size_t finValeur = texte.find(kFinValeur, debutValeur);
    if (finValeur == Chaine::npos) break;
    try {
      // Decoded after the markers are found, so an escaped end tag inside a value does not close
      // the entry.
      const Chaine cle = DecoderEntites(std::u16string_view(texte).substr(debutCle, finCle - debutCle), entites, false);
      const Chaine valeur = DecoderEntites(
          NormaliserFinsDeLigne(std::u16string_view(texte).substr(debutValeur, finValeur - debutValeur), 0), entites,
          false);
      ATable.CreerTraduction(cle, 0, 0, valeur);
    } catch (const EConvertError&) {
      // a malformed entry is left out; the others are read
    }
    // Resumes after the end tag, so the key marker appearing inside a value does not open an
    // entry.
    p = texte.find(kCle, finValeur + kFinValeur.size());
  }
}

void ChargerChaines(THandleModule AModule, TTableTraductions& ATable) {
  if (const auto octets = TrouverRessourceDonnees(AModule, "CHAINES")) ChargerChainesDepuisTexte(*octets, ATable);
}

namespace {

// The value of NAME in the string table, from `position` on; moves
// `position` past its closing quote. Empty when the table does not hold it.
Chaine ExtraireValeurRessource(std::u16string_view texte, std::u16string_view nom, size_t& position) {
  // The tab before and the comma after make the whole name match: Foo does not find FooBar.
  const Chaine motif = u"\t" + Chaine(nom) + u",\t\"";
  const size_t p = texte.find(motif, position);
  if (p == std::u16string_view::npos) return {};
  Chaine valeur;
  size_t i = p + motif.size();
  for (; i < texte.size() && texte[i] != u'"'; ++i) {
    if (texte[i] == u'\\' && i + 1 < texte.size()) {
      ++i;
      // After a backslash, r and n give CR and LF and another character stands for itself, so an
      // escaped quote does not end the value.
      valeur += texte[i] == u'r' ? u'\r' : texte[i] == u'n' ? u'\n' : texte[i];
    } else {
      valeur += texte[i];
    }
  }
  position = std::min(i + 1, texte.size());
  return NormaliserFinsDeLigne(valeur, 0);
}

}  // namespace

void AnalyserDRC(TTableTraductions& ATable, std::u16string_view ATexte, THandleModule AModule) {
  constexpr std::u16string_view kDefine = u"#define ";
  size_t position = 0;
  for (size_t p = ATexte.find(kDefine); p != std::u16string_view::npos;) {
    const size_t debutNom = p + kDefine.size();
    const size_t blanc = ATexte.find(u' ', debutNom);
    if (blanc == std::u16string_view::npos) break;
    const std::u16string_view nom = ATexte.substr(debutNom, blanc - debutNom);
    const int32_t id = plat::StrToIntDef(ATexte.substr(blanc + 1, 5), 0);
    if (const TypeTraduction* t = ATable.ChercherTraduction(nom)) {
      ATable.ModifierTraduction(t, id, AModule);
    } else {
      // Values are searched forward from the last one extracted, so the string table must follow
      // the order of the definitions. A name without a string is not entered.
      const Chaine valeur = ExtraireValeurRessource(ATexte, nom, position);
      if (!valeur.empty()) ATable.CreerTraduction(Chaine(nom), id, AModule, valeur);
    }
    // A five-digit number fills blanc+1 to blanc+5; with a line feed at blanc+6, the next
    // definition starts at blanc+7 exactly.
    p = ATexte.find(kDefine, blanc + 7);
  }
}

void ChargerChainesDeRessources(TTableTraductions& ATable) {
  for (THandleModule m : ListeModulesProcessus())
    if (const auto octets = TrouverRessourceDonnees(m, "DRC")) AnalyserDRC(ATable, plat::FromAnsi(*octets), m);
}

// ---- TDictionnaire ----

namespace {

// Recursive, because loading under the lock can ask for a resource string, which comes back to
// Acceder on the same thread.
std::recursive_mutex& Verrou() {
  static auto* v = new std::recursive_mutex;  // kept to the end of the process
  return *v;
}

TDictionnaire* GDictionnaire = nullptr;
int GDetenteurs = 0;
bool GPostFinalisation = false;

// To be called with the lock held. The dictionary is withdrawn from the language switching before
// it is freed, so no switch can notify a dead object.
void DetruireDictionnaire() {
  TDictionnaire* d = GDictionnaire;
  GDictionnaire = nullptr;
  if (d) {
    TChangementDeLangue::DesenregistrerNotifiable(d);
    ::Liberer(d);
  }
}

// Holds the dictionary for the life of one lookup.
class TAcces {
 public:
  TAcces() : FDictionnaire(TDictionnaire::Acceder()) {}
  ~TAcces() { TDictionnaire::Liberer(); }
  TDictionnaire* operator->() const { return FDictionnaire; }

 private:
  TDictionnaire* FDictionnaire;
};

}  // namespace

TDictionnaire::TDictionnaire() : FTraductions(Creer<TTableTraductions>()) {}

TDictionnaire::~TDictionnaire() {
  // The table in use, then the one prepared (kept in this order explicitly).
  FTraductions.Remplacer();
  FNouvellesTraductions.Remplacer();
}

// The hooks come first because they may attach the language module that ModuleDeRessources then
// returns. Keyed texts come before the descriptions: the first entry of a key wins, so in the
// other order a description's text would hide the translation.
void TDictionnaire::Charger() {
  InstallerHooksTraduction();
  FModule = ModuleDeRessources(HInstanceExecutable);
  ChargerChaines(FModule, *FTraductions);
  ChargerChainesDeRessources(*FTraductions);
  TChangementDeLangue::EnregistrerNotifiable(this);
}

TDictionnaire* TDictionnaire::Acceder() {
  std::lock_guard l(Verrou());
  if (!GDictionnaire) {
    // Published before it is filled: a lookup made while loading (a resource
    // string of the loading code) finds it empty instead of recursing.
    GDictionnaire = Creer<TDictionnaire>();
    // Counts the loading itself as a holder: a lookup made meanwhile takes the count from 1 to 2
    // and back, not to 0, which after finalisation would destroy the dictionary being filled.
    ++GDetenteurs;
    GDictionnaire->Charger();
    --GDetenteurs;
  }
  ++GDetenteurs;
  return GDictionnaire;
}

void TDictionnaire::Liberer() {
  std::lock_guard l(Verrou());
  if (GDetenteurs > 0 && --GDetenteurs == 0 && GPostFinalisation) DetruireDictionnaire();
}

void TDictionnaire::PasserEnModePostFinalisation() {
  std::lock_guard l(Verrou());
  GPostFinalisation = true;
  if (GDetenteurs == 0) DetruireDictionnaire();
}

void TDictionnaire::Reinitialiser() {
  std::lock_guard l(Verrou());
  if (GDetenteurs != 0) return;
  DetruireDictionnaire();
  ReinitialiserHooksTraduction();
}

Chaine TDictionnaire::AccederChaineUnicode(std::u16string_view ACle) {
  std::lock_guard l(Verrou());
  const TypeTraduction* t = FTraductions->ChercherTraduction(ACle);
  return t ? t->Valeur : Chaine();
}

Chaine TDictionnaire::AccederChaineUnicode(int32_t AIdRessource, uint32_t AModule) {
  // The lock also covers the index by number, which this lookup may rebuild.
  std::lock_guard l(Verrou());
  const TypeTraduction* t = FTraductions->ChercherTraduction(AIdRessource, AModule);
  return t ? t->Valeur : Chaine();
}

bool TDictionnaire::ChangementDeLanguePossible(THandleModule AModule) {
  std::lock_guard l(Verrou());
  TPossede<TTableTraductions> table = CreerPossede<TTableTraductions>();
  ChargerChaines(AModule, *table);
  // Tested before the descriptions are read, since their entries would hide an empty CHAINES. A
  // refusal leaves the table in use untouched.
  if (table->Count() == 0) return false;
  ChargerChainesDeRessources(*table);
  FNouvellesTraductions = std::move(table);
  FNouveauModule = AModule;
  return true;
}

void TDictionnaire::EffectuerChangementDeLangue(THandleModule) {
  std::lock_guard l(Verrou());
  if (!FNouvellesTraductions) return;
  FTraductions = std::move(FNouvellesTraductions);
  FModule = FNouveauModule;
  FNouveauModule = 0;
}

// ---- Free functions ----

Chaine Traduction(std::u16string_view ACle) { return TAcces()->AccederChaineUnicode(ACle); }

Chaine TraductionRessource(int32_t AIdRessource, uint32_t AModule) {
  // The temporary lives to the end of the full expression, so the text is obtained before the
  // dictionary is released.
  return TAcces()->AccederChaineUnicode(AIdRessource, AModule);
}

// Before the first access the hooks are not installed, so the answer is false without building the
// dictionary. The pair (0, 0) finds the first keyed text that received no number.
bool TraductionsChargees() { return HooksTraductionInstalles() && !TraductionRessource(0, 0).empty(); }

namespace {

void InitialiserTraduction() {
  TracerFinalisationModule(u"Initialisation du module Traduction.");
  // The text is dropped: the lookup serves to build the dictionary at start-up.
  TraductionRessource(0, 0);
}

void FinaliserTraduction() {
  TracerFinalisationModule(u"Finalisation du module Traduction.");
  TDictionnaire::PasserEnModePostFinalisation();
}

ZV_UNITE(Traduction, KNiveauUniteServices, InitialiserTraduction, FinaliserTraduction);

}  // namespace
