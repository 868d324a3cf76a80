/*
 * Implements the mapping over a shared couple storage created at the first insertion. A write
 * searches the key first, then passes through RendreUnique, which creates or copies the storage if
 * needed, and finally changes the couple at the position found. An iterator holds its own
 * reference to the storage, which is enough to make the next write copy. The comparisons at the
 * top give the order of both indexes.
 */
#include "foundation/containers/Mapping.h"

#include "foundation/containers/CouplesIndexesImpl.h"

#include <functional>

namespace {
// Couple slots and indexes grow by this many entries.
constexpr size_t KCroissance = 10;

// Comparing instead of subtracting avoids wrap-around: 0 - 1 in uint32_t is a large positive
// number. The overloads for built-in element types must stand before ComparerConteneurs, whose
// unqualified call would not find later ones.
int Comparer(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
int Comparer(int32_t A, int32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
int Comparer(bool A, bool B) { return A == B ? 0 : (A ? 1 : -1); }  // False before True
int Comparer(const Chaine& A, const Chaine& B) {
  const int c = A.compare(B);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
int Comparer(int64_t A, int64_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
int Comparer(const TypeDomaine& A, const TypeDomaine& B) { return TComparerDomaine::ComparerDomaines(A, B); }
// Lists and sets: fewer elements first, then element by element.
template <class C>
int ComparerConteneurs(const C& A, const C& B) {
  if (A.Count() != B.Count()) return A.Count() < B.Count() ? -1 : 1;
  for (int32_t i = 0; i < A.Count(); ++i) {
    const int c = Comparer(A[i], B[i]);
    if (c) return c;
  }
  return 0;
}
int Comparer(const ListeCardinal& A, const ListeCardinal& B) { return ComparerConteneurs(A, B); }
int Comparer(const ListeInteger& A, const ListeInteger& B) { return ComparerConteneurs(A, B); }
int Comparer(const EnsembleCardinal& A, const EnsembleCardinal& B) { return ComparerConteneurs(A, B); }
int Comparer(const EnsembleInteger& A, const EnsembleInteger& B) { return ComparerConteneurs(A, B); }
int Comparer(TObject* A, TObject* B) {
  // std::less orders any two pointers, which < does not guarantee for unrelated objects. The order
  // follows identity, not the objects' contents.
  std::less<TObject*> inf;
  return inf(A, B) ? -1 : (inf(B, A) ? 1 : 0);
}
}  // namespace

// The comparisons of the storage, from the overloads above.
template <class T>
int ComparerElements(const T& A, const T& B) {
  return Comparer(A, B);
}

// Callers search before this call and use the position after it, so the copy has to keep the
// couples in the same order.
template <class K, class V>
typename TMapping<K, V>::TCouplesIndexes& TMapping<K, V>::RendreUnique() {
  if (!FCouples)
    FCouples = std::make_shared<TCouplesIndexes>(KCroissance, &ComparerElements<K>, &ComparerElements<V>);
  else if (FCouples.use_count() > 1)
    FCouples = std::make_shared<TCouplesIndexes>(*FCouples);
  return *FCouples;
}

template <class K, class V>
TMapping<K, V>::TIterateurMapping::TIterateurMapping(const TMapping& AMapping, bool ATriParValeur, bool AReverse)
    : FCouples(AMapping.FCouples), FIndex(nullptr), FReverse(AReverse) {
  // Both directions start one step outside: with n = 3, forward goes from -1 to 2, reverse from 3
  // to 0. A couple may therefore be read only after MoveNext has returned true.
  const int32_t n = AMapping.NombreAssocs();
  if (FCouples)
    FIndex = ATriParValeur && AMapping.FAvecLookupInverse ? &FCouples->IndexParValeur() : &FCouples->IndexParCle();
  FIndexCourant = AReverse ? n : -1;
  FLimIndex = AReverse ? 0 : n - 1;
  if (n == 0) FIndexCourant = FLimIndex;  // nothing to deliver either way
}

template <class K, class V>
bool TMapping<K, V>::TIterateurMapping::MoveNext() {
  if (FIndexCourant == FLimIndex) return false;
  FIndexCourant += FReverse ? -1 : 1;
  return true;
}

template <class K, class V>
void TMapping<K, V>::Initialiser(bool AAvecLookupInverse) {
  FAvecLookupInverse = AAvecLookupInverse;
  Vider();
}

template <class K, class V>
void TMapping<K, V>::Vider() {
  // A storage shared with a copy or an iterator stays theirs.
  if (FCouples.use_count() > 1)
    FCouples.reset();
  else if (FCouples)
    FCouples->Vider();
}

template <class K, class V>
bool TMapping<K, V>::ChercherIndexCle(const K& ACle, int& APosition) const {
  if (!FCouples) {
    // 0 is where the first couple goes once RendreUnique has made the storage.
    APosition = 0;
    return false;
  }
  return FCouples->ChercherIndexCle(ACle, true, APosition);
}

template <class K, class V>
void TMapping<K, V>::SetValeur(const K& ACle, const V& AValeur) {
  int pos;
  if (ChercherIndexCle(ACle, pos))
    RendreUnique().ModifierValeur(pos, AValeur, FAvecLookupInverse, FAvecLookupInverse);
  else
    RendreUnique().InsererCouple(ACle, AValeur, pos, FAvecLookupInverse);
}

template <class K, class V>
V TMapping<K, V>::GetValeur(const K& ACle) const {
  int pos;
  // An absent key and a stored zero read alike; CleEstPresente tells them apart.
  return ChercherIndexCle(ACle, pos) ? ValeurA(pos) : V{};
}

template <class K, class V>
bool TMapping<K, V>::CleEstPresente(const K& ACle) const {
  int pos;
  return ChercherIndexCle(ACle, pos);
}

template <class K, class V>
template <class E>
void TMapping<K, V>::AjouterAValeur(const K& ACle, const E& AElement)
  requires ValeurListe<V>
{
  int pos;
  V liste;
  const bool present = ChercherIndexCle(ACle, pos);
  if (present) liste = ValeurA(pos);  // shares the list's storage until the addition
  // For a present key this addition copies the list first, so copies of the mapping keep the old
  // one. The result goes back through ModifierValeur with the index flag, as in SetValeur, because
  // a longer list sorts elsewhere by value.
  liste.Ajouter(AElement);
  if (present)
    RendreUnique().ModifierValeur(pos, liste, FAvecLookupInverse, FAvecLookupInverse);
  else
    RendreUnique().InsererCouple(ACle, liste, pos, FAvecLookupInverse);
}

template <class K, class V>
void TMapping<K, V>::Assign(const TMapping& ASource) {
  if (&ASource == this) return;
  FAvecLookupInverse = ASource.FAvecLookupInverse;
  FCouples = ASource.FCouples ? std::make_shared<TCouplesIndexes>(*ASource.FCouples) : nullptr;
}

template <class K, class V>
void TMapping<K, V>::Copier(bool APartager, TMapping& ADestination) const {
  if (APartager)
    ADestination = *this;
  else
    ADestination.Assign(*this);
}

// A new alias in the header needs its line here, and a Comparer overload for its key and value
// types.
template class TMapping<uint32_t, uint32_t>;
template class TMapping<int32_t, int32_t>;
template class TMapping<uint32_t, bool>;
template class TMapping<Chaine, TObject*>;
template class TMapping<uint32_t, TypeDomaine>;
template class TMapping<uint32_t, ListeCardinal>;
template class TMapping<int64_t, ListeInteger>;
template class TMapping<Chaine, ListeCardinal>;
template class TMapping<int32_t, EnsembleInteger>;
template class TMapping<uint32_t, EnsembleCardinal>;
// Instantiating the class does not instantiate its member templates, so each mapping of lists
// needs such a line too.
template void TMapping<uint32_t, ListeCardinal>::AjouterAValeur(const uint32_t&, const uint32_t&);
template void TMapping<int64_t, ListeInteger>::AjouterAValeur(const int64_t&, const int32_t&);
template void TMapping<Chaine, ListeCardinal>::AjouterAValeur(const Chaine&, const uint32_t&);
