/*
 * Checks the shared monitor that shows or hides badge nodes by the counts stored under their keys,
 * and that runs the callbacks which refresh those counts.
 */
#include "shell/widgets/red_dot.h"

#include "support/canvas_test.h"

namespace shell {
namespace {

using RedDots = testing_support::CanvasTest;
constexpr RedDotKey kLogin = RedDotKey::Login, kOther{1};

TEST_F(RedDots, BadgeShowsWhileAnyOfItsKeysIsPositive) {
  RedDotMonitor& monitor = RedDotMonitor::Instance();
  engine::SceneObject* badge = AddNode(canvas);
  auto* dot = canvas->AddComponent<RedDot>(badge, std::vector{kLogin, kOther});
  monitor.AddRedDot(badge, {});  // known already: keeps its keys
  // A negative count is not positive, so it hides the badge just as zero would.
  monitor.UpdateRedDotCount(kLogin, -3);
  EXPECT_FALSE(badge->ActiveSelf());
  monitor.UpdateRedDotCount(kOther, 1);
  EXPECT_TRUE(badge->ActiveSelf());

  // Destroying the component ends the link to the badge. Both counts are then zero or less, which
  // would hide a badge still being watched, but this one stays as it was.
  game->DestroyImmediate(dot);
  monitor.UpdateRedDotCount(kOther, 0);
  monitor.UpdateAllRedDotVisible();
  EXPECT_TRUE(badge->ActiveSelf());
}

// Registering runs the callback at once, which gives "a" and then "b". Only the first stays
// registered for the key, so the update adds another "a", and a key without a callback adds
// nothing.
TEST_F(RedDots, FirstUpdaterIsKeptButEachRunsOnce) {
  RedDotMonitor& monitor = RedDotMonitor::Instance();
  std::string runs;
  monitor.RegisterRedDot(kLogin, [&] { runs += 'a'; });
  monitor.RegisterRedDot(kLogin, [&] { runs += 'b'; });
  monitor.UpdateRedDotInfo(kLogin);
  monitor.UpdateRedDotInfo(kOther);
  EXPECT_EQ(runs, "aba");
}

}  // namespace
}  // namespace shell
