/*
 * Judges the places of an evaluated course by the sites it and its neighbours use, with four kinds
 * of constraint over one base class. The generators first look up the course's sites and create
 * nothing without them; each constraint then keeps its own copy. For a cousin, AccepterCousinage
 * fills FSitesDuCousin and ContribuerCousinageFixe turns those sites into forbidden starts,
 * ranges, distances or slot marks. CalculerDiagnostic later reads that stored state for one place.
 * Initialiser has to run before the contributions in the kinds that override it, because it
 * prepares the tables they use.
 */
#include "engine/contraintes/SupDefContrainteSite_.h"

#include <algorithm>
#include <cstdlib>

#include "engine/contraintes/GenerationParRessource.h"
#include "model/base/BaseXiZV.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {

// The downcast is unchecked, so these constraints can only be built on a context that really is a
// TContexteEvalCours.
TBaseXiZV& BaseDe(TContexteEval* AContexte) { return *static_cast<TContexteEvalCours&>(*AContexte).Base(); }

const TRequetesSites& RequetesSites(TContexteEval* AContexte) {
  return *static_cast<const TRequetesSites*>(BaseDe(AContexte).RequetesSites());
}

}  // namespace

// --- The common base ---

TContrainteSite::TContrainteSite(TContexteEval* AContexte, TRessourceEvaluee* ARessource,
                                 const TAssociationCardinalDomaine* ASitesConcernes)
    : TContrainteCousins(AContexte, ARessource), FSitesDuCousin(CreerPossede<TAssociationCardinalDomaine>()) {
  // The copy matters: _GenererContraintes passes a pointer to an association that it destroys on
  // return, while the constraints live on.
  if (ASitesConcernes) {
    FSitesConcernes = CreerPossede<TAssociationCardinalDomaine>();
    FSitesConcernes->Assign(*ASitesConcernes);
  } else {
    // This can leave FSitesConcernes null, which is why the methods below test it before use.
    FSitesConcernes = GetSitesConcernesCoursEvalue(AContexte);
  }
}

TPossede<TAssociationCardinalDomaine> TContrainteSite::GetSitesConcernesCoursEvalue(TContexteEval* AContexte) {
  if (!BaseDe(AContexte).ParametresSite()->SitesActifs()) return {};
  auto sites = CreerPossede<TAssociationCardinalDomaine>();
  if (!RequetesSites(AContexte).GetSitesConcernesParCours(AContexte->CoursEvalue(), AContexte->DomaineEvalue(), *sites,
                                                          true))
    return {};
  return sites;
}

// The last test also does work: it fills FSitesDuCousin for the contribution that follows.
// Acceptance and contribution therefore have to alternate cousin by cousin. When an earlier test
// fails, the lookup is not run and the field is not refreshed.
bool TContrainteSite::AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) {
  return TContrainteCousins::AccepterCousinage(ACousinage, ADependance) &&
         EstProfesseurOuEleves(static_cast<const TCousinageZV*>(ACousinage)->RessourceEvalueeZV()->Genre()) &&
         CousinDansGrilleEval(ACousinage) &&
         RequetesSites(FContexte).GetSitesConcernesParCours(ACousinage->NumeroCousin, ACousinage->DomaineCousinage,
                                                            *FSitesDuCousin, false);
}

TSites TContrainteSite::SitesDeLaBase() const { return Sites(&BaseDe(FContexte)); }

template <class TKind>
TypeListeContraintes TContrainteSite::_GenererContraintes(TContexteEval* AContexte,
                                                          const std::vector<TypeGenreRessource>& AGenres) {
  // Looked up once for all resources, since the sites depend on the course and not on the
  // resource.
  TPossede<TAssociationCardinalDomaine> sites = GetSitesConcernesCoursEvalue(AContexte);
  if (!sites) return {};
  return ContraintesParRessource(AContexte, [&](TRessourceEvalueeZV& r) -> TContrainte* {
    if (r.GetCategorie() != TypeCategorieCousinage::cParSuperposition ||
        std::find(AGenres.begin(), AGenres.end(), r.Genre()) == AGenres.end())
      return nullptr;
    // TKind needs the three-argument constructor that the kinds inherit from TContrainteSite.
    return Creer<TKind>(AContexte, &r, sites.get());
  });
}

