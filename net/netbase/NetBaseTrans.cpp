/*
 * Runs the base's nested transactions and carries their modification commands out.
 * NouvelleTransaction puts a new transaction on top of the current one and opens a level on each
 * net table; commands gather in it until Commit passes them to the mother or, for the outermost,
 * to CommitCommandes. EcrireEtPropager then gives them to the diffusion, or to the command file
 * and the notifier. FTransactionCourante is the shared state: transactions must end innermost
 * first, and each end makes the mother current. Simulations also raise a lock count that decides
 * which proxy list the Xi base uses.
 */
#include "net/netbase/NetBaseTrans.h"

#include "app/runtime/JournalEvenements.h"
#include "app/system/Disques.h"
#include "data/netbase/NetXi.h"
#include "net/commandes/CommandeModification.h"
#include "net/orders/NetNotifiantReseau.h"
#include "net/orders/OrdreReseau.h"
#include "net/services/ServiceInvocable.h"

namespace {

constexpr char16_t SErreurEcritureArticleCS[] = u"Erreur écriture article mode client/serveur";
constexpr char16_t STransactionTerminee[] = u"Fin d'une transaction déjà terminée";

// Returns a reference to one of its arguments, so AStockage must outlive every use of the result.
// An empty answer from the customiser falls back to AListe.
const TRef<TListeNetFormatterClass>& ListeRetenue(const TRef<TListeNetFormatterClass>& AListe,
                                                   const TRef<IPersonnalisationNetBase>& APersonnalisation,
                                                   TRef<TListeNetFormatterClass>& AStockage) {
  if (APersonnalisation) AStockage = APersonnalisation->DonnerListeNetFormatterClass();
  return AStockage ? AStockage : AListe;
}

}  // namespace

// --- TNetTransaction ---

TNetTransaction::TNetTransaction(TNetBaseTrans* ANetBase, bool APourSimulation)
    : TObjetInterfacable(true), FNetBase(ANetBase), FPourSimulation(APourSimulation) {}

TNetTransaction::~TNetTransaction() {
  // A transaction freed without an end (its base going) leaves its levels to
  // the tables, which are freed with the base.
  ViderDansLOrdre(FCommandesAPropager);
  ViderDansLOrdre(FInfos);
}

// Walks from the current transaction up through the mothers to find this one. With A, B and C
// nested and A being ended, C is rolled back, then B, then A's own levels are undone and the
// exception is raised; the base is left with A's mother as current.
void TNetTransaction::VerifierFinTransaction() {
  ITransactionBase* moi = this;
  bool dansLaChaine = false;
  for (TRef<ITransactionBase> t = FNetBase->FTransactionCourante; t && !dansLaChaine; t = t->GetTransactionMere())
    dansLaChaine = t.get() == moi;
  if (FTerminee || !dansLaChaine) throw Exception(STransactionTerminee);
  if (FNetBase->FTransactionCourante.get() == moi) return;
  // Sub-transactions were left open: each is undone (its mother becomes
  // current) until this one is current, then this one is undone.
  while (FNetBase->FTransactionCourante && FNetBase->FTransactionCourante.get() != moi)
    TRef<ITransactionBase>(FNetBase->FTransactionCourante)->Rollback();
  TerminerApres([this] { AnnulerNiveaux(); });
  throw Exception(SGestionOubliFinTransaction);
}

// Shared by both ends and by the forgotten-end path, so the base's current transaction moves to
// the mother whether the steps succeed or raise.
void TNetTransaction::TerminerApres(const std::function<void()>& AEtapes) {
  try {
    AEtapes();
  } catch (...) {
    // The transaction ends whatever its steps raised; the error goes on.
    Terminer();
    throw;
  }
  Terminer();
}

// The commands are dropped here without reaching the mother, so nothing that was undone gets
// written or sent.
void TNetTransaction::AnnulerNiveaux() {
  for (TypeTransactionXi& t : FTransactions) t.Rollback();
  for (const auto& i : FInfos) i->Rollback();
  ViderDansLOrdre(FCommandesAPropager);
}

