/*
 * Prints a number as plain decimal digits first and does all rounding, scaling and grouping on
 * those characters. Integers and reals take separate entry paths, for hexadecimal and for
 * non-finite values, and then meet in FormatPlain. That picks a standard letter or a custom
 * pattern, and both are reduced to a Layout that Write applies.
 */
#include "foundation/text/number_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "foundation/text/parse.h"
#include "foundation/text/strings.h"

namespace foundation {
namespace {

template <class T, class... Options>
std::string Chars(T value, Options... options) {
  std::array<char, 400> buffer;  // holds any double without an exponent
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, options...).ptr};
}

// A number as decimal digits, so that 2.675 rounds as it reads and not as it is stored.
struct Decimal {
  // Expects an optional minus, digits and an optional point, with no exponent: "-12.5" splits into
  // negative, "12" and "5".
  explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    whole = text.substr(0, point);
    if (point != text.npos) fraction = text.substr(point + 1);
  }

  // Shifts the point by two characters, so no floating-point error enters: "0.125" becomes "012"
  // and "5". Round strips the leading zero later.
  void TimesHundred() {
    fraction.resize(std::max<std::size_t>(fraction.size(), 2), '0');
    whole += fraction.substr(0, 2);
    fraction.erase(0, 2);
  }

  // Leaves exactly `places` decimals and no leading zeros.
  void Round(std::size_t places) {
    // Read before the resize, which drops the deciding digit. Halves round away from zero: 2.675
    // to two places gives 2.68.
    bool carry = fraction.size() > places && fraction[places] >= '5';
    fraction.resize(places, '0');
    // The carry runs from the last decimal into the whole part. For 9.99 to one place both digits
    // turn to 0 and the leftover carry puts a 1 in front, giving 10.0.
    for (std::string* digits : {&fraction, &whole}) {
      for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
      }
    }
    if (carry) whole.insert(0, 1, '1');
    // A whole part of zero becomes empty here; Write pads it back to the digits the layout
    // demands, so "#.0" shows 0.5 as ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    // A value that rounds to zero loses its sign: -0.001 with two places is "0.00".
    if (whole.empty() && fraction.find_first_not_of('0') == fraction.npos) negative = false;
  }

  bool negative;
  std::string whole;
  std::string fraction;
};

// Rounding goes to `mostDecimals`; trailing zeros are then trimmed down to `leastDecimals`. With 1
// and 2, the value 1.5 stays "1.5" and 1.25 stays "1.25".
struct Layout {
  std::string_view prefix;
  std::string_view suffix;
  int wholeDigits = 1;
  std::size_t leastDecimals = 0;
  std::size_t mostDecimals = 0;
  bool grouped = false;
};

std::string Write(Decimal number, const Layout& layout) {
  // A percent sign in the surrounding text is what triggers the scaling, for custom patterns and
  // for 'P' alike.
  if (layout.prefix.find('%') != layout.prefix.npos || layout.suffix.find('%') != layout.suffix.npos)
    number.TimesHundred();
  number.Round(layout.mostDecimals);
  while (number.fraction.size() > layout.leastDecimals && number.fraction.back() == '0') number.fraction.pop_back();
  std::string digits = PadLeft(number.whole, layout.wholeDigits, '0');
  // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and then
  // 1,234,567. Padding zeros are grouped too, as they are already in place.
  for (std::size_t end = digits.size(); layout.grouped && end > 3; end -= 3) digits.insert(end - 3, 1, ',');
  if (!number.fraction.empty()) digits += '.' + number.fraction;
  return std::string(number.negative ? "-" : "").append(layout.prefix).append(digits).append(layout.suffix);
}

