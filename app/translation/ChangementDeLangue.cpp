/*
 * Chooses a language module from the lines of "Config.lng", refreshes its file if a fetcher and a
 * location are set, and makes it the resource module of the process. A load runs in a fixed order:
 * refresh, load, ask every notifiable, attach, then switch, so a refusal comes before anything
 * visible has changed. The folder, the cached language file, the fetcher and the notifiables live
 * in one process-wide state that both classes use.
 */
#include "app/translation/ChangementDeLangue.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app/runtime/JournalEvenements.h"
#include "app/system/FichiersSurs.h"
#include "foundation/text/MethodesChaine.h"
#include "platform/crypto/Crypto.h"
#include "platform/system/AtomicFile.h"
#include "platform/text/Encodings.h"
#include "platform/text/Numbers.h"

namespace {

constexpr size_t kTailleMaxFichierLangue = 1024 * 1024;
constexpr size_t kTailleMaxDigest = 4096;
// Bytes read per step when hashing a file; the digest does not depend on it.
constexpr size_t kTailleBlocMd5 = 102400;
// The leading CR LF ties the key to the start of a line, and is why the first line of the file can
// never match.
constexpr std::u16string_view kCleMiseAJour = u"\r\nCheminMiseAJour=";
constexpr std::u16string_view kCleMenu = u"\r\nMenuChangementDeLangue=Visible";

std::filesystem::path Chemin(const Chaine& s) { return std::filesystem::path(plat::ToUtf8(s)); }

// The error_code form does not throw: a path that cannot be examined counts as absent.
bool FichierExiste(const Chaine& f) {
  std::error_code ec;
  return std::filesystem::is_regular_file(Chemin(f), ec);
}

struct TEtatLangue {
  // Unset means the program's folder; a folder set to an empty string stays empty.
  std::optional<Chaine> Repertoire;
  std::optional<Chaine> Contenu;  // "Config.lng", once read
  TTelechargeur Telechargeur;
  std::vector<TRef<INotifiableChangementDeLangue>> Notifiables;
};

TEtatLangue& Etat() {
  static TEtatLangue* e = new TEtatLangue;  // kept to the end of the process
  return *e;
}

// The reference points into the cache, so it must not be kept across DefinirRepertoireLangue,
// which clears it.
const Chaine& ContenuFichierLangue() {
  TEtatLangue& e = Etat();
  if (!e.Contenu) {
    // Read at start-up: never through a link, never blocking on a FIFO,
    // bounded in size; a file that cannot be read is logged and the
    // language file is then taken as empty. It belongs to the installation:
    // it is never moved.
    TypeReglesFichier regles;
    regles.TailleMaximale = static_cast<int64_t>(kTailleMaxFichierLangue);
    const Chaine fichier = TChangementDeLangue::RepertoireLangue() + u"Config.lng";
    TypeLectureFichier lecture = LireFichierSur(fichier, regles);
    if (lecture.Issue != ILF_Lu && lecture.Issue != ILF_Absent)
      SignalerLecture(fichier, lecture.Issue == ILF_Transitoire ? ILF_Transitoire : ILF_Refuse, lecture.Raison);
    // Stored even after a failed read, so the file is not tried again until the folder is set
    // anew.
    e.Contenu = plat::FromAnsi(lecture.Octets);
  }
  return *e.Contenu;
}

// The value of a "\r\nName=" line, to the end of its line; none when absent.
std::optional<Chaine> ValeurDeLigne(std::u16string_view cle) {
  const Chaine& c = ContenuFichierLangue();
  const size_t p = c.find(cle);
  if (p == Chaine::npos) return std::nullopt;
  const size_t debut = p + cle.size();
  // Either CR or LF ends the value. "CheminMiseAJour=" with nothing behind it gives an empty
  // string, not an absent value.
  const size_t fin = c.find_first_of(u"\r\n", debut);
  return c.substr(debut, fin == Chaine::npos ? Chaine::npos : fin - debut);
}

// The update location when one is configured and refreshing is allowed.
Chaine EmplacementMiseAJour() {
  if (!Etat().Telechargeur) return {};
  return ValeurDeLigne(kCleMiseAJour).value_or(Chaine());
}

Chaine NomSansRepertoire(const Chaine& f) {
  const size_t p = f.find_last_of(u'/');
  return p == Chaine::npos ? f : f.substr(p + 1);
}

// True for an empty string, so the caller checks the length first.
bool EstHexadecimal(std::string_view s) {
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

bool EgauxSansCasse(std::string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  // Bytes pass through unsigned char so that values above 127 are not sign-extended before the
  // comparison.
  for (size_t i = 0; i < a.size(); ++i)
    if (MinusculeCaractere(static_cast<char16_t>(static_cast<unsigned char>(a[i]))) != MinusculeCaractere(b[i]))
      return false;
  return true;
}

Chaine Hexadecimal(const plat::Md5Digest& d) {
  Chaine r;
  // Two digits for each of the 16 bytes, leading zero included, make the 32 characters that a
  // digest is compared with.
  for (uint8_t b : d) r += plat::IntToHex(uint64_t{b}, 2);
  return r;
}

// A fetched module is used only when it is valid UTF-8 and holds at least
// one complete translation entry.
bool ModuleValide(const std::string& octets) {
  // Ill-formed bytes do not survive decoding and encoding again, so a difference reveals invalid
  // UTF-8.
  if (plat::ToUtf8(plat::FromUtf8(octets)) != octets) return false;
  const size_t cle = octets.find("cle=\"");
  // The closing tag is searched from the key onwards; one that stands before it does not complete
  // an entry.
  return cle != std::string::npos && octets.find("</chaine>", cle) != std::string::npos;
}

bool RemplacerFichier(const Chaine& fichier, const std::string& octets) {
  return plat::WriteFileAtomically(plat::ToUtf8(fichier), octets, 0644);
}

// Loads, asks, attaches and switches (the list of notifiables' part).
bool ChargerEtAttacher(const Chaine& fichier, const TTraceurLangue& traceur) {
  TModuleDeRessources* module = Creer<TModuleDeRessources>(fichier, traceur);
  const Chaine emplacement = EmplacementMiseAJour();
  // The result is ignored on purpose: when the refresh fails, loading goes on with the local file
  // as it is.
  if (!emplacement.empty()) module->MettreAJourDepuis(emplacement);
  // Ownership stays with the module object, so releasing that object on a refusal also gives up
  // the handle.
  const THandleModule h = module->Handle(false);
  if (h == 0) {
    Liberer(module);
    return false;
  }
  const auto notifiables = Etat().Notifiables;  // a notifiable may unregister itself
  // All are asked before any is switched. Those asked before a refusal get no further call, so
  // preparing must be harmless when no switch follows.
  for (const auto& n : notifiables) {
    if (!n->ChangementDeLanguePossible(h)) {
      Liberer(module);
      return false;
    }
  }
  // Attached before the notifiables switch, so that they already find the new translations when
  // they look up their texts.
  module->AttacherATousLesModules();
  for (const auto& n : notifiables) n->EffectuerChangementDeLangue(h);
  Liberer(module);
  return true;
}

}  // namespace

// ---- TChangementDeLangue ----

bool TChangementDeLangue::EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  if (!ANotifiable) return false;
  auto& l = Etat().Notifiables;
  // Compared by address: an object is listed once at most, and a single unregistration removes it.
  for (const auto& n : l)
    if (n.get() == ANotifiable) return false;
  l.emplace_back(ANotifiable);
  return true;
}

