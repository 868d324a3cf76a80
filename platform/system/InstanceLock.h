// One running instance per user and name.
//
// `InstanceLock::Acquire(name)` takes an exclusive advisory lock on a file
// named after `name` in the user's runtime folder: $XDG_RUNTIME_DIR, else a
// folder "zentavio-<uid>" under $TMPDIR (when absolute) or /tmp. The folder
// is created with mode 0700 when missing, and used only when it is this
// user's own, not a link, and writable by nobody else (the fallback folder:
// closed to other users altogether): a folder that another
// user created first (to keep the program from starting, or to read its
// lock) is refused with an exception that names it and says why. The lock
// file is opened inside that folder without following a link. The lock is
// held as long as the object lives and is released by the system when the
// process ends, however it ends.
//
// Thread contract: none needed; use from the main thread.
#pragma once

#include <memory>
#include <string>

namespace plat {

class InstanceLock {
 public:
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Nil when another process holds the lock of that name; throws
  // std::runtime_error (with a sentence for the user) when the folder or the
  // lock file cannot be trusted or opened.
  static std::unique_ptr<InstanceLock> Acquire(const std::string& name);
  // The folder that holds the lock files (created when missing, checked as
  // Acquire does).
  static std::string Folder();
  const std::string& Path() const { return path_; }

 private:
  InstanceLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

}  // namespace plat
