/*
 * Keeps a tree of named, typed values, addressed by paths such as "a.b.c". Each tree is a list of
 * name and value object pairs sorted by name, and a sub-tree is itself a value of kind
 * tvProprietes. Single writes go through SetValeur to Ranger, which walks the path and creates
 * what is missing; the bulk load runs the same walk over ordered maps and gives the entries back
 * to the lists at the end. Reads go through ChercherValeur, which hands out a record still
 * pointing into the tree's storage. The flag SeraFinalise in a record tells whether its sub-tree
 * or blob already has an owner, and so whether a new value object copies it or takes it over.
 */
#include "foundation/props/TProprietes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <unordered_map>

#include "foundation/object/Possede.h"
#include "foundation/object/Ressources.h"
#include "platform/locale/Collation.h"
#include "platform/text/Format.h"

namespace {

// Arguments fill the placeholders in order: VerifierType passes the expected kind first, then the
// one found, while the two path messages take the kind found first.
ZV_RESSOURCE(RS_TypeMismatch, u"Type mismatch : %d attendu %d trouvé");
ZV_RESSOURCE(RS_SeparateurMalPlace, u"Séparateur \"%s\" mal placé dans \"%s\"");
ZV_RESSOURCE(RS_PathInvalideLecture, u"Path invalide : sous-propriété de type %d et non %d (tvProprietes)");
ZV_RESSOURCE(RS_PathInvalideEcriture, u"Path invalide : sous-propriete de type %d et non %d (tvProprietes)");
ZV_RESSOURCE(RS_ProprieteNonTrouvee, u"Propriété non trouvée : %s");
ZV_RESSOURCE(RS_IndexHorsLimites, u"Index propriété hors limites (%d)");

using TProps = TProprietes;
using TValeur = TProprietes::TypeValeurProp;

constexpr char16_t CSeparateur = u'.';

// Names compare as the user's locale collates them, ignoring case.
int ComparerNoms(const Chaine& a, const Chaine& b) { return plat::CompareLocale(a, b, plat::CaseMode::Insensitive); }

[[noreturn]] void ErreurPathLecture(TProps::TypeTypeProp ATrouve) {
  throw EExceptionProprietePathInvalide(
      plat::Format(LoadResString(RS_PathInvalideLecture), {int{ATrouve}, int{TProps::tvProprietes}}));
}

// A value object holding the sub-tree. The value is made first, empty, and
// takes the sub-tree once it exists: a failure to make it frees the sub-tree
// with its handle.
TPossede<TProps::TValeurProp> ValeurDeSousArbre(TPossede<TProps> ASous) {
  TPossede<TProps::TValeurProp> r = CreerPossede<TProps::TValeurProp>(TValeur::ImplicitDepuisProprietes(nullptr));
  r->FValeur.VProprietes = ASous.Detacher();
  return r;
}

// A record that owns a copy of what the given record refers to: the
// sub-tree is copied, the blob gets its own buffer.
TValeur CopierContenu(const TValeur& AVal) {
  TValeur r = AVal;
  // The constructor of TValeurProp sets the flag again once the copy is in its hands.
  r.SeraFinalise = false;
  if (AVal.TypeProp == TProps::tvProprietes) {
    r.VProprietes = AVal.VProprietes ? AVal.VProprietes->CreerCopie() : nullptr;
  } else if (AVal.TypeProp == TProps::tvBlob) {
    // The source's buffer pointer is dropped first, so the copy never shares it; a blob with a
    // null buffer or a size of 0 or less is copied as null with size 0.
    r.VBuffer = nullptr;
    r.VTaille = 0;
    if (AVal.VBuffer && AVal.VTaille > 0) {
      r.VBuffer = new uint8_t[static_cast<size_t>(AVal.VTaille)];
      std::memcpy(r.VBuffer, AVal.VBuffer, static_cast<size_t>(AVal.VTaille));
      r.VTaille = AVal.VTaille;
    }
  }
  return r;
}

// The number after "_" in an array element's name; names of another form
// sort last.
int64_t NumeroElement(const Chaine& ANom) {
  // "_12" gives 12; "_", "a3" and "_1x" give the maximum.
  if (ANom.size() < 2 || ANom[0] != u'_') return std::numeric_limits<int64_t>::max();
  int64_t n = 0;
  for (size_t i = 1; i < ANom.size(); ++i) {
    // The limit is tested before the multiplication, so n is at most 2^40 when it is multiplied by
    // 10 and the result stays far inside 64 bits.
    if (ANom[i] < u'0' || ANom[i] > u'9' || n > (int64_t{1} << 40)) return std::numeric_limits<int64_t>::max();
    n = n * 10 + (ANom[i] - u'0');
  }
  return n;
}

// The entries of an array sub-tree in the order of their numbers.
std::vector<TValeur> ElementsTableau(const TValeur& AVal) {
  // A value that is no sub-tree raises a type mismatch; a null sub-tree gives an empty list. The
  // records returned still point into the tree and are valid only while it keeps these entries.
  TValeur::VerifierType(AVal.TypeProp, TProps::tvProprietes);
  std::vector<std::pair<int64_t, TValeur>> elements;
  if (TProps* p = AVal.VProprietes) {
    for (int32_t i = 0; i < p->NbProprietes(); ++i) {
      Chaine nom;
      TValeur v;
      p->GetPropNumero(i, nom, v);
      elements.emplace_back(NumeroElement(nom), v);
    }
  }
  // The list is sorted as text, where "_10" can come before "_2", so the elements are put back in
  // numeric order. Equal numbers, such as "_1" and "_01", keep their list order.
  std::stable_sort(elements.begin(), elements.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TValeur> r;
  r.reserve(elements.size());
  for (auto& e : elements) r.push_back(std::move(e.second));
  return r;
}

// An array is stored as a sub-tree whose entries are named "_0", "_1", "_2" and so on, the form
// that ElementsTableau reads back. An empty vector gives an empty sub-tree, not a null one.
template <class T>
TProps::TValeurProp* CreerTableau(const std::vector<T>& AValeurs, TValeur (*AConvertir)(T)) {
  TPossede<TProps> sous = CreerPossede<TProps>();
  for (size_t i = 0; i < AValeurs.size(); ++i)
    sous->Ajouter(u"_" + plat::IntToStr(static_cast<int64_t>(i)), AConvertir(AValeurs[i]));
  return ValeurDeSousArbre(std::move(sous)).Detacher();
}

// CreerTableau takes a function whose parameter is T by value; ImplicitDepuisChaine takes a
// reference, so its address would not fit that pointer type.
TValeur DepuisChaine(Chaine s) { return TValeur::ImplicitDepuisChaine(s); }

}  // namespace

// ---------------------------------------------------------------------------
// TypeValeurProp

TValeur TValeur::ImplicitDepuisInteger(int32_t v) {
  TValeur r;
  r.TypeProp = tvInteger;
  r.VInteger = v;
  return r;
}
TValeur TValeur::ImplicitDepuisCardinal(uint32_t v) {
  TValeur r;
  r.TypeProp = tvCardinal;
  r.VCardinal = v;
  return r;
}
TValeur TValeur::ImplicitDepuisInt64(int64_t v) {
  TValeur r;
  r.TypeProp = tvInt64;
  r.VInt64 = v;
  return r;
}
TValeur TValeur::ImplicitDepuisExtended(long double v) {
  TValeur r;
  r.TypeProp = tvExtended;
  r.VExtended = v;
  return r;
}
TValeur TValeur::ImplicitDepuisDateTime(TDateTime v) {
  TValeur r;
  r.TypeProp = tvTDateTime;
  r.VTDateTime = v.Value;
  return r;
}
// Text is held as UTF-8 and converted back by ImplicitEnChaine.
TValeur TValeur::ImplicitDepuisChaine(const Chaine& v) {
  TValeur r;
  r.TypeProp = tvString;
  r.VString = plat::ToUtf8(v);
  return r;
}
TValeur TValeur::ImplicitDepuisBoolean(bool v) {
  TValeur r;
  r.TypeProp = tvBoolean;
  r.VBoolean = v;
  return r;
}
// Only the pointer is stored here; the sub-tree is not copied at this point.
TValeur TValeur::ImplicitDepuisProprietes(TProprietes* v) {
  TValeur r;
  r.TypeProp = tvProprietes;
  r.VProprietes = v;
  return r;
}

// The typed readers below convert nothing: a value stored as tvInteger and read as Int64 raises,
// even though the number would fit.
void TValeur::VerifierType(TypeTypeProp ATrouve, TypeTypeProp AAttendu) {
  if (ATrouve != AAttendu) {
    throw EExceptionProprieteTypeMismatch(
        plat::Format(LoadResString(RS_TypeMismatch), {int{AAttendu}, int{ATrouve}}));
  }
}

int32_t TValeur::ImplicitEnInteger() const {
  VerifierType(TypeProp, tvInteger);
  return VInteger;
}
uint32_t TValeur::ImplicitEnCardinal() const {
  VerifierType(TypeProp, tvCardinal);
  return VCardinal;
}
int64_t TValeur::ImplicitEnInt64() const {
  VerifierType(TypeProp, tvInt64);
  return VInt64;
}
long double TValeur::ImplicitEnExtended() const {
  VerifierType(TypeProp, tvExtended);
  return VExtended;
}
TDateTime TValeur::ImplicitEnDateTime() const {
  VerifierType(TypeProp, tvTDateTime);
  return TDateTime(VTDateTime);
}
Chaine TValeur::ImplicitEnChaine() const {
  VerifierType(TypeProp, tvString);
  return plat::FromUtf8(VString);
}
bool TValeur::ImplicitEnBoolean() const {
  VerifierType(TypeProp, tvBoolean);
  return VBoolean;
}
TProprietes* TValeur::ImplicitEnProprietes() const {
  VerifierType(TypeProp, tvProprietes);
  return VProprietes;
}
TProprietes::TypeByteSet TValeur::ImplicitEnSet() const {
  VerifierType(TypeProp, tvSet);
  return VSet;
}
// Gives the elements in the order of their numbers, so it returns what CreateIntegers was given.
std::vector<int32_t> TValeur::ImplicitEnIntegerDynArray() const {
  std::vector<int32_t> r;
  for (const TValeur& v : ElementsTableau(*this)) r.push_back(v.VInteger);
  return r;
}
std::vector<Chaine> TValeur::ImplicitEnStringDynArray() const {
  std::vector<Chaine> r;
  for (const TValeur& v : ElementsTableau(*this)) r.push_back(plat::FromUtf8(v.VString));
  return r;
}

// Compares two records and then frees the content of those whose SeraFinalise is not set, so that
// a value built just for the comparison needs no clean-up by the caller. Records of different
// kinds are unequal.
bool TValeur::Egal(TValeur A, TValeur B) {
  bool r = false;
  if (A.TypeProp == B.TypeProp) {
    switch (A.TypeProp) {
      case tvInteger:
      case tvCardinal:
        // Integers are compared through VCardinal too, which relies on VInteger and VCardinal
        // sharing their storage.
        r = A.VCardinal == B.VCardinal;
        break;
      case tvProprietes:
        // Sub-trees are equal only when they are the same object; their entries are not compared.
        r = A.VProprietes == B.VProprietes;
        break;
      case tvInt64:
        r = A.VInt64 == B.VInt64;
        break;
      case tvExtended: {
        const long double a = A.VExtended, b = B.VExtended;
        // The tolerance follows the smaller magnitude but never drops below 1e-16: around 1000 it
        // is 1e-13, and for values below 1 it is 1e-16.
        const long double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-16L, 1e-16L);
        r = std::fabs(a - b) <= tolerance;
        break;
      }
      case tvString:
        // Identical bytes settle it without a conversion; otherwise the locale decides, with case
        // taken into account.
        r = A.VString == B.VString ||
            plat::CompareLocale(plat::FromUtf8(A.VString), plat::FromUtf8(B.VString), plat::CaseMode::Sensitive) == 0;
        break;
      case tvBoolean:
        r = A.VBoolean == B.VBoolean;
        break;
      case tvSet:
        r = A.VSet == B.VSet;
        break;
      case tvBlob:
        // With equal sizes of 0 or less the buffers are not touched, so null pointers never reach
        // memcmp.
        r = A.VTaille == B.VTaille &&
            (A.VTaille <= 0 || std::memcmp(A.VBuffer, B.VBuffer, static_cast<size_t>(A.VTaille)) == 0);
        break;
      case tvTDateTime:
        r = A.VTDateTime == B.VTDateTime;
        break;
    }
  }
  // Must be worked out before anything is freed, because LibererContenu clears the pointers. When
  // both records hold the same storage and A has just freed it, B must not free it again.
  const bool meme = A.TypeProp == B.TypeProp &&
                    ((A.TypeProp == tvProprietes && A.VProprietes == B.VProprietes) ||
                     (A.TypeProp == tvBlob && A.VBuffer == B.VBuffer));
  if (!A.SeraFinalise) A.LibererContenu();
  if (!B.SeraFinalise && !(meme && !A.SeraFinalise)) B.LibererContenu();
  return r;
}

