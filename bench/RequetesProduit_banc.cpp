// The query objects of the working copy over the generated university
// (about 60 000 courses, 200 000 course relations, 40 000 students): the
// p50 and p99 of each query on random articles, and the time of the two
// whole-table walks.
//
//   zv_requetes_produit_banc [--profil ecole|universite] [--graine N] [--regles 1] [--affichage 1]
//
// With --regles 1 only the measurements of the course and resource rules
// run; with --affichage 1 only those of the booking-request and display
// queries.
//
// Targets: ListeRessourcesDeCoursNumero (every genre and week) p99 under
// 5 us; NumerosCoursDeRessourceNumero of a teacher under 10 us;
// NumerosElevesDeCoursNumero under 30 us; ListeCoursEtDomaineDeRessourceNumero
// of a room under 30 us; AjouterSeancesSurPeriodePourEleve over one week
// under 100 us; DomaineRessourceTotalementIndisponible under 10 us;
// AuMoinsUnCoursAvecAppelOblig (none set) under 2 ms; AjouterSeancesSurPeriode
// over the year under 60 ms; ListeDemandeReservation of a user copy under
// 2 ms; EstUnJourFerie under 1 us; ListeEtudiants of a guardian, with
// classes, under 20 us; GetTableauSallesTrieesParSite of every room under
// 2 ms; ListeCoursDeRessource of a teacher under 20 us;
// ListeRessourcesAssociees of a group with its parts under 20 us;
// VerifierModificationDomainesCoursCourant adding one week under 20 us; a
// pass of ParcourirCoursDeLaRessourceCourante over every resource with a
// counting routine under 150 ms. CI builds it and does not run it.
// Course rules: CompterCoursSaufPere p99 under 20 us; ComparerCours (mask
// 0x7FFF) p99 under 5 us; GetDureeTrajetEntreSites p99 under 0.5 us; the
// courses of every teacher between two dates (one month) under 60 ms.
// Visibility per user group: the six fills of the visibility tables
// together under 60 ms; MettreAJourVisibiliteCoursCourant over every course,
// filtering on, under 200 ms; EstRessourceVisible p99 under 0.5 us.
// Per-user settings: one settings body (every subject, curriculum and
// module extracted) written and read back under 1 ms.
// Resource editing: DomaineCoursCourantSurRessources for a class in one of
// its courses p99 under 200 us.
// Resource occupation: CalculerOccupationRessourceCourante of a teacher on
// every week p99 under 50 us, of a room group (of three rooms, made by the
// bench) under 300 us;
// CalculerOccupationToutesRessources under 500 ms;
// MettreAJourRessourceSiNecessaire of a marked teacher p99 under 100 us.
// Group and resource links: LienEntreRessources of two classes p99 under
// 500 us.
// Consistency tests: TesterCours without repair p99 under 300 us; the
// whole-base verification in AvecExtraction under 3 s, its causes and
// counters printed.
// After loading: ReparerCoursApresChargement outside a conversion under
// 20 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "generation/GenerateurBase.h"
#include "bench/MesuresProcessus.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "platform/init/Unites.h"
#include "users/droits/AutorisationEdition.h"
#include "rules/ReglesZV.h"
#include "rules/SupApresChargement.h"
#include "rules/SupCours.h"
#include "rules/SupDispo.h"
#include "rules/SupMAJRessource.h"
#include "rules/SupTauxOccupation.h"
#include "rules/SupTests.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupDomainesCours.h"
#include "rules/SupEdite.h"
#include "rules/SupGroup.h"
#include "rules/SupJourFerie.h"
#include "rules/SupParcours.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupSites.h"
#include "rules/SupVisibilite.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "model/base/MajGlobalesTablesXiZV.h"
#include "rules/requetes/RequetesVisu.h"
#include "rules/requetes/Requetes_DemandeReservation.h"
#include "rules/requetes/Requetes_Cours.h"
#include "rules/requetes/Requetes_Ressources.h"
#include "rules/requetes/Requetes_Seance.h"
#include "users/parametres/EnteteParametresUtilisateur.h"

