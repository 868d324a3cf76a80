/*
 * Checks the rules on sites against small bases built by the tests: trip durations between sites,
 * site settings, the sites of a course, and sets of used sites with their weeks. Each test starts
 * from a new fixture whose base already holds the sites A and B, and the derived fixtures add
 * rooms, courses or a ready TSites. Records are written straight into the tables and then read
 * back through the rules. Where a rule goes through the site service, a fake service declared on
 * the base records the call, so a test sees both the returned value and what was asked of the
 * service.
 */
#include "rules/SupSites.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/translation/Traduction.h"
#include "model/services/ServiceZV_Site.h"
#include "model/tables/TableZV_TrajetSite.h"
#include "platform/text/Format.h"
#include "rules/testing/BaseReglesEssai.h"
#include "rules/testing/ServicesBaseEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

// The site service of the tests: records its calls.
class TServiceSiteEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceSite> {
  ZV_INTERFACES(TObjetInterfacable, IServiceSite)
 public:
  TServiceSiteEssai() : TObjetInterfacable(true) {}
  TRef<IResultat> ModifierNom(uint32_t ANumeroSite, const Chaine& ANom) override {
    Appels.push_back(u"ModifierNom " + ANom);
    // An empty result counts as success for the caller: SetNomSite returns true after it.
    return {};
  }
  void ModifierMaxChangementsProf(uint32_t AMax) override {
    Appels.push_back(plat::Format(u"ModifierMaxChangementsProf %d", {static_cast<int>(AMax)}));
  }
  void ModifierMaxChangementsEleves(uint32_t AMax) override {
    Appels.push_back(plat::Format(u"ModifierMaxChangementsEleves %d", {static_cast<int>(AMax)}));
  }
  // One text per call, in order of arrival; the tests compare the whole list, so an extra, missing
  // or reordered call makes them fail.
  std::vector<Chaine> Appels;
};

// The order of the members matters: A and B are initialised by Site(), which writes into e, so e
// must be built before them. The pointer b refers to the base inside e and owns nothing.
struct SitesEtTrajets : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  uint32_t A = Site(u"A"), B = Site(u"B");

  uint32_t Site(const Chaine& ANom) {
    return NouvelArticle(*e.B.XiSite(), e.E.Ident, [&](TypeSite& s) { s.Nom = ANom; });
  }
  uint32_t Trajet(uint32_t ADe, uint32_t AVers, int32_t ADuree) {
    return NouvelArticle(*e.B.XiTrajetSite(), e.E.Ident, [&](TypeTrajetSite& t) {
      t.NumeroSiteA = ADe;
      t.NumeroSiteB = AVers;
      t.DureeTrajet = ADuree;
    });
  }
  // A grid of APlacesParHeure places an hour (10 hours a day).
  void Grille(uint32_t APlacesParHeure) {
    e.B.ParametresTemps()->SetHeuresParJour(10);
    // A place lasts 60 / APlacesParHeure minutes: Grille(4) gives 40 places a day of 15 minutes
    // each, Grille(2) gives 20 places of 30 minutes.
    e.B.ParametresTemps()->SetPlacesParJour(10 * APlacesParHeure);
  }
  TypeDureeTrajetSite Duree(int32_t ACode) {
    Trajet(A, B, ACode);
    return Sites(b).GetDureeTrajetEntreSites(A, B);
  }
};

// A trip is stored for one direction. With only A to B recorded, asking for B to A gives no
// duration instead of the mirrored one.
TEST_F(SitesEtTrajets, UnTrajetNeVautQueDansSonSens) {
  Trajet(A, B, 30);
  EXPECT_EQ(Sites(b).GetDureeTrajetEntreSites(B, A), (TypeDureeTrajetSite{cDureeAucune, 0}));
  EXPECT_EQ(Sites(b).GetDureeTrajetEntreSites(A, B).Unite, cDureeEnPlaces);
}

