/*
 * Carries a network order from the call that executes it to the result its caller gets. Executer
 * settles the behaviour and the flag that travels, then runs the order here through
 * TraiterLocalement or hands it to the behaviour. One pair of loops writes and reads parameters,
 * steered by a test that says which ones belong to the request or to the answer.
 * EcrireReponseOrdre and LireReponseOrdre are the two ends of the way back: a failure leaves as a
 * TOrdreDeclencherException and comes out as an ordinary result. Batches reuse the same path for
 * each sub-order they own.
 */
#include "net/orders/OrdreReseau.h"

#include "app/runtime/ResultatParCode.h"
#include "foundation/containers/CustomArray.h"
#include "foundation/containers/TableauIndices.h"
#include "foundation/serial/FormatSerialisation.h"
#include "net/NiveauUniteReseau.h"
#include "net/orders/BaseDeDonnees.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/Interlocuteur.h"
#include "platform/init/Unites.h"

// The classes that leave TraiterOrdre pure are described with TClasseAbstraite, those that can be
// created with TClasseDe. A class that gains or loses its TraiterOrdre has to change kind here and
// in its ZV_CLASSE_SERIALISABLE.
const TClasseAbstraite<TClasseOrdreReseau> TOrdreReseau::Classe{u"TOrdreReseau", &TSerializable::Classe,
                                                                 TOrdreReseau::ProprietesPubliees};
const TClasseAbstraite<TClasseOrdreReseau> TCommandeReseau::Classe{u"TCommandeReseau", &TOrdreReseau::Classe};
const TClasseAbstraite<TClasseOrdreReseau> TNotificationReseau::Classe{u"TNotificationReseau",
                                                                        &TCommandeReseau::Classe};
const TClasseAbstraite<TClasseOrdreReseau> TRequeteReseau::Classe{u"TRequeteReseau", &TOrdreReseau::Classe};
const TClasseDe<TCommandeReseauComposee, TClasseOrdreReseau> TCommandeReseauComposee::Classe{
    u"TCommandeReseauComposee", &TCommandeReseau::Classe};
const TClasseDe<TNotificationsReseau, TClasseOrdreReseau> TNotificationsReseau::Classe{
    u"TNotificationsReseau", &TCommandeReseauComposee::Classe};
const TClasseDe<TOrdreDeclencherException, TClasseOrdreReseau> TOrdreDeclencherException::Classe{
    u"TOrdreDeclencherException", &TCommandeReseau::Classe};

// Both interfaces get a factory of their own, built on this same class reference, so a lookup by
// either identifier leads to the same order class.
void TClasseOrdreReseau::DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const {
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Creer<TInstanciateurOrdreReseau>(this));
  AMetaInfo->AjouterInterface(IInstanciateurAvecDetacher::IID, Creer<TInstanciateurOrdreReseau>(this));
}

namespace {
// Frees an object when the scope ends, also when an exception passes.
struct TLibererEnSortant {
  TObject* Objet;
  ~TLibererEnSortant() { Liberer(Objet); }
};
}  // namespace

// ---------------------------------------------------------------------------

TOrdreReseau::TOrdreReseau(TInterlocuteur* AInterlocuteur)
    : FInterlocuteur(AInterlocuteur ? AInterlocuteur : TGestionnaireInterlocuteurs::InterlocuteurParDefaut()) {}

// A batch undoes this mark for the orders it takes in, see AjouterSousCommande.
void TOrdreReseau::AfterConstruction() {
  TSerializable::AfterConstruction();
  SetEstTemporaire(true);
}

