/*
 * Derives the paths that belong to a net base from its name, and finds, copies, moves, deletes,
 * locks and zips the files behind them. RacineNomBase gives the root the other paths hang on;
 * ChercherFichiersBase turns a name and an extension filter into a list, and the copying code
 * swaps the source's root for the target's in each listed name. The net files themselves are
 * reached through TNetBase and are passed as exclusions where they were already handled. The rest
 * moves a user's settings between the base and a file or stream through memory blocks, then
 * notifies the base, and sets up the external file genres.
 */
#include "net/netbase/FichiersBase.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sstream>

#include "app/system/CompresseurZip.h"
#include "app/system/Disques.h"
#include "app/system/Fichiers.h"
#include "app/translation/Traduction.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "platform/text/Format.h"

namespace {

namespace fs = std::filesystem;

// Trims spaces and tabs at both ends; a text of nothing else gives an empty one. Once a non-blank
// is found at the front, the search from the back must find one too, so the length below cannot
// wrap.
Chaine SansBlancs(const Chaine& ATexte) {
  const size_t debut = ATexte.find_first_not_of(u" \t");
  if (debut == Chaine::npos) return {};
  return ATexte.substr(debut, ATexte.find_last_not_of(u" \t") - debut + 1);
}

fs::path Chemin(const Chaine& ANom) { return fs::path(plat::ToUtf8(ANom)); }

// "<genre>_<ident>.<extension>": at least two and eight upper-case
// hexadecimal digits.
Chaine NomUtilisateur(uint8_t AGenre, uint32_t AIdent, const char* AExtension) {
  // Genre has at most 2 digits and ident at most 8, so with "_", "." and the "util" extension the
  // name takes 16 characters plus the terminator, well within the 40.
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%02X_%08X.%s", static_cast<unsigned>(AGenre), static_cast<unsigned>(AIdent),
                AExtension);
  return plat::FromUtf8(tampon);
}

// Linear search that ignores letter case, used for extensions and for full file names alike.
bool Contient(const std::vector<Chaine>& ANoms, const Chaine& ANom) {
  for (const Chaine& n : ANoms)
    if (MemeTexteSansCasse(n, ANom)) return true;
  return false;
}

// The name of a file of the source's root at the same place under the
// target's root; empty for a file outside the source's root.
Chaine SousRacineCible(const Chaine& AFichier, const Chaine& ARacineSource, const Chaine& ARacineCible) {
  // The root is compared as a plain, case-sensitive prefix. With roots "/d/Plan" and "/e/Copie",
  // "/d/Plan.cfg" gives "/e/Copie.cfg" and "/d/Plan/UTILISATEURS/x.util" gives
  // "/e/Copie/UTILISATEURS/x.util". The empty result marks a file that callers must not copy.
  if (ARacineSource.empty() || AFichier.compare(0, ARacineSource.size(), ARacineSource) != 0) return {};
  return ARacineCible + AFichier.substr(ARacineSource.size());
}

bool CopierFichierSysteme(const Chaine& ASource, const Chaine& ACible) {
  std::error_code e;
  const fs::path cible = Chemin(ACible);
  // The error of this call is not looked at: the copy below overwrites e, and if the folder could
  // not be made the copy itself fails.
  if (cible.has_parent_path()) fs::create_directories(cible.parent_path(), e);
  return fs::copy_file(Chemin(ASource), cible, fs::copy_options::overwrite_existing, e) && !e;
}

// Moves by renaming when the system allows it. In the fallback the source is removed after a
// complete copy, so a failed copy leaves it in place; if the removal fails, the result is false
// although the target exists.
bool DeplacerFichier(const Chaine& ASource, const Chaine& ACible) {
  std::error_code e;
  const fs::path cible = Chemin(ACible);
  if (cible.has_parent_path()) fs::create_directories(cible.parent_path(), e);
  fs::rename(Chemin(ASource), cible, e);
  if (!e) return true;
  // Across volumes: a copy, then the source removed.
  return CopierFichierSysteme(ASource, ACible) && fs::remove(Chemin(ASource), e);
}

