// Event journals: the HTML journal under the user's application-data folder
// and the system log.
#pragma once

#include "platform/text/Text.h"

// ---- Folders ----

// The folder of the program file, ending with "/"; computed once.
Chaine RepertoireApplication();
// The system's temporary folder ($TMPDIR, else /tmp), ending with "/".
Chaine RepertoireTemporaireSysteme();
