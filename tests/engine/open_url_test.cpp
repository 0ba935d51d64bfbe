/*
 * Each address is put both to the plain check and to the backend's OpenURL, which must give the
 * same answer; the backend's record then proves that refused addresses were not opened.
 */
#include <gtest/gtest.h>

#include "engine/open_url.h"
#include "support/headless_engine.h"

namespace {

TEST(OpenUrl, OnlyWebAndMailAddressesReachTheSystem) {
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme is matched in either case, something must follow it as host or recipient, and a
  // blank or line break refuses the whole address.
  const Case cases[] = {
      {"https://trovix.test/terms", true},
      {"HTTP://trovix.test", true},
      {"mailto:help@trovix.test?subject=Hi%20there", true},
      {"https://", false},
      {"https:///path", false},
      {"http://@evil", false},
      {"mailto:", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},
      {"https://trovix.test/a b", false},
      {"https://trovix.test/\n--flag", false},
      {"-https://trovix.test", false},
      {"", false},
  };
  testing_support::HeadlessEngine game;
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(engine::IsOpenableUrl(c.url), c.opens) << c.url;
    EXPECT_EQ(game->GetBackend().OpenURL(c.url), c.opens) << c.url;
    if (c.opens) expected.push_back(c.url);
  }
  EXPECT_EQ(game.backend->OpenedUrls(), expected);
}

}  // namespace
