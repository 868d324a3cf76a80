// Option sets: diagnostic and tuning switches kept in plain variables.
//
// An option set (`TOptionsWrapper` subclass) binds each of its variables to
// a dotted key of a property tree, with a default and a description. The set
// can be filled from the variables (`Initialiser`), applied back to them
// (`Valider`), listed and edited option by option, and saved to or read from
// an XML options file whose root element is "Options".
//
// Options files live in the user's configuration folder
// (`RepertoireOptions`: $XDG_CONFIG_HOME/zentavio/, else
// ~/.config/zentavio/), which only the user may write. A file is opened as
// app/system/FichiersSurs.h says: a link, a FIFO or anything but a regular
// file, a file or folder that other users may write or that is owned by
// someone other than the user or root, is refused, logged and left in place;
// so is a file that met a lack of memory or a failure of the system (it is
// read at a later start). Before a file is read the user is asked to confirm
// through the installed confirmation hook; when the program runs unattended
// (or no hook is installed) the question is written to the options log
// instead and the file is read. A file larger than the cap, or that cannot
// be parsed, read or applied whole, is moved aside ("<file>.bak") with the
// reason in the log, never deleted, and every variable keeps the value it
// had before.
//
// Thread contract: none; option sets and their variables belong to the main
// thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/object/TObjetInterfacable.h"
#include "foundation/object/TypeInfo.h"
#include "foundation/props/TProprietes.h"

enum TypeModeLiaison : uint8_t {
  mlInitWrapper = 0,   // fill the trees from the variables
  mlValidWrapper = 1,  // copy the trees' values into the variables
};

// The editor of one option value, implemented by the options form.
struct IOptionSaisiesDiverses : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{32DF87D5-B3FE-4235-A270-3162E2EDA608}");
  // True when the user confirmed a new value, which is then in AValeurSaisie.
  virtual bool SaisirUneValeurPropriete(TProprietes::TypeValeurProp& AValeurSaisie, const Chaine& ACaption,
                                        TObject* AParent, const std::vector<Chaine>& AListeValeurs) = 0;
};

// What a set knows of a key besides its values.
struct TAutreInfo {
  Chaine Description;
  Chaine StrDuType;  // enumeration or set type name, empty otherwise
  std::vector<Chaine> ListeEnum;
};

class TOptionsWrapper : public TObject {
 public:
  explicit TOptionsWrapper(Chaine ANomOptions = Chaine());
  ~TOptionsWrapper() override;

  // Each set binds its own variables.
  virtual void BindOptions(TypeModeLiaison AMode) = 0;
  // The class name, shown in the confirmation before a file is read.
  virtual Chaine NomClasse() const = 0;

  const Chaine& NomOptions() const { return FNomOptions; }
  TProprietes* ValeurOptions() const { return FValeurOptions.get(); }
  TProprietes* ValeursParDefaut() const { return FValeursParDefaut.get(); }
  const TAutreInfo* AutreInfo(const Chaine& AClef) const;
  IOptionSaisiesDiverses* OptionSaisiesDiverses() const { return FOptionSaisiesDiverses.get(); }
  void SetOptionSaisiesDiverses(IOptionSaisiesDiverses* AEditeur) { FOptionSaisiesDiverses = TRef<IOptionSaisiesDiverses>(AEditeur); }

  // Binding: each records the key; mlInitWrapper stores the variable's value
  // and the default and records the description; mlValidWrapper copies the
  // current value into the variable when the key is present.
  void Bind(const Chaine& APathProp, int32_t& AVal, int32_t AValDef, const Chaine& ADescr, TypeModeLiaison AMode);
  void Bind(const Chaine& APathProp, uint32_t& AVal, uint32_t AValDef, const Chaine& ADescr, TypeModeLiaison AMode);
  void Bind(const Chaine& APathProp, int64_t& AVal, int64_t AValDef, const Chaine& ADescr, TypeModeLiaison AMode);
  void Bind(const Chaine& APathProp, long double& AVal, long double AValDef, const Chaine& ADescr,
            TypeModeLiaison AMode);
  void Bind(const Chaine& APathProp, TDateTime& AVal, TDateTime AValDef, const Chaine& ADescr, TypeModeLiaison AMode);
  void Bind(const Chaine& APathProp, Chaine& AVal, const Chaine& AValDef, const Chaine& ADescr, TypeModeLiaison AMode);
  void Bind(const Chaine& APathProp, bool& AVal, bool AValDef, const Chaine& ADescr, TypeModeLiaison AMode);
  // A sub-tree variable owns its tree: the trees of the set keep copies, and
  // mlValidWrapper replaces the variable's tree by a copy of the stored one.
  void Bind(const Chaine& APathProp, TProprietes*& AVal, const TProprietes* AValDef, const Chaine& ADescr,
            TypeModeLiaison AMode);
  // A one-byte enumeration stored as an Integer; the type's name and value
  // names come from its description.
  void BindEnum(const Chaine& APathProp, uint8_t& AVal, uint8_t AValDef, const Chaine& ADescr,
                PTypeInfo ATypeInfoEnum, TypeModeLiaison AMode);
  // A set of ATaille bytes (at most 32); with a description (may be nil),
  // the set type's name and the value names of its element type.
  void BindSet(const Chaine& APathProp, void* AVal, const void* AValDef, const Chaine& ADescr, int32_t ATaille,
               PTypeInfo ATypeInfoSetOf, TypeModeLiaison AMode);
  // An empty sub-tree under that key in both trees when it is not there yet.
  void AddSubTree(const Chaine& ANomClef);

