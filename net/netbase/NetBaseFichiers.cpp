// The net base's creation, its parameters read or rewritten alone, its
// size, its copies, the files of an older layout and its server processing
// step with the network notifier; the net file's copy and zip.
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "app/runtime/JournalEvenements.h"
#include "app/system/CompresseurZip.h"
#include "app/system/Fichiers.h"
#include "foundation/object/Possede.h"
#include "net/netbase/FichiersBase.h"
#include "net/netbase/NetBase.h"
#include "net/orders/NetNotifiantReseau.h"
#include "platform/text/Format.h"

namespace {

TRef<IErreur> ErreurCopie(const Chaine& ASource, const Chaine& ACible) {
  return NouvelleErreurNet(plat::Format(u"Impossible de copier le fichier %s en %s", {ASource, ACible}));
}

// The folder of a full name, as the comparisons below need it.
Chaine DossierDe(const Chaine& ANom) { return IncludeTrailingPathDelimiter(ExtractFilePath(TFile::ExpandName(ANom))); }

// Runs AAction on AFormatter, then frees it (also when AAction raises).
void AvecFormatter(TNetFormatter* AFormatter, const std::function<void(TNetFormatter*)>& AAction) {
  TPossede<TNetFormatter> possede(AFormatter);
  AAction(AFormatter);
}

void EcrireOctets(TMemoryStream& ADestination, const std::string& AOctets) {
  ADestination.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  ADestination.SetPosition(0);
}

}  // namespace

// --- TNetFichier ---

int64_t TNetFichier::GetTailleFichier() const {
  if (FFichier && FFichier->Stream()) return FFichier->Stream()->GetSize();
  return LeFichierExiste() ? TFile::GetSize(FNomFichier) : 0;
}

TRef<IErreur> TNetFichier::CopierFichier(const Chaine& ANomCopie, bool ACopieOS, bool AForcerSuffixe) {
  const Chaine cible = TFile::ExpandName(AForcerSuffixe ? ChangeFileExt(ANomCopie, FSuffixe) : ANomCopie);
  // A copy onto the file itself would leave nothing to copy from.
  if (cible.empty() || MemeTexteSansCasse(cible, TFile::ExpandName(FNomFichier))) return ErreurCopie(FNomFichier, cible);
  std::string octets;
  try {
    if (ACopieOS && LeFichierExiste()) {
      // A system copy: the bytes on disk, whoever holds the file.
      std::ifstream source(plat::ToUtf8(FNomFichier), std::ios::binary);
      if (!source.is_open()) return ErreurCopie(FNomFichier, cible);
      octets.assign(std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>());
      if (source.bad()) return ErreurCopie(FNomFichier, cible);
    } else if (!ACopieOS && FFichier) {
      octets = ContenuPhysique();
    } else {
      return ErreurCopie(FNomFichier, cible);
    }
  } catch (const Exception&) {
    return ErreurCopie(FNomFichier, cible);
  }
  // Written beside the target and renamed over it: the target holds its
  // old content or the whole copy.
  if (!EcrireFichierEnEntier(cible, octets, 0644)) return ErreurCopie(FNomFichier, cible);
  return nullptr;
}

void TNetFichier::NomFichierAvecVersion(const TypeVersion& AVersion, Chaine& ANomFichier) {
  const Chaine nom = TFile::ExpandName(ANomFichier);
  const Chaine extension = ExtractFileExt(nom);
  ANomFichier = plat::Format(u"%s_V_%u_%u_%u%s", {nom.substr(0, nom.size() - extension.size()), AVersion.NoVersion,
                                                  AVersion.NoSousVersion, AVersion.NoRelease, extension});
}

bool TNetFichier::ZipperFichier(TCompresseurZip* AZipper) {
  if (!AZipper || !LeFichierExiste() || !FFichier) return false;
  try {
    std::istringstream flux(ContenuPhysique());
    return AZipper->AjouterFichierDepuisStream(FNomFichier, flux, false);
  } catch (const Exception&) {
    return false;
  }
}

// --- TNetBase: creation ---