// The sign and value of the stored code choose the unit: positive codes are minutes turned into
// places, zero is no delay, ordinary negative codes are days, and the KDelai constants are weeks.
TEST_F(SitesEtTrajets, DureesSelonLeCode) {
  struct Cas {
    uint32_t PlacesParHeure;
    int32_t Code;
    TypeDureeTrajetSite Attendu;
  };
  // Minutes are rounded up to whole places: 45 minutes at 4 places an hour are exactly 3 places,
  // but at 2 an hour they are 1.5 and so 2. For the largest code, 2147483647 * 6 / 60 =
  // 214748364.7, which gives 214748365.
  const Cas cas[] = {
      {4, 45, {cDureeEnPlaces, 3}},
      {2, 45, {cDureeEnPlaces, 2}},
      {2, 0, {cDureeAucune, 0}},
      {2, -3, {cDureeEnJours, 3}},
      {2, KDelaiTrajetSemaineSuivante, {cDureeEnSemaines, 1}},
      {2, KDelaiTrajetQuinzaineSuivante, {cDureeEnSemaines, 2}},
      {2, KDelaiTrajetMoisSuivant, {cDureeEnSemaines, 4}},
      // The lowest value negates beyond 32 bits: the longest delay in days.
      {2, std::numeric_limits<int32_t>::min(), {cDureeEnJours, std::numeric_limits<int32_t>::max()}},
      // Minutes times places per hour beyond 32 bits stay exact.
      {6, std::numeric_limits<int32_t>::max(), {cDureeEnPlaces, 214748365}},
  };
  for (const Cas& c : cas) {
    // A base for each case keeps a single trip between the two sites, so a duration can't come
    // from the trip of an earlier case.
    TestRegles::TBaseReglesEssai base;
    base.B.ParametresTemps()->SetHeuresParJour(10);
    base.B.ParametresTemps()->SetPlacesParJour(10 * c.PlacesParHeure);
    const uint32_t a = NouvelArticle(*base.B.XiSite(), base.E.Ident, [](TypeSite& s) { s.Nom = u"A"; });
    const uint32_t d = NouvelArticle(*base.B.XiSite(), base.E.Ident, [](TypeSite& s) { s.Nom = u"B"; });
    NouvelArticle(*base.B.XiTrajetSite(), base.E.Ident, [&](TypeTrajetSite& t) {
      t.NumeroSiteA = a;
      t.NumeroSiteB = d;
      t.DureeTrajet = c.Code;
    });
    EXPECT_EQ(Sites(&base.B).GetDureeTrajetEntreSites(a, d), c.Attendu) << c.Code;
  }
}

TEST_F(SitesEtTrajets, TextesDesDurees) {
  // One day has its own text, while larger numbers of days fill in a format: -5 is shown with 5.
  EXPECT_EQ(StrDureeTrajet(-1, b), Traduction(u"SupTrajetSitePasAvantDemain"));
  EXPECT_EQ(StrDureeTrajet(-5, b), plat::Format(Traduction(u"SupTrajetSitePasAvantNJours"), {5}));
  EXPECT_EQ(StrDureeTrajet(0, b), Traduction(u"SupTrajetSiteDelaiAucun"));
  EXPECT_EQ(StrDureeTrajet(KDelaiTrajetMoisSuivant, b), Traduction(u"SupTrajetSitePasAvantMoisProchain"));
  // The text of a duration in minutes depends on the grid, so the grid is set before 45 is
  // formatted.
  Grille(2);
  Chaine heure;
  FormaterDureeTrajetSurGrille(3, 2, heure);  // 45 minutes: 3 half-places
  EXPECT_EQ(StrDureeTrajet(45, b), heure);
}

TEST_F(SitesEtTrajets, ListesDeChoix) {
  Grille(4);
  // Choices count from zero while delays in days start at one, so choice n stands for the code -(n
  // + 1).
  EXPECT_EQ(TSites::DureeTrajetEnJourSurChoix(5), -6);
  EXPECT_EQ(TSites::DureeTrajetEnJourSurChoix(0), -1);
  EXPECT_EQ(TSites::DureeTrajetEnSemaineSurChoix(2), KDelaiTrajetMoisSuivant);
  // With 15-minute places, choice 2 is (2 + 1) * 15 = 45 minutes, and there is one choice for each
  // of the 40 places of the day.
  EXPECT_EQ(Sites(b).DureeTrajetSurChoix(2), 45);
  EXPECT_EQ(Sites(b).DureeTrajetNombreDeChoix(), 40u);
  int32_t rang = 0;
  // The way back from code to choice: 45 minutes give rank 45 / 15 - 1 = 2 among the hours, and -4
  // gives rank 3 among the days. The rank is relative to the list named by the returned type.
  EXPECT_EQ(Sites(b).GetTypePresentationDureeTrajet(45, rang), TPDTHeure);
  EXPECT_EQ(rang, 2);
  EXPECT_EQ(Sites(b).GetTypePresentationDureeTrajet(KDelaiTrajetQuinzaineSuivante, rang), TPDTSemaine);
  EXPECT_EQ(rang, 1);
  EXPECT_EQ(Sites(b).GetTypePresentationDureeTrajet(-4, rang), TPDTJour);
  EXPECT_EQ(rang, 3);
}

