// One running instance per user and name.
//
// `InstanceLock::Acquire(name)` takes an exclusive advisory lock on a file
// named after `name` in the user's runtime folder ($XDG_RUNTIME_DIR, else
// $XDG_CACHE_HOME, else ~/.cache, else a per-user folder under /tmp created
// with mode 0700). The lock is held as long as the object lives and is
// released by the system when the process ends, however it ends.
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

  // Nil when another process holds the lock of that name.
  static std::unique_ptr<InstanceLock> Acquire(const std::string& name);
  // The folder that holds the lock files (created when missing).
  static std::string Folder();
  const std::string& Path() const { return path_; }

 private:
  InstanceLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

}  // namespace plat