// Results and errors are kept as plain IInterface parameters, so reading converts to the wanted
// interface and writing converts back.
TRef<IResultat> TOrdreReseau::GetValeurParametreResultat(int32_t ANumero) const {
  return As<IResultat>(GetValeurParametreInterface(ANumero));
}
void TOrdreReseau::SetValeurParametreResultat(int32_t ANumero, const TRef<IResultat>& AValeur) {
  SetValeurParametreInterface(ANumero, TRef<IInterface>(AValeur.get()));
}
TRef<IErreur> TOrdreReseau::GetValeurParametreErreur(int32_t ANumero) const {
  return As<IErreur>(GetValeurParametreInterface(ANumero));
}
void TOrdreReseau::SetValeurParametreErreur(int32_t ANumero, const TRef<IErreur>& AValeur) {
  SetValeurParametreInterface(ANumero, TRef<IInterface>(AValeur.get()));
}
// May give nil: ResultatPourException relies on that to recognise an exception that could not
// travel.
EExceptionSerialisable* TOrdreReseau::GetValeurParametreExceptionSerialisable(int32_t ANumero) const {
  return TTypePublie<EExceptionSerialisable*>::Lire(this, ANumero);
}
void TOrdreReseau::SetValeurParametreExceptionSerialisable(int32_t ANumero, EExceptionSerialisable* AValeur) {
  SetValeurParametreObject(ANumero, AValeur);
}
TTableauIndices* TOrdreReseau::GetValeurParametreTableauIndices(int32_t ANumero) const {
  return TTypePublie<TTableauIndices*>::Lire(this, ANumero);
}
void TOrdreReseau::SetValeurParametreTableauIndices(int32_t ANumero, TTableauIndices* AValeur) {
  SetValeurParametreObject(ANumero, AValeur);
}
TArrayOfNumero* TOrdreReseau::GetValeurParametreArrayOfNumero(int32_t ANumero) const {
  return TTypePublie<TArrayOfNumero*>::Lire(this, ANumero);
}
void TOrdreReseau::SetValeurParametreArrayOfNumero(int32_t ANumero, TArrayOfNumero* AValeur) {
  SetValeurParametreObject(ANumero, AValeur);
}

bool TOrdreReseau::EstParametreRequete(int32_t ANumero, TypeClasseFormatSerialisation&) { return ANumero != 0; }
bool TOrdreReseau::EstParametreReponse(int32_t ANumero, TypeClasseFormatSerialisation&) { return ANumero == 0; }

// Walks all parameters by number and writes those the test accepts. The number order is part of
// the stream's form, so renumbering a published property changes what a peer reads.
void TOrdreReseau::SerialiserParametres(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat,
                                        TTestParametre ATest) {
  for (int32_t i = 0; i < NombreParametres(); ++i) {
    // A fresh copy for each parameter: the test may replace the format, and the replacement must
    // not reach the next parameter.
    TypeClasseFormatSerialisation format = AFormat;
    // A call through a pointer to a virtual method still dispatches on the object. The pointer
    // names TOrdreReseau's test, yet the override in TOrdreDeclencherException is the one that
    // answers for such an order.
    if ((this->*ATest)(i, format)) format->SerialiserInterface(static_cast<IInterface*>(Parametre(i)), AFormatter);
  }
}

// Mirror of SerialiserParametres. The test has to accept the same numbers on both sides, otherwise
// reading and writing lose step.
void TOrdreReseau::DeserialiserParametres(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat,
                                          TTestParametre ATest) {
  for (int32_t i = 0; i < NombreParametres(); ++i) {
    TypeClasseFormatSerialisation format = AFormat;
    if ((this->*ATest)(i, format)) format->DeserialiserInterface(static_cast<IInterface*>(Parametre(i)), AFormatter);
  }
}

void TOrdreReseau::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // The flag comes ahead of the parameters; DeserialiserRequete takes it in the same place.
  AFormatter->Write(FReponseAttendue);
  SerialiserParametres(AFormatter, AFormat, &TOrdreReseau::EstParametreRequete);
}

void TOrdreReseau::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  AFormatter->Read(FReponseAttendue);
  DeserialiserParametres(AFormatter, AFormat, &TOrdreReseau::EstParametreRequete);
}

void TOrdreReseau::SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  SerialiserParametres(AFormatter, AFormat, &TOrdreReseau::EstParametreReponse);
}

void TOrdreReseau::DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  DeserialiserParametres(AFormatter, AFormat, &TOrdreReseau::EstParametreReponse);
}

