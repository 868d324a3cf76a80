#include "foundation/containers/CustomArray.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "foundation/calendar/Domaine.h"
#include "foundation/serial/Formatter.h"
#include "platform/locale/Collation.h"

// ---- Element operations, one set per element type ----

namespace {

template <class T>
struct TMethodes;

template <class V, class Inf = std::less<V>>
int Signe(const V& a, const V& b, Inf inf = Inf()) {
  return inf(a, b) ? -1 : (inf(b, a) ? 1 : 0);
}

template <>
struct TMethodes<TObject*> {
  static TObject* Nulle() { return nullptr; }
  static bool EstNulle(TObject* v) { return v == nullptr; }
  static void Vider(TObject*& v, bool ALiberer) {
    if (ALiberer) Liberer(v);
    v = nullptr;
  }
  static int Comparer(TObject* a, TObject* b) { return Signe<TObject*>(a, b, std::less<TObject*>()); }
  static constexpr int TailleMinimale = 4;  // at least a class name's length
  static void Ecrire(TObject* v, IFormatter* f, TypeClasseFormatSerialisation s) { f->SerialiserObjet(v, s); }
  static void Lire(TObject*& v, IFormatter* f, TypeClasseFormatSerialisation s) { v = f->DeserialiserObjet(s); }
};

template <>
struct TMethodes<Chaine> {
  static Chaine Nulle() { return Chaine(); }
  static bool EstNulle(const Chaine& v) { return v.empty(); }
  static void Vider(Chaine& v, bool) { v.clear(); }
  static int Comparer(const Chaine& a, const Chaine& b) { return plat::CompareLocale(a, b, plat::CaseMode::Insensitive); }
  static constexpr int TailleMinimale = 4;
  static void Ecrire(const Chaine& v, IFormatter* f, TypeClasseFormatSerialisation) { f->Write(v); }
  static void Lire(Chaine& v, IFormatter* f, TypeClasseFormatSerialisation) { f->Read(v); }
};

template <>
struct TMethodes<uint32_t> {
  static uint32_t Nulle() { return 0; }
  static bool EstNulle(uint32_t v) { return v == 0; }
  static void Vider(uint32_t& v, bool) { v = 0; }
  static int Comparer(uint32_t a, uint32_t b) { return Signe(a, b); }
  static constexpr int TailleMinimale = 4;
  static void Ecrire(uint32_t v, IFormatter* f, TypeClasseFormatSerialisation) { f->Write(v); }
  static void Lire(uint32_t& v, IFormatter* f, TypeClasseFormatSerialisation) { f->Read(v); }
};

template <>
struct TMethodes<int32_t> {
  static int32_t Nulle() { return 0; }
  static bool EstNulle(int32_t) { return false; }
  static void Vider(int32_t& v, bool) { v = 0; }
  static int Comparer(int32_t a, int32_t b) { return Signe(a, b); }
  static constexpr int TailleMinimale = 4;
  static void Ecrire(int32_t v, IFormatter* f, TypeClasseFormatSerialisation) { f->Write(v); }
  static void Lire(int32_t& v, IFormatter* f, TypeClasseFormatSerialisation) { f->Read(v); }
};

template <>
struct TMethodes<TDateTime> {
  static TDateTime Nulle() { return TDateTime(std::numeric_limits<double>::quiet_NaN()); }
  static bool EstNulle(TDateTime v) { return std::isnan(v.Value); }
  static void Vider(TDateTime& v, bool) { v = TDateTime(0); }
  static int Comparer(TDateTime a, TDateTime b) { return Signe(a.Value, b.Value); }
  static constexpr int TailleMinimale = 8;
  static void Ecrire(TDateTime v, IFormatter* f, TypeClasseFormatSerialisation) { f->Write(v); }
  static void Lire(TDateTime& v, IFormatter* f, TypeClasseFormatSerialisation) { f->Read(v); }
};

template <>
struct TMethodes<TRef<IInterface>> {
  static TRef<IInterface> Nulle() { return nullptr; }
  static bool EstNulle(const TRef<IInterface>& v) { return !v; }
  static void Vider(TRef<IInterface>& v, bool) { v = nullptr; }
  static int Comparer(const TRef<IInterface>& a, const TRef<IInterface>& b) {
    return Signe<IInterface*>(a.get(), b.get());
  }
  static constexpr int TailleMinimale = 0;  // an interface without class information writes nothing
  static void Ecrire(const TRef<IInterface>& v, IFormatter* f, TypeClasseFormatSerialisation s) {
    f->SerialiserInterface(v.get(), s);
  }
  static void Lire(TRef<IInterface>& v, IFormatter* f, TypeClasseFormatSerialisation s) {
    v = f->DeserialiserInterface(s);
  }
};

template <>
struct TMethodes<TClass> {
  static TClass Nulle() { return nullptr; }
  static bool EstNulle(TClass v) { return v == nullptr; }
  static void Vider(TClass& v, bool) { v = nullptr; }
  static int Comparer(TClass a, TClass b) {
    if (a == b) return 0;
    if (!a || !b) return a ? 1 : -1;
    return plat::CompareLocale(a->ClassName(), b->ClassName(), plat::CaseMode::Insensitive);
  }
  static constexpr int TailleMinimale = 4;
  static void Ecrire(TClass v, IFormatter* f, TypeClasseFormatSerialisation) { f->Write(v); }
  static void Lire(TClass& v, IFormatter* f, TypeClasseFormatSerialisation) { f->Read(v); }
};

template <>
struct TMethodes<TypeDomaine> {
  static TypeDomaine Nulle() { return DomaineVide; }
  static bool EstNulle(const TypeDomaine& v) { return v.EstVide(); }
  static void Vider(TypeDomaine& v, bool) { v = DomaineVide; }
  static int Comparer(const TypeDomaine& a, const TypeDomaine& b) { return TComparerDomaine::ComparerDomaines(a, b); }
  static constexpr int TailleMinimale = 8;
  static void Ecrire(const TypeDomaine& v, IFormatter* f, TypeClasseFormatSerialisation) {
    f->Write(TMethodesDomaine::DomaineEnInt64(v));
  }
  static void Lire(TypeDomaine& v, IFormatter* f, TypeClasseFormatSerialisation) {
    int64_t x = 0;
    if (f->Read(x) >= 0) v = TMethodesDomaine::Int64EnDomaine(x);
  }
};

// Mode 1 reverses the order.
template <class T>
int Comparer(const T& a, const T& b, int AMode) {
  const int c = TMethodes<T>::Comparer(a, b);
  return AMode == 1 ? -c : c;
}

}  // namespace

