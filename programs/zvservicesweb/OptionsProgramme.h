// The web-service program's command line, read whole before anything
// starts (before the single-instance lock, so that "--help" and
// "--version" work while another instance runs).
//
// The options are those of the client's connection ("-P", "-CU", "-CT",
// "-CA", "-ST", "-SA"; also written "/X"), of the service ("-L", "-LF",
// "-svc"), the program's own ("--demo", "--journal", "--port-http",
// "--adresse-http", "--help", "-h", "--version", "--crypter-login") and the
// service commands (CommandesServiceNT.h). A lone parameter that is no
// option is the name of the profile to load. Everything after "--" is left
// alone.
//
// An unknown option, a missing value or a value out of its range gives one
// line that names it, with the usage hint.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/text/Text.h"
#include "programs/zvservicesweb/Demonstration.h"

enum TypeActionProgramme : uint8_t {
  AP_Lancer,        // the program's run (or a service command)
  AP_Aide,          // the usage on the standard output
  AP_Version,       // the version on the standard output
  AP_CrypterLogin,  // the "-L" value of a login and a password read on the standard input
};

struct TypeOptionsProgramme {
  TypeActionProgramme Action = AP_Lancer;
  TypeOptionsDemonstration Demonstration;
};

// The options of the program's arguments (after its name); nothing, with
// the line why in AErreur, when one is wrong.
std::optional<TypeOptionsProgramme> LireOptionsProgramme(const std::vector<Chaine>& AArguments, Chaine& AErreur);
// The usage text, one line per option, for the program named ANom.
Chaine TexteUsage(const Chaine& ANom);
// The line of a wrong command line: the reason and the usage hint.
Chaine LigneErreurOptions(const Chaine& ANom, const Chaine& AErreur);
