/*
 * Hooks the product's own decisions onto the steps of TNetBaseZV. The overrides for opening,
 * closing, reading, writing and ending a load call the engine's step first, then add parameter
 * blocks, rules, conversion or an error box, so the added work runs on what the engine has just
 * set up. The version check mixes the two: a product refusal first, then the engine's verdict,
 * then the right to convert. The save-as pair works in sequence: one method obtains the new file
 * name, the other runs once NomBase() already gives that name. The base, its state flags and the
 * global ReglesReseauZV() are the state they share.
 */
#include "nettables/NetBaseClientServeurZV.h"

#include <filesystem>
#include <system_error>

#include "app/runtime/OptionsWrappers.h"
#include "app/system/FichiersSurs.h"
#include "app/system/InformationApplication.h"
#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "model/services/Service_FichierExterne.h"
#include "net/transport/TypesConnexion.h"
#include "nettables/NetBaseZV_ConversionAvant8.h"
#include "nettables/ReglesReseauZV.h"
#include "ui/DialogueFichiers.h"
#include "ui/I_GestionSkin.h"
#include "users/gestion/GestionBaseUtilisateurs.h"

namespace fs = std::filesystem;

namespace {

// Serves three times in the save-as: the name proposed, the dialog's filter, and the completion of
// a name typed without extension.
constexpr char16_t KExtensionBaseZV[] = u".ztv";
// The answers are compared with != to this value, so any answer other than Yes counts as a
// refusal, both for an incomplete base and for replacing a file.
constexpr TModalResult KReponseOui = 6;

Chaine TexteVersion(const TypeVersion& AVersion) {
  TRef<IInformationApplicationZV> info = Supports<IInformationApplicationZV>(InformationApplication());
  if (info) return info->StrVersionZV(AVersion, 2, false, false, AR_Defaut);
  return plat::Format(u"%d.%d", {static_cast<int64_t>(AVersion.NoVersion), static_cast<int64_t>(AVersion.NoSousVersion)});
}

// The engine's text for a reading abandoned for that cause.
Chaine MessageCauseAbandon(TypeCauseAbandonLecture ACause) {
  switch (ACause) {
    case TypeCauseAbandonLecture::VersionUlterieure:
      return u"Lecture de base ultérieure impossible";
    case TypeCauseAbandonLecture::VersionTropAncienne:
      return u"Version de base trop ancienne";
    case TypeCauseAbandonLecture::PasDErreur:
    case TypeCauseAbandonLecture::ResterSilencieux:
      return {};
    case TypeCauseAbandonLecture::ErreurInconnue:
      // Leaves the switch for the general text below, which also serves a value outside the
      // enumeration.
      break;
  }
  return u"Erreur lecture base";
}

}  // namespace

void InitialiserParametresSiteEtLibellesHeure(TBaseXiZV* ABaseXi) {
  ABaseXi->ParametresSite()->Initialiser();
  ABaseXi->LibelleHeure()->Initialiser();
}

// ABaseXi must not be null: it is dereferenced at once.
void InitialiserParametresBaseZV(TBaseXiZV* ABaseXi, bool AEnConversionGrilleHoraire) {
  // The target grid of a conversion is the file manager's; without one the
  // time block starts from its defaults.
  if (!AEnConversionGrilleHoraire) ABaseXi->ParametresTemps()->Initialiser();
  ABaseXi->ParametresConfiguration()->Initialiser();
  ABaseXi->ParametresTaches()->Initialiser();
  ABaseXi->ParametresEtablissementEntete()->Initialiser();
  ABaseXi->DemiPension()->Initialiser();
  InitialiserParametresSiteEtLibellesHeure(ABaseXi);
  // Comes after the block's own Initialiser, so that this initialisation cannot overwrite the
  // computed place.
  ABaseXi->DemiPension()->SetPlaceDemiJournee(ABaseXi->DemiPension()->CalculerPositionPlaceDemiJournee());
  ABaseXi->ParametresStatutProfesseur()->Initialiser();
}

// --- Versions ---

