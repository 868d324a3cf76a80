// The system's service manager (systemd): the state a service reports
// through its notification socket, and the unit file that runs a program
// as a service.
//
// Thread contract: safe from any thread (no shared state).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Sends `state` ("READY=1", "STATUS=...", "STOPPING=1", lines joined by
// '\n') to the socket named by $NOTIFY_SOCKET (a path, or an abstract name
// starting with '@'); false when there is none or the send failed.
bool NotifyServiceManager(std::string_view state);

// How often a service sends "WATCHDOG=1": a third of the delay systemd
// gives it ($WATCHDOG_USEC, for this process when $WATCHDOG_PID says which),
// at most 10 s; nothing when systemd watches no such delay.
std::optional<std::chrono::milliseconds> WatchdogInterval();

// True when $JOURNAL_STREAM ("device:inode") names the open file `fd`: the
// service manager connected it to the system journal, which reads a
// priority prefix ("<3>", "<4>", "<6>") at the start of each line.
bool IsJournalStream(int fd);

// A unit value on one line: line ends dropped; '\\', '%' and '$' doubled,
// so that systemd reads the text as it stands. `UnescapeUnitValue` undoes it.
std::string EscapeUnitValue(std::string_view text);
std::string UnescapeUnitValue(std::string_view text);

struct ServiceUnit {
  std::string description;       // "Description=", the title systemd shows
  std::string extraDescription;  // "X-Description=", the longer text
  std::string execStart;         // the command line, already quoted as systemd reads it
  // Appended to the command line as it stands (not escaped): it may hold
  // systemd's specifiers, such as "%d" for the credentials folder.
  std::string execStartSpecifiers;
  // The name of the service's own folders under the state, logs and runtime
  // folders of systemd (/var/lib, /var/log, /run) and of the configuration
  // folder under /etc; empty: no such folder.
  std::string directoryName;
  std::string configurationDirectory;
  // A file systemd reads as root and hands to the service alone, under the
  // name `credentialName` in its credentials folder ("%d"); empty: none.
  std::string credentialFile;
  std::string credentialName = "login";
  // The environment of the service, "NAME=value" each; '%' in them is a
  // specifier ("%S": the state folder).
  std::vector<std::string> environment;
  int watchdogSeconds = 30;
};

// The unit file of a service that reports itself ready (Type=notify, from
// its main process only) and alive ("WATCHDOG=1" at least every
// `watchdogSeconds`, else systemd stops and restarts it), started once the
// network is up, restarted by the manager when it ends with a failure (10 s
// later) and not when it is stopped, and wanted by the multi-user target
// once enabled. It runs as a dynamic system account of its own, with its
// state, logs and runtime folders, the configuration folder readable, the
// whole file system read-only but those folders, no access to homes, a
// private /tmp, no gain of privileges and only IPv4, IPv6 and local sockets.
// Every value is escaped.
std::string BuildServiceUnit(const ServiceUnit& unit);

}  // namespace plat
