/*
 * Implements growable arrays on two levels. TCustomArray holds what does not depend on the element
 * type: sorting, sort settings, serialisation, tracing and copying, all working on elements by
 * index. TArray<T> supplies those element operations, keeping allocated slots in FElements and the
 * number in use in FNombreElements, and hands the handling of single values to the methods chosen
 * by TTypeElement<T>. Searches bisect when the array is sorted by the mode and parameter asked
 * for, so changes that break the order must drop the sorted mark.
 */
#include "foundation/containers/CustomArray.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Formatter.h"
#include "foundation/object/NiveauUniteFondation.h"
#include "platform/text/Numbers.h"

// ---- Element types: their value methods and parameter class (the basic
// types' list, foundation/serial/Methodes.h) and their least size on a
// stream ----

namespace {

// Declared without a body, so an element type missing from the list below fails to compile.
template <class T>
struct TTypeElement;

// Taille is the fewest bytes an element takes on a stream. DeserialiserTout uses it to check an
// element count before allocating, so too high a figure would reject valid data.
#define ZV_ELEMENT(T, Taille)                      \
  template <>                                      \
  struct TTypeElement<T> : TTypeDeBase<T> {        \
    static constexpr int TailleMinimale = Taille;  \
  };
ZV_ELEMENT(TObject*, 4)  // at least a class name's length
ZV_ELEMENT(Chaine, 4)
ZV_ELEMENT(uint32_t, 4)
ZV_ELEMENT(int32_t, 4)
ZV_ELEMENT(TDateTime, 8)
ZV_ELEMENT(TRef<IInterface>, 0)  // may write nothing
ZV_ELEMENT(TClass, 4)
ZV_ELEMENT(TypeDomaine, 8)
#undef ZV_ELEMENT

template <class T>
using M = typename TTypeElement<T>::Methodes;

// The null value: a fresh variable emptied.
template <class T>
T Nulle() {
  T v{};
  M<T>::Vider(v, false);
  return v;
}

// Callers test for exactly -1, 0 and 1, so a comparison must not return other negative or positive
// numbers.
template <class T>
int Comparer(const T& a, const T& b, int AMode, TObject* AParam) {
  return M<T>::Comparer(a, b, AMode, AParam);
}

// The parameter's value; another parameter class is an invalid cast.
template <class T>
typename TTypeElement<T>::Parametre& Parametre(TCustomParametre* AValeur) {
  // A null parameter also gives a null cast and thus the same exception.
  auto* p = dynamic_cast<typename TTypeElement<T>::Parametre*>(AValeur);
  if (!p) throw EInvalidCast(u"Transtypage de classe incorrect");
  return *p;
}

}  // namespace

// ---- TCustomArray ----

constinit const TClasseAbstraite<TClasseArray> TCustomArray::Classe{u"TCustomArray", &TObjetSerialisable::Classe};

void TClasseArray::DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const {
  // Two separate objects are registered, one for each interface, so that the class can be
  // instantiated plainly or with a size and a growth step.
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Creer<TInstanciateurArray>(this));
  AMetaInfo->AjouterInterface(IInstanciateurArray::IID, Creer<TInstanciateurArray>(this));
}