// The other files copied to the same places under the target's root.
void CopierAutresFichiers(const std::vector<Chaine>& AFichiers, const Chaine& ARacineSource, const Chaine& ARacineCible,
                          TRef<IErreur>& AErreur) {
  // Stops at the first failure, and the files copied before it stay. AErreur is not touched on
  // success, so callers clear it first.
  for (const Chaine& f : AFichiers) {
    // The list was made earlier; a file gone since then is skipped and is not an error.
    if (!TFile::Exists(f)) continue;
    const Chaine cible = SousRacineCible(f, ARacineSource, ARacineCible);
    if (cible.empty() || !CopierFichierSysteme(f, cible)) {
      AErreur = NouvelleErreurNet(plat::Format(u"Erreur de copie du fichier %s en %s", {f, cible}));
      return;
    }
  }
}

// A copy of the names in index order, used to delete the files and to keep them out of the search
// for other files.
std::vector<Chaine> NomsNetFichiers(TNetBase* ANetBase) {
  std::vector<Chaine> noms;
  for (int i = 0; i < ANetBase->NbNetFichiers(); ++i) noms.push_back(ANetBase->NetFichier(i)->NomFichier());
  return noms;
}

// The name of net file AIndice of a base named ANom: the name itself for a
// base of one file, else the name with the file's suffix.
Chaine NomNetFichierCible(TNetBase* ANetBase, int AIndice, const Chaine& ANom) {
  // With one net file the caller's name is used as it stands, extension included; with several,
  // the extension is replaced by each file's own suffix so that the names differ.
  if (ANetBase->NbNetFichiers() == 1) return ANom;
  return ChangeFileExt(ANom, ANetBase->NetFichier(AIndice)->Suffixe());
}

// Last step of loading a user's settings, whether they were read or set to defaults. The event
// goes out before FaireApresChargementUtilisateur, so its listeners run ahead of that work; an
// error of the latter is passed to AErreur under the caller's name AParent.
void Notifier(TNetBaseTrans* ANetBase, TRef<IErreur>& AErreur, const Chaine& AParent) {
  ANetBase->Evenements.Invoke(ANetBase, evt_FinLectureParametresUtilisateurs);
  TRef<IErreur> e;
  ANetBase->FaireApresChargementUtilisateur(e);
  EncapsulerErreur(TRef<IResultat>(e.get()), AErreur, AParent);
}

}  // namespace

// --- Names ---

Chaine TFichiersBase::RacineNomBase(const Chaine& ANomBase) {
  // The extension is taken off the file name alone, so a dot in a folder's name cannot be mistaken
  // for its start. "/d/v1.2/Plan .ztv" gives "/d/v1.2/Plan": the blank before the extension
  // becomes the end of the text and is trimmed.
  return SansBlancs(ExtractFilePath(ANomBase) + ChangeFileExt(ExtractFileName(ANomBase), Chaine()));
}

Chaine TFichiersBase::RepertoireUtilisateurs(const Chaine& ANomBase) {
  return RacineNomBase(ANomBase) + u"/" + NOM_REPERTOIRE_UTILISATEURS;
}

Chaine TFichiersBase::GetNomFichierInfosUtilisateur(const Chaine& ANomBase, uint8_t AGenre, uint32_t AIdent) {
  return RepertoireUtilisateurs(ANomBase) + u"/" + NomUtilisateur(AGenre, AIdent, "util");
}

Chaine TFichiersBase::GetNomFichierImpressionUtilisateur(const Chaine& ANomBase, uint8_t AGenre, uint32_t AIdent) {
  return RepertoireUtilisateurs(ANomBase) + u"/" + NomUtilisateur(AGenre, AIdent, "imp");
}

