#include "net/addresses/IPAddress.h"

#include <gtest/gtest.h>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"

namespace {

TEST(TIPAddress, ParsesDottedTextOnly) {
  const struct {
    const char16_t* texte;
    const char16_t* lue;  // nullptr: refused
  } cas[] = {
      {u" 192.168.1.20 ", u"192.168.1.20"},
      {u"192. 168.1.20", u"192.168.1.20"},
      {u"255.255.255.255", u"255.255.255.255"},
      {u"127.0.0.1", u"127.0.0.1"},
      {u"300.1.1.1", nullptr},
      {u"serveur", nullptr},
      {u"", nullptr},
      {u"1.2.3.4.5", nullptr},
      {u"1.2.3.\u00e9", nullptr},
  };
  for (const auto& c : cas) {
    const auto a = TIPAddress::Parse(c.texte);
    if (!c.lue) {
      EXPECT_FALSE(a) << plat::ToUtf8(c.texte);
      continue;
    }
    ASSERT_TRUE(a) << plat::ToUtf8(c.texte);
    EXPECT_EQ(a->ToString(), c.lue);
  }
  uint8_t a, b, c, d;
  EXPECT_TRUE(TIPAddress::Parse(u"10.20.30.40", a, b, c, d));
  EXPECT_EQ((std::array<int, 4>{a, b, c, d}), (std::array<int, 4>{10, 20, 30, 40}));
  EXPECT_FALSE(TIPAddress::Parse(u"x", a, b, c, d));
  EXPECT_EQ((std::array<int, 4>{a, b, c, d}), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(TIPAddress, TryParseNamesTheText) {
  TRef<IResultat> r = TIPAddress::TryParse(u"300.1.1.1");
  ASSERT_TRUE(EstUneErreur(r));
  EXPECT_EQ(r->GetMessage(), u"la chaîne 300.1.1.1 n'est pas une adresse valide");
  Chaine formattee;
  EXPECT_FALSE(TIPAddress::TryParse(u" 10.0.0.1", formattee));
  EXPECT_EQ(formattee, u"10.0.0.1");
}

TEST(TIPAddress, BytesOrdersAndKinds) {
  const TIPAddress a(TypeAddressIPV4InBytes{127, 0, 0, 9});
  EXPECT_EQ(a.ToString(), u"127.0.0.9");
  EXPECT_TRUE(a.IsLoopback());
  EXPECT_FALSE(TIPAddress::Parse(u"10.0.0.1")->IsLoopback());
  EXPECT_EQ(a.GetAddressBytes(), (TypeAddressIPV4InBytes{127, 0, 0, 9}));
  EXPECT_TRUE(TIPAddress::Equal(&a, &a));
  EXPECT_FALSE(TIPAddress::Equal(&a, nullptr));
  EXPECT_EQ(TIPAddress::Any().ToString(), u"0.0.0.0");
  EXPECT_EQ(TIPAddress::Loopback().ToString(), u"127.0.0.1");
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint16_t{0x1234}), 0x3412);
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint32_t{0x12345678}), 0x78563412u);
  EXPECT_EQ(TIPAddress::NetworkToHostOrder(uint64_t{0x0102030405060708}), 0x0807060504030201u);
}

TEST(TIPEndPoint, PrintsSocketAddressAndRoundTrips) {
  TIPEndPoint e(*TIPAddress::Parse(u"10.0.0.1"), 8080);
  EXPECT_EQ(e.ToString(), u"10.0.0.1:8080");
  EXPECT_EQ(e.GetWin32SockAddr().ToString(), "10.0.0.1:8080");
  EXPECT_EQ(e.GetWin32SockAddr().RawLength(), 16u);

  TMemoryStream flux;
  {
    TBinaryFormatter f(TEncoding::Utf8, true, &flux);
    e.SerialiserTout(&f, {});
  }
  flux.SetPosition(0);
  TIPEndPoint lu;
  {
    TBinaryFormatter f(TEncoding::Utf8, true, &flux);
    lu.DeserialiserTout(&f, {});
  }
  EXPECT_TRUE(TIPEndPoint::Equal(&e, &lu));
  EXPECT_EQ(lu.Port(), 8080);
}

}  // namespace
