/*
 * Records, for each place of the week, the weeks in which a cause stands against a course or one
 * of its resources, and answers queries on them. TDiagnostic is one such table; TDiagnostics keeps
 * a table for the course, cumulative ones, and one per resource and relation, created on first
 * write. Ajouter feeds several tables at once, so that queries read ready unions instead of
 * summing over resources. Initialiser has to run before a new course is diagnosed, because it also
 * settles how resource tables are keyed. Domains are sets of weeks: + is union, * intersection and
 * - difference.
 */
#include "engine/placement/Diagnostics.h"

#include <algorithm>

#include "model/base/BaseXiZV.h"

TypeClasseDiagnostic ClasseDiagnostic(TypeDiagnostic ACause) {
  switch (ACause) {
    case DAucune:
    case DVoeuCours:
    case DVoeuRessource:
      // These causes carry no class: they are kept by cause but never count as a problem.
      return TypeClasseDiagnostic::Aucune;
    case DIndispoCours:
    case DMatieresIncompatibles:
    case DMaxHeureJourMatiere:
    case DMaxHeureHebdoMatiere:
    case DMaxHeureJourRessource:
    case DMaxHeureHebdoRessource:
    case DMaxJoursAnnuelsRessource:
    case DMaxJoursTravailles:
    case DMaxDemiJoursTravailles:
    case DPauses:
      return TypeClasseDiagnostic::Tolere;
    case DJourFerie:
      return TypeClasseDiagnostic::Ferie;
    // A cause not listed above blocks, so a new one is blocking until it is given a case here.
    default:
      return TypeClasseDiagnostic::Bloquant;
  }
}

// ---- TDiagnostic

TDiagnostic::TDiagnostic(uint32_t ANombrePlaces) : FTable(ANombrePlaces) {}

// Empties each place but keeps the number of places fixed by the constructor.
void TDiagnostic::Initialiser() { std::fill(FTable.begin(), FTable.end(), TypeDiagnosticPlace{}); }

// Adds weeks to what the place already holds; nothing is ever removed except by Initialiser. A
// place past the end of the table is ignored.
void TDiagnostic::Ajouter(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno) {
  if (ACauseDiagno == DAucune || APlace >= FTable.size()) return;
  TypeDiagnosticPlace& p = FTable[APlace];
  // The value of the cause is its index in ParCause. Weeks {3} under DPauses thus go both here and
  // into Tolere, and the two must stay in step because queries read one or the other.
  p.ParCause[static_cast<size_t>(ACauseDiagno)] += ADomaine;
  switch (ClasseDiagnostic(ACauseDiagno)) {
    case TypeClasseDiagnostic::Tolere:
      p.Tolere += ADomaine;
      break;
    case TypeClasseDiagnostic::Ferie:
      p.Ferie += ADomaine;
      break;
    case TypeClasseDiagnostic::Bloquant:
      p.Bloquant += ADomaine;
      break;
    case TypeClasseDiagnostic::Aucune:
      break;
  }
}

// Union of the three classes, so causes of class Aucune do not show. APlace is used as an index
// without a test and must be below the number of places.
TypeDomaine TDiagnostic::DomaineProbleme(uint32_t APlace) const {
  const TypeDiagnosticPlace& p = FTable[APlace];
  return p.Tolere + p.Ferie + p.Bloquant;
}

// Unites the weeks of the requested causes, each cut to ADomaineDiagno. With DPauses on {1, 2},
// DJourFerie on {2, 5} and a filter of {2, 3, 5}, asking for both gives {2, 5}.
TypeDomaine TDiagnostic::DomaineParDiagnostics(uint32_t APlace, TypeDiagnostics ARaisonDiagno,
                                               const TypeDomaine& ADomaineDiagno) const {
  TypeDomaine r;
  for (size_t c = 0; c < KNombreDiagnostics; ++c)
    if (ARaisonDiagno.Contient(static_cast<TypeDiagnostic>(c))) r += FTable[APlace].ParCause[c] * ADomaineDiagno;
  return r;
}