void TValeur::LibererContenu() {
  if (TypeProp == tvProprietes) {
    // The field is cleared before the sub-tree is freed, so that the record no longer points to a
    // tree being destroyed.
    TProprietes* p = VProprietes;
    VProprietes = nullptr;
    Liberer(p);
  } else if (TypeProp == tvBlob) {
    // Buffers placed in VBuffer must therefore come from an array new of uint8_t, as in
    // CopierContenu and CreateBlob.
    delete[] VBuffer;
    VBuffer = nullptr;
    VTaille = 0;
  }
}

// ---------------------------------------------------------------------------
// TValeurProp

TProps::TValeurProp::TValeurProp(const TValeur& AVal) : FValeur(AVal.SeraFinalise ? CopierContenu(AVal) : AVal) {
  // The value object now owns the content. The initializer has copied a record that was already
  // marked, since its content belongs to another value object, and has taken over the pointers of
  // an unmarked one.
  FValeur.SeraFinalise = true;
}

TProps::TValeurProp::~TValeurProp() { FValeur.LibererContenu(); }

TProps::TValeurProp* TProps::TValeurProp::CreateIntegers(const std::vector<int32_t>& AValeurs) {
  return CreerTableau<int32_t>(AValeurs, &TValeur::ImplicitDepuisInteger);
}

