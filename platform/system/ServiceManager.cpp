#include "platform/system/ServiceManager.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace plat {

bool NotifyServiceManager(std::string_view state) {
  const char* path = std::getenv("NOTIFY_SOCKET");
  if (!path || !*path || std::strlen(path) >= sizeof(sockaddr_un::sun_path)) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + std::strlen(path));
  if (address.sun_path[0] == '@') address.sun_path[0] = '\0';  // abstract name
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const ssize_t sent =
      ::sendto(fd, state.data(), state.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&address), length);
  ::close(fd);
  return sent == static_cast<ssize_t>(state.size());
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
  r += "ExecStart=" + EscapeUnitValue(unit.execStart) + "\n\n";
  r += "[Install]\nWantedBy=multi-user.target\n";
  return r;
}

}  // namespace plat