void TNetTransaction::Terminer() {
  FTerminee = true;
  // The flag and the base are copied before the base lets go of its reference to this transaction;
  // no member is read after that point.
  const bool simulation = FPourSimulation;
  TNetBaseTrans* base = FNetBase;
  base->DefinirTransactionCourante(FTransactionMere);
  if (simulation) base->DeverrouillerServicesLocaux();
}

void TNetTransaction::Commit() {
  // Terminer makes the base drop its reference, which may be the last one; this guard keeps the
  // object alive until the method returns.
  TRef<ITransactionBase> garde(this);
  VerifierFinTransaction();
  TerminerApres([this] {
    for (TypeTransactionXi& t : FTransactions) t.Commit();
    for (const auto& i : FInfos) i->Commit();
    // Leaves only the lambda: TerminerApres still ends the transaction.
    if (FCommandesAPropager.empty()) return;
    TCommandesBase commandes;
    commandes.swap(FCommandesAPropager);
    // A mother receives the commands after her own: 2 already held and 3 from here make 5, in
    // order of emission. Only the outermost commit writes or sends, and it is still the current
    // transaction while CommitCommandes runs, since Terminer comes afterwards.
    if (FTransactionMere)
      FTransactionMere->AddCommandes(std::move(commandes));
    else
      FNetBase->CommitCommandes(std::move(commandes), true, false);
  });
}

void TNetTransaction::Rollback() {
  TRef<ITransactionBase> garde(this);
  VerifierFinTransaction();
  TerminerApres([this] { AnnulerNiveaux(); });
}

// The new transaction hangs under the base's current one, which is not this one if a
// sub-transaction is already open. The false does not prevent a simulation: that state is
// inherited.
TRef<ITransactionBase> TNetTransaction::CreerSousTransaction() { return FNetBase->CreerTransaction(false); }

// Takes ownership of the pointers. Companions are committed and rolled back in the order they were
// added.
void TNetTransaction::AddInfos(const std::vector<TInfosTransactionSupplementaire*>& AInfos) {
  for (TInfosTransactionSupplementaire* i : AInfos) FInfos.emplace_back(i);
}

// The first companion of that name wins; the pointer stays owned by the transaction and must not
// outlive it.
TInfosTransactionSupplementaire* TNetTransaction::GetInfos(const Chaine& ANom) {
  for (const auto& i : FInfos)
    if (i->Nom() == ANom) return i.get();
  return nullptr;
}

void TNetTransaction::AddCommandes(TCommandesBase ACommandes) {
  // Room is made beforehand so that the moves below need no further allocation.
  FCommandesAPropager.reserve(FCommandesAPropager.size() + ACommandes.size());
  for (TPossede<TObject>& c : ACommandes) FCommandesAPropager.push_back(std::move(c));
}

// --- TNetBaseTrans ---

TNetBaseTrans::TNetBaseTrans(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats,
                             const TRef<TListeNetFormatterClass>& AListe,
                             const TRef<IPersonnalisationNetBase>& APersonnalisation)
    : TNetBaseTrans(ARang, ABaseXi, AEtats, AListe, APersonnalisation, TRef<TListeNetFormatterClass>()) {}

// Exists to give the customiser's list somewhere to live: the temporary passed as AStockage lasts
// until the delegated construction ends, so the reference returned by ListeRetenue is valid while
// TNetBase is being built.
TNetBaseTrans::TNetBaseTrans(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats,
                             const TRef<TListeNetFormatterClass>& AListe,
                             const TRef<IPersonnalisationNetBase>& APersonnalisation,
                             TRef<TListeNetFormatterClass>&& AStockage)
    : TNetBase(ARang, ABaseXi, AEtats, ListeRetenue(AListe, APersonnalisation, AStockage)),
      FPersonnalisation(APersonnalisation) {}

TNetBaseTrans::~TNetBaseTrans() = default;

void TNetBaseTrans::AfterConstruction() {
  TNetBase::AfterConstruction();
  if (BaseXi() && !AvecEtat(GetEtatsBase(), ebCopieNonProprietaire)) {
    TSetupBaseXi::SetBaseTrans(BaseXi(), TRef<IBaseTrans>(this));
    // Remembered so that AvantDestruction detaches only a base that was attached here.
    FBaseTransAttachee = true;
  }
  ChoisirProxies();
}

