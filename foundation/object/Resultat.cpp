/*
 * Builds, raises and serialises result trees, and defines the class references of the exceptions
 * that carry them. A result raised by `DeclencherException` travels inside an `EResultat`, whose
 * counted reference keeps the tree alive. Each class writes its base's part first and reads back
 * in the same order, so a change to one side must be made to the other. To be recreated, an
 * exception is first made empty by its instantiator, then filled by `DeserialiserTout`.
 */
#include "foundation/object/Resultat.h"

#include "foundation/object/NiveauUniteFondation.h"

ZV_CLASSE_RECENSEE(TResultat, TObjetSerialisable, KNiveauUniteFondation);
ZV_CLASSE_RECENSEE(TErreur_, TResultat, KNiveauUniteFondation);
ZV_CLASSE_RECENSEE(TErreur, TErreur_, KNiveauUniteFondation);
ZV_CLASSE_RECENSEE(TErreurAnnulation, TErreur, KNiveauUniteFondation);

namespace {
// The platform's exception class, ancestor of the exception entries.
constinit const TClasse ClasseException{u"Exception", &ClasseTObject};
}  // namespace

// `constinit` refuses any initialisation at run time, so these references are ready before
// start-up code in any unit uses them.
constinit const TClasseExceptionDe<EExceptionSerialisable> EExceptionSerialisable::Classe{u"EExceptionSerialisable",
                                                                                         &ClasseException};
constinit const TClasseEResultatDe<EResultat> EResultat::Classe{u"EResultat", &EExceptionSerialisable::Classe};

// The class name becomes the text of the reference: `EExceptionNet` gives u"EExceptionNet" with
// `EResultat::Classe` as parent. Peers recreate exceptions by this name, so renaming a class
// changes the serialised form.
#define ZV_DEFINIR_ERESULTAT(Nom, Base) \
  constinit const TClasseEResultatDe<Nom> Nom::Classe{u## #Nom, &Base::Classe};
ZV_FAMILLE_ERESULTAT(ZV_DEFINIR_ERESULTAT)
ZV_DEFINIR_ERESULTAT(EExceptionAbandonLecture, EExceptionNet)
#undef ZV_DEFINIR_ERESULTAT

// ---------------------------------------------------------------------------

IResultats TResultat::Descendants() {
  // The children's lists are gathered first, so that the final size is known and `r` is reserved
  // once. With children A (holding A1) and B, total is 2 + 1 + 0 = 3 and the answer is A, A1, B.
  // The recursion ends at nodes without children, so no node may be its own descendant.
  std::vector<IResultats> parFils;
  parFils.reserve(FFils.size());
  size_t total = FFils.size();
  for (const TRef<IResultat>& f : FFils) {
    parFils.push_back(f->Descendants());
    total += parFils.back().size();
  }
  IResultats r;
  r.reserve(total);
  for (size_t i = 0; i < FFils.size(); ++i) {
    r.push_back(FFils[i]);
    r.insert(r.end(), parFils[i].begin(), parFils[i].end());
  }
  return r;
}

void TResultat::DeclencherException() {
  // The exception copies this reference, so the result survives the throw even when its other
  // holders release it during unwinding.
  TRef<IResultat> moi(static_cast<IResultat*>(this));
  if (GetEstAnnulation()) throw EResultatAnnulation(moi);
  throw EResultat(moi);
}

void TResultat::Add(const TRef<IResultat>& AResultat) {
  // `FFils` therefore never holds nil, which lets `Descendants` and `SerialiserTout` use each
  // child unchecked.
  if (AResultat) FFils.push_back(AResultat);
}

void TResultat::AddTo(const TRef<IResultat>& AResultat) {
  if (AResultat) AResultat->Add(TRef<IResultat>(static_cast<IResultat*>(this)));
}

void TResultat::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(static_cast<int32_t>(FFils.size()));
  for (const TRef<IResultat>& f : FFils) AFormatter->SerialiserInterface(f.get(), AFormat);
}

