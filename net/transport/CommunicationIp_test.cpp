/*
 * Checks the activation rules of a link, the frames it sends for a deactivation, a request and a
 * network order, and the random strings of TCustomCodage. TLienEssai takes the place of a real
 * transport: its EnvoyerTrame decodes what would have gone to a socket and keeps it in Envoyees. A
 * test calls the public methods, then reads the decoded frames in sending order.
 */
#include "net/transport/CommunicationIp.h"

#include <gtest/gtest.h>

#include <set>

#include "net/transport/EnregistrementsTcp.h"
#include "net/transport/NumerosOrdres.h"

namespace {

// A link that keeps the frames it sends.
class TLienEssai : public TCommunicationIp {
 public:
  std::vector<TypeTrameRecue> Envoyees;

 protected:
  void EnvoyerTrame(const TypeInfosEchange&, const std::vector<uint8_t>& ATrame) override {
    TBufferDynamique b;
    b.Put(ATrame.data(), ATrame.size());
    TClassCryptageClientServeur c;
    TypeTrameRecue t;
    // A failed ASSERT leaves this void method at once, so a frame that does not decode is reported
    // and not kept.
    ASSERT_EQ(LireTrame(b, {}, c, t), TypeLectureTrame::Trame);
    Envoyees.push_back(std::move(t));
  }
};

TEST(CommunicationIp, ActivationAndDeactivationFollowTheOwnersApproval) {
  TLienEssai l;
  std::vector<std::string> ev;
  l.SurActivation = [&](TCommunicationIp&) { ev.push_back("activé"); };
  l.SurDesactivation = [&](TCommunicationIp&) { ev.push_back("désactivé"); };
  bool accepter = false;
  l.SurRequeteActivation = [&](TCommunicationIp&) { return accepter; };
  l.SurRequeteDesactivation = [&](TCommunicationIp&) { return false; };
  EXPECT_FALSE(l.Activer());
  EXPECT_FALSE(l.Actif());
  accepter = true;
  EXPECT_TRUE(l.Activer());
  EXPECT_FALSE(l.Activer());  // already active: no event
  // The refusal by SurRequeteDesactivation holds while the second argument is false; passing true,
  // as below, goes past it.
  EXPECT_FALSE(l.Desactiver(MDA_Aucun, false));
  EXPECT_TRUE(l.Actif());
  EXPECT_TRUE(l.Desactiver(MDA_Aucun, true));
  EXPECT_FALSE(l.Desactiver(MDA_Aucun, true));
  EXPECT_EQ(ev, (std::vector<std::string>{"activé", "désactivé"}));
  EXPECT_TRUE(l.Envoyees.empty());
  EXPECT_EQ(l.NomProtocole(), u"TCP");
  EXPECT_FALSE(l.EncapsulationHttp());
}

TEST(CommunicationIp, ADeactivationWithACauseTellsThePeersFirst) {
  TLienEssai l;
  ASSERT_TRUE(l.Activer());
  ASSERT_TRUE(l.Desactiver(MDA_LocationExpiree, false));
  ASSERT_EQ(l.Envoyees.size(), 1u);
  const TypeTrameRecue& t = l.Envoyees[0];
  EXPECT_EQ(t.OrdreID, CM_DECONNEXION);
  EXPECT_EQ(t.InfosEchange, (TypeInfosEchange{0, GE_TousConnectes}));
  EXPECT_EQ(t.Parametre, (std::vector<uint8_t>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(CommunicationIp, RequestAndNetworkOrderEnvelopes) {
  TLienEssai l;
  l.EnvoyerRequete({4, GE_Unique}, 0x51, 9, "abc", 3);
  l.EnvoyerOrdreReseau({4, GE_Unique}, u"TOrdre", 16, "xy", 2);
  ASSERT_EQ(l.Envoyees.size(), 2u);
  EXPECT_EQ(l.Envoyees[0].OrdreID, CM_ENVOYER_REQUETE);
  TypeEnteteRequete r;
  const uint8_t* buffer = nullptr;
  ASSERT_TRUE(LireEnveloppe(l.Envoyees[0].Parametre.data(), l.Envoyees[0].Parametre.size(), r, buffer));
  // 22 is a packed header of 19 bytes plus the 3 bytes of "abc". No terminator travels, hence the
  // string rebuilt from TailleBuffer.
  EXPECT_EQ(l.Envoyees[0].Parametre.size(), 22u);
  EXPECT_EQ(r.NumeroRequete, 0x51u);
  EXPECT_EQ(r.InfosEchange, (TypeInfosEchange{4, GE_Unique}));
  EXPECT_EQ(r.ParametreSimple, 9u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), r.TailleBuffer), "abc");

  EXPECT_EQ(l.Envoyees[1].OrdreID, CM_ENVOYER_OrdreReseau);
  TypeEnteteOrdreReseau o;
  ASSERT_TRUE(LireEnveloppe(l.Envoyees[1].Parametre.data(), l.Envoyees[1].Parametre.size(), o, buffer));
  // A header of 273 bytes plus 2 for "xy".
  EXPECT_EQ(l.Envoyees[1].Parametre.size(), 275u);
  EXPECT_EQ(o.NomOrdre, u"TOrdre");
  EXPECT_EQ(o.AutorisationsSpeciales, 16);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), o.TailleBuffer), "xy");
}

TEST(CustomCodage, RandomStrings) {
  // The order matters: 22 capitals, 7 digits, then 22 small letters. The first 22 characters are
  // thus the alphabet of the cases without digits and small letters, and the whole 51 that of the
  // others.
  const Chaine avecTout = u"ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyz";
  const struct {
    uint32_t n;
    bool sansRepetition, chiffres, minuscules;
    size_t alphabet;
  } cas[] = {{60, false, true, true, 51}, {10, true, false, false, 22}, {30, true, false, false, 22}, {0, true, true, true, 51}};
  for (const auto& c : cas) {
    const Chaine s = TCustomCodage::GetRandomString(c.n, c.sansRepetition, c.chiffres, c.minuscules);
    EXPECT_EQ(s.size(), c.n);
    // A character outside the prefix gives npos, which is not below the alphabet's size, so the
    // check fails.
    for (char16_t ch : s) EXPECT_LT(avecTout.substr(0, c.alphabet).find(ch), c.alphabet);
    // 30 distinct characters cannot come from 22, so that case checks length and alphabet alone.
    if (c.sansRepetition && c.n < c.alphabet) {
      EXPECT_EQ(std::set<char16_t>(s.begin(), s.end()).size(), c.n);
    }
  }
}

}  // namespace