// Both outputs are reset first, so earlier contents do not matter. With site 4 on weeks 1 and 2
// and site 7 on weeks 2 and 3, the result is 4 for week 1, -1 for week 2 and 7 for week 3, with a
// union of weeks 1 to 3.
void SiteParSemaine(TAssociationCardinalDomaine& AAssociation, TypeDomaine& AUnion, TypeSiteParSemaine& ASites) {
  AUnion = {};
  ASites.fill(0);
  for (const TypeNumeroEtDomaine& s : AAssociation.GetListe())
    for (uint32_t w : (s.Domaine * MasqueSemainesAnnee).SemainesPresentes()) {
      int32_t& site = ASites[w];
      // Once a week is at -1 it stays there, as -1 equals neither 0 nor a site number. The same
      // site listed twice for a week keeps its number.
      site = site == 0 || site == static_cast<int32_t>(s.Numero) ? static_cast<int32_t>(s.Numero) : -1;
      AUnion.Inclure(w);
    }
}

// The two directions are read separately because they may differ in duration and in unit.
void DureesTrajet(const TSites& ASites, uint32_t A, uint32_t B, TypeDureeTrajetSite& AB, TypeDureeTrajetSite& BA) {
  AB = ASites.GetDureeTrajetEntreSites(A, B);
  BA = ASites.GetDureeTrajetEntreSites(B, A);
}

// --- Travel in places ---

void TContrainteSiteTrajet::ContribuerCousinageFixe(TCousinage* ACousinage) {
  // Collects the travel per week first, then forbids starts. Going from the evaluated course's
  // site to the cousin's limits the starts before the cousin; the way back limits those after it.
  if (!FSitesConcernes) return;
  const TSites sites = SitesDeLaBase();
  std::array<TypeDureeTrajetSite, 53> avant{}, apres{};
  TypeDomaine u;
  const TypeNumerosEtDomaines siens = FSitesConcernes->GetListe();
  for (const TypeNumeroEtDomaine& c : FSitesDuCousin->GetListe())
    for (const TypeNumeroEtDomaine& s : siens) {
      if (s.Numero == c.Numero) continue;
      // Travel matters here only in weeks when the course is on s and the cousin on c, as both
      // take place the same day.
      const TypeDomaine w = c.Domaine * s.Domaine * MasqueSemainesAnnee;
      if (w.EstVide()) continue;
      u += w;
      TypeDureeTrajetSite sc, cs;
      DureesTrajet(sites, s.Numero, c.Numero, sc, cs);
      // Travel in days or weeks is left to TContrainteSiteTrajetLong.
      if (sc.Unite != cDureeEnPlaces && cs.Unite != cDureeEnPlaces) continue;
      for (uint32_t semaine : w.SemainesPresentes()) {
        if (cs.Unite == cDureeEnPlaces) apres[semaine] = cs;
        if (sc.Unite == cDureeEnPlaces) avant[semaine] = sc;
      }
    }
  for (uint32_t semaine : u.SemainesPresentes()) {
    InterdireAvantCousin(avant[semaine].Duree, ACousinage, semaine);
    InterdireApresCousin(apres[semaine].Duree, ACousinage, semaine);
  }
}

// The last start that ends before the cousin is hc - d. With a cousin at slot 6, a course of 2
// slots and a travel of 2, starts 3 and 4 are forbidden; start 2 leaves slots 4 and 5 for the
// journey. A duration of 0 makes the loop empty. Starts overlapping the cousin are not handled
// here.
void TContrainteSiteTrajet::InterdireAvantCousin(TypeHoraire ADuree, TCousinage* ACousinage, uint32_t ASemaine) {
  const int32_t jc = ACousinage->CoordCousin.Jour;
  const TypeHoraire hc = ACousinage->CoordCousin.Horaire, d = FContexte->DureeEvaluee();
  for (TypeHoraire s = std::max(FContexte->GrilleEval().FCoordDebut.Horaire, hc - d - ADuree + 1); s <= hc - d; ++s)
    AjouterGenantSurDomaine({jc, s}, ACousinage, TypeDomaine{ASemaine});
}