void TResultat::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  int32_t n = 0;
  if (AFormatter->Read(n) < 0) return;
  // Each child takes at least its class name ("NIL" is 7 bytes).
  if (AFormatter->ControlerNombre(n, 7) < 0) return;
  for (int32_t i = 0; i < n; ++i) {
    TRef<IInterface> lu = AFormatter->DeserialiserInterface(AFormat);
    // An object dropped here leaves fewer than `n` children, without stopping the reading of the
    // next ones.
    if (TRef<IResultat> r = Supports<IResultat>(lu))
      Add(r);
    else
      AbandonnerInterfaceLue(lu);
  }
}

// AMessage serves only when AErreur is empty. Two errors passed in turn with the same AErreur
// become two children of one parent, which keeps the message given with the first.
void TErreur_::AjouterAErreur(TRef<IErreur>& AErreur, const Chaine& AMessage) {
  if (!AErreur) AErreur = TRef<IErreur>(Creer<TErreur>(AMessage));
  AErreur->Add(TRef<IResultat>(static_cast<IResultat*>(this)));
}

void TErreur::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(FMessage);
}

void TErreur::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::DeserialiserTout(AFormatter, AFormat);
  AFormatter->Read(FMessage);
}

TRef<IResultat> NouvelleErreur(const Chaine& AMessage) { return TRef<IResultat>(Creer<TErreur>(AMessage)); }

// ---------------------------------------------------------------------------

void TClasseExceptionSerialisable::DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const {
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Creer<TInstanciateurExceptionSerialisable>(this));
}

// Replaces the base's instantiator under the same interface identifier, so these classes are
// created from a nil result rather than an empty text.
void TClasseEResultat::DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const {
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Creer<TInstanciateurEResultat>(this));
}

TRef<IMetaInfoClasse> TClasseExceptionSerialisable::DeclarerMetaInfoClasse() const { return DeclarerEntreeEtInstanciateurs(this); }

TObject* TInstanciateurExceptionSerialisable::Instancier() {
  return static_cast<const TClasseExceptionSerialisable*>(FClasse)->Create(Chaine());
}

TObject* TInstanciateurEResultat::Instancier() {
  return static_cast<const TClasseEResultat*>(FClasse)->CreateResultat(nullptr);
}

bool EExceptionSerialisable::ChercherInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  return zv_detail::Chercher<ISerialisableComplet, IAvecMetaInfoClasse, IInterface>(this, iid, obj);
}

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& iid, void** obj) {
  return ChercherInterface(iid, obj) ? S_OK : E_NOINTERFACE;
}

void EExceptionSerialisable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->Write(Message());
}

void EExceptionSerialisable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  Chaine m;
  AFormatter->Read(m);
  SetMessage(m);
}

// The message is taken once, here; a later change to the result's message does not reach the
// exception.
EResultat::EResultat(const TRef<IResultat>& AResultat)
    : EExceptionSerialisable(AResultat ? AResultat->GetMessage() : Chaine()), FResultat(AResultat) {}

void EResultat::AjouterResultatParent(const TRef<IResultat>& AResultat) {
  if (!AResultat) return;
  // The old result must be attached before `FResultat` is replaced, otherwise AResultat would be
  // added to itself.
  AResultat->Add(FResultat);
  FResultat = AResultat;
  SetMessage(AResultat->GetMessage());
}

void EResultat::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->SerialiserInterface(FResultat.get(), AFormat);
}

void EResultat::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::DeserialiserTout(AFormatter, AFormat);
  TRef<IInterface> lu = AFormatter->DeserialiserInterface(AFormat);
  FResultat = Supports<IResultat>(lu);
  // The result's message replaces the one just read; without a result, the message read stays.
  if (FResultat)
    SetMessage(FResultat->GetMessage());
  else
    AbandonnerInterfaceLue(lu);
}

void DeclarerClassesResultats() {
  EExceptionSerialisable::Classe.DeclarerMetaInfoClasse();
  EResultat::Classe.DeclarerMetaInfoClasse();
  EResultatAnnulation::Classe.DeclarerMetaInfoClasse();
  EExceptionArretServeurNecessaire::Classe.DeclarerMetaInfoClasse();
}

ZV_UNITE(Resultat, KNiveauUniteFondation, &DeclarerClassesResultats, nullptr);
