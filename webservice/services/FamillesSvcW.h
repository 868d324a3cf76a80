// The families of operations every data port type repeats, written once
// over a subject's key (webservice/services/SujetsSvcW.h declares the
// subjects, one row each): the key check and its raising form, the valid
// and invalid keys of an array, count and list, array and single getters,
// setters, deletion of an array, lookups by search fields, extraction marks
// and sorts by the ranks of an index. A port type's operation is one call
// of a family with what is particular to it (the field read, the value
// check, the wrapper called, the failure key).
//
// A subject S gives: `Table` (its table class in the working copy),
// `Reserve` (its reserved-key rule, below), `Cle` and `Tableau` (its key
// and key-array SOAP types), `Invalides` and `NonSupprimables` (the
// templates of its composed messages).
//
// Reads go through the working copy (`CopieChargeeSvcW`); a successful key
// check leaves the subject's article current, and the families then read
// the table's current record. Changes go through the wrapper the caller
// gives, which reaches the data server; these families never change the
// copy themselves.
//
// Thread contract: the loop's owner thread only, as the working copy.
#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/xi/TXiCourant.h"
#include "foundation/containers/TypesUtiles.h"
#include "platform/text/Format.h"
#include "webservice/services/CopieDeTravailSvcW.h"
#include "webservice/services/SupSvcWImplementations.h"

// --- Reserved-key rules: the article number a key designates (0: none) and
// the key of an article number. ---

// Every article is a subject; the key is its number.
struct TReserveAucuneSvcW {
  static constexpr uint32_t Reserves = 0;
  template <class T>
  static uint32_t Numero(T&, uint32_t ACle) {
    return ACle;
  }
  template <class T>
  static uint32_t Cle(T&, uint32_t ANumero) {
    return ANumero;
  }
  template <class T>
  static bool EstReserve(T&, uint32_t) {
    return false;
  }
};

// The table keeps one reserved empty article (`FNumeroArticleVide`), never
// a valid key although it exists.
struct TReserveArticleVideSvcW : TReserveAucuneSvcW {
  static constexpr uint32_t Reserves = 1;
  template <class T>
  static uint32_t Numero(T& ATable, uint32_t ACle) {
    return ACle == ATable.FNumeroArticleVide ? 0 : ACle;
  }
  template <class T>
  static bool EstReserve(T& ATable, uint32_t ANumero) {
    return ANumero == ATable.FNumeroArticleVide;
  }
};

// The key is the article's persistent ident.
struct TReserveIdentSvcW : TReserveAucuneSvcW {
  template <class T>
  static uint32_t Numero(T& ATable, uint32_t ACle) {
    return ACle ? ATable.IdentEnNumero(ACle) : 0;
  }
  template <class T>
  static uint32_t Cle(T& ATable, uint32_t ANumero) {
    return ATable.NumeroEnIdent(ANumero);
  }
};

// Resources of one genre (or of any of a few genres: the TD groups and
// options share one key) in a table of every genre: the key designates a
// resource of such a genre that is not the table's reserved first resource
// of a genre. (Counting and listing such subjects walks their genre's
// index: their port types give it.)
template <auto... AGenres>
struct TReservePremierDuGenreSvcW : TReserveAucuneSvcW {
  template <class T>
  static uint32_t Numero(T& ATable, uint32_t ACle) {
    if (!ACle || ATable.EstUnNumeroArticleVide(ACle)) return 0;
    const auto* a = ATable.GetArticle(ACle);
    return a && ((a->FContenu.Genre == AGenres) || ...) ? ACle : 0;
  }
  template <class T>
  static bool EstReserve(T& ATable, uint32_t ANumero) {
    return Numero(ATable, ANumero) == 0;
  }
};

// Articles that only count with a name: the key designates an article
// whose `Nom` is not empty (a promotion's unnamed partition, which holds its
// options, is never a partition key).
struct TReserveNommeSvcW : TReserveAucuneSvcW {
  template <class T>
  static uint32_t Numero(T& ATable, uint32_t ACle) {
    const auto* a = ACle ? ATable.GetArticle(ACle) : nullptr;
    return a && !a->FContenu.Nom.empty() ? ACle : 0;
  }
  template <class T>
  static bool EstReserve(T& ATable, uint32_t ANumero) {
    return Numero(ATable, ANumero) == 0;
  }
};

