// Typed dynamic arrays.
//
// `TCustomArray` is the abstract base: the settings (growth step, element
// ownership, comparison mode and parameter, kept-sorted and duplicate rules)
// and the algorithms written once over the element operations (sorting,
// duplicate detection). `TArray<T>` is the one generic implementation of the
// element operations; it is compiled once, in CustomArray.cpp, for each
// element type of the concrete arrays (TArrayOfString, TArrayOfCardinal ...).
//
// Positions are 0-based. Positions outside the count are refused silently
// (insertion, positional write, extraction) or read as the element type's
// null value. A kept-sorted array (`ToujoursTrie`) places additions at their
// sorted place and refuses positional writes. Object elements are plain
// references, freed only when `LibererElements` is set. A copy (`Assign`,
// `Dupliquer`) shares the element references but never their ownership: the
// copy's `LibererElements` is off, so that no object is freed twice.
//
// Comparison mode 1 reverses the element order; the comparison parameter
// is not owned.
//
// Thread contract: none; an array belongs to one owner at a time.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/object/Serialisable.h"
#include "foundation/object/Traceur.h"
#include "foundation/serial/Parametres.h"
#include "platform/time/DateTime.h"

class TCustomArray;

// The registry links between an array class and its element type: the array
// class's entry carries the element type's entry, and the element type's
// entry carries the first array class declared for it.
struct IAvecMetaInfoTypeElements : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}");
  virtual TRef<IMetaInfo> GetMetaInfoTypeElements() = 0;
  virtual void SetMetaInfoTypeElements(const TRef<IMetaInfo>& AValeur) = 0;
};

struct IAvecClasseArray : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}");
  virtual TRef<IMetaInfoClasse> GetMetaInfoClasseArray() = 0;
  virtual void SetMetaInfoClasseArray(IMetaInfoClasse* AValeur) = 0;  // not counted
  // Another array class of the same element type: the first one stays.
  virtual void DeclarerAutreClasseArray(TClass AClasse) = 0;
};

class TAvecMetaInfoTypeElements : public TObjetInterfacable, public virtual IAvecMetaInfoTypeElements {
  ZV_INTERFACES(TObjetInterfacable, IAvecMetaInfoTypeElements)
 public:
  TAvecMetaInfoTypeElements(TRef<IMetaInfo> AMetaInfo, IMetaInfoClasse* AProprietaire)
      : TObjetInterfacable(true), FMetaInfo(std::move(AMetaInfo)), FProprietaire(AProprietaire) {}
  // Clears the element type's back link when it still names its owner.
  ~TAvecMetaInfoTypeElements() override;
  TRef<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaInfo; }
  void SetMetaInfoTypeElements(const TRef<IMetaInfo>& AValeur) override { FMetaInfo = AValeur; }

 private:
  TRef<IMetaInfo> FMetaInfo;
  IMetaInfoClasse* FProprietaire;  // not counted
};

class TAvecClasseArray : public TObjetInterfacable, public virtual IAvecClasseArray {
  ZV_INTERFACES(TObjetInterfacable, IAvecClasseArray)
 public:
  explicit TAvecClasseArray(IMetaInfoClasse* AMetaInfoClasseArray)
      : TObjetInterfacable(true), FMetaInfoClasseArray(AMetaInfoClasseArray) {}
  TRef<IMetaInfoClasse> GetMetaInfoClasseArray() override { return TRef<IMetaInfoClasse>(FMetaInfoClasseArray); }
  void SetMetaInfoClasseArray(IMetaInfoClasse* AValeur) override { FMetaInfoClasseArray = AValeur; }
  void DeclarerAutreClasseArray(TClass) override {}

 private:
  IMetaInfoClasse* FMetaInfoClasseArray;  // not counted
};

// Creates arrays of its class with a given size and step.
struct IInstanciateurArray : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{B9AD983F-083C-4B52-9A4A-45B3A69D1595}");
  virtual TCustomArray* InstancierArray(int ATaille, int AIncrementTaille) = 0;
};

// The metaclass of the arrays: their instanciators make arrays of size 0
// and step 100.
class TClasseArray : public TClasseObjetSerialisable {
 public:
  using TClasseObjetSerialisable::TClasseObjetSerialisable;
  void DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const override;
  // Also links the class and its element type on the first declaration.
  TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() const override;
  // The element type's entry; nil for the abstract classes.
  virtual TRef<IMetaInfo> DeclarerMetaInfoTypeElements() const { return nullptr; }
};

template <class C>
class TClasseArrayDe : public TClasseArray {
 public:
  using TClasseArray::TClasseArray;
  TObjetSerialisable* Create(bool ADetacher) const override { return Creer<C>(ADetacher); }
  TRef<IMetaInfo> DeclarerMetaInfoTypeElements() const override { return C::DeclarerMetaInfoTypeElements(); }
};