void TNetBaseTrans::AvantDestruction() {
  // A base freed without being closed is no longer published: nothing keeps
  // pointing at it.
  if (FPersonnalisation) {
    try {
      FPersonnalisation->DepublierBase(this);
    } catch (...) {
      // A base being freed is unpublished as far as it can be.
    }
  }
  // Open transactions are undone before the base goes, innermost first.
  while (FTransactionCourante) {
    try {
      // The copied reference keeps the transaction alive during the call. Even a Rollback that
      // raises makes the mother current, so the loop moves on.
      TRef<ITransactionBase>(FTransactionCourante)->Rollback();
    } catch (...) {
      // A base being freed undoes what it can of its transactions.
    }
  }
  // Must follow the rollbacks, because ending a simulation calls ChoisirProxies, which hands the
  // Xi base a list again. It must also come before the lists are freed below, or the Xi base would
  // keep a pointer to a freed one.
  if (BaseXi() && !AvecEtat(GetEtatsBase(), ebCopieNonProprietaire)) TSetupBaseXi::SetListeProxies(BaseXi(), nullptr);
  if (FBaseTransAttachee && BaseXi()) TSetupBaseXi::SetBaseTrans(BaseXi(), nullptr);
  FBaseTransAttachee = false;
  FProxiesServicesPersistance = nullptr;
  FProxiesServicesLocaux.Remplacer();
  FProxiesServicesDistants.Remplacer();
}

TNetTransaction* TNetBaseTrans::NouvelleTransaction(bool APourSimulation) {
  auto* t = Creer<TNetTransaction>(this, APourSimulation);
  // Holds the new object until FTransactionCourante does; that second reference is what keeps the
  // returned raw pointer valid.
  TRef<ITransactionBase> ref(t);
  // Read before FTransactionCourante is replaced, otherwise the transaction would become its own
  // mother.
  t->FTransactionMere = FTransactionCourante;
  // A normal transaction opened under a simulation becomes one too, so testing the innermost
  // transaction is enough to know whether a simulation is open.
  t->FPourSimulation = APourSimulation || (FTransactionCourante && FTransactionCourante->GetPourSimulation());
  FTransactionCourante = ref;
  // One lock per simulation level: two nested simulations bring the count to 2, and each Terminer
  // removes one, so the local services stay in force until the outer one ends.
  if (t->FPourSimulation) VerrouillerServicesLocaux();
  t->FTransactions.reserve(XisNetTables().size());
  for (TXi* x : XisNetTables()) t->FTransactions.push_back(TypeTransactionXi{x ? x->InitTransaction() : nullptr});
  // First among the companions; those of a derived base are added after this method returns.
  t->FInfos.push_back(CreerPossede<TInfosRollbackParametresBase>(this));
  return t;
}

TRef<ITransactionBase> TNetBaseTrans::CreerTransaction(bool APourSimulation) {
  return TRef<ITransactionBase>(NouvelleTransaction(APourSimulation));
}

bool TNetBaseTrans::EnSimulation() {
  return TNetBase::EnSimulation() || (FTransactionCourante && FTransactionCourante->GetPourSimulation());
}

void TNetBaseTrans::RollbackSiSimulation() {
  // Ends one level only: inside two nested simulations, the outer one is still open afterwards.
  if (EnSimulation() && FTransactionCourante) TRef<ITransactionBase>(FTransactionCourante)->Rollback();
}

bool TNetBaseTrans::NetModifierAutorise() { return !EnSimulation(); }

void TNetBaseTrans::GestionCommande(TObject* ACommande, bool AForcerEcriture) {
  // Owned from the first line, so the command is freed if a later step raises.
  TPossede<TObject> commande(ACommande);
  TCommandesBase commandes;
  commandes.push_back(std::move(commande));
  if (FTransactionCourante) {
    // AForcerEcriture has no effect on this path: the outermost commit later calls CommitCommandes
    // with forcing off.
    FTransactionCourante->AddCommandes(std::move(commandes));
    return;
  }
  CommitCommandes(std::move(commandes), true, AForcerEcriture);
}

