#pragma once
// The amount in a store's price text, whatever its currency sign and separators, and an amount written the same way.
#include <string>
#include <string_view>

namespace foundation {

// Everything but digits, "." and "," is dropped. A comma followed by one or two final digits, with no "." after it,
// separates the decimals ("4,99 €" is 4.99, "1.234,56" is 1234.56, dots then group); any other comma groups
// ("1,234.56", "₩1,200" is 1200). Text without a readable number gives 0.
double GetPriceWithString(std::string_view text);

// `amount` written as `sample` writes its number, by the reader's rule above: the same decimal mark and number of
// decimals, the same group separator ("¥1,600" gives "3,200" for 3200; "4,99 €" gives "9,98" for 9.98). A sample
// too short to show its grouping groups by threes with the mark that is not its decimal mark; one of four digits or
// more written without a separator groups nothing.
std::string FormatAmountLike(double amount, std::string_view sample);

}  // namespace foundation