void TOrdreReseau::Executer(TypeClasseComportementCS AComportement, int32_t AAutorisationsSpeciales,
                            TRef<IResultat>& AResultat) {
  // Cleared before anything can return or raise, so a result left from an earlier call is not
  // taken for this one's.
  AResultat = nullptr;
  TypeClasseComportementCS comportement = AComportement;
  if (!comportement) {
    if (!FInterlocuteur) return;
    comportement = FInterlocuteur->ComportementParDefaut();
  }
  // Remembers the flag before the assignment below changes it; the destructor puts it back on
  // return and on exception alike.
  struct TRestaurer {
    bool& Flag;
    bool Avant;
    ~TRestaurer() { Flag = Avant; }
  } restaurer{FReponseAttendue, FReponseAttendue};
  // A request (AvecReponse true) expects an answer under either behaviour; a command (false)
  // expects one only when sent synchronously: false || true gives true, false || false gives
  // false.
  FReponseAttendue = FAvecReponse || comportement == &TComportementSynchrone::Classe;
  // Local processing bypasses the interlocutor and the special authorisations, so an order without
  // interlocutor can still run when this behaviour is given explicitly.
  if (comportement == &TComportementLocal::Classe) {
    TraiterLocalement(AResultat);
  } else {
    comportement->Traiter(this, FInterlocuteur, AResultat, AAutorisationsSpeciales);
  }
}

// The result goes into parameter 0 before ApresTraitementLocal, so that hook can read it and the
// answer can carry it. When TraiterOrdre raises, neither of the two steps after it takes place.
void TOrdreReseau::TraiterLocalement(TRef<IResultat>& AResultat) {
  AvantTraitementLocal();
  TraiterOrdre(AResultat);
  SetValeurParametreResultat(0, AResultat);
  ApresTraitementLocal();
}

TCommandeReseau::TCommandeReseau(TInterlocuteur* AInterlocuteur) : TOrdreReseau(AInterlocuteur) {
  // The base constructor leaves the flag true; a subclass that wants an answer sets it again
  // afterwards, as the batch constructor does.
  SetAvecReponse(false);
}

TNotificationReseau::TNotificationReseau() : TCommandeReseau(TGestionnaireInterlocuteurs::InterlocuteurClients()) {}

// Simulation is looked at only when the caller gave no behaviour; an explicit one wins, even on a
// base in simulation. The choice is then passed to the base version, which does the rest.
void TRequeteReseau::Executer(TypeClasseComportementCS AComportement, int32_t AAutorisationsSpeciales,
                              TRef<IResultat>& AResultat) {
  if (!AComportement) {
    if (const TRef<IBaseDeDonnees> base = BaseConcernee(); base && base->EnSimulation())
      AComportement = &TComportementLocal::Classe;
  }
  TOrdreReseau::Executer(AComportement, AAutorisationsSpeciales, AResultat);
}

// ---------------------------------------------------------------------------

TCommandeReseauComposee::TCommandeReseauComposee(TInterlocuteur* AInterlocuteur, bool AAvecReponse)
    : TCommandeReseau(AInterlocuteur) {
  // Replaces the false set by TCommandeReseau, so this has to come after the base constructor.
  SetAvecReponse(AAvecReponse);
}

TCommandeReseauComposee::~TCommandeReseauComposee() { ViderSousCommandes(); }

void TCommandeReseauComposee::ViderSousCommandes() {
  // The list is empty before the first sub-order goes; they go in its order.
  std::vector<TPossede<TOrdreReseau>> sous;
  // Works on a local list so that code run while a sub-order is being destroyed finds the batch
  // already empty.
  sous.swap(FSousCommandes);
  ViderDansLOrdre(sous);
}

// A nil command is ignored. From emplace_back on, the caller must not free the order, and adding
// one order twice would give it two owners.
void TCommandeReseauComposee::AjouterSousCommande(TOrdreReseau* ACommande) {
  if (!ACommande) return;
  FSousCommandes.emplace_back(ACommande);
  // The batch owns it: the collector no longer does, and its flag follows
  // the batch's.
  ACommande->SetEstTemporaire(false);
  // The call is virtual: a sub-order that is itself a batch hands the flag on to its own
  // sub-orders.
  ACommande->AffecterEstTemporaire(EstTemporaire());
}

void TCommandeReseauComposee::AffecterEstTemporaire(bool AValeur) {
  TCommandeReseau::AffecterEstTemporaire(AValeur);
  for (const auto& o : FSousCommandes) o->AffecterEstTemporaire(AValeur);
}

// An exception from a sub-order leaves the loop: those before it stay executed, those after it do
// not run. Each goes through Executer rather than TraiterOrdre, so its hooks run and its parameter
// 0 is filled, although the batch drops the result.
void TCommandeReseauComposee::TraiterOrdre(TRef<IResultat>& AResultat) {
  AResultat = nullptr;
  for (const auto& o : FSousCommandes) {
    TRef<IResultat> r;
    o->Executer(&TComportementLocal::Classe, 0, r);
  }
}