void TNetBaseTrans::CommitCommandes(TCommandesBase ACommandes, bool ATentativeReconnexion, bool AForcerEcriture) {
  if (!ACommandes.empty()) EcrireEtPropager(ACommandes, ATentativeReconnexion, AForcerEcriture);
  // Frees what the notifier did not take. If the call above raises, the by-value list frees its
  // commands as it goes out of scope.
  ViderDansLOrdre(ACommandes);
}

void TNetBaseTrans::EmettreModificationArticle(TCustomNetDonnee* ATable, T_NetCommande ACommande, uint32_t ANumero) {
  auto* table = dynamic_cast<TNetXi*>(ATable);
  // No command is built unless it can be delivered; a table that is not a TNetXi is ignored
  // without an error.
  if (!FDiffusionCommandes || !table || !NetModifierAutorise()) return;
  GestionCommande(Creer<TCommandeModificationArticle>(table, ANumero, ACommande), false);
}

void TNetBaseTrans::EmettreModificationParametres(TCustomNetDonnee* ADonnee, const Chaine& ANomBloc,
                                                  int32_t AIdentifiantMethode,
                                                  const std::vector<TCustomParametre*>& AParametres) {
  // The parameters are this method's responsibility: a refused call frees them here, an accepted
  // one hands them to the command.
  if (!FDiffusionCommandes || !ADonnee || !NetModifierAutorise()) {
    for (TCustomParametre* p : AParametres) Liberer(p);
    return;
  }
  GestionCommande(Creer<TCommandeModificationParametreBase>(ADonnee, AIdentifiantMethode, AParametres, ANomBloc), false);
}

