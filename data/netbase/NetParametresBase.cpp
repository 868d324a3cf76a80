/*
 * Links each named parameter block to the base that holds it, for storage, change commands and
 * rollback. A persistence asks the base for an interface at each call, so a missing base or a base
 * without that interface falls to a default answer instead of an error. The dictionary owns the
 * persistences, while the blocks are held by plain pointer and must outlive them, since unhooking
 * reads the block. Rollback has no format of its own: it stores what `Ecrire` gives and hands it
 * back to `Lire`, so the two must stay symmetrical in each concrete block.
 */
#include "data/netbase/NetParametresBase.h"

#include "data/netbase/CommandesRecues.h"
#include "data/netbase/ControleBase.h"
#include "data/netbase/SessionDeTravail.h"
#include "data/netbase/TransactionBase.h"
#include "foundation/object/Possede.h"
#include "foundation/object/Ressources.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "platform/locale/Collation.h"

namespace {
ZV_RESSOURCE(SNomParametresIncorrect, u"Nom de paramètres de base incorrect (décalage ?)");
ZV_RESSOURCE(SCanaryNonVerifie, u"Canary non vérifié (décalage ?)");
ZV_RESSOURCE(SNomDejaPresent, u"Paramètres de base déjà présents : %s");

// Wraps the text in an error result, so that a caller finds the message through the exception's
// `Resultat()`. It does not return, which lets the readers use it as their last statement.
[[noreturn]] void ErreurLecture(const TChaineRessource& ATexte) {
  throw EExceptionLectureFichier(TRef<IResultat>(NouvelleErreurNet(LoadResString(ATexte))));
}

// A null base, or one that does not offer `IInfosNetBase`, answers false: such a block still gets
// its persistence attached.
bool CopieNonProprietaire(TObjetInterfacable* ANetBase) {
  TRef<IInfosNetBase> infos = ANetBase ? Supports<IInfosNetBase>(ANetBase) : TRef<IInfosNetBase>();
  return infos && AvecEtat(infos->GetEtatsBase(), ebCopieNonProprietaire);
}

// Without a base the answer is 0, no state set, so a test for the loaded state is then false.
TypeEtatsBase EtatsDe(TObjetInterfacable* ANetBase) {
  TRef<IInfosNetBase> infos = ANetBase ? Supports<IInfosNetBase>(ANetBase) : TRef<IInfosNetBase>();
  return infos ? infos->GetEtatsBase() : 0;
}
}  // namespace

// --- Persistence of one block ---

TNetParametresBase::TNetParametresBase(TObjetInterfacable* ANetBase, TParametresBase* AParametresBase)
    : TObjetInterfacable(false), FNetBase(ANetBase), FParametresBase(AParametresBase) {}

TNetParametresBase::~TNetParametresBase() = default;

void TNetParametresBase::AttacherAuBloc() {
  // The flag makes a second call do nothing. It also records that this object did the hooking,
  // which `BeforeDestruction` needs to know before it touches the block.
  if (FPersistanceAttachee || !FParametresBase || CopieNonProprietaire(FNetBase)) return;
  FParametresBase->SetPersistanceParametresBase(TRef<IPersistanceParametresBase>(this));
  FPersistanceAttachee = true;
}

void TNetParametresBase::BeforeDestruction() {
  // The block lets go of its persistence before this object is freed, unless
  // another persistence took its place meanwhile.
  if (FPersistanceAttachee &&
      FParametresBase->PersistanceParametresBase().get() == static_cast<IPersistanceParametresBase*>(this))
    FParametresBase->SetPersistanceParametresBase(nullptr);
  FPersistanceAttachee = false;
  TObjetInterfacable::BeforeDestruction();
}

// A concrete block calls this first, then reads its own groups. The stored name is checked before
// any field is read, so a stream that is out of step stops here with the block's values unchanged.
void TNetParametresBase::Lire(IFormatter* AFormatter) {
  Chaine nom;
  bool lu = false;
  try {
    // A negative result and an exception count as the same failure: both end in the error about
    // the name, not in the formatter's own error.
    lu = AFormatter->Read(nom) >= 0;
  } catch (Exception&) {
    lu = false;
  }
  if (!lu || plat::CompareLocale(nom, FParametresBase->Nom(), plat::CaseMode::Insensitive) != 0)
    ErreurLecture(SNomParametresIncorrect);
}

