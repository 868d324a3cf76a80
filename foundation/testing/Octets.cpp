/*
 * Turns bytes into spaced uppercase hexadecimal and back, and builds the hexadecimal of a counted
 * text for layout tests.
 */
#include "foundation/testing/Octets.h"

std::string Hex(const std::string& AOctets) {
  static const char* chiffres = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : AOctets) {
    if (!r.empty()) r += ' ';
    r += chiffres[c >> 4];
    r += chiffres[c & 15];
  }
  return r;
}

std::string Octets(const std::string& AHex) {
  std::string r;
  // Steps over two digits and one separator; a lone last digit is ignored.
  for (size_t i = 0; i + 1 < AHex.size(); i += 3) r += static_cast<char>(std::stoi(AHex.substr(i, 2), nullptr, 16));
  return r;
}

std::string HexTexte(const std::string& AUtf8) {
  const uint32_t n = static_cast<uint32_t>(AUtf8.size());
  std::string compte(4, '\0');
  // The count goes low byte first: 3 gives 03 00 00 00.
  for (int i = 0; i < 4; ++i) compte[static_cast<size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
  return Hex(compte + AUtf8);
}