bool TNetBaseClientServeurZV::VerifierVersionLisible(int ACodeAnalyse, const TClasseNetFormatter* AClasse,
                                                     TRef<IErreur>& AErreur, const TypeVersion& AVersion) {
  // The return value says whether the question is settled, not whether the base is accepted: true
  // with AErreur set is a refusal, true without it an acceptance, and false leaves the layout
  // undecided for the caller.
  const TypeVersion ecriture = GetVersionEcriture();
  // The oldest multi-file bases are refused naming the versions written,
  // read, and the oldest read (the writing version 3 editions back).
  if (AClasse == &TSupFormatterSMPMultiFichier && VersionInferieureAuxNumeros(AVersion, 5, 0, 0, 0, 4) &&
      !VersionInferieure(ecriture, AVersion, 3)) {
    TypeVersion ancienne = ecriture;
    ancienne.NoVersion = ancienne.NoVersion >= 3 ? ancienne.NoVersion - 3 : 0;
    ancienne.NoSousVersion = 0;
    AErreur = NouvelleErreurNet(plat::Format(Traduction(u"SupNetBasesVersionNonRelue"),
                                             {TexteVersion(ecriture), TexteVersion(AVersion), TexteVersion(ancienne)}));
    return true;
  }
  // A verdict of the engine ends the check with the error it set, so a later base never reaches
  // the question of who may convert it.
  if (TNetBaseZV::VerifierVersionLisible(ACodeAnalyse, AClasse, AErreur, AVersion)) return true;
  // The classes are compared by address: only these three class objects count as product layouts,
  // and another one returns false without an error from here.
  const bool formatProduit = AClasse == &TSupFormatterSMPMultiFichier || AClasse == &TSupFormatterSMPMonoFichier ||
                             AClasse == &TNetDataBaseFormatterZV7;
  if (!formatProduit) return false;
  // A base to convert: only an administrator of the current server profile
  // connected in modification converts it.
  if (VersionInferieure(AVersion, ecriture, 3)) {
    TBaseXiZV* base = BaseXiZV();
    // Without a product base or a connected user, connecte stays null and the conversion is
    // refused.
    const TRef<IGestionUtilisateurConnecte> connecte = base ? base->InfosUtilisateurConnecte() : nullptr;
    const bool autorise = connecte && connecte->EstAdministrateurDuProfil(NumeroProfilServeurCourant()) &&
                          connecte->GetGenreConnexion() == AutoriseModif;
    if (!autorise) {
      AErreur = NouvelleErreurNet(u"Après une mise à jour, seul un administrateur en modification peut convertir une base.");
      return true;
    }
  }
  return true;
}

// --- Reading and writing ---

void TNetBaseClientServeurZV::AfficherBoiteTrace(const TRef<IResultat>& AResultat) {
  // A null result is the ordinary case: LireBase and EcrireBase come here after a success too.
  if (!OptionsLibrairies.AffichageTraceNetBase || !AResultat) return;
  AfficherMessageSkinne(true, AResultat->GetMessage(), u"Erreur Base de données", 3);
}

void TNetBaseClientServeurZV::LireBase(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) {
  try {
    TNetBaseZV::LireBase(AFormatter, AErreur);
  } catch (const EExceptionAbandonLecture& x) {
    // An abandoned reading carries its result in the exception and never reaches the call after
    // the block, so it is shown here. The bare rethrow passes the same exception on to the caller.
    AfficherBoiteTrace(x.Resultat());
    throw;
  }
  AfficherBoiteTrace(TRef<IResultat>(AErreur.get()));
}

void TNetBaseClientServeurZV::EcrireBase(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) {
  try {
    TNetBaseZV::EcrireBase(AFormatter, AErreur);
  } catch (const EExceptionEcritureFichier& x) {
    // Same scheme as LireBase, for the exception of a failed write. An exception of another type
    // goes through without a box.
    AfficherBoiteTrace(x.Resultat());
    throw;
  }
  AfficherBoiteTrace(TRef<IResultat>(AErreur.get()));
}