TProps::TValeurProp* TProps::TValeurProp::CreateStrings(const std::vector<Chaine>& AValeurs) {
  return CreerTableau<Chaine>(AValeurs, &DepuisChaine);
}

// ASet must supply at least the number of bytes copied. A negative size copies nothing and a size
// above that of TypeByteSet is cut to it.
TProps::TValeurProp* TProps::TValeurProp::CreateSet(const void* ASet, int32_t ATaille) {
  TValeur r;
  r.TypeProp = tvSet;
  const int32_t n = std::clamp<int32_t>(ATaille, 0, static_cast<int32_t>(sizeof(TypeByteSet)));
  if (n > 0) std::memcpy(r.VSet.data(), ASet, static_cast<size_t>(n));
  return Creer<TValeurProp>(r);
}

// A null buffer or a size of 0 or less gives an empty blob, with a null pointer and size 0.
TProps::TValeurProp* TProps::TValeurProp::CreateBlob(const void* ABuffer, int32_t ATaille) {
  std::unique_ptr<uint8_t[]> copie;
  if (ABuffer && ATaille > 0) {
    copie = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(ATaille));
    std::memcpy(copie.get(), ABuffer, static_cast<size_t>(ATaille));
  }
  // The value is made empty, then takes the copy: a failure to make it frees
  // the copy with its handle.
  TValeur r;
  r.TypeProp = tvBlob;
  r.VBuffer = nullptr;
  TValeurProp* v = Creer<TValeurProp>(r);
  if (copie) {
    v->FValeur.VBuffer = copie.release();
    v->FValeur.VTaille = ATaille;
  }
  return v;
}

// Takes the bytes from the stream's current position to its end; a null stream gives an empty
// blob. Blob sizes are held in 32 bits, so a longer remainder is refused before anything is
// allocated.
TProps::TValeurProp* TProps::TValeurProp::CreateBlob(TStream* AStream) {
  const int64_t restant = AStream ? AStream->Restant() : 0;
  if (restant > std::numeric_limits<int32_t>::max()) ErreurArgumentHorsLimites();
  std::vector<uint8_t> octets(static_cast<size_t>(restant));
  if (restant > 0) AStream->ReadBuffer(octets.data(), restant);
  return CreateBlob(octets.data(), static_cast<int32_t>(octets.size()));
}

TProps::TValeurProp* TProps::TValeurProp::CreateBlobVide() { return CreateBlob(nullptr, 0); }

// ---------------------------------------------------------------------------
// TEnumerateurProprietes

