// The subjects taught to a resource and the personal subject that replaces
// a subject for a class, TD group or option. Over the working copy
// (BaseXiZV()).
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TableInd.h"
#include "model/tables/TableZV_RelationRessourceMatiere.h"
#include "rules/RoutineParcours.h"

// The relation of that resource and subject, with its record; 0 when none.
uint32_t NumeroRelationRessourceMatiere(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                        TypeRelationRessourceMatiere& ARelation);
// Moves the relation table's cursor onto the first relation of that
// personal subject, genre and resource (index by personal subject, genre
// and resource) and answers true; without one the cursor stays where it
// was and the answer is false.
bool AccederRelationRessourceMatierePerso(uint32_t ANumeroMatierePerso, TypeGenreRessource AGenre,
                                          uint32_t ANumeroRessource);
// Some relation of the resource has that personal subject (the cursor is
// not moved).
bool ExisteMatierePersoPourRessource(uint32_t ANumeroMatierePerso, uint32_t ANumeroRessource);
// A walk routine over subjects: adds the current subject (of the subject
// table) to AListe when the current resource (of the resource table)
// replaces it by another personal subject; answers false.
TRoutineParcours AjouterMatierePersonnaliseeCourante(TypeTableauIndices& AListe);

class TRelationRessourceMatiere {
 public:
  // The resource's personal subject for that subject; without relation the
  // subject itself with AAvecMatiereSiVide, else 0.
  static uint32_t NumeroMatierePersoDeRessourceEtMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                         bool AAvecMatiereSiVide);
  // The subject shown for a resource (or a student) in a course: 0 for a
  // missing course; a class, TD group or option's personal subject; the
  // course's subject for other resources; for a student, the personal
  // subject of the course's classes and parts of his over those weeks, his
  // lowest-numbered resource deciding when they differ.
  static uint32_t NumeroMatiereOuMatierePerso(bool AEstEleve, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                              const TypeDomaine& ADomaine);
};