TEST_F(SitesEtTrajets, LePlusLongDesTrajetsEtLesSitesLointains) {
  TypeDureeTrajetSite d{cDureeEnPlaces, 8};
  // The unit is compared before the number: 1 day replaces 8 places, and 20 places don't replace 1
  // day. Numbers decide only between equal units, as with 3 days over 1.
  MaxDureeTrajetSite(d, {cDureeEnJours, 1});
  EXPECT_EQ(d, (TypeDureeTrajetSite{cDureeEnJours, 1}));
  MaxDureeTrajetSite(d, {cDureeEnPlaces, 20});
  EXPECT_EQ(d, (TypeDureeTrajetSite{cDureeEnJours, 1}));
  MaxDureeTrajetSite(d, {cDureeEnJours, 3});
  EXPECT_EQ(d, (TypeDureeTrajetSite{cDureeEnJours, 3}));
  // A trip of 30 minutes doesn't make a site distant; a delay of 2 days does, even in one
  // direction only.
  Trajet(A, B, 30);
  EXPECT_FALSE(Sites(b).BaseContientSiteLointain());
  Trajet(B, A, -2);
  EXPECT_TRUE(Sites(b).BaseContientSiteLointain());
}

TEST_F(SitesEtTrajets, ParametresDesSites) {
  TRef<TServiceSiteEssai> service(Creer<TServiceSiteEssai>());
  TestRegles::TListeServicesEssai liste(e.B);
  // The setters reach the service through the base, so the fake must be declared under its
  // interface identifier before they are called.
  liste.Declarer(IServiceSite::IID, service->AsIInterface());
  const TSites s = Sites(b);
  const uint32_t parJour = e.B.ParametresTemps()->PlacesParJour();
  // Values of a new base: rooms may change site as often as there are places in the day, and the
  // pause sits on the last place, counted from zero, but is not active.
  EXPECT_EQ(s.GetMaxChangements(G::Salle), parJour);
  EXPECT_EQ(s.GetPlacePause(4), parJour - 1);
  EXPECT_FALSE(s.GetActivationPause(4));
  // The last argument chooses the path: true writes the value directly, without the service, and
  // false asks the service. The maximum for rooms has no service path, so false is refused and
  // nothing is recorded.
  EXPECT_TRUE(s.SetMaxChangements(G::Salle, 3, true));
  EXPECT_FALSE(s.SetMaxChangements(G::Salle, 3, false));
  EXPECT_TRUE(service->Appels.empty());
  // TD and Classe share one maximum: what is set through the first is read through the second.
  EXPECT_TRUE(s.SetMaxChangements(G::TD, 2, true));
  EXPECT_EQ(s.GetMaxChangements(G::Classe), 2u);
  EXPECT_TRUE(s.SetMaxChangements(G::Professeur, 4, false));
  // Option goes to the service as a maximum for pupils.
  EXPECT_TRUE(s.SetMaxChangements(G::Option, 5, false));
  EXPECT_EQ(service->Appels,
            (std::vector<Chaine>{u"ModifierMaxChangementsProf 4", u"ModifierMaxChangementsEleves 5"}));
  EXPECT_EQ(s.GetMaxChangements(G::Professeur), 0u);  // the service changes the block, not the call
  EXPECT_TRUE(s.SetPlacePause(2, 7, true));
  EXPECT_EQ(s.GetPlacePause(2), 7u);
  EXPECT_TRUE(s.SetActivationPause(1, true, true));
  EXPECT_TRUE(s.GetActivationPause(1));
  EXPECT_TRUE(s.SetGenreActivation(SurPauses, true));
  EXPECT_TRUE(s.GetAAfficherColonneDe(TypeGenreSiteDe::SiteDeSalle));
  // The activation's operation is not among the fake's: the call fails.
  EXPECT_FALSE(s.SetGenreActivation(Aucune, false));
}

TEST_F(SitesEtTrajets, UnNomTropLongEstCoupe) {
  TRef<TServiceSiteEssai> service(Creer<TServiceSiteEssai>());
  TestRegles::TListeServicesEssai liste(e.B);
  liste.Declarer(IServiceSite::IID, service->AsIInterface());
  // The name is cut to 30 characters before the service receives it, so 40 become 30 and the call
  // still succeeds.
  const Chaine quarante(40, u'x');
  EXPECT_TRUE(Sites(b).SetNomSite(A, quarante));
  EXPECT_EQ(service->Appels, (std::vector<Chaine>{u"ModifierNom " + Chaine(30, u'x')}));
  // An unknown site is refused before the service is asked, which leaves the single earlier call
  // in the list.
  EXPECT_FALSE(Sites(b).SetNomSite(99, u"Absent"));
  EXPECT_EQ(service->Appels.size(), 1u);
}

