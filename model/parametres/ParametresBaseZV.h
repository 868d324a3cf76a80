// The product's base-parameter blocks: the generic block with the SQL
// description a block may give of itself (none unless it says so), the one
// setter pattern of every product block (each block of the product base
// comes with its own unit).
//
// A block declares its settings once, as an X-macro L(P, S, D) of entries
//   P(Name, Type, Default, Method, Key, Column, Length)
// (Key empty: nothing notified; Column nullptr: none; Length: of a text
// column); S, with the same
// arguments, for a setting whose setter departs from the pattern and is
// written beside the list; and, for a column computed from the block,
// D(Column, Type, Length, Expression). The ZV_PP_PARAMETRE_* macros below
// turn those entries into the fields, the accessors and setters, the
// defaults, the receiving switch and the SQL description.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>

#include "data/base/ParametresBase.h"
#include "foundation/object/TypeInfo.h"
#include "model/structure/StructureTable.h"

// A colour (red in the low byte) as the value of a colour column.
struct TCouleurColonne {
  int32_t Valeur = 0;
};

// The descriptions already built, by the class name of their Xi table.

class TParametresBaseZV : public TParametresBase {
 public:
  using TParametresBase::TParametresBase;
  void Initialiser() override {}
  void TraiterCommandeModification(int32_t, const TDictionnaireParametres&) override {}
  // Fills AInfos and answers true when the block has an SQL table.
  virtual bool GetInfosStructure(const TStructuresTable& AStructuresTable, TStructureTable& AInfos) { return false; }
  virtual void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, uint32_t ANoEnregistrement) {}
  virtual uint32_t NombreEnregistrementsStructure() { return 1; }

 protected:
  // A received method that no setting of the block's list has: the block's
  // own orders (several parameters, an index); nothing by default.
  virtual void TraiterAutreCommande(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) {}

  // The setter pattern: nothing when the value is unchanged (dates compare
  // as numbers, week sets on weeks 1 to 52); otherwise StockerParametre.
  template <class T>
  void ModifierParametre(T& AChamp, const T& AValeur, int32_t AMethode, const char16_t* ACle) {
    if (!ValeursEgales(AChamp, AValeur)) StockerParametre(AChamp, AValeur, AMethode, ACle);
  }
  // Opens the block's change and stores the value; unless the block is
  // handled locally, sends it as method AMethode in
  // one parameter with an empty name; publishes cNotifApresModification
  // under ACle when it is not empty.
  template <class T>
  void StockerParametre(T& AChamp, const T& AValeur, int32_t AMethode, const char16_t* ACle) {
    VerifierTransaction();
    AChamp = AValeur;
    if (!GestionLocale()) NetModifier(AMethode, {ParametreDeValeur(AChamp)}, false);
    if (ACle && *ACle) NotifierParametreBase(cNotifApresModification, &AChamp, ACle);
  }

  template <class T>
  static bool ValeursEgales(const T& A, const T& B) {
    return A == B;
  }
  static bool ValeursEgales(const TDateTime& A, const TDateTime& B) { return A.Value == B.Value; }
  // The value as the parameter a setter sends (owned by the caller).
  static TCustomParametre* ParametreDeValeur(bool AValeur) { return MakeBoolean(AValeur); }
  static TCustomParametre* ParametreDeValeur(int32_t AValeur) { return MakeInteger(AValeur); }
  static TCustomParametre* ParametreDeValeur(uint32_t AValeur) { return MakeCardinal(AValeur); }
  static TCustomParametre* ParametreDeValeur(const Chaine& AValeur) { return MakeChaine(AValeur); }
  static TCustomParametre* ParametreDeValeur(TDateTime AValeur) { return MakeDateTime(AValeur); }
  static TCustomParametre* ParametreDeValeur(const TypeDomaine& AValeur) { return MakeDomaine(AValeur); }
  // An enumeration and a set of one byte travel as a Cardinal.
  template <class E>
    requires std::is_enum_v<E>
  static TCustomParametre* ParametreDeValeur(E AValeur) {
    return MakeCardinal(static_cast<uint32_t>(AValeur));
  }
  template <class E>
  static TCustomParametre* ParametreDeValeur(const TypeEnsemble<E>& AValeur) {
    static_assert(sizeof(AValeur.FOctets) == 1);
    return MakeCardinal(AValeur.FOctets[0]);
  }
  // The unnamed parameter of a received change, read with the getter of its
  // type (which raises when it is missing).
  template <class T>
  static T ValeurDeParametre(const TDictionnaireParametres& AParametres);
  // The parameter named ANom into AValeur when there is one of T's kind;
  // false, AValeur unchanged, otherwise.
  template <class T>
  static bool LireParametre(const TDictionnaireParametres& AParametres, const Chaine& ANom, T& AValeur);

  // A column of the block's SQL table, its kind from the value's type; none
  // for a null name.
  template <class T>
  static void AjouterColonne(TStructureTable& AInfos, const char16_t* ANom, int32_t ATaille);
  // Sets the column of that name, when there is one.
  template <class T>
  static void ValeurColonne(const TDictionnaireStructureChamp& AChamps, const char16_t* ANom, const T& AValeur) {
    if (TStructureChamp* c = ANom ? AChamps.GetChamp(ANom) : nullptr) {
      if constexpr (std::is_same_v<T, TDateTime>)
        c->SetValeur(AValeur.Value);
      else if constexpr (std::is_same_v<T, TCouleurColonne>)
        c->SetValeur(AValeur.Valeur);
      else if constexpr (requires { c->SetValeur(AValeur); })
        c->SetValeur(AValeur);  // a value without a column kind has no column
    }
  }
};

