// The net base with transactions, the base of every base of this program.
//
// A transaction of the base (`TNetTransaction`) spans every net table at
// once: it opens one level on each table's Xi table, carries named
// companions that undo or confirm other state (the base parameters'
// "INFOSTRANSPARAMBASE" always; the web service's base adds the visibility
// tables), collects the modification commands to propagate, and nests: one
// opened while another is current becomes its sub-transaction, and a
// transaction under a simulation is a simulation too. While a simulation is
// open the base's local services are locked (the Xi base is given the local
// proxies) and nothing may be sent to the network.
//
// Ending a transaction that is not the current one (a sub-transaction was
// forgotten) rolls back every transaction opened under it, innermost first,
// then the transaction itself, and raises "GestionOubliFinTransaction". A
// transaction already ended is refused without touching anything.
//
// The commands of an outermost commit are written to the base's command
// file when modifications are saved (or writing is forced), then queued to
// the network notifier; a failed write is journalled, retried once after
// reopening the file, then escalated as `EExceptionArretServeurNecessaire`.
//
// The base also carries its two proxy lists (local services over the working
// copy, remote services on the data server), the customiser given by its
// instanciator (net/netbase/InstanciateurBase.h), and the per-user settings
// hooks that a user-aware base overrides.
//
//   TRef<ITransactionBase> t = base->CreerTransaction(false);
//   ... changes ...
//   t->Commit();       // or Rollback(); a service uses CommitOuRollback
//
// Thread contract: main thread, as the base's.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "foundation/object/Possede.h"
#include "net/netbase/NetBase.h"

class TNetBaseTrans;
class TNetNotifiantReseau;
class TListeProxiesServicesInvocables;
class TOrdreReseau;
class TXi;

// What the base asks its instanciator: at opening (not from the stream),
// after a load from the stream, at closing and, at creation, the formatter
// classes of its files (nil keeps the base's own).
struct IPersonnalisationNetBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{5B8E1C3A-7D24-4F60-9A1E-2C47D9B3E6F5}");
  virtual void SurOuvertureBase(TNetBase* ANetBase) = 0;
  virtual void PublierSiBasePrincipale(TNetBase* ANetBase) = 0;
  virtual void DepublierBase(TNetBase* ANetBase) = 0;
  virtual TRef<TListeNetFormatterClass> DonnerListeNetFormatterClass() = 0;
};

inline constexpr char16_t SGestionOubliFinTransaction[] = u"GestionOubliFinTransaction";

class TNetTransaction : public TObjetInterfacable, public virtual ITransactionBase {
  ZV_INTERFACES(TObjetInterfacable, ITransactionBase)
 public:
  // Self-freeing; made by the base (CreerTransaction).
  TNetTransaction(TNetBaseTrans* ANetBase, bool APourSimulation);
  ~TNetTransaction() override;

  void Rollback() override;
  void Commit() override;
  TRef<ITransactionBase> CreerSousTransaction() override;
  void AddInfos(const std::vector<TInfosTransactionSupplementaire*>& AInfos) override;
  TInfosTransactionSupplementaire* GetInfos(const Chaine& ANom) override;
  void AddCommandes(TCommandesBase ACommandes) override;
  TRef<ITransactionBase> GetTransactionMere() override { return FTransactionMere; }
  bool GetPourSimulation() override { return FPourSimulation; }
  size_t NombreCommandes() const { return FCommandesAPropager.size(); }
  bool Terminee() const { return FTerminee; }

 private:
  friend class TNetBaseTrans;
  // Step 1 of both ends: true when this is the current transaction. A
  // forgotten sub-transaction: everything under it and it are rolled back,
  // then "GestionOubliFinTransaction" is raised.
  void VerifierFinTransaction();
  void AnnulerNiveaux();
  // The mother becomes current; a simulation unlocks the local services.
  void Terminer();
  // The steps, then Terminer, also when a step raises.
  void TerminerApres(const std::function<void()>& AEtapes);

  TNetBaseTrans* FNetBase;  // not counted
  TRef<ITransactionBase> FTransactionMere;
  std::vector<TypeTransactionXi> FTransactions;
  TCommandesBase FCommandesAPropager;
  std::vector<TPossede<TInfosTransactionSupplementaire>> FInfos;
  bool FPourSimulation;
  bool FTerminee = false;
};

