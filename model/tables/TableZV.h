// The common form of the product's tables.
//
// A product table X is its record `Type<X>` (declared once with
// ZV_ENREGISTREMENT or ZV_ENREGISTREMENT_FIXE, `Ident` first, references as
// the attributes `Reference(u"TXi<Y>")` of their fields) and two classes:
// `TXi<X>_Base`, which derives from `TXiTableZV<Type<X>>`, keeps the tables it
// was given and creates its indexes (numbered from 2 in creation order, 1
// being the unique ident index), and `TXi<X>`, which adds the table's rules.
//
//     class TXiLieu_Base : public TXiTableZV<TypeLieu> {
//      public:
//       explicit TXiLieu_Base(TXiPays* APays) : FTablePays(APays) {
//         FIndexParPays = CreerIndex(false, {u"NumeroPays"}, 2);
//       }
//       std::vector<uint32_t> NumerosArticlesDePaysNumero(uint32_t ANumero) {
//         return NumerosDe(ParIndex(FIndexParPays, 1), Cle(&TypeLieu::NumeroPays, ANumero));
//       }
//       TXiPays* FTablePays;
//       TIndex* FIndexParPays;
//     };
//
// Every typed lookup is a thin wrapper over the one lookup `Chercher`
// (NumeroDe, NumerosDe, and ValeursDe for another field of the same
// articles, as `NumerosSiteBsDeSiteANumero`), and
// names its access path as the table's description gives it: an index at
// search level 0 (every key field) or 1 (the first key field only), or a
// walk of the creation index, never derived from the indexes the table has.
//
// The indexes of a product table order their fields by the product's rules
// (ComparateurChampZV), chosen once per field type: the comparer the field's
// type declares (short strings: their text without regard to case; week
// sets, durations ...); otherwise integers as signed 32-bit values whatever
// their width (a Cardinal above 2147483647 sorts before 1), a UTF-16 unit as
// an unsigned 16-bit value, an enumeration or a set of one byte as an
// unsigned byte, floating values by value, text strings by the foundation's
// collator without regard to case; any other field (a 64-bit integer, a
// wider enumeration, an array, a record without comparer) has none and an
// index on it is refused.
//
// Thread contract: as the table's.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "data/xi/TXiClientServeur.h"

// The comparer a product table's index gives a field; nullptr when none.
TComparateur_ ComparateurChampZV(const TInfoChamp& AChamp);

// The path of one lookup: an index at a search level, or (no index) a walk
// of the creation index from its start.
struct TCheminRecherche {
  TIndexComparaison_* FIndex = nullptr;
  int32_t FNiveau = 0;
};
inline TCheminRecherche ParIndex(TIndexComparaison_* AIndex, int32_t ANiveau = 0) { return {AIndex, ANiveau}; }
inline TCheminRecherche ParParcoursCreation() { return {}; }

// One key field of a lookup and the value looked for: a field of the
// record, or (`Cle(&TypeEleve::Adresse, &TypeAdresse::Ville, n)`) a field of
// one of its nested records.
template <class T, class V>
struct TCleRecherche {
  V T::*FChamp;
  const V& FValeur;
  V& Champ(T& AArticle) const { return AArticle.*FChamp; }
  const V& Champ(const T& AArticle) const { return AArticle.*FChamp; }
};
template <class T, class R, class V>
struct TCleRechercheImbriquee {
  R T::*FRecord;
  V R::*FChamp;
  const V& FValeur;
  V& Champ(T& AArticle) const { return AArticle.*FRecord.*FChamp; }
  const V& Champ(const T& AArticle) const { return AArticle.*FRecord.*FChamp; }
};
// The value is taken as the field's type: a text looked for in a compact
// text field is converted once, for the time of the lookup (the key lives
// until the end of the expression that looks up).
template <class T, class V>
TCleRecherche<T, V> Cle(V T::*AChamp, const std::type_identity_t<V>& AValeur) {
  return {AChamp, AValeur};
}
template <class T, class R, class V>
TCleRechercheImbriquee<T, R, V> Cle(R T::*ARecord, V R::*AChamp, const std::type_identity_t<V>& AValeur) {
  return {ARecord, AChamp, AValeur};
}

template <class T>
class TXiTableZV : public TXiClientServeur<T> {
 public:
  using TIndex = TIndexComparaisonRTTI<T>;

  TXiTableZV() : TXiClientServeur<T>(true, 1, &ComparateurChampZV) {}

 protected:
  // The one lookup. With AListe nullptr: the first article, in the path's
  // order, whose key fields hold the values given (0 when none). Otherwise
  // every such article is appended to AListe and the first is answered.
  // By an index, the mask holds the values and the index compares its key
  // fields up to the path's level; by the walk, each article's fields are
  // compared with the values, in creation order.
  template <class... K>
  uint32_t Chercher(const TCheminRecherche& AChemin, std::vector<uint32_t>* AListe, const K&... ACles) {
    if (AChemin.FIndex) {
      T masque{};
      ((ACles.Champ(masque) = ACles.FValeur), ...);
      if (!AListe) return AChemin.FIndex->TrouverNumero_(&masque, AChemin.FNiveau);
      std::vector<uint32_t> trouves = AChemin.FIndex->TrouverNumeros_(&masque, AChemin.FNiveau);
      AListe->insert(AListe->end(), trouves.begin(), trouves.end());
      return trouves.empty() ? 0 : trouves.front();
    }
    uint32_t premier = 0;
    for (TypeIter<T> it = this->FIndexCreation->FromStart(); it.Suivant();) {
      const T& a = it.Article();
      if (!((ACles.Champ(a) == ACles.FValeur) && ...)) continue;
      if (!premier) premier = it.Numero();
      if (!AListe) break;
      AListe->push_back(it.Numero());
    }
    return premier;
  }
  // `NumeroArticleDe<Key>`: the first article with those values, 0 when none.
  template <class... K>
  uint32_t NumeroDe(const TCheminRecherche& AChemin, const K&... ACles) {
    return Chercher(AChemin, nullptr, ACles...);
  }
  // `NumerosArticlesDe<Field>Numero`: every article with those values, in
  // the path's order; empty when none.
  template <class... K>
  std::vector<uint32_t> NumerosDe(const TCheminRecherche& AChemin, const K&... ACles) {
    std::vector<uint32_t> r;
    Chercher(AChemin, &r, ACles...);
    return r;
  }
  // `Numeros<Others>De<Field>Numero`: field AChamp of those same articles, in
  // the same order.
  template <class W, class... K>
  std::vector<W> ValeursDe(W T::*AChamp, const TCheminRecherche& AChemin, const K&... ACles) {
    std::vector<W> r;
    for (uint32_t n : NumerosDe(AChemin, ACles...)) r.push_back(this->GetArticle(n)->FContenu.*AChamp);
    return r;
  }
};