namespace {

using horloge = std::chrono::steady_clock;

using banc::Millisecondes;

// The p50 and p99 of one query, in microseconds, over random keys.
template <class F>
void Centiles(const char* ANom, double ACible, const std::vector<uint32_t>& ACles, F ARequete) {
  if (ACles.empty()) {
    std::printf("  %-45s no article to ask\n", ANom);
    return;
  }
  const int fois = 100000;
  size_t total = 0;
  const std::vector<double> durees = banc::DureesTriees(ACles, ARequete, total, fois);
  const double p99 = durees[durees.size() * 99 / 100];
  std::printf("  %-45s p50 %7.2f us, p99 %7.2f us (target %g us) %s, %.1f items a call\n", ANom,
              durees[durees.size() / 2], p99, ACible, p99 < ACible ? "met" : "MISSED",
              static_cast<double>(total) / fois);
}

// The best and the median of a few runs of a whole-table walk, in ms.
template <class F>
void Parcours(const char* ANom, double ACible, F AParcours) {
  std::vector<double> durees;
  size_t total = 0;
  for (int i = 0; i < 9; ++i) {
    const auto t = horloge::now();
    total = AParcours();
    durees.push_back(Millisecondes(horloge::now() - t));
  }
  std::sort(durees.begin(), durees.end());
  std::printf("  %-45s best %7.2f ms, median %7.2f ms (target %g ms) %s, %zu items\n", ANom, durees.front(),
              durees[durees.size() / 2], ACible, durees[durees.size() / 2] < ACible ? "met" : "MISSED", total);
}

// The course test on random courses, then one whole-base verification that
// records without repairing.
void MesurerTests(TBaseXiZV& b) {
  Centiles("TesterCours (no repair)", 300, b.XiCours()->NumerosArticles(),
           [&](uint32_t c) { return static_cast<size_t>(TesterCours(c, false, &b)); });
  TCardinalDynArray extraits;
  const auto t = horloge::now();
  const bool trouve = VerifierLaBase(AvecExtraction, extraits, &b);
  const double ms = Millisecondes(horloge::now() - t);
  const TEtatTestsZV& e = EtatTests(&b);
  std::printf("  %-45s %7.0f ms (target 3000 ms) %s, causes found %s:", "TesterLaBase (AvecExtraction)", ms,
              ms < 3000 ? "met" : "MISSED", trouve ? "yes" : "no");
  for (int c = 0; c <= static_cast<int>(ProtectionCoursSansCours); ++c)
    if (e.Causes.Contient(static_cast<TypeCauseReparation>(c))) std::printf(" %d", c);
  std::printf("; %u on courses, %u on resources, %u on others, %zu courses extracted\n", e.NombreCausesCours,
              e.NombreCausesRessources, e.NombreCausesAutres, extraits.size());
  // How many courses and resources carry each cause afterwards (the counters
  // above count findings and stop at 65535).
  std::vector<size_t> cours(static_cast<size_t>(ProtectionCoursSansCours) + 1, 0), ressources(cours.size(), 0);
  size_t coursTouches = 0;
  for (uint32_t n : b.XiCours()->NumerosArticles()) {
    const TypeCausesReparation causes = b.XiCours()->GetArticle(n)->FContenu.CauseReparation;
    coursTouches += !causes.EstVide();
    for (size_t c = 0; c < cours.size(); ++c) cours[c] += causes.Contient(static_cast<TypeCauseReparation>(c));
  }
  for (uint32_t n : b.XiRessource()->NumerosArticles())
    for (size_t c = 0; c < ressources.size(); ++c)
      ressources[c] += b.XiRessource()->GetArticle(n)->FContenu.CauseReparation.Contient(static_cast<TypeCauseReparation>(c));
  std::printf("  %-45s %zu courses with a cause; by cause (courses/resources):", "", coursTouches);
  for (size_t c = 0; c < cours.size(); ++c)
    if (cours[c] || ressources[c]) std::printf(" %zu: %zu/%zu", c, cours[c], ressources[c]);
  std::printf("\n");
}

// Group and resource links: how each class relates to another one drawn
// from the list (their genres, their groups, then whether the first one's
// courses keep the other busy).
void MesurerLiensEntreRessources(TBaseXiZV& ABase, const std::vector<uint32_t>& AClasses) {
  if (AClasses.size() < 2) {
    std::printf("  %-45s fewer than two classes\n", "LienEntreRessources (two classes)");
    return;
  }
  const auto autre = [&](uint32_t c) { return AClasses[(uint64_t{c} * 7919 + 13) % AClasses.size()]; };
  std::vector<size_t> codes(5, 0);
  Centiles("LienEntreRessources (two classes)", 500, AClasses, [&](uint32_t c) {
    ++codes[std::min<uint32_t>(LienEntreRessources(c, autre(c), &ABase), 4)];
    return size_t{1};
  });
  std::printf("  %-45s codes 0: %zu, 1: %zu, 2: %zu, 3: %zu, 4: %zu\n", "", codes[0], codes[1], codes[2], codes[3],
              codes[4]);
  // The pairs that go through every course of the first class.
  std::vector<uint32_t> sansConflit;
  for (uint32_t c : AClasses)
    if (LienEntreRessources(c, autre(c), &ABase) == 0) sansConflit.push_back(c);
  Centiles("LienEntreRessources (two classes, answer 0)", 500, sansConflit,
           [&](uint32_t c) { return static_cast<size_t>(LienEntreRessources(c, autre(c), &ABase) == 0); });
}

// The course repair after loading, outside a conversion of the time grid:
// the pass over every course (the first run repairs what needs it, the
// others find nothing to do).
void MesurerReparationApresChargement(TBaseXiZV& B) {
  Parcours("ReparerCoursApresChargement (outside a conversion)", 20, [&] {
    ReparerCoursApresChargement(&B);
    return static_cast<size_t>(B.XiCours()->NombreArticles());
  });
}

int Mesurer(const TypeProfilBase& AProfil, uint64_t AGraine, bool ASeulementRegles, bool ASeulementAffichage) {
  TEnregistrementReglesZV regles;
  TPossede<TBaseXiZV> base = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
  const auto t = horloge::now();
  GenererBaseProduit(net.get(), AProfil, AGraine);
  TBaseXiZV& b = *base;
  std::printf("%s (seed %llu): generated in %.0f ms, %u courses, %u course relations, %u students\n",
              plat::ToUtf8(AProfil.Nom).c_str(), static_cast<unsigned long long>(AGraine),
              Millisecondes(horloge::now() - t), b.XiCours()->NombreArticles(), b.XiRelationCours()->NombreArticles(),
              b.XiEleve()->NombreArticles());
  // The whole-table walk is measured with no course asking for a roll call.
  for (uint32_t n : b.XiCours()->NumerosArticles()) {
    TypeCours c;
    b.XiCours()->Get(n, c);
    if (!c.AppelOblig) continue;
    c.AppelOblig = false;
    b.XiCours()->ModifierArticle(n, c);
  }

  auto& cours = *static_cast<TRequetesCours*>(b.RequetesCours());
  auto& seances = *static_cast<TRequetesSeance*>(b.RequetesSeance());
  auto& disponibilite = *static_cast<TRequetesDisponibilite*>(b.RequetesDisponibilite());
  const std::vector<uint32_t> numerosCours = b.XiCours()->NumerosArticles();
  std::vector<uint32_t> professeurs, salles;
  for (uint32_t n : b.XiRessource()->NumerosArticles()) {
    const TypeGenreRessource g = b.XiRessource()->GetArticle(n)->FContenu.Genre;
    if (g == TypeGenreRessource::Professeur) professeurs.push_back(n);
    if (g == TypeGenreRessource::Salle) salles.push_back(n);
  }
  const std::vector<uint32_t> eleves = b.XiEleve()->NumerosArticles();
  const uint32_t derniere = b.ParametresTemps()->PlacesParSemaine() - 1;

  if (!ASeulementRegles && !ASeulementAffichage) {
    Centiles("ListeRessourcesDeCoursNumero", 5, numerosCours, [&](uint32_t c) {
      return cours.ListeRessourcesDeCoursNumero(c, DomaineComplet, KTousGenresRessources).size();
    });
    Centiles("NumerosCoursDeRessourceNumero (teacher)", 10, professeurs,
             [&](uint32_t p) { return cours.NumerosCoursDeRessourceNumero(p).size(); });
    Centiles("NumerosElevesDeCoursNumero", 30, numerosCours,
             [&](uint32_t c) { return cours.NumerosElevesDeCoursNumero(c, DomaineComplet).size(); });
    Centiles("ListeCoursEtDomaineDeRessourceNumero (room)", 30, salles,
             [&](uint32_t s) { return cours.ListeCoursEtDomaineDeRessourceNumero(s).size(); });
    TListeSeances liste;
    Centiles("AjouterSeancesSurPeriodePourEleve (one week)", 100, eleves, [&](uint32_t e) {
      liste.clear();
      seances.AjouterSeancesSurPeriodePourEleve(liste, e, {10}, 0, derniere);
      return liste.size();
    });
    Centiles("DomaineRessourceTotalementIndisponible", 10, professeurs,
             [&](uint32_t p) { return disponibilite.DomaineRessourceTotalementIndisponible(p).CompterSemaines(); });
    Parcours("AuMoinsUnCoursAvecAppelOblig (none set)", 2,
             [&] { return static_cast<size_t>(cours.AuMoinsUnCoursAvecAppelOblig()); });
    Parcours("AjouterSeancesSurPeriode (the year)", 60, [&] {
      liste.clear();
      seances.AjouterSeancesSurPeriode(liste, DomaineComplet, 0, derniere);
      return liste.size();
    });
  }
  if (!ASeulementRegles) {
    auto& demandes = *static_cast<TRequetesDemandeReservation*>(b.RequetesDemandeReservation());
    auto& visuRessources = *static_cast<TRequetesVisuRessources*>(b.RequetesVisuRessources());
    auto& visuResponsable = *static_cast<TRequetesVisuResponsable*>(b.RequetesVisuResponsable());
    std::printf("  %u booking requests, %u holidays, %u guardians, %zu rooms\n", b.XiDemandeReservation()->NombreArticles(),
                b.XiJourFerie()->NombreArticles(), b.XiResponsable()->NombreArticles(), salles.size());
    Centiles("ListeDemandeReservation (user copy)", 2000, b.XiCopieUtilisateur()->NumerosArticles(), [&](uint32_t c) {
      return demandes.ListeDemandeReservation({TypeGenreAdministre::User, c}).size();
    });
    std::vector<uint32_t> jours(365);
    for (uint32_t i = 0; i < jours.size(); ++i) jours[i] = i;
    const TDateTime premiere = b.ParametresTemps()->PremiereDate();
    Centiles("EstUnJourFerie", 1, jours,
             [&](uint32_t j) { return static_cast<size_t>(EstUnJourFerie(*b.XiJourFerie(), premiere + j)); });
    Centiles("ListeEtudiants (guardian, with classes)", 20, b.XiResponsable()->NumerosArticles(),
             [&](uint32_t r) { return visuResponsable.ListeEtudiants(r, true).size(); });
    Parcours("GetTableauSallesTrieesParSite (every room)", 2,
             [&] { return visuRessources.GetTableauSallesTrieesParSite(salles).size(); });
  }
  if (ASeulementAffichage) {
    net.Remplacer();
    return 0;
  }

  // The course rules. The generated base relates no group to classes and
  // few classes to parts: each group is given three classes, each class two
  // TD groups and two options.
  std::vector<uint32_t> groupes, classes, tds, options;
  for (uint32_t n : b.XiRessource()->NumerosArticles()) {
    const TypeGenreRessource g = b.XiRessource()->GetArticle(n)->FContenu.Genre;
    if (g == TypeGenreRessource::Groupe) groupes.push_back(n);
    if (g == TypeGenreRessource::Classe) classes.push_back(n);
    if (g == TypeGenreRessource::TD) tds.push_back(n);
    if (g == TypeGenreRessource::Option) options.push_back(n);
  }
  auto relier = [&](uint32_t AHaut, uint32_t ABas) {
    TXiRelationRessources* relations = b.XiRelationRessources();
    if (relations->NumeroArticleDeRessource1EtRessource2(AHaut, ABas)) return;
    TypeRelationRessources r;
    relations->InitialiserArticle(r);
    r.Ident = relations->GetIdentValide();
    r.GenreRessource1 = b.XiRessource()->GenreRessourceNumero(AHaut);
    r.NumeroRessource1 = AHaut;
    r.GenreRessource2 = b.XiRessource()->GenreRessourceNumero(ABas);
    r.NumeroRessource2 = ABas;
    relations->CreerArticle(r);
  };
  if (!tds.empty() && !options.empty())
    for (size_t i = 0; i < classes.size(); ++i)
      for (size_t k = 0; k < 2; ++k) {
        relier(classes[i], tds[(2 * i + k) % tds.size()]);
        relier(classes[i], options[(2 * i + k) % options.size()]);
      }
  if (!classes.empty())
    for (size_t i = 0; i < groupes.size(); ++i)
      for (size_t k = 0; k < 3; ++k) relier(groupes[i], classes[(3 * i + k) % classes.size()]);
  TypeSelectionCoursDeRessource toutes;
  toutes.Domaine = DomaineComplet;
  TCardinalDynArray numeros;
  Centiles("ListeCoursDeRessource (teacher)", 20, professeurs, [&](uint32_t p) {
    ListeCoursDeRessource(p, toutes, numeros, false, &b);
    return numeros.size();
  });
  Centiles("ListeRessourcesAssociees (group, with parts)", 20, groupes, [&](uint32_t g) {
    ListeRessourcesAssociees(g, true, false, numeros, &b);
    return numeros.size();
  });
  MesurerLiensEntreRessources(b, classes);
  SetModeModification(true);
  MettreAJourAutorisation();
  Centiles("VerifierModificationDomainesCoursCourant (+1 week)", 20, numerosCours, [&](uint32_t c) {
    b.XiCours()->AccederParNumero(c);
    TypeModificationDomainesCours m;
    const TypeDomaine libres = DomaineComplet - b.XiCours()->ArticleCourant.DomaineCours;
    if (!libres.EstVide()) m.DCAAjouter.Inclure(libres.ChercherLaPremiereSemaine());
    return static_cast<size_t>(VerifierModificationDomainesCoursCourant(m, &b) == KDomainesAcceptes);
  });
  const std::vector<uint32_t> ressources = b.XiRessource()->NumerosArticles();
  Parcours("ParcourirCoursDeLaRessourceCourante (every resource)", 150, [&] {
    size_t vus = 0;
    for (uint32_t r : ressources) {
      b.XiRessource()->AccederParNumero(r);
      ParcourirCoursDeLaRessourceCourante([&] { return ++vus, false; }, toutes, &b);
    }
    return vus;
  });

  // Course rules.
  TypeNombresCoursSaufPere nombres;
  Centiles("CompterCoursSaufPere", 20, numerosCours, [&](uint32_t) {
    CompterCoursSaufPere(nombres, &b);
    return static_cast<size_t>(nombres.Tous);
  });
  Centiles("ComparerCours (mask 0x7FFF)", 5, numerosCours, [&](uint32_t c) {
    const uint32_t autre = numerosCours[c % numerosCours.size()];
    return static_cast<size_t>(ComparerCours(c, autre, 0x7FFF, &b).EstVide());
  });
  const std::vector<uint32_t> sites = b.XiSite()->NumerosArticles();
  const TSites reglesSites = Sites(&b);
  Centiles("GetDureeTrajetEntreSites", 0.5, sites, [&](uint32_t s) {
    return static_cast<size_t>(reglesSites.GetDureeTrajetEntreSites(s, sites[(s * 7) % sites.size()]).Duree);
  });
  const TDateTime debut = b.ParametresTemps()->PremiereDate() + 28, fin = debut + 30;
  Parcours("courses of every teacher between two dates (one month)", 60, [&] {
    size_t vus = 0;
    TypeTableauIndices entre;
    InitialiserTableauIndices(entre);
    for (uint32_t p : professeurs) {
      b.XiRessource()->AccederParNumero(p);
      ViderTableauIndices(entre);
      ParcourirCoursDeLaRessourceCourante(AjouterCoursCourantSiEntreDates(entre, debut, fin, &b), toutes, &b);
      vus += entre.NombreElements;
    }
    LibererTableauIndices(entre);
    return vus;
  });

  // Visibility per user group, over the working copy.
  TRef<IMajGlobalesTablesXi> globales{::Creer<TMajGlobalesTablesXiZV>()};
  globales->MettreAJourGlobales(0, &b);
  Parcours("the six fills of the visibility tables", 60, [&] {
    CreerTablesVisibilite();
    InitialiserVisibilites();
    return static_cast<size_t>(TableVisibiliteRessource()->NombreArticles() + TableVisibiliteEleve()->NombreArticles());
  });
  // The user's settings, filtering on.
  TParametresUtilisateur parametres(&b, b.ParametresTemps());
  parametres.SetFiltrageDonneesActif(true);
  Parcours("MettreAJourVisibiliteCoursCourant (every course, filtering)", 200, [&] {
    for (uint32_t c : numerosCours) {
      b.XiCours()->AccederParNumero(c);
      MettreAJourVisibiliteCoursCourant();
    }
    return numerosCours.size();
  });
  Centiles("EstRessourceVisible", 0.5, ressources, [&](uint32_t r) { return static_cast<size_t>(EstRessourceVisible(r)); });
  LibererTablesVisibilite();
  globales->MettreAJourGlobales(0, nullptr);
  // Per-user settings.
  TParametresUtilisateur preferences(&b, b.ParametresTemps());
  for (uint32_t n : b.XiMatiere()->NumerosArticles()) preferences.MatieresExtraites().Ajouter(n);
  for (uint32_t n : b.XiCursus()->NumerosArticles()) preferences.CursusExtraits().Ajouter(n);
  for (uint32_t n : b.XiModule()->NumerosArticles()) preferences.ModulesExtraits().Ajouter(n);
  TParametresUtilisateur relues(&b, b.ParametresTemps());
  Parcours("one settings body written and read back", 1, [&] {
    TMemoryStream flux;
    {
      TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
      preferences.EcrireParametresUtilisateur(f.get(), VersionParametresUtilisateur());
    }
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    relues.LireParametresUtilisateur(f.get(), VersionParametresUtilisateur());
    return static_cast<size_t>(flux.GetSize());
  });
  // Resource editing: the free weeks of a class in one of its courses.
  std::vector<uint32_t> coursDeClasse(b.XiRessource()->NumerosArticles().back() + 1, 0), classesAvecCours;
  for (uint32_t c : classes) {
    const TCardinalDynArray relations = b.XiRelationCours()->NumerosArticlesDeRessourceNumero(c);
    if (relations.empty()) continue;
    coursDeClasse[c] = b.XiRelationCours()->GetArticle(relations[relations.size() / 2])->FContenu.NumeroCours;
    classesAvecCours.push_back(c);
  }
  Centiles("DomaineCoursCourantSurRessources (class)", 200, classesAvecCours, [&](uint32_t c) {
    b.XiRessource()->AccederParNumero(c);
    b.XiCours()->AccederParNumero(coursDeClasse[c]);
    TypeDomaine libres;
    DomaineCoursCourantSurRessources(true, DomaineComplet, 0, 0, libres, &b);
    return static_cast<size_t>(libres.CompterSemaines());
  });
  // Resource occupation, with those settings.
  // The generated base has no room group: one room in four becomes the
  // group of the next three (50 groups at the most).
  std::vector<uint32_t> groupesDeSalles;
  for (size_t i = 0; i + 3 < salles.size() && groupesDeSalles.size() < 50; i += 4) {
    TypeRessource groupe;
    b.XiRessource()->Get(salles[i], groupe);
    groupe.NombreSalles = 3;
    b.XiRessource()->ModifierArticle(salles[i], groupe);
    relier(salles[i], salles[i]);
    for (size_t k = 1; k <= 3; ++k) relier(salles[i], salles[i + k]);
    groupesDeSalles.push_back(salles[i]);
  }
  size_t relationsMax = 0, disponibilitesMax = 0;
  for (uint32_t g : groupesDeSalles) {
    disponibilitesMax = std::max(disponibilitesMax, b.XiDisponibiliteRessource()->NumerosArticlesDArticleNumero(g).size());
    size_t n = b.XiRelationCours()->NumerosArticlesDeRessourceNumero(g).size();
    TCardinalDynArray dansLeGroupe;
    ListeSallesDuGroupe(g, dansLeGroupe, &b);
    for (uint32_t s : dansLeGroupe) n += b.XiRelationCours()->NumerosArticlesDeRessourceNumero(s).size();
    relationsMax = std::max(relationsMax, n);
  }
  std::printf("  %zu room groups, at most %zu course relations and %zu availability entries in one\n",
              groupesDeSalles.size(), relationsMax, disponibilitesMax);
  const auto occupation = [&](uint32_t r) {
    b.XiRessource()->AccederParNumero(r);
    CalculerOccupationRessourceCourante(true, MasqueSemainesAnnee, {}, &b);
    return static_cast<size_t>(OccupationRessource()->Case(0, 0) & KMasqueNumeroOccupation);
  };
  Centiles("CalculerOccupationRessourceCourante (teacher)", 50, professeurs, occupation);
  Centiles("CalculerOccupationRessourceCourante (room group)", 300, groupesDeSalles, occupation);
  LibererOccupation();
  Parcours("CalculerOccupationToutesRessources", 500, [&] {
    CalculerOccupationToutesRessources(&b);
    return static_cast<size_t>(b.XiRessource()->NombreArticles());
  });
  Centiles("MettreAJourRessourceSiNecessaire (teacher)", 100, professeurs, [&](uint32_t p) {
    AjouterRessourceAMettreAJour(p);
    MettreAJourRessourceSiNecessaire(p, &b);
    return static_cast<size_t>(b.XiRessource()->GetArticle(p)->FContenu.TauxOccupation1 > 0);
  });
  ViderRessourcesAMettreAJour();
  LibererOccupation();
  MesurerTests(b);
  MesurerReparationApresChargement(b);
  net.Remplacer();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  plat::InitialiserUnites();
  Chaine nom = u"universite";
  uint64_t graine = 1;
  bool seulementRegles = false;
  bool seulementAffichage = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--profil") == 0) nom = plat::FromUtf8(argv[i + 1]);
    if (std::strcmp(argv[i], "--graine") == 0) graine = std::stoull(argv[i + 1]);
    if (std::strcmp(argv[i], "--regles") == 0) seulementRegles = std::strcmp(argv[i + 1], "0") != 0;
    if (std::strcmp(argv[i], "--affichage") == 0) seulementAffichage = std::strcmp(argv[i + 1], "0") != 0;
  }
  int code = 2;
  if (const std::optional<TypeProfilBase> profil = ProfilDeNom(nom))
    code = Mesurer(*profil, graine, seulementRegles, seulementAffichage);
  else
    std::fprintf(stderr, "unknown profile %s\n", plat::ToUtf8(nom).c_str());
  plat::FinaliserUnites();
  return code;
}