// Mirror of the previous method, counted from the first slot after the cousin. A cousin at slot 6
// lasting 2 with a travel of 2 forbids starts 8 and 9 and leaves 10 free, within the last slot of
// the evaluation grid.
void TContrainteSiteTrajet::InterdireApresCousin(TypeHoraire ADuree, TCousinage* ACousinage, uint32_t ASemaine) {
  const int32_t jc = ACousinage->CoordCousin.Jour;
  const TypeHoraire fin = ACousinage->CoordCousin.Horaire + ACousinage->DureeCousin;
  for (TypeHoraire s = fin; s <= std::min(FContexte->GrilleEval().FCoordFin.Horaire, fin + ADuree - 1); ++s)
    AjouterGenantSurDomaine({jc, s}, ACousinage, TypeDomaine{ASemaine});
}

void TContrainteSiteTrajet::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  DiagnostiquerGenants(ACoord, ADiagCible, DSitesDureeTrajet, true);
}

// --- Travel in days or weeks ---

void TContrainteSiteTrajetLong::ContribuerCousinageFixe(TCousinage* ACousinage) {
  if (!FSitesConcernes) return;
  const TSites sites = SitesDeLaBase();
  const TypeNumerosEtDomaines siens = FSitesConcernes->GetListe();
  // Gives 0 when the duration is in another unit, so that days and weeks travel as separate
  // arguments and 0 means no such travel.
  const auto en = [](const TypeDureeTrajetSite& ADuree, TypeUniteDureeTrajet AUnite) {
    return ADuree.Unite == AUnite ? ADuree.Duree : 0;
  };
  for (const TypeNumeroEtDomaine& c : FSitesDuCousin->GetListe())
    for (const TypeNumeroEtDomaine& s : siens) {
      if (s.Numero == c.Numero) continue;
      TypeDureeTrajetSite sc, cs;
      DureesTrajet(sites, s.Numero, c.Numero, sc, cs);
      // The two week domains are passed on without being intersected: a long journey can forbid
      // weeks next to the cousin's, so the site's weeks are tested against the shifted week.
      InterdireAutourCousin(en(sc, cDureeEnJours), en(cs, cDureeEnJours), en(sc, cDureeEnSemaines),
                            en(cs, cDureeEnSemaines), c.Domaine, s.Domaine, ACousinage);
    }
}

TContrainteSiteTrajetLong::TypeJourDecale TContrainteSiteTrajetLong::JourDecale(int32_t AJour,
                                                                                int32_t ADecalage) const {
  const TJoursOuvres& ouvres = BaseDe(FContexte).ParametresTemps()->JoursOuvres();
  const int32_t n = AJour - 1 + ADecalage;
  TypeJourDecale r;
  // Division in C++ truncates towards zero, so negative values are rounded down by hand: n = -1
  // and n = -7 both give week -1, and n = -8 gives week -2. The weekday left over is then within 0
  // to 6.
  r.DecalageSemaines = n >= 0 ? n / 7 : -((-n + 6) / 7);
  int32_t jour = n - 7 * r.DecalageSemaines;
  // For example, two days back from weekday 4 is weekday 2; if that is not worked, the search
  // moves on to 3 and stops at 4 at the latest.
  if (ADecalage <= 0)
    while (jour < AJour - 1 && !ouvres.EstUnJourOuvre(jour + 1)) ++jour;
  else
    while (jour > AJour - 1 && !ouvres.EstUnJourOuvre(jour + 1)) --jour;
  r.Jour = ouvres.IJourZVEnIJourDansLaGrille(jour + 1, ouvres.RecupererLePremierJourOuvre());
  return r;
}