// Saves the cursor of a table and restores it on leaving (the walks of a
// relation index that must leave the table where it stood).
class TCurseurSauveSvcW {
 public:
  explicit TCurseurSauveSvcW(TXiCourant& ATable) : FTable(ATable) { FTable.SauverCourant(); }
  ~TCurseurSauveSvcW() { FTable.RestaurerCourant(); }
  TCurseurSauveSvcW(const TCurseurSauveSvcW&) = delete;
  TCurseurSauveSvcW& operator=(const TCurseurSauveSvcW&) = delete;

 private:
  TXiCourant& FTable;
};

// --- The families ---

template <class S>
using ArticleSvcW = std::remove_reference_t<decltype(std::declval<typename S::Table&>().ArticleCourant)>;

// A table (the subject's) of the loaded working copy; a copy without it is
// answered as a base not loaded.
template <class T>
T& TableDeLaCopieSvcW() {
  auto* t = CopieChargeeSvcW().template Table<T>();
  if (!t) LeverErreurSvcW(u"SupSvcWImplementationsBaseNonChargee");
  return *t;
}
template <class S>
typename S::Table& TableSvcW() {
  return TableDeLaCopieSvcW<typename S::Table>();
}

template <class S>
void InitialiserMessageInvalidesSvcW(TypeChaineComposee& AChaine) {
  InitialiserMessageClesSvcW(S::Invalides, AChaine);
}

inline void AjouterCleSvcW(uint32_t ACle, TypeChaineComposee& AChaine) {
  AjouterFragment(plat::Format(u"%u", {ACle}), AChaine);
}

// The key check: the key designates an article of the table that is not
// reserved; on success that article is current.
template <class S>
bool AccederParNumeroSvcW(typename S::Table& ATable, uint32_t ACle) {
  const uint32_t numero = S::Reserve::Numero(ATable, ACle);
  return numero != 0 && ATable.AccederParNumero(numero);
}
template <class S>
bool AccederParNumeroSvcW(uint32_t ACle) {
  return AccederParNumeroSvcW<S>(TableSvcW<S>(), ACle);
}

// The same key check without the cursor: the record the key designates
// (not reserved), null when it fails; the current article is left alone.
template <class S>
const ArticleSvcW<S>* FicheSvcW(typename S::Table& ATable, uint32_t ACle) {
  const uint32_t numero = S::Reserve::Numero(ATable, ACle);
  const auto* a = numero != 0 ? ATable.GetArticle(numero) : nullptr;
  return a ? &a->FContenu : nullptr;
}

// The raising form: the one-key composed message.
template <class S>
void VerifierCleSvcW(uint32_t ACle) {
  if (AccederParNumeroSvcW<S>(ACle)) return;
  TypeChaineComposee message;
  InitialiserMessageInvalidesSvcW<S>(message);
  AjouterCleSvcW(ACle, message);
  LeverSiFragmentsSvcW(message);
}

// The key of the current article of the subject's table.
template <class S>
typename S::Cle CleCouranteSvcW() {
  typename S::Table& t = TableSvcW<S>();
  return S::Reserve::Cle(t, t.NumeroArticleCourant());
}

// The keys of the array that pass (AValides) or fail the key check, in
// its order, repetitions kept.
template <class S>
typename S::Tableau ClesSelonValiditeSvcW(const typename S::Tableau& ATableau, bool AValides) {
  typename S::Tableau r;
  for (const auto cle : ATableau)
    if (AccederParNumeroSvcW<S>(cle) == AValides) r.push_back(cle);
  return r;
}

// The number of subjects: the articles but the reserved ones.
template <class S>
uint32_t NombreSvcW() {
  const uint32_t n = TableSvcW<S>().NombreArticles();
  return n > S::Reserve::Reserves ? n - S::Reserve::Reserves : 0;
}

// Every subject, in the order of the creation index, but the articles
// AEstVide(record) leaves out and the reserved ones; only the keys found
// are listed (no empty slot for an article left out).
template <class S, class F>
typename S::Tableau TousSvcW(F&& AEstVide) {
  typename S::Table& t = TableSvcW<S>();
  typename S::Tableau r;
  r.reserve(t.NombreArticles());
  const uint32_t n = t.NombreArticles();
  for (uint32_t rang = 1; rang <= n; ++rang) {
    const uint32_t numero = t.FIndexCreation->NumeroDuRang(rang);
    if (!numero || S::Reserve::EstReserve(t, numero)) continue;
    if (AEstVide(t.GetArticle(numero)->FContenu)) continue;
    r.push_back(S::Reserve::Cle(t, numero));
  }
  return r;
}