template <class T>
T TParametresBaseZV::ValeurDeParametre(const TDictionnaireParametres& AParametres) {
  if constexpr (std::is_same_v<T, bool>) return AParametres.GetBoolean(u"");
  else if constexpr (std::is_same_v<T, int32_t>) return AParametres.GetInteger(u"");
  else if constexpr (std::is_same_v<T, uint32_t>) return AParametres.GetCardinal(u"");
  else if constexpr (std::is_same_v<T, Chaine>) return AParametres.GetChaine(u"");
  else if constexpr (std::is_same_v<T, TDateTime>) return AParametres.GetDateTime(u"");
  else if constexpr (std::is_same_v<T, TypeDomaine>) return AParametres.GetDomaine(u"");
  else if constexpr (std::is_enum_v<T>) return static_cast<T>(AParametres.GetCardinal(u""));
  else {
    T ensemble;
    ensemble.FOctets[0] = static_cast<uint8_t>(AParametres.GetCardinal(u""));
    return ensemble;
  }
}

template <class T>
bool TParametresBaseZV::LireParametre(const TDictionnaireParametres& AParametres, const Chaine& ANom, T& AValeur) {
  if constexpr (std::is_same_v<T, bool>) return AParametres.TryGetBoolean(ANom, AValeur);
  else if constexpr (std::is_same_v<T, int32_t>) return AParametres.TryGetInteger(ANom, AValeur);
  else if constexpr (std::is_same_v<T, uint32_t>) return AParametres.TryGetCardinal(ANom, AValeur);
  else if constexpr (std::is_same_v<T, Chaine>) return AParametres.TryGetChaine(ANom, AValeur);
  else if constexpr (std::is_same_v<T, TDateTime>) return AParametres.TryGetDateTime(ANom, AValeur);
  else {
    static_assert(std::is_enum_v<T>, "an enumeration travels as a Cardinal");
    uint32_t v = 0;
    if (!AParametres.TryGetCardinal(ANom, v)) return false;
    AValeur = static_cast<T>(v);
    return true;
  }
}

template <class T>
void TParametresBaseZV::AjouterColonne(TStructureTable& AInfos, const char16_t* ANom, int32_t ATaille) {
  if (!ANom) return;
  std::unique_ptr<TStructureChamp> c;
  if constexpr (std::is_same_v<T, bool>) c = std::make_unique<TStructureChampBoolean>(ANom);
  else if constexpr (std::is_same_v<T, int32_t>) c = std::make_unique<TStructureChampInteger>(ANom);
  else if constexpr (std::is_same_v<T, uint32_t>) c = std::make_unique<TStructureChampCardinal>(ANom);
  else if constexpr (std::is_same_v<T, Chaine>) c = std::make_unique<TStructureChampChaine>(ANom, ATaille);
  else if constexpr (std::is_same_v<T, TDateTime>) c = std::make_unique<TStructureChampDate>(ANom);
  else if constexpr (std::is_same_v<T, TCouleurColonne>) c = std::make_unique<TStructureChampCouleur>(ANom);
  else c = std::make_unique<TStructureChampDomaine>(ANom);
  AInfos.AjouterChamp(std::move(c));
}