TProps::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes* AProps, Chaine APrefixe)
    : Props(AProps), Prefixe(std::move(APrefixe)) {}

TProps::TEnumerateurProprietes::~TEnumerateurProprietes() = default;

// Walks depth first and stops only on values that are not sub-trees: with a.x, a.y and b it yields
// "a.x", "a.y", "b". Entries are found by position in the live list, so a value may be replaced
// during the walk, but adding or removing entries would shift the positions.
bool TProps::TEnumerateurProprietes::MoveNext() {
  for (;;) {
    if (Fils) {
      if (Fils->MoveNext()) return true;
      // The sub-tree is exhausted; its enumerator goes and the walk resumes with the next entry at
      // this level.
      Fils.Remplacer();
    }
    if (!Props || Indice + 1 >= Props->NbProprietes()) return false;
    ++Indice;
    const TypeEntree& e = Props->FProps[static_cast<size_t>(Indice)];
    const TValeur& v = e.second->FValeur;
    if (v.TypeProp != tvProprietes) return true;
    // The loop then asks the new child for its first value. An empty or null sub-tree has none, so
    // it is passed over without being yielded.
    Fils = CreerPossede<TEnumerateurProprietes>(v.VProprietes, Prefixe.empty() ? e.first : Prefixe + CSeparateur + e.first);
  }
}

TProps::TypeCoupleEnumere TProps::TEnumerateurProprietes::GetCurrent() const {
  // The innermost enumerator holds the current value, and its prefix already contains the names of
  // all the levels above.
  if (Fils) return Fils->GetCurrent();
  TypeCoupleEnumere r;
  if (Props && Indice >= 0 && Indice < Props->NbProprietes()) {
    const TypeEntree& e = Props->FProps[static_cast<size_t>(Indice)];
    r.PathProp = Prefixe.empty() ? e.first : Prefixe + CSeparateur + e.first;
    // The record points to the tree's own storage; it is not a separate copy.
    r.ValeurProp = e.second->FValeur;
  }
  return r;
}

// ---------------------------------------------------------------------------
// TProprietes

TProprietes::~TProprietes() { Vider(); }

void TProprietes::Vider() {
  // The list is empty before the first value goes; the values go in its order.
  std::vector<TypeEntree> anciennes;
  anciennes.swap(FProps);
  for (TypeEntree& e : anciennes) e.second.Remplacer();
  // Told last, when the old values are gone, and not at all if the tree was already empty.
  if (!anciennes.empty()) Changement();
}

TProprietes* TProprietes::CreerCopie() const {
  TPossede<TProprietes> r = CreerPossede<TProprietes>();
  // Entries are appended in the source's order, which is already sorted, so no search is needed.
  // Sub-trees are copied in turn, because CopierContenu calls this method again for them.
  r->FProps.reserve(FProps.size());
  // A view of a stored value: the new value object copies its storage.
  for (const TypeEntree& e : FProps) r->FProps.emplace_back(e.first, CreerPossede<TValeurProp>(e.second->FValeur));
  return r.Detacher();
}

// "a.b.c" gives "a" and "b.c"; "a" gives "a" and an empty rest, which callers take as the last
// level. "a." therefore means the same as "a", while "a..b" leaves ".b", which raises at the next
// level.
void TProprietes::SeparerPath(const Chaine& APathProp, Chaine& ATete, Chaine& AReste) {
  const size_t p = APathProp.find(CSeparateur);
  if (p == Chaine::npos) {
    ATete = APathProp;
    AReste.clear();
    return;
  }
  if (p == 0) {
    throw EExceptionProprietePathInvalide(
        plat::Format(LoadResString(RS_SeparateurMalPlace), {Chaine(1, CSeparateur), APathProp}));
  }
  ATete = APathProp.substr(0, p);
  AReste = APathProp.substr(p + 1);
}

// Returns the position of the name, or the place where it belongs coded as a negative number:
// place 0 gives -1, place 2 gives -3. The list must be sorted by ComparerNoms, under which "Nom"
// and "nom" are one name.
int32_t TProprietes::Chercher(const Chaine& ANom) const {
  size_t bas = 0, haut = FProps.size();
  while (bas < haut) {
    const size_t milieu = (bas + haut) / 2;
    const int c = ComparerNoms(FProps[milieu].first, ANom);
    if (c == 0) return static_cast<int32_t>(milieu);
    if (c < 0) {
      bas = milieu + 1;
    } else {
      haut = milieu;
    }
  }
  return -static_cast<int32_t>(bas) - 1;
}

void TProprietes::Inserer(const Chaine& ANom, TPossede<TValeurProp> AValeur) {
  const int32_t i = Chercher(ANom);
  if (i >= 0) ErreurDoublonsNonAutorises();
  // Undoes the coding of Chercher: for -3 the entry goes in at 3 - 1 = 2, which keeps the list
  // sorted.
  FProps.insert(FProps.begin() + (-i - 1), TypeEntree(ANom, std::move(AValeur)));
}

// AValeur is filled only when the result is true, and a sub-tree or blob in it still belongs to
// this tree. A missing name or a null sub-tree gives false, but a path that goes on through a
// value of another kind raises.
bool TProprietes::ChercherValeur(const Chaine& APathProp, TValeur& AValeur) const {
  Chaine tete, reste;
  SeparerPath(APathProp, tete, reste);
  const int32_t i = Chercher(tete);
  if (i < 0) return false;
  const TValeur& v = FProps[static_cast<size_t>(i)].second->FValeur;
  if (reste.empty()) {
    AValeur = v;
    return true;
  }
  if (v.TypeProp != tvProprietes) ErreurPathLecture(v.TypeProp);
  return v.VProprietes && v.VProprietes->ChercherValeur(reste, AValeur);
}

