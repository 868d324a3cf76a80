/*
 * Implements socket addresses, name resolution, and non-blocking TCP streams and listeners driven
 * by the event loop. A listener accepts descriptors and hands them to onAccept_ wrapped in
 * StreamSocket objects; a stream can also start with Connect, whose outcome arrives later through
 * OnEvents. WantRead and WantWrite record what the owner wants, and Interest turns that into the
 * loop's event mask. Callbacks given to the loop hold a copy of alive_, which the destructors set
 * to false, so a late event or timer finds its object gone and does nothing.
 */
#include "platform/net/Socket.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace plat {
namespace {

[[noreturn]] void ThrowErrno(int e, const char* what) { throw std::system_error(e, std::system_category(), what); }

bool SetFlag(int fd, int level, int name, bool on) {
  const int v = on ? 1 : 0;
  return setsockopt(fd, level, name, &v, sizeof v) == 0;
}

// Serves getsockname and getpeername, which share one signature. A closed descriptor or a refusal
// by the kernel gives an empty address.
template <class Get>
SocketAddress NameOf(int fd, Get get) {
  if (fd < 0) return {};
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  if (get(fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) return {};
  return SocketAddress::FromRaw(reinterpret_cast<sockaddr*>(&ss), len);
}

// Takes the host in host byte order, as the INADDR_ constants are. The structure starts zeroed
// because operator== also compares its padding bytes.
SocketAddress V4(uint32_t hostOrder, uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(hostOrder);
  a.sin_port = htons(port);
  return SocketAddress::FromRaw(reinterpret_cast<sockaddr*>(&a), sizeof a);
}

SocketAddress V6(const in6_addr& host, uint16_t port) {
  sockaddr_in6 a{};
  a.sin6_family = AF_INET6;
  a.sin6_addr = host;
  a.sin6_port = htons(port);
  return SocketAddress::FromRaw(reinterpret_cast<sockaddr*>(&a), sizeof a);
}

// The accept errors that mean "out of descriptors or memory": retrying at
// once would fail the same way.
bool IsResourceShortage(int e) { return e == EMFILE || e == ENFILE || e == ENOBUFS || e == ENOMEM; }

// One recv or send on a connected socket, retried when a signal cuts it.
template <class Call>
IoResult Transfer(int fd, bool connecting, size_t size, Call call) {
  IoResult r;
  if (fd < 0 || connecting) {
    r.status = IoResult::Failed;
    r.error = ENOTCONN;
    return r;
  }
  // A request for 0 bytes succeeds without a system call, so a 0 from recv can only mean the end
  // of the stream.
  if (size == 0) return r;
  ssize_t n;
  do {
    n = call();
  } while (n < 0 && errno == EINTR);
  if (n >= 0) {
    r.bytes = static_cast<size_t>(n);
  } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
    r.status = IoResult::WouldBlock;
  } else {
    r.status = IoResult::Failed;
    r.error = errno;
  }
  return r;
}

// One connection is taken per readiness: the loop reports the listener
// again while connections wait (level-triggered), between the other
// sources, so that a flood of clients starves none of them; and no accept
// is made only to hear that none is left.
constexpr int kAcceptsPerTurn = 1;

}  // namespace

// --- SocketAddress -------------------------------------------------------

std::optional<SocketAddress> SocketAddress::Parse(std::string_view numericHost, uint16_t port) {
  std::string text(numericHost);
  in_addr a4{};
  if (inet_pton(AF_INET, text.c_str(), &a4) == 1) return V4(ntohl(a4.s_addr), port);
  std::string scope;
  if (auto pc = text.find('%'); pc != std::string::npos) {
    scope = text.substr(pc + 1);
    text.resize(pc);
    if (scope.empty()) return std::nullopt;
  }
  in6_addr a6{};
  if (inet_pton(AF_INET6, text.c_str(), &a6) != 1) return std::nullopt;
  SocketAddress r = V6(a6, port);
  if (!scope.empty()) {
    // The scope is read as an interface name first and as a decimal index second, so both
    // "fe80::1%eth0" and "fe80::1%2" can parse. Index 0 means no scope in a socket address and is
    // refused.
    unsigned id = if_nametoindex(scope.c_str());
    if (id == 0) {
      char* end = nullptr;
      unsigned long n = std::strtoul(scope.c_str(), &end, 10);
      if (*end != '\0' || n == 0 || n > 0xFFFFFFFFul) return std::nullopt;
      id = static_cast<unsigned>(n);
    }
    reinterpret_cast<sockaddr_in6*>(&r.storage_)->sin6_scope_id = id;
  }
  return r;
}