// Reduces days and weeks to two day counts, a before the cousin and c after it, each including the
// cousin's own day. It then records one forbidden stretch, cut into pieces of one week. A count of
// 1 therefore stays within the cousin's day.
void TContrainteSiteTrajetLong::InterdireAutourCousin(int32_t AJoursAller, int32_t AJoursRetour,
                                                      int32_t ASemainesAller, int32_t ASemainesRetour,
                                                      const TypeDomaine& ADomaineCousin,
                                                      const TypeDomaine& ADomaineSite, TCousinage* ACousinage) {
  const int32_t jc = ACousinage->CoordCousin.Jour;
  const TypeHoraire hc = ACousinage->CoordCousin.Horaire;
  const int32_t g = BaseDe(FContexte).ParametresTemps()->JoursOuvres().IJourDansLaGrilleEnIJourZV(jc);
  // Whole weeks are measured from the cousin's weekday, not its grid
  // column: with a day off before it, the week still starts on Monday.
  int32_t a = AJoursAller;
  // With a cousin on weekday 3, one week gives a = 3, a move of 2 days back to weekday 1. Two
  // weeks give a = 10, which reaches weekday 1 of the week before.
  if (ASemainesAller > 0) a = std::max(a, (g - 1) + 7 * ASemainesAller - 6);
  int32_t c = AJoursRetour;
  // From weekday 3, one week gives c = 4, a move of 3 days to weekday 6 of the same week; two
  // weeks give c = 11, weekday 6 of the next one.
  if (ASemainesRetour > 0) c = std::max(c, 7 * ASemainesRetour - (g - 1) - 1);
  if (a == 0 && c == 0) return;
  const TypeGrille& eval = FContexte->GrilleEval();
  const TypeHoraire premier = eval.FCoordDebut.Horaire, dernier = eval.FCoordFin.Horaire;
  // These defaults close the side without travel right at the cousin's start. With a = 1 and c = 0
  // the stretch runs from the day's first slot to hc - 1; with a = 0 and c = 1 it runs from hc to
  // the day's last slot.
  TypeJourDecale fin{0, jc}, debut{0, jc};
  TypeHoraire hFin = hc - 1, hDebut = hc;
  if (c > 0) {
    fin = JourDecale(g, c - 1);
    hFin = dernier;
  }
  if (a > 0) {
    debut = JourDecale(g, 1 - a);
    hDebut = premier;
  }
  // A shifted week may fall to 0 or below, or beyond 52. It is dropped rather than carried into
  // another year, and the range test comes before the cast to unsigned.
  const auto dans = [&](int32_t w) {
    return w >= 1 && w <= 52 && ADomaineSite.Contient(static_cast<uint32_t>(w));
  };
  for (uint32_t semaine : (ADomaineCousin * MasqueSemainesAnnee).SemainesPresentes()) {
    const auto w = static_cast<int32_t>(semaine);
    if (debut.DecalageSemaines == 0 && fin.DecalageSemaines == 0) {
      if (dans(w)) AjouterInterdiction(w, {debut.Jour, hDebut}, {fin.Jour, hFin}, ACousinage);
      continue;
    }
    // A stretch over several weeks is cut at the week ends. For week 10 with shifts of -1 and 1,
    // week 9 is forbidden from its first day on, week 10 entirely and week 11 up to its last day.
    // Day 6 is the highest possible column, whatever the number of days in the grid.
    const int32_t wd = w + debut.DecalageSemaines, wf = w + fin.DecalageSemaines;
    if (dans(wd)) AjouterInterdiction(wd, {debut.Jour, hDebut}, {6, dernier}, ACousinage);
    for (int32_t x = wd + 1; x < wf; ++x)
      if (dans(x)) AjouterInterdiction(x, {0, premier}, {6, dernier}, ACousinage);
    if (dans(wf)) AjouterInterdiction(wf, {0, premier}, {fin.Jour, hFin}, ACousinage);
  }
}

// The size of the vector is only its capacity, and FNbInterdictions tells how many entries are
// filled. The entries beyond it are blank, so a reader has to stop at the count.
void TContrainteSiteTrajetLong::AjouterInterdiction(int32_t ASemaine, TypeCoordGrille ADebut, TypeCoordGrille AFin,
                                                    TCousinage* ACousinage) {
  if (static_cast<size_t>(FNbInterdictions) >= FInterdictions.size()) FInterdictions.resize(FInterdictions.size() + 30);
  FInterdictions[static_cast<size_t>(FNbInterdictions++)] = {ASemaine,        ADebut.Jour,  AFin.Jour,
                                                              ADebut.Horaire, AFin.Horaire, ACousinage};
}

void TContrainteSiteTrajetLong::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  for (int32_t i = 0; i < FNbInterdictions; ++i) {
    const TypeInterdictions& e = FInterdictions[static_cast<size_t>(i)];
    if (!ADiagCible.DomaineDiag.Contient(static_cast<uint32_t>(e.SemaineInterdite))) continue;
    // Both ends are included and the day is compared before the slot. A range from day 1 slot 8 to
    // day 3 slot 2 thus covers the whole of day 2.
    if (ComparerCoord(ACoord, {e.PremierJourInterdit, e.PremierHoraireInterdit}) < 0 ||
        ComparerCoord(ACoord, {e.DernierJourInterdit, e.DernierHoraireInterdit}) > 0)
      continue;
    ADiagCible.AjouterCousinageSurDomaine(DSitesDureeTrajet, e.CousinageGenant,
                                          TypeDomaine{static_cast<uint32_t>(e.SemaineInterdite)});
  }
}

