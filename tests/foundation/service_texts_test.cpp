/*
 * Checks the text rules for names by comparing results on small UTF-8 samples. CheckName returns
 * the fault it finds or nothing, and the other helpers trim, filter, shorten or count by
 * characters rather than bytes.
 */
#include "foundation/http/service_texts.h"

#include <gtest/gtest.h>

namespace foundation::service_texts {
namespace {

TEST(ServiceTexts, ANameIsOneToItsLimitOfCharactersNotOnlyBlanksAndWithoutControls) {
  const struct {
    const char* what;
    std::string text;
    std::optional<NameFault> fault;
  } cases[] = {
      {"a name", "Ann", std::nullopt},
      {"inner blanks", "Ann\u3000Lee", std::nullopt},
      {"a wide name", "\u4e2d\u6587\u540d\u5b57", std::nullopt},
      {"32 characters", std::string(32, 'x'), std::nullopt},
      {"empty", "", NameFault::Length},
      {"33 characters", std::string(33, 'x'), NameFault::Length},
      {"two ideographic spaces", "\u3000\u3000", NameFault::Blank},
      {"ASCII blanks", "  ", NameFault::Blank},
      {"no-break and thin spaces", "\u00a0\u2009", NameFault::Blank},
      {"zero-width spaces", "\u200b\ufeff", NameFault::Blank},
      {"a tab", "A\tb", NameFault::Control},
      {"a C1 control", "A\u0085b", NameFault::Control},
      {"not UTF-8", "A\xff", NameFault::NotUtf8},
      {"an overlong slash", "\xc0\xaf", NameFault::NotUtf8},
      {"a lone surrogate", "\xed\xa0\x80", NameFault::NotUtf8},
  };
  for (const auto& [what, text, fault] : cases) EXPECT_EQ(CheckName(text, 32), fault) << what;
  // The third argument lets an empty name pass, but one made of blanks still fails.
  EXPECT_EQ(CheckName("", 32, true), std::nullopt);
  EXPECT_EQ(CheckName("\u3000", 32, true), NameFault::Blank);
}

TEST(ServiceTexts, BlanksAreTrimmedAndControlsDropped) {
  EXPECT_EQ(TrimBlanks("\u3000 Ann Lee\u200b "), "Ann Lee");
  EXPECT_EQ(TrimBlanks("\u3000\u3000"), "");
  // The literal is split because a hex escape would swallow the following d as one more digit. The
  // stray byte is dropped along with the controls.
  EXPECT_EQ(WithoutControlCharacters("a\tb\u0085c\xff"
                                     "d"),
            "abcd");
  // The limit of 2 counts characters, which here take 6 bytes.
  EXPECT_EQ(BoundedName("\u4e2d\u6587\n\u540d", 2), "\u4e2d\u6587");
  EXPECT_EQ(CodePoints("\u4e2d\u6587"), 2u);
  // Two bytes of a three-byte character give no count at all.
  EXPECT_EQ(CodePoints("\xe4\xb8"), std::nullopt);
}

}  // namespace
}  // namespace foundation::service_texts
