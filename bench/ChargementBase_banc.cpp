// The load of a large base through the client component from our data
// server, as the web service loads its working copy: the time and the
// memory (resident size: before, at its peak, after) of one load, each in a
// process of its own so that its peak is its own, beside the read of the
// same inflated bytes from memory in the same process (what NetBase_bench
// measures on a smaller base).
//
//   zv_chargement_banc [--salles N] [--tours K]
//
// The data server runs in a child process over the demonstration base
// enlarged to N rooms (1 500 000 by default: about 108 MB inflated). A
// first client keeps the base stream in a file; a fresh process (this
// program with --copie FILE) maps it and reads it in place, which gives the
// resident size of the working copy alone (its anonymous memory, the file's
// pages aside), then reads it again from a copy in memory, which gives the
// time of the read alone. Each of the K rounds (3 by default) forks a
// client that connects, logs in as the demonstration user, asks for the
// base stream and reads it into a demonstration base through the network
// data module's reading: the server's preparation, the transfer, the
// inflate and the read are timed, and the peak resident size above the
// start is set against the working copy. One line per round, then the
// medians. CI builds it and does not run it.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/MesuresProcessus.h"
#include "startup/LiensClientServiceWeb.h"
#include "foundation/object/Possede.h"
#include "peers/ServeurDemonstration.h"
#include "peers/testing/ClientEssai.h"

namespace {

using banc::Millisecondes;
using banc::Statut;

struct TMesure {
  double Octets = 0, Comprimes = 0;
  // Milliseconds: the server's preparation (request to first block), the
  // transfer (first to last block), the inflate and the read.
  double Preparation = 0, Transfert = 0, Inflation = 0, Lecture = 0;
  // Bytes: before the request, and the peak once read.
  double RssAvant = 0, RssPic = 0;
  bool Ok = false;
};

// The working copy of a stream kept in a file: its anonymous resident size
// when read in place from the file mapped, and the time of a read from a
// copy in memory. Run in a fresh process, so that no freed memory of
// another read is taken again.
int CopieDeTravail(const char* AFichier) {
  const int fd = open(AFichier, O_RDONLY);
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0 || st.st_size <= 0) return 1;
  const auto taille = static_cast<size_t>(st.st_size);
  void* carte = mmap(nullptr, taille, PROT_READ, MAP_PRIVATE, fd, 0);
  if (carte == MAP_FAILED) return 1;
  const TOctetsFlux octets(static_cast<const uint8_t*>(carte), taille);
  TPossede<TNetBaseDemonstration> base(Creer<TNetBaseDemonstration>());
  base->SetVersion(base->GetVersionEcriture(), false);
  const int64_t avant = Statut("RssAnon");
  if (!LireBaseDepuisFlux(base.get(), octets)) return 1;
  const int64_t copie = Statut("RssAnon") - avant;
  const std::vector<uint8_t> memoire(octets.begin(), octets.end());
  TPossede<TNetBaseDemonstration> autre(Creer<TNetBaseDemonstration>());
  autre->SetVersion(autre->GetVersionEcriture(), false);
  const auto t = std::chrono::steady_clock::now();
  if (!LireBaseDepuisFlux(autre.get(), memoire)) return 1;
  const double ms = Millisecondes(std::chrono::steady_clock::now() - t);
  std::printf("%lld %.3f\n", static_cast<long long>(copie), ms);
  return 0;
}

[[noreturn]] void Serveur(uint32_t ASalles, int ASortie) {
  plat::EventLoop boucle;
  TypeOptionsServeur o;
  o.PortTcp = u"0";
  o.PortUdp.clear();
  TServeurDemonstration serveur(boucle, o);
  if (!serveur.Demarrer()) _exit(1);
  TXiSallesDemonstration* salles = serveur.Base()->Salles;
  salles->ReserverCreations(ASalles);
  for (uint32_t i = 0; i < ASalles; ++i) {
    TypeSalleDemonstration s{};
    s.Nom = TypeChaineCourte30(plat::Format(u"Salle %d du bâtiment %d", {static_cast<int>(i % 1000),
                                                                          static_cast<int>(i / 1000)}));
    s.Capacite = 10 + i % 300;
    salles->CreerCS(s);
  }
  const uint16_t port = serveur.PortTcp();
  if (write(ASortie, &port, sizeof port) != sizeof port) _exit(1);
  close(ASortie);
  // Until the parent goes (SIGTERM).
  boucle.RunUntil([] { return false; }, std::chrono::hours(1));
  _exit(0);
}

TMesure Client(uint16_t APort) {
  using horloge = std::chrono::steady_clock;
  TMesure m;
  plat::EventLoop boucle;
  TestPairs::TClientEssai client(boucle, APort);
  if (!client.Connecter() || !client.Loguer(u"DEMO", u"demo", KIdentProfilDemonstration) || client.ResultatLogin != 0)
    return m;
  TPossede<TNetBaseDemonstration> base(Creer<TNetBaseDemonstration>());
  base->SetVersion(base->GetVersionEcriture(), false);
  horloge::time_point demande, premier, dernier;
  bool fini = false;
  client.Composant.SurProgressionStream = [&](TMvClientServeur&, uint8_t, uint32_t ATaille, uint32_t ARecus) {
    if (premier == horloge::time_point{}) premier = horloge::now();
    if (ARecus >= ATaille) dernier = horloge::now();
    m.Comprimes = ATaille;
  };
  client.Composant.SurLireStream = [&](TMvClientServeur&, TStream* AFlux, uint8_t, uint8_t, uint32_t) {
    const auto inflate = horloge::now();
    // What the network data module's link does with the component's stream.
    const auto* memoire = dynamic_cast<const TMemoryStream*>(AFlux);
    const TOctetsFlux octets(memoire->Memory(), static_cast<size_t>(AFlux->GetSize()));
    m.Ok = LireBaseDepuisFlux(base.get(), octets);
    const auto lu = horloge::now();
    m.Octets = static_cast<double>(octets.size());
    m.Preparation = Millisecondes(premier - demande);
    m.Transfert = Millisecondes(dernier - premier);
    m.Inflation = Millisecondes(inflate - dernier);
    m.Lecture = Millisecondes(lu - inflate);
    m.RssPic = static_cast<double>(Statut("VmHWM"));
    fini = true;
    return true;
  };
  m.RssAvant = static_cast<double>(Statut("VmRSS"));
  demande = horloge::now();
  client.Composant.DemanderStream(client.Lien->DuClient(), StreamBase);
  client.Attendre([&] { return fini; });
  return m;
}

