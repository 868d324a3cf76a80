/*
 * Records program events in an HTML file of script calls and in the system log. The singleton
 * functions at the end share one TJournaux, which passes a call to each of its two journals whose
 * flag is on. The HTML journal filters an event by its category's level, opens or rechecks its
 * file, rotates it when too large, then appends a line. The other journal turns the priority into
 * an event type and hands it to TEventLogger, whose output is syslog unless replaced. Exceptions
 * raised while an event is written or sent are swallowed, so logging does not stop the caller.
 */
#include "app/runtime/JournalEvenements.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <syslog.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/system/FichiersSurs.h"
#include "app/translation/RessourcesIntegrees.h"
#include "foundation/object/ClassesStatiques.h"
#include "foundation/object/Ressources.h"
#include "foundation/serial/TextFormatter.h"
#include "foundation/text/MethodesChaine.h"
#include "platform/system/AtomicFile.h"
#include "platform/text/Numbers.h"
#include "platform/time/DateTimeText.h"

namespace {

// A priority travels as its loaded text and TJournalEvenementsWindows::AjoutEvenement compares it
// with these texts again. Two priorities must therefore never share a text, or the first one
// tested would win.
ZV_RESSOURCE(JournalEvenements_RS_PrioriteInfo, u"Informations");
ZV_RESSOURCE(JournalEvenements_RS_PrioriteWarning, u"Avertissement");
ZV_RESSOURCE(JournalEvenements_RS_PrioriteErreur, u"Anomalie");
ZV_RESSOURCE(JournalEvenements_RS_PrioriteSuccesSecurite, u"SuccesSecurite");
ZV_RESSOURCE(JournalEvenements_RS_PrioriteEchecSecurite, u"EchecSecurite");
// Identifiers of the categories that TJournalEvenementsWindows registers by itself when it is
// built.
ZV_RESSOURCE(JournalEvenements_RS_IdDivers, u"Divers");
ZV_RESSOURCE(JournalEvenements_RS_IdBase, u"Base");
ZV_RESSOURCE(JournalEvenements_RS_IdArchivage, u"Archivage");
ZV_RESSOURCE(JournalEvenements_RS_IdSauvegarde, u"Sauvegarde");
ZV_RESSOURCE(JournalEvenements_RS_IdAnalyse, u"Analyse");
ZV_RESSOURCE(JournalEvenements_RS_IdTacheDeFond, u"TacheDeFond");
ZV_RESSOURCE(JournalEvenements_RS_IdAntivirus, u"AntiVirus");
ZV_RESSOURCE(JournalEvenements_RS_IdExport, u"Export");

// Key of the category under which the HTML journal reports its own rotations; the constructor
// registers it and Rotation looks it up.
constexpr std::u16string_view kInterne = u"Interne";

// Paths are bytes and texts are UTF-16, so both helpers convert through UTF-8.
std::filesystem::path Chemin(const Chaine& s) { return std::filesystem::path(plat::ToUtf8(s)); }
Chaine Texte(const std::filesystem::path& p) { return plat::FromUtf8(p.string()); }

// "/tmp" becomes "/tmp/", "/tmp/" stays as it is, and an empty text becomes "/".
Chaine AvecSeparateurFinal(Chaine s) {
  if (s.empty() || s.back() != u'/') s += u'/';
  return s;
}

// An absent value means that the folder is worked out from the environment at each request.
struct TRepertoiresUtilisateur {
  std::optional<Chaine> ApplicationData;
  std::optional<Chaine> Temp;
};

TRepertoiresUtilisateur& RepertoiresUtilisateur() {
  static TRepertoiresUtilisateur r;
  return r;
}

// One value of an event line: a JavaScript string inside a script element.
// Besides the escapes of a string literal, "<", ">" and "&" are written as
// \x escapes so that no value can close the script ("</SCRIPT>") or open a
// comment, and every control character, U+2028 and U+2029 is escaped so that
// the line stays one line.
Chaine EchapperValeur(std::u16string_view v) {
  Chaine r;
  r.reserve(v.size() + 8);
  for (size_t i = 0; i < v.size(); ++i) {
    const char16_t c = v[i];
    switch (c) {
      case u'\\':
        r += u"\\\\";
        break;
      case u'"':
        r += u"\\\"";
        break;
      case u'\'':
        r += u"\\'";
        break;
      case u'\r':
        // A CR LF pair becomes a single \n escape and the extra increment skips the LF; a lone CR
        // keeps its own escape.
        if (i + 1 < v.size() && v[i + 1] == u'\n') {
          r += u"\\n";
          ++i;
        } else {
          r += u"\\r";
        }
        break;
      case u'\n':
        r += u"\\n";
        break;
      case u'\t':
        r += u"\\t";
        break;
      case u'<':
      case u'>':
      case u'&':
        // "<" becomes \x3C. This escape takes exactly two digits, so a digit that follows in the
        // text is not drawn into it.
        r += u"\\x" + plat::IntToHex(uint64_t{c}, 2);
        break;
      case u'\u2028':
      case u'\u2029':
        r += u"\\u" + plat::IntToHex(uint64_t{c}, 4);
        break;
      default:
        // CR, LF and tab were dealt with above; the other control characters and DEL end here,
        // code 1 giving \x01.
        if (c < 0x20 || c == 0x7F)
          r += u"\\x" + plat::IntToHex(uint64_t{c}, 2);
        else
          r += c;
    }
  }
  return r;
}

// The name is passed as an argument of its own, without a shell, so blanks and quotes in it need
// no escaping.
void OuvrirAvecXdgOpen(const Chaine& fichier) {
  const std::string f = plat::ToUtf8(fichier);
  const char* argv[] = {"xdg-open", f.c_str(), nullptr};
  // Waiting collects the child, which would otherwise remain as a zombie; the caller is held until
  // xdg-open itself ends. When the launch fails, nothing is opened and nothing is reported.
  pid_t pid;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) == 0)
    waitpid(pid, nullptr, 0);
}