SocketAddress SocketAddress::LoopbackV4(uint16_t port) { return V4(INADDR_LOOPBACK, port); }
SocketAddress SocketAddress::LoopbackV6(uint16_t port) { return V6(in6addr_loopback, port); }
SocketAddress SocketAddress::AnyV4(uint16_t port) { return V4(INADDR_ANY, port); }
SocketAddress SocketAddress::AnyV6(uint16_t port) { return V6(in6addr_any, port); }

SocketAddress SocketAddress::FromRaw(const sockaddr* address, socklen_t length) {
  SocketAddress r;
  if (!address) return r;
  socklen_t need = 0;
  if (address->sa_family == AF_INET) need = sizeof(sockaddr_in);
  if (address->sa_family == AF_INET6) need = sizeof(sockaddr_in6);
  // A length shorter than the family's structure is refused, so the copy cannot read past the
  // given data. length_ then takes the structure's own size, even when the caller passed that of a
  // larger buffer, which keeps comparisons consistent.
  if (need == 0 || length < need) return r;
  std::memcpy(&r.storage_, address, need);
  r.length_ = need;
  return r;
}

bool SocketAddress::IsV4() const { return length_ != 0 && storage_.ss_family == AF_INET; }
bool SocketAddress::IsV6() const { return length_ != 0 && storage_.ss_family == AF_INET6; }
bool SocketAddress::IsAny() const {
  if (IsV4()) return reinterpret_cast<const sockaddr_in*>(&storage_)->sin_addr.s_addr == htonl(INADDR_ANY);
  if (IsV6()) return IN6_IS_ADDR_UNSPECIFIED(&reinterpret_cast<const sockaddr_in6*>(&storage_)->sin6_addr);
  return false;
}

int SocketAddress::Family() const { return length_ ? storage_.ss_family : AF_UNSPEC; }

uint16_t SocketAddress::Port() const {
  if (IsV4()) return ntohs(reinterpret_cast<const sockaddr_in*>(&storage_)->sin_port);
  if (IsV6()) return ntohs(reinterpret_cast<const sockaddr_in6*>(&storage_)->sin6_port);
  return 0;
}

void SocketAddress::SetPort(uint16_t port) {
  if (IsV4()) reinterpret_cast<sockaddr_in*>(&storage_)->sin_port = htons(port);
  if (IsV6()) reinterpret_cast<sockaddr_in6*>(&storage_)->sin6_port = htons(port);
}

std::string SocketAddress::Host() const {
  char text[INET6_ADDRSTRLEN + IF_NAMESIZE + 2] = {};
  if (IsV4()) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&storage_)->sin_addr, text, sizeof text);
    return text;
  }
  if (!IsV6()) return {};
  const auto* a = reinterpret_cast<const sockaddr_in6*>(&storage_);
  inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
  std::string r = text;
  // The scope is written as its number, not as an interface name, so no lookup is needed here.
  if (a->sin6_scope_id != 0) r += "%" + std::to_string(a->sin6_scope_id);
  return r;
}

// Builds a binary key for the host without its port: a family character and the raw address bytes,
// 5 bytes for IPv4 and 17 for IPv6, or 21 with a scope. The leading character keeps the families
// apart, and an empty address gives an empty key.
std::string SocketAddress::HostKey() const {
  std::string key;
  if (IsV4()) {
    const auto* a = reinterpret_cast<const sockaddr_in*>(&storage_);
    key.push_back('4');
    key.append(reinterpret_cast<const char*>(&a->sin_addr), sizeof a->sin_addr);
  } else if (IsV6()) {
    const auto* a = reinterpret_cast<const sockaddr_in6*>(&storage_);
    key.push_back('6');
    key.append(reinterpret_cast<const char*>(&a->sin6_addr), sizeof a->sin6_addr);
    if (a->sin6_scope_id != 0) key.append(reinterpret_cast<const char*>(&a->sin6_scope_id), sizeof a->sin6_scope_id);
  }
  return key;
}