Chaine TFichiersBase::NomFichierImpressionUtilisateur(uint8_t AGenre, uint32_t AIdent) {
  return Chaine(NOM_REPERTOIRE_UTILISATEURS) + u"\\" + NomUtilisateur(AGenre, AIdent, "imp");
}

Chaine TFichiersBase::GetNomFichierParametresAutoICAL(const Chaine& ANomBase, bool AForceCreationRepertoire) {
  const Chaine repertoire = RacineNomBase(ANomBase) + u"/ICAL";
  // Without the forced creation the returned path may lie in a folder that does not exist yet.
  if (AForceCreationRepertoire) TDirectory::CreateDirectory(repertoire);
  return repertoire + u"/ExportAutoIcal.xml";
}

const std::vector<Chaine>& TFichiersBase::ExtensionsIgnorees() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. The entries carry their dot, the form ChercherFichiersBase compares with
  // ExtractFileExt.
  static const std::vector<Chaine> extensions{u".sem", u".bak", u".tmp", u".zip",
                                              u".sav", u".ivb", u".arch", u".cfg"};
  return extensions;
}

Chaine TFichiersBase::CheminSousRepertoire(const Chaine& ARepertoire, const Chaine& ANom) {
  // Both separators are refused whatever the platform. The explicit length 3 keeps the NUL in the
  // searched set, which a plain literal would drop as its terminator. "." and ".." are refused as
  // whole names, so "a..b" passes.
  const bool refuse = ANom.empty() || ANom == u"." || ANom == u".." ||
                      ANom.find_first_of(std::u16string_view(u"/\\\0", 3)) != Chaine::npos;
  if (refuse) throw EExceptionNet(NouvelleErreur(plat::Format(u"Nom de fichier refusé : %s", {ANom})));
  return IncludeTrailingPathDelimiter(ARepertoire) + ANom;
}

// --- Finding, copying, deleting ---

std::vector<Chaine> TFichiersBase::ChercherFichiersBase(const Chaine& ANomBase, const std::vector<Chaine>& AExtensions,
                                                        bool AExclureExtensions, bool AAvecFichiersUtilisateurs,
                                                        const std::vector<Chaine>& ANetFichiersExclus) {
  std::vector<Chaine> fichiers;
  // An empty list means nothing to look for when including, but every file of the base's name when
  // excluding; hence the test on both arguments.
  if (AExclureExtensions || !AExtensions.empty()) {
    const Chaine dossier = ExtractFilePath(ANomBase);
    const Chaine masque = ExtractFileName(ChangeFileExt(ANomBase, u".*"));
    // For "/d/Plan.ztv" the mask is "Plan.*" in "/d/". A name without a folder is searched in ".",
    // but the results keep the empty prefix so that they still begin with the base's root.
    for (const Chaine& nom : TDirectory::GetFiles(dossier.empty() ? Chaine(u".") : dossier, masque, true)) {
      const bool listee = Contient(AExtensions, ExtractFileExt(nom));
      const Chaine complet = dossier + nom;
      // Keeps a listed extension when including and an unlisted one when excluding: with {".cfg"},
      // "Plan.cfg" gives true != false and is kept on inclusion, true != true and is dropped on
      // exclusion. Net files are not set apart here unless the caller names them in
      // ANetFichiersExclus.
      if (listee != AExclureExtensions && !Contient(ANetFichiersExclus, complet)) fichiers.push_back(complet);
    }
  }
  // Neither the extension list nor the excluded names apply to the per-user files.
  if (AAvecFichiersUtilisateurs) {
    const Chaine dossier = RepertoireUtilisateurs(ANomBase);
    for (const Chaine& nom : TDirectory::GetFiles(dossier, u"*", true)) fichiers.push_back(dossier + u"/" + nom);
  }
  return fichiers;
}

