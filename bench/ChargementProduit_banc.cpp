// The load of a generated product base (generation/GenerateurBase.h), the
// school's and the university's, against a plain zlib inflate of the same
// stream:
//
//   zv_chargement_produit_banc [--profil ecole|universite] [--graine N]
//
// For each profile (both without --profil): the base is generated, kept as
// its base stream (what our data server sends once inflated) and as a base
// file. A fresh process (this program with --mesure FILE) then, from the
// compressed stream in memory:
// - inflates it alone with zlib (the best of 3): the inflate rate, in MB/s
//   of uncompressed bytes;
// - loads it as the web service does (inflate, blocks, PARAM, DATA, every
//   article translated and created with its indexes, the managers of the
//   initial articles only looking, into the web service's net base): the
//   load rate on the same bytes, the ratio of the two, the five slowest
//   tables, and the working copy's memory (anonymous resident size after
//   the load less before, the inflated bytes freed);
// - times the lookups of the relations of a course (`ListeRelationsDuCours`,
//   every genre, weeks 1 to 52) and of the students of a class
//   (`NumerosElevesDeRessourceNumero`) over random courses and classes: p50
//   and p99.
// Then our data server runs in a child process over the base file, and a
// fresh client process (--client PORT) connects over loopback, logs in,
// asks for the base stream and loads it: the time from the request to
// `evt_FinLectureBase`.
//
// The targets: a load rate of at least half the inflate rate, a working
// copy at most twice the uncompressed size, the whole loopback load under
// 10 s, both lookups' p99 under 50 µs. CI builds it and does not run it.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/MesuresProcessus.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "net/netbase/ObservationLecture.h"
#include "nettables/NetBaseZV.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "peers/ServeurDemonstration.h"
#include "peers/testing/ClientEssai.h"
#include "platform/init/Unites.h"
#include "startup/LiensClientServiceWeb.h"