// The entries of the sorted list itself.
struct TProprietes::TAccesListe {
  // The address returned points into the vector and holds only until the next insertion or
  // removal.
  TPossede<TValeurProp>* Trouver(TProprietes* AArbre, const Chaine& ANom) {
    const int32_t i = AArbre->Chercher(ANom);
    return i < 0 ? nullptr : &AArbre->FProps[static_cast<size_t>(i)].second;
  }
  void Inserer(TProprietes* AArbre, const Chaine& ANom, TPossede<TValeurProp> AValeur) {
    AArbre->Inserer(ANom, std::move(AValeur));
  }
  void Changer(TProprietes* AArbre) { AArbre->Changement(); }
};

// AAcces decides where entries live: Trouver looks a name up in one tree, Inserer adds it and
// Changer reports a change. On an empty tree "a.b.c" creates a, then b inside it, then stores c.
// Sub-trees already created stay if a deeper step raises.
template <class TAcces>
void TProprietes::Ranger(TProprietes* ARacine, const Chaine& APathProp, TPossede<TValeurProp> AValeur,
                         bool AModifiable, TAcces& AAcces) {
  // Walks down to the tree that receives the value, creating the missing
  // sub-trees; until the value is stored, a failure frees it.
  TProprietes* cible = ARacine;
  Chaine chemin = APathProp;
  for (;;) {
    Chaine tete, reste;
    SeparerPath(chemin, tete, reste);
    TPossede<TValeurProp>* place = AAcces.Trouver(cible, tete);
    if (reste.empty()) {
      // Replacing swaps only the value object; the entry keeps its place and the spelling of its
      // name.
      if (place && AModifiable) {
        // The value already stored there stays as it is; another one is freed.
        if (place->get() == AValeur.get())
          (void)AValeur.Detacher();
        else
          *place = std::move(AValeur);
      } else {
        if (place) ErreurDoublonsNonAutorises();
        AAcces.Inserer(cible, tete, std::move(AValeur));
      }
      // The receiving tree is told first, then the root; the test avoids telling the root twice
      // when it is the receiver.
      if (cible != ARacine) AAcces.Changer(cible);
      AAcces.Changer(ARacine);
      return;
    }
    TProprietes* sous;
    if (place) {
      const TValeur& v = (*place)->FValeur;
      if (v.TypeProp != tvProprietes) {
        throw EExceptionProprietePathInvalide(
            plat::Format(LoadResString(RS_PathInvalideEcriture), {int{v.TypeProp}, int{tvProprietes}}));
      }
      sous = v.VProprietes;
    } else {
      TPossede<TValeurProp> entree = ValeurDeSousArbre(CreerPossede<TProprietes>());
      // The pointer is read before the value object is handed over, since entree is empty after
      // the move.
      sous = entree->FValeur.VProprietes;
      AAcces.Inserer(cible, tete, std::move(entree));
      AAcces.Changer(cible);
    }
    cible = sous;
    chemin = std::move(reste);
  }
}

// Ownership of AValeur passes here at once: the handle frees it if the path is refused or the name
// already exists.
void TProprietes::SetValeur(const Chaine& APathProp, TValeurProp* AValeur, bool AModifiable) {
  TAccesListe acces;
  Ranger(this, APathProp, TPossede<TValeurProp>(AValeur), AModifiable, acces);
}

// The bulk load: each tree touched has its entries in an ordered index
// (same order and same equality of names as the sorted list) until the end.
struct TProprietes::TChargement::TEtat {
  struct Avant {
    bool operator()(const Chaine& a, const Chaine& b) const { return ComparerNoms(a, b) < 0; }
  };
  using TIndex = std::map<Chaine, TPossede<TValeurProp>, Avant>;
  // Keyed by address, and Terminer writes through these pointers, so the trees must stay alive
  // until then. Meanwhile the list of each tree touched is empty, and reading such a tree directly
  // finds nothing.
  std::unordered_map<TProprietes*, TIndex> Index;

  TIndex& De(TProprietes* AArbre) {
    if (const auto it = Index.find(AArbre); it != Index.end()) return it->second;
    // The entries already there move into the index, in their order. Room
    // is made for all of them first, in a new index and then in the map:
    // a failure to make it leaves the tree's list as it was.
    std::vector<TypeEntree>& liste = AArbre->FProps;
    TIndex index;
    // The list is sorted as the map is, so each name belongs at the end and the hint spares a
    // search.
    for (const TypeEntree& e : liste) index.emplace_hint(index.end(), e.first, nullptr);
    TIndex& r = Index.try_emplace(AArbre).first->second;
    // Map and list have the same entries in the same order, so walking them side by side gives
    // each value back its own name.
    auto place = index.begin();
    for (TypeEntree& e : liste) (place++)->second = std::move(e.second);
    liste.clear();
    r = std::move(index);
    return r;
  }
  TPossede<TValeurProp>* Trouver(TProprietes* AArbre, const Chaine& ANom) {
    TIndex& index = De(AArbre);
    const auto it = index.find(ANom);
    // Unlike a position in the sorted list, this address stays valid when other entries are
    // inserted.
    return it == index.end() ? nullptr : &it->second;
  }
  void Inserer(TProprietes* AArbre, const Chaine& ANom, TPossede<TValeurProp> AValeur) {
    // An emplace on an existing name would not store the value; Ranger calls this only after
    // Trouver has found nothing.
    De(AArbre).emplace(ANom, std::move(AValeur));
  }
  // Each tree is told once, when its entries come back.
  void Changer(TProprietes*) {}