// ---- TCustomArray ----

constinit const TClasseAbstraite<TClasseArray> TCustomArray::Classe{u"TCustomArray", &TObjetSerialisable::Classe};

void TClasseArray::DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const {
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Creer<TInstanciateurArray>(this));
  AMetaInfo->AjouterInterface(IInstanciateurArray::IID, Creer<TInstanciateurArray>(this));
}

TObject* TInstanciateurArray::Instancier() { return InstancierArray(0, 100); }

TCustomArray* TInstanciateurArray::InstancierArray(int ATaille, int AIncrementTaille) {
  auto* a = static_cast<TCustomArray*>(static_cast<const TClasseArray*>(FClasse)->Create(false));
  if (a) {
    a->SetIncrementTaille(AIncrementTaille);
    a->SetTaille(ATaille);
  }
  return a;
}

TCustomArray::TCustomArray(int ATaille, int AIncrementTaille)
    : FIncrementTaille(AIncrementTaille), FTrie(true), FDoublonsAutorises(true), FTraceActive(true) {}

TCustomArray::TCustomArray(bool ADetacher) : TObjetSerialisable(ADetacher) {}

TCustomArray::~TCustomArray() { LibererParamLu(); }

void TCustomArray::BeforeDestruction() {
  Vider();
  TObjetSerialisable::BeforeDestruction();
}

void TCustomArray::LibererParamLu() {
  if (FParamComparaison == FParamLu) FParamComparaison = nullptr;
  LibererEtVider(FParamLu);
}

