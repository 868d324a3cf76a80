/*
 * Builds the parameter list on first use, from the system or from a list set earlier, and answers
 * switch lookups over it. Two file-level variables hold the state: the list and the count of
 * parameters before "--". The lookups reach the list through ParamCount and ParamStr, which hide
 * whatever follows the separator; only ParamsDbg goes past it.
 */
#include "app/system/LigneDeCommande.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "app/system/Fichiers.h"

namespace {

std::optional<std::vector<Chaine>> GParametres;
int32_t GNombreParametres = -1;

// The parameters the system started the process with.
std::vector<Chaine> ParametresDuSysteme() {
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<Chaine> r;
  size_t debut = 0;
  // The entries end with NUL, so stopping at the size adds no empty parameter after the last one,
  // while an empty one in the middle is kept.
  while (debut < octets.size()) {
    size_t fin = octets.find('\0', debut);
    if (fin == std::string::npos) fin = octets.size();
    r.push_back(plat::FromUtf8(octets.substr(debut, fin - debut)));
    debut = fin + 1;
  }
  return r;
}

const std::vector<Chaine>& Parametres() {
  if (!GParametres) GParametres = ParametresDuSysteme();
  return *GParametres;
}

// The platform's count: every parameter after the program's path.
int32_t NombreTotal() { return Parametres().empty() ? 0 : static_cast<int32_t>(Parametres().size()) - 1; }

Chaine ParametreBrut(int32_t AIndex) {
  return AIndex >= 0 && AIndex < static_cast<int32_t>(Parametres().size()) ? Parametres()[AIndex] : Chaine();
}

}  // namespace

void TCmdLine::DefinirParametres(std::vector<Chaine> AParametres) {
  if (AParametres.empty())
    GParametres.reset();
  else
    GParametres = std::move(AParametres);
  // The old count belongs to the old list; keeping it would cut the new one at the wrong place.
  GNombreParametres = -1;
}

void TCmdLine::DefinirParametres(int argc, const char* const* argv) {
  std::vector<Chaine> p;
  for (int i = 0; i < argc; ++i) p.push_back(plat::FromUtf8(argv[i]));
  DefinirParametres(std::move(p));
}

int32_t TCmdLine::ParamCount() {
  // A count of 0 is not served from the cache but worked out again.
  if (GNombreParametres >= 1) return GNombreParametres;
  int32_t n = 0;
  while (n < NombreTotal() && ParametreBrut(n + 1) != u"--") ++n;
  GNombreParametres = n;
  return n;
}

Chaine TCmdLine::ParamStr(int32_t AIndex) { return AIndex <= ParamCount() ? ParametreBrut(AIndex) : Chaine(); }

std::vector<Chaine> TCmdLine::ParamsDbg() {
  std::vector<Chaine> r;
  // Index ParamCount() + 1 is the separator itself. With "zv -L x -- -P y" the count is 2 and the
  // total 5, so indices 4 and 5 are returned.
  for (int32_t i = ParamCount() + 2; i <= NombreTotal(); ++i) r.push_back(ParametreBrut(i));
  return r;
}

bool TCmdLine::ValeurParam(const Chaine& aCommutateur, Chaine& aValeur) {
  for (int32_t i = 0; i <= ParamCount(); ++i) {
    const Chaine p = ParamStr(i);
    if (p == u"-" + aCommutateur || p == u"/" + aCommutateur) {
      aValeur = ParamStr(i + 1);
      return true;
    }
  }
  return false;
}

bool TCmdLine::TrouverCommutateur(const Chaine& ACommutateur, bool AIgnorerCasse) {
  for (int32_t i = 1; i <= ParamCount(); ++i) {
    const Chaine p = ParamStr(i);
    if (p.empty() || (p[0] != u'-' && p[0] != u'/')) continue;
    const Chaine nom = p.substr(1);
    if (AIgnorerCasse ? MemeTexteSansCasse(nom, ACommutateur) : nom == ACommutateur) return true;
  }
  return false;
}
