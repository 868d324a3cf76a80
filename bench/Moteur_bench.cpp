// The engine's entry points over the generator's engine bases ("moteur":
// N courses on a grid of D days of H places), on one thread:
// - ChercherMeilleurePlaceCours over the year with the place table and the
//   full diagnostics, on every course or a seeded 2 000: p50, p95, p99, and
//   the courses per second of the sweep;
// - the reference in the same run: the superposition-only evaluation of
//   each of those courses at every place, the full search printed as a
//   multiple of it;
// - PlacerCours with forcing under a scoped mode 1 on 500 seeded (course,
//   place) pairs that have courses in the way, each rolled back: p50, p95
//   (no course service runs here, so no split is done: every course is
//   placed whole);
// - the bytes allocated per search (peak above the start, total) and the
//   allocations per search;
// - a teacher with 50 to 800 cousins: the time of one search of one of
//   its courses.
//
//   Moteur_bench [--cours 1000,5000] [--grilles 5x10,6x20,5x48] [--graine N] [--echantillon 2000]
//
// Targets: at 5 000 courses on 6x20 with full diagnostics, p95 <= 10 ms and
// p50 <= 2 ms; the same allocations per search on 5x10 and on 5x48 (nothing
// allocated per place); the search with 800 cousins at most 10 times the one
// with 100 (linear is 8). CI builds it and does not run it.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/MesuresProcessus.h"
#include "engine/cours/EvaluateurCours.h"
#include "engine/placement/Diagnostics.h"
#include "engine/placement/MoteurCours.h"
#include "engine/placement/PlacementCours.h"
#include "engine/placement/ValPlaces.h"
#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "platform/init/Unites.h"
#include "rules/ReglesZV.h"
#include "rules/requetes/Requetes_Cours.h"

// ---- allocation counting: every operator new of the process goes through
// here while the bench counts.

namespace {
struct TCompteur {
  bool Actif = false;
  uint64_t Allocations = 0;
  uint64_t Octets = 0;
  int64_t Courant = 0;
  int64_t Pic = 0;
};
TCompteur GCompteur;

void* Allouer(size_t ATaille) {
  void* p = std::malloc(ATaille ? ATaille : 1);
  if (!p) throw std::bad_alloc();
  if (GCompteur.Actif) {
    const auto taille = static_cast<int64_t>(malloc_usable_size(p));
    ++GCompteur.Allocations;
    GCompteur.Octets += static_cast<uint64_t>(taille);
    GCompteur.Courant += taille;
    GCompteur.Pic = std::max(GCompteur.Pic, GCompteur.Courant);
  }
  return p;
}

void Liberer(void* p) noexcept {
  if (!p) return;
  if (GCompteur.Actif) GCompteur.Courant -= static_cast<int64_t>(malloc_usable_size(p));
  std::free(p);
}
}  // namespace

