// The placement engine as the business rules see it: an application-wide
// object found in the extension registry under `IMoteurPlacementZV`, which
// the engine registers at start-up (the web service's and our data
// server's). The rules never reach the engine otherwise: it stands above
// them.
//
// Every call acts on the base it is given. Without a registered engine the
// rules take the least answer, which refuses rather than accepts: every
// start place is taken on every week asked, nothing is placed and no shared
// diagnostics exist. The shared diagnostics are held by the base they are
// made for, never by the process.
//
// Thread contract: main thread, as the bases.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/object/TObjetInterfacable.h"
#include "model/types/TexteEnumere.h"

class TBaseXiZV;

// The causes the engine reports for a place, in the engine's order (its
// symptoms are the same enumeration).
ZV_ENUMERE_ZV(Diagnostic, DAucune, DOccupe, DOccupeVerrouille, DOccupeVerrouilleSouple, DOccupeProtege, DGroupeSature,
              DEspacementCours, DIndispoCours, DIndispoRessource, DVoeuCours, DVoeuRessource, DMatieresIncompatibles,
              DMaxHeureJourMatiere, DMaxHeureHebdoMatiere, DDemiPension, DJourFerie, DMaxHeureJourRessource,
              DMaxHeureHebdoRessource, DHorsGrille, DSitesHeureTransition, DSitesDureeTrajet, DSitesNbTransitions,
              DSitesInterdiction, DSitesIncoherence, DMaxJoursAnnuelsRessource, DMaxJoursTravailles,
              DMaxDemiJoursTravailles, DPauses)
using TypeDiagnostics = TypeEnsemble<TypeDiagnostic>;
using TypeSymptome = TypeDiagnostic;
inline constexpr size_t KNombreDiagnostics = 28;

// What one evaluation of a course gives: per start place of the week (0 to
// places per week - 1), the weeks in which the course cannot start there
// and, when diagnostics were asked, the weeks of each cause there.
struct TypeEvaluationPlacesCours {
  std::vector<TypeDomaine> DomainesImpossibles;
  std::vector<std::array<TypeDomaine, KNombreDiagnostics>> DomainesParDiagnostic;  // empty when not asked

  void Dimensionner(uint32_t ANombrePlaces, bool AAvecDiagnostics);
  // Empty for a place beyond the table.
  TypeDomaine DomaineImpossible(uint32_t APlace) const;
  // The causes whose weeks at the place meet ADomaine; none without
  // diagnostics or beyond the table.
  TypeDiagnostics DiagnosticsCumulSurDomainePlaceParDomaine(uint32_t APlace, const TypeDomaine& ADomaine) const;
  // Adds the weeks to the cause at the place (and to the impossible weeks
  // unless the cause is DAucune or a wish).
  void Interdire(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACause);
};

// What a placement gives back.
struct TypeResultatPlacementCours {
  uint32_t NumeroCours = 0;  // the course that results (a fraction may be a new one)
};

struct IMoteurPlacementZV : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{6B0D3A52-2F7E-4C1B-9E43-55A1C7D08E21}");
  // Evaluates every start place of the course on the weeks into
  // AEvaluation (sized by the caller: places per week, diagnostics when
  // asked); false when the course cannot be evaluated.
  virtual bool ChercherMeilleurePlaceCours(TBaseXiZV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                           TypeEvaluationPlacesCours& AEvaluation) = 0;
  // Places the course at APlace on ADomaine (APotentiel its potential
  // weeks); at NONPLACE, takes it off the timetable. False when refused.
  virtual bool PlacerCours(TBaseXiZV& ABase, uint32_t ANumeroCours, uint32_t APlace, const TypeDomaine& ADomaine,
                           const TypeDomaine& APotentiel, TypeResultatPlacementCours& AResultat) = 0;
  // Makes the diagnostics that the rules of that base share, sized to the
  // places of its week; nil when it makes none. The base holds them.
  virtual TRef<IInterface> CreerDiagnosticsPartages(TBaseXiZV& ABase) = 0;
};

// The engine registered, nil when none.
TRef<IMoteurPlacementZV> MoteurPlacementZV();

// Through the registered engine. Without one: every place impossible on
// ADomaine (and occupied, when diagnostics are asked), the answer true.
bool ChercherMeilleurePlaceCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAvecDiagnostics,
                                 TypeEvaluationPlacesCours& AEvaluation, TBaseXiZV* ABase = nullptr);
// Without an engine: false, nothing placed.
bool PlacerCours(uint32_t ANumeroCours, uint32_t APlace, const TypeDomaine& ADomaine, const TypeDomaine& APotentiel,
                 TypeResultatPlacementCours& AResultat, TBaseXiZV* ABase = nullptr);
// The base's shared diagnostics made again by the registered engine and
// held by that base; without an engine the base holds none.
void CreerDiagnosticsPartages(TBaseXiZV* ABase = nullptr);
// The diagnostics the base holds; nil before they are made, without an
// engine and once they are released.
TRef<IInterface> DiagnosticsPartages(TBaseXiZV* ABase = nullptr);
void LibererDiagnosticsPartages(TBaseXiZV* ABase = nullptr);
