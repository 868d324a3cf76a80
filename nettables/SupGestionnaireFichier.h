// The base file manager: the object through which the application opens,
// closes, saves, copies, creates and converts a product base file, with the
// user's dialogs and messages around the data engine's operations. It is
// made for one file name and one net base (not owned), and freed after one
// operation.
//
// Every operation reports its failure to the user (the skinned message
// box: an information has OK, a confirmation Yes and No) and answers false;
// none raises to its caller. Without a screen the built-in message-box
// procedure answers (Yes for a confirmation) and a file dialog cancels.
//
// The product's file rules sit in the virtual hooks:
// - before a read: a base whose backup ("<name>_ancien.ztv") another
//   process holds is not opened ("SupFichiFichierAncienUtilise"), nor a
//   backup whose original ("<name>.ztv") another process holds
//   ("SupFichiFichierOriginalUtilise"); holding is the net files' advisory
//   lock. Every path is built from the base file's own folder: the
//   process's current folder is never changed, so that the relative paths
//   of the rest of the program (the web service's among them) keep their
//   meaning;
// - after a read: an old ".smp" base being converted is saved under
//   another name in its folder at once;
// - before a save-as of a base being converted: the base as it was read is
//   kept beside it as "<name>_V_<a>_<b>_<c>.ztv" (the version read) with
//   its documents folder "<folder>/<name>_V_<a>_<b>_<c>"; when that copy
//   fails the save-as does not happen, for the older files of the base are
//   deleted by its first write in the current layout;
// - after a save-as of a base read below 7.0.0: the ".RLP" file of the base
//   file read is deleted.
//
// The programme table's dictionary of programmes before 8.0.4 (programme
// to subject) is emptied before and after each read: it only lives for
// the read that fills it.
//
// The application's side (the data client, the main window's events, the
// dialog of creation parameters, the subclass of manager it prefers) is
// reached through `IApplicationGestionnaireFichier` in the extension
// registry; without it: the base manager itself, the data client back to
// normal mode at once, no window to tell, no dialog of creation
// parameters, and no server to save the current base on.
//
// Thread contract: main thread.
#pragma once

#include "net/netbase/NetBase.h"

class TGestionnaireFichier;
class TSupParametrageCreationBase;

struct IApplicationGestionnaireFichier : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{C72D42CB-5B7D-4511-B274-56835D23197E}");
  // A manager (owned by the caller) of the class the application prefers.
  virtual TGestionnaireFichier* CreerGestionnaireFichier(const Chaine& ANomFichier, TNetBase* ANetBase) = 0;
  // The data client back to normal mode; false when that fails.
  virtual bool RepasserEnModeNormal() = 0;
  // The same and, when it succeeds, the base closed in the interface.
  virtual bool RepasserEnModeNormalEtFermerBase() = 0;
  // A timetable file loaded or unloaded; its name changed.
  virtual void FichierQrTCharge(bool ACharge) = 0;
  virtual void FichierQrTNomFichier() = 0;
  // The work session of the current net base restarted.
  virtual void InitSessionDeTravail() = 0;
  // The data server asked to save the base stream; false when it cannot.
  virtual bool SauverStream() = 0;
  // The dialog of the creation parameters; false: cancelled.
  virtual bool DemanderParametrageCreation(TSupParametrageCreationBase* AParametrage) = 0;
};

class TGestionnaireFichier : public TObject {
 public:
  // Keeps both; with a name, analyses the file (`AnalyserFichier`).
  TGestionnaireFichier(const Chaine& ANomFichier, TNetBase* ANetBase);

  // Through the application (owned by the caller).
  static TGestionnaireFichier* CreerDepuisApplication(const Chaine& ANomFichier, TNetBase* ANetBase);
  // The data client back to normal mode and the current base closed, then
  // the file read into the current net base.
  static bool OuvrirBaseDansInterface(const Chaine& ANomFichier);
  // The current net base closed (true when there is none).
  static bool FermerBaseDansInterface(bool AAvecEnvoiInfosUtilisateur);
  // The dialogs over the current net base.
  static bool DemanderEtCreerBase();
  static bool DemanderEtConvertirBase();
  static bool DemanderEtCopierBase();
  // The dialog of the creation parameters (the application's; false
  // without one).
  static bool DemanderParametrageCreation(TSupParametrageCreationBase* AParametrage);

  // Nothing (false) when the analysis failed. With cleaning the files are
  // held in read-write mode and the base is closed after the read.
  bool LireLaBase(bool AAvecNettoyage);
  bool FermerBase();
  bool EnregistrerLaBaseCourante();
  // The user chooses the name, from ANomRepertoire (empty: the base's
  // folder).
  bool EnregistrerLaBaseSous(const Chaine& ANomRepertoire);
  // An existing copy is replaced (asked first with AAvecMessageSuppr).
  bool CreerCopieDeLaBase(const Chaine& ANomCopie, bool AAvecMessageSuppr, const Chaine& ATitreProgression);
  bool CreerBase(const Chaine& ANomFichier, IParametrageCreationBase* AParametrageCreationBase);
  // The file read with its hour grid converted to the parameters' grid,
  // then saved under the name the user chooses.
  bool ConvertirBase(TSupParametrageCreationBase* AParametrageCreationBase);
  // The copy dialog over this manager's base (`DemanderEtCopierBase`).
  bool DemanderEtCopierLaBase();

  const Chaine& GetNomFichier() const { return FNomFichier; }
  const TClasseNetFormatter* GetClassFormatter() const { return FClassFormatter; }
  const TypeVersion& GetVersion() const { return FVersion; }
  bool EchecOuverture() const { return FEchecOuverture; }
  TNetBase* NetBase() const { return FNetBase; }

 protected:
  virtual void FaireAvantLecture();
  virtual void FaireApresLecture(bool AAvecNettoyage);
  virtual void FaireAvantEnregistrerSous();
  virtual void FaireApresEnregistrerSous();
  virtual void FaireApresCreation() {}
  virtual void FaireAvantEnregistrement() {}
  virtual void FaireApresEnregistrement();
  virtual void FaireApresOuverture();

  // The formatter class and the version of FNomFichier; a failure is shown
  // and leaves FEchecOuverture set.
  void AnalyserFichier();

  Chaine FNomFichier;
  const TClasseNetFormatter* FClassFormatter = nullptr;
  TypeVersion FVersion{};
  bool FEchecOuverture = false;
  TNetBase* FNetBase;
};

// "<name without extension>_ancien.ztv" beside the file.
Chaine NomFichierAncien(const Chaine& ANomFichier);
// A chosen name without folder lies in AProposedFolder.
Chaine NomDansDossier(const Chaine& ANomChoisi, const Chaine& ADossierPropose);