  // Moves every index back into its tree's list. The entries are appended without a search, so a
  // tree being loaded must not be filled by any other way before this call.
  void Terminer() {
    for (auto& [arbre, index] : Index) {
      std::vector<TypeEntree>& liste = arbre->FProps;
      // Room is made before any entry leaves the index, so a failure here leaves this tree's
      // entries whole in the index.
      liste.reserve(index.size());
      while (!index.empty()) {
        // A key inside a map is const; taking the node out lets the name be moved instead of
        // copied.
        auto noeud = index.extract(index.begin());
        liste.emplace_back(std::move(noeud.key()), std::move(noeud.mapped()));
      }
      arbre->Changement();
    }
    // With the index empty, the call from the destructor after an explicit Terminer does nothing.
    Index.clear();
  }
};

TProprietes::TChargement::TChargement() : FEtat(std::make_unique<TEtat>()) {}

TProprietes::TChargement::~TChargement() {
  try {
    FEtat->Terminer();
  } catch (...) {
    // A destructor raises nothing: out of memory while giving the entries
    // back, those left are freed with the index.
  }
}

// One load can fill several trees. It never replaces: a name that already exists raises, and the
// value passed is freed.
void TProprietes::TChargement::Ajouter(TProprietes* AArbre, const Chaine& APathProp, TValeurProp* AValeur) {
  Ranger(AArbre, APathProp, TPossede<TValeurProp>(AValeur), false, *FEtat);
}

void TProprietes::TChargement::Terminer() { FEtat->Terminer(); }

// The methods named Ajouter raise when the path already exists, while those named Affecter replace
// its value; both create missing sub-trees on the way.
void TProprietes::Ajouter(const Chaine& APathProp, const TValeur& AVal) {
  SetValeur(APathProp, Creer<TValeurProp>(AVal), false);
}
void TProprietes::Affecter(const Chaine& APathProp, const TValeur& AVal) {
  SetValeur(APathProp, Creer<TValeurProp>(AVal), true);
}
void TProprietes::AjouterIntegers(const Chaine& APathProp, const std::vector<int32_t>& AValeurs) {
  SetValeur(APathProp, TValeurProp::CreateIntegers(AValeurs), false);
}
void TProprietes::AffecterIntegers(const Chaine& APathProp, const std::vector<int32_t>& AValeurs) {
  SetValeur(APathProp, TValeurProp::CreateIntegers(AValeurs), true);
}
void TProprietes::AjouterStrings(const Chaine& APathProp, const std::vector<Chaine>& AValeurs) {
  SetValeur(APathProp, TValeurProp::CreateStrings(AValeurs), false);
}
void TProprietes::AffecterStrings(const Chaine& APathProp, const std::vector<Chaine>& AValeurs) {
  SetValeur(APathProp, TValeurProp::CreateStrings(AValeurs), true);
}
void TProprietes::AjouterSet(const Chaine& APathProp, const void* ASet, int32_t ATaille) {
  SetValeur(APathProp, TValeurProp::CreateSet(ASet, ATaille), false);
}
void TProprietes::AffecterSet(const Chaine& APathProp, const void* ASet, int32_t ATaille) {
  SetValeur(APathProp, TValeurProp::CreateSet(ASet, ATaille), true);
}
void TProprietes::AjouterBlob(const Chaine& APathProp, const void* ABuffer, int32_t ATaille) {
  SetValeur(APathProp, TValeurProp::CreateBlob(ABuffer, ATaille), false);
}
void TProprietes::AffecterBlob(const Chaine& APathProp, const void* ABuffer, int32_t ATaille) {
  SetValeur(APathProp, TValeurProp::CreateBlob(ABuffer, ATaille), true);
}
void TProprietes::AjouterBlob(const Chaine& APathProp, TStream* AStream) {
  SetValeur(APathProp, TValeurProp::CreateBlob(AStream), false);
}
void TProprietes::AffecterBlob(const Chaine& APathProp, TStream* AStream) {
  SetValeur(APathProp, TValeurProp::CreateBlob(AStream), true);
}

// The default is returned only when the path is missing; a value of another kind raises. The type
// of the default selects the overload and with it the kind expected, so it must match the kind
// that was stored.
int32_t TProprietes::Get(const Chaine& APathProp, int32_t ADefault) const {
  TValeur v;
  return ChercherValeur(APathProp, v) ? v.ImplicitEnInteger() : ADefault;
}
uint32_t TProprietes::Get(const Chaine& APathProp, uint32_t ADefault) const {
  TValeur v;
  return ChercherValeur(APathProp, v) ? v.ImplicitEnCardinal() : ADefault;
}
int64_t TProprietes::Get(const Chaine& APathProp, int64_t ADefault) const {
  TValeur v;
  return ChercherValeur(APathProp, v) ? v.ImplicitEnInt64() : ADefault;
}
long double TProprietes::Get(const Chaine& APathProp, long double ADefault) const {
  TValeur v;
  return ChercherValeur(APathProp, v) ? v.ImplicitEnExtended() : ADefault;
}
TDateTime TProprietes::Get(const Chaine& APathProp, TDateTime ADefault) const {
  TValeur v;
  return ChercherValeur(APathProp, v) ? v.ImplicitEnDateTime() : ADefault;
}
Chaine TProprietes::Get(const Chaine& APathProp, const Chaine& ADefault) const {
  TValeur v;
  return ChercherValeur(APathProp, v) ? v.ImplicitEnChaine() : ADefault;
}
bool TProprietes::Get(const Chaine& APathProp, bool ADefault) const {
  TValeur v;
  return ChercherValeur(APathProp, v) ? v.ImplicitEnBoolean() : ADefault;
}
// The pointer returned still belongs to this tree; DetacherSousPropriete is the way to take it
// out.
TProprietes* TProprietes::Get(const Chaine& APathProp, TProprietes* ADefault) const {
  TValeur v;
  return ChercherValeur(APathProp, v) ? v.ImplicitEnProprietes() : ADefault;
}
std::vector<int32_t> TProprietes::GetIntegers(const Chaine& APathProp, const std::vector<int32_t>& ADefault) const {
  TValeur v;
  return ChercherValeur(APathProp, v) ? v.ImplicitEnIntegerDynArray() : ADefault;
}
std::vector<Chaine> TProprietes::GetStrings(const Chaine& APathProp, const std::vector<Chaine>& ADefault) const {
  TValeur v;
  return ChercherValeur(APathProp, v) ? v.ImplicitEnStringDynArray() : ADefault;
}

