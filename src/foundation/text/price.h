#pragma once
// The amount in a store's price text, whatever its currency sign and separators.
#include <string_view>

namespace foundation {

// Everything but digits, "." and "," is dropped. A comma followed by one or two final digits, with no "." after it,
// separates the decimals ("4,99 €" is 4.99, "1.234,56" is 1234.56, dots then group); any other comma groups
// ("1,234.56", "₩1,200" is 1200). Text without a readable number gives 0.
double GetPriceWithString(std::string_view text);

}  // namespace foundation
