/*
 * Implements the dictionary operations on top of FCouples, which holds the slots and the sorted
 * indexes. A key search yields a position that then serves to read, replace, insert or remove; for
 * an absent key it is the insertion point. Single couples leave through SupprimerCoupleAIndice,
 * which also decides whether an owned value is released, while Vider handles the whole content.
 * Four cursors, at -1 when idle, hold the places of the walks. They are positions, not keys, so
 * adding or removing couples during a walk changes what they point at.
 */
#include "foundation/containers/Association.h"

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/CouplesIndexesImpl.h"

namespace {
// Couple slots, indexes, holes and marks grow by this many entries.
constexpr size_t KCroissance = 20;
}  // namespace

// Compares instead of subtracting, because an unsigned difference wraps: 1 - 2 would come out as a
// large positive number.
int ComparerCardinaux(const uint32_t& A, const uint32_t& B) { return A < B ? -1 : (A > B ? 1 : 0); }

int ComparerChainesOrdinal(const Chaine& A, const Chaine& B) {
  const int c = A.compare(B);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// std::less gives a total order even for pointers to unrelated objects, which the built-in < does
// not guarantee. The order follows addresses, so it can differ from one run of the program to the
// next.
int ComparerReferences(TObject* const& A, TObject* const& B) {
  std::less<TObject*> inf;
  return inf(A, B) ? -1 : (inf(B, A) ? 1 : 0);
}

int ComparerClasses(const TClass& A, const TClass& B) {
  std::less<TClass> inf;
  return inf(A, B) ? -1 : (inf(B, A) ? 1 : 0);
}

template <class K, class V>
TAssociation<K, V>::TAssociation(const V& ADefaut, bool AValeurUniqueParCle, bool ALibererValeurs,
                                 bool AAvecLookupInverse, TComparerCles AComparerCles,
                                 TComparerValeurs AComparerValeurs)
    : FCouples(KCroissance, AComparerCles, AComparerValeurs),
      FValeurUniqueParCle(AValeurUniqueParCle),
      FLibererValeurs(ALibererValeurs),
      FAvecLookupInverse(AAvecLookupInverse),
      FDefautPourCleAbsente(ADefaut) {}

template <class K, class V>
TAssociation<K, V>::~TAssociation() = default;

template <class K, class V>
void TAssociation<K, V>::BeforeDestruction() {
  Vider();
  TObjetInterfacable::BeforeDestruction();
}

// Takes the couple out of the indexes, resets its slot to the default, gives the slot back as a
// hole, and only then releases the value. The release comes last so that no slot still refers to
// the value while it is being freed. ALiberer false leaves the value alive for the caller.
template <class K, class V>
void TAssociation<K, V>::SupprimerCoupleAIndice(int APositionCle, bool ALiberer) {
  const int32_t slot = FCouples.RetirerCouple(APositionCle, FAvecLookupInverse);
  TCouple& couple = FCouples.Emplacement(slot);
  // The default value stands for "nothing to release", whether because values are not owned or
  // because the caller keeps this one.
  V pris = (FLibererValeurs && ALiberer) ? couple.Valeur : FDefautPourCleAbsente;
  couple.Valeur = FDefautPourCleAbsente;
  FCouples.LibererEmplacement(slot);
  if (!(pris == FDefautPourCleAbsente)) {
    int p;
    // The couple has already left the value index, so a hit here means another couple still holds
    // the value and it must stay alive. Without a value index this check is skipped and the value
    // is released at once.
    if (!(FAvecLookupInverse && FCouples.ChercherIndexValeur(pris, p))) LibererValeur(pris);
  }
}

// An insertion reuses the position found by the failed search. With a default of 0, setting key 5
// to 0 removes key 5, or does nothing if it is absent. Setting an equal value leaves the couple
// untouched.
template <class K, class V>
void TAssociation<K, V>::SetValeur(const K& ACle, const V& AValeur) {
  int pos;
  const bool present = ChercherIndexCle(ACle, pos);
  if (AValeur == FDefautPourCleAbsente) {
    if (present) SupprimerCoupleAIndice(pos, true);
  } else if (!present) {
    InsererCouple(ACle, AValeur, pos);
  } else if (!(ValeurParCle(pos) == AValeur)) {
    // The value orders the couples when a key has several or when the value
    // index is kept.
    FCouples.ModifierValeur(pos, AValeur, !FValeurUniqueParCle || FAvecLookupInverse, FAvecLookupInverse);
  }
}

template <class K, class V>
V TAssociation<K, V>::GetValeur(const K& ACle) const {
  int pos;
  return ChercherIndexCle(ACle, pos) ? ValeurParCle(pos) : FDefautPourCleAbsente;
}

template <class K, class V>
bool TAssociation<K, V>::CleEstPresente(const K& ACle) const {
  int pos;
  return ChercherIndexCle(ACle, pos);
}

template <class K, class V>
int TAssociation<K, V>::IndexOf(const K& ACle) const {
  int pos;
  return ChercherIndexCle(ACle, pos) ? pos : -1;
}

template <class K, class V>
K TAssociation<K, V>::NiemeCle(int AIndice) const {
  return CleParCle(AIndice);
}

// With one value per key, the couple count is the answer. Otherwise the keys are walked: couples
// (1,a), (1,b), (4,c) give 2. That walk uses the shared key cursor and leaves it at -1, so a call
// in the middle of a key walk makes that walk start over.
template <class K, class V>
int TAssociation<K, V>::NombreCles() {
  if (FValeurUniqueParCle) return NombreIndexes();
  int n = 0;
  K k;
  for (bool ok = PremiereCle(k); ok; ok = CleSuivante(k)) ++n;
  return n;
}

// On a miss, the insertion point has the next lower key just before it. With keys 10 and 20,
// searching 15 gives position 1 and answers 10, while searching 5 gives position 0 and returns
// false with the output untouched.
template <class K, class V>
bool TAssociation<K, V>::ChercherCle(const K& ACleCherchee, K& ACleInferieureOuEgale) const {
  int pos;
  if (ChercherIndexCle(ACleCherchee, pos)) {
    ACleInferieureOuEgale = CleParCle(pos);
    return true;
  }
  if (pos == 0) return false;
  ACleInferieureOuEgale = CleParCle(pos - 1);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::ValeurEstPresente(const V& AValeur, K& ACle) const {
  int pos;
  if (!FAvecLookupInverse || !FCouples.ChercherIndexValeur(AValeur, pos)) return false;
  ACle = CleParValeur(pos);
  return true;
}

// AGarder sees the next position only after the bounds check, so it may read that entry. From -1
// the next position is 0, which is how a walk starts; a finished walk is back at -1, so one more
// call starts it again.
template <class K, class V>
template <class F>
bool TAssociation<K, V>::Avancer(int32_t& ACurseur, F AGarder) const {
  const int cur = ACurseur + 1;
  if (cur >= NombreIndexes() || !AGarder(cur)) {
    ACurseur = -1;
    return false;
  }
  ACurseur = cur;
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::PremiereCle(K& ACle) {
  FCouranteParCle = -1;
  return CleSuivante(ACle);
}

template <class K, class V>
bool TAssociation<K, V>::CleSuivante(K& ACle) {
  int cur = FCouranteParCle;
  // Couples of one key are adjacent in the key index, so the loop passes over the rest of them to
  // reach the next distinct key.
  if (cur >= 0 && !FValeurUniqueParCle) {
    const K courante = CleParCle(cur);
    do ++cur;
    while (cur < NombreIndexes() && FCouples.ComparerCles()(CleParCle(cur), courante) == 0);
  } else {
    ++cur;
  }
  if (cur >= NombreIndexes()) {
    FCouranteParCle = -1;
    return false;
  }
  FCouranteParCle = cur;
  ACle = CleParCle(cur);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::PremiereValeur(V& AValeur) {
  FCouranteParValeur = -1;
  return ValeurSuivante(AValeur);
}

// Answers each distinct value once by passing over equal neighbours: entries 7, 7, 9 give 7, then
// 9, then false. Without the value index it returns false at once.
template <class K, class V>
bool TAssociation<K, V>::ValeurSuivante(V& AValeur) {
  if (!FAvecLookupInverse) return false;
  int cur = FCouranteParValeur;
  if (cur >= 0) {
    const V courante = ValeurParValeur(cur);
    do ++cur;
    while (cur < NombreIndexes() && ValeurParValeur(cur) == courante);
  } else {
    ++cur;
  }
  if (cur >= NombreIndexes()) {
    FCouranteParValeur = -1;
    return false;
  }
  FCouranteParValeur = cur;
  AValeur = ValeurParValeur(cur);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::PremierCoupleParCle(K& ACle, V& AValeur) {
  FCouranteParCle = -1;
  return CoupleSuivantParCle(ACle, AValeur);
}

template <class K, class V>
bool TAssociation<K, V>::CoupleSuivantParCle(K& ACle, V& AValeur) {
  if (!Avancer(FCouranteParCle, [](int) { return true; })) return false;
  ACle = CleParCle(FCouranteParCle);
  AValeur = ValeurParCle(FCouranteParCle);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::PremierCoupleParValeur(K& ACle, V& AValeur) {
  FCouranteParValeur = -1;
  return CoupleSuivantParValeur(ACle, AValeur);
}

template <class K, class V>
bool TAssociation<K, V>::CoupleSuivantParValeur(K& ACle, V& AValeur) {
  // Without the value index the condition refuses the first entry, so the walk ends before that
  // index is read.
  if (!Avancer(FCouranteParValeur, [&](int) { return FAvecLookupInverse; })) return false;
  ACle = CleParValeur(FCouranteParValeur);
  AValeur = ValeurParValeur(FCouranteParValeur);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::PremiereValeurPourCle(const K& ACle, V& AValeur) {
  int pos = 0;
  FCouranteParCleEtValeur = ChercherIndexCle(ACle, pos) ? pos : -1;
  if (FCouranteParCleEtValeur < 0) return false;
  AValeur = ValeurParCle(pos);
  return true;
}

// Starts the walk itself when none is in progress, so a plain while loop on this method visits all
// the values of a key. The cursor does not remember its key: pass the same ACle until the result
// is false, or call BreakParcoursParValeur before changing key.
template <class K, class V>
bool TAssociation<K, V>::ValeurSuivantePourCle(const K& ACle, V& AValeur) {
  if (FCouranteParCleEtValeur < 0) return PremiereValeurPourCle(ACle, AValeur);
  if (!Avancer(FCouranteParCleEtValeur, [&](int i) { return FCouples.ComparerCles()(CleParCle(i), ACle) == 0; }))
    return false;
  AValeur = ValeurParCle(FCouranteParCleEtValeur);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::PremiereClePourValeur(const V& AValeur, K& ACle) {
  int pos = 0;
  FCouranteParValeurEtCle = FAvecLookupInverse && FCouples.ChercherIndexValeur(AValeur, pos) ? pos : -1;
  if (FCouranteParValeurEtCle < 0) return false;
  ACle = CleParValeur(pos);
  return true;
}

// Mirror of ValeurSuivantePourCle over the value index, with the same need to keep AValeur
// unchanged during a walk. BreakParcoursParCle is the call that abandons it.
template <class K, class V>
bool TAssociation<K, V>::CleSuivantePourValeur(const V& AValeur, K& ACle) {
  if (FCouranteParValeurEtCle < 0) return PremiereClePourValeur(AValeur, ACle);
  if (!Avancer(FCouranteParValeurEtCle,
               [&](int i) { return FCouples.ComparerValeurs()(ValeurParValeur(i), AValeur) == 0; }))
    return false;
  ACle = CleParValeur(FCouranteParValeurEtCle);
  return true;
}

// Ends the walks that move through keys: the one over all keys or couples in key order, and the
// one over the keys of a single value.
template <class K, class V>
void TAssociation<K, V>::BreakParcoursParCle() {
  FCouranteParCle = -1;
  FCouranteParValeurEtCle = -1;
}

template <class K, class V>
void TAssociation<K, V>::BreakParcoursParValeur() {
  FCouranteParValeur = -1;
  FCouranteParCleEtValeur = -1;
}

// Returns true when the callback stopped the walk, false when it reached the end. It uses no
// shared cursor, so it can run inside a cursor walk without disturbing it.
template <class K, class V>
bool TAssociation<K, V>::ParcourirParCles(const TMethodeParcours& AFaireCeQuIlFaut, TObject* AParam) const {
  for (int i = 0; i < NombreIndexes(); ++i)
    if (AFaireCeQuIlFaut(CleParCle(i), ValeurParCle(i), AParam)) return true;
  return false;
}

template <class K, class V>
bool TAssociation<K, V>::ParcourirParValeurs(const TMethodeParcours& AFaireCeQuIlFaut, TObject* AParam) const {
  if (!FAvecLookupInverse) return false;
  for (int i = 0; i < NombreIndexes(); ++i)
    if (AFaireCeQuIlFaut(CleParValeur(i), ValeurParValeur(i), AParam)) return true;
  return false;
}

// Each owned value is replaced by the default in its slots before it is released, so no slot
// refers to a freed value. With the value index, equal values are adjacent and form one run: for
// p, p, q the first pass resets both p slots, releases p once and continues at q.
template <class K, class V>
void TAssociation<K, V>::Vider() {
  if (FLibererValeurs) {
    if (FAvecLookupInverse) {
      // Each distinct value once.
      for (int i = 0; i < NombreIndexes(); ++i) {
        V v = ValeurParValeur(i);
        if ((i == 0 || !(ValeurParValeur(i - 1) == v)) && !(v == FDefautPourCleAbsente)) {
          // Later equal entries still compare to the slot's value: keep it
          // until the run of equal values is passed.
          int j = i + 1;
          while (j < NombreIndexes() && ValeurParValeur(j) == v) ++j;
          for (int k = i; k < j; ++k) FCouples.Emplacement(FCouples.IndexParValeur()[k]).Valeur = FDefautPourCleAbsente;
          LibererValeur(v);
          i = j - 1;
        }
      }
    } else {
      // Goes through slots rather than index positions. Holes were reset to the default when their
      // couple was removed, so the test skips them.
      for (int s = 0; s < FCouples.NombreEmplacements(); ++s) {
        V& valeur = FCouples.Emplacement(s).Valeur;
        if (!(valeur == FDefautPourCleAbsente)) {
          V v = valeur;
          valeur = FDefautPourCleAbsente;
          LibererValeur(v);
        }
      }
    }
  }
  for (int s = 0; s < FCouples.NombreEmplacements(); ++s) FCouples.Emplacement(s).Valeur = FDefautPourCleAbsente;
  FCouples.Vider();
  FNbMarques = 0;
  FCouranteParCle = FCouranteParValeur = FCouranteParCleEtValeur = FCouranteParValeurEtCle = -1;
}

template <class K, class V>
void TAssociation<K, V>::Assign(const TAssociation& ASource) {
  // Without this test, assigning an association to itself would empty it before the copy.
  if (&ASource == this) return;
  Vider();
  FCouples.CopierContenu(ASource.FCouples);
}

// Adds the source's couples in key order. With one value per key, a key holding a different value
// here stops the merge, and couples already added stay: merging {0:3, 1:6, 2:7} into {1:5} adds
// key 0, then returns false at key 1 without reaching key 2.
template <class K, class V>
bool TAssociation<K, V>::Fusionner(const TAssociation& ASource) {
  // With different defaults, a source value could equal this association's default and be stored
  // as a live couple, which must not happen.
  if (!(ASource.FDefautPourCleAbsente == FDefautPourCleAbsente)) return false;
  for (int i = 0; i < ASource.NombreIndexes(); ++i) {
    const K& k = ASource.CleParCle(i);
    const V& v = ASource.ValeurParCle(i);
    int pos;
    if (FValeurUniqueParCle) {
      if (!ChercherIndexCle(k, pos))
        InsererCouple(k, v, pos);
      else if (!(ValeurParCle(pos) == v))
        return false;
    } else if (!FCouples.ChercherCoupleParCle(k, v, pos)) {
      InsererCouple(k, v, pos);
    }
  }
  return true;
}

// Removes exactly this couple without releasing its value, which then belongs to the caller.
// Returns false when the couple is absent.
template <class K, class V>
bool TAssociation<K, V>::DetacherAssociation(const K& ACle, const V& AValeur) {
  int pos;
  if (!FCouples.ChercherCoupleParCle(ACle, AValeur, pos)) return false;
  SupprimerCoupleAIndice(pos, false);
  return true;
}

// Passing the default value marks the whole key, since no live couple holds it. Entries past
// FNbMarques are spare room, kept for later marks.
template <class K, class V>
void TAssociation<K, V>::MarquerAssoc(const K& ACle, const V& AValeur) {
  if (FMarques.size() <= static_cast<size_t>(FNbMarques)) FMarques.resize(FMarques.size() + KCroissance);
  FMarques[FNbMarques++] = TCouple{ACle, AValeur};
}

// Marks hold keys and values rather than positions, so earlier removals do not upset later ones. A
// couple marked twice, or already gone, counts once or not at all. Returns the number of couples
// removed.
template <class K, class V>
int TAssociation<K, V>::SupprimerAssocsMarquees() {
  int n = 0;
  for (int i = 0; i < FNbMarques; ++i) {
    const TCouple m = FMarques[i];
    if (m.Valeur == FDefautPourCleAbsente) {
      n += SupprimerCle(m.Cle);
    } else {
      int pos;
      if (FCouples.ChercherCoupleParCle(m.Cle, m.Valeur, pos)) {
        SupprimerCoupleAIndice(pos, true);
        ++n;
      }
    }
  }
  FNbMarques = 0;
  return n;
}

template <class K, class V>
void TAssociation<K, V>::AjouterOuEnleverCouple(const K& ACle, const V& AValeur, bool AAjouter) {
  // The default value cannot be stored, so it removes every couple of the key, whatever AAjouter
  // says.
  if (AValeur == FDefautPourCleAbsente) {
    SupprimerCle(ACle);
    return;
  }
  int pos;
  const bool present = FCouples.ChercherCoupleParCle(ACle, AValeur, pos);
  if (AAjouter && !present)
    InsererCouple(ACle, AValeur, pos);
  else if (!AAjouter && present)
    SupprimerCoupleAIndice(pos, true);
}

template <class K, class V>
int TAssociation<K, V>::SupprimerCle(const K& ACle) {
  int n = 0, pos;
  // Each removal shifts the positions after it, so the key is searched again until no couple is
  // left.
  while (ChercherIndexCle(ACle, pos)) {
    SupprimerCoupleAIndice(pos, true);
    ++n;
  }
  return n;
}

template <class K, class V>
void TAssociation<K, V>::SetLibererValeurs(bool AValeur) {
  // On a non-empty association the call is ignored without a report, so stored values keep the
  // ownership rule they came in under.
  if (NombreIndexes() == 0) FLibererValeurs = AValeur;
}

// The member definitions live in this source file, so a new key and value pair needs its own line
// here or its users will not link.
template class TAssociation<Chaine, TObject*>;
template class TAssociation<Chaine, uint32_t>;
template class TAssociation<uint32_t, uint32_t>;
template class TAssociation<uint32_t, Chaine>;
template class TAssociation<uint32_t, TObject*>;
template class TAssociation<uint32_t, TypeDomaine>;
template class TAssociation<TClass, TClass>;
template class TAssociation<TObject*, TClass>;

TAssociationStringObject::TAssociationStringObject(bool ALibererValeurs, bool AAvecLookupInverse)
    : TAssociationStringObject(ALibererValeurs, AAvecLookupInverse, &ComparerChainesOrdinal) {}

// Lets a derived class supply its own key order. Null is the default value, so storing null
// removes the key.
TAssociationStringObject::TAssociationStringObject(bool ALibererValeurs, bool AAvecLookupInverse,
                                                   TComparerCles AComparerCles)
    : TAssociation(nullptr, true, ALibererValeurs, AAvecLookupInverse, AComparerCles, &ComparerReferences) {}

TAssociationStringCardinal::TAssociationStringCardinal(uint32_t ADefaut, bool AAvecLookupInverse)
    : TAssociation(ADefaut, true, false, AAvecLookupInverse, &ComparerChainesOrdinal, &ComparerCardinaux) {}

TAssociationCardinalCardinal::TAssociationCardinalCardinal(uint32_t ADefaut, bool AAvecLookupInverse)
    : TAssociation(ADefaut, true, false, AAvecLookupInverse, &ComparerCardinaux, &ComparerCardinaux) {}

TAssociationCardinalString::TAssociationCardinalString(const Chaine& ADefaut, bool AAvecLookupInverse)
    : TAssociation(ADefaut, true, false, AAvecLookupInverse, &ComparerCardinaux, &ComparerChainesOrdinal) {}

TAssociationCardinalObjet::TAssociationCardinalObjet(bool ATientObjets, bool ALookupInverse)
    : TAssociation(nullptr, true, ATientObjets, ALookupInverse, &ComparerCardinaux, &ComparerReferences) {}

// Mapping a class to ClasseTObject removes its entry, and reading it back still answers
// ClasseTObject.
TAssociationClasseClasse::TAssociationClasseClasse()
    : TAssociation(&ClasseTObject, true, false, false, &ComparerClasses, &ComparerClasses) {}

TAssociationObjetClasse::TAssociationObjetClasse()
    : TAssociation(&ClasseTObject, true, false, false, &ComparerReferences, &ComparerClasses) {}