class TInstanciateurArray : public TCustomInstanciateur, public virtual IInstanciateurArray {
  ZV_INTERFACES(TCustomInstanciateur, IInstanciateurArray)
 public:
  explicit TInstanciateurArray(const TClasseArray* AClasse) : TCustomInstanciateur(AClasse) {}
  TObject* Instancier() override;
  TCustomArray* InstancierArray(int ATaille, int AIncrementTaille) override;
};

// The serialised form, after the temporary flag: capacity, step,
// LibererElements, Trie, ModeComparaison (32-bit, Boolean, Boolean, 32-bit),
// ParamComparaison as an object ("NIL" for none), ToujoursTrie,
// DoublonsAutorises, the trace flag, the count, then each element. On
// reading, the count is checked against what remains of the stream, a
// capacity beyond max(count, 65536) is cut to that, and a comparison
// parameter and element objects read from the stream belong to the array
// (`LibererElements` is then set).
//
// Trace (`ITracable`, when the trace flag is set): the paragraph "Tableau"
// named after the class, holding the attributes "NombreElements", "Taille",
// "IncrementTaille", "LibererElements", "Trie", "ModeComparaison",
// "ToujoursTrie", "DoublonsAutorises" (Booleans as 0 or 1), the paragraph
// "ParamComparaison" with the comparison parameter's own trace, and the
// paragraph "Elements" with one paragraph "Element" per element, named after
// its position, holding the element's trace; each paragraph's content one
// level deeper.
class TCustomArray : public TObjetSerialisable, public ITracable {
  ZV_INTERFACES(TObjetSerialisable, ITracable)

 public:
  static const TClasseAbstraite<TClasseArray> Classe;
  const TClasseArray* ClassType() const override { return &Classe; }
  ZV_DESCRIPTEUR_DECLARE