TEST_F(SitesEtTrajets, SitesParOrdreDeNom) {
  // Created last but first by name, this site shows that the order follows names and not numbers.
  const uint32_t c = Site(u"0 premier");
  const TSites s = Sites(b);
  EXPECT_EQ(s.GetNombreSites(), 3u);
  // Positions in the sorted list start at 1, and an unknown number gets the count plus one, here
  // 4. The choice below starts at 0 instead, so choice 1 is the second name, A.
  EXPECT_EQ(s.GetNumeroSite(1), c);
  EXPECT_EQ(s.GetOrdreDansTri(B), 3u);
  EXPECT_EQ(s.GetOrdreDansTri(99), 4u);
  EXPECT_EQ(s.SelectionSitePourChoix(1), u"A");
}

TEST_F(SitesEtTrajets, DeuxBasesGardentLeursSites) {
  Trajet(A, B, 30);
  TestRegles::TBaseReglesEssai autre;
  const uint32_t x = NouvelArticle(*autre.B.XiSite(), autre.E.Ident, [](TypeSite& s) { s.Nom = u"X"; });
  const uint32_t y = NouvelArticle(*autre.B.XiSite(), autre.E.Ident, [](TypeSite& s) { s.Nom = u"Y"; });
  NouvelArticle(*autre.B.XiTrajetSite(), autre.E.Ident, [&](TypeTrajetSite& t) {
    t.NumeroSiteA = x;
    t.NumeroSiteB = y;
    t.DureeTrajet = -2;
  });
  // The test proves something only if both bases use the same numbers. A result kept by site
  // number alone, without regard to the base, would then show up as the other base's trip or name.
  ASSERT_EQ(x, A);
  ASSERT_EQ(y, B);
  EXPECT_EQ(Sites(b).GetDureeTrajetEntreSites(A, B).Unite, cDureeEnPlaces);
  EXPECT_EQ(Sites(&autre.B).GetDureeTrajetEntreSites(A, B), (TypeDureeTrajetSite{cDureeEnJours, 2}));
  EXPECT_EQ(Sites(&autre.B).GetNomSite(A), u"X");
  EXPECT_EQ(Sites(b).GetNomSite(A), u"A");
}

// --- Sites of a course ---

struct SitesDuCours : SitesEtTrajets {
  uint32_t Salle(uint32_t ASite) {
    return e.Ressource(G::Salle, [&](TypeRessource& r) { r.NumeroSite = ASite; });
  }
  // A placed course without site, with its rooms on their weeks, current.
  uint32_t CoursAvecSalles(std::initializer_list<std::pair<uint32_t, TypeDomaine>> ASalles) {
    const uint32_t c = e.CoursPlace(0, 1, DomaineComplet);
    for (const auto& [salle, semaines] : ASalles) e.RelationCours(c, salle, semaines);
    // The rules under test read the current course, so it is selected once its rooms are attached.
    e.B.XiCours()->AccederParNumero(c);
    return c;
  }
};

TEST_F(SitesDuCours, CoherenceDesSitesDesSalles) {
  const uint32_t sa = Salle(A), sb = Salle(B);
  // The rooms are on different sites but share no week, so the course is coherent. The site comes
  // back as 0, replacing the 99 set beforehand, and the table lists both sites.
  CoursAvecSalles({{sa, TypeDomaine::Intervalle(1, 10)}, {sb, TypeDomaine::Intervalle(11, 20)}});
  uint32_t site = 99;
  TypeTableauIndices sitesSalles;
  InitialiserTableauIndices(sitesSalles);
  EXPECT_TRUE(Sites(b).GetNumeroSiteDeCoursCourant(site, &sitesSalles, DomaineComplet));
  EXPECT_EQ(site, 0u);
  EXPECT_EQ(sitesSalles.NombreElements, 2u);
  LibererTableauIndices(sitesSalles);

  // Now both rooms hold week 10, and that one shared week on two sites is enough to make the
  // course incoherent.
  CoursAvecSalles({{sa, TypeDomaine::Intervalle(1, 10)}, {sb, TypeDomaine::Intervalle(10, 20)}});
  EXPECT_FALSE(Sites(b).GetNumeroSiteDeCoursCourant(site, nullptr, DomaineComplet));
  bool avecSalles = false;
  EXPECT_FALSE(Sites(b).GetNumeroSiteDeCourant(TypeGenreSiteDeCourant::SiteDeCoursCourantEtVerifieSitesSallesDeCours,
                                               site, avecSalles, DomaineComplet));
  EXPECT_TRUE(avecSalles);
  // On the weeks of one room only, the course is coherent.
  EXPECT_TRUE(Sites(b).GetNumeroSiteDeCoursCourant(site, nullptr, TypeDomaine::Intervalle(15, 20)));
}