void TCustomArray::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(int32_t{GetTaille()});
  AFormatter->Write(int32_t{FIncrementTaille});
  AFormatter->Write(FLibererElements);
  AFormatter->Write(FTrie);
  AFormatter->Write(int32_t{FModeComparaison});
  AFormatter->SerialiserObjet(FParamComparaison, AFormat);
  AFormatter->Write(FToujoursTrie);
  AFormatter->Write(FDoublonsAutorises);
  AFormatter->Write(FTraceActive);
  const int n = GetNombreElements();
  AFormatter->Write(int32_t{n});
  for (int i = 0; i < n; ++i) SerialiserElement(i, AFormatter, AFormat);
}

void TCustomArray::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  constexpr int32_t KCapaciteSansControle = 65536;
  Vider();
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  int32_t taille = 0, pas = 0, mode = 0, n = 0;
  AFormatter->Read(taille);
  AFormatter->Read(pas);
  FIncrementTaille = pas;
  AFormatter->Read(FLibererElements);
  AFormatter->Read(FTrie);
  AFormatter->Read(mode);
  FModeComparaison = mode;
  LibererParamLu();
  FParamLu = AFormatter->DeserialiserObjet(AFormat);
  FParamComparaison = FParamLu;
  AFormatter->Read(FToujoursTrie);
  AFormatter->Read(FDoublonsAutorises);
  AFormatter->Read(FTraceActive);
  AFormatter->Read(n);
  if (n < 0 || AFormatter->ControlerNombre(n, TailleMinimaleElement()) != 0) n = 0;
  if (taille > KCapaciteSansControle && taille > n) taille = std::max(n, KCapaciteSansControle);
  SetTaille(std::max(taille, n));
  SetNombreElements(n);
  for (int i = 0; i < n; ++i) DeserialiserElement(i, AFormatter, AFormat);
}

void TCustomArray::Vider() {
  const int n = GetNombreElements();
  for (int i = 0; i < n; ++i) LibererElement(i);
  SetNombreElements(0);
}

void TCustomArray::Assign(const TCustomArray& ATableau) {
  if (&ATableau == this) return;
  Vider();
  FIncrementTaille = ATableau.FIncrementTaille;
  // The elements stay owned by the source: a copy never frees them.
  FLibererElements = false;
  FTrie = ATableau.FTrie;
  FModeComparaison = ATableau.FModeComparaison;
  FParamComparaison = ATableau.FParamComparaison;
  FToujoursTrie = ATableau.FToujoursTrie;
  FDoublonsAutorises = ATableau.FDoublonsAutorises;
  FTraceActive = ATableau.FTraceActive;
}

TCustomArray* TCustomArray::Dupliquer() const {
  auto* copie = static_cast<TCustomArray*>(ClassType()->Create(false));
  copie->SetIncrementTaille(100);
  copie->Assign(*this);
  return copie;
}

void TCustomArray::Trier(int AMode, TObject* AParam) {
  if (TriePar(AMode, AParam)) return;
  FModeComparaison = AMode;
  FParamComparaison = AParam;
  TriRapide(0, GetNombreElements() - 1, AMode, AParam);
  FTrie = true;
}

void TCustomArray::TriRapide(int ALo, int AHi, int AMode, TObject* AParam) {
  if (ALo >= AHi) return;
  EchangerElements((ALo + AHi) / 2, ALo);
  int e = ALo;
  for (int d = ALo + 1; d <= AHi; ++d) {
    switch (ComparerElements(d, ALo, AMode, AParam)) {
      case -1:
        ++e;
        EchangerElements(d, e);
        break;
      case 0:
        FDoublonsAutorises = true;
        break;
      case 1:
        break;
      default:
        return;
    }
  }
  EchangerElements(ALo, e);
  TriRapide(ALo, e - 1, AMode, AParam);
  TriRapide(e + 1, AHi, AMode, AParam);
}