TOuvreurDocuments& Ouvreur() {
  static TOuvreurDocuments o = OuvrirAvecXdgOpen;
  return o;
}

// Declared ahead because Sortie() takes it as its default before its definition.
void SortieSyslog(const Chaine& source, int type, const Chaine& message);

// The folder exists (created for the user only when missing) and belongs to
// the user; a folder of someone else's is not used.
bool DossierPersonnel(const Chaine& ADossier) {
  // Final slashes must go: with one, lstat would follow a link to a folder, while without it the
  // link itself is seen and S_ISDIR refuses it. The root "/" is kept.
  std::string d = plat::ToUtf8(ADossier);
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  std::error_code ec;
  if (!std::filesystem::exists(d, ec)) {
    // create_directories applies the umask, so the rights are set explicitly. Only the last folder
    // gets 0700; parents created on the way keep their default rights, and a folder that already
    // existed is left alone.
    std::filesystem::create_directories(d, ec);
    ::chmod(d.c_str(), 0700);
  }
  struct stat s;
  return ::lstat(d.c_str(), &s) == 0 && S_ISDIR(s.st_mode) && s.st_uid == ::geteuid();
}

// The journal file, unbuffered: each line is on disk once written, and every
// write goes at the end of the file.
class TFluxJournal : public TStream {
 public:
  // Takes over the descriptor, which the destructor closes. TJournalEvenementsHTML keeps a copy of
  // the number for comparisons only and must not close it.
  explicit TFluxJournal(int AFichier) : FFichier(AFichier) {}
  ~TFluxJournal() override { close(FFichier); }

  int64_t Read(void* ABuffer, int64_t ACount) override {
    // A read error looks like the end of the file. The test on ACount keeps a negative count from
    // turning into a huge unsigned size.
    const ssize_t n = ACount > 0 ? read(FFichier, ABuffer, static_cast<size_t>(ACount)) : 0;
    return n < 0 ? 0 : n;
  }
  int64_t Write(const void* ABuffer, int64_t ACount) override {
    const char* p = static_cast<const char*>(ABuffer);
    int64_t total = 0;
    // write may accept fewer bytes than asked, so the rest is offered again. On an error the loop
    // stops and the total says how much got through.
    while (total < ACount) {
      const ssize_t n = write(FFichier, p + total, static_cast<size_t>(ACount - total));
      if (n <= 0) break;
      total += n;
    }
    return total;
  }
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override {
    const int origine = AOrigin == TSeekOrigin::soBeginning ? SEEK_SET
                        : AOrigin == TSeekOrigin::soCurrent ? SEEK_CUR
                                                             : SEEK_END;
    const off_t p = lseek(FFichier, static_cast<off_t>(AOffset), origine);
    // A refused move answers the position the file still has.
    return p < 0 ? lseek(FFichier, 0, SEEK_CUR) : p;
  }
  int64_t GetSize() override {
    // Asks the system for the size, so the file position does not move.
    struct stat s;
    return fstat(FFichier, &s) == 0 ? s.st_size : 0;
  }
  void SetSize(int64_t ANewSize) override {
    // ftruncate leaves the file offset where it was. After Rotation has cut the file to 0, the
    // header lands at byte 0 only because writes go to the end of the file.
    if (ftruncate(FFichier, static_cast<off_t>(ANewSize)) != 0) ErreurEcritureFlux();
  }

