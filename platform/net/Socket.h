// Non-blocking TCP sockets driven by the event loop: IPv4 and IPv6 socket
// addresses, a listening socket and a connected (stream) socket.
//
// Every descriptor is created non-blocking and close-on-exec. The sockets
// watch their descriptor on the `EventLoop` given at construction and call
// their handlers from it, on the loop's owner thread; the watch is marked
// `Nestable` or `NotNestable` as asked at construction (the web server,
// which serves one request at a time, marks its sockets not nestable).
//
// Handlers may destroy the socket that calls them (or close it): the socket
// touches nothing of itself once a handler has done so.
//
// Thread contract: a socket belongs to the owner thread of its loop.
// `SocketAddress` is a value, safe to copy between threads.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/loop/EventLoop.h"

namespace plat {

// An IPv4 or IPv6 address with its port. The default value is unspecified
// (no family) and fits no socket.
class SocketAddress {
 public:
  SocketAddress() = default;

  // A numeric address ("127.0.0.1", "::1", "fe80::1%2" with a scope id);
  // nothing for any other text (names are resolved by `ResolveHost`).
  static std::optional<SocketAddress> Parse(std::string_view numericHost, uint16_t port);
  static SocketAddress LoopbackV4(uint16_t port = 0);
  static SocketAddress LoopbackV6(uint16_t port = 0);
  static SocketAddress AnyV4(uint16_t port = 0);
  static SocketAddress AnyV6(uint16_t port = 0);
  // From a kernel address; unspecified unless it is AF_INET or AF_INET6.
  static SocketAddress FromRaw(const sockaddr* address, socklen_t length);

  bool IsSpecified() const { return length_ != 0; }
  bool IsV4() const;
  bool IsV6() const;
  // The wildcard address of its family (0.0.0.0, ::), whatever the port.
  bool IsAny() const;
  int Family() const;  // AF_INET, AF_INET6 or AF_UNSPEC
  uint16_t Port() const;
  void SetPort(uint16_t port);
  // The numeric host: "127.0.0.1", "::1".
  std::string Host() const;
  // "127.0.0.1:80", "[::1]:80"; "" when unspecified.
  std::string ToString() const;
  // The host as bytes (family, address, IPv6 scope), without the port:
  // equal exactly when `Host` is equal, and made without formatting, for
  // counting or looking up by host; "" when unspecified.
  std::string HostKey() const;

  const sockaddr* Raw() const { return reinterpret_cast<const sockaddr*>(&storage_); }
  socklen_t RawLength() const { return length_; }

  friend bool operator==(const SocketAddress& a, const SocketAddress& b);

 private:
  sockaddr_storage storage_{};
  socklen_t length_ = 0;
};

// The addresses of a host name or numeric address, in the resolver's order
// (a numeric text gives itself). Blocks while the system resolver works.
// Empty, with `error` set to the resolver's message, when the name is
// unknown.
std::vector<SocketAddress> ResolveHost(const std::string& host, uint16_t port, std::string& error);

// What a read or a write did.
struct IoResult {
  enum Status {
    Ok,           // `bytes` (more than zero) were transferred
    WouldBlock,   // nothing now; the socket's handler says when to try again
    EndOfStream,  // read only: the peer has shut down its sending side and
                  // everything it sent has been read
    Failed,       // `error` holds the errno (ECONNRESET, EPIPE...)
  };
  Status status = Ok;
  size_t bytes = 0;
  int error = 0;
};

// A connected TCP socket: opened by `Connect` (a non-blocking connect whose
// outcome the connect handler reports) or adopting a descriptor that a
// `ListeningSocket` accepted.
//
// The read handler is called while the socket is readable (data, or the
// peer's half-close, or an error to collect) and reading is wanted; the
// write handler while it is writable and writing is wanted (see
// `WantWrite`). Both are level-triggered: a handler that does not read (or
// write) everything is called again. When the connection fails or hangs up
// altogether, the read handler and then the wanted write handler are called
// one last time (reads then give what is left, then `EndOfStream` or
// `Failed`) and the socket stops watching its descriptor.
class StreamSocket {
 public:
  using Handler = std::function<void()>;
  using ConnectHandler = std::function<void(std::error_code error)>;

  explicit StreamSocket(EventLoop& loop, EventLoop::Nesting nesting = EventLoop::Nestable);
  // Adopts a connected, non-blocking descriptor (its ownership moves here).
  StreamSocket(EventLoop& loop, int connectedFd, EventLoop::Nesting nesting = EventLoop::Nestable);
  // The same, with the peer's address as the accept gave it: `PeerAddress`
  // returns it without asking the kernel. `watchLater`: the descriptor is
  // watched from the loop's next poll on (`EventLoop::WatchLater`), so that
  // a connection read, answered and closed at once costs the loop nothing.
  StreamSocket(EventLoop& loop, int connectedFd, EventLoop::Nesting nesting, const SocketAddress& peer,
               bool watchLater = false);
  ~StreamSocket();
  StreamSocket(const StreamSocket&) = delete;
  StreamSocket& operator=(const StreamSocket&) = delete;

  // Starts connecting to `to`. False, with `error` set, when it fails at once
  // (no route, a refusal the kernel knows immediately, a socket already
  // open); otherwise the connect handler is called once with the outcome
  // (an empty error code once connected). Time-outs are the caller's (a
  // timer that closes the socket).
  bool Connect(const SocketAddress& to, std::error_code& error);

  void SetConnectHandler(ConnectHandler handler) { onConnect_ = std::move(handler); }
  void SetReadHandler(Handler handler) { onRead_ = std::move(handler); }
  void SetWriteHandler(Handler handler) { onWrite_ = std::move(handler); }
  // Whether the read handler is called on readability (true at first);
  // lets a slow consumer leave data in the kernel.
  void WantRead(bool want);
  // Whether the write handler is called on writability (false at first):
  // ask for it after a write that would block.
  void WantWrite(bool want);