bool TChangementDeLangue::DesenregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  auto& l = Etat().Notifiables;
  for (auto i = l.begin(); i != l.end(); ++i) {
    if (i->get() == ANotifiable) {
      l.erase(i);
      return true;
    }
  }
  return false;
}

bool TChangementDeLangue::MenuChangementDeLangueAutorise() {
  return ContenuFichierLangue().find(kCleMenu) != Chaine::npos;
}

bool TChangementDeLangue::ChargerModuleDeRessources(const Chaine& ANomFichier, const TTraceurLangue& ATraceur) {
  return ChargerEtAttacher(ANomFichier, ATraceur);
}

bool TChangementDeLangue::ChargerModuleDeRessourcesPourLocale(const Chaine& ALocale, const TTraceurLangue& ATraceur) {
  // With the presence check on, the name found is that of a file which exists or may be fetched;
  // an empty name fails without loading.
  const Chaine f = NomModulePourLaLocale(ALocale, true);
  return !f.empty() && ChargerModuleDeRessources(f, ATraceur);
}

// Walks the lines once and compares each name with all candidates, so file order decides and not
// how specific a candidate is. "fr-FR" gives the candidates "fr-FR", "fr" and "Defaut".
Chaine TChangementDeLangue::NomModulePourLaLocale(const Chaine& ALocale, bool AVerifierPresence) {
  const Chaine& contenu = ContenuFichierLangue();
  if (contenu.empty()) return {};
  const Chaine locale = ALocale.empty() ? LocaleUtilisateur() : ALocale;
  std::vector<Chaine> candidats;
  if (!locale.empty()) {
    candidats.push_back(locale);
    const size_t tiret = locale.find(u'-');
    if (tiret != Chaine::npos) candidats.push_back(locale.substr(0, tiret));
  }
  candidats.push_back(u"Defaut");
  const bool miseAJour = !EmplacementMiseAJour().empty();
  size_t debut = 0;
  // A final CR LF leaves debut equal to the size, which gives one harmless empty line; a larger
  // debut would make substr throw.
  while (debut <= contenu.size()) {
    size_t fin = contenu.find(u"\r\n", debut);
    if (fin == Chaine::npos) fin = contenu.size();
    const std::u16string_view ligne = std::u16string_view(contenu).substr(debut, fin - debut);
    const size_t egal = ligne.find(u'=');
    if (egal != std::u16string_view::npos) {
      const std::u16string_view nom = ligne.substr(0, egal);
      for (const Chaine& c : candidats) {
        if (nom != c) continue;
        const Chaine fichier = RepertoireLangue() + Chaine(ligne.substr(egal + 1));
        if (!AVerifierPresence || FichierExiste(fichier) || miseAJour) return fichier;
        // Leaves the candidate loop only: the file is missing and cannot be fetched, so the search
        // goes on with the next line.
        break;
      }
    }
    debut = fin + 2;
  }
  return {};
}

