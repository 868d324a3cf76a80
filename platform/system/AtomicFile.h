// Whole-file replacement that never leaves a half-written file behind.
//
// `WriteFileAtomically(path, bytes, mode)` writes `bytes` to a new file in the
// folder of `path` (a unique name beginning with the file's own name), gives
// it exactly the permission bits `mode` (the umask does not apply), flushes it
// to the disk, then renames it over `path`. Readers see either the old file
// or the new one, never a mixture. On failure the old file is untouched, the
// temporary file is removed, false is returned and `error`, when given,
// receives a sentence naming the step and the system's reason.
//
// A symbolic link at `path` is replaced by a regular file; its target is not
// written through.
//
// Thread contract: safe to call from any thread; two concurrent writers of the
// same path each put a complete file in place, the last rename winning.
#pragma once

#include <string>
#include <string_view>

namespace plat {

bool WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned mode,
                         std::string* error = nullptr);

}  // namespace plat