// The expansions of a block's list (see the head of this file).
#define ZV_PP_PARAMETRE_RIEN(...)
#define ZV_PP_PARAMETRE_CHAMP(N, T, D, M, K, C, L) T F##N{};
#define ZV_PP_PARAMETRE_ACCES(N, T, D, M, K, C, L) \
  const T& N() const { return F##N; }              \
  void Set##N(const T& AValeur) { ModifierParametre(F##N, AValeur, M, K); }
#define ZV_PP_PARAMETRE_ACCES_PROPRE(N, T, D, M, K, C, L) \
  const T& N() const { return F##N; }                     \
  void Set##N(const T& AValeur);
#define ZV_PP_PARAMETRE_DEFAUT(N, T, D, M, K, C, L) F##N = D;
#define ZV_PP_PARAMETRE_RECU(N, T, D, M, K, C, L) \
  if (AIdentifiantMethode == M) return Set##N(ValeurDeParametre<T>(AParametres));
#define ZV_PP_PARAMETRE_COLONNE(N, T, D, M, K, C, L) AjouterColonne<T>(AInfos, C, L);
#define ZV_PP_PARAMETRE_COLONNE_CALCULEE(C, T, L, E) AjouterColonne<T>(AInfos, C, L);
#define ZV_PP_PARAMETRE_VALEUR(N, T, D, M, K, C, L) ValeurColonne(AChamps, C, F##N);
#define ZV_PP_PARAMETRE_VALEUR_CALCULEE(C, T, L, E) ValeurColonne<T>(AChamps, C, E);

// A block's accessors and setters, its fields, its defaults (in Initialiser).
#define ZV_PP_ACCES_BLOC(L) L(ZV_PP_PARAMETRE_ACCES, ZV_PP_PARAMETRE_ACCES_PROPRE, ZV_PP_PARAMETRE_RIEN)
#define ZV_PP_CHAMPS_BLOC(L) L(ZV_PP_PARAMETRE_CHAMP, ZV_PP_PARAMETRE_CHAMP, ZV_PP_PARAMETRE_RIEN)
#define ZV_PP_DEFAUTS_BLOC(L) L(ZV_PP_PARAMETRE_DEFAUT, ZV_PP_PARAMETRE_DEFAUT, ZV_PP_PARAMETRE_RIEN)

// The operations of a block class from its list L: Initialiser (its
// defaults, written in its source file), the receiving switch and the SQL
// table (ZV_PP_DEFINIR_BLOC_PARAMETRES), then its accessors and setters.
#define ZV_PP_DECLARER_BLOC_PARAMETRES(L)                                                                         \
  void Initialiser() override;                                                                                    \
  void TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override; \
  bool GetInfosStructure(const TStructuresTable& AStructuresTable, TStructureTable& AInfos) override;             \
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, uint32_t ANoEnregistrement) override;      \
  ZV_PP_ACCES_BLOC(L)

// The receiving switch and the one-row SQL table ANomTable of block class
// C, from its list L (in the block's source file).
#define ZV_PP_DEFINIR_BLOC_PARAMETRES(C, L, ANomTable)                                               \
  void C::TraiterCommandeModification(int32_t AIdentifiantMethode,                                  \
                                      const TDictionnaireParametres& AParametres) {                 \
    L(ZV_PP_PARAMETRE_RECU, ZV_PP_PARAMETRE_RECU, ZV_PP_PARAMETRE_RIEN)                             \
    TraiterAutreCommande(AIdentifiantMethode, AParametres);                                         \
  }                                                                                                 \
  bool C::GetInfosStructure(const TStructuresTable&, TStructureTable& AInfos) {                     \
    AInfos.NomTable = ANomTable;                                                                    \
    L(ZV_PP_PARAMETRE_COLONNE, ZV_PP_PARAMETRE_COLONNE, ZV_PP_PARAMETRE_COLONNE_CALCULEE)           \
    return true;                                                                                    \
  }                                                                                                 \
  void C::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, uint32_t) {               \
    L(ZV_PP_PARAMETRE_VALEUR, ZV_PP_PARAMETRE_VALEUR, ZV_PP_PARAMETRE_VALEUR_CALCULEE)              \
  }

class TParametresTemps;

class TParametresLibelleHeure;