  // Empties both trees and the key information.
  void Vider();
  // Vider, then BindOptions(mlInitWrapper).
  void Initialiser();
  // BindOptions(mlValidWrapper).
  void Valider();

  // The options file: RepertoireOptions(), the set's name, ".xml".
  Chaine FichierSauvegarde() const;
  // Reads the options file when it exists and may be trusted, after the
  // confirmation, and applies it whole or not at all; a file that fails is
  // moved aside.
  void FromFile();
  // Writes the current values; any failure is ignored (the previous file,
  // if any, stays whole).
  void ToFile();
  void DeleteFile();
  // Reads the file of a new set (AInstance, taken over), then frees it.
  static void ChargerDepuisFichier(TOptionsWrapper* AInstance);

  // Listing, option n counting from 0 in the enumeration order of the
  // current values.
  int32_t GetNbOptions() const;
  int32_t NbOptions() const { return GetNbOptions(); }
  bool OptionNumero(int32_t ANumero, Chaine& AClef, TProprietes::TypeValeurProp& AValeur) const;
  Chaine NomOptionNumero(int32_t ANumero) const;
  Chaine DescriptionOptionNumero(int32_t ANumero) const;
  // Raise the tree's not-found error when the key has no default.
  bool EstValeurParDefautOptionNumero(int32_t ANumero) const;
  bool AffecterValeurParDefautAOptionNumero(int32_t ANumero);
  Chaine TypeOptionNumero(int32_t ANumero) const;
  Chaine ValeurOptionNumero(int32_t ANumero) const;
  // A Boolean is flipped at once; any other value goes to the editor.
  bool EditerOptionNumero(int32_t ANumero, TObject* AParent);

 private:
  void Noter(const Chaine& APathProp, const Chaine& ADescr, PTypeInfo AType = nullptr,
             const std::vector<Chaine>* ANoms = nullptr);

  Chaine FNomOptions;
  TPossede<TProprietes> FValeurOptions;
  TPossede<TProprietes> FValeursParDefaut;
  std::map<Chaine, TAutreInfo> FAutresInfos;
  TRef<IOptionSaisiesDiverses> FOptionSaisiesDiverses;
};

// The folder of the options files, ending with "/": "zentavio/" in the
// user's configuration folder; empty (no options files) when the environment
// gives no such folder or a relative one. DefinirRepertoireOptions replaces it (tests); an
// empty text goes back to the user's folder.
Chaine RepertoireOptions();
void DefinirRepertoireOptions(const Chaine& ARepertoire);

// Asks the user to confirm reading an options file; true reads it.
using TDemandeConfirmationOptions = std::function<bool(const Chaine& AQuestion)>;
void DefinirDemandeConfirmationOptions(TDemandeConfirmationOptions ADemande);
// Unattended: no question is asked; it is logged and the file is read.
void DefinirSansSurveillance(bool ASansSurveillance);
bool SansSurveillance();
// Where the options write what they did without asking (default: standard
// error, one UTF-8 line each).
using TJournalOptions = std::function<void(const Chaine& ALigne)>;
void DefinirJournalOptions(TJournalOptions AJournal);

// The build's country of distribution.
enum TypePaysDistribution : uint8_t { FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC };
TypePaysDistribution PaysDeDistribution();
// "fr", "it", "be", "ch", "ne", "al", "an", "ar".
Chaine CodePaysDistribution();

// Product features that depend on the country and on debug options.
class TFonctionnaliteZV : public TObject {
 public:
  TFonctionnaliteZV() : FVersionPays(PaysDeDistribution()) {}
  TypePaysDistribution VersionPays() const { return FVersionPays; }
  // True when the debug option AvecDemandeReservation is on.
  bool GetGestionDemandeReservation() const;
  void SetGestionDemandeReservation(bool v) { FGestionDemandeReservation = v; }
  bool ObligationSuiviPublicationHTML() const { return FObligationSuiviPublicationHTML; }
  void SetObligationSuiviPublicationHTML(bool v) { FObligationSuiviPublicationHTML = v; }

 private:
  TypePaysDistribution FVersionPays;
  bool FGestionDemandeReservation = false;
  bool FObligationSuiviPublicationHTML = true;
};

// The feature object of the running application, which the application
// declares while it lives; nil in programs and tests that have none.
TFonctionnaliteZV* FonctionnaliteZVApplication();
void DefinirFonctionnaliteZVApplication(TFonctionnaliteZV* AFonctionnalite);
