// The net base: a base of tables with the net data that persist it and the
// net files that hold them, read whole from the data server's stream or from
// its files and written back whole.
//
// A net file (`TNetFichier`) reads its whole physical file, or one block of
// the server's stream, into memory, and lets the formatter chosen by the
// file's signature parse it (net/netbase/FormatNetFichier.h); the commands
// appended to a file are executed on the base through the orders' local
// processing. The control file (`TNetControleBase`) is always the base's
// first file and holds the base parameters (PARAM section).
//
// Safety of what is read: a damaged or truncated file or stream ends the
// read with `EExceptionAbandonLecture` ("Erreur lecture base"), and the base
// is then emptied and not marked loaded: no half-read base is published.
// A stream block read where it lies in a buffer given back as it is read
// (`plat::ReadBuffer`) gives back what lies before each datum once read.
//
// Safety of what is written: a file is written whole in memory; the new
// content is first written completely to a copy beside the file
// ("<file>.ecriture", synced to disk), then into the file itself, which
// stays open under its locks; the copy is removed once the file is synced.
// The copy carries its own header: the signature "ZVECRITURE", the size of
// the content (64 bits) and its CRC-32, then the content. A write cut at any
// point (a failure, a crash, a kill) is undone at the next opening of the
// file (`RetablirEcritureInterrompue`): a complete copy replaces the file's
// content, an incomplete one is deleted and the file, then untouched, kept;
// so the file holds the old content or the new one, never a part.
//
// Thread contract: main thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "data/base/BaseXi.h"
#include "data/netbase/ControleBase.h"
#include "data/netbase/FichierReseau.h"
#include "data/netbase/NetParametresBase.h"
#include "data/netbase/SessionDeTravail.h"
#include "foundation/object/Possede.h"
#include "net/netbase/FormatNetFichier.h"
#include "net/orders/BaseDeDonnees.h"

class TCompresseurZip;
class TNetNotifiantReseau;
class TNetXi;
class TXi;

class TNetBase;

// The steps of a write to a physical file, in order, for the tests that stop
// a process at one of them: the copy begun, each piece of the copy written,
// the copy synced, each piece of the file written (the first right after the
// file is emptied), the file synced, the copy deleted.
enum TypeEtapeEcritureFichier : uint8_t {
  eefAvantCopie,
  eefMorceauCopie,
  eefCopieComplete,
  eefMorceauFichier,
  eefFichierComplet,
  eefCopieSupprimee,
};
// Called at each step of every write to a physical file (none by default);
// nil removes it.
void DefinirCrochetEcritureFichier(std::function<void(TypeEtapeEcritureFichier)> ACrochet);
// The bytes of a file written (and of its copy) in one piece.
inline constexpr size_t KTailleMorceauEcriture = 64 * 1024;

class TNetFichier : public TObject {
 public:
  TNetFichier(TNetBase* ANetBase, Chaine ASuffixe);
  ~TNetFichier() override;

