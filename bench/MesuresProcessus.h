// What the plain benchmark programs measure of their own process: a line of
// /proc/self/status and a duration in milliseconds.
#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

namespace banc {

// A line of /proc/self/status, in bytes ("VmRSS", "VmHWM", "RssAnon"); -1
// when absent.
inline int64_t Statut(const char* ACle) {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  const std::string cle = std::string(ACle) + ":";
  while (std::getline(f, ligne))
    if (ligne.compare(0, cle.size(), cle) == 0) return std::stoll(ligne.substr(cle.size())) * 1024;
  return -1;
}

inline double Millisecondes(std::chrono::steady_clock::duration ADuree) {
  return std::chrono::duration<double, std::milli>(ADuree).count();
}

}  // namespace banc
