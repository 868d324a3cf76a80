// The system's service manager (systemd): the state a service reports
// through its notification socket, and the unit file that runs a program
// as a service.
//
// Thread contract: safe from any thread (no shared state).
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Sends `state` ("READY=1", "STATUS=...", "STOPPING=1", lines joined by
// '\n') to the socket named by $NOTIFY_SOCKET (a path, or an abstract name
// starting with '@'); false when there is none or the send failed.
bool NotifyServiceManager(std::string_view state);

// A unit value on one line: line ends dropped; '\\', '%' and '$' doubled,
// so that systemd reads the text as it stands. `UnescapeUnitValue` undoes it.
std::string EscapeUnitValue(std::string_view text);
std::string UnescapeUnitValue(std::string_view text);

struct ServiceUnit {
  std::string description;       // "Description=", the title systemd shows
  std::string extraDescription;  // "X-Description=", the longer text
  std::string execStart;         // the command line, already quoted as systemd reads it
};

// The unit file of a service that reports itself ready (Type=notify, from
// its main process only), started once the network is up, restarted by the
// manager when it ends with a failure (10 s later) and not when it is
// stopped, and wanted by the multi-user target once enabled. Every value is
// escaped.
std::string BuildServiceUnit(const ServiceUnit& unit);

}  // namespace plat
