/*
 * Exercises the address type and the two socket types against the real kernel, over loopback. The
 * stream and listening tests run client and server on one thread and one loop: `Wait` turns the
 * loop, the loop calls the handlers, and the handlers leave what they saw in locals that the test
 * then checks. Nothing is accepted or reported between two waits, so the order of calls and waits
 * decides what sits in kernel buffers at a given moment. The parameterised fixture repeats its
 * tests for IPv4 and IPv6; `Server` keeps accepted connections alive until the test ends.
 */
#include "platform/net/Socket.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace plat {
namespace {

using namespace std::chrono_literals;

// Only a guard against a hung test: sockets that work never get there.
constexpr auto kGuard = 30s;

bool Wait(EventLoop& loop, std::function<bool()> done) { return loop.RunUntil(std::move(done), kGuard); }

TEST(SocketAddress, ParsesNumericAddressesOnly) {
  struct Case {
    const char* text;
    const char* shown;  // nullptr: refused
  };
  const Case cases[] = {
      {"127.0.0.1", "127.0.0.1:8080"},
      {"10.1.2.3", "10.1.2.3:8080"},
      {"::1", "[::1]:8080"},
      {"fe80::1%1", "[fe80::1%1]:8080"},
      {"2001:db8::a", "[2001:db8::a]:8080"},
      {"300.1.1.1", nullptr},
      {"1.2.3", nullptr},
      {"localhost", nullptr},
      {"", nullptr},
      {"::1%", nullptr},
  };
  for (const auto& c : cases) {
    auto a = SocketAddress::Parse(c.text, 8080);
    if (!c.shown) {
      EXPECT_FALSE(a) << c.text;
      continue;
    }
    ASSERT_TRUE(a) << c.text;
    EXPECT_EQ(a->ToString(), c.shown);
    EXPECT_EQ(a->Port(), 8080);
  }
  EXPECT_EQ(SocketAddress::LoopbackV4(1).ToString(), "127.0.0.1:1");
  EXPECT_EQ(SocketAddress::AnyV6(2).ToString(), "[::]:2");
  EXPECT_TRUE(SocketAddress::LoopbackV6().IsV6());
  EXPECT_FALSE(SocketAddress().IsSpecified());
  EXPECT_EQ(SocketAddress().ToString(), "");
  for (const SocketAddress& any : {SocketAddress::AnyV4(3), SocketAddress::AnyV6(), *SocketAddress::Parse("0.0.0.0", 9)})
    EXPECT_TRUE(any.IsAny()) << any.ToString();
  // The default address is all zero bytes like a wildcard, but it has no family and so must not
  // count as one.
  for (const SocketAddress& one : {SocketAddress::LoopbackV4(), SocketAddress::LoopbackV6(3), SocketAddress()})
    EXPECT_FALSE(one.IsAny()) << one.ToString();
}

// The host key is equal exactly when the host text is, whatever the port.
TEST(SocketAddress, HostKeyFollowsTheHost) {
  const char* hosts[] = {"127.0.0.1", "127.0.0.2", "10.0.0.1", "::1", "::ffff:127.0.0.1", "fe80::1%1", "fe80::1%2", "fe80::1"};
  for (const char* a : hosts) {
    for (const char* b : hosts) {
      const SocketAddress x = *SocketAddress::Parse(a, 80), y = *SocketAddress::Parse(b, 81);
      EXPECT_EQ(x.HostKey() == y.HostKey(), x.Host() == y.Host()) << a << " " << b;
    }
  }
  EXPECT_EQ(SocketAddress().HostKey(), "");
}

TEST(SocketAddress, ResolvesNumericTextAndLocalhost) {
  std::string error;
  auto r = ResolveHost("127.0.0.1", 5, error);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].ToString(), "127.0.0.1:5");
  // The system may map localhost to IPv4, IPv6 or both, so neither the count nor the order is
  // checked.
  r = ResolveHost("localhost", 7, error);
  ASSERT_FALSE(r.empty()) << error;
  for (const auto& a : r) EXPECT_EQ(a.Port(), 7);
  // The .invalid top-level domain is reserved and never resolves.
  EXPECT_TRUE(ResolveHost("no-such-host.invalid", 7, error).empty());
  EXPECT_FALSE(error.empty());
}