// The loop of the array getters below: ATrouver(table, key) answers the
// record to read, null for a key that fails the check; one value per key,
// ALire(record), in an array of type R; the invalid keys raised together
// once the array is done (no partial result).
template <class S, class R, class T, class F>
R ValeursTrouveesSvcW(const typename S::Tableau& ATableau, T&& ATrouver, F&& ALire) {
  R r(ATableau.size());
  TypeChaineComposee message;
  InitialiserMessageInvalidesSvcW<S>(message);
  typename S::Table& t = TableSvcW<S>();
  for (size_t i = 0; i < ATableau.size(); ++i) {
    if (const auto* fiche = ATrouver(t, ATableau[i])) r[i] = ALire(*fiche);
    else AjouterCleSvcW(ATableau[i], message);
  }
  LeverSiFragmentsSvcW(message);
  return r;
}

// The array getter: each key's article made current, then read
// (ALire(current record)), for a reader that looks at the cursor.
template <class S, class R, class F>
R ValeursSvcW(const typename S::Tableau& ATableau, F&& ALire) {
  return ValeursTrouveesSvcW<S, R>(
      ATableau,
      [](typename S::Table& t, uint32_t cle) -> const ArticleSvcW<S>* {
        return AccederParNumeroSvcW<S>(t, cle) ? &t.ArticleCourant : nullptr;
      },
      ALire);
}

// The same for a reader of the record alone: each record is read where
// the table keeps it, neither copied into the cursor nor made current (an
// array of 40 000 keys reads 40 000 records).
template <class S, class R, class F>
R ValeursDesFichesSvcW(const typename S::Tableau& ATableau, F&& ALire) {
  return ValeursTrouveesSvcW<S, R>(
      ATableau, [](typename S::Table& t, uint32_t cle) { return FicheSvcW<S>(t, cle); }, ALire);
}

// The setter: raising key check; AConvertir() checks the new value and
// answers it as the field holds it; equal to ACourant(record): no call;
// otherwise AAppeler(value) calls the wrapper on the current article, and
// its refusal raises the failure key with the key, CR LF and the
// server-error text.
template <class S, class C, class L, class A>
void ModifierSvcW(uint32_t ACle, C&& AConvertir, L&& ACourant, A&& AAppeler, const char16_t* ACleEchec_D) {
  VerifierCleSvcW<S>(ACle);
  const auto valeur = AConvertir();
  if (valeur == ACourant(TableSvcW<S>().ArticleCourant)) return;
  if (!AAppeler(valeur)) LeverErreurServeurSvcW(ACleEchec_D, {ACle});
}

// The deletion of an array: the keys copied unchecked into article
// numbers; ASupprimer(numbers, failures) calls the wrapper, which answers
// the numbers it could not delete. Those are raised together in the
// not-deletable composed message. A refused call that lists no failure (a
// raised call, a whole-call error) reports the keys that still designate a
// subject, so that a failure never passes for a success.
template <class S, class F>
void SupprimerSvcW(const typename S::Tableau& ATableau, F&& ASupprimer) {
  TypeChaineComposee message;
  InitialiserMessageClesSvcW(S::NonSupprimables, message);
  if (ATableau.empty()) return;
  typename S::Table& t = TableSvcW<S>();
  TCardinalDynArray numeros;
  numeros.reserve(ATableau.size());
  for (const auto cle : ATableau) numeros.push_back(S::Reserve::Numero(t, cle));
  TCardinalDynArray echecs;
  if (ASupprimer(numeros, echecs)) return;
  if (!echecs.empty()) {
    for (const uint32_t n : echecs) AjouterCleSvcW(S::Reserve::Cle(t, n), message);
  } else {
    for (const auto cle : ATableau)
      if (AccederParNumeroSvcW<S>(cle)) AjouterCleSvcW(cle, message);
  }
  LeverSiFragmentsSvcW(message);
}