  void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) { FNetDonnees.push_back(ANetDonnee); }
  const std::vector<TCustomNetDonnee*>& NetDonnees() const { return FNetDonnees; }
  const Chaine& Suffixe() const { return FSuffixe; }
  const Chaine& NomFichier() const { return FNomFichier; }
  // The name with its extension changed to the suffix (an empty name
  // changes nothing; with AAffecterSuffixe the name's extension becomes the
  // suffix).
  void SetNomFichier(const Chaine& ANomFichier, bool AAffecterSuffixe);
  // The name of a file of the base beside its control file: the control
  // file's name with this file's suffix; when no file has that name but one
  // in the folder has it in another case (files of the oldest bases, one
  // per table, written where case is ignored), that file.
  void NommerCommeLeControle(const Chaine& ANomControle);
  TNetBase* NetBase() const { return FNetBase; }
  // The suffix of a file not yet named (a base of another kind gives its
  // control file its own suffix).
  void SetSuffixe(const Chaine& ASuffixe) { FSuffixe = ASuffixe; }
  TFichierReseau* Fichier() const { return FFichier.get(); }
  bool NecessiteFlush() const { return FNecessiteFlush; }
  bool LeFichierExiste() const;

  // The PARAM section (the control file only).
  virtual bool AvecParametres() const { return false; }
  virtual void EcrireParametres(IBinaryFormatter* AFormatter) {}
  virtual void LireParametres(IBinaryFormatter* AFormatter) {}

  // Opens the file in AMode, undoing a write to it that was cut: opened to
  // write (it then keeps every other writer out), through its own handle,
  // which never lets go of the file; else first under a hold of its own
  // (`RetablirEcritureInterrompue`).
  void OuvrirFichier(TypeModeOuvertureFichier AMode, bool AAttendreOuverture);
  // When "<ANomFichier>.ecriture" remains from a write that was cut and no
  // one holds the file (it is then opened exclusively for the time of the
  // repair): a complete copy (its header and size check) whose content the
  // file does not hold replaces the file's content, with a journal line
  // ("Base", "Anomalie"); an incomplete copy is deleted, the file kept, with
  // a journal line too. A file held by another is left alone, copy and all.
  static void RetablirEcritureInterrompue(const Chaine& ANomFichier);
  // Inserts "_V_<NoVersion>_<NoSousVersion>_<NoRelease>" between the file's
  // base name and its extension, in its folder (a name without folder is
  // expanded to a full name).
  static void NomFichierAvecVersion(const TypeVersion& AVersion, Chaine& ANomFichier);
  // Partial sending: every datum of the file is switched into it (its
  // `CommencerEnvoiPartiel` once) or out of it (its `TerminerEnvoiPartiel`
  // once).
  void CommencerEnvoiPartiel();
  void TerminerEnvoiPartiel();
  bool GetEnvoiPartiel() const { return FEnvoiPartiel; }
  void FermerFichier();
  // Reads the open physical file (AFlux nil) or one stream block of AFlux.
  // Each datum read has its name added to ADonneesLues.
  void Lire(IBinaryFormatter* AFlux, std::vector<Chaine>& ADonneesLues, TRef<IErreur>& AErreur);
  // Writes the file whole to its physical file (AFlux nil) or as one stream
  // block into AFlux: built whole first, unless AFlux writes to a stream that
  // hands its bytes on as they come (`TFluxAReserves`), which then takes the
  // block as it is made, its counts filled in once known.
  void Ecrire(IBinaryFormatter* AFlux, TRef<IErreur>& AErreur);
  // Appends the commands to the open file.
  void EcrireCommandes(const std::vector<TOrdreReseau*>& ACommandes);
  void Flush();
  // The whole physical file (opened for reading when not open) as one
  // stream block.
  void SerialiserFichier(IBinaryFormatter* AFlux);
  // The same without the DATA sections of the named data.
  void SerialiserFichierSansNetDonnees(IBinaryFormatter* AFlux, const std::vector<Chaine>& ANomsExclus);

  // --- Copies and sizes (net/netbase/NetBaseFichiers.cpp) ---
  // The size of the open file, else of the file on disk (0 when none).
  int64_t GetTailleFichier() const;
  // Copies the file to ANomCopie (its extension changed to the suffix when
  // AForcerSuffixe): with ACopieOS from the file on disk, else from the
  // open file. The target is replaced whole (its old content or the new
  // one, never a part); nil when done, else "Impossible de copier le
  // fichier %s en %s".
  TRef<IErreur> CopierFichier(const Chaine& ANomCopie, bool ACopieOS, bool AForcerSuffixe);
  // False when the file does not exist or is not open; otherwise the open
  // file's content is added to the zip under the file's name.
  bool ZipperFichier(TCompresseurZip* AZipper);
  // The whole content of the open file (EExceptionLectureFichier when it
  // cannot be read whole).
  std::string ContenuOuvert() { return ContenuPhysique(); }

 private:
  // Writes the file's content in the base file format into AContenu.
  void Construire(TStream* AContenu);
  void LireContenu(TStream* AContenu, std::vector<Chaine>& ADonneesLues, TRef<IErreur>& AErreur,
                   bool ADepuisFlux);
  std::string ContenuPhysique();
  // Writes ANouveau as the open file's whole content through the complete
  // copy beside it: with ALongueurModifiee, only that many first bytes of a
  // file of the same size are rewritten, else the file is emptied and
  // written whole.
  void RemplacerContenuPhysique(const std::string& ANouveau, std::optional<size_t> ALongueurModifiee = {});
  friend class TNetBase;

  TNetBase* FNetBase;
  Chaine FSuffixe;
  Chaine FNomFichier;
  std::vector<TCustomNetDonnee*> FNetDonnees;
  TPossede<TFichierReseau> FFichier;
  bool FNecessiteFlush = false;
  bool FEnvoiPartiel = false;
};

