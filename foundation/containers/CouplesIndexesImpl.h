// The operations of the dictionaries' storage (CouplesIndexes.h), for the
// files that instantiate an association or a mapping.
#pragma once

#include "foundation/containers/Bissection.h"
#include "foundation/containers/CouplesIndexes.h"

template <class K, class V>
bool TCouplesIndexes<K, V>::ChercherIndexCle(const K& ACle, bool AArretSurEgal, int& APosition) const {
  return bissection::BorneInferieure(
      FNbIndexes, [&](int mid) { return FComparerCles(ACle, CoupleA(FIndexParCle, mid).Cle); }, AArretSurEgal,
      APosition);
}

template <class K, class V>
bool TCouplesIndexes<K, V>::ChercherIndexValeur(const V& AValeur, int& APosition) const {
  // The search never stops at the first equal entry met, because several keys may share a value
  // and the walks need the first of them.
  return bissection::BorneInferieure(
      FNbIndexes, [&](int mid) { return FComparerValeurs(AValeur, CoupleA(FIndexParValeur, mid).Valeur); }, false,
      APosition);
}

template <class K, class V>
bool TCouplesIndexes<K, V>::ChercherCouple(const TIndex& AIndex, bool AValeurDAbord, const K& ACle, const V& AValeur,
                                           int& APosition) const {
  return bissection::Exacte(
      FNbIndexes,
      [&](int mid) {
        // The second criterion counts only when the first is equal. By key, (1, 5) comes after (1,
        // 3) and before (2, 4); by value, 4 puts (2, 4) between them.
        const TCouple& m = CoupleA(AIndex, mid);
        const int c = AValeurDAbord ? FComparerValeurs(AValeur, m.Valeur) : FComparerCles(ACle, m.Cle);
        if (c) return c;
        return AValeurDAbord ? FComparerCles(ACle, m.Cle) : FComparerValeurs(AValeur, m.Valeur);
      },
      APosition);
}

template <class K, class V>
void TCouplesIndexes<K, V>::InsererIndex(TIndex& AIndex, int APosition, int32_t ASlot) {
  // The index holds FNbIndexes entries before the insertion.
  if (AIndex.size() <= static_cast<size_t>(FNbIndexes)) AIndex.resize(AIndex.size() + FCroissance);
  // Entries move from the end downwards, so none is overwritten before it has been copied.
  for (int i = FNbIndexes; i > APosition; --i) AIndex[i] = AIndex[i - 1];
  AIndex[APosition] = ASlot;
}

template <class K, class V>
void TCouplesIndexes<K, V>::SupprimerIndex(TIndex& AIndex, int APosition) {
  // The index holds FNbIndexes + 1 entries before the removal.
  for (int i = APosition; i < FNbIndexes; ++i) AIndex[i] = AIndex[i + 1];
}

template <class K, class V>
int32_t TCouplesIndexes<K, V>::InsererCouple(const K& ACle, const V& AValeur, int APositionCle, bool AAvecValeurs) {
  int32_t slot;
  const int32_t trous = FNbCouples - FNbIndexes;
  if (trous >= 1) {
    // The hole needs no explicit removal from FTrous: raising FNbIndexes below lowers the number
    // of holes by one. With 5 slots and 2 live couples, the hole used is FTrous[2].
    slot = FTrous[trous - 1];
  } else {
    if (FCouples.size() <= static_cast<size_t>(FNbCouples)) FCouples.resize(FCouples.size() + FCroissance);
    slot = FNbCouples++;
  }
  FCouples[slot].Cle = ACle;
  FCouples[slot].Valeur = AValeur;
  int posValeur = 0;
  // Both positions refer to the indexes as they stand before the insertion, so this search must
  // precede any change to FNbIndexes.
  if (AAvecValeurs) ChercherCoupleParValeur(ACle, AValeur, posValeur);
  InsererIndex(FIndexParCle, APositionCle, slot);
  if (AAvecValeurs) InsererIndex(FIndexParValeur, posValeur, slot);
  // Raised once, after both insertions: the count serves the two indexes, and InsererIndex expects
  // the old number.
  ++FNbIndexes;
  return slot;
}

template <class K, class V>
int32_t TCouplesIndexes<K, V>::RetirerCouple(int APositionCle, bool AAvecValeurs) {
  const int32_t slot = FIndexParCle[APositionCle];
  int posValeur = 0;
  // The couple is looked up before the count drops, since the bisection covers FNbIndexes entries
  // and would miss the last one.
  if (AAvecValeurs) ChercherCoupleParValeur(FCouples[slot].Cle, FCouples[slot].Valeur, posValeur);
  --FNbIndexes;
  SupprimerIndex(FIndexParCle, APositionCle);
  if (AAvecValeurs) SupprimerIndex(FIndexParValeur, posValeur);
  return slot;
}

template <class K, class V>
void TCouplesIndexes<K, V>::LibererEmplacement(int32_t ASlot) {
  // The slot must already be out of the indexes, so this count includes it and is at least 1; the
  // new hole goes on top.
  const int32_t trous = FNbCouples - FNbIndexes;
  if (static_cast<int32_t>(FTrous.size()) < trous) FTrous.resize(static_cast<size_t>(trous - 1) + FCroissance);
  FTrous[trous - 1] = ASlot;
}

template <class K, class V>
void TCouplesIndexes<K, V>::ModifierValeur(int APositionCle, const V& AValeur, bool AReclasser, bool AAvecValeurs) {
  if (!AReclasser) {
    FCouples[FIndexParCle[APositionCle]].Valeur = AValeur;
    return;
  }
  // The slot is kept and not declared a hole. Until FNbIndexes is raised again it counts as one,
  // so no insertion may come in between.
  const int32_t slot = RetirerCouple(APositionCle, AAvecValeurs);
  TCouple& couple = FCouples[slot];
  couple.Valeur = AValeur;
  int posCle = 0, posValeur = 0;
  // Searched with the couple taken out, so its old entry cannot disturb the order.
  ChercherCoupleParCle(couple.Cle, AValeur, posCle);
  if (AAvecValeurs) ChercherCoupleParValeur(couple.Cle, AValeur, posValeur);
  InsererIndex(FIndexParCle, posCle, slot);
  if (AAvecValeurs) InsererIndex(FIndexParValeur, posValeur, slot);
  ++FNbIndexes;
}