void TNetParametresBase::Ecrire(IFormatter* AFormatter) { AFormatter->Write(FParametresBase->Nom()); }

void TNetParametresBase::EcrireCanary(IFormatter* AFormatter) { AFormatter->Write(CANARY_PARAMETRES_BASE); }

// Checks that the group just read ended where the writer ended it. A field read with another size
// shifts what follows, and the four bytes found here then differ from the constant.
void TNetParametresBase::LireCanary(IFormatter* AFormatter) {
  uint32_t valeur = 0;
  bool lu = false;
  try {
    lu = AFormatter->Read(valeur) >= 0;
  } catch (Exception&) {
    lu = false;
  }
  if (!lu || valeur != CANARY_PARAMETRES_BASE) ErreurLecture(SCanaryNonVerifie);
}

// The walk goes from the current transaction outwards through `GetTransactionMere`. Each level
// keeps its own copy: a block already saved by the outer transaction is saved again, as it is now,
// in an inner one that has not seen it yet. A level without the companion is passed over.
void TNetParametresBase::CheckInitTransaction() {
  TRef<IBaseTrans> base = FNetBase ? Supports<IBaseTrans>(FNetBase) : TRef<IBaseTrans>();
  if (!base) return;
  for (TRef<ITransactionBase> t = base->GetTransactionCourante(); t; t = t->GetTransactionMere())
    if (auto* infos = dynamic_cast<TInfosRollbackParametresBase*>(t->GetInfos(NOM_INFOS_TRANSACTION_PARAMETRES_BASE)))
      infos->AddBackupSiNecessaire(this);
}

namespace {
// The base's emission of commands when it emits them now (the base our data
// server serves), else nil.
IEmissionCommandesNetBase* EmissionActive(TObjetInterfacable* ANetBase) {
  auto* emission = dynamic_cast<IEmissionCommandesNetBase*>(ANetBase);
  return emission && emission->EmetCommandes() ? emission : nullptr;
}
}  // namespace

// The parameters have one owner on each path: the emission takes them, or the loop at the end
// frees them. Freeing them after an emission would release them twice.
void TNetParametresBase::NetModifier(int32_t AIdentifiantMethode, const TTableauParametres& AParametres, bool AFlag) {
  auto* d = dynamic_cast<TNetDonneeParametresBase*>(NetDonneeDeNom(FNetBase, NOM_DONNEE_PARAMETRES_BASE));
  if (IEmissionCommandesNetBase* emission = EmissionActive(FNetBase); emission && d && FParametresBase) {
    // The command takes the parameters over.
    emission->EmettreModificationParametres(d, FParametresBase->Nom(), AIdentifiantMethode, AParametres);
    return;
  }
  // The datum may be missing; the parameters are still freed below.
  if (d) d->NetModifier(AIdentifiantMethode, AParametres, AFlag);
  for (TCustomParametre* p : AParametres) Liberer(p);
}

// The order of the tests matters: the session is marked modified only on the path that answers
// true, after the emitting base and the base that saves its modifications have both answered
// false.
bool TNetParametresBase::GestionLocale() {
  if (!FNetBase) return true;
  // A base that emits its changes hands every setter on.
  if (EmissionActive(FNetBase)) return false;
  TRef<IControleBase> controle = Supports<IControleBase>(FNetBase);
  if (controle && controle->GetSauverModifications()) return false;
  if (AvecEtat(EtatsDe(FNetBase), ebBaseChargee))
    if (TRef<ISessionDeTravail> session = Supports<ISessionDeTravail>(FNetBase)) session->DeclencherSessionModifiee();
  return true;
}

uint32_t TNetParametresBase::GetRangBase() {
  TRef<IInfosNetBase> infos = FNetBase ? Supports<IInfosNetBase>(FNetBase) : TRef<IInfosNetBase>();
  return infos ? infos->GetRangBase() : 0;
}

Chaine TNetParametresBase::GetNomFichier() {
  TRef<INetDonneesDeBase> base = FNetBase ? Supports<INetDonneesDeBase>(FNetBase) : TRef<INetDonneesDeBase>();
  return base ? base->GetNomBase() : Chaine();
}

bool TNetParametresBase::NetBaseEstChargee() { return AvecEtat(EtatsDe(FNetBase), ebBaseChargee); }

