// The modules of the process and the resource modules attached to them.
//
// A module is known by a handle. The process has one code module, the
// executable (`HInstanceExecutable`), whose resources are the data files
// embedded at build time: its "CHAINES" is the concatenation of the
// translation tables resources/translations/*.xml, its "DRC" that of the
// resource-string descriptions resources/translations/*.drc. A language
// module is a data file (a translation table in the "CHAINES" format, UTF-8)
// loaded with `ChargerModuleCommeDonnees`; attached to a code module, it
// becomes that module's resource module, the one whose texts the
// translation dictionary reads.
//
// Thread contract: safe for concurrent use (one process-wide lock).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"

using THandleModule = uint32_t;

inline constexpr THandleModule HInstanceExecutable = 1;

// A language module larger than this is refused: it is not read at all.
inline constexpr size_t TailleMaxModuleDeLangue = 16u * 1024u * 1024u;

// The code modules of the process, in the platform's order.
std::vector<THandleModule> ListeModulesProcessus();

// Loads the file as a data module: a new handle, or 0 when the file is
// missing, unreadable or larger than `TailleMaxModuleDeLangue`. Each load
// gives its own handle, to be released with `LibererModule`.
THandleModule ChargerModuleCommeDonnees(const Chaine& AFichier);
// Releases a data module; the executable and 0 are ignored.
void LibererModule(THandleModule AModule);

// The bytes of the module's raw-data resource of that name, or none.
std::optional<std::string> TrouverRessourceDonnees(THandleModule AModule, std::string_view ANom);

// The resource module attached to a code module, or the module itself.
THandleModule ModuleDeRessources(THandleModule AModule);
// Attaches a resource module to a code module (0: none), releasing the one
// attached before when it is a data module.
void AttacherModuleDeRessources(THandleModule AModule, THandleModule ARessources);
