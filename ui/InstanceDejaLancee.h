// Single-instance test of the program.
#pragma once

#include "platform/text/Text.h"

// True when another instance of the program already runs. The name of the
// instance is ANom, or, when ANom is empty, the file-name part of the
// platform application's title. The test keeps its lock for the life of the
// process. (There is no window of the other instance to bring forward.)
bool InstanceDejaLancee(const Chaine& ANom);
