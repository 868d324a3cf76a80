#include "net/transport/BufferDynamique.h"

#include <algorithm>
#include <cstring>

bool TBufferDynamique::Put(const void* ABuf, size_t ACount) {
  if (ACount == 0) return true;
  const auto* p = static_cast<const uint8_t*>(ABuf);
  FMorceaux.emplace_back(p, p + ACount);
  FTaille += ACount;
  return true;
}

bool TBufferDynamique::Get(void* ABuf, size_t ACount) {
  if (FTaille < ACount) return false;
  auto* out = static_cast<uint8_t*>(ABuf);
  size_t reste = ACount;
  while (reste > 0) {
    const auto& m = FMorceaux[FPremier];
    const size_t n = std::min(reste, m.size() - FSrc);
    std::memcpy(out, m.data() + FSrc, n);
    out += n;
    reste -= n;
    FSrc += n;
    if (FSrc == m.size()) {
      ++FPremier;
      FSrc = 0;
    }
  }
  FTaille -= ACount;
  return true;
}

void TBufferDynamique::Sauver() {
  FSauve = true;
  FSauvePremier = FPremier;
  FSauveSrc = FSrc;
}

void TBufferDynamique::Restaurer() {
  if (!FSauve) return;
  FPremier = FSauvePremier;
  FSrc = FSauveSrc;
  FSauve = false;
  FTaille = Restant();
}

void TBufferDynamique::ReInitSauvegarde() {
  // Every chunk before the read one has been read whole.
  FMorceaux.erase(FMorceaux.begin(), FMorceaux.begin() + static_cast<std::ptrdiff_t>(FPremier));
  FPremier = 0;
  FSauve = false;
}

void TBufferDynamique::Clear() {
  FMorceaux.clear();
  FPremier = FSrc = 0;
  FSauve = false;
  FTaille = 0;
}

size_t TBufferDynamique::Restant() const {
  size_t n = 0;
  for (size_t i = FPremier; i < FMorceaux.size(); ++i) n += FMorceaux[i].size();
  return n - FSrc;
}

bool TBufferDynamique::LireSocket(ISocketOctets& ASocket) {
  const size_t attente = ASocket.OctetsEnAttente();
  if (attente == 0) return false;
  std::vector<uint8_t> m(attente);
  const int64_t n = ASocket.Recevoir(m.data(), m.size());
  if (n <= 0) return false;
  m.resize(std::min(static_cast<size_t>(n), attente));
  FTaille += m.size();
  FMorceaux.push_back(std::move(m));
  return true;
}

bool TBufferDynamique::EcrireSocket(ISocketOctets& ASocket) {
  uint8_t bloc[TailleBlocEmission];
  for (;;) {
    const size_t n = std::min(Size(), TailleBlocEmission);
    if (n == 0) return true;
    Sauver();
    Get(bloc, n);
    const int64_t pris = ASocket.Envoyer(bloc, n);
    if (pris == static_cast<int64_t>(n)) {
      ReInitSauvegarde();
      continue;
    }
    Restaurer();
    if (pris > 0) {
      Sauver();
      Get(bloc, static_cast<size_t>(pris));
      ReInitSauvegarde();
    }
    return true;
  }
}

bool TBufferDynamique::Check() const {
  if (FPremier > FMorceaux.size()) return false;
  if (FPremier < FMorceaux.size() ? FSrc >= FMorceaux[FPremier].size() : FSrc != 0) return false;
  if (!FSauve) return true;
  if (FSauvePremier > FPremier) return false;
  return FSauvePremier < FMorceaux.size() ? FSauveSrc < FMorceaux[FSauvePremier].size() : FSauveSrc == 0;
}
