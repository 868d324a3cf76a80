/*
 * Appends raw bytes or zeros to the end of the writer's output.
 */
#include "net/transport/EnregistrementsTcp.h"

void TEcrivainEnregistrement::Brut(const void* p, size_t n) {
  const auto* o = static_cast<const uint8_t*>(p);
  F.insert(F.end(), o, o + n);
}

void TEcrivainEnregistrement::Zeros(size_t n) { F.insert(F.end(), n, 0); }
