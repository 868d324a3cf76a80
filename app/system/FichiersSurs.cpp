/*
 * Opens, checks and reads files through descriptors, and reports the ones it turns down. A read
 * passes through OuvrirFichier, which splits the path, has OuvrirDossier check the folder, then
 * opens the name relative to that folder's descriptor; LireFichierSur then loops over the bytes,
 * while IdentiteFichierSure closes at once. The outcome travels as an issue plus a reason, and
 * SignalerLecture turns that pair into a log line, renaming the file first when it is
 * ILF_Illisible. The size cap and the log callback are globals without a lock, so set them before
 * other threads call in.
 */
#include "app/system/FichiersSurs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "foundation/object/Ressources.h"
#include "platform/text/Format.h"

namespace {

// The letters after the last underscore mirror the placeholders, so an edited text must keep their
// number, order and type: RS_TropGrand_DD takes two integers, the size and then the cap.
ZV_RESSOURCE(RS_Lien, u"c'est un lien symbolique");
ZV_RESSOURCE(RS_PasOrdinaire, u"ce n'est pas un fichier ordinaire");
ZV_RESSOURCE(RS_PasDossier, u"ce n'est pas un dossier");
ZV_RESSOURCE(RS_Proprietaire_D, u"il appartient à l'utilisateur %d");
ZV_RESSOURCE(RS_ModifiableParAutres, u"d'autres utilisateurs peuvent le modifier");
ZV_RESSOURCE(RS_LisibleParAutres, u"d'autres utilisateurs peuvent le lire");
ZV_RESSOURCE(RS_AutresNoms, u"il porte d'autres noms (liens physiques)");
ZV_RESSOURCE(RS_TropGrand_DD, u"sa taille de %d octets dépasse la limite de %d octets");
ZV_RESSOURCE(RS_Dossier_SS, u"dossier %s : %s");
ZV_RESSOURCE(RS_FichierRefuse_SS, u"Fichier refusé : %s (%s)");
ZV_RESSOURCE(RS_FichierNonLu_SS, u"Fichier non lu pour l'instant : %s (%s)");
ZV_RESSOURCE(RS_FichierMisDeCote_SSS, u"Fichier illisible mis de côté : %s -> %s (%s)");
ZV_RESSOURCE(RS_FichierLaisse_SSS, u"Fichier illisible laissé en place : %s (%s) ; impossible de le mettre de côté : %s");

int64_t GTailleMaximale = KTailleMaximaleFichiersLusParDefaut;
TJournalFichiers GJournal;

Chaine Systeme(int ACode) { return plat::FromUtf8(std::strerror(ACode)); }

// The failures that may not last: nothing is wrong with the file itself.
bool Transitoire(int ACode) {
  // A code outside this list and not an absence becomes ILF_Refuse in IssueErreur: EACCES is a
  // refusal, while EMFILE may clear once descriptors are closed.
  return ACode == ENOMEM || ACode == EMFILE || ACode == ENFILE || ACode == EIO || ACode == EINTR ||
         ACode == EAGAIN || ACode == ENOBUFS || ACode == EBUSY;
}

TypeIssueLecture IssueErreur(int ACode) {
  // ENOTDIR says that a parent component is not a folder, so no file can exist at that path.
  // OuvrirDossier overrides this verdict for the folder itself.
  if (ACode == ENOENT || ACode == ENOTDIR) return ILF_Absent;
  return Transitoire(ACode) ? ILF_Transitoire : ILF_Refuse;
}

// The owner and modes under the rules; empty when acceptable.
Chaine RaisonProprietaire(const struct stat& s, const TypeReglesFichier& ARegles) {
  // When the program runs as root, RootAdmis changes nothing: files of other users are still
  // refused.
  if (s.st_uid != ::geteuid() && !(ARegles.RootAdmis && s.st_uid == 0))
    return plat::Format(LoadResString(RS_Proprietaire_D), {static_cast<long long>(s.st_uid)});
  // The sticky bit earns no exception: a folder in mode 1777 is refused, like a file in mode 0664.
  if (s.st_mode & (S_IWGRP | S_IWOTH)) return LoadResString(RS_ModifiableParAutres);
  return Chaine();
}

// "/etc/a.ini" gives "/etc" and "a.ini", "/a" gives "/" and "a", and a bare "a" gives "." and "a".
// A path ending in a slash leaves an empty name, which openat() reports as ENOENT.
void CouperChemin(const Chaine& AFichier, std::string& ADossier, std::string& ANom) {
  const std::string f = plat::ToUtf8(AFichier);
  const size_t p = f.find_last_of('/');
  ADossier = p == std::string::npos ? std::string(".") : (p == 0 ? std::string("/") : f.substr(0, p));
  ANom = p == std::string::npos ? f : f.substr(p + 1);
}

// Opens the folder of a trusted file; -1 with the issue and the reason.
int OuvrirDossier(const std::string& ADossier, const TypeReglesFichier& ARegles, TypeIssueLecture& AIssue,
                  Chaine& ARaison) {
  const int fd = ::open(ADossier.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  Chaine raison;
  if (fd < 0) {
    const int e = errno;
    AIssue = IssueErreur(e);
    raison = e == ELOOP ? LoadResString(RS_Lien) : (e == ENOTDIR ? LoadResString(RS_PasDossier) : Systeme(e));
    // Something other than a folder may hold this name, so the "absent" answer of IssueErreur
    // becomes a refusal; otherwise SignalerLecture would say nothing about it.
    if (e == ENOTDIR) AIssue = ILF_Refuse;
  } else {
    struct stat s {};
    if (::fstat(fd, &s) != 0) {
      AIssue = IssueErreur(errno);
      raison = Systeme(errno);
    } else {
      raison = RaisonProprietaire(s, ARegles);
      // Set even when the folder passes, so callers may look at AIssue only after a -1.
      AIssue = ILF_Refuse;
    }
    if (raison.empty()) return fd;
    ::close(fd);
  }
  if (AIssue != ILF_Absent) ARaison = plat::Format(LoadResString(RS_Dossier_SS), {ADossier, raison});
  return -1;
}

// Opens the file inside its folder and checks it; -1 with the outcome.
int OuvrirFichier(const Chaine& AFichier, const TypeReglesFichier& ARegles, TypeLectureFichier& ALecture,
                  struct stat& AEtat) {
  std::string dossier, nom;
  CouperChemin(AFichier, dossier, nom);
  // The folder may be root's (a machine-wide folder) whatever the file's rule.
  TypeReglesFichier reglesDossier = ARegles;
  reglesDossier.RootAdmis = true;
  const int d = OuvrirDossier(dossier, reglesDossier, ALecture.Issue, ALecture.Raison);
  if (d < 0) return -1;
  // Resolving the name against d ties the file to the folder just checked, even if the path is
  // renamed in between. O_NONBLOCK lets a FIFO open without a writer, so that the S_ISREG test can
  // refuse it.
  const int fd = ::openat(d, nom.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  // Saved at once because close() may overwrite errno.
  const int e = errno;
  ::close(d);
  if (fd < 0) {
    ALecture.Issue = IssueErreur(e);
    if (ALecture.Issue != ILF_Absent) ALecture.Raison = e == ELOOP ? LoadResString(RS_Lien) : Systeme(e);
    return -1;
  }
  Chaine raison;
  // The verdict for the checks below unless a failed fstat(), an oversized file or full success
  // replaces it.
  ALecture.Issue = ILF_Refuse;
  if (::fstat(fd, &AEtat) != 0) {
    ALecture.Issue = IssueErreur(errno);
    raison = Systeme(errno);
  } else if (!S_ISREG(AEtat.st_mode)) {
    raison = LoadResString(RS_PasOrdinaire);
  } else if (raison = RaisonProprietaire(AEtat, ARegles); raison.empty()) {
    // The mask covers the execute bits too: 0600 passes, while 0640 and 0710 are refused.
    if (!ARegles.LisibleParAutres && (AEtat.st_mode & (S_IRWXG | S_IRWXO))) raison = LoadResString(RS_LisibleParAutres);
  }
  if (raison.empty()) {
    // Zero is a real cap here and admits only empty files; a file of exactly cap bytes is
    // accepted.
    const int64_t cap = ARegles.TailleMaximale >= 0 ? ARegles.TailleMaximale : GTailleMaximale;
    if (AEtat.st_size > cap) {
      ALecture.Issue = ILF_Illisible;
      raison = plat::Format(LoadResString(RS_TropGrand_DD),
                            {static_cast<long long>(AEtat.st_size), static_cast<long long>(cap)});
    }
  }
  if (raison.empty()) {
    // Taken before any byte is read. Times become whole nanoseconds: 2 s and 5 ns give 2000000005.
    ALecture.Identite = {AEtat.st_dev,
                         AEtat.st_ino,
                         AEtat.st_size,
                         AEtat.st_mtim.tv_sec * 1000000000LL + AEtat.st_mtim.tv_nsec,
                         AEtat.st_ctim.tv_sec * 1000000000LL + AEtat.st_ctim.tv_nsec};
    ALecture.Issue = ILF_Lu;
    // The caller now owns the descriptor and must close it.
    return fd;
  }
  ALecture.Raison = raison;
  ::close(fd);
  return -1;
}

}  // namespace

TypeLectureFichier IdentiteFichierSure(const Chaine& AFichier, const TypeReglesFichier& ARegles) {
  TypeLectureFichier r;
  struct stat s {};
  const int fd = OuvrirFichier(AFichier, ARegles, r, s);
  if (fd >= 0) ::close(fd);
  return r;
}

TypeLectureFichier LireFichierSur(const Chaine& AFichier, const TypeReglesFichier& ARegles) {
  TypeLectureFichier r;
  struct stat s {};
  const int fd = OuvrirFichier(AFichier, ARegles, r, s);
  if (fd < 0) return r;
  const int64_t cap = ARegles.TailleMaximale >= 0 ? ARegles.TailleMaximale : GTailleMaximale;
  try {
    // The size seen may change while reading: never more than the cap.
    r.Octets.reserve(static_cast<size_t>(s.st_size));
    char tampon[65536];
    for (;;) {
      const ssize_t n = ::read(fd, tampon, sizeof tampon);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r.Issue = IssueErreur(errno);
        // The file is already open, so a read error must not be reported as a missing file.
        if (r.Issue == ILF_Absent) r.Issue = ILF_Transitoire;
        r.Raison = Systeme(errno);
        break;
      }
      if (n == 0) break;
      // Checked before appending, so Octets never passes the cap even if the file grows. With a
      // cap of 100000 and 65536 bytes held, another full buffer would make 131072 and ends the
      // read.
      if (static_cast<int64_t>(r.Octets.size()) + n > cap) {
        r.Issue = ILF_Illisible;
        r.Raison = plat::Format(LoadResString(RS_TropGrand_DD),
                                {static_cast<long long>(r.Octets.size()) + n, static_cast<long long>(cap)});
        break;
      }
      r.Octets.append(tampon, static_cast<size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    // Handled here so that control still reaches close() below.
    r.Issue = ILF_Transitoire;
    r.Raison = Systeme(ENOMEM);
  }
  ::close(fd);
  // Drops a partial read, so that no caller parses a truncated file.
  if (r.Issue != ILF_Lu) r.Octets.clear();
  return r;
}

int OuvrirEcritureSur(const Chaine& AFichier, unsigned APermissions, bool AAjout, Chaine& ARaison) {
  // There is no O_TRUNC: an existing file keeps its bytes, whether it is then accepted or refused.
  // APermissions counts only at creation and is reduced by the umask.
  const int fd = ::open(plat::ToUtf8(AFichier).c_str(),
                        O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (AAjout ? O_APPEND : 0),
                        static_cast<mode_t>(APermissions));
  if (fd < 0) {
    ARaison = errno == ELOOP ? LoadResString(RS_Lien) : Systeme(errno);
    return -1;
  }
  struct stat s {};
  if (::fstat(fd, &s) != 0) {
    ARaison = Systeme(errno);
  } else if (!S_ISREG(s.st_mode)) {
    ARaison = LoadResString(RS_PasOrdinaire);
  } else if (s.st_uid != ::geteuid()) {
    ARaison = plat::Format(LoadResString(RS_Proprietaire_D), {static_cast<long long>(s.st_uid)});
  } else if (s.st_nlink != 1) {
    // With a second hard link, writes made here would also show under the other name.
    ARaison = LoadResString(RS_AutresNoms);
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

bool DossierSur(const Chaine& ADossier, const TypeReglesFichier& ARegles, Chaine& ARaison, bool* AAbsent) {
  TypeIssueLecture issue = ILF_Lu;
  // Trailing slashes go first because a final slash makes the system follow a link despite
  // O_NOFOLLOW. "/srv/x//" becomes "/srv/x", and "/" stays whole.
  std::string d = plat::ToUtf8(ADossier);
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  const int fd = OuvrirDossier(d, ARegles, issue, ARaison);
  // ARaison is left untouched for a missing folder, so this flag is what tells absence from
  // refusal.
  if (AAbsent) *AAbsent = fd < 0 && issue == ILF_Absent;
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

Chaine MettreDeCote(const Chaine& AFichier, Chaine& ARaison) {
  // The suffix follows the whole name ("a.ini" gives "a.ini.bak") and the folder stays the same.
  const Chaine copie = AFichier + u".bak";
  // rename() moves the entry itself: a link at either name is never followed.
  if (::rename(plat::ToUtf8(AFichier).c_str(), plat::ToUtf8(copie).c_str()) != 0) {
    ARaison = Systeme(errno);
    return Chaine();
  }
  return copie;
}

void SignalerLecture(const Chaine& AFichier, TypeIssueLecture AIssue, const Chaine& ARaison,
                     const std::function<void(const Chaine&)>& AJournal) {
  Chaine ligne;
  try {
    if (AIssue == ILF_Refuse) {
      ligne = plat::Format(LoadResString(RS_FichierRefuse_SS), {AFichier, ARaison});
    } else if (AIssue == ILF_Transitoire) {
      ligne = plat::Format(LoadResString(RS_FichierNonLu_SS), {AFichier, ARaison});
    } else if (AIssue == ILF_Illisible) {
      Chaine pourquoi;
      const Chaine copie = MettreDeCote(AFichier, pourquoi);
      // An empty copie means that the rename failed and pourquoi holds the cause.
      ligne = copie.empty() ? plat::Format(LoadResString(RS_FichierLaisse_SSS), {AFichier, ARaison, pourquoi})
                            : plat::Format(LoadResString(RS_FichierMisDeCote_SSS), {AFichier, copie, ARaison});
    } else {
      return;
    }
  } catch (...) {
    return;  // out of memory for the line: it is lost
  }
  if (AJournal) {
    try {
      // If this callback throws, the line is dropped and not passed on to JournaliserFichier.
      AJournal(ligne);
    } catch (...) {
      // The caller's journal may fail: the file is already set aside.
    }
  } else {
    JournaliserFichier(ligne);
  }
}

int64_t TailleMaximaleFichiersLus() { return GTailleMaximale; }
void DefinirTailleMaximaleFichiersLus(int64_t ATaille) {
  // Zero restores the default here, unlike a zero TailleMaximale in the rules.
  GTailleMaximale = ATaille > 0 ? ATaille : KTailleMaximaleFichiersLusParDefaut;
}

void DefinirJournalFichiers(TJournalFichiers AJournal) { GJournal = std::move(AJournal); }

void JournaliserFichier(const Chaine& ALigne) {
  try {
    // An empty function sends lines to standard error again; one that throws loses its line, with
    // no second try there.
    if (GJournal) {
      GJournal(ALigne);
      return;
    }
    const std::string l = plat::ToUtf8(ALigne) + "\n";
    std::fwrite(l.data(), 1, l.size(), stderr);
  } catch (...) {
    // A log never raises: the line is lost.
  }
}
