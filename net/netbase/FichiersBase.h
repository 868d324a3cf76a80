// The files of a net base.
//
// A base lives in a folder as a set of files named after its control file
// N ("<folder>/<name>.ztv"): its net files, other files of the same name
// with other extensions, and, under its root ("<folder>/<name>", the name
// without extension, trimmed), the folder "UTILISATEURS" of per-user files
// ("UTILISATEURS/03_000004D2.util" for genre 3 and ident 1234: genre in at
// least two upper-case hexadecimal digits, ident in at least eight) and the
// folder "ICAL" of the automatic iCalendar export settings.
//
// Safety: every path these operations build stays inside the base's folder.
// A name coming from a file, a setting or a peer (`CheminSousRepertoire`)
// is joined under its folder only when it is one plain name: empty names, "." and "..", absolute paths and names
// holding a separator are refused ("Nom de fichier refusé : %s"). The files
// copied with a base are those found in its own folders, each copied to
// the same place under the target's root.
//
// Failures are returned as errors with the texts of the operations; the
// per-user hooks of the base (`TNetBaseTrans`) read and write the settings.
//
// Thread contract: main thread.
#pragma once

#include <vector>

#include "data/base/I_ConfigurationFichierExterne.h"
#include "net/netbase/NetBaseTrans.h"

inline constexpr char16_t NOM_REPERTOIRE_UTILISATEURS[] = u"UTILISATEURS";
inline constexpr char16_t SCopieSurMemeFichier[] =
    u"Appel EnregistrerUneCopieSous avec même fichier que la base source";

class TCompresseurZip;

enum TypeOptionVerrouillage : uint8_t { ov_PasControleBase, ov_SeulementPasVerrouille };
using TypeOptionsVerrouillage = uint8_t;  // bit N for option N
constexpr TypeOptionsVerrouillage OptionVerrouillage(TypeOptionVerrouillage AOption) {
  return static_cast<TypeOptionsVerrouillage>(1u << AOption);
}

// Told of the outcome of each locking strategy: it may raise or ask the
// user; the locking itself raises nothing.
struct IGestionResultatVerrouillageFichier : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{2E6B9D14-C8A3-4F57-9B02-5D7E1A4C38F6}");
  // The files that failed to open or be created in AMode; ASuivant is the
  // next strategy's mode (GOF_Aucun when none is left).
  virtual void EchecVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AMode,
                                 const std::vector<TNetFichier*>& AEchecs, TypeModeOuvertureFichier ASuivant) = 0;
  virtual void SuccesVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AMode) = 0;
};

class TFichiersBase {
 public:
  // "<folder>/<name without extension>", trimmed of surrounding blanks.
  static Chaine RacineNomBase(const Chaine& ANomBase);
  static Chaine GetNomFichierInfosUtilisateur(const Chaine& ANomBase, uint8_t AGenre, uint32_t AIdent);
  static Chaine GetNomFichierImpressionUtilisateur(const Chaine& ANomBase, uint8_t AGenre, uint32_t AIdent);
  // "UTILISATEURS\<genre>_<ident>.imp": the relative name of a user's
  // print settings as the base stores it (the personal print formats are
  // named so), with "\" as the product's other programs write it, never
  // the disk's separator.
  static Chaine NomFichierImpressionUtilisateur(uint8_t AGenre, uint32_t AIdent);
  // "<root>/ICAL/ExportAutoIcal.xml"; its folder created when asked.
  static Chaine GetNomFichierParametresAutoICAL(const Chaine& ANomBase, bool AForceCreationRepertoire);
  static Chaine RepertoireUtilisateurs(const Chaine& ANomBase);
  // ".sem", ".bak", ".tmp", ".zip", ".sav", ".ivb", ".arch", ".cfg".
  static const std::vector<Chaine>& ExtensionsIgnorees();

  // ARepertoire/ANom when ANom is one plain name; raises EExceptionNet
  // "Nom de fichier refusé : %s" otherwise.
  static Chaine CheminSousRepertoire(const Chaine& ARepertoire, const Chaine& ANom);

  // The files of the base's name whose extension is (inclusion) or is not
  // (exclusion) in the list, letter case aside, less the excluded net files;
  // then, when asked, every file of the per-user folder. Full names.
  static std::vector<Chaine> ChercherFichiersBase(const Chaine& ANomBase, const std::vector<Chaine>& AExtensions,
                                                  bool AExclureExtensions, bool AAvecFichiersUtilisateurs,
                                                  const std::vector<Chaine>& ANetFichiersExclus = {});
  // Copies (or moves) the base's files to the same places under the
  // target's root.
  static void CopierFichiersBase(const Chaine& ANomSource, const Chaine& ANomCible,
                                 const std::vector<Chaine>& AExtensions, bool AExclureExtensions,
                                 bool AAvecFichiersUtilisateurs, bool ADeplacer, TRef<IErreur>& AErreur);
  // Copies each existing file of AFichiers to the same place under the
  // root of ANomCible, replacing the root of ANomSource in its name.
  static void CopierFichiersSousRacine(const std::vector<Chaine>& AFichiers, const Chaine& ANomSource,
                                       const Chaine& ANomCible, TRef<IErreur>& AErreur);
  // True when every deletion succeeded.
  static bool SupprimerFichiersBase(const Chaine& ANomBase, const std::vector<Chaine>& AExtensions,
                                    bool AExclureExtensions, bool AAvecFichiersUtilisateurs);