bool TCustomArray::IlYADesDoublons(int AMode, TObject* AParam) const {
  const bool trie = TriePar(AMode, AParam);
  if (trie && !FDoublonsAutorises) return false;
  const int n = GetNombreElements();
  if (n < 2) return false;
  for (int i = 0; i < n - 1; ++i) {
    const int fin = trie ? i + 1 : n - 1;
    for (int j = i + 1; j <= fin; ++j)
      if (ComparerElements(i, j, AMode, AParam) == 0) return true;
  }
  return false;
}

void TCustomArray::SetModeComparaison(int AValeur) {
  if (AValeur == FModeComparaison) return;
  if (FToujoursTrie) {
    Trier(AValeur, FParamComparaison);
  } else {
    FModeComparaison = AValeur;
    FTrie = false;
  }
}

void TCustomArray::SetParamComparaison(TObject* AValeur) {
  if (AValeur == FParamComparaison) return;
  if (FToujoursTrie) {
    Trier(FModeComparaison, AValeur);
  } else {
    FParamComparaison = AValeur;
    FTrie = false;
  }
}

void TCustomArray::SetToujoursTrie(bool AValeur) {
  if (AValeur == FToujoursTrie) return;
  if (AValeur)
    Trier();
  else
    FDoublonsAutorises = true;
  FToujoursTrie = AValeur;
}

void TCustomArray::SetDoublonsAutorises(bool AValeur) {
  if (AValeur == FDoublonsAutorises) return;
  if (AValeur) {
    FDoublonsAutorises = true;
    return;
  }
  SetToujoursTrie(true);
  // Duplicates already present stay, and so does the permission.
  FDoublonsAutorises = IlYADesDoublons();
}

// ---- TArray<T> ----

template <class T>
void TArray<T>::SetNombreElements(int ANombre) {
  if (ANombre > GetTaille()) SetTaille(ANombre);
  FNombreElements = ANombre < 0 ? 0 : ANombre;
}

template <class T>
void TArray<T>::SetTaille(int AValeur) {
  if (AValeur >= FNombreElements) FElements.resize(static_cast<size_t>(AValeur), TMethodes<T>::Nulle());
}

template <class T>
void TArray<T>::LibererElement(int AIndice) {
  TMethodes<T>::Vider(FElements[AIndice], GetLibererElements());
}

template <class T>
int TArray<T>::ComparerElements(int AIndice1, int AIndice2, int AMode, TObject*) const {
  return Comparer(FElements[AIndice1], FElements[AIndice2], AMode);
}

template <class T>
void TArray<T>::ExtraireElement(int AIndice) {
  if (AIndice < 0 || AIndice >= FNombreElements) return;
  LibererElement(AIndice);
  for (int i = AIndice; i < FNombreElements - 1; ++i) FElements[i] = std::move(FElements[i + 1]);
  --FNombreElements;
  TMethodes<T>::Vider(FElements[FNombreElements], false);
}

template <class T>
bool TArray<T>::EstValeurNulle(int AIndice) const {
  return AIndice < 0 || AIndice >= FNombreElements || TMethodes<T>::EstNulle(FElements[AIndice]);
}

template <class T>
void TArray<T>::Assign(const TCustomArray& ATableau) {
  if (&ATableau == this) return;
  TCustomArray::Assign(ATableau);
  const auto& source = static_cast<const TArray&>(ATableau);
  FElements.assign(source.FElements.begin(), source.FElements.begin() + source.FNombreElements);
  FNombreElements = source.FNombreElements;
}

template <class T>
void TArray<T>::Ajouter(const TCustomArray& ATableau) {
  const auto& source = static_cast<const TArray&>(ATableau);
  for (int i = 0; i < source.FNombreElements; ++i) AjouterElement(source.FElements[i]);
}

template <class T>
void TArray<T>::Enlever(const TCustomArray& ATableau) {
  const auto& source = static_cast<const TArray&>(ATableau);
  for (int i = 0; i < source.FNombreElements; ++i) SupprimerElement(source.FElements[i]);
}

template <class T>
void TArray<T>::EchangerElements(int AIndice1, int AIndice2) {
  if (AIndice1 != AIndice2) std::swap(FElements[AIndice1], FElements[AIndice2]);
}

