/*
 * Checks composite formatting and strict number parsing against tables of exact results. Format
 * problems are logged and the text is kept, while the TryParse functions answer with an empty
 * result and ParseBool throws.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/logging/log_appender.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"
#include "support/log_capture.h"

namespace foundation {
namespace {

TEST(Format, WritesNumbersInStandardAndCustomFormats) {
  // Rounding goes by the decimal digits, half away from zero: 2.675 gives 2.68 although the stored
  // double lies slightly below it, and 2.5 gives 3. A negative value that rounds to zero loses its
  // sign, and a negative int in hexadecimal shows its 32 bits.
  const struct {
    const char* format;
    FormatArg value;
    const char* expected;
  } cases[] = {
      {"{0}", -12, "-12"},
      {"{0}", 0.1f, "0.1"},
      {"{0}", 3.0, "3"},
      {"{0}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
      {"{0}", std::numeric_limits<double>::infinity(), "Infinity"},
      {"{0:D2}", 7, "07"},
      {"{0:D2}", -7, "-07"},
      {"{0:D2}", 123, "123"},
      {"{0:00}", 0, "00"},
      {"{0:F}", 2, "2.00"},
      {"{0:F2}", 2.675, "2.68"},
      {"{0:F0}", 2.5, "3"},
      {"{0:F0}", -0.4, "0"},
      {"{0:f3}", 99.9996, "100.000"},
      {"{0:N0}", 1234567, "1,234,567"},
      {"{0:N1}", -999.96, "-1,000.0"},
      {"{0:P0}", 0.256f, "26 %"},
      {"{0:X2}", 10, "0A"},
      {"{0:x}", -1, "ffffffff"},
      {"{0:##0.00}%", 0.005f, "0.01%"},
      {"{0:##0.00}%", 100, "100.00%"},
      {"{0:0.##}", 1.5, "1.5"},
      {"{0:0.##}", 2.001, "2"},
      {"{0:#,##0}", 12345, "12,345"},
      {"{0:0.0%}", 0.1234, "12.3%"},
      {"[{0,4}]", 12, "[  12]"},
      {"[{0,-4:D3}]", 12, "[012 ]"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatList(c.format, {&c.value, 1}), c.expected) << c.format;
}

TEST(Format, FillsItemsOfEveryKindAndUnescapesBraces) {
  // An inserted text is not scanned again, so the argument {0} stays as it is.
  EXPECT_EQ(Format("{1}{0}{1} {2} {3}", "a", std::string("{0}"), true, LogLevel::Info), "{0}a{0} True Info");
  EXPECT_EQ(Format("{{'User.maxlv':{0}}}", 5), "{'User.maxlv':5}");
  EXPECT_EQ(Format("{0:HH:mm:ss.fff}", DateTime(2024, 1, 2, 3, 4, 5).AddSeconds(0.06)), "03:04:05.060");
}

TEST(Format, AMalformedItemIsLoggedAndLeftInTheText) {
  for (const char* format : {"a {1}", "a {x}", "a {", "a }", "a {-1}", "a {0,99999999}"}) {
    testing_support::LogCapture log;
    EXPECT_EQ(Format(format, 1), format);
    EXPECT_TRUE(log.Contains(format));
  }
}

TEST(Parse, TakesWholeInvariantNumbersOnly) {
  EXPECT_EQ(TryParseInt(" +12\r\n"), 12);
  // One below the smallest 32-bit integer, so it needs the wider type.
  EXPECT_EQ(TryParseLong("-2147483649"), -2147483649);
  EXPECT_EQ(TryParseFloat("1.5e1"), 15.f);
  EXPECT_EQ(TryParseBool(" TRUE "), true);
  // The last text is one above the largest int: overflow fails rather than wraps.
  for (const char* text : {"", " ", "1x", "1.0", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
  // A comma is no decimal point here, and 1e999 is beyond the range of a double.
  for (const char* text : {"", "1,5", "nan", "1e999"}) EXPECT_FALSE(TryParseDouble(text)) << text;
  EXPECT_THROW(ParseBool("1"), FormatError);
}

}  // namespace
}  // namespace foundation