// A listening socket on an ephemeral loopback port that keeps what it
// accepts.
struct Server {
  explicit Server(EventLoop& loop, const SocketAddress& at, const ListeningSocket::Options& options = {})
      : listener(loop) {
    // The handler captures `this`, so a `Server` must stay where it was built; its non-copyable
    // listener member already prevents copies and moves.
    listener.SetAcceptHandler([this](std::unique_ptr<StreamSocket> s) { accepted.push_back(std::move(s)); });
    listener.Listen(at, options);
  }
  // Declared before `accepted`, hence destroyed after it: the connections close first, then the
  // listener.
  ListeningSocket listener;
  std::vector<std::unique_ptr<StreamSocket>> accepted;
};

// Reads everything available into `into`; true once the end of stream is
// read.
bool Drain(StreamSocket& s, std::string& into) {
  char buf[4096];
  for (;;) {
    IoResult r = s.Read(buf, sizeof buf);
    if (r.status == IoResult::Ok) {
      into.append(buf, r.bytes);
      continue;
    }
    // False covers both `WouldBlock` and `Failed`, so a caller that must tell a dry socket from a
    // broken one has to call `Read` itself.
    return r.status == IoResult::EndOfStream;
  }
}

class SocketOverLoopback : public ::testing::TestWithParam<bool> {
 protected:
  SocketAddress Loopback() { return GetParam() ? SocketAddress::LoopbackV6() : SocketAddress::LoopbackV4(); }
  void SetUp() override {
    if (GetParam()) {
      // Binds an ephemeral port on ::1 just to learn whether the host has it; the probe closes at
      // the end of the block, and a skip here keeps the test body from running.
      ListeningSocket probe(loop);
      try {
        probe.Listen(SocketAddress::LoopbackV6());
      } catch (const std::system_error&) {
        GTEST_SKIP() << "no IPv6 loopback here";
      }
    }
  }
  // A fixture member, so it outlives the sockets that the test bodies declare and that hold a
  // reference to it.
  EventLoop loop;
};

int NoDelayOf(int fd) {
  int on = -1;
  socklen_t length = sizeof on;
  EXPECT_EQ(getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &length), 0);
  return on;
}

