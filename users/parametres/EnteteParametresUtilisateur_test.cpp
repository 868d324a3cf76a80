/*
 * Checks the header of the settings data in both layouts, from raw bytes to version, choice of
 * reader and message.
 */
#include "users/parametres/EnteteParametresUtilisateur.h"

#include <gtest/gtest.h>

namespace {
// Pads with zeros up to ATaille and does not cut values off: five values with ATaille 20 stay
// exactly 20 bytes, three with the default become 32.
std::vector<uint8_t> Cardinaux(std::initializer_list<uint32_t> AValeurs, size_t ATaille = 32) {
  std::vector<uint8_t> o;
  for (uint32_t c : AValeurs)
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(c >> (8 * i)));
  o.resize(std::max(ATaille, o.size()));
  return o;
}
}  // namespace

TEST(EnteteParametresUtilisateur, EnteteCouranteAllerRetour) {
  std::vector<uint8_t> o;
  EcrireEnteteParametresUtilisateur(o);
  EXPECT_EQ(o, Cardinaux({0x5055, 8, 0, 6, 7}, 20));
  EXPECT_EQ(o[0], 'U');
  EXPECT_EQ(o[1], 'P');
  // The writer yields 20 bytes, below the reader's minimum of 32, so the settings that would
  // follow are imitated with zeros.
  o.resize(32);
  auto v = LireEnteteParametresUtilisateur(o.data(), o.size());
  ASSERT_TRUE(v);
  EXPECT_EQ(std::make_tuple(v->NoVersion, v->NoSousVersion, v->NoRelease, v->NoSousRelease),
            std::make_tuple(8u, 0u, 6u, 7u));
  EXPECT_EQ(LectureParametresUtilisateur(*v), lpuCourante);
  EXPECT_FALSE(LireEnteteParametresUtilisateur(o.data(), 31));
}

TEST(EnteteParametresUtilisateur, VersionsAnciennes) {
  struct Cas {
    std::vector<uint8_t> Octets;
    uint32_t SousRelease;
    TypeLectureParametresUtilisateur Lecture;
  } cas[] = {{Cardinaux({6, 0, 5, 0, 0, 0, 0, 9}), 9, lpuAncienne},
             {Cardinaux({7, 9, 9, 0, 0, 0, 0, 1}), 1, lpuAncienne},
             {Cardinaux({4, 2, 0, 0, 0, 0, 0, 9}), 0, lpuTropAncienne}};
  for (const Cas& c : cas) {
    auto v = LireEnteteParametresUtilisateur(c.Octets.data(), c.Octets.size());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->NoSousRelease, c.SousRelease);
    EXPECT_EQ(LectureParametresUtilisateur(*v), c.Lecture);
  }
  auto v4 = LireEnteteParametresUtilisateur(cas[2].Octets.data(), 32);
  EXPECT_EQ(MessageVersionParametresTropAncienne(*v4),
            u"Paramètres utilisateur trop anciens : ceux de la base sont en version 4.2.0.0 et ne peuvent pas être "
            u"lus, les réglages par défaut sont appliqués.");
}
