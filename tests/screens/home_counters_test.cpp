// The home screen's counters as the player's records change under them.
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "foundation/events/dispatcher_mgr.h"
#include "engine/ui/text.h"
#include "economy/chest/star_chest.h"
#include "economy/energy/energy_manager.h"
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

// The top bar's counters with nine digits of gold and stars, and the energy in each of its states, on every screen
// shape: each text stands on one line inside its box, big enough to read, and its box clears the icons and buttons
// shown beside it.
struct Shape {
  int width, height;
};
void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.width << "x" << shape.height; }

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect both = a.Intersection(b);
  return both.width > 0.5f && both.height > 0.5f;
}

std::string Describe(const engine::Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
         std::to_string(r.height) + ")";
}

class TheTopBar : public testing::TestWithParam<Shape> {
 protected:
  TheTopBar() : game({.passedLevel = 4}) {
    game.backend->SetWindowSize(GetParam().width, GetParam().height);
    shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
    game.Seconds(1);
    top = testing_support::FindNode("MainScene/Top");
  }

  // The text at the path reads `expected` whole, at `readable` canvas units or more.
  void ExpectReadsWhole(const char* path, const std::string& expected, float readable) const {
    std::vector<std::pair<std::string, engine::Rect>> neighbours;
    for (const char* other : {"Energy/Icon", "Energy/Infinite", "Energy/Text", "Energy/Add", "Energy/Time", "Gold/Icon",
                              "Gold/Text", "Stars/Icon", "Stars/Text", "Settings", "Store"})
      if (const engine::SceneObject* node = top->Find(other); node && node->ActiveInTree() && other != std::string(path))
        neighbours.emplace_back(other, node->Rect()->ScreenBounds());
    const engine::SceneObject* node = top->Find(path);
    ASSERT_TRUE(node && node->ActiveInTree()) << path;
    const auto& text = *node->GetComponent<engine::Text>();
    EXPECT_EQ(text.GetText(), expected) << path;
    const engine::TextLayout& layout = text.Layout();
    EXPECT_EQ(layout.lineCount, 1) << path << " breaks " << expected;
    EXPECT_GE(layout.fontSize, readable) << path << " shrinks " << expected << " too small to read";
    EXPECT_LE(layout.size.x, text.RT().GetRect().width + 0.5f) << path << " runs out of its box";
    const engine::Rect shown = node->Rect()->ScreenBounds();
    for (const auto& [name, other] : neighbours)
      EXPECT_FALSE(Overlap(shown, other)) << path << " " << Describe(shown) << " runs under " << name << " "
                                          << Describe(other);
  }

  testing_support::RunningGame game;
  engine::SceneObject* top = nullptr;
};

// No smaller than the bar's own small print, the energy's time; in canvas units.
constexpr float kReadable = 22;

TEST_P(TheTopBar, HoldsNineDigitsOfGoldAndStarsAndEnergyAtItsCap) {
  ASSERT_TRUE(top);
  // Nines are the widest digits. As grants bring them, counted up on the screen.
  constexpr int kNineDigits = 999'999'999;
  DB::Bag().Modify(PropID::Money, kNineDigits - DB::Bag().GetProp(PropID::Money), "Game");
  DB::Bag().Modify(PropID::Energy, kNineDigits, "Game");
  DB::User().SetSumStar(kNineDigits);
  foundation::DispatcherMgr::Emit("Update_Account");
  game.Seconds(3);
  ExpectReadsWhole("Gold/Text", std::to_string(kNineDigits), kReadable);
  ExpectReadsWhole("Stars/Text", std::to_string(kNineDigits), kReadable);
  // The bag holds no more energy than its cap.
  ExpectReadsWhole("Energy/Text", std::to_string(DB::Bag().GetProp(PropID::Energy)), kReadable);
  ExpectReadsWhole("Energy/Time", "Full", kReadable);
}

TEST_P(TheTopBar, ShowsTheEnergysCountdownBesideItsPlusAndAnUnlimitedWindowsHoursWithoutIt) {
  ASSERT_TRUE(top);
  // Replays spend it, and its refill starts counting.
  economy::EnergyManager& energy = economy::EnergyManager::Instance();
  for (int i = 0; i < 10 && energy.EnergyCount() > 1; ++i) energy.ConsumeEnergy("fail");
  game.Frames(1);
  ASSERT_TRUE(top->Find("Energy/Add")->ActiveInTree());
  const std::string countdown = testing_support::TextAt("Energy/Time");
  EXPECT_EQ(countdown.size(), 5u) << countdown << " is mm:ss";
  ExpectReadsWhole("Energy/Time", countdown, kReadable);

  energy.AddEnergyUnlimitedTime(23 * 3600 + 59 * 60 + 59);
  game.Frames(1);
  EXPECT_FALSE(top->Find("Energy/Add")->ActiveInTree());
  ExpectReadsWhole("Energy/Time", "23:59:59", kReadable);

  // The window runs out, and the next replay brings the plus back: the time gives its room back.
  game.clock->Advance(25LL * 3600 * 1000);
  energy.RefreshEnergyUnlimitedTime();
  game.Frames(2);
  for (int i = 0; i < 10 && energy.EnergyCount() > 1; ++i) energy.ConsumeEnergy("fail");
  game.Frames(1);
  ASSERT_TRUE(top->Find("Energy/Add")->ActiveInTree());
  ExpectReadsWhole("Energy/Time", testing_support::TextAt("Energy/Time"), kReadable);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TheTopBar,
                         testing::Values(Shape{720, 1280}, Shape{1080, 2340}, Shape{960, 1280}, Shape{720, 1680},
                                         Shape{1600, 900}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace screens