  // Capacity ATaille, step AIncrementTaille; sorted, duplicates allowed.
  TCustomArray(int ATaille, int AIncrementTaille);
  // Every setting off, step 0 (the class registry's constructor).
  explicit TCustomArray(bool ADetacher);
  ~TCustomArray() override;
  void BeforeDestruction() override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  virtual void SerialiserElement(int AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElement(int AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  // The fewest bytes one element takes on a stream.
  virtual int TailleMinimaleElement() const = 0;
  // True when the elements are objects and one is held: objects read from a
  // stream belong to the array that read them.
  virtual bool TientDesObjets() const = 0;

  virtual int GetNombreElements() const = 0;
  virtual void SetNombreElements(int ANombre) = 0;
  virtual int GetTaille() const = 0;
  // A value below the count is ignored.
  virtual void SetTaille(int AValeur) = 0;
  virtual void LibererElement(int AIndice) = 0;
  virtual int ComparerElements(int AIndice1, int AIndice2, int AMode, TObject* AParam) const = 0;
  virtual void ExtraireElement(int AIndice) = 0;
  virtual bool EstValeurNulle(int AIndice) const = 0;
  // Copies the settings (not the ownership of the elements). A comparison
  // parameter that the source read from a stream, and so owns, is copied
  // through its serialisation: the copy owns its own.
  virtual void Assign(const TCustomArray& ATableau);
  // A new array of the same class holding the same elements; the caller
  // owns it.
  TCustomArray* Dupliquer() const;
  virtual void Ajouter(const TCustomArray& ATableau) = 0;
  virtual void Enlever(const TCustomArray& ATableau) = 0;
  virtual void EchangerElements(int AIndice1, int AIndice2) = 0;
  virtual void DeplacerElement(int AIndiceSrc, int AIndiceDst) = 0;

  // Elements through typed parameters; a parameter of another class than
  // the element type's raises the invalid-cast error.
  virtual void GetElementParam(int AIndice, TCustomParametre* AValeur) const = 0;
  virtual void SetElementParam(int AIndice, TCustomParametre* AValeur) = 0;
  virtual void InsererElementParam(TCustomParametre* AValeur, int AIndice) = 0;
  virtual int AjouterElementParam(TCustomParametre* AValeur) = 0;
  virtual int SupprimerValeurParam(TCustomParametre* AValeur, int AMaxElementsASupprimer) = 0;
  virtual bool ChercherElementParam(TCustomParametre* AValeur, int AMode, TObject* AParam, int& AIndiceTrouve,
                                    int AIndiceDepart, bool ACroissant) const = 0;
  bool SupprimerElementParam(TCustomParametre* AValeur) { return SupprimerValeurParam(AValeur, -1) > 0; }
  bool ChercherElementParam(TCustomParametre* AValeur, int& AIndiceTrouve, int AIndiceDepart, bool ACroissant) const {
    return ChercherElementParam(AValeur, FModeComparaison, FParamComparaison, AIndiceTrouve, AIndiceDepart, ACroissant);
  }
  bool ElementParamExiste(TCustomParametre* AValeur) const {
    int i;
    return ChercherElementParam(AValeur, i, 0, true);
  }

  void Vider();
  void Compacter() { SetTaille(GetNombreElements()); }
  void Trier(int AMode, TObject* AParam);
  void Trier() { Trier(FModeComparaison, FParamComparaison); }
  bool IlYADesDoublons(int AMode, TObject* AParam) const;
  bool IlYADesDoublons() const { return IlYADesDoublons(FModeComparaison, FParamComparaison); }

  int GetIncrementTaille() const { return FIncrementTaille; }
  void SetIncrementTaille(int AValeur) { FIncrementTaille = AValeur; }
  bool GetLibererElements() const { return FLibererElements; }
  void SetLibererElements(bool AValeur) { FLibererElements = AValeur; }
  bool Trie() const { return FTrie; }
  int GetModeComparaison() const { return FModeComparaison; }
  void SetModeComparaison(int AValeur);
  TObject* GetParamComparaison() const { return FParamComparaison; }
  void SetParamComparaison(TObject* AValeur);
  bool GetToujoursTrie() const { return FToujoursTrie; }
  void SetToujoursTrie(bool AValeur);
  bool GetDoublonsAutorises() const { return FDoublonsAutorises; }
  void SetDoublonsAutorises(bool AValeur);
  bool GetTraceActive() const { return FTraceActive; }
  bool GetTraceActive() override { return FTraceActive; }
  void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }

  Chaine TracerAttributs(TCustomTraceur* ATraceur) override;
  Chaine TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  Chaine Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  // `Tracer` (false, default tracer).
  Chaine TraceDebug() override { return Tracer(false, nullptr); }
  // The element's trace by its type's value methods.
  virtual Chaine TracerElement(int AIndice, bool AComplet, TCustomTraceur* ATraceur) = 0;

 protected:
  // Sorted by exactly this comparison.
  bool TriePar(int AMode, TObject* AParam) const {
    return FTrie && AMode == FModeComparaison && AParam == FParamComparaison;
  }
  void PerdreTri() { FTrie = false; }

 private:
  void TriRapide(int ALo, int AHi, int AMode, TObject* AParam);
  void LibererParamLu();

  int FIncrementTaille = 0;
  bool FLibererElements = false;
  bool FTrie = false;
  int FModeComparaison = 0;
  TObject* FParamComparaison = nullptr;
  bool FToujoursTrie = false;
  bool FDoublonsAutorises = false;
  bool FTraceActive = false;
  TPossede<TObject> FParamLu;  // a comparison parameter read from a stream
};

template <class T>
class TArray : public TCustomArray {
 public:
  using TElement = T;
  using TNatif = std::vector<T>;

  // A forward walk over the live array: elements added during the walk are
  // seen.
  class TIterateur {
   public:
    explicit TIterateur(const TArray& ATableau) : FTableau(&ATableau) {}
    bool MoveNext() { return ++FIndiceCourant < FTableau->GetNombreElements(); }
    T GetCurrent() const { return FTableau->ElementOuValeurNulle(FIndiceCourant); }

   private:
    const TArray* FTableau;
    int FIndiceCourant = -1;
  };

  TArray(int ATaille, int AIncrementTaille) : TCustomArray(ATaille, AIncrementTaille) { SetTaille(ATaille); }
  explicit TArray(bool ADetacher) : TCustomArray(ADetacher) {}

