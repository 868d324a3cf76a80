// The course evaluator: the constraint kinds of a course, generated and
// applied in their fixed order, the evaluation context and evaluation of
// the course, and the cousinages of its evaluated resources, built once
// every generator has run (a kind may ask for more dependency kinds).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/cours/EvaluationCours.h"
#include "engine/evaluation/Evaluateur.h"
#include "model/types/TexteEnumere.h"

// The course's constraint kinds, in the order in which their constraints
// are generated and applied.
enum class TypeMetaContrainteCours : uint8_t {
  Superposition,
  PicOccupation,
  Indispo,
  JourFerie,
  DemiPension,
  MaxHoraireSemaineMatiere,
  MaxHoraireJourMatiere,
  IncompatibiliteMatiere,
  MaxHoraireSemaineRessource,
  MaxHoraireJourRessource,
  SiteTrajet,
  SiteTrajetLong,
  SitePauses,
  SiteNbChangements,
  ValeurPlace,
  SuperposerTD,
  MaxPresenceAnnuelle,
  DJT,
  EspacementCours,
  Recreation,
};
inline constexpr size_t KNombreMetaContraintesCours = 20;
using TypeMetaContraintesCours = std::vector<TypeMetaContrainteCours>;

ZV_ENUMERE_ZV(OptionContrainteZV, oeAvecValeursPlaces)
using TypeOptionsContrainteZV = TypeEnsemble<TypeOptionContrainteZV>;

// The generator of a kind.
const TMetaContrainte& MetaContrainteCours(TypeMetaContrainteCours AGenre);
// Every kind in order, less the ones named.
TypeMetaContraintesCours ListeCompleteMetaContraintesCours(const TypeMetaContraintesCours& AExclusions = {});

class TEvaluateurCours : public TEvaluateur {
 public:
  explicit TEvaluateurCours(TMetaContrainteClassDynArray AMetaContraintes);
  // The complete list less the kinds named, no context initialiser.
  static TEvaluateurCours* CreateComplet(const TypeMetaContraintesCours& AExclusions = {});
  // The superposition and peak-occupation kinds.
  static TEvaluateurCours* CreateSuperposition();
  // Without the place values, the TD attraction, the yearly presence and
  // the working days per week.
  static TEvaluateurCours* CreateUrgence();

  // Reads the course first (a missing course raises and leaves the master
  // to its caller); ADuree 0 is the course's duration.
  TContexteEval* CreerContexte(uint32_t ACours, TContexteMaster* AContexteMaster, uint32_t ADuree) override;
  TEvaluation* CreerEvaluationContexte(TContexteEval* AContexte) override;
  // The cousinages of every evaluated resource.
  void PreparerContexte(TContexteEval* AContexte) override;

  // An evaluation of the course on the base's week grid restricted to
  // AGrille, by the generators given (the complete list when none).
  static TEvaluationCours* CreerEvaluationSimple(TBaseXiZV* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                 const TMetaContrainteClassDynArray& AMetaContraintes,
                                                 const TypeGrille& AGrille);
  // The course by every kind on the base's week grid, place values on
  // when asked, under those weights.
  static TEvaluationCours* CreerEvaluationMaster(TBaseXiZV* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                 TypeOptionsContrainteZV AOptions,
                                                 const TypePonderationsCalculateur& APonderationsCalculateur);
  // The course by every kind at the one start place APlace.
  static TEvaluationCours* CreerEvaluationPlaceUnique(TBaseXiZV* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                      uint32_t APlace);
  // The courses directly in the way of the course at APlace on ADomaine,
  // each with the weeks it is in the way, by superposition alone.
  static TypeNumerosEtDomaines GetGenantsDirects(TBaseXiZV* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                 uint32_t APlace);
  // The evaluation of the course on AContexteMaster, which it owns from
  // then on; on an exception, the master is freed with what was built.
  TEvaluationCours* CreerEvaluationSure(uint32_t ACours, TContexteMasterZV* AContexteMaster, uint32_t ADuree);

 private:
  static TMetaContrainteClassDynArray Generateurs(const TypeMetaContraintesCours& AGenres);
};