  // The net files of the base, in order, stopping at the first failure.
  static bool SupprimerFichiers(TNetBase* ANetBase);
  // The net files, then (when they went) every per-user file, whose
  // failures are ignored.
  static bool SupprimerBase(TNetBase* ANetBase);
  // The net files (and, with extensions, the other files) copied to the
  // copy's name.
  static void CopierBase(TNetBase* ANetBase, const Chaine& ANomCopie, TRef<IErreur>& AErreur);
  static void CopierBase(TNetBase* ANetBase, const Chaine& ANomCopie, const std::vector<Chaine>& AExtensions,
                         bool AExclureExtensions, bool AAvecFichiersUtilisateurs, TRef<IErreur>& AErreur);
  // The base written whole under another name, the base itself unchanged.
  // The same file (letter case aside) is refused with SCopieSurMemeFichier.
  static void EnregistrerUneCopieSous(TNetBase* ANetBase, const Chaine& ANomFichierComplet,
                                      bool ASupprimerFichiersResiduels, TRef<IErreur>& AErreur);
  static void EnregistrerUneCopieSous(TNetBase* ANetBase, const Chaine& ANomFichierComplet,
                                      bool ASupprimerFichiersResiduels, const std::vector<Chaine>& AExtensions,
                                      bool AExclureExtensions, bool AAvecFichiersUtilisateurs, TRef<IErreur>& AErreur);

  // Locks the net files by opening them in the first mode of the
  // strategies in which all of them open (skipping the control file with
  // ov_PasControleBase, and the files already open with
  // ov_SeulementPasVerrouille). A base being created, or copied for a save
  // as, creates its missing files; another creates them only while it
  // writes its files. After a failed strategy every file is closed and the
  // files it created are deleted. True when a strategy succeeded; the base's
  // open mode then is that strategy's.
  static bool VerrouillerFichiers(TNetBase* ANetBase, const std::vector<TypeModeOuvertureFichier>& AStrategies,
                                  TypeOptionsVerrouillage AOptions, IGestionResultatVerrouillageFichier* AGestionnaire);
  // Every net file's content under its name, then the other files found
  // from disk; true when every addition succeeded (an exception becomes
  // EExceptionNet with its message).
  static bool ZipperBase(TNetBase* ANetBase, TCompresseurZip* AZipper, const std::vector<Chaine>& AExtensions = {},
                         bool AExclureExtensions = false, bool AAvecFichiersUtilisateurs = false);

  // --- The connected user's settings ---
  // From the user's file when it exists (a failure keeps what was read),
  // else the defaults; then evt_FinLectureParametresUtilisateurs, once, and
  // FaireApresChargementUtilisateur.
  static void ChargerInfosUtilisateurDepuisFichier(TNetBaseTrans* ANetBase, uint8_t AGenre, uint32_t AIdent);
  // Into the user's file, created anew, when the disk of the base is ready.
  static void SauvegarderInfosUtilisateurDansFichier(TNetBaseTrans* ANetBase, uint8_t AGenre, uint32_t AIdent);
  // One sized block read from AFlux; empty or failed: the defaults.
  static void LireInfosUtilisateurDansStream(TNetBaseTrans* ANetBase, TStream* AFlux, TRef<IErreur>& AErreur);
  // The settings as one sized block into AFlux.
  static void EcrireInfosUtilisateurDansStream(TNetBaseTrans* ANetBase, TStream* AFlux, TRef<IErreur>& AErreur);
};

// Where the external files of the product's base go: five genres, each with
// the base's root as main root folder and its own sub-folder (1 attached
// documents, 2 letter templates, 3 letters sent: their names from the
// translation keys "SupDocJointNomRepartoire", "SupLettreTypeNomRepartoire",
// "SupCourrierEnvoyeNomRepartoire"; 4 "FormatImp"; 5 none, the root itself),
// none with an option.
class TConfigurationFichierExterneZV : public TConfigurationFichierExterne {
 public:
  using TConfigurationFichierExterne::TConfigurationFichierExterne;
  void Initialiser(const Chaine& ANomBase) override;
  Chaine GetRacineRepertoireTransaction() override { return FRepertoireRacineBase; }

 private:
  Chaine FRepertoireRacineBase;
};

// Makes the product's configuration on the instanciator's base.
class TInstanciateurConfigurationFichierExterneZV : public TInstanciateurConfigurationFichierExterne {
 public:
  using TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne;
  TRef<IConfigurationFichierExterne> Instancier() override;
};
