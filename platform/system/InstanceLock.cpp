#include "platform/system/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace plat {
namespace {

std::string Env(const char* n) {
  const char* v = std::getenv(n);
  return v ? std::string(v) : std::string();
}

std::string Octal(unsigned mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", mode & 07777u);
  return text;
}

// Creates the folder (mode 0700) when missing, then opens it without
// following a link and checks that it is this user's and that nobody else
// may write into it (with `closed`, nor read or enter it). The open folder,
// or an exception that says what is wrong.
int OpenOwnFolder(const std::string& folder, bool closed) {
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    throw std::runtime_error("impossible de créer le dossier " + folder + " du verrou d'instance unique : " +
                             std::strerror(errno));
  }
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    throw std::runtime_error("le dossier " + folder + " du verrou d'instance unique est inutilisable : " +
                             (e == ELOOP || e == ENOTDIR
                                  ? std::string("ce n'est pas un dossier mais un lien ou un fichier")
                                  : std::string(std::strerror(e))) +
                             " ; supprimez-le ou définissez XDG_RUNTIME_DIR");
  }
  struct stat st {};
  std::string problem;
  if (fstat(fd, &st) != 0) {
    problem = std::strerror(errno);
  } else if (st.st_uid != geteuid()) {
    problem = "il appartient à l'utilisateur " + std::to_string(st.st_uid) + ", et non à cet utilisateur (" +
              std::to_string(geteuid()) + ")";
  } else if (st.st_mode & (closed ? 077 : 022)) {
    problem = "d'autres utilisateurs peuvent s'en servir (mode " + Octal(st.st_mode) + ")";
  }
  if (problem.empty()) return fd;
  close(fd);
  throw std::runtime_error("le dossier " + folder + " du verrou d'instance unique est refusé : " + problem +
                           " ; supprimez-le ou définissez XDG_RUNTIME_DIR");
}

// $XDG_RUNTIME_DIR, else a folder of this user's own under $TMPDIR (an
// absolute one) or /tmp, which must then be closed to everybody else.
std::string FolderPath(bool& closed) {
  std::string f = Env("XDG_RUNTIME_DIR");
  closed = f.empty();
  if (!f.empty()) return f;
  std::string base = Env("TMPDIR");
  if (base.empty() || base[0] != '/') base = "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/zentavio-" + std::to_string(geteuid());
}

// Keeps letters, digits, '-', '_' and '.'; everything else becomes '_'.
std::string SafeName(const std::string& n) {
  std::string s;
  for (unsigned char c : n) s.push_back(std::isalnum(c) || c == '-' || c == '_' || c == '.' ? static_cast<char>(c) : '_');
  if (s.empty() || s[0] == '.') s.insert(s.begin(), '_');
  return s;
}

}  // namespace

std::string InstanceLock::Folder() {
  bool closed;
  const std::string f = FolderPath(closed);
  close(OpenOwnFolder(f, closed));
  return f;
}

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::string& name) {
  bool closed;
  const std::string folder = FolderPath(closed);
  const int dir = OpenOwnFolder(folder, closed);
  const std::string file = SafeName(name) + ".lock";
  std::string path = folder + "/" + file;
  // Inside the folder just checked: never through a link, never a FIFO.
  const int fd = openat(dir, file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  const int e = errno;
  close(dir);
  if (fd < 0)
    throw std::runtime_error("impossible d'ouvrir le verrou d'instance unique " + path + " : " + std::strerror(e));
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
    close(fd);
    throw std::runtime_error("le verrou d'instance unique " + path + " n'est pas un fichier de cet utilisateur");
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<InstanceLock>(new InstanceLock(fd, std::move(path)));
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace plat
