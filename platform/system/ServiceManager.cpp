/*
 * Deals with systemd in two ways: at run time through environment variables, read afresh on each
 * call, and beforehand through the text of a unit file. The run-time functions take a missing or
 * empty variable as a sign that the manager asks for nothing, and return false or no value.
 * BuildServiceUnit joins fixed lines with the caller's texts, which pass through EscapeUnitValue
 * except for the specifier tail and the environment, whose rules differ.
 */
#include "platform/system/ServiceManager.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {

bool NotifyServiceManager(std::string_view state) {
  const char* path = std::getenv("NOTIFY_SOCKET");
  // A path that fills sun_path leaves no room for its final zero, so it is refused rather than cut
  // to another name.
  if (!path || !*path || std::strlen(path) >= sizeof(sockaddr_un::sun_path)) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
  // Measured on path, before the '@' becomes a zero byte: an abstract name is delimited by this
  // length, and a count up to the first zero of sun_path would then find nothing.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + std::strlen(path));
  if (address.sun_path[0] == '@') address.sun_path[0] = '\0';  // abstract name
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const ssize_t sent =
      ::sendto(fd, state.data(), state.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&address), length);
  ::close(fd);
  return sent == static_cast<ssize_t>(state.size());
}

std::optional<std::chrono::milliseconds> WatchdogInterval() {
  const char* usec = std::getenv("WATCHDOG_USEC");
  if (!usec || !*usec) return std::nullopt;
  char* end = nullptr;
  const unsigned long long delay = std::strtoull(usec, &end, 10);
  // Text after the digits, as in "12x", leaves end short of the terminator and rejects the whole
  // value.
  if (*end || delay == 0) return std::nullopt;
  if (const char* pid = std::getenv("WATCHDOG_PID"); pid && *pid) {
    const unsigned long long owner = std::strtoull(pid, &end, 10);
    if (*end || owner != static_cast<unsigned long long>(::getpid())) return std::nullopt;
  }
  // Microseconds divided by 3000 give a third in milliseconds: 300000 gives 100. A delay under
  // 3000 would give 0 and is raised to 1 ms.
  const auto third = std::chrono::milliseconds(std::max<unsigned long long>(1, delay / 3000));
  return std::min<std::chrono::milliseconds>(third, std::chrono::seconds(10));
}

bool IsJournalStream(int fd) {
  const char* value = std::getenv("JOURNAL_STREAM");
  if (!value || !*value) return false;
  unsigned long long device = 0, inode = 0;
  char rest = 0;
  // The %c matches only when something follows the inode, so a result of 3 means trailing text and
  // is refused like a result below 2.
  if (std::sscanf(value, "%llu:%llu%c", &device, &inode, &rest) != 2) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  return static_cast<unsigned long long>(st.st_dev) == device && static_cast<unsigned long long>(st.st_ino) == inode;
}

std::string EscapeUnitValue(std::string_view text) {
  std::string r;
  for (char c : text) {
    if (c == '\n' || c == '\r') continue;
    if (c == '\\' || c == '%' || c == '$') r += c;
    r += c;
  }
  return r;
}

std::string UnescapeUnitValue(std::string_view text) {
  std::string r;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Pairs are taken from left to right: "$$$" gives "$$", the last '$' having no partner and
    // being kept as it is.
    if ((c == '\\' || c == '%' || c == '$') && i + 1 < text.size() && text[i + 1] == c) ++i;
    r += c;
  }
  return r;
}

std::string BuildServiceUnit(const ServiceUnit& unit) {
  std::string r = "[Unit]\n";
  r += "Description=" + EscapeUnitValue(unit.description) + "\n";
  r += "X-Description=" + EscapeUnitValue(unit.extraDescription) + "\n";
  r += "Wants=network-online.target\nAfter=network-online.target\n\n";
  r += "[Service]\nType=notify\nNotifyAccess=main\nRestart=on-failure\nRestartSec=10\n";
  if (unit.watchdogSeconds > 0) r += "WatchdogSec=" + std::to_string(unit.watchdogSeconds) + "\n";
  // The tail is joined without a separator, so it has to bring its own leading space.
  r += "ExecStart=" + EscapeUnitValue(unit.execStart) + unit.execStartSpecifiers + "\n";
  r += "DynamicUser=yes\n";
  if (!unit.directoryName.empty()) {
    const std::string name = EscapeUnitValue(unit.directoryName);
    r += "StateDirectory=" + name + "\nStateDirectoryMode=0700\nLogsDirectory=" + name +
         "\nLogsDirectoryMode=0700\nRuntimeDirectory=" + name + "\nRuntimeDirectoryMode=0700\n";
  }
  if (!unit.configurationDirectory.empty())
    r += "ConfigurationDirectory=" + EscapeUnitValue(unit.configurationDirectory) + "\n";
  if (!unit.credentialFile.empty())
    r += "LoadCredential=" + EscapeUnitValue(unit.credentialName) + ":" + EscapeUnitValue(unit.credentialFile) + "\n";
  for (const std::string& e : unit.environment) {
    // Quoted: a backslash or a quote escaped; '%' stays a specifier and '$'
    // is not expanded there.
    std::string value;
    for (char c : e) {
      if (c == '\n' || c == '\r') continue;
      if (c == '\\' || c == '"') value += '\\';
      value += c;
    }
    r += "Environment=\"" + value + "\"\n";
  }
  r += "ProtectSystem=strict\nProtectHome=yes\nPrivateTmp=yes\nNoNewPrivileges=yes\n";
  r += "RestrictAddressFamilies=AF_INET AF_INET6 AF_UNIX\n\n";
  r += "[Install]\nWantedBy=multi-user.target\n";
  return r;
}

}  // namespace plat
