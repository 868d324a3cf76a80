/*
 * Keeps a working copy and its net base as a pair, and moves their content between files, streams
 * and a freshly received copy. The instanciator creates and frees the pair, and a second,
 * temporary pair receives data that must be read whole before the main one changes. Loading
 * chooses a lock mode, reads the file or creates it, and leaves the net base holding it; saving
 * depends on that mode. Streams carry the base, then the memory data, then a trailer, and reading
 * follows the same order. User-visible failures of loading and replacing are shown as messages,
 * while saving only answers false.
 */
#include "users/gestion/TGestionBaseUtilisateurs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "app/runtime/JournalEvenements.h"
#include "app/system/Fichiers.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/Possede.h"
#include "platform/system/AtomicFile.h"
#include "platform/text/Encodings.h"
#include "platform/text/Format.h"
#include "users/gestion/ServicesClientBaseUtilisateurs.h"

namespace {

constexpr int KTailleFinFlux = 27;  // reserved Cardinals after the memory data

Chaine NomCourt(const Chaine& ANomFichier) {
  return plat::FromUtf8(std::filesystem::path(plat::ToUtf8(ANomFichier)).filename().string());
}

// The whole file as the base writes it: the base has one file, written as
// one counted block of the stream form.
std::string ContenuFichier(TNetBaseUtilisateurs* ANetBase) {
  TMemoryStream flux;
  {
    TPossede<TBinaryFormatter> possede = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
    TBinaryFormatter* f = possede.get();
    TRef<IErreur> e;
    // The error comes back through e rather than as an exception, so it is turned into one here
    // for callers that only catch.
    ANetBase->EcrireBase(f, e);
    if (e) throw EExceptionEcritureFichier(TRef<IResultat>(e));
  }
  const std::string octets = flux.Octets();
  // Starting at -1 means a stream too short to hold its 4-byte count is refused by the test below.
  // That test also keeps size() - 4 from wrapping, since it is reached only when a count was read.
  int32_t taille = -1;
  if (octets.size() >= 4) std::memcpy(&taille, octets.data(), 4);
  if (ANetBase->NbNetFichiers() != 1 || taille < 0 || static_cast<size_t>(taille) != octets.size() - 4)
    throw EExceptionEcritureFichier(TRef<IResultat>(NouvelleErreurNet(u"Erreur écriture base")));
  // A file holds the block without its count: for a content of 1000 bytes the stream has 1004 and
  // the last 1000 are returned.
  return octets.substr(4);
}

// The file's content without the DATA sections of the named data, as one
// counted block of the stream form.
void EcrireSansNetDonnees(TNetFichier* AFichier, const std::string& AContenu, const std::vector<Chaine>& AExclus,
                          IBinaryFormatter* AFlux) {
  TMemoryStream source, bloc;
  source.WriteBuffer(AContenu.data(), static_cast<int64_t>(AContenu.size()));
  // Writing left the position at the end; the formatter has to read from the start.
  source.SetPosition(0);
  {
    TPossede<TNetDatabaseFormatter> possede(ClasseNetFormatterBaseUtilisateurs().Creer(&source, AFichier));
    TNetDatabaseFormatter* f = possede.get();
    auto squelette = f->ConstruireSquelette();
    f->CopierSansNetDonnees(*squelette, &bloc, AExclus);
  }
  AFlux->Write(&bloc);
}

// The complete new content replaces the file at once (written beside it,
// synced, renamed over it): the file is always one complete version.
void EcrireFichierComplet(const Chaine& ANomFichier, const std::string& AOctets) {
  if (!plat::WriteFileAtomically(plat::ToUtf8(ANomFichier), AOctets, 0644))
    throw EExceptionEcritureFichierPhysique(
        TRef<IResultat>(NouvelleErreurNet(plat::Format(u"Impossible d'écrire le fichier %s", {ANomFichier}))));
}

// Prefers the message of the attached result and falls back on the exception's own text when there
// is none.
Chaine MessageDe(const EResultat& AException) {
  return AException.Resultat() ? AException.Resultat()->GetMessage() : AException.Message();
}

// Reads the file into the net base with the first mode whose locks can be
// taken. False with the message when it cannot be read.
bool LireFichier(TNetBaseUtilisateurs* ANetBase, const Chaine& ANomFichier,
                 std::initializer_list<TypeModeOuvertureFichier> AModes, Chaine& AMessage) {
  TypeModeOuvertureFichier mode = GOF_Aucun;
  for (TypeModeOuvertureFichier m : AModes) {
    try {
      // A trial opening, released at once: only the mode is kept, and the read below is given it.
      // A failure moves on to the next mode, so the list goes from the preferred mode to the
      // fallback.
      Liberer(Creer<TFichierReseau>(plat::ToUtf8(ANomFichier), false, false, false, nullptr, m));
      mode = m;
      break;
    } catch (const Exception&) {
    }
  }
  if (mode == GOF_Aucun) {
    AMessage = MessageVerrouillageFichierUTI(ANomFichier);
    return false;
  }
  try {
    TRef<IErreur> e;
    ANetBase->LireBaseDepuisFichierUTI(ANomFichier, mode, e);
    // AMessage is left untouched on success. On failure a lock error keeps its own message, and
    // other errors get a general one with the short name.
    return true;
  } catch (const EExceptionVerrouillageFichier& x) {
    AMessage = MessageDe(x);
  } catch (const std::exception&) {
    AMessage = plat::Format(u"Lecture de la base utilisateurs %s impossible", {NomCourt(ANomFichier)});
  }
  return false;
}

}  // namespace

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(const TRef<TInstanciateurBaseUTI>& AInstanciateur,
                                                   const Chaine& ANomFichier)
    : TObjetInterfacable(true), FInstanciateur(AInstanciateur) {
  // An empty name stays empty, and ChargerDepuisFichier and RemplacerDepuisFichier then answer
  // false without doing anything.
  if (ANomFichier.empty()) return;
  const std::filesystem::path p(plat::ToUtf8(ANomFichier));
  // A relative name such as donnees/base.profils is joined to the program's folder, not to the
  // current directory. The normalisation works on the text alone and does not need the file to
  // exist.
  FNomFichier = p.is_absolute() ? ANomFichier
                                : plat::FromUtf8((std::filesystem::path(plat::ToUtf8(RepertoireApplication())) / p)
                                                     .lexically_normal()
                                                     .string());
}

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(TypeModeBaseUtilisateur AMode)
    : TGestionBaseUtilisateurs(TRef<TInstanciateurBaseUTI>(Creer<TInstanciateurBaseUTIZVClient>(AMode)), Chaine()) {}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() { LibererBase(); }

