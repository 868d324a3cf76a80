#include "foundation/containers/Mapping.h"

#include "foundation/containers/Bissection.h"

#include <functional>

namespace {
constexpr size_t KCroissance = 10;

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
  std::less<TObject*> inf;
  return inf(A, B) ? -1 : (inf(B, A) ? 1 : 0);
}
}  // namespace

template <class K, class V>
template <class T>
T& TMapping<K, V>::RendreUnique(std::shared_ptr<T>& AStockage) {
  if (!AStockage)
    AStockage = std::make_shared<T>();
  else if (AStockage.use_count() > 1)
    AStockage = std::make_shared<T>(*AStockage);
  return *AStockage;
}

template <class K, class V>
TMapping<K, V>::TIterateurMapping::TIterateurMapping(const TMapping& AMapping, bool ATriParValeur, bool AReverse)
    : FIndex(ATriParValeur && AMapping.FAvecLookupInverse ? AMapping.IndexParValeur : AMapping.IndexParCle),
      FReverse(AReverse),
      FAssocs(AMapping.Assocs) {
  const int32_t n = AMapping.NbAssocsIndexees;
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
  Trous.clear();
  NbAssocsIndexees = 0;
  NbAssocs = 0;
}

template <class K, class V>
bool TMapping<K, V>::ChercherIndexCle(const K& ACle, int& APosition) const {
  return bissection::Exacte(
      NbAssocsIndexees, [&](int mid) { return Comparer(ACle, (*Assocs)[(*IndexParCle)[mid]].Cle); }, APosition);
}

template <class K, class V>
bool TMapping<K, V>::ChercherCoupleParValeur(const K& ACle, const V& AValeur, int& APosition) const {
  return bissection::Exacte(
      NbAssocsIndexees,
      [&](int mid) {
        const TCouple& m = (*Assocs)[(*IndexParValeur)[mid]];
        const int c = Comparer(AValeur, m.Valeur);
        return c ? c : Comparer(ACle, m.Cle);
      },
      APosition);
}

template <class K, class V>
void TMapping<K, V>::InsererIndex(std::shared_ptr<TIndex>& AIndex, int APosition, int32_t ASlot) {
  TIndex& index = RendreUnique(AIndex);
  if (index.size() <= static_cast<size_t>(NbAssocsIndexees)) index.resize(index.size() + KCroissance);
  for (int i = NbAssocsIndexees; i > APosition; --i) index[i] = index[i - 1];
  index[APosition] = ASlot;
}

template <class K, class V>
void TMapping<K, V>::SupprimerIndex(std::shared_ptr<TIndex>& AIndex, int APosition) {
  // The index holds NbAssocsIndexees + 1 entries before the removal.
  if (APosition < NbAssocsIndexees) {
    TIndex& index = RendreUnique(AIndex);
    for (int i = APosition; i < NbAssocsIndexees; ++i) index[i] = index[i + 1];
  }
}

template <class K, class V>
void TMapping<K, V>::InsererCouple(const K& ACle, const V& AValeur, int APosition) {
  TTabAssocs& assocs = RendreUnique(Assocs);
  int32_t slot;
  if (NbAssocs - NbAssocsIndexees > 0) {
    slot = Trous.back();
    Trous.pop_back();
  } else {
    if (assocs.size() <= static_cast<size_t>(NbAssocs)) assocs.resize(assocs.size() + KCroissance);
    slot = NbAssocs++;
  }
  assocs[slot] = TCouple{ACle, AValeur};
  int posValeur = 0;
  if (FAvecLookupInverse) ChercherCoupleParValeur(ACle, AValeur, posValeur);
  InsererIndex(IndexParCle, APosition, slot);
  if (FAvecLookupInverse) InsererIndex(IndexParValeur, posValeur, slot);
  ++NbAssocsIndexees;
}

template <class K, class V>
void TMapping<K, V>::ModifierValeurAIndice(int APosition, const V& AValeur) {
  TTabAssocs& assocs = RendreUnique(Assocs);
  const int32_t slot = (*IndexParCle)[APosition];
  if (FAvecLookupInverse) {
    int posValeur = 0;
    ChercherCoupleParValeur(assocs[slot].Cle, assocs[slot].Valeur, posValeur);
    --NbAssocsIndexees;
    SupprimerIndex(IndexParValeur, posValeur);
    assocs[slot].Valeur = AValeur;
    ChercherCoupleParValeur(assocs[slot].Cle, AValeur, posValeur);
    InsererIndex(IndexParValeur, posValeur, slot);
    ++NbAssocsIndexees;
  } else {
    assocs[slot].Valeur = AValeur;
  }
}

template <class K, class V>
void TMapping<K, V>::SetValeur(const K& ACle, const V& AValeur) {
  int pos;
  if (ChercherIndexCle(ACle, pos))
    ModifierValeurAIndice(pos, AValeur);
  else
    InsererCouple(ACle, AValeur, pos);
}

template <class K, class V>
V TMapping<K, V>::GetValeur(const K& ACle) const {
  int pos;
  return ChercherIndexCle(ACle, pos) ? (*Assocs)[(*IndexParCle)[pos]].Valeur : V{};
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
  if (ChercherIndexCle(ACle, pos)) {
    V liste = (*Assocs)[(*IndexParCle)[pos]].Valeur;  // shares the storage until the addition
    liste.Ajouter(AElement);
    ModifierValeurAIndice(pos, liste);
  } else {
    V liste;
    liste.Ajouter(AElement);
    InsererCouple(ACle, liste, pos);
  }
}

template <class K, class V>
void TMapping<K, V>::Assign(const TMapping& ASource) {
  if (&ASource == this) return;
  FAvecLookupInverse = ASource.FAvecLookupInverse;
  Vider();
  auto copie = [](const auto& p) { return p ? std::make_shared<typename std::decay_t<decltype(*p)>>(*p) : nullptr; };
  Assocs = copie(ASource.Assocs);
  Trous = ASource.Trous;
  IndexParCle = copie(ASource.IndexParCle);
  IndexParValeur = copie(ASource.IndexParValeur);
  NbAssocs = ASource.NbAssocs;
  NbAssocsIndexees = ASource.NbAssocsIndexees;
}

template <class K, class V>
void TMapping<K, V>::Copier(bool APartager, TMapping& ADestination) const {
  if (APartager)
    ADestination = *this;
  else
    ADestination.Assign(*this);
}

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
template void TMapping<uint32_t, ListeCardinal>::AjouterAValeur(const uint32_t&, const uint32_t&);
template void TMapping<int64_t, ListeInteger>::AjouterAValeur(const int64_t&, const int32_t&);
template void TMapping<Chaine, ListeCardinal>::AjouterAValeur(const Chaine&, const uint32_t&);