Chaine TChangementDeLangue::LocaleUtilisateur() {
  const char* valeur = nullptr;
  // The first variable that is not empty decides alone: LC_ALL=C gives an empty locale even when
  // LANG is fr_FR.
  for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* e = std::getenv(v);
    if (e && *e) {
      valeur = e;
      break;
    }
  }
  if (!valeur) return {};
  std::string s(valeur);
  // Cuts the encoding and the modifier: "fr_FR.UTF-8" becomes "fr_FR", then "fr-FR" below, and
  // "C.UTF-8" is recognised as "C".
  s = s.substr(0, s.find_first_of(".@"));
  if (s == "C" || s == "POSIX") return {};
  for (char& c : s)
    if (c == '_') c = '-';
  return plat::FromUtf8(s);
}

void TChangementDeLangue::DefinirRepertoireLangue(const Chaine& ARepertoire) {
  Chaine r = ARepertoire;
  if (!r.empty() && r.back() != u'/') r += u'/';
  Etat().Repertoire = r;
  Etat().Contenu.reset();
}

Chaine TChangementDeLangue::RepertoireLangue() {
  const TEtatLangue& e = Etat();
  return e.Repertoire ? *e.Repertoire : RepertoireApplication();
}

void TChangementDeLangue::AutoriserMiseAJour(TTelechargeur ATelechargeur) {
  Etat().Telechargeur = std::move(ATelechargeur);
}

// ---- TModuleDeRessources ----