void TNetBase::CreerBaseMemoire(bool AUniquementEnMemoire, TRef<IErreur>&, IParametrageCreationBase* AParametrage) {
  try {
    if (const TClasseNetFormatter* c = FListeNetFormatterClass->GetNetFormatterEcriture())
      FProduitLu = c->GetProduitMorvane();
    SetVersion(GetVersionEcriture(), true);
    OuvrirBase();
    if (AParametrage) AParametrage->Parametrer(this);
    for (TCustomNetTable* t : FNetTables) t->ConfigurationSurCreationBase();
    GererArticlesInitiaux(false);
    if (AUniquementEnMemoire) {
      ActiverEtatBase(ebBaseChargee);
      Evenements.Invoke(this, evt_ChargementBaseChange);
      Evenements.Invoke(this, evt_FinLectureBase);
      Evenements.Invoke(this, evt_FinLectureParametresUtilisateurs);
    }
  } catch (...) {
    // A base that failed to open is closed; the error goes on.
    FermerBase();
    throw;
  }
}

void TNetBase::CreerBaseAvecFichiers(const Chaine& ANomFichierControle, TypeModeOuvertureFichier AMode,
                                     TRef<IErreur>& AErreur, IParametrageCreationBase* AParametrage) {
  if (ANomFichierControle.empty()) {
    AErreur = NouvelleErreurNet(u"Création de la base impossible : aucun nom de fichier");
    throw EExceptionEcritureFichier(TRef<IResultat>(AErreur.get()));
  }
  SetNomBase(ANomFichierControle);
  CreerBaseMemoire(false, AErreur, AParametrage);
  ActiverEtatBase(ebEnCreation);
  try {
    FModeOuvertureFichier = AMode == GOF_Aucun ? GetModeOuvertureParDefaut() : AMode;
    // The files are created by the write, which holds them in that mode.
    EcrireBase(nullptr, AErreur);
    OuvrirBase();
    LireBase(nullptr, AErreur);
    TerminerChargement(GetVersionBase());
    EcrireBase(nullptr, AErreur);
  } catch (...) {
    // A base that failed to be created is closed with its files; the error goes on.
    DesactiverEtatBase(ebEnCreation);
    FermerBase();
    FermerFichiers();
    ReInitialiserBaseChargee();
    throw;
  }
  DesactiverEtatBase(ebEnCreation);
  Evenements.Invoke(this, evt_FinLectureBase);
  Evenements.Invoke(this, evt_FinLectureParametresUtilisateurs);
}

// --- TNetBase: save-as ---

namespace {
// The name of net file AIndice of ABase under the control name ANom.
Chaine NomCible(TNetBase* ABase, int AIndice, const Chaine& ANom) {
  if (ABase->NbNetFichiers() == 1) return ANom;
  return ChangeFileExt(ANom, ABase->NetFichier(AIndice)->Suffixe());
}

// True when no other opener holds the file (an advisory lock of its own,
// let go at once).
bool LibreDeTouteOuverture(const Chaine& ANom) {
  try {
    TFluxFichierReseau essai(plat::ToUtf8(ANom), GOF_LectureEcritureExclusive);
    return true;
  } catch (const Exception&) {
    return false;
  }
}
}  // namespace