// False means the path is missing, and ASet is then left as it was.
bool TProprietes::GetSet(const Chaine& APathProp, void* ASet, int32_t ATaille) const {
  TValeur v;
  if (!ChercherValeur(APathProp, v)) return false;
  // Only a set's slot is read as bytes; an entry of another kind reads as
  // the empty set.
  const TypeByteSet octets = v.TypeProp == tvSet ? v.VSet : TypeByteSet{};
  // At most the size of TypeByteSet is written; the bytes of a larger buffer beyond that keep
  // their content.
  const int32_t n = std::clamp<int32_t>(ATaille, 0, static_cast<int32_t>(sizeof(TypeByteSet)));
  if (n > 0) std::memcpy(ASet, octets.data(), static_cast<size_t>(n));
  return true;
}

// Returns a copy of the bytes. A missing path, a value of another kind and an empty blob all give
// an empty vector.
std::vector<uint8_t> TProprietes::GetBlob(const Chaine& APathProp) const {
  TValeur v;
  if (!ChercherValeur(APathProp, v) || v.TypeProp != tvBlob || v.VTaille <= 0 || !v.VBuffer) return {};
  return std::vector<uint8_t>(v.VBuffer, v.VBuffer + v.VTaille);
}

void TProprietes::BlobToStream(const Chaine& APathProp, TStream* ACible) const {
  TValeur v;
  if (!ACible || !ChercherValeur(APathProp, v)) return;
  if (v.TypeProp == tvBlob && v.VBuffer && v.VTaille > 0) ACible->WriteBuffer(v.VBuffer, v.VTaille);
  // The stream is rewound for the reader even when the value found had nothing to write; with a
  // missing path it is not touched.
  ACible->SetPosition(0);
}

// The record returned points into the tree, as with ChercherValeur, so it must not outlive the
// entry.
TValeur TProprietes::GetAvecException(const Chaine& APathProp) const {
  TValeur v;
  if (!ChercherValeur(APathProp, v)) {
    throw EExceptionProprieteInexistante(plat::Format(LoadResString(RS_ProprieteNonTrouvee), {APathProp}));
  }
  return v;
}

// A path that goes on through a value of another kind gives false here, where ChercherValeur
// raises.
bool TProprietes::ProprieteExiste(const Chaine& APathProp) const {
  Chaine tete, reste;
  SeparerPath(APathProp, tete, reste);
  const int32_t i = Chercher(tete);
  if (i < 0) return false;
  if (reste.empty()) return true;
  const TValeur& v = FProps[static_cast<size_t>(i)].second->FValeur;
  return v.TypeProp == tvProprietes && v.VProprietes && v.VProprietes->ProprieteExiste(reste);
}

// ANumero must be a valid position, and reporting the change is left to the caller. The value is
// freed when the method returns, after the list has closed the gap.
void TProprietes::RetirerEntree(int32_t ANumero) {
  // Out of the list first, then freed.
  TPossede<TValeurProp> valeur = std::move(FProps[static_cast<size_t>(ANumero)].second);
  FProps.erase(FProps.begin() + ANumero);
}

bool TProprietes::Supprimer(const Chaine& APathProp, bool ASupprimerPropsVide) {
  Chaine tete, reste;
  SeparerPath(APathProp, tete, reste);
  const int32_t i = Chercher(tete);
  if (i < 0) return false;
  TValeurProp* valeur = FProps[static_cast<size_t>(i)].second.get();
  if (reste.empty()) {
    RetirerEntree(i);
    Changement();
    return true;
  }
  TProprietes* sous = valeur->FValeur.TypeProp == tvProprietes ? valeur->FValeur.VProprietes : nullptr;
  // Nothing was removed below, so no tree on the path reports a change.
  if (!sous || !sous->Supprimer(reste, ASupprimerPropsVide)) return false;
  // Each level tests the sub-tree just below it after the removal: if c was alone in b and b alone
  // in a, removing "a.b.c" with this option removes a as well. The sub-tree is freed with its
  // entry, so sous must not be used afterwards.
  if (ASupprimerPropsVide && sous->NbProprietes() == 0) RetirerEntree(i);
  Changement();
  return true;
}

// Hands the sub-tree to the caller, who then owns it. A missing path gives null, and parents left
// empty stay in place. Every tree on the path reports the change, the innermost first.
TProprietes* TProprietes::DetacherSousPropriete(const Chaine& APathProp) {
  Chaine tete, reste;
  SeparerPath(APathProp, tete, reste);
  const int32_t i = Chercher(tete);
  if (i < 0) return nullptr;
  TValeur& v = FProps[static_cast<size_t>(i)].second->FValeur;
  if (!reste.empty()) {
    if (v.TypeProp != tvProprietes) ErreurPathLecture(v.TypeProp);
    TProprietes* r = v.VProprietes ? v.VProprietes->DetacherSousPropriete(reste) : nullptr;
    if (r) Changement();
    return r;
  }
  // An entry of another kind stays as it is.
  if (v.TypeProp != tvProprietes) return nullptr;
  TProprietes* sous = v.VProprietes;
  // Removing the entry destroys its value object, which would free the sub-tree if the pointer
  // were still there.
  v.VProprietes = nullptr;
  RetirerEntree(i);
  Changement();
  return sous;
}

