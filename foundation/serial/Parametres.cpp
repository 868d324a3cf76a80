/*
 * Creates typed parameters, moves them to and from a formatter, and ties each parameter class to
 * its value type in the registry. The base class handles the name, the ownership flag and the
 * index, then hands the value to the template, which relies on the type's value methods. The flag
 * decides whether emptying the value frees an object, so the old value must be emptied before the
 * flag changes. The type list generates the concrete classes and the table that declares them.
 */
#include "foundation/serial/Parametres.h"

#include <type_traits>

#include "foundation/object/NiveauUniteFondation.h"

// `constinit` guarantees that the class reference is ready before any dynamic initialisation runs,
// so other static objects can point to it.
constinit const TClasseAbstraite<TClasseParametre> TCustomParametre::Classe{u"TCustomParametre",
                                                                            &TObjetSerialisable::Classe};

// ---------------------------------------------------------------------------

TCustomParametre* TClasseParametre::CreateParNom(const Chaine& ANom, bool ATemporaire) const {
  // `Create` is virtual and builds the concrete class; a nil result is passed on to the caller.
  auto* p = static_cast<TCustomParametre*>(Create(false));
  if (!p) return nullptr;
  p->SetNom(ANom);
  if (ATemporaire) p->SetEstTemporaire(true);
  return p;
}

void TClasseParametre::DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const {
  // Two instantiators are registered, one per interface, so a lookup by either identifier
  // succeeds. Both keep a pointer to this class reference, which must outlive them.
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Creer<TInstanciateurParametre>(this));
  AMetaInfo->AjouterInterface(IInstanciateurParametre::IID, Creer<TInstanciateurParametre>(this));
}

TRef<IMetaInfoClasse> TClasseParametre::DeclarerMetaInfoClasse() const {
  // Held across the test and the linking, so that two threads cannot both find the link absent and
  // add it twice.
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> m = TClasseObjetSerialisable::DeclarerMetaInfoClasse();
  // Already linked by an earlier declaration: nothing is added again.
  if (Supports<IAvecMetaInfoTypeDonnee>(m)) return m;
  TRef<IMetaInfo> type = DeclarerMetaInfoTypeDonnee();
  if (!type) return m;
  // The extension counts its reference to the type's entry but not the one back to the class's
  // entry; counting both ways would form a cycle that never gets released.
  m->AjouterInterface(IAvecMetaInfoTypeDonnee::IID, Creer<TAvecMetaInfoTypeDonnee>(type, m.get()));
  // A type's entry may already carry a link, for example one reset to nil by the destructor below.
  // It is then redirected instead of being added a second time.
  if (TRef<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(type))
    lien->SetMetaInfoClasseParametre(m.get());
  else
    type->AjouterInterface(IAvecClasseParametre::IID, Creer<TAvecClasseParametre>(m.get()));
  return m;
}

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee() {
  // Clears the type's pointer to the class's entry, which is not counted and would otherwise
  // dangle. It is left alone when it already designates another entry.
  if (TRef<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(FMetaInfoTypeDonnee))
    if (lien->GetMetaInfoClasseParametre().get() == FProprietaire) lien->SetMetaInfoClasseParametre(nullptr);
}

TCustomParametre* TInstanciateurParametre::InstancierParametre(const Chaine& ANom, bool ATemporaire) {
  // The downcast holds because the constructor accepts only a `TClasseParametre`.
  return static_cast<const TClasseParametre*>(FClasse)->CreateParNom(ANom, ATemporaire);
}

// ---------------------------------------------------------------------------

void TCustomParametre::Assign(TCustomParametre* ASrc) {
  // The position index is not copied: it belongs to the owner of each parameter.
  FNom = ASrc->FNom;
  FLibererValeur = ASrc->FLibererValeur;
}

void TCustomParametre::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // The order of these writes is the stream format; `DeserialiserTout` must read in exactly the
  // same order.
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(FNom);
  AFormatter->Write(FLibererValeur);
  AFormatter->Write(FIndiceParcours);
  SerialiserValeur(AFormatter, AFormat);
}

void TCustomParametre::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  // The value held so far goes under the flag it was held with: the flag
  // read next is the sender's and says nothing of what this side owns.
  ViderValeur();
  FNom.clear();
  AFormatter->Read(FNom);
  AFormatter->Read(FLibererValeur);
  AFormatter->Read(FIndiceParcours);
  DeserialiserValeur(AFormatter, AFormat);
}