std::string SocketAddress::ToString() const {
  if (IsV4()) return Host() + ":" + std::to_string(Port());
  // The brackets keep the colons of the address apart from the one before the port, as in
  // "[::1]:80".
  if (IsV6()) return "[" + Host() + "]:" + std::to_string(Port());
  return {};
}

// Compares only the bytes in use, port and IPv6 scope included; two empty addresses are equal.
bool operator==(const SocketAddress& a, const SocketAddress& b) {
  return a.length_ == b.length_ && std::memcmp(&a.storage_, &b.storage_, a.length_) == 0;
}

std::vector<SocketAddress> ResolveHost(const std::string& host, uint16_t port, std::string& error) {
  error.clear();
  std::vector<SocketAddress> r;
  // A numeric host is answered here and never reaches getaddrinfo, which may block the calling
  // thread while it asks a name server.
  if (auto numeric = SocketAddress::Parse(host, port)) {
    r.push_back(*numeric);
    return r;
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Naming one socket type keeps getaddrinfo from listing an address once per type.
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_ADDRCONFIG;
  addrinfo* list = nullptr;
  const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &list);
  if (rc != 0) {
    // EAI_SYSTEM means that the real cause is in errno; the other codes have texts of their own.
    error = rc == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(rc);
    return r;
  }
  for (addrinfo* p = list; p; p = p->ai_next) {
    SocketAddress a = SocketAddress::FromRaw(p->ai_addr, p->ai_addrlen);
    if (!a.IsSpecified()) continue;
    // getaddrinfo was given no service, so the port is filled in here, before the comparison with
    // the addresses already kept.
    a.SetPort(port);
    bool seen = false;
    for (const auto& b : r) seen = seen || b == a;
    if (!seen) r.push_back(a);
  }
  freeaddrinfo(list);
  if (r.empty()) error = "no address";
  return r;
}

// --- StreamSocket --------------------------------------------------------

StreamSocket::StreamSocket(EventLoop& loop, EventLoop::Nesting nesting) : loop_(loop), nesting_(nesting) {}

// Takes over an already connected descriptor: Close, and so the destructor, will close it. A
// negative one leaves the socket closed and unwatched.
StreamSocket::StreamSocket(EventLoop& loop, int connectedFd, EventLoop::Nesting nesting)
    : loop_(loop), nesting_(nesting), fd_(connectedFd) {
  if (fd_ >= 0) StartWatch(Interest());
}

StreamSocket::StreamSocket(EventLoop& loop, int connectedFd, EventLoop::Nesting nesting, const SocketAddress& peer,
                           bool watchLater)
    : loop_(loop), nesting_(nesting), fd_(connectedFd), peer_(peer) {
  if (fd_ >= 0) StartWatch(Interest(), watchLater);
}

StreamSocket::~StreamSocket() {
  *alive_ = false;
  Close();
}

// Records the mask as well as registering it, since UpdateInterest compares against interest_ to
// skip needless changes. The callback tests its copy of alive_ before it touches the object.
void StreamSocket::StartWatch(unsigned events, bool later) {
  interest_ = events;
  auto fn = [this, alive = alive_](unsigned ready) {
    if (*alive) OnEvents(ready);
  };
  watch_ = later ? loop_.WatchLater(fd_, events, std::move(fn), nesting_) : loop_.Watch(fd_, events, std::move(fn), nesting_);
}

unsigned StreamSocket::Interest() const {
  // While connecting, only writability matters, as it signals the outcome. The read and write
  // wishes are kept and take effect once connecting_ is cleared.
  if (connecting_) return EventLoop::Writable;
  unsigned e = 0;
  if (wantRead_) e |= EventLoop::Readable | EventLoop::PeerClosed;
  if (wantWrite_) e |= EventLoop::Writable;
  return e;
}

