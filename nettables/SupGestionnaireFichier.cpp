/*
 * Drives the life of a base file from the interface: opening, saving, copying, creating,
 * converting and closing. A manager pairs a file name with a base; building it with a name
 * analyses the file at once, and reading is refused unless that analysis succeeded. The static
 * entry points ask the user, obtain a manager through the application when it supplies one, and
 * call the instance methods, which turn exceptions into messages and a false result. Closing can
 * free the base itself, so the entry points that close first fetch the current base afterwards.
 */
#include "nettables/SupGestionnaireFichier.h"

#include <fstream>
#include <iterator>

#include "app/runtime/JournalEvenements.h"
#include "app/system/Fichiers.h"
#include "app/system/Registre.h"
#include "app/translation/Traduction.h"
#include "data/verification/Verification.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "model/base/BaseXiZV.h"
#include "net/netbase/FichiersBase.h"
#include "net/netbase/ListeNetBases.h"
#include "nettables/SupParametrageCreationBase.h"
#include "platform/text/Format.h"
#include "ui/DialogueFichiers.h"
#include "ui/I_GestionSkin.h"

namespace {

constexpr char16_t KExtensionBase[] = u".ztv";
constexpr char16_t KExtensionSmp[] = u".smp";
constexpr char16_t KSuffixeAncien[] = u"_ancien";
constexpr uint8_t KInformation = 0;
constexpr uint8_t KConfirmation = 1;
constexpr TModalResult KOui = 6;
constexpr char16_t KTitreLecture[] = u"Lecture de la base impossible";
constexpr char16_t KTitreCreation[] = u"Création base impossible";
constexpr char16_t KEcritureEnErreur[] = u"Ecriture du fichier en erreur";

// Null when no application has registered the extension; each caller has its own fallback for that
// case.
TRef<IApplicationGestionnaireFichier> Application() { return GetExtension<IApplicationGestionnaireFichier>(); }

void Informer(const Chaine& AMessage, const Chaine& ATitre = {}) {
  AfficherMessageSkinne(true, AMessage, ATitre, KInformation);
}

// Any answer other than KOui, including a closed dialog, counts as a refusal.
bool Confirmer(const Chaine& AMessage) { return AfficherMessageSkinne(true, AMessage, Chaine(), KConfirmation) == KOui; }

// Prefers the message of the attached result and falls back on the exception's own text when there
// is none.
Chaine TexteResultat(const EResultat& AException) {
  return AException.Resultat() ? AException.Resultat()->GetMessage() : AException.Message();
}

// The name without its extension.
Chaine SansExtension(const Chaine& ANom) { return ChangeFileExt(ANom, Chaine()); }

// True when no other opener holds the file (an advisory lock of our own,
// let go at once).
bool OuvrableExclusivement(const Chaine& ANom) {
  try {
    TFluxFichierReseau essai(plat::ToUtf8(ANom), GOF_LectureEcritureExclusive);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// Opened in binary so the bytes are kept exactly. An empty file is a success with an empty string.
bool LireFichierEnEntier(const Chaine& ANom, std::string& AOctets) {
  std::ifstream f(plat::ToUtf8(ANom), std::ios::binary);
  if (!f) return false;
  AOctets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return !f.bad();
}

// The programme table's dictionary of a product base (nil otherwise).
void ViderDictionnaireProgrammes(TNetBase* ANetBase) {
  auto* base = ANetBase ? dynamic_cast<TBaseXiZV*>(ANetBase->BaseXi()) : nullptr;
  if (base && base->XiProgramme()) base->XiProgramme()->LDictionnaireConversionProgrammme8040.clear();
}

TBaseXiZV* BaseProduit(TNetBase* ANetBase) {
  return ANetBase ? dynamic_cast<TBaseXiZV*>(ANetBase->BaseXi()) : nullptr;
}

// The choices preset from the loaded base.
void PreRemplir(TSupParametrageCreationBase* AParametrage, TNetBase* ANetBase) {
  // With no loaded product base the settings are left untouched. Callers that close the base must
  // call this before closing it, as the values are read from the live time parameters.
  TBaseXiZV* base = ANetBase && ANetBase->EstChargee() ? BaseProduit(ANetBase) : nullptr;
  if (!base) return;
  const TParametresTemps* temps = base->ParametresTemps();
  AParametrage->JoursOuvres = temps->JoursOuvres().Valeur();
  AParametrage->PlacesParHeure = temps->PlacesParHeure();
  AParametrage->HeuresParJour = temps->HeuresParJour();
}

// The folder proposed by the creation and conversion dialogs: that of the
// last base used, else the examples installed with the program's data.
Chaine DossierPropose() {
  const Chaine exemples = RepertoireDonneesApplication() + u"Exemples/";
  const Chaine derniere = NomFichierDerniereBase(KExtensionBase, exemples, false);
  const Chaine dossier = ExtractFilePath(derniere);
  return dossier.empty() ? exemples : dossier;
}

Chaine FiltreBases() {
  // The part before the bar is shown and the part after it is the pattern: a label X gives "X
  // (*.ztv)|*.ztv".
  return plat::Format(u"%s (*%s)|*%s", {Traduction(u"EcranSupBases"), Chaine(KExtensionBase), Chaine(KExtensionBase)});
}

TOptionsDialogueSauvegarde OptionsSauvegarde() { return {}; }

bool RepasserEnModeNormal() {
  const TRef<IApplicationGestionnaireFichier> a = Application();
  // Without an application there is no mode to leave, so this succeeds.
  return !a || a->RepasserEnModeNormal();
}

bool RepasserEnModeNormalEtFermerBase() {
  // The application does both steps when present and may refuse; otherwise the base is closed
  // directly.
  if (const TRef<IApplicationGestionnaireFichier> a = Application()) return a->RepasserEnModeNormalEtFermerBase();
  TGestionnaireFichier::FermerBaseDansInterface(true);
  return true;
}

}  // namespace

// The result has the base extension whatever the source had: "cours.ztv" and "cours.smp" both give
// "cours_ancien.ztv".
Chaine NomFichierAncien(const Chaine& ANomFichier) { return SansExtension(ANomFichier) + KSuffixeAncien + KExtensionBase; }

Chaine NomDansDossier(const Chaine& ANomChoisi, const Chaine& ADossierPropose) {
  // A name that already carries a folder is kept; a bare "cours.ztv" is put in the proposed
  // folder.
  if (!ExtractFilePath(ANomChoisi).empty() || ADossierPropose.empty()) return ANomChoisi;
  return IncludeTrailingPathDelimiter(ADossierPropose) + ANomChoisi;
}

// --- Creation and analysis ---

TGestionnaireFichier::TGestionnaireFichier(const Chaine& ANomFichier, TNetBase* ANetBase)
    : FNomFichier(ANomFichier), FNetBase(ANetBase) {
  // Closing, copying and creating build a manager with an empty name: they work on the base alone
  // and need no analysis.
  if (!FNomFichier.empty()) AnalyserFichier();
}

TGestionnaireFichier* TGestionnaireFichier::CreerDepuisApplication(const Chaine& ANomFichier, TNetBase* ANetBase) {
  // The application may return its own kind of manager; null from it falls back on this class. The
  // callers here take ownership of the result with TPossede.
  if (const TRef<IApplicationGestionnaireFichier> a = Application())
    if (TGestionnaireFichier* g = a->CreerGestionnaireFichier(ANomFichier, ANetBase)) return g;
  return Creer<TGestionnaireFichier>(ANomFichier, ANetBase);
}

void TGestionnaireFichier::AnalyserFichier() {
  // Set first and cleared only once the analysis has returned, so a missing base or any exception
  // leaves the file marked as unreadable and LireLaBase refuses it.
  FEchecOuverture = true;
  if (!FNetBase) return;
  try {
    TypeProduitMorvane produit = PMV_NONASSIGNE;
    FNetBase->AnalyserFichierPourOuverture(FNomFichier, FClassFormatter, produit, FVersion);
    FEchecOuverture = false;
  } catch (const EExceptionNet& x) {
    Informer(TexteResultat(x));
  } catch (const Exception& x) {
    Informer(x.Message());
  }
}

// --- Reading ---

bool TGestionnaireFichier::LireLaBase(bool AAvecNettoyage) {
  if (FEchecOuverture || !FNetBase) return false;
  // The dictionary only lives for the read that fills it.
  ViderDictionnaireProgrammes(FNetBase);
  try {
    FaireAvantLecture();
    // Cleaning needs to write to the files, so it overrides the base's default opening mode.
    const TypeModeOuvertureFichier mode = AAvecNettoyage ? GOF_LectureEcriture : FNetBase->GetModeOuvertureParDefaut();
    TRef<IErreur> erreur;
    // This inner handler only empties the dictionary, whatever was thrown, then passes the
    // exception on to the handlers below, which tell the user and close the base.
    try {
      FNetBase->LireBaseDepuisFichiers(FNomFichier, mode, erreur);
    } catch (...) {
      ViderDictionnaireProgrammes(FNetBase);
      throw;
    }
    ViderDictionnaireProgrammes(FNetBase);
    FaireApresLecture(AAvecNettoyage);
    FaireApresOuverture();
    return true;
  } catch (const EExceptionAbandonLecture& x) {
    const Chaine message = x.Resultat() ? x.Resultat()->GetMessage() : Chaine();
    if (!message.empty()) Informer(message, x.Titre());
  } catch (const EExceptionNet& x) {
    Informer(TexteResultat(x), KTitreLecture);
  } catch (const Exception& x) {
    Informer(x.Message(), KTitreLecture);
  } catch (const std::exception& x) {
    Informer(plat::FromUtf8(x.what()), KTitreLecture);
  }
  // A base whose reading failed is closed, and holds no file.
  FNetBase->FermerBase();
  FNetBase->FermerFichiers();
  return false;
}

// Refuses the read when the file's counterpart is held by another opener: the backup of the file
// being opened, or the original when the file is itself a backup. A refusal is an exception, which
// LireLaBase shows under the reading title.
void TGestionnaireFichier::FaireAvantLecture() {
  // Every name below is built from the file's own folder; the process's
  // current folder stays as it is.
  auto refuser = [&](std::u16string_view ACle) {
    throw EExceptionNet(TRef<IResultat>(
        NouvelleErreurNet(Traduction(u"SupFichiImpossibleDOuvrirLaBase") + u" " + FNomFichier + u" ! " + Traduction(ACle))
            .get()));
  };
  const Chaine ancien = NomFichierAncien(FNomFichier);
  if (TFile::Exists(ancien) && !OuvrableExclusivement(ancien)) refuser(u"SupFichiFichierAncienUtilise");
  // The suffix and the extension together make 7 + 4 = 11 characters.
  const size_t longueur = std::char_traits<char16_t>::length(KSuffixeAncien) +
                          std::char_traits<char16_t>::length(KExtensionBase);
  // The size test comes first so that the unsigned subtraction cannot wrap, and it is strict so
  // that something is left before the suffix. The ending is lowered before the comparison, the
  // constants being in lower case.
  if (FNomFichier.size() > longueur &&
      MinusculesSansCasse(FNomFichier.substr(FNomFichier.size() - longueur)) ==
          Chaine(KSuffixeAncien) + KExtensionBase) {
    // "cours_ancien.ztv" has 16 characters: the first 5 are kept, giving "cours.ztv".
    const Chaine original = FNomFichier.substr(0, FNomFichier.size() - longueur) + KExtensionBase;
    if (TFile::Exists(original) && !OuvrableExclusivement(original)) refuser(u"SupFichiFichierOriginalUtilise");
  }
}

void TGestionnaireFichier::FaireApresLecture(bool AAvecNettoyage) {
  if (AAvecNettoyage) {
    // A cleaning read ends with the base closed; nothing is left open to work on.
    FNetBase->FermerBase();
    return;
  }
  const TypeEtatsBase etats = FNetBase->GetEtatsBase();
  // A timetable grid conversion is left out because ConvertirBase does its own save after the
  // read; without this test the base would be saved twice.
  if (!AvecEtat(etats, ebEnConversion) || AvecEtat(etats, ebEnConversionGrilleHoraire)) return;
  if (!MemeTexteSansCasse(ExtractFileExt(FNetBase->NomBase()), KExtensionSmp)) return;
  // A converted base that could not be saved is not kept open: the exception makes LireLaBase
  // close it without a message of its own.
  if (!EnregistrerLaBaseSous(ExtractFilePath(FNetBase->NomBase())))
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ResterSilencieux, TRef<IResultat>());
}

void TGestionnaireFichier::FaireApresOuverture() {
  if (const TRef<IApplicationGestionnaireFichier> a = Application()) {
    a->FichierQrTCharge(true);
    a->FichierQrTNomFichier();
  }
}

// --- Closing ---

bool TGestionnaireFichier::FermerBase() {
  const TRef<IApplicationGestionnaireFichier> a = Application();
  if (FNetBase && FNetBase->EstChargee()) {
    // Checking is switched off while the base is still whole, before its data is closed.
    if (const TRef<IVerifiable> v = Supports<IVerifiable>(FNetBase)) v->SetVerificationActive(false);
    if (a) a->FichierQrTCharge(false);
    FNetBase->FermerBase();
    if (a) a->FichierQrTCharge(false);
  }
  if (FNetBase) {
    // The entry of the list that holds this base goes with it; a base of
    // no entry lets go of its files.
    const int32_t rang = ListeNetBases().RangNetBase(FNetBase);
    if (rang >= 0) {
      ListeNetBases().FreeNetBase(static_cast<uint32_t>(rang));
    } else {
      FNetBase->FermerFichiers();
    }
  }
  // The base may have been freed with its entry, so the pointer is dropped; later calls on this
  // manager find null and do nothing.
  FNetBase = nullptr;
  return true;
}

bool TGestionnaireFichier::FermerBaseDansInterface(bool) {
  // With nothing in the first place of the list there is nothing to close, which counts as
  // success.
  if (!ListeNetBases().NetBaseAssignee(0)) return true;
  TPossede<TGestionnaireFichier> g(CreerDepuisApplication(Chaine(), NetBaseCourante()));
  return g->FermerBase();
}

bool TGestionnaireFichier::OuvrirBaseDansInterface(const Chaine& ANomFichier) {
  if (!RepasserEnModeNormalEtFermerBase()) return false;
  // Taken only after the closing, which may have freed the base that was current before.
  TNetBase* base = NetBaseCourante();
  if (!base) return false;
  TPossede<TGestionnaireFichier> g(CreerDepuisApplication(ANomFichier, base));
  return g->LireLaBase(false);
}

// --- Saving ---

bool TGestionnaireFichier::EnregistrerLaBaseCourante() {
  if (!FNetBase) return false;
  try {
    // The base may have changed name since this manager was built, so its present name is taken
    // again.
    FNomFichier = FNetBase->NomBase();
    FaireAvantEnregistrement();
    const TRef<IApplicationGestionnaireFichier> a = Application();
    // Without a data server the base is not saved: that is said, never
    // taken for a success.
    if (!a || !a->SauverStream())
      throw EExceptionEcritureFichier(TRef<IResultat>(NouvelleErreurNet(KEcritureEnErreur).get()));
    FaireApresEnregistrement();
    return true;
  } catch (const EExceptionEcritureFichier&) {
    Informer(KEcritureEnErreur);
  } catch (const EExceptionNet& x) {
    Informer(TexteResultat(x));
  } catch (const Exception& x) {
    Informer(x.Message());
  } catch (const std::exception& x) {
    Informer(plat::FromUtf8(x.what()));
  }
  return false;
}

// Starts a new working session after a save, through the application when there is one and on the
// base itself otherwise.
void TGestionnaireFichier::FaireApresEnregistrement() {
  if (const TRef<IApplicationGestionnaireFichier> a = Application()) {
    a->InitSessionDeTravail();
  } else if (FNetBase) {
    FNetBase->ReInitialiserSession();
  }
}

bool TGestionnaireFichier::EnregistrerLaBaseSous(const Chaine& ANomRepertoire) {
  if (!FNetBase) return false;
  try {
    // Must come before the save: during a conversion it copies the files as they were read, and
    // the save may replace them.
    FaireAvantEnregistrerSous();
    TInfosFichierEnregistrerSous infos;
    infos.InitChoixUtilisateur(ANomRepertoire);
    TRef<IErreur> erreur;
    FNetBase->EnregistrerSous(&infos, TFichiersBase::ExtensionsIgnorees(), true, false, erreur);
    // Saving over the same name may have changed the file's layout and version, so both are read
    // again. The locals are copied to the fields only on result 1; otherwise the earlier analysis
    // stands.
    if (FNomFichier == FNetBase->NomBase()) {
      TypeProduitMorvane produit = PMV_NONASSIGNE;
      const TClasseNetFormatter* classe = nullptr;
      TypeVersion version{};
      if (FNetBase->ListeNetFormatterClass()->AnalyserFichier(FNomFichier, classe, produit, version) == 1) {
        FClassFormatter = classe;
        FVersion = version;
      }
    }
    FaireApresEnregistrerSous();
    FaireApresOuverture();
    return true;
  } catch (const EExceptionEcritureFichier&) {
    Informer(KEcritureEnErreur);
  } catch (const std::exception&) {
    // Cancelled or refused: nothing more to say.
  }
  return false;
}

void TGestionnaireFichier::FaireAvantEnregistrerSous() {
  // Outside a conversion no copy is kept.
  if (!AvecEtat(FNetBase->GetEtatsBase(), ebEnConversion)) return;
  // The base as it was read, kept beside it under the version read.
  const Chaine nomBase = FNetBase->NomBase();
  Chaine copie = nomBase;
  // Changes the name in place, adding the version found by the analysis, so the copy does not take
  // the base's own name.
  TNetFichier::NomFichierAvecVersion(FVersion, copie);
  TRef<IErreur> erreur;
  TFichiersBase::CopierBase(FNetBase, copie, TFichiersBase::ExtensionsIgnorees(), true, false, erreur);
  // Turned into an exception so that EnregistrerLaBaseSous stops here, before writing over a base
  // whose copy failed.
  if (erreur) throw EExceptionEcritureFichier(TRef<IResultat>(erreur.get()));
  const Chaine documents = TFichiersBase::RacineNomBase(nomBase);
  if (TDirectory::Exists(documents)) TDirectory::CopyDirectory(documents, TFichiersBase::RacineNomBase(copie), true);
}

void TGestionnaireFichier::FaireApresEnregistrerSous() {
  // Three numbers are compared: 6.9.9 goes on to the deletion, 7.0.0 returns here.
  if (!VersionInferieureAuxNumeros(FVersion, 7, 0, 0, 0, 3)) return;
  // The ".RLP" file of the base file read, which only bases before 7.0.0
  // had beside them.
  const Chaine rlp = ChangeFileExt(FNomFichier, u".RLP");
  if (TFile::Exists(rlp)) TFile::Delete(rlp);
}

// --- Copies ---

bool TGestionnaireFichier::CreerCopieDeLaBase(const Chaine& ANomCopie, bool AAvecMessageSuppr, const Chaine&) {
  if (!FNetBase) return false;
  const bool existe = TFile::Exists(ANomCopie);
  // Without AAvecMessageSuppr an existing file raises no question; its presence is still passed to
  // the copy below.
  if (existe && AAvecMessageSuppr && !Confirmer(Traduction(u"SupFichiFichierExisteDeja"))) return false;
  try {
    TRef<IErreur> erreur;
    TFichiersBase::EnregistrerUneCopieSous(FNetBase, ANomCopie, existe, TFichiersBase::ExtensionsIgnorees(), true,
                                           false, erreur);
    if (erreur) throw EExceptionNet(TRef<IResultat>(erreur.get()));
    return true;
  } catch (const std::exception&) {
    Informer(u"Impossible de copier la base de données");
  }
  return false;
}

bool TGestionnaireFichier::DemanderEtCopierLaBase() {
  if (!FNetBase) return false;
  const Chaine nomBase = FNetBase->NomBase();
  const Chaine dossier = ExtractFilePath(nomBase);
  const Chaine propose = ExtractFileName(ChangeFileExt(nomBase, KExtensionBase));
  Chaine choisi;
  if (!ChoisirFichierPourSauvegarde(Traduction(u"SupConstCréer_une_copie_de_la_base7"), FiltreBases(), dossier, propose,
                                    OptionsSauvegarde(), choisi))
    return false;
  choisi = NomDansDossier(choisi, dossier);
  // Refuses a name whose backup would be the open base: with "cours_ancien.ztv" open, choosing
  // "cours.ztv" is turned down.
  if (MemeTexteSansCasse(SansExtension(choisi) + KSuffixeAncien + KExtensionBase, nomBase)) {
    Informer(Traduction(u"SupFichiImpossibleDeCopier") + choisi + u")! " + u"\n" +
             Traduction(u"SupFichiChoisirAutreNomOuEnregistrerSous"));
    return false;
  }
  const Chaine copie = ChangeFileExt(choisi, KExtensionBase);
  // Both names are given the same extension and compared without case, so with "cours.smp" open,
  // "Cours.ztv" is refused as well.
  if (MemeTexteSansCasse(copie, ChangeFileExt(nomBase, KExtensionBase))) {
    Informer(Traduction(u"SupFichiCopieImpossible"));
    return false;
  }
  return CreerCopieDeLaBase(copie, true, Traduction(u"EcnMenusCopieDeLaBase"));
}

bool TGestionnaireFichier::DemanderEtCopierBase() {
  TNetBase* base = NetBaseCourante();
  if (!base) return false;
  TPossede<TGestionnaireFichier> g(CreerDepuisApplication(Chaine(), base));
  return g->DemanderEtCopierLaBase();
}

// --- Creation and conversion ---

bool TGestionnaireFichier::CreerBase(const Chaine& ANomFichier, IParametrageCreationBase* AParametrageCreationBase) {
  if (!FNetBase) return false;
  try {
    TRef<IErreur> erreur;
    FNetBase->CreerBaseAvecFichiers(ANomFichier, GOF_Aucun, erreur, AParametrageCreationBase);
    // The file did not exist in this form when the manager was built, so it is analysed again. A
    // manager built for another name, or for none, keeps its state.
    if (FNomFichier == FNetBase->NomBase()) AnalyserFichier();
    FaireApresCreation();
    FaireApresOuverture();
    return true;
  } catch (const EExceptionNet& x) {
    Informer(TexteResultat(x), KTitreCreation);
  } catch (const Exception& x) {
    Informer(x.Message(), KTitreCreation);
  } catch (const std::exception& x) {
    Informer(plat::FromUtf8(x.what()), KTitreCreation);
  }
  return false;
}

bool TGestionnaireFichier::ConvertirBase(TSupParametrageCreationBase* AParametrageCreationBase) {
  if (!FNetBase || !AParametrageCreationBase) return false;
  if (TBaseXiZV* base = BaseProduit(FNetBase)) {
    TParametresTemps* temps = base->ParametresTemps();
    // Places per day are derived: 10 hours of 2 places give 20. The settings are put in the base
    // before the read, which runs under the state set below.
    temps->SetPlacesParJour(AParametrageCreationBase->HeuresParJour * AParametrageCreationBase->PlacesParHeure);
    temps->SetHeuresParJour(AParametrageCreationBase->HeuresParJour);
    temps->JoursOuvres().SetValeur(AParametrageCreationBase->JoursOuvres);
  }
  // Must be set before the read: it keeps FaireApresLecture from saving, since the save is done
  // here.
  FNetBase->ActiverEtatBase(ebEnConversionGrilleHoraire);
  const bool lu = LireLaBase(false);
  // Tried only after a successful read. The empty folder leaves the choice of place without a
  // starting directory.
  const bool enregistre = lu && EnregistrerLaBaseSous(Chaine());
  // The state is left before the base may go with its entry.
  FNetBase->DesactiverEtatBase(ebEnConversionGrilleHoraire);
  // A read that fails partway has already closed the base in LireLaBase; only a base read but not
  // saved is still open here.
  if (lu && !enregistre) FermerBaseDansInterface(false);
  return lu && enregistre;
}

bool TGestionnaireFichier::DemanderParametrageCreation(TSupParametrageCreationBase* AParametrage) {
  const TRef<IApplicationGestionnaireFichier> a = Application();
  // Without an application nobody can be asked, so creation and conversion stop.
  return a && a->DemanderParametrageCreation(AParametrage);
}

bool TGestionnaireFichier::DemanderEtCreerBase() {
  const TRef<TSupParametrageCreationBase> parametres(Creer<TSupParametrageCreationBase>());
  // Comes before the closing on the next line, because the presets are copied from the base still
  // loaded.
  PreRemplir(parametres.get(), ListeNetBases().NetBaseAssignee(0) ? NetBaseCourante() : nullptr);
  if (!RepasserEnModeNormalEtFermerBase()) return false;
  if (!DemanderParametrageCreation(parametres.get())) return false;
  const Chaine dossier = DossierPropose();
  Chaine choisi;
  if (!ChoisirFichierPourSauvegarde(Traduction(u"SupFichiEnregistrerNouveauSous"), FiltreBases(), dossier, Chaine(),
                                    OptionsSauvegarde(), choisi))
    return false;
  choisi = NomDansDossier(choisi, dossier);
  // Only a name without any extension gets the default one; another extension typed by the user is
  // kept.
  if (ExtractFileExt(choisi).empty()) choisi += KExtensionBase;
  TNetBase* base = NetBaseCourante();
  if (!base) return false;
  if (TFile::Exists(choisi)) {
    if (!Confirmer(Traduction(u"SupFichiFichierExisteDeja"))) return false;
    // The file replaced is kept as the new base's backup.
    std::string octets;
    // The old file is copied whole through memory, "cours.ztv" becoming "cours_ancien.ztv". If
    // either the read or the write fails, the creation stops before the file is replaced.
    if (!LireFichierEnEntier(choisi, octets) ||
        !EcrireFichierEnEntier(SansExtension(choisi) + KSuffixeAncien + ExtractFileExt(choisi), octets, 0644)) {
      Informer(u"Impossible de copier la base de données");
      return false;
    }
  }
  parametres->NomBaseComplet = choisi;
  // Built without a name, so the constructor does not analyse a file that is absent or about to be
  // replaced.
  TPossede<TGestionnaireFichier> g(CreerDepuisApplication(Chaine(), base));
  return g->CreerBase(choisi, parametres.get());
}

bool TGestionnaireFichier::DemanderEtConvertirBase() {
  const TRef<TSupParametrageCreationBase> parametres(Creer<TSupParametrageCreationBase>());
  PreRemplir(parametres.get(), ListeNetBases().NetBaseAssignee(0) ? NetBaseCourante() : nullptr);
  // Only the mode is left here; unlike creation, this path does not ask for the base to be closed.
  if (!RepasserEnModeNormal()) return false;
  const Chaine dossier = DossierPropose();
  const Chaine filtre = plat::Format(u"%s (*%s,*%s)|*%s;*%s", {Traduction(u"EcranSupBases"), Chaine(KExtensionBase),
                                                               Chaine(KExtensionSmp), Chaine(KExtensionBase),
                                                               Chaine(KExtensionSmp)});
  Chaine choisi;
  if (!ChoisirFichier(Chaine(), filtre, dossier, Chaine(), u"ztv", choisi)) return false;
  choisi = NomDansDossier(choisi, dossier);
  if (!DemanderParametrageCreation(parametres.get())) return false;
  TNetBase* base = NetBaseCourante();
  if (!base) return false;
  // Built with the chosen name, so the file is analysed at once. If that fails, the user is told
  // and ConvertirBase gets a refusal from LireLaBase.
  TPossede<TGestionnaireFichier> g(CreerDepuisApplication(choisi, base));
  return g->ConvertirBase(parametres.get());
}
