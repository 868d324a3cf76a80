// Test helpers for byte layouts: hexadecimal text of bytes ("0A 00 FF") and
// back, and a binary formatter over its own memory stream.
#pragma once

#include <string>

#include "foundation/serial/BinaryFormatter.h"

inline std::string Hex(const std::string& AOctets) {
  static const char* chiffres = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : AOctets) {
    if (!r.empty()) r += ' ';
    r += chiffres[c >> 4];
    r += chiffres[c & 15];
  }
  return r;
}

inline std::string Octets(const std::string& AHex) {
  std::string r;
  for (size_t i = 0; i + 1 < AHex.size(); i += 3) r += static_cast<char>(std::stoi(AHex.substr(i, 2), nullptr, 16));
  return r;
}

// The hexadecimal of a text written by the binary formatter: count then
// UTF-8 bytes.
inline std::string HexTexte(const std::string& AUtf8) {
  const uint32_t n = static_cast<uint32_t>(AUtf8.size());
  std::string compte(4, '\0');
  for (int i = 0; i < 4; ++i) compte[static_cast<size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
  return Hex(compte + AUtf8);
}

template <class F = TBinaryFormatter>
struct Formateur {
  explicit Formateur(bool AExceptions = false, const std::string& AContenu = {}) {
    flux = Creer<TMemoryStream>();
    flux->Write(AContenu.data(), static_cast<int64_t>(AContenu.size()));
    flux->SetPosition(0);
    f = Creer<F>(TEncoding::Utf8, AExceptions, flux, true);
  }
  ~Formateur() { Liberer(f); }
  Formateur(const Formateur&) = delete;
  std::string Hex() const { return ::Hex(flux->Octets()); }
  // Back to the start, for reading what was written.
  void Rembobiner() { flux->SetPosition(0); }
  TMemoryStream* flux;
  F* f;
};
