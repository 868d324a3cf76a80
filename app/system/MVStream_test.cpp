/*
 * Writes blocks to a memory stream, rewinds it and reads them back, checking the stored bytes, the
 * size check and the validation by type description. Reads follow one another on the same stream,
 * so each expectation depends on where the previous read left the position.
 */
#include "app/system/MVStream.h"

#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>

#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/testing/Octets.h"

namespace TestMVStream {
// The one-byte underlying type lets a single byte be written as a block and read back into the
// enumeration.
enum class TypeSens : uint8_t { Haut, Bas };
BOOST_DESCRIBE_ENUM(TypeSens, Haut, Bas)
}  // namespace TestMVStream

using TestMVStream::TypeSens;

namespace {

// Owns the stream for one test and frees it on leaving, also when an ASSERT returns early.
struct TFlux {
  TMemoryStream* S = Creer<TMemoryStream>();
  ~TFlux() { Liberer(S); }
};


}  // namespace

TEST(MVStream, BlocsDeTailleFixe) {
  TFlux f;
  const uint8_t bloc[3] = {0xAA, 0xBB, 0xCC};
  ASSERT_TRUE(TMVStream::EcrireDansStream(f.S, bloc, 3));
  ASSERT_TRUE(TMVStream::EcrireDansStream(f.S, bloc, 2));
  EXPECT_EQ(Hex(f.S->Octets()), "03 00 00 00 AA BB CC 02 00 00 00 AA BB");

  f.S->SetPosition(0);
  uint8_t lu[3] = {};
  ASSERT_TRUE(TMVStream::LireDansStream(f.S, lu, 3));
  EXPECT_EQ(lu[2], 0xCC);
  // A stored size other than the one asked for is skipped and fails.
  EXPECT_FALSE(TMVStream::LireDansStream(f.S, lu, 3));
  // The second block starts at 7; its 4-byte size and 2 bytes bring the position to 13, the end,
  // although the read failed.
  EXPECT_EQ(f.S->GetPosition(), f.S->GetSize());
  // The end of the stream fails too.
  EXPECT_FALSE(TMVStream::LireDansStream(f.S, lu, 3));
}

TEST(MVStream, ValeursEnumerees) {
  TFlux f;
  // Haut is 0 and Bas is 1, so 2 names no value.
  const uint8_t valide = 1, invalide = 2;
  TMVStream::EcrireDansStream(f.S, &valide, 1);
  TMVStream::EcrireDansStream(f.S, &invalide, 1);
  TMVStream::EcrireDansStream(f.S, &invalide, 1);
  f.S->SetPosition(0);
  TypeSens s{};
  EXPECT_TRUE(TMVStream::LireDansStream(f.S, &s, 1, TypeInfo<TypeSens>()));
  EXPECT_EQ(s, TypeSens::Bas);
  EXPECT_FALSE(TMVStream::LireDansStream(f.S, &s, 1, TypeInfo<TypeSens>()));
  // Without a type any value is accepted.
  EXPECT_TRUE(TMVStream::LireDansStream(f.S, &s, 1));

  TFlux e;
  TypeEnsemble<TypeSens> ensemble{TypeSens::Haut, TypeSens::Bas};
  TMVStream::EcrireDansStream(e.S, &ensemble, sizeof ensemble);
  // 0x04 sets bit 2, beyond the bits of values 0 and 1, so the set is refused.
  const uint8_t hors[sizeof ensemble] = {0x04};
  TMVStream::EcrireDansStream(e.S, hors, sizeof hors);
  e.S->SetPosition(0);
  TypeEnsemble<TypeSens> relu;
  EXPECT_TRUE(TMVStream::LireDansStream(e.S, &relu, sizeof relu, TypeInfo<TypeEnsemble<TypeSens>>()));
  EXPECT_EQ(relu, ensemble);
  EXPECT_FALSE(TMVStream::LireDansStream(e.S, &relu, sizeof relu, TypeInfo<TypeEnsemble<TypeSens>>()));
}