// --- Site changes at breaks ---

void TContrainteSitePauses::Initialiser() {
  TContrainteSite::Initialiser();
  TypeDomaine semaines;
  // MettreAJourDistance compares each cousin's site with this table, so it has to be filled before
  // the first contribution.
  if (FSitesConcernes) SiteParSemaine(*FSitesConcernes, semaines, FSiteParSemaine);
  const TSites sites = SitesDeLaBase();
  // Cleared so that a second initialisation does not list the breaks twice.
  FPauses.clear();
  for (uint32_t pause = 1; pause <= 3; ++pause)
    if (sites.GetActivationPause(pause)) FPauses.push_back(static_cast<TypeHoraire>(sites.GetPlacePause(pause)));
}

// For the starts of the cousin's day that do not overlap it, records how far away the cousin is.
// Distances begin at 1 for adjacent courses, which leaves 0 to mean no cousin. With a cousin at
// slot 6 lasting 2 and a course of 2 slots, start 4 has distance 1 and start 3 distance 2 in the
// upper table; starts 8 and 9 have 1 and 2 in the lower one.
void TContrainteSitePauses::ContribuerCousinageFixe(TCousinage* ACousinage) {
  const TypeGrille& eval = FContexte->GrilleEval();
  const TypeHoraire premier = eval.FCoordDebut.Horaire, dernier = eval.FCoordFin.Horaire;
  const int32_t jc = ACousinage->CoordCousin.Jour;
  const TypeHoraire hc = ACousinage->CoordCousin.Horaire, dc = ACousinage->DureeCousin;
  const TypeHoraire d = FContexte->DureeEvaluee();
  for (const TypeNumeroEtDomaine& c : FSitesDuCousin->GetListe()) {
    const TypeDomaine w = ACousinage->DomaineCousinage * c.Domaine;
    for (TypeHoraire s = premier; s <= std::min(dernier, hc - d); ++s)
      MettreAJourDistance({jc, s}, hc - s - d + 1, FDistancesCousinHaut, c.Numero, w);
    for (TypeHoraire s = std::max(premier, hc + dc); s <= dernier; ++s)
      MettreAJourDistance({jc, s}, s - hc - dc + 1, FDistancesCousinBas, c.Numero, w);
  }
}

void TContrainteSitePauses::MettreAJourDistance(const TypeCoordGrille& ACoord, int32_t ADistance,
                                                TPossede<TIntegerParSemaineParPlace>& ATable, uint32_t ASite,
                                                const TypeDomaine& ADomaine) {
  // The table is created on first use, so a null table tells CalculerDiagnostic that there is no
  // cousin on that side.
  if (!ATable) ATable = CreerPossede<TIntegerParSemaineParPlace>(FContexte->GrilleEval());
  TypeIntegerParSemaine v = ATable->GetValeurs(ACoord);
  for (uint32_t w : (ADomaine * MasqueSemainesAnnee).SemainesPresentes()) {
    const int32_t e = v[w];
    if (e != 0 && std::abs(e) < ADistance) continue;
    // A week for which the evaluated course has several sites (-1) or none (0) counts as being on
    // another site.
    const bool autre = FSiteParSemaine[w] != static_cast<int32_t>(ASite) || FSiteParSemaine[w] == -1;
    // At equal distance only another site overwrites, so the order of the cousins does not matter:
    // 2 followed by another site at 2 becomes -2, and a later cousin on the same site at 2 leaves
    // it at -2.
    if (e == 0 || ADistance < std::abs(e) || autre) v[w] = autre ? -ADistance : ADistance;
  }
  // v is a local copy, so without this call the changes would be lost.
  ATable->SetValeurs(ACoord, v);
}

TypeDomaine TContrainteSitePauses::SemainesAuDelaDe(int32_t ADistance, const TypeIntegerParSemaine& AValeurs,
                                                    const TypeDomaine& ADomaine) {
  TypeDomaine r;
  for (uint32_t w : (ADomaine * MasqueSemainesAnnee).SemainesPresentes())
    if (std::abs(AValeurs[w]) >= ADistance) r.Inclure(w);
  return r;
}

void TContrainteSitePauses::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (FDistancesCousinHaut) DiagnostiquerSitePause(ACoord, ADiagCible, *FDistancesCousinHaut, true);
  if (FDistancesCousinBas) DiagnostiquerSitePause(ACoord, ADiagCible, *FDistancesCousinBas, false);
}

