// The system's table of network services: a service name to its port.
//
// Thread contract: safe from any thread (reentrant lookup).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// The port (host order) of the service `name` for the protocol named
// `protocol` ("udp", "tcp", or a protocol number in decimal as some systems
// accept it); nullopt when the system does not know it.
std::optional<uint16_t> LookUpServicePort(const std::string& name, const std::string& protocol);

}  // namespace plat
