#include "foundation/containers/Association.h"

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/Bissection.h"

namespace {
constexpr size_t KCroissance = 20;

template <class T>
void AssurerPlace(std::vector<T>& AVecteur, size_t ANombre) {
  if (AVecteur.size() < ANombre) AVecteur.resize(AVecteur.size() + KCroissance);
}
}  // namespace

int ComparerCardinaux(const uint32_t& A, const uint32_t& B) { return A < B ? -1 : (A > B ? 1 : 0); }

int ComparerChainesOrdinal(const Chaine& A, const Chaine& B) {
  const int c = A.compare(B);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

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
    : FValeurUniqueParCle(AValeurUniqueParCle),
      FLibererValeurs(ALibererValeurs),
      FAvecLookupInverse(AAvecLookupInverse),
      FDefautPourCleAbsente(ADefaut),
      FComparerCles(AComparerCles),
      FComparerValeurs(AComparerValeurs) {}

template <class K, class V>
TAssociation<K, V>::~TAssociation() = default;

template <class K, class V>
void TAssociation<K, V>::BeforeDestruction() {
  Vider();
  TObjetInterfacable::BeforeDestruction();
}

template <class K, class V>
bool TAssociation<K, V>::ChercherIndexCle(const K& ACle, int& APosition) const {
  return bissection::BorneInferieure(
      FNbAssocsIndexees, [&](int mid) { return FComparerCles(ACle, CleA(FIndexParCle, mid)); }, FValeurUniqueParCle,
      APosition);
}

template <class K, class V>
bool TAssociation<K, V>::ChercherIndexValeur(const V& AValeur, int& APosition) const {
  return bissection::BorneInferieure(
      FNbAssocsIndexees, [&](int mid) { return FComparerValeurs(AValeur, ValeurA(FIndexParValeur, mid)); }, false,
      APosition);
}

template <class K, class V>
bool TAssociation<K, V>::ChercherCoupleParCle(const K& ACle, const V& AValeur, int& APosition) const {
  return bissection::Exacte(
      FNbAssocsIndexees,
      [&](int mid) {
        const int c = FComparerCles(ACle, CleA(FIndexParCle, mid));
        return c ? c : FComparerValeurs(AValeur, ValeurA(FIndexParCle, mid));
      },
      APosition);
}

template <class K, class V>
bool TAssociation<K, V>::ChercherCoupleParValeur(const K& ACle, const V& AValeur, int& APosition) const {
  return bissection::Exacte(
      FNbAssocsIndexees,
      [&](int mid) {
        const int c = FComparerValeurs(AValeur, ValeurA(FIndexParValeur, mid));
        return c ? c : FComparerCles(ACle, CleA(FIndexParValeur, mid));
      },
      APosition);
}

template <class K, class V>
void TAssociation<K, V>::InsererIndex(std::vector<int32_t>& AIndex, int APosition, int32_t ASlot) {
  // The index holds FNbAssocsIndexees entries before the insertion.
  AssurerPlace(AIndex, static_cast<size_t>(FNbAssocsIndexees) + 1);
  for (int i = FNbAssocsIndexees; i > APosition; --i) AIndex[i] = AIndex[i - 1];
  AIndex[APosition] = ASlot;
}

template <class K, class V>
void TAssociation<K, V>::SupprimerIndex(std::vector<int32_t>& AIndex, int APosition) {
  // The index holds FNbAssocsIndexees + 1 entries before the removal.
  for (int i = APosition; i < FNbAssocsIndexees; ++i) AIndex[i] = AIndex[i + 1];
}

template <class K, class V>
void TAssociation<K, V>::InsererCouple(const K& ACle, const V& AValeur, int APositionCle) {
  int32_t slot;
  const int32_t trous = FNbAssocs - FNbAssocsIndexees;
  if (trous >= 1) {
    slot = FTrous[trous - 1];
  } else {
    AssurerPlace(FAssocs, static_cast<size_t>(FNbAssocs) + 1);
    slot = FNbAssocs++;
  }
  FAssocs[slot].Cle = ACle;
  FAssocs[slot].Valeur = AValeur;
  int posValeur = 0;
  if (FAvecLookupInverse) ChercherCoupleParValeur(ACle, AValeur, posValeur);
  InsererIndex(FIndexParCle, APositionCle, slot);
  if (FAvecLookupInverse) InsererIndex(FIndexParValeur, posValeur, slot);
  ++FNbAssocsIndexees;
}

template <class K, class V>
void TAssociation<K, V>::SupprimerCoupleAIndice(int APositionCle, bool ALiberer) {
  const int32_t slot = FIndexParCle[APositionCle];
  TCouple& couple = FAssocs[slot];
  int posValeur = 0;
  if (FAvecLookupInverse) ChercherCoupleParValeur(couple.Cle, couple.Valeur, posValeur);
  --FNbAssocsIndexees;
  SupprimerIndex(FIndexParCle, APositionCle);
  if (FAvecLookupInverse) SupprimerIndex(FIndexParValeur, posValeur);
  V pris = (FLibererValeurs && ALiberer) ? couple.Valeur : FDefautPourCleAbsente;
  couple.Valeur = FDefautPourCleAbsente;
  const int32_t trous = FNbAssocs - FNbAssocsIndexees;
  if (static_cast<int32_t>(FTrous.size()) < trous) FTrous.resize(static_cast<size_t>(trous - 1) + KCroissance);
  FTrous[trous - 1] = slot;
  if (!(pris == FDefautPourCleAbsente)) {
    int p;
    if (!(FAvecLookupInverse && ChercherIndexValeur(pris, p))) LibererValeur(pris);
  }
}

template <class K, class V>
void TAssociation<K, V>::ModifierValeurAIndice(int APositionCle, const V& AValeur) {
  const int32_t slot = FIndexParCle[APositionCle];
  TCouple& couple = FAssocs[slot];
  if (!FValeurUniqueParCle || FAvecLookupInverse) {
    int posValeur = 0;
    if (FAvecLookupInverse) ChercherCoupleParValeur(couple.Cle, couple.Valeur, posValeur);
    --FNbAssocsIndexees;
    SupprimerIndex(FIndexParCle, APositionCle);
    if (FAvecLookupInverse) SupprimerIndex(FIndexParValeur, posValeur);
    couple.Valeur = AValeur;
    int posCle = 0;
    ChercherCoupleParCle(couple.Cle, AValeur, posCle);
    if (FAvecLookupInverse) ChercherCoupleParValeur(couple.Cle, AValeur, posValeur);
    InsererIndex(FIndexParCle, posCle, slot);
    if (FAvecLookupInverse) InsererIndex(FIndexParValeur, posValeur, slot);
    ++FNbAssocsIndexees;
  } else {
    couple.Valeur = AValeur;
  }
}

template <class K, class V>
void TAssociation<K, V>::SetValeur(const K& ACle, const V& AValeur) {
  int pos;
  const bool present = ChercherIndexCle(ACle, pos);
  if (AValeur == FDefautPourCleAbsente) {
    if (present) SupprimerCoupleAIndice(pos, true);
  } else if (!present) {
    InsererCouple(ACle, AValeur, pos);
  } else if (!(ValeurA(FIndexParCle, pos) == AValeur)) {
    ModifierValeurAIndice(pos, AValeur);
  }
}

template <class K, class V>
V TAssociation<K, V>::GetValeur(const K& ACle) const {
  int pos;
  return ChercherIndexCle(ACle, pos) ? ValeurA(FIndexParCle, pos) : FDefautPourCleAbsente;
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
  return CleA(FIndexParCle, AIndice);
}

template <class K, class V>
int TAssociation<K, V>::NombreCles() {
  if (FValeurUniqueParCle) return FNbAssocsIndexees;
  int n = 0;
  K k;
  for (bool ok = PremiereCle(k); ok; ok = CleSuivante(k)) ++n;
  return n;
}

template <class K, class V>
bool TAssociation<K, V>::ChercherCle(const K& ACleCherchee, K& ACleInferieureOuEgale) const {
  int pos;
  if (ChercherIndexCle(ACleCherchee, pos)) {
    ACleInferieureOuEgale = CleA(FIndexParCle, pos);
    return true;
  }
  if (pos == 0) return false;
  ACleInferieureOuEgale = CleA(FIndexParCle, pos - 1);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::ValeurEstPresente(const V& AValeur, K& ACle) const {
  int pos;
  if (!FAvecLookupInverse || !ChercherIndexValeur(AValeur, pos)) return false;
  ACle = CleA(FIndexParValeur, pos);
  return true;
}

template <class K, class V>
template <class F>
bool TAssociation<K, V>::Avancer(int32_t& ACurseur, F AGarder) const {
  const int cur = ACurseur + 1;
  if (cur >= FNbAssocsIndexees || !AGarder(cur)) {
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
  if (cur >= 0 && !FValeurUniqueParCle) {
    const K courante = CleA(FIndexParCle, cur);
    do ++cur;
    while (cur < FNbAssocsIndexees && FComparerCles(CleA(FIndexParCle, cur), courante) == 0);
  } else {
    ++cur;
  }
  if (cur >= FNbAssocsIndexees) {
    FCouranteParCle = -1;
    return false;
  }
  FCouranteParCle = cur;
  ACle = CleA(FIndexParCle, cur);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::PremiereValeur(V& AValeur) {
  FCouranteParValeur = -1;
  return ValeurSuivante(AValeur);
}

template <class K, class V>
bool TAssociation<K, V>::ValeurSuivante(V& AValeur) {
  if (!FAvecLookupInverse) return false;
  int cur = FCouranteParValeur;
  if (cur >= 0) {
    const V courante = ValeurA(FIndexParValeur, cur);
    do ++cur;
    while (cur < FNbAssocsIndexees && ValeurA(FIndexParValeur, cur) == courante);
  } else {
    ++cur;
  }
  if (cur >= FNbAssocsIndexees) {
    FCouranteParValeur = -1;
    return false;
  }
  FCouranteParValeur = cur;
  AValeur = ValeurA(FIndexParValeur, cur);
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
  ACle = CleA(FIndexParCle, FCouranteParCle);
  AValeur = ValeurA(FIndexParCle, FCouranteParCle);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::PremierCoupleParValeur(K& ACle, V& AValeur) {
  FCouranteParValeur = -1;
  return CoupleSuivantParValeur(ACle, AValeur);
}

template <class K, class V>
bool TAssociation<K, V>::CoupleSuivantParValeur(K& ACle, V& AValeur) {
  if (!Avancer(FCouranteParValeur, [&](int) { return FAvecLookupInverse; })) return false;
  ACle = CleA(FIndexParValeur, FCouranteParValeur);
  AValeur = ValeurA(FIndexParValeur, FCouranteParValeur);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::PremiereValeurPourCle(const K& ACle, V& AValeur) {
  int pos = 0;
  FCouranteParCleEtValeur = ChercherIndexCle(ACle, pos) ? pos : -1;
  if (FCouranteParCleEtValeur < 0) return false;
  AValeur = ValeurA(FIndexParCle, pos);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::ValeurSuivantePourCle(const K& ACle, V& AValeur) {
  if (FCouranteParCleEtValeur < 0) return PremiereValeurPourCle(ACle, AValeur);
  if (!Avancer(FCouranteParCleEtValeur, [&](int i) { return FComparerCles(CleA(FIndexParCle, i), ACle) == 0; }))
    return false;
  AValeur = ValeurA(FIndexParCle, FCouranteParCleEtValeur);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::PremiereClePourValeur(const V& AValeur, K& ACle) {
  int pos = 0;
  FCouranteParValeurEtCle = FAvecLookupInverse && ChercherIndexValeur(AValeur, pos) ? pos : -1;
  if (FCouranteParValeurEtCle < 0) return false;
  ACle = CleA(FIndexParValeur, pos);
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::CleSuivantePourValeur(const V& AValeur, K& ACle) {
  if (FCouranteParValeurEtCle < 0) return PremiereClePourValeur(AValeur, ACle);
  if (!Avancer(FCouranteParValeurEtCle,
               [&](int i) { return FComparerValeurs(ValeurA(FIndexParValeur, i), AValeur) == 0; }))
    return false;
  ACle = CleA(FIndexParValeur, FCouranteParValeurEtCle);
  return true;
}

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

template <class K, class V>
bool TAssociation<K, V>::ParcourirParCles(const TMethodeParcours& AFaireCeQuIlFaut, TObject* AParam) const {
  for (int i = 0; i < FNbAssocsIndexees; ++i)
    if (AFaireCeQuIlFaut(CleA(FIndexParCle, i), ValeurA(FIndexParCle, i), AParam)) return true;
  return false;
}

template <class K, class V>
bool TAssociation<K, V>::ParcourirParValeurs(const TMethodeParcours& AFaireCeQuIlFaut, TObject* AParam) const {
  if (!FAvecLookupInverse) return false;
  for (int i = 0; i < FNbAssocsIndexees; ++i)
    if (AFaireCeQuIlFaut(CleA(FIndexParValeur, i), ValeurA(FIndexParValeur, i), AParam)) return true;
  return false;
}

template <class K, class V>
void TAssociation<K, V>::Vider() {
  if (FLibererValeurs) {
    if (FAvecLookupInverse) {
      // Each distinct value once.
      for (int i = 0; i < FNbAssocsIndexees; ++i) {
        V v = ValeurA(FIndexParValeur, i);
        if ((i == 0 || !(ValeurA(FIndexParValeur, i - 1) == v)) && !(v == FDefautPourCleAbsente)) {
          // Later equal entries still compare to the slot's value: keep it
          // until the run of equal values is passed.
          int j = i + 1;
          while (j < FNbAssocsIndexees && ValeurA(FIndexParValeur, j) == v) ++j;
          for (int k = i; k < j; ++k) FAssocs[FIndexParValeur[k]].Valeur = FDefautPourCleAbsente;
          LibererValeur(v);
          i = j - 1;
        }
      }
    } else {
      for (int s = 0; s < FNbAssocs; ++s) {
        if (!(FAssocs[s].Valeur == FDefautPourCleAbsente)) {
          V v = FAssocs[s].Valeur;
          FAssocs[s].Valeur = FDefautPourCleAbsente;
          LibererValeur(v);
        }
      }
    }
  }
  for (int s = 0; s < FNbAssocs; ++s) FAssocs[s].Valeur = FDefautPourCleAbsente;
  FNbAssocs = 0;
  FNbAssocsIndexees = 0;
  FNbMarques = 0;
  FCouranteParCle = FCouranteParValeur = FCouranteParCleEtValeur = FCouranteParValeurEtCle = -1;
}

template <class K, class V>
void TAssociation<K, V>::Assign(const TAssociation& ASource) {
  if (&ASource == this) return;
  Vider();
  FAssocs = ASource.FAssocs;
  FTrous = ASource.FTrous;
  FIndexParCle = ASource.FIndexParCle;
  FIndexParValeur = ASource.FIndexParValeur;
  FNbAssocs = ASource.FNbAssocs;
  FNbAssocsIndexees = ASource.FNbAssocsIndexees;
}

template <class K, class V>
bool TAssociation<K, V>::Fusionner(const TAssociation& ASource) {
  if (!(ASource.FDefautPourCleAbsente == FDefautPourCleAbsente)) return false;
  for (int i = 0; i < ASource.FNbAssocsIndexees; ++i) {
    const K& k = ASource.CleA(ASource.FIndexParCle, i);
    const V& v = ASource.ValeurA(ASource.FIndexParCle, i);
    int pos;
    if (FValeurUniqueParCle) {
      if (!ChercherIndexCle(k, pos))
        InsererCouple(k, v, pos);
      else if (!(ValeurA(FIndexParCle, pos) == v))
        return false;
    } else if (!ChercherCoupleParCle(k, v, pos)) {
      InsererCouple(k, v, pos);
    }
  }
  return true;
}

template <class K, class V>
bool TAssociation<K, V>::DetacherAssociation(const K& ACle, const V& AValeur) {
  int pos;
  if (!ChercherCoupleParCle(ACle, AValeur, pos)) return false;
  SupprimerCoupleAIndice(pos, false);
  return true;
}

template <class K, class V>
void TAssociation<K, V>::MarquerAssoc(const K& ACle, const V& AValeur) {
  AssurerPlace(FMarques, static_cast<size_t>(FNbMarques) + 1);
  FMarques[FNbMarques++] = TCouple{ACle, AValeur};
}

template <class K, class V>
int TAssociation<K, V>::SupprimerAssocsMarquees() {
  int n = 0;
  for (int i = 0; i < FNbMarques; ++i) {
    const TCouple m = FMarques[i];
    if (m.Valeur == FDefautPourCleAbsente) {
      n += SupprimerCle(m.Cle);
    } else {
      int pos;
      if (ChercherCoupleParCle(m.Cle, m.Valeur, pos)) {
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
  if (AValeur == FDefautPourCleAbsente) {
    SupprimerCle(ACle);
    return;
  }
  int pos;
  const bool present = ChercherCoupleParCle(ACle, AValeur, pos);
  if (AAjouter && !present)
    InsererCouple(ACle, AValeur, pos);
  else if (!AAjouter && present)
    SupprimerCoupleAIndice(pos, true);
}

template <class K, class V>
int TAssociation<K, V>::SupprimerCle(const K& ACle) {
  int n = 0, pos;
  while (ChercherIndexCle(ACle, pos)) {
    SupprimerCoupleAIndice(pos, true);
    ++n;
  }
  return n;
}

template <class K, class V>
void TAssociation<K, V>::SetLibererValeurs(bool AValeur) {
  if (FNbAssocsIndexees == 0) FLibererValeurs = AValeur;
}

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

TAssociationClasseClasse::TAssociationClasseClasse()
    : TAssociation(&ClasseTObject, true, false, false, &ComparerClasses, &ComparerClasses) {}

TAssociationObjetClasse::TAssociationObjetClasse()
    : TAssociation(&ClasseTObject, true, false, false, &ComparerReferences, &ComparerClasses) {}