// The control file: the first file of a base, holding its parameters.
// Its PARAM payload is every block of the base's "PARAMBASE" datum, each
// through its persistence, in the order of the blocks' names.
class TNetControleBase : public TNetFichier {
 public:
  using TNetFichier::TNetFichier;
  bool AvecParametres() const override { return true; }
  void EcrireParametres(IBinaryFormatter* AFormatter) override;
  void LireParametres(IBinaryFormatter* AFormatter) override;
  bool MiseAJourActive = true;
  bool SauverModifications = true;
};

// The choices of a save-as: the user's (from an initial folder) or a name
// imposed with its flag of deleting the files of that name first.
class TInfosFichierEnregistrerSous : public TObject {
 public:
  void InitChoixImpose(const Chaine& ANomFichierControle, bool ASuppressionFichiersResiduels) {
    ChoixUtilisateur = false;
    InitialDir.clear();
    NomFichierControle = ANomFichierControle;
    SuppressionFichiersResiduels = ASuppressionFichiersResiduels;
  }
  void InitChoixUtilisateur(const Chaine& AInitialDir) {
    ChoixUtilisateur = true;
    InitialDir = AInitialDir;
    NomFichierControle.clear();
    SuppressionFichiersResiduels = false;
  }
  bool ChoixUtilisateur = true;
  Chaine InitialDir;
  Chaine NomFichierControle;
  bool SuppressionFichiersResiduels = false;
};

// The choices made when a new base is created; they configure the base
// once its tables are open and before its tables' creation step.
struct IParametrageCreationBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{6727DA6F-A2EB-4130-A881-A218A32A9BA5}");
  virtual void Parametrer(TNetBase* ANetBase) = 0;
};

enum TypeEvenementNetBase : uint8_t {
  evt_NomBaseChange,
  evt_ChargementBaseChange,
  evt_ChargementBaseChangeQRT,
  evt_FinLectureBase,
  evt_FinLectureParametresUtilisateurs,
  evt_DestructionBase,
};

