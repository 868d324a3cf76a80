// The main window's service commands, run from the command line by a
// program without a window: install the program's system service, remove
// it, remove every service of the maker. Each writes what it did on the
// standard output (why it could not, on the standard error) and ends the
// program with its status; nothing else of the program runs.
//
// The installed service runs the program with the options it was given
// for the installation, the command itself and "--racine" left out (the
// service's names come from `InitialiserParametresServiceNT`). "--racine R"
// puts the unit folder and the credential folder under the folder R (a test
// root, or a system image being prepared): the units go into
// R/etc/systemd/system and the logins into R/etc/morvane/services, and the
// service manager asked is R's own "R/bin/systemctl" (without one, no
// manager is asked: only the files are written).
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/text/Text.h"

enum TypeCommandeServiceNT : uint8_t {
  CSN_Installer,
  CSN_Supprimer,
  CSN_SupprimerServicesMorvane,
};

// The option of each command, as the command line gives it.
struct TypeOptionCommandeServiceNT {
  TypeCommandeServiceNT Commande;
  const char16_t* Option;
  const char16_t* Aide;
};
inline constexpr TypeOptionCommandeServiceNT KOptionsCommandesServiceNT[] = {
    {CSN_Installer, u"--installer-service", u"installe le service systemd du programme (unité Type=notify)"},
    {CSN_Supprimer, u"--supprimer-service", u"supprime ce service"},
    {CSN_SupprimerServicesMorvane, u"--supprimer-services-morvane", u"supprime tous les services « Morvane - »"},
};
inline constexpr const char16_t* KOptionRacineServices = u"--racine";
// Lets the installation write a unit for a program that is not installed
// (one that runs from its build tree).
inline constexpr const char16_t* KOptionArbreConstruction = u"--arbre-construction";

// The command the process's command line asks for, if any.
std::optional<TypeCommandeServiceNT> CommandeServiceNTDemandee();
// Runs it; answers the program's exit status (0 when done).
int32_t ExecuterCommandeServiceNT(TypeCommandeServiceNT ACommande);

// The three commands as the command line and the client screen's commands
// run them (the root of "--racine" taken first): refused while the process
// runs as a service and without the unit folder. False when not done, with
// the reason.
// Installs this program's service with the options of this run.
bool InstallerServiceNTDuProgramme(Chaine& ARaison);
// Removes it.
bool DesinstallerServiceNTDuProgramme(Chaine& ARaison);
// Removes the units of the maker's programs, those whose title begins with
// "Morvane - ", each one's state shown by the procedure; no other unit,
// whatever its name. True when every removal succeeded (also when there
// was none); no reason then.
bool DesinstallerServicesNTMorvane(const std::function<void(const Chaine&, const Chaine&)>& AProcAffMessage,
                                   Chaine& ARaison);
