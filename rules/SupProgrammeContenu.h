// The contents of a programme: their positions (`NoOrdre`) and the client
// function that changes one through the programme-content service, the
// documents attached to a content and the programmes of a resource.
//
// Every function acts on the base given, the working copy without: the
// programme-content service of our data server renumbers the contents of
// its own copy with them.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "rules/RoutineParcours.h"

class TBaseXiZV;

// Through the service; false on an error result or an exception.
bool ModifierNoOrdreProgrammeContenu(uint32_t ANumero, int32_t ANoOrdre, bool AAvecInversion,
                                     TBaseXiZV* ABase = nullptr);
bool ModifierNoOrdreProgrammeContenuCourant(int32_t ANoOrdre, bool AAvecInversion, TBaseXiZV* ABase = nullptr);
// The contents of the programme whose position is below ANoOrdreMax (all
// when 0), gathered by name, then visited, the content table on each.
bool ParcourirContenusDuProgramme(uint32_t ANumeroProgramme, int32_t ANoOrdreMax, const TRoutineParcours& ARoutine,
                                  TBaseXiZV* ABase = nullptr);
// The content at that position, 0 when none.
uint32_t NumeroContenuDOrdre(uint32_t ANumeroProgramme, int32_t ANoOrdre, TBaseXiZV* ABase = nullptr);
// 1 + the largest position of the programme's contents; 1 without any.
int32_t ProchainNoOrdre(uint32_t ANumeroProgramme, TBaseXiZV* ABase = nullptr);
// Every content after the position removed moves one up (through the
// service, without inversion); the answers are not examined.
void DecalerOrdresApresSuppression(uint32_t ANumeroProgramme, int32_t ANoOrdreSupprime, TBaseXiZV* ABase = nullptr);
// The name the programme-content service knows the same rule by.
inline void RenumeroterContenusApres(uint32_t ANumeroProgramme, int32_t ANoOrdre, TBaseXiZV* ABase = nullptr) {
  DecalerOrdresApresSuppression(ANumeroProgramme, ANoOrdre, ABase);
}
// Fields of a content; a missing content raises EExceptionArticleInexistant.
uint32_t NoProgrammeDuContenu(uint32_t ANumero, TBaseXiZV* ABase = nullptr);
int32_t NoOrdreDuContenu(uint32_t ANumero, TBaseXiZV* ABase = nullptr);
int32_t NoOrdreDuContenuCourant(TBaseXiZV* ABase = nullptr);
// The documents attached to the content.
TCardinalDynArray ListeDocumentsJointsDuContenu(uint32_t ANumeroContenu, TBaseXiZV* ABase = nullptr);
// The programmes of the resource; none when AProfesseur and it is no
// teacher, or not AProfesseur and it is one. Their count.
uint32_t ProgrammesDeLaRessource(uint32_t ANumeroRessource, bool AProfesseur, TCardinalDynArray& AProgrammes,
                                 TBaseXiZV* ABase = nullptr);
