/*
 * Reads an amount out of a store's price text and writes another amount in the same style. Both
 * directions decide alike whether a comma marks the decimals, so a change to the rule in
 * DecimalMarkAt must be made in GetPriceWithString too.
 */
#include "foundation/text/price.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "foundation/text/number_format.h"
#include "foundation/text/parse.h"

namespace foundation {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Where the decimals begin in `text`, by the reader's rule: npos when it has none.
std::size_t DecimalMarkAt(std::string_view text) {
  const std::size_t comma = text.rfind(',');
  // In "1,234.56" a dot follows the last comma, so that dot is the mark; "1,200" has three digits
  // after the comma and no dot, which gives npos.
  if (comma != std::string_view::npos && text.find('.', comma) == std::string_view::npos) {
    std::size_t digits = 0;
    for (std::size_t i = comma + 1; i < text.size(); ++i)
      if (IsDigit(text[i])) ++digits;
    if (digits >= 1 && digits <= 2) return comma;
  }
  return text.rfind('.');
}

}  // namespace

double GetPriceWithString(std::string_view text) {
  std::string kept;
  for (const char c : text)
    if (IsDigit(c) || c == '.' || c == ',') kept += c;
  const std::size_t comma = kept.rfind(',');
  const std::size_t decimals = comma == std::string::npos ? 0 : kept.size() - comma - 1;
  const bool decimalComma =
      comma != std::string::npos && decimals >= 1 && decimals <= 2 && kept.find('.', comma) == std::string::npos;
  std::string number;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i] == ',') {
      if (decimalComma && i == comma) number += '.';
    } else if (kept[i] != '.' || !decimalComma) {
      number += kept[i];
    }
  }
  return TryParseDouble(number).value_or(0);
}

std::string FormatAmountLike(double amount, std::string_view sample) {
  // A sample without digits leaves an empty number: no decimals, a dot as the mark and commas
  // between groups.
  const std::size_t first = std::min(sample.find_first_of("0123456789"), sample.size());
  const std::size_t last = sample.find_last_of("0123456789");
  const std::string_view number = last == std::string_view::npos ? "" : sample.substr(first, last + 1 - first);
  const std::size_t mark = DecimalMarkAt(number);
  const std::string_view whole = number.substr(0, mark);
  const std::size_t decimals =
      mark == std::string_view::npos ? 0 : static_cast<std::size_t>(std::ranges::count_if(number.substr(mark), IsDigit));
  const std::string decimalMark = mark == std::string_view::npos ? "." : std::string(1, number[mark]);

  // The group separator: what stands between the digits of the whole part.
  std::string group;
  // The separator is taken as a string because it can be longer than one byte, as a no-break space
  // is in UTF-8.
  const std::size_t gap = whole.find_first_not_of("0123456789");
  if (gap != std::string_view::npos) {
    const std::size_t next = whole.find_first_of("0123456789", gap);
    group = std::string(whole.substr(gap, next - gap));
  } else if (whole.size() <= 3) {
    group = decimalMark == "," ? "." : ",";
  }

  // Invariant text first ("3,200.00"), then each mark in the sample's form.
  const std::string invariant = FormatNumber(amount, "N" + std::to_string(decimals));
  std::string text;
  // One pass keeps the two marks apart: with the sample "4,99", 3200 goes from "3,200.00" to
  // "3.200,00", where two replacements in a row would mix them up.
  for (const char c : invariant) {
    if (c == ',')
      text += group;
    else if (c == '.')
      text += decimalMark;
    else
      text += c;
  }
  return text;
}

}  // namespace foundation