// No net file is excluded from the search, so those whose extension passes the filter are copied
// or moved with the others.
void TFichiersBase::CopierFichiersBase(const Chaine& ANomSource, const Chaine& ANomCible,
                                       const std::vector<Chaine>& AExtensions, bool AExclureExtensions,
                                       bool AAvecFichiersUtilisateurs, bool ADeplacer, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const std::vector<Chaine> fichiers =
      ChercherFichiersBase(ANomSource, AExtensions, AExclureExtensions, AAvecFichiersUtilisateurs);
  const Chaine source = RacineNomBase(ANomSource), cible = RacineNomBase(ANomCible);
  if (!ADeplacer) {
    CopierAutresFichiers(fichiers, source, cible, AErreur);
    return;
  }
  // The list was complete before the first move, so moving does not disturb the search. A failure
  // ends the loop with the earlier files already at their new place; unlike the copy, a file that
  // has vanished counts as a failure.
  for (const Chaine& f : fichiers) {
    const Chaine nom = SousRacineCible(f, source, cible);
    if (nom.empty() || !DeplacerFichier(f, nom)) {
      AErreur = NouvelleErreurNet(plat::Format(u"Erreur de renommage du fichier %s en %s", {f, nom}));
      return;
    }
  }
}

void TFichiersBase::CopierFichiersSousRacine(const std::vector<Chaine>& AFichiers, const Chaine& ANomSource,
                                             const Chaine& ANomCible, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  CopierAutresFichiers(AFichiers, RacineNomBase(ANomSource), RacineNomBase(ANomCible), AErreur);
}

bool TFichiersBase::SupprimerFichiersBase(const Chaine& ANomBase, const std::vector<Chaine>& AExtensions,
                                          bool AExclureExtensions, bool AAvecFichiersUtilisateurs) {
  bool tout = true;
  // The deletion stands before "&& tout" so that it is still tried after an earlier failure; the
  // other order would skip the remaining files. Finding no file gives true.
  for (const Chaine& f : ChercherFichiersBase(ANomBase, AExtensions, AExclureExtensions, AAvecFichiersUtilisateurs))
    tout = TFile::Delete(f) && tout;
  return tout;
}

bool TFichiersBase::SupprimerFichiers(TNetBase* ANetBase) {
  // A net file with no name or no file on disk counts as deleted. On failure, the files deleted
  // before it are gone.
  for (const Chaine& nom : NomsNetFichiers(ANetBase))
    if (!nom.empty() && TFile::Exists(nom) && !TFile::Delete(nom)) return false;
  return true;
}

bool TFichiersBase::SupprimerBase(TNetBase* ANetBase) {
  if (!SupprimerFichiers(ANetBase)) return false;
  // An empty list without exclusion selects nothing by extension, so this call reaches the
  // per-user files alone. Its result is dropped: once the net files are gone the base counts as
  // deleted.
  SupprimerFichiersBase(ANetBase->NomBase(), {}, false, true);
  return true;
}

void TFichiersBase::CopierBase(TNetBase* ANetBase, const Chaine& ANomCopie, TRef<IErreur>& AErreur) {
  CopierBase(ANetBase, ANomCopie, {}, false, false, AErreur);
}

