// What goes wrong on the program's road to serving, and what follows.
//
// Each failure is said once, in one line, on the standard error and in the
// event journal (`EcrireTerminal`), with what to do. Then:
// - unattended (the program runs as a service, or `DefinirRepriseSansService`
//   asked for it: the demonstration on a data server run apart), a data
//   server unreachable or lost, a controller that the discovery did not
//   find, or a base that could not be read is tried again after a delay
//   that starts at "DelaiRepriseMinimal" milliseconds (1000) and doubles
//   up to "DelaiRepriseMaximal" (60000; settings under "Service web"); each
//   try is kept in the journal. The try asks the client state machine for
//   `EHC_DeconnecteDuControleur`, the state that both the direct road and
//   the discovery start from. Once the web service serves again, the delay
//   starts over;
//   A profile to load that the controller does not list yet is tried again
//   so too;
// - otherwise (attended, a login refused too often, no right to activate
//   the web service, the HTTP port taken, a data server of another
//   version), the program ends with status 1,
//   so that a service manager's restart policy applies.
//
// The service manager's status line follows: what the program waits for
// (`SignalerAttenteServiceWeb`), and ready once it serves
// (`SignalerServiceWebEnService`).
//
// Thread contract: main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/text/Text.h"

enum TypeEchecServiceWeb : uint8_t {
  ESW_ServeurInjoignable,     // the data server cannot be reached
  ESW_ServeurPerdu,           // the link to the data server was lost
  ESW_ControleurIntrouvable,  // the discovery found no controller within its delay
  ESW_BaseIllisible,          // the base (or the user information) sent could not be read
  ESW_LoginRefuse,            // the data server refused the login, the last time allowed
  ESW_DroitServiceWeb,        // the user may not activate the web service
  ESW_PortPris,               // the HTTP server cannot listen
  ESW_ProfilIntrouvable,      // no server profile has the name of the profile to load
  ESW_VersionRefusee,         // the data server's version is not one this program works with
};

// The failures that a later try can mend.
bool EchecReparable(TypeEchecServiceWeb AEchec);

// The delays of the tries, from the settings; `Suivant` of the delay just
// used gives the next one.
struct TypeDelaisReprise {
  std::chrono::milliseconds Minimal{1000};
  std::chrono::milliseconds Maximal{60000};
  std::chrono::milliseconds Suivant(std::chrono::milliseconds ADelai) const;
};
TypeDelaisReprise LireDelaisReprise();

// Unattended recovery without the service mode (the demonstration on a
// data server run apart).
void DefinirRepriseSansService(bool AReprise);
// Recovery applies: as a service, or as asked above.
bool RepriseActive();

// Ends the program with that status after a failure (default: the platform
// application's `Terminate`; replaced by tests).
extern std::function<void(int32_t AStatut)> ProcTerminerSurEchec;

// Says the failure, then tries again later or ends the program (above).
void SignalerEchecServiceWeb(TypeEchecServiceWeb AEchec, const Chaine& ALigne);
// What the program waits for, for the service manager.
void SignalerAttenteServiceWeb(const Chaine& AStatut);
// The web service serves: ready for the service manager, the tries' delay
// starts over (and, after tries, the journal says it serves again).
void SignalerServiceWebEnService();
// Forgets the planned try (the end of the program, tests).
void AnnulerRepriseServiceWeb();