template <class T>
void TArray<T>::DeplacerElement(int AIndiceSrc, int AIndiceDst) {
  if (AIndiceSrc == AIndiceDst || GetToujoursTrie()) return;
  if (AIndiceSrc < 0 || AIndiceSrc >= FNombreElements || AIndiceDst < 0 || AIndiceDst >= FNombreElements) return;
  T v = std::move(FElements[AIndiceSrc]);
  for (int i = AIndiceSrc; i < FNombreElements - 1; ++i) FElements[i] = std::move(FElements[i + 1]);
  --FNombreElements;
  InsererA(v, AIndiceDst);
}

template <class T>
void TArray<T>::SerialiserElement(int AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TMethodes<T>::Ecrire(FElements[AIndice], AFormatter, AFormat);
}

template <class T>
void TArray<T>::DeserialiserElement(int AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TMethodes<T>::Lire(FElements[AIndice], AFormatter, AFormat);
}

template <class T>
int TArray<T>::TailleMinimaleElement() const {
  return TMethodes<T>::TailleMinimale;
}

template <class T>
void TArray<T>::InsererA(const T& AValeur, int AIndice, bool AGarderTri) {
  if (FNombreElements == GetTaille()) {
    const int pas = GetIncrementTaille() > 0 ? GetIncrementTaille() : 1;
    FElements.resize(static_cast<size_t>(FNombreElements + pas), TMethodes<T>::Nulle());
  }
  for (int i = FNombreElements; i > AIndice; --i) FElements[i] = std::move(FElements[i - 1]);
  FElements[AIndice] = AValeur;
  ++FNombreElements;
  if (!AGarderTri) PerdreTri();
}

template <class T>
void TArray<T>::InsererElement(const T& AValeur, int AIndice) {
  if (GetToujoursTrie() || AIndice < 0 || AIndice > FNombreElements) return;
  InsererA(AValeur, AIndice);
}

template <class T>
int TArray<T>::AjouterElement(const T& AValeur) {
  if (!GetToujoursTrie()) {
    InsererA(AValeur, FNombreElements);
    return FNombreElements - 1;
  }
  int pos = 0;
  const bool present = ChercherElement(AValeur, pos, 0, true);
  if (!present || GetDoublonsAutorises()) InsererA(AValeur, pos, true);
  return pos;
}

template <class T>
int TArray<T>::SupprimerValeur(const T& AValeur, int AMaxElementsASupprimer) {
  int n = 0, pos = 0;
  while ((AMaxElementsASupprimer < 0 || n < AMaxElementsASupprimer) && ChercherElement(AValeur, pos, 0, true)) {
    ExtraireElement(pos);
    ++n;
  }
  return n;
}

template <class T>
bool TArray<T>::ChercherElement(const T& AValeur, int AMode, TObject* AParam, int& AIndiceTrouve, int AIndiceDepart,
                                bool ACroissant) const {
  AIndiceTrouve = AIndiceDepart;
  if (AIndiceDepart < 0 || AIndiceDepart >= FNombreElements) return false;
  bool trouve = false;
  if (TriePar(AMode, AParam)) {
    if (ACroissant) {
      int lo = AIndiceDepart - 1, hi = FNombreElements;
      while (lo + 1 < hi) {
        const int mid = (lo + hi) / 2;
        const int c = Comparer(AValeur, FElements[mid], AMode);
        if (c == -1 || c == 0) {
          hi = mid;
          trouve = trouve || c == 0;
        } else if (c == 1) {
          lo = mid;
        } else {
          break;
        }
      }
      AIndiceTrouve = hi;
    } else {
      int lo = -1, hi = AIndiceDepart + 1;
      while (lo + 1 < hi) {
        const int mid = (lo + hi) / 2;
        const int c = Comparer(AValeur, FElements[mid], AMode);
        if (c == -1) {
          hi = mid;
        } else if (c == 0 || c == 1) {
          lo = mid;
          trouve = trouve || c == 0;
        } else {
          break;
        }
      }
      AIndiceTrouve = lo;
    }
    return trouve;
  }
  if (ACroissant) {
    for (int i = AIndiceDepart; i < FNombreElements; ++i)
      if (Comparer(AValeur, FElements[i], AMode) == 0) {
        AIndiceTrouve = i;
        return true;
      }
    AIndiceTrouve = FNombreElements;
  } else {
    for (int i = AIndiceDepart; i >= 0; --i)
      if (Comparer(AValeur, FElements[i], AMode) == 0) {
        AIndiceTrouve = i;
        return true;
      }
    AIndiceTrouve = -1;
  }
  return false;
}