void TFichiersBase::CopierBase(TNetBase* ANetBase, const Chaine& ANomCopie, const std::vector<Chaine>& AExtensions,
                               bool AExclureExtensions, bool AAvecFichiersUtilisateurs, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const Chaine copie = TFile::ExpandName(ANomCopie);
  // Every net file must be copyable before any is copied.
  for (int i = 0; i < ANetBase->NbNetFichiers(); ++i) {
    const Chaine& source = ANetBase->NetFichier(i)->NomFichier();
    const Chaine cible = NomNetFichierCible(ANetBase, i, copie);
    // Also refuses a target equal to its source, letter case aside, which would copy a file onto
    // itself.
    if (source.empty() || !TFile::Exists(source) || MemeTexteSansCasse(source, cible)) {
      AErreur = NouvelleErreurNet(plat::Format(u"Erreur de copie du fichier %s en %s", {source, cible}));
      return;
    }
  }
  // A failure here, such as a full disk, can still leave part of the net files copied.
  for (int i = 0; i < ANetBase->NbNetFichiers(); ++i) {
    const Chaine& source = ANetBase->NetFichier(i)->NomFichier();
    const Chaine cible = NomNetFichierCible(ANetBase, i, copie);
    if (!CopierFichierSysteme(source, cible)) {
      AErreur = NouvelleErreurNet(plat::Format(u"Erreur de copie du fichier %s en %s", {source, cible}));
      return;
    }
  }
  // The net files are excluded because they were copied above under names that may use another
  // extension. An error from this step leaves the copied net files in place.
  if (AExclureExtensions || !AExtensions.empty() || AAvecFichiersUtilisateurs)
    CopierAutresFichiers(ChercherFichiersBase(ANetBase->NomBase(), AExtensions, AExclureExtensions,
                                              AAvecFichiersUtilisateurs, NomsNetFichiers(ANetBase)),
                         RacineNomBase(ANetBase->NomBase()), RacineNomBase(copie), AErreur);
}

void TFichiersBase::EnregistrerUneCopieSous(TNetBase* ANetBase, const Chaine& ANomFichierComplet,
                                            bool ASupprimerFichiersResiduels, TRef<IErreur>& AErreur) {
  EnregistrerUneCopieSous(ANetBase, ANomFichierComplet, ASupprimerFichiersResiduels, {}, false, false, AErreur);
}

void TFichiersBase::EnregistrerUneCopieSous(TNetBase* ANetBase, const Chaine& ANomFichierComplet,
                                            bool ASupprimerFichiersResiduels, const std::vector<Chaine>& AExtensions,
                                            bool AExclureExtensions, bool AAvecFichiersUtilisateurs,
                                            TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const Chaine cible = TFile::ExpandName(ANomFichierComplet);
  // Compared after expansion, so a relative name that leads to the base's own file is recognised
  // as well.
  if (MemeTexteSansCasse(cible, ANetBase->NomBase())) {
    AErreur = NouvelleErreurNet(SCopieSurMemeFichier);
    return;
  }
  Chaine message;
  if (!TDisqueInfos::LeDisqueEstPret(cible, &message)) {
    AErreur = NouvelleErreurNet(message);
    return;
  }
  // An empty list with exclusion selects every file of the target's name, and the last argument
  // adds its per-user folder. One that cannot be deleted stops the operation before anything is
  // written, though others may be gone by then.
  if (ASupprimerFichiersResiduels && !SupprimerFichiersBase(cible, {}, true, true)) {
    AErreur = NouvelleErreurNet(u"Impossible de supprimer les fichiers de meme nom avant écriture");
    return;
  }
  try {
    // Every net file of the base, as the base writes it, under the copy's
    // names; the base's own files are not touched.
    TMemoryStream flux;
    {
      // The base is first serialised whole into memory, so an error of EcrireBase is returned
      // before a file of the copy is created.
      TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
      TRef<IErreur> e;
      ANetBase->EcrireBase(f.get(), e);
      if (e) {
        AErreur = e;
        return;
      }
    }
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
    // Relies on EcrireBase having written one block per net file in index order; a change of that
    // order would put contents under the wrong suffix.
    for (int i = 0; i < ANetBase->NbNetFichiers(); ++i) {
      TMemoryStream bloc;
      f->Read(&bloc);
      // The suffix replaces the given extension even for a base of one file, unlike
      // NomNetFichierCible.
      const Chaine nom = ChangeFileExt(cible, ANetBase->NetFichier(i)->Suffixe());
      if (!EcrireFichierEnEntier(nom, bloc.Octets(), 0644)) {
        AErreur = NouvelleErreurNet(plat::Format(u"Impossible d'écrire le fichier %s", {nom}));
        return;
      }
    }
  } catch (const Exception& x) {
    AErreur = NouvelleErreurNet(x.Message());
    return;
  }
  // Names that differ by their extension alone share one root: the other files would then be
  // copied onto themselves, so the step is skipped. It also needs the first net file to be open.
  const Chaine racine = RacineNomBase(ANetBase->NomBase()), racineCible = RacineNomBase(cible);
  if (ANetBase->NetFichier(0)->Fichier() && racine != racineCible &&
      (AExclureExtensions || !AExtensions.empty() || AAvecFichiersUtilisateurs)) {
    // Failures of this last copy are not reported: the copy of the base is
    // complete.
    TRef<IErreur> ignoree;
    CopierAutresFichiers(ChercherFichiersBase(ANetBase->NomBase(), AExtensions, AExclureExtensions,
                                              AAvecFichiersUtilisateurs, NomsNetFichiers(ANetBase)),
                         racine, racineCible, ignoree);
  }
}