void StreamSocket::UpdateInterest() {
  // After an error or hang-up the descriptor can be open with no watch left, and changing the
  // wishes then must not reach the loop.
  if (fd_ < 0 || watch_ == EventLoop::WatchId{}) return;
  const unsigned e = Interest();
  if (e != interest_) {
    interest_ = e;
    loop_.ModifyWatch(watch_, e);
  }
}

void StreamSocket::WantRead(bool want) {
  wantRead_ = want;
  UpdateInterest();
}

void StreamSocket::WantWrite(bool want) {
  wantWrite_ = want;
  UpdateInterest();
}

// Starts a connection. False means that it failed at once, with the reason in error and no call of
// onConnect_ to follow; true means that the outcome will come through onConnect_.
bool StreamSocket::Connect(const SocketAddress& to, std::error_code& error) {
  error.clear();
  if (fd_ >= 0) {
    error = std::make_error_code(std::errc::already_connected);
    return false;
  }
  if (!to.IsSpecified()) {
    error = std::make_error_code(std::errc::address_family_not_supported);
    return false;
  }
  fd_ = socket(to.Family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) {
    error = std::error_code(errno, std::system_category());
    return false;
  }
  if (connect(fd_, to.Raw(), to.RawLength()) != 0 && errno != EINPROGRESS) {
    error = std::error_code(errno, std::system_category());
    close(fd_);
    fd_ = -1;
    return false;
  }
  // Connected at once or in progress: either way the socket becomes
  // writable, and the outcome is reported from the loop.
  connecting_ = true;
  // Cleared here because Close leaves it set, and the same object may connect again after a closed
  // connection.
  peerClosed_ = false;
  try {
    StartWatch(Interest());
  } catch (const std::system_error& e) {
    error = e.code();
    close(fd_);
    fd_ = -1;
    connecting_ = false;
    return false;
  }
  return true;
}

void StreamSocket::OnEvents(unsigned events) {
  // A local copy, because a handler may destroy this object and with it the member.
  std::shared_ptr<bool> alive = alive_;
  if (connecting_) {
    int err = 0;
    socklen_t len = sizeof err;
    // SO_ERROR gives the result of the asynchronous connect, and 0 means that it succeeded.
    if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
    // An error or hang-up with no pending code still means there is no connection, so a code is
    // supplied to keep it from being reported as a success.
    if (err == 0 && (events & (EventLoop::Error | EventLoop::HangUp))) err = ECONNREFUSED;
    connecting_ = false;
    if (err != 0) {
      // Closing comes before the report, so onConnect_ finds the socket closed and can call
      // Connect again.
      Close();
    } else {
      UpdateInterest();
    }
    if (onConnect_) onConnect_(err ? std::error_code(err, std::system_category()) : std::error_code());
    return;
  }
  if (events & EventLoop::PeerClosed) peerClosed_ = true;
  const bool final = (events & (EventLoop::Error | EventLoop::HangUp)) != 0;
  if (final) {
    // The connection is over: the handlers collect what is left once, and
    // the descriptor is no longer watched (it would stay ready for ever).
    loop_.Unwatch(watch_);
    watch_ = {};
    // Called even when reading is not wanted, since no later event will announce the remaining
    // data or the error.
    if (onRead_) onRead_();
    if (!*alive) return;
    // The read handler may have dropped the wish to write or closed the socket, so both are looked
    // at again.
    if (wantWrite_ && onWrite_ && fd_ >= 0) onWrite_();
    return;
  }
  if ((events & (EventLoop::Readable | EventLoop::PeerClosed)) && wantRead_ && onRead_) {
    onRead_();
    // The read handler may have destroyed or closed the socket; alive is tested first because fd_
    // cannot be read once the object is gone.
    if (!*alive || fd_ < 0) return;
  }
  if ((events & EventLoop::Writable) && wantWrite_ && onWrite_) onWrite_();
}

