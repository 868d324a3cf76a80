// The editing authorisation of the connection: 1 when the client works in
// modification mode, 2 in consultation.
//
// The modification mode is a process-wide flag that the network data
// module sets when the data server grants (or withdraws) the right to
// modify; `MettreAJourAutorisation` recomputes the authorisation from it
// and keeps the previous value. Before the first computation the
// authorisation is 0 (no connection): nothing is then in consultation, as
// our data server, which runs the business rules inside its services,
// needs.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

inline constexpr int32_t KAutorisationModification = 1;
inline constexpr int32_t KAutorisationConsultation = 2;

void SetModeModification(bool AModeModification);
bool ModeModification();
// The authorisation becomes 1 with the modification mode, 2 without; the
// former one is kept.
void MettreAJourAutorisation();
int32_t AutorisationEdition();
int32_t AncienneAutorisationEdition();