void TNetBase::EnregistrerSous(const TInfosFichierEnregistrerSous* AInfos, const std::vector<Chaine>& AExtensions,
                               bool AExclureExtensions, bool AAvecFichiersUtilisateurs, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  Chaine nom;
  bool supprimer = false;
  if (!AInfos || AInfos->ChoixUtilisateur) {
    if (!DemanderNomEnregistrerSous(AInfos ? AInfos->InitialDir : Chaine(), nom, supprimer) || nom.empty())
      throw EExceptionAbandonUtilisateur(TRef<IResultat>(NouvelleErreurNet(u"Enregistrement sous abandonné").get()));
  } else {
    nom = AInfos->NomFichierControle;
    supprimer = AInfos->SuppressionFichiersResiduels;
  }
  // A name without folder lies beside the base, never in the current folder.
  if (ExtractFilePath(nom).empty() && !FNomBase.empty()) nom = ExtractFilePath(FNomBase) + nom;
  nom = TFile::ExpandName(nom);
  const Chaine ancien = FNomBase;
  if (MemeTexteSansCasse(nom, ancien)) {
    EcrireBase(nullptr, AErreur);
    return;
  }
  for (int i = 0; i < NbNetFichiers(); ++i) {
    const Chaine cible = NomCible(this, i, nom);
    if (TFile::Exists(cible) && !LibreDeTouteOuverture(cible))
      throw EExceptionVerrouillageFichier(TRef<IResultat>(
          NouvelleErreurNet(plat::Format(u"Le fichier %s est utilisé par un autre processus", {cible})).get()));
  }
  const std::vector<Chaine> autres =
      (AExclureExtensions || !AExtensions.empty() || AAvecFichiersUtilisateurs)
          ? TFichiersBase::ChercherFichiersBase(ancien, AExtensions, AExclureExtensions, AAvecFichiersUtilisateurs,
                                                NomsFichiers())
          : std::vector<Chaine>{};
  if (supprimer) {
    for (int i = 0; i < NbNetFichiers(); ++i) {
      const Chaine cible = NomCible(this, i, nom);
      if (TFile::Exists(cible) && !TFile::Delete(cible))
        throw EExceptionEcritureFichier(TRef<IResultat>(
            NouvelleErreurNet(u"Impossible de supprimer les fichiers de meme nom avant écriture").get()));
    }
    TFichiersBase::SupprimerFichiersBase(nom, {}, false, true);
  }
  const TypeModeOuvertureFichier mode =
      FModeOuvertureFichier == GOF_Aucun ? GetModeOuvertureParDefaut() : FModeOuvertureFichier;
  ActiverEtatBase(ebEnEnregistrerSous);
  FermerFichiers();
  SetNomBase(nom);
  FModeOuvertureFichier = mode;
  try {
    EcrireBase(nullptr, AErreur);
  } catch (...) {
    // The base goes back to its old files, which were not touched; the
    // error goes on.
    FermerFichiers();
    SetNomBase(ancien);
    for (const auto& f : FNetFichiers) {
      try {
        if (f->LeFichierExiste()) f->OuvrirFichier(mode, false);
      } catch (const Exception&) {
        // A file that cannot be held again stays closed.
      }
    }
    FModeOuvertureFichier = mode;
    DesactiverEtatBase(ebEnEnregistrerSous);
    throw;
  }
  if (!autres.empty()) {
    // Failures of this copy are not reported: the base is written whole.
    TRef<IErreur> ignoree;
    TFichiersBase::CopierFichiersSousRacine(autres, ancien, nom, ignoree);
  }
  try {
    FaireApresEnregistrerSous(ancien);
  } catch (...) {
    DesactiverEtatBase(ebEnEnregistrerSous);
    throw;
  }
  DesactiverEtatBase(ebEnEnregistrerSous);
}

// --- TNetBase: parameters alone ---