// Looks for weeks in which the nearest cousin on one side is on another site and no active break
// lies between the two courses. One covering break is enough for a week.
void TContrainteSitePauses::DiagnostiquerSitePause(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible,
                                                   const TIntegerParSemaineParPlace& ATable, bool ACousinsApres) {
  const TypeIntegerParSemaine v = ATable.GetValeurs(ACoord);
  const TypeDomaine p = ADiagCible.DomaineDiag;
  // The sign carries the site comparison: only the weeks stored as negative, with the nearest
  // cousin on another site, stay candidates.
  const TypeDomaine candidates = p - TMethodesIntegerParSemaine::DomaineDepassantSeuil(v, -1, p);
  const TypeHoraire h = ACoord.Horaire, d = FContexte->DureeEvaluee();
  TypeDomaine couvertes;
  for (TypeHoraire f : FPauses) {
    // The break is placed at the beginning of slot f, and the course has to end before it. For a
    // course at slot 2 lasting 2 and f = 5, the distance has to be at least 2, which means a
    // cousin starting at slot 5 or later.
    if (ACousinsApres && h + d - 1 < f) couvertes += SemainesAuDelaDe(f - h - d + 1, v, candidates);
    // On the other side the cousin has to end before slot f. For h = 5 and f = 4 the distance has
    // to be at least 2, so a cousin whose last slot is 4, at distance 1, does not qualify.
    if (!ACousinsApres && h >= f) couvertes += SemainesAuDelaDe(h - f + 1, v, candidates);
  }
  const TypeDomaine w = candidates - couvertes;
  if (!w.EstVide()) ADiagCible.Ajouter(ElementDiagnostic(DSitesHeureTransition, FRessource, w));
}

// --- Site changes per day ---

int32_t TContrainteSiteNbChangements::IndiceOccupation(const TypeCoordGrille& ACoord, TypeHoraire ASlot) const {
  const int32_t cellule = FContexte->GrilleEval().Cellule(ACoord);
  return cellule < 0 ? -1 : cellule * FContexte->GrilleMaster().FNbHoraires + ASlot;
}

void TContrainteSiteNbChangements::Initialiser() {
  TContrainteSite::Initialiser();
  const TypeGrille& eval = FContexte->GrilleEval();
  TypeSiteParSemaine sites{};
  FDomaineAvecSite = {};
  if (FSitesConcernes) SiteParSemaine(*FSitesConcernes, FDomaineAvecSite, sites);
  // Sets all entries back to 0, meaning unoccupied, before the course's own site is written.
  FOccupation.assign(static_cast<size_t>(eval.NombreCellules() * FContexte->GrilleMaster().FNbHoraires), {});
  TypeParcoursGrille p;
  p.InitialiserParcoursSimple(eval);
  while (p.ParcoursSuivant()) {
    // Marking the course's first slot is enough, because empty slots are skipped when changes are
    // counted.
    TypeIntegerParSemaine& entree = FOccupation[static_cast<size_t>(IndiceOccupation(p.Coord, p.Coord.Horaire))];
    for (uint32_t w : FDomaineAvecSite.SemainesPresentes()) entree[w] = sites[w];
  }
  FSeuil = static_cast<int32_t>(SitesDeLaBase().GetMaxChangements(RessourceEvalueeDeContrainte(this)->Genre()));
}

// An index outside the table is ignored. If sites 4 and 7 meet in the same slot and week the entry
// becomes -1, and marking 4 again does not bring it back.
void TContrainteSiteNbChangements::MarquerSite(int32_t AIndice, uint32_t ASite, const TypeDomaine& ADomaine) {
  if (AIndice < 0 || static_cast<size_t>(AIndice) >= FOccupation.size()) return;
  TypeIntegerParSemaine& entree = FOccupation[static_cast<size_t>(AIndice)];
  const auto site = static_cast<int32_t>(ASite);
  for (uint32_t w : (ADomaine * MasqueSemainesAnnee).SemainesPresentes()) {
    if (entree[w] == 0)
      entree[w] = site;
    else if (entree[w] != site && entree[w] != -1)
      entree[w] = -1;
  }
}