void* operator new(size_t ATaille) { return Allouer(ATaille); }
void* operator new[](size_t ATaille) { return Allouer(ATaille); }
void* operator new(size_t ATaille, const std::nothrow_t&) noexcept {
  try {
    return Allouer(ATaille);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t ATaille, const std::nothrow_t&) noexcept {
  try {
    return Allouer(ATaille);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { Liberer(p); }
void operator delete[](void* p) noexcept { Liberer(p); }
void operator delete(void* p, size_t) noexcept { Liberer(p); }
void operator delete[](void* p, size_t) noexcept { Liberer(p); }

namespace {

using horloge = std::chrono::steady_clock;
using banc::Millisecondes;

double Centile(std::vector<double> AValeurs, int ACentile) {
  if (AValeurs.empty()) return 0;
  std::sort(AValeurs.begin(), AValeurs.end());
  return AValeurs[std::min(AValeurs.size() - 1, AValeurs.size() * static_cast<size_t>(ACentile) / 100)];
}

const char* Verdict(bool ATenu) { return ATenu ? "met" : "MISSED"; }

struct TBaseMoteur {
  TEnregistrementReglesZV Regles;
  TPossede<TBaseXiZV> Base = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TPossede<TNetBaseZV> Net{Creer<TNetBaseZV>(0, Base.get(), 0)};
  TBaseXiZV& B = *Base;
  double Generation = 0;

  TBaseMoteur(uint32_t ACours, uint32_t AJours, uint32_t APlaces, uint64_t AGraine) {
    const auto t = horloge::now();
    GenererBaseProduit(Net.get(), ProfilMoteur(ACours, AJours, APlaces), AGraine);
    Generation = Millisecondes(horloge::now() - t);
  }
  ~TBaseMoteur() { Net.Remplacer(); }

  TypeCours Lire(uint32_t ACours) {
    TypeCours c;
    B.XiCours()->TryGet(ACours, c);
    return c;
  }
  uint32_t Places() { return B.ParametresTemps()->PlacesParSemaine(); }

  // Every course but the parents, or a seeded ANombre of them.
  std::vector<uint32_t> Echantillon(size_t ANombre, uint64_t AGraine) {
    std::vector<uint32_t> r;
    for (uint32_t n : B.XiCours()->NumerosArticles())
      if (Lire(n).ParenteCours != CoursPere) r.push_back(n);
    std::mt19937_64 alea(AGraine);
    std::shuffle(r.begin(), r.end(), alea);
    if (r.size() > ANombre) r.resize(ANombre);
    return r;
  }

  // One search as the course service asks it: the year, the place table and
  // the full diagnostics.
  void Chercher(uint32_t ACours, TValPlaces& AValPlaces, TDiagnostics& ADiagnostics) {
    TypeResultatRecherchePlace r;
    ChercherMeilleurePlaceCours(B, ACours, DomaineComplet, &AValPlaces, &ADiagnostics, true, true, false, {},
                                PonderationsCalculateurParDefaut, r);
  }

  // The reference: the superposition kinds alone, every place read.
  size_t Superposition(uint32_t ACours, const TypeGrille& AGrille) {
    TPossede<TEvaluationCours> ev(TEvaluateurCours::CreerEvaluationSimple(
        &B, ACours, DomaineComplet,
        {MetaContrainteCours(TypeMetaContrainteCours::Superposition),
         MetaContrainteCours(TypeMetaContrainteCours::PicOccupation)},
        AGrille));
    TDiagnosticPlaceCours diagnostic(DomaineComplet);
    size_t elements = 0;
    TypeCoordGrille coord = AGrille.FCoordDebut;
    do {
      if (ev->GetDiagnosticPlace(coord, diagnostic, false)) elements += diagnostic.TousElements().size();
    } while (AGrille.CoordSuivante(coord));
    return elements;
  }
};

struct TMesure {
  uint32_t Cours = 0, Jours = 0, Places = 0;
  double AllocationsParRecherche = 0;
};

TMesure Mesurer(uint32_t ACours, uint32_t AJours, uint32_t APlaces, uint64_t AGraine, size_t AEchantillon) {
  TBaseMoteur m(ACours, AJours, APlaces, AGraine);
  TBaseXiZV& b = m.B;
  const uint32_t places = m.Places();
  std::printf("\n%u courses on %ux%u (generated in %.0f ms, %u course relations)\n", ACours, AJours, APlaces,
              m.Generation, b.XiRelationCours()->NombreArticles());
  const std::vector<uint32_t> cours = m.Echantillon(AEchantillon, AGraine);
  TPossede<TValPlaces> table(Creer<TValPlaces>(places));
  TPossede<TDiagnostics> diagnostics(Creer<TDiagnostics>(places, b));

  // The full searches, with their allocations.
  std::vector<double> durees;
  std::vector<double> allocations, octets, pics;
  const auto debut = horloge::now();
  for (uint32_t c : cours) {
    GCompteur = TCompteur{};
    GCompteur.Actif = true;
    const auto t = horloge::now();
    m.Chercher(c, *table, *diagnostics);
    const auto fin = horloge::now();
    GCompteur.Actif = false;
    durees.push_back(Millisecondes(fin - t));
    allocations.push_back(static_cast<double>(GCompteur.Allocations));
    octets.push_back(static_cast<double>(GCompteur.Octets));
    pics.push_back(static_cast<double>(GCompteur.Pic));
  }
  const double balayage = Millisecondes(horloge::now() - debut);

  // The reference on the same courses.
  const TypeGrille grille = TPossede<TContexteMasterZV>(TContexteMasterZV::SurGrilleDeLaBase(&b, DomaineComplet))
                                ->GrilleMaster();
  std::vector<double> reference;
  size_t elements = 0;
  for (uint32_t c : cours) {
    const auto t = horloge::now();
    elements += m.Superposition(c, grille);
    reference.push_back(Millisecondes(horloge::now() - t));
  }

  const double p50 = Centile(durees, 50), p95 = Centile(durees, 95), p99 = Centile(durees, 99);
  const double r50 = Centile(reference, 50), r95 = Centile(reference, 95);
  const bool cible = ACours == 5000 && AJours == 6 && APlaces == 20;
  std::printf("  search (year, place table, full diagnostics), %zu courses: p50 %.3f ms, p95 %.3f ms, p99 %.3f ms",
              cours.size(), p50, p95, p99);
  if (cible)
    std::printf(" (targets p50 <= 2 ms %s, p95 <= 10 ms %s)", Verdict(p50 <= 2), Verdict(p95 <= 10));
  std::printf("\n  sweep: %.0f courses a second on one thread\n", 1000.0 * static_cast<double>(cours.size()) / balayage);
  std::printf("  reference (superposition alone, every place): p50 %.3f ms, p95 %.3f ms, %zu elements; "
              "the search is %.1f x (p50) and %.1f x (p95) of it\n",
              r50, r95, elements, r50 > 0 ? p50 / r50 : 0, r95 > 0 ? p95 / r95 : 0);
  std::printf("  allocations a search: median %.0f, mean %.0f; bytes allocated a search: median %.0f, peak above "
              "the start median %.0f, max %.0f\n",
              Centile(allocations, 50),
              allocations.empty() ? 0 : std::accumulate(allocations.begin(), allocations.end(), 0.0) /
                                            static_cast<double>(allocations.size()),
              Centile(octets, 50), Centile(pics, 50), Centile(pics, 100));

  // Placements with forcing under mode 1, each rolled back.
  {
    std::mt19937_64 alea(AGraine + 1);
    const std::vector<uint32_t> tous = m.Echantillon(SIZE_MAX, AGraine + 2);
    std::vector<double> poses;
    size_t essais = 0, reussies = 0;
    TModePoseParServiceTemporaire mode(1);
    for (size_t i = 0; poses.size() < 500 && essais < 50000 && !tous.empty(); ++i, ++essais) {
      const uint32_t c = tous[alea() % tous.size()];
      const uint32_t place = static_cast<uint32_t>(alea() % places);
      const TypeCours avant = m.Lire(c);
      if (avant.DomainePotentiel.EstVide()) continue;
      const TypeNumerosEtDomaines genants =
          TEvaluateurCours::GetGenantsDirects(&b, c, avant.DomainePotentiel, place);
      if (genants.empty()) continue;
      // What the placement may write: the course, those in its way and their
      // parents.
      std::vector<std::pair<uint32_t, TypeCours>> sauves;
      const auto sauver = [&](uint32_t ANumero) {
        for (uint32_t n : {ANumero, static_cast<TRequetesCours*>(b.RequetesCours())->NumeroPere(ANumero)})
          if (std::none_of(sauves.begin(), sauves.end(), [&](const auto& s) { return s.first == n; }))
            sauves.push_back({n, m.Lire(n)});
      };
      sauver(c);
      for (const TypeNumeroEtDomaine& g : genants) sauver(g.Numero);
      const auto t = horloge::now();
      PlacerCours(b, c, Pose, place, avant.DomainePotentiel, {cExtraireCours}, {}, DomaineComplet, true);
      poses.push_back(Millisecondes(horloge::now() - t));
      const TypeCours apres = m.Lire(c);
      reussies += apres.Etat == Pose && apres.Place == place;
      for (const auto& [n, k] : sauves) b.XiCours()->ModifierCS(n, k);
    }
    std::printf("  PlacerCours forcing under mode 1, %zu pairs with courses in the way (rolled back; no course "
                "service, so no split): p50 %.3f ms, p95 %.3f ms, %zu placed as asked\n",
                poses.size(), Centile(poses, 50), Centile(poses, 95), reussies);
  }
  TMesure r;
  r.Cours = ACours, r.Jours = AJours, r.Places = APlaces;
  r.AllocationsParRecherche = Centile(allocations, 50);
  return r;
}

// A new teacher given to ever more placed courses, and one course of it
// searched.
void Cousins(uint64_t AGraine) {
  TBaseMoteur m(5000, 6, 20, AGraine);
  TBaseXiZV& b = m.B;
  TypeRessource prof{};
  b.XiRessource()->InitialiserRessource(prof, TypeGenreRessource::Professeur);
  prof.Nom = u"Cousins";
  prof.Code = u"PCOUS";
  const uint32_t numeroProf = b.XiRessource()->CreerCS(prof);
  const auto relier = [&](uint32_t ACours) {
    TypeRelationCours rel{};
    rel.NumeroRessource = numeroProf;
    rel.NumeroCours = ACours;
    rel.Genre = TypeGenreRessource::Professeur;
    rel.DomaineRelation = m.Lire(ACours).DomainePotentiel;
    b.XiRelationCours()->CreerCS(rel);
  };
  std::vector<uint32_t> places, libres;
  for (uint32_t n : b.XiCours()->NumerosArticles()) {
    const TypeCours c = m.Lire(n);
    if (c.ParenteCours == CoursPere) continue;
    (c.Etat == Pose || c.Etat == Impose ? places : libres).push_back(n);
  }
  if (libres.empty() || places.size() < 800) return;
  const uint32_t cherche = libres.front();
  relier(cherche);
  TPossede<TValPlaces> table(Creer<TValPlaces>(m.Places()));
  TPossede<TDiagnostics> diagnostics(Creer<TDiagnostics>(m.Places(), b));
  std::printf("\nA teacher with N cousins (5000 courses on 6x20), one of its courses searched:\n");
  size_t reliees = 0;
  double a100 = 0, a800 = 0;
  for (size_t n : {50u, 100u, 200u, 400u, 800u}) {
    for (; reliees < n; ++reliees) relier(places[reliees]);
    std::vector<double> durees;
    for (int i = 0; i < 21; ++i) {
      const auto t = horloge::now();
      m.Chercher(cherche, *table, *diagnostics);
      durees.push_back(Millisecondes(horloge::now() - t));
    }
    const double mediane = Centile(durees, 50);
    if (n == 100) a100 = mediane;
    if (n == 800) a800 = mediane;
    std::printf("  %4zu cousins: %.3f ms a search (median of 21)\n", n, mediane);
  }
  std::printf("  800 against 100 cousins: %.1f x (target at most 10 x, linear is 8) %s\n", a100 > 0 ? a800 / a100 : 0,
              Verdict(a100 > 0 && a800 / a100 <= 10));
}

std::vector<uint32_t> Nombres(const char* ATexte) {
  std::vector<uint32_t> r;
  std::string s = ATexte;
  for (size_t debut = 0; debut <= s.size();) {
    const size_t fin = std::min(s.find(',', debut), s.size());
    if (fin > debut) r.push_back(static_cast<uint32_t>(std::stoul(s.substr(debut, fin - debut))));
    debut = fin + 1;
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<uint32_t> cours = {1000, 5000, 20000};
  std::vector<std::pair<uint32_t, uint32_t>> grilles = {{5, 10}, {6, 20}, {5, 48}};
  uint64_t graine = 1;
  size_t echantillon = 2000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--cours") == 0) cours = Nombres(argv[i + 1]);
    if (std::strcmp(argv[i], "--graine") == 0) graine = std::stoull(argv[i + 1]);
    if (std::strcmp(argv[i], "--echantillon") == 0) echantillon = std::stoul(argv[i + 1]);
    if (std::strcmp(argv[i], "--grilles") == 0) {
      grilles.clear();
      std::string s = argv[i + 1];
      for (size_t debut = 0; debut < s.size();) {
        const size_t fin = std::min(s.find(',', debut), s.size());
        const std::string g = s.substr(debut, fin - debut);
        const size_t x = g.find('x');
        if (x != std::string::npos)
          grilles.push_back({static_cast<uint32_t>(std::stoul(g.substr(0, x))),
                             static_cast<uint32_t>(std::stoul(g.substr(x + 1)))});
        debut = fin + 1;
      }
    }
  }
  plat::InitialiserUnites();
  std::vector<TMesure> mesures;
  for (uint32_t n : cours)
    for (const auto& [jours, places] : grilles) mesures.push_back(Mesurer(n, jours, places, graine, echantillon));
  std::printf("\nAllocations a search, median (target: the same on 5x10 and 5x48, nothing allocated a place):\n");
  for (uint32_t n : cours) {
    double petite = -1, grande = -1;
    for (const TMesure& m : mesures) {
      if (m.Cours != n) continue;
      if (m.Jours == 5 && m.Places == 10) petite = m.AllocationsParRecherche;
      if (m.Jours == 5 && m.Places == 48) grande = m.AllocationsParRecherche;
    }
    // The two bases are not the same courses at the same places: the few
    // allocations their cousins differ by are not the grid's.
    const double parPlace = (grande - petite) / (5 * 48 - 5 * 10);
    if (petite >= 0 && grande >= 0)
      std::printf("  %u courses: %.0f on 5x10, %.0f on 5x48, %.3f a place added (nothing a place: under 0.05) %s\n",
                  n, petite, grande, parPlace, Verdict(parPlace < 0.05));
  }
  Cousins(graine);
  plat::FinaliserUnites();
  return 0;
}
