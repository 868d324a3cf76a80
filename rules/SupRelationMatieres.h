// Incompatible subjects: pairs of subjects that may not be taught in the
// same slot. Over the working copy (BaseXiZV()).
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

// The pair is in the table; a subject paired with itself only while it has
// no daily maximum of hours.
bool MatieresIncompatibles(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2);
// The article of the pair, in that order.
bool NumeroRelationMatieres(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumero);