namespace {

using horloge = std::chrono::steady_clock;

using banc::Millisecondes;
using banc::Statut;

std::vector<uint8_t> LireFichier(const std::string& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

bool Inflater(const std::vector<uint8_t>& AComprime, std::vector<uint8_t>& AClair) {
  uLongf taille = static_cast<uLongf>(AClair.size());
  return uncompress(AClair.data(), &taille, AComprime.data(), static_cast<uLong>(AComprime.size())) == Z_OK &&
         taille == AClair.size();
}

// The web service's net base over its own product base, the net base freed
// first.
struct TCopieDeTravail {
  TPossede<TBaseXiZV> Base = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TPossede<TSupNetBaseServiceWeb> Net;
  TCopieDeTravail() {
    Net.Remplacer(Creer<TSupNetBaseServiceWeb>(0, Base.get(), 0));
    Net->SetVersion(Net->GetVersionEcriture(), false);
  }
  ~TCopieDeTravail() { Net.Remplacer(); }
};

// The p50 and p99 of one lookup, in microseconds, over AFois random keys.
template <class F>
std::pair<double, double> Centiles(const std::vector<uint32_t>& ACles, F ARecherche) {
  size_t total = 0;
  const std::vector<double> durees = banc::DureesTriees(ACles, ARecherche, total);
  if (total == 0) std::printf("  (no result found)\n");
  return {durees[durees.size() / 2], durees[durees.size() * 99 / 100]};
}

// The page faults the calling thread has taken (the first touches of fresh
// memory among them), not those of the threads beside it.
long FautesDeCeFil() {
  rusage r{};
  return getrusage(RUSAGE_THREAD, &r) == 0 ? r.ru_minflt + r.ru_majflt : 0;
}

// In a fresh process: the inflate alone, the load, the lookups.
int Mesurer(const char* AFichier) {
  const std::vector<uint8_t> clair = LireFichier(AFichier);
  if (clair.empty()) return 1;
  std::vector<uint8_t> comprime(compressBound(static_cast<uLong>(clair.size())));
  uLongf tailleComprimee = static_cast<uLongf>(comprime.size());
  if (compress2(comprime.data(), &tailleComprimee, clair.data(), static_cast<uLong>(clair.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK)
    return 1;
  comprime.resize(tailleComprimee);
  const double mo = static_cast<double>(clair.size()) / 1e6;

  double inflation = 1e30;
  {
    std::vector<uint8_t> sortie(clair.size());
    for (int i = 0; i < 3; ++i) {
      const auto t = horloge::now();
      if (!Inflater(comprime, sortie)) return 1;
      inflation = std::min(inflation, Millisecondes(horloge::now() - t));
    }
  }

  // The load, each datum timed from the end of the one before.
  std::vector<std::pair<double, Chaine>> donnees;
  horloge::time_point marque;
  DefinirObservateurLectureNetDonnee([&](TNetBase*, const Chaine& ANom) {
    const auto maintenant = horloge::now();
    donnees.push_back({Millisecondes(maintenant - marque), ANom});
    marque = maintenant;
  });
  TCopieDeTravail copie;
  const int64_t avant = Statut("RssAnon");
  const auto t0 = horloge::now();
  double lecture = 0;
  long fautes = 0;
  bool ok = false;
  {
    std::vector<uint8_t> octets(clair.size());
    if (!Inflater(comprime, octets)) return 1;
    marque = horloge::now();
    const auto debutLecture = marque;
    fautes = FautesDeCeFil();
    ok = LireBaseDepuisFlux(copie.Net.get(), octets);
    lecture = Millisecondes(horloge::now() - debutLecture);
    fautes = FautesDeCeFil() - fautes;
  }
  const double chargement = Millisecondes(horloge::now() - t0);
  const int64_t memoire = Statut("RssAnon") - avant;
  DefinirObservateurLectureNetDonnee(nullptr);
  if (!ok) {
    std::printf("  the stream was not loaded\n");
    return 1;
  }
  std::printf("  stream: %.1f MB uncompressed, %.1f MB compressed\n", mo, static_cast<double>(comprime.size()) / 1e6);
  std::printf("  inflate alone: %.0f ms, %.0f MB/s\n", inflation, mo / (inflation / 1000));
  std::printf("  load: %.0f ms (of which read %.0f ms), %.0f MB/s; load / inflate: %.2f\n", chargement, lecture,
              mo / (chargement / 1000), inflation / chargement);
  std::printf("  page faults of the reading thread during the read: %ld\n", fautes);
  std::sort(donnees.begin(), donnees.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::printf("  slowest tables:");
  for (size_t i = 0; i < std::min<size_t>(5, donnees.size()); ++i)
    std::printf(" %s %.0f ms%s", plat::ToUtf8(donnees[i].second).c_str(), donnees[i].first, i < 4 ? "," : "\n");
  std::printf("  working copy: %.1f MB (%.2f x the uncompressed size)\n", static_cast<double>(memoire) / 1e6,
              static_cast<double>(memoire) / static_cast<double>(clair.size()));

  TBaseXiZV* b = copie.Base.get();
  const std::vector<uint32_t> cours = b->XiCours()->NumerosArticles();
  std::vector<uint32_t> classes;
  for (uint32_t n : b->XiRessource()->NumerosArticles())
    if (b->XiRessource()->GetArticle(n)->FContenu.Genre == TypeGenreRessource::Classe) classes.push_back(n);
  TypeListeGenreRessource genres;
  for (int g = 0; g < 6; ++g) genres.Inclure(static_cast<TypeGenreRessource>(g));
  const TypeDomaine annee = TypeDomaine::Intervalle(1, 52);
  const auto [r50, r99] = Centiles(cours, [&](uint32_t c) {
    return b->XiRelationCours()->ListeRelationsDuCours(c, genres, annee).size();
  });
  const auto [e50, e99] = Centiles(classes, [&](uint32_t c) {
    return b->XiRelationRessourceEleve()->NumerosElevesDeRessourceNumero(c).size();
  });
  std::printf("  ListeRelationsDuCours: p50 %.2f us, p99 %.2f us\n", r50, r99);
  std::printf("  NumerosElevesDeRessourceNumero: p50 %.2f us, p99 %.2f us\n", e50, e99);
  return 0;
}

[[noreturn]] void Serveur(const std::string& AFichier, int ASortie) {
  plat::EventLoop boucle;
  TypeOptionsServeur o;
  o.PortTcp = u"0";
  o.PortUdp.clear();
  o.BaseProduit = plat::FromUtf8(AFichier);
  TServeurDemonstration serveur(boucle, o);
  if (!serveur.Demarrer()) _exit(1);
  const uint16_t port = serveur.PortTcp();
  if (write(ASortie, &port, sizeof port) != sizeof port) _exit(1);
  close(ASortie);
  // Until the parent goes (SIGTERM).
  boucle.RunUntil([] { return false; }, std::chrono::hours(1));
  _exit(0);
}

// In a fresh process: the whole load from the data server over loopback,
// from the stream request to the end of the reading.
int Client(uint16_t APort) {
  plat::EventLoop boucle;
  TestPairs::TClientEssai client(boucle, APort);
  if (!client.Connecter() || !client.Loguer(u"DEMO", u"demo", KIdentProfilDemonstration) || client.ResultatLogin != 0)
    return 1;
  struct TFinLecture {
    horloge::time_point Fin;
    void Recevoir(TNetBase*, TypeEvenementNetBase AEvenement) {
      if (AEvenement == evt_FinLectureBase) Fin = horloge::now();
    }
  } finLecture;
  TCopieDeTravail copie;
  copie.Net->Evenements.Add(&finLecture, &TFinLecture::Recevoir);
  bool fini = false, ok = false;
  client.Composant.SurLireStream = [&](TMvClientServeur&, TStream* AFlux, uint8_t, uint8_t, uint32_t) {
    // What the network data module's link does with the component's stream.
    const auto* memoire = dynamic_cast<const TMemoryStream*>(AFlux);
    ok = LireBaseDepuisFlux(copie.Net.get(), TOctetsFlux(memoire->Memory(), static_cast<size_t>(AFlux->GetSize())));
    fini = true;
    return true;
  };
  const auto demande = horloge::now();
  client.Composant.DemanderStream(client.Lien->DuClient(), StreamBase);
  client.Attendre([&] { return fini; });
  if (!ok || finLecture.Fin == horloge::time_point{}) return 1;
  std::printf("  whole load over loopback (request to evt_FinLectureBase): %.0f ms\n",
              Millisecondes(finLecture.Fin - demande));
  return 0;
}

int Lancer(const std::vector<std::string>& AArguments) {
  std::vector<char*> argv;
  std::vector<std::string> copie = AArguments;
  for (std::string& a : copie) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : 1;
}

int Profil(const TypeProfilBase& AProfil, uint64_t AGraine, const std::string& ADossier) {
  std::printf("%s (seed %llu)\n", plat::ToUtf8(AProfil.Nom).c_str(), static_cast<unsigned long long>(AGraine));
  const std::string fichier = ADossier + "/" + plat::ToUtf8(AProfil.Nom) + ".ztv";
  const std::string flux = ADossier + "/" + plat::ToUtf8(AProfil.Nom) + ".flux";
  {
    TPossede<TBaseXiZV> base = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
    TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
    const auto t = horloge::now();
    GenererBaseProduit(net.get(), AProfil, AGraine);
    const double generation = Millisecondes(horloge::now() - t);
    EcrireBaseProduit(net.get(), plat::FromUtf8(fichier));
    uint64_t articles = 0;
    for (const TypeCompteTable& c : ComptesTables(net.get())) articles += c.Articles;
    // As our data server sends it: the base's file name, then the base.
    TMemoryStream octets;
    {
      TPossede<TBinaryFormatterWithSize> f(Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, true, &octets, false));
      f->Write(std::filesystem::path(fichier).filename().u16string());
      TRef<IErreur> e;
      net->EcrireBase(f.get(), e);
      if (e) return 1;
    }
    std::ofstream(flux, std::ios::binary).write(octets.Octets().data(),
                                               static_cast<std::streamsize>(octets.Octets().size()));
    std::printf("  generated: %llu articles in %.0f ms\n", static_cast<unsigned long long>(articles), generation);
    net.Remplacer();
  }
  if (Lancer({"zv_chargement_produit_banc", "--mesure", flux}) != 0) return 1;
  int tube[2];
  if (pipe(tube) != 0) return 1;
  std::fflush(stdout);
  const pid_t serveur = fork();
  if (serveur == 0) {
    close(tube[0]);
    Serveur(fichier, tube[1]);
  }
  close(tube[1]);
  uint16_t port = 0;
  const bool pret = read(tube[0], &port, sizeof port) == sizeof port;
  close(tube[0]);
  const int code = pret ? Lancer({"zv_chargement_produit_banc", "--client", std::to_string(port)}) : 1;
  kill(serveur, SIGTERM);
  waitpid(serveur, nullptr, 0);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  plat::InitialiserUnites();
  int code = 0;
  std::vector<Chaine> profils = {u"ecole", u"universite"};
  uint64_t graine = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--mesure") == 0) {
      code = Mesurer(argv[i + 1]);
      plat::FinaliserUnites();
      return code;
    }
    if (std::strcmp(argv[i], "--client") == 0) {
      code = Client(static_cast<uint16_t>(std::stoul(argv[i + 1])));
      plat::FinaliserUnites();
      return code;
    }
    if (std::strcmp(argv[i], "--profil") == 0) profils = {plat::FromUtf8(argv[i + 1])};
    if (std::strcmp(argv[i], "--graine") == 0) graine = std::stoull(argv[i + 1]);
  }
  char modele[] = "/tmp/zvchargementXXXXXX";
  const char* dossier = mkdtemp(modele);
  if (!dossier) return 1;
  for (const Chaine& nom : profils) {
    const std::optional<TypeProfilBase> profil = ProfilDeNom(nom);
    if (!profil) {
      std::fprintf(stderr, "unknown profile %s\n", plat::ToUtf8(nom).c_str());
      code = 2;
      break;
    }
    if (Profil(*profil, graine, dossier) != 0) code = 1;
  }
  if (!std::getenv("ZV_GARDER")) std::filesystem::remove_all(dossier);
  plat::FinaliserUnites();
  return code;
}
