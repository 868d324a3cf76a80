// The engine's entry points on a base's working copy: the process-wide
// placing mode, the results of the search and of the placement of a
// course, and the number of weeks of a course still to place.
//
// Thread contract: main thread, as the bases.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "rules/PonderationsCalculateur.h"
#include "model/types/TexteEnumere.h"
#include "model/types/TypesCours.h"

class TBaseXiZV;
class TDiagnostics;
class TEvaluationCours;
class TValPlaces;

// What a search of the best place of a course answers.
struct TypeResultatRecherchePlace {
  uint32_t NumeroCours = 0;
  // The best place; the places per week when nothing could be searched.
  uint32_t Place = 0;
  TypeDomaine MeilleurDomaine;
  // A place was found and MeilleurDomaine holds exactly the weeks left.
  bool Complet = false;
  bool Trouve = false;
  // The best placement differs from the course's current one.
  bool Deplace = false;
  // Always false on return.
  bool Reserve = false;
};

// What a placement answers: the course made or kept for the moved weeks of
// a split and the one keeping the other weeks (0 without a split), the
// course (or the parent of the moved fraction), and the course finally
// written after compaction.
struct TypeResultatPose {
  uint32_t NumCoursDansFraction = 0;
  uint32_t NumCoursHorsFraction = 0;
  uint32_t NumCours = 0;
  uint32_t NumCoursPose = 0;
};

ZV_ENUMERE_ZV(OptionPose, cExtraireCours)
using TypeOptionsPose = TypeEnsemble<TypeOptionPose>;

// The placing mode, process-wide, 0 at start. At 1 a placement may unplace
// locked courses in its way (unless the caller keeps Impose locked) and a
// mobile course takes its weeks from the treatment domain. The engine
// never sets it; whoever needs 1 sets it for its own placement with
// `TModePoseParServiceTemporaire`, so that no later placement of any other
// client inherits it.
uint8_t ModePoseParService();

// Sets the mode for its life and puts the previous one back on leaving,
// exceptions included.
class TModePoseParServiceTemporaire {
 public:
  explicit TModePoseParServiceTemporaire(uint8_t AMode);
  ~TModePoseParServiceTemporaire();
  TModePoseParServiceTemporaire(const TModePoseParServiceTemporaire&) = delete;
  TModePoseParServiceTemporaire& operator=(const TModePoseParServiceTemporaire&) = delete;

 private:
  uint8_t FPrecedent;
};

// The weeks of the course still to place on ADomaine. A simple or child
// course not placed: all its weeks; placed: its weeks less those outside
// ADomaine, which stay where they are. A parent: its weeks less those of
// each child, a child that cannot move (not evaluable, not placeable, or
// locked with AFilsImposesFixes) counting all its weeks and, unless
// superposable, taking them out of ADomaine. Raises the missing-article
// exception for a missing course.
int32_t NombreSemainesRestantAPlacer(TBaseXiZV& ABase, uint32_t ANumeroCours, TypeDomaine& ADomaine,
                                     bool AFilsImposesFixes);

// The place table filled from an evaluation: per start place of the
// master grid, each diagnostic element forbids its weeks with its cause
// (for the course, or for each course-resource relation of its resource),
// a place outside the evaluated rectangle is out of the grid on every
// evaluated week, and the weekly estimates are added. Declares the
// process-wide place-value coefficients from the weights first.
void RemplirValPlaces(TValPlaces& AValPlaces, TEvaluationCours& AEvaluation, TDiagnostics* ADiagnostics,
                      const TypePonderationsCalculateur& APonderations);

// The best start place of the course on ADomaine (ADuree 0: its duration),
// filling AValPlaces and ADiagnostics when given (a table of its own when
// only the diagnostics are). Without AChercherPlace only the table is
// filled and AResultat is left as it was. An empty ADomaineRestriction
// restricts nothing. Raises the missing-article exception for a missing
// course.
void ChercherMeilleurePlaceCoursAvecOptions(TBaseXiZV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                            uint32_t ADuree, TValPlaces* AValPlaces, TDiagnostics* ADiagnostics,
                                            bool AChercherPlace, bool AAvecDomaineResidu, bool ASansJourFerie,
                                            const TypeEnsembleEtatCours& AEtatsOuLeVerrouillageEstActif,
                                            const TypeDomaine& ADomaineRestriction,
                                            const TypePonderationsCalculateur& APonderations,
                                            TypeResultatRecherchePlace& AResultat);
void ChercherMeilleurePlaceCours(TBaseXiZV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                 TValPlaces* AValPlaces, TDiagnostics* ADiagnostics, bool AChercherPlace,
                                 bool AAvecDomaineResidu, bool ASansJourFerie,
                                 const TypeEnsembleEtatCours& AEtatsOuLeVerrouillageEstActif,
                                 const TypePonderationsCalculateur& APonderations,
                                 TypeResultatRecherchePlace& AResultat);