// The deletion of an ascending set, each key sent once in ascending order
// through ASupprimer(numbers, failures). With AVerifier every key is
// checked first (the invalid ones raised together, nothing deleted);
// without, the keys go unchecked and one that designates no subject is not
// reported. The numbers answered as not deleted that still designate a
// subject are raised in the not-deletable message; a refused call that
// lists none reports the keys of the set still live, so that a failure
// never passes for a success.
template <class S, class F>
void SupprimerEnsembleSvcW(const typename S::Tableau& ATableau, bool AVerifier, F&& ASupprimer) {
  TypeChaineComposee invalides;
  InitialiserMessageInvalidesSvcW<S>(invalides);
  typename S::Table& t = TableSvcW<S>();
  std::set<uint32_t> numeros;
  for (const auto cle : ATableau) {
    if (!AVerifier) numeros.insert(cle);
    else if (AccederParNumeroSvcW<S>(cle)) numeros.insert(S::Reserve::Numero(t, cle));
    else AjouterCleSvcW(cle, invalides);
  }
  LeverSiFragmentsSvcW(invalides);
  if (numeros.empty()) return;
  const TCardinalDynArray envoyes(numeros.begin(), numeros.end());
  TCardinalDynArray echecs;
  if (ASupprimer(envoyes, echecs)) return;
  TypeChaineComposee message;
  InitialiserMessageClesSvcW(S::NonSupprimables, message);
  for (const uint32_t n : echecs.empty() ? envoyes : echecs) {
    const auto cle = S::Reserve::Cle(t, n);
    if (AccederParNumeroSvcW<S>(cle)) AjouterCleSvcW(cle, message);
  }
  LeverSiFragmentsSvcW(message);
}

// The lookup by search fields: AMasque(record) writes them into the
// current record, the index is searched; an exact hit answers its key,
// anything else gives false.
template <class S, class F>
bool ChercherSvcW(TIndexXi* AIndex, F&& AMasque, typename S::Cle& ACle) {
  typename S::Table& t = TableSvcW<S>();
  AMasque(t.ArticleCourant);
  t.ChercherCourant(AIndex);
  if (ResultatDerniereRecherche() != 1 || S::Reserve::EstReserve(t, t.NumeroArticleCourant())) return false;
  ACle = S::Reserve::Cle(t, t.NumeroArticleCourant());
  return true;
}

// Extraction marks, in the connected user's settings. AEstExtrait(number)
// and AMarquer(number, mark) read and set them.
template <class S, class F>
bool EstExtraitSvcW(uint32_t ACle, F&& AEstExtrait) {
  VerifierCleSvcW<S>(ACle);
  return AEstExtrait(TableSvcW<S>().NumeroArticleCourant());
}

// Each valid key marked or unmarked at once; the invalid ones raised after
// the loop (the valid ones stay changed).
template <class S, class F>
void ExtraireSvcW(const typename S::Tableau& ATableau, bool AExtraits, F&& AMarquer) {
  TypeChaineComposee message;
  InitialiserMessageInvalidesSvcW<S>(message);
  for (const auto cle : ATableau) {
    if (AccederParNumeroSvcW<S>(cle)) AMarquer(TableSvcW<S>().NumeroArticleCourant(), AExtraits);
    else AjouterCleSvcW(cle, message);
  }
  LeverSiFragmentsSvcW(message);
}

// The valid keys whose subject is extracted, in input order.
template <class S, class F>
typename S::Tableau RestreindreAuxExtraitsSvcW(const typename S::Tableau& ATableau, F&& AEstExtrait) {
  typename S::Tableau r;
  TypeChaineComposee message;
  InitialiserMessageInvalidesSvcW<S>(message);
  for (const auto cle : ATableau) {
    if (!AccederParNumeroSvcW<S>(cle)) AjouterCleSvcW(cle, message);
    else if (AEstExtrait(TableSvcW<S>().NumeroArticleCourant())) r.push_back(cle);
  }
  LeverSiFragmentsSvcW(message);
  return r;
}

// The keys in the order of the index: each valid key replaced by its
// article's rank, the ranks sorted (repetitions kept side by side) and
// turned back into keys.
template <class S>
typename S::Tableau TrierSvcW(const typename S::Tableau& ATableau, TIndexXi* AIndex) {
  TypeChaineComposee message;
  InitialiserMessageInvalidesSvcW<S>(message);
  std::vector<uint32_t> rangs;
  rangs.reserve(ATableau.size());
  typename S::Table& t = TableSvcW<S>();
  for (const auto cle : ATableau) {
    if (AccederParNumeroSvcW<S>(cle)) rangs.push_back(AIndex->RangDuNumero(t.NumeroArticleCourant()));
    else AjouterCleSvcW(cle, message);
  }
  LeverSiFragmentsSvcW(message);
  std::sort(rangs.begin(), rangs.end());
  typename S::Tableau r;
  r.reserve(rangs.size());
  for (const uint32_t rang : rangs) r.push_back(S::Reserve::Cle(t, AIndex->NumeroDuRang(rang)));
  return r;
}