// --- Locking, zipping ---

bool TFichiersBase::VerrouillerFichiers(TNetBase* ANetBase, const std::vector<TypeModeOuvertureFichier>& AStrategies,
                                        TypeOptionsVerrouillage AOptions,
                                        IGestionResultatVerrouillageFichier* AGestionnaire) {
  const TypeEtatsBase etats = ANetBase->GetEtatsBase();
  const bool creation = AvecEtat(etats, ebEnCreation) || AvecEtat(etats, ebCopiePourEnregistrerSous);
  const bool ecriture = AvecEtat(etats, ebEcritureDansFichierBase);
  // Each strategy is tried on the whole set of files, not file by file. An empty list gives false
  // without a call to AGestionnaire.
  for (size_t s = 0; s < AStrategies.size(); ++s) {
    const TypeModeOuvertureFichier mode = AStrategies[s];
    // Both lists start afresh with each strategy. A file whose creation succeeds but whose opening
    // fails is in both; one whose creation fails is in echecs alone, so it is not deleted below.
    std::vector<TNetFichier*> echecs, crees;
    for (int i = 0; i < ANetBase->NbNetFichiers(); ++i) {
      TNetFichier* f = ANetBase->NetFichier(i);
      if ((AOptions & OptionVerrouillage(ov_PasControleBase)) && f == ANetBase->ControleBase()) continue;
      if ((AOptions & OptionVerrouillage(ov_SeulementPasVerrouille)) && f->Fichier()) continue;
      f->FermerFichier();
      try {
        if (!f->LeFichierExiste()) {
          // A missing file is left alone unless the base creates its files.
          if (!creation && !ecriture) continue;
          // The object is released at once: it serves to make the file exist, and OuvrirFichier
          // then opens it in the same way as the others.
          Liberer(Creer<TFichierReseau>(plat::ToUtf8(f->NomFichier()), false, false, true, nullptr, mode));
          crees.push_back(f);
        }
        f->OuvrirFichier(mode, false);
      } catch (const Exception&) {
        echecs.push_back(f);
      }
    }
    if (echecs.empty()) {
      ANetBase->SetModeOuvertureFichier(mode);
      if (AGestionnaire) AGestionnaire->SuccesVerrouillage(ANetBase, mode);
      return true;
    }
    // Closes the files skipped by the options too, so a file that was open before the call is
    // closed after a failed strategy. Closing comes before deleting, since crees may hold files
    // that did open.
    for (int i = 0; i < ANetBase->NbNetFichiers(); ++i) ANetBase->NetFichier(i)->FermerFichier();
    for (TNetFichier* f : crees) TFile::Delete(f->NomFichier());
    // Called once the files are closed and cleaned up, so an exception from it leaves no
    // half-locked set; it also ends the remaining strategies. With two strategies, the first
    // failure announces the second mode and the second announces GOF_Aucun.
    if (AGestionnaire)
      AGestionnaire->EchecVerrouillage(ANetBase, mode, echecs, s + 1 < AStrategies.size() ? AStrategies[s + 1] : GOF_Aucun);
  }
  return false;
}