void TProprietes::GetPropNumero(int32_t ANumero, Chaine& ANom, TValeur& AValeur) const {
  // The two bounds raise different errors: a position past the end reports a missing property, a
  // negative one an argument out of range.
  if (ANumero >= NbProprietes()) {
    throw EExceptionProprieteInexistante(plat::Format(LoadResString(RS_IndexHorsLimites), {ANumero}));
  }
  if (ANumero < 0) ErreurArgumentHorsLimites();
  const TypeEntree& e = FProps[static_cast<size_t>(ANumero)];
  ANom = e.first;
  AValeur = e.second->FValeur;
}

// Refreshes only the values this tree already has: what exists only in the source is ignored, and
// what the source lacks keeps its value. Affecter replaces entries in place, so the enumerator's
// positions hold during the walk.
void TProprietes::Update(TProprietes* ASource, bool APurgerSource) {
  if (!ASource) return;
  TPossede<TEnumerateurProprietes> e(GetEnumerator());
  while (e->MoveNext()) {
    const Chaine chemin = e->GetCurrent().PathProp;
    TValeur v;
    if (!ASource->ChercherValeur(chemin, v)) continue;
    // v is a view: the new value object copies a sub-tree or a blob, so
    // nothing ends up owned by both trees.
    Affecter(chemin, v);
    // Must follow Affecter, since v points into the source's storage until the copy is made.
    // Sub-trees this empties in the source are removed too.
    if (APurgerSource) ASource->Supprimer(chemin, true);
  }
}

// The enumerator is created for the caller, who has to free it; Update does so through a handle.
TProprietes::TEnumerateurProprietes* TProprietes::GetEnumerator() const {
  return Creer<TEnumerateurProprietes>(this, Chaine());
}

// ---------------------------------------------------------------------------
// Bindings

namespace {

// sLire: the stored value when the path exists (the variable keeps its value
// otherwise); sEcrire: added without replacing.
template <class T, class C>
void LierValeur(TProprietes& AProps, const Chaine& APathProp, T& AVal, TProprietes::TypeSensLiaison AMode,
                C ACreer) {
  if (AMode == TProprietes::sLire) {
    // The variable's own value serves as the default, which is how it survives a missing path. A
    // stored value of another kind still raises.
    AVal = AProps.Get(APathProp, AVal);
  } else {
    AProps.Ajouter(APathProp, ACreer(AVal));
  }
}

}  // namespace

void TProprietes::Lier(const Chaine& APathProp, int32_t& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TValeur::ImplicitDepuisInteger);
}
void TProprietes::Lier(const Chaine& APathProp, uint32_t& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TValeur::ImplicitDepuisCardinal);
}
void TProprietes::Lier(const Chaine& APathProp, int64_t& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TValeur::ImplicitDepuisInt64);
}
void TProprietes::Lier(const Chaine& APathProp, long double& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TValeur::ImplicitDepuisExtended);
}
void TProprietes::Lier(const Chaine& APathProp, TDateTime& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TValeur::ImplicitDepuisDateTime);
}
void TProprietes::Lier(const Chaine& APathProp, Chaine& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TValeur::ImplicitDepuisChaine);
}
void TProprietes::Lier(const Chaine& APathProp, bool& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TValeur::ImplicitDepuisBoolean);
}
// On reading, AVal receives the pointer to a sub-tree that this tree still owns and will free.
void TProprietes::Lier(const Chaine& APathProp, TProprietes*& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TValeur::ImplicitDepuisProprietes);
}
void TProprietes::Lier(const Chaine& APathProp, std::vector<int32_t>& AVal, TypeSensLiaison AMode) {
  if (AMode == sLire) {
    AVal = GetIntegers(APathProp, AVal);
  } else {
    AjouterIntegers(APathProp, AVal);
  }
}
void TProprietes::Lier(const Chaine& APathProp, std::vector<Chaine>& AVal, TypeSensLiaison AMode) {
  if (AMode == sLire) {
    AVal = GetStrings(APathProp, AVal);
  } else {
    AjouterStrings(APathProp, AVal);
  }
}

void TProprietes::LierEnum(const Chaine& APathProp, uint8_t& AVal, TypeSensLiaison AMode) {
  if (AMode == sLire) {
    TValeur v;
    // The kind is not checked and only the low byte is kept, so a stored 258 reads as 2. The value
    // is written as an integer and read through VCardinal, which relies on the two sharing
    // storage.
    if (ChercherValeur(APathProp, v)) AVal = static_cast<uint8_t>(v.VCardinal & 0xFF);
  } else {
    Ajouter(APathProp, TValeur::ImplicitDepuisInteger(AVal));
  }
}

void TProprietes::LierSet(const Chaine& APathProp, void* AVal, int32_t ATaille, TypeSensLiaison AMode) {
  if (AMode == sLire) {
    // The result is not needed: with a missing path the caller's bytes simply stay as they were.
    GetSet(APathProp, AVal, ATaille);
  } else {
    AjouterSet(APathProp, AVal, ATaille);
  }
}

void TProprietes::LierBlob(const Chaine& APathProp, TStream* AVal, TypeSensLiaison AMode) {
  if (AMode == sLire) {
    BlobToStream(APathProp, AVal);
  } else {
    // Unlike the other bindings, writing a blob replaces a value already at this path. The bytes
    // are taken from the stream's current position onwards.
    AffecterBlob(APathProp, AVal);
  }
}
