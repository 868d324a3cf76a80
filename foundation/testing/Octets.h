// Test helpers for byte layouts: hexadecimal text of bytes ("0A 00 FF") and
// back, and a binary formatter over its own memory stream.
#pragma once

#include <string>

#include "foundation/serial/BinaryFormatter.h"

std::string Hex(const std::string& AOctets);
std::string Octets(const std::string& AHex);
// The hexadecimal of a text written by the binary formatter: count then
// UTF-8 bytes.
std::string HexTexte(const std::string& AUtf8);

template <class F = TBinaryFormatter>
struct Formateur {
  explicit Formateur(bool AExceptions = false, const std::string& AContenu = {}) {
    flux = new TMemoryStream;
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