// The reverse question: a cause is returned once it shares at least one week with ADomaineDiagno.
// An empty domain therefore gives no cause, and causes of class Aucune are reported too.
TypeDiagnostics TDiagnostic::DiagnosticsParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno) const {
  TypeDiagnostics r;
  for (size_t c = 0; c < KNombreDiagnostics; ++c)
    if (!(FTable[APlace].ParCause[c] * ADomaineDiagno).EstVide()) r.Inclure(static_cast<TypeDiagnostic>(c));
  return r;
}

void TDiagnostic::Fusionner(TTableauDomaine& ATableDomaine) const {
  // The two tables may differ in size; only the places they share are merged, and the target keeps
  // its own weeks.
  const uint32_t n = std::min(ATableDomaine.NombreElements(), FNombre());
  for (uint32_t p = 0; p < n; ++p) ATableDomaine.SetDomaine(p, ATableDomaine.GetDomaine(p) + DomaineProbleme(p));
}

// ---- TDiagnostics

namespace {

// Builds an element with its own table. Numbers left at 0 mark the fixed tables, which belong to
// no particular resource.
TypeElementTableDiagno ElementPossedant(uint32_t ANombrePlaces, uint32_t ARessource = 0, uint32_t ARelation = 0) {
  TypeElementTableDiagno e;
  e.NumeroRessource = ARessource;
  e.NumeroRelationCours = ARelation;
  e.ODiagnostic = TPossede<TDiagnostic>(Creer<TDiagnostic>(ANombrePlaces));
  return e;
}

// Orders by resource, then by relation: (4, 9) comes before (5, 1). The vector must be sorted by
// this same order for the binary searches to work.
bool AvantCle(const TypeElementTableDiagno& AElement, const std::pair<uint32_t, uint32_t>& ACle) {
  return std::pair(AElement.NumeroRessource, AElement.NumeroRelationCours) < ACle;
}

}  // namespace

// The four fixed tables exist from the start, so they are used without a null test. FNombre is
// kept to give later resource tables the same number of places.
TDiagnostics::TDiagnostics(uint32_t ANombrePlaces, TBaseXiZV& ABase)
    : FBase(ABase),
      FNombre(ANombrePlaces),
      FDiagnosticCours(ElementPossedant(ANombrePlaces)),
      FCumulDiagnosticsRessources(ElementPossedant(ANombrePlaces)),
      FCumulDiagnosticsRessourcesSansSalle(ElementPossedant(ANombrePlaces)),
      FCumulTousDiagnoSurDomaineCours(ElementPossedant(ANombrePlaces)) {}

// The fixed tables are emptied in place, while the resource tables are destroyed, so a pointer
// obtained from DiagnosticRessource does not outlive this call. FDomaineCours and
// FDomainePotentiel are left as they are.
void TDiagnostics::Initialiser(bool ACoursContraintEstUnPere) {
  FEstUnPere = ACoursContraintEstUnPere;
  FDiagnosticCours.ODiagnostic->Initialiser();
  FCumulDiagnosticsRessources.ODiagnostic->Initialiser();
  FCumulDiagnosticsRessourcesSansSalle.ODiagnostic->Initialiser();
  FCumulTousDiagnoSurDomaineCours.ODiagnostic->Initialiser();
  FDiagnosticsRessources.clear();
}