TRef<IMetaInfoClasse> TClasseArray::DeclarerMetaInfoClasse() const {
  // This guard lives until the return, so it spans both the test for an existing registration and
  // the additions.
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> m = TClasseObjetSerialisable::DeclarerMetaInfoClasse();
  // Already linked to an element type: a repeated call adds nothing.
  if (Supports<IAvecMetaInfoTypeElements>(m)) return m;
  TRef<IMetaInfo> type = DeclarerMetaInfoTypeElements();
  if (!type) return m;
  m->AjouterInterface(IAvecMetaInfoTypeElements::IID, Creer<TAvecMetaInfoTypeElements>(type, m.get()));
  // The link goes both ways. The first array class of an element type becomes its array class;
  // later ones are declared to the existing link as further classes.
  if (TRef<IAvecClasseArray> lien = Supports<IAvecClasseArray>(type))
    lien->DeclarerAutreClasseArray(this);
  else
    type->AjouterInterface(IAvecClasseArray::IID, Creer<TAvecClasseArray>(m.get()));
  return m;
}

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements() {
  // The element type's information may outlive this object, so the link back is cleared, but only
  // if it still names this owner and not another array class.
  if (TRef<IAvecClasseArray> lien = Supports<IAvecClasseArray>(FMetaInfo))
    if (lien->GetMetaInfoClasseArray().get() == FProprietaire) lien->SetMetaInfoClasseArray(nullptr);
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

// An empty array counts as sorted and stays so until an insertion at an arbitrary place drops the
// mark.
TCustomArray::TCustomArray(int ATaille, int AIncrementTaille)
    : FIncrementTaille(AIncrementTaille), FTrie(true), FDoublonsAutorises(true), FTraceActive(true) {}

TCustomArray::TCustomArray(bool ADetacher) : TObjetSerialisable(ADetacher) {}

TCustomArray::~TCustomArray() = default;

// Elements are released here and not in the destructor because Vider calls virtual methods of the
// derived array, which a base destructor can no longer reach.
void TCustomArray::BeforeDestruction() {
  Vider();
  TObjetSerialisable::BeforeDestruction();
}

void TCustomArray::LibererParamLu() {
  // The comparison parameter may point to the object read from a stream, which this array owns; it
  // is cleared first so that it does not dangle. A parameter supplied by the caller is left alone.
  if (FParamComparaison == FParamLu.get()) FParamComparaison = nullptr;
  FParamLu.Remplacer();
}

// DeserialiserTout reads the same fields in the same order, so a field added or moved here must be
// changed there too. The element count comes last before the elements, apart from the capacity
// written first.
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
  // Must come before the flags are read: the old elements are released under the old ownership
  // flag.
  Vider();
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  int32_t taille = 0, pas = 0, mode = 0, n = 0;
  AFormatter->Read(taille);
  AFormatter->Read(pas);
  // A step read from outside is bounded like a capacity: the next growth
  // must not ask for gigabytes.
  FIncrementTaille = std::clamp(pas, int32_t{0}, KCapaciteSansControle);
  AFormatter->Read(FLibererElements);
  AFormatter->Read(FTrie);
  AFormatter->Read(mode);
  FModeComparaison = mode;
  LibererParamLu();
  FParamLu.Remplacer(AFormatter->DeserialiserObjet(AFormat));
  FParamComparaison = FParamLu.get();
  AFormatter->Read(FToujoursTrie);
  AFormatter->Read(FDoublonsAutorises);
  AFormatter->Read(FTraceActive);
  AFormatter->Read(n);
  // A negative or refused count is taken as zero before any storage is sized from it, giving an
  // empty array.
  if (n < 0 || AFormatter->ControlerNombre(n, TailleMinimaleElement()) != 0) n = 0;
  // A large capacity is honoured only as far as the elements need it: 1000000 with 10 elements
  // becomes 65536, with 100000 elements it becomes 100000.
  if (taille > KCapaciteSansControle && taille > n) taille = std::max(n, KCapaciteSansControle);
  SetTaille(std::max(taille, n));
  // The count is set before the elements are read, so that after a failure those already read lie
  // within the range that TientDesObjets scans and Vider releases.
  SetNombreElements(n);
  // Objects read belong to nobody else: the array owns them, also those
  // read before a failure.
  try {
    for (int i = 0; i < n; ++i) DeserialiserElement(i, AFormatter, AFormat);
  } catch (...) {
    if (TientDesObjets()) FLibererElements = true;
    throw;
  }
  if (TientDesObjets()) FLibererElements = true;
}

Chaine TCustomArray::TracerAttributs(TCustomTraceur* ATraceur) {
  Chaine r;
  if (!FTraceActive) return r;
  TCustomTraceur* t = TraceurOuDefaut(ATraceur);
  const std::pair<const char16_t*, int> attributs[] = {
      {u"NombreElements", GetNombreElements()}, {u"Taille", GetTaille()},
      {u"IncrementTaille", FIncrementTaille},   {u"LibererElements", FLibererElements},
      {u"Trie", FTrie},                         {u"ModeComparaison", FModeComparaison},
      {u"ToujoursTrie", FToujoursTrie},         {u"DoublonsAutorises", FDoublonsAutorises},
  };
  for (const auto& [nom, valeur] : attributs) r += t->TracerAttribut(nom, plat::IntToStr(valeur));
  return r;
}

