/*
 * Builds, compares and prints versions made of four numbers and an application name. Each
 * comparison turns its operands into arrays of four numbers and hands them to one routine, which
 * looks at a leading part of them; the name plays no role there. A comparison on zero or fewer
 * components is false, whichever relation is asked for.
 */
#include "app/system/Version.h"

#include <algorithm>
#include <array>

#include "platform/text/Numbers.h"

namespace {

using TypeNumeros = std::array<uint32_t, 4>;

TypeNumeros Numeros(const TypeVersion& A) { return {A.NoVersion, A.NoSousVersion, A.NoRelease, A.NoSousRelease}; }

// Missing numbers count as zero, which the r{} provides, and those past the fourth are dropped:
// {8, 1} becomes 8, 1, 0, 0.
TypeNumeros Numeros(std::initializer_list<uint32_t> ANumeros) {
  TypeNumeros r{};
  std::copy_n(ANumeros.begin(), std::min<size_t>(ANumeros.size(), 4), r.begin());
  return r;
}

// The number of components a comparison on N looks at: the fourth only when
// N is exactly 4.
int Composantes(int N) { return N == 4 ? 4 : std::clamp(N, 0, 3); }

// -1, 0 or 1: the order of A and B on their first `n` components.
int Comparer(const TypeNumeros& A, const TypeNumeros& B, int n) {
  for (int i = 0; i < n; ++i) {
    // The first difference decides: 8.0.9 comes before 8.1.0 at the second number. Comparing
    // rather than subtracting matters, as an unsigned difference would wrap.
    if (A[i] < B[i]) return -1;
    if (A[i] > B[i]) return 1;
  }
  return 0;
}

int Nombre(std::initializer_list<uint32_t> ANumeros) { return static_cast<int>(ANumeros.size()); }

}  // namespace

void InitialiserVersion(TypeVersion& AVersion) { AVersion = TypeVersion{}; }

TypeVersion CreerVersion(const Chaine& ANom, uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                         uint32_t ASousRelease) {
  TypeVersion v;
  InitialiserVersion(v);
  DefinirNomApplicationVersion(v, ANom);
  v.NoVersion = AVersion;
  v.NoSousVersion = ASousVersion;
  v.NoRelease = ARelease;
  v.NoSousRelease = ASousRelease;
  return v;
}

Chaine NomApplicationVersion(const TypeVersion& AVersion) { return AVersion.NomApplication.EnChaine(); }

void DefinirNomApplicationVersion(TypeVersion& AVersion, const Chaine& ANom) { AVersion.NomApplication.AffecterChaine(ANom); }

bool VersionInferieure(const TypeVersion& A, const TypeVersion& B, int N) {
  return N > 0 && Comparer(Numeros(A), Numeros(B), Composantes(N)) < 0;
}

bool VersionInferieureAuTableau(const TypeVersion& A, std::initializer_list<uint32_t> ANumeros) {
  const int n = Nombre(ANumeros);
  // The list's length sets the precision: 8.1.5 is not lower than {8, 1}, since only 8 and 1 are
  // compared.
  return n > 0 && Comparer(Numeros(A), Numeros(ANumeros), Composantes(n)) < 0;
}

bool VersionInferieureAuxNumeros(const TypeVersion& A, uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                                 uint32_t ASousRelease, int N) {
  // The four numbers are always passed, but with N = 2 the last two have no effect.
  return N > 0 &&
         Comparer(Numeros(A), TypeNumeros{AVersion, ASousVersion, ARelease, ASousRelease}, Composantes(N)) < 0;
}

bool VersionsEgales(const TypeVersion& A, const TypeVersion& B, int N) {
  // Over zero components Comparer returns 0, which would read as equal; the test on N prevents
  // that.
  return N > 0 && Comparer(Numeros(A), Numeros(B), Composantes(N)) == 0;
}

bool VersionEgaleAuTableau(const TypeVersion& A, std::initializer_list<uint32_t> ANumeros) {
  const int n = Nombre(ANumeros);
  return n > 0 && Comparer(Numeros(A), Numeros(ANumeros), Composantes(n)) == 0;
}

bool VersionInferieureOuEgale(const TypeVersion& A, const TypeVersion& B, int N) {
  return N > 0 && Comparer(Numeros(A), Numeros(B), Composantes(N)) <= 0;
}

bool VersionInferieureOuEgaleAuTableau(const TypeVersion& A, std::initializer_list<uint32_t> ANumeros) {
  const int n = Nombre(ANumeros);
  // Here 8.1.5 does pass against {8, 1}: the first two numbers are equal and the 5 is not looked
  // at.
  return n > 0 && Comparer(Numeros(A), Numeros(ANumeros), Composantes(n)) <= 0;
}

Chaine VersionEnChaine(const TypeVersion& A, bool AAvecNom, int N, const Chaine& ALibelle) {
  Chaine r;
  const Chaine nom = NomApplicationVersion(A);
  // Without a name, the label is left out too.
  if (AAvecNom && !nom.empty()) r = nom + u" " + ALibelle + u" ";
  const TypeNumeros n = Numeros(A);
  for (int i = 0; i < Composantes(N); ++i) {
    if (i > 0) r += u'.';
    r += plat::UIntToStr(n[i]);
  }
  return r;
}
