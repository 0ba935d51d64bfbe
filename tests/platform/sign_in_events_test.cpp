/*
 * Runs the whole game headless to check that a guest sign-in is tracked once, and that the desktop
 * share panel reports the pressed button and then goes away.
 */
#include <gtest/gtest.h>

#include "platform/desktop/analytics_stand_ins.h"
#include "platform/desktop/share_panel.h"
#include "support/game_service.h"
#include "support/headless_engine.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace platform {
namespace {

using testing_support::GameService;
using testing_support::RunningGame;

TEST(SignInEvents, TheGuestSignInReportsItsFinish) {
  const GameService service;
  // The service settings are applied in prepare, so that the sign-in made during startup already
  // uses them.
  RunningGame game({.prepare = [&] { service.ApplySettings(); }});
  std::vector<desktop::StandIn::Call> finished;
  for (const auto& call : engine::Service<desktop::ThinkingAnalyticsStandIn>().CallsOf("track"))
    if (call.name == "LogIn_Finish") finished.push_back(call);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].properties["LogInType"], "guest");
}

TEST(SharePanel, AnswersWithTheButtonPressedAndCloses) {
  RunningGame game({.passedLevel = 3});
  for (const auto& [button, shared] : {std::pair{"Share", true}, std::pair{"Cancel", false}}) {
    // The optional keeps "no answer yet" apart from false, so Cancel passes just when the callback
    // really ran.
    std::optional<bool> answer;
    desktop::ShowSharePanel("https://example.org/trovix", "Join me", [&](bool s) { answer = s; });
    game.Frames(2);
    ASSERT_TRUE(testing_support::Click(std::string("FacebookSharePanel/Panel/") + button));
    game.Frames(2);
    EXPECT_EQ(answer, shared);
    EXPECT_FALSE(engine::Engine::Current().Find("FacebookSharePanel"));
  }
}

}  // namespace
}  // namespace platform
