// SHA-256 (FIPS 180-4) of a file's bytes, in lower-case hexadecimal: the
// goldens record the font file they were drawn with by it.
#pragma once

#include <string>
#include <string_view>

std::string Sha256Hex(std::string_view ABytes);
