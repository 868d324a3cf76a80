/*
 * Supplies what concrete parameter blocks share: typed parameters to carry a new value, the link
 * to the persistence and the publication of changes. A setter calls VerifierTransaction before it
 * changes its field, then GestionLocale tells it whether to hand the change to NetModifier. The
 * persistence and the publisher are both optional, and a block works alone without them.
 */
#include "data/base/ParametresBase.h"

#include "foundation/object/MetaInfo.h"

namespace {
// Common body of the eight Make functions below, which differ only in the parameter class they
// choose.
template <class P, class V>
TCustomParametre* Make(const V& AValeur, const Chaine& ANom) {
  auto* p = Creer<P>();
  p->SetNom(ANom);
  p->SetValeur(AValeur);
  return p;
}
}  // namespace

// The path runs from the general to the particular, so a subscription to a short path also
// receives the events below it. A generic operation stops at the block's name, and ANomParametre
// is then ignored even when given.
TypeCheminEvenement TPublisherParametresBase::EvenementParametreBase(const TParametresBase* ABloc,
                                                                     TypeOperation AOperation,
                                                                     const Chaine& ANomParametre) {
  TypeCheminEvenement r{EVT_PARAMBASE, ABloc->Nom()};
  if (AOperation != cNotifGenerique) {
    r.push_back(TexteOperation(AOperation));
    if (!ANomParametre.empty()) r.push_back(ANomParametre);
  }
  return r;
}

void TPublisherParametresBase::NotifierParametreBase(const TParametresBase* ABloc, TypeOperation AOperation,
                                                     void* AArgument, const Chaine& ANomParametre) {
  Notifier(EvenementParametreBase(ABloc, AOperation, ANomParametre), AArgument);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(bool AAbonner, const TParametresBase* ABloc,
                                                              TypeOperation AOperation, const Chaine& ANomParametre,
                                                              const TypeCallbackNotification& ACallback) {
  // Subscription and publication build their path with the same function and so cannot diverge. To
  // unsubscribe, pass the same block, operation, parameter name and callback as before.
  return AbonnerOuDesabonner(AAbonner, EvenementParametreBase(ABloc, AOperation, ANomParametre), ACallback);
}

TParametresBase::TParametresBase(Chaine ANom, bool ADetacher) : TObjetInterfacable(ADetacher), FNom(std::move(ANom)) {}

// The declaration is virtual and therefore waits until construction is over: called from the
// constructor, it would not reach the override of a derived block.
void TParametresBase::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  TVerrouMetaInfo verrou;
  DeclarerMetaInfoParametres();
}

const std::vector<const TClasseObjetSerialisable*>& TParametresBase::ClassesParametres() {
  static const std::vector<const TClasseObjetSerialisable*> classes{
      &TParametreBooleen::Classe,  &TParametreInteger::Classe, &TParametreCardinal::Classe,
      &TParametreString::Classe,   &TParametreReal::Classe,    &TParametreDateTime::Classe,
      &TParametreInt64::Classe,    &TParametreDomaine::Classe};
  return classes;
}

void TParametresBase::DeclarerMetaInfoParametres() {
  for (const TClasseObjetSerialisable* c : ClassesParametres()) c->DeclarerMetaInfoClasse();
}

void TParametresBase::VerifierTransaction() {
  if (FPersistanceParametresBase) FPersistanceParametresBase->CheckInitTransaction();
}

bool TParametresBase::GestionLocale() {
  // Without persistence the block counts as local, so a setter skips NetModifier and creates no
  // parameter at all.
  return !FPersistanceParametresBase || FPersistanceParametresBase->GestionLocale();
}

void TParametresBase::NetModifier(int32_t AIdentifiantMethode, const TTableauParametres& AParametres, bool AFlag) {
  if (FPersistanceParametresBase) {
    FPersistanceParametresBase->NetModifier(AIdentifiantMethode, AParametres, AFlag);
    // The persistence now owns the parameters; going on to the loop would free them a second time.
    return;
  }
  for (TCustomParametre* p : AParametres) Liberer(p);
}

TCustomParametre* TParametresBase::MakeBoolean(bool AValeur, const Chaine& ANom) {
  return Make<TParametreBooleen>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeInteger(int32_t AValeur, const Chaine& ANom) {
  return Make<TParametreInteger>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeCardinal(uint32_t AValeur, const Chaine& ANom) {
  return Make<TParametreCardinal>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeChaine(const Chaine& AValeur, const Chaine& ANom) {
  return Make<TParametreString>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeReel(double AValeur, const Chaine& ANom) {
  return Make<TParametreReal>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeDateTime(TDateTime AValeur, const Chaine& ANom) {
  return Make<TParametreDateTime>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeInt64(int64_t AValeur, const Chaine& ANom) {
  return Make<TParametreInt64>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeDomaine(const TypeDomaine& AValeur, const Chaine& ANom) {
  return Make<TParametreDomaine>(AValeur, ANom);
}

void TParametresBase::AddParametre(TTableauParametres& ATableau, TCustomParametre* AParametre, int32_t& ANombre) {
  if (ANombre < 0) ANombre = 0;
  // The array grows at position 0 to 10 slots, at position 10 to 20, and so on. Unused slots stay
  // null, so the number of parameters is ANombre and not the size of the array.
  if (static_cast<size_t>(ANombre) >= ATableau.size()) ATableau.resize(static_cast<size_t>(ANombre) + 10, nullptr);
  ATableau[static_cast<size_t>(ANombre)] = AParametre;
  ++ANombre;
}

void TParametresBase::NotifierParametreBase(TypeOperation AOperation, void* AArgument, const Chaine& ANomParametre) {
  if (FPublisher) FPublisher->NotifierParametreBase(this, AOperation, AArgument, ANomParametre);
}
