/*
 * Looks the name up with getservbyname_r, which keeps its strings in a buffer the caller supplies.
 */
#include "platform/system/ServicePorts.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <vector>

namespace plat {

std::optional<uint16_t> LookUpServicePort(const std::string& name, const std::string& protocol) {
  if (name.empty()) return std::nullopt;
  servent entry{};
  servent* found = nullptr;
  std::vector<char> buffer(1024);
  while (true) {
    const int error = getservbyname_r(name.c_str(), protocol.c_str(), &entry, buffer.data(), buffer.size(), &found);
    // ERANGE means the buffer is too small: it doubles from 1024 up to 65536 bytes, where the
    // search stops.
    if (error != ERANGE || buffer.size() >= 65536) break;
    buffer.resize(buffer.size() * 2);
  }
  if (!found) return std::nullopt;
  return ntohs(static_cast<uint16_t>(found->s_port));
}

}  // namespace plat
