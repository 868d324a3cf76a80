// Non-blocking UDP sockets over IPv4, driven by the event loop, and the list
// of the machine's own IPv4 addresses.
//
// The descriptor is created non-blocking and close-on-exec. The read handler
// is called from the loop, on its owner thread, while datagrams wait
// (level-triggered: a handler that leaves some is called again). Sending
// never blocks: a datagram the kernel cannot queue now is reported as
// `WouldBlock` and is not sent. The handler may destroy the socket that
// calls it.
//
// Thread contract: a socket belongs to the owner thread of its loop.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/net/Socket.h"

namespace plat {

class DatagramSocket {
 public:
  using Handler = std::function<void()>;

  struct Options {
    bool reuseAddress = false;  // SO_REUSEADDR
    bool broadcast = false;     // SO_BROADCAST: sending to a broadcast address is allowed
  };

  explicit DatagramSocket(EventLoop& loop, EventLoop::Nesting nesting = EventLoop::Nestable);
  ~DatagramSocket();
  DatagramSocket(const DatagramSocket&) = delete;
  DatagramSocket& operator=(const DatagramSocket&) = delete;

  // Opens an IPv4 socket bound to `at` (port 0: an ephemeral port, see
  // `LocalAddress`) and starts watching it. Throws std::system_error when
  // the kernel refuses (EADDRINUSE for a port in use, EAFNOSUPPORT for an
  // address that is not IPv4...); the socket is then closed.
  void Bind(const SocketAddress& at);
  void Bind(const SocketAddress& at, const Options& options);
  // Stops watching and closes the descriptor; safe to call twice.
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  void SetReadHandler(Handler handler) { onRead_ = std::move(handler); }
  // False when the kernel refuses (errno kept).
  bool SetBroadcast(bool on);

  // Takes the next datagram: `Ok` with its size in `bytes` (0 for an empty
  // datagram) and its sender in `from`; a datagram longer than `size` is
  // cut to `size` and `truncated` set. `WouldBlock` when none waits;
  // `Failed` with the errno (an ICMP refusal of an earlier send shows up
  // here as ECONNREFUSED) otherwise.
  IoResult ReceiveFrom(void* buffer, size_t size, SocketAddress& from, bool* truncated = nullptr);
  // Sends one datagram to `to`: `Ok` once the kernel took it whole.
  IoResult SendTo(const void* data, size_t size, const SocketAddress& to);

  SocketAddress LocalAddress() const;
  int Descriptor() const { return fd_; }

 private:
  EventLoop& loop_;
  EventLoop::Nesting nesting_;
  int fd_ = -1;
  EventLoop::WatchId watch_{};
  Handler onRead_;
};

// The IPv4 addresses of the machine's interfaces that are up, loopback
// included (port 0), in the system's order. Empty when the system cannot
// list them.
std::vector<SocketAddress> LocalIPv4Addresses();

}  // namespace plat