bool TFichiersBase::ZipperBase(TNetBase* ANetBase, TCompresseurZip* AZipper, const std::vector<Chaine>& AExtensions,
                               bool AExclureExtensions, bool AAvecFichiersUtilisateurs) {
  try {
    bool tout = true;
    for (int i = 0; i < ANetBase->NbNetFichiers(); ++i) {
      TNetFichier* f = ANetBase->NetFichier(i);
      // An open file is read through its own stream instead of being opened a second time by the
      // zipper. The stream's position is moved to the start and not put back.
      if (TStream* s = f->Fichier() ? f->Fichier()->Stream() : nullptr) {
        std::string octets(static_cast<size_t>(s->GetSize()), '\0');
        s->SetPosition(0);
        s->Read(octets.data(), static_cast<int64_t>(octets.size()));
        std::istringstream flux(octets);
        tout = AZipper->AjouterFichierDepuisStream(ExtractFileName(f->NomFichier()), flux, false) && tout;
      } else if (TFile::Exists(f->NomFichier())) {
        tout = AZipper->AjouterFichier(f->NomFichier(), false) && tout;
      }
    }
    if (AExclureExtensions || !AExtensions.empty() || AAvecFichiersUtilisateurs)
      for (const Chaine& autre : ChercherFichiersBase(ANetBase->NomBase(), AExtensions, AExclureExtensions,
                                                      AAvecFichiersUtilisateurs, NomsNetFichiers(ANetBase)))
        tout = AZipper->AjouterFichier(autre, false) && tout;
    return tout;
  } catch (const EExceptionNet&) {
    throw;
  } catch (const Exception& x) {
    throw EExceptionNet(NouvelleErreur(x.Message()));
  }
}

// --- The connected user's settings ---