IoResult StreamSocket::Read(void* buffer, size_t size) {
  // Bytes still buffered are returned before the end of the stream, so peerClosed_ being set
  // already does not stop the reading.
  IoResult r = Transfer(fd_, connecting_, size, [&] { return recv(fd_, buffer, size, 0); });
  if (r.status == IoResult::Ok && r.bytes == 0 && size > 0) {
    // Nothing more will come: stop asking for readability, which would
    // otherwise be reported for ever.
    peerClosed_ = true;
    r.status = IoResult::EndOfStream;
    WantRead(false);
  }
  return r;
}

IoResult StreamSocket::Write(const void* data, size_t size, bool last) {
  const int flags = MSG_NOSIGNAL | (last ? MSG_MORE : 0);
  // The kernel may take fewer bytes than asked, and the result then carries that smaller count.
  // MSG_NOSIGNAL makes a broken connection answer EPIPE instead of raising SIGPIPE.
  return Transfer(fd_, connecting_, size, [&] { return send(fd_, data, size, flags); });
}

void StreamSocket::ShutdownWrite() {
  // Ends only the sending side: the peer sees the end of the stream while this side can go on
  // reading.
  if (fd_ >= 0 && !connecting_) shutdown(fd_, SHUT_WR);
}

// Can be called repeatedly. The handlers and the read and write wishes survive, so they apply
// again after a new Connect.
void StreamSocket::Close() {
  // The descriptor is closed at once: closing it takes it out of the loop's
  // interest set (it is close-on-exec and never duplicated).
  if (watch_ != EventLoop::WatchId{}) loop_.UnwatchClosing(watch_);
  watch_ = {};
  interest_ = 0;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  connecting_ = false;
}

SocketAddress StreamSocket::LocalAddress() const { return NameOf(fd_, getsockname); }
// An address recorded at accept stays available after Close; otherwise the kernel is asked, which
// needs an open descriptor.
SocketAddress StreamSocket::PeerAddress() const { return peer_.IsSpecified() ? peer_ : NameOf(fd_, getpeername); }
bool StreamSocket::SetNoDelay(bool on) { return fd_ >= 0 && SetFlag(fd_, IPPROTO_TCP, TCP_NODELAY, on); }
bool StreamSocket::SetKeepAlive(bool on) { return fd_ >= 0 && SetFlag(fd_, SOL_SOCKET, SO_KEEPALIVE, on); }

// --- ListeningSocket -----------------------------------------------------

ListeningSocket::ListeningSocket(EventLoop& loop, EventLoop::Nesting nesting) : loop_(loop), nesting_(nesting) {}

ListeningSocket::~ListeningSocket() {
  *alive_ = false;
  Close();
}

void ListeningSocket::Listen(const SocketAddress& at) { Listen(at, Options{}); }

// Opens the listener or throws with no descriptor left open. A listener that is already open is
// refused, not replaced; it must be closed first.
void ListeningSocket::Listen(const SocketAddress& at, const Options& options) {
  if (fd_ >= 0) ThrowErrno(EISCONN, "listen");
  if (!at.IsSpecified()) ThrowErrno(EAFNOSUPPORT, "listen");
  const int fd = socket(at.Family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) ThrowErrno(errno, "socket");
  // Reads errno on entry, so it must directly follow the failed call; the value is saved because
  // close may change it.
  auto fail = [fd](const char* what) {
    const int e = errno;
    close(fd);
    ThrowErrno(e, what);
  };
  if (options.reuseAddress && !SetFlag(fd, SOL_SOCKET, SO_REUSEADDR, true)) fail("setsockopt");
  // On Linux accepted connections inherit this flag from the listener, which saves a call on each
  // of them.
  if (options.noDelay && !SetFlag(fd, IPPROTO_TCP, TCP_NODELAY, true)) fail("setsockopt");
  // Set in both cases, so the result does not depend on the system's default for dual-stack
  // sockets.
  if (at.IsV6() && !SetFlag(fd, IPPROTO_IPV6, IPV6_V6ONLY, options.v6Only)) fail("setsockopt");
  if (bind(fd, at.Raw(), at.RawLength()) != 0) fail("bind");
  if (listen(fd, options.backlog > 0 ? options.backlog : SOMAXCONN) != 0) fail("listen");
  fd_ = fd;
  watchLater_ = options.watchLater;
  try {
    StartWatch();
  } catch (...) {
    // The descriptor is closed; the error goes on.
    close(fd_);
    fd_ = -1;
    throw;
  }
}