// The base answers its control through its control file and its work
// session through the session object it owns (`CreerSessionDeTravail`).
class TNetBase : public TObjetInterfacable,
                 public virtual INetDonneesDeBase,
                 public virtual IInfosNetBase,
                 public virtual IControleBase,
                 public virtual ISessionDeTravail,
                 public virtual IBaseDeDonnees {
  ZV_INTERFACES(TObjetInterfacable, INetDonneesDeBase, IInfosNetBase, IControleBase, ISessionDeTravail,
                IBaseDeDonnees)
 public:
  // The base of rank ARang over ABaseXi (not owned), reading and writing
  // with the formatter classes of AListe (the product's, by default).
  TNetBase(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats, const TRef<TListeNetFormatterClass>& AListe);
  ~TNetBase() override;
  // Creates the session and the net data (CreerNetDonnees).
  void AfterConstruction() override;
  // While the whole base is there: `evt_DestructionBase` is fired first,
  // then the derived bases' own step (`AvantDestruction`), then the session,
  // which counts on the base, goes.
  void BeforeDestruction() final;

  // --- Registry of net data and files ---
  // Registers the datum (owned by the base) in the file of suffix ASuffixe
  // (created when none matches).
  void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee, const Chaine& ASuffixe);
  // Also the "PARAMBASE" datum, which lives in no file's DATA sections.
  // While files are read, the name first passes through the reading
  // formatter's translator (with the version read).
  TCustomNetDonnee* NetDonneeDeNom(const Chaine& ANom) const {
    if (FTranslateurNomNetDonnee) [[unlikely]]
      return NetDonneeDeNomExact(FTranslateurNomNetDonnee->TraduireNomNetDonnee(ANom, FVersionLue));
    return NetDonneeDeNomExact(ANom);
  }
  // The net Xi table of that name (the same translation), nil when none.
  TNetXi* NetXiDeNom(const Chaine& ANom) const;
  // The translator of the names read (nil when names are read as written):
  // set from the reading formatter for the time a file is read.
  const INetTranslateurNomNetDonnee* TranslateurNomNetDonnee() const { return FTranslateurNomNetDonnee; }
  void SetTranslateurNomNetDonnee(const INetTranslateurNomNetDonnee* ATranslateur) {
    FTranslateurNomNetDonnee = ATranslateur;
  }
  // The blocks of base parameters (owned by the base).
  TNetDonneeParametresBase* NetDonneeParametresBase() const { return FNetDonneeParametresBase.get(); }
  // Registers the persistence of one block (owned by the base).
  void AjouterNetParametresBase(TNetParametresBase* ANetParametresBase) {
    FNetDonneeParametresBase->AjouterNetParametresBase(ANetParametresBase);
  }
  int NbNetDonnees() const { return static_cast<int>(FNetDonnees.size()); }
  int NbNetFichiers() const { return static_cast<int>(FNetFichiers.size()); }
  TNetFichier* NetFichier(int AIndice) const { return FNetFichiers[static_cast<size_t>(AIndice)].get(); }
  TNetControleBase* ControleBase() const { return FControleBase; }
  const std::vector<TCustomNetTable*>& NetTables() const { return FNetTables; }
  // The Xi table of each net table, in the order of NetTables() (nil for a
  // net table that has none): what a transaction opens a level on, without
  // a cast per table each time.
  const std::vector<TXi*>& XisNetTables() const { return FXisNetTables; }
  TBaseXi* BaseXi() const { return FBaseXi; }
  const TRef<TListeNetFormatterClass>& ListeNetFormatterClass() const { return FListeNetFormatterClass; }

  // --- States, versions, events ---
  // Nothing when the state is already as asked. Entering: the tables are
  // told first, then the state is set; leaving: the state is cleared, then
  // the tables are told. `ebEnEnvoiPartiel` switches the net files' data
  // into partial sending once set and out of it once cleared.
  void ActiverEtatBase(TypeEtatBase AEtat);
  void DesactiverEtatBase(TypeEtatBase AEtat);
  TypeEtatsBase GetEtatsBase() override { return FEtatsBase; }
  bool EstChargee() const { return AvecEtat(FEtatsBase, ebBaseChargee); }
  // Stores the version; a change of its first three components rebuilds
  // the net data for that layout (the tables keep their information).
  void SetVersion(const TypeVersion& AVersion, bool AEstVersionLue);
  TypeVersion GetVersionFichier() override { return FVersionLue; }
  TypeVersion GetVersionBase() override { return FVersion; }
  // The version this program writes (set by the creator of the base).
  TypeVersion GetVersionEcriture() override { return FVersionEcriture; }
  void SetVersionEcriture(const TypeVersion& AVersion) { FVersionEcriture = AVersion; }
  uint32_t GetRangBase() override { return FRangBase; }
  TypeProduitMorvane ProduitLu() const { return FProduitLu; }
  void SetProduitLu(TypeProduitMorvane AProduit) { FProduitLu = AProduit; }
  const Chaine& NomBase() const { return FNomBase; }
  bool SetNomBase(const Chaine& ANomBase);
  TypeModeOuvertureFichier ModeOuvertureFichier() const { return FModeOuvertureFichier; }
  // The mode the files were locked in (by the locking of the base's files).
  void SetModeOuvertureFichier(TypeModeOuvertureFichier AMode) { FModeOuvertureFichier = AMode; }
  TMulticastEvent<void(TNetBase*, TypeEvenementNetBase)> Evenements;

  // --- Opening, reading, writing ---
  virtual void OuvrirBase();
  virtual void FermerBase();
  void GererArticlesInitiaux(bool AChercherSeulement);
  // True when the verdict on the file is settled: the read version is
  // readable up to the written one on three components (no error), else
  // "Lecture de base ultérieure impossible".
  virtual bool VerifierVersionLisible(int ACodeAnalyse, const TClasseNetFormatter* AClasse, TRef<IErreur>& AErreur,
                                      const TypeVersion& AVersion);
  // Called on every header read, before its content: a base refuses a
  // file of another product or version by raising (by default nothing).
  virtual void VerifierEnteteFichier(const TypeEnteteNetFichier& AEntete) {}
  // Raises EExceptionNet with the verdict's error or the code's text.
  void AnalyserFichierPourOuverture(const Chaine& ANomFichier, const TClasseNetFormatter*& AClasse,
                                    TypeProduitMorvane& AProduit, TypeVersion& AVersion);
  // Analyses the file (raising as above) and takes its product, its version
  // (SetVersion with AEstVersionLue) and its name as the base's.
  void AdopterFichier(const Chaine& ANomFichier, bool AEstVersionLue);
  // From AFormatter's stream (one block per net file) or, nil, from the
  // open files. Any failure: EExceptionAbandonLecture, the base emptied.
  virtual void LireBase(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur);
  virtual void LireBaseDepuisStream(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur);
  void LireBaseDepuisFichiers(const Chaine& ANomFichierControle, TypeModeOuvertureFichier AMode,
                              TRef<IErreur>& AErreur);
  // To the base's files (nil) or into AFormatter, one block per file.
  virtual void EcrireBase(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur);
  // Each open file copied whole as one block.
  void SerialiserBase(IBinaryFormatter* AFormatter);
  void SerialiserBaseSansNetDonnees(IBinaryFormatter* AFormatter, const std::vector<Chaine>& ANomsExclus);
  void FermerFichiers();
  // Executes a command read from a file on this base.
  virtual void ExecuterCommandeLocale(TOrdreReseau* ACommande, TRef<IErreur>& AErreur);

  // --- INetDonneesDeBase ---
  TCustomNetDonnee* NetDonneeDeNom(const Chaine& ANom) override {
    return static_cast<const TNetBase*>(this)->NetDonneeDeNom(ANom);
  }
  Chaine GetNomBase() override { return FNomBase; }

  // --- IControleBase (the control file's) ---
  bool GetFichierControleOuvert() override { return FControleBase->Fichier() != nullptr; }
  bool GetMiseAJourActive() override { return FControleBase->MiseAJourActive; }
  void SetMiseAJourActive(bool AValeur) override { FControleBase->MiseAJourActive = AValeur; }
  bool GetSauverModifications() override { return FControleBase->SauverModifications; }
  void SetSauverModifications(bool AValeur) override { FControleBase->SauverModifications = AValeur; }

  // --- ISessionDeTravail (the session object's) ---
  void ReInitialiserSession() override {
    if (FSession) FSession->ReInitialiserSession();
  }
  void DeclencherSessionModifiee() override {
    if (FSession) FSession->DeclencherSessionModifiee();
  }
  bool GetSessionModifiee() override { return FSession && FSession->GetSessionModifiee(); }
  TNetSessionDeTravail* Session() const { return FSession.get(); }
  // The base's events (the session's change among them).
  TMulticastEventsManager* GestionnaireEvenements() const { return FGestionnaireEvenements.get(); }

  // --- IBaseDeDonnees ---
  bool EnSimulation() override { return FRangBase != 0; }
  bool EnTransaction() override { return false; }
  void CommencerTraitementServeur() override;
  void TerminerTraitementServeur() override;
  bool TraitementEnCours() const { return FTraitementEnCours; }

  // --- Creation, parameters alone, size, copies (net/netbase/NetBaseFichiers.cpp) ---
  // A new empty base of the writing version in memory: the tables opened
  // and configured for a creation, the initial articles created; with
  // AUniquementEnMemoire the base is marked loaded and the end of reading
  // and of the user settings are announced. A failure closes the base and
  // goes on.
  virtual void CreerBaseMemoire(bool AUniquementEnMemoire, TRef<IErreur>& AErreur,
                                IParametrageCreationBase* AParametrage = nullptr);
  // The same, then the base's files created under that name in AMode (or
  // the default mode), written, and read back. A failure closes the base
  // and its files and goes on; files existing before are then as they were
  // or hold a complete version (see the writing of a file).
  void CreerBaseAvecFichiers(const Chaine& ANomFichierControle, TypeModeOuvertureFichier AMode,
                             TRef<IErreur>& AErreur, IParametrageCreationBase* AParametrage = nullptr);
  // Save-as: the base written whole under another name, which it takes.
  // The name is the user's (`DemanderNomEnregistrerSous` from the initial
  // folder; a refusal raises EExceptionAbandonUtilisateur) or the one
  // imposed; a name without folder lies in the base's folder. The same
  // name (letter case aside) only writes the base. Otherwise files of the
  // target that another process holds are refused before anything is
  // touched ("Le fichier %s est utilisé par un autre processus"); with the
  // deletion flag the target's files and per-user files go first; the base
  // closes its files, takes the name (state ebEnEnregistrerSous for the
  // time of the write), writes its files in its open mode, copies its other
  // files (those of the old name found with the extensions and flags, the
  // net files excluded) under the new root, and runs
  // `FaireApresEnregistrerSous` with the old name. A failed write takes
  // the old name back, reopens the old files and raises on.
  void EnregistrerSous(const TInfosFichierEnregistrerSous* AInfos, const std::vector<Chaine>& AExtensions,
                       bool AExclureExtensions, bool AAvecFichiersUtilisateurs, TRef<IErreur>& AErreur);
  // The mode files are locked in when none is given.
  virtual TypeModeOuvertureFichier GetModeOuvertureParDefaut() { return GOF_LectureEcriture; }
  // Rewrites the base parameters of the open control file: when their
  // encoded size is unchanged only the header and PARAM section are
  // rewritten, else the whole control file. The new bytes are built
  // before anything is touched; a failure to build them leaves the file as
  // it was.
  void EcrireParametresBases(TRef<IErreur>& AErreur);
  // Reads only the header and the base parameters of that control file
  // (opened read-only, closed again). False when the file does not exist or
  // cannot be read.
  bool LireParametresSeulement(const Chaine& ANomFichier);
  // The sum of the net files' sizes.
  int64_t GetTailleBase() const;
  // The identity, version and tables' information of ANetBaseSource.
  void CopierDepuisNetBase(TNetBase* ANetBaseSource);
  // A new base of this one's class (owned by the caller), of the same rank,
  // Xi base and formatter list, in the state ebCopieNonProprietaire alone,
  // holding what CopierDepuisNetBase copies from this one.
  TNetBase* CreateCopie();
  virtual void CopierIdentiteDepuis(TNetBase* ANetBaseSource) { FProduitLu = ANetBaseSource->FProduitLu; }

  // --- Look-ups and counts ---
  // -1 when absent.
  int IndiceNetTable(const TCustomNetTable* ANetTable) const;
  int IndiceNetFichier(const TNetFichier* ANetFichier) const;
  // The net files whose file does not exist.
  int NbFichiersManquants() const;
  // A new association (owned by the caller) from each table's name to its
  // number of articles.
  TAssociationStringCardinal* GetNombreArticlesParTable() const;
  // Drops net files from the end until ANombre remain (the control file
  // always remains).
  void GarderNetFichiers(int ANombre);
  void SauverArticlesCourants();
  void RestaurerArticlesCourants();
  bool EstModifiee() { return GetSessionModifiee(); }
  // A new GUID text at every write to the base's own files; empty while
  // ebIdentifiantBaseNul is set.
  Chaine IdentifiantBase() const;

  // --- Files of an older layout ---
  // The names of the files of the layout read that the current layout no
  // longer has (empty: none); the next write to the base's files deletes
  // them.
  const std::vector<Chaine>& FichiersObsoletes() const { return FFichiersObsoletes; }
  // Called after a read from files of another layout, with the names of
  // the files read, before the base takes the current layout: keeps those
  // the current layout does not have, and tells `TraiterFichiersObsoletes`.
  void NoterFichiersObsoletes(const std::vector<Chaine>& ANomsLus);
  // The names of the current net files.
  std::vector<Chaine> NomsFichiers() const;
  // Deletes the obsolete files and forgets them.
  void SupprimerFichiersObsoletesDeLaBase();
  // Before a write to the base's own files: out of conversion, the obsolete
  // files deleted, a new identifier.
  void PreparerEcritureFichiersBase();
  virtual void TraiterFichiersObsoletes(const std::vector<Chaine>& AFichiers) {}
  // Deletes each named file that lies in the base's folder and is not one
  // of its current files, ignoring failures.
  virtual void SupprimerFichiersObsoletes(const std::vector<Chaine>& AFichiers);

  // --- Network notifier ---
  // The notifier that collects the commands of a server processing step
  // (nil here: none; a base that commits commands gives its own).
  virtual TNetNotifiantReseau* NotifiantReseau() const { return nullptr; }
  // The server processing step: the notifier collects while it runs and
  // sends when it ends; then the files needing it are flushed. A flush that
  // fails physically is journalled ("Base", "Anomalie"), closes the base and
  // raises EExceptionArretServeurNecessaire ("Erreur écriture fichier :
  // Flush"). False when a step already runs.
  bool CommencerTraitementServeurAvecNotifiant();
  void TerminerTraitementServeurAvecNotifiant();

 protected:
  // The pre-destruction step of a derived base, after `evt_DestructionBase`
  // and before any destructor runs; a derived base's members are all there.
  virtual void AvantDestruction() {}
  // Creates the net data and the parameter blocks' persistences of the
  // base's layout (FVersion).
  virtual void CreerNetDonnees() {}
  // The datum of the base parameters (a plain "PARAMBASE" by default), made
  // with the base and at every change of layout.
  virtual TNetDonneeParametresBase* CreerNetDonneeParametresBase();
  // A derived base's own control file, given by its constructor before
  // anything is read or written (owned from then on).
  void RemplacerControleBase(TNetControleBase* AControle);
  // The session object (a plain TNetSessionDeTravail, which tracks no
  // change, by default); made once, after construction.
  virtual TNetSessionDeTravail* CreerSessionDeTravail();
  virtual void TerminerCreationNetDonnees() {}
  virtual void FaireApresChargementBase(TRef<IErreur>& AErreur) {}
  // The steps around a read from files and a creation: the net files that
  // must be read and do not exist, before any is opened (nothing here; a
  // base may abandon the reading by raising); the end of a successful read
  // or creation, with the version read (true here); the title and message
  // shown for a reading abandoned for that cause, other than a silent one
  // (false here: the exception's own); the step after a failed read, the
  // files closed (nothing here).
  virtual void SignalerFichiersManquants(const std::vector<TNetFichier*>& AFichiers) {}
  virtual bool TerminerChargement(const TypeVersion& AVersionLue) { return true; }
  virtual bool DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACause, const TypeVersion& AVersionLue,
                                                     Chaine& ATitre, Chaine& AMessage) {
    ATitre.clear();
    AMessage.clear();
    return false;
  }
  virtual void ReInitialiserBaseChargee() {}
  // Save-as: the name asked of the user from that folder (false: refused;
  // here false with an empty name), and the step after the base has taken
  // its new name, with the old one (nothing here).
  virtual bool DemanderNomEnregistrerSous(const Chaine& AInitialDir, Chaine& ANomFichier,
                                          bool& ASuppressionFichiersResiduels) {
    ANomFichier.clear();
    ASuppressionFichiersResiduels = false;
    return false;
  }
  virtual void FaireApresEnregistrerSous(const Chaine& AAncienNom) {}
  // Empties the tables (the Xi base's).
  virtual void ViderBaseXi();

  // A new base of this class, not yet filled (for CreateCopie): a derived
  // base that has its own data answers one of its own class.
  virtual TNetBase* CreerBaseDeMemeClasse(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats,
                                          const TRef<TListeNetFormatterClass>& AListe);

  // Frees the net data (a derived base calls it before freeing the tables
  // they persist).
  void OublierNetDonnees();

 private:
  void LireBaseEtapes(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur);
  TCustomNetDonnee* NetDonneeDeNomExact(const Chaine& ANom) const;

  uint32_t FRangBase;
  TBaseXi* FBaseXi;
  TypeEtatsBase FEtatsBase;
  TRef<TListeNetFormatterClass> FListeNetFormatterClass;
  TypeVersion FVersion{}, FVersionLue{}, FVersionEcriture{};
  TypeProduitMorvane FProduitLu = PMV_NONASSIGNE;
  Chaine FNomBase;
  TypeModeOuvertureFichier FModeOuvertureFichier = GOF_Aucun;
  bool FTraitementEnCours = false;
  TNetControleBase* FControleBase;  // FNetFichiers[0]
  // Freed by the destructor in its own order (see ~TNetBase); the session
  // before the destructors (see BeforeDestruction).
  TPossede<TNetDonneeParametresBase> FNetDonneeParametresBase;
  TPossede<TMulticastEventsManager> FGestionnaireEvenements;
  TPossede<TNetSessionDeTravail> FSession;
  std::vector<TPossede<TNetFichier>> FNetFichiers;        // 0 is the control file
  std::map<Chaine, TPossede<TCustomNetDonnee>> FNetDonnees;
  std::vector<TCustomNetTable*> FNetTables;
  std::vector<TXi*> FXisNetTables;  // in step with FNetTables
  std::vector<Chaine> FFichiersObsoletes;
  Chaine FIdentifiantBase;
  const INetTranslateurNomNetDonnee* FTranslateurNomNetDonnee = nullptr;  // the reading formatter's
};
