#include "net/transport/DescriptionsHost.h"

#include <cstring>

namespace {

// Where each field of a server's description lies in one wire form; -1:
// the form lacks it. The version comes either whole (272 bytes) or as its
// four numbers only, consecutive Cardinals.
struct TypeFormeHostServeur {
  size_t Taille;
  int NomFichier, Host, PortTCP, VersionBase, NumerosVersion, IdentProfilServeur;
};

constexpr TypeFormeHostServeur KFormesHostServeur[] = {
    {108, 0, 51, 84, -1, 92, -1},
    {109, 0, 51, 83, -1, 89, 105},
    {360, 0, 51, 84, 88, -1, -1},
    {TailleEnvoiHostServeur, 0, 51, 83, 85, -1, 357},
};
constexpr const TypeFormeHostServeur& KFormeCourante = KFormesHostServeur[3];

// A short string of capacity N at p (1 + N bytes), read from a peer.
template <int N>
void LireChaineCourte(const uint8_t* p, TypeChaineCourteAnsi_<N>& AValeur) {
  static_assert(sizeof(AValeur) == N + 1);
  uint8_t octets[N + 1];
  std::memcpy(octets, p, N + 1);
  if (octets[0] > N) octets[0] = N;
  std::memset(octets + 1 + octets[0], 0, N - octets[0]);
  std::memcpy(&AValeur, octets, N + 1);
}

template <class T>
void Lire(const uint8_t* p, T& AValeur) {
  std::memcpy(&AValeur, p, sizeof AValeur);
}

template <class T>
void Ecrire(uint8_t* p, const T& AValeur) {
  std::memcpy(p, &AValeur, sizeof AValeur);
}

void LireNumerosVersion(const uint8_t* p, TypeVersion& AVersion) {
  Lire(p, AVersion.NoVersion);
  Lire(p + 4, AVersion.NoSousVersion);
  Lire(p + 8, AVersion.NoRelease);
  Lire(p + 12, AVersion.NoSousRelease);
}

// The version record has no padding (its size is checked where it is
// declared), so it travels as its own bytes.
void LireVersion(const uint8_t* p, TypeVersion& AVersion) {
  Lire(p, AVersion);
  LireChaineCourte(p, AVersion.NomApplication);
}

void EcrireVersion(uint8_t* p, const TypeVersion& AVersion) { Ecrire(p, AVersion); }

}  // namespace

std::vector<uint8_t> EcrireHostClient(const TypeEnvoiHostClient& AHost) {
  std::vector<uint8_t> r(TailleEnvoiHostClient, 0);
  r[0] = AHost.Genre;
  Ecrire(r.data() + 1, AHost.Host);
  EcrireVersion(r.data() + 33, AHost.Version);
  return r;
}

std::optional<TypeEnvoiHostClient> LireHostClient(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille != TailleEnvoiHostClient) return std::nullopt;
  TypeEnvoiHostClient r;
  r.Genre = AOctets[0];
  LireChaineCourte(AOctets + 1, r.Host);
  LireVersion(AOctets + 33, r.Version);
  return r;
}

std::vector<uint8_t> EcrireHostServeur(const TypeEnvoiHostServeur& AHost) {
  const TypeFormeHostServeur& f = KFormeCourante;
  std::vector<uint8_t> r(f.Taille, 0);
  Ecrire(r.data() + f.NomFichier, AHost.NomFichier);
  Ecrire(r.data() + f.Host, AHost.Host);
  Ecrire(r.data() + f.PortTCP, AHost.PortTCP);
  EcrireVersion(r.data() + f.VersionBase, AHost.VersionBase);
  Ecrire(r.data() + f.IdentProfilServeur, AHost.IdentProfilServeur);
  return r;
}

std::optional<TypeEnvoiHostServeur> LireHostServeur(const uint8_t* AOctets, size_t ATaille) {
  for (const TypeFormeHostServeur& f : KFormesHostServeur) {
    if (f.Taille != ATaille) continue;
    TypeEnvoiHostServeur r;
    InitialiserVersion(r.VersionBase);
    LireChaineCourte(AOctets + f.NomFichier, r.NomFichier);
    LireChaineCourte(AOctets + f.Host, r.Host);
    Lire(AOctets + f.PortTCP, r.PortTCP);
    if (f.VersionBase >= 0) LireVersion(AOctets + f.VersionBase, r.VersionBase);
    if (f.NumerosVersion >= 0) LireNumerosVersion(AOctets + f.NumerosVersion, r.VersionBase);
    if (f.IdentProfilServeur >= 0) Lire(AOctets + f.IdentProfilServeur, r.IdentProfilServeur);
    return r;
  }
  return std::nullopt;
}