// Keeps the base stream in AFichier.
bool GarderFlux(uint16_t APort, const std::string& AFichier) {
  plat::EventLoop boucle;
  TestPairs::TClientEssai client(boucle, APort);
  std::vector<uint8_t> octets;
  if (!client.Connecter() || !client.Loguer(u"DEMO", u"demo", KIdentProfilDemonstration) || client.ResultatLogin != 0 ||
      !client.LireStream(StreamBase, octets))
    return false;
  std::ofstream f(AFichier, std::ios::binary);
  f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  return static_cast<bool>(f);
}

double Mediane(std::vector<double> AValeurs) {
  std::sort(AValeurs.begin(), AValeurs.end());
  return AValeurs.empty() ? 0 : AValeurs[AValeurs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t salles = 1'500'000;
  int tours = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--copie") == 0) return CopieDeTravail(argv[i + 1]);
    if (std::strcmp(argv[i], "--salles") == 0) salles = static_cast<uint32_t>(std::stoul(argv[i + 1]));
    if (std::strcmp(argv[i], "--tours") == 0) tours = std::stoi(argv[i + 1]);
  }
  int tube[2];
  if (pipe(tube) != 0) return 1;
  const pid_t serveur = fork();
  if (serveur == 0) {
    close(tube[0]);
    Serveur(salles, tube[1]);
  }
  close(tube[1]);
  uint16_t port = 0;
  if (read(tube[0], &port, sizeof port) != sizeof port) return 1;
  close(tube[0]);
  const auto arreter = [&](int ACode) {
    kill(serveur, SIGTERM);
    waitpid(serveur, nullptr, 0);
    return ACode;
  };

  // The working copy alone and the read from memory, in a fresh process.
  char fichier[] = "/tmp/zv_flux_banc_XXXXXX";
  const int fd = mkstemp(fichier);
  if (fd < 0) return arreter(1);
  close(fd);
  const pid_t garde = fork();
  if (garde == 0) _exit(GarderFlux(port, fichier) ? 0 : 1);
  int statut = 0;
  waitpid(garde, &statut, 0);
  double copie = 0, memoire = 0;
  char soi[4096] = {};
  if (readlink("/proc/self/exe", soi, sizeof soi - 1) <= 0) return arreter(1);
  const std::string commande = std::string(soi) + " --copie " + fichier;
  if (FILE* p = statut == 0 ? popen(commande.c_str(), "r") : nullptr) {
    long long c = 0;
    if (std::fscanf(p, "%lld %lf", &c, &memoire) == 2) copie = static_cast<double>(c);
    pclose(p);
  }
  unlink(fichier);
  if (copie <= 0) return arreter(1);

  constexpr double Mo = 1024.0 * 1024.0;
  std::printf("copie de travail seule : %.1f Mo ; lecture du flux depuis la mémoire : %.1f ms\n", copie / Mo, memoire);
  std::vector<double> lectures, pics, excedents;
  std::printf("%-4s %8s %8s %9s %9s %9s %9s %9s %11s\n", "tour", "flux Mo", "comp. Mo", "prép. ms", "transf.",
              "inflate", "lecture", "pic Mo", "pic-copie");
  for (int t = 0; t < tours; ++t) {
    int mesure[2];
    if (pipe(mesure) != 0) return arreter(1);
    const pid_t client = fork();
    if (client == 0) {
      close(mesure[0]);
      const TMesure m = Client(port);
      const bool ecrit = write(mesure[1], &m, sizeof m) == sizeof m;
      _exit(ecrit ? 0 : 1);
    }
    close(mesure[1]);
    TMesure m;
    const bool lu = read(mesure[0], &m, sizeof m) == sizeof m;
    close(mesure[0]);
    waitpid(client, nullptr, 0);
    if (!lu || !m.Ok) {
      std::printf("%-4d échec\n", t + 1);
      continue;
    }
    const double pic = (m.RssPic - m.RssAvant) / Mo;
    std::printf("%-4d %8.1f %8.1f %9.1f %9.1f %9.1f %9.1f %9.1f %11.1f\n", t + 1, m.Octets / Mo, m.Comprimes / Mo,
                m.Preparation, m.Transfert, m.Inflation, m.Lecture, pic, pic - copie / Mo);
    lectures.push_back(m.Lecture);
    pics.push_back(pic);
    excedents.push_back((pic - copie / Mo) / ((m.Octets + m.Comprimes) / Mo));
  }
  if (lectures.empty()) return arreter(1);
  std::printf(
      "médianes : lecture du flux reçu %.1f ms, soit %.2f × la lecture depuis la mémoire ; pic %.1f Mo au-dessus du "
      "départ, dont au-delà de la copie de travail %.2f × (flux + comprimé)\n",
      Mediane(lectures), Mediane(lectures) / memoire, Mediane(pics), Mediane(excedents));
  return arreter(0);
}