Chaine TCustomArray::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  Chaine r;
  if (!FTraceActive) return r;
  TCustomTraceur* t = TraceurOuDefaut(ATraceur);
  r += TracerParagraphe(t, u"ParamComparaison", u"ParamComparaison", [&](TCustomTraceur* u) {
    return TCustomTracable::TraceInstance(FParamComparaison, AComplet, u);
  });
  r += TracerParagraphe(t, u"Elements", u"Elements", [&](TCustomTraceur* u) {
    Chaine e;
    for (int i = 0; i < GetNombreElements(); ++i) {
      e += TracerParagraphe(u, u"Element", plat::IntToStr(i),
                            [&](TCustomTraceur* v) { return TracerElement(i, AComplet, v); });
    }
    return e;
  });
  return r;
}

Chaine TCustomArray::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!FTraceActive) return Chaine();
  return TracerParagraphe(TraceurOuDefaut(ATraceur), u"Tableau", Chaine(ClassName()), [&](TCustomTraceur* t) {
    Chaine r = TracerAttributs(t);
    return r += TracerElements(AComplet, t);
  });
}

// Releases each element while the count still covers it, then resets the count. The allocated
// slots and the sort settings remain.
void TCustomArray::Vider() {
  const int n = GetNombreElements();
  for (int i = 0; i < n; ++i) LibererElement(i);
  SetNombreElements(0);
}

namespace {
// An own copy of a serialisable object, written and read back.
TObject* CopieSerialisee(TObject* AObjet) {
  TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, false, Creer<TMemoryStream>(), true);
  f->SerialiserObjet(AObjet, &TFSComplet::Classe);
  // Writing leaves the stream at its end; reading must start from the beginning.
  f->GetStream()->SetPosition(0);
  return f->DeserialiserObjet(&TFSComplet::Classe);
}
}  // namespace

void TCustomArray::Assign(const TCustomArray& ATableau) {
  if (&ATableau == this) return;
  // Runs while FLibererElements still has this array's own value; cleared any earlier, the flag
  // would leave owned objects unfreed.
  Vider();
  LibererParamLu();
  FIncrementTaille = ATableau.FIncrementTaille;
  // The elements stay owned by the source: a copy never frees them.
  FLibererElements = false;
  FTrie = ATableau.FTrie;
  FModeComparaison = ATableau.FModeComparaison;
  // A parameter supplied by the caller is shared by pointer, so it must outlive both arrays.
  FParamComparaison = ATableau.FParamComparaison;
  // A parameter the source read belongs to it and goes with it: the copy
  // keeps its own.
  if (ATableau.FParamLu && ATableau.FParamComparaison == ATableau.FParamLu.get()) {
    FParamLu.Remplacer(CopieSerialisee(ATableau.FParamLu.get()));
    FParamComparaison = FParamLu.get();
  }
  // The settings are copied to the fields directly, since the setters could start a sort. They
  // hold for the copy because TArray<T>::Assign takes the elements in the same order.
  FToujoursTrie = ATableau.FToujoursTrie;
  FDoublonsAutorises = ATableau.FDoublonsAutorises;
  FTraceActive = ATableau.FTraceActive;
}

// Creates an array of the same runtime class. Object elements are shared with the source and not
// owned by the copy, so they must live as long as it uses them.
TCustomArray* TCustomArray::Dupliquer() const {
  auto* copie = static_cast<TCustomArray*>(ClassType()->Create(false));
  copie->SetIncrementTaille(100);
  copie->Assign(*this);
  return copie;
}

// Does nothing if the array is already sorted this way. Otherwise the mode and the parameter are
// recorded for later searches; the parameter is kept as a bare pointer and must stay alive.
void TCustomArray::Trier(int AMode, TObject* AParam) {
  if (TriePar(AMode, AParam)) return;
  FModeComparaison = AMode;
  FParamComparaison = AParam;
  TriRapide(0, GetNombreElements() - 1, AMode, AParam);
  FTrie = true;
}

