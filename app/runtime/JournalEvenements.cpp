#include "app/runtime/JournalEvenements.h"

#include <cstdlib>
#include <filesystem>

Chaine RepertoireApplication() {
  static const Chaine r = [] {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) p = std::filesystem::current_path(ec) / "x";
    Chaine s = plat::FromUtf8(std::filesystem::absolute(p, ec).parent_path().string());
    if (s.empty() || s.back() != u'/') s += u'/';
    return s;
  }();
  return r;
}

Chaine RepertoireTemporaireSysteme() {
  const char* t = std::getenv("TMPDIR");
  Chaine s = plat::FromUtf8(t && *t ? t : "/tmp");
  if (s.back() != u'/') s += u'/';
  return s;
}