// Also cancels a pending retry and clears the pause, so a closed listener is not woken by its
// timer and a later Listen starts unpaused.
void ListeningSocket::Close() {
  if (watch_ != EventLoop::WatchId{}) loop_.UnwatchClosing(watch_);
  if (retry_ != EventLoop::TimerId{}) loop_.CancelTimer(retry_);
  watch_ = {};
  retry_ = {};
  paused_ = false;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

void ListeningSocket::OnReadable() {
  std::shared_ptr<bool> alive = alive_;
  // alive comes before the members, which cannot be read if onAccept_ destroyed the listener; the
  // other tests stop the loop after a close or a pause.
  for (int i = 0; i < kAcceptsPerTurn && *alive && fd_ >= 0 && !paused_; ++i) {
    const int flags = SOCK_NONBLOCK | SOCK_CLOEXEC;
    // The peer's address comes with the accept: no getpeername later.
    sockaddr_storage peer{};
    socklen_t peerLength = sizeof peer;
    auto* raw = reinterpret_cast<sockaddr*>(&peer);
    // accept_, when set, stands in for accept4 and must report failure in the same way, with a
    // negative value and errno.
    const int c = accept_ ? accept_(fd_, raw, &peerLength, flags) : accept4(fd_, raw, &peerLength, flags);
    if (c < 0) {
      const int e = errno;
      if (e == EAGAIN || e == EWOULDBLOCK) return;
      // The waiting connection keeps the listener readable, so without a pause the loop would call
      // back at once, again and again.
      if (IsResourceShortage(e)) {
        Pause();
        return;
      }
      // The connection died in the backlog (ECONNABORTED, EPROTO...), or a
      // signal: the next one may be fine.
      continue;
    }
    // The kernel may report an address length larger than the buffer, so it is capped to the bytes
    // that exist.
    auto connection = std::make_unique<StreamSocket>(
        loop_, c, nesting_, SocketAddress::FromRaw(raw, std::min<socklen_t>(peerLength, sizeof peer)), watchLater_);
    // Ownership passes to the handler. With none set, the connection is destroyed here, which
    // closes it.
    if (onAccept_) onAccept_(std::move(connection));
  }
}

// Stops watching the listener and arms a one-shot timer to try again after retryDelay_. New
// clients meanwhile wait in the kernel's backlog.
void ListeningSocket::Pause() {
  paused_ = true;
  ++pauses_;
  loop_.Unwatch(watch_);
  watch_ = {};
  retry_ = loop_.AddTimer(retryDelay_, [this, alive = alive_] {
    if (!*alive) return;
    // The timer has fired, so its id is dropped before ResumeAccepting, which would otherwise
    // cancel it.
    retry_ = {};
    ResumeAccepting();
  }, false);
  // Comes last, when the pause is complete: the handler can resume at once or destroy the
  // listener, as nothing is touched after it.
  if (onPause_) onPause_();
}

// Does nothing unless the listener is open and paused. A call before the timer fires cancels that
// timer, so the listener is not watched twice.
void ListeningSocket::ResumeAccepting() {
  if (!paused_ || fd_ < 0) return;
  if (retry_ != EventLoop::TimerId{}) loop_.CancelTimer(retry_);
  retry_ = {};
  paused_ = false;
  StartWatch();
}

void ListeningSocket::StartWatch() {
  watch_ = loop_.Watch(fd_, EventLoop::Readable, [this, alive = alive_](unsigned) {
    if (*alive) OnReadable();
  }, nesting_);
}

SocketAddress ListeningSocket::LocalAddress() const { return NameOf(fd_, getsockname); }

}  // namespace plat
