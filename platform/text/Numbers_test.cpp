/*
 * Pins the exact texts and values of the number conversions, mostly through tables of cases that
 * one loop runs. Refused 32-bit integer and float texts go through the Try, Def and raising
 * functions in turn, so the three ways of reporting a failure stay in agreement. The French
 * messages are compared in full, which makes their wording part of the contract. The last test
 * repeats the float forms with separators taken from settings.
 */
#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plat {
namespace {

TEST(Numbers, IntToStr) {
  EXPECT_EQ(IntToStr(0), u"0");
  EXPECT_EQ(IntToStr(-42), u"-42");
  // The lowest int64_t has no positive counterpart in its type, so code that negates before
  // writing digits would overflow here.
  EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), u"-9223372036854775808");
  EXPECT_EQ(UIntToStr(std::numeric_limits<uint64_t>::max()), u"18446744073709551615");
}

// The argument's type picks the overload: a plain -1 is 32 bits wide and gives eight F,
// int64_t{-1} gives sixteen. The digit count is a minimum, so 0x12345 asked for 2 digits keeps its
// five.
TEST(Numbers, IntToHex) {
  EXPECT_EQ(IntToHex(255, 0), u"FF");
  EXPECT_EQ(IntToHex(255, 4), u"00FF");
  EXPECT_EQ(IntToHex(0, 0), u"0");
  EXPECT_EQ(IntToHex(0x12345, 2), u"12345");
  EXPECT_EQ(IntToHex(-1, 1), u"FFFFFFFF");
  EXPECT_EQ(IntToHex(int64_t{-1}, 1), u"FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHex(uint32_t{0xDEADBEEF}, 10), u"00DEADBEEF");
  EXPECT_EQ(IntToHex(uint64_t{0xABCDEF0123456789}, 0), u"ABCDEF0123456789");
}

TEST(Numbers, StrToIntAcceptsDecimalAndHexForms) {
  const struct {
    Chaine text;
    int32_t value;
  } cases[] = {
      {u"0", 0},
      {u"123", 123},
      {u"-123", -123},
      {u"+7", 7},
      {u"  12", 12},
      {u"007", 7},
      {u"$FF", 255},
      {u"$ff", 255},
      {u"0xFF", 255},
      {u"0X1a", 26},
      {u"xA", 10},
      {u"-$10", -16},
      {u"2147483647", 2147483647},
      {u"-2147483648", std::numeric_limits<int32_t>::min()},
      {u"$FFFFFFFF", -1},
      {u"$80000000", std::numeric_limits<int32_t>::min()},
  };
  // A sign applies to hexadecimal forms too, so "-$10" is -16, while a form filling all 32 bits is
  // read as two's complement: "$80000000" is the lowest int32_t.
  for (const auto& c : cases) {
    EXPECT_EQ(StrToInt(c.text), c.value) << ToUtf8(c.text);
    int32_t v = 0;
    EXPECT_TRUE(TryStrToInt(c.text, v));
    EXPECT_EQ(v, c.value);
  }
}

TEST(Numbers, StrToIntRefusesOtherTexts) {
  const Chaine bad[] = {u"",         u" ",      u"-",         u"12 ",       u"1.5",       u"1e3",
                        u"abc",      u"$",      u"0x",        u"$G",        u"2147483648", u"-2147483649",
                        u"$100000000", u"１２", u"99999999999999999999999"};
  for (const auto& s : bad) {
    // The 5 must survive each refusal: a failed Try call leaves the caller's variable alone. The
    // list includes texts one past each limit, a hexadecimal value of 33 bits and full-width
    // digits, which are not ASCII digits.
    int32_t v = 5;
    EXPECT_FALSE(TryStrToInt(s, v)) << ToUtf8(s);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(StrToIntDef(s, -9), -9);
    try {
      StrToInt(s);
      ADD_FAILURE() << ToUtf8(s);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"'" + s + u"' n'est pas une valeur entière correcte");
    }
  }
}