// The previous pair is released first, so pointers obtained earlier from GetBaseXiUTI or
// GetNetBaseUTI must not be used after this call.
void TGestionBaseUtilisateurs::CreerBase() {
  LibererBase();
  FInstanciateur->InstancierBase(0, FBaseXiUTI, FNetBaseUTI);
}

void TGestionBaseUtilisateurs::LibererBase() { FInstanciateur->LibererBase(FBaseXiUTI, FNetBaseUTI); }

void TGestionBaseUtilisateurs::CreerBaseTemporaire(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) {
  // The main base is requested with 0 and a temporary one with 1. Each pair obtained here has to
  // go back through LibererBaseTemporaire.
  FInstanciateur->InstancierBase(1, ABaseXi, ANetBase);
}

void TGestionBaseUtilisateurs::LibererBaseTemporaire(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) {
  FInstanciateur->LibererBase(ABaseXi, ANetBase);
}

// Needs a base already created. Parts are written in the order LireDepuisStream takes them;
// changing one side alone breaks the exchange.
void TGestionBaseUtilisateurs::EcrireDansStream(TStream* AStream, bool APartielle) {
  {
    TPossede<TBinaryFormatterWithSize> possede =
        CreerPossede<TBinaryFormatterWithSize>(TEncoding::Utf8, true, AStream, false);
    TBinaryFormatterWithSize* f = possede.get();
    // The part shown before a login: the server profiles, never the users,
    // groups or assignments, held in a file or not.
    const std::vector<Chaine> exclus{u"GroupeUtilisateurs", u"Utilisateur", u"AffectationUtilisateur"};
    // With a held file the sections can be left out while serialising. A base that was only
    // created in memory has no such file, so its complete content is built first and then copied
    // without the excluded sections.
    if (APartielle && FNetBaseUTI->ControleBase()->Fichier()) {
      FNetBaseUTI->SerialiserBaseSansNetDonnees(f, exclus);
    } else if (APartielle) {
      EcrireSansNetDonnees(FNetBaseUTI->ControleBase(), ContenuFichier(FNetBaseUTI), exclus, f);
    } else {
      TRef<IErreur> e;
      FNetBaseUTI->EcrireBase(f, e);
      if (e) throw EExceptionEcritureFichier(TRef<IResultat>(e));
    }
    FNetBaseUTI->SerialiserDonneesMemoire(f);
    // Each zero is preceded by its size, so the trailer takes 27 times 8, that is 216 bytes.
    // LireDepuisStream stops before it.
    for (int i = 0; i < KTailleFinFlux; ++i) f->Write(uint32_t{0});
  }
}