template <class T>
bool TArray<T>::ElementExiste(const T& AValeur) const {
  int pos;
  return ChercherElement(AValeur, pos, 0, true);
}

template <class T>
bool TArray<T>::EstInclusDans(const TArray& AContenant) const {
  if (FNombreElements == 0) return false;
  for (int i = 0; i < FNombreElements; ++i)
    if (!AContenant.ElementExiste(FElements[i])) return false;
  return true;
}

template <class T>
T TArray<T>::ElementOuValeurNulle(int AIndice) const {
  if (AIndice < 0 || AIndice >= FNombreElements) return TMethodes<T>::Nulle();
  return FElements[AIndice];
}

template <class T>
void TArray<T>::SetElement(int AIndice, const T& AValeur) {
  if (GetToujoursTrie() || AIndice < 0 || AIndice >= FNombreElements) return;
  LibererElement(AIndice);
  FElements[AIndice] = AValeur;
  PerdreTri();
}

template class TArray<TObject*>;
template class TArray<Chaine>;
template class TArray<uint32_t>;
template class TArray<int32_t>;
template class TArray<TDateTime>;
template class TArray<TRef<IInterface>>;
template class TArray<TClass>;
template class TArray<TypeDomaine>;

constinit const TClasseDe<TArrayOfString, TClasseArray> TArrayOfString::Classe{u"TArrayOfString", &TCustomArray::Classe};
constinit const TClasseDe<TArrayOfCardinal, TClasseArray> TArrayOfCardinal::Classe{u"TArrayOfCardinal",
                                                                                   &TCustomArray::Classe};
constinit const TClasseDe<TArrayOfNumero, TClasseArray> TArrayOfNumero::Classe{u"TArrayOfNumero",
                                                                               &TArrayOfCardinal::Classe};
constinit const TClasseDe<TArrayOfInteger, TClasseArray> TArrayOfInteger::Classe{u"TArrayOfInteger",
                                                                                 &TCustomArray::Classe};
constinit const TClasseDe<TArrayOfDateTime, TClasseArray> TArrayOfDateTime::Classe{u"TArrayOfDateTime",
                                                                                   &TCustomArray::Classe};
constinit const TClasseDe<TArrayOfInterface, TClasseArray> TArrayOfInterface::Classe{u"TArrayOfInterface",
                                                                                     &TCustomArray::Classe};
constinit const TClasseDe<TArrayOfClass, TClasseArray> TArrayOfClass::Classe{u"TArrayOfClass", &TCustomArray::Classe};

// ---- Additions of the arrays of cardinals ----

void TArrayOfCardinal::SetItems(std::span<const uint32_t> AItems) {
  Vider();
  FElements.assign(AItems.begin(), AItems.end());
  FNombreElements = static_cast<int>(AItems.size());
  PerdreTri();
}

void TArrayOfCardinal::AjouterElements(std::span<const uint32_t> ATableau) {
  for (uint32_t v : ATableau) AjouterElement(v);
}

bool TArrayOfCardinal::MemesValeursQue(const TArrayOfCardinal& ATableau) const {
  if (FNombreElements != ATableau.FNombreElements) return false;
  for (int i = 0; i < FNombreElements; ++i)
    if (FElements[i] != ATableau.FElements[i]) return false;
  return true;
}

TArrayOfNumero::TArrayOfNumero(bool AAvecDoublons, bool AToujoursTrie) : TArrayOfCardinal(0, 100) {
  SetDoublonsAutorises(AAvecDoublons);
  SetToujoursTrie(AToujoursTrie);
}
