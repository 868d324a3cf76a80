// The program's command line: its switches, before a "--" separator only.
//
// `TCmdLine` is a group of class operations over the process's parameters:
// parameter 0 is the program's path; the parameters after the first "--" are
// not switches (`ParamsDbg` gives them). A switch is "-X" or "/X", compared
// exactly (case counts); its value is the parameter that follows it.
//
// The parameters are those the program was started with (read from the
// system), unless `DefinirParametres` gave others (the program's entry, and
// tests).
//
// Thread contract: main thread; `DefinirParametres` before any other use.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/Text.h"

namespace TCmdLine {
// Replaces the process's parameters (program path first; an empty list puts
// back those of the system) and forgets the cached count.
void DefinirParametres(std::vector<Chaine> AParametres);
void DefinirParametres(int argc, const char* const* argv);

// The number of parameters before the first one equal to "--" (all of them
// when there is none); parameter 0 does not count.
int32_t ParamCount();
// Parameter `AIndex` (0 is the program's path); empty beyond ParamCount.
Chaine ParamStr(int32_t AIndex);
// The parameters after the first "--", in order.
std::vector<Chaine> ParamsDbg();
// The value of the switch `aCommutateur` (the next parameter, empty when
// none comes before "--"); false, and `aValeur` unchanged, without it.
bool ValeurParam(const Chaine& aCommutateur, Chaine& aValeur);
// True when a parameter before "--" is "-X" or "/X" for the switch, with or
// without regard to case.
bool TrouverCommutateur(const Chaine& ACommutateur, bool AIgnorerCasse);
}  // namespace TCmdLine