void TGestionBaseUtilisateurs::LireDepuisStream(TStream* AStream, bool APartielle) {
  // Rewinding lets a stream that has just been filled be passed directly.
  AStream->SetPosition(0);
  {
    TPossede<TBinaryFormatterWithSize> possede =
        CreerPossede<TBinaryFormatterWithSize>(TEncoding::Utf8, true, AStream, false);
    TBinaryFormatterWithSize* f = possede.get();
    // The partial form is read straight into the main net base; the full form goes through a
    // temporary pair and is merged, so that the existing articles are kept up to date rather than
    // replaced wholesale. The flag must match the one used for writing.
    if (APartielle) {
      TRef<IErreur> e;
      FNetBaseUTI->LireBaseDepuisStream(f, e);
    } else {
      FusionnerAvec(f);
    }
    FNetBaseUTI->DeserialiserDonneesMemoire(f);
  }
  // The base comes from the controller: its link is up now.
  FInstanciateur->PublierSiBasePrincipale(FNetBaseUTI);
}

// Reads the received base into a temporary pair first, so a stream that cannot be read raises
// before the main copy is touched. Then merges it between Desynchroniser and Synchroniser.
void TGestionBaseUtilisateurs::FusionnerAvec(IBinaryFormatter* AFormatter) {
  TBaseXiUtilisateurs* xi = nullptr;
  TNetBaseUtilisateurs* net = nullptr;
  CreerBaseTemporaire(xi, net);
  try {
    TRef<IErreur> e;
    net->LireBaseDepuisStream(AFormatter, e);
    FBaseXiUTI->Desynchroniser();
    FBaseXiUTI->FusionnerAvec(*xi);
    // Must follow the merge: the supervisor, the guest and the administration group are looked up
    // among the articles as they now stand.
    FNetBaseUTI->TrouverArticlesPreExistants();
    FBaseXiUTI->Synchroniser();
  } catch (...) {
    // The temporary base is freed through its instanciator; the error goes on.
    LibererBaseTemporaire(xi, net);
    throw;
  }
  LibererBaseTemporaire(xi, net);
}

bool TGestionBaseUtilisateurs::ChargerDepuisFichier(bool AEcrire) {
  if (FNomFichier.empty()) return false;
  // A base already present is reused; otherwise the pair is created here, so a caller may load
  // without calling CreerBase first.
  if (!FNetBaseUTI) CreerBase();
  const bool lectureSeule = FNetBaseUTI->AutoriseVerrouillageLectureSeule();
  Chaine message;
  bool ok = false;
  if (TFile::Exists(FNomFichier)) {
    // Where read-only locks are allowed, a file that cannot be opened for writing is still opened
    // for reading. Otherwise the exclusive mode is the only choice, and a file held by another
    // manager is refused.
    ok = lectureSeule ? LireFichier(FNetBaseUTI, FNomFichier, {GOF_LectureEcriture, GOF_LectureSeule}, message)
                      : LireFichier(FNetBaseUTI, FNomFichier, {GOF_LectureEcritureExclusive}, message);
  } else {
    // A new database: its built-in articles, written as the new file, then
    // held like any file read.
    try {
      FNetBaseUTI->GererArticlesInitiaux(false);
      EcrireFichierComplet(FNomFichier, ContenuFichier(FNetBaseUTI));
      TRef<IErreur> e;
      // Writing alone holds nothing: reading the new file back is what gives the net base its
      // opened file and its locks.
      FNetBaseUTI->LireBaseDepuisFichierUTI(FNomFichier, lectureSeule ? GOF_LectureEcriture : GOF_LectureEcritureExclusive,
                                            e);
      ok = true;
    } catch (const EExceptionVerrouillageFichier& x) {
      message = MessageDe(x);
    } catch (const std::exception&) {
      message = plat::Format(u"Lecture de la base utilisateurs %s impossible", {FNomFichier});
    }
  }
  if (!ok) {
    AfficherMessageUTI(message);
    return false;
  }
  // In a read-only mode Enregistrer writes nothing and answers true, so asking for the write does
  // not make such a load fail.
  return AEcrire ? Enregistrer() : true;
}

