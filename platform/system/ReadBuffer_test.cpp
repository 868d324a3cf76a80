#include "platform/system/ReadBuffer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// A buffer of ATaille bytes, each telling its place (never zero).
void Remplir(plat::ReadBuffer& ABuffer, size_t ATaille) {
  ASSERT_TRUE(ABuffer.Resize(ATaille));
  for (size_t i = 0; i < ATaille; ++i) ABuffer.Data()[i] = static_cast<uint8_t>(1 + i % 251);
}
bool Intact(const plat::ReadBuffer& ABuffer, size_t ADebut, size_t AFin) {
  for (size_t i = ADebut; i < AFin; ++i)
    if (ABuffer.Data()[i] != static_cast<uint8_t>(1 + i % 251)) return false;
  return true;
}
bool Zeros(const plat::ReadBuffer& ABuffer, size_t ADebut, size_t AFin) {
  return std::all_of(ABuffer.Data() + ADebut, ABuffer.Data() + AFin, [](uint8_t o) { return o == 0; });
}

TEST(ReadBuffer, GrowsAndShrinksKeepingItsBytesAndNewBytesAreZeros) {
  plat::ReadBuffer b;
  EXPECT_EQ(b.Size(), 0u);
  Remplir(b, 1000);
  ASSERT_TRUE(b.Resize(5u << 20));  // remapped, perhaps elsewhere
  EXPECT_TRUE(Intact(b, 0, 1000));
  EXPECT_TRUE(Zeros(b, 1000, 5u << 20));
  ASSERT_TRUE(b.Resize(10));
  ASSERT_TRUE(b.Resize(1000));
  EXPECT_TRUE(Intact(b, 0, 10));
  EXPECT_TRUE(Zeros(b, 10, 1000));
}

TEST(ReadBuffer, TheWholePagesBeforeThePlaceReadAreGivenBackWhileItIsRead) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const size_t taille = 10 * page + 123;
  plat::ReadBuffer b, autre;
  Remplir(b, taille);
  Remplir(autre, taille);
  // Not being read: nothing is given back.
  plat::ReadBuffer::ReleaseReadUpTo(b.Data() + 5 * page);
  EXPECT_TRUE(Intact(b, 0, taille));
  {
    const plat::ReadBuffer::TReading lecture(b);
    plat::ReadBuffer::ReleaseReadUpTo(b.Data() + 3 * page + 10);  // in the fourth page
    EXPECT_TRUE(Zeros(b, 0, 3 * page));
    EXPECT_TRUE(Intact(b, 3 * page, taille));
    // Another buffer, a place outside it, or one before what was given
    // back: nothing more.
    plat::ReadBuffer::ReleaseReadUpTo(autre.Data() + 5 * page);
    plat::ReadBuffer::ReleaseReadUpTo(b.Data() + taille + page);
    plat::ReadBuffer::ReleaseReadUpTo(b.Data() + page);
    EXPECT_TRUE(Intact(autre, 0, taille));
    EXPECT_TRUE(Intact(b, 3 * page, taille));
    // At the end: every whole page, not the last one's bytes.
    plat::ReadBuffer::ReleaseReadUpTo(b.Data() + taille);
    EXPECT_TRUE(Zeros(b, 0, 10 * page));
    EXPECT_TRUE(Intact(b, 10 * page, taille));
  }
  plat::ReadBuffer::ReleaseReadUpTo(autre.Data() + taille);
  EXPECT_TRUE(Intact(autre, 0, taille));
}

}  // namespace