TEST(Numbers, StrToInt64) {
  const struct {
    Chaine text;
    int64_t value;
  } cases[] = {
      {u"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {u"-9223372036854775808", std::numeric_limits<int64_t>::min()},
      {u"$FFFFFFFF", 0xFFFFFFFF},
      {u"$FFFFFFFFFFFFFFFF", -1},
      {u"4294967296", 4294967296},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToInt64(c.text), c.value) << ToUtf8(c.text);
  // One past the largest int64_t, then a hexadecimal value that needs 65 bits.
  EXPECT_THROW(StrToInt64(u"9223372036854775808"), EConvertError);
  EXPECT_THROW(StrToInt64(u"$10000000000000000"), EConvertError);
  EXPECT_EQ(StrToInt64Def(u"x", 3), 3);
  EXPECT_EQ(StrToInt64Def(u"-4", 3), -4);
}

TEST(Numbers, FloatToStrGeneralForm) {
  const struct {
    double value;
    Chaine text;
  } cases[] = {
      {0.0001, u"0.0001"},
      {0.00005, u"5E-5"},
      {1E20, u"1E20"},
      {123.456, u"123.456"},
      {1.5, u"1.5"},
      {100, u"100"},
      {1E15, u"1E15"},
      {123456789012345, u"123456789012345"},
      {-0.5, u"-0.5"},
      {0, u"0"},
      {-0.0, u"0"},
      {0.1 + 0.2, u"0.3"},
      {1.0 / 3, u"0.333333333333333"},
      {2.0 / 3, u"0.666666666666667"},
      {1234567890.123456789, u"1234567890.12346"},
      {1234567890123456.0, u"1.23456789012346E15"},
      {999999999999999.9, u"1E15"},
      {1E100, u"1E100"},
      {-1.5E-10, u"-1.5E-10"},
      {0.000123, u"0.000123"},
      {12.5, u"12.5"},
      {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
      {std::numeric_limits<double>::infinity(), u"INF"},
      {-std::numeric_limits<double>::infinity(), u"-INF"},
  };
  // The choice of form follows the rounded value: 999999999999999.9 becomes 1E15 at 15 digits, so
  // it is written in scientific form although the value itself is below 1E15. The same rounding
  // hides the binary error of 0.1 + 0.2, and negative zero loses its sign.
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
}

TEST(Numbers, FloatToStrFForms) {
  const struct {
    double value;
    FloatFormat format;
    int precision, digits;
    Chaine text;
  } cases[] = {
      {1234.5, FloatFormat::Exponent, 15, 3, u"1.23450000000000E+003"},
      {1234.5, FloatFormat::Exponent, 3, 0, u"1.23E+3"},
      {0.00123, FloatFormat::Exponent, 3, 2, u"1.23E-03"},
      {0, FloatFormat::Exponent, 4, 3, u"0.000E+000"},
      {9.99, FloatFormat::Exponent, 2, 1, u"1.0E+1"},
      {1E20, FloatFormat::General, 15, 3, u"1E020"},
      {3.14159, FloatFormat::Fixed, 18, 2, u"3.14"},
      {0.125, FloatFormat::Fixed, 18, 2, u"0.13"},
      {-0.125, FloatFormat::Fixed, 18, 2, u"-0.13"},
      {2.675, FloatFormat::Fixed, 18, 2, u"2.67"},
      {-0.001, FloatFormat::Fixed, 18, 1, u"0.0"},
      {0.5, FloatFormat::Fixed, 18, 0, u"1"},
      {12, FloatFormat::Fixed, 18, 3, u"12.000"},
      {0.05, FloatFormat::Fixed, 18, 3, u"0.050"},
      {1234567.891, FloatFormat::Number, 18, 2, u"1,234,567.89"},
      {-999.999, FloatFormat::Number, 18, 2, u"-1,000.00"},
      {123, FloatFormat::Number, 18, 0, u"123"},
  };
  // Rounding works on the stored binary value: 0.125 is an exact tie and goes up to 0.13, whereas
  // 2.675 is stored slightly below the tie and gives 2.67. A carry can move the exponent, as 9.99
  // at two digits becomes 1.0E+1, and a negative value that rounds to zero drops its sign.
  for (const auto& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text) << c.value;
}

TEST(Numbers, StrToFloat) {
  const struct {
    Chaine text;
    double value;
  } cases[] = {
      {u"1.5", 1.5},   {u"-0.25", -0.25}, {u"+3", 3},        {u"  2.5  ", 2.5}, {u".5", 0.5},
      {u"5.", 5},      {u"1E3", 1000},    {u"1.5e-3", 0.0015}, {u"2E+2", 200},  {u"0", 0},
      {u"123456789012345", 123456789012345.0}, {u"1e-400", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToFloat(c.text), c.value) << ToUtf8(c.text);
    // Holds because the values here need at most 15 significant digits, which is what FloatToStr
    // keeps; 1.0 / 3 would not come back equal.
    EXPECT_EQ(StrToFloat(FloatToStr(c.value)), c.value);
  }
}

TEST(Numbers, StrToFloatRefusesOtherTexts) {
  const Chaine bad[] = {u"",    u".",     u"1,5",  u"1e",  u"e3",   u"--1", u"1.2.3",
                        u"0x10", u"1e400", u"abc", u"1 2", u"NAN", u"1e+"};
  // Overflow is refused ("1e400") where the previous test accepts underflow. "NAN" is refused as
  // well, so the text FloatToStr gives for not-a-number cannot be read back.
  for (const auto& s : bad) {
    double v = 7;
    EXPECT_FALSE(TryStrToFloat(s, v)) << ToUtf8(s);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(StrToFloatDef(s, 8), 8);
    try {
      StrToFloat(s);
      ADD_FAILURE() << ToUtf8(s);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"'" + s + u"' n'est pas une valeur en virgule flottante correcte");
    }
  }
}

TEST(Numbers, RegionalSeparators) {
  // The expectations below need a comma as decimal separator and a no-break space between
  // thousands in these settings.
  const TFormatSettings& fr = SystemFormatSettings();
  EXPECT_EQ(FloatToStr(123.456, fr), u"123,456");
  EXPECT_EQ(FloatToStr(-5E-5, fr), u"-5E-5");
  EXPECT_EQ(FloatToStrF(1234567.891, FloatFormat::Number, 18, 2, fr), u"1\u00A0234\u00A0567,89");
  // Default settings have no thousands separator, so the Number form shows its digits ungrouped.
  EXPECT_EQ(FloatToStrF(1234567.891, FloatFormat::Number, 18, 1, TFormatSettings{}), u"1234567.9");
  EXPECT_EQ(StrToFloat(u"123,456", fr), 123.456);
  EXPECT_EQ(StrToFloat(u"2", fr), 2);
  double v = 4;
  // The point is no fallback once the settings name another decimal separator; the refusal leaves
  // v at 4.
  EXPECT_FALSE(TryStrToFloat(u"123.456", v, fr));
  EXPECT_EQ(v, 4);
  EXPECT_THROW(StrToFloat(u"1.5", fr), EConvertError);
  EXPECT_EQ(StrToFloat(u"1.5", TFormatSettings{}), 1.5);
}

}  // namespace
}  // namespace plat