// Writes the cousin's sites into the rows of the starts on its day that do not overlap it, since
// each start has its own picture of the day.
void TContrainteSiteNbChangements::ContribuerCousinageFixe(TCousinage* ACousinage) {
  const int32_t jc = ACousinage->CoordCousin.Jour;
  const TypeHoraire hc = ACousinage->CoordCousin.Horaire, dc = ACousinage->DureeCousin;
  const TypeHoraire d = FContexte->DureeEvaluee();
  const TypeGrille g = GrilleEntre({jc, 0}, {jc, FContexte->GrilleMaster().FNbHoraires - d});
  TypeParcoursGrille p;
  p.InitialiserParcours(g, g.GrilleDesChevauchements(ACousinage->CoordCousin, dc, d));
  const TypeNumerosEtDomaines siens = FSitesDuCousin->GetListe();
  while (p.ParcoursSuivant()) {
    // The index is that of the cousin's first slot in the row of start p.Coord; the loop below
    // advances over its dc slots.
    const int32_t k = IndiceOccupation(p.Coord, hc);
    if (k < 0) continue;
    for (const TypeNumeroEtDomaine& c : siens)
      for (TypeHoraire i = 0; i < dc; ++i) MarquerSite(k + i, c.Numero, c.Domaine);
  }
}

// Walks through the day's row week by week and compares each occupied slot with the previous
// occupied one. The sites 4, 0, 4, 7, 7, 4 make two changes, so a maximum of 1 refuses the week.
void TContrainteSiteNbChangements::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const int32_t k0 = IndiceOccupation(ACoord, 0);
  if (k0 < 0) return;
  const int32_t h = FContexte->GrilleMaster().FNbHoraires;
  TypeDomaine r;
  for (uint32_t w : (FContexte->DomaineEvalue() * FDomaineAvecSite).SemainesPresentes()) {
    int32_t precedent = 0, changements = 0;
    for (int32_t k = k0; k < k0 + h; ++k) {
      const int32_t site = FOccupation[static_cast<size_t>(k)][w];
      if (site == 0) continue;
      // The first occupied slot is never a change, and the counter only moves when the site
      // differs. An entry of -1 next to a single site counts as a change, while two successive -1
      // entries do not.
      if (precedent != 0 && site != precedent && ++changements > FSeuil) {
        r.Inclure(w);
        break;
      }
      precedent = site;
    }
  }
  if (!r.EstVide()) ADiagCible.Ajouter(ElementDiagnostic(DSitesNbTransitions, FRessource, r));
}

// --- Generators ---

namespace {

using G = TypeGenreRessource;
const std::vector<G> KGenresSites = {G::Professeur, G::Classe, G::TD, G::Option};

}  // namespace

TypeListeContraintes GenererContraintesSiteTrajet(TContexteEval* AContexte) {
  return TContrainteSite::_GenererContraintes<TContrainteSiteTrajet>(AContexte, KGenresSites);
}

TypeListeContraintes GenererContraintesSiteTrajetLong(TContexteEval* AContexte) {
  // Avoids creating constraints that would find no travel in days or weeks to forbid.
  if (!Sites(&BaseDe(AContexte)).BaseContientSiteLointain()) return {};
  return TContrainteSite::_GenererContraintes<TContrainteSiteTrajetLong>(AContexte, KGenresSites);
}

TypeListeContraintes GenererContraintesSitePauses(TContexteEval* AContexte) {
  if (!BaseDe(AContexte).ParametresSite()->SitesActifsSurPause()) return {};
  return TContrainteSite::_GenererContraintes<TContrainteSitePauses>(AContexte, KGenresSites);
}

// A day of h slots has at most h - 1 changes of site, so a maximum of h or more can never be
// exceeded and the genre is left out.
TypeListeContraintes GenererContraintesSiteNbChangements(TContexteEval* AContexte) {
  const TSites sites = Sites(&BaseDe(AContexte));
  const auto h = static_cast<uint32_t>(AContexte->GrilleMaster().FNbHoraires);
  std::vector<G> genres;
  if (sites.GetMaxChangements(G::Professeur) < h) genres.push_back(G::Professeur);
  // The maximum for Classe decides here for TD and Option as well; Initialiser then reads the
  // threshold for the resource's own genre.
  if (sites.GetMaxChangements(G::Classe) < h) genres.insert(genres.end(), {G::Classe, G::TD, G::Option});
  if (genres.empty()) return {};
  return TContrainteSite::_GenererContraintes<TContrainteSiteNbChangements>(AContexte, genres);
}