void TNetBaseClientServeurZV::SignalerFichiersManquants(const std::vector<TNetFichier*>& AFichiers) {
  if (AFichiers.empty()) return;
  const Chaine message =
      plat::Format(Traduction(u"SupPreferenceFichiersmanquants"), {static_cast<int64_t>(AFichiers.size())});
  // The silent cause and the empty result work together: AfficherBoiteTrace has nothing to show,
  // and DeterminerMessageChargementImpossible returns false for that cause.
  if (AfficherMessageSkinne(true, message, Traduction(u"SupPreferenceBaseZVIncomplete"), 1) != KReponseOui)
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ResterSilencieux, TRef<IResultat>());
}

bool TNetBaseClientServeurZV::DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACause,
                                                                     const TypeVersion&, Chaine& ATitre,
                                                                     Chaine& AMessage) {
  // Both outputs are emptied first, so a false return leaves no old text behind. The title stays
  // empty for every cause.
  ATitre.clear();
  AMessage.clear();
  if (ACause == TypeCauseAbandonLecture::ResterSilencieux) return false;
  AMessage = MessageCauseAbandon(ACause);
  return true;
}

// --- Opening, loading, closing ---

void TNetBaseClientServeurZV::OuvrirBase() {
  TNetBaseZV::OuvrirBase();
  if (TBaseXiZV* base = BaseXiZV()) {
    TParametresTemps& temps = *base->ParametresTemps();
    // Without a target given to the base, the grid its time block held
    // before the opening is the target.
    TypeGrilleCibleZV cible = GrilleCibleConversion();
    // A target with 0 places per day means none was given. The block's own grid has to be taken
    // before the Initialiser below resets it.
    if (cible.PlacesParJour == 0) cible = {temps.PlacesParJour(), temps.HeuresParJour(), temps.JoursOuvres().Valeur()};
    temps.Initialiser();
    const bool conversion = AvecEtat(GetEtatsBase(), ebEnConversionGrilleHoraire);
    if (conversion) {
      // The grid the base is converted to: the reading of the parameters
      // takes it as its target.
      temps.JoursOuvres().SetValeur(cible.JoursOuvres);
      temps.SetPlacesParJour(cible.PlacesParJour);
      temps.SetHeuresParJour(cible.HeuresParJour);
    }
    // With conversion true the time block is not initialised again, which would erase the three
    // target values just set.
    InitialiserParametresBaseZV(base, conversion);
  }
  // Runs even when BaseXiZV() gave no product base.
  ReglesReseauZV().InitialiserEtatTests(BaseXi());
}

void TNetBaseClientServeurZV::FermerBase() {
  TNetBaseZV::FermerBase();
  // After the engine's closing, so that the working objects still exist while it runs.
  ReglesReseauZV().LibererObjetsDeTravailBase(BaseXi());
}

bool TNetBaseClientServeurZV::TerminerChargement(const TypeVersion& AVersionLue) {
  const bool r = TNetBaseZV::TerminerChargement(AVersionLue);
  // Done whatever the engine returned; its result is only passed back afterwards.
  ReglesReseauZV().DeterminerFamillesCFA();
  return r;
}

void TNetBaseClientServeurZV::FaireApresChargementBase(TRef<IErreur>& AErreur) {
  TRef<IErreur> moteur;
  TNetBaseZV::FaireApresChargementBase(moteur);
  AErreur = nullptr;
  // Three levels are compared: a file at 7.0.98 is converted, one at 7.0.99 or 8.0.5 is not.
  if (VersionInferieureAuxNumeros(GetVersionFichier(), 7, 0, 99, 0, 3)) ConvertirApresChargementAvant8(BaseXiZV());
  // A load from the server's stream has no end-of-load step of its own.
  if (AvecEtat(GetEtatsBase(), ebEnChargementDepuisStream)) ReglesReseauZV().DeterminerFamillesCFA();
  if (!VersionsEgales(GetVersionFichier(), GetVersionEcriture(), 3)) return;
  if (TRef<IServiceFichierExterne> s = AccederServiceZV<IServiceFichierExterne>(BaseXi())) s->ApresChargementBase();
}

// --- Save-as ---