void TNetBase::EcrireParametresBases(TRef<IErreur>& AErreur) {
  auto echec = [&](const Chaine& AMessage) {
    EncapsulerErreur(TRef<IResultat>(NouvelleErreurNet(AMessage).get()), AErreur,
                     u"Erreur lors de la réécriture des paramètres");
  };
  TFichierReseau* fichier = FControleBase->Fichier();
  if (!fichier || !fichier->Stream()) return echec(u"Fichier ouvert invalide");
  TStream* s = fichier->Stream();
  const int64_t position = s->GetPosition();
  try {
    // The old file's header and PARAM section, as its reader finds them.
    TMemoryStream ancien;
    EcrireOctets(ancien, FControleBase->ContenuOuvert());
    const TClasseNetFormatter* classeLue = FListeNetFormatterClass->FormatterLecturePour(&ancien);
    if (!classeLue) throw EExceptionFormatFichierInconnu(NouvelleErreur(u"TNetFichier.Lire : Format de fichier inconnu"));
    int64_t finAncienne = -1;
    TNetDatabaseFormatter* lu = classeLue->Creer(&ancien, FControleBase);
    AvecFormatter(lu, [&](TNetFormatter*) {
      auto squelette = lu->ConstruireSquelette();
      if (!squelette->Elements.empty() && squelette->Elements.front().FGenre == GES_ParametresBase)
        finAncienne = squelette->Elements.front().FDebut + squelette->Elements.front().FTaille;
    });
    if (finAncienne < 0) throw EExceptionLectureFichier(NouvelleErreur(u"Section des paramètres introuvable"));
    // The new header and PARAM section, built whole before anything is
    // written.
    const TClasseNetFormatter* classe = FListeNetFormatterClass->GetNetFormatterEcriture();
    if (!classe) throw EExceptionEcritureFichier(NouvelleErreur(u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée"));
    TMemoryStream nouveau;
    TRef<IErreur> erreurEntete;
    TNetDatabaseFormatter* ecriture = classe->Creer(&nouveau, FControleBase);
    AvecFormatter(ecriture, [&](TNetFormatter*) { ecriture->EcrireEnteteFichier(erreurEntete); });
    if (erreurEntete) throw EExceptionEcritureFichier(TRef<IResultat>(erreurEntete.get()));
    const std::string entete = nouveau.Octets();
    if (static_cast<int64_t>(entete.size()) != finAncienne) {
      // Another size: the whole control file is written again.
      s->SetPosition(position);
      TRef<IErreur> e;
      FControleBase->Ecrire(nullptr, e);
      if (e) EncapsulerErreur(TRef<IResultat>(e.get()), AErreur, u"Erreur lors de la réécriture des paramètres");
      return;
    }
    // The same size: a complete copy beside the file first, then only the
    // first bytes of the file are rewritten.
    std::string complet = ancien.Octets();
    complet.replace(0, entete.size(), entete);
    FControleBase->RemplacerContenuPhysique(complet, entete.size());
  } catch (const Exception& x) {
    s->SetPosition(position);
    TRef<IErreur> e;
    if (auto* r = dynamic_cast<const EResultat*>(&x); r && r->Resultat()) e = Supports<IErreur>(r->Resultat());
    if (!e) e = NouvelleErreurNet(x.Message());
    EncapsulerErreur(TRef<IResultat>(e.get()), AErreur, u"Erreur lors de la réécriture des paramètres");
    return;
  }
  s->SetPosition(position);
}

bool TNetBase::LireParametresSeulement(const Chaine& ANomFichier) {
  if (!TFile::Exists(ANomFichier)) return false;
  try {
    AdopterFichier(ANomFichier, false);
    FControleBase->FermerFichier();
    FControleBase->OuvrirFichier(GOF_LectureSeule, true);
    TMemoryStream contenu;
    try {
      EcrireOctets(contenu, FControleBase->ContenuOuvert());
    } catch (...) {
      // The control file is closed; the error goes on.
      FControleBase->FermerFichier();
      throw;
    }
    FControleBase->FermerFichier();
    const TClasseNetFormatter* lecture = FListeNetFormatterClass->FormatterLecturePour(&contenu);
    if (!lecture) throw EExceptionFormatFichierInconnu(NouvelleErreur(u"TNetFichier.Lire : Format de fichier inconnu"));
    OuvrirBase();
    TRef<IErreur> e;
    AvecFormatter(lecture->CreerLecture(&contenu, FControleBase), [&](TNetFormatter* f) { f->LireEnteteFichier(e); });
    return !e;
  } catch (const Exception&) {
    return false;
  }
}

int64_t TNetBase::GetTailleBase() const {
  int64_t taille = 0;
  for (const auto& f : FNetFichiers) taille += f->GetTailleFichier();
  return taille;
}

void TNetBase::CopierDepuisNetBase(TNetBase* ANetBaseSource) {
  CopierIdentiteDepuis(ANetBaseSource);
  SetVersion(ANetBaseSource->GetVersionBase(), false);
  TAssociationStringObject infos(true, false);
  for (TCustomNetTable* t : ANetBaseSource->FNetTables) t->SauverInfos(infos);
  for (TCustomNetTable* t : FNetTables) t->RestaurerInfos(infos);
}

TNetBase* TNetBase::CreerBaseDeMemeClasse(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats,
                                          const TRef<TListeNetFormatterClass>& AListe) {
  return Creer<TNetBase>(ARang, ABaseXi, AEtats, AListe);
}

TNetBase* TNetBase::CreateCopie() {
  TPossede<TNetBase> copie(
      CreerBaseDeMemeClasse(FRangBase, FBaseXi, EtatBase(ebCopieNonProprietaire), FListeNetFormatterClass));
  copie->CopierDepuisNetBase(this);
  return copie.Detacher();
}

// --- TNetBase: look-ups and counts ---

namespace {
// The index of AElement in a list of pointers or of owning handles (-1 when absent).
template <class L, class T>
int IndiceDans(const L& AListe, const T* AElement) {
  auto it = std::find_if(AListe.begin(), AListe.end(), [&](const auto& e) { return &*e == AElement; });
  return it == AListe.end() ? -1 : static_cast<int>(it - AListe.begin());
}
}  // namespace

int TNetBase::IndiceNetTable(const TCustomNetTable* ANetTable) const { return IndiceDans(FNetTables, ANetTable); }

int TNetBase::IndiceNetFichier(const TNetFichier* ANetFichier) const { return IndiceDans(FNetFichiers, ANetFichier); }

int TNetBase::NbFichiersManquants() const {
  return static_cast<int>(
      std::count_if(FNetFichiers.begin(), FNetFichiers.end(), [](const auto& f) { return !f->LeFichierExiste(); }));
}

TAssociationStringCardinal* TNetBase::GetNombreArticlesParTable() const {
  auto* nombres = Creer<TAssociationStringCardinal>(0u, false);
  for (TCustomNetTable* t : FNetTables) nombres->SetValeur(t->NomDonnee(), static_cast<uint32_t>(t->GetNombreArticles()));
  return nombres;
}

void TNetBase::GarderNetFichiers(int ANombre) {
  while (FNetFichiers.size() > 1 && static_cast<int>(FNetFichiers.size()) > ANombre) {
    FNetFichiers.pop_back();
  }
}

void TNetBase::SauverArticlesCourants() {
  for (TCustomNetTable* t : FNetTables) t->SauverArticleCourant();
}

void TNetBase::RestaurerArticlesCourants() {
  for (TCustomNetTable* t : FNetTables) t->RestaurerArticleCourant();
}

Chaine TNetBase::IdentifiantBase() const {
  return AvecEtat(FEtatsBase, ebIdentifiantBaseNul) ? Chaine() : FIdentifiantBase;
}

void TNetBase::PreparerEcritureFichiersBase() {
  DesactiverEtatBase(ebEnConversion);
  SupprimerFichiersObsoletesDeLaBase();
  FIdentifiantBase = TMVFactoryGUID::CreateGUID();
}

// --- TNetBase: files of an older layout ---

std::vector<Chaine> TNetBase::NomsFichiers() const {
  std::vector<Chaine> noms;
  for (const auto& f : FNetFichiers)
    if (!f->NomFichier().empty()) noms.push_back(f->NomFichier());
  return noms;
}

void TNetBase::NoterFichiersObsoletes(const std::vector<Chaine>& ANomsLus) {
  FFichiersObsoletes.clear();
  const std::vector<Chaine> actuels = NomsFichiers();
  for (const Chaine& n : ANomsLus) {
    bool actuel = false;
    for (const Chaine& a : actuels) actuel = actuel || MemeTexteSansCasse(a, n);
    if (!actuel) FFichiersObsoletes.push_back(n);
  }
  if (!FFichiersObsoletes.empty()) TraiterFichiersObsoletes(FFichiersObsoletes);
}

void TNetBase::SupprimerFichiersObsoletesDeLaBase() {
  if (FFichiersObsoletes.empty()) return;
  const std::vector<Chaine> fichiers = std::move(FFichiersObsoletes);
  FFichiersObsoletes.clear();
  SupprimerFichiersObsoletes(fichiers);
}

void TNetBase::SupprimerFichiersObsoletes(const std::vector<Chaine>& AFichiers) {
  if (FNomBase.empty()) return;
  const Chaine dossier = DossierDe(FNomBase);
  const std::vector<Chaine> actuels = NomsFichiers();
  for (const Chaine& n : AFichiers) {
    // Only a file beside the control file, and never a file of the base.
    const Chaine nom = TFile::ExpandName(n);
    if (!MemeTexteSansCasse(DossierDe(nom), dossier) || ExtractFileName(nom).empty()) continue;
    bool actuel = false;
    for (const Chaine& a : actuels) actuel = actuel || MemeTexteSansCasse(a, nom);
    if (!actuel) TFile::Delete(nom);
  }
}

// --- TNetBase: network notifier and server processing ---

bool TNetBase::CommencerTraitementServeurAvecNotifiant() {
  if (FTraitementEnCours) return false;
  FTraitementEnCours = true;
  if (TNetNotifiantReseau* n = NotifiantReseau()) n->CommencerTraitementReseau();
  return true;
}

void TNetBase::TerminerTraitementServeurAvecNotifiant() {
  FTraitementEnCours = false;
  if (TNetNotifiantReseau* n = NotifiantReseau()) n->TerminerTraitementReseau();
  try {
    for (const auto& f : FNetFichiers)
      if (f->NecessiteFlush()) f->Flush();
  } catch (const EExceptionEcritureFichierPhysique&) {
    TSingletonJournalEvenements::AjoutEvenement(u"Base", u"Anomalie", u"Flush en erreur",
                                                u"Erreur écriture fichier : fermeture base", 1);
    FermerBase();
    throw EExceptionArretServeurNecessaire(NouvelleErreur(u"Erreur écriture fichier : Flush"));
  }
}
