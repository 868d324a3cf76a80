/*
 * Wraps one UDP descriptor and its watch on the event loop. Bind opens and configures the
 * descriptor, then registers a callback that runs the read handler, from which ReceiveFrom can
 * take the waiting datagrams. Receiving and sending retry when a signal interrupts them and turn
 * the kernel's answer into an IoResult through FromCall. An fd_ of -1 marks the closed state, in
 * which the socket's operations answer without reaching the kernel.
 */
#include "platform/net/DatagramSocket.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace plat {
namespace {

// Must run right after the system call, while errno is still that call's own. A count of 0 is a
// success, as an empty datagram is valid.
IoResult FromCall(ssize_t n) {
  IoResult r;
  if (n >= 0) {
    r.bytes = static_cast<size_t>(n);
    return r;
  }
  r.error = errno;
  r.status = (r.error == EAGAIN || r.error == EWOULDBLOCK) ? IoResult::WouldBlock : IoResult::Failed;
  return r;
}

bool SetFlag(int fd, int name, bool on) {
  const int v = on ? 1 : 0;
  return setsockopt(fd, SOL_SOCKET, name, &v, sizeof v) == 0;
}

}  // namespace

DatagramSocket::DatagramSocket(EventLoop& loop, EventLoop::Nesting nesting) : loop_(loop), nesting_(nesting) {}

DatagramSocket::~DatagramSocket() { Close(); }

void DatagramSocket::Bind(const SocketAddress& at) { Bind(at, Options{}); }

void DatagramSocket::Bind(const SocketAddress& at, const Options& options) {
  // Binding again replaces the old socket. This comes before the address check, so a refused
  // address also leaves the object closed.
  Close();
  if (!at.IsV4()) throw std::system_error(EAFNOSUPPORT, std::system_category(), "bind");
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::system_error(errno, std::system_category(), "socket");
  if ((options.reuseAddress && !SetFlag(fd, SO_REUSEADDR, true)) ||
      (options.broadcast && !SetFlag(fd, SO_BROADCAST, true)) || bind(fd, at.Raw(), at.RawLength()) != 0) {
    // errno is saved first because close may overwrite it.
    const int e = errno;
    ::close(fd);
    throw std::system_error(e, std::system_category(), "bind");
  }
  fd_ = fd;
  try {
    watch_ = loop_.Watch(fd_, EventLoop::Readable, [this](unsigned) {
      if (!onRead_) return;
      // The handler may destroy the socket: it runs from a copy, and nothing
      // of the socket is touched after it.
      Handler handler = onRead_;
      handler();
    }, nesting_);
  } catch (...) {
    // The descriptor is closed; the error goes on.
    ::close(fd_);
    fd_ = -1;
    throw;
  }
}

void DatagramSocket::Close() {
  if (fd_ < 0) return;
  // The watch goes before the descriptor, so the loop never holds a number that the kernel may
  // already have given to another file.
  loop_.Unwatch(watch_);
  watch_ = {};
  ::close(fd_);
  fd_ = -1;
}

bool DatagramSocket::SetBroadcast(bool on) { return fd_ >= 0 && SetFlag(fd_, SO_BROADCAST, on); }

IoResult DatagramSocket::ReceiveFrom(void* buffer, size_t size, SocketAddress& from, bool* truncated) {
  if (truncated) *truncated = false;
  if (fd_ < 0) return IoResult{IoResult::Failed, 0, EBADF};
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  ssize_t n;
  // MSG_TRUNC makes the kernel answer the datagram's whole length.
  do {
    // recvfrom overwrites len with the sender's address size, so each retry restores the full
    // capacity.
    len = sizeof ss;
    n = recvfrom(fd_, buffer, size, MSG_TRUNC, reinterpret_cast<sockaddr*>(&ss), &len);
  } while (n < 0 && errno == EINTR);
  IoResult r = FromCall(n);
  if (r.status != IoResult::Ok) return r;
  // For a 100-byte datagram and a 64-byte buffer recvfrom answers 100; the count is cut to the 64
  // bytes really written.
  if (r.bytes > size) {
    r.bytes = size;
    if (truncated) *truncated = true;
  }
  from = SocketAddress::FromRaw(reinterpret_cast<sockaddr*>(&ss), len);
  return r;
}

IoResult DatagramSocket::SendTo(const void* data, size_t size, const SocketAddress& to) {
  if (fd_ < 0) return IoResult{IoResult::Failed, 0, EBADF};
  ssize_t n;
  do {
    n = sendto(fd_, data, size, MSG_NOSIGNAL, to.Raw(), to.RawLength());
  } while (n < 0 && errno == EINTR);
  return FromCall(n);
}

SocketAddress DatagramSocket::LocalAddress() const {
  if (fd_ < 0) return {};
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  if (getsockname(fd_, reinterpret_cast<sockaddr*>(&ss), &len) != 0) return {};
  return SocketAddress::FromRaw(reinterpret_cast<sockaddr*>(&ss), len);
}

std::vector<SocketAddress> LocalIPv4Addresses() {
  std::vector<SocketAddress> result;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return result;
  for (const ifaddrs* i = list; i; i = i->ifa_next) {
    // ifa_addr may be null for an interface without an address, so it is tested before the family
    // is read.
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)) continue;
    SocketAddress a = SocketAddress::FromRaw(i->ifa_addr, sizeof(sockaddr_in));
    a.SetPort(0);
    result.push_back(a);
  }
  freeifaddrs(list);
  return result;
}

}  // namespace plat
