/*
 * Both questions go through `ModeIs`, which counts before it calls stat, so missing and empty
 * paths are counted too.
 */
#include "platform/system/FileProbe.h"

#include <sys/stat.h>

#include <atomic>

namespace plat {
namespace {

std::atomic<std::uint64_t> gProbes{0};

bool ModeIs(const std::string& path, mode_t type) {
  // Relaxed order is enough, since no other data is published through the counter.
  gProbes.fetch_add(1, std::memory_order_relaxed);
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

}  // namespace

bool IsRegularFile(const std::string& path) { return ModeIs(path, S_IFREG); }
bool IsDirectory(const std::string& path) { return ModeIs(path, S_IFDIR); }
std::uint64_t FileProbesForTesting() { return gProbes.load(std::memory_order_relaxed); }

}  // namespace plat
