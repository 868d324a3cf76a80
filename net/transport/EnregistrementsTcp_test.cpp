/*
 * Pins the wire form of the TCP records: their sizes, the exact bytes written and what reading
 * gives back or refuses. Written records are compared as hexadecimal text, split at the field
 * limits so that a failure shows which field moved.
 */
#include "net/transport/EnregistrementsTcp.h"

#include <gtest/gtest.h>

#include "platform/exception/Exception.h"

namespace {

std::string Hexa(const std::vector<uint8_t>& v) {
  std::string r;
  // Two digits and the terminating null fit in the four bytes.
  char b[4];
  for (uint8_t o : v) {
    std::snprintf(b, sizeof b, "%02x", o);
    r += b;
  }
  return r;
}

TEST(EnregistrementsTcp, SizesOnTheWire) {
  const struct {
    const char* nom;
    size_t taille, attendue;
  } cas[] = {
      {"TypeEnteteRequete", TailleDe<TypeEnteteRequete>(), 19},
      {"TypeEnteteOrdreReseau", TailleDe<TypeEnteteOrdreReseau>(), 273},
      {"TypeEnteteReponseOrdre", TailleDe<TypeEnteteReponseOrdre>(), 262},
      {"TypeEnvoiIdentConnexion", TailleDe<TypeEnvoiIdentConnexion>(), 8},
      {"TypeDemandeLogin", TailleDe<TypeDemandeLogin>(), 8},
      {"TypeEtatTraitementLong", TailleDe<TypeEtatTraitementLong>(), 403},
      {"TypeReponseOrdreUtil", TailleDe<TypeReponseOrdreUtil>(), 5},
      {"TypeInfoClient", TailleDe<TypeInfoClient>(), 101},
      {"TypeEnvoiVersion", TailleDe<TypeEnvoiVersion>(), 272},
  };
  for (const auto& c : cas) EXPECT_EQ(c.taille, c.attendue) << c.nom;
}

TEST(EnregistrementsTcp, RequestEnvelopeBytes) {
  TypeEnteteRequete e;
  e.NumeroRequete = 0x01020304;
  e.InfosEchange = {-2, GE_Unique};
  e.ParametreSimple = 7;
  const std::vector<uint8_t> p = EcrireEnveloppe(e, "ab", 2);
  // In order: reserved run, request number, ident -2 in two's complement, kind, simple parameter,
  // buffer size, then the buffer. The size is 2 although `e` never set it, since EcrireEnveloppe
  // fills it in.
  EXPECT_EQ(Hexa(p), "0000" "04030201" "feffffff" "02" "07000000" "02000000" "6162");

  TypeEnteteRequete lu;
  const uint8_t* buffer = nullptr;
  ASSERT_TRUE(LireEnveloppe(p.data(), p.size(), lu, buffer));
  EXPECT_EQ(lu.NumeroRequete, 0x01020304u);
  EXPECT_EQ(lu.InfosEchange, (TypeInfosEchange{-2, GE_Unique}));
  EXPECT_EQ(lu.ParametreSimple, 7u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), lu.TailleBuffer), "ab");
  // A buffer announced past the payload, or a payload shorter than the
  // header, is not read.
  EXPECT_FALSE(LireEnveloppe(p.data(), p.size() - 1, lu, buffer));
  // One byte less than the 19 of the header.
  EXPECT_FALSE(LireEnveloppe(p.data(), 18, lu, buffer));
}

TEST(EnregistrementsTcp, NetworkOrderHeaderAndLogin) {
  TypeEnteteOrdreReseau e;
  e.InfosEchange = {5, GE_Unique};
  e.NomOrdre = u"TOrdre";
  e.AutorisationsSpeciales = 8;
  const std::vector<uint8_t> p = EcrireEnveloppe(e, nullptr, 0);
  ASSERT_EQ(p.size(), 273u);
  // 2 reserved bytes, 4 of ident, 1 of kind, 2 of length and six UTF-16 characters make 21.
  EXPECT_EQ(Hexa({p.begin(), p.begin() + 21}), "0000" "05000000" "02" "0600" "54004f007200640072006500");
  // The name begins at 7 and keeps its full storage, 2 + 128 * 2 = 258 bytes, however short it is;
  // the next field is therefore at 265.
  EXPECT_EQ(Hexa({p.begin() + 265, p.end()}), "08000000" "00000000");

  TypeDemandeLogin d;
  d.IdentProfilServeur = 3;
  d.Statut = DemandeConsult;
  // The status takes one byte, and the three reserved ones bring the record to 8.
  EXPECT_EQ(Hexa(EcrireEnregistrement(d)), "03000000" "05" "000000");
}

TEST(EnregistrementsTcp, HostileValuesAreReadSafely) {
  // Any non-zero byte of a Boolean is true.
  const uint8_t reponse[5] = {2, 9, 0, 0, 0};
  TypeReponseOrdreUtil r;
  ASSERT_TRUE(LireEnregistrement(reponse, 5, r));
  EXPECT_TRUE(r.Resultat);
  EXPECT_EQ(r.Ident, 9u);
  // A short string longer than its capacity raises.
  std::vector<uint8_t> etat(403, 0);
  // Byte 0 is the Boolean, so the length's low byte is at 1; 201 is one more than the capacity of
  // 200.
  etat[1] = 0xC9;  // 201 characters
  TypeEtatTraitementLong t;
  EXPECT_THROW(LireEnregistrement(etat.data(), etat.size(), t), Exception);
}

}  // namespace