// Quicksort with the middle element as pivot, parked at ALo during the partition. Elements ALo + 1
// to e are smaller than the pivot, those from e + 1 to d - 1 are not. For 1 3 2 the pivot 3 moves
// to the front, giving 3 1 2; both others are smaller, and the last exchange gives 2 1 3 with 3 in
// its final place. Equal elements may change their relative order.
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
        // Equal elements prove that duplicates exist. The permission must follow, since
        // IlYADesDoublons takes a sorted array without it to have none.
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
    // In a sorted array equal elements are neighbours, so one comparison per element is enough;
    // unsorted, each element is compared with all those after it.
    const int fin = trie ? i + 1 : n - 1;
    for (int j = i + 1; j <= fin; ++j)
      if (ComparerElements(i, j, AMode, AParam) == 0) return true;
  }
  return false;
}

void TCustomArray::SetModeComparaison(int AValeur) {
  if (AValeur == FModeComparaison) return;
  if (FToujoursTrie) {
    // The field is not set beforehand: Trier compares the request with the recorded mode, and
    // would take the array as already sorted.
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
  // Duplicates are refused only in the always sorted mode, where AjouterElement searches before
  // inserting; forbidding them therefore turns that mode on.
  SetToujoursTrie(true);
  // Duplicates already present stay, and so does the permission.
  FDoublonsAutorises = IlYADesDoublons();
}

// ---- TArray<T> ----

template <class T>
void TArray<T>::SetNombreElements(int ANombre) {
  // Storage grows before the count, so the count never exceeds the allocated slots; a negative
  // number is taken as zero.
  if (ANombre > GetTaille()) SetTaille(ANombre);
  FNombreElements = ANombre < 0 ? 0 : ANombre;
}

template <class T>
void TArray<T>::SetTaille(int AValeur) {
  // A size below the number of elements is ignored, so no element is cut off: with 5 elements,
  // asking for 3 changes nothing.
  if (AValeur >= FNombreElements) FElements.resize(static_cast<size_t>(AValeur), Nulle<T>());
}

template <class T>
void TArray<T>::LibererElement(int AIndice) {
  M<T>::Vider(FElements[AIndice], GetLibererElements());
}

template <class T>
int TArray<T>::ComparerElements(int AIndice1, int AIndice2, int AMode, TObject* AParam) const {
  return Comparer(FElements[AIndice1], FElements[AIndice2], AMode, AParam);
}

// Releases the element, freeing an owned object, and closes the gap. Retirer alone hands the value
// back without freeing it.
template <class T>
void TArray<T>::ExtraireElement(int AIndice) {
  if (AIndice < 0 || AIndice >= FNombreElements) return;
  LibererElement(AIndice);
  Retirer(AIndice);
}

// The index must have been checked by the caller. Removing an element leaves the others in order,
// so the sorted mark is kept.
template <class T>
T TArray<T>::Retirer(int AIndice) {
  T v = std::move(FElements[AIndice]);
  for (int i = AIndice; i < FNombreElements - 1; ++i) FElements[i] = std::move(FElements[i + 1]);
  --FNombreElements;
  // Moving a plain pointer copies it, so after removing the first of a, b, c the slots hold b, c,
  // c. The last one is emptied without freeing, because its object now belongs to the slot before.
  M<T>::Vider(FElements[FNombreElements], false);
  return v;
}

template <class T>
bool TArray<T>::EstValeurNulle(int AIndice) const {
  return AIndice < 0 || AIndice >= FNombreElements || M<T>::EstValeurNulle(FElements[AIndice]);
}

template <class T>
void TArray<T>::Assign(const TCustomArray& ATableau) {
  if (&ATableau == this) return;
  // The base part comes first: it releases the elements this array owns before their slots are
  // overwritten.
  TCustomArray::Assign(ATableau);
  // The cast is not checked, so the source must be an array of the same element type.
  const auto& source = static_cast<const TArray&>(ATableau);
  // Only the elements in use are copied, not the spare slots of the source.
  FElements.assign(source.FElements.begin(), source.FElements.begin() + source.FNombreElements);
  FNombreElements = source.FNombreElements;
}

template <class T>
std::vector<T> TArray<T>::ValeursDe(const TCustomArray& ATableau) {
  const auto& source = static_cast<const TArray&>(ATableau);
  return {source.FElements.begin(), source.FElements.begin() + source.FNombreElements};
}

template <class T>
void TArray<T>::Ajouter(const TCustomArray& ATableau) {
  // The values as they are now: the source may be this very array, which
  // grows (and moves its storage) under the walk.
  for (const T& v : ValeursDe(ATableau)) AjouterElement(v);
}

template <class T>
void TArray<T>::Enlever(const TCustomArray& ATableau) {
  // The values as they are now: the source may be this very array.
  for (const T& v : ValeursDe(ATableau)) SupprimerElement(v);
}

template <class T>
void TArray<T>::EchangerElements(int AIndice1, int AIndice2) {
  if (AIndice1 != AIndice2) std::swap(FElements[AIndice1], FElements[AIndice2]);
}

// The destination is the index the element ends up with, counted after its removal: moving 0 to 2
// in a b c d gives b c d, then b c a d. Refused in the always sorted mode, where the comparison
// decides the places.
template <class T>
void TArray<T>::DeplacerElement(int AIndiceSrc, int AIndiceDst) {
  if (AIndiceSrc == AIndiceDst || GetToujoursTrie()) return;
  if (AIndiceSrc < 0 || AIndiceSrc >= FNombreElements || AIndiceDst < 0 || AIndiceDst >= FNombreElements) return;
  T v = Retirer(AIndiceSrc);
  InsererA(v, AIndiceDst);
}

template <class T>
void TArray<T>::SerialiserElement(int AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  M<T>::Serialiser(FElements[AIndice], AFormatter, AFormat);
}

template <class T>
Chaine TArray<T>::TracerElement(int AIndice, bool AComplet, TCustomTraceur* ATraceur) {
  return M<T>::Tracer(FElements[AIndice], AComplet, ATraceur);
}

template <class T>
void TArray<T>::DeserialiserElement(int AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  FElements[AIndice] = M<T>::Deserialiser(AFormatter, AFormat);
}

template <class T>
int TArray<T>::TailleMinimaleElement() const {
  return TTypeElement<T>::TailleMinimale;
}

// Tells whether the array must take ownership after reading. Other element types, and arrays
// holding null pointers alone, answer false.
template <class T>
bool TArray<T>::TientDesObjets() const {
  if constexpr (std::is_same_v<T, TObject*>) {
    for (int i = 0; i < FNombreElements; ++i)
      if (FElements[i]) return true;
  }
  return false;
}

template <class T>
TRef<IMetaInfo> TArray<T>::DeclarerMetaInfoTypeElements() {
  return M<T>::DeclarerMetaInfo();
}

// The methods ending in Param let callers work without knowing T: the value travels in a parameter
// object, whose class must match the element type or EInvalidCast is thrown. Here an index out of
// range gives the null value.
template <class T>
void TArray<T>::GetElementParam(int AIndice, TCustomParametre* AValeur) const {
  Parametre<T>(AValeur).SetValeur(ElementOuValeurNulle(AIndice));
}

template <class T>
void TArray<T>::SetElementParam(int AIndice, TCustomParametre* AValeur) {
  SetElement(AIndice, Parametre<T>(AValeur).GetValeur());
}

template <class T>
void TArray<T>::InsererElementParam(TCustomParametre* AValeur, int AIndice) {
  InsererElement(Parametre<T>(AValeur).GetValeur(), AIndice);
}

template <class T>
int TArray<T>::AjouterElementParam(TCustomParametre* AValeur) {
  return AjouterElement(Parametre<T>(AValeur).GetValeur());
}

template <class T>
int TArray<T>::SupprimerValeurParam(TCustomParametre* AValeur, int AMaxElementsASupprimer) {
  return SupprimerValeur(Parametre<T>(AValeur).GetValeur(), AMaxElementsASupprimer);
}

template <class T>
bool TArray<T>::ChercherElementParam(TCustomParametre* AValeur, int AMode, TObject* AParam, int& AIndiceTrouve,
                                     int AIndiceDepart, bool ACroissant) const {
  return ChercherElement(Parametre<T>(AValeur).GetValeur(), AMode, AParam, AIndiceTrouve, AIndiceDepart, ACroissant);
}

// Common end of the insertions; the caller ensures an index from 0 to the number of elements.
// AGarderTri states that the place was found by a search and respects the order; otherwise the
// sorted mark is dropped.
template <class T>
void TArray<T>::InsererA(const T& AValeur, int AIndice, bool AGarderTri) {
  if (FNombreElements == GetTaille()) {
    // A step of zero or less counts as one, or a full array could not take another element.
    const int pas = GetIncrementTaille() > 0 ? GetIncrementTaille() : 1;
    FElements.resize(static_cast<size_t>(FNombreElements) + static_cast<size_t>(pas), Nulle<T>());
  }
  for (int i = FNombreElements; i > AIndice; --i) FElements[i] = std::move(FElements[i - 1]);
  FElements[AIndice] = AValeur;
  ++FNombreElements;
  if (!AGarderTri) PerdreTri();
}

template <class T>
void TArray<T>::InsererElement(const T& AValeur, int AIndice) {
  // An index equal to the number of elements is accepted and appends. In the always sorted mode
  // the call is ignored, as a chosen place could break the order.
  if (GetToujoursTrie() || AIndice < 0 || AIndice > FNombreElements) return;
  InsererA(AValeur, AIndice);
}

// Returns the element's index. In the always sorted mode it goes before its equals: adding 4 to 2
// 4 4 7 gives index 1, adding 5 gives 3. When duplicates are forbidden, nothing is inserted and
// the index of the equal element already there is returned.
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
  // Released once every search is over: an owned object may be the very
  // value searched for, and must outlive the comparisons.
  std::vector<T> retires;
  // A negative maximum means no limit, zero removes nothing. Each round searches again from the
  // start because a removal shifts the following elements.
  while ((AMaxElementsASupprimer < 0 || n < AMaxElementsASupprimer) && ChercherElement(AValeur, pos, 0, true)) {
    retires.push_back(Retirer(pos));
    ++n;
  }
  for (T& v : retires) M<T>::Vider(v, GetLibererElements());
  return n;
}

