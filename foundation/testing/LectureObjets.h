// Reads a byte string as a sequence of serialised objects, the way the fuzz
// targets do: the first byte chooses the formatter (bit 1: sized), the
// exception mode (bit 0), the strategy (bit 2: elements) and whether objects
// are read as objects or as interfaces (bit 3). Every object read is freed;
// reading stops at the first error of the system or when nothing moves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/FormatSerialisation.h"

inline void LireObjetsDepuisOctets(const uint8_t* data, size_t size) {
  if (size < 1) return;
  const uint8_t mode = data[0];
  auto* flux = Creer<TMemoryStream>();
  flux->Write(data + 1, static_cast<int64_t>(size - 1));
  flux->SetPosition(0);
  const bool exceptions = mode & 1;
  TBinaryFormatter* f = (mode & 2) ? Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, exceptions, flux, true)
                                   : Creer<TBinaryFormatter>(TEncoding::Utf8, exceptions, flux, true);
  TypeClasseFormatSerialisation strategie =
      (mode & 4) ? static_cast<TypeClasseFormatSerialisation>(&TFSElements::Classe) : &TFSComplet::Classe;
  try {
    while (flux->Restant() > 0) {
      const int64_t avant = flux->GetPosition();
      if (mode & 8) {
        TRef<IInterface> i = f->DeserialiserInterface(strategie);
        AbandonnerInterfaceLue(i);
      } else {
        Liberer(f->DeserialiserObjet(strategie));
      }
      if (flux->GetPosition() == avant) break;
    }
  } catch (const Exception&) {
  }
  Liberer(f);
}

// An input that LireObjetsDepuisOctets reads back as AObjets: the mode byte,
// then the objects written with the formatter and strategy the mode names,
// as objects or as interfaces (an object that is no interface is written
// as an object).
inline std::string OctetsALire(uint8_t AMode, const std::vector<TObject*>& AObjets) {
  auto* flux = Creer<TMemoryStream>();
  TBinaryFormatter* f = (AMode & 2) ? Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, true, flux, true)
                                    : Creer<TBinaryFormatter>(TEncoding::Utf8, true, flux, true);
  TypeClasseFormatSerialisation strategie =
      (AMode & 4) ? static_cast<TypeClasseFormatSerialisation>(&TFSElements::Classe) : &TFSComplet::Classe;
  for (TObject* o : AObjets) {
    auto* i = dynamic_cast<IInterface*>(o);
    if ((AMode & 8) && i) {
      f->SerialiserInterface(i, strategie);
    } else {
      f->SerialiserObjet(o, strategie);
    }
  }
  std::string r = std::string(1, static_cast<char>(AMode)) + flux->Octets();
  Liberer(f);
  return r;
}

// Reads AOctets in each of the ways above whose formatter bit matches
// AAvecTaille, then every truncation of it and every version with one byte
// set to 00, 80 or FF: the adversarial reading of a well-formed stream.
inline void LireToutesLesAlterations(const std::string& AOctets, bool AAvecTaille) {
  auto lire = [AAvecTaille](const std::string& octets) {
    for (uint8_t mode = 0; mode < 16; ++mode) {
      if (((mode & 2) != 0) != AAvecTaille) continue;
      const std::string donnees = std::string(1, static_cast<char>(mode)) + octets;
      LireObjetsDepuisOctets(reinterpret_cast<const uint8_t*>(donnees.data()), donnees.size());
    }
  };
  lire(AOctets);
  for (size_t n = 0; n < AOctets.size(); ++n) lire(AOctets.substr(0, n));
  for (size_t i = 0; i < AOctets.size(); ++i) {
    for (char v : {'\x00', '\x80', '\xFF'}) {
      std::string altere = AOctets;
      altere[i] = v;
      lire(altere);
    }
  }
}
