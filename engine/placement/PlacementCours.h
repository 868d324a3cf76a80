// The placement of a course on the working copy: a simple or child course
// written at a place on weeks (unplacing what is in its way when asked),
// or the children of a parent course, the parent's state kept in step,
// moved courses marked and touched courses compacted.
//
// Thread contract: main thread, as the bases.
#pragma once

#include <cstdint>
#include <set>

#include "engine/placement/MoteurCours.h"
#include "foundation/containers/AssociationCardinalDomaine.h"
#include "foundation/object/TObject.h"
#include "model/tables/TableZV_Cours.h"

// One placement: its life suspends the compaction of course families and
// its end resumes it and compacts the parents of the courses it unplaced,
// exceptions included.
class TPlacementCours : public TObject {
 public:
  TPlacementCours(TBaseXiZV& ABase, bool AAutoriserDeposeCoursVerrouilles, const TypeDomaine& ADomaineTraitement);
  ~TPlacementCours() override;

  // A cleared result when the course does not exist; the course itself in
  // NumCoursPose when nothing could be written.
  TypeResultatPose PoserCoursSimpleOuFils(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, uint32_t ANP,
                                          TypeDomaine ADomaineChoisi, const TypeOptionsPose& AOptions,
                                          bool ADeposerGenants);
  TypeResultatPose PoserCoursPere(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, uint32_t ANP,
                                  const TypeDomaine& ADomaineChoisi, const TypeOptionsPose& AOptions,
                                  bool ADeposerGenants);

  bool FAutoriserDeposeCoursVerrouilles;
  TypeDomaine FDomaineTraitement;
  std::set<uint32_t> FCoursDeposes;

 private:
  // Unplaces the courses in the way on their weeks; false, nothing
  // changed, when one is the course itself or locked and may not move.
  bool DeposerGenants(uint32_t ANumeroCours, const TypeNumerosEtDomaines& AGenants);
  void DeposerFilsSurDomaine(uint32_t ANumeroFils, const TypeDomaine& ADomaine);
  // The weeks of ADomaine and, for a placed mobile course moved, the weeks
  // its fraction takes with them.
  TypeDomaine SemainesAFractionner(const TypeCours& ACours, bool ACible, bool AActuel,
                                   const TypeDomaine& ADomaine) const;
  // Splits the course through the course service of the base; on success
  // the fraction's course (number, record) becomes the one worked on, current,
  // and the result names both courses. False leaves all as it was.
  bool Fractionner(uint32_t& ANumeroCours, TypeCours& ACours, const TypeDomaine& AFraction, uint32_t ANombreSemaines,
                   TypeResultatPose& AResultat);
  void MettreAJourEtatCoursPere(uint32_t ANumeroFils);

  TBaseXiZV& FBase;
};

// Places the course (a parent: its children) at ANP on ADomaineChoisi in
// state AEtatChoisi; NumCoursPose is the course finally written. Raises
// the missing-article exception for a missing course.
TypeResultatPose PlacerCours(TBaseXiZV& ABase, uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, uint32_t ANP,
                             const TypeDomaine& ADomaineChoisi, const TypeOptionsPose& AOptions,
                             const TypeEnsembleEtatCours& AEtatsOuLeVerrouillageEstActif,
                             const TypeDomaine& ADomaineTraitement, bool ADeposerGenants);