// Bisects when the array is sorted by this mode and parameter, else compares one by one. Going up
// it finds the first equal element from the start index, going down the last one at or before it.
template <class T>
bool TArray<T>::ChercherElement(const T& AValeur, int AMode, TObject* AParam, int& AIndiceTrouve, int AIndiceDepart,
                                bool ACroissant) const {
  // Set before the range test: in an empty array a search from 0 fails with index 0, which
  // AjouterElement uses as the insertion point.
  AIndiceTrouve = AIndiceDepart;
  if (AIndiceDepart < 0 || AIndiceDepart >= FNombreElements) return false;
  bool trouve = false;
  if (TriePar(AMode, AParam)) {
    if (ACroissant) {
      // Both bounds lie just outside the range and are never compared. Elements up to lo are
      // smaller than the value, those from hi on are not. Searching 4 in 2 4 4 7 tests index 1,
      // equal, then index 0, smaller, and ends with hi at 1.
      int lo = AIndiceDepart - 1, hi = FNombreElements;
      while (lo + 1 < hi) {
        const int mid = (lo + hi) / 2;
        const int c = Comparer(AValeur, FElements[mid], AMode, AParam);
        if (c == -1 || c == 0) {
          // An equal element does not end the search, as an earlier one may exist; hi ends on the
          // first, or on the insertion point if there is none.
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
      // The mirror case: lo ends on the last element not greater than the value, or on -1. From
      // index 3 of 2 4 4 7, the value 4 gives index 2.
      int lo = -1, hi = AIndiceDepart + 1;
      while (lo + 1 < hi) {
        const int mid = (lo + hi) / 2;
        const int c = Comparer(AValeur, FElements[mid], AMode, AParam);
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
      if (Comparer(AValeur, FElements[i], AMode, AParam) == 0) {
        AIndiceTrouve = i;
        return true;
      }
    // With no order there is no insertion point, so a failed search gives the index just past the
    // end it was heading for.
    AIndiceTrouve = FNombreElements;
  } else {
    for (int i = AIndiceDepart; i >= 0; --i)
      if (Comparer(AValeur, FElements[i], AMode, AParam) == 0) {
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
  // An empty array is included in nothing, unlike an empty set. Repeats are not counted either: 1
  // 1 is included in an array holding a single 1.
  if (FNombreElements == 0) return false;
  for (int i = 0; i < FNombreElements; ++i)
    if (!AContenant.ElementExiste(FElements[i])) return false;
  return true;
}

template <class T>
T TArray<T>::ElementOuValeurNulle(int AIndice) const {
  if (AIndice < 0 || AIndice >= FNombreElements) return Nulle<T>();
  return FElements[AIndice];
}

template <class T>
void TArray<T>::SetElement(int AIndice, const T& AValeur) {
  if (GetToujoursTrie() || AIndice < 0 || AIndice >= FNombreElements) return;
  // An owned object stored again in its own slot stays alive.
  bool memeObjet = false;
  if constexpr (std::is_same_v<T, TObject*>) memeObjet = FElements[AIndice] == AValeur;
  if (!memeObjet) LibererElement(AIndice);
  FElements[AIndice] = AValeur;
  // The new value may not fit between its neighbours, so the array no longer counts as sorted.
  PerdreTri();
}

// The template bodies are defined here, so a new element type needs an instantiation in this list
// as well as its ZV_ELEMENT entry.
template class TArray<TObject*>;
template class TArray<Chaine>;
template class TArray<uint32_t>;
template class TArray<int32_t>;
template class TArray<TDateTime>;
template class TArray<TRef<IInterface>>;
template class TArray<TClass>;
template class TArray<TypeDomaine>;

ZV_CLASSE_DECRITE(TArrayOfString, TCustomArray);
ZV_CLASSE_DECRITE(TArrayOfCardinal, TCustomArray);
// The array class of Cardinal elements is that of the article numbers.
ZV_CLASSE_RECENSEE(TArrayOfNumero, TArrayOfCardinal, KNiveauUniteFondation);
ZV_CLASSE_DECRITE(TArrayOfInteger, TCustomArray);
ZV_CLASSE_DECRITE(TArrayOfDateTime, TCustomArray);
ZV_CLASSE_DECRITE(TArrayOfInterface, TCustomArray);
ZV_CLASSE_DECRITE(TArrayOfClass, TCustomArray);

// ---- Additions of the arrays of cardinals ----

void TArrayOfCardinal::SetItems(std::span<const uint32_t> AItems) {
  Vider();
  FElements.assign(AItems.begin(), AItems.end());
  FNombreElements = static_cast<int>(AItems.size());
  // The values are stored in the order given, which need not be sorted.
  PerdreTri();
}

void TArrayOfCardinal::AjouterElements(std::span<const uint32_t> ATableau) {
  // Going through AjouterElement keeps the array's rules: added to an empty, always sorted array
  // without duplicates, 3 1 3 gives 1 3.
  for (uint32_t v : ATableau) AjouterElement(v);
}

// Order matters, so 1 2 differs from 2 1; spare slots and sort settings are not compared.
bool TArrayOfCardinal::MemesValeursQue(const TArrayOfCardinal& ATableau) const {
  if (FNombreElements != ATableau.FNombreElements) return false;
  for (int i = 0; i < FNombreElements; ++i)
    if (FElements[i] != ATableau.FElements[i]) return false;
  return true;
}

TArrayOfNumero::TArrayOfNumero(bool AAvecDoublons, bool AToujoursTrie) : TArrayOfCardinal(0, 100) {
  // The order of the two calls decides the result. Forbidding duplicates turns the always sorted
  // mode on; if AToujoursTrie is false, the next call turns it off and allows duplicates again.
  // They are thus refused only with AAvecDoublons false and AToujoursTrie true.
  SetDoublonsAutorises(AAvecDoublons);
  SetToujoursTrie(AToujoursTrie);
}