bool TGestionBaseUtilisateurs::Enregistrer() {
  if (!FNetBaseUTI) return false;
  const TypeModeOuvertureFichier mode = FNetBaseUTI->ModeOuvertureFichier();
  // Nothing is written for a base without a held file or held for reading only, and the answer is
  // still true: true does not prove that a file was written.
  if (mode == GOF_Aucun || mode == GOF_LectureSeule || mode == GOF_LectureSeuleExclusive) return true;
  try {
    EcrireFichierComplet(FNetBaseUTI->NomBase(), ContenuFichier(FNetBaseUTI));
    // The handles still designate the replaced file: the new one is held
    // under the same locks.
    for (int i = 0; i < FNetBaseUTI->NbNetFichiers(); ++i) {
      TNetFichier* f = FNetBaseUTI->NetFichier(i);
      // A net file that was not open is left closed; the others are reopened by name, which now
      // leads to the new content.
      if (!f->Fichier()) continue;
      f->FermerFichier();
      f->OuvrirFichier(mode, true);
    }
    FNetBaseUTI->ReInitialiserSession();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TGestionBaseUtilisateurs::RemplacerDepuisFichier(const Chaine& ANomFichier) {
  if (FNomFichier.empty()) return false;
  // The given file is read into a separate base: the working copy and the
  // held file change only once it has been read whole.
  TBaseXiUtilisateurs* xi = nullptr;
  TNetBaseUtilisateurs* net = nullptr;
  CreerBaseTemporaire(xi, net);
  Chaine message;
  // Exclusive only, so a source file in use elsewhere is refused instead of being copied while it
  // may change.
  const bool lu = LireFichier(net, ANomFichier, {GOF_LectureEcritureExclusive}, message);
  bool copie = false;
  if (lu) {
    try {
      EcrireFichierComplet(FNomFichier, ContenuFichier(net));
      copie = true;
    } catch (const std::exception&) {
      message = plat::Format(u"Impossible d'écrire le fichier %s", {FNomFichier});
    }
  }
  LibererBaseTemporaire(xi, net);
  AfficherMessageUTI(message);
  if (copie) {
    // Releasing the old pair also lets go of the replaced file, and the new content is then loaded
    // into an empty pair under the usual locks.
    CreerBase();
    ChargerDepuisFichier(false);
  }
  return lu;
}

// Null without a base, and also for a base that is not held in a file, for example just after
// CreerBase.
TStream* TGestionBaseUtilisateurs::GetFluxFichierControle() {
  TFichierReseau* f = FNetBaseUTI ? FNetBaseUTI->ControleBase()->Fichier() : nullptr;
  return f ? f->Stream() : nullptr;
}

bool TGestionBaseUtilisateurs::ModifierDroitsGroupe(uint32_t ANumeroGroupe, const std::vector<uint8_t>& ADroits) {
  // The leading :: is required: inside the class the method of the same name hides the free
  // functions, and a call with three arguments would not compile.
  return ::ModifierDroitsGroupe(FBaseXiUTI, ANumeroGroupe, ADroits);
}

void EnregistrerGestionBaseUtilisateurs(TGestionBaseUtilisateurs* AGestion) {
  EnregistrerExtension<IGestionBaseUtilisateurs>(AGestion);
}

// Deduces the reason from the file's present state and tries no lock. An existing, writable file
// leaves use by another as the remaining explanation, so this is only meaningful after an opening
// has failed.
Chaine MessageVerrouillageFichierUTI(const Chaine& ANomFichier) {
  const std::string nom = plat::ToUtf8(ANomFichier);
  const Chaine court = NomCourt(ANomFichier);
  struct stat st {};
  if (::stat(nom.c_str(), &st) != 0)
    return plat::Format(u"Vous ne possédez pas les droits permettant d'écrire le fichier %s", {court});
  if (::access(nom.c_str(), W_OK) != 0) return plat::Format(u"Le fichier %s est en lecture seule.", {court});
  return plat::Format(u"Le fichier %s est en cours d'utilisation.", {court});
}

void GererResultatVerrouillageFichierUTI(const std::vector<Chaine>& AFichiers, bool AVerrouille) {
  // An empty list raises nothing, even when AVerrouille is false; with several files the message
  // names the first.
  if (AVerrouille || AFichiers.empty()) return;
  throw EExceptionVerrouillageFichier(
      TRef<IResultat>(NouvelleErreurNet(MessageVerrouillageFichierUTI(AFichiers.front()))));
}