// The text before the first placeholder is the prefix and the text after the last is the suffix.
// "#,##0.0#" gives one forced whole digit, grouping, and one to two decimals.
std::string WriteCustom(const Decimal& number, std::string_view format) {
  const std::size_t first = format.find_first_of("0#.");
  const std::size_t last = format.find_last_of("0#");
  // Without a digit placeholder the pattern is plain text and the number does not appear.
  if (last == format.npos) return std::string(format);
  const std::string_view body = format.substr(first, last - first + 1);
  const std::string_view whole = body.substr(0, body.find('.'));
  // The minimum covers a pattern without a point, where the start would lie beyond the end and
  // substr would throw.
  const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
  // From the first '0' on, each placeholder demands a digit; commas are not counted, so "0,000"
  // forces four.
  const std::string_view forced = whole.substr(std::min(whole.find('0'), whole.size()));
  return Write(number, {.prefix = format.substr(0, first),
                        .suffix = format.substr(last + 1),
                        .wholeDigits = static_cast<int>(forced.size() - std::ranges::count(forced, ',')),
                        .leastDecimals = decimals.rfind('0') + 1,
                        .mostDecimals = decimals.size(),
                        .grouped = whole.find(',') != whole.npos});
}

// A letter and an optional precision of up to two digits.
struct Standard {
  char letter;
  std::optional<int> precision;
};

std::optional<Standard> AsStandard(std::string_view format) {
  // An empty format acts as 'G', which returns the plain digits.
  if (format.empty()) return Standard{'G', std::nullopt};
  if (format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) return std::nullopt;
  if (format.find_first_not_of("0123456789", 1) != format.npos) return std::nullopt;
  return Standard{static_cast<char>(std::toupper(format[0])), TryParseInt(format.substr(1))};
}

// `plain` is the number written without an exponent.
std::string FormatPlain(const std::string& plain, std::string_view format) {
  const auto standard = AsStandard(format);
  if (!standard) return WriteCustom(Decimal(plain), format);
  Layout layout;
  // The cases build on each other: 'P' adds its suffix, then the grouping of 'N', then the
  // decimals of 'F'. So 0.256 with "P0" is "26 %".
  switch (standard->letter) {
    case 'D':
      layout.wholeDigits = std::max(1, standard->precision.value_or(1));
      return Write(Decimal(plain), layout);
    case 'P':
      layout.suffix = " %";
      [[fallthrough]];
    case 'N':
      layout.grouped = true;
      [[fallthrough]];
    case 'F':
      layout.leastDecimals = layout.mostDecimals = standard->precision.value_or(2);
      return Write(Decimal(plain), layout);
    // 'G' and unlisted letters ignore the precision.
    default:
      return plain;
  }
}

template <class T>
std::string FormatInteger(T value, std::string_view format) {
  const auto standard = AsStandard(format);
  if (!standard || standard->letter != 'X') return FormatPlain(Chars(value), format);
  // A negative value that fits 32 bits is shown in 32, so -1 gives eight hex digits instead of
  // sixteen. The std::cmp functions compare correctly for unsigned values as well, which are never
  // narrow.
  const bool narrow = std::cmp_less(value, 0) && std::cmp_greater_equal(value, std::numeric_limits<int32_t>::min());
  std::string digits = Chars(narrow ? static_cast<uint32_t>(value) : static_cast<uint64_t>(value), 16);
  // The letter in `standard` is already upper case, so the original format decides the case of the
  // digits.
  return PadLeft(format[0] == 'X' ? ToUpper(digits) : digits, standard->precision.value_or(0), '0');
}

template <class T>
std::string FormatReal(T value, std::string_view format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // The zero test also catches negative zero, which to_chars would write as "-0". Keeping the
  // value's own type makes the float 0.1f print as 0.1, without the extra digits of a double.
  return FormatPlain(value == 0 ? "0" : Chars(value, std::chars_format::fixed), format);
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view format) { return FormatInteger(value, format); }
std::string FormatNumber(uint64_t value, std::string_view format) { return FormatInteger(value, format); }
std::string FormatNumber(float value, std::string_view format) { return FormatReal(value, format); }
std::string FormatNumber(double value, std::string_view format) { return FormatReal(value, format); }

}  // namespace foundation