// ---------------------------------------------------------------------------

template <class D, class M>
TParametre_<D, M>::~TParametre_() {
  // The flag lives in the base class, destroyed after this body, so it can still be read here.
  M::Vider(FValeur, LibererValeur());
}

template <class D, class M>
D* TParametre_<D, M>::Create(const Type& AValeur) {
  D* p = static_cast<D*>(D::Classe.CreateParNom(Chaine(), true));
  // Stored directly, as a new parameter has nothing to empty. `LibererValeur` stays false, so an
  // object passed in is not freed with the parameter.
  p->FValeur = AValeur;
  return p;
}

template <class D, class M>
void TParametre_<D, M>::SetValeur(const Type& AValeur) {
  if constexpr (std::is_same_v<Type, TObject*>) {
    if (AValeur == FValeur) return;  // storing its own value again must not free it
  }
  // The flag is left unchanged: if it is already true, the new object becomes owned in its turn.
  M::Vider(FValeur, LibererValeur());
  FValeur = AValeur;
}

template <class D, class M>
void TParametre_<D, M>::ViderValeur() {
  M::Vider(FValeur, LibererValeur());
}

template <class D, class M>
void TParametre_<D, M>::SerialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  M::Serialiser(FValeur, AFormatter, AFormat);
}

template <class D, class M>
void TParametre_<D, M>::DeserialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  if constexpr (std::is_same_v<Type, TObject*>) {
    // Read before the old object is released, so a read that throws leaves the parameter as it
    // was.
    TObject* lu = M::Deserialiser(AFormatter, AFormat);
    // A parameter read again releases the object it owned before.
    if (lu != FValeur) M::Vider(FValeur, LibererValeur());
    FValeur = lu;
    // An object read from a stream has no other owner: the parameter frees it.
    if (FValeur) SetLibererValeur(true);
  } else {
    FValeur = M::Deserialiser(AFormatter, AFormat);
  }
}

template <class D, class M>
Chaine TParametre_<D, M>::TracerAttributs(TCustomTraceur* ATraceur) {
  return GetTraceActive() ? M::Tracer(FValeur, false, ATraceur) : Chaine();
}

template <class D, class M>
void TParametre_<D, M>::Assign(TCustomParametre* ASrc) {
  // Only the same parameter class passes: a `TParametreInteger` assigned to a `TParametreCardinal`
  // throws, though both hold 32 bits. A nil source throws too.
  auto* src = dynamic_cast<TParametre_*>(ASrc);
  if (!src) throw EInvalidCast(u"Transtypage de classe incorrect");
  // Without this exit, assigning an object parameter to itself would drop its ownership flag and
  // the object would no longer be freed.
  if (src == this) return;
  if constexpr (std::is_same_v<Type, TObject*>) {
    // An owned object replaced is released, and the copy never owns the
    // source's object: two parameters would free it twice.
    if (FValeur != src->FValeur) M::Vider(FValeur, LibererValeur());
    TCustomParametre::Assign(ASrc);
    // Must follow the base `Assign`, which has just copied the source's flag.
    SetLibererValeur(false);
  } else {
    TCustomParametre::Assign(ASrc);
  }
  FValeur = src->FValeur;
}

// The template's members are defined only in this unit, so the explicit instantiation provides
// them to all other users. The class name is made from the identifier: `TParametreInteger` gives
// u"TParametreInteger".
#define ZV_DEFINIR_PARAMETRE(Suffixe, T, Methodes, Nom) \
  template class TParametre_<Nom, Methodes>;             \
  constinit const TClasseParametreDe<Nom> Nom::Classe{u## #Nom, &TCustomParametre::Classe};
ZV_TYPES_DE_BASE(ZV_DEFINIR_PARAMETRE)
#undef ZV_DEFINIR_PARAMETRE

void DeclarerClassesParametres() {
  // In the order of the basic types' list.
#define ZV_CLASSE_PARAMETRE(Suffixe, T, Methodes, Nom) &Nom::Classe,
  static const TClasseParametre* const classes[] = {ZV_TYPES_DE_BASE(ZV_CLASSE_PARAMETRE)};
#undef ZV_CLASSE_PARAMETRE
  // Running this again is harmless, since a class already linked returns its existing entry.
  for (const TClasseParametre* c : classes) c->DeclarerMetaInfoClasse();
}

ZV_UNITE(Parametres, KNiveauUniteFondation, &DeclarerClassesParametres, nullptr);