void TNetBaseTrans::EcrireEtPropager(TCommandesBase& ACommandes, bool ATentativeReconnexion, bool AForcerEcriture) {
  if (FDiffusionCommandes) {
    std::vector<TOrdreReseau*> ordres;
    // These pointers are only borrowed: ACommandes still owns the commands. Anything that is not a
    // TOrdreReseau is left out.
    for (const TPossede<TObject>& c : ACommandes)
      if (auto* o = dynamic_cast<TOrdreReseau*>(c.get())) ordres.push_back(o);
    FDiffusionCommandes(ordres);
    return;
  }
  const bool sauver = GetSauverModifications();
  // Saving on: the commands are written, then queued, forced or not. Saving off and forced:
  // written but not queued. Saving off and not forced: queued only.
  const bool forcee = AForcerEcriture && !sauver;
  if (sauver || forcee) {
    std::vector<TOrdreReseau*> ordres;
    for (const TPossede<TObject>& c : ACommandes)
      if (auto* o = dynamic_cast<TOrdreReseau*>(c.get())) ordres.push_back(o);
    // A base without a command file cannot write them: a write error, on
    // the first try as on the retry.
    const auto fichier = [this]() -> TNetFichier& {
      if (!FNetFichierCommandes)
        throw EExceptionEcritureFichier(NouvelleErreur(u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes"));
      return *FNetFichierCommandes;
    };
    try {
      fichier().EcrireCommandes(ordres);
    } catch (const EExceptionEcritureCommande&) {
      // A command error is escalated at once, without the reopening that a file error gets.
      throw EExceptionArretServeurNecessaire(NouvelleErreur(u"EExceptionEcritureCommande"));
    } catch (const EExceptionEcritureFichier& x) {
      const Chaine message = x.Message().empty() ? Chaine(SErreurEcritureArticleCS) : x.Message();
      TSingletonJournalEvenements::AjoutEvenement(u"Base", u"Anomalie", message, SErreurEcritureArticleCS, 1);
      // On the retry this rethrow lands in the catch-all of the first call, which turns it into
      // EExceptionArretServeurNecessaire. With saving on, two failed writes therefore leave two
      // journal entries and one escalation. A caller that passes false itself gets the write error
      // unchanged.
      if (!ATentativeReconnexion) throw;
      try {
        fichier().FermerFichier();
        // A base with no recorded opening mode is reopened for reading and writing, since commands
        // must be written to the file.
        fichier().OuvrirFichier(
            ModeOuvertureFichier() == GOF_Aucun ? GOF_LectureEcriture : ModeOuvertureFichier(), false);
        // The retry queues the commands itself.
        EcrireEtPropager(ACommandes, false, false);
      } catch (...) {
        // A failed reconnection is reported as the server having to stop.
        throw EExceptionArretServeurNecessaire(NouvelleErreur(u"TentativeReconnexion en échec"));
      }
      return;
    } catch (const std::exception&) {
      // Reached only by errors from the write attempt itself; what the handlers above throw does
      // not pass through here.
      throw EExceptionArretServeurNecessaire(NouvelleErreur(u"Exception inattendue sur CommitCommandes"));
    }
  }
  // Without a notifier the commands stay in the list, and CommitCommandes frees them.
  if (forcee || !FNotifiantReseau) return;
  for (TPossede<TObject>& c : ACommandes)
    if (auto* o = dynamic_cast<TOrdreReseau*>(c.get())) {
      (void)c.Detacher();  // the notifier owns it now
      FNotifiantReseau->AjouterCommandeModif(o);
    }
  // Detached entries are now null; removing them leaves only the commands still owned here.
  std::erase(ACommandes, nullptr);
}

bool TNetBaseTrans::Ecrire(IBinaryFormatter* AFormatter, const void* ABuffer, int32_t ASize) {
  if (AFormatter->Write(ABuffer, ASize) < ASize) throw EExceptionEcritureFichier(NouvelleErreur(u"Erreur d'écriture"));
  // The result is true or an exception, never false.
  return true;
}

void TNetBaseTrans::EnregistrerBase(TRef<IErreur>& AErreur) {
  Chaine message;
  // Checked before EcrireBase starts. An unready disk is raised as an exception, while EcrireBase
  // is given AErreur for its own errors.
  if (!TDisqueInfos::LeDisqueEstPret(NomBase(), &message))
    throw EExceptionEcritureDisqueNonPret(NouvelleErreur(message));
  EcrireBase(nullptr, AErreur);
}

void TNetBaseTrans::TerminerTraitementServeur() {
  while (FTransactionCourante) TRef<ITransactionBase>(FTransactionCourante)->Rollback();
  // Runs once no transaction is open. Unlike in AvantDestruction, a Rollback that raises leaves
  // the method before this call.
  TNetBase::TerminerTraitementServeur();
}

// --- Proxies ---

void TNetBaseTrans::ChoisirProxies() {
  // This choice ignores the lock; the lock only affects what the Xi base and GetService use.
  FProxiesServicesPersistance = FProxiesServicesDistants ? FProxiesServicesDistants.get() : FProxiesServicesLocaux.get();
  if (!BaseXi() || AvecEtat(GetEtatsBase(), ebCopieNonProprietaire)) return;
  // With both lists set, a count of 0 gives the remote list, 1 gives the local one, and the return
  // to 0 gives the remote one again. While locked, a missing local list gives null even if a
  // remote one exists.
  TSetupBaseXi::SetListeProxies(BaseXi(), FVerrousServicesLocaux > 0 ? FProxiesServicesLocaux.get() : FProxiesServicesPersistance);
}

void TNetBaseTrans::RemplacerListe(TPossede<TListeProxiesServicesInvocables>& AListe,
                                   TListeProxiesServicesInvocables* ANouvelle) {
  // Setting the same list again must do nothing: otherwise AListe and ancienne would both own it,
  // and it would be freed on return while still in use.
  if (ANouvelle == AListe.get()) return;
  // The old list is freed once the proxies in use are chosen again.
  TPossede<TListeProxiesServicesInvocables> ancienne = std::move(AListe);
  AListe.Remplacer(ANouvelle);
  ChoisirProxies();
}

void TNetBaseTrans::SetProxiesServicesLocaux(TListeProxiesServicesInvocables* AListe) {
  RemplacerListe(FProxiesServicesLocaux, AListe);
}

void TNetBaseTrans::SetProxiesServicesDistants(TListeProxiesServicesInvocables* AListe) {
  RemplacerListe(FProxiesServicesDistants, AListe);
}

TRef<IInterface> TNetBaseTrans::GetService(const TGUID& AGuid) const {
  // Same choice as in ChoisirProxies; the two must stay in step, or the base and its Xi base would
  // use different services.
  TListeProxiesServicesInvocables* l = FVerrousServicesLocaux > 0 ? FProxiesServicesLocaux.get() : FProxiesServicesPersistance;
  return l ? l->GetService(AGuid) : TRef<IInterface>();
}

void TNetBaseTrans::VerrouillerServicesLocaux() {
  ++FVerrousServicesLocaux;
  ChoisirProxies();
}

void TNetBaseTrans::DeverrouillerServicesLocaux() {
  // The count is unsigned: taking one from 0 would wrap to a huge value and leave the local
  // services locked.
  if (FVerrousServicesLocaux > 0) --FVerrousServicesLocaux;
  ChoisirProxies();
}

// --- Opening and closing ---

void TNetBaseTrans::OuvrirBase() {
  TNetBase::OuvrirBase();
  // A base being loaded from a stream is skipped here; LireBaseDepuisStream tells the customiser
  // once the content is read.
  if (FPersonnalisation && !AvecEtat(GetEtatsBase(), ebEnChargementDepuisStream)) FPersonnalisation->SurOuvertureBase(this);
}

void TNetBaseTrans::FermerBase() {
  // Unpublished first, so the customiser is told while the base is still open.
  if (FPersonnalisation) FPersonnalisation->DepublierBase(this);
  TNetBase::FermerBase();
  // The lists are emptied but not freed, so the pointers held by the Xi base and
  // FProxiesServicesPersistance stay valid.
  if (FProxiesServicesLocaux) FProxiesServicesLocaux->Vider();
  if (FProxiesServicesDistants) FProxiesServicesDistants->Vider();
}

void TNetBaseTrans::LireBaseDepuisStream(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) {
  TNetBase::LireBaseDepuisStream(AFormatter, AErreur);
  // Called whether or not the load put an error in AErreur.
  if (FPersonnalisation) FPersonnalisation->PublierSiBasePrincipale(this);
}

// --- TNetBaseMonoFichier ---

TNetBaseMonoFichier::TNetBaseMonoFichier(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats,
                                         const TRef<TListeNetFormatterClass>& AListe,
                                         const TRef<IPersonnalisationNetBase>& APersonnalisation)
    : TNetBaseTrans(ARang, ABaseXi, AEtats, AListe, APersonnalisation) {
  // Only the pointer is kept; EcrireEtPropager writes the commands to this file.
  SetNetFichierCommandes(ControleBase());
}

// --- The web service's transaction companion ---

std::array<TXi*, 6>& TablesVisibiliteClient() {
  // One array for the whole program, null-filled on first use; callers fill it through the
  // returned reference.
  static std::array<TXi*, 6> tables{};
  return tables;
}

TSupInfosTransactionSupplementaireClient::TSupInfosTransactionSupplementaireClient()
    : TInfosTransactionSupplementaire(NOM_INFOS_TRANSACTION_CLIENT) {
  const auto& tables = TablesVisibiliteClient();
  // Tables 0, 1 and 3 present give three levels; table 0 alone gives none, and Commit and Rollback
  // then do nothing.
  if (!tables[0] || !tables[1]) return;
  for (TXi* t : tables)
    if (t) FTransactions.push_back(TypeTransactionXi{t->InitTransaction()});
}

// Called by the transaction after its net tables are committed and before any command is passed
// on. It acts on the levels opened at construction, even if the shared array has changed since.
void TSupInfosTransactionSupplementaireClient::Commit() {
  for (TypeTransactionXi& t : FTransactions) t.Commit();
}

void TSupInfosTransactionSupplementaireClient::Rollback() {
  for (TypeTransactionXi& t : FTransactions) t.Rollback();
}
