// The host descriptions exchanged by CM_ENVOYER_HOST, over UDP and TCP: a
// client's (305 bytes) and a server's (361 bytes in the current form).
//
// On the wire both are raw little-endian bytes at fixed offsets. A server's
// description also comes in three older sizes (108, 109 and 360 bytes),
// which the product's older servers still send; each form is one line of
// the layout table in the .cpp, from which both reading and writing are
// derived. Short strings read from a peer are made sound (a length beyond
// the capacity is cut to it, the bytes after the length zeroed) before
// anyone reads them as text.
//
// Thread contract: plain values and functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/system/Version.h"
#include "foundation/text/Type_ChaineCourte.h"

struct TypeEnvoiHostClient {
  uint8_t Genre = 0;  // `TypeGenreProcess` of the client
  TypeChaineCourte31Ansi Host;
  TypeVersion Version;
};

struct TypeEnvoiHostServeur {
  TypeChaineCourte50Ansi NomFichier;
  TypeChaineCourte31Ansi Host;
  uint16_t PortTCP = 0;
  TypeVersion VersionBase;
  uint32_t IdentProfilServeur = 0;
};

inline constexpr size_t TailleEnvoiHostClient = 305;
inline constexpr size_t TailleEnvoiHostServeur = 361;

std::vector<uint8_t> EcrireHostClient(const TypeEnvoiHostClient& AHost);
// Nothing unless the size is 305.
std::optional<TypeEnvoiHostClient> LireHostClient(const uint8_t* AOctets, size_t ATaille);

// The current 361-byte form.
std::vector<uint8_t> EcrireHostServeur(const TypeEnvoiHostServeur& AHost);
// A description of 108, 109, 360 or 361 bytes in the current form (the
// fields an older form lacks are zero); nothing for any other size.
std::optional<TypeEnvoiHostServeur> LireHostServeur(const uint8_t* AOctets, size_t ATaille);
