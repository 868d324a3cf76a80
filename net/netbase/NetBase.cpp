#include "net/netbase/NetBase.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/runtime/JournalEvenements.h"
#include "app/system/Fichiers.h"
#include "data/netbase/NetXi.h"
#include "foundation/serial/FluxAReserves.h"
#include "foundation/text/Arithmetique.h"
#include "net/netbase/ObservationLecture.h"
#include "net/orders/ComportementCS.h"
#include "net/orders/OrdreReseau.h"
#include "platform/system/ProcessResources.h"
#include "platform/system/ReadBuffer.h"
#include "platform/text/Format.h"

namespace {

TRef<IResultat> ErreurDe(const Exception& e) {
  if (auto* r = dynamic_cast<const EResultat*>(&e); r && r->Resultat()) return r->Resultat();
  return NouvelleErreur(e.Message());
}

// The copy "<file>.ecriture": its signature, the content's size (64 bits)
// and CRC-32, then the content.
constexpr std::string_view KSignatureCopie = "ZVECRITURE";
constexpr size_t KTailleEnteteCopie = KSignatureCopie.size() + 8 + 4;

std::function<void(TypeEtapeEcritureFichier)>& Crochet() {
  static std::function<void(TypeEtapeEcritureFichier)> crochet;
  return crochet;
}
void Etape(TypeEtapeEcritureFichier AEtape) {
  if (const auto& c = Crochet()) c(AEtape);
}

void AjouterEntier(std::string& AOctets, uint64_t AValeur, int ATaille) {
  for (int i = 0; i < ATaille; ++i) AOctets.push_back(static_cast<char>(AValeur >> (8 * i)));
}
uint64_t LireEntier(std::string_view AOctets, size_t APosition, int ATaille) {
  uint64_t v = 0;
  for (int i = 0; i < ATaille; ++i) v |= uint64_t{static_cast<uint8_t>(AOctets[APosition + i])} << (8 * i);
  return v;
}

// Writes every byte of AOctets through AEcrire, one piece at a time, each
// piece followed by the step; false on a short write.
bool EcrireParMorceaux(const std::function<int64_t(const char*, size_t)>& AEcrire, std::string_view AOctets,
                       TypeEtapeEcritureFichier AEtape) {
  for (size_t fait = 0; fait < AOctets.size();) {
    const size_t n = std::min(KTailleMorceauEcriture, AOctets.size() - fait);
    if (AEcrire(AOctets.data() + fait, n) != static_cast<int64_t>(n)) return false;
    fait += n;
    Etape(AEtape);
  }
  return true;
}

// The folder's entry of a new file reaches the disk with it.
void SynchroniserDossier(const std::string& ANomFichier) {
  const size_t barre = ANomFichier.rfind('/');
  const std::string dossier = barre == std::string::npos ? "." : barre == 0 ? "/" : ANomFichier.substr(0, barre);
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The complete new content written beside the file, under its header, and
// synced, before the file itself is rewritten.
bool EcrireCopieComplete(const std::string& ANom, const std::string& AOctets) {
  Etape(eefAvantCopie);
  const int fd = ::open(ANom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  std::string entete(KSignatureCopie);
  AjouterEntier(entete, AOctets.size(), 8);
  AjouterEntier(entete, TMethodesMathematique::Crc32(AOctets.data(), AOctets.size()), 4);
  const auto ecrire = [fd](const char* APiece, size_t ATaille) -> int64_t {
    size_t fait = 0;
    while (fait < ATaille) {
      const ssize_t n = ::write(fd, APiece + fait, ATaille - fait);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      fait += static_cast<size_t>(n);
    }
    return static_cast<int64_t>(fait);
  };
  const bool ok = ecrire(entete.data(), entete.size()) == static_cast<int64_t>(entete.size()) &&
                  EcrireParMorceaux(ecrire, AOctets, eefMorceauCopie) && ::fdatasync(fd) == 0;
  ::close(fd);
  if (ok) {
    SynchroniserDossier(ANom);
    Etape(eefCopieComplete);
  }
  return ok;
}

// The content of a complete copy: its header, its size and its CRC-32 all
// agree. False for a copy that is missing, cut or damaged.
bool LireCopieComplete(const std::string& ANom, std::string& AContenu) {
  std::ifstream entree(ANom, std::ios::binary);
  if (!entree) return false;
  const std::string octets{std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
  if (octets.size() < KTailleEnteteCopie || std::string_view(octets).substr(0, KSignatureCopie.size()) != KSignatureCopie)
    return false;
  const uint64_t taille = LireEntier(octets, KSignatureCopie.size(), 8);
  const auto crc = static_cast<uint32_t>(LireEntier(octets, KSignatureCopie.size() + 8, 4));
  if (taille != octets.size() - KTailleEnteteCopie) return false;
  AContenu = octets.substr(KTailleEnteteCopie);
  return TMethodesMathematique::Crc32(AContenu.data(), AContenu.size()) == crc;
}

void JournaliserEcritureInterrompue(const Chaine& ATexte) {
  TSingletonJournalEvenements::AjoutEvenement(u"Base", u"Anomalie", u"Ecriture interrompue", ATexte, 1);
}

}  // namespace

// --- TNetFichier ---

TNetFichier::TNetFichier(TNetBase* ANetBase, Chaine ASuffixe) : FNetBase(ANetBase), FSuffixe(std::move(ASuffixe)) {}

TNetFichier::~TNetFichier() { FermerFichier(); }

void TNetFichier::SetNomFichier(const Chaine& ANomFichier, bool AAffecterSuffixe) {
  if (ANomFichier.empty()) return;
  if (AAffecterSuffixe && !ExtractFileExt(ANomFichier).empty()) FSuffixe = ExtractFileExt(ANomFichier);
  FNomFichier = ChangeFileExt(ANomFichier, FSuffixe);
}

void TNetFichier::NommerCommeLeControle(const Chaine& ANomControle) {
  SetNomFichier(ANomControle, false);
  if (FNomFichier.empty() || TFile::Exists(FNomFichier)) return;
  try {
    const Chaine exact = TFile::ExactFileCase(FNomFichier);
    if (!exact.empty() && TFile::Exists(exact)) FNomFichier = exact;
  } catch (const Exception&) {
    // an unreadable folder: the name stays as made
  }
}

bool TNetFichier::LeFichierExiste() const { return !FNomFichier.empty() && TFile::Exists(FNomFichier); }

void DefinirCrochetEcritureFichier(std::function<void(TypeEtapeEcritureFichier)> ACrochet) {
  Crochet() = std::move(ACrochet);
}

namespace {
// Under a hold that keeps every writer out: a complete copy whose content
// the file does not hold replaces it; an incomplete one is deleted.
void RetablirDepuisCopie(const Chaine& ANomFichier, TStream* AFichier) {
  const Chaine copie = ANomFichier + u".ecriture";
  std::string nouveau;
  if (!LireCopieComplete(plat::ToUtf8(copie), nouveau)) {
    // Cut before it was complete: the file was not touched yet.
    TFile::Delete(copie);
    JournaliserEcritureInterrompue(
        plat::Format(u"Copie incomplète %s supprimée : le fichier %s est gardé", {copie, ANomFichier}));
    return;
  }
  std::string actuel(static_cast<size_t>(AFichier->GetSize()), '\0');
  AFichier->SetPosition(0);
  const bool lu =
      AFichier->Read(actuel.data(), static_cast<int64_t>(actuel.size())) == static_cast<int64_t>(actuel.size());
  if (!lu || actuel != nouveau) {
    AFichier->SetSize(0);
    AFichier->SetPosition(0);
    auto* flux = dynamic_cast<TFluxFichierReseau*>(AFichier);
    if (AFichier->Write(nouveau.data(), static_cast<int64_t>(nouveau.size())) != static_cast<int64_t>(nouveau.size()) ||
        (flux && !flux->Flush()))
      throw EExceptionEcritureFichierPhysique(
          NouvelleErreur(plat::Format(u"Impossible de rétablir le fichier %s depuis %s", {ANomFichier, copie})));
    JournaliserEcritureInterrompue(
        plat::Format(u"Le fichier %s, dont l'écriture a été interrompue, est rétabli depuis sa copie complète %s",
                     {ANomFichier, copie}));
  }
  TFile::Delete(copie);
}

bool CopieRestante(const Chaine& ANomFichier) { return !ANomFichier.empty() && TFile::Exists(ANomFichier + u".ecriture"); }

bool ModeEcrivain(TypeModeOuvertureFichier AMode) {
  return AMode == GOF_LectureEcriture || AMode == GOF_LectureEcritureExclusive;
}
}  // namespace

void TNetFichier::RetablirEcritureInterrompue(const Chaine& ANomFichier) {
  if (!CopieRestante(ANomFichier)) return;
  // A writer holds its file from before its copy is begun until it is
  // deleted: a file that no one holds has no live writer.
  TFichierReseau* tenu = nullptr;
  try {
    tenu = Creer<TFichierReseau>(plat::ToUtf8(ANomFichier), false, false, !TFile::Exists(ANomFichier), nullptr,
                                 GOF_LectureEcritureExclusive);
  } catch (const Exception&) {
    return;  // held by another: its writer may be alive
  }
  TPossede<TFichierReseau> possede(tenu);
  RetablirDepuisCopie(ANomFichier, tenu->Stream());
}

void TNetFichier::OuvrirFichier(TypeModeOuvertureFichier AMode, bool AAttendreOuverture) {
  if (FFichier) return;
  // Opened to write, the file keeps every other writer out: a copy left
  // beside it is dealt with through this very handle, which never lets go
  // of the file. Otherwise it is dealt with under a hold of its own first.
  const bool parCeFichier = ModeEcrivain(AMode) && LeFichierExiste();
  if (!parCeFichier) RetablirEcritureInterrompue(FNomFichier);
  if (!LeFichierExiste())
    throw EExceptionFichierManquant(NouvelleErreur(plat::Format(u"Le fichier %s n'existe pas", {FNomFichier})));
  try {
    FFichier = CreerPossede<TFichierReseau>(plat::ToUtf8(FNomFichier), AAttendreOuverture, false, false, nullptr, AMode);
  } catch (const Exception&) {
    throw EExceptionLectureFichier(NouvelleErreur(plat::Format(u"Impossible d'ouvrir le fichier %s", {FNomFichier})));
  }
  if (parCeFichier && CopieRestante(FNomFichier)) {
    try {
      RetablirDepuisCopie(FNomFichier, FFichier->Stream());
    } catch (...) {
      // A file that cannot be restored is closed; the error goes on.
      FermerFichier();
      throw;
    }
  }
}

void TNetFichier::FermerFichier() { FFichier.Remplacer(); }

std::string TNetFichier::ContenuPhysique() {
  TStream* s = FFichier->Stream();
  std::string octets(static_cast<size_t>(s->GetSize()), '\0');
  s->SetPosition(0);
  if (s->Read(octets.data(), static_cast<int64_t>(octets.size())) != static_cast<int64_t>(octets.size()))
    throw EExceptionLectureFichier(NouvelleErreur(plat::Format(u"TNetFichier.Lire : Erreur de lecture %s", {FNomFichier})));
  return octets;
}

namespace {
TObservateurLectureNetDonnee& ObservateurLecture() {
  static TObservateurLectureNetDonnee observateur;
  return observateur;
}
}  // namespace

void DefinirObservateurLectureNetDonnee(TObservateurLectureNetDonnee AObservateur) {
  ObservateurLecture() = std::move(AObservateur);
}

void TNetFichier::Lire(IBinaryFormatter* AFlux, std::vector<Chaine>& ADonneesLues, TRef<IErreur>& AErreur) {
  // This file's block of a stream held in memory (the base stream as the
  // client component received it) is read where it lies.
  if (auto* binaire = dynamic_cast<TBinaryFormatter*>(AFlux)) {
    const uint8_t* octets = nullptr;
    int32_t taille = 0;
    if (binaire->LireFluxEnPlace(octets, taille)) {
      if (taille == 0) return;  // this file is absent from the stream
      TMemoryStream vue(octets, taille);
      LireContenu(&vue, ADonneesLues, AErreur, true);
      return;
    }
  }
  TMemoryStream contenu;
  if (AFlux) {
    if (AFlux->Read(&contenu) < 0)
      throw EExceptionLectureFichier(NouvelleErreur(plat::Format(u"TNetFichier.Lire : Erreur de lecture %s", {FNomFichier})));
    if (contenu.GetSize() == 0) return;  // this file is absent from the stream
  } else {
    // A file of the base that does not exist (the reading was told and went
    // on) is missing, not unreadable: its tables keep their initial state.
    if (!FFichier && !LeFichierExiste())
      throw EExceptionFichierManquant(NouvelleErreur(plat::Format(u"Le fichier %s n'existe pas", {FNomFichier})));
    if (!FFichier)
      throw EExceptionLectureFichier(NouvelleErreur(plat::Format(u"TNetFichier.Lire : Erreur de lecture %s", {FNomFichier})));
    const std::string octets = ContenuPhysique();
    contenu.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  }
  contenu.SetPosition(0);
  LireContenu(&contenu, ADonneesLues, AErreur, AFlux != nullptr);
}

void TNetFichier::LireContenu(TStream* AContenu, std::vector<Chaine>& ADonneesLues, TRef<IErreur>& AErreur,
                              bool ADepuisFlux) {
  const TClasseNetFormatter* classe = FNetBase->ListeNetFormatterClass()->FormatterLecturePour(AContenu);
  if (!classe) throw EExceptionFormatFichierInconnu(NouvelleErreur(u"TNetFichier.Lire : Format de fichier inconnu"));
  if (AvecEtat(FNetBase->GetEtatsBase(), ebEnChargementDepuisStream) && FNetBase->NetFichier(0) == this)
    FNetBase->SetProduitLu(classe->GetProduitMorvane());
  TNetFormatter* f = classe->CreerLecture(AContenu, this);
  f->SetSourceFlux(ADepuisFlux);
  // Names of older layouts are translated for as long as this file is read.
  struct TTraductionPendantLecture {
    TNetBase* Base;
    ~TTraductionPendantLecture() { Base->SetTranslateurNomNetDonnee(nullptr); }
  } traduction{FNetBase};
  FNetBase->SetTranslateurNomNetDonnee(f->TranslateurLecture());
  try {
    TRef<IErreur> e;
    f->LireEnteteFichier(e);
    EncapsulerErreur(e, AErreur, u"Erreur de lecture donnees");
    // A stream read in one pass from a buffer given back as it is read: what
    // lies before each datum's end is read no more.
    auto* enMemoire = ADepuisFlux ? dynamic_cast<TMemoryStream*>(AContenu) : nullptr;
    while (f->ExisteNetDonneeSuivante()) {
      TRef<IErreur> d;
      ADonneesLues.push_back(f->LireNetDonnee(d));
      if (enMemoire) plat::ReadBuffer::ReleaseReadUpTo(enMemoire->Courant());
      if (ObservateurLecture()) ObservateurLecture()(FNetBase, ADonneesLues.back());
      EncapsulerErreurFmt(d, AErreur, u"Erreur de lecture donnees %s", {FNomFichier});
    }
    while (f->ExisteCommandeSuivante()) {
      TPossede<TOrdreReseau> commande(f->LireCommande());
      TRef<IErreur> c;
      FNetBase->ExecuterCommandeLocale(commande.get(), c);
      commande.Remplacer();
      EncapsulerErreurFmt(c, AErreur, u"%s : Erreur de lecture", {FNomFichier});
    }
  } catch (const EExceptionAbandonLecture&) {
    Liberer(f);
    throw;
  } catch (const EExceptionFormatFichierInconnu&) {
    Liberer(f);
    throw;
  } catch (const Exception& e) {
    Liberer(f);
    TRef<IErreur> cause;
    EncapsulerErreurFmt(ErreurDe(e), cause, u"TNetFichier.Lire : Erreur de lecture %s", {FNomFichier});
    throw EExceptionLectureFichier(TRef<IResultat>(cause.get()));
  }
  Liberer(f);
}

void TNetFichier::Construire(TStream* AContenu) {
  const TClasseNetFormatter* classe = FNetBase->ListeNetFormatterClass()->GetNetFormatterEcriture();
  if (!classe)
    throw EExceptionEcritureFichier(NouvelleErreur(u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée"));
  TNetDatabaseFormatter* f = classe->Creer(AContenu, this);
  TRef<IErreur> erreur;
  try {
    TRef<IErreur> e;
    f->EcrireEnteteFichier(e);
    EncapsulerErreurFmt(e, erreur, u"%s : Erreur d'écriture", {FNomFichier});
    for (TCustomNetDonnee* d : FNetDonnees) {
      TRef<IErreur> ed;
      f->EcrireNetDonnee(d, ed);
      EncapsulerErreurFmt(ed, erreur, u"%s : Erreur d'écriture", {FNomFichier});
    }
  } catch (const Exception& e) {
    Liberer(f);
    throw EExceptionEcritureFichier(ErreurDe(e));
  }
  Liberer(f);
  if (erreur) throw EExceptionEcritureFichier(TRef<IResultat>(erreur.get()));
}

void TNetFichier::Ecrire(IBinaryFormatter* AFlux, TRef<IErreur>& AErreur) {
  try {
    if (AFlux) {
      // A stream that hands its bytes on as they come takes the file's
      // block as it is written, its count filled in at the end: the block
      // is never held whole. Any other stream gets the block built first.
      if (auto* direct = dynamic_cast<TFluxAReserves*>(AFlux->GetStream())) {
        const int64_t compte = direct->Reserver(4);
        Construire(direct);
        const int64_t taille = direct->GetPosition() - compte - 4;
        if (taille > KTailleMaximaleFormat - 4) ErreurTailleHorsFormat(taille);
        const auto n = static_cast<uint32_t>(taille);
        const uint8_t octets[4] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                                   static_cast<uint8_t>(n >> 24)};
        direct->Combler(compte, octets, 4);
        return;
      }
      TMemoryStream bloc;
      Construire(&bloc);
      AFlux->Write(&bloc);
      return;
    }
    if (!FFichier) throw EExceptionEcritureFichier(NouvelleErreur(u"Fichier ouvert invalide"));
    TMemoryStream contenu;
    Construire(&contenu);
    RemplacerContenuPhysique(contenu.Octets());
  } catch (const EExceptionNet& e) {
    EncapsulerErreurFmt(ErreurDe(e), AErreur, u"TNetFichier.Ecrire : Erreur sur écriture %s", {FNomFichier});
    throw EExceptionEcritureFichier(TRef<IResultat>(AErreur.get()));
  }
}

void TNetFichier::RemplacerContenuPhysique(const std::string& ANouveau, std::optional<size_t> ALongueurModifiee) {
  // The complete new content first goes beside the file: if rewriting the
  // file is cut half way, the next opening finds a complete copy.
  const std::string copie = plat::ToUtf8(FNomFichier) + ".ecriture";
  if (!EcrireCopieComplete(copie, ANouveau))
    throw EExceptionEcritureFichierPhysique(
        NouvelleErreur(plat::Format(u"Impossible d'écrire le fichier %s", {plat::FromUtf8(copie)})));
  auto* flux = dynamic_cast<TFluxFichierReseau*>(FFichier->Stream());
  TStream* s = FFichier->Stream();
  if (!ALongueurModifiee) {
    s->SetSize(0);
    Etape(eefMorceauFichier);
  }
  s->SetPosition(0);
  const auto ecrire = [s](const char* APiece, size_t ATaille) { return s->Write(APiece, static_cast<int64_t>(ATaille)); };
  const std::string_view modifie = std::string_view(ANouveau).substr(0, ALongueurModifiee.value_or(ANouveau.size()));
  if (!EcrireParMorceaux(ecrire, modifie, eefMorceauFichier) || (flux && !flux->Flush()))
    throw EExceptionEcritureFichierPhysique(NouvelleErreur(plat::Format(
        u"Écriture du fichier %s incomplète : son contenu complet est dans %s", {FNomFichier, plat::FromUtf8(copie)})));
  FNecessiteFlush = false;  // the file is synced whole
  Etape(eefFichierComplet);
  ::unlink(copie.c_str());
  Etape(eefCopieSupprimee);
}

void TNetFichier::CommencerEnvoiPartiel() {
  FEnvoiPartiel = true;
  for (TCustomNetDonnee* d : FNetDonnees) d->SetEnvoiPartiel(true);
}

void TNetFichier::TerminerEnvoiPartiel() {
  FEnvoiPartiel = false;
  for (TCustomNetDonnee* d : FNetDonnees) d->SetEnvoiPartiel(false);
}

void TNetFichier::EcrireCommandes(const std::vector<TOrdreReseau*>& ACommandes) {
  if (!FFichier)
    throw EExceptionEcritureFichier(
        NouvelleErreur(plat::Format(u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s", {FNomFichier})));
  const TClasseNetFormatter* classe = FNetBase->ListeNetFormatterClass()->GetNetFormatterEcriture();
  if (!classe) throw EExceptionEcritureFichier(NouvelleErreur(u"TNetFichier.Lire : Format de fichier inconnu"));
  TMemoryStream contenu;
  {
    TPossede<TNetDatabaseFormatter> f(classe->Creer(&contenu, this));
    for (TOrdreReseau* c : ACommandes) f->EcrireCommande(c);
  }
  TStream* s = FFichier->Stream();
  s->Seek(0, TSeekOrigin::soEnd);
  if (s->Write(contenu.Memory(), contenu.GetSize()) != contenu.GetSize())
    throw EExceptionEcritureFichier(NouvelleErreur(u"Erreur d'écriture dans le flux"));
  FNecessiteFlush = true;
}

void TNetFichier::Flush() {
  FNecessiteFlush = false;
  auto* flux = FFichier ? dynamic_cast<TFluxFichierReseau*>(FFichier->Stream()) : nullptr;
  if (flux && !flux->Flush()) throw EExceptionEcritureFichierPhysique(NouvelleErreur(u"Erreur écriture fichier : Flush"));
}

void TNetFichier::SerialiserFichier(IBinaryFormatter* AFlux) {
  const bool ouvert = FFichier != nullptr;
  if (!ouvert) OuvrirFichier(GOF_LectureSeule, true);
  TMemoryStream bloc;
  const std::string octets = ContenuPhysique();
  bloc.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  if (!ouvert) FermerFichier();
  AFlux->Write(&bloc);
}

void TNetFichier::SerialiserFichierSansNetDonnees(IBinaryFormatter* AFlux, const std::vector<Chaine>& ANomsExclus) {
  const bool ouvert = FFichier != nullptr;
  if (!ouvert) OuvrirFichier(GOF_LectureSeule, true);
  TMemoryStream source, bloc;
  const std::string octets = ContenuPhysique();
  if (!ouvert) FermerFichier();
  source.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  const TClasseNetFormatter* classe = FNetBase->ListeNetFormatterClass()->FormatterLecturePour(&source);
  // A file of a read-only layout has no map of sections: it goes whole.
  if (!classe || classe->Genre() != GNF_Database) {
    AFlux->Write(&source);
    return;
  }
  {
    TPossede<TNetDatabaseFormatter> f(classe->Creer(&source, this));
    auto squelette = f->ConstruireSquelette();
    f->CopierSansNetDonnees(*squelette, &bloc, ANomsExclus);
  }
  AFlux->Write(&bloc);
}

// --- TNetControleBase ---

void TNetControleBase::EcrireParametres(IBinaryFormatter* AFormatter) {
  for (const auto& [nom, p] : NetBase()->NetDonneeParametresBase()->Dictionnaire().Elements()) p->Ecrire(AFormatter);
}

void TNetControleBase::LireParametres(IBinaryFormatter* AFormatter) {
  for (const auto& [nom, p] : NetBase()->NetDonneeParametresBase()->Dictionnaire().Elements()) p->Lire(AFormatter);
}

// --- TNetBase ---

TNetBase::TNetBase(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats, const TRef<TListeNetFormatterClass>& AListe)
    : TObjetInterfacable(false),
      FRangBase(ARang),
      FBaseXi(ABaseXi),
      FEtatsBase(AEtats),
      FListeNetFormatterClass(AListe),
      FGestionnaireEvenements(CreerPossede<TMulticastEventsManager>()) {
  FControleBase = Creer<TNetControleBase>(this, u".ztv");
  FNetFichiers.emplace_back(FControleBase);
}

TNetBase::~TNetBase() {
  OublierNetDonnees();
  // The parameter blocks, then the files, then the events they fire through.
  FNetDonneeParametresBase.Remplacer();
  // The files go first to last, the control file first.
  ViderDansLOrdre(FNetFichiers);
  FGestionnaireEvenements.Remplacer();
}

void TNetBase::BeforeDestruction() {
  // Fired while every member of a derived base still lives: a handler may
  // reach them.
  Evenements.Invoke(this, evt_DestructionBase);
  AvantDestruction();
  FSession.Remplacer();
  TObjetInterfacable::BeforeDestruction();
}

TNetSessionDeTravail* TNetBase::CreerSessionDeTravail() {
  return Creer<TNetSessionDeTravail>(FGestionnaireEvenements.get(), AsIInterface(), TRef<IInterface>());
}

TNetDonneeParametresBase* TNetBase::CreerNetDonneeParametresBase() { return Creer<TNetDonneeParametresBase>(this); }

void TNetBase::RemplacerControleBase(TNetControleBase* AControle) {
  FControleBase = AControle;
  FNetFichiers[0].Remplacer(AControle);
}

void TNetBase::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  FSession.Remplacer(CreerSessionDeTravail());
  FNetDonneeParametresBase.Remplacer(CreerNetDonneeParametresBase());
  CreerNetDonnees();
  TerminerCreationNetDonnees();
}

void TNetBase::AjouterNetDonnee(TCustomNetDonnee* ANetDonnee, const Chaine& ASuffixe) {
  TNetFichier* fichier = nullptr;
  for (const auto& f : FNetFichiers)
    if (MemeTexteSansCasse(f->Suffixe(), ASuffixe)) fichier = f.get();
  if (!fichier) {
    TPossede<TNetFichier> nouveau = CreerPossede<TNetFichier>(this, ASuffixe);
    if (!FNomBase.empty()) nouveau->NommerCommeLeControle(FNomBase);
    fichier = nouveau.get();
    FNetFichiers.push_back(std::move(nouveau));
  }
  if (auto it = FNetDonnees.find(ANetDonnee->NomDonnee()); it != FNetDonnees.end()) {
    if (auto t = std::find(FNetTables.begin(), FNetTables.end(), it->second.get()); t != FNetTables.end()) {
      FXisNetTables.erase(FXisNetTables.begin() + (t - FNetTables.begin()));
      FNetTables.erase(t);
    }
    for (const auto& f : FNetFichiers) {
      auto& liste = const_cast<std::vector<TCustomNetDonnee*>&>(f->NetDonnees());
      std::erase(liste, it->second.get());
    }
    it->second.Remplacer();
  }
  FNetDonnees[ANetDonnee->NomDonnee()] = TPossede<TCustomNetDonnee>(ANetDonnee);
  if (auto* table = dynamic_cast<TCustomNetTable*>(ANetDonnee)) {
    FNetTables.push_back(table);
    auto* xi = dynamic_cast<TNetXi*>(table);
    FXisNetTables.push_back(xi ? xi->XiObj() : nullptr);
  }
  fichier->AjouterNetDonnee(ANetDonnee);
}

TNetXi* TNetBase::NetXiDeNom(const Chaine& ANom) const { return dynamic_cast<TNetXi*>(NetDonneeDeNom(ANom)); }

TCustomNetDonnee* TNetBase::NetDonneeDeNomExact(const Chaine& ANom) const {
  if (FNetDonneeParametresBase && ANom == FNetDonneeParametresBase->NomDonnee()) return FNetDonneeParametresBase.get();
  auto it = FNetDonnees.find(ANom);
  return it == FNetDonnees.end() ? nullptr : it->second.get();
}

void TNetBase::OublierNetDonnees() {
  FNetTables.clear();
  FXisNetTables.clear();
  // The blocks' persistences go with the layout; a new layout registers its own.
  if (FNetDonneeParametresBase) {
    FNetDonneeParametresBase.Remplacer();
    FNetDonneeParametresBase.Remplacer(CreerNetDonneeParametresBase());
  }
  // Freed in the order of their names, before the map lets go of them.
  for (auto& [nom, d] : FNetDonnees) d.Remplacer();
  FNetDonnees.clear();
  for (const auto& f : FNetFichiers) const_cast<std::vector<TCustomNetDonnee*>&>(f->NetDonnees()).clear();
}

void TNetBase::ActiverEtatBase(TypeEtatBase AEtat) {
  if (AvecEtat(FEtatsBase, AEtat)) return;
  for (TCustomNetTable* t : FNetTables) t->NotifierEntreeEtatBase(AEtat);
  FEtatsBase |= EtatBase(AEtat);
  if (AEtat == ebEnEnvoiPartiel)
    for (const auto& f : FNetFichiers) f->CommencerEnvoiPartiel();
}

void TNetBase::DesactiverEtatBase(TypeEtatBase AEtat) {
  if (!AvecEtat(FEtatsBase, AEtat)) return;
  FEtatsBase &= static_cast<TypeEtatsBase>(~EtatBase(AEtat));
  if (AEtat == ebEnEnvoiPartiel)
    for (const auto& f : FNetFichiers) f->TerminerEnvoiPartiel();
  for (TCustomNetTable* t : FNetTables) t->NotifierSortieEtatBase(AEtat);
}

void TNetBase::SetVersion(const TypeVersion& AVersion, bool AEstVersionLue) {
  const TypeVersion precedente = FVersion;
  FVersion = AVersion;
  if (AEstVersionLue) FVersionLue = AVersion;
  if (VersionsEgales(precedente, AVersion, 3)) return;
  // Another layout: the net data are rebuilt for it; the tables keep what
  // they must across the rebuild.
  TAssociationStringObject infos(true, false);
  for (TCustomNetTable* t : FNetTables) t->SauverInfos(infos);
  OublierNetDonnees();
  while (FNetFichiers.size() > 1) FNetFichiers.pop_back();
  CreerNetDonnees();
  TerminerCreationNetDonnees();
  for (TCustomNetTable* t : FNetTables) t->RestaurerInfos(infos);
}

bool TNetBase::SetNomBase(const Chaine& ANomBase) {
  const Chaine ancien = FNomBase;
  FControleBase->SetNomFichier(TFile::ExpandName(ANomBase), true);
  for (size_t i = 1; i < FNetFichiers.size(); ++i) FNetFichiers[i]->NommerCommeLeControle(FControleBase->NomFichier());
  FNomBase = FControleBase->NomFichier();
  if (FNomBase != ancien) Evenements.Invoke(this, evt_NomBaseChange);
  return true;
}

void TNetBase::ViderBaseXi() {
  if (FBaseXi) FBaseXi->Vider();
}

void TNetBase::OuvrirBase() {
  ViderBaseXi();
  for (TCustomNetTable* t : FNetTables) {
    TRef<IErreur> e;
    t->OuvrirTable(e);
  }
}

void TNetBase::FermerBase() {
  DesactiverEtatBase(ebBaseChargee);
  Evenements.Invoke(this, evt_ChargementBaseChange);
  ViderBaseXi();
  for (TCustomNetTable* t : FNetTables) {
    TRef<IErreur> e;
    t->FermerTable(e);
  }
}

void TNetBase::GererArticlesInitiaux(bool AChercherSeulement) {
  for (TCustomNetTable* t : FNetTables) t->GererArticlesInitiaux(AChercherSeulement);
}

bool TNetBase::VerifierVersionLisible(int, const TClasseNetFormatter*, TRef<IErreur>& AErreur,
                                      const TypeVersion& AVersion) {
  if (VersionInferieureOuEgale(AVersion, GetVersionEcriture(), 3)) return false;
  AErreur = NouvelleErreurNet(u"Lecture de base ultérieure impossible");
  return true;
}

void TNetBase::AnalyserFichierPourOuverture(const Chaine& ANomFichier, const TClasseNetFormatter*& AClasse,
                                            TypeProduitMorvane& AProduit, TypeVersion& AVersion) {
  // A write cut at its last opening is undone before the file is judged.
  TNetFichier::RetablirEcritureInterrompue(TFile::ExpandName(ANomFichier));
  const int code = FListeNetFormatterClass->AnalyserFichier(ANomFichier, AClasse, AProduit, AVersion);
  TRef<IErreur> erreur;
  if (!VerifierVersionLisible(code, AClasse, erreur, AVersion)) {
    switch (code) {
      case -3: erreur = NouvelleErreurNet(u"Le fichier n'existe pas !"); break;
      case -2: erreur = NouvelleErreurNet(u"Le fichier est utilisé par un autre processus"); break;
      case -1: erreur = NouvelleErreurNet(u"Fichier invalide"); break;
      default: break;
    }
  }
  if (erreur) throw EExceptionNet(TRef<IResultat>(erreur.get()));
}

void TNetBase::AdopterFichier(const Chaine& ANomFichier, bool AEstVersionLue) {
  const TClasseNetFormatter* classe = nullptr;
  TypeProduitMorvane produit = PMV_NONASSIGNE;
  TypeVersion version{};
  AnalyserFichierPourOuverture(ANomFichier, classe, produit, version);
  FProduitLu = produit;
  // Named first: the data made for the version read (files of their own
  // in the oldest layouts) take the base's name as they are made.
  SetNomBase(ANomFichier);
  SetVersion(version, AEstVersionLue);
}

void TNetBase::LireBaseEtapes(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) {
  const bool depuisFichiers = AFormatter == nullptr;
  const bool miseAJour = FControleBase->MiseAJourActive;
  if (depuisFichiers) FControleBase->MiseAJourActive = false;
  DesactiverEtatBase(ebBaseChargee);
  ActiverEtatBase(ebEnChargement);
  std::vector<Chaine> lues;
  try {
    // A base read from a stream fills its tables' new arrays while their
    // pages are faulted in beside it; the prefaulter's thread is joined
    // when the files are read, or before a failed read is dropped.
    std::optional<plat::BackgroundPrefaulter> prefaulter;
    if (!depuisFichiers) prefaulter.emplace();
    // By index: the control file's header may rebuild the other files for
    // the layout read, and those rebuilt files are the ones read.
    for (size_t i = 0; i < FNetFichiers.size(); ++i) {
      TNetFichier* f = FNetFichiers[i].get();
      TRef<IErreur> e;
      try {
        f->Lire(AFormatter, lues, e);
      } catch (const EExceptionFichierManquant& x) {
        e = Supports<IErreur>(x.Resultat());
      } catch (const EExceptionLectureFichier& x) {
        throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, x.Resultat());
      } catch (const EExceptionFormatFichierInconnu& x) {
        throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, x.Resultat());
      }
      EncapsulerErreur(TRef<IResultat>(e.get()), AErreur, u"Erreur lecture base");
    }
  } catch (...) {
    // The loading state is cleared and the update flag put back; the error goes on.
    DesactiverEtatBase(ebEnChargement);
    if (depuisFichiers) FControleBase->MiseAJourActive = miseAJour;
    throw;
  }
  DesactiverEtatBase(ebEnChargement);
  const bool chercherSeulement = AvecEtat(FEtatsBase, ebEnChargementDepuisStream);
  for (TCustomNetTable* t : FNetTables)
    if (std::find(lues.begin(), lues.end(), t->NomDonnee()) == lues.end()) t->GererArticlesInitiaux(chercherSeulement);
  if (depuisFichiers) FControleBase->MiseAJourActive = miseAJour;
  TRef<IErreur> e;
  FaireApresChargementBase(e);
  EncapsulerErreur(TRef<IResultat>(e.get()), AErreur, u"Erreur lecture base");
}

void TNetBase::LireBase(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) {
  // The identifier is the one read, or a new one at the next write.
  FIdentifiantBase.clear();
  try {
    LireBaseEtapes(AFormatter, AErreur);
  } catch (const Exception& x) {
    // No half-read base is published: what was read is dropped, and its
    // memory goes back to the system.
    ViderBaseXi();
    plat::ReleaseFreeMemory();
    DesactiverEtatBase(ebBaseChargee);
    EncapsulerErreur(ErreurDe(x), AErreur, u"Erreur lecture base");
    if (auto* a = dynamic_cast<const EExceptionAbandonLecture*>(&x))
      throw EExceptionAbandonLecture(a->Cause(), TRef<IResultat>(AErreur.get()));
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, TRef<IResultat>(AErreur.get()));
  }
  // A read leaves free memory behind it in the allocator (the stored
  // articles read one at a time, the room the tables and indexes kept only
  // to take their articles quickly): it goes back to the system, so that
  // the working copy costs what it holds.
  plat::ReleaseFreeMemory();
  ActiverEtatBase(ebBaseChargee);
  Evenements.Invoke(this, evt_ChargementBaseChange);
}

void TNetBase::LireBaseDepuisStream(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) {
  ActiverEtatBase(ebEnChargementDepuisStream);
  try {
    LireBase(AFormatter, AErreur);
  } catch (...) {
    // The loading state is cleared; the error goes on.
    DesactiverEtatBase(ebEnChargementDepuisStream);
    throw;
  }
  DesactiverEtatBase(ebEnChargementDepuisStream);
  Evenements.Invoke(this, evt_FinLectureBase);
}

void TNetBase::LireBaseDepuisFichiers(const Chaine& ANomFichierControle, TypeModeOuvertureFichier AMode,
                                      TRef<IErreur>& AErreur) {
  FModeOuvertureFichier = GOF_Aucun;
  AdopterFichier(ANomFichierControle, true);
  try {
    std::vector<TNetFichier*> manquants;
    for (const auto& f : FNetFichiers)
      if (!f->LeFichierExiste()) manquants.push_back(f.get());
    if (!manquants.empty()) SignalerFichiersManquants(manquants);
    for (const auto& f : FNetFichiers)
      if (f->LeFichierExiste()) f->OuvrirFichier(AMode, true);
    FModeOuvertureFichier = AMode;
    OuvrirBase();
    const TypeVersion versionLue = FVersionLue;
    try {
      LireBase(nullptr, AErreur);
    } catch (const EExceptionAbandonLecture& x) {
      Chaine titre, message;
      if (x.Cause() == TypeCauseAbandonLecture::ResterSilencieux ||
          !DeterminerMessageChargementImpossible(x.Cause(), versionLue, titre, message))
        throw;
      EExceptionAbandonLecture remplacee(x.Cause(), TRef<IResultat>(NouvelleErreurNet(message).get()));
      remplacee.SetTitre(titre);
      throw remplacee;
    }
    // Files of an older layout are replaced by the current ones at the next
    // write, which then deletes them.
    const std::vector<Chaine> lus = NomsFichiers();
    const bool autreDisposition = !VersionsEgales(FVersionLue, GetVersionEcriture(), 3);
    SetVersion(GetVersionEcriture(), false);
    if (autreDisposition) NoterFichiersObsoletes(lus);
    TerminerChargement(versionLue);
  } catch (...) {
    // No file stays open after a failed read; the error goes on.
    FermerFichiers();
    ReInitialiserBaseChargee();
    throw;
  }
  Evenements.Invoke(this, evt_FinLectureBase);
}

void TNetBase::EcrireBase(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) {
  if (!AFormatter) PreparerEcritureFichiersBase();
  if (!AFormatter) ActiverEtatBase(ebEcritureDansFichierBase);
  try {
    for (const auto& f : FNetFichiers) {
      if (!AFormatter && !f->Fichier()) {
        // A file of the base not yet on disk is created (and closed at once:
        // the handle is a temporary), then held in the base's mode.
        CreerPossede<TFichierReseau>(plat::ToUtf8(f->NomFichier()), false, false, true, nullptr, GOF_LectureSeule);
        f->OuvrirFichier(FModeOuvertureFichier == GOF_Aucun ? GOF_LectureEcriture : FModeOuvertureFichier, false);
      }
      TRef<IErreur> e;
      f->Ecrire(AFormatter, e);
      EncapsulerErreur(TRef<IResultat>(e.get()), AErreur, u"Erreur écriture base");
    }
  } catch (const Exception& x) {
    DesactiverEtatBase(ebEcritureDansFichierBase);
    EncapsulerErreur(ErreurDe(x), AErreur, u"Erreur écriture base");
    throw EExceptionEcritureFichier(TRef<IResultat>(AErreur.get()));
  }
  DesactiverEtatBase(ebEcritureDansFichierBase);
  // What the files hold is now the working copy.
  if (!AFormatter) ReInitialiserSession();
}

void TNetBase::SerialiserBase(IBinaryFormatter* AFormatter) {
  for (const auto& f : FNetFichiers) f->SerialiserFichier(AFormatter);
}

void TNetBase::SerialiserBaseSansNetDonnees(IBinaryFormatter* AFormatter, const std::vector<Chaine>& ANomsExclus) {
  for (const auto& f : FNetFichiers) f->SerialiserFichierSansNetDonnees(AFormatter, ANomsExclus);
}

void TNetBase::FermerFichiers() {
  for (const auto& f : FNetFichiers) f->FermerFichier();
  FModeOuvertureFichier = GOF_Aucun;
}

void TNetBase::ExecuterCommandeLocale(TOrdreReseau* ACommande, TRef<IErreur>& AErreur) {
  TRef<IResultat> resultat;
  ACommande->Executer(&TComportementLocal::Classe, 0, resultat);
  AErreur = Supports<IErreur>(resultat);
}

void TNetBase::CommencerTraitementServeur() { CommencerTraitementServeurAvecNotifiant(); }

void TNetBase::TerminerTraitementServeur() { TerminerTraitementServeurAvecNotifiant(); }