 private:
  int FFichier;
};

Chaine TexteEntete() { return plat::FromUtf8(RessourceIntegree("journal/EnteteJournal.html")); }

// One output for the whole process, shared by all the loggers.
TEventLogger::TSortie& Sortie() {
  static TEventLogger::TSortie s = SortieSyslog;
  return s;
}

// The cases are the type codes sent by the EcrireMessage... methods. Code 1 and any unknown code
// fall to the error level. The two security types add their own facility, while the others carry
// none and so take the LOG_USER given to openlog.
int PrioriteSyslog(int type) {
  switch (type) {
    case 2:
      return LOG_WARNING;
    case 4:
      return LOG_INFO;
    case 8:
      return LOG_AUTHPRIV | LOG_NOTICE;
    case 16:
      return LOG_AUTHPRIV | LOG_WARNING;
    default:
      return LOG_ERR;
  }
}

void SortieSyslog(const Chaine&, int type, const Chaine& message) {
  // The message is an argument of "%s" and never the format itself, so a "%" in an event is
  // written as it is. The source is not needed here, since openlog has already given it to syslog.
  syslog(PrioriteSyslog(type), "%s", plat::ToUtf8(message).c_str());
}

}  // namespace

// ---- Folders ----

Chaine RepertoireApplication() {
  // Worked out once and kept, so a later change of the current folder does not alter the answer.
  static const Chaine r = [] {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    // "programme" is only a placeholder file name: parent_path below removes it and leaves the
    // current folder.
    if (ec) p = std::filesystem::current_path(ec) / "programme";
    return AvecSeparateurFinal(Texte(std::filesystem::absolute(p, ec).parent_path()));
  }();
  return r;
}

// "/usr/bin/" leads to a folder under "/usr/share/"; a folder not named "bin" is returned
// unchanged. The final slash is required: for "/usr/bin" parent_path is "/usr", which is not
// recognised.
Chaine RepertoireDonneesDuProgramme(const Chaine& ARepertoire) {
  const std::filesystem::path p = std::filesystem::path(plat::ToUtf8(ARepertoire)).parent_path();
  if (p.filename() != "bin" || !p.has_parent_path()) return ARepertoire;
  return AvecSeparateurFinal(Texte(p.parent_path() / "share" / "morvane"));
}

Chaine RepertoireDonneesApplication() { return RepertoireDonneesDuProgramme(RepertoireApplication()); }

Chaine RepertoireTemporaireSysteme() {
  const char* t = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  return AvecSeparateurFinal(plat::FromUtf8(t && *t ? t : "/tmp"));
}

// A journal reads these folders once, in its constructor. Call this before the first journal is
// built: one that already exists keeps its old folders. An empty text becomes "/", not a return to
// the defaults.
void DefinirRepertoiresUtilisateurJournal(const Chaine& AApplicationData, const Chaine& ATemp) {
  RepertoiresUtilisateur().ApplicationData = AvecSeparateurFinal(AApplicationData);
  RepertoiresUtilisateur().Temp = AvecSeparateurFinal(ATemp);
}

Chaine RepertoireUserApplicationDataJournal() {
  if (const auto& r = RepertoiresUtilisateur().ApplicationData) return *r;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is passed over and HOME is tried next.
  if (xdg && *xdg == '/') return AvecSeparateurFinal(plat::FromUtf8(xdg)) + u"Morvane/";
  const char* home = std::getenv("HOME");
  if (home && *home) return AvecSeparateurFinal(plat::FromUtf8(home)) + u".local/share/Morvane/";
  return u"/";
}

// User 1000 gets a folder ending in "-1000/". Another account could have created that name first,
// which is why AfficherJournal checks the owner before using it.
Chaine RepertoireUserTempJournal() {
  if (const auto& r = RepertoiresUtilisateur().Temp) return *r;
  // The system's temporary folder is shared: the fallback is one folder per user.
  return RepertoireTemporaireSysteme() + u"Morvane-" + plat::UIntToStr(static_cast<uint32_t>(geteuid())) + u"/";
}

// An empty function brings back xdg-open, so the stored opener can always be called.
void DefinirOuvreurDocuments(TOuvreurDocuments AOuvreur) {
  Ouvreur() = AOuvreur ? std::move(AOuvreur) : TOuvreurDocuments(OuvrirAvecXdgOpen);
}

