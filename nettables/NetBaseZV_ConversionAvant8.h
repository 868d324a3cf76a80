// The conversion steps of a base written before 7.0.99, once it is loaded
// whole (the client/server product base runs them after its engine's step):
// 1. the partitions the old resource layouts held become resource-partition
//    relations (`TInfosConversionAvant8` of the resource net table);
// 2. the old subject contributions become subjects in curricula, their
//    contributions and the classes' personalisations
//    (`TXiApportMatiere::Convertir`);
// 3. the ticked period relations of those contributions become
//    personalisations (`TXiRelationApportPeriode::Convertir`).
// Each step runs when its table is in the base.
//
// Thread contract: main thread.
#pragma once

class TBaseXiZV;

void ConvertirApresChargementAvant8(TBaseXiZV* ABaseXiZV);