// The batch's own flag and parameters come first, then the count as a 32-bit integer, then the
// sub-orders in list order. They get the same format, so nested batches are written the same way.
void TCommandeReseauComposee::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->Write(static_cast<int32_t>(FSousCommandes.size()));
  for (const auto& o : FSousCommandes) AFormatter->SerialiserObjet(o.get(), AFormat);
}

void TCommandeReseauComposee::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  // Reading replaces the content: sub-orders held before are freed, even if the count then fails
  // to read.
  ViderSousCommandes();
  int32_t nombre = 0;
  if (AFormatter->Read(nombre) < 0) return;
  // Each sub-order takes at least its class name's count.
  if (AFormatter->ControlerNombre(nombre, 4) < 0) return;
  // The count is checked before this, as the reserve takes memory in proportion to it. A negative
  // count would reserve nothing and the loop would not run.
  FSousCommandes.reserve(static_cast<size_t>(std::max(nombre, 0)));
  for (int32_t i = 0; i < nombre; ++i) {
    // Holds the object until the cast has proved it an order; the error raised for another class,
    // or for nil, then frees it on the way out.
    TPossede<TObject> lu(AFormatter->DeserialiserObjet(AFormat));
    // Only orders make a batch.
    auto* ordre = dynamic_cast<TOrdreReseau*>(lu.get());
    if (!ordre) ErreurLectureFlux();
    (void)lu.Detacher();
    // Room for every sub-order was reserved above, so taking the order in does not reallocate the
    // list between its release by `lu` and its ownership by the batch.
    AjouterSousCommande(ordre);
  }
}

TNotificationsReseau::TNotificationsReseau(TInterlocuteur* AInterlocuteur)
    : TCommandeReseauComposee(AInterlocuteur, false) {}

// ---------------------------------------------------------------------------