Chaine PrioriteInfo() { return LoadResString(JournalEvenements_RS_PrioriteInfo); }
Chaine PrioriteWarning() { return LoadResString(JournalEvenements_RS_PrioriteWarning); }
Chaine PrioriteErreur() { return LoadResString(JournalEvenements_RS_PrioriteErreur); }
Chaine PrioriteSuccesSecurite() { return LoadResString(JournalEvenements_RS_PrioriteSuccesSecurite); }
Chaine PrioriteEchecSecurite() { return LoadResString(JournalEvenements_RS_PrioriteEchecSecurite); }

// ---- TCategorie ----

TCategorie::TCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription, bool AObligatoire,
                       uint32_t ANiveauActivationMax, uint32_t ANiveauActivation)
    : FIdent(AIdent),
      FNom(ANom),
      FDescription(ADescription),
      FObligatoire(AObligatoire),
      FNiveauActivation(ANiveauActivation),
      FNiveauActivationMax(ANiveauActivationMax) {}

// ---- TJournalEvenementsHTML ----

TJournalEvenementsHTML::TJournalEvenementsHTML(const Chaine& ARepertoireSource, const Chaine& ARepertoiresJournal,
                                               const Chaine& ANomJournal)
    : FNomJournal(ANomJournal.empty() ? Chaine(u"Journal") : ANomJournal),
      FRepertoireTemp(RepertoireUserTempJournal()),
      FCategories(Creer<TAssociationStringObject>(true, false)) {
  const Chaine source = ARepertoireSource.empty() ? RepertoireUserApplicationDataJournal() : ARepertoireSource;
  std::error_code ec;
  // When the journal folder is an absolute path, the "/" operator drops the source folder and uses
  // it alone.
  const std::filesystem::path dossier =
      Chemin(source) / Chemin(ARepertoiresJournal.empty() ? Chaine(u"JournalEvenements") : ARepertoiresJournal);
  // Made absolute now, so that a later change of the current folder does not move the journal.
  // Final slashes are removed because NomFichier adds its own.
  FRepertoireSource = Texte(std::filesystem::absolute(dossier, ec).lexically_normal());
  while (FRepertoireSource.size() > 1 && FRepertoireSource.back() == u'/') FRepertoireSource.pop_back();
  // Level 1 for both the maximum and the activation. Without this category Rotation would leave no
  // trace of the backup's name.
  AjoutCategorie(Chaine(kInterne), Chaine(kInterne), Chaine(kInterne), true, 1, 1);
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() = default;  // the file, then the categories

Chaine TJournalEvenementsHTML::NomFichier() const {
  return FRepertoireSource + u"/" + FNomJournal + FExtension;
}

void TJournalEvenementsHTML::AjoutCategorie(const Chaine& AIdent, const Chaine& ACategorie,
                                            const Chaine& ADescription, bool AObligatoire,
                                            uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) {
  // The old category is fetched first and freed last, once the new one has its place, so the
  // association never holds a freed object.
  TObject* ancienne = FCategories->GetValeur(AIdent);
  FCategories->SetValeur(AIdent, Creer<TCategorie>(AIdent, ACategorie, ADescription, AObligatoire,
                                                    ANiveauActivationMax, ANiveauActivation));
  ::Liberer(ancienne);
}

void TJournalEvenementsHTML::NiveauActivationCategorie(const Chaine& AIdent, uint32_t ANiveauActivation) {
  // An unknown identifier is ignored. The static cast relies on AjoutCategorie being the only
  // place that fills the association.
  if (auto* c = static_cast<TCategorie*>(FCategories->GetValeur(AIdent))) c->SetNiveauActivation(ANiveauActivation);
}

// The list is new at each call and is the caller's to free, while the categories in it still
// belong to the journal. Do not use it after an AjoutCategorie that replaces one of them, as that
// frees the old category.
TObjectList* TJournalEvenementsHTML::Categories() const {
  TObjectList* l = Creer<TObjectList>(false);
  for (int i = 0; i < FCategories->NombreCles(); ++i) l->Add(FCategories->GetValeur(FCategories->NiemeCle(i)));
  return l;
}

// Must succeed before EcrireEvenement or Rotation, which use FFormateur without testing it. It
// runs again for each event that passes the filter, so a file moved away in the meantime is
// noticed.
bool TJournalEvenementsHTML::Ouvrir() {
  const std::string fichier = plat::ToUtf8(NomFichier());
  if (FFormateur) {
    // Still the file that was opened: a name moved away or replaced (by a
    // link, say) starts a new file, opened as safely as the first.
    struct stat chemin, ouvert;
    // Device and inode together identify a file. lstat looks at the name itself, so a link placed
    // there shows its own inode and does not match the open file.
    if (::lstat(fichier.c_str(), &chemin) == 0 && ::fstat(FFichier, &ouvert) == 0 &&
        chemin.st_dev == ouvert.st_dev && chemin.st_ino == ouvert.st_ino)
      return true;
    // The stream goes with the formatter, so the copy of its descriptor number must be forgotten
    // as well.
    FFormateur.Remplacer();
    FFichier = -1;
  }
  // The journal can hold what the program was told: its folder is the
  // user's alone (created 0700) and the file is opened without following a
  // link nor waiting on a FIFO, then kept only when it is a regular file of
  // the user, readable by the user alone. Refused, the event is lost and the
  // program goes on; the reason is told once until it changes.
  Chaine raison;
  int fd = -1;
  // Called for its effect, creating a missing folder; its answer is not used, since DossierSur
  // decides next and supplies the reason.
  DossierPersonnel(FRepertoireSource);
  if (DossierSur(FRepertoireSource, TypeReglesFichier{.RootAdmis = false}, raison)) {
    fd = OuvrirEcritureSur(NomFichier(), 0600, true, raison);
    if (fd >= 0) ::fchmod(fd, 0600);  // a journal of an earlier version, readable by others
  }
  if (fd < 0) {
    // A hundred events refused for the same reason give one report. A successful opening clears
    // FRefus, so the same reason is told again if it comes back later.
    if (raison != FRefus) {
      FRefus = raison;
      SignalerLecture(NomFichier(), ILF_Refuse, raison);
    }
    return false;
  }
  FRefus.clear();
  FFichier = fd;
  FFormateur = CreerPossede<TFormateurTexte>(TEncoding::Utf8, true, Creer<TFluxJournal>(fd), true, Chaine(), u"  ");
  // Only an empty file receives the header; a journal from an earlier run is continued after its
  // last event.
  if (FFormateur->GetStream()->GetSize() == 0) FFormateur->EcrireTexte(TexteEntete());
  return true;
}

// Writes one call with seven quoted arguments separated by commas, always in the order process
// number, category, priority, description, details, date, time. Files already begun hold lines in
// this order, so changing it would mix two layouts in one page.
void TJournalEvenementsHTML::EcrireEvenement(const TCategorie& ACategorie, const Chaine& APriorite,
                                             const Chaine& ADescription, const Chaine& ADetails, const Chaine& ADate,
                                             const Chaine& AHeure) {
  Chaine ligne = u"<SCRIPT>AjouterEvenement (";
  const Chaine valeurs[] = {plat::IntToStr(getpid()), ACategorie.Nom(), APriorite, ADescription, ADetails, ADate,
                            AHeure};
  for (size_t i = 0; i < std::size(valeurs); ++i) {
    if (i > 0) ligne += u", ";
    ligne += u"\"" + EchapperValeur(valeurs[i]) + u"\"";
  }
  ligne += u");</SCRIPT>";
  FFormateur->EcrireTexte(ligne);
}

// Copies the file to a backup, empties it, notes the rotation in the fresh file, then removes
// surplus backups. The caller has opened the journal and passes the date and time of the event
// waiting to be written.
void TJournalEvenementsHTML::Rotation(const Chaine& ADate, const Chaine& AHeure) {
  std::error_code ec;
  // Milliseconds keep apart two rotations made within the same second.
  const Chaine nom = FPrefixeBackUp + u"_" + plat::FormatDateTime(u"dd_mm_yy__hh_nn_ss_zzz", plat::Now()) + FExtension;
  const std::filesystem::path dossier = Chemin(FRepertoireSource);
  std::filesystem::copy_file(Chemin(NomFichier()), dossier / Chemin(nom),
                             std::filesystem::copy_options::overwrite_existing, ec);
  // The file is emptied in place and not renamed: the open descriptor stays valid and Ouvrir still
  // finds the same inode under the name.
  FFormateur->GetStream()->SetSize(0);
  FFormateur->EcrireTexte(TexteEntete());
  // Written directly, since AjoutEvenement would open the file and test its size again from inside
  // the rotation.
  if (const auto* interne = static_cast<TCategorie*>(FCategories->GetValeur(Chaine(kInterne))))
    EcrireEvenement(*interne, PrioriteInfo(), u"Taille maximale atteinte", u"Sauvegarde dans le fichier : " + nom,
                    ADate, AHeure);

  // Never more than ten backups: the oldest ones go, however many a folder
  // held before.
  struct TSauvegarde {
    std::filesystem::file_time_type Date;
    std::filesystem::path Chemin;
  };
  std::vector<TSauvegarde> sauvegardes;
  const std::string prefixe = plat::ToUtf8(FPrefixeBackUp);
  // If the folder cannot be read, the iteration is empty and nothing is removed.
  for (const auto& e : std::filesystem::directory_iterator(dossier, ec)) {
    std::error_code ecf;
    // Only regular files that begin with the prefix count, so the journal folder may hold other
    // files. Journals that share both the folder and the prefix also share the limit.
    if (!e.is_regular_file(ecf) || !e.path().filename().string().starts_with(prefixe)) continue;
    sauvegardes.push_back({e.last_write_time(ecf), e.path()});
  }
  if (sauvegardes.size() <= static_cast<size_t>(FMaxSauvegardes)) return;
  // Sorted by time of last write because the names start with the day and would not sort by age.
  // The path settles equal times.
  std::sort(sauvegardes.begin(), sauvegardes.end(), [](const TSauvegarde& a, const TSauvegarde& b) {
    return a.Date != b.Date ? a.Date < b.Date : a.Chemin < b.Chemin;
  });
  // With 13 backups and a limit of 10, i takes 0, 1 and 2: the three oldest go.
  for (size_t i = 0; i + static_cast<size_t>(FMaxSauvegardes) < sauvegardes.size(); ++i)
    std::filesystem::remove(sauvegardes[i].Chemin, ec);
}

void TJournalEvenementsHTML::AjoutEvenement(const Chaine& AIdent, const Chaine& APriorite,
                                            const Chaine& ADescription, const Chaine& ADetails, uint32_t ANiveau) {
  try {
    const auto* categorie = static_cast<TCategorie*>(FCategories->GetValeur(AIdent));
    // A category at level 1 takes events of level 1 and drops those of level 2. Filtering comes
    // before Ouvrir, so a dropped event does not touch the disk, and an event of an unknown
    // category is lost.
    if (!categorie || categorie->NiveauActivation() < ANiveau) return;
    if (!Ouvrir()) return;
    // Date and time come from one reading of the clock, so an event at midnight cannot mix two
    // days.
    const TDateTime maintenant = plat::Now();
    const Chaine heure = plat::FormatDateTime(u"hh':'nn':'ss':'z", maintenant);
    const Chaine date = plat::FormatDateTime(u"dd'/'mm'/'yyyy", maintenant);
    // The size is tested before writing, so the file can pass the limit by one event. The current
    // event then goes into the emptied file, after the rotation notice.
    if (FFormateur->GetStream()->GetSize() > FTailleMax) Rotation(date, heure);
    EcrireEvenement(*categorie, APriorite, ADescription, ADetails, date, heure);
  } catch (...) {
    // a journal never raises: the event is lost
  }
}

// The viewer receives a copy of the journal as it stands now; later events show only after another
// call.
void TJournalEvenementsHTML::AfficherJournal() {
  try {
    if (!Ouvrir() || !DossierPersonnel(FRepertoireTemp)) return;
    // The copy always ends in ".html", whatever extension the journal itself has, so that it is
    // opened as a page.
    const Chaine copie = FRepertoireTemp + FNomJournal + u".html";
    // A new file put in place: a link planted under the copy's name is
    // replaced, never written through.
    const TypeLectureFichier lu = LireFichierSur(NomFichier(), TypeReglesFichier{.RootAdmis = false});
    if (lu.Issue == ILF_Lu && plat::WriteFileAtomically(plat::ToUtf8(copie), lu.Octets, 0600))
      Ouvreur()(copie);
  } catch (...) {
    // Showing the journal is a convenience: a failure leaves it unseen.
  }
}

// ---- TEventLogger ----

void TEventLogger::DefinirSortie(TSortie ASortie) { Sortie() = ASortie ? std::move(ASortie) : TSortie(SortieSyslog); }

TEventLogger::TEventLogger(const Chaine& ANomSource) : FNomSource(ANomSource) {}

// openlog and closelog act on the whole process, so a logger that never sent anything must not
// close the connection of another.
TEventLogger::~TEventLogger() {
  if (FOuvert) closelog();
}

// Opens syslog at the first message only. The event number and category are accepted but not
// passed on.
void TEventLogger::LogMessage(const Chaine& AMessage, int AEventType, uint32_t, uint16_t) {
  try {
    if (!FOuvert) {
      Chaine ident = FNomSource;
      TMethodesChaine::CompterEtEnleverLesBlancsALaFin(ident);
      // openlog keeps the pointer it is given and does not copy the text, so the name lives in a
      // member. The destructor calls closelog while that member still exists.
      FIdentSyslog = plat::ToUtf8(ident);
      openlog(FIdentSyslog.c_str(), LOG_PID, LOG_USER);
      FOuvert = true;
    }
    // The output receives the source name as given, trailing blank included; only the syslog
    // identity is trimmed.
    Sortie()(FNomSource, AEventType, AMessage);
  } catch (...) {
    // The system log is best effort: an event it cannot take is dropped.
  }
}

// The type codes 1, 2, 4, 8 and 16 reach the output as they are; a replacement output must know
// them, as PrioriteSyslog does.
void TEventLogger::EcrireMessageErreur(const Chaine& m, uint32_t id, uint16_t c) { LogMessage(m, 1, id, c); }
void TEventLogger::EcrireMessageAvertissement(const Chaine& m, uint32_t id, uint16_t c) { LogMessage(m, 2, id, c); }
void TEventLogger::EcrireMessageInformation(const Chaine& m, uint32_t id, uint16_t c) { LogMessage(m, 4, id, c); }
void TEventLogger::EcrireMessageSuccesSecurite(const Chaine& m, uint32_t id, uint16_t c) { LogMessage(m, 8, id, c); }
void TEventLogger::EcrireMessageEchecSecurite(const Chaine& m, uint32_t id, uint16_t c) { LogMessage(m, 16, id, c); }

// ---- TJournalEvenementsWindows ----

TJournalEvenementsWindows::TJournalEvenementsWindows()
    : F_Categories_IDJEW(Creer<TAssociationStringCardinal>(0u, false)) {
  // Numbers follow the order of this list, so a new identifier belongs at its end if the existing
  // numbers are to stay.
  for (const TChaineRessource* r :
       {&JournalEvenements_RS_IdDivers, &JournalEvenements_RS_IdBase, &JournalEvenements_RS_IdArchivage,
        &JournalEvenements_RS_IdSauvegarde, &JournalEvenements_RS_IdAnalyse, &JournalEvenements_RS_IdTacheDeFond,
        &JournalEvenements_RS_IdAntivirus, &JournalEvenements_RS_IdExport})
    F_Categories_IDJEW->SetValeur(LoadResString(*r), ++FNombreCat);
  std::error_code ec;
  Chaine nom = plat::FromUtf8(std::filesystem::read_symlink("/proc/self/exe", ec).filename().string());
  // "prog.bin" gives "prog" and "a.b.c" gives "a.b". A name whose only dot comes first is kept
  // whole.
  const size_t point = nom.find_last_of(u'.');
  if (point != Chaine::npos && point > 0) nom.resize(point);
  FEventLogger = CreerPossede<TEventLogger>(nom + u" ");
}

TJournalEvenementsWindows::~TJournalEvenementsWindows() = default;  // the logger, then the categories

void TJournalEvenementsWindows::AjoutCategorie(const Chaine& AIdent, const Chaine& ACategorie, const Chaine&, bool,
                                               uint32_t, uint32_t) {
  if (ACategorie.empty() || F_Categories_IDJEW->CleEstPresente(AIdent)) return;
  F_Categories_IDJEW->SetValeur(ACategorie, ++FNombreCat);
}

// The level is ignored: this journal takes every event it is given, including those the HTML
// journal filters out. A priority text that matches none of the four tests is sent as an error.
void TJournalEvenementsWindows::AjoutEvenement(const Chaine& AIdent, const Chaine& APriorite,
                                               const Chaine& ADescription, const Chaine& ADetails, uint32_t) {
  const Chaine message = AIdent + u"\r\n" + ADescription + u"\r\n" + ADetails + u"\r\n";
  const uint32_t numero = F_Categories_IDJEW->GetValeur(AIdent);
  if (APriorite == PrioriteInfo())
    FEventLogger->EcrireMessageInformation(message, numero, 0);
  else if (APriorite == PrioriteWarning())
    FEventLogger->EcrireMessageAvertissement(message, numero, 0);
  else if (APriorite == PrioriteSuccesSecurite())
    FEventLogger->EcrireMessageSuccesSecurite(message, numero, 0);
  else if (APriorite == PrioriteEchecSecurite())
    FEventLogger->EcrireMessageEchecSecurite(message, numero, 0);
  else
    FEventLogger->EcrireMessageErreur(message, numero, 0);
}

// ---- TJournaux ----

TJournaux::TJournaux(const Chaine& ARepertoireSource, const Chaine& ARepertoiresJournal, const Chaine& ANomJournal)
    : FListeJournalEvenement(true) {
  // The order is fixed: GetJournalHTML casts item 0 and GetJournalWindows item 1 without checking
  // their class.
  FListeJournalEvenement.Add(Creer<TJournalEvenementsHTML>(ARepertoireSource, ARepertoiresJournal, ANomJournal));
  FListeJournalEvenement.Add(Creer<TJournalEvenementsWindows>());
}

TJournaux::~TJournaux() = default;

TJournalEvenementsHTML* TJournaux::GetJournalHTML() const {
  return static_cast<TJournalEvenementsHTML*>(FListeJournalEvenement.Items(0));
}

TJournalEvenementsWindows* TJournaux::GetJournalWindows() const {
  return static_cast<TJournalEvenementsWindows*>(FListeJournalEvenement.Items(1));
}

void TJournaux::AjoutCategorie(const Chaine& AIdent, const Chaine& ACategorie, const Chaine& ADescription,
                               bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) {
  // A journal whose flag is off does not learn the category. If the HTML journal is switched on
  // later, it drops the events of that category until it is added again.
  if (AvecHTML)
    GetJournalHTML()->AjoutCategorie(AIdent, ACategorie, ADescription, AObligatoire, ANiveauActivationMax,
                                     ANiveauActivation);
  if (AvecJEW)
    GetJournalWindows()->AjoutCategorie(AIdent, ACategorie, ADescription, AObligatoire, ANiveauActivationMax,
                                        ANiveauActivation);
}

void TJournaux::AjoutEvenement(const Chaine& AIdent, const Chaine& APriorite, const Chaine& ADescription,
                               const Chaine& ADetails, uint32_t ANiveau) {
  if (AvecHTML) GetJournalHTML()->AjoutEvenement(AIdent, APriorite, ADescription, ADetails, ANiveau);
  if (AvecJEW) GetJournalWindows()->AjoutEvenement(AIdent, APriorite, ADescription, ADetails, ANiveau);
}

// ---- TSingletonJournalEvenements ----

namespace {

// Empty until the first use and again after Finaliser.
TPossede<TJournaux> GJournaux;

const TClasseFinalisable CSingletonJournalEvenements{"TSingletonJournalEvenements",
                                                     &TSingletonJournalEvenements::Finaliser};

// Builds the journals when there are none and registers the finaliser with them. The name counts
// only for the call that builds; later calls get the existing object whatever they pass.
TJournaux& Journaux(const Chaine& ANomJournal = {}) {
  if (!GJournaux) {
    GJournaux = CreerPossede<TJournaux>(Chaine(), Chaine(), ANomJournal);
    TClasseFinalisable::AjouterClasse(&CSingletonJournalEvenements);
  }
  return *GJournaux;
}

}  // namespace

void TSingletonJournalEvenements::AjoutCategorie(const Chaine& AIdent, const Chaine& ACategorie,
                                                 const Chaine& ADescription, bool AObligatoire,
                                                 uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) {
  Journaux().AjoutCategorie(AIdent, ACategorie, ADescription, AObligatoire, ANiveauActivationMax, ANiveauActivation);
}

void TSingletonJournalEvenements::AjoutEvenement(const Chaine& AIdent, const Chaine& APriorite,
                                                 const Chaine& ADescription, const Chaine& ADetails,
                                                 uint32_t ANiveau) {
  // Unlike its neighbours, this one does not build the journals: an event sent before they exist,
  // or after Finaliser, is dropped without creating a file.
  if (GJournaux) GJournaux->AjoutEvenement(AIdent, APriorite, ADescription, ADetails, ANiveau);
}

void TSingletonJournalEvenements::AfficherJournal() { Journaux().AfficherJournal(); }

TObjectList* TSingletonJournalEvenements::Categories() { return Journaux().GetJournalHTML()->Categories(); }

void TSingletonJournalEvenements::NiveauActivationCategorie(const Chaine& AIdent, uint32_t ANiveauActivation) {
  Journaux().GetJournalHTML()->NiveauActivationCategorie(AIdent, ANiveauActivation);
}

// The pointer belongs to the singleton and is no longer valid after Finaliser.
TJournalEvenementsHTML* TSingletonJournalEvenements::ObjJournalHTML() { return Journaux().GetJournalHTML(); }

void TSingletonJournalEvenements::SetAvecHTML(bool AValeur) { Journaux().AvecHTML = AValeur; }

void TSingletonJournalEvenements::SetAvecJEW(bool AValeur) { Journaux().AvecJEW = AValeur; }

// Must come before any call that builds the journals, even SetAvecHTML or Categories. Once they
// exist the new name is refused with a line on stderr and the current journal goes on.
void TSingletonJournalEvenements::DefinirJournalHTML(const Chaine& ANomJournal) {
  if (GJournaux) {
    std::fputs("TSingletonJournalEvenements.DefinirJournalHTML: On tente de redéfinir un journal déjà défini\n",
               stderr);
    return;
  }
  Journaux(ANomJournal);
}

// Frees both journals. A later call that needs them builds new ones under the default name.
void TSingletonJournalEvenements::Finaliser() { GJournaux.Remplacer(); }

bool TSingletonJournalEvenements::Existe() { return static_cast<bool>(GJournaux); }
