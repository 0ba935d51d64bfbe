#include "foundation/text/price.h"

#include <cctype>
#include <string>

#include "foundation/text/parse.h"

namespace foundation {

double GetPriceWithString(std::string_view text) {
  std::string kept;
  for (const char c : text)
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',') kept += c;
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

}  // namespace foundation