// Turns the arguments into a search key, 0 meaning the current record of the base. The same zero
// arguments can thus give another key once the current record has moved.
std::pair<uint32_t, uint32_t> TDiagnostics::Cle(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const {
  if (!ANumeroRessource) ANumeroRessource = FBase.XiRessource()->NumeroArticleCourant();
  // For a parent course the relation is dropped even when given, so (7, 3) and (7, 8) share the
  // table (7, 0). Otherwise they have one each.
  if (FEstUnPere)
    ANumeroRelationCours = 0;
  else if (!ANumeroRelationCours)
    ANumeroRelationCours = FBase.XiRelationCours()->NumeroArticleCourant();
  return {ANumeroRessource, ANumeroRelationCours};
}

// Lookup that creates nothing: null means no table was made for this key.
const TDiagnostic* TDiagnostics::Trouver(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const {
  const auto cle = Cle(ANumeroRessource, ANumeroRelationCours);
  auto it = std::lower_bound(FDiagnosticsRessources.begin(), FDiagnosticsRessources.end(), cle, AvantCle);
  // The search stops at the first key not below the wanted one, which may be a larger key, hence
  // the equality test.
  if (it == FDiagnosticsRessources.end() || std::pair(it->NumeroRessource, it->NumeroRelationCours) != cle)
    return nullptr;
  return it->ODiagnostic.get();
}

TDiagnostic* TDiagnostics::DiagnosticRessource(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                               bool ACreer) {
  const auto cle = Cle(ANumeroRessource, ANumeroRelationCours);
  auto it = std::lower_bound(FDiagnosticsRessources.begin(), FDiagnosticsRessources.end(), cle, AvantCle);
  if (it != FDiagnosticsRessources.end() && std::pair(it->NumeroRessource, it->NumeroRelationCours) == cle)
    return it->ODiagnostic.get();
  if (!ACreer) return nullptr;
  // Inserting at the position found keeps the vector sorted. The old iterator is no longer valid
  // afterwards, so the returned one is used.
  it = FDiagnosticsRessources.insert(it, ElementPossedant(FNombre, cle.first, cle.second));
  return it->ODiagnostic.get();
}

void TDiagnostics::Ajouter(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, uint32_t ANumeroRessource,
                           uint32_t ANumeroRelationCours) {
  // Leaving here also avoids creating a resource table with nothing in it.
  if (ADomaine.EstVide()) return;
  if (AGenreDiagno == DiagnoPourRessource) {
    // The number is resolved before the lookup because the genre of the resource decides which
    // tables receive the weeks.
    const uint32_t numero = ANumeroRessource ? ANumeroRessource : FBase.XiRessource()->NumeroArticleCourant();
    TypeRessource ressource;
    // An unknown resource is dropped before any table is written, so the cumulative tables never
    // hold weeks that no resource table explains.
    if (!numero || !FBase.XiRessource()->TryGet(numero, ressource)) return;
    FCumulDiagnosticsRessources.ODiagnostic->Ajouter(APlace, ADomaine, ACauseDiagno);
    DiagnosticRessource(numero, ANumeroRelationCours, true)->Ajouter(APlace, ADomaine, ACauseDiagno);
    // Rooms are left out of this table, which DomaineUnePlaceLibre reads to judge a place without
    // regard to rooms.
    if (ressource.Genre != TypeGenreRessource::Salle)
      FCumulDiagnosticsRessourcesSansSalle.ODiagnostic->Ajouter(APlace, ADomaine, ACauseDiagno);
  } else {
    FDiagnosticCours.ODiagnostic->Ajouter(APlace, ADomaine, ACauseDiagno);
  }
  // Reached for both genres: this table joins the causes of the course and of its resources.
  FCumulTousDiagnoSurDomaineCours.ODiagnostic->Ajouter(APlace, ADomaine, ACauseDiagno);
}

// With FDomaineCours at weeks 1 to 10 and ADomaine {9, 10, 11}, DHorsDomaineCours gives {11} and
// DDomaineCours gives {9, 10}. Both member domains must be set before a filtered query.
TypeDomaine TDiagnostics::FiltreDomaine(const TypeDomaine& ADomaine, TypeGenreDomaine AGenreDomaine) const {
  switch (AGenreDomaine) {
    case DHorsDomaineCours:
      return ADomaine - FDomaineCours;
    case DDomaineCours:
      return ADomaine * FDomaineCours;
    case DDomainePotentiel:
      return ADomaine * FDomainePotentiel;
    case DToutDomaine:
      break;
  }
  return ADomaine;
}

// Joins the course's own causes with those of all its resources, rooms included, before filtering.
TypeDomaine TDiagnostics::DomaineTolereCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const {
  return FiltreDomaine(DiagnosticCours().DomaineTolere(APlace) + CumulDiagnosticsRessources().DomaineTolere(APlace),
                       AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineTolereCoursSeul(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const {
  return FiltreDomaine(DiagnosticCours().DomaineTolere(APlace), AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineFerieCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const {
  return FiltreDomaine(DiagnosticCours().DomaineFerie(APlace) + CumulDiagnosticsRessources().DomaineFerie(APlace),
                       AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineBloquantCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const {
  // DomaineComplet selects the other overload and cuts nothing, so the genre is the only filter.
  return FiltreDomaine(DomaineBloquantCours(APlace, DomaineComplet), AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineBloquantCours(uint32_t APlace, const TypeDomaine& AFiltreDomaine) const {
  return (DiagnosticCours().DomaineBloquant(APlace) + CumulDiagnosticsRessources().DomaineBloquant(APlace)) *
         AFiltreDomaine;
}

TypeDomaine TDiagnostics::DomaineProblemeCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const {
  return FiltreDomaine(DiagnosticCours().DomaineProbleme(APlace), AGenreDomaine);
}

// Shared body of the three queries by resource; AClasse picks which domain of the table is read.
TypeDomaine TDiagnostics::DomaineDeRessource(uint32_t APlace, uint32_t ANumeroRessource,
                                             uint32_t ANumeroRelationCours, TypeGenreDomaine AGenreDomaine,
                                             TypeDomaine (TDiagnostic::*AClasse)(uint32_t) const) const {
  const TDiagnostic* d = Trouver(ANumeroRessource, ANumeroRelationCours);
  // Without a table the answer is empty whatever the genre, DHorsDomaineCours included.
  return d ? FiltreDomaine((d->*AClasse)(APlace), AGenreDomaine) : DomaineVide;
}

TypeDomaine TDiagnostics::DomaineTolere(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                        TypeGenreDomaine AGenreDomaine) {
  return DomaineDeRessource(APlace, ANumeroRessource, ANumeroRelationCours, AGenreDomaine, &TDiagnostic::DomaineTolere);
}

TypeDomaine TDiagnostics::DomaineBloquant(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                        TypeGenreDomaine AGenreDomaine) {
  return DomaineDeRessource(APlace, ANumeroRessource, ANumeroRelationCours, AGenreDomaine, &TDiagnostic::DomaineBloquant);
}

TypeDomaine TDiagnostics::DomaineProbleme(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                        TypeGenreDomaine AGenreDomaine) {
  return DomaineDeRessource(APlace, ANumeroRessource, ANumeroRelationCours, AGenreDomaine, &TDiagnostic::DomaineProbleme);
}

TypeDomaine TDiagnostics::DomaineParDiagnosticsCours(uint32_t APlace, TypeDiagnostics ARaisonDiagno,
                                                     const TypeDomaine& ADomaineDiagno) const {
  return DiagnosticCours().DomaineParDiagnostics(APlace, ARaisonDiagno, ADomaineDiagno);
}

TypeDiagnostics TDiagnostics::DiagnosticsCoursParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno) const {
  return DiagnosticCours().DiagnosticsParDomaine(APlace, ADomaineDiagno);
}

// Reads the table filled for both genres, so a cause is found whether it came from the course or
// from a resource.
TypeDomaine TDiagnostics::DomaineParDiagnosticsCumulSurDomainePlace(uint32_t APlace, TypeDiagnostics ARaisonDiagno,
                                                                    const TypeDomaine& ADomaineDiagno) const {
  return CumulTousDiagnoSurDomaineCours().DomaineParDiagnostics(APlace, ARaisonDiagno, ADomaineDiagno);
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulSurDomainePlaceParDomaine(uint32_t APlace,
                                                                        const TypeDomaine& ADomaineDiagno) const {
  return CumulTousDiagnoSurDomaineCours().DiagnosticsParDomaine(APlace, ADomaineDiagno);
}

TypeDomaine TDiagnostics::DomaineParDiagnosticsCumulRessources(uint32_t APlace, TypeDiagnostics ARaisonDiagno,
                                                               const TypeDomaine& ADomaineDiagno) const {
  return CumulDiagnosticsRessources().DomaineParDiagnostics(APlace, ARaisonDiagno, ADomaineDiagno);
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesParDomaine(uint32_t APlace,
                                                                   const TypeDomaine& ADomaineDiagno) const {
  return CumulDiagnosticsRessources().DiagnosticsParDomaine(APlace, ADomaineDiagno);
}

// The relation comes before the resource here, the reverse of Trouver. Both are plain numbers, so
// the compiler does not notice a swap.
TypeDomaine TDiagnostics::DomaineParDiagnosticsRessource(uint32_t APlace, TypeDiagnostics ARaisonDiagno,
                                                         const TypeDomaine& ADomaineDiagno,
                                                         uint32_t ANumeroRelationCours, uint32_t ANumeroRessource) {
  const TDiagnostic* d = Trouver(ANumeroRessource, ANumeroRelationCours);
  return d ? d->DomaineParDiagnostics(APlace, ARaisonDiagno, ADomaineDiagno) : DomaineVide;
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno,
                                                             uint32_t ANumeroRelationCours,
                                                             uint32_t ANumeroRessource) {
  const TDiagnostic* d = Trouver(ANumeroRessource, ANumeroRelationCours);
  // No table gives an empty set of causes, the same answer as a table with nothing in that domain.
  return d ? d->DiagnosticsParDomaine(APlace, ADomaineDiagno) : TypeDiagnostics{};
}

// Finds the weeks with at least one place that is neither blocked nor a holiday; tolerated causes
// do not count against a place. With two places, the first blocked in {1, 2} and the second in
// {2}, a filter of {1, 2, 3} gives {1, 3}.
TypeDomaine TDiagnostics::DomaineUnePlaceLibre(const TypeDomaine& ADomaineFiltre,
                                               TypeGenreDomaine AGenreDomaine) const {
  TypeDomaine libres;
  for (uint32_t s : ADomaineFiltre.SemainesPresentes())
    for (uint32_t p = 0; p < FNombre; ++p) {
      const TypeDomaine pris = DiagnosticCours().DomaineBloquant(p) + DiagnosticCours().DomaineFerie(p) +
                               CumulDiagnosticsRessourcesSansSalle().DomaineBloquant(p) +
                               CumulDiagnosticsRessourcesSansSalle().DomaineFerie(p);
      if (!pris.Contient(s)) {
        libres.Inclure(s);
        // One free place is enough; this leaves the loop over places and goes on to the next week.
        break;
      }
    }
  return FiltreDomaine(libres, AGenreDomaine);
}

// ---- the shared diagnostics

TDiagnosticsPartages::TDiagnosticsPartages(TBaseXiZV& ABase)
    : TObjetInterfacable(true),
      FDiagnostics(Creer<TDiagnostics>(ABase.ParametresTemps()->PlacesParSemaine(), ABase)) {}

// Gives null when the base offers no shared diagnostics. The local reference is released on
// return, so the pointer is borrowed and holds only while something else keeps the shared object
// alive.
TDiagnostics* DiagnosticsPartagesDe(TBaseXiZV& ABase) {
  TRef<IDiagnosticsPartages> d = Supports<IDiagnosticsPartages>(ABase.DiagnosticsPartages());
  return d ? &d->Diagnostics() : nullptr;
}
