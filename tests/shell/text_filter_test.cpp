/*
 * Checks from tables of cases how the word filter masks and reports blocked words, with a fresh
 * filter for each word list, and what its two static text tests accept.
 */
#include "shell/language/text_filter.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(TextFilter, MasksTheLongestMatchOfEveryBlockedWord) {
  // The scan takes the longest word at each place: abcx against ab and abcd falls back to ab.
  // Where no word fits it moves on by one, so xabx still finds b. A mask has one star per UTF-16
  // unit, hence two for 💩. Case matters, and words made of spaces are ignored.
  const struct {
    std::vector<std::string> words;
    const char* text;
    const char* masked;
  } cases[] = {
      {{"ab", "abc"}, "xabcx", "x***x"},
      {{"ab", "abcd"}, "abcx", "**cx"},
      {{"ab"}, "aab", "a**"},
      {{"ab"}, "ab-ab", "**-**"},
      {{"ab", "abc"}, "ab abc", "** ***"},
      {{"abc", "b"}, "xabx", "xa*x"},
      {{"ab"}, "AB", "AB"},
      {{"ab"}, "[3:5] ab [ab:1]", "[3:5] ** [**:1]"},
      {{"坏蛋"}, "é坏蛋!", "é**!"},
      {{"💩"}, "a💩b", "a**b"},
      {{"", "  "}, "a  b", "a  b"},
      {{"ab"}, "", ""},
  };
  for (const auto& c : cases) {
    TextFilter filter;
    filter.LoadKeyWords(c.words);
    EXPECT_EQ(filter.AlterWord(c.text), c.masked);
    EXPECT_EQ(filter.CheckWord(c.text), std::string(c.text) != c.masked) << c.text;
  }
}

TEST(TextFilter, RecognisesComboCodesAndInvalidSymbols) {
  for (const char* text : {"[3:5]", "a[:]b", "x\n[a[b:c:d]"}) EXPECT_TRUE(TextFilter::IsComboCode(text)) << text;
  for (const char* text : {"", "[35]", "]:[", "[3:\n5]"}) EXPECT_FALSE(TextFilter::IsComboCode(text)) << text;
  for (const char* text : {"Team", "一龥z"}) EXPECT_FALSE(TextFilter::ContainInvalidSymbols(text)) << text;
  for (const char* text : {"", "a b", "a1", "é", "龦"}) EXPECT_TRUE(TextFilter::ContainInvalidSymbols(text)) << text;
}

}  // namespace
}  // namespace shell
