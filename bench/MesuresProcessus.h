// What the plain benchmark programs measure of their own process: a line of
// /proc/self/status and a duration in milliseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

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

// The durations in microseconds, sorted, of AFois calls of AAppel, each on a
// key drawn from ACles (the same draw in every run); ATotal gets the sum of
// what the calls answered (the number of items found, say). ACles must not
// be empty.
template <class F>
std::vector<double> DureesTriees(const std::vector<uint32_t>& ACles, F AAppel, size_t& ATotal, int AFois = 100000) {
  std::mt19937 alea(42);
  std::vector<double> durees;
  durees.reserve(AFois);
  ATotal = 0;
  for (int i = 0; i < AFois; ++i) {
    const uint32_t cle = ACles[alea() % ACles.size()];
    const auto t = std::chrono::steady_clock::now();
    ATotal += AAppel(cle);
    durees.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t).count());
  }
  std::sort(durees.begin(), durees.end());
  return durees;
}

// Durations in microseconds, one a call, and their percentiles.
struct TCentiles {
  std::vector<double> Durees;
  // p from 0 to 1; the durations get sorted.
  double Centile(double p) {
    std::sort(Durees.begin(), Durees.end());
    return Durees[static_cast<size_t>(p * static_cast<double>(Durees.size() - 1))];
  }
};

// The duration of AAppel() in microseconds.
template <typename F>
double Chronometrer(F&& AAppel) {
  const auto t = std::chrono::steady_clock::now();
  AAppel();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace banc
