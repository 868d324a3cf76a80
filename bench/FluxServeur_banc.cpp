// The base stream as our data server makes it, for the generated school or
// university (the server's default seed, so the very bytes `zvserveur
// --profil P` sends):
//
//   zv_flux_serveur_banc [--profil ecole|universite] [--graine N]
//
// One line per way of making it, then the plain zlib inflate of what it
// made (the best of 3, into memory set aside beforehand):
// - "entier": the whole uncompressed stream in memory, then compress2 at the
//   default level (how the server made it before);
// - "morceaux": pieces of 1 MiB compressed apart at level 1 on 3 workers
//   while the base is written (peers/FluxComprimeParMorceaux.h).
// Each line: the time to make it, the sizes, the inflate's time and rate
// (MB/s of uncompressed bytes), and the resident peak grown while making
// it. bench/chargement_bout_en_bout.sh prints it beside the whole road. CI
// builds it and does not run it.
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/MesuresProcessus.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "peers/FluxComprimeParMorceaux.h"
#include "peers/ServeurDemonstration.h"
#include "platform/init/Unites.h"

namespace {

using horloge = std::chrono::steady_clock;

using banc::Millisecondes;
using banc::Statut;

// Resets the resident peak to the present size.
void OublierPic() { std::ofstream("/proc/self/clear_refs") << "5"; }

// As our data server writes it: the base's file name, then the base.
void Ecrire(TNetBaseZV* ANet, TStream& AFlux) {
  TPossede<TBinaryFormatterWithSize> f(Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, true, &AFlux, false));
  f->Write(Chaine(u"Demonstration.ztv"));
  TRef<IErreur> e;
  ANet->EcrireBase(f.get(), e);
  if (e) throw Exception(e->GetMessage());
}

void Mesurer(const char* ANom, double AFabrication, int64_t APic, const std::vector<uint8_t>& AComprime,
             uint64_t ATailleClaire) {
  std::vector<uint8_t> sortie(ATailleClaire);
  double inflation = 1e30;
  for (int i = 0; i < 3; ++i) {
    const auto t = horloge::now();
    uLongf n = static_cast<uLongf>(sortie.size());
    if (uncompress(sortie.data(), &n, AComprime.data(), static_cast<uLong>(AComprime.size())) != Z_OK ||
        n != ATailleClaire) {
      std::printf("%s: the stream does not inflate\n", ANom);
      return;
    }
    inflation = std::min(inflation, Millisecondes(horloge::now() - t));
  }
  const double mo = static_cast<double>(ATailleClaire) / 1e6;
  std::printf("%s: made in %.0f ms, %.1f MB -> %.1f MB, inflate %.0f ms (%.0f MB/s), peak +%.0f MiB\n", ANom,
              AFabrication, mo, static_cast<double>(AComprime.size()) / 1e6, inflation, mo / (inflation / 1000),
              static_cast<double>(APic) / 1048576.0);
}

}  // namespace

int main(int argc, char** argv) {
  Chaine profil = u"universite";
  uint64_t graine = TypeOptionsServeur{}.Graine;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--profil") == 0) profil = plat::FromUtf8(argv[i + 1]);
    if (std::strcmp(argv[i], "--graine") == 0) graine = std::stoull(argv[i + 1]);
  }
  plat::InitialiserUnites();
  const std::optional<TypeProfilBase> p = ProfilDeNom(profil);
  if (!p) {
    std::fprintf(stderr, "unknown profile\n");
    return 2;
  }
  TPossede<TBaseXiZV> base = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
  GenererBaseProduit(net.get(), *p, graine);

  {
    // The write alone, into a stream that only counts: what no compression
    // can take off.
    struct TCompteur : TStream {
      int64_t N = 0;
      int64_t Read(void*, int64_t) override { return 0; }
      int64_t Write(const void*, int64_t ACount) override { return N += ACount, ACount; }
      int64_t Seek(int64_t, TSeekOrigin) override { return N; }
      void SetSize(int64_t) override {}
    } compteur;
    OublierPic();
    const int64_t avant = Statut("VmRSS");
    const auto t = horloge::now();
    Ecrire(net.get(), compteur);
    std::printf("write alone: %.0f ms, %.1f MB, peak +%.0f MiB\n", Millisecondes(horloge::now() - t),
                static_cast<double>(compteur.N) / 1e6, static_cast<double>(Statut("VmHWM") - avant) / 1048576.0);
  }
  {
    OublierPic();
    const int64_t avant = Statut("VmRSS");
    const auto t = horloge::now();
    TMemoryStream entier;
    Ecrire(net.get(), entier);
    const std::string& clair = entier.Octets();
    std::vector<uint8_t> comprime(compressBound(static_cast<uLong>(clair.size())));
    uLongf n = static_cast<uLongf>(comprime.size());
    compress2(comprime.data(), &n, reinterpret_cast<const Bytef*>(clair.data()), static_cast<uLong>(clair.size()),
              Z_DEFAULT_COMPRESSION);
    comprime.resize(n);
    const double duree = Millisecondes(horloge::now() - t);
    Mesurer("entier", duree, Statut("VmHWM") - avant, comprime, clair.size());
  }
  {
    OublierPic();
    const int64_t avant = Statut("VmRSS");
    const auto t = horloge::now();
    const auto flux = TFluxComprimeParMorceaux::Construire([&](TStream& AFlux) { Ecrire(net.get(), AFlux); });
    const double duree = Millisecondes(horloge::now() - t);
    const int64_t pic = Statut("VmHWM") - avant;
    Mesurer("morceaux", duree, pic, flux->Octets(), flux->TailleClaire());
  }
  net.Remplacer();
  plat::FinaliserUnites();
  return 0;
}
