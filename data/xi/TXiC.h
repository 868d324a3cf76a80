// The local table: a cursor table of one record type that lives in the
// process only. It has no ident, no references, no persistence and never
// reaches the network; its articles are created, modified and read
// directly. Business units keep their working tables in it (totals by
// family, the per-user visibility tables), with a creation index and the
// comparison indexes they create, by a comparison routine or by field
// names.
//
// Its window is the one of every cursor table (the table's slot, then the
// current record), so the procedural access (data/xi/XiFunc.h) works on it.
//
// Thread contract: as the table's; REQUIRES external synchronisation.
#pragma once

#include <cstdint>
#include <vector>

#include "data/xi/IndexXi.h"
#include "data/xi/TXiClientServeur.h"
#include "data/xi/TXiCourant.h"
#include "foundation/object/Possede.h"

template <class T>
class TXiC : public TXiCourant {
  static_assert(alignof(T) <= alignof(void*), "the window must follow its table reference");

 public:
  TXiC()
      : TXiCourant(&TArticleXi<T>::RemplirGestionContenu, &TIndexCreation<T>::Create),
        ArticleCourant(FFenetre.ArticleCourant) {
    FIndexCreation = static_cast<TIndexCreation<T>*>(IndexCreation_());
    FFenetre.FTable = this;
    FixerFenetre(&FFenetre.ArticleCourant);
  }
  TXiC(const TXiC&) = delete;
  TXiC& operator=(const TXiC&) = delete;

  // A new empty table, owned by the caller.
  static TPossede<TXiC> Ouvrir() { return CreerPossede<TXiC>(); }

  // Releases the record's managed fields and zero-fills it.
  void ViderArticle(T& ARecord) const { VideArticle_(&ARecord); }
  void InitialiserArticle(T& ARecord) const { ViderArticle(ARecord); }

  // The new article's number, 0 when a hook refused it.
  uint32_t CreerArticle(const T& ARecord) { return CreerArticle_Untyped(&ARecord); }
  bool ModifierArticle(uint32_t ANumero, const T& ARecord) { return ModifierArticle_Untyped(ANumero, &ARecord); }
  TArticleXi<T>* GetArticle(uint32_t ANumero) const { return static_cast<TArticleXi<T>*>(GetArticle_(ANumero)); }
  // Raises EExceptionArticleInexistant for a missing number.
  void Get(uint32_t ANumero, T& ARecord) const {
    if (!GetContenuArticle_(ANumero, &ARecord)) throw EExceptionArticleInexistant(this, ANumero);
  }
  // False, the record cleared, for a missing number.
  bool TryGet(uint32_t ANumero, T& ARecord) const { return GetContenuArticle_(ANumero, &ARecord); }

  // Ordered by a routine; ANumero > 0 makes it the table's comparison
  // index of that number. The table owns it.
  TIndexComparaison<T>* CreerIndex(bool AUnique, uint32_t ANumero, TMethodeComparaisonXi<T> AMethode) {
    return Creer<TIndexComparaisonMethode<T>>(this, ANumero, AUnique, std::move(AMethode));
  }
  // Ordered by the named fields ("!" first: descending), compared in order
  // up to the level asked (all of them at level 0 or below).
  TIndexComparaisonRTTI<T>* CreerIndex(bool AUnique, const std::vector<Chaine>& AChamps, uint32_t ANumero = 0) {
    return Creer<TIndexComparaisonRTTI<T>>(this, AChamps, ANumero, AUnique);
  }

  TIndexCreation<T>* FIndexCreation = nullptr;

 private:
  TypeFenetreXi<T> FFenetre;

 public:
  T& ArticleCourant;
};
