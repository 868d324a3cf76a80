/*
 * Carries a write through a fixed chain of system calls, with `step` doubling as the failure flag.
 * Once it is set, the later stages are skipped, except the close, and the first error is the one
 * reported. Syncing the folder comes after the rename and cannot change the result.
 */
#include "platform/system/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

bool Fail(std::string* error, const char* step, const std::string& file, int code) {
  if (error) *error = std::string(step) + " \"" + file + "\": " + std::strerror(code);
  return false;
}

// "name" gives ".", "/name" gives "/" and "/tmp/name" gives "/tmp".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned mode, std::string* error) {
  if (path.empty() || path.back() == '/') return Fail(error, "cannot write", path, EINVAL);
  // Staying in the same folder keeps both names on one file system, without which rename fails.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Fail(error, "cannot create a temporary file beside", path, errno);
  int code = 0;
  const char* step = nullptr;
  if (::fchmod(fd, static_cast<mode_t>(mode & 07777)) != 0) {
    code = errno;
    step = "cannot set the permissions of";
  }
  // A write may take fewer bytes than asked: of 10 bytes, if 4 go first, the next call starts at
  // offset 4 with 6 left. Empty `bytes` skips the loop and yields an empty file.
  for (size_t written = 0; !step && written < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A return of 0 sets no errno, so EIO stands in; looping on it might never end.
      code = n < 0 ? errno : EIO;
      step = "cannot write";
    } else {
      written += static_cast<size_t>(n);
    }
  }
  // Must precede the rename, or a crash could leave the new name on a file whose data never
  // reached the disk.
  if (!step && ::fsync(fd) != 0) {
    code = errno;
    step = "cannot flush";
  }
  // Runs after a failure too, so that the descriptor is not leaked; the earlier error is kept.
  if (::close(fd) != 0 && !step) {
    code = errno;
    step = "cannot close";
  }
  if (!step && ::rename(temporary.c_str(), path.c_str()) != 0) {
    code = errno;
    step = "cannot rename the temporary file over";
  }
  if (step) {
    ::unlink(temporary.c_str());
    return Fail(error, step, path, code);
  }
  // Makes the new name itself durable; a folder that cannot be synced does
  // not undo a replacement that has already happened.
  const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

}  // namespace plat
