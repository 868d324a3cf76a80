#include "platform/system/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace plat {
namespace {

std::string Env(const char* n) {
  const char* v = std::getenv(n);
  return v ? std::string(v) : std::string();
}

bool EnsureFolder(const std::string& f, mode_t mode) {
  if (f.empty()) return false;
  struct stat st{};
  if (stat(f.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  size_t slash = f.find_last_of('/');
  if (slash != std::string::npos && slash > 0) EnsureFolder(f.substr(0, slash), 0700);
  return mkdir(f.c_str(), mode) == 0 || errno == EEXIST;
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
  std::string f = Env("XDG_RUNTIME_DIR");
  if (!f.empty() && EnsureFolder(f, 0700)) return f;
  f = Env("XDG_CACHE_HOME");
  if (f.empty() && !Env("HOME").empty()) f = Env("HOME") + "/.cache";
  if (!f.empty() && EnsureFolder(f, 0700)) return f;
  f = "/tmp/zentavio-" + std::to_string(getuid());
  EnsureFolder(f, 0700);
  return f;
}

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::string& name) {
  std::string path = Folder() + "/" + SafeName(name) + ".lock";
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) throw std::runtime_error("cannot open the instance lock " + path);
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
