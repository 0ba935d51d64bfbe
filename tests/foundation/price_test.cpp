/*
 * Checks that a shop's price text can be read as a number and that a new amount can be written in
 * the same style.
 */
#include <gtest/gtest.h>

#include "foundation/text/price.h"

namespace foundation {
namespace {

TEST(Price, ReadsTheAmountWhateverTheSeparators) {
  // One separator with three digits after it groups thousands, otherwise it marks decimals:
  // "₩1,200" is 1200, "4,99 €" is 4.99. Unreadable texts give 0.
  const std::pair<const char*, double> cases[] = {
      {"$ 4.99", 4.99},
      {"4,99 €", 4.99},
      {"1.234,56 €", 1234.56},
      {"1,234.56", 1234.56},
      {"₩1,200", 1200},
      {"¥ 1,200,000", 1200000},
      {"R$ 9,9", 9.9},
      {"12", 12},
      {"Free", 0},
      {"", 0},
      {"1.2.3", 0},
      {"CHF 1'234.50", 1234.5},
  };
  for (const auto& [text, amount] : cases) EXPECT_DOUBLE_EQ(GetPriceWithString(text), amount) << text;
}

TEST(Price, AnAmountIsWrittenAsTheSampleWritesItsNumber) {
  struct Case {
    double amount;
    const char* sample;
    const char* text;
  };
  // The sample sets decimals and separators: "999,99 €" turns 1999.98 into "1.999,98", while the
  // ungrouped "1234.25" keeps 2469.50 ungrouped.
  const Case cases[] = {
      {3200, "¥1,600", "3,200"},          {1600, "¥800", "1,600"},       {3.98, "$1.99", "3.98"},
      {9.98, "4,99 €", "9,98"},           {2469.12, "1.234,56 €", "2.469,12"}, {1999.98, "999,99 €", "1.999,98"},
      {2469, "CHF 1'234.50", "2'469.00"}, {2469.5, "1234.25", "2469.50"}, {19.8, "R$ 9,9", "19,8"},
      {2400000, "¥ 1,200,000", "2,400,000"}, {24, "12", "24"},           {2.5, "1", "3"},
  };
  for (const auto& [amount, sample, text] : cases) EXPECT_EQ(FormatAmountLike(amount, sample), text) << sample;
}

}  // namespace
}  // namespace foundation