// TCP_NODELAY set on the listener reaches every accepted connection, which
// is non-blocking as accepted.
TEST_P(SocketOverLoopback, AcceptedConnectionsInheritNoDelay) {
  // The false round shows that the option is off unless asked for; without it, a listener that set
  // TCP_NODELAY regardless would pass.
  for (const bool noDelay : {false, true}) {
    ListeningSocket::Options options;
    options.noDelay = noDelay;
    Server server(loop, Loopback(), options);
    StreamSocket client(loop);
    std::error_code error;
    ASSERT_TRUE(client.Connect(server.listener.LocalAddress(), error)) << error.message();
    ASSERT_TRUE(Wait(loop, [&] { return server.accepted.size() == 1; }));
    const int fd = server.accepted[0]->Descriptor();
    EXPECT_EQ(NoDelayOf(fd) != 0, noDelay);
    EXPECT_NE(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  }
}

TEST_P(SocketOverLoopback, ConnectsExchangesAndHalfCloses) {
  Server server(loop, Loopback());
  const SocketAddress at = server.listener.LocalAddress();
  EXPECT_NE(at.Port(), 0);
  EXPECT_EQ(at.Family(), Loopback().Family());

  StreamSocket client(loop);
  std::optional<std::error_code> connected;
  client.SetConnectHandler([&](std::error_code e) { connected = e; });
  std::error_code error;
  ASSERT_TRUE(client.Connect(at, error)) << error.message();
  EXPECT_TRUE(client.IsConnecting());
  // Either side may finish first, and `accepted[0]` is used just below, so both conditions are
  // awaited.
  ASSERT_TRUE(Wait(loop, [&] { return connected.has_value() && server.accepted.size() == 1; }));
  EXPECT_FALSE(*connected);
  EXPECT_TRUE(client.IsConnected());
  StreamSocket& peer = *server.accepted[0];
  EXPECT_EQ(peer.PeerAddress(), client.LocalAddress());
  EXPECT_EQ(client.PeerAddress(), at);

  // Client -> server, then the client shuts down its sending side: the
  // server reads everything, then the end of stream, and can still answer.
  std::string atServer;
  bool serverSawEnd = false;
  peer.SetReadHandler([&] {
    // Called again, one last time, once both sides are shut down.
    if (Drain(peer, atServer) && !serverSawEnd) {
      // Set before the answer because the handler runs again after both shutdowns and `Drain` then
      // returns true once more; a second `Write` after `ShutdownWrite` would fail and trip the
      // assertion on 4 bytes.
      serverSawEnd = true;
      IoResult w = peer.Write("pong", 4);
      ASSERT_EQ(w.bytes, 4u) << w.status << " " << w.error;
      peer.ShutdownWrite();
    }
  });
  std::string atClient;
  bool clientSawEnd = false;
  client.SetReadHandler([&] { clientSawEnd = Drain(client, atClient); });
  ASSERT_EQ(client.Write("ping", 4).bytes, 4u);
  client.ShutdownWrite();
  ASSERT_TRUE(Wait(loop, [&] { return serverSawEnd && clientSawEnd; }));
  EXPECT_EQ(atServer, "ping");
  EXPECT_EQ(atClient, "pong");
  EXPECT_TRUE(peer.PeerClosed());
  EXPECT_TRUE(client.PeerClosed());
  // Reading is no longer wanted: the half-closed sockets do not keep the
  // loop busy.
  loop.ProcessPending();
  EXPECT_FALSE(loop.HasPending());
}

// With `watchLater`, the accept handler reads at once what the client sent
// before it was accepted, and answers; a last write then the close end the
// stream after the answer, whole.
TEST_P(SocketOverLoopback, AcceptHandlerReadsAtOnceAndItsLastWriteEndsTheStream) {
  ListeningSocket::Options options;
  options.watchLater = true;
  ListeningSocket listener(loop);
  std::string request;
  int accepted = 0;
  listener.SetAcceptHandler([&](std::unique_ptr<StreamSocket> s) {
    ++accepted;
    char buf[64];
    const IoResult r = s->Read(buf, sizeof buf);
    ASSERT_EQ(r.status, IoResult::Ok);
    request.assign(buf, r.bytes);
    // The `last` flag fits here because `Close` follows directly; the client must still get the 4
    // bytes before the end of stream.
    const IoResult w = s->Write("pong", 4, true);
    EXPECT_EQ(w.bytes, 4u) << w.status << " " << w.error;
    s->Close();
  });
  listener.Listen(Loopback(), options);
  // A blocking client that connects and sends before the loop runs.
  const SocketAddress at = listener.LocalAddress();
  // A plain blocking socket works on the loop's own thread because the kernel completes the
  // handshake and queues the data before anything is accepted. Reading the answer is different: it
  // must come after the wait below, or `recv` would block the thread that has to produce it.
  const int client = socket(at.Family(), SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(client, 0);
  ASSERT_EQ(connect(client, at.Raw(), at.RawLength()), 0);
  ASSERT_EQ(send(client, "ping", 4, 0), 4);
  ASSERT_TRUE(Wait(loop, [&] { return accepted == 1; }));
  EXPECT_EQ(request, "ping");
  std::string answer;
  char buf[64];
  for (ssize_t n; (n = recv(client, buf, sizeof buf, 0)) > 0;) answer.append(buf, static_cast<size_t>(n));
  EXPECT_EQ(answer, "pong");
  close(client);
  EXPECT_FALSE(loop.HasPending());
}

TEST_P(SocketOverLoopback, WriteThatWouldBlockResumesOnWritability) {
  Server server(loop, Loopback());
  StreamSocket client(loop);
  std::error_code error;
  ASSERT_TRUE(client.Connect(server.listener.LocalAddress(), error));
  ASSERT_TRUE(Wait(loop, [&] { return client.IsConnected() && server.accepted.size() == 1; }));
  StreamSocket& peer = *server.accepted[0];

  const std::string chunk(65536, 'x');
  size_t sent = 0;
  // Fills the kernel buffers on both sides: the loop does not run here, so the peer reads nothing.
  // A write may take part of a chunk, so the count comes from `r.bytes`; writes of 65536, 65536
  // and 30000 bytes would make `sent` 161072.
  for (;;) {
    IoResult r = client.Write(chunk.data(), chunk.size());
    if (r.status == IoResult::WouldBlock) break;
    ASSERT_EQ(r.status, IoResult::Ok);
    sent += r.bytes;
  }
  bool writable = false;
  client.SetWriteHandler([&] {
    writable = true;
    // Writability is level-triggered, so without this the handler would be called again for as
    // long as there is room.
    client.WantWrite(false);
  });
  client.WantWrite(true);
  std::string received;
  peer.SetReadHandler([&] { Drain(peer, received); });
  ASSERT_TRUE(Wait(loop, [&] { return writable; }));
  ASSERT_TRUE(Wait(loop, [&] { return received.size() == sent; }));
}

TEST_P(SocketOverLoopback, ResetConnectionIsReportedOnceAndNoLongerWatched) {
  Server server(loop, Loopback());
  StreamSocket client(loop);
  std::error_code error;
  ASSERT_TRUE(client.Connect(server.listener.LocalAddress(), error));
  ASSERT_TRUE(Wait(loop, [&] { return client.IsConnected() && server.accepted.size() == 1; }));
  int calls = 0;
  IoResult last;
  client.SetReadHandler([&] {
    ++calls;
    char c;
    last = client.Read(&c, 1);
  });
  // A close with a zero linger time resets the connection.
  linger l{1, 0};
  // The descriptor is fetched first because the linger option must be set before `clear` destroys
  // the connection, which closes it and sends the reset.
  const int peerFd = server.accepted[0]->Descriptor();
  ASSERT_EQ(setsockopt(peerFd, SOL_SOCKET, SO_LINGER, &l, sizeof l), 0);
  server.accepted.clear();
  ASSERT_TRUE(Wait(loop, [&] { return calls > 0; }));
  // Gives a socket that was still watched the chance to call the handler again; without this extra
  // round the count of 1 would prove little.
  loop.ProcessPending();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(last.status, IoResult::Failed);
  EXPECT_EQ(last.error, ECONNRESET);
  EXPECT_FALSE(loop.HasPending());
  IoResult w = client.Write("a", 1);
  EXPECT_EQ(w.status, IoResult::Failed);
}

TEST_P(SocketOverLoopback, RefusedConnectionIsReported) {
  SocketAddress closed;
  {
    // Borrows an ephemeral port and releases it at the end of the block, leaving an address where
    // nothing listens.
    ListeningSocket l(loop);
    l.Listen(Loopback());
    closed = l.LocalAddress();
  }
  StreamSocket client(loop);
  std::optional<std::error_code> outcome;
  client.SetConnectHandler([&](std::error_code e) { outcome = e; });
  std::error_code error;
  // The kernel may refuse at once or later through the handler; both paths end in `error`, so one
  // check serves both.
  if (client.Connect(closed, error)) {
    ASSERT_TRUE(Wait(loop, [&] { return outcome.has_value(); }));
    error = *outcome;
  }
  EXPECT_EQ(error, std::error_code(ECONNREFUSED, std::system_category()));
  EXPECT_FALSE(client.IsOpen());
}

TEST_P(SocketOverLoopback, HandlerMayDestroyItsSocket) {
  Server server(loop, Loopback());
  auto client = std::make_unique<StreamSocket>(loop);
  std::error_code error;
  ASSERT_TRUE(client->Connect(server.listener.LocalAddress(), error));
  ASSERT_TRUE(Wait(loop, [&] { return client->IsConnected() && server.accepted.size() == 1; }));
  client->SetReadHandler([&] { client.reset(); });
  client->SetWriteHandler([] { FAIL() << "the destroyed socket's other handler ran"; });
  // Makes the socket ready both ways in one dispatch: the byte sent below makes it readable and
  // its empty send buffer makes it writable. The read handler goes first and destroys the socket,
  // so the write handler must not follow.
  client->WantWrite(true);
  ASSERT_EQ(server.accepted[0]->Write("z", 1).bytes, 1u);
  ASSERT_TRUE(Wait(loop, [&] { return client == nullptr; }));
  loop.ProcessPending();
}

// The suffix replaces the parameter's index in test names, giving for example
// Families/SocketOverLoopback.RefusedConnectionIsReported/IPv6.
INSTANTIATE_TEST_SUITE_P(Families, SocketOverLoopback, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "IPv6" : "IPv4"; });

TEST(ListeningSocket, PausesInsteadOfSpinningWhenOutOfDescriptors) {
  EventLoop loop;
  Server server(loop, SocketAddress::LoopbackV4());
  server.listener.SetAcceptRetryDelay(20ms);
  // The kernel completes the connection on its own; the loop has not run
  // yet, so it waits in the backlog.
  StreamSocket client(loop);
  std::error_code error;
  ASSERT_TRUE(client.Connect(server.listener.LocalAddress(), error));

  // The process has run out of descriptors: accept fails until some are
  // closed.
  int failures = 0;
  bool exhausted = true;
  // Keeps accept4's contract, -1 with errno set, and forwards to the real call once `exhausted` is
  // cleared. The captured locals are read whenever the loop accepts, so they must live as long as
  // the loop is run.
  server.listener.SetAcceptFunctionForTesting([&](int fd, sockaddr* a, socklen_t* l, int flags) {
    if (!exhausted) return accept4(fd, a, l, flags);
    ++failures;
    errno = EMFILE;
    return -1;
  });
  const uint64_t pollsBefore = loop.CountersForTesting().polls;
  ASSERT_TRUE(Wait(loop, [&] { return server.listener.AcceptPaused() && client.IsConnected(); }));
  EXPECT_EQ(server.listener.AcceptPauses(), 1u);
  EXPECT_EQ(failures, 1);
  // While paused, nothing is waiting: the loop would sleep.
  EXPECT_FALSE(loop.HasPending());
  // A listener that kept polling a readable descriptor it cannot accept from would run this
  // counter up quickly; the bound leaves room for the few polls that connecting takes.
  EXPECT_LT(loop.CountersForTesting().polls - pollsBefore, 10u);

  // Still failing when the pause ends: a second pause, no spin.
  ASSERT_TRUE(Wait(loop, [&] { return server.listener.AcceptPauses() == 2; }));
  EXPECT_EQ(failures, 2);
  // The connection is still in the backlog, so the retry after the second pause takes it without
  // the client connecting again.
  exhausted = false;
  ASSERT_TRUE(Wait(loop, [&] { return server.accepted.size() == 1; }));
  EXPECT_FALSE(server.listener.AcceptPaused());
}

TEST(ListeningSocket, RefusesAnAddressInUse) {
  EventLoop loop;
  ListeningSocket a(loop), b(loop);
  a.Listen(SocketAddress::LoopbackV4());
  try {
    // `reuseAddress` is on by default, yet SO_REUSEADDR does not let two sockets listen on the
    // same address and port, so the bind must still fail.
    b.Listen(a.LocalAddress());
    FAIL() << "a second listener on the same port";
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code().value(), EADDRINUSE);
  }
  EXPECT_FALSE(b.IsListening());
}

TEST(ListeningSocket, AcceptsManyClients) {
  EventLoop loop;
  Server server(loop, SocketAddress::LoopbackV4());
  std::vector<std::unique_ptr<StreamSocket>> clients;
  std::error_code error;
  // The loop does not run during these 100 connects, so the connections pile up in the backlog and
  // are accepted during the wait. Both ends live in this process, which therefore holds some 200
  // descriptors at once.
  for (int i = 0; i < 100; ++i) {
    clients.push_back(std::make_unique<StreamSocket>(loop));
    ASSERT_TRUE(clients.back()->Connect(server.listener.LocalAddress(), error));
  }
  ASSERT_TRUE(Wait(loop, [&] { return server.accepted.size() == 100; }));
}

}  // namespace
}  // namespace plat
