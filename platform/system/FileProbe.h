// Questions to the file system about a path: is it a regular file, a
// folder. Each answer is one stat call, counted, so that tests can show
// which paths of the program touch the file system and which never do.
//
// Thread contract: safe from any thread.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Whether `path` names a regular file (links followed); false on any error.
bool IsRegularFile(const std::string& path);
// Whether `path` names a folder (links followed); false on any error.
bool IsDirectory(const std::string& path);

// How many questions the two above have put to the kernel since the
// process started, all threads together.
std::uint64_t FileProbesForTesting();

}  // namespace plat