void TFichiersBase::ChargerInfosUtilisateurDepuisFichier(TNetBaseTrans* ANetBase, uint8_t AGenre, uint32_t AIdent) {
  const Chaine nom = GetNomFichierInfosUtilisateur(ANetBase->NomBase(), AGenre, AIdent);
  TRef<IErreur> e;
  // An error returned in e is not passed on, and the notification below follows in every case:
  // settings read, reading interrupted, or defaults.
  if (TFile::Exists(nom)) {
    try {
      std::ifstream entree(Chemin(nom), std::ios::binary);
      const std::string octets((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
      TMemoryStream flux;
      flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
      flux.SetPosition(0);
      TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
      ANetBase->LireInfosUtilisateur(f.get(), e);
    } catch (const Exception&) {
      // What was read so far stays.
    }
  } else {
    ANetBase->InitialiserInfosUtilisateur(e);
  }
  TRef<IErreur> ignoree;
  Notifier(ANetBase, ignoree, u"TNetBase.ChargerInfosUtilisateurDepuisFichier");
}

void TFichiersBase::SauvegarderInfosUtilisateurDansFichier(TNetBaseTrans* ANetBase, uint8_t AGenre, uint32_t AIdent) {
  const Chaine nom = GetNomFichierInfosUtilisateur(ANetBase->NomBase(), AGenre, AIdent);
  if (!TDisqueInfos::LeDisqueEstPret(nom, nullptr)) return;
  try {
    // Serialised in memory before the disk is touched, so an exception while writing the settings
    // leaves the user's existing file as it was.
    TMemoryStream flux;
    {
      TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
      TRef<IErreur> e;
      ANetBase->EcrireInfosUtilisateur(f.get(), e);
    }
    // The per-user folder may not exist before the first save.
    TDirectory::CreateDirectory(ExtractFilePath(nom));
    EcrireFichierEnEntier(nom, flux.Octets(), 0644);
  } catch (const Exception&) {
    // Not reported: the settings stay in memory.
  }
}

void TFichiersBase::LireInfosUtilisateurDansStream(TNetBaseTrans* ANetBase, TStream* AFlux, TRef<IErreur>& AErreur) {
  constexpr char16_t parent[] = u"TNetBase.LireInfosUtilisateurDansStream";
  AErreur = nullptr;
  TRef<IErreur> e;
  // Stays true if reading the block raises, so that path ends in the defaults too.
  bool vide = true;
  try {
    TMemoryStream bloc;
    {
      TPossede<TBinaryFormatterWithSize> f = CreerPossede<TBinaryFormatterWithSize>(TEncoding::Utf8, true, AFlux, false);
      // The block is taken out of AFlux first and the settings are read from this copy, so a
      // reader that stops early leaves its remainder in bloc and not in AFlux.
      f->Read(&bloc);
    }
    vide = bloc.GetSize() == 0;
    if (!vide) {
      bloc.SetPosition(0);
      TPossede<TBinaryFormatter> g = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &bloc, false);
      ANetBase->LireInfosUtilisateur(g.get(), e);
    }
  } catch (const Exception& x) {
    e = NouvelleErreurNet(plat::Format(u"Exception (%s) en lisant les paramètres utilisateurs.", {x.Message()}));
  }
  EncapsulerErreur(TRef<IResultat>(e.get()), AErreur, parent);
  // An empty block is not an error but still calls for the defaults. After an error the defaults
  // are set over whatever was read, whereas loading from the user's file keeps the partial
  // settings; the first error is still handed to AErreur.
  if (e || vide) {
    TRef<IErreur> i;
    ANetBase->InitialiserInfosUtilisateur(i);
    EncapsulerErreur(TRef<IResultat>(i.get()), AErreur, parent);
  }
  Notifier(ANetBase, AErreur, parent);
}

void TFichiersBase::EcrireInfosUtilisateurDansStream(TNetBaseTrans* ANetBase, TStream* AFlux, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TMemoryStream bloc;
  {
    TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &bloc, false);
    TRef<IErreur> e;
    ANetBase->EcrireInfosUtilisateur(f.get(), e);
    EncapsulerErreur(TRef<IResultat>(e.get()), AErreur, u"TNetBase.EcrireInfosUtilisateurDansStream");
  }
  TPossede<TBinaryFormatterWithSize> f = CreerPossede<TBinaryFormatterWithSize>(TEncoding::Utf8, true, AFlux, false);
  // The block is written even when EcrireInfosUtilisateur returned an error, so the stream keeps
  // the one block LireInfosUtilisateurDansStream expects. An exception is not caught here and
  // reaches the caller.
  f->Write(&bloc);
}

// --- External files of the product's base ---

void TConfigurationFichierExterneZV::Initialiser(const Chaine& ANomBase) {
  FRepertoireRacineBase = TFichiersBase::RacineNomBase(ANomBase);
  // Emptied first so that a second call, for another base, does not add its genres to the earlier
  // ones.
  ViderGenres();
  // The position sets the genre number, counted from 1: "FormatImp" is fourth and gets 4.
  // Inserting or reordering entries would renumber the genres. The first three names are
  // translated at the time of the call.
  const Chaine sousRepertoires[] = {Traduction(u"SupDocJointNomRepartoire"), Traduction(u"SupLettreTypeNomRepartoire"),
                                    Traduction(u"SupCourrierEnvoyeNomRepartoire"), u"FormatImp", Chaine()};
  uint32_t genre = 0;
  for (const Chaine& sous : sousRepertoires)
    AjouterGenre(Creer<TInfosGenreFichierExterne>(++genre, FRepertoireRacineBase, sous));
}

TRef<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneZV::Instancier() {
  // Initialiser is not called here; the root folder and the five genres exist once it has run with
  // the base's name.
  return TRef<IConfigurationFichierExterne>(Creer<TConfigurationFichierExterneZV>(FBaseXi));
}
