// The partitions of classes (the divisions of a class into TD groups, and
// the unnamed partition holding its options): kept in step with how their
// classes are shown, and coloured.
//
// The extraction flags of partitions are changed locally in the working
// copy; their colours through the table's client/server modification.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/types/GenresZV.h"
#include "platform/text/Text.h"
#include "rules/RoutineParcours.h"

class TBaseXiZV;

// The colours of the named partitions that have resources, alternating
// from the first; the unnamed partition's.
inline constexpr uint32_t KCouleurPartitionPaire = 0x808000;
inline constexpr uint32_t KCouleurPartitionImpaire = 0x800080;
inline constexpr uint32_t KCouleurPartitionSansNom = 0xFFFF;

// Every partition, in article order: extracted and unfolded exactly when
// its class is shown unfolded in lists (without partitions).
void SynchroniserPartitionsAvecClassesDeployees(TBaseXiZV* ABase = nullptr);
// The named partitions of the class, then its unnamed one: the unnamed
// one takes 0xFFFF, each named one with resources the next colour (0x808000
// first, then 0x800080, alternating), a named one without resources keeps
// its colour. True when every write succeeded.
bool RecolorerPartitionsDeLaClasse(uint32_t ANumeroClasse, TBaseXiZV* ABase = nullptr);
// With TD: the named partitions of the class; with Option: its unnamed
// one; in (class, name) order. Answers the count.
uint32_t ListePartitionsDeLaClasse(uint32_t ANumeroClasse, TypeGenreRessource AGenre, TCardinalDynArray& ANumeros,
                                   TBaseXiZV* ABase = nullptr);
// Positions the partition table.
bool AccederPartitionDeNomDansClasse(uint32_t ANumeroClasse, const Chaine& ANom, TBaseXiZV* ABase = nullptr);
// 0 when none.
uint32_t NumeroPartitionDeNomDansClasse(uint32_t ANumeroClasse, const Chaine& ANom, TBaseXiZV* ABase = nullptr);
uint32_t NumeroPartitionSansNomDeLaClasse(uint32_t ANumeroClasse, TBaseXiZV* ABase = nullptr);
// Every partition in creation order, the table positioned on each, until
// the routine answers true (the cursor restored).
bool ParcourirPartitions(const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
// The partitions of the class that have a name.
bool ParcourirPartitionsNommeesDeLaClasse(uint32_t ANumeroClasse, const TRoutineParcours& ARoutine,
                                          TBaseXiZV* ABase = nullptr);
// The walk routine that inserts the current partition into a sorted list.
bool AjouterPartitionCourante(EnsembleCardinal& AListe, TBaseXiZV* ABase = nullptr);
