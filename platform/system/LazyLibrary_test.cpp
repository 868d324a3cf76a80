/*
 * Runs the wrapper against the real loader, with the C library as the one that opens and made-up
 * names for the failures.
 */
#include "platform/system/LazyLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/text/Text.h"

namespace {

TEST(LazyLibrary, OpensOnTheFirstSymbolAndFindsItsFunctions) {
  plat::LazyLibrary libc("libc.so.6");
  // Constructing the object only stores the name; the first symbol lookup does the opening.
  EXPECT_FALSE(libc.IsOpen());
  auto longueur = libc.Function<size_t (*)(const char*)>("strlen");
  EXPECT_TRUE(libc.IsOpen());
  EXPECT_EQ(longueur("abcd"), 4u);
  EXPECT_EQ(libc.Symbol("strlen"), reinterpret_cast<void*>(longueur));
}

TEST(LazyLibrary, AMissingLibraryOrFunctionRaisesAnErrorNamingIt) {
  const struct {
    const char* soname;
    const char* symbol;
    const char* named;
  } cases[] = {
      {"libzv-absente.so.1", "f", "cannot open libzv-absente.so.1: "},
      {"libc.so.6", "zv_fonction_absente", "libc.so.6 has no zv_fonction_absente"},
  };
  for (const auto& c : cases) {
    plat::LazyLibrary lib(c.soname);
    // For the absent library the open is not retried: the second call reports the stored loader
    // message.
    for (int essai = 0; essai < 2; ++essai) {  // the second call fails the same way
      try {
        lib.Symbol(c.symbol);
        ADD_FAILURE() << c.soname << " " << c.symbol;
      } catch (const plat::LibraryError& e) {
        // Only the beginning is compared, because the loader's own words follow it.
        EXPECT_EQ(std::strncmp(e.what(), c.named, std::strlen(c.named)), 0) << e.what();
      }
    }
  }
}

}  // namespace