// --- Dictionary ---

TDictionnaireNetParametresBase::~TDictionnaireNetParametresBase() {
  // Freed in the order of their names.
  for (auto& [nom, p] : FElements) p.Remplacer();
}

// Takes ownership of the persistence at once, whether or not the name is accepted.
void TDictionnaireNetParametresBase::AjouterNetParametresBase(TNetParametresBase* ANetParametresBase) {
  const Chaine& nom = ANetParametresBase->ParametresBase()->Nom();
  // Held before the insertion is tried: `try_emplace` leaves its argument alone when the key
  // exists, so `possede` still holds the refused persistence and frees it as the exception leaves.
  TPossede<TNetParametresBase> possede(ANetParametresBase);
  // A name already there: the block, not taken, is freed as the error leaves.
  if (!FElements.try_emplace(nom, std::move(possede)).second)
    throw EListError(plat::Format(LoadResString(SNomDejaPresent), {nom}));
  // Reached only once the map holds the persistence. Attaching earlier would let a refused one
  // replace the hook of its block.
  ANetParametresBase->AttacherAuBloc();
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const Chaine& ANom) const {
  auto it = FElements.find(ANom);
  return it == FElements.end() ? nullptr : it->second.get();
}

// --- The "PARAMBASE" datum ---

constinit const TClasseAbstraite<> TNetDonneeParametresBase::Classe{u"TNetDonneeParametresBase",
                                                                   &TCustomNetDonnee::Classe};

TNetDonneeParametresBase::TNetDonneeParametresBase(TObjetInterfacable* ANetBase)
    : TCustomNetDonnee(ANetBase, NOM_DONNEE_PARAMETRES_BASE),
      FDictionnaireNetParametresBase(Creer<TDictionnaireNetParametresBase>()) {}

TNetDonneeParametresBase::~TNetDonneeParametresBase() = default;

// The error is reset first and stays null, also for an object that is not a parameter command. The
// setter is chosen by the method identifier and takes its values from the command's dictionary.
void TNetDonneeParametresBase::TraiterCommandeModification(TObject* ACommande, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TRef<ICommandeModificationParametreBaseRecue> c = CommandeRecue<ICommandeModificationParametreBaseRecue>(ACommande);
  if (!c) return;
  TNetParametresBase* p = NetParametresBase(c->GetNomParametresBase());
  if (p && p->ParametresBase()) p->ParametresBase()->TraiterCommandeModification(c->GetIdentifiantMethode(), c->GetParametres());
}

// --- Rollback companion ---

TInfosRollbackParametresBase::TInfosRollbackParametresBase(TObjetInterfacable* ANetBase)
    : TInfosTransactionSupplementaire(NOM_INFOS_TRANSACTION_PARAMETRES_BASE), FNetBase(ANetBase) {}

TInfosRollbackParametresBase::~TInfosRollbackParametresBase() = default;

// Calls the virtual `Ecrire` into a memory stream, so the copy holds the concrete block's groups
// as well as its name. The map entry is made only after a complete write, so a partial form is
// never kept.
void TInfosRollbackParametresBase::AddBackupSiNecessaire(TNetParametresBase* ANetParametresBase) {
  const Chaine& nom = ANetParametresBase->ParametresBase()->Nom();
  // With a value of 7 saved, then changed to 8, a second call returns here and the copy still says
  // 7.
  if (FBackups.count(nom)) return;
  TMemoryStream flux;
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  try {
    ANetParametresBase->Ecrire(f);
  } catch (Exception&) {
    Liberer(f);
    return;  // no backup; the change goes on
  }
  Liberer(f);
  FBackups.emplace(nom, flux.Octets());
}

// Looks the blocks up again by name instead of keeping pointers, so one that has left the
// dictionary since its backup is skipped.
void TInfosRollbackParametresBase::Rollback() {
  auto* d = dynamic_cast<TNetDonneeParametresBase*>(NetDonneeDeNom(FNetBase, NOM_DONNEE_PARAMETRES_BASE));
  if (!d) return;
  for (const auto& [nom, octets] : FBackups) {
    TNetParametresBase* p = d->NetParametresBase(nom);
    if (!p) continue;
    TMemoryStream flux;
    flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
    // Writing left the position at the end; reading has to start from the first byte.
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
    p->Lire(f.get());
  }
}
