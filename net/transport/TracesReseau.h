// The network layer's traces: the network trace "Reseau" (9 levels, its
// level from the machine-wide settings value "Reseau"), the stream-transfer
// trace "TraceTempsTransfertFlux" (2 levels, its level from the option
// reseau.TraceChargementBase), both beside the program, and the protocol
// trace of received orders (see RegistreOrdres.h).
#pragma once

#include <initializer_list>

#include "app/runtime/TraceSimple.h"
#include "net/addresses/IPAddress.h"

inline constexpr char16_t NomTraceReseau[] = u"Reseau";
inline constexpr char16_t NomTraceTempsTransfertFlux[] = u"TraceTempsTransfertFlux";

// Sets the traces up, the first time only (later calls do nothing); the
// traces live until the end of the program.
void InitialiserTracesReseau();

// The IPv4 broadcast address, computed once from "255.255.255.255".
const TIPAddress& AdresseDiffusion();

// A line of the network trace (nothing when it is off or not set up).
void TracerReseau(std::u16string_view AFormat, std::initializer_list<plat::FormatArg> AArgs, int32_t ANiveau = 1);
