// What a player sees right after a cash purchase: the rewards dialog lists what came, the counters stand still while
// it shows (while the grant is on the disk already), and its Receive moves every counter on to what the save holds.
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/energy/energy_manager.h"
#include "engine/kv_store.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "play/flow/game_manager.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/committed.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace store {
namespace {

using data::DB;
using data::PropID;
using testing_support::Click;
using testing_support::FindNode;
using testing_support::FindNodes;
using testing_support::TextAt;

bool Buy(int storeId) { return IAPManager::Instance().Buy(*StoresMgr::Catalogue()[storeId]); }

// The amounts of the dialog's cells that show, in order.
std::vector<std::string> ShownCells() {
  std::vector<std::string> amounts;
  const engine::SceneObject* cells = FindNode("RewardsDialog/PropRoot/AllItem");
  for (std::size_t i = 0; cells && i < cells->ChildCount(); ++i)
    if (const engine::SceneObject* cell = cells->Child(i); cell->ActiveSelf())
      amounts.push_back(cell->Find("Value")->GetComponent<engine::Text>()->GetText());
  return amounts;
}

// What the counters of the screen show: the top bar's gold and energy, and the hint button of a level.
struct Counters {
  std::string gold, energy, energyTime, hints;
  bool unlimitedEnergy = false;
  bool operator==(const Counters&) const = default;
};

void PrintTo(const Counters& c, std::ostream* out) {
  *out << "gold " << c.gold << ", energy " << c.energy << " " << c.energyTime << (c.unlimitedEnergy ? " (unlimited)" : "")
       << ", hints " << c.hints;
}

Counters Shown() {
  return {TextAt("Top/Gold/Text"), TextAt("Top/Energy/Text"), TextAt("Top/Energy/Time"), TextAt("Props/Hint/Count"),
          FindNode("Top/Energy/Infinite") != nullptr};
}

// What a start after a kill at this moment would find of the gold and the unlimited energy (never stored: 0).
std::vector<std::string> OnTheDisk() {
  const auto& file = engine::Engine::Current().Store().File();
  const std::string unlimited = testing_support::Committed(file, "Bag.energyUnlimitedUTCTime");
  return {testing_support::Committed(file, "Bag.prop.Money"), unlimited == "none" ? "0" : unlimited};
}

// Buys through the billing stand-in and presses Receive once the dialog has shown its cells. Until then the counters
// show what they showed before the purchase, and the save holds the grant.
template <class Game>
std::vector<std::string> BuyAndReceive(Game& game, int storeId) {
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  game.Seconds(1);
  const Counters before = Shown();
  EXPECT_TRUE(Buy(storeId));
  game.RunUntil([] { return FindNode("RewardsDialog/Receive") != nullptr; }, 5);
  game.Seconds(0.6);
  std::vector<std::string> cells = ShownCells();
  EXPECT_EQ(Shown(), before) << "while the rewards show";
  EXPECT_EQ(OnTheDisk(), (std::vector<std::string>{std::to_string(DB::Bag().GetProp(PropID::Money)),
                                                    std::to_string(DB::Bag().EnergyUnlimitedUTCTime())}))
      << "the grant is saved at once";
  EXPECT_TRUE(Click("RewardsDialog/Receive"));
  game.Seconds(1);
  return cells;
}

struct HomeCase {
  const char* name;
  int storeId;
  std::vector<std::string> cells;
  bool unlimitedEnergy;
};

void PrintTo(const HomeCase& c, std::ostream* out) { *out << c.name; }

class CountersAfterAPurchase : public testing::TestWithParam<HomeCase> {};

TEST_P(CountersAfterAPurchase, ShowWhatTheSaveHolds) {
  const HomeCase& c = GetParam();
  testing_support::RunningGame game({.passedLevel = 25});
  const int gold = DB::Bag().GetProp(PropID::Money);
  EXPECT_EQ(BuyAndReceive(game, c.storeId), c.cells);
  EXPECT_EQ(TextAt("Top/Gold/Text"), std::to_string(DB::Bag().GetProp(PropID::Money)));
  EXPECT_GE(DB::Bag().GetProp(PropID::Money), gold);
  EXPECT_EQ(economy::EnergyManager::Instance().HasUnlimitedEnergy(), c.unlimitedEnergy);
  EXPECT_EQ(FindNode("Top/Energy/Infinite") != nullptr, c.unlimitedEnergy) << "the energy counter";
  if (c.unlimitedEnergy) {
    EXPECT_EQ(TextAt("Top/Energy/Time").substr(0, 3), "59:") << "an hour, counting down";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Packs, CountersAfterAPurchase,
    testing::Values(HomeCase{"Gold", 23, {"x350"}, false}, HomeCase{"AdRemoval", 14, {"x1", "x200"}, false},
                    HomeCase{"EnergyTime", 12, {"60m"}, true}, HomeCase{"Bundle", 19, {"x500", "x4", "x4", "x2"}, false}),
    [](const testing::TestParamInfo<HomeCase>& info) { return std::string(info.param.name); });

TEST(CountersAfterAPurchaseInALevel, TheHintButtonCountsTheBoughtHints) {
  testing_support::LevelGame game(8);
  DB::Bag().Modify(PropID::Hint, -DB::Bag().GetProp(PropID::Hint), "Test");
  game.Seconds(0.5);
  ASSERT_TRUE(FindNode("Props/Hint/Add")) << "no hints: the button offers to buy";
  BuyAndReceive(game, 6);
  EXPECT_EQ(DB::Bag().GetProp(PropID::Hint), 5);
  EXPECT_EQ(TextAt("Props/Hint/Count"), "5");
  EXPECT_FALSE(FindNode("Props/Hint/Add"));
}

}  // namespace
}  // namespace store