Chaine TNetBaseClientServeurZV::DossierDocumentsJoints(const Chaine& ANomBase) {
  // Only the last extension goes: "bases/Lycee.2.ztv" gives "bases/Lycee.2".
  const fs::path p(plat::ToUtf8(ANomBase));
  return plat::FromUtf8((p.parent_path() / p.stem()).string());
}

bool TNetBaseClientServeurZV::DemanderNomEnregistrerSous(const Chaine& AInitialDir, Chaine& ANomFichier,
                                                         bool& ASuppressionFichiersResiduels) {
  // Reset before anything is asked, so that a cancelled dialog returns an empty name and no
  // permission to remove files.
  ANomFichier.clear();
  ASuppressionFichiersResiduels = false;
  const fs::path courant(plat::ToUtf8(NomBase()));
  const Chaine propose = plat::FromUtf8(courant.stem().string()) + KExtensionBaseZV;
  const Chaine dossier = AInitialDir.empty() ? plat::FromUtf8(courant.parent_path().string()) : AInitialDir;
  const Chaine filtre = plat::Format(u"%s (*%s)|*%s", {Traduction(u"EcranSupBases"), Chaine(KExtensionBaseZV),
                                                      Chaine(KExtensionBaseZV)});
  Chaine choisi;
  if (!ChoisirFichierPourSauvegarde(Traduction(u"SupFichiEnregistrerSous"), filtre, dossier, propose, {}, choisi))
    return false;
  // A name without folder lies in the folder proposed, never the current one.
  fs::path p(plat::ToUtf8(choisi));
  if (!p.has_parent_path()) p = fs::path(plat::ToUtf8(dossier)) / p;
  // "Lycee" becomes "Lycee.ztv", but a name typed with another extension keeps it.
  if (!p.has_extension()) p += plat::ToUtf8(KExtensionBaseZV);
  ANomFichier = plat::FromUtf8(p.lexically_normal().string());
  // With the error code, a failed look at the disk gives false instead of an exception.
  std::error_code ec;
  if (!fs::exists(p, ec)) return true;
  if (AfficherMessageSkinne(true, Traduction(u"SupFichiFichierExisteDeja"), Chaine(), 1) != KReponseOui) {
    ANomFichier.clear();
    return false;
  }
  // Reached only when a file of that name exists and its replacement was confirmed.
  ASuppressionFichiersResiduels = true;
  return true;
}

void TNetBaseClientServeurZV::FaireApresEnregistrerSous(const Chaine& AAncienNom) {
  const fs::path ancien(plat::ToUtf8(DossierDocumentsJoints(AAncienNom)));
  const fs::path nouveau(plat::ToUtf8(DossierDocumentsJoints(NomBase())));
  std::error_code ec;
  // The paths are compared as text, after normalising. The same folder, or no folder under the old
  // name, leaves nothing to copy.
  if (ancien.lexically_normal() == nouveau.lexically_normal() || !fs::is_directory(ancien, ec)) return;
  // Copied into a new folder first: a folder of the new name already there
  // (perhaps unrelated to the base) is moved aside only once the copy has
  // succeeded, and kept.
  fs::path temporaire = nouveau;
  // += lengthens the last component, so the copy lies beside its destination: "Documents.copie",
  // then "Documents.copie1" if that is taken.
  temporaire += ".copie";
  for (int i = 1; fs::exists(temporaire, ec); ++i) {
    temporaire = nouveau;
    temporaire += ".copie" + std::to_string(i);
  }
  // A failure here leaves the folder of the new name as it was, since nothing has been renamed
  // yet.
  fs::copy(ancien, temporaire, fs::copy_options::recursive);  // raises on failure
  if (fs::exists(nouveau, ec)) {
    fs::path cote = nouveau;
    cote += ".ancien";
    for (int i = 1; fs::exists(cote, ec); ++i) {
      cote = nouveau;
      cote += ".ancien" + std::to_string(i);
    }
    fs::rename(nouveau, cote);
    JournaliserFichier(u"Dossier des documents joints mis de côté avant l'enregistrement sous : " +
                       plat::FromUtf8(cote.string()));
  }
  // The new name is free by now, either because no folder had it or because it was moved aside
  // just above.
  fs::rename(temporaire, nouveau);
}