TModuleDeRessources::TModuleDeRessources(const Chaine& ANomFichier, TTraceurLangue ATraceur)
    : FNomFichier(ANomFichier), FTraceur(std::move(ATraceur)) {}

// Holds 0 once ownership was taken through Handle(true), so an attached handle is not released
// here.
TModuleDeRessources::~TModuleDeRessources() { LibererModule(FDernierHandle); }

void TModuleDeRessources::Tracer(const Chaine& ALigne) const {
  if (FTraceur) FTraceur(ALigne);
}

THandleModule TModuleDeRessources::Handle(bool APrendrePropriete) {
  // A failed load leaves 0, so the next call tries again.
  if (FDernierHandle == 0) FDernierHandle = ChargerModuleCommeDonnees(FNomFichier);
  const THandleModule h = FDernierHandle;
  if (APrendrePropriete) FDernierHandle = 0;
  return h;
}

void TModuleDeRessources::AttacherATousLesModules() {
  Tracer(u"Chargement de " + FNomFichier);
  bool premier = true;
  for (THandleModule m : ListeModulesProcessus()) {
    // The first module takes the handle already loaded and its ownership; each further one gets a
    // handle from a load of its own.
    const THandleModule h = premier ? Handle(true) : ChargerModuleCommeDonnees(FNomFichier);
    premier = false;
    if (h != 0) AttacherModuleDeRessources(m, h);
  }
}

// Asks for the small digest first, so that an up-to-date file costs no module download.
bool TModuleDeRessources::MettreAJourDepuis(const Chaine& AEmplacement) {
  const TTelechargeur& telecharger = Etat().Telechargeur;
  if (!telecharger) return false;
  const Chaine source = AEmplacement + NomSansRepertoire(FNomFichier);
  Tracer(u"Mise à jour de " + FNomFichier + u" depuis " + source);
  std::string digest;
  // Only the first 32 characters count, since a digest file may go on with a file name. A shorter
  // or non-hexadecimal answer is treated as no digest at all.
  const bool avecDigest = telecharger(source + u".md5", kTailleMaxDigest, digest) && digest.size() >= 32 &&
                          EstHexadecimal(std::string_view(digest).substr(0, 32));
  if (avecDigest) digest.resize(32);
  bool ok;
  if (FichierExiste(FNomFichier) && avecDigest && EgauxSansCasse(digest, Md5DeFichier(FNomFichier))) {
    Tracer(FNomFichier + u" MD5 OK, pas de MAJ");
    ok = true;
  } else {
    if (FichierExiste(FNomFichier)) Tracer(FNomFichier + u" MD5 invalide, mise à jour nécessaire");
    std::string octets;
    // The order matters: the file is replaced last, after every check has passed. The size is
    // tested again because the fetcher comes from the application and may ignore the limit.
    ok = telecharger(source, TailleMaxModuleDeLangue, octets) && octets.size() <= TailleMaxModuleDeLangue &&
         ModuleValide(octets) && (!avecDigest || EgauxSansCasse(digest, Hexadecimal(plat::Md5::Of(octets)))) &&
         RemplacerFichier(FNomFichier, octets);
  }
  Tracer(ok ? FNomFichier + u" est à jour" : u"Échec de la mise à jour de " + FNomFichier);
  return ok;
}

Chaine Md5DeFichier(const Chaine& ANomFichier) {
  std::ifstream in(Chemin(ANomFichier), std::ios::binary);
  if (!in) return {};
  plat::Md5 md5;
  std::string bloc(kTailleBlocMd5, '\0');
  while (in) {
    in.read(bloc.data(), static_cast<std::streamsize>(bloc.size()));
    // The last read is usually partial, so gcount gives the length: 150000 bytes are hashed as
    // 102400, then 47600.
    md5.Update(bloc.data(), static_cast<size_t>(in.gcount()));
  }
  // Stopping for another reason than the end of the file is a read error, and a digest of part of
  // the file must not be returned.
  if (!in.eof()) return {};
  return Hexadecimal(md5.Final());
}