  int GetNombreElements() const override { return FNombreElements; }
  void SetNombreElements(int ANombre) override;
  int GetTaille() const override { return static_cast<int>(FElements.size()); }
  void SetTaille(int AValeur) override;
  void LibererElement(int AIndice) override;
  int ComparerElements(int AIndice1, int AIndice2, int AMode, TObject* AParam) const override;
  void ExtraireElement(int AIndice) override;
  bool EstValeurNulle(int AIndice) const override;
  void Assign(const TCustomArray& ATableau) override;
  void Ajouter(const TCustomArray& ATableau) override;
  void Enlever(const TCustomArray& ATableau) override;
  void EchangerElements(int AIndice1, int AIndice2) override;
  void DeplacerElement(int AIndiceSrc, int AIndiceDst) override;
  void SerialiserElement(int AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserElement(int AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  Chaine TracerElement(int AIndice, bool AComplet, TCustomTraceur* ATraceur) override;
  int TailleMinimaleElement() const override;
  bool TientDesObjets() const override;
  void GetElementParam(int AIndice, TCustomParametre* AValeur) const override;
  void SetElementParam(int AIndice, TCustomParametre* AValeur) override;
  void InsererElementParam(TCustomParametre* AValeur, int AIndice) override;
  int AjouterElementParam(TCustomParametre* AValeur) override;
  int SupprimerValeurParam(TCustomParametre* AValeur, int AMaxElementsASupprimer) override;
  using TCustomArray::ChercherElementParam;
  bool ChercherElementParam(TCustomParametre* AValeur, int AMode, TObject* AParam, int& AIndiceTrouve,
                            int AIndiceDepart, bool ACroissant) const override;
  // The element type's entry in the class registry.
  static TRef<IMetaInfo> DeclarerMetaInfoTypeElements();

  void InsererElement(const T& AValeur, int AIndice);
  int AjouterElement(const T& AValeur);
  // Removes up to AMaxElementsASupprimer occurrences (negative: all).
  int SupprimerValeur(const T& AValeur, int AMaxElementsASupprimer);
  bool SupprimerElement(const T& AValeur) { return SupprimerValeur(AValeur, -1) > 0; }
  bool ChercherElement(const T& AValeur, int AMode, TObject* AParam, int& AIndiceTrouve, int AIndiceDepart,
                       bool ACroissant) const;
  bool ChercherElement(const T& AValeur, int& AIndiceTrouve, int AIndiceDepart, bool ACroissant) const {
    return ChercherElement(AValeur, GetModeComparaison(), GetParamComparaison(), AIndiceTrouve, AIndiceDepart,
                           ACroissant);
  }
  bool ElementExiste(const T& AValeur) const;
  // Every element exists in AContenant; false for an empty array.
  bool EstInclusDans(const TArray& AContenant) const;
  T ElementOuValeurNulle(int AIndice) const;
  void SetElement(int AIndice, const T& AValeur);
  TIterateur GetEnumerator() const { return TIterateur(*this); }
  // The elements in use, for reading.
  std::span<const T> Elements() const { return std::span<const T>(FElements.data(), FNombreElements); }

 protected:
  // Inserts without the kept-sorted check; the sorted flag is cleared unless
  // the caller placed the value in order.
  void InsererA(const T& AValeur, int AIndice, bool AGarderTri = false);
  // Takes the element out of AIndice without releasing it; later elements
  // move down one place.
  T Retirer(int AIndice);
  // A copy of the values in use, in position order.
  static std::vector<T> ValeursDe(const TCustomArray& ATableau);
  TNatif FElements;  // its size is the capacity
  int FNombreElements = 0;
};

// A concrete array class: its class reference under its wire name.
#define ZV_ARRAY_CLASSE(C)                                       \
 public:                                                         \
  static const TClasseArrayDe<C> Classe;                         \
  const TClasseArray* ClassType() const override { return &Classe; } \
  ZV_DESCRIPTEUR_DECLARE

class TArrayOfString : public TArray<Chaine> {
  ZV_ARRAY_CLASSE(TArrayOfString)
 public:
  using TArray::TArray;
};

class TArrayOfCardinal : public TArray<uint32_t> {
  ZV_ARRAY_CLASSE(TArrayOfCardinal)
 public:
  using TArray::TArray;
  std::vector<uint32_t> GetItems() const { return {Elements().begin(), Elements().end()}; }
  // Replaces the content (capacity and count its length).
  void SetItems(std::span<const uint32_t> AItems);
  void AjouterElements(std::span<const uint32_t> ATableau);
  // Same count and same elements in the same order.
  bool MemesValeursQue(const TArrayOfCardinal& ATableau) const;
};

// Arrays of article numbers.
class TArrayOfNumero : public TArrayOfCardinal {
  ZV_ARRAY_CLASSE(TArrayOfNumero)
 public:
  using TArrayOfCardinal::TArrayOfCardinal;
  // Size 0, step 100, then the duplicate rule, then the kept-sorted rule.
  TArrayOfNumero(bool AAvecDoublons, bool AToujoursTrie);
};

class TArrayOfInteger : public TArray<int32_t> {
  ZV_ARRAY_CLASSE(TArrayOfInteger)
 public:
  using TArray::TArray;
};

// Null elements are not-a-number; cleared elements are 0.
class TArrayOfDateTime : public TArray<TDateTime> {
  ZV_ARRAY_CLASSE(TArrayOfDateTime)
 public:
  using TArray::TArray;
};

class TArrayOfInterface : public TArray<TRef<IInterface>> {
  ZV_ARRAY_CLASSE(TArrayOfInterface)
 public:
  using TArray::TArray;
};

// Class references, ordered by class name without regard to case.
class TArrayOfClass : public TArray<TClass> {
  ZV_ARRAY_CLASSE(TArrayOfClass)
 public:
  using TArray::TArray;
};