TEST_F(SitesDuCours, UneSalleSansSiteCompteAuSitePrincipal) {
  // A room whose site number is 0 is counted on the main site, here B.
  e.B.XiSite()->FNumeroSitePrincipal = B;
  CoursAvecSalles({{Salle(0), DomaineComplet}});
  uint32_t site = 0;
  std::unique_ptr<TUsedSites> salles;
  EXPECT_TRUE(Sites(b).GetUsedSitesDeCoursCourant(site, salles, DomaineComplet));
  ASSERT_TRUE(salles);
  EXPECT_EQ(salles->GetNombre(), 1u);
  EXPECT_TRUE(salles->EstSitePresent(B));
  TypeTableauIndices liste;
  InitialiserTableauIndices(liste);
  EXPECT_EQ(salles->NumerosDeSite(liste), 1u);
  EXPECT_EQ(IndiceTableauIndices(liste, 1), B);
  LibererTableauIndices(liste);
}

TEST_F(SitesDuCours, UnCoursAvecSonSite) {
  // The course's own site takes precedence over its room's: the result is A although the room is
  // on B, and no set of room sites is built.
  const uint32_t c = e.CoursPlace(0, 1, TypeDomaine::Intervalle(1, 4), [&](TypeCours& x) { x.NumeroSite = A; });
  e.RelationCours(c, Salle(B));
  e.B.XiCours()->AccederParNumero(c);
  uint32_t site = 0;
  std::unique_ptr<TUsedSites> salles;
  EXPECT_TRUE(Sites(b).GetUsedSitesDeCoursCourant(site, salles, DomaineComplet));
  EXPECT_EQ(site, A);
  EXPECT_FALSE(salles);
  std::unique_ptr<TUsedSites> duCours;
  EXPECT_TRUE(Sites(b).GetUsedSitesDeCoursCourant(duCours, DomaineComplet, true, true));
  EXPECT_TRUE(duCours->EstSitePresent(A));
  // The full year was asked for, but the site is used only on the course's own weeks, 1 to 4.
  EXPECT_EQ(duCours->FAssoc.at(A)->FDomaine, TypeDomaine::Intervalle(1, 4));
  std::vector<TypeNomEtCouleur> noms;
  bool incoherent = true, chevrons = true;
  Sites(b).NomsEtCouleursSitesDuCours(c, DomaineComplet, noms, incoherent, chevrons);
  EXPECT_FALSE(incoherent);
  EXPECT_FALSE(chevrons);
  ASSERT_EQ(noms.size(), 1u);
  EXPECT_EQ(noms[0].Nom, u"A");
}

// --- Sets of used sites ---

struct SitesUtilises : SitesEtTrajets {
  // Initialised after the base fixture, so its base and both sites already exist.
  TSites s = Sites(b);
};