  // Once it has answered `EndOfStream`, reading is no longer wanted (the
  // half-closed socket would be reported readable for ever); writing goes on.
  IoResult Read(void* buffer, size_t size);
  // Never raises SIGPIPE: a closed peer gives `Failed` with EPIPE.
  // `last`: the caller closes or shuts down the sending side right after
  // (MSG_MORE): the last partial segment waits for the end of stream and
  // leaves with it, one packet instead of two.
  IoResult Write(const void* data, size_t size, bool last = false);

  // Shuts down the sending side (the peer reads an end of stream); reading
  // goes on.
  void ShutdownWrite();
  // Stops watching and closes the descriptor; safe to call twice.
  void Close();

  bool IsOpen() const { return fd_ >= 0; }
  bool IsConnecting() const { return connecting_; }
  bool IsConnected() const { return fd_ >= 0 && !connecting_; }
  // The peer has shut down its sending side (seen by the loop or by a read).
  bool PeerClosed() const { return peerClosed_; }
  int Descriptor() const { return fd_; }
  SocketAddress LocalAddress() const;
  SocketAddress PeerAddress() const;

  // Socket options; false when the kernel refuses (errno kept).
  bool SetNoDelay(bool on);
  bool SetKeepAlive(bool on);

 private:
  void StartWatch(unsigned events, bool later = false);
  unsigned Interest() const;
  void UpdateInterest();
  void OnEvents(unsigned events);

  EventLoop& loop_;
  EventLoop::Nesting nesting_;
  int fd_ = -1;
  EventLoop::WatchId watch_{};
  unsigned interest_ = 0;
  bool connecting_ = false;
  bool wantRead_ = true;
  bool wantWrite_ = false;
  bool peerClosed_ = false;
  SocketAddress peer_;  // known from the accept, or unspecified
  ConnectHandler onConnect_;
  Handler onRead_;
  Handler onWrite_;
  // Cleared when the socket is destroyed: a handler that destroyed it ends
  // the dispatch.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A listening TCP socket. Each accepted connection is handed to the accept
// handler as a `StreamSocket` on the same loop, with the same nesting.
//
// When the process or the system runs out of descriptors (EMFILE, ENFILE)
// or of kernel memory (ENOBUFS, ENOMEM), the pending connection cannot be
// taken and the socket would stay readable: instead of spinning on it, the
// socket stops watching for `AcceptRetryDelay` (or until
// `ResumeAccepting`), and the connection waits in the kernel's backlog; the
// pause handler is told, so that its owner can free a descriptor.
class ListeningSocket {
 public:
  using AcceptHandler = std::function<void(std::unique_ptr<StreamSocket> connection)>;

  struct Options {
    int backlog = SOMAXCONN;
    bool reuseAddress = true;  // SO_REUSEADDR: restart at once on the same port
    bool v6Only = true;        // IPV6_V6ONLY for an IPv6 address
    // TCP_NODELAY, which every accepted connection inherits: their small
    // writes leave at once, without a system call per connection.
    bool noDelay = false;
    // Each accepted connection is watched from the loop's next poll on (see
    // `StreamSocket`'s `watchLater`): the accept handler may read at once
    // what the client has already sent, and a connection it answers and
    // closes there never enters the loop's interest set.
    bool watchLater = false;
  };

  explicit ListeningSocket(EventLoop& loop, EventLoop::Nesting nesting = EventLoop::Nestable);
  ~ListeningSocket();
  ListeningSocket(const ListeningSocket&) = delete;
  ListeningSocket& operator=(const ListeningSocket&) = delete;

  // Binds to `at` (port 0: an ephemeral port, see `LocalAddress`) and
  // listens. Throws std::system_error when the kernel refuses (address in
  // use...); the socket is then closed.
  void Listen(const SocketAddress& at);
  void Listen(const SocketAddress& at, const Options& options);
  void Close();

  void SetAcceptHandler(AcceptHandler handler) { onAccept_ = std::move(handler); }
  // Called each time accepting pauses for lack of descriptors or memory.
  void SetPauseHandler(std::function<void()> handler) { onPause_ = std::move(handler); }
  // How long accepting pauses after running out of descriptors (100 ms at
  // first).
  void SetAcceptRetryDelay(std::chrono::milliseconds delay) { retryDelay_ = delay; }
  // Watches again at once after a pause (a connection was just closed).
  void ResumeAccepting();

  bool IsListening() const { return fd_ >= 0; }
  bool AcceptPaused() const { return paused_; }
  // How many times accepting paused for lack of descriptors or memory.
  uint64_t AcceptPauses() const { return pauses_; }
  SocketAddress LocalAddress() const;
  int Descriptor() const { return fd_; }

  // Replaces accept4 (same arguments and errno contract), so that tests can
  // show what running out of descriptors does without starving the whole
  // test process (the sanitizers need descriptors too). Empty: accept4.
  using AcceptFunction = std::function<int(int fd, sockaddr* address, socklen_t* length, int flags)>;
  void SetAcceptFunctionForTesting(AcceptFunction accept) { accept_ = std::move(accept); }

 private:
  void StartWatch();
  void OnReadable();
  void Pause();

  EventLoop& loop_;
  EventLoop::Nesting nesting_;
  int fd_ = -1;
  EventLoop::WatchId watch_{};
  EventLoop::TimerId retry_{};
  bool paused_ = false;
  uint64_t pauses_ = 0;
  std::chrono::milliseconds retryDelay_{100};
  bool watchLater_ = false;
  AcceptHandler onAccept_;
  std::function<void()> onPause_;
  AcceptFunction accept_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat
