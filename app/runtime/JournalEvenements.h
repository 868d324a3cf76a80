// Event journals: events worth keeping for the administrator (a database
// anomaly, a backup, an import) go to two journals at once.
//
// - The HTML journal: a file under the user's application-data folder
//   ("JournalEvenements/Journal.log") that is also its own viewer page: it
//   begins with the UTF-8 byte-order mark and a page of styles and scripts,
//   then each event is one line "<SCRIPT>AjouterEvenement (...);</SCRIPT>".
//   Every value written is escaped for a JavaScript string inside a script
//   element (quotes, backslashes, line breaks, "<", ">", "&" and the other
//   control characters), so no text from outside can end the script or add
//   markup to the page; the page itself inserts values as text. Past
//   1,000,000 bytes the file is copied to "Backup_dd_mm_yy__hh_nn_ss_zzz.log"
//   and started again; the oldest backups (by modification time) are removed
//   until 10 remain.
// - The machine's system log (syslog), under the journal's source name.
//
// Each event has a category, declared first with an activation level, a
// priority word, a description and details. `TSingletonJournalEvenements`
// holds the process-wide pair; the application declares its categories at
// launch and any subsystem adds events through it.
//
// Writing never raises: a failure loses the event.
//
// Thread contract: REQUIRES one thread at a time (the main thread); the
// folder settings are read when a journal is created.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/containers/Association.h"
#include "foundation/object/Possede.h"
#include "foundation/object/TObjetInterfacable.h"
#include "platform/text/Text.h"

class TFormateurTexte;

// ---- Folders ----

// The folder of the program file, ending with "/"; computed once.
Chaine RepertoireApplication();
// The folder of the data installed with the program (the documents it
// ships), ending with "/": RepertoireDonneesDuProgramme of the program's
// folder.
Chaine RepertoireDonneesApplication();
// For a program installed as "<prefix>/bin/<program>", "<prefix>/share/morvane/";
// a program whose folder is not named "bin" (a build tree, a program
// unpacked in one folder) keeps its data in its own folder. ARepertoire
// ends with "/", and so does the answer.
Chaine RepertoireDonneesDuProgramme(const Chaine& ARepertoire);
// The system's temporary folder ($TMPDIR, else /tmp), ending with "/".
Chaine RepertoireTemporaireSysteme();

// The user's application-data and temporary folders of the application, as
// the application object sets them at start (each ending with "/"). Until
// set: $XDG_DATA_HOME (else ~/.local/share) followed by "/Morvane/", and the
// system's temporary folder followed by "Morvane-" and the user's number.
void DefinirRepertoiresUtilisateurJournal(const Chaine& AApplicationData, const Chaine& ATemp);
Chaine RepertoireUserApplicationDataJournal();
Chaine RepertoireUserTempJournal();

// ---- Journals ----

class TCategorie : public TObject {
 public:
  TCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription, bool AObligatoire,
             uint32_t ANiveauActivationMax, uint32_t ANiveauActivation);
  const Chaine& Ident() const { return FIdent; }
  const Chaine& Nom() const { return FNom; }
  const Chaine& Description() const { return FDescription; }
  bool Obligatoire() const { return FObligatoire; }
  uint32_t NiveauActivation() const { return FNiveauActivation; }
  void SetNiveauActivation(uint32_t v) { FNiveauActivation = v; }
  uint32_t NiveauActivationMax() const { return FNiveauActivationMax; }

 private:
  Chaine FIdent;
  Chaine FNom;
  Chaine FDescription;
  bool FObligatoire;
  uint32_t FNiveauActivation;
  uint32_t FNiveauActivationMax;
};

struct IJournalEvenements : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{BE4C30A3-9420-45EA-9283-8518D5A630CE}");
  virtual void AjoutEvenement(const Chaine& AIdent, const Chaine& APriorite, const Chaine& ADescription,
                              const Chaine& ADetails, uint32_t ANiveau) = 0;
  virtual void AjoutCategorie(const Chaine& AIdent, const Chaine& ACategorie, const Chaine& ADescription,
                              bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) = 0;
};

// The priority words.
Chaine PrioriteInfo();
Chaine PrioriteWarning();
Chaine PrioriteErreur();
Chaine PrioriteSuccesSecurite();
Chaine PrioriteEchecSecurite();

// Opens a document with the desktop's viewer; replaceable (tests).
using TOuvreurDocuments = std::function<void(const Chaine& AFichier)>;
void DefinirOuvreurDocuments(TOuvreurDocuments AOuvreur);

class TJournalEvenementsHTML : public TObjetInterfacable, public IJournalEvenements {
  ZV_INTERFACES(TObjetInterfacable, IJournalEvenements)
 public:
  // The journal folder is ARepertoireSource (default: the user's
  // application-data folder) joined with ARepertoiresJournal (default
  // "JournalEvenements"); the file is ANomJournal (default "Journal")
  // followed by ".log". Declares the category "Interne".
  TJournalEvenementsHTML(const Chaine& ARepertoireSource = {}, const Chaine& ARepertoiresJournal = {},
                         const Chaine& ANomJournal = {});
  ~TJournalEvenementsHTML() override;

  void AjoutCategorie(const Chaine& AIdent, const Chaine& ACategorie, const Chaine& ADescription, bool AObligatoire,
                      uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
  // Writes the event when its category is known and at a level of at least
  // ANiveau.
  void AjoutEvenement(const Chaine& AIdent, const Chaine& APriorite, const Chaine& ADescription,
                      const Chaine& ADetails, uint32_t ANiveau) override;
  // Sets the level of a known category; an unknown ident is ignored.
  void NiveauActivationCategorie(const Chaine& AIdent, uint32_t ANiveauActivation);
  // A new list of the categories in key order, not owning them.
  TObjectList* Categories() const;
  // Copies the journal to the temporary folder as "<name>.html" and opens it.
  void AfficherJournal();
  Chaine NomFichier() const;
  const Chaine& Repertoire() const { return FRepertoireSource; }

 private:
  bool Ouvrir();
  void EcrireEvenement(const TCategorie& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                       const Chaine& ADetails, const Chaine& ADate, const Chaine& AHeure);
  void Rotation(const Chaine& ADate, const Chaine& AHeure);

  Chaine FRepertoireSource;
  Chaine FNomJournal;
  Chaine FExtension = u".log";
  Chaine FPrefixeBackUp = u"Backup";
  Chaine FRepertoireTemp;
  int64_t FTailleMax = 1000000;
  int FMaxSauvegardes = 10;
  TPossede<TAssociationStringObject> FCategories;
  TPossede<TFormateurTexte> FFormateur;  // the open journal file, from the first event
  int FFichier = -1;                     // its descriptor, owned by FFormateur's stream
  Chaine FRefus;                          // why the file was last refused (told once)
};

// The system log's writer. `LogMessage` opens the log on first use.
class TEventLogger : public TObject {
 public:
  // Where messages go; the default writes to syslog (replaceable for tests).
  using TSortie = std::function<void(const Chaine& ASource, int AEventType, const Chaine& AMessage)>;
  static void DefinirSortie(TSortie ASortie);

  explicit TEventLogger(const Chaine& ANomSource);
  ~TEventLogger() override;
  const Chaine& NomSource() const { return FNomSource; }

  void LogMessage(const Chaine& AMessage, int AEventType, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageErreur(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageAvertissement(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageInformation(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageSuccesSecurite(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageEchecSecurite(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie);

 private:
  Chaine FNomSource;
  std::string FIdentSyslog;  // kept alive while the log is open
  bool FOuvert = false;
};

// The system-log journal: the machine's event log, here syslog. The class
// keeps the name the product's programs give their system event journal.
class TJournalEvenementsWindows : public TObjetInterfacable, public IJournalEvenements {
  ZV_INTERFACES(TObjetInterfacable, IJournalEvenements)
 public:
  TJournalEvenementsWindows();
  ~TJournalEvenementsWindows() override;

  // A new category name takes the next event number.
  void AjoutCategorie(const Chaine& AIdent, const Chaine& ACategorie, const Chaine& ADescription, bool AObligatoire,
                      uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
  // Writes "ident CR LF description CR LF details CR LF" whatever the level.
  void AjoutEvenement(const Chaine& AIdent, const Chaine& APriorite, const Chaine& ADescription,
                      const Chaine& ADetails, uint32_t ANiveau) override;
  uint32_t NumeroCategorie(const Chaine& ANom) const { return F_Categories_IDJEW->GetValeur(ANom); }
  const TEventLogger& EventLogger() const { return *FEventLogger; }

 private:
  TPossede<TAssociationStringCardinal> F_Categories_IDJEW;
  TPossede<TEventLogger> FEventLogger;
  uint32_t FNombreCat = 0;
};

class TJournaux : public TObject {
 public:
  TJournaux(const Chaine& ARepertoireSource, const Chaine& ARepertoiresJournal, const Chaine& ANomJournal);
  ~TJournaux() override;

  void AjoutCategorie(const Chaine& AIdent, const Chaine& ACategorie, const Chaine& ADescription, bool AObligatoire,
                      uint32_t ANiveauActivationMax, uint32_t ANiveauActivation);
  void AjoutEvenement(const Chaine& AIdent, const Chaine& APriorite, const Chaine& ADescription,
                      const Chaine& ADetails, uint32_t ANiveau);
  void AfficherJournal() { GetJournalHTML()->AfficherJournal(); }
  TJournalEvenementsHTML* GetJournalHTML() const;
  TJournalEvenementsWindows* GetJournalWindows() const;
  bool AvecHTML = true;
  bool AvecJEW = true;

 private:
  TObjectList FListeJournalEvenement;
};

// The process-wide journals, created at first use and freed at the end of
// the program. Events added before any journal exists are dropped.
struct TSingletonJournalEvenements {
  static void AjoutCategorie(const Chaine& AIdent, const Chaine& ACategorie, const Chaine& ADescription,
                             bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation);
  static void AjoutEvenement(const Chaine& AIdent, const Chaine& APriorite, const Chaine& ADescription,
                             const Chaine& ADetails, uint32_t ANiveau);
  static void AfficherJournal();
  static TObjectList* Categories();
  static void NiveauActivationCategorie(const Chaine& AIdent, uint32_t ANiveauActivation);
  static TJournalEvenementsHTML* ObjJournalHTML();
  static void SetAvecHTML(bool AValeur);
  static void SetAvecJEW(bool AValeur);
  // Creates the journals with that journal name; once they exist, changes
  // nothing.
  static void DefinirJournalHTML(const Chaine& ANomJournal);
  // Frees the journals (the end of the program; tests).
  static void Finaliser();
  static bool Existe();
};
