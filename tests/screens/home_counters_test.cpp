// The home screen's counters as the player's records change under them.
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "foundation/events/dispatcher_mgr.h"
#include "engine/ui/text.h"
#include "economy/chest/star_chest.h"
#include "shell/ui/layer_manager.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace screens {
namespace {

using data::DB;
using data::PropID;
using testing_support::TextAt;

std::string BagStars() { return std::to_string(DB::Bag().GetProp(PropID::Star)); }

TEST(TheBagStarCount, FollowsTheBagAfterAWinAndAfterTheChestSpendsIt) {
  testing_support::LevelGame game(2);
  game.PlayToEnd();
  game.AwaitVictoryDialog();
  game.Frames(32, 0.25);
  ASSERT_TRUE(testing_support::Click("Home") || testing_support::Click("SmallHome"));
  game.RunUntil([] { return shell::LayerManager::Instance().IsLayerVisible(shell::LayerEnum::Main); });
  game.Seconds(1);
  ASSERT_GT(DB::Bag().GetProp(PropID::Star), 0);
  EXPECT_EQ(TextAt("BagStars/Text"), BagStars());

  DB::Bag().Modify(PropID::Star, 200, "Game");
  EXPECT_EQ(TextAt("BagStars/Text"), BagStars());
  ASSERT_TRUE(economy::StarChest::Open(nullptr));
  EXPECT_EQ(TextAt("BagStars/Text"), "0");
}

// The top bar's counters with nine digits each, on every screen shape: each count stands on one line inside its
// box, big enough to read, and its box clears the icons and buttons beside it.
struct Shape {
  int width, height;
};
void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.width << "x" << shape.height; }

class TheTopBar : public testing::TestWithParam<Shape> {};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect both = a.Intersection(b);
  return both.width > 0.5f && both.height > 0.5f;
}

std::string Describe(const engine::Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
         std::to_string(r.height) + ")";
}

TEST_P(TheTopBar, HoldsNineDigitsOfGoldAndStarsAndEnergyAtItsCap) {
  // Nines are the widest digits.
  constexpr int kNineDigits = 999'999'999;
  testing_support::RunningGame game({.passedLevel = 4, .load = false});
  game.backend->SetWindowSize(GetParam().width, GetParam().height);
  game.FinishLoading();
  shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
  game.Seconds(1);
  // As grants bring them, counted up on the screen.
  DB::Bag().Modify(PropID::Money, kNineDigits - DB::Bag().GetProp(PropID::Money), "Game");
  DB::Bag().Modify(PropID::Energy, kNineDigits, "Game");
  DB::User().SetSumStar(kNineDigits);
  foundation::DispatcherMgr::Emit("Update_Account");
  game.Seconds(3);
  const std::string energyCap = std::to_string(DB::Bag().GetProp(PropID::Energy));
  engine::SceneObject* top = testing_support::FindNode("MainScene/Top");
  ASSERT_TRUE(top);
  // In canvas units: no smaller than the bar's own small print, the energy's time.
  constexpr float kReadable = 22;

  std::vector<std::pair<std::string, engine::Rect>> neighbours;
  for (const char* path : {"Energy/Icon", "Energy/Add", "Energy/Time", "Gold/Icon", "Stars/Icon", "Settings", "Store"})
    if (const engine::SceneObject* node = top->Find(path); node && node->ActiveInTree())
      neighbours.emplace_back(path, node->Rect()->ScreenBounds());
  for (const char* path : {"Energy/Text", "Gold/Text", "Stars/Text"}) {
    const engine::SceneObject* node = top->Find(path);
    ASSERT_TRUE(node && node->ActiveInTree()) << path;
    const auto& text = *node->GetComponent<engine::Text>();
    EXPECT_EQ(text.GetText(), std::string(path) == "Energy/Text" ? energyCap : std::to_string(kNineDigits)) << path;
    const engine::TextLayout& layout = text.Layout();
    EXPECT_EQ(layout.lineCount, 1) << path << " breaks its count";
    EXPECT_GE(layout.fontSize, kReadable) << path << " shrinks its count too small to read";
    const engine::Rect box = text.RT().GetRect();
    EXPECT_LE(layout.size.x, box.width + 0.5f) << path << " runs out of its box";
    const engine::Rect shown = node->Rect()->ScreenBounds();
    for (const auto& [name, other] : neighbours)
      EXPECT_FALSE(Overlap(shown, other)) << path << " " << Describe(shown) << " runs under " << name << " "
                                          << Describe(other);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TheTopBar,
                         testing::Values(Shape{720, 1280}, Shape{1080, 2340}, Shape{960, 1280}, Shape{720, 1680},
                                         Shape{1600, 900}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace screens
