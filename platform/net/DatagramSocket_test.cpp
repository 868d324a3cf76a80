/*
 * Sends real datagrams between sockets on the loopback interface and runs the loop until they
 * arrive. The fixture owns the loop, opens sockets on ephemeral ports and collects what they read.
 * The tests cover sender addresses, empty and cut datagrams, the broadcast option, refused binds
 * and a socket destroyed by its own handler.
 */
#include "platform/net/DatagramSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <system_error>

namespace {

using namespace std::chrono_literals;

// Only a guard against a hung test: sockets that work never get there.
constexpr auto kGuard = 30s;

struct Received {
  std::string bytes;
  plat::SocketAddress from;
};

class Datagrams : public ::testing::Test {
 protected:
  // Binds the socket to a free loopback port and appends what it reads to the given vector. The
  // handler keeps references to both, so the vector must live as long as the handler can be
  // called.
  void Open(plat::DatagramSocket& s, std::vector<Received>& into, const plat::DatagramSocket::Options& o = {}) {
    s.Bind(plat::SocketAddress::LoopbackV4(0), o);
    s.SetReadHandler([&s, &into] {
      char b[64];
      plat::SocketAddress from;
      bool cut = false;
      // Drains the socket until WouldBlock or a failure. An empty datagram is Ok with 0 bytes, so
      // it is recorded and does not end the loop.
      while (true) {
        const plat::IoResult r = s.ReceiveFrom(b, sizeof b, from, &cut);
        if (r.status != plat::IoResult::Ok) break;
        into.push_back({std::string(b, r.bytes) + (cut ? "<cut>" : ""), from});
      }
    });
  }
  bool WaitFor(std::function<bool()> f) { return loop.RunUntil(std::move(f), kGuard); }

  // The sockets are locals of the test bodies and so are destroyed before this member, which they
  // refer to.
  plat::EventLoop loop;
};

TEST_F(Datagrams, BothWaysOnLoopbackWithSenderEmptyAndCutDatagrams) {
  plat::DatagramSocket a(loop), b(loop);
  std::vector<Received> atA, atB;
  Open(a, atA);
  Open(b, atB);
  ASSERT_NE(a.LocalAddress().Port(), 0);
  const std::string longer(100, 'x');
  EXPECT_EQ(a.SendTo("hello", 5, b.LocalAddress()).status, plat::IoResult::Ok);
  EXPECT_EQ(a.SendTo("", 0, b.LocalAddress()).status, plat::IoResult::Ok);
  EXPECT_EQ(a.SendTo(longer.data(), longer.size(), b.LocalAddress()).status, plat::IoResult::Ok);
  ASSERT_TRUE(WaitFor([&] { return atB.size() == 3; }));
  EXPECT_EQ(atB[0].bytes, "hello");
  EXPECT_EQ(atB[0].from, a.LocalAddress());
  EXPECT_EQ(atB[1].bytes, "");
  EXPECT_EQ(atB[2].bytes, std::string(64, 'x') + "<cut>");
  EXPECT_EQ(b.SendTo("back", 4, atB[0].from).bytes, 4u);
  ASSERT_TRUE(WaitFor([&] { return atA.size() == 1; }));
  EXPECT_EQ(atA[0].bytes, "back");
}

TEST_F(Datagrams, BroadcastNeedsTheOptionAndReachesTheLoopbackNetwork) {
  plat::DatagramSocket a(loop), b(loop);
  std::vector<Received> atA, atB;
  Open(a, atA);
  b.Bind(plat::SocketAddress::AnyV4(0));
  b.SetReadHandler([&] {
    char c[16];
    plat::SocketAddress from;
    while (b.ReceiveFrom(c, sizeof c, from).status == plat::IoResult::Ok) atB.push_back({"", from});
  });
  const auto to = *plat::SocketAddress::Parse("127.255.255.255", b.LocalAddress().Port());
  // Without SO_BROADCAST the kernel refuses a broadcast destination with EACCES; the same send
  // passes once the flag is set.
  const plat::IoResult refused = a.SendTo("x", 1, to);
  EXPECT_EQ(refused.status, plat::IoResult::Failed);
  EXPECT_EQ(refused.error, EACCES);
  ASSERT_TRUE(a.SetBroadcast(true));
  EXPECT_EQ(a.SendTo("x", 1, to).status, plat::IoResult::Ok);
  ASSERT_TRUE(WaitFor([&] { return atB.size() == 1; }));
}

TEST_F(Datagrams, APortInUseAndANonIPv4AddressAreRefused) {
  plat::DatagramSocket a(loop), b(loop);
  a.Bind(plat::SocketAddress::LoopbackV4(0));
  try {
    b.Bind(a.LocalAddress());
    FAIL() << "bound twice";
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code().value(), EADDRINUSE);
  }
  EXPECT_FALSE(b.IsOpen());
  // The family is checked before a descriptor is opened, so b stays closed and the receive below
  // answers EBADF.
  EXPECT_THROW(b.Bind(plat::SocketAddress::LoopbackV6(0)), std::system_error);
  char c;
  plat::SocketAddress from;
  EXPECT_EQ(b.ReceiveFrom(&c, 1, from).error, EBADF);
  EXPECT_EQ(a.ReceiveFrom(&c, 1, from).status, plat::IoResult::WouldBlock);
}

TEST_F(Datagrams, TheHandlerMayDestroyItsSocket) {
  auto a = std::make_unique<plat::DatagramSocket>(loop);
  plat::DatagramSocket b(loop);
  a->Bind(plat::SocketAddress::LoopbackV4(0));
  b.Bind(plat::SocketAddress::LoopbackV4(0));
  // Resetting the pointer destroys the socket and its stored handler while the handler runs; the
  // copy made by the loop callback keeps this lambda alive until it returns.
  a->SetReadHandler([&] { a.reset(); });
  b.SendTo("x", 1, a->LocalAddress());
  ASSERT_TRUE(WaitFor([&] { return !a; }));
}

TEST(LocalIPv4Addresses, IncludeLoopback) {
  const auto all = plat::LocalIPv4Addresses();
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const plat::SocketAddress& a) {
    return a.Host() == "127.0.0.1" && a.Port() == 0;
  }));
}

}  // namespace
