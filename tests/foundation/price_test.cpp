#include <gtest/gtest.h>

#include "foundation/text/price.h"

namespace foundation {
namespace {

TEST(Price, ReadsTheAmountWhateverTheSeparators) {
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

}  // namespace
}  // namespace foundation