class TNetBaseTrans : public TNetBase, public virtual IBaseTrans, public virtual IEmissionCommandesNetBase {
  ZV_INTERFACES(TNetBase, IBaseTrans, IEmissionCommandesNetBase)
 public:
  // The formatter classes are the customiser's when it gives some, else
  // AListe's. The Xi base (not owned) receives this base as its
  // transactional side unless the base is a copy that does not own it.
  TNetBaseTrans(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats, const TRef<TListeNetFormatterClass>& AListe,
                const TRef<IPersonnalisationNetBase>& APersonnalisation = nullptr);
  ~TNetBaseTrans() override;
  void AfterConstruction() override;

  // --- Transactions ---
  TRef<ITransactionBase> CreerTransaction(bool APourSimulation) override;
  TRef<ITransactionBase> CreerTransactionSimulation() { return CreerTransaction(true); }
  TRef<ITransactionBase> GetTransactionCourante() override { return FTransactionCourante; }
  bool EnSimulation() override;
  bool EnTransaction() override { return FTransactionCourante != nullptr; }
  void RollbackSiSimulation();
  // False inside any simulation level.
  bool NetModifierAutorise();
  // With a current transaction the command is added to it; otherwise it is
  // committed at once. The base owns the command from then on.
  void GestionCommande(TObject* ACommande, bool AForcerEcriture);
  // Writes and propagates the commands, then frees those no notifier took.
  void CommitCommandes(TCommandesBase ACommandes, bool ATentativeReconnexion, bool AForcerEcriture);
  TPublisherBaseXi* Publisher() const { return BaseXi() ? BaseXi()->Publisher() : nullptr; }
  // Writes the whole block; a short write raises EExceptionEcritureFichier
  // "Erreur d'écriture".
  static bool Ecrire(IBinaryFormatter* AFormatter, const void* ABuffer, int32_t ASize);
  // The base written to its files, once the disk of its file is ready
  // (EExceptionEcritureDisqueNonPret with the disk's message otherwise).
  void EnregistrerBase(TRef<IErreur>& AErreur);

  TNetFichier* NetFichierCommandes() const { return FNetFichierCommandes; }
  void SetNetFichierCommandes(TNetFichier* AFichier) { FNetFichierCommandes = AFichier; }
  // The notifier that sends the committed commands (not owned; nil: none).
  TNetNotifiantReseau* NotifiantReseau() const override { return FNotifiantReseau; }
  void SetNotifiantReseau(TNetNotifiantReseau* ANotifiant) { FNotifiantReseau = ANotifiant; }
  // Every open transaction is rolled back, innermost first.
  void TerminerTraitementServeur() override;

  // --- Commands of a served base ---
  // Given a diffusion, the base emits one modification command per change of
  // its tables and per setter of its parameter blocks, outside simulations: into the current transaction, which
  // keeps only what commits (a rollback drops them), or committed at once
  // outside any. The commands of an outermost commit go to the diffusion, in
  // commit order, in place of the command file and the notifier; they are
  // freed once it returns. Without one (a working copy) nothing is emitted.
  using TDiffusionCommandes = std::function<void(const std::vector<TOrdreReseau*>&)>;
  void SetDiffusionCommandes(TDiffusionCommandes ADiffusion) { FDiffusionCommandes = std::move(ADiffusion); }
  bool EmetCommandes() const override { return static_cast<bool>(FDiffusionCommandes); }
  void EmettreModificationArticle(TCustomNetDonnee* ATable, T_NetCommande ACommande, uint32_t ANumero) override;
  // The same for a setter of a parameter block: one parameter command.
  void EmettreModificationParametres(TCustomNetDonnee* ADonnee, const Chaine& ANomBloc, int32_t AIdentifiantMethode,
                                     const std::vector<TCustomParametre*>& AParametres) override;

