/*
 * Checks Format against tables grouped by argument kind: integers, text, explicit indexes,
 * floating values and pointers. The last test feeds it bad specifiers and mismatched arguments and
 * compares the exact error message.
 */
#include "platform/text/Format.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

// `got` is computed while a table is being built, so an unexpected exception ends the test before
// any row is compared.
struct Case {
  Chaine got;
  Chaine want;
};

TEST(Format, IntegerForms) {
  // The lowest int64_t is written as a subtraction because 9223372036854775808 does not fit a
  // signed literal. The -1 rows come in both widths, since an int shows as 32 bits and an int64_t
  // as 64.
  const Case cases[] = {
      {Format(u"%d", {42}), u"42"},
      {Format(u"%d", {-42}), u"-42"},
      {Format(u"%d", {int64_t{-9223372036854775807 - 1}}), u"-9223372036854775808"},
      {Format(u"%d", {uint64_t{18446744073709551615u}}), u"18446744073709551615"},
      {Format(u"%5d|", {42}), u"   42|"},
      {Format(u"%-5d|", {42}), u"42   |"},
      {Format(u"%.3d", {7}), u"007"},
      {Format(u"%.3d", {-7}), u"-007"},
      {Format(u"%6.3d", {-7}), u"  -007"},
      {Format(u"%.0d", {0}), u"0"},
      {Format(u"%1d", {1234}), u"1234"},
      {Format(u"%u", {42u}), u"42"},
      {Format(u"%u", {-1}), u"4294967295"},
      {Format(u"%u", {int64_t{-1}}), u"18446744073709551615"},
      {Format(u"%x", {255}), u"FF"},
      {Format(u"%X", {255}), u"FF"},
      {Format(u"%.8X", {0xBEEF}), u"0000BEEF"},
      {Format(u"%.8x", {-1}), u"FFFFFFFF"},
      {Format(u"%x", {int64_t{-1}}), u"FFFFFFFFFFFFFFFF"},
      {Format(u"%.2x", {0x12345}), u"12345"},
      {Format(u"%D", {3}), u"3"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, TextForms) {
  // A named Chaine exercises that constructor of FormatArg; a bare u"" literal would pick the
  // pointer one.
  const Chaine chaine = u"été";
  const Case cases[] = {
      {Format(u"Bonjour %s !", {u"Léa"}), u"Bonjour Léa !"},
      {Format(u"%s", {chaine}), u"été"},
      {Format(u"%s", {std::u16string_view(u"vue")}), u"vue"},
      {Format(u"%s", {std::string("\xC3\xA9t\xC3\xA9")}), u"été"},
      {Format(u"%s", {"ascii"}), u"ascii"},
      {Format(u"%s", {u'Z'}), u"Z"},
      {Format(u"[%6s]", {u"ab"}), u"[    ab]"},
      {Format(u"[%-6s]", {u"ab"}), u"[ab    ]"},
      {Format(u"[%-*s]", {5, u"ab"}), u"[ab   ]"},
      {Format(u"[%*s]", {5, u"ab"}), u"[   ab]"},
      {Format(u"[%.2s]", {u"abcdef"}), u"[ab]"},
      {Format(u"[%.*s]", {3, u"abcdef"}), u"[abc]"},
      {Format(u"[%-*.*s]", {4, 2, u"abcdef"}), u"[ab  ]"},
      {Format(u"[%1s]", {u"long"}), u"[long]"},
      {Format(u"%s", {u""}), u""},
      {Format(u"%s", {static_cast<const char16_t*>(nullptr)}), u""},
      {Format(u"100%% sûr", {}), u"100% sûr"},
      {Format(u"sans argument", {}), u"sans argument"},
      {Format(u"", {}), u""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, IndexedArguments) {
  // An index also moves the position for what follows: "%2:x %d" takes 255 and then 4, and "%1:s
  // %s %0:s" gives b, c, a.
  const Case cases[] = {
      {Format(u"%1:s %0:s", {u"a", u"b"}), u"b a"},
      {Format(u"%0:s-%0:s", {u"x"}), u"x-x"},
      {Format(u"%1:s %s %0:s", {u"a", u"b", u"c"}), u"b c a"},
      {Format(u"%2:x %d", {0, 1, 255, 4}), u"FF 4"},
      {Format(u"%0:-4d|", {7}), u"7   |"},
      {Format(u"%-0:4d|", {7}), u"7   |"},
      {Format(u"Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi",
              {40, 30}),
       u"Une chaîne courte ANSI de taille 40 ne peut être traitée en tant que TypeChaineCourte30Ansi"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, FloatForms) {
  // Halves round away from zero, so 2.5 gives 3. But -1.005 gives -1.00, because the nearest
  // double is 1.00499999999999989 in magnitude and the first dropped digit is 4. 999.96 shows a
  // carry that adds both a digit and a thousands separator.
  const Case cases[] = {
      {Format(u"%f", {3.14159}), u"3.14"},
      {Format(u"%.3f", {2.0}), u"2.000"},
      {Format(u"%.0f", {2.5}), u"3"},
      {Format(u"%8.2f|", {-1.005}), u"   -1.00|"},
      {Format(u"%g", {123.456}), u"123.456"},
      {Format(u"%g", {0.00005}), u"5E-005"},
      {Format(u"%.3g", {3.14159}), u"3.14"},
      {Format(u"%e", {1234.5}), u"1.23450000000000E+003"},
      {Format(u"%.3e", {-0.00123}), u"-1.23E-003"},
      {Format(u"%n", {1234567.891}), u"1,234,567.89"},
      {Format(u"%.1n", {999.96}), u"1,000.0"},
      {Format(u"%f", {1.0f}), u"1.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, Pointer) {
  int x = 0;
  const auto text = Format(u"%p", {static_cast<const void*>(&x)});
  // The address changes from run to run, so the expected text is computed; null gives a fixed text
  // of 16 zeros.
  EXPECT_EQ(text, IntToHex(uint64_t{reinterpret_cast<uintptr_t>(&x)}, 16));
  EXPECT_EQ(Format(u"%p", {static_cast<const void*>(nullptr)}), u"0000000000000000");
}

TEST(Format, RefusesBadSpecifiersAndArguments) {
  // The lists refer to arrays that live as long as `cases`, because the table is brace-initialised
  // in place. Rows cover missing arguments, wrong kinds, unknown types, formats that end before
  // the type, an index past the end, a ':' without a number and a width above INT32_MAX.
  const struct {
    Chaine fmt;
    std::initializer_list<FormatArg> args;
  } cases[] = {
      {u"%d", {}},
      {u"%d %d", {1}},
      {u"%d", {u"texte"}},
      {u"%d", {1.5}},
      {u"%x", {u"texte"}},
      {u"%s", {1}},
      {u"%s", {1.5}},
      {u"%f", {1}},
      {u"%e", {u"1"}},
      {u"%p", {1}},
      {u"%y", {1}},
      {u"%m", {1.5}},
      {u"fin %", {1}},
      {u"%5", {1}},
      {u"%2:d", {1, 2}},
      {u"%*d", {u"a", 1}},
      {u"%*d", {1.5, 1}},
      {u"%:d", {1}},
      {u"%99999999999d", {1}},
  };
  for (const auto& c : cases) {
    // A try block instead of EXPECT_THROW, so that the message can be compared too.
    try {
      Format(c.fmt, c.args);
      // Reached only when nothing was thrown; it records the failure and lets the remaining rows
      // run.
      ADD_FAILURE() << ToUtf8(c.fmt);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Format '" + c.fmt + u"' invalide ou incompatible avec l'argument");
    }
  }
}

}  // namespace
}  // namespace plat
