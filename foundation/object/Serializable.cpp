/*
 * Turns the published properties of a class into parameter objects that hold the values of each
 * instance. Declaring the class records one parameter instanciator per property; AfterConstruction
 * then uses that list to fill FParametres. Streaming and tracing walk this vector and the typed
 * accessors index it, so position is what ties a property to its parameter and to its place in the
 * stream.
 */
#include "foundation/object/Possede.h"
#include "foundation/object/Serializable.h"

constinit const TClasseDe<TSerializable, TClasseSerializable> TSerializable::Classe{u"TSerializable",
                                                                                    &TObjetSerialisable::Classe};

TCustomParametres TInstanciateurParametres::InstancierParametres() {
  // A class whose declaration failed refuses every later attempt with the same message, so no
  // object is made with only part of its parameters.
  if (!FErreurDeclaration.empty()) throw Exception(FErreurDeclaration);
  // Held as they are made: a failure frees those made so far.
  TCustomParametres r;
  r.reserve(FNoms.size());
  for (size_t i = 0; i < FNoms.size(); ++i) r.emplace_back(FInstanciateurs[i]->InstancierParametre(FNoms[i], false));
  return r;
}

void TInstanciateurParametres::AjouterParametre(const Chaine& ANom, const TRef<IInstanciateurParametre>& AInstanciateur) {
  // The two lists are parallel: index i in one names the parameter made by index i in the other,
  // so they must grow together.
  FNoms.push_back(ANom);
  FInstanciateurs.push_back(AInstanciateur);
}

// ---------------------------------------------------------------------------

TRef<IMetaInfoClasse> TClasseSerializable::DeclarerMetaInfoClasse() const {
  // Held over both the check and the filling, so that another thread taking the lock cannot find a
  // half-filled list. AfterConstruction already holds it when it calls here, so the lock must be
  // re-entrant.
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> m = TClasseObjetSerialisable::DeclarerMetaInfoClasse();
  if (Supports<IInstanciateurParametres>(m)) return m;
  auto* inst = Creer<TInstanciateurParametres>();
  // Attached before its parameters are declared: a property whose type is this same class leads
  // back here, and the check above then ends the recursion.
  m->AjouterInterface(IInstanciateurParametres::IID, inst);
  try {
    DeclarerClassesParametres();
    DeclarerParametres(Supports<IInstanciateurParametres>(m));
  } catch (const Exception& e) {
    // The instanciator stays attached after a failure, so the next call returns at the early check
    // without throwing. The saved message is what lets InstancierParametres report the error
    // later.
    inst->SetErreurDeclaration(e.Message());
    throw;
  }
  return m;
}

void TClasseSerializable::DeclarerClassesParametres() const { ::DeclarerClassesParametres(); }

namespace {
// The entry of a property's value type that carries its parameter class.
TRef<IAvecClasseParametre> ClasseParametreDe(const TProprietePubliee& p) {
  if (p.LeType() == tkClass) {
    TClass c = p.GetClasse();
    TRef<IMetaInfoClasse> m = c->InheritsFrom(&TObjetSerialisable::Classe)
                                  ? static_cast<const TClasseObjetSerialisable*>(c)->DeclarerMetaInfoClasse()
                                  : TSingletonMetaInfo::GetMetaInfoClasse(c);
    // Climbs from the property's class towards its ancestors; the nearest one with a parameter
    // class wins, so a subclass needs none of its own.
    for (; m; m = m->GetMetaInfoClasseMere())
      if (TRef<IAvecClasseParametre> a = Supports<IAvecClasseParametre>(m)) return a;
    return nullptr;
  }
  // All interface types share one entry, whatever the interface; other types are looked up by
  // their own name.
  const Chaine nom = p.LeType() == tkInterface ? Chaine(u"IINTERFACE") : p.NomDuType();
  return nom.empty() ? nullptr : Supports<IAvecClasseParametre>(TSingletonMetaInfo::GetMetaInfoParNom(nom));
}
}  // namespace

void TClasseSerializable::DeclarerParametres(const TRef<IInstanciateurParametres>& AInstanciateurParametres) const {
  TPossede<TListeProprietesPubliees> liste = CreerPossede<TListeProprietesPubliees>(this);
  for (int i = 0; i < liste->Count(); ++i) {
    const TProprietePubliee& p = *liste->Propriete(i);
    TRef<IAvecClasseParametre> a = ClasseParametreDe(p);
    TRef<IInstanciateurParametre> inst = a ? Supports<IInstanciateurParametre>(a->GetMetaInfoClasseParametre()) : nullptr;
    if (!inst) ErreurMetaInfoManquante(p.NomDuType());
    AInstanciateurParametres->AjouterParametre(p.Libelle(), inst);
  }
}

// ---------------------------------------------------------------------------

void TSerializable::AfterConstruction() {
  TObjetSerialisable::AfterConstruction();
  TVerrouMetaInfo verrou;
  // ClassType() is virtual and gives the final class only once construction is over; in the
  // constructor it would answer for the base, and the subclass's properties would be missed.
  TRef<IInstanciateurParametres> inst = Supports<IInstanciateurParametres>(ClassType()->DeclarerMetaInfoClasse());
  if (inst) FParametres = inst->InstancierParametres();
}

TSerializable::~TSerializable() { ViderDansLOrdre(FParametres); }

void TSerializable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  for (const auto& p : FParametres) AFormat->SerialiserInterface(static_cast<IInterface*>(p.get()), AFormatter);
}

void TSerializable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  // Fills the parameters already in place, in the order they were written. This loop reads no name
  // or count, so reordering the published properties changes the format.
  for (const auto& p : FParametres) AFormat->DeserialiserInterface(static_cast<IInterface*>(p.get()), AFormatter);
}

Chaine TSerializable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  Chaine r;
  if (!GetTraceActive()) return r;
  for (const auto& p : FParametres) r += p->Tracer(AComplet, ATraceur);
  return r;
}

void ErreurTranstypageParametre() { throw EInvalidCast(u"Transtypage de classe incorrect"); }

namespace {
template <class P>
P* ParametreDe(const TCustomParametres& ps, int32_t n) {
  // at() throws on an index out of range, a negative one included, since the cast turns -1 into
  // the largest size_t.
  TCustomParametre* q = ps.at(static_cast<size_t>(n)).get();
  // An exact class match avoids the cost of dynamic_cast. A subclass of P takes the slower path,
  // and an unrelated class raises EInvalidCast.
  if (q->ClassType() == &P::Classe) return static_cast<P*>(q);
  auto* p = dynamic_cast<P*>(q);
  if (!p) ErreurTranstypageParametre();
  return p;
}
}  // namespace

#define ZV_DEFINIR_ACCESSEURS(Suffixe, T, M, P)                                 \
  T TSerializable::GetValeurParametre##Suffixe(int32_t n) const {            \
    return ParametreDe<P>(FParametres, n)->GetValeur();                      \
  }                                                                          \
  void TSerializable::SetValeurParametre##Suffixe(int32_t n, T const& v) {   \
    ParametreDe<P>(FParametres, n)->SetValeur(v);                            \
  }
// Gives each publishable type its getter and setter. Both go through ParametreDe, so using a
// property as the wrong type throws instead of misreading its value.
ZV_TYPES_PUBLIABLES(ZV_DEFINIR_ACCESSEURS)
#undef ZV_DEFINIR_ACCESSEURS