TOrdreDeclencherException::TOrdreDeclencherException(TInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {}

namespace {
// A serialisable exception gives its own class name. For others typeid looks at the object behind
// the reference, so a std::runtime_error gives its own type and not std::exception.
Chaine NomClasseException(const std::exception& AException) {
  if (auto* e = dynamic_cast<const EExceptionSerialisable*>(&AException)) return Chaine(e->ClassName());
  return NomClasseDe(typeid(AException));
}

// Exception keeps its text in the program's string type; what() of a standard exception is read as
// UTF-8.
Chaine MessageException(const std::exception& AException) {
  if (auto* e = dynamic_cast<const Exception*>(&AException)) return e->Message();
  return plat::FromUtf8(AException.what());
}
}  // namespace

// Only the address is kept here. AfterConstruction fills the parameters, and the flag tells the
// destructor that parameter 2 is borrowed.
TOrdreDeclencherException::TOrdreDeclencherException(const std::exception& AException,
                                                     TInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur), FExceptionANePasDetruire(true), FExceptionSource(&AException) {}

// Parameter 2 is emptied before the base destructors deal with the parameters. The count is tested
// first, as parameter 2 may not exist yet.
TOrdreDeclencherException::~TOrdreDeclencherException() {
  // The exception of an order built from it belongs to whoever raised it.
  if (FExceptionANePasDetruire && NombreParametres() > 2) SetValeurParametreObject(2, nullptr);
}

void TOrdreDeclencherException::AfterConstruction() {
  const std::exception* e = FExceptionSource;
  // The address serves once and is dropped before the base call, so the order keeps no pointer in
  // this field.
  FExceptionSource = nullptr;
  TCommandeReseau::AfterConstruction();
  if (!e) return;
  SetErreurPourException(TRef<IInterface>(
      NouvelleErreur(NomClasseException(*e) + u" : " + MessageException(*e)).get()));
  // An exception that is not serialisable leaves parameter 2 nil, and only the error text of
  // parameter 1 travels. The const_cast is there because the parameter holds a non-const pointer;
  // the object itself is not copied.
  if (auto* serialisable = dynamic_cast<const EExceptionSerialisable*>(e))
    SetValeurParametreExceptionSerialisable(2, const_cast<EExceptionSerialisable*>(serialisable));
}

// Tries the coded result first, so an exception offering both interfaces gives that one. For
// example an EResultat gives the result it carries unchanged, while a std::runtime_error("panne")
// has no parameter 2 and gives the error "runtime_error : panne".
TRef<IResultat> TOrdreDeclencherException::ResultatPourException() {
  TRef<IResultat> r;
  if (EExceptionSerialisable* e = GetValeurParametreExceptionSerialisable(2)) {
    if (auto* parCode = dynamic_cast<IExceptionResultatParCode*>(e)) {
      r = parCode->GetResultatParCode();
    } else if (auto* avecResultat = dynamic_cast<IExceptionResultat*>(e)) {
      r = avecResultat->GetResultat();
    }
  }
  // An exception that carries no result still reports a failure: the error
  // made of its class and message.
  if (!r) r = As<IResultat>(GetErreurPourException());
  return r;
}

void TOrdreDeclencherException::TraiterOrdre(TRef<IResultat>& AResultat) {
  AResultat = nullptr;
  // Without parameter 2 and parameter 1 there is no result, and nothing is raised.
  if (const TRef<IResultat> r = ResultatPourException()) r->DeclencherException();
}

void TOrdreDeclencherException::TraiterReponseAsynchrone(TRef<IResultat>& AResultat) { TraiterOrdre(AResultat); }

// The default test would send parameter 0 alone and lose the error and the exception.
bool TOrdreDeclencherException::EstParametreReponse(int32_t ANumero, TypeClasseFormatSerialisation&) {
  return ANumero >= 0 && ANumero <= 2;
}

// ---------------------------------------------------------------------------

void LireReponseOrdre(TCustomFormatter* AFormatter, TOrdreReseau* AOrdre, TRef<IResultat>& AResultat) {
  // The result starts nil, so an error raised while reading does not leave an old one behind.
  AResultat = nullptr;
  TRef<IMetaInfo> m;
  AFormatter->LireMetaInfo(m);
  const TRef<IMetaInfoClasse> mc = Supports<IMetaInfoClasse>(m);
  const TClass classe = mc ? mc->GetClasse() : nullptr;
  // The class must be exactly that of the order sent; a subclass is not accepted, as its answer
  // could hold other parameters.
  if (classe && classe == AOrdre->ClassType()) {
    TFSModeReponse::Classe.DeserialiserObjet(AOrdre, AFormatter);
    AResultat = AOrdre->GetValeurParametreResultat(0);
    return;
  }
  if (classe == &TOrdreDeclencherException::Classe) {
    auto* exception = Creer<TOrdreDeclencherException>(AOrdre->Interlocuteur());
    // Declared before the reading, so the order is also freed when the stream fails halfway. The
    // result is taken from it before the scope ends.
    TLibererEnSortant liberer{exception};
    TFSModeReponse::Classe.DeserialiserObjet(exception, AFormatter);
    AResultat = exception->ResultatPourException();
    return;
  }
  // A stream without class information is reported under the name NIL.
  ErreurMetaInfoManquante(m ? m->GetNom() : Chaine(u"NIL"));
}

void EcrireReponseOrdre(IFormatter* AFormatter, TOrdreReseau* AOrdre, const std::exception* AException) {
  if (!AException) {
    AFormatter->SerialiserObjet(AOrdre, &TFSModeReponse::Classe);
    return;
  }
  // The substitute only borrows the exception, and is freed before this function returns, thus
  // while the caller still holds the exception.
  auto* ordre = Creer<TOrdreDeclencherException>(*AException, AOrdre->Interlocuteur());
  TLibererEnSortant liberer{ordre};
  AFormatter->SerialiserObjet(ordre, &TFSModeReponse::Classe);
}

// The abstract classes are left out since no object of them can be read. An order class declared
// elsewhere needs its own DeclarerClasseRecevable before a peer may name it.
void DeclarerClassesOrdresReseau() {
  DeclarerClasseRecevable(&TOrdreDeclencherException::Classe);
  DeclarerClasseRecevable(&TNotificationsReseau::Classe);
  DeclarerClasseRecevable(&TCommandeReseauComposee::Classe);
}

ZV_UNITE(OrdreReseau, KNiveauUniteReseau, &DeclarerClassesOrdresReseau, nullptr);