  // --- Service proxies ---
  // Owned; a setter frees the list it replaces (nothing for the same list).
  TListeProxiesServicesInvocables* ProxiesServicesLocaux() const { return FProxiesServicesLocaux.get(); }
  TListeProxiesServicesInvocables* ProxiesServicesDistants() const { return FProxiesServicesDistants.get(); }
  void SetProxiesServicesLocaux(TListeProxiesServicesInvocables* AListe);
  void SetProxiesServicesDistants(TListeProxiesServicesInvocables* AListe);
  // The remote list when there is one, else the local one.
  TListeProxiesServicesInvocables* ProxiesServicesPersistance() const { return FProxiesServicesPersistance; }
  // The service of that GUID from the list the Xi base is given ("Service
  // non recensé {GUID}" when none; nil without list).
  TRef<IInterface> GetService(const TGUID& AGuid) const;
  void VerrouillerServicesLocaux();
  void DeverrouillerServicesLocaux();
  uint32_t VerrousServicesLocaux() const { return FVerrousServicesLocaux; }

  // --- Opening and closing, told to the customiser ---
  void OuvrirBase() override;
  void FermerBase() override;
  void LireBaseDepuisStream(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  const TRef<IPersonnalisationNetBase>& Personnalisation() const { return FPersonnalisation; }

  // --- Per-user settings: nothing here; a user-aware base overrides them ---
  virtual void InitialiserInfosUtilisateur(TRef<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void LireInfosUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void EcrireInfosUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void FaireApresChargementUtilisateur(TRef<IErreur>& AErreur) { AErreur = nullptr; }

 protected:
  // Unpublishes the base, undoes its open transactions and frees its
  // proxy lists.
  void AvantDestruction() override;
  // A new transaction of this base, current; a derived base adds its
  // companions.
  virtual TNetTransaction* NouvelleTransaction(bool APourSimulation);

 private:
  friend class TNetTransaction;
  TNetBaseTrans(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats, const TRef<TListeNetFormatterClass>& AListe,
                const TRef<IPersonnalisationNetBase>& APersonnalisation, TRef<TListeNetFormatterClass>&& AStockage);
  void ChoisirProxies();
  void RemplacerListe(TPossede<TListeProxiesServicesInvocables>& AListe, TListeProxiesServicesInvocables* ANouvelle);
  void DefinirTransactionCourante(const TRef<ITransactionBase>& ATransaction) { FTransactionCourante = ATransaction; }
  void EcrireEtPropager(TCommandesBase& ACommandes, bool ATentativeReconnexion, bool AForcerEcriture);

  TRef<IPersonnalisationNetBase> FPersonnalisation;
  TNetFichier* FNetFichierCommandes = nullptr;   // not owned
  TNetNotifiantReseau* FNotifiantReseau = nullptr;  // not owned
  TDiffusionCommandes FDiffusionCommandes;
  TRef<ITransactionBase> FTransactionCourante;
  TPossede<TListeProxiesServicesInvocables> FProxiesServicesLocaux;
  TPossede<TListeProxiesServicesInvocables> FProxiesServicesDistants;
  TListeProxiesServicesInvocables* FProxiesServicesPersistance = nullptr;
  uint32_t FVerrousServicesLocaux = 0;
  bool FBaseTransAttachee = false;
};

// The base kept in one net file: its control file holds data and commands.
class TNetBaseMonoFichier : public TNetBaseTrans {
 public:
  TNetBaseMonoFichier(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats, const TRef<TListeNetFormatterClass>& AListe,
                      const TRef<IPersonnalisationNetBase>& APersonnalisation = nullptr);
  // The suffix of the base's first net file.
  Chaine GetSuffixe() const { return NetFichier(0)->Suffixe(); }
  // Registers the datum in the base's one file.
  void AjouterNetDonneeMF(TCustomNetDonnee* ANetDonnee) { AjouterNetDonnee(ANetDonnee, GetSuffixe()); }
};

// The product's six visibility tables (subject, resource, student, module,
// curriculum, course model, in this order): nil until the product creates
// them.
std::array<TXi*, 6>& TablesVisibiliteClient();

inline constexpr char16_t NOM_INFOS_TRANSACTION_CLIENT[] = u"INFOSTRANSCLIENT";

// The companion of the web service's transactions: when the first two
// visibility tables exist, one level on each of the six (the other four are
// expected with them); otherwise nothing.
class TSupInfosTransactionSupplementaireClient : public TInfosTransactionSupplementaire {
 public:
  TSupInfosTransactionSupplementaireClient();
  void Rollback() override;
  void Commit() override;
  size_t NombreNiveaux() const { return FTransactions.size(); }

 private:
  std::vector<TypeTransactionXi> FTransactions;
};