TEST_F(SitesUtilises, CollisionsReductionEtFusion) {
  // The set works within treatment weeks 1 to 30. What is added is cut to them, and an addition
  // wholly outside, such as weeks 31 to 40, leaves the site's weeks as they were.
  TUsedSites u(s, true, 0, TypeDomaine::Intervalle(1, 30));
  u.Add(A, TypeDomaine::Intervalle(1, 10), 0, 0);
  u.Add(B, TypeDomaine::Intervalle(8, 40), 0, 0);  // cut to the treatment weeks
  EXPECT_EQ(u.FAssoc.at(B)->FDomaine, TypeDomaine::Intervalle(8, 30));
  u.Add(A, TypeDomaine::Intervalle(31, 40), 0, 0);  // nothing within the treatment
  EXPECT_EQ(u.FAssoc.at(A)->FDomaine, TypeDomaine::Intervalle(1, 10));
  // A holds weeks 1 to 10 and B weeks 8 to 30, so they collide on 8 to 10: week 9 is a collision,
  // week 2 belongs to A alone, and an empty domain never collides.
  EXPECT_TRUE(u.EstEnCollision(A, {9}));
  EXPECT_FALSE(u.EstEnCollision(A, {2}));
  EXPECT_FALSE(u.EstEnCollision(A, TypeDomaine()));
  std::unique_ptr<TUsedSites> collision;
  EXPECT_TRUE(u.GetUsedSitesDesSitesEnCollision(DomaineComplet, collision));
  EXPECT_EQ(collision->GetNombre(), 2u);
  EXPECT_EQ(collision->FDomaineTraitement, TypeDomaine::Intervalle(8, 10));
  collision.reset();
  uint32_t premier = 0;
  EXPECT_TRUE(u.NumeroSitePremierUtilise(premier));
  EXPECT_EQ(premier, A);
  // Reducing to weeks 11 to 20 empties A, which leaves the set, and cuts B to 11 to 20. The merges
  // below start from this reduced set.
  EXPECT_EQ(u.ReduitUsedSites(TypeDomaine::Intervalle(11, 20)), TypeDomaine::Intervalle(11, 20));
  EXPECT_FALSE(u.EstSitePresent(A));

  TUsedSitesAvecUtilisateurs autres(s, true, 0, DomaineComplet);
  // Two users of the same site keep separate entries under it, while their weeks 1 and 2 add up in
  // its domain.
  autres.Add(A, {1}, 7, 70);
  autres.Add(A, {2}, 8, 80);
  EXPECT_EQ(autres.FAssoc.at(A)->NombreUsedSiteAvecUtilisateur(), 2u);
  std::unique_ptr<TUsedSites> ensemble;
  u.Fusionne(&autres, true, &ensemble);
  ASSERT_TRUE(ensemble);
  EXPECT_EQ(ensemble->GetNombre(), 2u);
  EXPECT_FALSE(u.MemesNumerosDeSite(*u.CreerVide(true, DomaineComplet)));
  EXPECT_TRUE(ensemble->MemesNumerosDeSite(*ensemble));
  // A comes from the other set with weeks 1 and 2, B from this one with weeks 11 to 20; they share
  // no week, so both keep all of theirs.
  std::unique_ptr<TUsedSites> masquant = u.FusionneMasquant(&autres);
  ASSERT_TRUE(masquant);
  EXPECT_EQ(masquant->FAssoc.at(A)->FDomaine, (TypeDomaine{1, 2}));
  EXPECT_EQ(masquant->FAssoc.at(B)->FDomaine, TypeDomaine::Intervalle(11, 20));
  auto liste = ensemble->ListeDesUsedSite();
  // The walk starts at -1 and the call that finds nothing more puts the index back to -1, so the
  // same variable can start another walk.
  int32_t i = -1;
  TUsedSite* suivant = nullptr;
  EXPECT_TRUE(liste->GetNextUsedSite(i, suivant));
  EXPECT_EQ(suivant->FNumeroSite, A);
  EXPECT_TRUE(liste->GetNextUsedSite(i, suivant));
  EXPECT_FALSE(liste->GetNextUsedSite(i, suivant));
  EXPECT_EQ(i, -1);
}

TEST_F(SitesUtilises, NumeroDuSiteSelonLeNombre) {
  TUsedSites u(s, true, 0, DomaineComplet);
  uint32_t site = 9;
  TypeDomaine semaines{1};
  bool coherent = false;
  // An empty set succeeds with site 0 and no weeks, overwriting the values set above.
  EXPECT_TRUE(u.GetNumeroSite(site, semaines, coherent));
  EXPECT_EQ(site, 0u);
  EXPECT_TRUE(semaines.EstVide());
  EXPECT_TRUE(coherent);
  u.Add(A, {3}, 0, 0);
  EXPECT_TRUE(u.GetNumeroSite(site, semaines, coherent));
  EXPECT_EQ(site, A);
  EXPECT_EQ(semaines, TypeDomaine{3});
  u.Add(B, {4}, 0, 0);
  // With two sites there is no single number to give, so the call fails, yet A on week 3 and B on
  // week 4 stay coherent. Adding week 3 to B makes them overlap, and only then does coherence
  // fall.
  EXPECT_FALSE(u.GetNumeroSite(site, semaines, coherent));
  EXPECT_TRUE(coherent);
  u.Add(B, {3}, 0, 0);
  EXPECT_FALSE(u.GetNumeroSite(site, semaines, coherent));
  EXPECT_FALSE(coherent);
}

}  // namespace
