// Character classes of Unicode, as the system's character tests answer
// them.
//
// Thread contract: pure functions, safe from any thread.
#pragma once

namespace plat {

// A letter or a digit of any script (a UTF-16 unit; a surrogate is neither).
bool IsCharAlphaNumeric(char16_t c);

}  // namespace plat
